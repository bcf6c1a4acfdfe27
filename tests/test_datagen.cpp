// Checks the data the generator wrote into the build folder: every file the
// manifest (tools/datagen/manifest.txt) lists in a generated section exists,
// and it names the splash pictures the splash configuration asks for;
// every sound effect and music piece loads through the game's own sound
// loader with a sane length and a normalised, unclipped level; the music
// loops without a jump; the window icon decodes through the game's own icon
// reader; and two runs of the generator give the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/i_internal.h"
#include "platform/i_sound.h"
#include "platform/i_system.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = TILLBROOK_BUILD_DIR;
const std::string kSource = TILLBROOK_SOURCE_DIR;

// The manifest's sections: name -> paths.
struct Manifest {
    std::map<std::string, std::vector<std::string>> sections;
};

Manifest read_manifest() {
    Manifest m;
    std::ifstream f(kSource + "/tools/datagen/manifest.txt");
    std::string line, current;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("# [", 0) == 0) {
            size_t end = line.find(']');
            current = line.substr(3, end - 3);
            m.sections[current];
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        m.sections[current].push_back(line);
    }
    return m;
}

std::vector<char> read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// ---- the manifest and the files ----------------------------------------------

TEST(DataGen, ManifestNamesEveryGeneratedKind) {
    const Manifest m = read_manifest();
    struct Expect {
        const char* section;
        size_t count;
    };
    // 78 effect files, 5 music files, the icon, 4 text files and the splash
    // configuration, and 264 board files (3 for levels ending in 1..6, else 1).
    const Expect table[] = {{"sounds", 78}, {"music", 5}, {"icon", 1}, {"texts", 5}, {"boards", 264}};
    for (const Expect& e : table) {
        ASSERT_TRUE(m.sections.count(e.section)) << e.section;
        EXPECT_EQ(m.sections.at(e.section).size(), e.count) << e.section;
    }
    // The fonts and pictures are listed too.
    EXPECT_EQ(m.sections.count("fonts"), 1u);
    EXPECT_EQ(m.sections.count("pictures"), 1u);
    // No path is listed twice.
    std::vector<std::string> all;
    for (const auto& s : m.sections) all.insert(all.end(), s.second.begin(), s.second.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

// The splash pictures are whatever the splash configuration names; the
// manifest must list exactly those, so the picture work draws the right files.
TEST(DataGen, ManifestListsTheSplashPicturesTheConfigurationNames) {
    const Manifest m = read_manifest();
    std::vector<std::string> named, listed;
    std::ifstream f(kBuild + "/data/branding/splashconfig.txt", std::ios::binary);
    ASSERT_TRUE(f.good());
    std::string line;
    for (int n = 0; n < 29 && std::getline(f, line); ++n) {   // the game reads 29 lines at most
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, 4, "file") == 0 && line.size() > 5 && line.substr(5) != "none")
            named.push_back("data/branding/" + line.substr(5));
    }
    for (const auto& s : m.sections)
        for (const std::string& rel : s.second)
            if (rel.rfind("data/branding/", 0) == 0 && rel.find(".txt") == std::string::npos) listed.push_back(rel);
    std::sort(named.begin(), named.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_FALSE(named.empty());
    EXPECT_EQ(named, listed);
}

TEST(DataGen, EveryGeneratedFileExists) {
    const Manifest m = read_manifest();
    int checked = 0;
    for (const auto& s : m.sections) {
        for (const std::string& rel : s.second) {
            const fs::path p = fs::path(kBuild) / rel;
            EXPECT_TRUE(fs::is_regular_file(p)) << s.first << ": " << rel;
            if (fs::is_regular_file(p)) {
                EXPECT_GT(fs::file_size(p), 0u) << rel;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 78 + 5 + 1 + 5 + 264);
}

// ---- sounds and music through the game's loader ------------------------------

class DataGenSound : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformConfig config;
        config.headless = true;
        config.base_dir = kBuild;
        ASSERT_TRUE(PlatformInit(config));
    }
    void TearDown() override { PlatformShutdown(); }
};

struct Level {
    double peak = 0;   // largest magnitude, 1 = full scale
    double first = 0, last = 0;   // largest magnitude of the first and last frame
};

Level measure(const TSound& s) {
    Level lv;
    const size_t frames = I_SoundFrames(s);
    const int16_t* pcm = I_SoundSamples(s);
    for (size_t i = 0; i < frames * 2; ++i) lv.peak = std::max(lv.peak, std::abs(pcm[i]) / 32768.0);
    lv.first = std::max(std::abs(pcm[0]), std::abs(pcm[1])) / 32768.0;
    lv.last = std::max(std::abs(pcm[frames * 2 - 2]), std::abs(pcm[frames * 2 - 1])) / 32768.0;
    return lv;
}

TEST_F(DataGenSound, EveryEffectLoadsShortNormalisedAndUnclipped) {
    const Manifest m = read_manifest();
    for (const std::string& rel : m.sections.at("sounds")) {
        // The game names its effects "data\sound\" + file.
        std::string game_path = rel;
        std::replace(game_path.begin(), game_path.end(), '/', '\\');
        TSound s = LoadSound(game_path, SOUND_PLAIN);
        ASSERT_TRUE(s) << rel;
        const double seconds = double(I_SoundFrames(s)) / I_SOUND_RATE;
        EXPECT_GE(seconds, 0.05) << rel;
        EXPECT_LE(seconds, 1.6) << rel;
        const Level lv = measure(s);
        // Scaled to about -3 dBFS before encoding; the codec may overshoot a little.
        EXPECT_GT(lv.peak, 0.55) << rel;
        EXPECT_LT(lv.peak, 0.97) << rel;
        // Starts and ends quietly: no click when it begins or stops.
        EXPECT_LT(lv.first, 0.06) << rel;
        EXPECT_LT(lv.last, 0.06) << rel;
    }
    // The start-up test sound loads as a looping sound as well.
    EXPECT_TRUE(LoadSound("data\\sound\\click.ogg", SOUND_LOOP));
}

TEST_F(DataGenSound, MusicLoadsAsLoopsOfTheRightLength) {
    const Manifest m = read_manifest();
    struct Piece {
        const char* game_path;   // as the game forms it: "data\" + "/music/..."
        double min_s, max_s;
    };
    const Piece table[] = {
        {"data\\/music/title.ogg", 30, 60},
        {"data\\/music/game1.ogg", 30, 60},
        {"data\\/music/game2.ogg", 30, 60},
        {"data\\/music/story.ogg", 30, 60},
        {"data\\/music/win.wav", 2, 12},
    };
    ASSERT_EQ(m.sections.at("music").size(), sizeof(table) / sizeof(table[0]));
    for (const Piece& p : table) {
        TSound s = LoadSound(p.game_path, SOUND_LOOP);
        ASSERT_TRUE(s) << p.game_path;
        const size_t frames = I_SoundFrames(s);
        const double seconds = double(frames) / I_SOUND_RATE;
        EXPECT_GE(seconds, p.min_s) << p.game_path;
        EXPECT_LE(seconds, p.max_s) << p.game_path;
        const Level lv = measure(s);
        EXPECT_GT(lv.peak, 0.55) << p.game_path;
        EXPECT_LT(lv.peak, 0.97) << p.game_path;

        // The loop point: the step from the last frame to the first is no
        // bigger than the steps the music itself makes, and the level just
        // before the end matches the level just after the start.
        const int16_t* pcm = I_SoundSamples(s);
        std::vector<double> steps;
        for (size_t i = 1; i < frames; ++i)
            steps.push_back(std::abs(pcm[2 * i] - pcm[2 * i - 2]) / 32768.0);
        std::sort(steps.begin(), steps.end());
        const double p999 = steps[steps.size() * 999 / 1000];
        for (int side = 0; side < 2; ++side) {
            const double seam = std::abs(pcm[side] - pcm[2 * (frames - 1) + side]) / 32768.0;
            EXPECT_LE(seam, p999) << p.game_path << " side " << side;
        }
        auto rms = [&](size_t from, size_t n) {
            double sum = 0;
            for (size_t i = from; i < from + n; ++i) sum += double(pcm[2 * i]) * pcm[2 * i];
            return std::sqrt(sum / double(n)) / 32768.0;
        };
        const size_t window = I_SOUND_RATE / 50;   // 20 ms
        const double head = rms(0, window), tail = rms(frames - window, window);
        EXPECT_GT(head, 0.005) << p.game_path;   // not silent at the seam
        EXPECT_GT(tail, 0.005) << p.game_path;
        EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0) << p.game_path;
    }
}

// ---- the icon through the game's icon reader ---------------------------------

TEST(DataGen, IconIsA32PixelPictureWithATransparentSurround) {
    const std::vector<char> bytes = read_bytes(kBuild + "/icon32.ico");
    ASSERT_GT(bytes.size(), 22u);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(I_DecodeIcon(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), rgba, w, h));
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 32);
    ASSERT_EQ(rgba.size(), size_t(32 * 32 * 4));
    auto px = [&](int x, int y) { return &rgba[size_t((y * 32 + x) * 4)]; };
    // The top corners are empty sky: fully transparent.
    EXPECT_EQ(px(0, 0)[3], 0);
    EXPECT_EQ(px(31, 0)[3], 0);
    // The barn wall beside the door is opaque and red.
    const uint8_t* wall = px(8, 20);
    EXPECT_EQ(wall[3], 255);
    EXPECT_GT(int(wall[0]), int(wall[1]) + 60);
    EXPECT_GT(int(wall[0]), int(wall[2]) + 60);
    // The grass at the bottom is green.
    const uint8_t* grass = px(16, 30);
    EXPECT_GT(grass[3], 200);
    EXPECT_GT(int(grass[1]), int(grass[0]));
}

// ---- the generator gives the same bytes on every run -------------------------

#ifdef TILLBROOK_DATAGEN
// The build has already run the generator into the build folder (the tests
// depend on that step), so one more run into a temporary folder gives the
// second set of bytes to compare.
TEST(DataGen, TwoRunsWriteTheSameBytes) {
    const fs::path base = fs::temp_directory_path() / ("tillbrook-datagen-" + std::to_string(::getpid()));
    fs::remove_all(base);
    struct Cleanup {   // also when an assertion ends the test early
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{base};
    fs::create_directories(base);
    const std::string cmd = std::string("'") + TILLBROOK_DATAGEN + "' '" + base.string() + "' '" + kSource +
                            "/tools/datagen' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const Manifest m = read_manifest();
    int compared = 0;
    for (const auto& s : m.sections) {
        for (const std::string& rel : s.second) {
            const std::vector<char> x = read_bytes(kBuild + "/" + rel), y = read_bytes((base / rel).string());
            EXPECT_FALSE(x.empty()) << rel;
            EXPECT_TRUE(x == y) << rel << " differs between two runs";
            ++compared;
        }
    }
    EXPECT_GE(compared, 78 + 5 + 1 + 5 + 264);
}

// The validator refuses a board the game could not open without lines of
// three (cells but no order spot, or spots of animals that order nothing, so
// kind 4 alone) or that could run out of orders (such a spot beside one that
// orders), and passes the generated ones.
TEST(DataGen, TheBoardCheckRefusesBoardsThatCannotOpen) {
    const fs::path base = fs::temp_directory_path() / ("tillbrook-boardcheck-" + std::to_string(::getpid()));
    fs::create_directories(base);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{base};
    struct Edit {
        int c, r, v;
    };
    auto write_ints = [&](const std::string& name, const int F[301]) {
        std::ofstream out((base / name).string(), std::ios::binary);
        for (int i = 0; i < 301; ++i)
            for (int k = 0; k < 4; ++k) out.put(char((uint32_t(F[i]) >> (8 * k)) & 0xFF));
        return (base / name).string();
    };
    auto board = [&](const std::string& name, int spot_value, std::vector<Edit> edits = {}) {
        int F[301];
        for (int& v : F) v = -1;
        F[0] = 1;
        // A narrower board where edits follow, so that its items fit.
        const int lastc = edits.size() ? 11 : 15;
        for (int r = 3; r <= 12; ++r)
            for (int c = 2; c <= lastc; ++c) F[(r - 1) * 20 + c - 1] = 0;
        if (spot_value) F[(4 - 1) * 20 + 17 - 1] = spot_value;
        for (const Edit& e : edits) F[(e.r - 1) * 20 + e.c - 1] = e.v;
        return write_ints(name, F);
    };
    // Edits that empty rows 3..last of the narrower board.
    auto below_rows = [](int last) {
        std::vector<Edit> e;
        for (int r = 3; r <= last; ++r)
            for (int c = 2; c <= 11; ++c) e.push_back({c, r, -1});
        return e;
    };
    // Edits that leave the narrower board a leg four cells wide (columns 2
    // to 5) under row 7, followed by `more`.
    auto narrow_leg = [](std::vector<Edit> more) {
        std::vector<Edit> e;
        for (int r = 8; r <= 12; ++r)
            for (int c = 6; c <= 11; ++c) e.push_back({c, r, -1});
        e.insert(e.end(), more.begin(), more.end());
        return e;
    };
    // The two shapes that once opened a level with nothing on it: every
    // value -1, and a block of cells holding 999999, which is no cell code.
    auto empty_board = [&](const std::string& name, int block_value) {
        std::ofstream out((base / name).string(), std::ios::binary);
        for (int i = 0; i <= 300; ++i) {
            const bool block = i > 0 && i / 20 >= 5 && i / 20 <= 10 && i % 20 >= 5 && i % 20 <= 15;
            const int v = i == 0 ? 4 : block ? block_value : -1;
            for (int k = 0; k < 4; ++k) out.put(char((uint32_t(v) >> (8 * k)) & 0xFF));
        }
        return (base / name).string();
    };
    // A copy of `from` with its first `keep` bytes (all when -1) and `more`
    // bytes after them, as the game would meet a longer or shorter file.
    auto resized = [&](const std::string& name, const std::string& from, long keep, size_t more) {
        const std::vector<char> was = read_bytes(from);
        std::ofstream out((base / name).string(), std::ios::binary);
        out.write(was.data(), keep < 0 ? std::streamsize(was.size()) : std::streamsize(keep));
        for (size_t k = 0; k < more; ++k) out.put(char(k));
        return (base / name).string();
    };
    // Only the given cells and a sheep's spot.
    auto few = [&](const std::string& name, std::vector<Edit> cells) {
        int F[301];
        for (int& v : F) v = -1;
        F[0] = 1;
        F[(4 - 1) * 20 + 17 - 1] = 101;
        for (const Edit& e : cells) F[(e.r - 1) * 20 + e.c - 1] = e.v;
        return write_ints(name, F);
    };
    // A copy of the board file `from` with its cells a row higher and its
    // spots where they were: the first level's boards as they stood when
    // they began under its help panel.
    auto raised = [&](const std::string& name, const std::string& from) {
        const std::vector<char> was = read_bytes(from);
        int F[301];
        for (int i = 0; i < 301; ++i) {
            uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= uint32_t(uint8_t(was[4 * i + k])) << (8 * k);
            F[i] = int(u);
        }
        for (int r = 3; r <= 15; ++r)
            for (int c = 2; c <= 20; ++c) {
                int& v = F[(r - 1) * 20 + c - 1];
                if (v < 0 || v > 97) continue;
                F[(r - 2) * 20 + c - 1] = v;
                v = -1;
            }
        return write_ints(name, F);
    };
    std::vector<Edit> stones, moss_apart = {{13, 3, 3}};
    for (int c = 2; c <= 6; ++c)
        for (int r = 3; r <= 7; ++r) stones.push_back({c, r, 4});
    const std::string good = board("good.lvl", 101, {{11, 11, -1}, {11, 12, -1}});
    fs::create_directories(base / "folder.lvl");
    ASSERT_EQ(mkfifo((base / "fifo.lvl").c_str(), 0666), 0);
    fs::create_symlink(base / "gone.lvl", base / "link-to-nowhere.lvl");
    fs::create_directory_symlink(base / "gone", base / "data");   // a data folder linked to nowhere
    fs::create_directories(base / "first");
    const std::string first_level = kBuild + "/data/levelz/board-001-1.lvl";
    ASSERT_EQ(read_bytes(first_level).size(), 1204u);
    struct Case {
        std::string path;
        int status;
        std::string says;
    };
    const Case cases[] = {
        // Values the game's reader refuses before any sum is made of them:
        // no int overflows, whatever the file holds.
        {board("background-int-max.lvl", 101, {{1, 1, 2147483647}}), 1,
         "refused: the game refuses it: board file holds 2147483647 at integer 0, outside -1000000..1000000\n"},
        {board("spot-int-max.lvl", 101, {{17, 6, 2147483647}}), 1,
         "refused: the game refuses it: board file holds 2147483647 at integer 116, outside -1000000..1000000\n"},
        {board("cell-int-min.lvl", 101, {{5, 5, -2147483647 - 1}}), 1,
         "refused: the game refuses it: board file holds -2147483648 at integer 84, outside -1000000..1000000\n"},
        // The game reads a board from its first 301 ints.
        {good, 0, ": ok\n"},
        {resized("longer.lvl", good, -1, 6), 0,
         ": ok (the game reads its first 301 ints; the 6 bytes after them are not read)\n"},
        {resized("longer-refused.lvl", board("no-spot-longer.lvl", 0), -1, 1204), 1,
         ": refused: the game refuses it: board file has no order spot (the game reads its first 301 ints; the 1204 "
         "bytes after them are not read)\n"},
        {resized("shorter.lvl", good, 1203, 0), 1,
         "refused: the game refuses it: board file is shorter than 301 ints (1203 bytes)\n"},
        {resized("empty.lvl", good, 0, 0), 1, "refused: the game refuses it: board file is shorter than 301 ints (0 bytes)\n"},
        // As the game says it: something there that is no file cannot be
        // read; nothing at all under the name is a missing board file, also
        // behind a folder that leads nowhere.
        {(base / "folder.lvl").string(), 1, "refused: cannot be read (no regular file)\n"},
        {(base / "fifo.lvl").string(), 1, "refused: cannot be read (no regular file)\n"},
        {(base / "link-to-nowhere.lvl").string(), 1, "refused: cannot be read (no regular file)\n"},
        {(base / "nothing.lvl").string(), 1, "refused: board file missing\n"},
        {(base / "data/levelz/board-001-1.lvl").string(), 1, "refused: board file missing\n"},
        // Boards that can never be finished, which the game still takes:
        // only the check refuses them, by its own rules.
        {few("one-cell.lvl", {{2, 3, 0}}), 1, "refused: cell at column 2, row 3 lies in no line of three\n"},
        {few("three-cells.lvl", {{2, 3, 0}, {3, 3, 0}, {4, 3, 0}}), 1,
         "refused: cell at column 2, row 3 stands one cell tall: the frame cannot edge it\n"},
        {few("stones-only.lvl", stones), 1, "refused: column 2 holds 5 stones, at most one\n"},
        {board("moss-apart.lvl", 101, moss_apart), 1,
         "refused: the board falls into two parts: no cell in column 12, between columns 11 and 13\n"},
        {empty_board("no-cells.lvl", -1), 1, "refused: the game refuses it: board file has no cell to play on"},
        {empty_board("unknown-codes.lvl", 999999), 1, "refused: the game refuses it: board file holds 999999"},
        {board("no-spot.lvl", 0), 1, "refused: the game refuses it: board file has no order spot"},
        {board("shorn-sheep.lvl", 103), 1,   // an animal that orders nothing
         "refused: the game refuses it: board file has an order spot of animal kind 3, which orders nothing"},
        // Beside a sheep: kind 0, whose empty orders can leave the board
        // without customers, and the mole, whose wanted item cannot be picked.
        {board("sheep-and-kind-0.lvl", 101, {{17, 6, 100}}), 1,
         "refused: the game refuses it: board file has an order spot of animal kind 0, which orders nothing"},
        {board("sheep-and-mole.lvl", 101, {{17, 6, 126}}), 1,
         "refused: the game refuses it: board file has an order spot of the mole"},
        // A file named as the game names a level's board is held to that
        // level's rules too: the first level's boards begin in row 5, below
        // its help panel, which covered the top of their items in row 4.
        {first_level, 0, ": ok\n"},
        {raised("first/board-001-1.lvl", first_level), 1,
         "refused: the board's top row is row 4, not row 5, below the first level's help panel\n"},
        {raised("raised.lvl", first_level), 0, ": ok\n"},
        // The border pieces edge at most one side of each axis: a column one
        // cell wide standing up out of the board, or a row one cell tall.
        {board("column.lvl", 101, {{8, 2, 0}}), 1, "stands one cell wide"},
        {board("row.lvl", 101, {{12, 12, 0}, {13, 12, 0}}), 1, "stands one cell tall"},
        // A row one cell narrower than the row above and one cell wider than
        // the row below ends in a cell that no border piece frames on its
        // outer side or its foot; steps two rows deep, or one row deep after
        // a flat stretch, are framed.
        {board("step-right.lvl", 101, {{11, 11, -1}, {11, 12, -1}, {10, 12, -1}}), 1,
         "cell at column 10, row 11 has no frame on its right side"},
        {board("step-left.lvl", 101, {{2, 11, -1}, {2, 12, -1}, {3, 12, -1}}), 1,
         "cell at column 3, row 11 has no frame on its bottom side"},
        {board("step-deep.lvl", 101, {{11, 11, -1}, {11, 12, -1}}), 0, ": ok"},
        {board("step-after-flat.lvl", 101, {{11, 12, -1}, {10, 12, -1}}), 0, ": ok"},
        {board("steps-deep.lvl", 101, {{11, 9, -1}, {11, 10, -1}, {11, 11, -1}, {11, 12, -1}, {10, 11, -1},
                                        {10, 12, -1}}), 0, ": ok"},
        // Moss where items seldom fall: a column's lowest cell or the one
        // above it, under a stone, or beside a stone with no line free of it.
        {board("moss-foot.lvl", 101, {{6, 12, 3}}), 1, "fewer than two cells under it"},
        {board("moss-above-foot.lvl", 101, {{6, 11, 3}}), 1, "fewer than two cells under it"},
        {board("moss-short-column.lvl", 101, {{11, 3, -1}, {11, 4, -1}, {11, 5, -1}, {11, 6, -1}, {11, 7, -1},
                                               {11, 8, -1}, {11, 9, -1}, {11, 10, 3}}),
         1, "moss in column 11, which holds only 3 cells"},
        {board("moss-under-stone.lvl", 101, {{6, 5, 4}, {6, 7, 3}}), 1, "under the stone"},
        {board("moss-in-a-leg.lvl", 101, {{4, 8, -1}, {4, 9, -1}, {4, 10, -1}, {4, 11, -1}, {4, 12, -1}, {3, 8, 3}}), 1,
         "lies in a row of 2 cells"},
        {board("moss-on-stone.lvl", 101, {{2, 2, 3}, {3, 2, 0}, {2, 3, 4}}), 1, "no line of three free of stones"},
        // Moss in a leg narrower than six cells, where lines seldom form, or
        // under a bug cell, where its token comes to rest on the moss, be the
        // column's foot in a narrow leg or in the wide body; the same moss
        // moved up into the wide body, or out of the bug cell's column, is
        // taken.
        {board("moss-in-a-narrow-leg.lvl", 101, narrow_leg({{3, 9, 3}})), 1,
         "moss at column 3, row 9 lies in a row of 4 cells"},
        {board("moss-above-a-narrow-leg.lvl", 101, narrow_leg({{3, 7, 3}})), 0, ": ok"},
        {board("moss-in-a-five-wide-leg.lvl", 101, narrow_leg({{6, 8, 0}, {6, 9, 0}, {6, 10, 0}, {6, 11, 0},
                                                                {6, 12, 0}, {4, 10, 3}})), 1,
         "moss at column 4, row 10 lies in a row of 5 cells"},
        {board("moss-in-a-six-wide-leg.lvl", 101, narrow_leg({{6, 8, 0}, {6, 9, 0}, {6, 10, 0}, {6, 11, 0},
                                                               {6, 12, 0}, {7, 8, 0}, {7, 9, 0}, {7, 10, 0},
                                                               {7, 11, 0}, {7, 12, 0}, {4, 10, 3}})), 0, ": ok"},
        {board("moss-under-a-bug-over-a-leg.lvl", 101, narrow_leg({{3, 3, 2}, {3, 6, 3}})), 1,
         "moss at column 3, row 6 lies under the bug cell in row 3"},
        {board("moss-beside-a-bug-over-a-leg.lvl", 101, narrow_leg({{3, 3, 2}, {8, 5, 3}})), 0, ": ok"},
        {board("moss-under-a-bug-over-the-body.lvl", 101, narrow_leg({{8, 3, 2}, {8, 5, 3}})), 1,
         "moss at column 8, row 5 lies under the bug cell in row 3"},
        {board("moss-beside-a-bug-over-the-body.lvl", 101, narrow_leg({{8, 3, 2}, {9, 5, 3}})), 0, ": ok"},
        // Moss right over a leg two cells wide, and the same moss a row up.
        {board("moss-over-a-two-wide-leg.lvl", 101, {{4, 8, -1}, {4, 9, -1}, {4, 10, -1}, {4, 11, -1}, {4, 12, -1},
                                                      {5, 8, -1}, {5, 9, -1}, {5, 10, -1}, {5, 11, -1}, {5, 12, -1},
                                                      {3, 7, 3}}), 1,
         "moss at column 3, row 7 lies right over a row of 2 cells"},
        {board("moss-a-row-over-a-two-wide-leg.lvl", 101, {{4, 8, -1}, {4, 9, -1}, {4, 10, -1}, {4, 11, -1}, {4, 12, -1},
                                                             {5, 8, -1}, {5, 9, -1}, {5, 10, -1}, {5, 11, -1},
                                                             {5, 12, -1}, {3, 6, 3}}), 0, ": ok"},
        // A cell of the top row between two bug cells and over a stone: the
        // bug cells' tokens stand in the way of the lines across as the stone
        // does of the one down.
        {board("moss-between-bug-and-stone.lvl", 101, {{7, 3, 2}, {9, 3, 2}, {8, 5, 4}, {8, 3, 3}}), 1,
         "moss at column 8, row 3 lies in no line of three free of stones and bug cells"},
        {board("moss-below-bug-and-stone.lvl", 101, {{7, 3, 2}, {9, 3, 2}, {8, 5, 4}, {8, 4, 3}}), 0, ": ok"},
        // The end of a row, where one line across reaches the moss instead of
        // three, and the cell beside it.
        {board("moss-at-a-row-end.lvl", 101, {{2, 6, 3}}), 1, "moss at column 2, row 6 ends its row"},
        {board("moss-beside-a-row-end.lvl", 101, {{3, 6, 3}}), 0, ": ok"},
        // Stones that leave narrow strips once the cells under them empty.
        {board("stones-close.lvl", 101, {{5, 5, 4}, {7, 5, 4}}), 1, "stones in columns 5 and 7"},
        {board("stone-by-side.lvl", 101, {{4, 5, 4}}), 1, "fewer than three wide"},
        {board("stone-fine.lvl", 101, {{6, 5, 4}, {6, 3, 3}, {3, 9, 3}}), 0, ": ok"},
        // Every column hangs from the board's top row, row 3 or 4, or row 5
        // on the first level (a board whose level its name does not give may
        // begin there too): new items falling into a column that starts
        // lower would cross the open sky.
        {board("stepped.lvl", 101, {{2, 3, -1}, {3, 3, -1}, {4, 3, -1}}), 1,
         "column 2 starts in row 4, below the board's top row 3"},
        {board("top-row-6.lvl", 101, below_rows(5)), 1,
         "the board's top row is row 6, not row 3 or 4 (5 on the first level)"},
        {board("top-row-5.lvl", 101, below_rows(4)), 0, ": ok"},
        {board("top-row-4.lvl", 101, below_rows(3)), 0, ": ok"},
        // One part: the help bomb comes only when the whole board has no
        // move, so a part apart from the rest could freeze for good.
        {board("two-parts.lvl", 101, {{6, 3, -1}, {6, 4, -1}, {6, 5, -1}, {6, 6, -1}, {6, 7, -1}, {6, 8, -1},
                                       {6, 9, -1}, {6, 10, -1}, {6, 11, -1}, {6, 12, -1}}),
         1, "the board falls into two parts: no cell in column 6"},
    };
    for (const Case& c : cases) {
        const std::string out = (base / "out.txt").string();
        const std::string cmd = std::string("'") + TILLBROOK_DATAGEN + "' --check-board '" + c.path + "' > '" + out + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << cmd;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << cmd;
        const std::vector<char> said = read_bytes(out);
        // The verdict ends as told (those told with their line end, whole).
        EXPECT_NE(std::string(said.begin(), said.end()).find(c.says), std::string::npos)
            << std::string(said.begin(), said.end());
        if (c.says.back() == '\n') {
            EXPECT_EQ(std::string(said.begin(), said.end()), c.path + (c.says[0] == ':' ? "" : ": ") + c.says);
        }
    }
}
#endif

}  // namespace
