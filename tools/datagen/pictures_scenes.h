// Internal to the second picture part: the farm animals, the bonus tasks,
// the particle effects, the front end (menu, dialogs, help), the adventure
// map, the story, the trophies and the splash pages. Each family lives in its
// own file (below) and returns the number of files it failed to write.
#pragma once

#include <string>

#include "artpieces.h"

namespace pics2 {

int gen_animals(const std::string& out);    // pictures_animals.cpp: data/animals kinds and shadows
int gen_tasks(const std::string& out);      // pictures_bonustasks.cpp: hive, bees, birds, tree, eggs ...
int gen_effects(const std::string& out);    // pictures_particles.cpp: sparks, dirt, wool, flare ...
int gen_ui(const std::string& out);         // pictures_frontend.cpp: dialogs, menu, help, loading
int gen_map(const std::string& out);        // pictures_map.cpp: adventure map
int gen_story(const std::string& out);      // pictures_story.cpp: story field and farmer moods, splash
int gen_trophies(const std::string& out);   // pictures_trophies.cpp: trophies and the trophy room

// The mole on its mound, the mound's middle at the origin (row and frame as
// in the animal files).
void draw_mole(cairo_t* cr, int row, int f);

}  // namespace pics2
