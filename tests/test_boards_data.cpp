// Checks the generated board files in the build folder with a reader of its
// own, written apart from the generator so that it catches the generator's
// faults: the file set and sizes, the values, the limits of the item and cell
// tables, one run of cells per column, every column hanging from the board's
// top row (row 3 or 4; row 5 on level 1, below its help panel), lines of
// three, stones that can break, no step of the foot that the frame cannot
// turn round, the animals that order, what each level teaches, and that
// difficulty grows.
// The checker itself is tested first on small broken boards.

#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kLevelDir = std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/";

int boards_of(int level)
{
    int m = level % 10;
    return (m >= 1 && m <= 6) ? 3 : 1;
}

std::string board_name(int level, int board)
{
    char name[40];
    snprintf(name, sizeof name, "board-%03d-%d.lvl", level, board);
    return name;
}

struct Board {
    int F[301];
};

// Reads a board file as 301 little-endian ints; "" or what went wrong.
std::string read_board(const std::string& path, Board& b)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return "missing";
    unsigned char buf[1300];
    size_t n = fread(buf, 1, sizeof buf, f);
    fclose(f);
    if (n != 1204) return "holds " + std::to_string(n) + " bytes, not 1204";
    for (int i = 0; i < 301; ++i) {
        unsigned u = buf[4 * i] | (buf[4 * i + 1] << 8) | (buf[4 * i + 2] << 16) | ((unsigned)buf[4 * i + 3] << 24);
        b.F[i] = (int)u;
    }
    return "";
}

// The board reader's view: column c, row r at F[(r-1)*20 + c-1]; the first
// place is the background number and never a cell.
int at(const Board& b, int c, int r)
{
    if (c < 1 || c > 20 || r < 1 || r > 15 || (c == 1 && r == 1)) return -1;
    return b.F[(r - 1) * 20 + c - 1];
}
bool cell(const Board& b, int c, int r)
{
    int v = at(b, c, r);
    return v >= 0 && v <= 97;
}
bool ordering_kind(int k)
{
    static const std::set<int> kinds = {1, 2, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17};
    return kinds.count(k) != 0;
}

struct Counts {
    int cells = 0, columns = 0, spots = 0, moss = 0, stones = 0, bugs = 0;
};

// The main rules of a board of `level`: all but where its top row lies are
// the same on every level. "" or the first fault.
std::string check_board(const Board& b, Counts& n, int level)
{
    n = Counts();
    if (b.F[0] < 1 || b.F[0] > 12) return "background " + std::to_string(b.F[0]);
    if (b.F[300] != -1) return "trailer " + std::to_string(b.F[300]);
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 20; ++c) {
            if (c == 1 && r == 1) continue;
            int v = at(b, c, r);
            bool ok = v == -1 || v == 0 || v == 2 || v == 3 || v == 4 || (v >= 100 && ordering_kind(v - 100));
            if (!ok) return "value " + std::to_string(v);
            if ((c == 1 || r == 1) && v != -1) return "value in column 1 or row 1";
            if (v >= 100) ++n.spots;
            if (v == 2) ++n.bugs;
            if (v == 3) ++n.moss;
            if (v == 4) ++n.stones;
        }
    if (n.spots < 1 || n.spots > 20) return "spots " + std::to_string(n.spots);
    for (int c = 2; c <= 20; ++c) {
        int first = 0, last = 0, stone = 0;
        for (int r = 2; r <= 15; ++r) {
            if (!cell(b, c, r)) continue;
            if (last && last != r - 1) return "gap in column " + std::to_string(c);
            if (!first) first = r;
            last = r;
            ++n.cells;
            if (at(b, c, r) == 4) {
                if (stone) return "two stones in column " + std::to_string(c);
                stone = r;
            } else if (stone && at(b, c, r) == 2) {
                return "bug below a stone";
            }
        }
        if (first) ++n.columns;
        if (stone) {
            // Left, right or above: a cell whose item is there from the start.
            bool free_neighbour = false;
            const int dc[3] = {-1, 1, 0}, dr[3] = {0, 0, -1};
            for (int i = 0; i < 3; ++i) {
                int nc = c + dc[i], nr = stone + dr[i];
                if (!cell(b, nc, nr) || at(b, nc, nr) == 4) continue;
                bool under_stone = false;
                for (int rr = 2; rr < nr; ++rr)
                    if (at(b, nc, rr) == 4) under_stone = true;
                if (!under_stone) free_neighbour = true;
            }
            if (!free_neighbour) return "stone that cannot break";
        }
    }
    if (n.cells > 200) return "cells " + std::to_string(n.cells);
    if (n.cells + n.columns > 149) return "items " + std::to_string(n.cells + n.columns);
    for (int r = 2; r <= 15; ++r)
        for (int c = 2; c <= 20; ++c) {
            if (!cell(b, c, r)) continue;
            int h = 1, v = 1;
            for (int k = 1; cell(b, c - k, r); ++k) ++h;
            for (int k = 1; cell(b, c + k, r); ++k) ++h;
            for (int k = 1; cell(b, c, r - k); ++k) ++v;
            for (int k = 1; cell(b, c, r + k); ++k) ++v;
            if (h < 3 && v < 3) return "cell in no line of three";
            if (at(b, c, r) == 2 && at(b, c + 1, r) == 2 && at(b, c + 2, r) == 2) return "three bugs in a row";
            if (at(b, c, r) == 2 && at(b, c, r + 1) == 2 && at(b, c, r + 2) == 2) return "three bugs in a column";
        }
    // The frame has no piece for a cell whose row is one cell narrower than
    // the row above and one cell wider than the row below: its outer side
    // and its foot would stand bare.
    for (int r = 2; r <= 15; ++r)
        for (int c = 2; c <= 20; ++c)
            for (int s : {-1, 1})
                if (cell(b, c, r) && !cell(b, c + s, r) && cell(b, c + s, r - 1) && !cell(b, c, r + 1) &&
                    cell(b, c - s, r + 1))
                    return "unframed step at column " + std::to_string(c) + ", row " + std::to_string(r);
    // New items enter above the board and fall into their column: every
    // column starts in the top row, right under the top panel or one lower,
    // or they would drop through the sky into it. Level 1's help panel
    // reaches y 170, over row 3 and the top of row 4 (cells from y 148): its
    // boards begin in row 5, their frame from y 178.
    int top = 16;
    for (int c = 2; c <= 20; ++c)
        for (int r = 2; r < top; ++r)
            if (cell(b, c, r)) top = r;
    if (level == 1 ? top != 5 : top != 3 && top != 4) return "top row " + std::to_string(top);
    for (int c = 2; c <= 20; ++c)
        for (int r = 2; r <= 15; ++r)
            if (cell(b, c, r)) {
                if (r != top) return "column " + std::to_string(c) + " starts in row " + std::to_string(r);
                break;
            }
    // One part: every cell reached from the first through its neighbours.
    {
        bool seen[21][16] = {};
        std::vector<std::pair<int, int>> todo;
        for (int c = 2; c <= 20 && todo.empty(); ++c)
            for (int r = 2; r <= 15 && todo.empty(); ++r)
                if (cell(b, c, r)) todo.push_back({c, r}), seen[c][r] = true;
        int reached = 0;
        while (!todo.empty()) {
            auto [c, r] = todo.back();
            todo.pop_back();
            ++reached;
            const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
            for (int i = 0; i < 4; ++i) {
                int nc = c + dc[i], nr = r + dr[i];
                if (nc < 2 || nc > 20 || nr < 2 || nr > 15 || seen[nc][nr] || !cell(b, nc, nr)) continue;
                seen[nc][nr] = true;
                todo.push_back({nc, nr});
            }
        }
        if (reached != n.cells) return "cells in more than one part";
    }
    return "";
}

// A small valid board: a 5 x 5 block hanging from row 4, one hen.
Board base_board()
{
    Board b;
    for (int& v : b.F) v = -1;
    b.F[0] = 5;
    for (int r = 4; r <= 8; ++r)
        for (int c = 8; c <= 12; ++c) b.F[(r - 1) * 20 + c - 1] = 0;
    b.F[(5 - 1) * 20 + 5 - 1] = 116;
    return b;
}
void put(Board& b, int c, int r, int v) { b.F[(r - 1) * 20 + c - 1] = v; }

TEST(BoardChecker, AcceptsTheBaseBoard)
{
    Counts n;
    EXPECT_EQ(check_board(base_board(), n, 2), "");
    EXPECT_EQ(n.cells, 25);
    EXPECT_EQ(n.spots, 1);
}

TEST(BoardChecker, RejectsEachBrokenRule)
{
    struct Case {
        const char* name;
        void (*spoil)(Board&);
        const char* fault;
        int level = 2;
    };
    const Case cases[] = {
        {"background 0", [](Board& b) { b.F[0] = 0; }, "background 0"},
        {"trailer moss", [](Board& b) { b.F[300] = 3; }, "trailer 3"},
        {"value 98", [](Board& b) { put(b, 8, 5, 98); }, "value 98"},
        {"spot of kind 3", [](Board& b) { put(b, 5, 5, 103); }, "value 103"},
        {"moss in row 1", [](Board& b) { put(b, 9, 1, 3); }, "value in column 1 or row 1"},
        {"no spot", [](Board& b) { put(b, 5, 5, -1); }, "spots 0"},
        {"21 spots",
         [](Board& b) {
             for (int i = 0; i < 20; ++i) put(b, 2 + i % 5, 11 + i / 5, 101);
         },
         "spots 21"},
        {"split column", [](Board& b) { put(b, 10, 7, -1); }, "gap in column 10"},
        {"two stones", [](Board& b) { put(b, 9, 6, 4); put(b, 9, 8, 4); }, "two stones in column 9"},
        {"bug below a stone", [](Board& b) { put(b, 9, 6, 4); put(b, 9, 8, 2); }, "bug below a stone"},
        {"stone walled in",
         [](Board& b) {
             for (int c = 8; c <= 12; ++c) put(b, c, 4, -1);  // rows 5..8 left
             put(b, 8, 5, 4);
             put(b, 9, 5, 4);
         },
         "stone that cannot break"},
        {"three bugs", [](Board& b) { put(b, 8, 6, 2); put(b, 9, 6, 2); put(b, 10, 6, 2); }, "three bugs in a row"},
        {"lonely pair",
         [](Board& b) {
             put(b, 15, 4, 0);
             put(b, 15, 5, 0);
         },
         "cell in no line of three"},
        {"stepped top", [](Board& b) { put(b, 12, 4, -1); }, "column 12 starts in row 5"},
        {"foot stepped one row at a time",
         [](Board& b) {
             put(b, 12, 7, -1);
             put(b, 12, 8, -1);
             put(b, 11, 8, -1);
         },
         "unframed step at column 11, row 7"},
        {"top row 5",
         [](Board& b) {
             for (int c = 8; c <= 12; ++c) put(b, c, 4, -1);
         },
         "top row 5"},
        // The first level's boards a row lower, below its help panel.
        {"level 1 from row 4", [](Board&) {}, "top row 4", 1},
        {"level 1 from row 5",
         [](Board& b) {
             for (int c = 8; c <= 12; ++c) {
                 put(b, c, 4, -1);
                 put(b, c, 9, 0);
             }
         },
         "", 1},
        {"level 1 from row 6",
         [](Board& b) {
             for (int c = 8; c <= 12; ++c) {
                 put(b, c, 4, -1);
                 put(b, c, 5, -1);
             }
         },
         "top row 6", 1},
        {"top row 2",
         [](Board& b) {
             for (int c = 8; c <= 12; ++c) {
                 put(b, c, 2, 0);
                 put(b, c, 3, 0);
             }
         },
         "top row 2"},
        {"two parts",
         [](Board& b) {
             for (int c = 13; c <= 15; ++c)
                 for (int r = 4; r <= 8; ++r) put(b, c, r, c == 13 ? -1 : 0);
             for (int r = 4; r <= 8; ++r) put(b, 12, r, -1);
             for (int r = 4; r <= 8; ++r) put(b, 16, r, 0);
         },
         "cells in more than one part"},
        {"too many items",
         [](Board& b) {
             for (int r = 3; r <= 13; ++r)
                 for (int c = 2; c <= 14; ++c) put(b, c, r, 0);
             put(b, 18, 5, 116);
         },
         "items 156"},
    };
    for (const Case& k : cases) {
        Board b = base_board();
        k.spoil(b);
        Counts n;
        EXPECT_EQ(check_board(b, n, k.level), k.fault) << k.name;
    }
}

TEST(BoardFiles, ExactlyTheBoardsOfEveryLevel)
{
    std::set<std::string> expected;
    for (int level = 1; level <= 120; ++level)
        for (int t = 1; t <= boards_of(level); ++t) expected.insert(board_name(level, t));
    ASSERT_EQ(expected.size(), 264u);

    std::set<std::string> found;
    DIR* dir = opendir(kLevelDir.c_str());
    ASSERT_NE(dir, nullptr) << "no board folder " << kLevelDir << ": the data generator did not run";
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") found.insert(name);
    }
    closedir(dir);
    std::string missing, extra;
    for (const std::string& name : expected)
        if (!found.count(name)) missing += " " + name;
    for (const std::string& name : found)
        if (!expected.count(name)) extra += " " + name;
    EXPECT_EQ(missing, "") << "missing board files";
    EXPECT_EQ(extra, "") << "files no level plays (the start-up statistics would still count them)";
}

TEST(BoardFiles, EveryBoardIsValid)
{
    for (int level = 1; level <= 120; ++level)
        for (int t = 1; t <= boards_of(level); ++t) {
            std::string where = board_name(level, t);
            Board b;
            std::string err = read_board(kLevelDir + where, b);
            ASSERT_EQ(err, "") << where;
            Counts n;
            EXPECT_EQ(check_board(b, n, level), "") << where;
        }
}

// What each level asks: the mole needs a second animal, the fox a hen, chick
// or lamb low enough to stalk, the first levels their power-ups and no stones.
TEST(BoardFiles, EveryLevelGetsWhatItTeaches)
{
    for (int level = 1; level <= 120; ++level)
        for (int t = 1; t <= boards_of(level); ++t) {
            std::string where = board_name(level, t);
            Board b;
            ASSERT_EQ(read_board(kLevelDir + where, b), "") << where;
            Counts n;
            ASSERT_EQ(check_board(b, n, level), "") << where;
            int set = b.F[0];
            if (level >= 11) {
                EXPECT_GE(n.spots, 2) << where;
            }
            if (level == 11) {
                EXPECT_NE(set, 12) << where;
            }
            bool fox_set = set == 1 || set == 4 || set == 7 || set == 11;
            if (level == 12) {
                EXPECT_TRUE(fox_set) << where;
            }
            if (level >= 12 && fox_set) {
                int low = set == 7 ? 10 : 11;
                bool prey = false;
                for (int r = low; r <= 15; ++r)
                    for (int c = 1; c <= 20; ++c) {
                        int k = at(b, c, r) - 100;
                        if (k == 2 || k == 16 || k == 17) prey = true;
                    }
                EXPECT_TRUE(prey) << where << ": no hen, chick or lamb for the fox";
            }
            if (level >= 2 && level <= 6) {
                EXPECT_GE(n.bugs, 1) << where;
            }
            if (level < 4) {
                EXPECT_EQ(n.stones, 0) << where;
            }
            if (level == 4) {
                EXPECT_GE(n.stones, 1) << where;
            }
            if (level == 1 || level == 5) {
                EXPECT_GE(n.moss, 1) << where;
            }
        }
}

// The start-up statistics read the same file one place later (background
// first, then the grid): their moss count and animal list must match the
// board that is played.
TEST(BoardFiles, StatisticsAgreeWithThePlayedBoard)
{
    for (int level = 1; level <= 120; ++level)
        for (int t = 1; t <= boards_of(level); ++t) {
            std::string where = board_name(level, t);
            Board b;
            ASSERT_EQ(read_board(kLevelDir + where, b), "") << where;
            int stats_moss = 0, board_moss = 0;
            std::vector<int> stats_spots, board_spots;
            for (int n = 1; n <= 300; ++n) {
                if (b.F[n] == 3) ++stats_moss;
                if (b.F[n] >= 100) stats_spots.push_back(b.F[n] - 100);
            }
            for (int n = 0; n < 300; ++n) {
                // The board reader adds 1: code 4 is moss, codes above 100 spots.
                if (b.F[n] + 1 == 4) ++board_moss;
                if (b.F[n] + 1 > 100) board_spots.push_back(b.F[n] - 100);
            }
            EXPECT_EQ(stats_moss, board_moss) << where;
            EXPECT_EQ(stats_spots, board_spots) << where;
        }
}

TEST(BoardFiles, DifficultyGrows)
{
    double moss[2] = {0, 0}, stones[2] = {0, 0}, boards[2] = {0, 0};
    for (int part = 0; part < 2; ++part)
        for (int level = part ? 101 : 1; level <= (part ? 120 : 20); ++level)
            for (int t = 1; t <= boards_of(level); ++t) {
                Board b;
                ASSERT_EQ(read_board(kLevelDir + board_name(level, t), b), "");
                Counts n;
                ASSERT_EQ(check_board(b, n, level), "");
                moss[part] += n.moss;
                stones[part] += n.stones;
                boards[part] += 1;
            }
    EXPECT_LT(moss[0] / boards[0], moss[1] / boards[1]);
    EXPECT_LT(stones[0] / boards[0], stones[1] / boards[1]);
    // Order spots are left out: the tuning gives a level more of them to
    // shorten its work, so they follow how long a level plays, not its place.
}

}  // namespace
