// A pause holds whatever screen it falls on until the overlay is clicked.
// A story stands behind the overlay as it stands under a popup, whatever
// popup closed under the pause: before, it ran on, every line passing
// unread, and faded to its level, which then started with the player away.
// A screen change begun just before the focus went (a level chosen, the
// story skipped, the way back to the map or the menu) ends under the pause
// and keeps it: before, the next screen's set-up ended the pause unseen,
// and a level ran, its music playing, while the window had no focus.
#include "support/click_support.h"

#include "frame/programmstuff.h"
#include "frontend/story.h"
#include "match3/game.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class PauseHoldsTheScreen : public ClicksOnData {
protected:
    void SetUp() override
    {
        ClicksOnData::SetUp();
        desktopwidth = 1366;
    }
    bool fresh()
    {
        std::filesystem::remove_all(xdg);
        if (!startup()) return false;
        newplayer(false);
        helpon = 0;
        return true;
    }
    void focusloss()
    {
        InjectFocus(false);
        oneframe();
        InjectFocus(true);
        oneframe();
    }
    // On an empty part of the overlay.
    void overlayclick()
    {
        click_at(hwidth, 150);
        frames(30);
    }

    // The story: frames of play (no popup, no pause) each dialog had, in order.
    std::vector<int> dialogframes;
    int lastseen = -1;
    void watchstory()
    {
        if (show != story || ingame > 0 || pause_ == 1) return;
        if (dialog != lastseen) dialogframes.push_back(0);
        lastseen = dialog;
        dialogframes.back() += 1;
    }
    void storyframes(int n)
    {
        for (int i = 0; i < n && show == story; ++i) {
            oneframe();
            watchstory();
        }
    }
    bool tostory(int lev)
    {
        playlevel(lev);
        for (int i = 0; i < 200 && !(show == story && fade == in); ++i) oneframe();
        dialogframes.clear();
        lastseen = -1;
        storyframes(30);
        return show == story;
    }
};

// The story stands behind the overlay as it stands under a popup: no line
// passes unread, and it never fades to the level behind it.
TEST_F(PauseHoldsTheScreen, TheStoryWaitsForThePause)
{
    if (!generated()) GTEST_SKIP();
    // The control: story 1 read without a pause.
    ASSERT_TRUE(fresh());
    ASSERT_TRUE(tostory(1));
    storyframes(5000);
    const std::vector<int> control = dialogframes;
    EXPECT_EQ(show, game);
    shutdown();

    enum Way { focus, quitbyescape, quitbystay };
    for (Way way : {focus, quitbyescape, quitbystay}) {
        SCOPED_TRACE(way == focus ? "focus loss" : way == quitbyescape ? "quit popup closed by Escape under the pause"
                                                                         : "Stay clicked, fade ends under the pause");
        ASSERT_TRUE(fresh());
        ASSERT_TRUE(tostory(1));
        if (way != focus) {
            InjectClose();
            storyframes(20);
            ASSERT_EQ(ingameshow, popquit);
        }
        if (way == quitbystay) {
            click_at(hwidth - 82, hheight + 173);
            storyframes(3);
        }
        const int d = dialog;
        focusloss();
        ASSERT_EQ(pause_, 1);
        if (way == quitbyescape) escape();
        storyframes(3000);
        EXPECT_EQ(show, story) << "the story ran on behind the overlay";
        EXPECT_EQ(dialog, d);
        EXPECT_EQ(pause_, 1);
        EXPECT_EQ(ingame, 0);
        if (show == story) {
            click_at(hwidth, 150);   // the overlay, every frame after it watched
            storyframes(5000);
        }
        EXPECT_EQ(show, game);
        // Every line had its whole time in play (a frame either way for the
        // frame the pause began and ended in).
        EXPECT_EQ(dialogframes.size(), control.size()) << "dialogs read in play";
        for (size_t k = 0; k < control.size() && k < dialogframes.size(); ++k)
            EXPECT_NEAR(dialogframes[k], control[k], 2) << "dialog " << k;
        shutdown();
    }
}

// A screen change begun just before the focus went keeps the pause: the
// next screen comes in under the overlay, and the level it starts waits.
TEST_F(PauseHoldsTheScreen, AScreenChangeKeepsThePause)
{
    if (!generated()) GTEST_SKIP();
    struct Change {
        const char* why;
        std::function<bool()> reach;   // up to the click that changes the screen
        int target;
    };
    const Change changes[] = {
        {"the map's play button",
         [&] {
             if (!tomap(12)) return false;
             click_at(hwidth, height - uiy + 61);
             return fade == out;
         },
         game},
        {"a level of the stage popup",
         [&] {
             if (!tomap(12)) return false;
             click_at(static_cast<int>(mapx[2]), mapy[2]);
             if (!waitfor(popstage)) return false;
             click_at(xkorr + 488 + 43, hheight + 170);
             return fade == out;
         },
         game},
        {"the map's way back to the menu",
         [&] {
             if (!tomap(12)) return false;
             click_at(width == 1024 ? 150 : 142, height - uiy + 51);
             return fade == out;
         },
         menu},
        {"the in-game menu's way to the map",
         [&] {
             if (!ingamemenu(12)) return false;
             click_at(hwidth, hheight + 90);
             return fade == out;
         },
         adventuremap},
        {"the menu's trophy room",
         [&] {
             atmenu();
             click_at(hwidth, static_cast<int>(menubuttyreal[7]));
             return fade == out;
         },
         trophyroom},
        {"the story's skip",
         [&] {
             if (!tostory(1)) return false;
             click_at(skipx(), skipy());
             return fade == out;
         },
         game},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(fresh());
        ASSERT_TRUE(c.reach());
        frames(3);
        focusloss();
        frames(40);
        EXPECT_EQ(show, c.target);
        EXPECT_EQ(pause_, 1) << "the next screen came in without the pause";
        const int g = gamerun;
        frames(100);
        if (c.target == game) {
            EXPECT_EQ(gamerun, g) << "the level ran while the player was away";
        }
        overlayclick();
        EXPECT_EQ(pause_, -1);
        shutdown();
    }
}

}  // namespace
