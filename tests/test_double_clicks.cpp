// A double click on a popup's button answers once, as many players click:
// the second click reaches neither the popup fading out after the first
// (the task clipboard, which would build its board again or start the win
// over) nor the popup the first put in its place, whose buttons often lie
// where the last one's were (the welcome-back popup's "New game" and the
// question's "Yes", the question's "No" and "Continue", the in-game menu's
// "Options" and a display box), nor the pause overlay a display switch puts
// up, nor the stage popup a stage icon opened over its level buttons, nor a
// level of the stage popup once its screen fades out; and Escape pressed
// twice closes the first player's popup once. Each
// double click, 2 to 25 frames apart, leaves the game as the single click
// does; a click on purpose after the half second (the help's Next, again
// and again) still answers each time.
#include "support/click_support.h"

#include "frontend/playermanager.h"
#include "frontend/popups.h"
#include "frontend/map.h"
#include "frontend/menu.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/tasks.h"
#include "match3/win.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* why;
    int seed;
    // Brings the game to the moment of the first click; false when it never
    // came. Any press made on the way lies more than half a second back.
    std::function<bool()> reach;
    // Where the clicks go, asked once the moment has come.
    std::function<std::pair<int, int>()> at;
    // What the clicks left, 60 frames after the first.
    std::function<std::string()> outcome;
    // What the single click must leave.
    std::function<void()> single;
    // The second click is meant (the help's Next): it answers too.
    bool meant;
    // 0 a left click; else the key pressed instead (27 Escape).
    int key = 0;
};

class DoubleClicks : public ClicksOnData {
protected:
    // The game up to the moment, then two presses `gap` frames apart (one
    // press for gap 0), each let go a frame after, in frames of `framems`
    // milliseconds (a slow machine's are longer than 20); what they left.
    std::string clicks(const Row& r, int gap, int framems = 20)
    {
        std::filesystem::remove_all(xdg);
        seed = r.seed;
        if (!startup()) return "";
        newplayer(false);
        helpon = 0;   // no level help halts the levels the rows play
        if (!r.reach()) {
            ADD_FAILURE() << "the moment never came";
            return "";
        }
        const auto [x, y] = r.at();
        InjectMouseMove(x, y);
        oneframe();
        int first = 0;
        for (int f = 0; f < 60; ++f) {
            const bool down = f == 0 || (gap > 0 && f == gap);
            const bool up = f == 1 || (gap > 0 && f == gap + 1);
            if (r.key != 0 && (down || up)) InjectKey(r.key, down);
            else if (down || up) InjectMouseButton(1, down);
            if (f == 0) first = MilliSecs();
            if (gap > 0 && f == gap) gapms = MilliSecs() - first;
            // A frame that took longer: the clock runs on past the frame
            // timer's next tick, so the frame lasts exactly as long.
            if (framems > 20) AdvanceClock(framems);
            oneframe();
        }
        return r.outcome();
    }
    int gapms = 0;   // by the clock, from the first press to the second
    // The board as it stands: every item and cell, the orders, the points.
    static std::string board()
    {
        std::ostringstream s;
        for (int i = 1; i <= 200; ++i) s << itema[i] << ',' << itemx[i] << ',' << itemy[i] << ',' << cellmoss[i] << ' ';
        for (int o = 1; o <= 20; ++o) s << ordsize[1][o] << ',' << playerorderclient[1][o] << ' ';
        s << "served " << playerordercount[1] << " points " << playerpoints[1] << " task " << playertask[1];
        return s.str();
    }
    // The clipboard up after a board, before its button.
    bool clipboardup(int limit)
    {
        return playuntil([] { return show == game && standing(popclipboard) && pause_ == -1; }, limit);
    }
};

TEST_F(DoubleClicks, AnswerOnceOnEveryPopupWhileAClickMeantAfterHalfASecondAnswers)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    desktopwidth = 1366;
    auto underway = [] {
        gaty[1] = 1;
        adlevel[1] = 2;
        playernextlevel[1] = 2;
        playerpoints[1] = 1025;
        playerlevelrank[1][1] = 3;
    };
    int topic = 0;   // the help topic the in-game menu opened
    auto flow = [] { return state({show, fade, fadeshow, ingameshow, ingame > 0, adlevel[1], playerpoints[1]}); };
    const Row rows[] = {
        {"the welcome-back popup's New game: its question waits, under the second click", 1,
         [&] {
             underway();
             atmenu();
             pop(popresume);
             return waitfor(popresume);
         },
         [] { return std::pair{hwidth - 82, hheight + 173}; }, flow,
         [] {
             EXPECT_EQ(ingameshow, popnewgame);
             EXPECT_EQ(adlevel[1], 2) << "the adventure kept";
             EXPECT_EQ(playerpoints[1], 1025);
         },
         false},
        {"the question's No: back on the welcome-back popup, not on to the map", 1,
         [&] {
             underway();
             atmenu();
             pop(popresume);
             if (!waitfor(popresume)) return false;
             click_at(hwidth - 82, hheight + 173);
             return waitfor(popnewgame);
         },
         [] { return std::pair{hwidth + 82, hheight + 173}; }, flow,
         [] {
             EXPECT_EQ(ingameshow, popresume);
             EXPECT_EQ(show, menu);
             EXPECT_EQ(fade, in) << "no way to the map";
         },
         false},
        {"the first player's Cancel: the popup closes, no player manager", 1,
         [&] { return firstplayer(); },
         [] { return std::pair{hwidth - 82, hheight + 173}; },
         [] { return state({ingame, ingameshow, aktplayer}); },
         [] {
             EXPECT_EQ(ingame, 0);
             EXPECT_EQ(aktplayer, -1);
         },
         false},
        {"the options' 1024 x 768 box: the display switched, its pause overlay waits", 1,
         [&] {
             atmenu();
             pop(popoptions);
             return waitfor(popoptions);
         },
         [] { return std::pair{hwidth - 40, hheight + 55}; },
         [] { return state({width, pause_, ingameshow}); },
         [] {
             EXPECT_EQ(width, 1024);
             EXPECT_EQ(pause_, 1) << "the overlay up";
         },
         false},
        {"a stage icon lying under the stage popup's levels: the stage shown, no level started", 1,
         [&] { return tomap(115); },
         [] { return std::pair{static_cast<int>(mapx[10]), mapy[10]}; }, flow,
         [] {
             EXPECT_EQ(ingameshow, popstage);
             EXPECT_EQ(fade, in) << "no level started";
         },
         false},
        {"a level of the stage popup: the level starts, its fade not begun again", 1,
         [&] {
             if (!tomap(12)) return false;
             click_at(static_cast<int>(mapx[1]), mapy[1]);
             return waitfor(popstage);
         },
         [] { return std::pair{xkorr + 488 + 43 * 2, hheight + 170}; },
         [] { return state({show, level, gamerun, fade}); },
         [] {
             EXPECT_EQ(show, game);
             EXPECT_EQ(level, 3);
         },
         false},
        {"Escape on the first player's popup: it closes, no player manager", 1,
         [&] { return firstplayer(); },
         [] { return std::pair{10, 10}; },
         [] { return state({ingame, ingameshow, aktplayer}); },
         [] {
             EXPECT_EQ(ingame, 0);
             EXPECT_EQ(aktplayer, -1);
         },
         false, 27},
        {"the in-game menu's Options: the options popup, the display as it was", 1,
         [&] { return ingamemenu(2); },
         // The button's left part, where the options' 1024 x 768 box lies.
         [] { return std::pair{hwidth - 40, hheight + 50}; },
         [] { return state({width, pause_, ingameshow, show}); },
         [] {
             EXPECT_EQ(ingameshow, popoptions);
             EXPECT_EQ(width, 1366);
             EXPECT_EQ(pause_, -1);
         },
         false},
        {"the task clipboard of a resumed level: its saved board built once", 86,
         [&] {
             playlevel(5);
             if (!playuntil([] { return show == game && boardbuilt == 1 && ingame == 0 && playertask[1] == 2 &&
                                        playerordercount[1] >= 2; },
                            12000))
                 return false;
             InjectFocus(false);   // saved as the player leaves
             oneframe();
             shutdown();
             if (!startup() || adload[1] != 1) return false;
             helpon = 0;
             taskon = 1;
             playlevel(5);
             return clipboardup(400);
         },
         [] { return std::pair{hwidth, hheight + 226}; }, board,
         [] {
             EXPECT_EQ(boardbuilt, 1);
             EXPECT_EQ(playertask[1], 2) << "goes on with the saved board";
         },
         false},
        {"the task clipboard after a level's last board: the win sequence runs on", 77,
         [&] {
             playlevel(3);
             return playuntil([] { return show == game && standing(popclipboard) &&
                                          playertask[1] > leveltaskcount[3]; },
                              20000);
         },
         [] { return std::pair{hwidth, hheight + 226}; },
         [] { return state({winrun, playertask[1], playerpoints[1]}); },
         [] { EXPECT_GT(winrun, 50) << "the win sequence began with the click and ran on"; },
         false},
        {"the help's Next, clicked again on purpose: each click turns a page", 1,
         [&] {
             if (!ingamemenu(12)) return false;
             click_at(hwidth, hheight - 10);
             topic = page;
             return waitfor(pophelp) && helpppage == 1;
         },
         [] { return std::pair{hwidth + 150, hheight + 273}; },
         [] { return state({page, helpppage, ingameshow}); },
         [&] {
             EXPECT_EQ(ingameshow, pophelp);
             EXPECT_TRUE(helpppage == 2 || page == topic + 1) << "the next page, or the next topic's first";
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string once = clicks(r, 0);
        ASSERT_FALSE(once.empty());
        r.single();
        for (int gap : {2, 9, 16, 25}) {
            SCOPED_TRACE("the second click " + std::to_string(gap) + " frames after the first");
            const std::string twice = clicks(r, gap);
            if (r.meant) EXPECT_NE(twice, once) << "the second click answered too";
            else EXPECT_EQ(twice, once) << "the second click answered";
        }
        shutdown();
    }
}

}  // namespace

namespace {

// A double click's half second is the clock's, whatever the frame rate: on a
// slow machine (frames of 60 ms here, as a busy frame under software
// rendering takes) a click meant 540 ms after the last answers, where
// counting 25 frames kept it for a second and a half; one 480 ms after is
// still the double click's second press and answers nothing. Both the
// popups' guard (the welcome-back popup's "New game" and its question's
// "Yes" beneath) and the quit popup's hold-back (Stay and the in-game menu's
// main-menu button beneath) measure it so.
TEST_F(DoubleClicks, TheHalfSecondIsMeasuredByTheClockOnSlowFrames)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    desktopwidth = 1366;
    const auto flow = [] { return state({show, fade, fadeshow, ingameshow, ingame > 0, adlevel[1]}); };
    const Row rows[] = {
        {"the welcome-back popup's New game, then its question's Yes", 1,
         [&] {
             gaty[1] = 1;
             adlevel[1] = 2;
             playernextlevel[1] = 2;
             atmenu();
             pop(popresume);
             return waitfor(popresume);
         },
         [] { return std::pair{hwidth - 82, hheight + 173}; }, flow, [] { EXPECT_EQ(ingameshow, popnewgame); },
         false},
        {"the quit popup's Stay, then the in-game menu's main-menu button", 1,
         [&] {
             if (!ingamemenu(2)) return false;
             InjectClose();
             oneframe();
             return waitfor(popquit);
         },
         [] { return std::pair{hwidth - 82, hheight + 173}; }, flow,
         [] {
             EXPECT_EQ(ingameshow, popingame);
             EXPECT_EQ(show, game);
         },
         false},
    };
    const int framems = 60;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string once = clicks(r, 0, framems);
        ASSERT_FALSE(once.empty());
        r.single();
        EXPECT_EQ(clicks(r, 8, framems), once) << "the second press, " << gapms << " ms after the first, answered";
        EXPECT_EQ(gapms, 480);
        EXPECT_NE(clicks(r, 9, framems), once) << "a click " << gapms << " ms after the last was dropped";
        EXPECT_EQ(gapms, 540);
        shutdown();
    }
}

// Two presses within one frame, as a quick double click on a slow frame is
// sampled, are one click: before, the frame counted 2 and every test for a
// click missed both. The menu's Play with no player asks for a name.
TEST_F(DoubleClicks, TwoPressesWithinOneFrameAreOneClick)
{
    if (!generated()) GTEST_SKIP() << "boards not generated";
    desktopwidth = 1366;
    for (int presses : {1, 2}) {
        SCOPED_TRACE(std::to_string(presses) + " presses in the frame");
        std::filesystem::remove_all(xdg);
        ASSERT_TRUE(startup());
        ASSERT_EQ(aktplayer, -1) << "a fresh home has no player";
        atmenu();
        InjectMouseMove(hwidth, static_cast<int>(menubuttyreal[6]));
        oneframe();
        for (int p = 0; p < presses; ++p) {
            InjectMouseButton(1, true);
            InjectMouseButton(1, false);
        }
        oneframe();
        frames(20);
        EXPECT_EQ(ingameshow, popnewplayer);
        shutdown();
    }
}

}  // namespace
