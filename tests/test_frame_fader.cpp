// Screen fades: the frame timing of a screen change, the first frame of the
// run, what a fade-out takes from the input, and the end of the program.
#include "support/frame_support.h"

namespace {

using FaderTest = FrameTest;

TEST_F(FaderTest, AChangeAskedInFrameNRunsTheSetUpInNPlus17AndIsFullAtNPlus33)
{
    write_splash(run);
    start_game();
    // Let intro page 1 reach full tint first.
    for (int i = 0; i < 20; ++i) oneframe();
    ASSERT_EQ(show, intro);
    ASSERT_EQ(fadecolor, 256);

    // Frame N asks for the menu after its fade step.
    const int n = frame;
    fadeout(menu, 0, 0);
    EXPECT_EQ(fadecolor, 256);
    std::vector<int> tints;
    int setup_frame = -1;
    for (int k = 1; k <= 40; ++k) {
        oneframe();
        tints.push_back(fadecolor);
        if (setup_frame < 0 && show == menu) setup_frame = frame;
    }
    EXPECT_EQ(setup_frame, n + 17);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(tints[k - 1], 256 - 16 * k) << "frame N+" << k;
    EXPECT_EQ(tints[16], 0) << "the new screen's first frame is black";
    for (int k = 18; k <= 33; ++k) EXPECT_EQ(tints[k - 1], 16 * (k - 17)) << "frame N+" << k;
    EXPECT_EQ(tints[32], 256);
    for (int k = 34; k <= 40; ++k) EXPECT_EQ(tints[k - 1], 256) << "stays full after N+33";
    EXPECT_EQ(fade, in);
    EXPECT_EQ(fadeshow, menu);
}

TEST_F(FaderTest, TheFirstFrameShowsIntroPage1AtTint16)
{
    write_splash(run);
    start_game();
    EXPECT_EQ(show, intro);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(fade, in);
    oneframe();
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(show, intro);
    EXPECT_EQ(intropage, 1);
    EXPECT_EQ(fadecolor, 16);
    for (int f = 2; f <= 16; ++f) oneframe();
    EXPECT_EQ(fadecolor, 256) << "full from frame 16 on";
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
}

TEST_F(FaderTest, AFadeOutTakesTheClickAndForgetsHeldKeys)
{
    start_platform();
    InjectKey(13, true);
    ASSERT_EQ(KeyDown(13), 1);
    fireleft = 1;
    fadeout(adventuremap, 0, 0);
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(KeyDown(13), 0);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadecolor, 256);
}

TEST_F(FaderTest, StepsAndTargets)
{
    start_platform();
    // A fade-out during a fade-in starts from full tint.
    fadein();
    fading();
    fading();
    EXPECT_EQ(fadecolor, 32);
    fadeout(story, 3, 0);
    EXPECT_EQ(fadecolor, 256);
    EXPECT_EQ(fadeparam1, 3);
    // A second fade-out restarts with the new target.
    for (int i = 0; i < 5; ++i) fading();
    EXPECT_EQ(fadecolor, 176);
    fadeout(exxx, 0, 0);
    for (int i = 0; i < 16; ++i) fading();
    EXPECT_EQ(fadecolor, 0);
    EXPECT_EQ(close_, 0);
    fading();
    EXPECT_EQ(fadecolor, -16);
    EXPECT_EQ(close_, 1);
    fading();
    EXPECT_EQ(fadecolor, -16) << "black for the last frame";

    // The fade-in stops at 256.
    fadein();
    for (int i = 0; i < 20; ++i) fading();
    EXPECT_EQ(fadecolor, 256);
}

TEST_F(FaderTest, TheIntroPageFadesToTheMenuThroughTheLoadingScreen)
{
    write_splash(run);
    start_game();
    // The page runs 150 frames, then fades out; the loading screen fades in
    // from frame 167 and hands over to the menu at the end of its 276th
    // frame, without a fade.
    for (int f = 1; f <= 166; ++f) oneframe();
    EXPECT_EQ(show, intro);
    EXPECT_EQ(fadecolor, 0);
    oneframe();
    EXPECT_EQ(frame, 167);
    EXPECT_EQ(show, loadd);
    EXPECT_EQ(fadecolor, 0);
    for (int f = 168; f <= 441; ++f) oneframe();
    EXPECT_EQ(show, loadd);
    EXPECT_EQ(mouseok, 0);
    oneframe();
    EXPECT_EQ(frame, 442);
    EXPECT_EQ(show, menu);
    EXPECT_EQ(showalt, loadd);
    EXPECT_EQ(mouseok, 1);
    EXPECT_EQ(fadecolor, 256);
    oneframe();
    EXPECT_EQ(fadecolor, 256) << "the menu does not fade in after the loading screen";
}

TEST_F(FaderTest, TimingThroughTheRunner)
{
    // Escape in frame 5 skips intro page 1: frame 5 asks for the change.
    write_splash(run);
    write_bytes(root + "/esc.txt", "5 key esc down\n6 key esc up\n");
    struct Case {
        int frames;
        int show, fadecolor;
    };
    const Case cases[] = {{1, intro, 16},  {5, intro, 256}, {6, intro, 240},  {21, intro, 0},
                          {22, loadd, 0},  {23, loadd, 16}, {38, loadd, 256}, {297, menu, 256}};
    for (const Case& c : cases) {
        const RunResult r = run_headless(run, xdg, "--frames " + std::to_string(c.frames) + " --input '" + root +
                                                       "/esc.txt'");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "frame"), c.frames);
        EXPECT_EQ(state_value(r.state, "show"), c.show) << "frame " << c.frames;
        EXPECT_EQ(state_value(r.state, "fadecolor"), c.fadecolor) << "frame " << c.frames;
    }
}

TEST_F(FaderTest, TheCloseBoxLeadsThroughTheQuitPopupToTheEnd)
{
    // Skip the intro, reach the menu after the loading screen (frame 295),
    // close at 310; the popup is fully open 15 frames later; a click on its
    // quit button at 331 ends the program at 331 + 17.
    write_splash(run);
    // The quit button needs its picture: the generated data beside the splash.
    const std::string data = std::string(TILLBROOK_BUILD_DIR) + "/data";
    if (!std::filesystem::exists(data + "/ui/button4.png")) GTEST_SKIP() << "data not generated";
    for (const auto& e : std::filesystem::directory_iterator(data))
        if (e.path().filename() != "branding")
            std::filesystem::create_directory_symlink(e.path(), run + "/data/" + e.path().filename().string());
    write_bytes(root + "/quit.txt", "2 key esc down\n3 key esc up\n310 close\n330 move 765 557\n"
                                    "331 press left\n332 release left\n");
    const RunResult r = run_headless(run, xdg, "--frames 500 --display 1366x768 --input '" + root + "/quit.txt'");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "frame"), 348);
    EXPECT_EQ(state_value(r.state, "fadecolor"), -16);
    EXPECT_EQ(state_value(r.state, "show"), menu);
    EXPECT_EQ(state_value(r.state, "fade"), out);
}

}  // namespace
