// Rising score numbers: slots, lifetimes, the rise to y 20, the fade over the
// last 40 frames, which digit frames are drawn where (read back from the
// screen with sheets whose frames carry their own number), frames beyond the
// short sheet, and the coin.
#include "support/text_support.h"

#include <map>
#include <set>

#include "farm/effects.h"
#include "match3/match3mix-leftright.h"

namespace {

// A digit sheet of `count` square cells, each filled with red = its frame
// number and green 200, so the screen shows which frame lies where.
TImage numbered_sheet(int cell, int count)
{
    AutoMidHandle(0);
    TImage img = CreateImage(cell, cell, count);
    AutoMidHandle(1);
    for (int f = 0; f < count; ++f) {
        TPixmap p = LockImage(img, f);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                uint8_t* px = p.pixels + y * p.pitch + x * 4;
                px[0] = uint8_t(f);
                px[1] = 200;
                px[2] = 0;
                px[3] = 255;
            }
        UnlockImage(img, f);
    }
    return img;
}

class TextNumbersTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        start_screen();
        ddcoin = nullptr;
        for (auto& g : ddglo) g = nullptr;
    }
    void TearDown() override
    {
        ddcoin = nullptr;
        for (auto& g : ddglo) g = nullptr;
        TextFixture::TearDown();
    }

    // Frame shown at each x of row y (-1 where nothing is drawn).
    std::map<int, int> frames_on(int y, const std::vector<int>& xs)
    {
        Screen s = grab();
        std::map<int, int> m;
        for (int x : xs) m[x] = s.g(x, y) == 200 ? s.r(x, y) : -1;
        return m;
    }
};

// Frames until the slot frees itself.
int frames_alive(int n)
{
    inst_color_numbers(n, 500, 400.0f, 7, n >= 100 ? 2 : 1);
    int count = 0;
    while (cnn[1] != 0 && count < 1000) {
        draw_color_numbers();
        ++count;
    }
    return count;
}

}  // namespace

TEST_F(TextNumbersTest, Lifetimes)
{
    struct Case {
        int value;
        int lifetime;
    };
    const Case cases[] = {{5, 50},   {100, 50},  {101, 70},  {299, 70},    {300, 80},
                          {999, 80}, {1000, 100}, {25000, 100}, {-200, 50}, {-5000, 50}};
    for (const Case& c : cases) EXPECT_EQ(frames_alive(c.value), c.lifetime + 1) << c.value;
}

TEST_F(TextNumbersTest, RisesATenthOfTheWayEachFrameAndNeverAboveTwenty)
{
    struct Case {
        float y, target;
    };
    for (Case c : {Case{500, 400}, Case{100, 20}, Case{50, 20}, Case{10, 20}}) {
        cnn[1] = 0;
        inst_color_numbers(10, 300, c.y, 4, 1);
        EXPECT_FLOAT_EQ(cnzy[1], c.target);
        draw_color_numbers();
        EXPECT_NEAR(cny[1], c.y - (c.y - c.target) * 0.1f, 1e-3) << c.y;
        for (int i = 0; i < 45; ++i) draw_color_numbers();
        EXPECT_NEAR(cny[1], c.target, std::abs(c.y - c.target) * 0.01f + 1e-3) << c.y;
    }
}

TEST_F(TextNumbersTest, SlotsAndTheLastSlot)
{
    inst_color_numbers(0, 100, 300, 1, 1);   // a value of 0 shows nothing
    EXPECT_EQ(cnn[1], 0);
    for (int i = 1; i <= 19; ++i) inst_color_numbers(i, 100, 300, 1, 1);
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(cnn[i], i);
    inst_color_numbers(77, 100, 300, 2, 1);
    EXPECT_EQ(cnn[20], 77);
    inst_color_numbers(88, 120, 350, 3, 2);
    EXPECT_EQ(cnn[20], 88);   // every new number replaces slot 20
    EXPECT_EQ(cnx[20], 120);
    EXPECT_EQ(cna[20], 3);
    EXPECT_EQ(cns[20], 2);
    EXPECT_EQ(cnr[20], 0);
    cnn[4] = 0;
    inst_color_numbers(99, 100, 300, 1, 1);
    EXPECT_EQ(cnn[4], 99);   // the first free slot
}

TEST_F(TextNumbersTest, FadesOverItsLastFortyFrames)
{
    // A sheet of white cells: the digit's brightness is the fade.
    AutoMidHandle(0);
    ddcolornumbers = CreateImage(30, 30, 108);
    AutoMidHandle(1);
    for (int f = 0; f < 108; ++f) {
        TPixmap p = LockImage(ddcolornumbers, f);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30 * 4; ++x) p.pixels[y * p.pitch + x] = 255;
        UnlockImage(ddcolornumbers, f);
    }
    inst_color_numbers(5, 500, 300.0f, 7, 1);   // lives 50 frames
    std::map<int, int> seen;
    for (int age = 0; age <= 50; ++age) {
        ResetDrawingState();
        Cls();
        const float before = GetAlpha();
        draw_color_numbers();
        EXPECT_FLOAT_EQ(GetAlpha(), before);
        Screen s = grab();
        seen[age] = s.r(490, static_cast<int>(cny[1]) - 10 + 1);
    }
    for (int age = 0; age <= 10; ++age) EXPECT_EQ(seen[age], 255) << age;
    EXPECT_NEAR(seen[11], 0.975 * 255, 1.5);
    EXPECT_NEAR(seen[30], 0.5 * 255, 1.5);
    EXPECT_NEAR(seen[49], 0.025 * 255, 1.5);
    EXPECT_EQ(seen[50], 0);
    EXPECT_EQ(cnn[1], 0);
}

TEST_F(TextNumbersTest, SmallDigitFramesAndTheMinusSign)
{
    ddcolornumbers = numbered_sheet(30, 108);
    // -200 in colour row 8 at the anchor (500, 300): cells 30 wide, 12 apart,
    // from the right: 0 at x 492, 0 at 480, 2 at 468, the minus sign at 456,
    // tops at y 283. Each cell is drawn over the one before, so the last
    // column of every cell still shows it.
    colornumbersout(-200, 500, 300, 8);
    const auto m = frames_on(290, {455, 456, 485, 497, 509, 521, 522});
    EXPECT_EQ(m.at(455), -1);
    EXPECT_EQ(m.at(456), 103);   // the minus sign
    EXPECT_EQ(m.at(485), 103);
    EXPECT_EQ(m.at(497), 93);    // 2
    EXPECT_EQ(m.at(509), 91);    // 0
    EXPECT_EQ(m.at(521), 91);    // 0
    EXPECT_EQ(m.at(522), -1);
    Screen s = grab();
    EXPECT_FALSE(s.lit(470, 282));
    EXPECT_TRUE(s.lit(470, 283));
    EXPECT_TRUE(s.lit(470, 312));
    EXPECT_FALSE(s.lit(470, 313));
}

TEST_F(TextNumbersTest, BigDigitFrames)
{
    ddcolornumbersbig = numbered_sheet(40, 108);
    // 1234 in colour row 2: cells 40 wide, 14 apart, 4 at x 502, 3 at 488,
    // 2 at 474, 1 at 460, tops at y 281.
    colornumbersout_big(1234, 500, 300, 2);
    const auto m = frames_on(300, {459, 460, 499, 513, 527, 541, 542});
    EXPECT_EQ(m.at(459), -1);
    EXPECT_EQ(m.at(460), 13);   // 1
    EXPECT_EQ(m.at(499), 13);
    EXPECT_EQ(m.at(513), 14);   // 2
    EXPECT_EQ(m.at(527), 15);   // 3
    EXPECT_EQ(m.at(541), 16);   // 4
    EXPECT_EQ(m.at(542), -1);
    Screen s = grab();
    EXPECT_FALSE(s.lit(470, 280));
    EXPECT_TRUE(s.lit(470, 281));
}

TEST_F(TextNumbersTest, NoMoreThanNineDigits)
{
    ddcolornumbers = numbered_sheet(30, 108);
    colornumbersout(1234567890, 500, 300, 1);
    // Nine cells 12 apart, the lowest digit rightmost: 2 3 4 5 6 7 8 9 0;
    // the last column of each cell shows it.
    std::vector<int> xs;
    for (int i = 0; i < 9; ++i) xs.push_back(500 - 26 + 6 * 9 - 12 * i + 29);
    const auto m = frames_on(290, xs);
    const int expected[9] = {0, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.at(xs[i]), expected[i]) << i;
    Screen s = grab();
    EXPECT_TRUE(s.lit(xs[8] - 29, 290));
    EXPECT_FALSE(s.lit(xs[8] - 30, 290));
}

TEST_F(TextNumbersTest, FramesBeyondTheShortSheetDrawNothing)
{
    ddcolornumbers = numbered_sheet(30, 108);
    struct Case {
        int value;
        std::set<int> frames;   // frames that show
    };
    const Case cases[] = {
        {10, {105, 104}},          // the one award in colour 9
        {3, {107}},
        {45, {}},                  // frames 108 and 109 do not exist
        {-3, {107}},               // its minus sign would be frame 116
        {14, {105}},               // 4 would be frame 108
    };
    for (const Case& c : cases) {
        ResetDrawingState();
        Cls();
        colornumbersout(c.value, 500, 300, 9);
        Screen s = grab();
        std::set<int> shown;
        for (int x = 400; x < 600; ++x)
            if (s.g(x, 290) == 200) shown.insert(s.r(x, 290));
        EXPECT_EQ(shown, c.frames) << c.value;
    }
}

TEST_F(TextNumbersTest, CoinIsDrawnEvenWithoutDigits)
{
    AutoMidHandle(1);
    ddcoin = CreateImage(10, 10);   // centre handle
    TPixmap p = LockImage(ddcoin);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) p.pixels[y * p.pitch + x] = 255;
    UnlockImage(ddcoin);
    colornumbersout(42, 500, 300, 1);
    colornumbersout_big(420, 700, 300, 1);
    Screen s = grab();
    // Small: scale 0.6 about (522, 302), 6 x 6; big: scale 0.8 about (730, 305), 8 x 8.
    EXPECT_TRUE(s.lit(522, 302));
    EXPECT_TRUE(s.lit(519, 299));
    EXPECT_FALSE(s.lit(516, 302));
    EXPECT_FALSE(s.lit(526, 302));
    EXPECT_TRUE(s.lit(730, 305));
    EXPECT_TRUE(s.lit(726, 301));
    EXPECT_FALSE(s.lit(735, 305));
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
}

TEST_F(TextNumbersTest, DrawingLeavesAlphaBlendScaleOneNoRotation)
{
    ddcolornumbers = numbered_sheet(30, 108);
    inst_color_numbers(12, 300, 300, 2, 1);
    SetAlpha(0.8f);
    SetBlend(LIGHTBLEND);
    SetRotation(30.0f);
    SetScale(2.0f, 2.0f);
    draw_color_numbers();
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.8f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_FLOAT_EQ(GetRotation(), 0.0f);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
}
