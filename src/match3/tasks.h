// The level flow on the game screen: a board is done when its moss is gone
// and its quota of orders is served; it slides out to the left, the task
// clipboard may come up, the next board slides in from the right, and after
// the last board the win starts. Besides, the play time of the level, which
// becomes the time of day and fills the time bar.
#pragma once

// Every frame of the game screen: the board-done test and the slide.
int maketasks();
// The board-done test: a board standing still in play whose moss is
// cleared and whose orders are served is found done and starts to slide
// out (boarddone names it). Returns 1 then, else 0 and nothing changed. The
// task step asks it only with no popup up; a player leaving the game screen
// asks it too, for the board goes on under a popup (items fall, an item on
// its way reaches its order) and may be done by then.
int findboarddone();
// Starts the next board, or the win after the last one; closes an open popup
// (the task clipboard's continue calls it).
int initialize_next_task();
// Forgets player p's level in progress: no board begun (task 0), nothing to
// resume, no play time, honey, open orders or counts of what was taken.
void droplevelinprogress(int p);
// The way back from a board that could not be built (its file missing,
// unreadable or refused by the board reader, or a board that will not open
// without lines of three): the game goes back to the map, the player as
// before the level was started. A saved level whose board was waiting to be
// resumed (adload 1) is kept to resume; any other level is dropped as if it
// had never been started, its points with it, and the next start of any
// level opens on its first board.
void leaveunbuiltlevel();
// True from the moment the level's last board is found done (while it
// slides out, under the last clipboard, through the win sequence): the level
// is won, whatever way the player leaves it.
bool levelfinished();
// The board a player leaving now comes back to: between two boards (one done
// and sliding out, or the clipboard up before the next) the next board's
// number, built afresh from its file on the resume; 0 anywhere else.
int nextboardafterleaving();
// Every frame: counts the play time, sets the time of day from it and draws
// the time bar in the bottom panel.
int manage_daytiming();
// The time of day the play time `t` of level `lev` stands for (capped at 1.25).
float daytime_of(int lev, int t);
