// Display, 2D drawing state, pictures and pixel-exact collision.
//
// The game draws on a virtual screen (SetVirtualResolution) that is stretched
// over the whole real display or window. One global drawing state (colour,
// alpha, blend, rotation, scale, viewport) applies to every draw until it is
// changed. Every picture keeps a CPU copy of its frames (RGBA, straight alpha)
// for LockImage, Paste and ImagesCollide.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// ---- display ----------------------------------------------------------------

// Opens (or switches) the display: depth 0 is an 800x600-style window of the
// given size, any other depth a fullscreen mode of that size. The virtual
// resolution is reset to the real size. Pictures survive a switch.
// Returns false when the display could not be opened.
bool Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
int GraphicsModeExists(int w, int h, int depth = 32, int hertz = 0);
void SetVirtualResolution(int w, int h);
int VirtualWidth();
int VirtualHeight();
int RealWidth();
int RealHeight();
void Cls();
// Shows the frame. Throws PresentError when the display is lost for good.
void Flip(int sync = 1);
// Returns once the renderer has really drawn everything asked of it so far
// (headless Flip does it every frame, so the queued work is retired).
void WaitForDrawing();

struct PresentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the virtual screen as it stands now (RGBA, width x height x 4 bytes).
bool GrabScreen(std::vector<uint8_t>& rgba, int& w, int& h);
// Writes RGBA pixels as a PNG file; false on failure.
bool SavePNG(const std::string& path, const uint8_t* rgba, int w, int h);

// ---- drawing state ------------------------------------------------------------

enum BlendMode { SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4 };

void SetColor(int r, int g, int b);          // each clamped to 0..255
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);                      // clamped to 0..1
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetRotation(float degrees);             // clockwise on screen
float GetRotation();
void SetScale(float sx, float sy);           // negative mirrors about the handle
void GetScale(float& sx, float& sy);
void SetViewport(int x, int y, int w, int h);   // clip rectangle, virtual pixels
// Back to ALPHABLEND, alpha 1, colour white, scale 1, rotation 0, whole screen.
void ResetDrawingState();

// ---- pictures -----------------------------------------------------------------

struct ImageData;
using TImage = std::shared_ptr<ImageData>;

// Pixel buffer of one frame: straight RGBA, 4 bytes a pixel, rows `pitch` bytes apart.
struct TPixmap {
    int width = 0;
    int height = 0;
    int pitch = 0;
    uint8_t* pixels = nullptr;
};

enum ImageFlags { MASKEDIMAGE = 1, FILTEREDIMAGE = 2, DEFAULT_IMAGE_FLAGS = 3 };

// PNG or JPEG; null (reported) when missing or undecodable. Masked: a picture
// without alpha has its black (0,0,0) pixels made transparent. Filtered:
// linear filtering when scaled, rotated or placed between pixels.
TImage LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// A strip of `count` frames of cellw x cellh, left to right, top to bottom.
// Frames the sheet does not hold stay empty and draw nothing.
TImage LoadAnimImage(const std::string& path, int cellw, int cellh, int count,
                     int flags = DEFAULT_IMAGE_FLAGS);
TImage CreateImage(int w, int h, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);
// Draws a frame with its handle at (x, y) under the drawing state. Null, a
// frame out of range or a zero scale draw nothing.
void DrawImage(const TImage& image, float x, float y, int frame = 0);

// Handle default for pictures loaded or created from now on: 1 centre, 0 top-left.
void AutoMidHandle(int on);
void SetImageHandle(const TImage& image, float x, float y);
void MidHandleImage(const TImage& image);
float ImageHandleX(const TImage& image);
float ImageHandleY(const TImage& image);
int ImageWidth(const TImage& image);         // frame size; 0 for null
int ImageHeight(const TImage& image);
int ImageFrames(const TImage& image);

// CPU pixels of one frame. UnlockImage makes later draws show the changes.
TPixmap LockImage(const TImage& image, int frame = 0, int read = 1, int write = 1);
void UnlockImage(const TImage& image, int frame = 0);
// Copies source over target with its top-left at (x, y), replacing pixels
// including alpha, without blending; clipped to the target.
void Paste(TPixmap& target, const TPixmap& source, int x, int y);

// 1 when the two frames, placed with their handles at the given points under
// the current rotation and scale, share a pixel whose alpha is above 0 in
// both. A null picture or a zero scale never collides.
int ImagesCollide(const TImage& image1, int x1, int y1, int frame1,
                  const TImage& image2, int x2, int y2, int frame2);

// ---- frame hooks ----------------------------------------------------------------

// The headless runner watches the frame loop through these: `on_cls` runs at
// the start of Cls (before the frame samples its input), `on_flip` at the
// start of Flip (after the frame is drawn, before it is shown).
using FrameHook = void (*)();
void SetFrameHooks(FrameHook on_cls, FrameHook on_flip);
// The frame benchmark records what a frame draws through this: DrawImage
// calls it for every picture it really draws, just before the draw, with the
// drawing state in force (null: no hook).
using DrawHook = void (*)(const TImage& image, float x, float y, int frame);
void SetDrawHook(DrawHook hook);
