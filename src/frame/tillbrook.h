// The program: start-up in its fixed order and the 50 Hz frame loop.
#pragma once

#include "platform/platform.h"

// Runs start-up and the frame loop until the game closes; returns the exit code.
int tillbrook_main(const PlatformConfig& config);
