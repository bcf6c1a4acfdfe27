// The help dialog on the generated data through real frames and the
// platform's input: the level's own help at the start of play and the hold
// it puts on play, next/back/close and Escape, browsing across the topics
// from the in-game menu, the power-up animals' animations, the helpon
// checkbox and its setting across a restart, the picture of every topic and
// sub-page (by its pixels), and a sub-page that stops at its topic's end.
#include "support/popup_support.h"

#include <algorithm>
#include <set>

#include "frontend/helpdialog.h"
#include "frontend/helppictures.h"
#include "match3/game.h"
#include "match3/playstat.h"

namespace {

std::vector<uint8_t>& grabbed()
{
    static std::vector<uint8_t> rgba;
    return rgba;
}
int grabbedw = 0;

void grabframe()
{
    int h = 0;
    if (!GrabScreen(grabbed(), grabbedw, h)) grabbed().clear();
}

class HelpDialogTest : public PopupsOnData {
protected:
    void SetUp() override
    {
        PopupsOnData::SetUp();
        page = helpppage = helpwanted = helpani = helpanicount = 0;
    }
    void TearDown() override
    {
        SetFrameHooks(nullptr, nullptr);
        PopupsOnData::TearDown();
    }
    // Level `lev` for the test player (made in slot 1) of game type `type`,
    // run until the game screen's counter reaches g.
    bool play(int lev, int type, int g)
    {
        if (playlevel(lev) != 0) return false;
        gaty[1] = type;
        return run_until_gamerun(g);
    }
    void next() { click(hwidth + 150, hheight + 273); }
    void back() { click(hwidth - 150, hheight + 273); }
    void closebutton() { click(hwidth, hheight + 273); }
    // The help from the in-game menu (browsing mode), and the half second
    // a person lets pass before clicking the dialog that click brought.
    void helpfrommenu()
    {
        open(popingame);
        click(hwidth, hheight - 10);
        settle();
    }
    // The next frame's pixels.
    std::vector<uint8_t> pixels()
    {
        SetFrameHooks(nullptr, grabframe);
        oneframe();
        SetFrameHooks(nullptr, nullptr);
        return grabbed();
    }
    // Pixels of the box (x0, y0)..(x1, y1) that differ clearly between two frames.
    int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) const
    {
        if (a.size() != b.size() || a.empty()) return -1;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * grabbedw + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(a[i + c] - b[i + c]) > 40) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
    // The picture's box above the text panel.
    int picturediff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const
    {
        return differing(a, b, hwidth - 260, hheight - 200, hwidth + 260, hheight - 10);
    }
};

TEST_F(HelpDialogTest, Level1OpensTopic1AtGamerun35ByGameTypeAndPlayHoldsWhileItIsOpen)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 1;
    taskon = 0;
    for (const auto& [type, pages] : {std::pair{2, 4}, std::pair{1, 3}}) {
        SCOPED_TRACE("game type " + std::to_string(type));
        ASSERT_TRUE(play(1, type, 36));
        EXPECT_EQ(ingameshow, pophelp);
        EXPECT_EQ(page, 1);
        EXPECT_EQ(helpppage, 1);
        EXPECT_EQ(helpwanted, 0);
        EXPECT_EQ(helppages(1), pages);
        frames(30);
        EXPECT_EQ(gamerun, 36) << "play holds while the help is open";
        EXPECT_EQ(gameprogress, 0);

        // Next runs to the last sub-page and then is dim; back returns to
        // the first and is dim there. The level's help keeps to its topic.
        for (int s = 2; s <= pages + 1; ++s) {
            next();
            EXPECT_EQ(helpppage, std::min(s, pages)) << s;
        }
        for (int s = pages - 1; s >= 0; --s) {
            back();
            EXPECT_EQ(helpppage, std::max(s, 1)) << s;
        }
        EXPECT_EQ(page, 1);
        closebutton();
        EXPECT_EQ(ingamedir, 2);
        EXPECT_TRUE(closes());
        frames(20);
        EXPECT_GT(gamerun, 36) << "play goes on";
        EXPECT_EQ(ingameshow, 0) << "the level's help opens once";
    }

    // A topic of one sub-page: next and back are both dim; Escape closes.
    ASSERT_TRUE(play(12, 1, 36));
    EXPECT_EQ(page, 9);
    EXPECT_EQ(helppages(9), 1);
    next();
    back();
    EXPECT_EQ(page, 9);
    EXPECT_EQ(helpppage, 1);
    EXPECT_EQ(ingamedir, 1);
    InjectKey(27, true);
    oneframe();
    InjectKey(27, false);
    EXPECT_EQ(ingamedir, 2) << "Escape closes on its first frame";
    EXPECT_TRUE(closes());
}

TEST_F(HelpDialogTest, FromTheInGameMenuNextAndBackRunAcrossAllTopics)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;
    taskon = 0;
    ASSERT_TRUE(play(1, 1, 60));
    helpfrommenu();
    ASSERT_EQ(ingameshow, pophelp);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(helpwanted, 1);

    back();
    EXPECT_EQ(page, 1) << "back is dim on the very first sub-page";
    EXPECT_EQ(helpppage, 1);
    for (int i = 0; i < 3; ++i) next();
    EXPECT_EQ(page, 2);
    EXPECT_EQ(helpppage, 1);
    back();
    EXPECT_EQ(page, 1);
    EXPECT_EQ(helpppage, 3) << "a casual player's topic 1 ends on sub-page 3";

    // On to the last sub-page of topic 14, where next is dim.
    int clicks = 0;
    while (!(page == helptopics && helpppage == helppages(helptopics)) && clicks < 60) {
        const int before = page * 100 + helpppage;
        next();
        ++clicks;
        ASSERT_GT(page * 100 + helpppage, before) << "next moves on until the end";
        ASSERT_LE(helpppage, helppages(page));
    }
    ASSERT_EQ(page, helptopics);
    next();
    EXPECT_EQ(page, helptopics);
    EXPECT_EQ(helpppage, helppages(helptopics));
    closebutton();
    EXPECT_TRUE(closes());

    // A bonus task's opener keeps the mode the dialog is in.
    helpwanted = 1;
    openhelptopic(13);
    EXPECT_EQ(ingameshow, pophelp);
    EXPECT_EQ(page, 13);
    EXPECT_EQ(helpppage, 1);
    EXPECT_EQ(helpwanted, 1);
    openlevelhelp(12);
    EXPECT_EQ(page, 12);
    EXPECT_EQ(helpwanted, 0);
}

TEST_F(HelpDialogTest, NextOnAPowerUpTopicSetsItsAnimalGoingAndSendsUpItsToken)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;
    taskon = 0;
    ASSERT_TRUE(play(1, 2, 60));
    helpfrommenu();
    // Topic, token, longest value the step reaches, runs, frames to idle.
    struct Case {
        int topic, token, top, runs, frames;
    };
    for (const Case& c : {Case{2, 13, 4, 2, 32}, Case{3, 14, 7, 1, 28}, Case{5, 15, 75, 1, 75}, Case{6, 16, 4, 2, 64}}) {
        SCOPED_TRACE("topic " + std::to_string(c.topic));
        while (page < c.topic) next();
        ASSERT_EQ(page, c.topic);
        ASSERT_EQ(helpppage, 1);
        EXPECT_EQ(helpani, 0);
        InjectMouseMove(hwidth + 150, hheight + 273);
        oneframe();
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
        EXPECT_EQ(helpppage, 2);
        EXPECT_EQ(helpanicount, 1);
        bool token = false;
        for (int i = 1; i <= maxeff; ++i)
            if (efa[i] == 10000 + c.token && efx[i] == hwidth + 238 && efy[i] == hheight + 130) token = true;
        EXPECT_TRUE(token);
        // Run the animation out; it never shows a step past its last frame.
        int top = 0, runs = 1, n = 0;
        while (helpani > 0 && n < 200) {
            oneframe();
            ++n;
            top = std::max(top, helpani);
            runs = std::max(runs, helpanicount);
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(runs, c.runs);
        EXPECT_NEAR(n, c.frames, c.frames / 4 + 2);
        next();   // on to the next topic
    }
}

// The power-up characters are pictures of the game screen's visit; opened
// anywhere else (here over the main menu) the dialog brings its own and
// still shows each topic's guide animal at the right edge, and lets them go
// when it closes. Over the game screen it draws the screen's own, which stay.
TEST_F(HelpDialogTest, OverTheMenuTheGuideAnimalShowsAndItsPicturesGoWhenTheDialogCloses)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;
    taskon = 0;
    for (int c = 1; c <= 4; ++c) ASSERT_FALSE(ddpu[c][1][1]) << "the menu holds no power-up character";
    // The guide's place: right of the text panel, between the checkbox and
    // the buttons.
    auto guidepixels = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        return differing(a, b, hwidth + 240, hheight + 70, hwidth + 370, hheight + 232);
    };
    page = 0;   // a topic without a guide
    open(pophelp);
    const std::vector<uint8_t> none = pixels();
    ASSERT_FALSE(none.empty());
    EXPECT_FALSE(helpholdsguides());
    // Topic, its guide: dog, cat, cock, pig.
    for (const auto& [topic, guide] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{5, 3}, std::pair{6, 4}}) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        page = topic;
        helpppage = 1;
        const std::vector<uint8_t> shown = pixels();
        EXPECT_TRUE(helpholdsguides());
        EXPECT_GT(guidepixels(none, shown), 2000) << "guide " << guide << " drawn at the dialog's right edge";
    }
    closebutton();
    ASSERT_TRUE(closes());
    EXPECT_FALSE(helpholdsguides()) << "the dialog's own characters go when it closes";
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(ddpu[c][1][1]);

    // Over the game screen the dialog draws the screen's characters and
    // leaves them loaded when it closes.
    ASSERT_TRUE(play(2, 1, 60));
    ASSERT_TRUE(ddpu[1][1][1]);
    helpfrommenu();
    ASSERT_EQ(ingameshow, pophelp);
    frames(10);
    EXPECT_FALSE(helpholdsguides());
    closebutton();
    ASSERT_TRUE(closes());
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(ddpu[c][1][1]) << "the game screen keeps character " << c;
}

TEST_F(HelpDialogTest, TheCheckboxSwitchesHelponAndTheSettingSurvivesARestart)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    EXPECT_EQ(helpon, 1) << "help opens by itself on a new installation";
    taskon = 0;
    ASSERT_TRUE(play(1, 2, 36));
    ASSERT_EQ(ingameshow, pophelp);
    // Each click switches it once; a click beside the box does nothing.
    click(hwidth + 350, hheight - 230);
    EXPECT_EQ(helpon, 0);
    click(hwidth + 368, hheight - 212);
    EXPECT_EQ(helpon, 1);
    click(hwidth + 371, hheight - 230);
    EXPECT_EQ(helpon, 1);
    click(hwidth + 332, hheight - 248);
    EXPECT_EQ(helpon, 0);
    closebutton();
    EXPECT_TRUE(closes());

    // The window's close box asks to quit, which writes the settings.
    InjectClose();
    frames(3);
    EXPECT_EQ(ingameshow, popquit);
    EXPECT_EQ(settings_line(settings_file(), 8), "0");

    release_frame_objects();
    PlatformShutdown();
    PlatformConfig c = config(1366, 768);
    c.base_dir = TILLBROOK_BUILD_DIR;
    ASSERT_TRUE(startgame(c));
    EXPECT_EQ(helpon, 0);
    instmenu();
    frames(20);
    taskon = 0;
    ASSERT_TRUE(play(2, 2, 80)) << "level 2 runs on past the frame its help would open";
    EXPECT_EQ(ingameshow, 0);
}

TEST_F(HelpDialogTest, EverySubPageShowsItsPicture)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;
    taskon = 0;
    ASSERT_TRUE(play(1, 2, 60));
    helpfrommenu();
    frames(20);
    // The dialog with no picture at all: a topic of none.
    page = 0;
    const std::vector<uint8_t> none = pixels();
    page = 1;
    std::vector<uint8_t> before = pixels();
    ASSERT_FALSE(before.empty());
    int shown = 0;
    for (;;) {
        SCOPED_TRACE("topic " + std::to_string(page) + " sub-page " + std::to_string(helpppage));
        const std::vector<uint8_t> now = pixels();
        EXPECT_GT(picturediff(now, none), 800) << "a picture stands above the text panel";
        const bool same = page == 7 || page >= 9;   // one picture for every sub-page
        if (helpppage > 1 && !same) {
            EXPECT_GT(picturediff(now, before), 400) << "each sub-page has its own";
        }
        ++shown;
        before = now;
        if (page == helptopics && helpppage == helppages(helptopics)) break;
        next();
        if (shown > 60) break;
    }
    EXPECT_GE(shown, 24);
}

TEST_F(HelpDialogTest, ASubPageStopsAtItsTopicsEndAndAtTheLastLineOfTheTexts)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;
    taskon = 0;
    ASSERT_TRUE(play(1, 2, 60));

    // Topic 9 ends after its sixth dialog line; the four lines after it,
    // printable ones, belong to nobody.
    const int end = helpline(9, 7);
    ASSERT_GT(end, 0);
    thelp_variable[end] = u"text end     ";
    thelp[end].clear();
    sort_helptexts();
    EXPECT_EQ(helpline(9, 6), end - 1);
    EXPECT_EQ(helpline(9, 7), 0);
    EXPECT_EQ(helpline(9, 10), 0);
    for (int n = end + 1; n <= end + 4; ++n) thelp_variable[n] = u"text         ";
    openlevelhelp(9);
    frames(20);
    for (int n = end + 1; n <= end + 4; ++n) thelp[n] = u"Not part of this topic at all, not part of it";
    const std::vector<uint8_t> past = pixels();
    for (int n = end + 1; n <= end + 4; ++n) thelp[n].clear();
    const std::vector<uint8_t> blank = pixels();
    EXPECT_EQ(differing(past, blank, hwidth - 210, hheight + 20, hwidth + 240, hheight + 240), 0);

    // A topic that runs into the last line of the texts without an end.
    hto[14] = thelplines - 7;
    for (int n = thelplines - 4; n <= thelplines; ++n) {
        thelp_variable[n] = u"text         ";
        thelp[n] = u"near the end";
    }
    sort_helptexts();
    EXPECT_EQ(helppages(14), 1);
    const int cases[][2] = {{1, thelplines - 4}, {5, thelplines}, {6, 0}, {10, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(helpline(14, c[0]), c[1]) << c[0];
    openlevelhelp(14);
    frames(20);
    EXPECT_EQ(ingameshow, pophelp);
    EXPECT_EQ(page, 14);
}

// Not part of the suite: writes the help dialog on every topic and sub-page,
// and every story, at widths 1366 and 1024 to build/review, to look at.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*ReviewShots*'.
TEST_F(HelpDialogTest, DISABLED_ReviewShots)
{
    const std::string dir = std::string(TILLBROOK_BUILD_DIR) + "/review";
    std::filesystem::create_directories(dir);
    for (int w : {1366, 1024}) {
        release_frame_objects();
        PlatformShutdown();
        if (!start_at_menu(w)) GTEST_SKIP() << "data not generated";
        helpon = 0;
        taskon = 0;
        ASSERT_TRUE(play(1, 2, 60));
        helpfrommenu();
        frames(20);
        for (int n = 0; n < 60; ++n) {
            shot(dir + "/help-" + std::to_string(w) + "-t" + std::to_string(page) + "-" + std::to_string(helpppage) +
                 ".png");
            if (page == helptopics && helpppage == helppages(helptopics)) break;
            next();
            frames(helpani > 0 ? 6 : 0);
        }
        closebutton();
        closes();
        for (int a = 1; a <= 4; ++a) {
            fadeout(story, a, 0);
            frames(40);
            for (int f : {200, 400, 600}) {
                frames(f == 200 ? 160 : 200);
                shot(dir + "/story-" + std::to_string(w) + "-" + std::to_string(a) + "-" + std::to_string(f) + ".png");
            }
        }
    }
}

}  // namespace
