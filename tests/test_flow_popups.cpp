// The game-flow popups, the options popup and the text popups driven through
// real frames and the platform's input: resume, new game and the game type
// of a new adventure, quitting, the game screen's own menu with a level left
// resumable and resumed, the volume sliders and checkboxes, and the
// high-score list.
#include "support/popup_support.h"

#include "frontend/flowpopups.h"
#include "frontend/playermanager.h"
#include "frontend/textpopups.h"
#include "match3/boardfiles.h"

namespace {

class FlowPopupTest : public PopupsOnData {
protected:
    void makeplayer(int s, const char16_t* name)
    {
        deleteplayer(s);
        player[s] = name;
        aktplayer = s;
    }
    // Presses the left button at (x, y) for one frame, then releases it.
    void press(int x, int y)
    {
        InjectMouseMove(x, y);
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
        oneframe();
    }
};

TEST_F(FlowPopupTest, ANewAdventureBeginsWithItsGameTypeChosenOnlyFromTheThirtiethFrame)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    makeplayer(1, u"Ann");
    gaty[1] = 2;
    adlevel[1] = 14;
    playernextlevel[1] = 15;
    playerpoints[1] = 700;
    playerlevelrank[1][3] = 3;

    // New game, then no: the resume popup is back. Each click waits half a
    // second after the one that switched the popup, as a person's does.
    open(popresume);
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(ingameshow, popnewgame);
    settle();
    click(hwidth + 82, hheight + 173);
    EXPECT_EQ(ingameshow, popresume);
    EXPECT_EQ(adlevel[1], 14);
    EXPECT_EQ(ingame, 16);
    settle();

    // New game, yes: the adventure is cleared and the game-type popup shows
    // in that very frame, without a new fade-in.
    click(hwidth - 82, hheight + 173);
    ASSERT_EQ(ingameshow, popnewgame);
    settle();
    move(hwidth - 82, hheight + 173);
    InjectMouseButton(1, true);
    oneframe();
    EXPECT_EQ(ingameshow, popgametype);
    EXPECT_EQ(ingame, 16);
    EXPECT_EQ(gatydelay, 29);   // the game-type body has run once
    EXPECT_EQ(adventure, 1);
    EXPECT_EQ(adlevel[1], 0);
    EXPECT_EQ(gaty[1], 0);
    EXPECT_EQ(playerpoints[1], 0);
    EXPECT_EQ(playerlevelrank[1][3], 0);
    InjectMouseButton(1, false);
    oneframe();

    // Clicks on the casual selector do nothing until the popup's own
    // thirtieth frame (those within half a second of the click that brought
    // it are kept from it anyway).
    const int casualx = hwidth + 190, casualy = hheight + 40;
    int presses = 0;
    for (; presses < 20 && gatydelay > 2; ++presses) {
        press(casualx, casualy);
        EXPECT_EQ(gaty[1], 0) << gatydelay;
    }
    ASSERT_LE(gatydelay, 2) << "the game-type popup's delay does not run down";
    EXPECT_GT(presses, 0);
    frames(2);
    ASSERT_EQ(gatydelay, 0);
    EXPECT_GT(fsc[1], 0.0f);   // it glows under the pointer
    press(casualx, casualy);
    EXPECT_EQ(gaty[1], 1);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, story);   // level 1 begins with its story
    // Once chosen, the other selector no longer reacts.
    press(hwidth - 190, casualy);
    EXPECT_EQ(gaty[1], 1);
}

TEST_F(FlowPopupTest, ResumeLeadsToTheMapAndTheBackButtonCloses)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    makeplayer(2, u"Bob");
    adlevel[2] = 7;
    gaty[2] = 1;
    open(popgametype);
    key(27);
    EXPECT_TRUE(closes());
    open(popresume);
    click(hwidth, hheight + 105);   // close
    EXPECT_TRUE(closes());
    open(popresume);
    click(hwidth + 82, hheight + 173);
    EXPECT_EQ(adventure, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(fadeshow, adventuremap);
    frames(20);
    EXPECT_EQ(show, adventuremap);
}

TEST_F(FlowPopupTest, QuitSavesThePlayerAndTheSettingsAndEndsTheProgram)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    makeplayer(3, u"Cid");
    playerpoints[3] = 1234;
    soundlaut = 77;
    open(popquit);
    EXPECT_EQ(settings_line(settings_file(), 4), "77");
    EXPECT_EQ(settings_line(settings_file(), 5), "3");
    click(hwidth - 82, hheight + 173);   // stay
    EXPECT_TRUE(closes());
    EXPECT_EQ(close_, 0);
    open(popquit);
    click(hwidth + 82, hheight + 173);
    for (int i = 0; i < 40 && close_ == 0; ++i) oneframe();
    EXPECT_EQ(close_, 1);
    const std::string file = read_bytes(userfolder() + "/players3.ppp");
    ASSERT_EQ(file.size(), 6411u);
    EXPECT_EQ(file.substr(44, 4), std::string("\xd2\x04\0\0", 4));   // 1234 points
}

TEST_F(FlowPopupTest, TheInGameMenuLeavesALevelResumableAndItsBoardComesBack)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    helpon = 0;   // the level's help and the clipboard would halt the counter
    taskon = 0;
    ASSERT_EQ(playlevel(2), 0);
    ASSERT_TRUE(run_until_gamerun(200));
    adventure = 1;
    std::vector<int> board(itema + 1, itema + 201);

    // Escape opens nothing by itself here (the game screen opens the menu);
    // held Escape closes the menu on the first frame of a press and then
    // only every 30 frames.
    open(popingame);
    InjectKey(27, true);
    oneframe();
    EXPECT_EQ(ingamedir, 2);
    EXPECT_EQ(pause_, -1);
    pop(popingame);
    for (int i = 0; i < 28; ++i) {
        oneframe();
        EXPECT_EQ(ingamedir, 1) << i;
    }
    frames(2);
    EXPECT_EQ(ingamedir, 2);
    InjectKey(27, false);
    EXPECT_TRUE(closes());

    // Help opens the level's topic in the same frame; options likewise.
    // The next click on the menu comes half a second after the one that
    // switched it, as a person's does.
    open(popingame);
    click(hwidth, hheight - 10);
    EXPECT_EQ(ingameshow, pophelp);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(helpwanted, 1);
    EXPECT_EQ(ingame, 16);
    settle();
    ingame = 0;
    frames(2);
    open(popingame);
    click(hwidth, hheight + 40);
    EXPECT_EQ(ingameshow, popoptions);
    settle();
    ingame = 0;
    frames(2);

    // To the map: the level is saved resumable with its board.
    open(popingame);
    click(hwidth, hheight + 90);
    EXPECT_EQ(adload[1], 1);
    for (int i = 1; i <= 200; ++i) ASSERT_EQ(itemloada[1][i], board[i - 1]) << i;
    frames(40);
    EXPECT_EQ(show, adventuremap);

    // Back into level 2: the same board.
    for (int i = 1; i <= 200; ++i) itema[i] = 0;
    level = 2;
    go_to(2);
    ASSERT_TRUE(run_until_gamerun(60));
    EXPECT_EQ(adload[1], 0);
    for (int i = 1; i <= 200; ++i) ASSERT_EQ(itema[i], board[i - 1]) << i;

    // To the main menu: saved the same way.
    ASSERT_TRUE(run_until_gamerun(200));
    open(popingame);
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(adload[1], 1);
    frames(40);
    EXPECT_EQ(show, menu);
}

TEST_F(FlowPopupTest, TheInGameMenuHelpTopicFollowsTheLevel)
{
    const int topics[][2] = {{1, 1}, {7, 7}, {8, 1}, {10, 1}, {11, 8}, {12, 9}, {13, 10}, {14, 1}, {120, 1}};
    for (const auto& t : topics) EXPECT_EQ(ingamehelptopic(t[0]), t[1]) << t[0];
}

TEST_F(FlowPopupTest, OptionsSlidersStayOnTheirTrackAndCheckboxesSwitch)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    const int x0 = hwidth, y0 = hheight - 10;
    musiklautsoll = 140;
    soundlaut = 280;
    open(popoptions);

    // Drag the music knob far to the right: it stops at 280.
    move(x0 - 140 + 140, y0 - 125 + 3);
    InjectMouseButton(1, true);
    oneframe();
    EXPECT_EQ(musikbuttonhold, 1);
    move(x0 + 600, y0 - 125);
    EXPECT_EQ(musiklautsoll, 280);
    // The sound knob does not start while the music knob is held, nor do
    // the checkboxes react.
    const int helpon0 = helpon;
    move(x0 - 180, y0 + 165);
    EXPECT_EQ(soundbuttonhold, 0);
    EXPECT_EQ(helpon, helpon0);
    // Escape in the frame the knob is dragged far to the left: the file gets 0.
    InjectMouseMove(x0 - 600, y0 - 125);
    InjectKey(27, true);
    oneframe();
    InjectKey(27, false);
    EXPECT_EQ(musiklautsoll, 0);
    EXPECT_EQ(settings_line(settings_file(), 3), "0");
    InjectMouseButton(1, false);
    EXPECT_TRUE(closes());
    EXPECT_EQ(musikbuttonhold, 0);

    // Checkboxes: help, tasks, swap mode and the pointer switch; the file is
    // written on close.
    open(popoptions);
    const int tasks0 = taskon, swap0 = forcematch3swap, cursor0 = playercursor;
    click(x0 - 180, y0 + 165);
    click(x0 - 180, y0 + 205);
    click(x0 - 180, y0 + 125);
    click(x0 + 100, y0 + 125);
    EXPECT_EQ(helpon, 1 - helpon0);
    EXPECT_EQ(taskon, 1 - tasks0);
    EXPECT_EQ(forcematch3swap, 1 - swap0);
    EXPECT_EQ(playercursor, -cursor0);
    click(x0, y0 + 268);
    EXPECT_TRUE(closes());
    EXPECT_EQ(settings_line(settings_file(), 6), std::to_string(forcematch3swap));
    EXPECT_EQ(settings_line(settings_file(), 7), std::to_string(playercursor));
    EXPECT_EQ(settings_line(settings_file(), 8), std::to_string(helpon));
    EXPECT_EQ(settings_line(settings_file(), 9), std::to_string(taskon));

    // The ticked display box does nothing; the window box opens the window
    // and pauses.
    open(popoptions);
    ASSERT_EQ(fullscreen, 1);
    click(x0 - 180, y0 + 65);
    EXPECT_EQ(pause_, -1);
    click(x0 + 100, y0 + 65);
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(pause_, 1);
    EXPECT_EQ(settings_line(settings_file(), 1), "0");
    // Only a new click on the pause overlay ends the pause, made half a
    // second after the click that paused, as a person's is.
    settle();
    EXPECT_EQ(pause_, 1);
    click(x0, y0);
    EXPECT_EQ(pause_, -1);
}

TEST_F(FlowPopupTest, TheHighScoreListRanksEachGameTypeByProgress)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    struct P {
        int slot;
        const char16_t* name;
        int type, next, pts;
    } players[] = {
        {1, u"Ann", 2, 14, 100},  {2, u"Bob", 2, 30, 50},   {3, u"Cid", 2, 14, 900},
        {4, u"Dee", 1, 5, 10},    {5, u"Eve", 2, 1, 0},     {6, u"Fay", 0, 50, 0},
        {11, u"Kim", 2, 121, 0},  {12, u"Lou", 1, 99, 0},
    };
    for (const P& p : players) {
        makeplayer(p.slot, p.name);
        gaty[p.slot] = p.type;
        playernextlevel[p.slot] = p.next;
        playerpoints[p.slot] = p.pts;
    }
    open(popchamp);
    EXPECT_EQ(page, 1);
    // Action: furthest first, equal progress by slot whatever the points;
    // the players of slots 11 and 12 take part like any other; reached
    // level = next level - 1.
    EXPECT_EQ(champ[1], u"Kim");
    EXPECT_EQ(champl[1], 120);
    EXPECT_EQ(champ[2], u"Bob");
    EXPECT_EQ(champl[2], 29);
    EXPECT_EQ(champ[3], u"Ann");
    EXPECT_EQ(champ[4], u"Cid");
    EXPECT_EQ(champp[4], 900);
    EXPECT_EQ(champ[5], u"Eve");
    EXPECT_EQ(champl[5], 0);   // shown as "---"
    EXPECT_EQ(champl[6], -1);

    // The action page's button is inert on page 1; the casual one turns.
    click(hwidth - 150, hheight + 238);
    EXPECT_EQ(page, 1);
    click(hwidth + 150, hheight + 238);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(champ[1], u"Lou");
    EXPECT_EQ(champ[2], u"Dee");
    EXPECT_EQ(champl[3], -1);
    key(27);
    EXPECT_TRUE(closes());

    // Twelve casual players, the furthest in the last slots: the ten
    // furthest fill the ten rows, in order; the two behind are left out.
    for (int slot = 1; slot <= 12; ++slot) {
        makeplayer(slot, u"P");
        player[slot] = u"P" + Str(slot);
        gaty[slot] = 1;
        playernextlevel[slot] = 10 + slot;
    }
    open(popchamp);
    click(hwidth + 150, hheight + 238);
    ASSERT_EQ(page, 2);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(champ[r], u"P" + Str(13 - r)) << "row " << r;
        EXPECT_EQ(champl[r], 22 - r) << "row " << r;
    }
}

TEST_F(FlowPopupTest, TheTextPopupsCloseByButtonAndEscape)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    const int popups[][2] = {{popcredits, 238}, {popadventurehelp, 238}, {poptrophyhelp, 173}};
    for (const auto& p : popups) {
        open(p[0]);
        click(hwidth, hheight + p[1]);
        EXPECT_TRUE(closes()) << p[0];
        open(p[0]);
        key(27);
        EXPECT_TRUE(closes()) << p[0];
    }
}

}  // namespace
