// datagen OUT SRC: writes the game's whole data/ folder (and icon32.ico)
// into OUT, the folder the programs run from. SRC is the repository's
// tools/datagen folder, where the texts are kept as source.
//
// datagen --check-board FILE...: reads board files made elsewhere (by hand,
// or found damaged) as the game reads them, says whether the game refuses
// each and why, and runs the board validator over the rest; a file named as
// the game names a level's board ("board-001-2.lvl") is held to the rules
// of that level's boards too.
//
// datagen --boards OUT: writes only the board files into OUT/data/levelz, in
// seconds, for tuning the levels (tools/tune-levels.sh). A board that cannot
// be made is reported and the others are still written.
//
// datagen --landmarks: prints the landmarks of the stage pictures that the
// board generator keeps its customers off (the things standing on the
// ground, not those lying flat on it), one a line: "set width x0 y0 x1 y1
// name", in the pixels of the picture `width` wide.
//
// The build runs it whenever the generator or its sources change. Every part
// is deterministic, so a rebuild gives the same bytes. It prints how long
// each part took and exits non-zero when any part failed, so a broken data
// set stops the build instead of reaching the game.
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#include "boards.h"
#include "match3/boardfiles.h"
#include "datagen.h"
#include "landmarks.h"

namespace {

// Creates every folder of `path` above its last component.
bool make_parent_dirs(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        std::string dir = path.substr(0, i);
        struct stat st;
        if (stat(dir.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
            continue;
        }
        if (mkdir(dir.c_str(), 0755) != 0 && stat(dir.c_str(), &st) != 0) return false;
    }
    return true;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The level and board that a file's name makes it, as the game names its
// board files ("board-001-2.lvl" is the first level's second board, in any
// letter case); false for any other name.
bool level_board_of(const char* path, int& level, int& board) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    std::string lower(name);
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.compare(0, 6, "board-") != 0) return false;
    char* end = nullptr;
    const long l = std::strtol(lower.c_str() + 6, &end, 10);
    if (*end != '-') return false;
    const long b = std::strtol(end + 1, &end, 10);
    if (std::strcmp(end, ".lvl") != 0 || l < 1 || l > 999 || b < 1 || b > 9) return false;
    level = int(l);
    board = int(b);
    char again[64];
    std::snprintf(again, sizeof again, "board-%03d-%d.lvl", level, board);
    return lower == again;
}

// Checks each board file as the game reads it, then against the validator;
// 0 when all pass. The game reads a board from its first 301 ints, so a
// longer file is checked on those and the verdict says what was left
// unread; what the game itself refuses is said in its own words first.
int check_boards(int count, char** paths) {
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        const char* path = paths[i];
        std::string why, note;
        bool ok = false;
        // Only a regular file: opening a FIFO would wait for a writer.
        struct stat st;
        std::FILE* f = nullptr;
        if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) f = std::fopen(path, "rb");
        unsigned char bytes[4 * 301];
        const size_t got = f ? std::fread(bytes, 1, sizeof bytes, f) : 0;
        if (f) std::fclose(f);
        if (!f) {
            // As the game says it: nothing at all under the name (also where
            // a folder on its way is missing, or is a link to nowhere) is a
            // missing file; something there that is no file (a folder, a
            // FIFO, a link leading nowhere or round in a loop) cannot be read.
            why = lstat(path, &st) == 0 ? "cannot be read (no regular file)" : "board file missing";
        } else if (got < sizeof bytes) {
            why = "the game refuses it: board file is shorter than 301 ints (" + std::to_string(got) + " bytes)";
        } else {
            if (st.st_size > off_t(sizeof bytes))
                note = " (the game reads its first 301 ints; the " +
                       std::to_string(static_cast<long long>(st.st_size) - static_cast<long long>(sizeof bytes)) +
                       " bytes after them are not read)";
            int F[301];
            for (int k = 0; k < 301; ++k)
                F[k] = int32_t(uint32_t(bytes[4 * k]) | uint32_t(bytes[4 * k + 1]) << 8 |
                               uint32_t(bytes[4 * k + 2]) << 16 | uint32_t(bytes[4 * k + 3]) << 24);
            // What the game itself refuses first (a value out of range, no
            // cell to play on, spots that bring no order), in the game's
            // words, then everything the generated boards must hold to
            // besides.
            std::string game_why;
            int level = 0, board = 0;
            if (!boardtaken(F, game_why))
                why = "the game refuses it: " + game_why;
            else if (level_board_of(path, level, board))
                ok = validate_board_for_level(level, board, F, why);
            else
                ok = validate_board(F, why);
        }
        std::printf("%s: %s%s%s\n", path, ok ? "ok" : "refused: ", ok ? "" : why.c_str(), note.c_str());
        if (!ok) ++refused;
    }
    return refused ? 1 : 0;
}

}  // namespace

bool write_file(const std::string& path, const void* data, size_t size) {
    if (!make_parent_dirs(path)) {
        std::fprintf(stderr, "datagen: cannot create the folders of %s\n", path.c_str());
        return false;
    }
    // Written under a temporary name and renamed, so an interrupted run never
    // leaves a half-written file under the real name.
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "datagen: writing %s failed\n", path.c_str());
    }
    return ok;
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--check-board") == 0) return check_boards(argc - 2, argv + 2);
    if (argc == 3 && std::strcmp(argv[1], "--boards") == 0) return gen_boards(argv[2]) ? 0 : 1;
    if (argc == 2 && std::strcmp(argv[1], "--landmarks") == 0) {
        for (int set = 1; set <= 12; ++set)
            for (int w : {1366, 1024})
                for (const StageLandmark& l : stage_landmarks(set, w))
                    if (!l.flat)
                        std::printf("%d %d %d %d %d %d %s\n", set, w, l.x0, l.y0, l.x1, l.y1, l.name.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: datagen OUT SRC\n"
                             "  OUT  folder that receives data/ and icon32.ico\n"
                             "  SRC  the repository's tools/datagen folder\n"
                             "       datagen --check-board FILE...\n"
                             "  runs the board validator over board files (by the rules of\n"
                             "  the level a name like board-001-2.lvl gives)\n"
                             "       datagen --boards OUT\n"
                             "  writes only the board files into OUT/data/levelz\n"
                             "       datagen --landmarks\n"
                             "  prints the landmarks of the stage pictures\n");
        return 2;
    }
    std::string out = argv[1];
    std::string src = argv[2];
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    while (src.size() > 1 && src.back() == '/') src.pop_back();

    struct Part {
        const char* name;
        bool (*run)(const std::string& out, const std::string& src);
    };
    const Part parts[] = {
        {"texts", [](const std::string& o, const std::string& s) { return gen_texts(o, s); }},
        {"boards", [](const std::string& o, const std::string&) { return gen_boards(o); }},
        {"sounds", [](const std::string& o, const std::string&) { return gen_sounds(o); }},
        {"music", [](const std::string& o, const std::string&) { return gen_music(o); }},
        {"icon", [](const std::string& o, const std::string&) { return gen_icon(o); }},
        {"fonts", [](const std::string& o, const std::string&) { return gen_fonts(o); }},
        {"gamepictures", [](const std::string& o, const std::string&) { return gen_game_pictures(o); }},
        {"scenepictures", [](const std::string& o, const std::string&) { return gen_scene_pictures(o); }},
        // Review sheets go beside the data in the build folder, never into the
        // source tree.
        {"sheets", [](const std::string& o, const std::string&) {
             mkdir((o + "/review").c_str(), 0755);
             return gen_contact_sheets(o + "/review");
         }},
    };

    auto t_all = std::chrono::steady_clock::now();
    int failed = 0;
    for (const Part& p : parts) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = p.run(out, src);
        std::printf("datagen: %-7s %s in %.2f s\n", p.name, ok ? "done" : "FAILED", seconds_since(t0));
        if (!ok) ++failed;
    }
    std::printf("datagen: all parts in %.2f s%s\n", seconds_since(t_all),
                failed ? " (with failures)" : "");
    std::fflush(stdout);
    return failed ? 1 : 0;
}
