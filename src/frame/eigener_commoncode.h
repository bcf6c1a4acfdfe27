// Operating-system helpers: the per-user folder. The shell-folder lookup and
// the window services themselves are platform calls (ccGetSpecialFolder,
// ccSetIcon, ccEnableMinimize, ccMinimiseWindow in platform/i_system.h).
#pragma once

#include <string>

const int CSIDL_APPDATA = 26;   // the roaming application-data folder

extern std::string userpath;   // the per-user folder, ending in a separator
extern int virginizer;         // 1 when the folder in use was created in this run
extern int userpatherror;      // 1 when the fallback folder below the data folder is in use

// Finds or creates the per-user folder (first thing at start-up).
void makepath();
