// The program: start-up in its fixed order and the 50 Hz frame loop.
#pragma once

#include <string>

#include "platform/platform.h"

const std::string programmname = "Tillbrook";   // window caption and part of the per-user folder
const int def = 9999;   // tells the profile and best-times loaders to reset and write first

extern int close_;          // 1 ends the frame loop after the frame in progress
extern TTimer frametimer;   // 50 Hz: the frame loop's wait (exported for the tests)
extern TTimer fpstimer;     // 1 Hz: the frame-rate count
extern TTimer timetimer;    // 1 Hz: the play-time count of the game screen

// Sets up the run-time state, loads everything permanent (through the wiring
// file), opens intro page 1.
void instmain();

// Start-up, steps 1 to 9: false when the platform or every display failed.
bool startgame(const PlatformConfig& config);
// One pass of the frame loop: clear, sample the input, the frame's work,
// present (a lost display sets close_), wait for the frame timer.
void oneframe();
// The folder whose data/ the game reads, for a program in `programfolder`:
// the program's own folder (a build), else share/tillbrook beside the
// program's folder (an install into a prefix's bin/). "" when neither holds a
// data/ folder; `looked` then names the data/ folders tried.
std::string finddatafolder(const std::string& programfolder, std::string& looked);
// Runs start-up and the frame loop until the game closes; returns the exit code.
int tillbrook_main(const PlatformConfig& config);
