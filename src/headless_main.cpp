// tillbrook-headless: the same game with no display or audio device and a
// virtual clock, driven by an input script.
//
// It runs the very start-up and frame loop of the game; the platform's frame
// hooks let it deliver the script's events before each frame samples its
// input, save chosen frames as PNG, stop after a number of frames and time
// the work of every frame. Each wait on the frame timer moves the virtual
// clock by one tick, so the same seed and script give the same frames and
// the same state on every run.
//
//   --frames N          run N frames, then exit 0
//   --seed S            seed the random generator with S instead of the clock
//   --input FILE        input script, one event a line (see parse_script)
//   --shot FRAME:FILE   after FRAME is drawn, save the virtual screen as PNG
//   --display WxH       pretend the desktop is W x H: the game offers each of
//                       its display modes that fits in it and starts in the
//                       largest (a 1280x720 desktop plays in 1024x600)
//   --state FILE        at exit write the game's state as a JSON object
//   --level N           after start-up, take (or make) the player in slot 1
//                       and start level N as the map does (playlevel)
//   --trace FILE        after every frame, append the state object to FILE
//                       as one JSON line
//   --sync              wait until each frame is really drawn before timing it
//   --autoplay          a stand-in player makes the inputs (see autoplay.h);
//                       with --level, the run ends once that level is won
//                       and its win button pressed
//   --pace F            the autoplayer waits until the board has rested F
//                       frames before each move (a person's pace is about 100)
//   --nodraw            work out every frame but draw nothing (long autoplay
//                       runs; shots come out black)
//   --record FILE       write every event delivered, scripted or autoplayed,
//                       to FILE as an input script
//
// A script line "FRAME autoplay" hands the input to the autoplayer until
// the level being played is won and its win buttons wait for a click; the
// script's own frame count stands still meanwhile, so the lines after it
// count on from the frame the autoplayer gave the input back.
//   --help              list the options
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/farmview.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/hints.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/orders.h"
#include "match3/playstat.h"
#include "match3/pu.h"
#include "match3/scoring.h"
#include "match3/swaps.h"
#include "platform/platform.h"
#include "autoplay.h"
#include "screens.h"

namespace {

enum EventKind { EV_MOVE, EV_PRESS, EV_RELEASE, EV_KEY, EV_TYPE, EV_CLOSE, EV_FOCUS, EV_AUTOPLAY };

struct ScriptEvent {
    EventKind kind;
    int a = 0, b = 0;   // move: x, y; press/release: button; key: code, down
    std::string text;   // type
};

std::multimap<long, ScriptEvent> script;      // by frame, in file order
std::map<long, std::vector<std::string>> shots;
long frames_to_run = -1;
long level_to_start = 0;
long frames_run = 0;
bool sync_frames = false;
bool autoplay = false;
// The script's own frame count, which stands still while an autoplay line
// of the script holds the input; and whether one holds it now.
long script_frame = 0;
bool autoplay_holds = false;
// How long boards stay in play once their order quota is met: the frames the
// current board has waited so far, and the longest wait of the run. Only the
// moss holds a board then, so this measures how long its last moss lasts.
long lastorder_now = 0;
long lastorder_longest = 0;
std::FILE* record_file = nullptr;

std::FILE* trace_file = nullptr;
std::vector<double> work_ms;
std::chrono::steady_clock::time_point frame_start;

const char* const usage_text =
    "usage: tillbrook-headless [options]   (run from the folder that holds data/)\n"
    "  --frames N          run N frames, then exit 0\n"
    "  --seed S            seed the random generator with S instead of the clock\n"
    "  --input FILE        input script, one event a line: FRAME move X Y, FRAME press|release left|right,\n"
    "                      FRAME key enter|esc|space|f1..f8 down|up, FRAME type TEXT, FRAME close,\n"
    "                      FRAME focus lost|gained, FRAME autoplay (the stand-in player plays until the\n"
    "                      level is won and its win buttons wait; the script's frames stand still meanwhile)\n"
    "  --shot FRAME:FILE   after FRAME is drawn, save the virtual screen as PNG (repeatable)\n"
    "  --display WxH       pretend the desktop is W x H: every display mode of the game that fits in it\n"
    "                      is offered, and the largest taken (a 1280x720 desktop plays in 1024x600)\n"
    "  --state FILE        at exit, write the game's state as a JSON object\n"
    "  --trace FILE        after every frame, write the same state object to FILE as one JSON line\n"
    "  --level N           after start-up, take (or make) the player in slot 1 and start level N as the map\n"
    "                      does (a saved board of level N is resumed, any other level in progress dropped)\n"
    "  --sync              wait until each frame is really drawn, so the work per frame printed at\n"
    "                      exit is the true cost of drawing (without it, only queuing the draws)\n"
    "  --autoplay          a stand-in player plays through the same input events; with --level N the\n"
    "                      run ends once level N is won and its win button pressed\n"
    "  --pace F            the stand-in player waits until the board has rested F frames before each move\n"
    "                      (0, the default, moves at once; a person plays at about 100)\n"
    "  --nodraw            work out every frame but draw nothing (long autoplay runs; shots come out black)\n"
    "  --record FILE       write every event delivered (scripted or autoplayed) to FILE as an input script\n"
    "  --help              this list\n";

void usage_error(const std::string& what)
{
    std::fprintf(stderr, "tillbrook-headless: %s\n", what.c_str());
    std::exit(2);
}

// A whole decimal number that fits a long; nothing before or after it.
bool parse_long(const std::string& s, long& out)
{
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' && errno == 0;
}

// True when nothing but blanks is left on a script line.
bool at_line_end(std::istringstream& ls)
{
    std::string rest;
    return !(ls >> rest);
}

int key_code(const std::string& name)
{
    if (name == "backspace") return 8;
    if (name == "enter") return 13;
    if (name == "esc") return 27;
    if (name == "space") return 32;
    if (name.size() == 2 && name[0] == 'f' && name[1] >= '1' && name[1] <= '8') return 112 + (name[1] - '1');
    return 0;
}

int button_code(const std::string& name)
{
    if (name == "left") return 1;
    if (name == "right") return 2;
    return 0;
}

// One event a line: "FRAME move X Y", "FRAME press left|right",
// "FRAME release left|right", "FRAME key backspace|enter|esc|space|f1..f8 down|up",
// "FRAME type TEXT", "FRAME close", "FRAME focus lost|gained", "FRAME autoplay". Blank lines and lines starting with #
// are skipped.
void parse_script(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) usage_error("cannot read input script " + path + ": a folder");
    std::ifstream in(path);
    if (!in) usage_error("cannot read input script " + path);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string frame_s, verb;
        if (!(ls >> frame_s) || frame_s[0] == '#') continue;
        long frame_no = 0;
        const std::string where = path + ":" + std::to_string(lineno);
        if (!parse_long(frame_s, frame_no) || frame_no < 1) usage_error(where + ": bad frame number");
        if (!(ls >> verb)) usage_error(where + ": event missing");
        ScriptEvent ev{};
        if (verb == "move") {
            ev.kind = EV_MOVE;
            if (!(ls >> ev.a >> ev.b)) usage_error(where + ": move needs X Y");
        } else if (verb == "press" || verb == "release") {
            ev.kind = verb == "press" ? EV_PRESS : EV_RELEASE;
            std::string b;
            ls >> b;
            ev.a = button_code(b);
            if (!ev.a) usage_error(where + ": button must be left or right");
        } else if (verb == "key") {
            ev.kind = EV_KEY;
            std::string name, dir;
            ls >> name >> dir;
            ev.a = key_code(name);
            if (!ev.a) usage_error(where + ": unknown key " + name);
            if (dir != "down" && dir != "up") usage_error(where + ": key needs down or up");
            ev.b = dir == "down";
        } else if (verb == "type") {
            ev.kind = EV_TYPE;
            std::getline(ls, ev.text);
            if (!ev.text.empty() && ev.text[0] == ' ') ev.text.erase(0, 1);
        } else if (verb == "close") {
            ev.kind = EV_CLOSE;
        } else if (verb == "focus") {
            ev.kind = EV_FOCUS;
            std::string dir;
            ls >> dir;
            if (dir != "lost" && dir != "gained") usage_error(where + ": focus needs lost or gained");
            ev.a = dir == "gained";
        } else if (verb == "autoplay") {
            ev.kind = EV_AUTOPLAY;
        } else {
            usage_error(where + ": unknown event " + verb);
        }
        if (ev.kind != EV_TYPE && !at_line_end(ls)) usage_error(where + ": more than the " + verb + " event takes");
        script.emplace(frame_no, ev);
    }
    if (in.bad()) usage_error("cannot read input script " + path + " after line " + std::to_string(lineno));
}

const char* key_name(int code)
{
    switch (code) {
    case 8: return "backspace";
    case 13: return "enter";
    case 27: return "esc";
    case 32: return "space";
    }
    static const char* const f[8] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
    return code >= 112 && code <= 119 ? f[code - 112] : "esc";
}

// The event as a line of the input script, so that a recorded run replays.
void record(long frame_no, const ScriptEvent& ev)
{
    if (!record_file) return;
    const char* button = ev.a == 2 ? "right" : "left";
    switch (ev.kind) {
    case EV_MOVE: std::fprintf(record_file, "%ld move %d %d\n", frame_no, ev.a, ev.b); break;
    case EV_PRESS: std::fprintf(record_file, "%ld press %s\n", frame_no, button); break;
    case EV_RELEASE: std::fprintf(record_file, "%ld release %s\n", frame_no, button); break;
    case EV_KEY: std::fprintf(record_file, "%ld key %s %s\n", frame_no, key_name(ev.a), ev.b ? "down" : "up"); break;
    case EV_TYPE: std::fprintf(record_file, "%ld type %s\n", frame_no, ev.text.c_str()); break;
    case EV_CLOSE: std::fprintf(record_file, "%ld close\n", frame_no); break;
    case EV_FOCUS: std::fprintf(record_file, "%ld focus %s\n", frame_no, ev.a ? "gained" : "lost"); break;
    case EV_AUTOPLAY: break;   // the record holds the autoplayer's own events instead
    }
}

void deliver(const ScriptEvent& ev);

// The autoplayer's inputs of this frame follow the script's events of the
// frame and reach the game exactly as scripted input does.
void add_autoplay_events()
{
    for (const PlayerInput& in : autoplay_next()) {
        ScriptEvent ev{};
        switch (in.kind) {
        case PlayerInput::move: ev.kind = EV_MOVE; ev.a = in.a; ev.b = in.b; break;
        case PlayerInput::press: ev.kind = EV_PRESS; ev.a = in.a; break;
        case PlayerInput::release: ev.kind = EV_RELEASE; ev.a = in.a; break;
        case PlayerInput::keydown: ev.kind = EV_KEY; ev.a = in.a; ev.b = 1; break;
        case PlayerInput::keyup: ev.kind = EV_KEY; ev.a = in.a; ev.b = 0; break;
        }
        deliver(ev);
    }
}

void deliver(const ScriptEvent& ev)
{
    record(frames_run, ev);
    switch (ev.kind) {
    case EV_MOVE: InjectMouseMove(ev.a, ev.b); break;
    case EV_PRESS: InjectMouseButton(ev.a, true); break;
    case EV_RELEASE: InjectMouseButton(ev.a, false); break;
    case EV_KEY: InjectKey(ev.a, ev.b != 0); break;
    case EV_TYPE: InjectText(ev.text); break;
    case EV_CLOSE: InjectClose(); break;
    case EV_FOCUS: InjectFocus(ev.a != 0); break;
    case EV_AUTOPLAY:
        autoplay_reset();
        autoplay_holds = true;
        break;
    }
}

// Start of a frame, before it samples its input.
void on_cls()
{
    ++frames_run;
    if (frames_run == 1 && level_to_start > 0 && playlevel(static_cast<int>(level_to_start)) != 0)
        std::fprintf(stderr, "tillbrook-headless: there is no level %ld\n", level_to_start);
    if (autoplay_holds && autoplay_atwin()) autoplay_holds = false;
    if (!autoplay_holds) {
        auto range = script.equal_range(++script_frame);
        for (auto it = range.first; it != range.second; ++it) deliver(it->second);
    }
    if (autoplay || autoplay_holds) add_autoplay_events();
    frame_start = std::chrono::steady_clock::now();
}

// The frame is drawn and about to be shown.
void write_trace_line();

// A board is in play after its last order while its quota is met and it has
// not begun to slide away (the slide starts once its moss is gone too).
void track_lastorderwait()
{
    const bool waiting = show == game && validplayer() && omax > 0 && taskdir == 0 && winrun == 0 &&
                         playerordercount[aktplayer] >= omax;
    lastorder_now = waiting ? lastorder_now + 1 : 0;
    lastorder_longest = std::max(lastorder_longest, lastorder_now);
}

void on_flip()
{
    if (sync_frames) WaitForDrawing();
    const auto now = std::chrono::steady_clock::now();
    work_ms.push_back(std::chrono::duration<double, std::milli>(now - frame_start).count());
    auto shot = shots.find(frames_run);
    if (shot != shots.end()) {
        // One grab serves every file asked for this frame.
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        const bool grabbed = GrabScreen(rgba, w, h);
        for (const std::string& file : shot->second) {
            if (!grabbed || !SavePNG(file, rgba.data(), w, h))
                std::fprintf(stderr, "tillbrook-headless: could not save frame %ld to %s\n", frames_run, file.c_str());
        }
    }
    track_lastorderwait();
    if (frames_to_run >= 0 && frames_run >= frames_to_run) close_ = 1;
    // The level asked for is won and its win button pressed.
    if (autoplay && level_to_start > 0 && show == game && showlevel == level_to_start && winrun >= 600) close_ = 1;
    if (trace_file) write_trace_line();
}

double mean_of(const std::vector<double>& v)
{
    if (v.empty()) return 0.0;
    double sum = 0.0;
    for (double x : v) sum += x;
    return sum / v.size();
}

double p99_of(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = (v.size() * 99 + 99) / 100;   // nearest rank
    return v[std::min(v.size(), std::max<size_t>(i, 1)) - 1];
}

std::string json_escape(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') { out += '\\'; out += char(c); }
        else if (c < 0x20) { char buf[8]; std::snprintf(buf, sizeof buf, "\\u%04x", c); out += buf; }
        else out += char(c);
    }
    return out;
}

struct JsonObject {
    std::vector<std::pair<std::string, std::string>> fields;
    void num(const std::string& k, double v)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        fields.emplace_back(k, buf);
    }
    void str(const std::string& k, const std::string& v) { fields.emplace_back(k, "\"" + json_escape(v) + "\""); }
    void raw(const std::string& k, const std::string& v) { fields.emplace_back(k, v); }
    void nums(const std::string& k, const std::vector<int>& v)
    {
        std::string a = "[";
        for (size_t i = 0; i < v.size(); ++i) a += (i ? ", " : "") + std::to_string(v[i]);
        fields.emplace_back(k, a + "]");
    }
    std::string text() const
    {
        std::string out = "{\n";
        for (size_t i = 0; i < fields.size(); ++i)
            out += "  \"" + fields[i].first + "\": " + fields[i].second + (i + 1 < fields.size() ? ",\n" : "\n");
        return out + "}\n";
    }
    std::string line() const
    {
        std::string out = "{";
        for (size_t i = 0; i < fields.size(); ++i)
            out += (i ? ", \"" : "\"") + fields[i].first + "\": " + fields[i].second;
        return out + "}\n";
    }
};

// The state a test or a developer reads after a run, or after every frame
// in the trace. Timings are the only values that differ between runs.
JsonObject game_state()
{
    JsonObject j;
    j.num("show", show);
    j.num("frame", frame);
    j.num("fadecolor", fadecolor);
    j.num("fade", fade);
    j.num("aktplayer", aktplayer);
    j.str("player", validplayer() ? ToLatin1(player[aktplayer]) : "");
    j.num("width", width);
    j.num("height", height);
    j.num("musiklaut", musiklaut);
    j.num("soundlaut", soundlaut);
    j.num("pause", pause_);
    j.num("mx", mx);
    j.num("my", my);
    j.num("fireleft", fireleft);
    j.num("ingame", ingameshow);
    j.num("layer", layer);
    j.num("menurun", menurun);
    j.num("winrun", winrun);
    j.num("daytime", daytime);
    const bool has_player = validplayer();
    j.num("level", level);
    j.num("gamerun", gamerun);
    j.num("playerpoints", has_player ? playerpoints[aktplayer] : 0);
    j.num("playertask", has_player ? playertask[aktplayer] : 0);
    j.num("items", itemsonboard());
    j.num("mosscount", mosscount);
    // The board rules: the selection and the swap under way, the idle count
    // of the hints, and the last calls the removal made to the trophies and
    // the orders.
    j.num("fummcount", fummcount);
    j.num("abwahl", abwahl);
    j.num("gt3partner1", gt3partner1);
    j.num("gt3partner2", gt3partner2);
    j.num("gt3swap", gt3swap);
    j.num("gt3swapdir", gt3swapdir);
    j.num("nixdo", nixdo);
    j.num("geholfen", geholfen);
    j.num("multiplikator", multiplikator);
    j.num("trophychecks", trophychecks);
    j.num("trophycheck_n", trophycheckn);
    j.num("trophycheck_w", trophycheckw);
    // The power-up charges of the current player (dog, cat, cock, pig),
    // whether one runs, and the trophies: how many the player has won and
    // the one awarded in the level being played.
    std::vector<int> ranks;
    for (int n = 1; n <= 4; ++n) ranks.push_back(has_player ? playerpurank[aktplayer][n] : 0);
    j.nums("purank", ranks);
    j.num("purunning", purunning);
    int won = 0;
    for (int t = 1; t <= 20 && has_player; ++t)
        if (playertrophyrun[aktplayer][t] > 0) ++won;
    j.num("trophies", won);
    j.num("trophywin", trophywin);
    j.num("orderchecks", orderchecks);
    j.num("ordercheck_x", ordercheckx);
    j.num("ordercheck_y", orderchecky);
    j.num("ordercheck_kind", orderchecka);
    // The farm: open orders on the board, the board's served count against
    // its quota, live animals and live particles.
    int openorders = 0;
    if (has_player)
        for (int o = 1; o <= 20; ++o)
            if (ordsize[aktplayer][o] > 0) ++openorders;
    int liveanimals = 0;
    for (int i = 1; i <= maxanimal; ++i)
        if (animal[i] != 0) ++liveanimals;
    int liveeffects = 0;
    for (int i = 1; i <= maxeff; ++i)
        if (efa[i] != 0) ++liveeffects;
    j.num("orders", openorders);
    // Each order shown: the box its customer, items and heart cover as drawn,
    // in whole virtual pixels taken outward.
    std::string boxes = "[";
    for (int o = 1; o <= 20 && has_player; ++o) {
        OrderBox b = ordershownbox(o);
        if (b.x1 < b.x0) continue;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s[%d, %d, %d, %d]", boxes.size() > 1 ? ", " : "", (int)std::floor(b.x0),
                      (int)std::floor(b.y0), (int)std::ceil(b.x1), (int)std::ceil(b.y1));
        boxes += buf;
    }
    j.raw("orderboxes", boxes + "]");
    j.num("playerordercount", has_player ? playerordercount[aktplayer] : 0);
    j.num("omax", omax);
    j.num("lastorderwait", lastorder_longest);
    j.num("animals", liveanimals);
    j.num("effects", liveeffects);
    // The adventure map: the current player's stage and the map's view
    // (1 the map, 2 the farm).
    j.num("stage", stage);
    j.num("mapmovedir", mapmovedir);
    // The bonus tasks: live eggs, apples, birds and bees, the honey in the
    // hive, and 1 while the sky sheep crosses.
    auto live = [](const int* t, int n) {
        int c = 0;
        for (int i = 1; i <= n; ++i) c += t[i] > 0;
        return c;
    };
    j.num("eggs", live(eggrun, maxegg));
    j.num("apples", live(apprun, maxapple));
    j.num("birds", live(birdphase, maxbird));
    j.num("bees", live(beephase, maxbee));
    j.num("honey", has_player ? playerhivecollected[aktplayer] : 0);
    j.num("skysheep", skysheeprun > 0 ? 1 : 0);
    // The farm buildings the current player owns.
    j.num("playerbuildings", farmbuiltcount());
    // The level flow: the current player's medal for the level shown, the
    // board slide and the play time.
    const int medallevel = showlevel >= 1 && showlevel <= maxlevels ? showlevel : 0;
    j.num("medal", has_player && medallevel ? playerlevelrank[aktplayer][medallevel] : 0);
    j.num("taskdir", taskdir);
    j.num("playertime", has_player ? playertime[aktplayer] : 0);
    j.num("frames_run", frames_run);
    j.num("frame_ms_mean", mean_of(work_ms));
    j.num("frame_ms_p99", p99_of(work_ms));
    return j;
}

void write_state(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << game_state().text();
    if (!out) std::fprintf(stderr, "tillbrook-headless: could not write state to %s\n", path.c_str());
}

void write_trace_line()
{
    const std::string l = game_state().line();
    if (std::fwrite(l.data(), 1, l.size(), trace_file) != l.size()) {
        std::fprintf(stderr, "tillbrook-headless: could not write the trace\n");
        std::fclose(trace_file);
        trace_file = nullptr;
    }
}

// What the options mean together, checked before anything runs: a run the
// options cannot describe is refused rather than half-run.
void check_options()
{
    if (level_to_start > maxlevels)
        usage_error("there is no level " + std::to_string(level_to_start) + " (the levels are 1 to " +
                    std::to_string(maxlevels) + ")");
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformConfig config;
    config.headless = true;
    std::string state_path;
    std::string trace_path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            // The next option in place of a value means the value is missing.
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--frames") {
            if (!parse_long(value(), frames_to_run) || frames_to_run < 0) usage_error("--frames needs a count");
        } else if (arg == "--seed") {
            long s = 0;
            if (!parse_long(value(), s)) usage_error("--seed needs a number");
            config.fixed_seed = true;
            config.seed = static_cast<uint32_t>(s);
        } else if (arg == "--input") {
            parse_script(value());
        } else if (arg == "--shot") {
            const std::string v = value();
            const size_t colon = v.find(':');
            long f = 0;
            if (colon == std::string::npos || !parse_long(v.substr(0, colon), f) || f < 1 || colon + 1 >= v.size())
                usage_error("--shot needs FRAME:FILE (FRAME from 1)");
            shots[f].push_back(v.substr(colon + 1));
        } else if (arg == "--display") {
            const std::string v = value();
            int w = 0, h = 0;
            char x = 0;
            std::istringstream ds(v);
            if (!(ds >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !at_line_end(ds))
                usage_error("--display needs WxH");
            config.desktop_w = w;
            config.desktop_h = h;
        } else if (arg == "--level") {
            if (!parse_long(value(), level_to_start) || level_to_start < 1) usage_error("--level needs a level number");
        } else if (arg == "--state") {
            state_path = value();
        } else if (arg == "--trace") {
            trace_path = value();
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--pace") {
            long f = 0;
            if (!parse_long(value(), f) || f < 0 || f > 100000) usage_error("--pace needs a frame count from 0 to 100000");
            autoplaypace = static_cast<int>(f);
        } else if (arg == "--nodraw") {
            config.no_drawing = true;
        } else if (arg == "--record") {
            const std::string path = value();
            record_file = std::fopen(path.c_str(), "wb");
            if (!record_file) usage_error("cannot write the record to " + path);
        } else if (arg == "--sync") {
            sync_frames = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        } else {
            usage_error("unknown option " + arg + " (--help lists them)");
        }
    }
    check_options();
    // The runner reads data/ below the folder it is started from; without it
    // every file would be missing, so it stops before the first frame, as the
    // game does.
    std::error_code cwd_error;
    const std::string data = (std::filesystem::current_path(cwd_error) / "data").string();
    if (ReadDir(data) != 1) {
        std::fprintf(stderr, "tillbrook-headless: no game data found; looked for %s\n", data.c_str());
        return 1;
    }
    if (!trace_path.empty()) {
        trace_file = std::fopen(trace_path.c_str(), "wb");
        if (!trace_file) usage_error("cannot write the trace to " + trace_path);
    }

    SetFrameHooks(on_cls, on_flip);
    const auto start = std::chrono::steady_clock::now();
    const int rc = tillbrook_main(config);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (trace_file && std::fclose(trace_file) != 0) std::fprintf(stderr, "tillbrook-headless: could not write the trace\n");
    if (record_file && std::fclose(record_file) != 0) std::fprintf(stderr, "tillbrook-headless: could not write the record\n");
    if (!state_path.empty()) write_state(state_path);
    std::fprintf(stderr, "frames %ld, wall %.3f s, work per frame mean %.3f ms, p99 %.3f ms\n", frames_run, wall,
                 mean_of(work_ms), p99_of(work_ms));
    return rc;
}
