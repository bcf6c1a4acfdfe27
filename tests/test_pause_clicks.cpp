// The click that ends a pause ends it and does nothing else. While the pause
// overlay is up, on every screen, the screen and its popups see no mouse
// button: a click in the overlay over a stage popup's level, the game-type
// selector, an option's box, a player's row, the map's farm bar, a stage
// icon, a farm building, the help's and the clipboard's boxes, the trophy
// room's and the story's buttons works none of them, where before the
// controls that read the click themselves took it unseen; nor does a double
// click there, whose second press falls once the overlay is gone. Each row
// clicks the overlay over its control, once and twice, beside a click on an
// empty part of the overlay, and all must leave the same; the same control clicked once the
// pause is over must act, so that no row passes by missing its control. A
// press held from the overlay drags nothing either.
#include "support/click_support.h"

#include "frame/farmbuildings.h"
#include "frontend/story.h"
#include "frontend/trophyroom.h"
#include "match3/game.h"

#include <functional>
#include <string>

namespace {

enum class Pause {
    focus,     // the window loses the focus and gets it back
    display,   // the options' Window box switches the display
};

struct Row {
    const char* why;
    Pause pause;
    // Brings the game to the control, every press on the way past its half
    // second; false when it never came.
    std::function<bool()> reach;
    // The control, asked once the pause is up (a display switch changes the
    // width).
    std::function<std::pair<int, int>()> at;
    // What the control changes, 60 frames after the click.
    std::function<std::string()> outcome;
};

enum class Click {
    control,      // on the overlay over the control
    twice,        // a double click there: the second press falls once the overlay is gone
    empty,        // on an empty part of the overlay
    afterpause,   // on the empty part, then on the control once the pause is over
};

class PauseClicks : public ClicksOnData {
protected:
    void pausehere(Pause p)
    {
        if (p == Pause::focus) {
            InjectFocus(false);
            oneframe();
            InjectFocus(true);
        } else {
            // The options' Window box.
            click_at(hwidth + 100, hheight - 10 + 65);
        }
        frames(30);
    }
    // The pointer comes to rest on (x, y) before the press, as a person's
    // does (a farm building answers only the pointer already over it).
    void pointandclick(int x, int y)
    {
        InjectMouseMove(x, y);
        oneframe();
        click_at(x, y);
    }
    // An empty part of the overlay: above its box, over no control.
    std::pair<int, int> empty() const { return {hwidth, 150}; }

    // The row's moment, the pause, then the click; what it left.
    std::string run(const Row& r, Click c)
    {
        std::filesystem::remove_all(xdg);
        if (!startup()) return "";
        newplayer(false);
        helpon = 0;   // no level help halts the levels the rows play
        if (!r.reach()) {
            ADD_FAILURE() << "the moment never came";
            return "";
        }
        pausehere(r.pause);
        if (pause_ != 1) {
            ADD_FAILURE() << "no pause";
            return "";
        }
        const bool over = c == Click::control || c == Click::twice;
        const auto [x, y] = over ? r.at() : empty();
        pointandclick(x, y);
        if (c == Click::twice) {
            frames(4);
            click_at(x, y);
        }
        frames(30);
        EXPECT_EQ(pause_, -1) << "one click ends the pause";
        if (c == Click::afterpause) {
            const auto [cx, cy] = r.at();
            pointandclick(cx, cy);
        }
        frames(60);
        return r.outcome();
    }
    // Level n's task clipboard before its first board.
    bool clipboard(int n)
    {
        taskon = 1;
        playlevel(n);
        return playuntil([] { return show == game && standing(popclipboard); }, 400);
    }
};

TEST_F(PauseClicks, TheClickThatEndsAPauseWorksNothingBeneath)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    desktopwidth = 1366;
    const auto flow = [] { return state({show, fade, fadeshow, ingameshow, ingame > 0, level}); };
    // The player's settings and what the options change.
    const auto options = [] { return state({width, fullscreen, playercursor, helpon, taskon, forcematch3swap}); };
    const auto optionsup = [&] {
        atmenu();
        pop(popoptions);
        return waitfor(popoptions);
    };
    const Row rows[] = {
        {"the stage popup's second level", Pause::focus,
         [&] {
             if (!tomap(12)) return false;
             click_at(static_cast<int>(mapx[1]), mapy[1]);
             return waitfor(popstage);
         },
         [] { return std::pair{xkorr + 488 + 43, hheight + 170}; }, flow},
        {"the game-type popup's casual selector", Pause::focus,
         [&] {
             gaty[1] = 0;
             atmenu();
             pop(popgametype);
             return waitfor(popgametype);
         },
         [] { return std::pair{hwidth + 190, hheight + 40}; }, [] { return state({gaty[1], show, fadeshow}); }},
        {"the options' Farm pointer box, after the display switch", Pause::display,
         optionsup,
         [] { return std::pair{hwidth + 100, hheight - 10 + 125}; }, options},
        {"the options' full-screen box, after the display switch", Pause::display,
         optionsup,
         [] { return std::pair{hwidth - 180, hheight - 10 + 65}; }, options},
        {"the options' Open help by itself box", Pause::focus,
         optionsup,
         [] { return std::pair{hwidth - 180, hheight - 10 + 165}; }, options},
        {"the player manager's row of another player", Pause::focus,
         [&] {
             deleteplayer(2);
             player[2] = u"Zed";
             playerpoints[2] = 500;   // the first row
             atmenu();
             pop(popmanager);
             return waitfor(popmanager);
         },
         [] { return std::pair{hwidth, hheight - 140 + 26 + 12}; }, [] { return state({aktplayer}); }},
        {"the map's farm bar", Pause::focus, [&] { return tomap(12); }, [] { return std::pair{hwidth, 61}; },
         [] { return state({mapmovedir, ingameshow}); }},
        {"a stage icon of the map", Pause::focus, [&] { return tomap(12); },
         [] { return std::pair{static_cast<int>(mapx[1]), mapy[1]}; }, flow},
        {"a farm building in the farm view", Pause::focus,
         [&] {
             playerpoints[1] = 100000;   // a building answers once it can be bought
             if (!tomap(12)) return false;
             click_at(hwidth, 61);
             frames(80);
             return mapmovedir == 2 && mapmoverun == 0;
         },
         [] {
             const TImage& pic = ddbg0element[bg0z[bg0el_tree2]];
             return std::pair{bg0elzx[bg0el_tree2] + ImageWidth(pic) / 2, bg0elzy[bg0el_tree2] + ImageHeight(pic) / 2};
         },
         [] { return state({ingameshow, bg0buyshow}); }},
        {"the help's Open help by itself box", Pause::focus,
         [&] {
             if (!ingamemenu(12)) return false;
             click_at(hwidth, hheight - 10);
             return waitfor(pophelp);
         },
         [] { return std::pair{hwidth + 350, hheight - 230}; }, [] { return state({helpon, ingameshow}); }},
        {"the task clipboard's box", Pause::focus, [&] { return clipboard(2); },
         [] { return std::pair{hwidth + 227, hheight - 12 - 227}; }, [] { return state({taskon, ingameshow}); }},
        {"the trophy room's way back to the menu", Pause::focus,
         [&] {
             atmenu();
             fadeout(trophyroom, 0, 0);
             frames(120);
             return show == trophyroom && fade == in;
         },
         [] { return std::pair{hwidth - 150, 702}; }, flow},
        {"the story's skip button", Pause::focus,
         [&] {
             playlevel(1);
             for (int i = 0; i < 200 && !(show == story && fade == in); ++i) oneframe();
             frames(30);
             return show == story && storyend == 0;
         },
         [this] { return std::pair{skipx(), skipy()}; }, [] { return state({show, storyend > 0, fadeshow}); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string none = run(r, Click::empty);
        ASSERT_FALSE(none.empty());
        EXPECT_EQ(run(r, Click::control), none) << "the click on the overlay worked the control beneath";
        EXPECT_EQ(run(r, Click::twice), none) << "a double click's second press worked the control beneath";
        EXPECT_NE(run(r, Click::afterpause), none) << "the control never answered: the row misses it";
        shutdown();
    }
}

// A press on the overlay held and dragged over the music knob's track moves
// nothing, where it dragged the volume down; the same drag once the pause is
// over moves the knob.
TEST_F(PauseClicks, APressHeldFromTheOverlayDragsNothing)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    desktopwidth = 1366;
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "pressed on the overlay" : "pressed once the pause is over");
        std::filesystem::remove_all(xdg);
        ASSERT_TRUE(startup());
        newplayer(false);
        atmenu();
        pop(popoptions);
        ASSERT_TRUE(waitfor(popoptions));
        ASSERT_EQ(musiklautsoll, 280);
        InjectFocus(false);
        oneframe();
        InjectFocus(true);
        frames(30);
        ASSERT_EQ(pause_, 1);
        if (!paused) {
            click_at(hwidth, 150);
            frames(30);
        }
        // The knob stands at the end of its track.
        InjectMouseMove(hwidth + 140, hheight - 10 - 125 + 3);
        oneframe();
        InjectMouseButton(1, true);
        for (int x = hwidth + 140; x >= 600; x -= 20) {
            InjectMouseMove(x, hheight - 10 - 125 + 3);
            oneframe();
        }
        InjectMouseButton(1, false);
        frames(10);
        EXPECT_EQ(pause_, -1);
        if (paused) EXPECT_EQ(musiklautsoll, 280) << "the knob dragged";
        else EXPECT_LT(musiklautsoll, 100);
        shutdown();
    }
}

}  // namespace
