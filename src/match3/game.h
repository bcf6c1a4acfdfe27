// The game screen: starting a level (go_to), the screen's set-up and its
// frame in a fixed order, the milestones of its frame counter gamerun, the
// play-time tick and the developer keys.
#pragma once

#include "frame/framestat.h"

#include "platform/platform.h"

extern int gameprogress;     // 1 while the board is being played
extern float globalph;       // the screen's fade alpha, 1 while a board is in play
extern int loserun;          // always 0: a level cannot be lost
extern int taskdir;          // board slide: 0 still, 1 sliding in, 2 sliding out
extern int taskrun;          // frames of the board slide
extern int boarddone;        // number of the board of this visit found done whose next board is
                             //   not built yet (sliding out, the clipboard up, or the win after
                             //   the last one); 0 none
extern float taskx;          // horizontal shift of the board while it slides
extern int taskhookrun;      // tick animation of the task clipboard
extern int trophywin;        // trophy award pending, 0 none
extern int points;           // points of the running level
extern int level;            // the level chosen to play next, set by whoever starts one
extern int wholeglow;        // board x of the glow sweep over moss: -480 .. 4992
extern int stonesoundx;      // screen x of this frame's stone sound, -1 none
extern int mosssoundx;       // screen x of this frame's moss sound, -1 none
extern int oldticks;         // last 1 Hz tick counted into the play time (exported for the tests)
extern int alevel;           // the current adventure level counted within its stage

// Pictures of the game screen, loaded on entry (not again when the screen
// follows itself); arrays by width use 0, 1, 2 for 1366, 1280, 1024.
extern TImage ddgameuiup[3];        // top panel, handle top-left
extern TImage ddgameuidown[3];      // bottom panel, handle top-left
extern TImage ddwinsign;
extern TImage ddgameuiupfield1, ddgameuiupfield2;
extern TImage ddtaskhook;
extern TImage ddheart;
extern TImage ddpu[5][3][10];       // [power-up 1..4][row 1 idle, 2 action][frame], handle bottom centre
extern TImage ddtimebar;
extern TImage ddtimebarteiler;      // handle top-left, as the three segments
extern TImage ddtimebargold, ddtimebarsilver, ddtimebarbronze;
extern TImage ddrainbowgold, ddrainbowsilver, ddrainbowbronze;   // handle bottom centre
extern TImage ddgoldsign, ddsilversign, ddbronzesign;
extern TImage ddbones;
extern TImage ddfoxarrow1, ddfoxarrow2, ddfoxscared;
extern TImage ddtasknumber[4];      // 1..3

int loadgamestuff_dynamic();
int deletegamestuff_dynamic();
// The four power-up characters' pictures (idle and action rows) into `pu`,
// handle bottom centre, and their release. The game screen loads them into
// ddpu; the help dialog loads its own set where the screen has not.
void loadpupictures(TImage (&pu)[5][3][10]);
void releasepupictures(TImage (&pu)[5][3][10]);

// Starts level `level`: fades to a story chapter before levels 1, 11 and 21
// (when not begun) and always before 117, else to the game screen.
int go_to(int lev);
// The screen's own per-visit state: points, the level, the board slide, the
// glow sweep, the win sequence and the frame counter.
void resetgame();
int instgame();
int showgame();
int inctime();

