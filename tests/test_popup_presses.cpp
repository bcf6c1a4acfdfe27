// Presses meant for a popup or the pause overlay over the game screen reach
// nothing beneath them: not the fox (which may walk behind the board, where
// nobody sees it), the mole, the running cat or the board's items, with
// either button, also when the press that closes the popup or the overlay
// is held down past its fade. The same press with nothing over the board
// takes each of them, as play has it. Level 12 on seed 6, played by the
// stand-in player up to the moment, brings the fox and the moles; level 69
// has board items under the in-game menu's Continue at 1366.
#include "support/level_support.h"

#include "farm/animal.h"
#include "frontend/popups.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/pu.h"

#include <cstdlib>

namespace {

const int catpu = 2;   // the cat's power-up number

enum class Cover { none, quit, menu, overlay };
enum class Target {
    fox,      // a left click on the fox
    mole,     // a left click on a dug-out mole
    cat,      // a left press on the running cat, which sends it back
    item,     // a left press held on a board item, which picks it
    picked,   // a right press anywhere, which lets a picked item go
};

struct Row {
    const char* why;
    Target target;
    Cover cover;
    int hold;   // frames the press is held
};

class PressesUnderPopups : public LevelOnDataTest {
protected:
    int picked = 0;  // the item picked
    int order = 0;   // the mole's order slot

    // The animals are sorted by depth every frame, so their slots change:
    // the fox and the mole are looked up by kind.
    int foxslot() const
    {
        for (int i = 1; i <= maxanimal; ++i)
            if (animal[i] == ::fox) return i;
        return 0;
    }
    int moleslot() const
    {
        for (int i = 1; i <= maxanimal; ++i)
            if (animal[i] == ::mole && animal_order[i] >= 1 && animal_order[i] <= 20) return i;
        return 0;
    }
    // Well inside the scene and beside the popups' boxes, so that a click
    // on it under the quit popup or the in-game menu answers nothing.
    bool besidepopups(float x, float y) const
    {
        return x > 80 && x < width - 80 && y > 80 && y < height - 80 && std::abs(x - hwidth) > 240;
    }
    // The level played up to the moment the row needs, then left to the
    // test's own presses.
    bool reach(Target t)
    {
        bool came = false;
        if (t == Target::fox) {
            came = playuntil(
                [&] {
                    const int i = foxslot();
                    return show == game && ingame == 0 && i > 0 && foxscared == 0 &&
                           besidepopups(animalx[i], animaly[i]);
                },
                6000);
        } else if (t == Target::mole) {
            came = playuntil([&] { return show == game && ingame == 0 && moleslot() > 0 && molerun > 40; }, 8000);
        } else {
            came = playuntil([] { return show == game && ingame == 0 && taskdir == 0 && gamerun > 400; }, 3000);
        }
        InjectMouseButton(1, false);
        InjectMouseButton(2, false);
        oneframe();
        if (!came) return false;
        if (t == Target::mole) order = moleslot() > 0 ? animal_order[moleslot()] : 0;
        if (t == Target::cat || t == Target::item || t == Target::picked) frames(100);   // the board at rest
        if (t == Target::cat) {
            click_at(pux[catpu], puy[catpu] - 60);
            frames(60);
            if (purun[catpu] <= 50) return false;
        }
        if (t == Target::picked) {
            pressat(Target::item, 1, 1);
            frames(2);
            picked = gt3partner1;
            if (picked == 0) return false;
        }
        return true;
    }
    void cover(Cover c)
    {
        if (c == Cover::quit) {
            InjectClose();
            oneframe();
        } else if (c == Cover::menu) {
            InjectKey(27, true);
            oneframe();
            InjectKey(27, false);
        } else if (c == Cover::overlay) {
            InjectFocus(false);
            oneframe();
            InjectFocus(true);
            oneframe();
        }
        if (c == Cover::quit || c == Cover::menu) {
            for (int i = 0; i < 30 && ingame < 16; ++i) oneframe();
        }
    }
    // Where the row presses: on its target, or (a held press) on what closes
    // the cover, with a board item beneath.
    std::pair<int, int> where(Target t) const
    {
        if (t == Target::fox) {
            const int i = foxslot();
            return {static_cast<int>(animalx[i]) - 2, static_cast<int>(animaly[i]) - 2};
        }
        if (t == Target::mole) return {ordx[1][order] + m3ox - 2, ordy[1][order] - 2};
        if (t == Target::cat) return {pux[catpu], puy[catpu] - 60};
        if (t == Target::picked) return {hwidth - 82, hheight + 173};   // the quit popup's Stay
        return {hwidth + 82, hheight + 173};   // the in-game menu's Continue, and the quit popup's Quit
    }
    // Presses button b at the row's place, holds it `hold` frames and lets
    // it go; true when the item picked stayed none all along.
    bool pressat(Target t, int b, int hold)
    {
        const auto [x, y] = where(t);
        InjectMouseMove(x, y);
        InjectMouseButton(b, true);
        bool nopick = true;
        for (int f = 0; f < hold; ++f) {
            oneframe();
            if (gt3partner1 != 0) nopick = false;
        }
        InjectMouseButton(b, false);
        for (int f = 0; f < 3; ++f) {
            oneframe();
            if (gt3partner1 != 0) nopick = false;
        }
        return nopick;
    }
};

TEST_F(PressesUnderPopups, ReachNothingBeneathThemWhilePlainPlayTakesThem)
{
    const Row rows[] = {
        {"the fox clicked beside the quit popup's box", Target::fox, Cover::quit, 1},
        {"the fox clicked on the pause overlay", Target::fox, Cover::overlay, 1},
        {"the fox clicked in plain play", Target::fox, Cover::none, 1},
        {"the mole clicked on the pause overlay", Target::mole, Cover::overlay, 1},
        {"the mole clicked on the in-game menu's shade", Target::mole, Cover::menu, 1},
        {"the mole clicked in plain play", Target::mole, Cover::none, 1},
        {"the running cat clicked beside the quit popup's box", Target::cat, Cover::quit, 1},
        {"the running cat clicked on the in-game menu's shade", Target::cat, Cover::menu, 1},
        {"the running cat clicked on the pause overlay", Target::cat, Cover::overlay, 1},
        {"the running cat clicked in plain play", Target::cat, Cover::none, 1},
        {"a press held as it closes the pause overlay, over an item", Target::item, Cover::overlay, 8},
        {"the in-game menu's Continue held past its fade, over an item", Target::item, Cover::menu, 40},
        {"an item pressed and held in plain play", Target::item, Cover::none, 8},
        {"a right press on the quit popup's Stay, an item picked", Target::picked, Cover::quit, 1},
        {"a right press in plain play, an item picked", Target::picked, Cover::none, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        std::filesystem::remove_all(xdg);
        seed = 6;
        desktopwidth = 1366;
        if (!startup()) GTEST_SKIP() << "boards not generated";
        newplayer(false);
        playerpurank[1][catpu] = 3;
        const bool board = r.target == Target::item || r.target == Target::picked;
        playlevel(board ? 69 : 12);
        ASSERT_TRUE(reach(r.target)) << "the moment never came";
        const int banked = playerpoints[1];
        const int wanted = r.target == Target::mole ? pof[1][order][1] : 0;
        cover(r.cover);
        const bool covered = r.cover != Cover::none;
        if (covered) {
            ASSERT_TRUE(ingame > 0 || pause_ == 1) << "nothing over the board";
        }
        const int button = r.target == Target::picked ? 2 : 1;
        const bool nopick = pressat(r.target, button, r.hold);
        if (r.cover == Cover::menu && r.target == Target::item) {
            EXPECT_EQ(ingame, 0) << "Continue closed the menu";
        }
        if (r.cover == Cover::overlay) {
            EXPECT_EQ(pause_, -1) << "the press closed the overlay";
        }
        switch (r.target) {
        case Target::fox:
            EXPECT_EQ(foxslot() > 0, covered) << "the fox chased away";
            EXPECT_EQ(playerpoints[1], banked + (covered ? 0 : 80));
            break;
        case Target::mole:
            EXPECT_EQ(moleslot() > 0, covered) << "the mole freed";
            EXPECT_EQ(pof[1][order][1] == wanted, covered) << "the mole's order served";
            break;
        case Target::cat:
            EXPECT_EQ(purun[catpu] > 0, covered) << "the cat sent back";
            break;
        case Target::item:
            EXPECT_EQ(nopick, covered) << "an item picked";
            break;
        case Target::picked:
            EXPECT_EQ(gt3partner1 == picked, covered) << "the picked item let go";
            break;
        }
        shutdown();
    }
}

}  // namespace
