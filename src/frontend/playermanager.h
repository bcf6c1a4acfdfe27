// The player popups: the player manager (choose a player, start a new one,
// delete one), the new-player popup where a name is typed, and the question
// before a player is deleted. At most twelve players exist, in slots 1..12.
#pragma once

extern int entry[17];   // slot shown in row 1..15 of the manager, by points (exported for the tests)
// eingabe (characters typed) and first (the very first player) are declared
// with the player slots (frontend/playerstuff.h).

// Orders the manager's rows: slots by points, highest first, equal points
// in slot order. Runs each time the manager opens.
int managerentries();
// The first free slot 1..12, 0 when twelve players exist.
int newplayerslot();
// Starts a new player in the first free slot and opens the new-player popup:
// the slot is emptied first, so the new player owns nothing a former one
// left behind. firstprofile = 1 for the very first player (the main menu
// without a current player); 0 from the manager, whose current player comes
// back on cancel. 0 when no slot is free (nothing changes), else the slot.
int startnewplayer(int firstprofile);
// Gives up a player whose name is still being typed, as its cancel does but
// without opening anything: for the quit popup, which writes the settings
// and must not write a nameless current player.
void dropunfinishedplayer();
// Takes back the player that dropunfinishedplayer gave up, name as typed so
// far, when the quit popup is closed again over the new-player popup.
void takebackunfinishedplayer();
// Takes the typed name (trimmed; left empty it becomes the default name),
// writes the settings and the profile and closes the popup. Returns 1.
int playerok();

// The popup bodies, one frame each.
int manager();
int newplayer();
int delplayer();
