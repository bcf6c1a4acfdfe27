// Start-up and shut-down of the platform layer, the diagnostic hook and the
// small window services (caption, icon, minimising).
//
// PlatformInit brings SDL up with the drivers the run asks for. A headless
// run picks its drivers itself (the off-screen video driver, and the dummy
// one when that cannot start), overriding whatever the environment says, so
// a test or a scripted run never depends on the shell it was started from.
// The window itself is made by the first Graphics call (i_video.cpp); the
// caption and icon set before that are kept and applied then.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/i_input.h"
#include "platform/i_internal.h"
#include "platform/i_system.h"

PlatformConfig platform_config;

namespace {

bool sdl_up = false;
DiagnosticHook diagnostic_hook = nullptr;
std::string window_caption = "Tillbrook";

void default_report(const std::string& typ, const std::string& value)
{
    std::fprintf(stderr, "%s: %s\n", typ.c_str(), value.c_str());
}

// Brings up the video subsystem with one driver, whatever the environment names.
bool start_video_driver(const char* driver)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// An icon of the largest size the reader takes (1024 x 1024) is 4 MB.
constexpr size_t kMaxIconBytes = 8u << 20;

uint32_t read_le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t read_le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// A DIB icon entry: BITMAPINFOHEADER, then BGRA rows bottom-up, then the
// 1-bit AND mask. The header's height counts both the colours and the mask.
bool decode_dib(const uint8_t* d, size_t size, std::vector<uint8_t>& rgba, int& w, int& h)
{
    if (size < 40) return false;
    const uint32_t header = read_le32(d);
    const int32_t bw = int32_t(read_le32(d + 4));
    const int32_t bh = int32_t(read_le32(d + 8));
    const uint16_t bits = read_le16(d + 14);
    const uint32_t compression = read_le32(d + 16);
    if (header < 40 || header > size || bits != 32 || compression != 0) return false;
    // Widened before the sign is taken: INT_MIN has no positive twin.
    const bool bottom_up = bh > 0;
    const int64_t rows64 = (bottom_up ? int64_t(bh) : -int64_t(bh)) / 2;
    if (rows64 > 1024) return false;
    const int32_t rows = int32_t(rows64);
    if (bw <= 0 || bw > 1024 || rows <= 0 || rows > 1024) return false;
    const size_t pixels_at = header;
    const size_t colour_bytes = size_t(bw) * size_t(rows) * 4;
    if (pixels_at > size || size - pixels_at < colour_bytes) return false;
    const size_t mask_pitch = ((size_t(bw) + 31) / 32) * 4;
    const size_t mask_at = pixels_at + colour_bytes;
    const bool has_mask = size - pixels_at - colour_bytes >= mask_pitch * size_t(rows);

    w = bw;
    h = rows;
    rgba.assign(colour_bytes, 0);
    bool any_alpha = false;
    for (int y = 0; y < rows; ++y) {
        const int src_row = bottom_up ? rows - 1 - y : y;
        const uint8_t* s = d + pixels_at + size_t(src_row) * size_t(bw) * 4;
        uint8_t* o = rgba.data() + size_t(y) * size_t(bw) * 4;
        for (int x = 0; x < bw; ++x) {
            o[4 * x + 0] = s[4 * x + 2];
            o[4 * x + 1] = s[4 * x + 1];
            o[4 * x + 2] = s[4 * x + 0];
            o[4 * x + 3] = s[4 * x + 3];
            if (s[4 * x + 3]) any_alpha = true;
        }
    }
    // An icon whose alpha bytes are all zero was made before icons had
    // alpha: its AND mask says which pixels are transparent.
    if (!any_alpha) {
        for (int y = 0; y < rows; ++y) {
            const int src_row = bottom_up ? rows - 1 - y : y;
            const uint8_t* m = has_mask ? d + mask_at + size_t(src_row) * mask_pitch : nullptr;
            uint8_t* o = rgba.data() + size_t(y) * size_t(bw) * 4;
            for (int x = 0; x < bw; ++x) {
                const bool transparent = m && (m[x / 8] >> (7 - x % 8) & 1);
                o[4 * x + 3] = transparent ? 0 : 255;
            }
        }
    }
    return true;
}

}  // namespace

bool I_Headless()
{
    return platform_config.headless;
}

const std::string& I_WindowCaption()
{
    return window_caption;
}

bool PlatformInit(const PlatformConfig& config)
{
    if (sdl_up) PlatformShutdown();
    platform_config = config;

#if defined(__GLIBC__)
    // Pictures of a megabyte and more (backgrounds, the composed board) get
    // pages of their own, given back to the system when released. Left to
    // itself the allocator raises that threshold after the first such
    // release, and the pictures of each new level then land in the heap
    // between smaller blocks, whose freed pages it keeps: over many levels
    // the process held a fifth more memory than it used.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif

    // A write past the file-size limit must fail like a full disk does, so
    // the savers see it, report it and keep the old file; by default the
    // signal it raises would end the game in the middle of the save.
    std::signal(SIGXFSZ, SIG_IGN);

    // SIGINT and SIGTERM must end the process, not turn into a close request
    // that only opens the quit popup. Closing the window is one close request,
    // not a window event followed by a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Naming a renderer turns SDL's draw batching off; thousands of sprites a
    // frame need it on. SDL flushes by itself before texture updates and reads.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        PlatformReport("platform", std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    bool video = false;
    if (config.headless) {
        video = start_video_driver("offscreen");
        if (!video) {
            PlatformReport("video", std::string("off-screen driver unavailable (") + SDL_GetError() +
                                        "), using the dummy driver");
            video = start_video_driver("dummy");
        }
    } else {
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no window system to reach, SDL falls back to a driver that
        // shows nothing: the game would play on unseen, for ever, at full
        // speed. It stops at once and says why instead, unless that driver
        // is the one asked for by name (SDL_VIDEODRIVER), as a check of an
        // install does on a machine without a display.
        const char* driver = video ? SDL_GetCurrentVideoDriver() : nullptr;
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const bool unseen =
            driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (unseen && !(asked && std::strcmp(asked, driver) == 0)) {
            PlatformReport("video", "found no display to open the window on; start the game from a desktop "
                                    "session (with DISPLAY or WAYLAND_DISPLAY set)");
            SDL_Quit();
            return false;
        }
    }
    if (!video) {
        PlatformReport("video", std::string("no video driver: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    sdl_up = true;
    SDL_StartTextInput();
    I_TimerInit();
    I_InputInit();
    I_SoundInit(config.headless);
    return true;
}

void PlatformShutdown()
{
    if (!sdl_up) return;
    I_SoundShutdown();
    I_VideoShutdown();
    SDL_Quit();
    sdl_up = false;
}

void SetDiagnosticHook(DiagnosticHook hook)
{
    diagnostic_hook = hook;
}

void PlatformReport(const std::string& typ, const std::string& value)
{
    if (diagnostic_hook)
        diagnostic_hook(typ, value);
    else
        default_report(typ, value);
}

void DesktopSize(int& w, int& h)
{
    if (platform_config.desktop_w > 0 && platform_config.desktop_h > 0) {
        w = platform_config.desktop_w;
        h = platform_config.desktop_h;
        return;
    }
    w = h = 0;
    if (!sdl_up) return;
    int display = 0;
    if (SDL_Window* win = I_Window()) display = SDL_GetWindowDisplayIndex(win);
    if (display < 0) display = 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
}

void SetWindowCaption(const std::string& caption)
{
    window_caption = caption;
    if (SDL_Window* win = I_Window()) SDL_SetWindowTitle(win, window_caption.c_str());
}

bool I_DecodeIcon(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h)
{
    // ICONDIR (reserved 0, type 1, count) and the first 16-byte entry.
    if (!data || size < 6 + 16) return false;
    if (read_le16(data) != 0 || read_le16(data + 2) != 1 || read_le16(data + 4) < 1) return false;
    const uint8_t* entry = data + 6;
    const uint32_t length = read_le32(entry + 8);
    const uint32_t offset = read_le32(entry + 12);
    if (offset > size || length > size - offset || length < 8) return false;
    const uint8_t* image = data + offset;
    static const uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(image, png_signature, 8) == 0) return I_DecodePNG(image, length, rgba, w, h);
    return decode_dib(image, length, rgba, w, h);
}

void ccSetIcon(const std::string& ico_path)
{
    std::vector<uint8_t> file;
    std::string why;
    if (!I_ReadWholeFile(ico_path, file, why, kMaxIconBytes)) {
        PlatformReport("icon", ico_path + " " + why);
        return;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!I_DecodeIcon(file.data(), file.size(), rgba, w, h)) {
        PlatformReport("icon", "no usable icon in " + ico_path);
        return;
    }
    SDL_Window* win = I_Window();
    if (!win) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        PlatformReport("icon", std::string("cannot make the icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(win, surface);
    SDL_FreeSurface(surface);
}

// Every window we open already has a minimise box.
void ccEnableMinimize() {}

void ccMinimiseWindow()
{
    if (SDL_Window* win = I_Window()) SDL_MinimizeWindow(win);
}

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string ProgramFolder()
{
    std::vector<char> buf(4096);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        if (static_cast<size_t>(n) < buf.size()) {
            const std::string exe(buf.data(), static_cast<size_t>(n));
            const size_t slash = exe.rfind('/');
            if (slash == std::string::npos) return "";
            return slash == 0 ? "/" : exe.substr(0, slash);
        }
        buf.resize(buf.size() * 2);   // the path may have been cut short
    }
}
