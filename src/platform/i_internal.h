// What the platform units share among themselves. Only src/platform includes
// this header (it brings in SDL); the game sees the i_*.h contracts alone.
//
// Who provides what:
//   i_system.cpp  PlatformInit/Shutdown, config, diagnostics, window services
//   i_video.cpp   window, renderer, virtual screen, drawing state, Cls/Flip, hooks
//   i_image.cpp   pictures: decoding, strips, handles, textures, DrawImage, Paste
//   i_collide.cpp ImagesCollide
//   i_input.cpp   input state, events, injection
//   i_timer.cpp   timers and the (real or virtual) clock
//   i_sound.cpp   mixer, decoding, channels
//   i_file.cpp    paths, streams, folders, the per-user folder
//   i_string.cpp  strings, maths, random numbers
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/i_file.h"
#include "platform/i_sound.h"

// ---- i_video.cpp ----
SDL_Window* I_Window();          // null before the first Graphics call
SDL_Renderer* I_Renderer();      // null before the first Graphics call
// Bumped whenever textures made earlier become invalid (renderer reset);
// pictures compare it with the generation their texture was made in.
unsigned I_TextureGeneration();

struct DrawState {
    int r = 255, g = 255, b = 255;   // clamped 0..255
    float alpha = 1.0f;              // clamped 0..1
    int blend = 3;                   // ALPHABLEND
    float rotation = 0.0f;           // degrees, clockwise
    float sx = 1.0f, sy = 1.0f;
    SDL_Rect viewport{0, 0, 0, 0};   // virtual pixels
};
const DrawState& I_DrawState();
// Pointer coordinates: the window's own pixels, the game's real pixels (the
// opened size, also in fullscreen emulation) and virtual pixels. Window to
// real gives false when the point lies outside the real screen (the black
// bars of a fullscreen emulation, or outside the window). Real to window is
// the exact inverse whenever the window is at least the real size.
bool I_WindowToReal(int wx, int wy, int& rx, int& ry);
void I_RealToWindow(int rx, int ry, int& wx, int& wy);
void I_VirtualToReal(int vx, int vy, int& rx, int& ry);
// Renderer events: a device reset remakes the virtual screen.
void I_VideoEvent(const SDL_Event& e);
// Destroys the virtual screen, renderer and window (PlatformShutdown).
void I_VideoShutdown();

// ---- i_image.cpp ----
// Decodes a PNG held in memory to straight RGBA (used for the window icon).
bool I_DecodePNG(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h);
// Decodes a PNG or JPEG held in memory (told apart by their signatures) to
// straight RGBA; false with a short reason for anything else, for a damaged
// picture and for one too large to keep.
bool I_DecodePicture(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h,
                     bool& has_alpha, std::string& error);

// ---- i_input.cpp ----
void I_HandleEvent(const SDL_Event& e);   // every SDL event passes through here
void I_ResetInput();                      // forget held keys, buttons, hits, typed text
void I_InputInit();                       // I_ResetInput, and no close requests, events or position

// ---- i_timer.cpp ----
void I_TimerInit();                       // the clock starts (the virtual one at 0)

// ---- i_sound.cpp ----
void I_SoundInit(bool headless);
void I_SoundShutdown();
// The mixer's output: interleaved stereo float frames at I_SOUND_RATE. At most
// I_SOUND_VOICES channels are mixed at once. Without a device each SoundCommit
// moves the channels on by I_SOUND_HEADLESS_FRAMES (20 ms).
enum { I_SOUND_RATE = 44100, I_SOUND_VOICES = 64, I_SOUND_HEADLESS_FRAMES = 882 };
// Mixes `frames` frames of every playing channel into `out` (2 floats a frame,
// overwritten, clamped to -1..1) and moves the channels on: the body of the
// audio callback. While a device is open only the callback may call it.
void I_SoundMix(float* out, int frames);
// A loaded sound as the mixer holds it: its length in frames and its samples
// (interleaved stereo, 16-bit, at I_SOUND_RATE); 0 and null for null.
size_t I_SoundFrames(const TSound& sound);
// Decodes a whole Ogg Vorbis or WAV file held in memory to the mixer's format
// (what LoadSound keeps); `flags` as for LoadSound (a looping sound may be
// longer). False with a short reason for anything else.
bool I_DecodeSound(const std::vector<uint8_t>& bytes, int flags, std::vector<int16_t>& pcm, std::string& why);
const int16_t* I_SoundSamples(const TSound& sound);

// ---- i_file.cpp ----
// A read stream over a copy of `size` bytes, read as ReadFile's streams are
// (the fuzz targets feed the stream readers through it).
TStream I_MemoryStream(const uint8_t* data, size_t size);
// The largest picture, sound or music file the decoders take whole.
enum : size_t { I_MAX_MEDIA_BYTES = 64u << 20 };
// The whole of the regular file a game path names (resolved as ReadFile
// resolves it), for the decoders. False with a short reason ("cannot be
// opened", "is not a regular file", "is larger than ...", "cannot be read",
// "out of memory") when it could not be had whole within max_bytes.
bool I_ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error,
                     size_t max_bytes);

// ---- i_system.cpp ----
bool I_Headless();
// The window caption ("Tillbrook" until SetWindowCaption), applied when the window is made.
const std::string& I_WindowCaption();
// Decodes the first icon of an .ico file held in memory (a PNG entry, or a
// 32-bit DIB entry) to straight RGBA; false when it holds neither.
bool I_DecodeIcon(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h);
