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

// ---- i_image.cpp ----
// Decodes a PNG held in memory to straight RGBA (used for the window icon).
bool I_DecodePNG(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h);

// ---- i_input.cpp ----
void I_HandleEvent(const SDL_Event& e);   // every SDL event passes through here
void I_ResetInput();                      // forget held keys, buttons, hits, typed text

// ---- i_sound.cpp ----
void I_SoundInit(bool headless);
void I_SoundShutdown();

// ---- i_system.cpp ----
bool I_Headless();
