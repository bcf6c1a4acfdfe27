// Glyph lists and font tables, and the generated font strips and digit sheets
// measured against them: every glyph's ink ends exactly at its listed width.
#include "support/text_support.h"

#include <set>
#include <string>

namespace {

// Fills the glyph list l and the width list w for size 16 or 20; any other size gives the 24 list.
void fill_list(int size)
{
    if (size == 16) buchstaben_comicstrip_16();
    else if (size == 20) buchstaben_comicstrip_20();
    else buchstaben_comicstrip_24();
}

// font is the font number, cellw by cellh the cell of each of the 260 frames, and list the glyph
// list size whose widths the strip must match.
struct StripInfo {
    int font;
    const char* file;
    int cellw, cellh;
    int list;
};

// Strips come in pairs sharing cell size and list (fonts 1 and 2, 3 and 4, 6 and 7), which
// FamiliesShareWidthsButNotColours relies on by pairing index k with k + 1.
const StripInfo kStrips[] = {
    {1, "fbuttonsmall.png", 26, 26, 20}, {2, "ftext.png", 26, 26, 20}, {3, "fbuttonbig.png", 28, 28, 24},
    {4, "fhead.png", 28, 28, 24},        {6, "ftext3.png", 20, 19, 16}, {7, "ftext2.png", 20, 19, 16},
};

// Columns of a frame that hold ink (alpha above 0): first and one past the
// last; first >= end for an empty frame.
void ink_columns(const TImage& img, int frame, int* first, int* end)
{
    TPixmap p = LockImage(img, frame, 1, 0);
    *first = p.width;
    *end = 0;
    // Starting first at the width and end at 0 means an empty frame leaves first >= end; ink in
    // columns 3 to 9 gives first 3 and end 10.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.pixels[y * p.pitch + x * 4 + 3] > 0) {
                *first = std::min(*first, x);
                *end = std::max(*end, x + 1);
            }
    UnlockImage(img, frame);
}

bool frame_empty(const TImage& img, int frame)
{
    int first = 0, end = 0;
    ink_columns(img, frame, &first, &end);
    return first >= end;
}

class TextFontTableTest : public TextFixture {};
class TextFontStripTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        start_platform();
    }
    TImage load_strip(const std::string& file, int cw, int ch, int count)
    {
        // The strip loads with automatic mid handles off, so frames are taken from the cell's
        // top-left, and the setting is switched back on afterwards for later loads.
        AutoMidHandle(0);
        TImage img = LoadAnimImage(build_data("texts/" + file), cw, ch, count);
        AutoMidHandle(1);
        return img;
    }
};

}  // namespace

TEST_F(TextFontTableTest, SpaceAdvances)
{
    // Space advances by font: with the advance being width less 2, or less 1 for fonts 3 and 4,
    // font 1's space of width 6 in the 20 list gives 4, font 3's 7 in the 24 list gives 6 and font
    // 6's 5 in the 16 list gives 3; fonts 0 and 5 have no entry.
    const int expected[8] = {0, 4, 4, 6, 6, 0, 3, 3};
    for (int f = 0; f <= 7; ++f) EXPECT_EQ(letterw2[f][32], expected[f]) << "font " << f;
    // Space sits in slot 260 of every list.
    for (int f : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(letterzeiger[f][32], 260);
}

TEST_F(TextFontTableTest, DollarSignUsesItsLaterCell)
{
    // '$' holds slots 101 and 187; only in the 24 list do their widths differ, 15 and 14, so the
    // 13 of fonts 3 and 4 shows they use 187. Fonts 1 and 6 get 12 less 2 and 10 less 2 from
    // either slot.
    EXPECT_EQ(letterw2[3][36], 13);
    EXPECT_EQ(letterw2[4][36], 13);
    EXPECT_EQ(letterzeiger[3][36], 187);
    EXPECT_EQ(letterw2[1][36], 10);
    EXPECT_EQ(letterw2[6][36], 8);
}

TEST_F(TextFontTableTest, FixedRowsOfTheGlyphLists)
{
    struct Row {
        int slot;
        int code;
        int w16, w20, w24;
    };
    // Each row fixes a slot's character, the same in every list, and its width in the 16, 20 and
    // 24 lists.
    const Row rows[] = {
        {1, 65, 11, 14, 16},    {9, 73, 6, 6, 7},       {23, 87, 14, 16, 20},  {38, 105, 6, 7, 7},
        {42, 109, 13, 17, 19},  {59, 48, 11, 12, 13},   {60, 49, 7, 9, 9},     {81, 46, 6, 7, 7},
        {101, 36, 10, 12, 15},  {142, 339, 17, 20, 24}, {187, 36, 10, 12, 14}, {205, 1046, 16, 16, 16},
        {243, 1065, 18, 18, 18}, {257, 64, 14, 16, 18}, {260, 32, 5, 6, 7},
    };
    for (int size : {16, 20, 24}) {
        fill_list(size);
        // Every list reports 260 slots.
        EXPECT_EQ(maxunibuch, 260);
        for (const Row& r : rows) {
            EXPECT_EQ(l[r.slot], String(1, char16_t(r.code))) << "slot " << r.slot;
            EXPECT_EQ(w[r.slot], size == 16 ? r.w16 : size == 20 ? r.w20 : r.w24) << "slot " << r.slot << " size " << size;
        }
    }
}

TEST_F(TextFontTableTest, SlotsAndWidthRanges)
{
    // Six slots are empty, leaving 254 filled ones.
    const std::set<int> empty_slots = {94, 144, 145, 170, 258, 259};
    std::vector<String> chars16;
    std::vector<int> widths[3];
    int k = 0;
    for (int size : {16, 20, 24}) {
        fill_list(size);
        // The widest glyph is as wide as the list's size, except in the 16 list, whose widest is
        // 18; the narrowest is 5 in each.
        const int maxw = size == 16 ? 18 : size;
        int filled = 0, lo = 99, hi = 0;
        for (int j = 1; j <= 260; ++j) {
            // widths[k] keeps all 260 widths of list k, slot j at index j - 1, for the comparison
            // below.
            widths[k].push_back(w[j]);
            if (empty_slots.count(j)) {
                EXPECT_TRUE(l[j].empty()) << j;
                continue;
            }
            ASSERT_EQ(l[j].size(), 1u) << j;
            ++filled;
            lo = std::min(lo, w[j]);
            hi = std::max(hi, w[j]);
        }
        EXPECT_EQ(filled, 254);
        EXPECT_EQ(lo, 5) << size;
        EXPECT_EQ(hi, maxw) << size;
        // The 16 list's characters are kept, and the 20 and 24 lists must hold the same ones slot
        // by slot.
        if (size == 16) chars16.assign(l + 1, l + 261);
        else EXPECT_EQ(chars16, std::vector<String>(l + 1, l + 261));   // the same characters in every list
        ++k;
    }
    // Cyrillic letters, parentheses, semicolon, apostrophe and vertical bar
    // are as wide in all three lists.
    fill_list(16);
    for (int j = 1; j <= 260; ++j) {
        const int c = l[j].empty() ? 0 : l[j][0];
        // Slots 193 to 256 are the Cyrillic cells.
        const bool same = (j >= 193 && j <= 256) || c == '(' || c == ')' || c == ';' || c == '\'' || c == '|';
        if (!same) continue;
        EXPECT_EQ(widths[0][j - 1], widths[1][j - 1]) << j;
        EXPECT_EQ(widths[0][j - 1], widths[2][j - 1]) << j;
    }
    EXPECT_EQ(widths[0][76 - 1], 6);   // (
    EXPECT_EQ(widths[0][85 - 1], 9);   // ;
    EXPECT_EQ(widths[0][88 - 1], 6);   // '
    EXPECT_EQ(widths[0][93 - 1], 5);   // |
}

TEST_F(TextFontTableTest, CharactersWithoutGlyphs)
{
    // Codes that must map to no cell and no advance in any of the six fonts, including 0, 1500 and
    // the range 128 to 159 added next.
    std::vector<int> codes = {94, 96, 160, 166, 169, 172, 173, 174, 176, 177, 178, 179, 181, 183, 185, 188, 189, 190,
                              215, 247, 1025, 1105, 0, 1500};
    for (int c = 128; c <= 159; ++c) codes.push_back(c);
    for (int f : {1, 2, 3, 4, 6, 7})
        for (int c : codes) {
            EXPECT_EQ(letterzeiger[f][c], 0) << "font " << f << " code " << c;
            EXPECT_EQ(letterw2[f][c], 0) << "font " << f << " code " << c;
        }
    for (int f : {0, 5})
        for (int c = 0; c <= 1500; ++c) ASSERT_EQ(letterzeiger[f][c] + letterw2[f][c], 0) << f << " " << c;
    // Cells whose characters lie beyond the table are never pointed at.
    for (int f : {1, 2, 3, 4, 6, 7})
        for (int c = 0; c <= 1500; ++c) {
            const int z = letterzeiger[f][c];
            // Slot 101 is the earlier '$' cell that code 36 passes over for 187; it and the other
            // listed cells must never be a pointer target in any font.
            EXPECT_FALSE(z == 95 || z == 184 || (z >= 173 && z <= 181) || z == 101) << f << " " << c;
        }
}

TEST_F(TextFontTableTest, CyrillicCells)
{
    for (int f : {1, 2, 3, 4, 6, 7}) {
        // Codes 1040 to 1103 point into cells 193 to 256, and '@' (64) into cell 257.
        EXPECT_EQ(letterzeiger[f][1040], 193);
        EXPECT_EQ(letterzeiger[f][1103], 256);
        EXPECT_EQ(letterzeiger[f][1072], 194);
        EXPECT_EQ(letterzeiger[f][64], 257);
    }
}

TEST_F(TextFontTableTest, AdvanceIsWidthLessTwoOrOne)
{
    for (int f : {1, 2, 3, 4, 6, 7}) {
        // Fonts 1 and 2 use the 20 list, 3 and 4 the 24 list, 6 and 7 the 16 list, as in kStrips.
        fill_list(f <= 2 ? 20 : f <= 4 ? 24 : 16);
        for (int c = 0; c < 1500; ++c) {
            const int z = letterzeiger[f][c];
            if (z == 0) continue;
            EXPECT_EQ(letterw[f][c], w[z]);
            // The advance is the cell width less 1 for fonts 3 and 4 and less 2 for the others: a
            // glyph of width 14 steps 13 or 12.
            EXPECT_EQ(letterw2[f][c], w[z] - ((f == 3 || f == 4) ? 1 : 2));
        }
    }
}

TEST_F(TextFontStripTest, StripsMatchTheWidthLists)
{
    for (const StripInfo& s : kStrips) {
        SCOPED_TRACE(s.file);
        // Frame j - 1 of the strip is slot j of the list.
        TImage img = load_strip(s.file, s.cellw, s.cellh, 260);
        ASSERT_TRUE(img);
        EXPECT_EQ(ImageWidth(img), s.cellw);
        EXPECT_EQ(ImageHeight(img), s.cellh);
        ASSERT_EQ(ImageFrames(img), 260);
        fill_list(s.list);
        int measured = 0;
        for (int j = 1; j <= 260; ++j) {
            const int cellframe = j - 1;
            // Empty slots and the space slot must have blank frames.
            if (l[j].empty() || l[j][0] == u' ') {
                EXPECT_TRUE(frame_empty(img, cellframe)) << "cell " << j << " should be empty";
                continue;
            }
            int first = 0, end = 0;
            ink_columns(img, cellframe, &first, &end);
            // The ink's end column must equal the listed width exactly, so text laid out by the
            // widths meets the drawn glyphs.
            EXPECT_EQ(end, w[j]) << "cell " << j << " (code " << int(l[j][0]) << ")";
            EXPECT_LT(first, end) << "cell " << j;
            // Ink begins at the left edge, or close to it for a glyph
            // narrower than its width.
            EXPECT_LE(first, w[j] / 2) << "cell " << j;
            ++measured;
        }
        // 253 glyphs are measured: the 254 filled slots less the space in slot 260.
        EXPECT_EQ(measured, 253);
    }
}

TEST_F(TextFontStripTest, FamiliesShareWidthsButNotColours)
{
    // k runs 0, 2, 4, comparing each strip with its partner in kStrips.
    for (int k = 0; k < 6; k += 2) {
        TImage a = load_strip(kStrips[k].file, kStrips[k].cellw, kStrips[k].cellh, 260);
        TImage b = load_strip(kStrips[k + 1].file, kStrips[k + 1].cellw, kStrips[k + 1].cellh, 260);
        ASSERT_TRUE(a && b);
        // The letter A (cell 1): same ink columns, different colour.
        int fa = 0, ea = 0, fb = 0, eb = 0;
        ink_columns(a, 0, &fa, &ea);
        ink_columns(b, 0, &fb, &eb);
        EXPECT_EQ(ea, eb);
        TPixmap pa = LockImage(a, 0, 1, 0), pb = LockImage(b, 0, 1, 0);
        // diff sums the absolute differences of every RGBA byte of the two 'A' frames, which share
        // one cell size.
        long diff = 0;
        for (int y = 0; y < pa.height; ++y)
            for (int x = 0; x < pa.width * 4; ++x) diff += std::abs(pa.pixels[y * pa.pitch + x] - pb.pixels[y * pb.pitch + x]);
        UnlockImage(a, 0);
        UnlockImage(b, 0);
        EXPECT_GT(diff, 1000) << kStrips[k].file << " and " << kStrips[k + 1].file << " look alike";
    }
}

TEST_F(TextFontStripTest, GlyphsSitOnOneBaseline)
{
    // Capitals start about 4 pixels below the cell top (where a text's y
    // lies) and the x of a small letter does not reach below them.
    for (const StripInfo& s : kStrips) {
        SCOPED_TRACE(s.file);
        TImage img = load_strip(s.file, s.cellw, s.cellh, 260);
        ASSERT_TRUE(img);
        // Unlike ink_columns this counts only pixels above alpha 128, so soft edges do not move
        // the top and bottom rows.
        auto rows = [&](int slot, int* top, int* bottom) {
            TPixmap p = LockImage(img, slot - 1, 1, 0);
            *top = p.height;
            *bottom = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    if (p.pixels[y * p.pitch + x * 4 + 3] > 128) {
                        *top = std::min(*top, y);
                        *bottom = std::max(*bottom, y + 1);
                    }
            UnlockImage(img, slot - 1);
        };
        int ht = 0, hb = 0, xt = 0, xb = 0, gt = 0, gb = 0;
        rows(8, &ht, &hb);    // H
        rows(53, &xt, &xb);   // x
        rows(36, &gt, &gb);   // g
        EXPECT_GE(ht, 2);
        EXPECT_LE(ht, 6);
        // H and x ending on the same row is the shared baseline; the g must reach below it yet
        // stay inside the cell.
        EXPECT_EQ(hb, xb);    // one baseline
        EXPECT_GT(xt, ht);
        EXPECT_GT(gb, hb);    // descender
        EXPECT_LE(gb, s.cellh);
    }
}

TEST_F(TextFontStripTest, DigitSheets)
{
    struct Sheet {
        const char* file;
        // cell is the square frame size and rowframes the number of frames in one colour row;
        // minus says whether frame 12 of a row holds a minus sign.
        int cell, rowframes;
        bool minus;
    };
    for (const Sheet& s : {Sheet{"colornumbers.png", 30, 13, true}, Sheet{"colornumbersbig.png", 40, 12, false}}) {
        SCOPED_TRACE(s.file);
        TImage img = load_strip(s.file, s.cell, s.cell, 108);
        ASSERT_TRUE(img);
        ASSERT_EQ(ImageFrames(img), 108);
        EXPECT_EQ(ImageWidth(img), s.cell);
        uint32_t previous_colour = 0;
        for (int digitframe = 0; digitframe < 108; ++digitframe) {
            const int k = digitframe % s.rowframes;
            // Within a row, frames 0 to 9 are the digits and frame 12 is the minus where there is
            // one: in colornumbers frame 25 is k 12, a minus, and frame 23 is k 10, empty.
            const bool drawn = k <= 9 || (k == 12 && s.minus);
            EXPECT_EQ(frame_empty(img, digitframe), !drawn) << "frame " << digitframe;
            if (!drawn) continue;
            // A digit stays within the 12 (14) pixel step plus its outline,
            // around the middle of its cell.
            int first = 0, end = 0;
            ink_columns(img, digitframe, &first, &end);
            const double centre = (first + end) / 2.0;
            EXPECT_NEAR(centre, s.cell / 2.0, 2.0) << "frame " << digitframe;
            // The ink is at most half the cell plus 4 wide: 19 columns in the 30 sheet, 24 in the
            // 40 sheet.
            EXPECT_LE(end - first, s.cell / 2 + 4) << "frame " << digitframe;
            // Each colour row has its own colour: the mean of the digit 8's
            // opaque pixels.
            if (k == 8) {
                TPixmap p = LockImage(img, digitframe, 1, 0);
                long sum[3] = {0, 0, 0}, n = 0;
                for (int y = 0; y < p.height; ++y)
                    for (int x = 0; x < p.width; ++x) {
                        const uint8_t* px = p.pixels + y * p.pitch + x * 4;
                        if (px[3] < 255) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += px[c];
                        ++n;
                    }
                UnlockImage(img, digitframe);
                ASSERT_GT(n, 0);
                // The mean red, green and blue of the opaque pixels are packed as 0xRRGGBB and
                // must differ from the previous row's 8.
                const uint32_t colour = uint32_t((sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n));
                EXPECT_NE(colour, previous_colour) << "frame " << frame;
                previous_colour = colour;
            }
        }
    }
}

// The capital I of the text fonts is a full dark stem from its top to the
// baseline: pressed into its narrow width, a serifed I thinned to a faint
// line between two bars and read as "!" beside an apostrophe ("I'm").
TEST_F(TextFontStripTest, TheCapitalIOfTheTextFontsHasAFullStem)
{
    for (const StripInfo& s : kStrips) {
        if (s.font != 2 && s.font != 7) continue;   // brown letters on a cream halo
        SCOPED_TRACE(s.file);
        TImage img = load_strip(s.file, s.cellw, s.cellh, 260);
        ASSERT_TRUE(img);
        // Rows of dark letter colour in the darkest column of a cell.
        auto stem = [&](int slot) {
            TPixmap p = LockImage(img, slot - 1, 1, 0);
            int best = 0;
            for (int x = 0; x < p.width; ++x) {
                int n = 0;
                for (int y = 0; y < p.height; ++y) {
                    const uint8_t* c = &p.pixels[y * p.pitch + x * 4];
                    // A pixel counts as stem when nearly opaque and dark, its channels summing
                    // below 330; the best column's count is the stem's height in rows.
                    if (c[3] > 200 && c[0] + c[1] + c[2] < 330) ++n;
                }
                best = std::max(best, n);
            }
            UnlockImage(img, slot - 1);
            return best;
        };
        const int h = stem(8);   // the H's stems
        // The I's stem may be at most 2 rows shorter than the H's.
        EXPECT_GE(stem(9), h - 2) << "the I";
    }
}
