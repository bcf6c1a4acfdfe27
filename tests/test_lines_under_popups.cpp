// A popup over the board holds its removal, while the items go on falling
// beneath it. An item falling through the board can rest a frame on a cell
// it passes, and in that frame make a line of three with the items resting
// beside it; in play the removal takes such a line at once. Under a popup
// the line search marked it all the same, the item fell on, and the three
// stayed selected, their cells framed, though they were no line; the
// stand-in player, waiting for a board at rest with no selection, never
// moved again. Now the search waits for play with the removal, and an
// exchange under way waits at its turning point for the search to decide it.
//
// Each row plays a level to the win with a popup opened in every cascade
// (or every exchange, or every power-up), held until nothing falls, then
// closed as a player closes it: Escape on the in-game menu, Stay on the quit
// popup.
#include "support/cascade_support.h"

#include <functional>
#include <initializer_list>

namespace {

struct Row {
    Popup popup;
    int level, seed;
    bool farm;    // every farm building stands: the bonus tasks run around the board
    int offset;   // frames into each cascade or exchange the popup opens
};

std::string rowname(const Row& r)
{
    return std::string(popupname(r.popup)) + ", level " + std::to_string(r.level) + ", seed " +
           std::to_string(r.seed) + (r.farm ? ", the farm built" : "") + ", " + std::to_string(r.offset) +
           " frames in";
}

class LinesUnderPopups : public CascadeOnData {
protected:
    // Each row played to the win with its popups, the moment's own checks
    // made by `expect`, then what play after every popup must show: no
    // selection in a frame of play, the board's items kept one for one,
    // nothing taken back, the level won with a medal.
    void playrows(std::initializer_list<Row> rows, unsigned kinds, const std::function<void(const Run&)>& expect)
    {
        for (const Row& r : rows) {
            SCOPED_TRACE(rowname(r));
            ASSERT_TRUE(begin(r.level, r.seed, r.farm));
            callpowerups = (kinds & momentpowerup) != 0;
            const Run played = playwithpopups(r.popup, kinds, r.offset);
            expect(played);
            EXPECT_EQ(played.marked, "") << "a selection made under a popup";
            EXPECT_EQ(played.stale, "") << "a selection stood in play that was no line";
            EXPECT_EQ(played.lost, "");
            EXPECT_TRUE(played.won) << "the stand-in player did not win the level in " << played.frames << " frames";
            EXPECT_GT(playerlevelrank[1][r.level], 0) << "no medal";
            shutdown();
        }
    }
};

TEST_F(LinesUnderPopups, ALinePassingUnderAPopupLeavesNoSelectionAndTheLevelIsWon)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    playrows(
        {
            {Popup::ingamemenu, 52, 111, false, 0},
            {Popup::ingamemenu, 9, 1, false, 2},
            {Popup::quit, 9, 1, false, 0},
            {Popup::quit, 9, 2, true, 1},
        },
        momentfalling,
        [](const Run& played) {
            EXPECT_GT(played.linespassed, 0) << "no line passed beneath a popup in " << played.popups << " cascades";
        });
}

// An exchange the popup catches on its way slides on to its turning point
// and waits there; the first frame of play decides it. Before, the slide ran
// on past the turn, where nothing decides it, and the board never took
// another move.
TEST_F(LinesUnderPopups, AnExchangeUnderAPopupWaitsAtItsTurnAndIsDecidedInPlay)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    playrows({{Popup::ingamemenu, 9, 1, false, 1}, {Popup::quit, 9, 1, false, 3}}, momentswap, [](const Run& played) {
        EXPECT_GT(played.heldatturn, 0) << "no exchange reached its turn under a popup in " << played.popups;
        EXPECT_EQ(played.swapbeyond, "") << "an exchange slid past its turn under a popup";
        EXPECT_EQ(played.stuck, "") << "an exchange not decided once play went on";
    });
}

// A power-up runs on under a popup (the dog serves, the cock clears moss,
// the pig turns items, the cat waits for its click), and what it did is
// played on as it stands: no selection left behind, nothing lost.
TEST_F(LinesUnderPopups, APowerUpUnderAPopupLeavesNothingBehind)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    playrows({{Popup::ingamemenu, 9, 1, false, 3}, {Popup::quit, 9, 2, true, 10}}, momentpowerup,
             [](const Run& played) { EXPECT_GE(played.popups, 4) << "too few power-ups held under a popup"; });
}

}  // namespace
