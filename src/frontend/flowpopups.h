// The popups that steer the player between the menu, the map and the levels.
// For now only the quit popup.
#pragma once

// The quit popup: Enter or a click ends the program through a fade to black
// (saving the current player first), Escape closes it.
int showquit();
