// tillbrook-soak: a long run of the game in one process, the stand-in player
// playing level after level (1 to 120, then from 1 again), to show that
// nothing grows without bound and nothing goes wrong over a million frames.
//
// Every 10,000 frames it prints a line: the live particles, animals and open
// orders, the memory in use (resident set, from /proc/self/statm), the mean
// and the worst work per frame of those frames, the level and how many
// levels were won, and the reports the game made. Everything the game
// reports goes to standard error; the soak sends that to a file of its own
// and counts the report lines, so that a report anywhere, from the platform
// through the diagnostic hook or from the game itself, is seen.
//
// The verdict (exit status 0 when it holds): no report after start-up, the
// memory in use at the end within 10 % of its value when the first level was
// won, and no level that the stand-in player could not win.
//
//   --frames N    frames to run (1,000,000)
//   --nodraw      work out every frame but draw nothing
//   --seed S      seed (1)
//   --display WxH the screen (1366x768)
//   --every N     frames between samples (10,000)
//   --stuck N     frames a level may take before it is given up (60,000)
// It reads the game data beside the program, as the game does, from whatever
// folder it is started; it plays as a fresh player in a per-user folder of
// its own, made below /tmp and removed at the end.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "autoplay.h"
#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/playerstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "platform/platform.h"
#include "screens.h"

namespace {

long frames_to_run = 1000000;
long every = 10000;
long stucklimit = 60000;
long frames_run = 0;

// The current window of frames and the whole run.
double window_sum = 0.0, window_max = 0.0;
long window_n = 0;
std::chrono::steady_clock::time_point frame_start;

int nextlevel = 1;          // the level to start once the map shows
int playing = 0;            // the level last started
long levelstart = 0;        // the frame it started
long levelswon = 0, levelsstuck = 0;
int lastwon = 0;
bool ingame_seen = false;   // the first level is on screen: start-up is over
long rss_firstwin = 0, rss_last = 0, rss_peak = 0;
long heap_firstwin = 0, heap_last = 0;

std::string report_path;
long report_offset = 0;
long startup_reports = 0, run_reports = 0;
std::string first_run_reports;

// What the allocator has handed out and not had back (small blocks and
// large ones alike): unlike the resident set, it does not keep the pages a
// freed picture leaves behind.
long heap_kb()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

long rss_kb()
{
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The report lines written since the last look, counted as start-up or run.
void count_reports()
{
    std::fflush(stderr);
    std::ifstream in(report_path, std::ios::binary);
    in.seekg(report_offset);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;   // a line not yet finished waits for the next look
        report_offset += static_cast<long>(line.size()) + 1;
        if (line.rfind("protokoll:", 0) != 0) continue;
        if (!ingame_seen) {
            startup_reports += 1;
        } else {
            run_reports += 1;
            if (first_run_reports.size() < 2000) first_run_reports += "  frame " + std::to_string(frames_run) + ": " + line + "\n";
        }
    }
}

void start(int n)
{
    if (playlevel(n) != 0) std::printf("soak: there is no level %d\n", n);
    playing = n;
    levelstart = frames_run;
    autoplay_reset();
}

void deliver_autoplay()
{
    for (const PlayerInput& in : autoplay_next()) autoplay_inject(in);
}

// Between levels: the map, and any popup on it closed by Escape as a player
// would, then the next level as the map's stage popup would start it.
int escapeframes = 0;
void between_levels()
{
    if (show != adventuremap || fade != in) return;
    if (ingame > 0 || ingameshow != 0) {
        if (ingame == 16 && ingamedir == 1) {
            InjectKey(27, escapeframes % 4 == 0);
            escapeframes += 1;
        }
        return;
    }
    escapeframes = 0;
    start(nextlevel);
}

void on_cls()
{
    ++frames_run;
    if (frames_run == 1) start(1);
    if (show == game && !ingame_seen) {
        count_reports();
        ingame_seen = true;
    }
    // A level won: the win's button is pressed by the stand-in player and
    // leads to the map or straight to the next level.
    if (show == game && winrun > 0 && showlevel == playing && lastwon != playing) {
        lastwon = playing;
        levelswon += 1;
        nextlevel = playing % maxlevels + 1;
        if (levelswon == 1) {
            rss_firstwin = rss_kb();
            heap_firstwin = heap_kb();
        }
    }
    // The win's next-level button starts the next level itself.
    if (show == game && showlevel != playing && winrun == 0 && fade == in) {
        playing = showlevel;
        levelstart = frames_run;
    }
    if (frames_run - levelstart > stucklimit && show == game) {
        int open = 0;
        for (int o = 1; o <= 20 && validplayer(); ++o) open += ordsize[aktplayer][o] > 0;
        std::printf("soak: level %d not won in %ld frames, given up (board %d, moss %d, open orders %d, served %d of "
                    "%d, popup %d, moves %d)\n",
                    playing, stucklimit, validplayer() ? playertask[aktplayer] : 0, mosscount, open,
                    validplayer() ? playerordercount[aktplayer] : 0, omax, ingameshow, autoplaymoves);
        levelsstuck += 1;
        lastwon = playing;
        start(playing % maxlevels + 1);
    }
    between_levels();
    deliver_autoplay();
    frame_start = std::chrono::steady_clock::now();
}

void sample()
{
    int effects = 0, animals = 0, orders = 0;
    for (int i = 1; i <= maxeff; ++i) effects += efa[i] != 0;
    for (int i = 1; i <= maxanimal; ++i) animals += animal[i] != 0;
    if (validplayer())
        for (int o = 1; o <= 20; ++o) orders += ordsize[aktplayer][o] > 0;
    rss_last = rss_kb();
    heap_last = heap_kb();
    rss_peak = std::max(rss_peak, rss_last);
    count_reports();
    std::printf("%9ld %8d/%d %7d/%d %6d %9ld %9ld %9.3f %9.3f %6d %6ld %7ld\n", frames_run, effects, maxeff, animals,
                maxanimal, orders, rss_last, heap_last, window_n ? window_sum / window_n : 0.0, window_max, playing, levelswon,
                run_reports);
    std::fflush(stdout);
    window_sum = window_max = 0.0;
    window_n = 0;
}

void on_flip()
{
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start).count();
    window_sum += ms;
    window_max = std::max(window_max, ms);
    window_n += 1;
    if (frames_run % every == 0) sample();
    if (frames_run >= frames_to_run) close_ = 1;
}

[[noreturn]] void usage(const std::string& what)
{
    std::fprintf(stderr, "tillbrook-soak: %s\n", what.c_str());
    std::exit(2);
}

long number(int& i, int argc, char** argv)
{
    if (i + 1 >= argc) usage(std::string(argv[i]) + " needs a value");
    char* end = nullptr;
    const long v = std::strtol(argv[++i], &end, 10);
    if (!end || *end || v < 1) usage(std::string(argv[i - 1]) + " needs a positive number");
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformConfig config;
    config.headless = true;
    config.fixed_seed = true;
    config.seed = 1;
    config.desktop_w = 1366;
    config.desktop_h = 768;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames") frames_to_run = number(i, argc, argv);
        else if (a == "--every") every = number(i, argc, argv);
        else if (a == "--stuck") stucklimit = number(i, argc, argv);
        else if (a == "--seed") config.seed = static_cast<uint32_t>(number(i, argc, argv));
        else if (a == "--nodraw") config.no_drawing = true;
        else if (a == "--display") {
            if (i + 1 >= argc || std::sscanf(argv[++i], "%dx%d", &config.desktop_w, &config.desktop_h) != 2)
                usage("--display needs WxH");
        } else {
            usage("unknown option " + a);
        }
    }

    // Without data the game would run its frames with nothing loaded and
    // judge nothing, so the soak stops here instead.
    std::string looked;
    config.base_dir = finddatafolder(ProgramFolder(), looked);
    if (config.base_dir.empty()) usage("no game data found; looked for " + looked);

    // A per-user folder of its own, and standard error into a file in it.
    char tmpl[] = "/tmp/tillbrook-soak-XXXXXX";
    if (!mkdtemp(tmpl)) usage("cannot make a folder below /tmp");
    const std::string home = tmpl;
    config.user_base = home;
    report_path = home + "/reports.txt";
    if (!std::freopen(report_path.c_str(), "w", stderr)) usage("cannot write " + report_path);

    std::printf("soak: %ld frames, %s, sampled every %ld\n", frames_to_run,
                config.no_drawing ? "not drawn" : "drawn", every);
    std::printf("%9s %10s %9s %6s %9s %9s %9s %9s %6s %6s %7s\n", "frame", "particles", "animals", "orders", "rss_kb",
                "heap_kb", "mean_ms", "max_ms", "level", "won", "reports");
    SetFrameHooks(on_cls, on_flip);
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = tillbrook_main(config);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    count_reports();

    const bool memory_ok = rss_firstwin > 0 && rss_last <= rss_firstwin * 11 / 10;
    std::printf("soak: %ld frames in %.0f s; levels won %ld, given up %ld\n", frames_run, wall, levelswon, levelsstuck);
    std::printf("soak: memory in use %ld kB after the first level, %ld kB at the end (%+.1f %%), peak %ld kB\n",
                rss_firstwin, rss_last, rss_firstwin ? 100.0 * (rss_last - rss_firstwin) / rss_firstwin : 0.0,
                rss_peak);
    std::printf("soak: heap in use %ld kB after the first level, %ld kB at the end (%+.1f %%)\n", heap_firstwin,
                heap_last, heap_firstwin ? 100.0 * (heap_last - heap_firstwin) / heap_firstwin : 0.0);
    std::printf("soak: reports %ld at start-up, %ld after\n%s", startup_reports, run_reports, first_run_reports.c_str());
    const bool pass = rc == 0 && memory_ok && run_reports == 0 && levelsstuck == 0;
    std::printf("soak: %s\n", pass ? "passed" : "FAILED");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return pass ? 0 : 1;
}
