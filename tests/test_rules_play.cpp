// A scripted player on the generated levels, through the real start-up,
// frame loop and input: it looks at the board, sets off bombs with the left
// button, clicks groups of three or more with the right button and swaps
// neighbours into lines by two presses, and lets the board settle between
// moves. The board must stay whole and consistent (one resting item per
// cell once it settles, nothing outside the tables), points must rise, and
// lines, groups and bombs must all have happened.

#include "support/frame_support.h"

#include <cstdlib>
#include <map>
#include <set>

#include "farm/animal.h"
#include "frontend/trophyroom.h"
#include "match3/boarddraw.h"
#include "match3/game.h"
#include "match3/hints.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "match3/swaps.h"

namespace {

class RulesPlayTest : public GameOnDataTest {
protected:
    // ---- what the player sees ----
    static bool resting(int i) { return itemcell[i] > 0 && itemf[i] == 0; }
    static bool settled()
    {
        if (gt3swap != 0) return false;
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && !resting(i)) return false;
        return true;
    }
    static int kindat(int x, int y)
    {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && itemx[i] == x && itemy[i] == y) return itema[i];
        return 0;
    }
    static int groupsize(int start)
    {
        std::set<int> seen{start};
        std::vector<int> todo{start};
        while (!todo.empty()) {
            int a = todo.back();
            todo.pop_back();
            for (int j = 1; j <= 200; ++j) {
                if (seen.count(j) || itema[j] != itema[a]) continue;
                int dx = std::abs(itemx[j] - itemx[a]), dy = std::abs(itemy[j] - itemy[a]);
                if ((dx == 48 && dy == 0) || (dx == 0 && dy == 48)) {
                    seen.insert(j);
                    todo.push_back(j);
                }
            }
        }
        return static_cast<int>(seen.size());
    }
    static bool linethrough(int x, int y, int k)
    {
        auto run = [&](int dx, int dy) {
            int n = 1;
            for (int s = 1; kindat(x + s * dx, y + s * dy) == k; ++s) ++n;
            for (int s = 1; kindat(x - s * dx, y - s * dy) == k; ++s) ++n;
            return n;
        };
        return run(48, 0) >= 3 || run(0, 48) >= 3;
    }
    // A swap of two resting neighbours that makes a line; false when none.
    static bool findswap(int& a, int& b)
    {
        for (int i = 1; i <= 200; ++i) {
            if (!pickablekind(itema[i]) || itema[i] == bombkind || !resting(i)) continue;
            for (int j = 1; j <= 200; ++j) {
                if (j == i || !pickablekind(itema[j]) || itema[j] == bombkind || !resting(j)) continue;
                if (!((itemx[j] == itemx[i] + 48 && itemy[j] == itemy[i]) || (itemy[j] == itemy[i] + 48 && itemx[j] == itemx[i])))
                    continue;
                if (itema[i] == itema[j]) continue;
                std::swap(itema[i], itema[j]);
                bool line = linethrough(itemx[i], itemy[i], itema[i]) || linethrough(itemx[j], itemy[j], itema[j]);
                std::swap(itema[i], itema[j]);
                if (line) {
                    a = i;
                    b = j;
                    return true;
                }
            }
        }
        return false;
    }

    // ---- what the player does (events reach the game in the next frame) ----
    void pointat(int i) { InjectMouseMove(itemx[i] + m3ox - 2, itemy[i] - 2); }
    void step(int n = 1)
    {
        for (int f = 0; f < n; ++f) oneframe();
    }
    void click(int button, int i)
    {
        pointat(i);
        InjectMouseButton(button, true);
        step();
        InjectMouseButton(button, false);
        step();
    }

    struct Tally {
        int bombs = 0, groups = 0, swaps = 0, idle = 0;
    };

    // Plays the current board for about `frames` frames.
    Tally play(int frames, bool prefer_groups)
    {
        Tally t;
        int until = frame + frames;
        int turn = 0;
        while (frame < until) {
            if (!settled()) {
                step();
                continue;
            }
            check_board();
            if (::testing::Test::HasFailure()) return t;
            int bomb = 0, group = 0;
            for (int i = 1; i <= 200 && !bomb; ++i)
                if (itema[i] == bombkind && resting(i)) bomb = i;
            for (int i = 1; i <= 200 && !group; ++i)
                if (pickablekind(itema[i]) && itema[i] != bombkind && resting(i) && groupsize(i) >= 3) group = i;
            int a = 0, b = 0;
            bool swap = findswap(a, b);
            ++turn;
            if (bomb) {
                click(1, bomb);
                ++t.bombs;
            } else if (group && (prefer_groups || !swap || turn % 3 == 0)) {
                click(2, group);
                ++t.groups;
            } else if (swap) {
                click(1, a);
                click(1, b);
                ++t.swaps;
            } else {
                step(10);   // nothing to do: wait for the help bomb
                ++t.idle;
            }
        }
        return t;
    }

    // Once settled: each cell holds exactly one resting item (cells below an
    // unbroken stone stay empty until it breaks), every item in use rests on
    // a cell or is a floor marker, and no two share a place.
    void check_board()
    {
        std::map<std::pair<int, int>, int> places;
        int cells = 0;
        for (int c = 1; c <= 200; ++c) {
            if (!cella[c] || cellitem[c] != 0) {
                cells += cella[c] ? 1 : 0;
                continue;
            }
            bool understone = false;
            for (int i = 1; i <= 200; ++i)
                if (itema[i] == 7 && itemx[i] == cellx[c] && itemy[i] < celly[c]) understone = true;
            ASSERT_TRUE(understone) << "empty cell at " << cellx[c] << "," << celly[c];
        }
        int items = 0;
        for (int i = 1; i <= 200; ++i) {
            if (itema[i] == 0) continue;
            ASSERT_TRUE(itema[i] == 999 || (itema[i] >= 1 && itema[i] <= 16)) << "kind " << itema[i];
            int& seen = places[std::make_pair(itemx[i], itemy[i])];
            ASSERT_EQ(seen, 0) << "two items at " << itemx[i] << "," << itemy[i];
            seen += 1;
            if (itema[i] != 999) ++items;
        }
        ASSERT_EQ(items, cells);
    }
};

// The full run is 10,000 frames (about two minutes under a parallel test
// run, the frames being drawn); set TILLBROOK_LONG_TESTS=1 for it. By
// default the same play runs 3,000 frames.
TEST_F(RulesPlayTest, TenThousandFramesOnOneBoardWithLinesGroupsAndBombs)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playlevel(14);
    for (int f = 0; f < 400 && !(show == game && gamerun > 160); ++f) step();
    ASSERT_EQ(show, game);
    int before = playerpoints[1];
    int offers = orderchecks;
    const char* longrun = std::getenv("TILLBROOK_LONG_TESTS");
    const bool full = longrun && std::string(longrun) == "1";
    if (!full) {
        // Bombs come seldom in a short run: one ordinary item becomes a bomb
        // the way a help bomb does.
        for (int i = 1; i <= 200; ++i)
            if (itema[i] >= 1 && itema[i] <= 5) {
                itema[i] = bombkind;
                break;
            }
    }
    Tally t = play(full ? 10000 : 3000, false);
    RecordProperty("swaps", t.swaps);
    RecordProperty("groups", t.groups);
    RecordProperty("bombs", t.bombs);
    RecordProperty("points", playerpoints[1] - before);
    EXPECT_GT(t.swaps, full ? 60 : 20);
    EXPECT_GT(t.groups, full ? 20 : 5);
    EXPECT_GT(t.bombs, 0);
    EXPECT_GT(orderchecks, offers + t.swaps);
    EXPECT_GT(playerpoints[1], before) << "points from bombs, stones, moss and tokens";
    EXPECT_GT(trophychecks, 0);
    EXPECT_EQ(show, game);
}

TEST_F(RulesPlayTest, FirstBoardsAcrossTheLevelsPlayWithoutFault)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    for (int l : {1, 30, 59, 88, 117}) {
        playlevel(l);
        playertask[1] = 0;
        // The fade away from the level before (whose board is still on screen).
        for (int f = 0; f < 18; ++f) step();
        for (int f = 0; f < 600 && !(show == game && gamerun > 160); ++f) step();
        if (show == story) {
            // Levels with a story chapter first: skip it as a click would.
            playertask[1] = 0;
            fadeout(game, 0, 0);
            for (int f = 0; f < 600 && !(show == game && gamerun > 160); ++f) step();
        }
        ASSERT_EQ(show, game) << l;
        int offers = orderchecks;
        Tally t = play(800, l % 2 == 0);
        EXPECT_GT(orderchecks, offers) << "level " << l;
        EXPECT_GT(t.swaps + t.groups + t.bombs, 10) << "level " << l;
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
