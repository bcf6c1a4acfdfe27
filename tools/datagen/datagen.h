// The data generator: writes the whole data/ folder (and icon32.ico beside
// the programs) deterministically. Each part below lives in its own file.
#pragma once

#include <string>

// `out` is the folder that receives data/ and icon32.ico; `src` is the
// repository's tools/datagen folder (texts are kept there as source).
bool gen_texts(const std::string& out, const std::string& src);   // texts.cpp: four text files, splash configuration
bool gen_boards(const std::string& out);                           // boards.cpp: board files
bool gen_sounds(const std::string& out);                           // sounds.cpp: sound effects
bool gen_music(const std::string& out);                            // music.cpp: music pieces, win.wav
bool gen_icon(const std::string& out);                             // icon.cpp: icon32.ico
bool gen_fonts(const std::string& out);                            // fonts.cpp: font strips, digit sheets
bool gen_game_pictures(const std::string& out);    // pictures_game.cpp and its families: frame, board, game screen, sky, stages, farm
bool gen_contact_sheets(const std::string& dir);   // pictures_game.cpp: one review sheet per data folder (OUT/review, never the source tree)
bool gen_scene_pictures(const std::string& out);   // pictures_scenes.cpp and its families: animals, tasks, effects, front end, map, story, trophies

// The sides of its own cell that the board's border piece of `shape` (1..24,
// as the game chooses them from a cell's eight neighbours) frames, as bits;
// 0 for shape 0, which has no piece. Worked out from the neighbours each
// piece is drawn for and the box it is cut to (pictures_board.cpp).
const int BORDER_ABOVE = 1, BORDER_RIGHT = 2, BORDER_BELOW = 4, BORDER_LEFT = 8;
int border_piece_sides(int shape);

// Writes a file whole, creating its folders; false on failure.
bool write_file(const std::string& path, const void* data, size_t size);
