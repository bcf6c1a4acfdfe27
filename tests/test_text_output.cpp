// Text output read back from the screen: where each glyph cell starts for the
// three alignments, characters that take no room or draw nothing, the link
// text's hit box and alpha, the typed-out text, the 200-letter queue, and
// text in a real generated font.
#include "support/text_support.h"

#include <string>

namespace {

class TextOutputTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        start_screen();
        // Each cell of these strips is one white column at its left edge.
        for (int f : {1, 2, 3, 4, 6, 7}) ddfont[f] = marker_strip(fontcellw[f], fontcellh[f]);
    }

    // Left edges of the glyph cells drawn on row y (cells reach from y - 4).
    std::vector<int> cells_on(int y)
    {
        Screen s = grab();
        return lit_columns(s, y);
    }

    void clear()
    {
        ResetDrawingState();
        Cls();
    }
};

String repeat(char16_t c, int n) { return String(static_cast<size_t>(n), c); }

}  // namespace

TEST_F(TextOutputTest, MeasuresAsTheSumOfAdvances)
{
    EXPECT_EQ(textbreite(S(""), 1), 0);
    EXPECT_EQ(textbreite(S("A"), 1), 12);
    EXPECT_EQ(textbreite(S("Ai"), 1), 12 + 5);
    EXPECT_EQ(textbreite(S("A A"), 3), 15 + 6 + 15);
    EXPECT_EQ(textbreite(S("A^\x85" "A"), 1), 24);   // no glyph: no room
    EXPECT_EQ(textbreite(String(u"A\u0640A"), 1), 24);   // beyond the table: no room
    EXPECT_EQ(textbreite(S("Farm"), 5), 0);
    EXPECT_EQ(textbreite(S("Farm"), 0), 0);
    EXPECT_EQ(textbreite(S("Farm"), 9), 0);
    EXPECT_EQ(breiten(S("A"), 1), 12);
    EXPECT_EQ(breiten(S(" "), 6), 3);
    EXPECT_EQ(breiten(S(""), 6), 0);
}

TEST_F(TextOutputTest, AlignmentsPlaceTheCells)
{
    struct Case {
        const char* text;
        int font, align, x;
        std::vector<int> starts;
    };
    // Font 1: A advances 12, i 5; font 3: A 15, space 6.
    const Case cases[] = {
        {"Ai", 1, 1, 300, {300, 312}},
        {"Ai", 1, 2, 300, {283, 295}},              // origin + 17 = x
        {"Ai", 1, 3, 300, {292, 304}},              // width 17: starts 8 left of x
        {"AA", 1, 3, 300, {288, 300}},              // width 24: 12 left
        {"A A", 3, 3, 500, {482, 503}},             // width 36: 18 left; the space is not drawn
        {"A", 1, 4, 300, {}},                       // no such alignment
        {"A", 1, 0, 300, {}},
    };
    for (const Case& c : cases) {
        clear();
        textout(S(c.text), static_cast<float>(c.x), 200, c.align, c.font);
        EXPECT_EQ(cells_on(200), c.starts) << c.text << " align " << c.align;
    }
}

TEST_F(TextOutputTest, CellTopIsFourPixelsAboveY)
{
    textout(S("A"), 100, 200, 1, 1);
    Screen s = grab();
    EXPECT_FALSE(s.lit(100, 195));
    EXPECT_TRUE(s.lit(100, 196));
    EXPECT_TRUE(s.lit(100, 196 + 25));
    EXPECT_FALSE(s.lit(100, 196 + 26));
}

TEST_F(TextOutputTest, CharactersWithoutRoomOrGlyph)
{
    struct Case {
        String text;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {String(u"A\u0640A"), {100, 112}},   // above 1500: no slot, no room
        {String(u"A\u05dcA"), {100, 112}},   // exactly 1500: a slot, but no glyph and no room
        {String(u"\u0640AA"), {}},           // a first character above 1500: nothing at all is drawn
        {String(u"\u05dcAA"), {100, 112}},   // 1500 first: slot 1 is in use, so the rest draws
        {S("A^A"), {100, 112}},              // circumflex: no glyph
        {S("A\x80\x9f" "A"), {100, 112}},    // codes 128 to 159
        {S(""), {}},
    };
    for (const Case& c : cases) {
        clear();
        textout(c.text, 100, 200, 1, 1);
        EXPECT_EQ(cells_on(200), c.starts) << ToUtf8(c.text);
    }
    // A font without a strip (5) draws nothing.
    clear();
    textout(S("AAA"), 100, 200, 1, 5);
    EXPECT_TRUE(cells_on(200).empty());
    // A font whose strip is missing draws nothing but measures.
    clear();
    ddfont[1] = nullptr;
    textout(S("AAA"), 100, 200, 1, 1);
    EXPECT_TRUE(cells_on(200).empty());
    EXPECT_EQ(textbreite(S("AAA"), 1), 36);
}

TEST_F(TextOutputTest, QueueIsEmptyAfterEveryCall)
{
    textout(S("Hello farm"), 100, 200, 1, 1);
    for (int i = 1; i <= buchmax; ++i) EXPECT_EQ(buch[i], -1) << i;
    activetextout(S("Hello"), 100, 200, 1, 1);
    textout_beeptext(S("Hello"), 100, 200, 1, 1, 3);
    for (int i = 1; i <= buchmax; ++i) EXPECT_EQ(buch[i], -1) << i;
}

TEST_F(TextOutputTest, OnlyTheFirst200CharactersOfALongTextAreDrawn)
{
    // Font 6: i advances 4.
    textout(repeat(u'i', 250), 0, 200, 1, 6);
    const std::vector<int> starts = cells_on(200);
    ASSERT_EQ(starts.size(), 200u);
    EXPECT_EQ(starts.front(), 0);
    EXPECT_EQ(starts.back(), 199 * 4);
}

TEST_F(TextOutputTest, TypedTextDrawsItsFirstLettersWhereTheWholeTextHasThem)
{
    textout(S("Hello farm"), 400, 200, 3, 2);
    const std::vector<int> full = cells_on(200);
    ASSERT_EQ(full.size(), 9u);   // the space is not drawn

    struct Case {
        int beepcount;
        size_t cells;
    };
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{-5, 0}, Case{6, 5}, Case{10, 9}, Case{99, 9}}) {
        clear();
        textout_beeptext(S("Hello farm"), 400, 200, 3, 2, c.beepcount);
        const std::vector<int> typed = cells_on(200);
        EXPECT_EQ(typed, std::vector<int>(full.begin(), full.begin() + c.cells)) << c.beepcount;
    }
}

TEST_F(TextOutputTest, LinkHitBoxAndAlpha)
{
    // "AA" in font 1 at x 300, y 200: 24 wide.
    struct Case {
        int align, mx, my, fire;
        int result;
    };
    const Case cases[] = {
        {1, 301, 200, 0, 2},  {1, 300, 200, 0, 0},  {1, 323, 200, 0, 2}, {1, 324, 200, 0, 0},
        {1, 310, 197, 0, 0},  {1, 310, 198, 0, 2},  {1, 310, 221, 0, 2}, {1, 310, 222, 0, 0},
        {2, 277, 200, 0, 2},  {2, 276, 200, 0, 0},  {2, 300, 200, 0, 0}, {3, 289, 200, 0, 2},
        {3, 288, 200, 0, 0},  {3, 311, 200, 0, 2},  {3, 312, 200, 0, 0}, {1, 310, 200, 1, 3},
        {1, 300, 200, 1, 0},  {7, 310, 200, 1, 0},
    };
    for (const Case& c : cases) {
        clear();
        mx = c.mx;
        my = c.my;
        fireleft = c.fire;
        SetAlpha(1.0f);
        const int r = activetextout(S("AA"), 300, 200, c.align, 1);
        EXPECT_EQ(r, c.result) << "align " << c.align << " at " << c.mx << "," << c.my;
        EXPECT_EQ(fireleft, c.fire);   // the click is left for the caller
        EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
        if (c.align < 1 || c.align > 3) continue;
        // Not hovered: drawn at half the alpha.
        const std::vector<int> starts = cells_on(200);
        ASSERT_FALSE(starts.empty());
        Screen s = grab();
        const int v = s.r(starts[0], 200);
        if (c.result == 0) EXPECT_NEAR(v, 128, 2);
        else EXPECT_EQ(v, 255);
    }
}

TEST_F(TextOutputTest, RealFontDrawsInItsColours)
{
    AutoMidHandle(0);
    ddfont[4] = LoadAnimImage(build_data("texts/fhead.png"), 28, 28, 260);
    ddfont[7] = LoadAnimImage(build_data("texts/ftext2.png"), 20, 19, 260);
    AutoMidHandle(1);
    ASSERT_TRUE(ddfont[4] && ddfont[7]);
    clear();
    textout(S("Paused"), 512, 300, 3, 4);
    textout(S("Click to go on"), 512, 390, 3, 7);
    Screen s = grab();
    int headline = 0, text = 0;
    int hx0 = 1024, hx1 = 0;
    for (int y = 296; y < 324; ++y)
        for (int x = 0; x < 1024; ++x)
            if (s.lit(x, y)) {
                ++headline;
                hx0 = std::min(hx0, x);
                hx1 = std::max(hx1, x + 1);
            }
    for (int y = 386; y < 405; ++y)
        for (int x = 0; x < 1024; ++x)
            if (s.lit(x, y)) ++text;
    EXPECT_GT(headline, 300);
    EXPECT_GT(text, 200);
    // Centred on 512 within a pixel or two (the last glyph's outline reaches
    // past its advance).
    const int d = textbreite(S("Paused"), 4);
    EXPECT_EQ(hx0, 512 - d / 2);
    EXPECT_NEAR(hx1, 512 - d / 2 + d, 2);
    // Nothing outside the two rows of cells.
    for (int x = 0; x < 1024; ++x) EXPECT_FALSE(s.lit(x, 290)) << x;
}
