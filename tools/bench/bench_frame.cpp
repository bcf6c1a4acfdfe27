// Game-frame benchmark: what one frame of the game screen costs when it is as
// busy as play makes it — a full board with a bomb going off every 25 frames,
// the pig's power-up running, the particle table full (1000 live particles of
// mixed kinds, topped up before every frame) and the meadow full of the game's
// own animals (sixty, topped up as others walk off) — against the very same
// draws replayed straight through SDL on the same renderer. The game's frame
// is the real one (input, the screen's logic, the particle walk, every draw
// through the platform layer); the plain loop is only the draws, recorded
// from the game's own frames. Their ratio is what the game and its layer cost
// on top of drawing.
//
// Usage: bench-frame [--frames N] [--level N] [--particles N] [--animals N]
// Run it from anywhere: it reads the generated data beside the program and
// writes its profile into a temporary folder. Every frame ends with a
// one-pixel read-back, so the renderer has really drawn the frame before the
// clock is read (as the headless runner's --sync does). After warm-up frames
// the game, the plain loop and the same draws through the platform layer
// take turns frame by frame for N frames each; the medians are printed, and
// for the game frame also the mean and the 99th percentile. Before that it
// times the start-up (to the first frame, and through the intro and loading
// frames to the first menu frame) and it prints the peak memory (RSS).

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "match3/pu.h"
#include "match3/removal.h"
#include "platform/i_internal.h"
#include "platform/i_picture.h"
#include "platform/platform.h"
#include "screens.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// ---- options ----
int kFrames = 200;
int kLevel = 15;
int kParticles = 1000;
int kAnimals = 60;

// ---- the animals, a bomb blast and a power-up ----
// The meadow kept full of the game's own animals: free animals of every kind
// placed below the horizon, topped up before every frame as others walk off.
const int animal_kinds[] = {sheep, lamb, cow, calf, goat, goatling, horse, foal, pig, piglet, hen, chick};

void TopUpAnimals()
{
    int live = 0;
    for (int i = 1; i <= maxanimal; ++i) live += animal[i] != 0;
    static int next = 0;
    for (; live < kAnimals; ++live) {
        const int kind = animal_kinds[next++ % (sizeof animal_kinds / sizeof animal_kinds[0])];
        if (instanimal(float(Rand(0, width)), float(Rand(430, 760)), kind) >= maxanimal) break;
    }
}

// Every 25 frames an item in the middle of the board turns into a bomb and
// goes off; the pig stamps all the time.
void KeepBusy()
{
    static int n = 0;
    if (n++ % 25 == 0) {
        long cx = 0, cy = 0, count = 0;
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999) cx += itemx[i], cy += itemy[i], ++count;
        if (count > 0) cx /= count, cy /= count;
        int best = 0;
        long bestd = 1L << 40;
        for (int i = 1; i <= 200; ++i) {
            if (itema[i] < 1 || itema[i] > 5 || itembef[i] != 0) continue;
            const long dx = itemx[i] - cx, dy = itemy[i] - cy;
            const long d = dx * dx + dy * dy + Rand(0, 40000);
            if (d < bestd) bestd = d, best = i;
        }
        if (best > 0) {
            itema[best] = bombkind;
            bombcheck(best, 0);
        }
    }
    if (purun[4] == 0) purun[4] = 1;
}

// ---- the particles ----
// Decorative kinds of every band, with a few flying ones among them.
const int kinds[] = {4,   7,   101, 109, 205, 304, 309, 504, 507, 970, 972,  974,  976,   992,
                     993, 994, 995, 996, 1004, 1007, 1008, 2000, 10003, 10011, 2101, 10402, 10406};

void TopUpParticles()
{
    int live = 0;
    for (int i = 1; i <= maxeff; ++i) live += efa[i] != 0;
    static int next = 0;
    for (; live < kParticles; ++live) {
        const int kind = kinds[next++ % (sizeof kinds / sizeof kinds[0])];
        const float x = float(Rand(20, width - 20)), y = float(Rand(20, height - 20));
        const int n = insteff(x, y, kind, Rand(-30, 30) * 0.1f, Rand(-40, 10) * 0.1f);
        if (kind > 10400 && n > 0) {
            // Homing items fly to far places, so they stay on their way.
            effami[n] = Rand(1, 20);
            effamj[n] = Rand(1, 3);
        }
    }
}

// ---- recording and timing ----
struct Draw {
    TImage image;
    int frame;
    float x, y;
    DrawState state;
};
bool recording = false;
std::vector<Draw> recorded;

void RecordDraw(const TImage& image, float x, float y, int frame)
{
    if (recording) recorded.push_back({image, frame, x, y, I_DrawState()});
}

void FinishFrame()
{
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(I_Renderer(), &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

// The frame is drawn: wait until the renderer is done.
void OnFlip()
{
    FinishFrame();
}

// Processor time of the whole process, every thread.
double CpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// The most memory the process has held so far (VmHWM), in kilobytes.
long PeakRssKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

double Mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / v.size();
}

// Nearest rank.
double P99(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = (v.size() * 99 + 99) / 100;
    return v[std::min(v.size(), std::max<size_t>(i, 1)) - 1];
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// One frame of the game as busy as play makes it.
void GameFrame()
{
    TopUpAnimals();
    KeepBusy();
    TopUpParticles();
    oneframe();
}

double RunGame(int frames)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) GameFrame();
    return Seconds(t0, std::chrono::steady_clock::now());
}

// The plain loop's own textures, one per picture frame, with the same pixels.
std::map<std::pair<const ImageData*, int>, SDL_Texture*> textures;

SDL_Texture* PlainTexture(const Draw& d)
{
    auto key = std::make_pair(d.image.get(), d.frame);
    auto it = textures.find(key);
    if (it != textures.end()) return it->second;
    const int w = ImageWidth(d.image), h = ImageHeight(d.image);
    SDL_Texture* t = SDL_CreateTexture(I_Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    TPixmap p = LockImage(d.image, d.frame, 1, 0);
    SDL_UpdateTexture(t, nullptr, p.pixels, p.pitch);
    UnlockImage(d.image, d.frame);
    SDL_SetTextureScaleMode(t, (d.image->flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A known starting state, which the modulation cache below relies on.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    textures[key] = t;
    return t;
}

struct Mod {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};
std::map<SDL_Texture*, Mod> mods;

double RunPlain(const std::vector<std::vector<Draw>>& scenes, int frames, int first)
{
    SDL_Renderer* r = I_Renderer();
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect clip{-1, -1, -1, -1};
        for (const Draw& d : scenes[(first + f) % scenes.size()]) {
            SDL_Texture* t = PlainTexture(d);
            const DrawState& st = d.state;
            // The game clips some drawing (the board) to a viewport.
            if (!SDL_RectEquals(&clip, &st.viewport)) {
                clip = st.viewport;
                SDL_RenderSetClipRect(r, &clip);
            }
            // Modulation and blending set only when they change, as a
            // careful SDL program would.
            Mod& m = mods[t];
            const Mod want{uint8_t(st.r), uint8_t(st.g), uint8_t(st.b),
                           st.blend == SOLIDBLEND ? uint8_t(255) : uint8_t(st.alpha * 255.0f + 0.5f),
                           st.blend == SOLIDBLEND   ? SDL_BLENDMODE_NONE
                           : st.blend == LIGHTBLEND ? SDL_BLENDMODE_ADD
                                                    : SDL_BLENDMODE_BLEND};
            if (want.r != m.r || want.g != m.g || want.b != m.b) SDL_SetTextureColorMod(t, want.r, want.g, want.b);
            if (want.a != m.a) SDL_SetTextureAlphaMod(t, want.a);
            if (want.blend != m.blend) SDL_SetTextureBlendMode(t, want.blend);
            m = want;
            const float w = float(ImageWidth(d.image)), h = float(ImageHeight(d.image));
            const float ax = std::fabs(st.sx), ay = std::fabs(st.sy);
            const float hx = st.sx < 0 ? w - ImageHandleX(d.image) : ImageHandleX(d.image);
            const float hy = st.sy < 0 ? h - ImageHandleY(d.image) : ImageHandleY(d.image);
            const int flip = (st.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (st.sy < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_FPoint c{hx * ax, hy * ay};
            SDL_FRect dst{d.x - c.x, d.y - c.y, w * ax, h * ay};
            SDL_RenderCopyExF(r, t, nullptr, &dst, st.rotation, &c, SDL_RendererFlip(flip));
        }
        FinishFrame();
    }
    return Seconds(t0, std::chrono::steady_clock::now());
}

// The recorded draws again through the platform layer, without the game:
// what the layer adds to drawing, apart from the game's own work.
double RunReplay(const std::vector<std::vector<Draw>>& scenes, int frames, int first)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        Cls();
        SDL_Rect clip{-1, -1, -1, -1};
        for (const Draw& d : scenes[(first + f) % scenes.size()]) {
            const DrawState& st = d.state;
            SetColor(st.r, st.g, st.b);
            SetAlpha(st.alpha);
            SetBlend(st.blend);
            SetRotation(st.rotation);
            SetScale(st.sx, st.sy);
            if (!SDL_RectEquals(&clip, &st.viewport)) {
                clip = st.viewport;
                SetViewport(clip.x, clip.y, clip.w, clip.h);
            }
            DrawImage(d.image, d.x, d.y, d.frame);
        }
        FinishFrame();
    }
    ResetDrawingState();
    return Seconds(t0, std::chrono::steady_clock::now());
}

bool ReadOption(int argc, char** argv, int& i, const char* name, int& out)
{
    if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc) return false;
    out = std::atoi(argv[++i]);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto t_main = std::chrono::steady_clock::now();
    for (int i = 1; i < argc; ++i) {
        if (ReadOption(argc, argv, i, "--frames", kFrames) || ReadOption(argc, argv, i, "--level", kLevel) ||
            ReadOption(argc, argv, i, "--particles", kParticles) || ReadOption(argc, argv, i, "--animals", kAnimals))
            continue;
        kFrames = 0;
        break;
    }
    if (kFrames <= 0 || kLevel < 1 || kLevel > 120 || kParticles < 0 || kParticles > maxeff || kAnimals < 0) {
        std::fprintf(stderr, "usage: bench-frame [--frames N] [--level 1..120] [--particles 0..1000] [--animals N]\n");
        return 2;
    }

    // The generated data lies beside the program; the profile goes into a
    // folder of its own that is removed at the end.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    char tmp[] = "/tmp/bench-frame-XXXXXX";
    if (!mkdtemp(tmp)) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    PlatformConfig config;
    config.headless = true;
    config.desktop_w = 1366;
    config.desktop_h = 768;
    config.fixed_seed = true;
    config.seed = 5;
    config.base_dir = exe.parent_path().string();
    config.user_base = tmp;
    if (!startgame(config)) {
        std::fprintf(stderr, "the game did not start (is the data generated beside the program?)\n");
        return 1;
    }
    SetFrameHooks(nullptr, OnFlip);
    // Start-up: everything up to the first frame, then the intro pages and
    // the loading screen frame by frame (as fast as they draw, without the
    // 50 Hz pacing) up to the first frame of the main menu.
    const auto t_ready = std::chrono::steady_clock::now();
    int intro_frames = 0;
    while (show != menu && intro_frames < 5000) {
        oneframe();
        ++intro_frames;
    }
    oneframe();
    const auto t_menu = std::chrono::steady_clock::now();
    const long rss_menu = PeakRssKb();
    SetDrawHook(RecordDraw);

    // A level on its full board, settled, without help popups or the task
    // list between boards.
    helpon = 0;
    taskon = 0;
    playlevel(kLevel);
    for (int i = 0; i < 1000 && !(show == game && gamerun >= 300); ++i) oneframe();
    if (show != game) {
        std::fprintf(stderr, "level %d did not start\n", kLevel);
        return 1;
    }
    for (int s = 1; s <= 20; ++s)
        for (int p = 1; p <= 3; ++p) pofx[s][p] = pofy[s][p] = -100000.0f;
    int items = 0;
    for (int i = 1; i <= 200; ++i) items += itema[i] > 0 && itema[i] < 999;

    // A few of the game's own frames, recorded draw by draw.
    std::vector<std::vector<Draw>> scenes;
    // Particles of every age first (a ring lives 25 frames, a spark up to
    // 100), then four frames a little apart.
    RunGame(200);
    for (int k = 0; k < 4; ++k) {
        RunGame(25);
        recorded.clear();
        recording = true;
        GameFrame();
        recording = false;
        scenes.push_back(recorded);
    }
    int live_animals = 0;
    for (int i = 1; i <= maxanimal; ++i) live_animals += animal[i] != 0;
    size_t draws = 0;
    double area = 0;   // pixels covered by the draws' boxes
    struct Covered {
        double area = 0;
        int draws = 0, w = 0, h = 0, blend = 0;
    };
    std::map<const ImageData*, Covered> by_picture;
    for (const auto& s : scenes) {
        draws += s.size();
        for (const Draw& d : s) {
            const double a = std::fabs(ImageWidth(d.image) * d.state.sx * ImageHeight(d.image) * d.state.sy);
            area += a;
            Covered& c = by_picture[d.image.get()];
            c.area += a;
            c.draws += 1;
            c.w = ImageWidth(d.image);
            c.h = ImageHeight(d.image);
            c.blend = d.state.blend;
        }
    }
    std::vector<Covered> biggest;
    for (const auto& [image, c] : by_picture) biggest.push_back(c);
    std::sort(biggest.begin(), biggest.end(), [](const Covered& a, const Covered& b) { return a.area > b.area; });

    // The game's own peak, before the plain loop makes textures of its own.
    const long rss_play = PeakRssKb();

    // The plain loop must draw exactly what the layer draws.
    long differ = 0;
    {
        std::vector<uint8_t> a, b;
        int w = 0, h = 0;
        RunPlain(scenes, 1, 0);
        GrabScreen(a, w, h);
        RunReplay(scenes, 1, 0);
        GrabScreen(b, w, h);
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) differ += a[i] != b[i];
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(I_Renderer(), &info);
    // The loops take turns frame by frame, so a busy moment of the machine
    // falls on all three alike; the medians count.
    const int warmup = 20;
    // Besides the clock on the wall, the processor time of the whole process
    // (the rasterizer's threads included): the work itself, which other
    // programs on a busy machine do not stretch.
    std::vector<double> tg, tp, tr, cg, cp;
    for (int f = -warmup; f < kFrames; ++f) {
        const double c0 = CpuSeconds();
        const double g = RunGame(1);
        const double c1 = CpuSeconds();
        const double p = RunPlain(scenes, 1, f + warmup);
        const double c2 = CpuSeconds();
        const double r = RunReplay(scenes, 1, f + warmup);
        if (f >= 0) {
            tg.push_back(g);
            tp.push_back(p);
            tr.push_back(r);
            cg.push_back(c1 - c0);
            cp.push_back(c2 - c1);
        }
    }
    const double game_t = Median(tg), plain_t = Median(tp), replay_t = Median(tr);

    std::printf("renderer: %s, virtual screen %d x %d, level %d (%d items on the board), %d particles, %d animals\n",
                info.name, width, height, kLevel, items, kParticles, live_animals);
    std::printf("draws a frame: %.0f (recorded from 4 frames of the game); medians of %d frames each\n",
                double(draws) / scenes.size(), kFrames);
    std::printf("pixels covered a frame: %.1f million (%.1f screens)\n", area / scenes.size() / 1e6,
                area / scenes.size() / (double(width) * height));
    std::printf("game frame:                  %6.2f ms (%5.1f frames/s)\n", 1000.0 * game_t, 1.0 / game_t);
    std::printf("its draws through the layer: %6.2f ms\n", 1000.0 * replay_t);
    std::printf("its draws in plain SDL:      %6.2f ms%s\n", 1000.0 * plain_t,
                differ ? " -- BUT IT DREW A DIFFERENT PICTURE" : ", the same picture as the layer");
    std::printf("game / plain time: %.3f\n", game_t / plain_t);
    std::printf("game frame over %d frames: mean %.2f ms, p99 %.2f ms, slowest %.2f ms\n", kFrames,
                1000.0 * Mean(tg), 1000.0 * P99(tg), 1000.0 * *std::max_element(tg.begin(), tg.end()));
    std::printf("processor time of the game frame: mean %.2f ms, p99 %.2f ms (plain SDL: mean %.2f ms, p99 %.2f ms)\n",
                1000.0 * Mean(cg), 1000.0 * P99(cg), 1000.0 * Mean(cp), 1000.0 * P99(cp));
    std::printf("pictures covering the most pixels a frame:\n");
    for (size_t i = 0; i < biggest.size() && i < 8; ++i)
        std::printf("  %4d x %-4d %-5s %4.0f draws %5.2f screens\n", biggest[i].w, biggest[i].h,
                    biggest[i].blend == SOLIDBLEND ? "solid" : biggest[i].blend == LIGHTBLEND ? "light" : "alpha",
                    double(biggest[i].draws) / scenes.size(),
                    biggest[i].area / scenes.size() / (double(width) * height));
    std::printf("start-up: %.3f s to the first frame, %.3f s to the first menu frame (%d intro and loading\n"
                "  frames drawn on the way, without the 50 Hz pacing)\n",
                Seconds(t_main, t_ready), Seconds(t_main, t_menu), intro_frames);
    std::printf("peak RSS: %.1f MB at the menu, %.1f MB after the busy frames\n", rss_menu / 1024.0,
                rss_play / 1024.0);

    SetDrawHook(nullptr);
    SetFrameHooks(nullptr, nullptr);
    for (auto& [key, t] : textures) SDL_DestroyTexture(t);
    scenes.clear();
    recorded.clear();
    PlatformShutdown();
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
    return 0;
}
