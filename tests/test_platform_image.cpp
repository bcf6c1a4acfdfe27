// Pictures: decoding every PNG form and JPEG into RGBA, masking, bad files,
// frame strips, handles, Paste, and what DrawImage really puts on the
// headless virtual screen (placement, turning, mirroring, blend modes, tint,
// filtering), read back pixel by pixel with GrabScreen.
//
// The fixture files in tests/fixtures/images were written by other tools
// (make_fixtures.sh says which), so a decoder fault cannot hide behind an
// encoder with the same fault.

#include "platform/platform.h"
#include "platform/i_internal.h"   // I_DecodePNG

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using RGBA = std::array<int, 4>;

std::string Fixture(const std::string& name)
{
    return std::string(TILLBROOK_SOURCE_DIR) + "/tests/fixtures/images/" + name;
}

std::vector<std::pair<std::string, std::string>> reports;

void CollectReport(const std::string& typ, const std::string& value)
{
    reports.emplace_back(typ, value);
}

RGBA PixelOf(const TImage& img, int frame, int x, int y)
{
    TPixmap p = LockImage(img, frame, 1, 0);
    const uint8_t* q = p.pixels + y * p.pitch + x * 4;
    RGBA c{q[0], q[1], q[2], q[3]};
    UnlockImage(img, frame);
    return c;
}

// Fills a frame with one colour through LockImage.
void Fill(const TImage& img, int frame, RGBA c)
{
    TPixmap p = LockImage(img, frame);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (int k = 0; k < 4; ++k)
                p.pixels[y * p.pitch + x * 4 + k] = uint8_t(c[k]);
    UnlockImage(img, frame);
}

void SetPixel(TPixmap& p, int x, int y, RGBA c)
{
    for (int k = 0; k < 4; ++k)
        p.pixels[y * p.pitch + x * 4 + k] = uint8_t(c[k]);
}

RGBA PixmapAt(const TPixmap& p, int x, int y)
{
    const uint8_t* q = p.pixels + y * p.pitch + x * 4;
    return RGBA{q[0], q[1], q[2], q[3]};
}

::testing::AssertionResult Near(const RGBA& got, const RGBA& want, int tolerance, int channels = 4)
{
    for (int k = 0; k < channels; ++k)
        if (std::abs(got[k] - want[k]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") want ("
                   << want[0] << "," << want[1] << "," << want[2] << "," << want[3] << ") +-" << tolerance;
    return ::testing::AssertionSuccess();
}

class ImagePictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reports.clear();
        SetDiagnosticHook(CollectReport);
        AutoMidHandle(0);
    }
    void TearDown() override
    {
        SetDiagnosticHook(nullptr);
        AutoMidHandle(0);
    }
};

// ---- decoding -----------------------------------------------------------------

struct DecodeCase {
    const char* file;
    int flags;
    int w, h;
    std::vector<RGBA> pixels;   // row by row
    int tolerance;
};

const DecodeCase kDecodeCases[] = {
    // 4-bit palette without tRNS: masked, so the black entry turns see-through.
    {"palette4.png", DEFAULT_IMAGE_FLAGS, 4, 2,
     {{255, 0, 0, 255}, {0, 128, 255, 255}, {0, 0, 0, 0}, {250, 250, 250, 255},
      {10, 20, 30, 255}, {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 128, 255, 255}}, 0},
    // Without the mask flag black stays.
    {"palette4.png", FILTEREDIMAGE, 4, 2,
     {{255, 0, 0, 255}, {0, 128, 255, 255}, {0, 0, 0, 255}, {250, 250, 250, 255},
      {10, 20, 30, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {0, 128, 255, 255}}, 0},
    // Palette with tRNS has alpha: its opaque black is kept.
    {"palette_trns.png", DEFAULT_IMAGE_FLAGS, 3, 1, {{0, 0, 0, 255}, {200, 100, 50, 128}, {9, 9, 9, 0}}, 0},
    // Grey with tRNS on 64: that grey is transparent, black stays opaque.
    {"grey_trns.png", DEFAULT_IMAGE_FLAGS, 4, 1,
     {{0, 0, 0, 255}, {64, 64, 64, 0}, {128, 128, 128, 255}, {255, 255, 255, 255}}, 0},
    // 2-bit grey, no alpha: expanded to 0, 85, 170, 255; black masked.
    {"grey2.png", DEFAULT_IMAGE_FLAGS, 4, 1,
     {{0, 0, 0, 0}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}, 0},
    // 16-bit RGBA rounds to the nearest 8-bit value (0x01FF -> 2, 0x4000 -> 64).
    {"rgba16.png", DEFAULT_IMAGE_FLAGS, 3, 1, {{2, 127, 255, 255}, {0, 0, 0, 64}, {18, 171, 0, 255}}, 0},
    // RGB without alpha: exactly (0,0,0) is masked, near-blacks are not.
    {"rgb.png", DEFAULT_IMAGE_FLAGS, 3, 2,
     {{0, 0, 0, 0}, {255, 255, 255, 255}, {1, 0, 0, 255}, {0, 0, 1, 255}, {12, 34, 56, 255}, {0, 0, 0, 0}}, 0},
    {"rgb.png", 0, 3, 2,
     {{0, 0, 0, 255}, {255, 255, 255, 255}, {1, 0, 0, 255}, {0, 0, 1, 255}, {12, 34, 56, 255}, {0, 0, 0, 255}}, 0},
    // RGBA keeps its alpha as it is under the mask flag.
    {"rgba.png", DEFAULT_IMAGE_FLAGS, 3, 1, {{0, 0, 0, 255}, {255, 0, 0, 128}, {0, 255, 0, 0}}, 0},
    // JPEG (lossy: a little tolerance): the black block is masked by default.
    {"baseline.jpg", DEFAULT_IMAGE_FLAGS, 16, 8, {}, 3},
    {"progressive.jpg", DEFAULT_IMAGE_FLAGS, 16, 8, {}, 3},
    {"progressive.jpg", FILTEREDIMAGE, 16, 8, {}, 3},
};

TEST_F(ImagePictureTest, EachFormatDecodesToRgba)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(std::string(c.file) + " flags " + std::to_string(c.flags));
        TImage img = LoadImage(Fixture(c.file), c.flags);
        ASSERT_TRUE(img);
        EXPECT_EQ(ImageWidth(img), c.w);
        EXPECT_EQ(ImageHeight(img), c.h);
        EXPECT_EQ(ImageFrames(img), 1);
        std::vector<RGBA> want = c.pixels;
        if (want.empty()) {   // the JPEG picture: 8 x 8 black, 8 x 8 orange
            bool masked = c.flags & MASKEDIMAGE;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    want.push_back(x < 8 ? RGBA{0, 0, 0, masked ? 0 : 255} : RGBA{200, 60, 30, 255});
        }
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_TRUE(Near(PixelOf(img, 0, x, y), want[y * c.w + x], c.tolerance)) << "at " << x << "," << y;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ImagePictureTest, InterlacedPngDecodesEveryPass)
{
    TImage img = LoadImage(Fixture("interlaced.png"));
    ASSERT_TRUE(img);
    ASSERT_EQ(ImageWidth(img), 9);
    ASSERT_EQ(ImageHeight(img), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(PixelOf(img, 0, x, y), (RGBA{x * 20 + 10, y * 20 + 10, 100, 255})) << x << "," << y;
}

TEST_F(ImagePictureTest, PathsTakeEitherSeparatorAndAnyCase)
{
    std::string dir = std::string(TILLBROOK_SOURCE_DIR) + "/tests\\Fixtures\\/IMAGES\\";
    TImage img = LoadImage(dir + "Grid8X4.PNG");
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageWidth(img), 8);
    EXPECT_EQ(PixelOf(img, 0, 7, 3), (RGBA{20 + 30 * 7, 40 + 60 * 3, 255 - 30 * 7, 255}));
}

TEST_F(ImagePictureTest, BadFilesGiveNullAndAReport)
{
    const char* files[] = {"truncated.png", "truncated.jpg", "notapicture.png", "empty.png",
                           "no-such-file.png", ""};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        std::string path = Fixture(f);   // "" names the folder itself
        reports.clear();
        EXPECT_FALSE(LoadImage(path));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "picture not loaded");
        EXPECT_NE(reports[0].second.find(path), std::string::npos) << reports[0].second;
        reports.clear();
        EXPECT_FALSE(LoadAnimImage(path, 2, 2, 4));
        EXPECT_EQ(reports.size(), 1u);
    }
}

std::string FixtureBytes(const std::string& name)
{
    std::ifstream in(Fixture(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutBe16(std::string& b, size_t at, unsigned v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

void PutBe32(std::string& b, size_t at, uint32_t v)
{
    PutBe16(b, at, v >> 16);
    PutBe16(b, at + 2, v & 0xFFFF);
}

// The JPEG with the size in its frame header (baseline or progressive) changed.
std::string JpegAnnouncing(std::string jpeg, unsigned w, unsigned h)
{
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (uint8_t(jpeg[i]) == 0xFF && (uint8_t(jpeg[i + 1]) == 0xC0 || uint8_t(jpeg[i + 1]) == 0xC2)) {
            PutBe16(jpeg, i + 5, h);
            PutBe16(jpeg, i + 7, w);
            return jpeg;
        }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// The PNG with the size in its IHDR changed (and the chunk's CRC made right).
std::string PngAnnouncing(std::string png, uint32_t w, uint32_t h)
{
    PutBe32(png, 16, w);
    PutBe32(png, 20, h);
    PutBe32(png, 29, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)));
    return png;
}

TEST_F(ImagePictureTest, HugeSizesAreRefusedOnTheHeaderAlone)
{
    // A few hundred bytes announcing gigapixels must be refused before the
    // decoder sets up buffers for them (a progressive JPEG keeps the whole
    // picture's coefficients), and so must a size past 16 million pixels.
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"progressive JPEG 65500x65500", JpegAnnouncing(FixtureBytes("progressive.jpg"), 65500, 65500)},
        {"baseline JPEG 65500x65500", JpegAnnouncing(FixtureBytes("baseline.jpg"), 65500, 65500)},
        {"progressive JPEG 5000x4000", JpegAnnouncing(FixtureBytes("progressive.jpg"), 5000, 4000)},
        {"PNG 8000x8000", PngAnnouncing(FixtureBytes("rgb.png"), 8000, 8000)},
    };
    const std::string dir = ::testing::TempDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        bool alpha = false;
        std::string why;
        EXPECT_FALSE(I_DecodePicture(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), rgba, w,
                                     h, alpha, why));
        EXPECT_TRUE(rgba.empty());
        const std::string path = dir + "tillbrook-huge-header.pic";
        {
            std::ofstream out(path, std::ios::binary);
            out << c.bytes;
        }
        reports.clear();
        EXPECT_FALSE(LoadImage(path));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].second.find("large"), std::string::npos) << reports[0].second;
        std::remove(path.c_str());
    }
    // The same files at their own size still decode.
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool alpha = false;
    std::string why;
    const std::string same = JpegAnnouncing(FixtureBytes("progressive.jpg"), 16, 8);
    ASSERT_TRUE(I_DecodePicture(reinterpret_cast<const uint8_t*>(same.data()), same.size(), rgba, w, h, alpha, why))
        << why;
    ASSERT_EQ(rgba.size(), size_t(16 * 8 * 4));
    for (size_t i = 3; i < rgba.size(); i += 4) ASSERT_EQ(rgba[i], 255) << "a JPEG is opaque";
}

TEST_F(ImagePictureTest, DecodePngFromMemory)
{
    std::ifstream in(Fixture("palette_trns.png"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(I_DecodePNG(bytes.data(), bytes.size(), rgba, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255, 200, 100, 50, 128, 9, 9, 9, 0}));
    // Every cut-off length fails cleanly.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(I_DecodePNG(bytes.data(), n, rgba, w, h)) << n;
    EXPECT_FALSE(I_DecodePNG(nullptr, 0, rgba, w, h));
}

// ---- strips -------------------------------------------------------------------

RGBA CellColour(int i)
{
    return RGBA{40 * i + 20, 100, 200 - 30 * i, 255};
}

TEST_F(ImagePictureTest, StripFramesRunLeftToRightThenDown)
{
    // 14 x 9 sheet of 4 x 4 cells: 3 columns, 2 rows; frames 6 and 7 are not on it.
    TImage img = LoadAnimImage(Fixture("sheet.png"), 4, 4, 8);
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageWidth(img), 4);
    EXPECT_EQ(ImageHeight(img), 4);
    EXPECT_EQ(ImageFrames(img), 8);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PixelOf(img, i, 0, 0), (RGBA{255, 255, 255, 255}));
        EXPECT_EQ(PixelOf(img, i, 1, 0), CellColour(i));
        EXPECT_EQ(PixelOf(img, i, 3, 3), CellColour(i));
    }
    for (int i = 6; i < 8; ++i)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(PixelOf(img, i, x, y)[3], 0);
    // The short sheet is worth a diagnostic line.
    EXPECT_EQ(reports.size(), 1u);
}

// ---- handles --------------------------------------------------------------------

TEST_F(ImagePictureTest, HandlesFollowTheDefaultInForceAndCanBeSet)
{
    AutoMidHandle(1);
    TImage a = LoadImage(Fixture("grid8x4.png"));
    TImage b = CreateImage(5, 3);
    TImage s = LoadAnimImage(Fixture("sheet.png"), 4, 4, 6);
    AutoMidHandle(0);
    TImage c = LoadImage(Fixture("grid8x4.png"));
    TImage d = CreateImage(5, 3);
    ASSERT_TRUE(a && b && c && d && s);
    EXPECT_FLOAT_EQ(ImageHandleX(a), 4.0f);
    EXPECT_FLOAT_EQ(ImageHandleY(a), 2.0f);
    EXPECT_FLOAT_EQ(ImageHandleX(b), 2.5f);
    EXPECT_FLOAT_EQ(ImageHandleY(b), 1.5f);
    EXPECT_FLOAT_EQ(ImageHandleX(s), 2.0f);
    EXPECT_FLOAT_EQ(ImageHandleX(c), 0.0f);
    EXPECT_FLOAT_EQ(ImageHandleY(d), 0.0f);
    SetImageHandle(c, 4.0f, 4.0f);   // bottom centre
    EXPECT_FLOAT_EQ(ImageHandleX(c), 4.0f);
    EXPECT_FLOAT_EQ(ImageHandleY(c), 4.0f);
    MidHandleImage(d);
    EXPECT_FLOAT_EQ(ImageHandleX(d), 2.5f);
    EXPECT_FLOAT_EQ(ImageHandleY(d), 1.5f);
    // Null pictures answer 0 and take nothing.
    TImage none;
    SetImageHandle(none, 1, 1);
    MidHandleImage(none);
    EXPECT_EQ(ImageHandleX(none), 0.0f);
    EXPECT_EQ(ImageWidth(none), 0);
    EXPECT_EQ(ImageHeight(none), 0);
    EXPECT_EQ(ImageFrames(none), 0);
    EXPECT_EQ(LockImage(none).pixels, nullptr);
}

// ---- CreateImage, LockImage, Paste -------------------------------------------------

TEST_F(ImagePictureTest, CreatedPicturesAreFullyTransparent)
{
    TImage img = CreateImage(7, 5, 3);
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageFrames(img), 3);
    for (int f = 0; f < 3; ++f) {
        TPixmap p = LockImage(img, f);
        ASSERT_NE(p.pixels, nullptr);
        EXPECT_EQ(p.width, 7);
        EXPECT_EQ(p.height, 5);
        EXPECT_GE(p.pitch, 28);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(PixmapAt(p, x, y), (RGBA{0, 0, 0, 0}));
        UnlockImage(img, f);
    }
    EXPECT_EQ(LockImage(img, 3).pixels, nullptr);
    EXPECT_EQ(LockImage(img, -1).pixels, nullptr);
    EXPECT_FALSE(CreateImage(0, 5));
    EXPECT_FALSE(CreateImage(5, 5, 0));
}

struct PasteCase {
    int sw, sh;      // source size (pixel (x, y) of the source is (10x + y + 1, 50, 60, 0 or 255))
    int x, y;        // where its top-left goes on the 4 x 4 target
};

TEST_F(ImagePictureTest, PasteReplacesPixelsAndClipsToTheTarget)
{
    const PasteCase cases[] = {
        {2, 2, 1, 1},     // inside
        {2, 2, -1, -1},   // only the source's bottom-right pixel lands, at (0, 0)
        {2, 2, 3, 3},     // only the top-left pixel lands, at (3, 3)
        {6, 6, -1, -1},   // larger than the target on every side
        {3, 1, -2, 3},
        {2, 2, 4, 0},     // just off the right edge
        {2, 2, 0, -2},    // just off the top
        {2, 2, -100000, 2000000000},
    };
    const RGBA red{255, 0, 0, 255};
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        TImage target = CreateImage(4, 4);
        TImage source = CreateImage(c.sw, c.sh);
        Fill(target, 0, red);
        TPixmap s = LockImage(source);
        for (int y = 0; y < c.sh; ++y)
            for (int x = 0; x < c.sw; ++x)
                SetPixel(s, x, y, RGBA{10 * x + y + 1, 50, 60, (x + y) % 2 ? 0 : 255});
        TPixmap t = LockImage(target);
        Paste(t, s, c.x, c.y);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                int sx = x - c.x, sy = y - c.y;
                bool covered = sx >= 0 && sy >= 0 && sx < c.sw && sy < c.sh;
                RGBA want = covered ? RGBA{10 * sx + sy + 1, 50, 60, (sx + sy) % 2 ? 0 : 255} : red;
                EXPECT_EQ(PixmapAt(t, x, y), want) << "at " << x << "," << y;
            }
        UnlockImage(target);
        UnlockImage(source);
    }
}

TEST_F(ImagePictureTest, PasteOntoItselfShiftsWholeRows)
{
    for (int dy : {1, -1}) {
        SCOPED_TRACE(dy);
        TImage img = CreateImage(2, 4);
        TPixmap p = LockImage(img);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                SetPixel(p, x, y, RGBA{y, x, 0, 255});
        Paste(p, p, 0, dy);
        for (int y = 0; y < 4; ++y) {
            int from = y - dy;
            RGBA want = from >= 0 && from < 4 ? RGBA{from, 1, 0, 255} : RGBA{y, 1, 0, 255};
            EXPECT_EQ(PixmapAt(p, 1, y), want) << y;
        }
        UnlockImage(img);
    }
}

// ---- drawing on the headless virtual screen --------------------------------------

constexpr int kScreenW = 320, kScreenH = 240;

class ImageScreenTest : public ImagePictureTest {
protected:
    void SetUp() override
    {
        ImagePictureTest::SetUp();
        PlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(PlatformInit(config));
        SetDiagnosticHook(CollectReport);
        ASSERT_TRUE(Graphics(kScreenW, kScreenH));
        ResetDrawingState();
        Cls();
    }
    void TearDown() override
    {
        ResetDrawingState();
        PlatformShutdown();
        ImagePictureTest::TearDown();
    }

    void Grab()
    {
        int w = 0, h = 0;
        ASSERT_TRUE(GrabScreen(screen_, w, h));
        ASSERT_EQ(w, kScreenW);
        ASSERT_EQ(h, kScreenH);
    }
    RGBA At(int x, int y) const
    {
        const uint8_t* q = screen_.data() + (size_t(y) * kScreenW + x) * 4;
        return RGBA{q[0], q[1], q[2], q[3]};
    }
    int CountLit() const
    {
        int n = 0;
        for (size_t i = 0; i < screen_.size(); i += 4)
            n += (screen_[i] | screen_[i + 1] | screen_[i + 2]) != 0;
        return n;
    }

    std::vector<uint8_t> screen_;
};

RGBA GridColour(int i, int j)
{
    return RGBA{20 + 30 * i, 40 + 60 * j, 255 - 30 * i, 255};
}

struct PlaceCase {
    const char* name;
    float hx, hy;
    float rotation;
    float sx, sy;
};

// Where each picture pixel lands: position + R(rotation) S(sx, sy) (p - handle).
TEST_F(ImageScreenTest, PlacementHandleRotationAndMirror)
{
    const PlaceCase cases[] = {
        {"top-left, scale 3", 0, 0, 0, 3, 3},
        {"centre, scale 3", 4, 2, 0, 3, 3},
        {"odd handle, scale 1", 3, 1, 0, 1, 1},
        {"top-left, turned 90", 0, 0, 90, 3, 3},
        {"centre, turned 90", 4, 2, 90, 3, 3},
        {"turned -90", 2, 1, -90, 3, 3},
        {"turned 180", 2, 1, 180, 2, 2},
        {"mirrored (-1,1) top-left", 0, 0, 0, -3, 3},
        {"mirrored (-1,1) about (2,1)", 2, 1, 0, -3, 3},
        {"flipped (1,-1) about (2,1)", 2, 1, 0, 3, -3},
        {"mirrored both ways", 2, 1, 0, -3, -3},
        {"mirrored and turned 90", 2, 1, 90, -3, 3},
        {"uneven scale turned 90", 1, 3, 90, 2, 4},
    };
    TImage img = LoadImage(Fixture("grid8x4.png"), MASKEDIMAGE);   // nearest pixels
    ASSERT_TRUE(img);
    const float px = 150, py = 110;
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDrawingState();
        Cls();
        SetImageHandle(img, c.hx, c.hy);
        SetRotation(c.rotation);
        SetScale(c.sx, c.sy);
        DrawImage(img, px, py);
        Grab();
        double a = c.rotation * M_PI / 180.0, co = std::cos(a), si = std::sin(a);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 8; ++i) {
                double lx = c.sx * (i + 0.5 - c.hx), ly = c.sy * (j + 0.5 - c.hy);
                double X = px + co * lx - si * ly, Y = py + si * lx + co * ly;
                EXPECT_EQ(At(int(std::floor(X)), int(std::floor(Y))), GridColour(i, j))
                    << "pixel " << i << "," << j << " expected at " << X << "," << Y;
            }
        // Nothing else was drawn.
        EXPECT_EQ(CountLit(), int(std::lround(32 * std::fabs(c.sx * c.sy))));
    }
}

TEST_F(ImageScreenTest, NothingIsDrawnForNullZeroScaleOrMissingFrames)
{
    TImage strip = LoadAnimImage(Fixture("sheet.png"), 4, 4, 8, MASKEDIMAGE);
    TImage none;
    ASSERT_TRUE(strip);
    DrawImage(none, 10, 10);
    DrawImage(strip, 20, 20, 6);   // not on the sheet
    DrawImage(strip, 30, 30, 7);
    DrawImage(strip, 40, 40, 8);   // past the frame count
    DrawImage(strip, 50, 50, -1);
    SetScale(0, 1);
    DrawImage(strip, 60, 60, 0);
    SetScale(1, 0);
    DrawImage(strip, 70, 70, 0);
    SetScale(1, 1);
    SetAlpha(0);
    DrawImage(strip, 80, 80, 0);
    Grab();
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(ImageScreenTest, StripFramesDrawTheirOwnCells)
{
    TImage strip = LoadAnimImage(Fixture("sheet.png"), 4, 4, 6, MASKEDIMAGE);
    ASSERT_TRUE(strip);
    for (int i = 0; i < 6; ++i)
        DrawImage(strip, 10.0f + 10 * i, 20.0f, i);
    Grab();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(10 + 10 * i, 20), (RGBA{255, 255, 255, 255}));
        EXPECT_EQ(At(13 + 10 * i, 23), CellColour(i));
    }
    EXPECT_EQ(CountLit(), 6 * 16);
}

struct BlendCase {
    const char* name;
    int blend;
    float alpha;
    int r, g, b;           // tint
    RGBA want;             // on a (40, 40, 40) background
};

TEST_F(ImageScreenTest, BlendModesAndTint)
{
    // Source pixel (200, 100, 50) with alpha 128 (about 0.502).
    const BlendCase cases[] = {
        {"solid ignores both alphas", SOLIDBLEND, 0.5f, 255, 255, 255, {200, 100, 50, 255}},
        {"solid keeps the tint", SOLIDBLEND, 1.0f, 128, 255, 64, {100, 100, 13, 255}},
        {"alpha", ALPHABLEND, 1.0f, 255, 255, 255, {120, 70, 45, 255}},
        {"alpha times the current alpha", ALPHABLEND, 0.5f, 255, 255, 255, {80, 55, 43, 255}},
        {"alpha with a tint", ALPHABLEND, 0.5f, 255, 0, 255, {80, 30, 43, 255}},
        {"light adds", LIGHTBLEND, 1.0f, 255, 255, 255, {140, 90, 65, 255}},
        {"light with alpha and tint", LIGHTBLEND, 0.5f, 128, 128, 128, {65, 53, 46, 255}},
        {"alpha 0 leaves the screen", ALPHABLEND, 0.0f, 255, 255, 255, {40, 40, 40, 255}},
        {"tint 0 draws black", ALPHABLEND, 1.0f, 0, 0, 0, {20, 20, 20, 255}},
    };
    TImage bg = CreateImage(8, 8, 1, 0);
    TImage src = CreateImage(8, 8, 1, 0);
    Fill(bg, 0, RGBA{40, 40, 40, 255});
    Fill(src, 0, RGBA{200, 100, 50, 128});
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDrawingState();
        Cls();
        SetBlend(SOLIDBLEND);
        DrawImage(bg, 100, 100);
        SetBlend(c.blend);
        SetAlpha(c.alpha);
        SetColor(c.r, c.g, c.b);
        DrawImage(src, 100, 100);
        Grab();
        EXPECT_TRUE(Near(At(104, 104), c.want, 3, 3));
        EXPECT_EQ(At(99, 104), (RGBA{0, 0, 0, 255}));
    }
}

// A big filtered picture drawn unturned at scale 1 on whole pixels is drawn
// unfiltered and, blended, in pieces (empty tiles left out, opaque ones
// unblended); the screen must come out exactly as from one plain filtered SDL
// copy of the whole picture, in every blend, with tint and alpha, and again
// after its pixels were rewritten.
TEST_F(ImageScreenTest, BigPicturesComeOutAsFromOneWholeCopy)
{
    constexpr int W = 200, H = 150;
    TImage bg = CreateImage(kScreenW, kScreenH, 1, 0);
    {
        TPixmap p = LockImage(bg);
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x)
                SetPixel(p, x, y, RGBA{(x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255, 255});
        UnlockImage(bg);
    }
    // Empty at the top, a soft band, opaque below with an empty hole and a
    // half-transparent spot in it.
    auto paint = [&](const TImage& img, int shift) {
        TPixmap p = LockImage(img);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int a = y < 40 ? 0 : y < 60 ? (y - 40) * 12 : 255;
                if (x >= 64 && x < 128 && y >= 96 && y < 128) a = 0;
                if (x >= 150 && x < 160 && y >= 100 && y < 104) a = 77;
                if (shift && y < 20) a = 255;   // the rewrite fills part of the empty top
                SetPixel(p, x, y, RGBA{(x * 3 + shift) & 255, (y * 4) & 255, 90, a});
            }
        UnlockImage(img);
    };
    TImage img = CreateImage(W, H, 1, FILTEREDIMAGE);
    SetImageHandle(img, 100, 75);
    paint(img, 0);

    SDL_Renderer* r = I_Renderer();
    ASSERT_NE(r, nullptr);
    struct Case {
        const char* name;
        int blend;
        float alpha;
        int cr, cg, cb;
    } cases[] = {
        {"alpha", ALPHABLEND, 1.0f, 255, 255, 255},
        {"alpha with tint", ALPHABLEND, 1.0f, 200, 128, 64},
        {"half alpha", ALPHABLEND, 0.5f, 255, 255, 255},
        {"light", LIGHTBLEND, 1.0f, 255, 255, 255},
        {"light with tint and alpha", LIGHTBLEND, 0.7f, 100, 255, 30},
        {"solid with tint", SOLIDBLEND, 0.4f, 180, 255, 90},
    };
    for (int rewrite = 0; rewrite < 2; ++rewrite) {
        if (rewrite) paint(img, 9);   // after a first draw: the pieces must follow the new pixels
        TPixmap px = LockImage(img, 0, 1, 0);
        SDL_Texture* whole = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, W, H);
        ASSERT_NE(whole, nullptr);
        SDL_UpdateTexture(whole, nullptr, px.pixels, px.pitch);
        UnlockImage(img, 0);
        SDL_SetTextureScaleMode(whole, SDL_ScaleModeLinear);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rewrite ? ", rewritten" : ""));
            ResetDrawingState();
            Cls();
            SetBlend(SOLIDBLEND);
            DrawImage(bg, kScreenW / 2, kScreenH / 2);
            SetBlend(c.blend);
            SetAlpha(c.alpha);
            SetColor(c.cr, c.cg, c.cb);
            DrawImage(img, 130, 95);
            Grab();
            const std::vector<uint8_t> pieces = screen_;

            ResetDrawingState();
            Cls();
            SetBlend(SOLIDBLEND);
            DrawImage(bg, kScreenW / 2, kScreenH / 2);
            SDL_SetTextureBlendMode(whole, c.blend == LIGHTBLEND   ? SDL_BLENDMODE_ADD
                                           : c.blend == SOLIDBLEND ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(whole, uint8_t(c.cr), uint8_t(c.cg), uint8_t(c.cb));
            SDL_SetTextureAlphaMod(whole, c.blend == SOLIDBLEND ? 255 : uint8_t(c.alpha * 255.0f + 0.5f));
            const SDL_FRect dst{30, 20, W, H};
            SDL_RenderCopyF(r, whole, nullptr, &dst);
            Grab();
            long differ = 0;
            for (size_t i = 0; i < screen_.size(); ++i) differ += screen_[i] != pieces[i];
            EXPECT_EQ(differ, 0);
            // The picture is really there: the opaque part shows its own colour.
            if (c.blend == ALPHABLEND && c.alpha == 1.0f && c.cr == 255) {
                EXPECT_EQ(At(30 + 10, 20 + 80), (RGBA{(10 * 3 + (rewrite ? 9 : 0)) & 255, (80 * 4) & 255, 90, 255}));
            }
        }
        SDL_DestroyTexture(whole);
    }
}

TEST_F(ImageScreenTest, FilteredPicturesAreSmoothedWhenScaled)
{
    for (int flags : {0, int(FILTEREDIMAGE)}) {
        SCOPED_TRACE(flags);
        Cls();
        TImage img = CreateImage(2, 1, 1, flags);
        TPixmap p = LockImage(img);
        SetPixel(p, 0, 0, RGBA{0, 0, 0, 255});
        SetPixel(p, 1, 0, RGBA{255, 255, 255, 255});
        UnlockImage(img);
        SetScale(16, 16);
        DrawImage(img, 10, 10);
        Grab();
        int between = 0;
        for (int x = 10; x < 42; ++x) {
            int v = At(x, 18)[0];
            between += v > 10 && v < 245;
        }
        if (flags)
            EXPECT_GT(between, 4);
        else
            EXPECT_EQ(between, 0);
    }
}

TEST_F(ImageScreenTest, MaskedBlackDrawsNothingAlphaIsKept)
{
    TImage masked = LoadImage(Fixture("progressive.jpg"));
    TImage plain = LoadImage(Fixture("progressive.jpg"), 0);
    TImage bg = CreateImage(16, 8, 1, 0);
    ASSERT_TRUE(masked && plain);
    Fill(bg, 0, RGBA{90, 90, 90, 255});
    DrawImage(bg, 10, 10);
    DrawImage(masked, 10, 10);
    DrawImage(bg, 10, 30);
    DrawImage(plain, 10, 30);
    Grab();
    EXPECT_TRUE(Near(At(13, 13), RGBA{90, 90, 90, 255}, 0));    // black was masked
    EXPECT_TRUE(Near(At(22, 13), RGBA{200, 60, 30, 255}, 3));
    EXPECT_TRUE(Near(At(13, 33), RGBA{0, 0, 0, 255}, 0));       // unmasked black covers
}

TEST_F(ImageScreenTest, UnlockShowsWrittenPixelsInLaterDraws)
{
    TImage img = CreateImage(4, 4, 1, 0);
    Fill(img, 0, RGBA{255, 0, 0, 255});
    DrawImage(img, 10, 10);   // the texture exists from here on
    TImage piece = CreateImage(2, 2, 1, 0);
    Fill(piece, 0, RGBA{0, 0, 255, 255});
    TPixmap t = LockImage(img);
    TPixmap s = LockImage(piece);
    Paste(t, s, 2, 2);
    SetPixel(t, 0, 0, RGBA{0, 0, 0, 0});
    UnlockImage(piece);
    UnlockImage(img);
    DrawImage(img, 20, 10);
    Grab();
    EXPECT_EQ(At(13, 13), (RGBA{255, 0, 0, 255}));   // the first draw stands
    EXPECT_EQ(At(23, 13), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(At(20, 10), (RGBA{0, 0, 0, 255}));     // now transparent
    EXPECT_EQ(At(21, 10), (RGBA{255, 0, 0, 255}));

    // A read-only lock does not upload: what is drawn stays the uploaded copy.
    TPixmap r = LockImage(img, 0, 1, 0);
    SetPixel(r, 1, 0, RGBA{0, 255, 0, 255});
    UnlockImage(img);
    DrawImage(img, 30, 10);
    Grab();
    EXPECT_EQ(At(31, 10), (RGBA{255, 0, 0, 255}));
}

TEST_F(ImageScreenTest, PicturesOutliveTheRenderer)
{
    // Loaded while no display is open, then drawn; then the whole platform
    // restarts (new renderer, old textures gone) and the picture draws again.
    PlatformShutdown();
    PlatformConfig config;
    config.headless = true;
    ASSERT_TRUE(PlatformInit(config));
    TImage img = LoadImage(Fixture("grid8x4.png"), MASKEDIMAGE);
    ASSERT_TRUE(img);
    DrawImage(img, 1, 1);   // no display yet: nothing happens
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Graphics(kScreenW, kScreenH));
        ResetDrawingState();
        Cls();
        DrawImage(img, 10, 10);
        Grab();
        EXPECT_EQ(At(17, 13), GridColour(7, 3));
        EXPECT_EQ(CountLit(), 32);
        PlatformShutdown();
        ASSERT_TRUE(PlatformInit(config));
    }
}

}  // namespace
