// The pictures of the game screen and its frame: everything the game loads
// from data/ui, data/trophies, data/texts (pictures only; the font strips and
// digit sheets are drawn elsewhere), data/game, data/characters,
// data/match3, data/effects (the medal rainbows and coloured glows) and
// data/bg (sky, stage pictures, farm buildings). Each family lives in its own
// file (see pictures_game.h); this one runs them and writes the contact sheets.
#include <string>

#include "datagen.h"
#include "pictures_game.h"

bool gen_game_pictures(const std::string& out) {
    bool ok = true;
    ok = pics::gen_items(out) && ok;
    ok = pics::gen_board(out) && ok;
    ok = pics::gen_sky(out) && ok;
    ok = pics::gen_stages(out) && ok;
    ok = pics::gen_buildings(out) && ok;
    ok = pics::gen_characters(out) && ok;
    ok = pics::gen_interface(out) && ok;
    ok = pics::gen_effects(out) && ok;
    return ok;
}

bool gen_contact_sheets(const std::string& dir) { return art::write_contact_sheets(dir); }
