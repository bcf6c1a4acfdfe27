// Operating-system helpers: the per-user folder. The shell-folder lookup and
// the window services themselves are platform calls (ccGetSpecialFolder,
// ccSetIcon, ccEnableMinimize, ccMinimiseWindow in platform/i_system.h).
#pragma once

#include <string>

#include "platform/platform.h"

const int CSIDL_APPDATA = 26;   // the roaming application-data folder

extern std::string userpath;   // the per-user folder, ending in a separator
extern int virginizer;         // 1 when the folder in use was created in this run
extern int userpatherror;      // 1 when the fallback folder below the data folder is in use (exported for the tests)

// Finds or creates the per-user folder (first thing at start-up). When it
// cannot be had (no home at all, a file in its way, a read-only home) the
// folder below the data folder is used, said in one line with the folder
// that could not be used and why. Removes what saves killed half-way left.
void makepath();

// Saving a file whole: the savers write path + ".tmp" and rename it over
// path only once every byte reached it, so that an interrupted or failed
// save never leaves a short file behind. opensave creates the temporary file
// (null, reported as what + ": ... cannot be created", when it cannot);
// closesave closes it and renames it over path, and on any failure deletes it,
// reports under `what` and returns false, leaving the old file as it was.
TStream opensave(const std::string& path, const std::string& what);
bool closesave(TStream& f, const std::string& path, const std::string& what);
