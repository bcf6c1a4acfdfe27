// The help illustrations. Most teach a rule of the board: a small 3 x 3
// board before a move, the help arrow, and the same board after it, drawn
// with the game's own item, moss, mark, hint-arrow and pointer pictures, so
// the player sees exactly what the board will show. The others bring on the
// farm's characters: an animal with its order, the mole, the fox, the sky
// sheep, the hive, the apple tree, the hen with her eggs and the scarecrow.
//
// Every picture stands about the screen's middle, above the dialog's text
// panel; the boards left, right or in the middle of it. A picture that
// changes the scale, rotation, alpha or blend mode sets them back before it
// ends, so the dialog goes on drawing as it was.
#include "frontend/helppictures.h"

#include <cmath>

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frontend/map.h"
#include "frontend/uipictures.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {

float deg(float d) { return d * 3.14159265f / 180.0f; }

void draw(const TImage& im, float x, float y) { sdrawimage(im, x, y); }

// A board written as the pictures need it: nine items in reading order
// ('-' for none), the marked cells as digits, the nine backgrounds ('0'
// none, '1' moss, '2'..'9' a glow ring; "" for none at all), one hint
// arrow (picture, edge) and the pointer's cell.
void board(int x, int y, const char* items, const char* marks, const char* backs, int arrow = 0, int edge = 0,
           int cursor = 0)
{
    int a[10] = {}, b[10] = {}, k[10] = {}, p[13] = {};
    for (int i = 1; i <= 9; ++i) {
        const char c = items[i - 1];
        a[i] = c >= '1' && c <= '9' ? c - '0' : 0;
        if (backs[0] != '\0') k[i] = backs[i - 1] - '0';
    }
    for (const char* m = marks; *m; ++m) b[*m - '0'] = 1;
    if (edge >= 1 && edge <= 12) p[edge] = arrow;
    drawneuner(x, y, a, b, k, p, cursor);
}

// The arrow from the board before a move to the board after it.
void helparrow(int x, int y) { draw(ddhelparrow, x, y - 100); }

// An animal picture with its shadow drawn first, `below` pixels lower.
void animal(int kind, int row, int f, float x, float y, float below)
{
    draw(ddanimalshadow[kind], x, y + below);
    draw(ddanimal[kind][row][f], x, y);
}

// The sheep in its order pose.
void sheep(float x, float y) { animal(::sheep, 3, 1, x, y, 30); }

// n power-up tokens of item kind t stacked beside the guide animal, the
// top one (of three) where the next button sends one up from.
void tokens(int x, int y, int n, int t)
{
    draw(dditem[t], x + 238, y + 210);
    draw(dditem[t], x + 238, y + 170);
    if (n == 3) draw(dditem[t], x + 238, y + 130);
}

// The first sub-page of a power-up topic: a token dropped through the board
// to its floor, the column above it closing up behind it.
void tokenfalls(int x, int y, int t)
{
    board(x - 130, y - 100, "3434-2111", "", "000000222", 0, 0, 9);
    SetScale(0.3f, 0.3f);
    draw(ddsunglow, x - 130, y - 100);
    SetScale(1, 1);
    draw(dditem[t], x - 130, y - 100);
    board(x + 130, y - 100, "3-34-21-1", "", "");
    SetScale(0.3f, 0.3f);
    draw(ddsunglow, x + 130, y - 28);
    SetScale(1, 1);
    draw(dditem[t], x + 130, y - 28);
    draw(dditem[4], x + 130, y - 76);
    draw(dditem[1], x + 130, y - 124);
    helparrow(x, y);
    tokens(x, y, 3, t);
}

void topic1(int x, int y, int s, float al)
{
    if (s == 1) {
        board(x - 130, y - 100, "313221312", "69", "", 4, 10, 9);
        board(x + 130, y - 100, "313---311", "", "000444000");
        helparrow(x, y);
    } else if (s == 2) {
        // Cleared items fly to the sheep that asked for them.
        board(x - 130, y - 100, "131312122", "689", "000004044", 0, 0, 9);
        sheep(x + 130, y - 100);
        SetScale(0.6f, 0.6f);
        draw(ddglo[4], x + 110, y - 30);
        SetScale(1, 1);
        draw(dditem[2], x + 110, y - 30);
        draw(dditem[3], x + 150, y - 30);
        SetBlend(LIGHTBLEND);
        SetAlpha(0.5f * al);
        for (int i = 1; i <= 25; ++i) {
            SetRotation(45.0f * i);
            SetScale(0.4f + 0.2f * std::sin(deg(66.0f * i)), 0.4f + 0.2f * std::cos(deg(125.0f * i)));
            draw(ddgl[4], x - 57 + 6 * i, std::trunc(y - 52 + 2 * i - 40 * std::sin(deg(2.0f * i))));
        }
        SetScale(1, 1);
        SetRotation(0);
        SetAlpha(al);
        SetBlend(ALPHABLEND);
    } else if (s == 3) {
        board(x - 130, y - 100, "343421112", "69", "010010010", 3, 10, 9);
        board(x + 130, y - 100, "343422---", "", "010010444");
        draw(ddhelptileexpl, x + 130, y - 52);
        helparrow(x, y);
    } else if (s == 4) {
        // The patience heart over a waiting order.
        sheep(x, y - 100);
        draw(dditem[2], x - 20, y - 30);
        draw(dditem[3], x + 20, y - 30);
        draw(ddheart, x, y - 170);
    }
}

void powerup2(int x, int y, int t)
{
    if (t == 2) {
        // The dog runs the order to the sheep.
        sheep(x - 130, y - 80);
        animal(::sheep, 2, 3, x + 130, y - 95, 45);
        draw(ddhelparrow, x, y - 50);
        tokens(x, y, 2, 13);
    } else if (t == 3) {
        // The cat's pointer has taken the middle item.
        board(x, y - 100, "3434-2151", "", "010040010", 0, 0, 5);
        draw(ddhelptileexpl, x, y - 100);
        draw(ddcursorcat, x + 69, y - 14);
        tokens(x, y, 2, 14);
    } else if (t == 5) {
        // The cock's crow shakes the moss off three cells.
        board(x, y - 100, "3434-2151", "", "400040004");
        static const int cells[3][2] = {{-48, -148}, {0, -100}, {48, -52}};
        static const float scales[3][3] = {{1.0f, 0.7f, 0.4f}, {1.2f, 0.9f, 0.6f}, {1.0f, 0.7f, 0.4f}};
        for (int c = 0; c < 3; ++c)
            for (float sc : scales[c]) {
                SetScale(sc, sc);
                draw(ddsound, x + cells[c][0], y + cells[c][1]);
            }
        SetScale(1, 1);
        for (const auto& c : cells) draw(ddhelptileexpl, x + c[0], y + c[1]);
        tokens(x, y, 2, 15);
    } else if (t == 6) {
        // The pig's stamp changes items into others.
        board(x - 130, y - 100, "123454321", "", "");
        board(x + 130, y - 100, "225255111", "", "445455222");
        helparrow(x, y);
        tokens(x, y, 2, 16);
    }
}

void topic4(int x, int y, int s)
{
    if (s == 1) {
        // A line beside a stone breaks it.
        board(x - 130, y - 100, "1231721-1", "147", "", 0, 0, 7);
        board(x + 130, y - 100, "4231-22-1", "", "000070000");
        draw(ddhelpstoneexpl, x + 130, y - 100);
        helparrow(x, y);
    } else if (s == 2) {
        // Five cleared at once leave a bomb behind.
        board(x - 130, y - 100, "421412444", "14789", "", 0, 0, 9);
        board(x + 130, y - 100, "321312-32", "", "", 0, 0, 7);
        SetScale(0.3f, 0.3f);
        draw(ddsunglow, x + 82, y - 52);
        SetScale(1, 1);
        draw(dditem[10], x + 82, y - 52);
        helparrow(x, y);
    }
}

// A stage's row of level buttons with their medals, the last one glowing
// under the pointer.
void topic7(int x, int y, float al)
{
    draw(ddstagemap, x, y - 100);
    SetBlend(ALPHABLEND);
    SetScale(1, 1);
    static const int medal[11] = {0, 4, 4, 3, 4, 2, 2, 3, 1, 1, 1};
    for (int i = 1; i <= 10; ++i) draw(ddlevels[medal[i]], x - 237 + 43 * i, y - 100);
    SetBlend(LIGHTBLEND);
    SetAlpha(0.2f * al);
    draw(ddlevels[1], x + 193, y - 100);
    SetAlpha(al);
    SetBlend(ALPHABLEND);
    for (int i = 1; i <= 10; ++i) textout(gamtext(10, i), x - 239 + 43 * i, y - 106, 3, 7);
    draw(ddcursor, x + 215, y - 60);
}

// The mole, blinking its second walking frame for 5 frames in every 200.
void topic8(int x, int y, int s)
{
    const int f = frame % 200 >= 1 && frame % 200 <= 5 ? 2 : 1;
    if (s == 1) {
        draw(ddanimalshadow[mole], x, y - 83);
        draw(ddanimal[mole][2][f], x, y - 100);
    } else if (s == 2) {
        SetScale(-1, 1);
        draw(ddanimalshadow[mole], x - 100, y - 83);
        draw(ddanimal[mole][2][f], x - 100, y - 100);
        SetScale(1, 1);
        draw(ddcursor, x - 70, y - 70);
        helparrow(x, y);
        draw(ddhelpmoleexpl, x + 100, y - 100);
    }
}

void topic9(int x, int y)
{
    SetScale(-1, 1);
    draw(ddanimalshadow[fox], x - 50, y - 120);
    draw(ddanimal[fox][3][1], x - 70, y - 130);
    SetScale(1, 1);
    draw(ddanimalshadow[hen], x + 70, y - 45);
    draw(ddanimal[hen][1][1], x + 70, y - 70);
}

void topic10(int x, int y, float al)
{
    SetScale(-1, 1);
    draw(ddskysheep[1], x, y - 100);
    SetScale(1, 1);
    SetBlend(LIGHTBLEND);
    SetAlpha(0.3f * al);
    static const float puff[5][3] = {{1.0f, -38, -63}, {1.0f, 35, -63}, {0.7f, -5, -75}, {0.7f, -45, -95}, {0.5f, -25, -85}};
    for (const auto& p : puff) {
        SetScale(p[0], p[0]);
        draw(ddcloud, x + p[1], y + p[2]);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(al);
    SetScale(1, 1);
}

void topic11(int x, int y)
{
    draw(ddhiveshadow[1], x - 80, y - 100);
    draw(ddhive, x - 80, y - 100);
    draw(ddbee[1], x + 30, y - 100);
    draw(ddgl[4], x + 32, y - 82);
    draw(ddbee[2], x + 110, y - 70);
    draw(ddgl[1], x + 112, y - 52);
    draw(ddbee[3], x + 140, y - 130);
    draw(ddgl[3], x + 142, y - 112);
}

void topic12(int x, int y, float al)
{
    draw(ddtree[1], x, y - 100);
    // Apples hanging in the crown, some turned the other way.
    draw(ddapple[0][0], x - 22, y - 167);
    draw(ddapple[1][0], x, y - 124);
    SetScale(-1, 1);
    draw(ddapple[0][0], x + 70, y - 140);
    draw(ddapple[1][0], x + 40, y - 107);
    SetScale(1, 1);
    draw(ddapple[1][0], x + 24, y - 163);
    SetScale(-1, 1);
    draw(ddapple[0][0], x - 50, y - 110);
    draw(ddapple[1][0], x - 51, y - 147);
    SetScale(1, 1);
    // Fallen apples in the grass, the last one glowing under the pointer.
    SetRotation(55);
    draw(ddapple[0][1], x - 55, y - 35);
    SetRotation(180);
    draw(ddapple[0][1], x - 5, y - 25);
    SetRotation(155);
    draw(ddapple[1][1], x + 45, y - 30);
    SetBlend(LIGHTBLEND);
    SetAlpha(0.3f * al);
    draw(ddapple[1][1], x + 45, y - 30);
    SetAlpha(al);
    SetBlend(ALPHABLEND);
    SetRotation(0);
    draw(ddcursor, x + 65, y);
}

void topic13(int x, int y)
{
    animal(hen, 3, 1, x, y - 100, 24);
    draw(ddegg[1], x - 40, y - 85);
    SetRotation(45);
    draw(ddegg[2], x + 40, y - 85);
    SetRotation(0);
    animal(chick, 1, 1, x + 20, y - 45, 15);
}

void topic14(int x, int y)
{
    draw(ddscarecrow[1], x - 100, y - 100);
    draw(ddbirdfly[1], x + 100, y - 150);
    animal(mole, 2, 1, x + 50, y - 50, 17);
    draw(ddanimalshadow[fox], x + 175, y - 20);
    draw(ddanimal[fox][2][3], x + 180, y - 50);
}

}  // namespace

int drawneuner(int x, int y, const int a[10], const int b[10], const int k[10], const int p[13], int c)
{
    const float al = GetAlpha();
    auto cx = [x](int n) { return static_cast<float>(x + 48 * ((n - 1) % 3 - 1)); };
    auto cy = [y](int n) { return static_cast<float>(y + 48 * ((n - 1) / 3 - 1)); };
    draw(ddniner, x, y);
    for (int n = 1; n <= 9; ++n)
        if (k[n] == 1) draw(ddmoss, cx(n), cy(n));
    SetScale(0.5f, 0.5f);
    for (int n = 1; n <= 9; ++n)
        if (k[n] >= 2 && k[n] <= 9) draw(ddglo[k[n]], cx(n), cy(n));
    SetScale(1, 1);
    for (int n = 1; n <= 9; ++n)
        if (a[n] > 0 && a[n] < 30) draw(dditem[a[n]], cx(n), cy(n));
    SetAlpha(0.75f * al);
    for (int n = 1; n <= 9; ++n)
        if (b[n] == 1) draw(ddcellmark, cx(n), cy(n));
    // The twelve inner edges and the point each arrow is centred on.
    static const int edge[13][2] = {{0, 0},    {-24, -48}, {24, -48}, {-48, -24}, {0, -24}, {48, -24}, {-24, 0},
                                    {24, 0},   {-48, 24},  {0, 24},   {48, 24},   {-24, 48}, {24, 48}};
    for (int e = 1; e <= 12; ++e)
        if (p[e] >= 1 && p[e] <= 4) draw(ddcellarrow[p[e]], x + edge[e][0], y + edge[e][1]);
    SetAlpha(al);
    if (c >= 1 && c <= 9) draw(ddcursor, cx(c) + 38, cy(c) + 38);
    return 0;
}

int drawhelppicture(int t, int s)
{
    const float al = GetAlpha();
    const int x = hwidth, y = hheight;
    SetScale(1, 1);
    SetRotation(0);
    SetBlend(ALPHABLEND);
    switch (t) {
    case 1: topic1(x, y, s, al); break;
    case 2:
    case 3:
    case 5:
    case 6:
        // Tokens of the dog, cat, cock and pig are item kinds 13..16.
        if (s == 1) tokenfalls(x, y, t == 2 ? 13 : t == 3 ? 14 : t == 5 ? 15 : 16);
        if (s == 2) powerup2(x, y, t);
        break;
    case 4: topic4(x, y, s); break;
    case 7: topic7(x, y, al); break;
    case 8: topic8(x, y, s); break;
    case 9: topic9(x, y); break;
    case 10: topic10(x, y, al); break;
    case 11: topic11(x, y); break;
    case 12: topic12(x, y, al); break;
    case 13: topic13(x, y); break;
    case 14: topic14(x, y); break;
    default: break;
    }
    SetScale(1, 1);
    SetRotation(0);
    SetBlend(ALPHABLEND);
    SetAlpha(al);
    return 0;
}
