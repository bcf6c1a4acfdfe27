// The player popups driven through real frames and the platform's input:
// a first player typed and saved, the rules a typed name follows, the
// manager's order, choice and deletion, the slot a new player takes, and
// the current player the settings may name.
#include "support/popup_support.h"

#include <climits>
#include <cstdlib>
#include <map>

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
    // current and the manager is back at once. Every click here switches
    // the popup, so the next one waits half a second, as a person's does.
    click(hwidth + 170, hheight + 238);
    EXPECT_EQ(ingameshow, popdeleteplayer);
    EXPECT_EQ(ingame, 16);
    settle();
    click(hwidth + 82, hheight + 173);
    EXPECT_EQ(player[7], u"");
    EXPECT_EQ(read_bytes(profile(userfolder(), 7)).size(), 6408u);
    EXPECT_EQ(aktplayer, 2);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(settings_line(settings_file(), 5), "2");

    // Refusing returns to the manager and deletes nothing.
    settle();
    click(hwidth + 170, hheight + 238);
    ASSERT_EQ(ingameshow, popdeleteplayer);
    settle();
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(player[2], u"Ann");

    // Deleting the last player leaves none and closes the popup.
    for (int s : {2, 5, 9}) {
        aktplayer = s;
        settle();
        click(hwidth + 170, hheight + 238);
        settle();
        click(hwidth + 82, hheight + 173);
    }
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_TRUE(closes());
    EXPECT_EQ(settings_line(settings_file(), 5), "-1");
}

// The frame drawn next, as RGBA.
struct Screen {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    int at(int x, int y, int ch) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + ch]; }
    // True where the two frames differ in any colour.
    bool differs(const Screen& o, int x, int y) const
    {
        for (int ch = 0; ch < 3; ++ch)
            if (std::abs(at(x, y, ch) - o.at(x, y, ch)) > 2) return true;
        return false;
    }
};

Screen& grabbed()
{
    static Screen s;
    return s;
}

void grab_frame()
{
    Screen& s = grabbed();
    GrabScreen(s.rgba, s.w, s.h);
}

// The plain inside of the player list, row by row of its picture: the
// columns reached from the middle of the sheet over pixels of the sheet's
// own colour, with the ruled lines counted in (they end short of the rim,
// so the inside runs round them). -1 where a row has none.
std::vector<std::pair<int, int>> list_inside(const TImage& list)
{
    TPixmap p = LockImage(list, 0, 1, 0);
    std::vector<std::pair<int, int>> span(static_cast<size_t>(p.height), {-1, -1});
    auto px = [&](int x, int y, int ch) { return static_cast<int>(p.pixels[y * p.pitch + x * 4 + ch]); };
    // The seed: the middle column, halfway between the first two rules.
    const int sx = p.width / 2, sy = 49;
    auto sheet = [&](int x, int y) {
        if (px(x, y, 3) != 255) return false;
        for (int ch = 0; ch < 3; ++ch)
            if (std::abs(px(x, y, ch) - px(sx, sy, ch)) > 12) return false;
        return true;
    };
    std::vector<char> seen(static_cast<size_t>(p.width) * p.height, 0);
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    seen[static_cast<size_t>(sy) * p.width + sx] = 1;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        auto& s = span[static_cast<size_t>(y)];
        s = s.first < 0 ? std::pair{x, x} : std::pair{std::min(s.first, x), std::max(s.second, x)};
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= p.width || ny[k] >= p.height) continue;
            char& v = seen[static_cast<size_t>(ny[k]) * p.width + nx[k]];
            if (v || !sheet(nx[k], ny[k])) continue;
            v = 1;
            todo.push_back({nx[k], ny[k]});
        }
    }
    UnlockImage(list, 0);
    return span;
}

// Twelve players with the widest name the new-player popup takes and the
// largest point totals a profile holds, at each width, the first, a middle
// and the last row current in turn: the highlight (what changes when the
// row's player is current) lies on the plain inside of the list, clear of
// its rim, and the row's texts (what brightens when the row is hovered) lie
// on the highlight.
TEST_F(PlayerPopupTest, TheHighlightAndItsRowStayInsideTheListWithLongNamesAndBigPoints)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!start_at_menu(w)) GTEST_SKIP() << "data not generated";
        // Wide letters until the name reaches 140 pixels, as typing allows.
        std::u16string name;
        while (name.size() < 15 && textbreite(name, 1) < 140) name += u'W';
        for (int s = 1; s <= 12; ++s) {
            deleteplayer(s);
            player[s] = name;
            playerpoints[s] = INT_MAX - (s - 1);
            playernextlevel[s] = 120;
        }
        aktplayer = 1;
        pop(popmanager);
        ingame = 16;   // at full strength at once
        ASSERT_TRUE(ddplayermenu);
        const auto inside = list_inside(ddplayermenu);
        const int lx = hwidth - 1 - static_cast<int>(ImageHandleX(ddplayermenu));
        const int ly = hheight + 39 - static_cast<int>(ImageHandleY(ddplayermenu));
        auto on_sheet = [&](int x, int y) {
            const int u = x - lx, v = y - ly;
            if (v < 0 || v >= static_cast<int>(inside.size())) return false;
            const auto& s = inside[static_cast<size_t>(v)];
            return s.first >= 0 && u >= s.first && u <= s.second;
        };

        // Each row current with the pointer away, then hovered at its right
        // end (the pointer is drawn below and right of that point).
        const int rows[3] = {1, 7, 12};
        Screen still[3], hovered[3];
        SetFrameHooks(nullptr, grab_frame);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(player[entry[rows[k]]], name);
            aktplayer = entry[rows[k]];
            move(0, 0);
            still[k] = grabbed();
            move(hwidth + 229, hheight - 140 + 26 * rows[k] + 22);
            hovered[k] = grabbed();
        }
        SetFrameHooks(nullptr, nullptr);

        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("row " + std::to_string(rows[k]));
            const int ry = hheight - 140 + 26 * rows[k];
            // Against a frame whose highlight stands five rows and more away.
            const Screen& other = still[k == 0 ? 2 : 0];
            // The highlight, row by row: its left and right ends.
            std::map<int, std::pair<int, int>> bar;
            int pixels = 0, off = 0;
            std::string first_off;
            for (int y = ry - 13; y <= ry + 36; ++y)
                for (int x = hwidth - 270; x <= hwidth + 270; ++x) {
                    if (!still[k].differs(other, x, y)) continue;
                    ++pixels;
                    auto [it, fresh] = bar.try_emplace(y, x, x);
                    if (!fresh) it->second.second = x;
                    if (!on_sheet(x, y) && off++ == 0) first_off = std::to_string(x) + ", " + std::to_string(y);
                }
            EXPECT_GT(pixels, 400 * 18) << "no highlight drawn";
            EXPECT_EQ(off, 0) << off << " pixels of the highlight lie on the list's rim, the first at " << first_off;
            int texts = 0, loose = 0;
            for (int y = ry - 13; y <= ry + 21; ++y)
                for (int x = hwidth - 270; x < hwidth + 229; ++x) {
                    if (!hovered[k].differs(still[k], x, y)) continue;
                    ++texts;
                    const auto b = bar.find(y);
                    loose += b == bar.end() || x < b->second.first || x > b->second.second;
                }
            EXPECT_GT(texts, 300) << "the row's texts did not brighten";
            EXPECT_EQ(loose, 0) << "pixels of the row's texts outside its highlight";
        }
        TearDown();
        SetUp();
    }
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

    // Cancel: back to the manager with Cid current, slot 2 still free. Each
    // click comes half a second after the one that switched the popup, as a
    // person's does.
    settle();
    type("Zed");
    click(hwidth - 82, hheight + 173);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 3);
    EXPECT_EQ(player[2], u"");
    settle();

    // With twelve players the new-player button does nothing.
    for (int s = 1; s <= 12; ++s)
        if (player[s].empty()) player[s] = u"P" + Str(s);
    EXPECT_EQ(newplayerslot(), 0);
    click(hwidth - 170, hheight + 238);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 3);
}

// The quit popup gives up a half-typed player before it writes the
// settings; closed again, it gives the player back to go on typing.
TEST_F(PlayerPopupTest, TheQuitPopupDropsAHalfTypedPlayerBeforeWritingTheSettingsAndStayingTakesItBack)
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
    settle();   // a person's next click comes half a second later
    type("Ed");
    pop(popquit);
    EXPECT_EQ(aktplayer, 4);
    EXPECT_EQ(player[1], u"");
    EXPECT_EQ(settings_line(settings_file(), 5), "4");

    key(27);
    EXPECT_EQ(ingameshow, popnewplayer);
    EXPECT_EQ(aktplayer, 1);
    type("na");
    click(hwidth + 82, hheight + 173);
    EXPECT_EQ(player[1], u"Edna");
    EXPECT_EQ(settings_line(settings_file(), 5), "1");
}

// The focus lost while a new player's name is typed saves the current
// player, which is then the slot being made: a Cancel afterwards left a
// player nobody made in the list, from the first player's popup and from
// the manager's New player alike, and the settings written then named the
// slot, so a game ended while paused started with no player instead of the
// one before. Nothing is written of a name before it is confirmed; once OK
// confirms it, it is.
TEST_F(PlayerPopupTest, AFocusLossWhileANameIsTypedWritesNothingUntilItIsConfirmed)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    const auto pausehere = [&] {
        InjectFocus(false);
        oneframe();
        InjectFocus(true);
        frames(10);
        ASSERT_EQ(pause_, 1);
        click(hwidth, 150);   // the overlay, over nothing
        settle();
        ASSERT_EQ(pause_, -1);
        ASSERT_EQ(ingameshow, popnewplayer);
    };
    // The very first player, cancelled.
    ASSERT_EQ(startnewplayer(1), 1);
    settle();
    type("Xyz");
    pausehere();
    EXPECT_EQ(settings_line(settings_file(), 5), "-1") << "the settings name the slot being made";
    click(hwidth - 82, buttony());
    EXPECT_TRUE(closes());
    EXPECT_EQ(read_bytes(profile(userfolder(), 1)).find("Xyz"), std::string::npos) << "the cancelled name written";

    // A player started from the manager, cancelled, then another confirmed.
    makeplayer(4, u"Dee", 0);
    aktplayer = 4;
    open(popmanager);
    settle();
    click(hwidth - 170, hheight + 238);
    ASSERT_EQ(aktplayer, 1);
    settle();
    type("Qrs");
    pausehere();
    EXPECT_EQ(settings_line(settings_file(), 5), "4") << "the settings name the slot being made";
    click(hwidth - 82, buttony());
    settle();
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 4);
    EXPECT_EQ(read_bytes(profile(userfolder(), 1)).find("Qrs"), std::string::npos) << "the cancelled name written";

    click(hwidth - 170, hheight + 238);
    settle();
    type("Ann");
    pausehere();
    click(okx(), buttony());
    EXPECT_TRUE(closes());
    EXPECT_NE(read_bytes(profile(userfolder(), 1)).find("Ann"), std::string::npos) << "the confirmed name not written";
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
