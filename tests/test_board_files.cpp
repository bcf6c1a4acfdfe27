// Board files through real files: the names, the statistics reader with its
// clamps, counts and spot lists, the board reader's one-place shift against
// it, files of the wrong size, too many spots and unknown animals, and the
// generated files of all 120 levels.

#include "support/board_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

TEST(BoardFileNames, LevelInThreeDigitsAndBoardNumber)
{
    EXPECT_EQ(boardfilename(7, 2), "data/levelz/board-007-2.lvl");
    EXPECT_EQ(boardfilename(6, 3), "data/levelz/board-006-3.lvl");
    EXPECT_EQ(boardfilename(10, 1), "data/levelz/board-010-1.lvl");
    EXPECT_EQ(boardfilename(99, 1), "data/levelz/board-099-1.lvl");
    EXPECT_EQ(boardfilename(100, 1), "data/levelz/board-100-1.lvl");
}

TEST(BoardFileNames, OrdersPerBoard)
{
    const int table[][2] = {{1, 7}, {2, 8}, {11, 17}, {12, 18}, {50, 18}, {120, 18}};
    for (const auto& row : table) EXPECT_EQ(levelmaxorders(row[0]), row[1]) << row[0];
}

TEST_F(BoardFileTest, StatisticsWithoutFiles)
{
    capture();
    load_preview_level_data();
    end_capture();
    // Missing files are normal (boards 1..5 are tried) and not reported.
    EXPECT_FALSE(reported("board"));
    EXPECT_EQ(levelordermax[1], 35);
    EXPECT_EQ(levelordermax[11], 85);
    EXPECT_EQ(levelordermax[12], 90);
    EXPECT_EQ(levelordermax[120], 90);
    EXPECT_EQ(leveltaskbg[1][1], 0);
    EXPECT_EQ(levelmossmax[1], 0);

}

TEST_F(BoardFileTest, StatisticsClampTheBackgroundCountMossAndListSpots)
{
    // The statistics reader sees F[n] at place n: set values through F directly.
    BoardFile a(0);
    a.F[5] = 3;      // moss at place 5
    a.F[20] = 3;     // moss at column 20, row 1 (statistics view): counted though no cell is made there
    a.F[40] = 104;   // spots in reading order: 4, 1, 16
    a.F[41] = 101;
    a.F[90] = 116;
    a.F[300] = 3;    // the last int is read by the statistics reader
    a.set(6, 3, 0);  // a cell to play on
    write_board(4, 1, a);
    BoardFile b(40);
    b.F[10] = 3;
    b.set(6, 3, 0);
    b.F[60] = 116;
    write_board(4, 2, b);
    load_preview_level_data();
    EXPECT_EQ(leveltaskbg[4][1], 1);
    EXPECT_EQ(leveltaskbg[4][2], 12);
    EXPECT_EQ(leveltaskbg[4][3], 0);
    EXPECT_EQ(levelmossmax[4], 4);
    EXPECT_EQ(preview_order_animaltypemax[4][1], 3);
    EXPECT_EQ(preview_order_animaltype[4][1][1], 4);
    EXPECT_EQ(preview_order_animaltype[4][1][2], 1);
    EXPECT_EQ(preview_order_animaltype[4][1][3], 16);
    EXPECT_EQ(preview_order_animaltypemax[4][2], 1);
    EXPECT_EQ(preview_order_animaltype[4][2][1], 16);
    EXPECT_EQ(levelordermax[4], 50);
}

TEST_F(BoardFileTest, BoardReaderSeesTheGridOnePlaceLater)
{
    BoardFile f(3);
    f.F[20] = 3;   // the statistics reader's column 20 of row 1
    f.F[44] = 7;
    f.F[60] = 101;   // a sheep's spot
    write_board(9, 1, f);
    ASSERT_TRUE(readstatisticsgridpath(boardfilename(9, 1)));
    EXPECT_EQ(hla[0], 3);
    EXPECT_EQ(hla[44], 8);
    EXPECT_EQ(hla[20], 4);
    for (int n = 0; n <= 300; ++n) hla[n] = -77;
    ASSERT_TRUE(readboardgrid(9, 1));
    EXPECT_EQ(hla[0], -77);     // not written by the board reader
    EXPECT_EQ(hla[1], 4);       // background 3 reads as the moss code
    EXPECT_EQ(hla[45], 8);      // one place later
    EXPECT_EQ(hla[21], 4);      // column 1 of row 2
    EXPECT_EQ(hla[300], 0);     // F[299] + 1
}

TEST_F(BoardFileTest, FilesShorterThan301IntsAreNotRead)
{
    BoardFile f(5);
    f.F[10] = 3;
    f.set(6, 3, 0);   // a cell to play on
    f.set(9, 2, 101);   // and a sheep to serve
    struct Case {
        int ints;
        int extra_bytes;
    } cases[] = {{300, 0}, {300, 3}, {0, 0}, {150, 3}};
    for (const Case& c : cases) {
        std::string bytes = f.bytes(c.ints) + std::string(c.extra_bytes, '\0');
        std::ofstream(root + "/data/levelz/board-003-1.lvl", std::ios::binary) << bytes;
        for (int n = 0; n <= 300; ++n) hla[n] = -5;
        capture();
        EXPECT_FALSE(readboardgrid(3, 1)) << c.ints << "+" << c.extra_bytes;
        end_capture();
        EXPECT_EQ(hla[11], -5) << "the grid is left as it was";
        EXPECT_TRUE(reported("board-003-1.lvl"));
        load_preview_level_data();
        EXPECT_EQ(leveltaskbg[3][1], 0);
        EXPECT_EQ(levelmossmax[3], 0);
        EXPECT_EQ(levelordermax[3], 45);
    }
    write_board(3, 1, f);
    EXPECT_TRUE(readboardgrid(3, 1));
    capture();
    EXPECT_FALSE(readboardgrid(3, 2));
    end_capture();
    EXPECT_TRUE(reported("board-003-2.lvl"));
}

TEST_F(BoardFileTest, ValuesOutsideTheCodeRangeMakeTheFileDamaged)
{
    // INT_MAX as the background (the board reader adds 1 to it) or in the
    // grid (the statistics reader adds 1): the file is refused as a whole.
    struct Case {
        int at, value;
        bool read;
    } cases[] = {
        {0, INT_MAX, false},          {1, INT_MAX, false},         {150, INT_MAX, false},
        {300, INT_MAX, false},        {7, INT_MIN, false},         {7, maxboardvalue + 1, false},
        {7, minboardvalue - 1, false}, {7, maxboardvalue, false},   {0, maxboardvalue, true},
        {7, minboardvalue, true},      {0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + ": " + std::to_string(c.value));
        BoardFile f(5);
        f.F[10] = 3;
        f.set(6, 3, 0);     // a cell to play on
        f.set(9, 2, 101);   // and a sheep to serve
        f.F[c.at] = c.value;
        write_board(3, 1, f);
        for (int n = 0; n <= 300; ++n) hla[n] = -5;
        capture();
        EXPECT_EQ(readboardgrid(3, 1), c.read);
        EXPECT_EQ(readstatisticsgridpath(boardfilename(3, 1)), c.read);
        end_capture();
        if (!c.read) {
            EXPECT_EQ(hla[11], -5) << "the grid is left as it was";
            EXPECT_TRUE(reported("board-003-1.lvl"));
        }
        load_preview_level_data();
        EXPECT_EQ(leveltaskbg[3][1] != 0, c.read);
        EXPECT_EQ(levelmossmax[3], c.read ? 1 : 0);
    }
    // The checks add nothing to a value out of range, whichever is asked
    // first (the board check asks them of any file).
    BoardFile f(INT_MAX);
    f.set(6, 3, 0);
    f.set(9, 2, 101);
    f.set(10, 2, INT_MAX);
    f.set(11, 2, INT_MIN);
    std::string why;
    EXPECT_TRUE(boardordersready(f.F, why)) << why;
    EXPECT_FALSE(boardtaken(f.F, why));
    EXPECT_EQ(why, "board file holds 2147483647 at integer 0, outside -1000000..1000000");
}

// A file that would open a level with nothing to play (no cell the board
// reader makes) or that holds values which are no cell code is damaged, like
// one cut short: every reader refuses it and names it.
TEST_F(BoardFileTest, ABoardWithNoCellToPlayOrCodesThatMeanNothingIsDamaged)
{
    struct Case {
        const char* why;
        void (*shape)(BoardFile&);
        const char* says;   // the reason reported; "" when the file is read
    } cases[] = {
        {"every cell -1", [](BoardFile&) {}, "no cell to play on"},
        {"cells of 999999",
         [](BoardFile& f) {
             f.rect(6, 6, 16, 11, 999999);
             for (int c : {4, 11, 18}) f.set(c, 12, 999999);
         },
         "holds 999999 at integer 105, which is no cell code"},
        {"cells in column 1 and row 1 only",
         [](BoardFile& f) {
             f.rect(1, 2, 1, 15);
             f.rect(2, 1, 20, 1);
         },
         "no cell to play on"},
        {"order spots but no cell", [](BoardFile& f) { f.set(8, 8, 114); }, "no cell to play on"},
        {"a spot of an animal past the tables", [](BoardFile& f) { f.rect(3, 3, 8, 8); f.set(9, 3, 131); },
         "holds 131"},
        {"5000", [](BoardFile& f) { f.rect(3, 3, 8, 8); f.set(2, 1, 5000); }, "holds 5000"},
        // Boards that can never be finished, which the readers still take:
        // only the board check refuses them (DataGen.TheBoardCheckRefusesBoardsThatCannotOpen).
        {"one cell at column 2, row 2", [](BoardFile& f) { f.set(2, 2, 0); f.set(5, 1, 101); }, ""},
        {"three cells", [](BoardFile& f) { f.rect(4, 4, 6, 4); f.set(9, 2, 101); }, ""},
        {"stones only", [](BoardFile& f) { f.rect(3, 3, 8, 8, 4); f.set(9, 2, 101); }, ""},
        {"moss no line can reach",
         [](BoardFile& f) {
             f.rect(3, 3, 8, 8);
             f.set(12, 3, 3);
             f.set(9, 2, 101);
         },
         ""},
        {"cells of every kind, spots of kinds 1 and 17, nothing, far below -1",
         [](BoardFile& f) {
             f.rect(3, 3, 8, 8, 97);
             f.set(4, 4, 2);
             f.set(5, 4, 3);
             f.set(6, 4, 4);
             f.set(9, 3, 101);
             f.set(9, 5, 117);
             f.set(10, 3, 98);
             f.set(10, 4, 99);
             f.set(11, 4, -1000000);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BoardFile f(4);
        c.shape(f);
        expect_taken_or_refused(f, c.says);
    }
}

// A spot is a spot whatever kind it names, 0 and the kinds past the farm
// animals among them (their orders are empty). Every order after the
// opening ones draws its customer from all the spots, an empty order's slot
// is never filled again, and failed orders and the fox's victims are
// replaced whatever the quota: one spot among the first twenty whose animal
// orders nothing lets the board run out of orders, mixed with ordering
// spots or not. The mole's spot would put its wanted item, which cannot be
// picked, among the board's kinds. Each is refused; only the spots the
// board reader records count, the background number in the first place
// among them.
TEST_F(BoardFileTest, ABoardWhoseSpotsCanNeverBringAnOrderIsDamaged)
{
    const std::vector<int> nineteen_kind_0(19, 100);
    auto then = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* why;
        std::vector<int> spots;   // values in reading order along row 3 and on
        const char* says;         // the reason reported; "" when the file is read
        int background = 4;
    } cases[] = {
        {"no spot", {}, "board file has no order spot"},
        {"only kind 0", {100, 100}, "an order spot of animal kind 0, which orders nothing"},
        {"only kinds that order nothing", {103, 108, 109, 118, 125, 130}, "animal kind 3, which orders nothing"},
        {"only the mole", {126}, "an order spot of the mole"},
        {"a sheep past twenty spots of kind 0", then(then(nineteen_kind_0, {100}), {101}), "animal kind 0"},
        {"nineteen spots of kind 0, then a sheep", then(nineteen_kind_0, {101}), "animal kind 0"},
        {"a sheep, then nineteen spots of kind 0", then({101}, nineteen_kind_0), "animal kind 0"},
        {"a sheep as the background number, then spots of kind 0", {100, 100, 100}, "animal kind 0", 101},
        {"spots of sheep after a background number of kind 0", {101, 101}, "animal kind 0", 100},
        {"kind 0 before a sheep", {100, 101}, "animal kind 0, which orders nothing"},
        {"kind 18 before a sheep", {118, 101}, "animal kind 18, which orders nothing"},
        {"kind 30 after a hen", {116, 130}, "animal kind 30, which orders nothing"},
        {"kind 9 among cows", {104, 104, 109, 104}, "animal kind 9, which orders nothing"},
        {"the mole beside a sheep", {126, 101}, "an order spot of the mole"},
        {"a sheep beside the mole", {101, 126}, "an order spot of the mole"},
        {"every kind that orders", {101, 102, 104, 105, 106, 107, 110, 111, 112, 113, 114, 115, 116, 117}, ""},
        {"twenty sheep", std::vector<int>(20, 101), ""},
        {"kind 0 past twenty hens", then(std::vector<int>(20, 116), {100}), ""},
        {"a sheep as the background number beside hens", {116, 116}, "", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BoardFile f(c.background);
        f.rect(3, 5, 12, 10);
        for (size_t k = 0; k < c.spots.size(); ++k) f.F[41 + k] = c.spots[k];
        if (expect_taken_or_refused(f, c.says)) {
            const size_t listed = c.spots.size() < 20 ? c.spots.size() : 20;
            ASSERT_EQ(preview_order_animaltypemax[3][1], static_cast<int>(listed));
            for (size_t k = 0; k < listed; ++k) EXPECT_EQ(preview_order_animaltype[3][1][k + 1], c.spots[k] - 100) << k;
        }
    }
}

// A longer file is read from its first 301 ints by all three readers, as if
// the rest were not there.
TEST_F(BoardFileTest, FilesLongerThan301IntsAreReadFromTheirFirstInts)
{
    BoardFile f(5);
    f.F[10] = 3;
    f.F[300] = 2;
    f.set(6, 3, 0);     // a cell to play on
    f.set(9, 2, 101);   // and a sheep to serve
    struct Case {
        int ints;
        int extra_bytes;
    } cases[] = {{301, 1}, {301, 2}, {302, 0}, {600, 0}};
    for (const Case& c : cases) {
        std::string bytes = f.bytes(c.ints) + std::string(c.extra_bytes, '\x7f');
        std::ofstream(root + "/data/levelz/board-003-1.lvl", std::ios::binary) << bytes;
        for (int n = 0; n <= 300; ++n) hla[n] = -5;
        EXPECT_TRUE(readboardgrid(3, 1)) << c.ints << "+" << c.extra_bytes;
        EXPECT_EQ(hla[1], 6) << "the background number in the grid's first place";
        EXPECT_EQ(hla[11], 4);
        EXPECT_EQ(hla[300], 0) << "F[299] + 1";
        EXPECT_TRUE(readstatisticsgridpath(root + "/data/levelz/board-003-1.lvl"));
        EXPECT_EQ(hla[0], 5);
        EXPECT_EQ(hla[300], 3) << "F[300] + 1";
        load_preview_level_data();
        EXPECT_EQ(leveltaskbg[3][1], 5) << c.ints << "+" << c.extra_bytes;
    }
}

// (Spots of animals outside the tables make the file damaged: see
// ABoardWithNoCellToPlayOrCodesThatMeanNothingIsDamaged.)
TEST_F(BoardFileTest, SpotsPastTheTwentiethAreIgnored)
{
    // Twenty spots of the kinds that order, in turn, then five of kind 0,
    // which would make the board refused were they counted.
    const int ordering[] = {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};
    BoardFile f(1);
    f.set(6, 3, 0);   // a cell to play on
    for (int k = 0; k < 25; ++k) f.F[100 + k] = k < 20 ? 100 + ordering[k % 14] : 100;
    write_board(20, 1, f);
    load_preview_level_data();
    EXPECT_EQ(preview_order_animaltypemax[20][1], 20);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(preview_order_animaltype[20][1][k], ordering[(k - 1) % 14]) << k;
    EXPECT_TRUE(readboardgrid(20, 1));
    EXPECT_TRUE(isspot(101));
    EXPECT_EQ(spotkind(101), 0);
    EXPECT_EQ(spotkind(102), 1);
    EXPECT_EQ(spotkind(131), 30);
    EXPECT_FALSE(isspot(132));
    EXPECT_EQ(spotkind(132), 0);
    EXPECT_FALSE(isspot(100));
}

// Where a board file should be, nothing at all is "missing"; something that
// is no file (a folder, a FIFO, a link round in a loop or to nowhere) is there
// but "cannot be read", and reading it never waits.
TEST_F(BoardFileTest, WhatStandsWhereABoardFileShouldBeIsSaidAsItIs)
{
    namespace fs = std::filesystem;
    const std::string path = root + "/data/levelz/board-003-1.lvl";
    struct Case {
        const char* why;
        void (*make)(const std::string& path);
        const char* says;
    } cases[] = {
        {"nothing", [](const std::string&) {}, "board file missing"},
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "board file cannot be read"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }, "board file cannot be read"},
        {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }, "board file cannot be read"},
        {"a link to nowhere", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "board file cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.make(path);
        capture();
        alarm(20);
        EXPECT_FALSE(readboardgrid(3, 1));
        alarm(0);
        end_capture();
        EXPECT_TRUE(reported(std::string(c.says) + ": data/levelz/board-003-1.lvl")) << captured;
        EXPECT_EQ(reported("missing"), std::string(c.says) == "board file missing") << captured;
        std::error_code ec;
        fs::remove_all(path, ec);
    }
}

// The generated files: every board of every level reads (so passes every
// check of the readers, its order spots all animals that order among them),
// backgrounds are in range, and no file exists beyond a level's board count.
TEST(BoardFileReaders, EveryLevelReads)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(start_headless_platform_in(build));
    instleveltypes();
    load_preview_level_data();
    for (int l = 1; l <= 120; ++l) {
        for (int t = 1; t <= 5; ++t) {
            if (t <= leveltaskcount[l]) {
                EXPECT_GE(leveltaskbg[l][t], 1) << l << "/" << t;
                EXPECT_LE(leveltaskbg[l][t], 12) << l << "/" << t;
                EXPECT_GE(preview_order_animaltypemax[l][t], 1) << l << "/" << t;
                EXPECT_TRUE(readboardgrid(l, t)) << l << "/" << t;
            } else {
                EXPECT_EQ(leveltaskbg[l][t], 0) << l << "/" << t;
            }
        }
        EXPECT_EQ(levelordermax[l], 5 * levelmaxorders(l));
    }
    EXPECT_TRUE(collected_reports().empty());
    PlatformShutdown();
    SetDiagnosticHook(nullptr);
}

}  // namespace
