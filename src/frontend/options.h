// The options popup: music and sound volumes on two sliders, and seven
// checkboxes (three display modes, the game's own pointer, swap mode, the
// automatic help and the task clipboard).
#pragma once

// The knobs' drag flags (musikbuttonhold, soundbuttonhold) are reset by
// every opening of a popup and declared with the popup state
// (frontend/popups.h).

// The popup body, one frame.
int ingameoptions();
