// The screen places of an order: the customer, its wanted items and its
// heart, the free part of the game screen, and the boxes of the board's
// cells. The drawing code takes its scales and offsets from here, and the
// board generator checks its order spots with the same functions, so the two
// cannot disagree on where a customer stands.
#include "match3/orderbox.h"

#include <algorithm>

#include "match3/match3mix-leftright.h"
#include "platform/platform.h"

float animalscale(float y) { return 0.55f + y * 0.0005f; }

int orderitemdx(int size, int k)
{
    static const int offsets[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, -15, 15, 0}, {0, -30, 0, 30}};
    if (size < 1 || size > 3 || k < 1 || k > 3) return 0;
    return offsets[size][k];
}

float heartscale(int r)
{
    float sc = 1.0f - r * 0.001f;
    if (sc < 0.15f) return 0;
    return sc * (1.0f + 0.05f * Sin(r * 15.0f));
}

float orderheartlift(int h) { return 10.0f + static_cast<float>(h); }

static OrderBox emptybox() { return {1, 1, 0, 0}; }
static bool isempty(const OrderBox& b) { return b.x1 < b.x0 || b.y1 < b.y0; }

OrderBox boxunion(const OrderBox& a, const OrderBox& b)
{
    if (isempty(a)) return b;
    if (isempty(b)) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool boxesoverlap(const OrderBox& a, const OrderBox& b)
{
    if (isempty(a) || isempty(b)) return false;
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

PictureExtent opaqueextent(const unsigned char* rgba, int w, int h, int pitch, float handlex, float handley)
{
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; rgba && y < h; ++y) {
        const unsigned char* row = rgba + static_cast<long>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    if (x1 < 0) return noextent;
    return {x0 - handlex, y0 - handley, x1 + 1 - handlex, y1 + 1 - handley};
}

PictureExtent pictureextent(const TImage& image)
{
    if (!image) return noextent;
    TPixmap p = LockImage(image, 0, 1, 0);
    return opaqueextent(p.pixels, p.width, p.height, p.pitch, ImageHandleX(image), ImageHandleY(image));
}

// A picture showing e drawn with its handle at (x, y) at scale sc, mirrored
// or not.
static OrderBox placed(float x, float y, const PictureExtent& e, float sc, bool mirrored)
{
    if (e.x1 < e.x0 || e.y1 < e.y0 || sc <= 0) return emptybox();
    float l = mirrored ? -e.x1 : e.x0, r = mirrored ? -e.x0 : e.x1;
    return {x + l * sc, y + e.y0 * sc, x + r * sc, y + e.y1 * sc};
}

OrderBox orderbox(float posx, float posy, const OrderLook& look)
{
    // The shadow under the customer is narrower than its picture and ends
    // above its items, so the picture and the items hold it.
    OrderBox b = placed(posx, posy, look.animal, animalscale(posy) * look.pulse, look.mirrored);
    int size = std::min(3, look.size);
    for (int k = 1; k <= size; ++k)
        b = boxunion(b, placed(posx + orderitemdx(size, k), posy + orderitemdy + orderitemdraw, look.item[k],
                               orderitemscale, false));
    b = boxunion(b, placed(posx, posy - orderheartlift(look.heartlift), look.heart, look.heartsc, false));
    return b;
}

float animalfeet(float y, const PictureExtent& animal) { return y + animal.y1 * animalscale(y); }

int pubarx(int width, int n)
{
    switch (n) {
    case 1: return 108;
    case 2: return 250;
    case 3: return width - 250;
    case 4: return width - 108;
    default: return 0;
    }
}

int puicondx(int n)
{
    static const int dx[5] = {0, 55, 55, -60, -65};
    return n >= 1 && n <= 4 ? dx[n] : 0;
}

PlayArea playarea(int width, int height, int toppanelh, const PictureExtent pu[5], const PictureExtent& icon)
{
    PlayArea a{};
    // The panels rest with the top half's top edge at y 9 and the bottom
    // half's top edge 135 px above the bottom.
    a.x0 = 0;
    a.x1 = static_cast<float>(width);
    a.y0 = 9.0f + toppanelh;
    a.y1 = static_cast<float>(height - 135);
    a.nblocked = 0;
    for (int n = 1; n <= 4; ++n) {
        float x = static_cast<float>(pubarx(width, n)), y = static_cast<float>(height);
        OrderBox c = placed(x, y, pu[n], 1, false);
        a.blocked[a.nblocked++] = {c.x0 - pubarshift, c.y0, c.x1 + pubarshift, c.y1};
        float ix = x + puicondx(n);
        OrderBox lo = placed(ix, y - 40.0f, icon, 1, false), hi = placed(ix, y - 40.0f * pumaxicons, icon, 1, false);
        a.blocked[a.nblocked++] = boxunion(lo, hi);
    }
    return a;
}

const char* playareaproblem(const OrderBox& b, const PlayArea& area)
{
    if (isempty(b)) return nullptr;
    if (b.y0 < area.y0) return "under the top panel";
    if (b.y1 > area.y1) return "on the bottom panel and its time bar";
    if (b.x0 < area.x0 || b.x1 > area.x1) return "beyond the edge of the screen";
    for (int i = 0; i < area.nblocked; ++i)
        if (boxesoverlap(b, area.blocked[i])) return i % 2 == 0 ? "on a power-up character" : "on a power-up's charge icons";
    return nullptr;
}

OrderBox cellframebox(int cx, int cy, int width)
{
    // The 48 px tile lies centred on the cell (one pixel further left at
    // 1366, where the composed board sits there); the frame pieces reach 18
    // px beyond it.
    float x = static_cast<float>(cx + m3ox_for_width(width)), y = static_cast<float>(cy);
    return {x - 25 - 18, y - 24 - 18, x + 24 + 18, y + 24 + 18};
}
