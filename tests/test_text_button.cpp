// The image button: its hover box, the click taken once with the click sound,
// the other layer at half tint, no reaction during a fade-out or the pause,
// the volume knob, the highlight, and the drawing state it leaves behind.
#include "support/text_support.h"

#include <cmath>

namespace {

// A plain grey picture of w x h with a centre handle.
TImage plate(int w, int h, uint8_t grey)
{
    AutoMidHandle(1);
    TImage img = CreateImage(w, h);
    TPixmap p = LockImage(img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.pixels + y * p.pitch + x * 4;
            px[0] = px[1] = px[2] = grey;
            px[3] = 255;
        }
    UnlockImage(img);
    return img;
}

class TextButtonTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        start_screen();
        ddbutt3[2] = plate(200, 60, 200);
        ddbutt3[5] = plate(40, 40, 200);
        write_bytes(root + "/click.wav", tiny_wav());
        sound[soundbutton1] = LoadSound(root + "/click.wav");
        ASSERT_TRUE(sound[soundbutton1]);
        soundlaut = 200;
        soundplaying[soundbutton1] = 0;
        layer = 1;
        fade = in;
        pause_ = -1;
        ingameshow = 0;
        fireleft = leftdown = 0;
        SetColor(255, 255, 255);
    }

    int press(float x, float y, int a, int l, int pointer_x, int pointer_y, int fire)
    {
        mx = pointer_x;
        my = pointer_y;
        fireleft = fire;
        return butt3(x, y, a, l, S(""));
    }
};

}  // namespace

TEST_F(TextButtonTest, HoverBoxIsThePictureBoxWithStrictEdges)
{
    struct Case {
        int mx, my;
        int result;
    };
    // A 200 x 60 button at (500, 400).
    const Case cases[] = {{401, 400, 2}, {400, 400, 0}, {599, 400, 2}, {600, 400, 0},
                          {500, 371, 2}, {500, 370, 0}, {500, 429, 2}, {500, 430, 0}};
    for (const Case& c : cases) EXPECT_EQ(press(500, 400, 2, 1, c.mx, c.my, 0), c.result) << c.mx << "," << c.my;
}

TEST_F(TextButtonTest, ClickIsTakenOnceWithTheClickSound)
{
    hwidth = 512;
    const int before = soundsstarted;
    EXPECT_EQ(press(1000, 400, 2, 1, 1000, 400, 1), 3);
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(soundsstarted, before + 1);
    EXPECT_EQ(soundplaying[soundbutton1], 1);
    EXPECT_NEAR(ChannelPan(lastsoundchannel), (1000 - 512) * 0.0017f * 0.5f, 1e-4);
    // A second button under the pointer in the same frame sees no click.
    mx = 1000;
    my = 400;
    EXPECT_EQ(butt3(1000, 400, 2, 1, S("")), 2);
    EXPECT_EQ(soundsstarted, before + 1);
    // Two presses in one frame are no click.
    EXPECT_EQ(press(500, 400, 2, 1, 500, 400, 2), 2);
    EXPECT_EQ(fireleft, 2);
}

TEST_F(TextButtonTest, OtherLayerIsHalfTintAndDoesNotReact)
{
    layer = 2;   // a popup is up
    SetColor(128, 128, 128);
    EXPECT_EQ(press(500, 400, 2, 1, 500, 400, 1), 0);   // the screen's button behind it
    EXPECT_EQ(fireleft, 1);
    Screen s = grab();
    EXPECT_NEAR(s.r(500, 400), 200 * 64 / 255, 1);      // grey 200 at tint 64
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r, 128);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 128);
    // The popup's own button reacts.
    EXPECT_EQ(press(500, 400, 2, 2, 500, 400, 1), 3);
    // A button of layer 0 never reacts and is always dimmed.
    layer = 1;
    EXPECT_EQ(press(500, 400, 2, 0, 500, 400, 1), 0);
}

TEST_F(TextButtonTest, NothingReactsDuringAFadeOutOrThePause)
{
    struct Case {
        int fade, pause;
    };
    for (Case c : {Case{out, -1}, Case{0, -1}, Case{in, 1}}) {
        fade = c.fade;
        pause_ = c.pause;
        Cls();
        EXPECT_EQ(press(500, 400, 2, 1, 500, 400, 1), 0) << c.fade << " " << c.pause;
        EXPECT_EQ(fireleft, 1);
        Screen s = grab();
        EXPECT_EQ(s.r(500, 400), 200);   // still drawn
    }
}

TEST_F(TextButtonTest, MissingPictureNeverReacts)
{
    ddbutt3[3] = nullptr;
    EXPECT_EQ(press(500, 400, 3, 1, 500, 400, 1), 0);
    EXPECT_EQ(press(500, 400, 99, 1, 500, 400, 1), 0);
    EXPECT_EQ(press(500, 400, -1, 1, 500, 400, 1), 0);
    EXPECT_EQ(fireleft, 1);
}

TEST_F(TextButtonTest, VolumeKnobHeldInTheOptionsPopup)
{
    leftdown = 1;
    ingameshow = popoptions;
    EXPECT_EQ(press(300, 300, 5, 1, 300, 300, 1), 4);   // takes precedence over the click
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(press(300, 300, 5, 1, 300, 300, 0), 4);
    EXPECT_EQ(press(300, 300, 2, 1, 300, 300, 0), 2);   // only picture 5
    ingameshow = 0;
    EXPECT_EQ(press(300, 300, 5, 1, 300, 300, 0), 2);
    ingameshow = popoptions;
    leftdown = 0;
    EXPECT_EQ(press(300, 300, 5, 1, 300, 300, 0), 2);
}

TEST_F(TextButtonTest, HighlightAndDrawingState)
{
    // Not hovered: the plate as it is; hovered: lightened by a second,
    // additive draw at 0.15 of the alpha.
    SetAlpha(1.0f);
    press(500, 400, 2, 1, 0, 0, 0);
    EXPECT_EQ(grab().r(500, 400), 200);
    Cls();
    press(500, 400, 2, 1, 500, 400, 0);
    EXPECT_NEAR(grab().r(500, 400), 200 + 200 * 0.15, 1.5);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    // A popup fading in at alpha 0.5: the highlight at 0.075.
    Cls();
    SetAlpha(0.5f);
    press(500, 400, 2, 1, 500, 400, 0);
    EXPECT_NEAR(grab().r(500, 400), 100 + 200 * 0.075, 1.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
}

TEST_F(TextButtonTest, LabelIsCentredInTheButtonFont)
{
    // Font 1 (button pictures 2..5) with cells marking their left edges.
    ddfont[1] = marker_strip(26, 26);
    ddbutt3[2] = nullptr;   // only the label, on black
    butt3(500, 400, 2, 1, S("AA"));
    // Width 24, centred on x - 2 = 498: cells at 486 and 498, y 390 - 4.
    Screen s = grab();
    EXPECT_EQ(lit_columns(s, 390), (std::vector<int>{486, 498}));
    EXPECT_FALSE(s.lit(486, 385));
    EXPECT_TRUE(s.lit(486, 386));
}
