// Sprite benchmark: how many frames a second the headless renderer manages
// when a frame holds thousands of turned, scaled, alpha-blended sprites, drawn
// through the platform layer (SetRotation/SetScale/SetAlpha/DrawImage) and,
// for comparison, straight through SDL (SDL_RenderCopyExF) on the same
// renderer and the same virtual screen. The ratio of the two is what the
// layer costs on top of SDL. A second part times ImagesCollide the way the
// board uses it: a small pointer mask against item-sized pictures.
//
// Usage: bench-sprites [--frames N] [--sprites N] [--side N]
// Both loops draw exactly the same sprites (same pictures, positions, turns,
// scales, mirrors and alphas). Every frame starts with a clear and ends by
// reading one pixel back, so the renderer has really finished the frame
// before the clock is read. Flip is left out: a headless Flip shows nothing.
// After warm-up frames the two loops take turns for three rounds of N frames
// each, and the best round of each is printed.

#include "platform/platform.h"
#include "platform/i_internal.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kScreenW = 1366, kScreenH = 768;
constexpr int kPictures = 8;
int kSide = 32;   // sprite pictures are kSide x kSide (--side)

struct Sprite {
    int picture;
    float x, y, rotation, sx, sy, alpha;
};

// Small fixed generator, so every run draws the same frames.
uint32_t rng_state = 12345;
float Uniform(float lo, float hi)
{
    rng_state = rng_state * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(rng_state >> 8) / float(1u << 24);
}

// A soft-edged coloured disc with a darker rim: alpha everywhere from 0 to 255.
TImage MakePicture(int n)
{
    TImage img = CreateImage(kSide, kSide);
    TPixmap p = LockImage(img);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            float d = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
            float a = d >= 1.0f ? 0.0f : d < 0.8f ? 1.0f : (1.0f - d) / 0.2f;
            uint8_t* q = p.pixels + y * p.pitch + x * 4;
            q[0] = uint8_t(60 + 24 * n);
            q[1] = uint8_t(200 - 20 * n + (x & 15));
            q[2] = uint8_t(120 + 10 * n - d * 60);
            q[3] = uint8_t(a * 255.0f);
        }
    UnlockImage(img);
    MidHandleImage(img);
    return img;
}

std::vector<Sprite> MakeFrame(int count)
{
    std::vector<Sprite> s(count);
    for (Sprite& sp : s) {
        sp.picture = int(Uniform(0, kPictures)) % kPictures;
        sp.x = Uniform(-20, kScreenW + 20);
        sp.y = Uniform(-20, kScreenH + 20);
        sp.rotation = Uniform(0, 360);
        float scale = Uniform(0.4f, 1.6f);
        sp.sx = Uniform(0, 1) < 0.25f ? -scale : scale;   // a quarter mirrored
        sp.sy = scale * Uniform(0.7f, 1.0f);
        sp.alpha = Uniform(0.2f, 1.0f);
    }
    return s;
}

void FinishFrame(SDL_Renderer* r)
{
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// One timed run through the platform layer, as the game draws: set the
// state, then draw.
double RunLayer(const std::vector<TImage>& pictures, const std::vector<std::vector<Sprite>>& scenes,
                SDL_Renderer* renderer, int frames, double& calls)
{
    calls = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        Cls();
        const std::vector<Sprite>& scene = scenes[f % scenes.size()];
        auto c0 = std::chrono::steady_clock::now();
        SetBlend(ALPHABLEND);
        SetColor(255, 255, 255);
        for (const Sprite& sp : scene) {
            SetRotation(sp.rotation);
            SetScale(sp.sx, sp.sy);
            SetAlpha(sp.alpha);
            DrawImage(pictures[sp.picture], sp.x, sp.y);
        }
        calls += Seconds(c0, std::chrono::steady_clock::now());
        FinishFrame(renderer);
    }
    auto t1 = std::chrono::steady_clock::now();
    ResetDrawingState();
    return Seconds(t0, t1);
}

// The same frames straight through SDL on the same renderer and target: the
// placement a mirroring draw needs (flip inside the box, turn about the
// mirrored handle), the alpha set on every draw.
double RunPlain(const std::vector<SDL_Texture*>& textures, const std::vector<std::vector<Sprite>>& scenes,
                SDL_Renderer* renderer, int frames, double& calls)
{
    calls = 0;
    const float hx = kSide * 0.5f, hy = kSide * 0.5f;
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const std::vector<Sprite>& scene = scenes[f % scenes.size()];
        auto c0 = std::chrono::steady_clock::now();
        for (const Sprite& sp : scene) {
            SDL_Texture* t = textures[sp.picture];
            SDL_SetTextureAlphaMod(t, uint8_t(sp.alpha * 255.0f + 0.5f));
            float ax = std::fabs(sp.sx), ay = std::fabs(sp.sy);
            SDL_FPoint c{(sp.sx < 0 ? kSide - hx : hx) * ax, (sp.sy < 0 ? kSide - hy : hy) * ay};
            SDL_FRect dst{sp.x - c.x, sp.y - c.y, kSide * ax, kSide * ay};
            int flip = (sp.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sp.sy < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer, t, nullptr, &dst, sp.rotation, &c, SDL_RendererFlip(flip));
        }
        calls += Seconds(c0, std::chrono::steady_clock::now());
        FinishFrame(renderer);
    }
    auto t1 = std::chrono::steady_clock::now();
    return Seconds(t0, t1);
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = 300, sprites = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--sprites") == 0)
            sprites = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--side") == 0)
            kSide = std::atoi(argv[i + 1]);
    }
    if (frames <= 0 || sprites <= 0 || kSide < 4 || kSide > 1024) {
        std::fprintf(stderr, "usage: bench-sprites [--frames N] [--sprites N] [--side N]\n");
        return 2;
    }

    PlatformConfig config;
    config.headless = true;
    if (!PlatformInit(config) || !Graphics(kScreenW, kScreenH)) {
        std::fprintf(stderr, "cannot open the headless display\n");
        return 1;
    }
    SDL_Renderer* renderer = I_Renderer();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    std::vector<TImage> pictures;
    for (int n = 0; n < kPictures; ++n)
        pictures.push_back(MakePicture(n));

    // A few different frames, cycled, so no loop sees one frame only.
    std::vector<std::vector<Sprite>> scenes;
    for (int i = 0; i < 4; ++i)
        scenes.push_back(MakeFrame(sprites));

    // The plain loop's own textures, with the same pixels.
    std::vector<SDL_Texture*> textures;
    for (int n = 0; n < kPictures; ++n) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        TPixmap p = LockImage(pictures[n], 0, 1, 0);
        SDL_UpdateTexture(t, nullptr, p.pixels, p.pitch);
        UnlockImage(pictures[n]);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }

    // Both loops get warm-up frames (textures made, renderer state settled),
    // then run in turns, three rounds each; the best round of each counts, so
    // neither pays for running first or for a busy moment of the machine.
    const int warmup = 20, rounds = 3;
    double layer = 1e30, plain = 1e30, layer_calls = 1e30, plain_calls = 1e30;
    for (int round = -1; round < rounds; ++round) {
        int n = round < 0 ? warmup : frames;
        double cl, cp;
        double tl = RunLayer(pictures, scenes, renderer, n, cl);
        double tp = RunPlain(textures, scenes, renderer, n, cp);
        if (round >= 0) {
            layer = std::min(layer, tl);
            plain = std::min(plain, tp);
            layer_calls = std::min(layer_calls, cl);
            plain_calls = std::min(plain_calls, cp);
        }
    }
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);

    std::printf("renderer: %s, virtual screen %d x %d, %d sprites of %d x %d a frame, best of %d rounds of %d frames\n",
                info.name, kScreenW, kScreenH, sprites, kSide, kSide, rounds, frames);
    std::printf("platform layer: %8.1f frames/s  (%6.2f ms a frame)\n", frames / layer, 1000.0 * layer / frames);
    std::printf("plain SDL:      %8.1f frames/s  (%6.2f ms a frame)\n", frames / plain, 1000.0 * plain / frames);
    std::printf("layer / plain time: %.3f\n", layer / plain);
    // The calls alone (the renderer only queues them; drawing happens at the read-back).
    std::printf("draw calls alone: layer %.2f ms, plain SDL %.2f ms a frame (%.0f / %.0f ns a sprite), ratio %.3f\n",
                1000.0 * layer_calls / frames, 1000.0 * plain_calls / frames, 1e9 * layer_calls / frames / sprites,
                1e9 * plain_calls / frames / sprites, layer_calls / plain_calls);

    // ---- ImagesCollide: an 8 x 8 pointer mask against 48 x 48 items ----
    TImage pointer = CreateImage(8, 8);
    TImage item = CreateImage(48, 48);
    {
        TPixmap p = LockImage(pointer);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x <= y; ++x)
                p.pixels[y * p.pitch + x * 4 + 3] = 255;   // a triangle, like an arrow
        UnlockImage(pointer);
        TPixmap q = LockImage(item);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                float dx = x - 23.5f, dy = y - 23.5f;
                q.pixels[y * q.pitch + x * 4 + 3] = dx * dx + dy * dy < 22 * 22 ? 255 : 0;
            }
        UnlockImage(item);
        MidHandleImage(item);
    }
    const int calls = 300 * 200;   // 200 frames of 300 tests
    struct Mode {
        const char* name;
        float rotation, scale;
    } modes[] = {{"unturned, scale 1", 0, 1}, {"turned 17 degrees, scale 0.9", 17, 0.9f}};
    for (const Mode& m : modes) {
        ResetDrawingState();
        SetRotation(m.rotation);
        SetScale(m.scale, m.scale);
        // A board's worth of items against a pointer somewhere on it (most
        // calls end at the boxes), then the pointer always on the item's edge
        // region, so the masks are compared on every call.
        for (int on_item = 0; on_item < 2; ++on_item) {
            int hits = 0;
            auto c0 = std::chrono::steady_clock::now();
            for (int i = 0; i < calls; ++i) {
                int ix = 100 + (i % 15) * 48, iy = 100 + (i / 15 % 10) * 48;
                int px = on_item ? ix + 12 + i % 13 : 300 + (i * 7) % 400;
                int py = on_item ? iy + 12 + i % 11 : 200 + (i * 13) % 300;
                hits += ImagesCollide(item, ix, iy, 0, pointer, px, py, 0);
            }
            auto c1 = std::chrono::steady_clock::now();
            std::printf("ImagesCollide (%s, pointer %s): %.3f us a call, %d hits in %d calls\n", m.name,
                        on_item ? "near the item's edge" : "anywhere", 1e6 * Seconds(c0, c1) / calls, hits, calls);
        }
    }

    pictures.clear();
    pointer.reset();
    item.reset();
    PlatformShutdown();
    return 0;
}
