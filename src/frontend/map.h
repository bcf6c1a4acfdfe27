// The adventure map: the screen from which every level is reached, and the
// stage and level arithmetic the rest of the game uses every frame.
#pragma once

#include "frame/framestat.h"
#include "match3/playstat.h"
#include "platform/platform.h"

// mapmovedir, force_bg0build_helpopup1 and bg0help2shown are declared in
// frame/framestat.h, since the farm drawing reads them.
extern int maprun;           // frames since the map was entered, counted from 1 (exported for the tests)
extern int mapmoverun;       // 50..0: frames left of a switch between map and farm view
extern float mapx[33];       // current x of stage icon 1..12 (-1000 = off screen left)
extern int mapy[33];         // y of stage icon 1..12 (exported for the tests)
extern int fummelrun[33];    // hover glow 0..10 of stage icon 1..12 (exported for the tests)
extern int leveltouch[221];  // hover glow 0..10 of each level's button in the stage popup
extern int map_levelshow;    // preview board shown by the stage popup, 1..3
extern int map_levelshowrun; // frames that board has been shown, 0..200

// The medals of each stage (`g`, `s`, `b`, `sum`) are declared in
// frontend/stagemedals.h, which only their readers include.

// Pictures loaded once at start-up (the help dialog draws them too).
extern TImage ddstagemap;      // the stage popup's level holder
extern TImage ddmapdot;        // dot of the preview board shown
extern TImage ddmapdotempty;   // dot of each preview board
extern TImage ddlevels[5];     // level buttons by medal + 1: 1 wood, 2 bronze, 3 silver, 4 gold

// Pictures loaded on each visit; arrays by width use 0, 1, 2 for 1366, 1280, 1024.
extern TImage ddmapuiup[3], ddmapuidown[3];   // the frame bars, handle top-left (exported for the tests)
extern TImage ddstagebg[13];                  // backdrop of a preview by background set (2 and 9 none)
extern TImage ddmapbar[5];                    // progress bar colours 1..4, handle top-left (exported for the tests)
extern TImage ddbuildbar, ddbuildbarfill, ddbuildbarover;   // the farm-building bar
extern TImage ddmaphook;                      // hook of a stage well under way (exported for the tests)

int loadmapstuff();
int loadmapstuff_dynamic();
// Lets the map's per-visit pictures go; harmless when none are loaded.
int deletemapstuff_dynamic();
int instadventuremap();
int showadventuremap();
// whatstage() (the current player's stage) is declared in frame/framestat.h
// and whatlevel() (the level within it) in match3/playstat.h.
// Recounts the medals of stage i (1..12; any other stage is left alone).
void calculate_ranks(int i);
// Drops the current player's level in progress (its board, time, honey and
// orders) and the farm's bonus tasks, before another level is started.
void reset_player_data_for_new_level();
// Starts level n for the current player, as the play button and the stage
// popup do: a saved game of level n itself is resumed, any other is dropped;
// then the level is set and go_to fades to it.
void startlevel(int n);
// Pieces of the map's frame: the frame bars; the header, the build bar and
// the buttons.
int draw_map_ui_and_decor();
int draw_adventure_map_texts_and_buttons();
// Progress step of stage i for the current player: 0 not reached, 1 reached,
// k + 1 for the furthest level k of the stage with a medal.
int stageday(int i);
// Bar fill of a progress step, in 192nds of the bar's width.
int stagebarfill(int day);
// Bar colour 1..4 of a medal sum: 2, 3 and 4 from 7, 14 and 21.
int stagebarcolor(int medalsum);
