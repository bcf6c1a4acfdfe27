// The display: one window and one renderer for the whole run, the virtual
// screen the game draws on, Cls and Flip, screenshots, and the global
// drawing state that every draw reads.
//
// The game draws into a render-target texture of the virtual size. Flip
// stretches that texture over the real screen: over the whole window when
// windowed (not letterboxed, so the pointer factors the game applies hold),
// and over the largest rectangle of the real screen's shape that fits a
// desktop-sized fullscreen window when a fullscreen mode is emulated. The
// desktop's own resolution is never changed. Window and renderer survive
// every Graphics call, so pictures (textures of this renderer) stay valid.
//
// Headless runs draw the same way into the same texture but never show it:
// nobody could see the window, and stretching and presenting would cost
// more than a whole frame's work. Screenshots read the virtual screen.
#include <png.h>

#include <cstdio>

#include "platform/i_internal.h"
#include "platform/i_system.h"
#include "platform/i_video.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* screen = nullptr;   // the virtual screen, always the render target
unsigned texture_generation = 1;
bool device_lost = false;        // the renderer could not make its textures again

int real_w = 0, real_h = 0;      // the opened size (the mode's size in fullscreen)
int virt_w = 0, virt_h = 0;
bool fullscreen = false;
int vsync_on = 0;

DrawState state;
FrameHook hook_cls = nullptr;
FrameHook hook_flip = nullptr;

int floor_div(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return int(q);
}

int ceil_div(long long a, long long b)
{
    return -floor_div(-a, b);
}

void apply_clip()
{
    if (!renderer || !screen) return;
    SDL_Rect clip = state.viewport;
    if (clip.w < 0) clip.w = 0;
    if (clip.h < 0) clip.h = 0;
    SDL_RenderSetClipRect(renderer, &clip);
}

// Size of the window in its own (pointer) pixels. A headless window is never
// shown, so it takes the size the real one would have.
void window_size(int& w, int& h)
{
    if (I_Headless() || !window) {
        if (fullscreen)
            DesktopSize(w, h);
        else {
            w = real_w;
            h = real_h;
        }
        return;
    }
    SDL_GetWindowSize(window, &w, &h);
}

// Where the real screen lies in a window (or renderer output) of w x h.
SDL_Rect output_rect(int w, int h)
{
    if (!fullscreen || real_w <= 0 || real_h <= 0) return SDL_Rect{0, 0, w, h};
    SDL_Rect r{0, 0, w, h};
    if (static_cast<long long>(w) * real_h <= static_cast<long long>(h) * real_w)
        r.h = int(static_cast<long long>(real_h) * w / real_w);
    else
        r.w = int(static_cast<long long>(real_w) * h / real_h);
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

// A fresh virtual screen of w x h, bound as the target. On failure the old
// screen and size stay as they were.
bool make_screen(int w, int h)
{
    SDL_Texture* fresh = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!fresh) {
        PlatformReport("video", "cannot make a virtual screen of " + std::to_string(w) + " x " + std::to_string(h) +
                                    ": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
    if (screen) SDL_DestroyTexture(screen);
    screen = fresh;
    virt_w = w;
    virt_h = h;
    SDL_SetRenderTarget(renderer, screen);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    return true;
}

// Sets the virtual size (remaking the screen when it changes) and the
// viewport to the whole of it.
bool set_virtual(int w, int h)
{
    if (w <= 0 || h <= 0) {
        PlatformReport("video", "ignored a virtual resolution of " + std::to_string(w) + " x " + std::to_string(h));
        return false;
    }
    if (renderer && (w != virt_w || h != virt_h || !screen)) {
        if (!make_screen(w, h)) return false;
    }
    virt_w = w;
    virt_h = h;
    state.viewport = SDL_Rect{0, 0, w, h};
    apply_clip();
    return true;
}

bool start_dummy_video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Window* new_window(int w, int h, bool fs)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (fs) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(I_WindowCaption().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            flags);
}

// The first Graphics call makes the window and its renderer. Headless runs
// want the OpenGL renderer of the off-screen driver (far faster than the
// software one); when no GL context can be made there they go on with the
// dummy driver and the software renderer.
bool open_window(int w, int h, bool fs)
{
    if (I_Headless()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        window = new_window(w, h, fs);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            PlatformReport("video", std::string("no OpenGL renderer (") + SDL_GetError() +
                                        "), using the software renderer");
            if (window) SDL_DestroyWindow(window);
            window = nullptr;
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
            if (start_dummy_video()) window = new_window(w, h, fs);
            if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        vsync_on = 0;
    } else {
        window = new_window(w, h, fs);
        if (window) {
            renderer = SDL_CreateRenderer(window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                              SDL_RENDERER_TARGETTEXTURE);
            vsync_on = 1;
            if (!renderer) {
                renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
                vsync_on = 0;
            }
        }
    }
    if (!window || !renderer) {
        PlatformReport("video", std::string("cannot open the display: ") + SDL_GetError());
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        renderer = nullptr;
        window = nullptr;
        return false;
    }
    ++texture_generation;
    device_lost = false;
    return true;
}

}  // namespace

// ---- platform-internal ------------------------------------------------------

SDL_Window* I_Window()
{
    return window;
}

SDL_Renderer* I_Renderer()
{
    return renderer;
}

unsigned I_TextureGeneration()
{
    return texture_generation;
}

const DrawState& I_DrawState()
{
    return state;
}

bool I_WindowToReal(int wx, int wy, int& rx, int& ry)
{
    if (real_w <= 0 || real_h <= 0) return false;
    int w = 0, h = 0;
    window_size(w, h);
    const SDL_Rect r = output_rect(w, h);
    if (r.w <= 0 || r.h <= 0) return false;
    if (wx < r.x || wy < r.y || wx >= r.x + r.w || wy >= r.y + r.h) return false;
    rx = floor_div(static_cast<long long>(wx - r.x) * real_w, r.w);
    ry = floor_div(static_cast<long long>(wy - r.y) * real_h, r.h);
    return true;
}

void I_RealToWindow(int rx, int ry, int& wx, int& wy)
{
    wx = rx;
    wy = ry;
    if (real_w <= 0 || real_h <= 0) return;
    int w = 0, h = 0;
    window_size(w, h);
    const SDL_Rect r = output_rect(w, h);
    // Rounding up lands on the window pixel that maps back to exactly rx, ry.
    wx = r.x + ceil_div(static_cast<long long>(rx) * r.w, real_w);
    wy = r.y + ceil_div(static_cast<long long>(ry) * r.h, real_h);
}

namespace {
// A virtual coordinate on the screen maps to the first real pixel at or past
// it (the last one at most): the game scales real pixels up and truncates,
// so every virtual value it can produce comes back exactly. Off the screen
// stays off the screen.
int virtual_to_real(int v, int virt, int real)
{
    if (virt <= 0) return v;
    if (v < 0 || v >= virt) return floor_div(static_cast<long long>(v) * real, virt);
    const int r = ceil_div(static_cast<long long>(v) * real, virt);
    return r < real ? r : real - 1;
}
}  // namespace

void I_VirtualToReal(int vx, int vy, int& rx, int& ry)
{
    rx = virtual_to_real(vx, virt_w, real_w);
    ry = virtual_to_real(vy, virt_h, real_h);
}

void I_VideoEvent(const SDL_Event& e)
{
    if (e.type != SDL_RENDER_DEVICE_RESET || !renderer) return;
    // Every texture of the renderer is gone: pictures upload theirs again
    // when next drawn, the virtual screen is made anew here.
    ++texture_generation;
    if (make_screen(virt_w, virt_h))
        apply_clip();
    else
        device_lost = true;
}

void I_VideoShutdown()
{
    if (screen) SDL_DestroyTexture(screen);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (renderer) ++texture_generation;
    screen = nullptr;
    renderer = nullptr;
    window = nullptr;
    device_lost = false;
    real_w = real_h = virt_w = virt_h = 0;
    fullscreen = false;
    vsync_on = 0;
    state = DrawState{};
}

// ---- display ------------------------------------------------------------------

bool Graphics(int width, int height, int depth, int /*hertz*/, int /*flags*/)
{
    if (width <= 0 || height <= 0) {
        PlatformReport("video", "cannot open a display of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    const bool fs = depth != 0;
    if (!window) {
        if (!open_window(width, height, fs)) return false;
    } else if (fs) {
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            PlatformReport("video", std::string("cannot go fullscreen: ") + SDL_GetError());
            return false;
        }
    } else {
        if (SDL_SetWindowFullscreen(window, 0) != 0) {
            PlatformReport("video", std::string("cannot leave fullscreen: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    fullscreen = fs;
    real_w = width;
    real_h = height;
    if (!set_virtual(width, height)) return false;
    if (!I_Headless()) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
    }
    return true;
}

int GraphicsModeExists(int w, int h, int /*depth*/, int /*hertz*/)
{
    int dw = 0, dh = 0;
    DesktopSize(dw, dh);
    return w > 0 && h > 0 && w <= dw && h <= dh ? 1 : 0;
}

void SetVirtualResolution(int w, int h)
{
    set_virtual(w, h);
}

int VirtualWidth()
{
    return virt_w;
}

int VirtualHeight()
{
    return virt_h;
}

int RealWidth()
{
    return real_w;
}

int RealHeight()
{
    return real_h;
}

void Cls()
{
    if (hook_cls) hook_cls();
    if (!renderer || (platform_config.no_drawing && I_Headless())) return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void WaitForDrawing()
{
    if (!renderer || (platform_config.no_drawing && I_Headless())) return;
    // Reading one pixel back makes the renderer finish everything queued.
    uint8_t px[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

void Flip(int sync)
{
    if (hook_flip) hook_flip();
    if (device_lost) throw PresentError(std::string("the display device was lost: ") + SDL_GetError());
    if (!renderer || !screen) return;
    if (I_Headless()) {
        // Nothing is shown. The frame's drawing is handed to the driver and
        // waited for: a driver drawing off screen keeps every frame queued
        // until something waits on it, and its memory grew by a frame's
        // worth of work each frame.
        WaitForDrawing();
        return;
    }
    const int want_vsync = sync ? 1 : 0;
    if (want_vsync != vsync_on && SDL_RenderSetVSync(renderer, want_vsync) == 0) vsync_on = want_vsync;

    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const SDL_Rect dst = output_rect(ow, oh);
    SDL_RenderCopy(renderer, screen, nullptr, &dst);
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, screen);
    apply_clip();
}

bool GrabScreen(std::vector<uint8_t>& rgba, int& w, int& h)
{
    if (!renderer || !screen) return false;
    w = virt_w;
    h = virt_h;
    rgba.resize(static_cast<size_t>(w) * h * 4);
    const SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        PlatformReport("video", std::string("cannot read the screen: ") + SDL_GetError());
        return false;
    }
    // The screen is opaque; what opaque drawing left in the alpha channel is
    // nothing anyone sees.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

namespace {

// libpng reports errors through longjmp; nothing with a destructor may live
// in this function's frame.
bool write_png(FILE* f, const uint8_t* rgba, int w, int h)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * w * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool SavePNG(const std::string& path, const uint8_t* rgba, int w, int h)
{
    if (!rgba || w <= 0 || h <= 0) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        PlatformReport("png", "cannot write " + path);
        return false;
    }
    const bool written = write_png(f, rgba, w, h);
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());   // no half-written picture is left behind
        PlatformReport("png", "failed writing " + path);
        return false;
    }
    return true;
}

// ---- drawing state ------------------------------------------------------------

namespace {
int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}
}  // namespace

void SetColor(int r, int g, int b)
{
    state.r = clamp255(r);
    state.g = clamp255(g);
    state.b = clamp255(b);
}

void GetColor(int& r, int& g, int& b)
{
    r = state.r;
    g = state.g;
    b = state.b;
}

void SetAlpha(float a)
{
    // NaN compares false both ways and ends as 0.
    state.alpha = a >= 1.0f ? 1.0f : (a > 0.0f ? a : 0.0f);
}

float GetAlpha()
{
    return state.alpha;
}

void SetBlend(int mode)
{
    if (mode == SOLIDBLEND || mode == ALPHABLEND || mode == LIGHTBLEND) state.blend = mode;
}

int GetBlend()
{
    return state.blend;
}

void SetRotation(float degrees)
{
    state.rotation = degrees;
}

float GetRotation()
{
    return state.rotation;
}

void SetScale(float sx, float sy)
{
    state.sx = sx;
    state.sy = sy;
}

void GetScale(float& sx, float& sy)
{
    sx = state.sx;
    sy = state.sy;
}

void SetViewport(int x, int y, int w, int h)
{
    state.viewport = SDL_Rect{x, y, w, h};
    apply_clip();
}

void ResetDrawingState()
{
    state = DrawState{};
    state.viewport = SDL_Rect{0, 0, virt_w, virt_h};
    apply_clip();
}

void SetFrameHooks(FrameHook on_cls, FrameHook on_flip)
{
    hook_cls = on_cls;
    hook_flip = on_flip;
}
