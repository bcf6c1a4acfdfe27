// The board: its pictures and the level statistics read from the board files.
#pragma once

void loadmatch3stuff();
void load_preview_level_data();
