// Player slots and their profile files.
//
// Everything that belongs to one player lives in global arrays indexed by
// the slot number 1..15 (17 entries, 0 and 16 never used); a slot is free
// while its name is empty. Each slot has one profile file in the per-user
// folder, "players" + slot + ".ppp".
#pragma once

#include "platform/platform.h"

extern int aktplayer;   // current player slot 1..15, -1 none (kept in the settings file)
// True when aktplayer names a player slot, so the per-player arrays may be
// indexed with it.
inline bool validplayer() { return aktplayer >= 1 && aktplayer <= 15; }

// Name of the player of each slot; "" = the slot is free.
extern String player[17];

// Per-player integers, in the order the profile file keeps them.
extern int match3set[17];              // stored, no other use
extern int playerfirstobject[17];      // 1 once a first farm building was bought
extern int gaty[17];                   // game type: 0 not chosen, 1 casual, 2 action
extern int adlevel[17];                // adventure level chosen or in progress, 0 = not begun
extern int playergametype[17];         // board input mode: 3 swap, 2 group
extern int adload[17];                 // 1 when the slot has a level in progress to resume
extern int playertrials[17];           // stored, no other use
extern int playerhoneycollected[17];   // honey deliveries over the whole game
extern int playerid[17];               // drawn when a player is made; no other use
extern int playertime[17];             // play time of the level in progress
extern int playerhelp[17];             // stored, no other use
extern int playerpoints[17];           // points: score, and the money for farm buildings
extern int playernextlevel[17];        // furthest unlocked adventure level
extern int playerhivecollected[17];    // honey in the hive in the level in progress
extern int adloadpoints[17];           // the level's points when it was marked resumable
extern int playerfinished[17];         // stored, no other use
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
extern int playerordersolved[17];      // stored, no other use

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

// The four operations on a slot i (1..15; any other i is refused and
// reported). The two resets work in memory only; the caller saves.
int deleteplayer(int i);                  // the empty profile
int deleteplayerfornewadventure(int i);   // progress cleared, name and settings kept
// Marks a level running on the game screen resumable when it is slot i's,
// then rewrites slot i's profile file. 0 when the file was written, -1 when
// it was not (reported; the file on disk is then the one before).
int saveplayer(int i);
// Reads the fifteen profile files; how = 9999 resets and writes all fifteen
// first (first start). A missing or damaged file leaves its slot free; a
// damaged one is renamed aside (".damaged") so that no save overwrites it.
int loadplayers(int how);
