// The frame's own machinery: the per-frame dispatcher with the pause overlay
// and the pointer, input sampling and the application suspend, the display
// modes and the window, and the settings file.
#pragma once

#include "frame/fader.h"
#include "frame/framestat.h"   // pause_, layer, ingameshow: the popup state
#include "platform/platform.h"

// ---- dispatcher ----
extern int show;           // current screen (fader.h names them); only set-up functions write it
extern int frame;          // frames since start-up; the first frame is 1
extern int fps;            // frames counted in the last whole second
extern int statframes;     // frames counted since the last second began (exported for the tests)
extern int statoldticks;   // fpstimer ticks when the last second began (exported for the tests)
extern int stage;          // the current player's stage, 1 without a player
extern TImage ddcursor;    // the game's own pointer
extern int mo;             // 1 from the first popup (or late win sequence) of the run on (exported for the tests)
extern int moalt;          // mo of the previous frame (exported for the tests)

// ---- display ----
extern int width, height;            // virtual screen
extern int hwidth, hheight;          // its integer halves
extern int real_width, real_height;  // real display or window (exported for the tests)
extern int xkorr;                    // shift of layouts drawn for 1366: -43 at 1280, -171 at 1024
extern int graphicmodepossible[11];  // modes 1..6: 1 when usable
extern int graphicmodewidth[11];     // exported for the tests
extern int graphicmodeheight[11];    // exported for the tests
extern int bestgraphicmode;          // lowest usable mode of 1..5, else 6
extern int desktop_width, desktop_height;   // exported for the tests

// ---- input (sampled once a frame by inputter) ----
extern int mx, my;                   // pointer in virtual pixels
extern int fireleft, fireright;      // presses since the last frame; a consumer sets 0 (fireright:
                                     // exported for the tests)
extern int leftdown, rightdown;      // button held
extern int leftdowncount, rightdowncount;   // frames held, 1 on the first
extern int enter, esc, space;       // space: exported for the tests
extern int f1, f2, f3, f4, f5, f6, f7, f8;   // f1 and f5..f8: exported for the tests
extern int escwait;                  // Escape repeat guard 0..30
extern int mouseok;                  // 1 once pointer and buttons are sampled
extern int SuspendedEvent;           // 0 active, 1 suspend seen, 2 suspend handled (exported for the tests)

// ---- settings (the settings file, in its line order) ----
extern int fullscreen;       // 1 fullscreen, 0 the 800 x 600 window
extern int graphicmode;      // display mode 1..6 used when fullscreen
// musiklautsoll, soundlaut: easysound.h; aktplayer: frontend/playerstuff.h
extern int forcematch3swap;  // 1 = the board keeps returning to swap mode
extern int playercursor;     // 1 the game's own pointer, -1 the system pointer
extern int helpon;           // 1 = help popups open by themselves
extern int taskon;           // 1 = the task clipboard shows between boards

// The whole work of one frame after the input is sampled.
void doall();
// Frame-rate count against the 1 Hz timer.
void stattime();
// Samples this frame's input, the close box and suspend/resume.
void inputter();
// The left press or the Escape press that answered a popup in this frame:
// taken from the rest of the frame, and from the following frames until it
// is let go; after a click, so is any left press begun within a double
// click's time.
void swallowpress();
// The mouse buttons as sampled this frame. takebuttons hands them over and
// leaves them reading released, for a part of the frame that must not see
// them; givebackbuttons puts them back for the rest of the frame.
struct MouseButtons {
    int fireleft, fireright, leftdown, rightdown, leftdowncount, rightdowncount;
};
MouseButtons takebuttons();
void givebackbuttons(const MouseButtons& b);
// A press that opened a popup, switched one for another or paused the game
// is not meant for what it put up: that press, while it is held, and any
// press begun within a double click's time of it (half a second, the moment
// counted in) are kept from the popups and the pause overlay, so a double
// click answers once. The popup manager calls it; the screen beneath is left
// alone, as its own rules keep it from a popup's presses.
void guardpopuppress();
// True while this frame's press is so kept.
bool popuppressguarded();
// While the quit popup is up (from the moment it opens) it alone takes the
// keyboard: the keys and typed characters of this frame reach nothing, and
// every key held now reads released until it is pressed again, so none held
// under the popup acts on the popup it gives back or the screen beneath.
// The Escape of this frame is left alone: pressed while the popup is up, it
// answers it.
void quittakeskeys();
// A new run holds nothing back: no Escape repeat, no press kept.
void resetinput();

// Probes the six display modes (start-up, once).
void checkvideo();
// Opens the display from `fullscreen` and `graphicmode`; false when not even
// the window could be opened.
bool instgraphic();
// Run-time switch: fullsc 0 the window, 1 fullscreen mode `mode`.
void togglescreensize(int mode, int fullsc);

// Reads the settings file; a missing line or a value that is not allowed
// takes that setting's default.
void loadsettings();
// how = 1 first resets the settings to their defaults. Writes the file whole
// through a temporary file; false (reported) when it could not be written.
bool savesettings(int how);
