// The game screen's interface: the top and bottom panels sliding in, the
// four counters, the level's title, the menu button (and Escape) opening the
// in-game menu, and the level's help topic shortly after the start.
#pragma once

// Help topic offered on level `lev`, 0 none.
int levelhelptopic(int lev);
// Every frame while help is on: at gamerun 35 opens the level's help topic.
int levelhelps();
// Every frame: slides the interface bar and draws the two panels.
int draw_game_ui_and_decor();
// Every frame: counter fields, counters, title, menu button; opens the
// in-game menu from the button or Escape.
int draw_game_buttons_and_texts();
