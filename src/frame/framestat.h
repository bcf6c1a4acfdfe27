// State of the higher layers that the frame and the text code read, and the
// calls they make upward.
//
// The frame and the text code sit below the board, the farm and the front
// end, so they never include those headers. What they must read of them (the
// popup state, the player slots, the screen a menu came from, a few shared
// pictures) is declared here once and defined in the file that owns it; the
// owner's own header includes this one instead of declaring it again. Calls
// that go upward by number (a screen's set-up and frame, a popup's body) go
// through the screen table and the popup table of the wiring file
// (src/screens.cpp); the few other upward calls (opening a popup, saving a
// player) are declared here and defined by their owners.
#pragma once

#include "platform/platform.h"

// ---------------------------------------------------------------------------
// The screen table (defined in src/screens.cpp)
//
// One row per value of `show`. fading calls a row's set-up when a fade-out to
// it completes (with fadeparam1: the intro page or the story number), and
// doall calls its frame function once a frame while it is shown. A value
// without a row shows nothing.
struct ScreenEntry {
    int show;                 // screen number (fader.h names them)
    void (*setup)(int param); // its set-up; ends with fadein()
    int (*frame)();           // its frame function
    int (*release)();         // lets its per-visit pictures go; null when it keeps none
};
extern const ScreenEntry screentable[];
extern const int screentablesize;
// The row of screen `s`, null when it has none.
const ScreenEntry* findscreen(int s);
// Lets the per-visit pictures of every screen but `keep` go (a set-up calls
// it so that only its own screen's pictures stay in memory).
void releasescreens(int keep);

// ---------------------------------------------------------------------------
// Popups (owned by frontend/popups.cpp)

// Popup numbers (values of `ingameshow`).
const int popquit = 99;
const int popoptions = 100;
const int popcredits = 101;
const int pophelp = 102;
const int popmanager = 103;
const int popnewplayer = 105;
const int popdeleteplayer = 106;
const int popresume = 107;
const int popchamp = 111;
const int popadventurehelp = 112;
const int popingame = 298;
const int poptrophyhelp = 430;
const int popnewgame = 432;
const int popgametype = 437;
const int popclipboard = 438;
const int popbg0buy = 441;
const int popbg0help1 = 442;
const int popbg0help2 = 443;
const int popstage = 551;

extern int ingame;       // popup fade step 0..16; 0 = no popup up
extern int ingameshow;   // number of the open popup, 0 none
extern int ingamedir;    // 1 opening, 2 closing
extern int layer;        // whose buttons react: 1 the screen's, 2 the popup's
extern int pause_;       // -1 running, 1 paused
extern int adventure;    // 1 once the adventure is under way this run: saves then keep the board
extern int helpwanted;   // 1 = the help popup was opened from the in-game menu and may leave its topic

// A new visit of the game screen ends any popup at once, without a fade-out,
// and unpauses.
inline void resetpopups()
{
    ingameshow = 0;
    ingame = 0;
    pause_ = -1;
    helpwanted = 0;
}

// Opens popup w at once, replacing an open one. Defined with the popup
// manager (frontend/popups.cpp); any layer may open a popup.
int pop(int w);

// The game goes on after a save that marked the level in play to be resumed
// (the focus loss's, the quit popup's): the mark comes off once a board of
// the level stands or the level is between two boards, so the next board is
// built from its file, not from the board standing at that save. A saved
// level whose board still waits to be rebuilt keeps it. Defined with the
// level flow (match3/tasks.cpp).
void playonsaved();

// ---------------------------------------------------------------------------
// Interface pictures (owned by frontend/uipictures.cpp) and screen state
// (owned by frontend/menu.cpp)

extern TImage ddblack;       // black tile of the darkening grid
extern TImage ddpopupsmall;  // small popup frame
extern TImage ddbutt3[21];   // image-button pictures 1..6
extern TImage ddcoll;        // pointer mask for pixel-exact hit tests at (mx, my), handle top-left; never drawn
extern int showalt;          // the screen shown before the current one
extern int menurun;          // frames since the menu (map, trophy room) was entered
extern int uiy;              // slide value of the current screen's interface bar
extern int uisy;             // the value the bar slides toward
// A screen's set-up puts its bar at y, standing still.
inline void setuibar(int y) { uiy = uisy = y; }

// ---------------------------------------------------------------------------
// The adventure map (owned by frontend/map.cpp)

extern int force_bg0build_helpopup1;   // 1 asks the map to open the first farm help popup
extern int bg0help2shown;              // 1 once the second farm help popup was shown this run
extern int mapmovedir;                 // the map's view: 0 on entry, 1 the map, 2 the farm (buildings for sale)

// The current player's stage 1..20: the stage after the last one whose
// final level lies below the player's adventure level.
int whatstage();

// ---------------------------------------------------------------------------
// Player slots (owned by frontend/playerstuff.cpp)
//
// Everything that belongs to one player lives in global arrays indexed by
// the slot number 1..15 (17 entries, 0 and 16 never used); a slot is free
// while its name is empty.

extern int aktplayer;   // current player slot 1..15, -1 none (kept in the settings file)
// True when aktplayer names a player slot, so the per-player arrays may be
// indexed with it.
inline bool validplayer() { return aktplayer >= 1 && aktplayer <= 15; }

// Name of the player of each slot; "" = the slot is free.
extern String player[17];

// Per-player integers, in the order the profile file keeps them.
extern int match3set[17];              // stored, no other use (exported for the tests)
extern int playerfirstobject[17];      // 1 once a first farm building was bought
extern int gaty[17];                   // game type: 0 not chosen, 1 casual, 2 action
extern int adlevel[17];                // adventure level chosen or in progress, 0 = not begun
extern int playergametype[17];         // board input mode: 3 swap, 2 group
extern int adload[17];                 // 1 when the slot has a level in progress to resume
extern int playertrials[17];           // stored, no other use (exported for the tests)
extern int playerhoneycollected[17];   // honey deliveries over the whole game
extern int playerid[17];               // drawn when a player is made; no other use
extern int playertime[17];             // play time of the level in progress
extern int playerhelp[17];             // stored, no other use (exported for the tests)
extern int playerpoints[17];           // points: score, and the money for farm buildings
extern int playernextlevel[17];        // furthest unlocked adventure level
extern int playerhivecollected[17];    // honey in the hive in the level in progress
extern int adloadpoints[17];           // the level's points when it was marked resumable
extern int playerfinished[17];         // stored, no other use (exported for the tests)
extern int anzitems[17];               // items removed in the level in progress
extern int anzmoss[17];                // moss cells cleared in the level in progress
extern int anzkaefer[17];              // power-up items collected in the level in progress
extern int playertask[17];             // board of the level in progress: 0 none begun
extern int playertilessmashed[17];     // moss cells cleared over the whole game
extern int playeranimalssaved[17];     // orders completed over the whole game
extern int playerapplescollected[17];  // apples picked over the whole game
extern int playerpigs[17];             // completed orders of pigs and piglets
extern int playersheeps[17];           // ... of sheep and lambs
extern int playercows[17];             // ... of cows and calves
extern int playerhens[17];             // ... of hens and chicks
extern int playertreehelp[17];         // 1 once the apple-tree help was shown
extern int playeregghelp[17];          // 1 once the egg help was shown
extern int playerscarecrowhelp[17];    // 1 once the scarecrow help was shown
extern int playerbeehelp[17];          // 1 once the bee help was shown
extern int playerordercount[17];       // orders completed on the board in progress
extern int playerordersolved[17];      // stored, no other use (exported for the tests)

// Per-player tables; the first index is the slot.
extern int playerlevelrank[17][121];   // medal of level 1..120: 0 none, 1 bronze, 2 silver, 3 gold
extern int playerpuactivated[17][5];   // times power-up 1..4 was used
extern int playerpurank[17][5];        // charges held of power-up 1..4
extern int playertrophyrun[17][31];    // trophy 1..20: 0 not won, 1 won, 2..20 being shown; 21..30 stay 0
extern int playerbg0elrun[17][31];     // farm building 1..16: 0 not bought, above 1 built (up to 50)

// The twenty order slots 1..20 of each player (21 and 22 never used).
extern int ordsize[17][23];            // wanted items 1..3; 0 = no order
extern int ordx[17][23];               // board x of the customer
extern int ordy[17][23];               // board y of the customer
extern int ordwait[17][23];            // age in frames; shown while above 0
extern int ordfoxed[17][23];           // 1 = the fox took the customer
extern int pof[17][23][4];             // wanted kind of place 1..3; 0 served; +100 just arrived
extern int pofserve[17][23][4];        // 1 = an item is flying to the place
extern int playerordercoin[17][23][6]; // stored with the order, no other use
extern int playerorderrun[17][23];     // stored with the order, no other use
extern int playerorderrundir[17][23];  // stored with the order, no other use
extern int playerorderprev[17][23];    // 1 = served before the orders with 0
extern int playerorderclient[17][23];  // animal kind of the customer (26 the mole)
extern int playerorderpartner[17][23]; // stored with the order, no other use

// The board of a level left unfinished, slots 1..200: a copy of the live
// board taken when the level was marked resumable.
extern int cellloadmoss[17][201];
extern int cellloadstone[17][201];
extern int itemloadx[17][201];
extern int itemloady[17][201];
extern int itemloada[17][201];

// The current player as the player confirmed it: aktplayer, but while a new
// player's name is still being typed (the new-player popup up and not yet
// answered), the player current before it, -1 for none. Nothing writes the
// unconfirmed slot, nor names it in the settings (frontend/playermanager.cpp).
int confirmedplayer();

// Marks a level running on the game screen resumable when it is slot i's,
// then rewrites slot i's profile file. 0 when the file was written, -1 when
// it was not (reported; the file on disk is then the one before).
int saveplayer(int i);

// ---------------------------------------------------------------------------
// Levels and the game screen (owned by match3/gamestuff.cpp, match3/boardfiles.cpp,
// match3/game.cpp, match3/pu.cpp)

const int maxlevels = 120;   // levels of the adventure
const int maxlevel = 200;    // size of the per-level tables and records of the best-times file
extern int leveltaskcount[maxlevel];    // boards of level 1..120: 3 or 1
extern int leveltaskbg[200][11];        // [level][board]: background 1..12, 0 no file

extern int gamerun;          // frames since the game screen was entered, counted without popup or pause
extern int winrun;           // frames of the win sequence, 0 while none runs
extern int showlevel;        // the level being played, set on entry
extern TImage ddcursorcat;   // the cat power-up's pointer
extern int purun[5];         // frames power-up 1..4 has been running, 0 when idle
extern TImage ddcoin;        // the coin beside score numbers, the building bar and the buy popup

// ---------------------------------------------------------------------------
// Particles and the sky sheep (owned by farm/effects.cpp)

const int eff_star = 993;   // the star of a building's build-in
extern TImage ddglo[10];    // coloured glows 1..9 (behind the rising score numbers, glow rings)
// Starts a particle of kind a at (x, y) moving by (lx, ly) a frame; the slot
// it took, 0 when every slot is busy (farm/effects.cpp).
int insteff(float x, float y, int a, float lx, float ly);
// The sheep and every cloud puff, drawn by the game screen's background
// between the night sky and the sun (farm/skysheep.cpp).
void draw_sky_sheep();

// ---------------------------------------------------------------------------
// Start-up (src/screens.cpp, which knows every module)

// Reads (or on a new folder first writes) the settings, profiles and best times.
void loadall();
// Every permanent picture, font, text and level statistic in a fixed order,
// then the level tables.
void loadgame();
