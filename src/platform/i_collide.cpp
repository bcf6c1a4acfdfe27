// Pixel-exact collision of two placed picture frames (ImagesCollide).
//
// A pixel is solid when its alpha is above 0. Both frames are placed the way
// DrawImage would draw them: handle at the given point, then the current
// rotation and scale about the handle (screen = position + R * S * (p - handle)).
// The board asks this a few hundred times a frame, mostly with a small pointer
// mask against an item, so each frame keeps a one-byte-a-pixel solidity mask
// and the box around its solid pixels, made on first use and again after its
// pixels were written.
//
// Without rotation and at scale (1, 1) the two masks are compared row by row
// at an integer offset. Otherwise every screen pixel of the overlap of the two
// on-screen boxes is mapped back through each frame's inverse transform (pixel
// centres, nearest pixel). Both ways pick the same picture pixel for a screen
// pixel, so the fast path is only a shortcut.

#include "platform/i_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void I_UpdateSolidMask(ImageData& image, ImageFrame& frame)
{
    if (frame.mask_valid)
        return;
    int w = image.width, h = image.height;
    frame.mask.assign(size_t(w) * h, 0);
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    if (frame.present && frame.rgba.size() == size_t(w) * h * 4) {
        const uint8_t* px = frame.rgba.data();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (px[(size_t(y) * w + x) * 4 + 3] == 0)
                    continue;
                frame.mask[size_t(y) * w + x] = 1;
                if (x < x0) x0 = x;
                if (x >= x1) x1 = x + 1;
                if (y < y0) y0 = y;
                if (y >= y1) y1 = y + 1;
            }
        }
    }
    if (x0 >= x1) {
        x0 = y0 = x1 = y1 = 0;
    }
    frame.solid_x0 = x0;
    frame.solid_y0 = y0;
    frame.solid_x1 = x1;
    frame.solid_y1 = y1;
    frame.mask_valid = true;
}

namespace {

struct Placed {
    const ImageData* img;
    const ImageFrame* frame;
    double x, y;   // where the handle goes
};

// Exact values at the quarter turns, so a 90-degree turn maps pixel centres
// exactly and agrees with what is drawn.
void SinCos(double degrees, double& s, double& c)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    if (r == 0.0) {
        s = 0; c = 1;
    } else if (r == 90.0) {
        s = 1; c = 0;
    } else if (r == 180.0) {
        s = 0; c = -1;
    } else if (r == 270.0) {
        s = -1; c = 0;
    } else {
        double a = r * M_PI / 180.0;
        s = std::sin(a);
        c = std::cos(a);
    }
}

bool AnyCommon(const uint8_t* a, const uint8_t* b, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa & wb)
            return true;
    }
    for (; i < n; ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

// Rotation 0, scale (1, 1): screen pixel X shows picture pixel
// X + floor(0.5 + handle) - position, the same pixel the general path picks.
int CollideUnturned(const Placed& A, const Placed& B)
{
    long long kxa = (long long)std::floor(0.5 + A.img->handle_x) - (long long)A.x;
    long long kya = (long long)std::floor(0.5 + A.img->handle_y) - (long long)A.y;
    long long kxb = (long long)std::floor(0.5 + B.img->handle_x) - (long long)B.x;
    long long kyb = (long long)std::floor(0.5 + B.img->handle_y) - (long long)B.y;
    long long x0 = std::max(A.frame->solid_x0 - kxa, B.frame->solid_x0 - kxb);
    long long x1 = std::min(A.frame->solid_x1 - kxa, B.frame->solid_x1 - kxb);
    long long y0 = std::max(A.frame->solid_y0 - kya, B.frame->solid_y0 - kyb);
    long long y1 = std::min(A.frame->solid_y1 - kya, B.frame->solid_y1 - kyb);
    if (x0 >= x1 || y0 >= y1)
        return 0;
    size_t n = size_t(x1 - x0);
    int wa = A.img->width, wb = B.img->width;
    for (long long y = y0; y < y1; ++y) {
        const uint8_t* ra = A.frame->mask.data() + (y + kya) * wa + (x0 + kxa);
        const uint8_t* rb = B.frame->mask.data() + (y + kyb) * wb + (x0 + kxb);
        if (AnyCommon(ra, rb, n))
            return 1;
    }
    return 0;
}

// Inverse placement of one frame: picture point = base + X * step_x + Y * step_y
// for the centre of screen pixel (X, Y).
struct Inverse {
    double bx, by;      // picture point of screen point (0.5, 0.5)
    double xx, xy;      // change per screen column
    double yx, yy;      // change per screen row
};

Inverse MakeInverse(const Placed& P, double s, double c, double sx, double sy)
{
    // p = handle + S^-1 R^-1 (q - position), R^-1 = [[c, s], [-s, c]].
    Inverse inv;
    double dx = 0.5 - P.x, dy = 0.5 - P.y;
    inv.bx = P.img->handle_x + (c * dx + s * dy) / sx;
    inv.by = P.img->handle_y + (-s * dx + c * dy) / sy;
    inv.xx = c / sx;
    inv.xy = -s / sy;
    inv.yx = s / sx;
    inv.yy = c / sy;
    return inv;
}

// Screen box of the frame's solid box.
void ScreenBox(const Placed& P, double s, double c, double sx, double sy, double& minx, double& miny,
               double& maxx, double& maxy)
{
    const double px[2] = {double(P.frame->solid_x0), double(P.frame->solid_x1)};
    const double py[2] = {double(P.frame->solid_y0), double(P.frame->solid_y1)};
    minx = miny = HUGE_VAL;
    maxx = maxy = -HUGE_VAL;
    for (double u : px) {
        for (double v : py) {
            double lx = sx * (u - P.img->handle_x), ly = sy * (v - P.img->handle_y);
            double X = P.x + c * lx - s * ly, Y = P.y + s * lx + c * ly;
            minx = std::min(minx, X);
            maxx = std::max(maxx, X);
            miny = std::min(miny, Y);
            maxy = std::max(maxy, Y);
        }
    }
}

bool SolidAt(const Placed& P, const Inverse& inv, double X, double Y)
{
    double u = inv.bx + X * inv.xx + Y * inv.yx;
    double v = inv.by + X * inv.xy + Y * inv.yy;
    int i = int(std::floor(u)), j = int(std::floor(v));
    if (i < P.frame->solid_x0 || i >= P.frame->solid_x1 || j < P.frame->solid_y0 || j >= P.frame->solid_y1)
        return false;
    return P.frame->mask[size_t(j) * P.img->width + i] != 0;
}

int CollideTransformed(const Placed& A, const Placed& B, double rotation, double sx, double sy)
{
    double s, c;
    SinCos(rotation, s, c);
    double aminx, aminy, amaxx, amaxy, bminx, bminy, bmaxx, bmaxy;
    ScreenBox(A, s, c, sx, sy, aminx, aminy, amaxx, amaxy);
    ScreenBox(B, s, c, sx, sy, bminx, bminy, bmaxx, bmaxy);
    double minx = std::max(aminx, bminx), maxx = std::min(amaxx, bmaxx);
    double miny = std::max(aminy, bminy), maxy = std::min(amaxy, bmaxy);
    if (!(minx < maxx && miny < maxy))
        return 0;
    // Screen pixels whose centres lie in the overlap.
    long long X0 = (long long)std::ceil(minx - 0.5), X1 = (long long)std::floor(maxx - 0.5);
    long long Y0 = (long long)std::ceil(miny - 0.5), Y1 = (long long)std::floor(maxy - 0.5);
    Inverse ia = MakeInverse(A, s, c, sx, sy);
    Inverse ib = MakeInverse(B, s, c, sx, sy);
    for (long long Y = Y0; Y <= Y1; ++Y)
        for (long long X = X0; X <= X1; ++X)
            if (SolidAt(A, ia, double(X), double(Y)) && SolidAt(B, ib, double(X), double(Y)))
                return 1;
    return 0;
}

}  // namespace

int ImagesCollide(const TImage& image1, int x1, int y1, int frame1,
                  const TImage& image2, int x2, int y2, int frame2)
{
    if (!image1 || !image2)
        return 0;
    if (frame1 < 0 || frame1 >= int(image1->frames.size()) || frame2 < 0 ||
        frame2 >= int(image2->frames.size()))
        return 0;
    const DrawState& st = I_DrawState();
    double sx = st.sx, sy = st.sy;
    if (sx == 0.0 || sy == 0.0 || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(st.rotation))
        return 0;
    ImageFrame& f1 = image1->frames[frame1];
    ImageFrame& f2 = image2->frames[frame2];
    I_UpdateSolidMask(*image1, f1);
    I_UpdateSolidMask(*image2, f2);
    if (f1.solid_x0 >= f1.solid_x1 || f2.solid_x0 >= f2.solid_x1)
        return 0;
    Placed A{image1.get(), &f1, double(x1), double(y1)};
    Placed B{image2.get(), &f2, double(x2), double(y2)};
    if (st.rotation == 0.0f && sx == 1.0 && sy == 1.0)
        return CollideUnturned(A, B);
    return CollideTransformed(A, B, st.rotation, sx, sy);
}
