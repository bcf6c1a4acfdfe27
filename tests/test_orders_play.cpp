// A generated level played through the pointer alone, on the real start-up
// and frame loop: customers appear at their spots, swaps that make lines of
// the kinds they want send items flying to them, served customers are set
// free to walk off, and the board's count of served orders reaches its
// quota, after which every spot is closed.

#include "support/frame_support.h"

#include <algorithm>
#include <vector>

#include "farm/animal.h"
#include "farm/effects.h"
#include "match3/orders.h"
#include "match3/swaps.h"

namespace {

class OrdersPlayTest : public GameOnDataTest {
protected:
    void TearDown() override
    {
        freeanimals();
        GameOnDataTest::TearDown();
    }

    int kindat(int x, int y) const
    {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && itemx[i] == x && itemy[i] == y && itemcell[i] != 0) return itema[i];
        return 0;
    }

    // After swapping the items at a and b (board places), is there a line of
    // three of kind `want` through a or b?
    bool makesline(int ax, int ay, int bx, int by, int want) const
    {
        auto kind = [&](int x, int y) {
            if (x == ax && y == ay) return kindat(bx, by);
            if (x == bx && y == by) return kindat(ax, ay);
            return kindat(x, y);
        };
        for (auto [x, y] : {std::pair<int, int>{ax, ay}, std::pair<int, int>{bx, by}}) {
            if (kind(x, y) != want) continue;
            for (auto [dx, dy] : {std::pair<int, int>{48, 0}, std::pair<int, int>{0, 48}}) {
                int n = 1;
                for (int s = 1; s < 3 && kind(x + s * dx, y + s * dy) == want; ++s) ++n;
                for (int s = 1; s < 3 && kind(x - s * dx, y - s * dy) == want; ++s) ++n;
                if (n >= 3) return true;
            }
        }
        return false;
    }

    bool boardresting() const
    {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && (itemf[i] == 1 || itemcell[i] == 0)) return false;
        return gt3swap == 0;
    }

    // A swap that lines up a kind some visible order still waits for, else
    // any swap that makes a line (so the board moves on); false when the
    // board offers none.
    bool findmove(int& ax, int& ay, int& bx, int& by) const
    {
        std::vector<int> wanted;
        for (int s = 1; s <= 20; ++s)
            if (ordsize[1][s] > 0 && ordwait[1][s] > 0)
                for (int k = 1; k <= 3; ++k)
                    if (pof[1][s][k] > 0 && pof[1][s][k] < 100 && pofserve[1][s][k] == 0) wanted.push_back(pof[1][s][k]);
        for (int k : {1, 2, 3, 4, 5, 8, 11}) wanted.push_back(k);
        for (int want : wanted)
            for (int i = 1; i <= 200; ++i) {
                if (itema[i] <= 0 || itema[i] >= 999 || itema[i] == 7 || itemcell[i] == 0) continue;
                for (auto [dx, dy] : {std::pair<int, int>{48, 0}, std::pair<int, int>{0, 48}}) {
                    int k = kindat(itemx[i] + dx, itemy[i] + dy);
                    if (k <= 0 || k == 7) continue;
                    if (makesline(itemx[i], itemy[i], itemx[i] + dx, itemy[i] + dy, want)) {
                        ax = itemx[i];
                        ay = itemy[i];
                        bx = itemx[i] + dx;
                        by = itemy[i] + dy;
                        return true;
                    }
                }
            }
        return false;
    }

    void pointer(int bx, int by) { InjectMouseMove(bx + m3ox + taskx, by); }

    // Press on one item, drag onto its neighbour, let go.
    void swap(int ax, int ay, int bx, int by)
    {
        pointer(ax, ay);
        oneframe();
        InjectMouseButton(1, true);
        oneframe();
        pointer(bx, by);
        oneframe();
        InjectMouseButton(1, false);
        oneframe();
    }
};

TEST_F(OrdersPlayTest, CustomersAreServedThroughThePointerUntilTheQuota)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playlevel(2);
    ASSERT_TRUE(run_until_gamerun(150));
    ASSERT_GT(omax, 0);
    // Orders show at their spots 20 to 50 frames of play after gamerun 100.
    frames(60);
    int visible = 0;
    for (int s = 1; s <= 20; ++s)
        if (ordsize[1][s] > 0 && ordwait[1][s] > 0) ++visible;
    ASSERT_GT(visible, 0);
    int customers = 0;
    for (int i = 1; i <= maxanimal; ++i)
        if (animal[i] != 0 && animal_order[i] > 0) ++customers;
    EXPECT_EQ(customers, visible);

    int walkers_seen = 0;
    std::vector<int> walking;
    int moves = 0;
    for (int f = 0; f < 8000 && playerordercount[1] < omax; ++f) {
        // Free animals: served customers walking off.
        for (int i = 1; i <= maxanimal; ++i) {
            bool known = std::find(walking.begin(), walking.end(), i) != walking.end();
            if (animal[i] != 0 && animal_order[i] == 0 && !known) {
                walking.push_back(i);
                ++walkers_seen;
            }
            if (known && animal[i] == 0) walking.erase(std::find(walking.begin(), walking.end(), i));
        }
        int ax, ay, bx, by;
        if (boardresting() && findmove(ax, ay, bx, by)) {
            swap(ax, ay, bx, by);
            ++moves;
        } else {
            oneframe();
        }
    }
    EXPECT_EQ(playerordercount[1], omax) << moves << " moves";
    EXPECT_GT(walkers_seen, 0);
    EXPECT_GT(playerpoints[1], omax * 20);
    // Each spot closes at its last completion.
    frames(60);
    int open = 0;
    for (int s = 1; s <= 20; ++s) open += ordsize[1][s] > 0;
    EXPECT_EQ(open, 0);
}

}  // namespace
