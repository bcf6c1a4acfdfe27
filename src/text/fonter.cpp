// The bitmap fonts, text output and the rising score numbers.
//
// Six fonts in three size families draw every text of the game. A font is a
// strip picture of 260 cells, one glyph to a cell, and per character code the
// cell of its glyph and its advance. Each family has one glyph list, fixed
// below: which character stands in which cell and how wide its glyph is. The
// data generator draws the strips from these same lists, so a glyph in a strip
// is always exactly as wide as the game believes.
//
// Text is laid out letter by letter into a queue of 200 letters and drawn and
// emptied in one pass before each drawing call returns, so nothing carries
// over between calls. A glyph cell is drawn through its top-left corner with
// the current drawing state, 4 pixels above the text's y.
//
// The rising score numbers are the amounts won or lost on the game screen:
// each rises from where it was earned, eases out, rocks two flattened glows
// behind it and fades over its last 40 frames; bigger amounts use bigger
// digits and live longer.
#include "text/fonter.h"

#include <cmath>

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "text/glyphlist.h"

String l[1501];
int w[1501];
int maxunibuch = 0;

int letterzeiger[8][1501];
int letterw[8][1501];
int letterw2[8][1501];
int fontcellw[8];
int fontcellh[8];
TImage ddfont[8];
TImage ddcolornumbers;
TImage ddcolornumbersbig;

int buch[201];
namespace {
float buchx[201];   // top-left corner of the glyph cell
float buchy[201];
int buchf[201];   // font; 0 in a free slot
int buchz[201];   // glyph cell to draw; 0 = none
int bb = 0;   // queue slot taken last
}  // namespace

int cnn[21];
int cnx[21];
float cny[21];
float cnzy[21];
int cna[21];
int cnr[21];
int cns[21];

// ---------------------------------------------------------------------------
// Glyph lists

namespace {

const int glyphslots = 260;

// The character of each glyph cell 1..260 (Unicode code points), 0 for an
// empty cell; the same in all three lists. Capitals, umlauts, small letters,
// digits, punctuation, accented Latin letters, currency signs, typographic
// quotes (never drawn: their codes are above the table), Cyrillic capitals
// each followed by its small letter, the at sign and, last, the space.
const int glyphcode[glyphslots + 1] = {
    0,
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74,  // 1-10
    75, 76, 77, 78, 79, 80, 81, 82, 83, 84,  // 11-20
    85, 86, 87, 88, 89, 90, 196, 214, 220, 97,  // 21-30
    98, 99, 100, 101, 102, 103, 104, 105, 106, 107,  // 31-40
    108, 109, 110, 111, 112, 113, 114, 115, 116, 117,  // 41-50
    118, 119, 120, 121, 122, 228, 246, 252, 48, 49,  // 51-60
    50, 51, 52, 53, 54, 55, 56, 57, 223, 33,  // 61-70
    34, 167, 37, 38, 47, 40, 41, 61, 63, 44,  // 71-80
    46, 45, 35, 43, 59, 58, 95, 39, 42, 126,  // 81-90
    60, 62, 124, 0, 8364, 123, 91, 93, 125, 92,  // 91-100
    36, 170, 186, 180, 193, 225, 201, 233, 205, 237,  // 101-110
    211, 243, 218, 250, 221, 253, 352, 353, 184, 199,  // 111-120
    231, 168, 203, 235, 207, 239, 376, 255, 192, 224,  // 121-130
    200, 232, 204, 236, 210, 242, 217, 249, 198, 230,  // 131-140
    338, 339, 175, 0, 0, 305, 197, 229, 216, 248,  // 141-150
    195, 227, 209, 241, 213, 245, 194, 226, 202, 234,  // 151-160
    206, 238, 212, 244, 219, 251, 182, 161, 191, 0,  // 161-170
    171, 187, 8216, 8217, 8218, 8220, 8221, 8222, 8226, 8249,  // 171-180
    8250, 164, 162, 8364, 163, 165, 36, 222, 254, 208,  // 181-190
    240, 383, 1040, 1072, 1041, 1073, 1042, 1074, 1043, 1075,  // 191-200
    1044, 1076, 1045, 1077, 1046, 1078, 1047, 1079, 1048, 1080,  // 201-210
    1049, 1081, 1050, 1082, 1051, 1083, 1052, 1084, 1053, 1085,  // 211-220
    1054, 1086, 1055, 1087, 1056, 1088, 1057, 1089, 1058, 1090,  // 221-230
    1059, 1091, 1060, 1092, 1061, 1093, 1062, 1094, 1063, 1095,  // 231-240
    1064, 1096, 1065, 1097, 1066, 1098, 1067, 1099, 1068, 1100,  // 241-250
    1069, 1101, 1070, 1102, 1071, 1103, 64, 0, 0, 32,  // 251-260
};

// Width of each glyph in pixels as drawn in its cell, per size family. Most
// were measured from the strips' own face and outline; the letters A, I, W,
// i, m, the digits 0 and 1, the full stop, both dollar signs, the oe
// ligature, the Cyrillic Zhe and Shcha, the at sign and the space have widths
// of their own that the strips are drawn to, and the parentheses (6), the
// semicolon (9), the apostrophe (6), the vertical bar (5) and every Cyrillic
// letter are as wide in all three lists.
const int glyphwidth16[glyphslots + 1] = {
    0,
    11, 11, 11, 11, 11, 11, 13, 12, 6, 10,  // 1-10
    10, 10, 15, 11, 12, 10, 13, 11, 11, 11,  // 11-20
    12, 11, 14, 12, 12, 12, 11, 12, 12, 9,  // 21-30
    10, 10, 10, 10, 9, 10, 9, 6, 7, 9,  // 31-40
    5, 13, 10, 10, 10, 9, 8, 9, 9, 9,  // 41-50
    10, 12, 11, 10, 10, 9, 10, 9, 11, 7,  // 51-60
    9, 10, 9, 10, 10, 10, 10, 10, 10, 5,  // 61-70
    7, 9, 12, 11, 9, 6, 6, 9, 10, 5,  // 71-80
    6, 8, 12, 9, 9, 5, 11, 6, 8, 11,  // 81-90
    9, 9, 5, 0, 11, 8, 7, 7, 8, 10,  // 91-100
    10, 7, 8, 6, 11, 9, 11, 10, 8, 6,  // 101-110
    12, 10, 12, 9, 12, 10, 11, 9, 6, 11,  // 111-120
    10, 8, 11, 10, 8, 8, 12, 10, 11, 9,  // 121-130
    11, 10, 8, 6, 12, 10, 12, 9, 17, 14,  // 131-140
    18, 17, 8, 0, 0, 5, 11, 9, 12, 10,  // 141-150
    11, 10, 11, 10, 12, 10, 11, 9, 11, 10,  // 151-160
    8, 8, 12, 10, 12, 9, 10, 5, 10, 0,  // 161-170
    11, 11, 5, 5, 5, 8, 8, 8, 6, 7,  // 171-180
    7, 10, 10, 11, 12, 10, 10, 10, 10, 12,  // 181-190
    9, 9, 12, 9, 10, 10, 10, 9, 9, 7,  // 191-200
    12, 11, 9, 10, 16, 14, 9, 8, 10, 9,  // 201-210
    10, 9, 11, 10, 11, 10, 12, 10, 10, 9,  // 211-220
    12, 10, 10, 9, 10, 10, 10, 8, 11, 9,  // 221-230
    11, 10, 13, 13, 11, 10, 12, 10, 10, 9,  // 231-240
    15, 13, 18, 14, 13, 11, 13, 11, 10, 9,  // 241-250
    10, 8, 15, 13, 10, 9, 14, 0, 0, 5,  // 251-260
};

const int glyphwidth20[glyphslots + 1] = {
    0,
    14, 12, 13, 12, 12, 12, 15, 13, 6, 11,  // 1-10
    12, 11, 17, 12, 13, 12, 14, 12, 12, 13,  // 11-20
    13, 13, 16, 14, 14, 13, 13, 13, 13, 11,  // 21-30
    11, 11, 11, 11, 10, 11, 10, 7, 8, 11,  // 31-40
    5, 17, 11, 11, 11, 11, 9, 10, 10, 10,  // 41-50
    11, 14, 12, 11, 11, 11, 11, 10, 12, 9,  // 51-60
    11, 11, 11, 11, 11, 11, 11, 11, 11, 5,  // 61-70
    8, 10, 14, 13, 10, 6, 6, 10, 11, 6,  // 71-80
    7, 9, 14, 10, 9, 6, 13, 6, 9, 12,  // 81-90
    11, 11, 5, 0, 13, 8, 7, 7, 8, 11,  // 91-100
    12, 8, 9, 7, 13, 11, 12, 11, 9, 7,  // 101-110
    13, 11, 13, 10, 14, 11, 12, 10, 7, 13,  // 111-120
    11, 9, 12, 11, 9, 9, 14, 11, 13, 11,  // 121-130
    12, 11, 9, 7, 13, 11, 13, 10, 20, 16,  // 131-140
    20, 20, 8, 0, 0, 5, 13, 11, 13, 11,  // 141-150
    13, 11, 12, 11, 13, 11, 13, 11, 12, 11,  // 151-160
    9, 9, 13, 11, 13, 10, 12, 5, 11, 0,  // 161-170
    12, 12, 6, 6, 6, 9, 9, 9, 7, 8,  // 171-180
    8, 11, 11, 13, 14, 11, 12, 11, 11, 14,  // 181-190
    10, 10, 12, 9, 10, 10, 10, 9, 9, 7,  // 191-200
    12, 11, 9, 10, 16, 14, 9, 8, 10, 9,  // 201-210
    10, 9, 11, 10, 11, 10, 12, 10, 10, 9,  // 211-220
    12, 10, 10, 9, 10, 10, 10, 8, 11, 9,  // 221-230
    11, 10, 13, 13, 11, 10, 12, 10, 10, 9,  // 231-240
    15, 13, 18, 14, 13, 11, 13, 11, 10, 9,  // 241-250
    10, 8, 15, 13, 10, 9, 16, 0, 0, 6,  // 251-260
};

const int glyphwidth24[glyphslots + 1] = {
    0,
    16, 14, 15, 14, 14, 14, 17, 16, 7, 13,  // 1-10
    14, 13, 19, 14, 15, 14, 17, 14, 14, 15,  // 11-20
    16, 15, 20, 16, 16, 15, 15, 15, 16, 12,  // 21-30
    13, 13, 13, 13, 11, 13, 12, 7, 10, 12,  // 31-40
    6, 19, 13, 13, 13, 12, 11, 12, 11, 12,  // 41-50
    13, 16, 14, 13, 13, 12, 13, 12, 13, 9,  // 51-60
    13, 13, 12, 13, 13, 13, 13, 13, 13, 7,  // 61-70
    9, 12, 16, 15, 12, 6, 6, 11, 13, 7,  // 71-80
    7, 11, 17, 11, 9, 7, 15, 6, 10, 14,  // 81-90
    12, 12, 5, 0, 15, 10, 9, 9, 10, 13,  // 91-100
    15, 10, 10, 8, 15, 12, 14, 13, 11, 8,  // 101-110
    15, 13, 16, 12, 16, 13, 14, 12, 8, 15,  // 111-120
    13, 11, 14, 13, 11, 11, 16, 13, 15, 12,  // 121-130
    14, 13, 11, 8, 15, 13, 16, 12, 23, 18,  // 131-140
    23, 24, 10, 0, 0, 6, 15, 12, 15, 13,  // 141-150
    15, 13, 14, 13, 15, 13, 15, 12, 14, 13,  // 151-160
    11, 11, 15, 13, 16, 12, 14, 7, 13, 0,  // 161-170
    14, 14, 7, 7, 7, 10, 10, 10, 8, 9,  // 171-180
    9, 13, 13, 15, 16, 13, 14, 13, 13, 16,  // 181-190
    12, 12, 12, 9, 10, 10, 10, 9, 9, 7,  // 191-200
    12, 11, 9, 10, 16, 14, 9, 8, 10, 9,  // 201-210
    10, 9, 11, 10, 11, 10, 12, 10, 10, 9,  // 211-220
    12, 10, 10, 9, 10, 10, 10, 8, 11, 9,  // 221-230
    11, 10, 13, 13, 11, 10, 12, 10, 10, 9,  // 231-240
    15, 13, 18, 14, 13, 11, 13, 11, 10, 9,  // 241-250
    10, 8, 15, 13, 10, 9, 18, 0, 0, 7,  // 251-260
};

// Fills l and w slot by slot; an empty slot is skipped and stays empty.
void fill_glyph_list(const int* widths)
{
    int counter = 1;
    for (int j = 1; j <= glyphslots; ++j) {
        if (glyphcode[j] != 0) {
            l[counter] = String(1, char16_t(glyphcode[j]));
            w[counter] = widths[j];
        }
        counter += 1;
    }
    maxunibuch = counter - 1;
}

bool validfont(int f) { return f >= 0 && f <= 7; }

// Advance of character code c in font f; 0 for a code above the table or a
// font that does not exist.
int advance(int f, int c)
{
    if (!validfont(f) || c < 0 || c > lettmax) return 0;
    return letterw2[f][c];
}

}  // namespace

void buchstaben_comicstrip_16() { fill_glyph_list(glyphwidth16); }
void buchstaben_comicstrip_20() { fill_glyph_list(glyphwidth20); }
void buchstaben_comicstrip_24() { fill_glyph_list(glyphwidth24); }

void initfont(int nr, int dx, int dy)
{
    if (!validfont(nr)) return;
    fontcellw[nr] = dx;
    fontcellh[nr] = dy;
    for (int j = 1; j <= maxunibuch; ++j) {
        if (l[j].empty()) continue;
        const int c = l[j][0];
        // Characters beyond the table are never drawn.
        if (c >= lettmax) continue;
        letterzeiger[nr][c] = j;
        letterw[nr][c] = w[j];
        letterw2[nr][c] = (nr == 3 || nr == 4) ? w[j] - 1 : w[j] - 2;
    }
}

void buildfonttables()
{
    buchstaben_comicstrip_20();
    initfont(1, 26, 26);
    initfont(2, 26, 26);
    buchstaben_comicstrip_24();
    initfont(3, 28, 28);
    initfont(4, 28, 28);
    buchstaben_comicstrip_16();
    initfont(6, 20, 19);
    initfont(7, 20, 19);
}

void loadfonts()
{
    where = "loadfonts()";
    buildfonttables();
    schriftentod();
    AutoMidHandle(0);
    ddfont[1] = LoadAnimIm(datapath + "texts/fbuttonsmall.png", fontcellw[1], fontcellh[1], 260);
    ddfont[2] = LoadAnimIm(datapath + "texts/ftext.png", fontcellw[2], fontcellh[2], 260);
    ddfont[3] = LoadAnimIm(datapath + "texts/fbuttonbig.png", fontcellw[3], fontcellh[3], 260);
    ddfont[4] = LoadAnimIm(datapath + "texts/fhead.png", fontcellw[4], fontcellh[4], 260);
    ddfont[6] = LoadAnimIm(datapath + "texts/ftext3.png", fontcellw[6], fontcellh[6], 260);
    ddfont[7] = LoadAnimIm(datapath + "texts/ftext2.png", fontcellw[7], fontcellh[7], 260);
    ddcolornumbers = LoadAnimIm(datapath + "texts/colornumbers.png", 30, 30, 108);
    ddcolornumbersbig = LoadAnimIm(datapath + "texts/colornumbersbig.png", 40, 40, 108);
    AutoMidHandle(1);
}

void schriftentod()
{
    for (int i = 1; i <= buchmax; ++i) buchtod(i);
}

void buchtod(int i)
{
    if (i < 0 || i > buchmax) return;
    buch[i] = -1;
    buchf[i] = 0;
}

// ---------------------------------------------------------------------------
// Text output

int textbreite(const String& s, int gr)
{
    int d = 0;
    for (char16_t ch : s) d += advance(gr, ch);
    return d;
}

int breiten(const String& s, int gr)
{
    if (s.empty()) return 0;
    return advance(gr, s[0]);
}

int instbuch(float x, float y, int f, const String& s, int gr)
{
    (void)f;
    if (s.empty()) return 0;
    do {
        bb += 1;
    } while (bb < buchmax && buch[bb] != -1);
    if (bb > buchmax) bb = buchmax;
    const int c = s[0];
    if (c > lettmax) return 0;
    if (!validfont(gr)) {
        // A font that does not exist has no glyphs: the letter takes its
        // slot, no room and draws nothing.
        buchz[bb] = 0;
        buchf[bb] = 0;
        buch[bb] = c;
        buchx[bb] = x;
        buchy[bb] = y - 4;
        return 0;
    }
    buchz[bb] = letterzeiger[gr][c];
    buchf[bb] = gr;
    buch[bb] = c;
    buchx[bb] = x;
    buchy[bb] = y - 4;
    return letterw2[gr][c];
}

void outss()
{
    if (buch[1] != -1 && validfont(buchf[1]) && ddfont[buchf[1]]) {
        for (int i = 1; i <= buchmax; ++i) {
            if (buch[i] == -1) continue;
            if (buchz[i] < 1 || buchz[i] > 257) continue;
            if (buchx[i] <= -40) continue;
            if (!validfont(buchf[i]) || !ddfont[buchf[i]]) continue;
            DrawImage(ddfont[buchf[i]], buchx[i], buchy[i], buchz[i] - 1);
        }
    }
    for (int i = 1; i <= buchmax; ++i) buchtod(i);
}

namespace {

// Left edge of a text of width d for the alignment; false for an alignment
// that does not exist.
bool text_origin(float x, int d, int align, float* origin)
{
    if (align == 1) *origin = x;
    else if (align == 2) *origin = x - d;
    else if (align == 3) *origin = x - d / 2;
    else return false;
    return true;
}

// Queues the characters 0 .. count - 1 of s from `origin`, one after the
// other. The queue holds 200 letters, so only the first 200 characters of a
// longer text are drawn.
void queue_text(const String& s, float origin, float y, int size, int count)
{
    int pen = 0;
    int n = static_cast<int>(s.size());
    if (count < n) n = count;
    if (n > buchmax) n = buchmax;
    for (int i = 0; i < n; ++i) pen += instbuch(origin + pen, y, 1, s.substr(i, 1), size);
}

}  // namespace

void textout(const String& s, float x, float y, int align, int size)
{
    bb = 0;
    const int d = textbreite(s, size);
    float origin = 0.0f;
    if (text_origin(x, d, align, &origin)) queue_text(s, origin, y, size, static_cast<int>(s.size()));
    outss();
}

int activetextout(const String& s, int x, float y, int align, int size)
{
    bb = 0;
    int result = 0;
    const int d = textbreite(s, size);
    const float a = GetAlpha();
    float origin = 0.0f;
    if (!text_origin(static_cast<float>(x), d, align, &origin)) {
        outss();
        return 0;
    }
    bool inside_x = false;
    if (align == 1) inside_x = x < mx && mx < x + d;
    else if (align == 2) inside_x = x - d < mx && mx < x;
    else inside_x = x - d / 2 < mx && mx < x + d / 2;
    if (inside_x && y - 3 < my && my < y + 22) {
        result = 2;
        if (fireleft == 1) result = 3;
    }
    queue_text(s, origin, y, size, static_cast<int>(s.size()));
    SetAlpha(result == 0 ? a * 0.5f : a);
    outss();
    SetAlpha(a);
    return result;
}

void textout_beeptext(const String& s, float x, float y, int align, int size, int beepcount)
{
    bb = 0;
    const int d = textbreite(s, size);
    float origin = 0.0f;
    if (beepcount > 0 && text_origin(x, d, align, &origin)) queue_text(s, origin, y, size, beepcount);
    outss();
}

// ---------------------------------------------------------------------------
// Rising score numbers

namespace {

// Frames a number lives, by its value.
int colornumber_lifetime(int n)
{
    if (n <= 100) return 50;
    if (n <= 299) return 70;
    if (n <= 999) return 80;
    return 100;
}

// Draws digits and coin; the small and big forms differ only in these.
struct DigitForm {
    const TImage* sheet;
    int rowframes;     // frames of one colour row
    int halfstep;      // x moves this much right per digit before drawing
    int step;          // and this much left after each digit
    int dy;            // cell top above the anchor
    float coinscale;
    int coindx, coindy;
};

void numberout(const DigitForm& form, int n, int x, int y, int a)
{
    const int x0 = x;
    const int anchory = y;
    x -= 26;
    y -= form.dy;
    // 64 bits, so that the most negative int has an absolute value too.
    long long v = n;
    const bool negative = v < 0;
    if (negative) v = -v;
    int digits = 1;
    for (long long t = v; t >= 10 && digits < 9; t /= 10) digits += 1;
    const TImage& sheet = *form.sheet;
    if (sheet) {
        const int frames = ImageFrames(sheet);
        x += form.halfstep * digits;
        long long t = v;
        // A frame beyond the end of the sheet (the short last colour row)
        // draws nothing.
        auto cell = [&](int frameno) {
            if (frameno >= 0 && frameno < frames) DrawImage(sheet, static_cast<float>(x), static_cast<float>(y), frameno);
        };
        for (int i = 1; i <= digits; ++i) {
            cell(form.rowframes * (a - 1) + static_cast<int>(t % 10));
            t /= 10;
            x -= form.step;
        }
        if (negative) cell(form.rowframes * (a - 1) + 12);
    }
    SetScale(form.coinscale, form.coinscale);
    sdrawimage(ddcoin, static_cast<float>(x0 + form.coindx), static_cast<float>(anchory + form.coindy));
    SetScale(1.0f, 1.0f);
}

const DigitForm smalldigits = {&ddcolornumbers, 13, 6, 12, 17, 0.6f, 22, 2};
const DigitForm bigdigits = {&ddcolornumbersbig, 12, 7, 14, 19, 0.8f, 30, 5};

}  // namespace

void colornumbersout(int n, int x, int y, int a) { numberout(smalldigits, n, x, y, a); }

void colornumbersout_big(int n, int x, int y, int a) { numberout(bigdigits, n, x, y, a); }

void inst_color_numbers(int n, int x, float y, int a, int size)
{
    int slot = 20;
    for (int i = 1; i <= 19; ++i) {
        if (cnn[i] == 0) {
            slot = i;
            break;
        }
    }
    cnn[slot] = n;
    cnr[slot] = 0;
    cnx[slot] = x;
    cny[slot] = y;
    cna[slot] = a;
    cnzy[slot] = y - 100;
    if (cnzy[slot] < 20) cnzy[slot] = 20;
    cns[slot] = size;
}

void draw_color_numbers()
{
    const float alpha = GetAlpha();
    for (int i = 1; i <= 20; ++i) {
        if (cnn[i] == 0) continue;
        const int k = colornumber_lifetime(cnn[i]);
        float fadef = 1.0f;
        if (cnr[i] > k - 40) {
            fadef = (k - cnr[i]) * 0.025f;
            if (fadef < 0.0f) fadef = 0.0f;
            if (fadef > 1.0f) fadef = 1.0f;
        }
        cny[i] -= (cny[i] - cnzy[i]) * 0.1f;
        SetAlpha(fadef * alpha);
        const TImage glow = (cna[i] >= 1 && cna[i] <= 9) ? ddglo[cna[i]] : TImage();
        const float rock = 6.0f * Sin(5.0f * cnr[i]);
        SetScale(1.0f, 0.5f);
        SetRotation(rock);
        sdrawimage(glow, static_cast<float>(cnx[i]), cny[i]);
        SetScale(-1.0f, 0.5f);
        SetRotation(-rock);
        sdrawimage(glow, static_cast<float>(cnx[i]), cny[i]);
        SetScale(1.0f, 1.0f);
        SetBlend(ALPHABLEND);
        SetRotation(0.0f);
        if (cns[i] == 2) colornumbersout_big(cnn[i], cnx[i], static_cast<int>(cny[i]), cna[i]);
        else colornumbersout(cnn[i], cnx[i], static_cast<int>(cny[i]), cna[i]);
        cnr[i] += 1;
        if (cnr[i] > k) cnn[i] = 0;
    }
    SetAlpha(alpha);
}
