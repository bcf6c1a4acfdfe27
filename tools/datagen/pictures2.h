// Internal to the second picture part: the farm animals, the bonus tasks,
// the particle effects, the front end (menu, dialogs, help), the adventure
// map, the story, the trophies and the splash pages. Each family lives in its
// own pictures2_*.cpp and returns the number of files it failed to write.
#pragma once

#include <string>

#include "artkit2.h"

namespace pics2 {

int gen_animals(const std::string& out);    // pictures2_animals.cpp: data/animals kinds and shadows
int gen_tasks(const std::string& out);      // pictures2_tasks.cpp: hive, bees, birds, tree, eggs ...
int gen_effects(const std::string& out);    // pictures2_effects.cpp: sparks, dirt, wool, flare ...
int gen_ui(const std::string& out);         // pictures2_ui.cpp: dialogs, menu, help, loading
int gen_map(const std::string& out);        // pictures2_map.cpp: adventure map
int gen_story(const std::string& out);      // pictures2_story.cpp: story field and farmer moods, splash
int gen_trophies(const std::string& out);   // pictures2_trophies.cpp: trophies and the trophy room

// The mole on its mound, the mound's middle at the origin (row and frame as
// in the animal files).
void draw_mole(cairo_t* cr, int row, int f);

}  // namespace pics2
