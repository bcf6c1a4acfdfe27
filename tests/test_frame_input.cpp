// Input sampling: pointer scaling, press counts, held counters (a tap within
// one frame among them), the Escape repeat guard, the close box and the
// application suspend.
#include "support/frame_support.h"

namespace {

class InputTest : public FrameTest {
protected:
    // The display as start-up opens it, with the settings asking for
    // `fullsc` and mode 1.
    void open_display(int desktop_w, int desktop_h, int fullsc)
    {
        start_platform(desktop_w, desktop_h);
        makepath();
        loadall();
        fullscreen = fullsc;
        checkvideo();
        ASSERT_TRUE(instgraphic());
    }

    // Puts the real pointer at (rx, ry): the injection takes virtual pixels,
    // so the virtual point that lands on that real pixel is searched for.
    void move_real(int rx, int ry)
    {
        int vx = rx * width / real_width, vy = ry * height / real_height;
        for (int tries = 0; tries < 8; ++tries) {
            InjectMouseMove(vx, vy);
            if (MouseX() == rx && MouseY() == ry) return;
            vx += MouseX() < rx ? 1 : (MouseX() > rx ? -1 : 0);
            vy += MouseY() < ry ? 1 : (MouseY() > ry ? -1 : 0);
        }
        FAIL() << "cannot place the real pointer at " << rx << ", " << ry;
    }
};

TEST_F(InputTest, PointerScalesInTheWindow)
{
    open_display(1366, 768, 0);
    ASSERT_EQ(real_width, 800);
    ASSERT_EQ(width, 1024);
    mouseok = 1;
    struct Case {
        int rx, ry, vx, vy;
    };
    // 25 x 1.28 is 31.99999928...: the single-precision factor truncates to 31.
    const Case cases[] = {{25, 0, 31, 0}, {400, 300, 511, 383}, {799, 599, 1022, 766}, {0, 1, 0, 1}};
    for (const Case& c : cases) {
        move_real(c.rx, c.ry);
        inputter();
        EXPECT_EQ(mx, c.vx) << "real x " << c.rx;
        EXPECT_EQ(my, c.vy) << "real y " << c.ry;
    }
}

TEST_F(InputTest, PointerScalesInMode4)
{
    open_display(1024, 600, 1);
    ASSERT_EQ(graphicmode, 4);
    ASSERT_EQ(real_width, 1024);
    ASSERT_EQ(width, 1366);
    mouseok = 1;
    struct Case {
        int rx, ry, vx, vy;
    };
    const Case cases[] = {{512, 300, 682, 383}, {1023, 599, 1364, 766}, {25, 25, 33, 31}};
    for (const Case& c : cases) {
        move_real(c.rx, c.ry);
        inputter();
        EXPECT_EQ(mx, c.vx) << "real x " << c.rx;
        EXPECT_EQ(my, c.vy) << "real y " << c.ry;
    }
}

TEST_F(InputTest, PointerIsUnscaledWhereRealAndVirtualSizesAgree)
{
    open_display(1366, 768, 1);
    ASSERT_EQ(width, 1366);
    ASSERT_EQ(real_width, 1366);
    mouseok = 1;
    move_real(1000, 700);
    inputter();
    EXPECT_EQ(mx, 1000);
    EXPECT_EQ(my, 700);
}

TEST_F(InputTest, NoPointerOrButtonsBeforeTheFirstMenu)
{
    open_display(1366, 768, 0);
    mouseok = 0;
    mx = 7;
    my = 9;
    leftdowncount = 4;
    move_real(400, 300);
    InjectMouseButton(1, true);
    InjectKey(13, true);
    inputter();
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(leftdown, 0);
    EXPECT_EQ(leftdowncount, 4);
    EXPECT_EQ(mx, 7);
    EXPECT_EQ(my, 9);
    EXPECT_EQ(enter, 1) << "keys work from the first frame";
}

TEST_F(InputTest, PressCountsAndHeldCounters)
{
    open_display(1366, 768, 0);
    mouseok = 1;
    // Two presses within one frame (a double click on a slow frame) are one
    // click: every test for a click asks for 1.
    InjectMouseButton(1, true);
    InjectMouseButton(1, false);
    InjectMouseButton(1, true);
    inputter();
    EXPECT_EQ(fireleft, 1);
    EXPECT_EQ(leftdown, 1);
    EXPECT_EQ(leftdowncount, 1);
    inputter();
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(leftdowncount, 2);
    inputter();
    EXPECT_EQ(leftdowncount, 3);
    InjectMouseButton(1, false);
    inputter();
    EXPECT_EQ(leftdown, 0);
    EXPECT_EQ(leftdowncount, 0);

    InjectMouseButton(2, true);
    inputter();
    EXPECT_EQ(fireright, 1);
    EXPECT_EQ(rightdown, 1);
    EXPECT_EQ(rightdowncount, 1);
    EXPECT_EQ(fireleft, 0);
}

// A press already released when the frame samples (a touchpad tap, a quick
// click) counts as held in that frame: held for one frame, then up.
TEST_F(InputTest, ATapWithinOneFrameIsHeldForThatFrame)
{
    open_display(1366, 768, 0);
    mouseok = 1;
    const struct {
        int presses;   // press and release pairs before the frame samples
        int fireleft, leftdown, leftdowncount;
    } frames[] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {2, 1, 1, 1}, {1, 1, 1, 2}, {0, 0, 0, 0}};
    int n = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(++n);
        for (int i = 0; i < f.presses; ++i) {
            InjectMouseButton(1, true);
            InjectMouseButton(1, false);
        }
        inputter();
        EXPECT_EQ(fireleft, f.fireleft);
        EXPECT_EQ(leftdown, f.leftdown);
        EXPECT_EQ(leftdowncount, f.leftdowncount);
    }
}

TEST_F(InputTest, EscapeHeldFiresEveryThirtyFrames)
{
    open_display(1366, 768, 0);
    InjectKey(27, true);
    std::vector<int> fired;
    for (int f = 1; f <= 61; ++f) {
        inputter();
        EXPECT_EQ(esc, 1);
        if (esc == 1 && escwait == 30) fired.push_back(f);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 31, 61}));

    // After a release the guard runs down before a new press counts.
    InjectKey(27, false);
    for (int f = 1; f <= 10; ++f) inputter();
    EXPECT_EQ(escwait, 20);
    InjectKey(27, true);
    inputter();
    EXPECT_EQ(esc, 1);
    EXPECT_EQ(escwait, 19);
}

TEST_F(InputTest, KeysAreSampledEveryFrame)
{
    open_display(1366, 768, 0);
    const int codes[] = {13, 32, 112, 113, 114, 115, 116, 117, 118, 119};
    int* flags[] = {&enter, &space, &f1, &f2, &f3, &f4, &f5, &f6, &f7, &f8};
    for (int i = 0; i < 10; ++i) {
        InjectKey(codes[i], true);
        inputter();
        EXPECT_EQ(*flags[i], 1) << "key " << codes[i];
        InjectKey(codes[i], false);
        inputter();
        EXPECT_EQ(*flags[i], 0) << "key " << codes[i];
    }
}

TEST_F(InputTest, TheCloseBoxOpensTheQuitPopupAndSavesTheSettings)
{
    open_display(1366, 768, 0);
    std::filesystem::remove(settings_file());
    InjectClose();
    inputter();
    EXPECT_EQ(ingameshow, popquit);
    EXPECT_EQ(ingame, 1);
    EXPECT_TRUE(std::filesystem::exists(settings_file()));
    // It is reported once.
    ingameshow = 0;
    inputter();
    EXPECT_EQ(ingameshow, 0);
    EXPECT_EQ(close_, 0) << "the game never ends by itself";
}

TEST_F(InputTest, SuspendPausesSavesAndPausesTheMusic)
{
    open_display(1366, 768, 0);
    pause_ = -1;
    show = adventuremap;
    musicchannel = AllocChannel();
    write_bytes(run + "/data/music/title.ogg", tiny_wav());
    playmusic("/music/title.ogg");
    ResumeChannel(musicchannel);
    ASSERT_EQ(ChannelPlaying(musicchannel), 1);
    std::filesystem::remove(settings_file());

    InjectFocus(false);
    inputter();
    EXPECT_EQ(SuspendedEvent, 2);
    EXPECT_EQ(pause_, 1);
    EXPECT_TRUE(std::filesystem::exists(settings_file()));
    EXPECT_EQ(ChannelPlaying(musicchannel), 0);

    // Resuming ends the suspended state but not the pause.
    InjectFocus(true);
    inputter();
    EXPECT_EQ(SuspendedEvent, 0);
    EXPECT_EQ(pause_, 1);
}

TEST_F(InputTest, ASuspendWhileAlreadyPausedIsNotHandled)
{
    open_display(1366, 768, 0);
    pause_ = 1;
    std::filesystem::remove(settings_file());
    InjectFocus(false);
    inputter();
    EXPECT_EQ(SuspendedEvent, 1);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
    InjectFocus(true);
    inputter();
    EXPECT_EQ(SuspendedEvent, 0);
}

}  // namespace
