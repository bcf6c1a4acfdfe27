// Pixel-exact collision: one-pixel overlaps against touching edges, handles,
// the current rotation and (mirroring) scale applied to both pictures, zero
// scale, null pictures and see-through pixels. Shapes are drawn here as text
// ('#' solid, 'o' a coloured pixel with alpha 0, '.' empty) so each case
// shows what overlaps what.

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TImage Shape(const std::vector<std::string>& rows, bool centre = false)
{
    int h = int(rows.size()), w = int(rows[0].size());
    TImage img = CreateImage(w, h, 1, DEFAULT_IMAGE_FLAGS);
    TPixmap p = LockImage(img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* q = p.pixels + y * p.pitch + x * 4;
            char c = rows[y][x];
            q[0] = q[1] = q[2] = c == '.' ? 0 : 255;
            q[3] = c == '#' ? 255 : 0;
        }
    UnlockImage(img);
    if (centre)
        MidHandleImage(img);
    return img;
}

class ImagesCollideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AutoMidHandle(0);
        ResetDrawingState();
    }
    void TearDown() override { ResetDrawingState(); }
};

struct Case {
    const char* name;
    float rotation;
    float sx, sy;
    int x2, y2;       // where the second picture goes; the first is at (10, 10)
    int want;
};

void RunCases(const TImage& a, const TImage& b, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRotation(c.rotation);
        SetScale(c.sx, c.sy);
        EXPECT_EQ(ImagesCollide(a, 10, 10, 0, b, c.x2, c.y2, 0), c.want);
        // The answer does not depend on the order of the two pictures.
        EXPECT_EQ(ImagesCollide(b, c.x2, c.y2, 0, a, 10, 10, 0), c.want);
    }
}

TEST_F(ImagesCollideTest, OverlapAgainstTouchingEdges)
{
    TImage a = Shape({"##", "##"});
    TImage b = Shape({"##", "##"});
    RunCases(a, b,
             {
                 {"same place", 0, 1, 1, 10, 10, 1},
                 {"one pixel overlap", 0, 1, 1, 11, 11, 1},
                 {"touching right edge", 0, 1, 1, 12, 10, 0},
                 {"touching bottom edge", 0, 1, 1, 10, 12, 0},
                 {"touching corner", 0, 1, 1, 12, 12, 0},
                 {"touching left edge", 0, 1, 1, 8, 10, 0},
                 {"one pixel overlap up-left", 0, 1, 1, 9, 9, 1},
                 {"scale 2: one pixel overlap", 0, 2, 2, 13, 13, 1},
                 {"scale 2: touching", 0, 2, 2, 14, 10, 0},
             });
}

TEST_F(ImagesCollideTest, CentreAndTopLeftHandles)
{
    TImage centred = Shape({"####", "####", "####", "####"}, true);   // covers 8..11 around 10
    TImage dot = Shape({"#"});                                        // top-left handle
    RunCases(centred, dot,
             {
                 {"inside", 0, 1, 1, 11, 11, 1},
                 {"top-left corner pixel", 0, 1, 1, 8, 8, 1},
                 {"left of it", 0, 1, 1, 7, 8, 0},
                 {"right of it", 0, 1, 1, 12, 11, 0},
                 {"below it", 0, 1, 1, 11, 12, 0},
             });
    // Handle moved to the bottom-right corner: the square now covers 6..9.
    SetImageHandle(centred, 4, 4);
    RunCases(centred, dot,
             {
                 {"moved handle: inside", 0, 1, 1, 6, 6, 1},
                 {"moved handle: old place", 0, 1, 1, 10, 10, 0},
             });
}

TEST_F(ImagesCollideTest, RotationAndMirrorApplyToBothPictures)
{
    // A bar of three along x from its top-left handle, and a one-pixel dot.
    // Turned 90 degrees clockwise the bar runs down column 9 from row 10;
    // the dot, turned about its own top-left handle, covers (x2 - 1, y2).
    // Mirrored (-1, 1), the bar covers columns 7..9 of row 10 and the dot (x2 - 1, y2).
    TImage bar = Shape({"###"});
    TImage dot = Shape({"#"});
    RunCases(bar, dot,
             {
                 {"unturned: end of bar", 0, 1, 1, 12, 10, 1},
                 {"unturned: below bar", 0, 1, 1, 10, 12, 0},
                 {"turned 90: below handle", 90, 1, 1, 10, 12, 1},
                 {"turned 90: end of old bar", 90, 1, 1, 12, 10, 0},
                 {"turned 450 is turned 90", 450, 1, 1, 10, 12, 1},
                 {"turned -270 is turned 90", -270, 1, 1, 10, 12, 1},
                 {"turned 180: left of handle", 180, 1, 1, 9, 10, 1},
                 {"mirrored: left of handle", 0, -1, 1, 8, 10, 1},
                 {"mirrored: end of old bar", 0, -1, 1, 12, 10, 0},
                 {"flipped (1,-1): row above", 0, 1, -1, 11, 10, 1},
                 {"flipped (1,-1): old row is empty", 0, 1, -1, 11, 11, 0},
                 {"sheep scale (-0.7, 0.7)", 0, -0.7f, 0.7f, 9, 10, 1},
                 {"turned 45 at scale 2: along the diagonal", 45, 2, 2, 13, 14, 1},
                 {"turned 45 at scale 2: off the diagonal", 45, 2, 2, 16, 10, 0},
             });
}

TEST_F(ImagesCollideTest, ZeroScaleNullAndSeeThroughNeverCollide)
{
    TImage a = Shape({"##", "##"});
    TImage ghost = Shape({"oo", "oo"});   // coloured but alpha 0
    TImage none;
    EXPECT_EQ(ImagesCollide(a, 10, 10, 0, a, 10, 10, 0), 1);
    EXPECT_EQ(ImagesCollide(a, 10, 10, 0, ghost, 10, 10, 0), 0);
    EXPECT_EQ(ImagesCollide(ghost, 10, 10, 0, ghost, 10, 10, 0), 0);
    EXPECT_EQ(ImagesCollide(none, 10, 10, 0, a, 10, 10, 0), 0);
    EXPECT_EQ(ImagesCollide(a, 10, 10, 0, none, 10, 10, 0), 0);
    EXPECT_EQ(ImagesCollide(a, 10, 10, 1, a, 10, 10, 0), 0);    // no frame 1
    EXPECT_EQ(ImagesCollide(a, 10, 10, -1, a, 10, 10, 0), 0);
    for (auto scale : {std::make_pair(0.0f, 1.0f), std::make_pair(1.0f, 0.0f), std::make_pair(0.0f, 0.0f)}) {
        SetScale(scale.first, scale.second);
        EXPECT_EQ(ImagesCollide(a, 10, 10, 0, a, 10, 10, 0), 0);
    }
}

TEST_F(ImagesCollideTest, FramesAndWrittenPixels)
{
    // Frame 0 empty, frame 1 solid; writing frame 0 makes it collide.
    TImage strip = CreateImage(2, 2, 2);
    TImage a = Shape({"##", "##"});
    TPixmap p = LockImage(strip, 1);
    for (int i = 0; i < 4; ++i)
        p.pixels[(i / 2) * p.pitch + (i % 2) * 4 + 3] = 255;
    UnlockImage(strip, 1);
    EXPECT_EQ(ImagesCollide(strip, 10, 10, 0, a, 10, 10, 0), 0);
    EXPECT_EQ(ImagesCollide(strip, 10, 10, 1, a, 10, 10, 0), 1);
    p = LockImage(strip, 0);
    p.pixels[p.pitch + 4 + 3] = 1;   // any alpha above 0 is solid
    UnlockImage(strip, 0);
    EXPECT_EQ(ImagesCollide(strip, 10, 10, 0, a, 10, 10, 0), 1);
    EXPECT_EQ(ImagesCollide(strip, 10, 10, 0, a, 11, 11, 0), 1);
    EXPECT_EQ(ImagesCollide(strip, 10, 10, 0, a, 12, 11, 0), 0);
}

// The unturned shortcut and the general mapping must pick the same pixels:
// compare them (rotation 0 against 360) over every offset of two odd-sized,
// centre-handled shapes with holes.
TEST_F(ImagesCollideTest, ShortcutAgreesWithTheGeneralMapping)
{
    TImage a = Shape({"#.#.#", ".###.", "##.##"}, true);
    TImage b = Shape({"#..", ".#.", "..#", "#.."}, true);
    int hits = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -7; dx <= 7; ++dx) {
            SetRotation(0);
            int fast = ImagesCollide(a, 20, 20, 0, b, 20 + dx, 20 + dy, 0);
            SetRotation(360);
            int general = ImagesCollide(a, 20, 20, 0, b, 20 + dx, 20 + dy, 0);
            EXPECT_EQ(fast, general) << dx << "," << dy;
            hits += fast;
        }
    EXPECT_GT(hits, 10);
    EXPECT_LT(hits, 13 * 15);
}

}  // namespace
