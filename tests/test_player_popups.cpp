// The player popups driven through real frames and the platform's input:
// a first player typed and saved, the rules a typed name follows, the
// manager's order, choice and deletion, the slot a new player takes, and
// the current player the settings may name.
#include "support/popup_support.h"

#include "frontend/playermanager.h"
#include "text/fonter.h"

namespace {

std::string profile(const std::string& folder, int slot)
{
    return folder + "/players" + std::to_string(slot) + ".ppp";
}

// Line n (1-based) of the settings file.
class PlayerPopupTest : public PopupsOnData {
protected:
    int okx() const { return hwidth + 82; }
    int buttony() const { return hheight + 173; }
    // A named player in slot s with the given points, saved.
    void makeplayer(int s, const char16_t* name, int pts)
    {
        deleteplayer(s);
        player[s] = name;
        playerpoints[s] = pts;
        playernextlevel[s] = 1 + s;
        ASSERT_EQ(saveplayer(s), 0);
    }
};

TEST_F(PlayerPopupTest, AFirstPlayerIsTypedSavedAndGreeted)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    ASSERT_EQ(aktplayer, -1);
    ASSERT_EQ(startnewplayer(1), 1);
    frames(16);
    EXPECT_EQ(ingameshow, popnewplayer);
    type("Ann");
    key(13);
    EXPECT_EQ(player[1], u"Ann");
    EXPECT_EQ(aktplayer, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(closes());
    const std::string file = read_bytes(profile(userfolder(), 1));
    ASSERT_EQ(file.size(), 6411u);
    EXPECT_EQ(file.substr(6404), std::string("\x03\0\0\0Ann", 7));
    EXPECT_EQ(settings_line(settings_file(), 5), "1");
}

TEST_F(PlayerPopupTest, ATypedNameTakesDrawableCharactersUpToFifteenAndBelow140Pixels)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    struct Case {
        const char* typed;      // UTF-8
        const char16_t* name;   // the name it leaves
    } cases[] = {
        {"abcdefghijklmnop", u"abcdefghijklmno"},   // a sixteenth character is refused
        {"a\tb\x7f" "c\xe2\x82\xac", u"abc"},        // control codes and codes above 255
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},      // Latin-1 letters the font has
        {"", u""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(startnewplayer(1), 1);
        frames(2);
        type(c.typed);
        EXPECT_EQ(player[1], c.name) << c.typed;
        EXPECT_EQ(eingabe, static_cast<int>(player[1].size()));
        key(27);   // cancel: no player is left
        EXPECT_EQ(aktplayer, -1);
        EXPECT_TRUE(closes());
    }

    // Wide letters: once the name reaches 140 pixels it takes no more.
    ASSERT_EQ(startnewplayer(1), 1);
    frames(2);
    type("WWWWWWWWWWWWWW");
    const int n = static_cast<int>(player[1].size());
    EXPECT_LT(n, 14);
    EXPECT_GE(textbreite(player[1], 1), 140);
    EXPECT_LT(textbreite(Left(player[1], n - 1), 1), 140);

    // Backspace takes letters back, and on an empty name does nothing.
    for (int i = 0; i < n + 2; ++i) key(8);
    EXPECT_EQ(player[1], u"");
    EXPECT_EQ(eingabe, 0);

    // A name of blanks alone is trimmed and becomes the default name; blanks
    // around a name are dropped.
    type("   ");
    click(okx(), buttony());
    EXPECT_EQ(player[1], mentext(5, 5));
    EXPECT_TRUE(closes());
    player[1] = u"";
    ASSERT_EQ(startnewplayer(1), 1);
    frames(2);
    type(" Bo b ");
    key(13);
    EXPECT_EQ(player[1], u"Bo b");
    EXPECT_EQ(read_bytes(profile(userfolder(), 1)).substr(6404), std::string("\x04\0\0\0Bo b", 8));
}

TEST_F(PlayerPopupTest, TheManagerSortsChoosesAndDeletes)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    makeplayer(2, u"Ann", 300);
    makeplayer(5, u"Bob", 900);
    makeplayer(7, u"Cid", 300);
    makeplayer(9, u"Dee", 0);
    aktplayer = 9;
    open(popmanager);
    // By points, equal points in slot order; the rows are packed from the top.
    std::vector<int> named;
    for (int r = 1; r <= 15; ++r)
        if (!player[entry[r]].empty()) named.push_back(entry[r]);
    EXPECT_EQ(named, (std::vector<int>{5, 2, 7, 9}));
    const int row3 = hheight - 140 + 26 * 3 + 12;

    // A row clicked during the fade-in is not taken; at full alpha it is.
    ingame = 0;
    pop(popmanager);
    click(hwidth, row3);
    EXPECT_EQ(aktplayer, 9);
    frames(16);
    click(hwidth, row3);
    EXPECT_EQ(aktplayer, 7);

    // Delete Cid: the file holds the empty profile, the first named slot is
    // current and the manager is back at once.
    click(hwidth + 170, hheight + 238);
    EXPECT_EQ(ingameshow, popdeleteplayer);
    EXPECT_EQ(ingame, 16);
    click(hwidth + 82, hheight + 173);
    EXPECT_EQ(player[7], u"");
    EXPECT_EQ(read_bytes(profile(userfolder(), 7)).size(), 6408u);
    EXPECT_EQ(aktplayer, 2);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(settings_line(settings_file(), 5), "2");

    // Refusing returns to the manager and deletes nothing.
    click(hwidth + 170, hheight + 238);
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(player[2], u"Ann");

    // Deleting the last player leaves none and closes the popup.
    for (int s : {2, 5, 9}) {
        aktplayer = s;
        click(hwidth + 170, hheight + 238);
        click(hwidth + 82, hheight + 173);
    }
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_TRUE(closes());
    EXPECT_EQ(settings_line(settings_file(), 5), "-1");
}

TEST_F(PlayerPopupTest, ANewPlayerTakesTheFirstFreeSlotEmptied)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    makeplayer(1, u"Ann", 10);
    makeplayer(3, u"Cid", 20);
    // Slot 2 is free but still holds a former player's progress.
    deleteplayer(2);
    playerpoints[2] = 5000;
    playerlevelrank[2][1] = 3;
    playerbg0elrun[2][4] = 50;
    aktplayer = 3;
    open(popmanager);
    click(hwidth - 170, hheight + 238);
    EXPECT_EQ(ingameshow, popnewplayer);
    EXPECT_EQ(ingame, 16);
    EXPECT_EQ(aktplayer, 2);
    EXPECT_EQ(playerpoints[2], 0);
    EXPECT_EQ(playerlevelrank[2][1], 0);
    EXPECT_EQ(playerbg0elrun[2][4], 0);
    EXPECT_GE(playerid[2], 0);

    // Cancel: back to the manager with Cid current, slot 2 still free.
    type("Zed");
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 3);
    EXPECT_EQ(player[2], u"");

    // With twelve players the new-player button does nothing.
    for (int s = 1; s <= 12; ++s)
        if (player[s].empty()) player[s] = u"P" + Str(s);
    EXPECT_EQ(newplayerslot(), 0);
    click(hwidth - 170, hheight + 238);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 3);
}

TEST_F(PlayerPopupTest, TheQuitPopupDropsAHalfTypedPlayerBeforeWritingTheSettings)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    // The very first player: none is left.
    ASSERT_EQ(startnewplayer(1), 1);
    frames(16);
    type("An");
    pop(popquit);
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(player[1], u"");
    EXPECT_EQ(settings_line(settings_file(), 5), "-1");

    // A player started from the manager: the one before comes back.
    makeplayer(4, u"Dee", 0);
    aktplayer = 4;
    open(popmanager);
    click(hwidth - 170, hheight + 238);
    ASSERT_EQ(aktplayer, 1);
    type("Ed");
    pop(popquit);
    EXPECT_EQ(aktplayer, 4);
    EXPECT_EQ(player[1], u"");
    EXPECT_EQ(settings_line(settings_file(), 5), "4");
}

TEST_F(PlayerPopupTest, AtStartTheCurrentPlayerMustHaveAProfile)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/ui/popupsmall.png")) GTEST_SKIP() << "data not generated";
    // The settings name slot 3; only slot 5 holds a player.
    std::filesystem::create_directories(userfolder());
    userpath = userfolder() + "/";
    for (int s = 1; s <= 15; ++s) {
        deleteplayer(s);
        if (s == 5) player[s] = u"Eve";
        ASSERT_EQ(saveplayer(s), 0);
    }
    for (const auto& [named, expected] : {std::pair{"3", -1}, std::pair{"5", 5}}) {
        write_bytes(settings_file(), std::string("1\r\n1\r\n280\r\n280\r\n") + named + "\r\n0\r\n1\r\n1\r\n1\r\n");
        release_frame_objects();
        PlatformShutdown();
        PlatformConfig c = config(1366, 768);
        c.base_dir = build;
        ASSERT_TRUE(startgame(c));
        EXPECT_EQ(aktplayer, expected) << named;
    }
}

}  // namespace

namespace {

// The whole road through the runner and its input script: with no player
// the play button opens the new-player popup; the name typed and Enter make
// the first profile, and the menu greets the player.
TEST(PlayerRunnerTest, PlayWithoutAPlayerMakesTheFirstProfileFromTypedInput)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/ui/popupsmall.png")) GTEST_SKIP() << "data not generated";
    const std::string root = make_temp_dir("runner");
    ASSERT_FALSE(root.empty());
    const std::string xdg = root + "/xdg";
    // Escape skips the two intro pages; the menu follows the 276 loading
    // frames and its play button rests at y 375.
    write_bytes(root + "/play.txt",
                "2 key esc down\n3 key esc up\n30 key esc down\n31 key esc up\n"
                "400 move 683 375\n401 press left\n402 release left\n"
                "430 type Ann\n440 key enter down\n441 key enter up\n");
    const RunResult r = run_headless(build, xdg, "--frames 470 --display 1366x768 --input '" + root + "/play.txt'");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "show"), menu);
    EXPECT_EQ(state_value(r.state, "aktplayer"), 1);
    EXPECT_NE(r.state.find("\"player\": \"Ann\""), std::string::npos) << r.state;
    const std::string file = read_bytes(xdg + "/Quillmarsh/Tillbrook1.0/players1.ppp");
    EXPECT_EQ(file.size(), 6411u);
    EXPECT_EQ(file.substr(6408), "Ann");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
