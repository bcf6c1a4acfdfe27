// The display and the drawing state, read back from the real virtual screen
// of the headless platform: clamping, Cls, virtual and real sizes, fullscreen
// emulation, screenshots, the frame hooks, renderer resets and the window icon.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/i_internal.h"
#include "platform/platform.h"
#include "support/headless_platform.h"

namespace {

// Channels are ints so that cases and comparisons print as numbers.
struct Pixel {
    int r, g, b, a;
};

Pixel pixel_at(const std::vector<uint8_t>& rgba, int w, int x, int y)
{
    // Rows are w pixels of 4 bytes each. The size_t cast keeps y * w from overflowing int. For
    // example, (1023, 767) on a 1024-wide screen starts at byte (767 * 1024 + 1023) * 4 = 3145724,
    // which is the last pixel.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return Pixel{p[0], p[1], p[2], p[3]};
}

// Paints the virtual screen through the renderer, as a draw call would.
void fill_screen_rect(int x, int y, int w, int h, int r, int g, int b)
{
    SDL_Renderer* ren = I_Renderer();
    // With blending off, the fill replaces the pixels outright with alpha 255, whatever blend mode
    // the draw state holds. The renderer's clip rectangle still applies.
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren, Uint8(r), Uint8(g), Uint8(b), 255);
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(ren, &rect);
}

// All scratch files share a prefix inside the test's temporary folder.
std::string temp_path(const std::string& name)
{
    return ::testing::TempDir() + "tillbrook_video_" + name;
}

std::vector<uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the low byte first: 22 becomes 22, 0.
void put_le16(std::vector<uint8_t>& v, int x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

// Writes four bytes, lowest first: 40 becomes 40, 0, 0, 0.
void put_le32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

// An .ico file whose first (and only) entry holds `image`.
std::vector<uint8_t> ico_with(const std::vector<uint8_t>& image, int w, int h)
{
    std::vector<uint8_t> ico;
    // The header is reserved 0, type 1 and image count 1. The broken-icon test changes the type
    // byte to 2.
    put_le16(ico, 0);
    put_le16(ico, 1);
    put_le16(ico, 1);
    // Width and height are single bytes, so only sizes below 256 fit.
    ico.push_back(uint8_t(w));
    ico.push_back(uint8_t(h));
    ico.push_back(0);
    ico.push_back(0);
    // One plane, 32 bits per pixel.
    put_le16(ico, 1);
    put_le16(ico, 32);
    put_le32(ico, uint32_t(image.size()));
    // The image starts at byte 22: the 6-byte header plus the single 16-byte entry.
    put_le32(ico, 22);
    ico.insert(ico.end(), image.begin(), image.end());
    return ico;
}

// A 32-bit DIB icon image: header with doubled height, BGRA rows bottom-up,
// then the AND mask (rows of 4 bytes for widths up to 32).
std::vector<uint8_t> dib(int w, int h, const std::vector<Pixel>& top_down, const std::vector<uint8_t>& and_rows)
{
    std::vector<uint8_t> d;
    // A 40-byte header: its size, width and height (4 bytes each), planes and bit count (2 each),
    // and six zero 4-byte fields.
    put_le32(d, 40);
    put_le32(d, uint32_t(w));
    // The doubled height counts the colour rows and the AND mask together. The decoder test
    // expects h back, not 2h.
    put_le32(d, uint32_t(2 * h));
    put_le16(d, 1);
    put_le16(d, 32);
    for (int i = 0; i < 6; ++i) put_le32(d, 0);
    // Colour rows are written bottom row first, in BGRA order, from a top-down input.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Pixel& p = top_down[size_t(y) * w + x];
            d.push_back(uint8_t(p.b));
            d.push_back(uint8_t(p.g));
            d.push_back(uint8_t(p.r));
            d.push_back(uint8_t(p.a));
        }
    // Each mask row has one byte of bits, most significant bit for the leftmost pixel, padded with
    // three zero bytes. The rows are also written bottom-up, so and_rows stays in top-down order.
    for (int y = h - 1; y >= 0; --y) {
        d.push_back(and_rows[size_t(y)]);
        d.push_back(0);
        d.push_back(0);
        d.push_back(0);
    }
    return d;
}

}  // namespace

// ---- drawing state -------------------------------------------------------------

TEST_F(HeadlessWindow, DrawingStateStartsAtTheGameDefaults)
{
    // Fresh state: alpha blending, opaque white, unit scale, no rotation, and a viewport covering
    // the 1024 x 768 virtual screen.
    const DrawState& s = I_DrawState();
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(GetRotation(), 0.0f);
    EXPECT_EQ((std::vector<int>{s.viewport.x, s.viewport.y, s.viewport.w, s.viewport.h}),
              (std::vector<int>{0, 0, 1024, 768}));
}

TEST_F(HeadlessWindow, ColourAndAlphaClampWhenSet)
{
    struct ColourCase {
        int in[3];
        int out[3];
    };
    // The screen tint runs from -16 to 256.
    const ColourCase colours[] = {
        {{256, -16, 300}, {255, 0, 255}},
        {{-16, -16, -16}, {0, 0, 0}},
        {{0, 128, 255}, {0, 128, 255}},
        {{1000, 255, -1}, {255, 255, 0}},
    };
    // Each channel is clamped into 0..255 when set, so GetColor never returns the -16 or 256
    // extremes.
    for (const ColourCase& c : colours) {
        SetColor(c.in[0], c.in[1], c.in[2]);
        int r = -1, g = -1, b = -1;
        GetColor(r, g, b);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.out[0], c.out[1], c.out[2]}))
            << "SetColor(" << c.in[0] << ", " << c.in[1] << ", " << c.in[2] << ")";
    }

    // Alpha is clamped into 0..1 when set.
    const float alphas[][2] = {{1.2f, 1.0f}, {-0.5f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}, {0.0f, 0.0f}};
    for (const auto& a : alphas) {
        SetAlpha(a[0]);
        EXPECT_EQ(GetAlpha(), a[1]) << "SetAlpha(" << a[0] << ")";
        // The clamp must also reach the stored draw state, not just the getter.
        EXPECT_EQ(I_DrawState().alpha, a[1]);
    }
}

TEST_F(HeadlessWindow, ResetDrawingStateUndoesEveryChange)
{
    SetColor(10, 20, 30);
    SetAlpha(0.5f);
    SetBlend(LIGHTBLEND);
    SetRotation(45.0f);
    SetScale(-1.0f, 0.5f);
    SetViewport(5, 6, 7, 8);
    EXPECT_EQ(GetBlend(), LIGHTBLEND);
    // An unknown mode leaves the previous blend in place.
    SetBlend(99);   // not a blend mode: ignored
    EXPECT_EQ(GetBlend(), LIGHTBLEND);

    // The reset viewport covers the full virtual screen again, not the 5, 6, 7, 8 rectangle.
    ResetDrawingState();
    const DrawState& s = I_DrawState();
    EXPECT_EQ((std::vector<int>{s.r, s.g, s.b, s.blend}), (std::vector<int>{255, 255, 255, ALPHABLEND}));
    EXPECT_EQ((std::vector<float>{s.alpha, s.rotation, s.sx, s.sy}), (std::vector<float>{1, 0, 1, 1}));
    EXPECT_EQ((std::vector<int>{s.viewport.x, s.viewport.y, s.viewport.w, s.viewport.h}),
              (std::vector<int>{0, 0, 1024, 768}));
}

// ---- the virtual screen ------------------------------------------------------------

TEST_F(HeadlessWindow, ClsClearsTheWholeVirtualScreenToBlack)
{
    // The fill runs before SetViewport, so the corner at (1023, 767) is painted. Seeing it black
    // later proves that Cls cleared outside the viewport.
    fill_screen_rect(0, 0, 1024, 768, 200, 100, 50);
    SetViewport(100, 100, 10, 10);   // Cls ignores the viewport
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    EXPECT_EQ(pixel_at(rgba, w, 1023, 767).r, 200);

    Cls();
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    ASSERT_EQ(rgba.size(), size_t(1024) * 768 * 4);
    size_t not_black = 0;
    // Counts every pixel that is not opaque black; all 1024 * 768 pixels must be 0, 0, 0, 255.
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] || rgba[i + 1] || rgba[i + 2] || rgba[i + 3] != 255) ++not_black;
    EXPECT_EQ(not_black, 0u);
}

TEST_F(HeadlessWindow, ViewportClipsDrawingAndSurvivesFlip)
{
    Cls();
    SetViewport(10, 20, 30, 40);
    Flip(1);   // the clip must still hold on the next frame
    Cls();
    fill_screen_rect(0, 0, 1024, 768, 255, 0, 0);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    struct Probe {
        int x, y, red;
    };
    // The viewport covers x 10..39 and y 20..59 (10 + 30 - 1 and 20 + 40 - 1). Each black probe
    // lies one pixel outside one edge.
    const Probe probes[] = {{10, 20, 255}, {39, 59, 255}, {9, 20, 0}, {40, 20, 0}, {10, 19, 0}, {10, 60, 0}};
    for (const Probe& p : probes) EXPECT_EQ(pixel_at(rgba, w, p.x, p.y).r, p.red) << p.x << "," << p.y;

    // After the reset, the clip is gone and a full fill reaches the far corner.
    ResetDrawingState();
    fill_screen_rect(0, 0, 1024, 768, 0, 255, 0);
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    EXPECT_EQ(pixel_at(rgba, w, 1023, 767).g, 255);
}

TEST(PlatformDisplay, SizesOfWindowFullscreenAndVirtualScreen)
{
    // Starts the platform with a 1366 x 768 desktop, which bounds the fullscreen sizes below.
    ASSERT_TRUE(start_headless_platform(1366, 768));
    struct Step {
        int w, h, depth;   // Graphics
        int vw, vh;        // SetVirtualResolution, 0 = none
        int real_w, real_h, virt_w, virt_h;
    };
    // The game's window and its fullscreen modes 4, 5 and 1, in the order a
    // player could switch between them.
    const Step steps[] = {
        {800, 600, 0, 1024, 768, 800, 600, 1024, 768},
        {1024, 600, 32, 1366, 768, 1024, 600, 1366, 768},
        {800, 600, 32, 1024, 768, 800, 600, 1024, 768},
        {1366, 768, 32, 0, 0, 1366, 768, 1366, 768},
        {800, 600, 0, 0, 0, 800, 600, 800, 600},
    };
    SDL_Window* first_window = nullptr;
    SDL_Renderer* first_renderer = nullptr;
    unsigned generation = 0;
    // Each step opens a display and then optionally sets a virtual resolution. The real size must
    // follow Graphics, and the virtual size, the viewport width and the grabbed screen must follow
    // the virtual resolution.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " depth " + std::to_string(s.depth));
        ASSERT_TRUE(Graphics(s.w, s.h, s.depth, 60, 0));
        // Opening a display resets the virtual resolution to the real size.
        EXPECT_EQ(VirtualWidth(), s.w);
        EXPECT_EQ(VirtualHeight(), s.h);
        // A zero vw keeps the virtual size equal to the real one, as in the 1366 x 768 and 800 x
        // 600 steps.
        if (s.vw) SetVirtualResolution(s.vw, s.vh);
        EXPECT_EQ(RealWidth(), s.real_w);
        EXPECT_EQ(RealHeight(), s.real_h);
        EXPECT_EQ(VirtualWidth(), s.virt_w);
        EXPECT_EQ(VirtualHeight(), s.virt_h);
        EXPECT_EQ(I_DrawState().viewport.w, s.virt_w);

        Cls();
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(GrabScreen(rgba, w, h));
        EXPECT_EQ(w, s.virt_w);
        EXPECT_EQ(h, s.virt_h);
        Flip(1);

        // One window and one renderer for the whole run: textures stay valid.
        if (!first_window) {
            first_window = I_Window();
            first_renderer = I_Renderer();
            generation = I_TextureGeneration();
        }
        EXPECT_EQ(I_Window(), first_window);
        EXPECT_EQ(I_Renderer(), first_renderer);
        // An unchanged texture generation means switching modes did not rebuild the textures.
        EXPECT_EQ(I_TextureGeneration(), generation);
    }
    PlatformShutdown();
    PlatformShutdown();   // safe twice
    SetDiagnosticHook(nullptr);
}

TEST_F(HeadlessWindow, ImpossibleVirtualSizesAreReportedAndChangeNothing)
{
    // Zero width, negative height and an area too large to allocate must all be refused.
    const int sizes[][2] = {{0, 768}, {1024, -1}, {1 << 30, 1 << 30}};
    for (const auto& size : sizes) {
        collected_reports().clear();
        SetViewport(1, 2, 3, 4);
        SetVirtualResolution(size[0], size[1]);
        EXPECT_EQ(collected_reports().size(), 1u) << size[0] << "x" << size[1];
        EXPECT_EQ(VirtualWidth(), 1024);
        EXPECT_EQ(VirtualHeight(), 768);
        // A refused size leaves the viewport set just before at width 3 instead of resetting it.
        EXPECT_EQ(I_DrawState().viewport.w, 3);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(GrabScreen(rgba, w, h));
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
    }
    // A zero width is refused, and the real width stays at 800.
    EXPECT_FALSE(Graphics(0, 600, 0, 60, 0));
    EXPECT_EQ(RealWidth(), 800);
}

TEST(PlatformDisplay, FullscreenModesExistWithinTheDesktopOnly)
{
    struct ModeCase {
        int w, h, exists;
    };
    struct DesktopCase {
        int dw, dh;
        std::vector<ModeCase> modes;
    };
    // A mode exists only if it fits the desktop in both directions: 1024 x 768 is refused on 1024
    // x 600 because 768 > 600, and 0 x 0 is never a mode.
    const DesktopCase desktops[] = {
        {1366, 768, {{1366, 768, 1}, {1280, 768, 1}, {1024, 768, 1}, {1024, 600, 1}, {800, 600, 1}, {640, 480, 1},
                     {1367, 768, 0}, {1366, 769, 0}, {0, 0, 0}}},
        {1280, 768, {{1366, 768, 0}, {1280, 768, 1}, {1024, 600, 1}}},
        {1024, 600, {{1366, 768, 0}, {1280, 768, 0}, {1024, 768, 0}, {1024, 600, 1}, {800, 600, 1}}},
    };
    for (const DesktopCase& d : desktops) {
        ASSERT_TRUE(start_headless_platform(d.dw, d.dh));
        int w = 0, h = 0;
        DesktopSize(w, h);
        EXPECT_EQ(w, d.dw);
        EXPECT_EQ(h, d.dh);
        for (const ModeCase& m : d.modes)
            EXPECT_EQ(GraphicsModeExists(m.w, m.h, 32, 0), m.exists)
                << m.w << "x" << m.h << " on a " << d.dw << "x" << d.dh << " desktop";
        PlatformShutdown();
    }

    // Without a pretended size the system's desktop is the limit.
    ASSERT_TRUE(start_headless_platform());
    int w = 0, h = 0;
    DesktopSize(w, h);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // The desktop size is itself a valid mode, and one pixel wider is not.
    EXPECT_EQ(GraphicsModeExists(w, h, 32, 0), 1);
    EXPECT_EQ(GraphicsModeExists(w + 1, h, 32, 0), 0);
    PlatformShutdown();
    SetDiagnosticHook(nullptr);
}

// ---- screenshots and frame hooks ---------------------------------------------------

TEST_F(HeadlessWindow, SavePNGWritesTheScreenAsItIs)
{
    Cls();
    fill_screen_rect(1, 2, 3, 4, 10, 200, 30);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    const std::string path = temp_path("shot.png");
    // SavePNG takes the grabbed RGBA buffer unchanged.
    ASSERT_TRUE(SavePNG(path, rgba.data(), w, h));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Setting the format after begin_read asks libpng to deliver 8-bit RGBA, so the bytes can be
    // compared with the grab directly.
    image.format = PNG_FORMAT_RGBA;
    ASSERT_EQ(int(image.width), 1024);
    ASSERT_EQ(int(image.height), 768);
    // PNG_IMAGE_SIZE uses the format just set. The stride of 0 below means tightly packed rows.
    std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
    EXPECT_EQ(back, rgba);
    // The rectangle covers x 1..3 and y 2..5, so (3, 5) is its last pixel and (4, 5) lies just to
    // the right.
    EXPECT_EQ(pixel_at(back, w, 3, 5).g, 200);
    EXPECT_EQ(pixel_at(back, w, 4, 5).g, 0);
    std::remove(path.c_str());

    // A folder that does not exist: false, and nothing is left behind.
    const std::string bad = temp_path("no_such_folder/shot.png");
    EXPECT_FALSE(SavePNG(bad, rgba.data(), w, h));
    // A failed save must leave no file behind.
    EXPECT_FALSE(std::ifstream(bad).good());
}

namespace {
// These are globals because the hooks are plain function pointers; the test resets the call counts
// before using them.
int cls_calls = 0;
int flip_calls = 0;
int red_seen_by_flip_hook = -1;
int green_seen_by_cls_hook = -1;

void count_cls()
{
    ++cls_calls;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Reads pixel (0, 0) at the moment the Cls hook runs.
    if (GrabScreen(rgba, w, h)) green_seen_by_cls_hook = pixel_at(rgba, w, 0, 0).g;
}

void count_flip()
{
    ++flip_calls;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (GrabScreen(rgba, w, h)) red_seen_by_flip_hook = pixel_at(rgba, w, 0, 0).r;
}
}  // namespace

TEST_F(HeadlessWindow, FrameHooksRunAtTheStartOfClsAndFlip)
{
    // Hooks set to null stop being called, so each count must end at 1 even though Cls and Flip
    // run twice.
    cls_calls = flip_calls = 0;
    SetFrameHooks(count_cls, count_flip);
    fill_screen_rect(0, 0, 1, 1, 0, 90, 0);
    Cls();   // the hook sees the previous frame, not yet cleared
    fill_screen_rect(0, 0, 1, 1, 70, 0, 0);
    Flip(1);   // the hook sees the finished frame
    SetFrameHooks(nullptr, nullptr);
    Cls();
    Flip(1);
    EXPECT_EQ(cls_calls, 1);
    EXPECT_EQ(flip_calls, 1);
    EXPECT_EQ(green_seen_by_cls_hook, 90);
    EXPECT_EQ(red_seen_by_flip_hook, 70);
}

TEST_F(HeadlessWindow, RendererResetRenewsTexturesAndTheScreen)
{
    const unsigned before = I_TextureGeneration();
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // PumpEvents handles the reset event and raises the generation; nothing else in this test
    // makes it change.
    PumpEvents();
    EXPECT_GT(I_TextureGeneration(), before);

    // The virtual screen was made anew at the same size and still clips.
    SetViewport(0, 0, 2, 2);
    Cls();
    fill_screen_rect(0, 0, 1024, 768, 0, 0, 255);
    EXPECT_NO_THROW(Flip(1));
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabScreen(rgba, w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(pixel_at(rgba, w, 1, 1).b, 255);
    // The 2 x 2 viewport set after the reset still clips: (1, 1) is inside it and (2, 2) is not.
    EXPECT_EQ(pixel_at(rgba, w, 2, 2).b, 0);
}

// ---- window services ----------------------------------------------------------------

TEST(PlatformIcon, FirstIconEntryDecodes)
{
    // 2 x 2, top row red then green, bottom row blue then half-transparent white.
    const std::vector<Pixel> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    const std::vector<uint8_t> with_alpha = ico_with(dib(2, 2, pixels, {0, 0}), 2, 2);
    ASSERT_TRUE(I_DecodeIcon(with_alpha.data(), with_alpha.size(), rgba, w, h));
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    for (int i = 0; i < 4; ++i) {
        // Pixel i lies at column i % 2 and row i / 2, matching the top-down order of pixels.
        const Pixel p = pixel_at(rgba, 2, i % 2, i / 2);
        EXPECT_EQ((std::vector<int>{p.r, p.g, p.b, p.a}),
                  (std::vector<int>{pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a}))
            << "pixel " << i;
    }

    // An icon without alpha: the AND mask (top row: right pixel) says what is transparent.
    std::vector<Pixel> opaque = pixels;
    for (Pixel& p : opaque) p.a = 0;
    // All alpha bytes are zero, so the decoder falls back to the mask, where 0x40 sets the second
    // bit of the top row, its right pixel.
    const std::vector<uint8_t> masked = ico_with(dib(2, 2, opaque, {0x40, 0x00}), 2, 2);
    ASSERT_TRUE(I_DecodeIcon(masked.data(), masked.size(), rgba, w, h));
    // rgba[3], [7], [11] and [15] are the alpha bytes of the four pixels in row-major order.
    EXPECT_EQ((std::vector<int>{rgba[3], rgba[7], rgba[11], rgba[15]}), (std::vector<int>{255, 0, 255, 255}));

    // Broken files decode to nothing.
    std::vector<uint8_t> truncated = with_alpha;
    // Dropping 20 bytes cuts into the pixel data that the header promises.
    truncated.resize(truncated.size() - 20);
    std::vector<uint8_t> not_ico = with_alpha;
    not_ico[2] = 2;   // a cursor file
    // Four bytes are too short for even the 6-byte header.
    const std::vector<uint8_t> tiny = {0, 0, 1, 0};
    // A bitmap height of INT_MIN (the header's sign says top-down) has no
    // positive twin: refused, never negated.
    std::vector<uint8_t> int_min_height = ico_with(dib(2, 2, pixels, {0, 0}), 2, 2);
    // The height field sits 8 bytes into the bitmap header, which starts after the 6-byte file
    // header and the 16-byte entry.
    const size_t height_at = 6 + 16 + 8;
    const uint8_t int_min[4] = {0x00, 0x00, 0x00, 0x80};
    std::copy(int_min, int_min + 4, int_min_height.begin() + height_at);
    const std::vector<uint8_t>* broken[] = {&truncated, &not_ico, &tiny, &int_min_height};
    for (const std::vector<uint8_t>* bad : broken)
        EXPECT_FALSE(I_DecodeIcon(bad->data(), bad->size(), rgba, w, h));

    // A negative height still means rows stored top-down.
    std::vector<uint8_t> top_down = ico_with(dib(2, 2, pixels, {0, 0}), 2, 2);
    // These four bytes are -4 in little-endian two's complement, the doubled height of 2 with its
    // sign flipped.
    const uint8_t minus_four[4] = {0xFC, 0xFF, 0xFF, 0xFF};
    std::copy(minus_four, minus_four + 4, top_down.begin() + height_at);
    ASSERT_TRUE(I_DecodeIcon(top_down.data(), top_down.size(), rgba, w, h));
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixel_at(rgba, 2, 0, 0).b, 255);   // the bottom row read first
}

TEST(PlatformIcon, PngEntryDecodesThroughThePictureDecoder)
{
    // The second pixel has alpha 0 but a non-zero colour, so an exact match shows the colour is
    // kept under zero alpha.
    const std::vector<uint8_t> pixels = {1, 2, 3, 255, 40, 50, 60, 0, 70, 80, 90, 128, 200, 210, 220, 255};
    const std::string png_path = temp_path("icon_entry.png");
    ASSERT_TRUE(SavePNG(png_path, pixels.data(), 2, 2));
    // The entry holds PNG bytes instead of a bitmap header. The decoder must notice this and hand
    // them to the picture decoder.
    const std::vector<uint8_t> ico = ico_with(read_bytes(png_path), 2, 2);
    std::remove(png_path.c_str());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(I_DecodeIcon(ico.data(), ico.size(), rgba, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(rgba, pixels);
}

TEST_F(HeadlessWindow, SetIconReportsMissingAndBrokenFilesOnly)
{
    const std::string good = temp_path("good.ico");
    const std::string bad = temp_path("bad.ico");
    {
        const std::vector<uint8_t> ico = ico_with(dib(1, 1, {{9, 9, 9, 255}}, {0}), 1, 1);
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before ccSetIcon reads them.
        std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(ico.data()), long(ico.size()));
        std::ofstream(bad, std::ios::binary) << "not an icon";
    }
    collected_reports().clear();
    ccSetIcon(good);
    EXPECT_TRUE(collected_reports().empty());
    ccSetIcon(bad);
    ccSetIcon(temp_path("missing.ico"));
    // An unreadable file and a missing file each produce one report, while the good icon produced
    // none.
    EXPECT_EQ(collected_reports().size(), 2u);
    std::remove(good.c_str());
    std::remove(bad.c_str());

    // The other window services are harmless without a visible window.
    ccEnableMinimize();
    ccMinimiseWindow();
    SetWindowCaption("Tillbrook");
    // The caption is checked through SDL's own title for the window.
    EXPECT_STREQ(SDL_GetWindowTitle(I_Window()), "Tillbrook");
}
