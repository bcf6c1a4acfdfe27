// What a picture is inside the platform layer, shared by i_image.cpp (which
// loads, draws and edits pictures) and i_collide.cpp (which tests them for
// pixel-exact overlap). The game only ever holds a TImage and never sees this.
//
// Each frame keeps its pixels on the CPU (straight RGBA, 4 bytes a pixel,
// rows width x 4 bytes apart). Textures are made from that copy only when a
// frame is first drawn, so pictures can be loaded before the display opens
// and outlive a renderer reset. The collision mask is made from the same copy
// on first use and thrown away whenever the pixels are written.
#pragma once

#include "platform/i_internal.h"
#include "platform/i_video.h"

#include <cstdint>
#include <vector>

// A rectangle of a frame's pixels, in whole tiles, that is either fully
// opaque or holds some partly transparent pixels; the fully transparent
// rest of the frame belongs to no run.
struct CoverRun {
    int x, y, w, h;
    bool opaque;
};

// One texture of a frame: made in texture generation `gen`, with the
// modulation last set on it (so unchanged state is not set again).
struct FrameTexture {
    SDL_Texture* texture = nullptr;
    unsigned gen = 0;
    bool failed = false;      // creation failed in `gen`; not retried
    uint8_t mod_r = 255, mod_g = 255, mod_b = 255, mod_a = 255;
    SDL_BlendMode mod_blend = SDL_BLENDMODE_BLEND;
};

struct ImageFrame {
    std::vector<uint8_t> rgba;        // width * height * 4 bytes
    bool present = true;              // false: a cell the sheet does not hold
    bool lock_write = false;          // locked for writing since the last unlock

    // Textures made from `rgba`: [0] filtered as the picture asks, [1] (big
    // filtered frames only) unfiltered for draws that put every texel on a
    // whole screen pixel, where filtering would give the texel itself.
    FrameTexture tex[2];

    // Solidity mask (1 where alpha > 0), valid while `mask_valid`, and the
    // box [solid_x0, solid_x1) x [solid_y0, solid_y1) that holds every solid
    // pixel (empty when x0 >= x1).
    bool mask_valid = false;
    std::vector<uint8_t> mask;
    int solid_x0 = 0, solid_y0 = 0, solid_x1 = 0, solid_y1 = 0;

    // Where a big frame is opaque, partly transparent or empty, valid while
    // `cover_valid`; made on the frame's first plain draw and again only
    // after its pixels were written.
    bool cover_valid = false;
    std::vector<CoverRun> cover;
};

struct ImageData {
    int width = 0;
    int height = 0;
    int flags = 0;
    float handle_x = 0.0f;
    float handle_y = 0.0f;
    std::vector<ImageFrame> frames;

    ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;
    ~ImageData();   // releases textures that still belong to the live renderer
};

// Makes sure the frame's solidity mask and solid box are up to date.
void I_UpdateSolidMask(ImageData& image, ImageFrame& frame);
