// Game-frame benchmark: what one frame of the game screen costs when it is as
// busy as play makes it — a full board, the particle table full (1000 live
// particles of mixed kinds, topped up before every frame) and sixty animals'
// worth of sprites (body and shadow, smaller further back) — against the very same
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
// take turns frame by frame for N frames each; the medians are printed.

#include "farm/effects.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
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

// ---- the animals' sprites ----
struct Animal {
    int kind;
    float x, y, scale, face;
};
std::vector<TImage> bodies, shadows;
std::vector<Animal> animals;
bool draw_animals = false;

void LoadAnimalPictures()
{
    const char* const words[] = {"sheep", "lamb", "cow", "calf", "goat", "horse", "foal", "pig", "piglet", "hen"};
    for (const char* w : words) {
        TImage body = LoadIm(datapath + "animals/" + w + "1-1.png");
        TImage shadow = LoadIm(datapath + "animals/" + std::string(w) + "-shadow.png");
        if (body && shadow) {
            bodies.push_back(body);
            shadows.push_back(shadow);
        }
    }
}

// Spread over the meadow below the horizon, smaller further back.
void PlaceAnimals()
{
    for (int i = 0; i < kAnimals; ++i) {
        Animal a;
        a.kind = i % int(bodies.size());
        a.x = float(Rand(0, width));
        a.y = float(Rand(430, 760));
        a.scale = 0.5f + (a.y - 430.0f) / 330.0f * 0.5f;
        a.face = Rand(0, 1) ? 1.0f : -1.0f;
        animals.push_back(a);
    }
    std::sort(animals.begin(), animals.end(), [](const Animal& a, const Animal& b) { return a.y < b.y; });
}

void DrawAnimals()
{
    for (const Animal& a : animals) {
        SetRotation(0.0f);
        SetScale(a.face * a.scale, a.scale);
        SetAlpha(0.5f);
        DrawImage(shadows[a.kind], a.x, a.y);
        SetAlpha(1.0f);
        DrawImage(bodies[a.kind], a.x, a.y - 30.0f * a.scale);
    }
    SetScale(1.0f, 1.0f);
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

// The frame is drawn: add the animals, then wait until the renderer is done.
void OnFlip()
{
    if (draw_animals) DrawAnimals();
    FinishFrame();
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

double RunGame(int frames)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        TopUpParticles();
        oneframe();
    }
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
    SetDrawHook(RecordDraw);

    // A level on its full board, settled, without help popups.
    helpon = 0;
    playlevel(kLevel);
    for (int i = 0; i < 1000 && !(show == game && gamerun >= 300); ++i) oneframe();
    if (show != game) {
        std::fprintf(stderr, "level %d did not start\n", kLevel);
        return 1;
    }
    for (int s = 1; s <= 20; ++s)
        for (int p = 1; p <= 3; ++p) pofx[s][p] = pofy[s][p] = -100000.0f;
    LoadAnimalPictures();
    if (kAnimals > 0 && bodies.empty()) {
        std::fprintf(stderr, "no animal pictures in the data\n");
        return 1;
    }
    PlaceAnimals();
    draw_animals = true;
    int items = 0;
    for (int i = 1; i <= 200; ++i) items += itema[i] > 0 && itema[i] < 999;

    // A few of the game's own frames, recorded draw by draw.
    std::vector<std::vector<Draw>> scenes;
    // Particles of every age first (a ring lives 25 frames, a spark up to
    // 100), then four frames a little apart.
    RunGame(200);
    for (int k = 0; k < 4; ++k) {
        RunGame(25);
        TopUpParticles();
        recorded.clear();
        recording = true;
        oneframe();
        recording = false;
        scenes.push_back(recorded);
    }
    size_t draws = 0;
    double area = 0;   // pixels covered by the draws' boxes
    for (const auto& s : scenes) {
        draws += s.size();
        for (const Draw& d : s)
            area += std::fabs(ImageWidth(d.image) * d.state.sx * ImageHeight(d.image) * d.state.sy);
    }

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
    std::vector<double> tg, tp, tr;
    for (int f = -warmup; f < kFrames; ++f) {
        const double g = RunGame(1);
        const double p = RunPlain(scenes, 1, f + warmup);
        const double r = RunReplay(scenes, 1, f + warmup);
        if (f >= 0) {
            tg.push_back(g);
            tp.push_back(p);
            tr.push_back(r);
        }
    }
    const double game_t = Median(tg), plain_t = Median(tp), replay_t = Median(tr);

    std::printf("renderer: %s, virtual screen %d x %d, level %d (%d items on the board), %d particles, %d animals\n",
                info.name, width, height, kLevel, items, kParticles, int(animals.size()));
    std::printf("draws a frame: %.0f (recorded from 4 frames of the game); medians of %d frames each\n",
                double(draws) / scenes.size(), kFrames);
    std::printf("pixels covered a frame: %.1f million (%.1f screens)\n", area / scenes.size() / 1e6,
                area / scenes.size() / (double(width) * height));
    std::printf("game frame:                  %6.2f ms (%5.1f frames/s)\n", 1000.0 * game_t, 1.0 / game_t);
    std::printf("its draws through the layer: %6.2f ms\n", 1000.0 * replay_t);
    std::printf("its draws in plain SDL:      %6.2f ms%s\n", 1000.0 * plain_t,
                differ ? " -- BUT IT DREW A DIFFERENT PICTURE" : ", the same picture as the layer");
    std::printf("game / plain time: %.3f\n", game_t / plain_t);

    SetDrawHook(nullptr);
    SetFrameHooks(nullptr, nullptr);
    for (auto& [key, t] : textures) SDL_DestroyTexture(t);
    scenes.clear();
    recorded.clear();
    bodies.clear();
    shadows.clear();
    PlatformShutdown();
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
    return 0;
}
