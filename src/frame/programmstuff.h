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
extern int fireleft, fireright;      // 1 when pressed since the last frame, however often (a double
                                     // click within one slow frame is one click); a consumer sets 0
                                     // (fireright: exported for the tests)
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
// The mouse buttons as sampled this frame. takebuttons hands them over and
// leaves them reading released, for a part of the frame that must not see
// them; givebackbuttons puts them back for the rest of the frame.
struct MouseButtons {
    int fireleft, fireright, leftdown, rightdown, leftdowncount, rightdowncount;
};
MouseButtons takebuttons();
void givebackbuttons(const MouseButtons& b);

// ---- presses kept from what they were not meant for ----
//
// Four rules keep a press from a part of the game that would take it as its
// own. All of them measure a double click by the platform's clock: a second
// press within half a second of the first, the half second counted in,
// whatever the frame rate (a slow machine draws fewer frames in it).
//
// 1. The pause overlay (doall): while the game is paused, the screen's frame
//    and the popups over it read the buttons released; the overlay alone
//    reads them. A press made or held while paused (the one that ends the
//    pause among them), and a press begun within a double click of the
//    click that ended it, stay hidden from them until they are let go, so
//    the click on the overlay neither works nor drags what lay under it.
// 2. The quit popup's answer (swallowpress): the click or Escape press that
//    answered it, and a left press begun within a double click of that
//    click (Stay double-clicked), reach neither the popup it gives back nor
//    the screen beneath, until they are let go.
// 3. A popup's opening press (guardpopuppress): the press that opened a
//    popup, switched one for another or paused the game, and any press begun
//    within a double click of it, reach neither the popup it brought nor the
//    pause overlay, until they are let go. The screen beneath is left to
//    rule 4 and to its own image buttons, which wait under a popup.
// 4. The game screen's cover (coverscreen): while a popup is up over the
//    board, and for a press made or held then until it is let go, nothing of
//    the screen beneath (the fox, the mole, the running cat, the board's
//    items) reads a mouse button; the popups over it still do.

// Rule 2: called by the quit popup's answer in the frame it answers.
void swallowpress();
// Rule 3: called by the popup manager when a press opened or switched a
// popup or paused the game.
void guardpopuppress();
// True while this frame's press is kept by rule 3.
bool popuppressguarded();
// Rule 4: called by the game screen at the start of its frame. Takes the
// buttons into `sampled` and returns true when the screen must not see
// them; the caller gives them back before the popups run.
bool coverscreen(MouseButtons& sampled);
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
