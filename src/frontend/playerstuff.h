// Player slots and their profile files.
//
// Everything that belongs to one player lives in global arrays indexed by
// the slot number 1..15 (17 entries, 0 and 16 never used); a slot is free
// while its name is empty. Each slot has one profile file in the per-user
// folder, "players" + slot + ".ppp".
#pragma once

#include "frame/framestat.h"
#include "platform/platform.h"

// The slot arrays and aktplayer are declared in frame/framestat.h, since
// every layer reads them; they are defined in playerstuff.cpp.

// The new-player popup's state, reset by whoever opens it.
extern int eingabe;   // characters typed so far
extern int first;     // 1 = the first profile: cancelling leaves no current player

// The four operations on a slot i (1..15; any other i is refused and
// reported). The two resets work in memory only; the caller saves.
int deleteplayer(int i);                  // the empty profile
int deleteplayerfornewadventure(int i);   // progress cleared, name and settings kept
// saveplayer(i), which marks a running level resumable and rewrites slot i's
// profile file, is declared in frame/framestat.h.
// Reads the fifteen profile files; how = 9999 resets and writes all fifteen
// first (first start). A missing or damaged file leaves its slot free; a
// damaged one is renamed aside (".damaged") so that no save overwrites it.
// Afterwards the current player is -1 unless it names a slot with a player.
int loadplayers(int how);
