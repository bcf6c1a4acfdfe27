// The task clipboard between two boards of a level.
#pragma once

// The popup body: one card per board, the current one pulsing, finished ones
// ticked; its button (or Escape) starts the next board or the win.
int showclipboard();
