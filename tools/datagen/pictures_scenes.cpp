// The pictures of the scenes around the game: everything the farm scene,
// its bonus tasks, the front end, the map, the story and the trophy room
// show. The families are independent, so each is its own file, and they are
// drawn on two threads (the animals on one, the rest on the other); every
// picture depends only on its own drawing, so the files come out the same
// whichever thread finishes first.
#include <cstdio>
#include <thread>

#include "datagen.h"
#include "pictures_scenes.h"

bool gen_scene_pictures(const std::string& out) {
    int animal_fails = 0;
    std::thread animals([&] { animal_fails = pics2::gen_animals(out); });
    int fails = 0;
    fails += pics2::gen_tasks(out);
    fails += pics2::gen_effects(out);
    fails += pics2::gen_ui(out);
    fails += pics2::gen_map(out);
    fails += pics2::gen_story(out);
    fails += pics2::gen_trophies(out);
    animals.join();
    fails += animal_fails;
    if (fails) std::fprintf(stderr, "datagen: scene pictures: %d files failed\n", fails);
    return fails == 0;
}
