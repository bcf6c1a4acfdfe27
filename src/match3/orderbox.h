// Where an order shows on the screen: its customer in the order pose, its
// wanted items and its patience heart, and the part of the game screen that
// is free for them. The drawing, the runner's state and the board
// generator's validator all work the places out here, so a board that passes
// the validator shows every customer where the game really draws it.
//
// Everything here is plain arithmetic on picture sizes; the callers hand in
// the sizes of the pictures they draw or generate.
#pragma once

#include "platform/platform.h"

struct OrderBox {
    float x0, y0, x1, y1;   // left, top, right, bottom on the virtual screen
};

// Perspective of the farm scene: an animal standing at screen y is drawn at
// this scale, so the nearer (lower) animals come out bigger.
float animalscale(float y);

// The wanted items of an order of `size` items (1..3): place k (1..3) lies
// orderitemdx(size, k) right of the customer and orderitemdy below it (the
// flying items steer there), and its picture is drawn orderitemdraw lower
// still, at scale orderitemscale.
int orderitemdx(int size, int k);
const float orderitemdy = 42;
const float orderitemdraw = 2;
const float orderitemscale = 0.8f;

// The patience heart of an order aged r frames: its scale (0 once it has run
// out), pulsing one beat every 24 frames. It is drawn centred orderheartlift(h)
// above the customer, h being half the height of the customer's first
// order-pose picture (30 when there is none).
float heartscale(int r);
float orderheartlift(int h);
// The largest scale the heart is ever drawn at.
const float heartscalemax = 1.05f;
// A customer about to give up pulses red at this scale.
const float dangerscale = 1.02f;

// The part of a picture that shows (its pixels with alpha above 0), measured
// from its handle in picture pixels. x1 < x0 for a picture that shows nothing.
struct PictureExtent {
    float x0, y0, x1, y1;
};
const PictureExtent noextent = {1, 1, 0, 0};
// Of an RGBA buffer (4 bytes a pixel, rows `pitch` bytes apart) whose handle
// lies at (handlex, handley).
PictureExtent opaqueextent(const unsigned char* rgba, int w, int h, int pitch, float handlex, float handley);
// Of frame 0 of a loaded picture; noextent for null.
PictureExtent pictureextent(const TImage& image);

// What one order looks like in one frame.
struct OrderLook {
    PictureExtent animal = noextent;   // the customer's picture as drawn
    bool mirrored = false;             // drawn at a negative x scale (left of the centre)
    float pulse = 1;                   // 1, or dangerscale while the red copy is drawn
    int size = 0;                      // wanted places 1..3 (they keep their places when served)
    PictureExtent item[4] = {noextent, noextent, noextent, noextent};   // [place 1..3]: its item as drawn
    PictureExtent heart = noextent;    // the heart as drawn, noextent when it is not
    int heartlift = 30;                // h of orderheartlift
    float heartsc = 0;                 // its scale
};

// The box that the customer standing at (posx, posy), its drawn items and
// its heart cover on the screen. An order that draws nothing gives an empty
// box (x1 < x0).
OrderBox orderbox(float posx, float posy, const OrderLook& look);

// Where the feet of the customer standing at y come: the lowest row its
// picture shows.
float animalfeet(float y, const PictureExtent& animal);

// The smallest box holding both (an empty box adds nothing).
OrderBox boxunion(const OrderBox& a, const OrderBox& b);
// True when the two boxes share more than an edge.
bool boxesoverlap(const OrderBox& a, const OrderBox& b);

// The game screen at rest, for the order boxes: between the top panel and
// the bottom panel (which carries the time bar), and clear of the power-up
// characters standing on the bottom edge and their stacks of charge icons.
struct PlayArea {
    float x0, y0, x1, y1;
    OrderBox blocked[8];   // the four characters and their four icon stacks
    int nblocked;
};

// The power-up bar: character n (1..4) stands with its feet at pubarx(width,
// n) on the bottom edge; its charge icons stack above pubarx + puicondx(n),
// one every 40 px from 40 px above its feet. A running power-up draws its
// character up to pubarshift px aside.
int pubarx(int width, int n);
int puicondx(int n);
const int pubarshift = 6;
const int pumaxicons = 3;

// The play area at width x height, with the top panel halves toppanelh high,
// the power-up characters' pictures showing pu[n] (n = 1..4, handle at the
// feet) and their charge icons showing icon; every stack is counted at its
// full height.
PlayArea playarea(int width, int height, int toppanelh, const PictureExtent pu[5], const PictureExtent& icon);

// Why the box does not lie wholly in the play area, or null.
const char* playareaproblem(const OrderBox& b, const PlayArea& area);

// Feet of an animal at y must stand at or below this y: above it the stage
// pictures show the far hills and the sky, and a customer there reads as a
// bird or a giant on the horizon.
const float meadowtop = 260;

// The box that the tile of the cell at board (cellx, celly) and the frame
// pieces around it cover at that width.
OrderBox cellframebox(int cellx, int celly, int width);
