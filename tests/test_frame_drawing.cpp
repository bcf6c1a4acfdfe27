// Picture loading and the drawing helpers: missing files, PNG before JPEG,
// the off-screen test of sdrawimage_check, the drawing-state helpers, and the
// dispatcher's own drawing (pause overlay, pointer).
#include "support/frame_support.h"

namespace {

// Opens an 800 x 600 window under a 1024 x 768 virtual screen and sets the game's width, height
// and half sizes to match, so the tests see what the game would see. With mid handles on, pictures
// are placed by their centre, which the off-screen and pixel checks below rely on.
class DrawingTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start_platform(1366, 768);
        ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
        SetVirtualResolution(1024, 768);
        width = 1024;
        height = 768;
        hwidth = 512;
        hheight = 384;
        AutoMidHandle(1);
    }

    // RGBA of one pixel of the virtual screen.
    std::vector<uint8_t> pixel(int x, int y)
    {
        // Grabs the whole virtual screen for each call; a pixel's four bytes start at (y * w + x)
        // * 4, so (10, 2) on a 1024-wide screen starts at byte 2088 * 4 = 8352.
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(GrabScreen(rgba, w, h));
        const size_t at = (static_cast<size_t>(y) * w + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
};

// A picture that cannot be loaded is null and said in one line: which file
// (as the game spelled it) and why.
TEST_F(DrawingTest, APictureNotLoadedIsNullAndSaidInOneLine)
{
    // Files named .png that hold text, and a folder named .png, give the two other reasons besides
    // a missing file.
    write_bytes(run + "/data/game/heart.png", "not a picture at all");
    write_bytes(run + "/data/texts/strip.png", "not a picture either");
    std::filesystem::create_directories(run + "/data/game/folder.png");
    struct Case {
        const char* path;
        bool strip;
        const char* why;
    } cases[] = {
        {"data\\ui\\nothere.png", false, "cannot be opened"},
        {"data\\/texts/nostrip.png", true, "cannot be opened"},
        {"data\\/game/heart.png", false, "neither a PNG nor a JPEG picture"},
        {"data/texts/strip.png", true, "neither a PNG nor a JPEG picture"},
        {"data/game/folder.png", false, "is not a regular file"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // Strips go through LoadAnimIm with 26 x 26 frames, so both loaders must report failure
        // the same way.
        TImage a = c.strip ? LoadAnimIm(c.path, 26, 26, 260) : LoadIm(c.path);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(a) << c.path;
        EXPECT_EQ(lines_with(log, std::string("protokoll: picture not loaded: ") + c.path + ": " + c.why), 1) << log;
        // The path may appear in just the one report line, so a failure is said once and not again
        // by a second message.
        EXPECT_EQ(lines_with(log, c.path), 1) << log;
    }
}

TEST_F(DrawingTest, PathsMixSeparatorsAndLetterCase)
{
    make_picture(run + "/data/ui/cursor.png", 8, 8, {255, 0, 0});
    make_picture(run + "/data/texts/sheet.png", 60, 20, {0, 255, 0});
    // The folder on disk is lower-case ui, so this only loads if letter case in the game's path is
    // ignored.
    EXPECT_TRUE(LoadIm("data\\UI\\cursor.png"));
    TImage strip = LoadAnimIm("data\\/texts/sheet.png", 20, 20, 3);
    ASSERT_TRUE(strip);
    // A 60-wide sheet cut into 20-wide frames gives 3 frames, each as wide as one frame.
    EXPECT_EQ(ImageFrames(strip), 3);
    EXPECT_EQ(ImageWidth(strip), 20);
}

TEST_F(DrawingTest, PngIsTriedBeforeJpeg)
{
    make_jpeg_picture(run + "/data/bg/day/1.jpg", 10, 10, {0, 0, 255});
    make_picture(run + "/data/bg/day/2.png", 12, 12, {255, 0, 0});
    make_jpeg_picture(run + "/data/bg/day/2.jpg", 14, 14, {0, 255, 0});
    TImage only_jpeg = LoadImPngJpg("data\\bg\\day\\1");
    ASSERT_TRUE(only_jpeg);
    // Widths tell the loaders apart: 10 for the lone JPEG, 12 for the PNG that wins over the
    // 14-wide JPEG.
    EXPECT_EQ(ImageWidth(only_jpeg), 10);
    TImage both = LoadImPngJpg("data\\bg\\day\\2");
    ASSERT_TRUE(both);
    EXPECT_EQ(ImageWidth(both), 12);
    testing::internal::CaptureStderr();
    TImage neither = LoadImPngJpg("data\\bg\\day\\3");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(neither);
    EXPECT_EQ(log, "") << "not reported";
}

TEST_F(DrawingTest, DrawingNullDoesNothingButReport)
{
    // The getters below show the order of the arguments: rotation 30, scale 2 by 0.5, the blend,
    // alpha 0.25.
    setdrawingoptions(30.0f, 2.0f, 0.5f, LIGHTBLEND, 0.25f);
    SetColor(10, 20, 30);
    testing::internal::CaptureStderr();
    sdrawimage(nullptr, 100, 100);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("drawimage: error"), std::string::npos);
    // Drawing null leaves every drawing setting as it was set above.
    EXPECT_FALSE(sdrawimage_check(nullptr, 100, 100));
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 2.0f);
    EXPECT_EQ(sy, 0.5f);
    EXPECT_EQ(GetRotation(), 30.0f);
    EXPECT_EQ(GetBlend(), LIGHTBLEND);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.25f);
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(g, 20);
}

TEST_F(DrawingTest, CheckSkipsPicturesOffTheScreen)
{
    TImage square = CreateImage(100, 100);
    TImage odd = CreateImage(101, 101);
    ASSERT_TRUE(square);
    struct Case {
        const TImage* image;
        float scale;
        float x, y;
        bool drawn;
    };
    // With a 100-wide picture centred at x = -50 its right edge is at 0, so nothing shows; at -49
    // one column does. Likewise 1074 puts the left edge at 1024, the screen's width, and 818 the
    // top at 768. At scale 0.5 the half width is 25, so the bound moves to -25.
    const Case cases[] = {
        {&square, 1.0f, -50, 300, false},  {&square, 1.0f, -49, 300, true},
        {&square, 1.0f, 1074, 300, false}, {&square, 1.0f, 1073, 300, true},
        {&square, 1.0f, 300, -50, false},  {&square, 1.0f, 300, -49, true},
        {&square, 1.0f, 300, 818, false},  {&square, 1.0f, 300, 817, true},
        {&square, 0.5f, -25, 300, false},  {&square, 0.5f, -24, 300, true},
        {&odd, 1.0f, -50, 300, false},     {&odd, 1.0f, -49, 300, true},
    };
    for (const Case& c : cases) {
        SetScale(c.scale, c.scale);
        EXPECT_EQ(sdrawimage_check(*c.image, c.x, c.y), c.drawn) << c.x << ", " << c.y << " at " << c.scale;
    }
    SetScale(1, 1);
}

TEST_F(DrawingTest, RestoreDrawingOptionsKeepsTheTint)
{
    setdrawingoptions(45.0f, 3.0f, -1.0f, SOLIDBLEND, 0.1f);
    SetViewport(10, 10, 20, 20);
    // The tint is clamped into 0..255 as grey: 256 gives 255 and -16 gives 0, while blend, alpha,
    // rotation and scale go back to plain.
    for (int tint : {128, 256, 0, -16}) {
        fadecolor = tint;
        restore_drawingoptions();
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        const int want = std::max(0, std::min(255, tint));
        EXPECT_EQ(r, want);
        EXPECT_EQ(g, want);
        EXPECT_EQ(b, want);
        EXPECT_EQ(GetBlend(), ALPHABLEND);
        EXPECT_EQ(GetAlpha(), 1.0f);
        EXPECT_EQ(GetRotation(), 0.0f);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_EQ(sx, 1.0f);
        EXPECT_EQ(sy, 1.0f);
    }
    // The whole screen again: a picture at the corner shows.
    fadecolor = 256;
    restore_drawingoptions();
    make_picture(run + "/data/ui/white.png", 40, 40, {255, 255, 255});
    TImage white = LoadIm("data\\ui\\white.png");
    Cls();
    // Centred at (1004, 748), the 40-wide picture covers 984..1023 and 728..767; the 20 x 20
    // viewport set above would clip it, so a white pixel here shows the viewport was reset too.
    sdrawimage(white, 1004, 748);
    EXPECT_EQ(pixel(1010, 760)[0], 255);
}

TEST_F(DrawingTest, RealPixelsAtTheTint)
{
    make_picture(run + "/data/ui/white.png", 40, 40, {255, 255, 255});
    TImage white = LoadIm("data\\ui\\white.png");
    fadecolor = 128;
    restore_drawingoptions();
    Cls();
    sdrawimage(white, 100, 100);
    const std::vector<uint8_t> p = pixel(100, 100);
    EXPECT_NEAR(p[0], 128, 2);
    EXPECT_NEAR(p[1], 128, 2);
    // After Cls only the 40 x 40 square around (100, 100) is drawn; (300, 300) stays black.
    EXPECT_EQ(pixel(300, 300)[0], 0);
}

TEST_F(DrawingTest, PauseOverlayAndPointer)
{
    make_picture(run + "/data/ui/black.png", 200, 200, {0, 0, 0});
    make_picture(run + "/data/ui/popupsmall.png", 100, 80, {200, 100, 50});
    make_picture(run + "/data/UI/cursor.png", 10, 10, {0, 255, 0});
    ddblack = LoadIm("data\\ui\\black.png");
    ddpopupsmall = LoadIm("data\\ui\\popupsmall.png");
    ddcursor = LoadIm("data\\UI\\cursor.png");
    playercursor = 1;
    fade = in;
    fadecolor = 256;
    show = game;
    gamerun = 60;
    aktplayer = 2;
    adload[2] = 1;
    boardbuilt = 1;
    boarddone = 0;
    pause_ = 1;
    SuspendedEvent = 0;
    mx = 500;
    my = 300;
    Cls();
    doall();
    // The small frame at scale 0.9 in the middle, the pointer at (mx + 19, my + 25).
    EXPECT_EQ(pixel(512, 384)[0], 200);
    // At scale 0.9 the 100-wide frame is 90 wide, 45 either side of 512: x = 556 lies inside and
    // 558 outside.
    EXPECT_EQ(pixel(512 + 44, 384)[0], 200);
    EXPECT_EQ(pixel(512 + 46, 384)[0], 0);
    // The pointer at (500 + 19, 300 + 25) is green in its second byte.
    EXPECT_EQ(pixel(519, 325)[1], 255);
    EXPECT_EQ(pause_, 1);

    // A click ends the pause; the board standing is played on, so the
    // level is no longer offered for resuming.
    fireleft = 1;
    // A board already built with the counter at 60 is being played on, so the resume mark for
    // player 2 is cleared.
    doall();
    EXPECT_EQ(pause_, -1);
    EXPECT_EQ(adload[2], 0);
    EXPECT_EQ(fireleft, 1) << "the click is not taken";

    // So too with the counter still at 50: the clipboard before the first
    // board builds it there.
    pause_ = 1;
    adload[2] = 1;
    gamerun = 50;
    doall();
    EXPECT_EQ(pause_, -1);
    EXPECT_EQ(adload[2], 0);

    // A saved board still waiting to be rebuilt keeps the mark.
    pause_ = 1;
    adload[2] = 1;
    boardbuilt = 0;
    // With boardbuilt 0 the saved board is still to be rebuilt, so the mark stays.
    doall();
    EXPECT_EQ(pause_, -1);
    EXPECT_EQ(adload[2], 1);

    // While suspended, and on the intro, no overlay.
    pause_ = 1;
    SuspendedEvent = 2;
    // fireleft is still 1 from the earlier click, so a pause left standing here shows the click is
    // ignored while suspended.
    doall();
    EXPECT_EQ(pause_, 1);
    SuspendedEvent = 0;
    show = intro;
    doall();
    EXPECT_EQ(pause_, 1);
}

TEST_F(DrawingTest, PointerAfterTheLoadingScreen)
{
    make_picture(run + "/data/UI/cursor.png", 10, 10, {0, 255, 0});
    ddcursor = LoadIm("data\\UI\\cursor.png");
    playercursor = 1;
    pause_ = -1;
    show = menu;
    showalt = loadd;
    mx = 10;
    my = 10;
    fadecolor = 256;
    fade = in;
    // The stand-in menu counts menurun up by one before the pointer is drawn.
    menurun = 9;
    Cls();
    // Coming from the loading screen, the pointer is moved to (hwidth, height - 100), here (512,
    // 668).
    doall();
    EXPECT_EQ(menurun, 10);
    EXPECT_EQ(mx, hwidth);
    EXPECT_EQ(my, height - 100);
    // Green 255 drawn at alpha 0.5 over black gives about 128.
    EXPECT_NEAR(pixel(hwidth + 19, height - 75)[1], 128, 3) << "alpha 0.5";

    // Without the pointer picture nothing of this happens.
    ddcursor = nullptr;
    menurun = 5;
    mx = my = 10;
    doall();
    EXPECT_EQ(mx, 10);
}

TEST_F(DrawingTest, FrameAndFrameRateCounts)
{
    fpstimer = CreateTimer(1);
    show = -3;
    pause_ = -1;
    frame = 0;
    statframes = statoldticks = fps = 0;
    // Forty-nine frames within the same clock tick leave fps at 0.
    for (int i = 0; i < 49; ++i) doall();
    EXPECT_EQ(frame, 49);
    EXPECT_EQ(fps, 0);
    AdvanceClock(1000);
    doall();
    // Once a second has passed, the fiftieth frame sets fps to the frames counted, 50, and starts
    // the count again from 0, so the next frame makes it 1.
    EXPECT_EQ(fps, 50);
    EXPECT_EQ(statframes, 0);
    doall();
    EXPECT_EQ(statframes, 1);
}

}  // namespace
