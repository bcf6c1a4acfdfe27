// The quit popup answered, and the close box pressed during a screen change,
// through the headless runner at a player's pace. The click or the Escape
// press that answers the quit popup, and the second click of a double click
// on Stay, do nothing to the popup given back or to the screen beneath; a
// click after a double click's time does. A close pressed while the screen
// fades out to another asks once the next screen is in; on the intro it
// still ends the program at once, and during the fade to the end it asks
// nothing. While the quit popup is up no key but its own Escape reaches
// anything: nothing typed or held then acts on the popup it gives back or on
// the screen beneath, and an Escape already held when it opens does not
// answer it.
#include "support/frame_support.h"

namespace {

// Level 5 on seed 1 with the runner's player: Escape closes the level's
// help (frame 80) and the task clipboard (130), and opens the in-game menu
// at 300.
const std::string toingamemenu =
    "80 key esc down\n82 key esc up\n130 key esc down\n132 key esc up\n300 key esc down\n302 key esc up\n";
const std::string level5 = " --seed 1 --level 5 --nodraw";

// A press at `press` let go at `release`, where the pointer already is.
std::string click(int press, int release)
{
    return std::to_string(press) + " press left\n" + std::to_string(release) + " release left\n";
}
std::string move(int f, int x, int y)
{
    return std::to_string(f) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// At width w: from the in-game menu to the map (its map button), the first
// stage's popup, and the close box over it at 460; the pointer then rests on
// Stay, which lies over the popup's fourth level.
std::string stagepopupquit(int w)
{
    return toingamemenu + move(340, w / 2 - 2, 474) + click(341, 342) + move(430, w / 2 - 375, 204) + click(431, 432) +
           "460 close\n" + move(480, w / 2 - 82, 557);
}

struct Case {
    const char* why;
    std::string args;
    std::string script;
    int frames;   // frames asked for
    int ends;     // frames the run made (fewer when the game ended)
    int show;     // the screen at the end
    int popup;    // the popup up at the end, 0 none, -1 not looked at
    int level;    // the level chosen at the end
};

void runcases(const std::string& run, const std::string& xdg, const std::vector<Case>& cases)
{
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", run + "/data");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string home = xdg + "/" + std::to_string(++n);
        write_bytes(run + "/input.txt", c.script);
        const RunResult r =
            run_headless(run, home, c.args + " --input input.txt --frames " + std::to_string(c.frames));
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "frames_run"), c.ends);
        EXPECT_EQ(state_value(r.state, "show"), c.show) << r.state;
        if (c.popup >= 0) {
            EXPECT_EQ(state_value(r.state, "ingame"), c.popup) << r.state;
        }
        EXPECT_EQ(state_value(r.state, "level"), c.level);
    }
}

class QuitPopupTest : public FrameTest {
protected:
    bool hasdata() const
    {
        return std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-005-1.lvl");
    }
};

// Stay over the in-game menu lies on its main-menu button, and over the
// stage popup on a level, which a double click's second click started,
// throwing away the level in progress. Escape still held after the quit
// popup has faded out opened the in-game menu.
TEST_F(QuitPopupTest, TheAnswerTakesNothingBeneathThePopup)
{
    if (!hasdata()) GTEST_SKIP() << "boards not generated";
    runcases(run, xdg,
             {
                 {"double click on Stay over the in-game menu", "--display 1366x768" + level5,
                  toingamemenu + "340 close\n" + move(360, 601, 557) + click(361, 362) + click(366, 367), 420, 420,
                  game, popingame, 5},
                 {"Escape held after the quit popup faded out over the board", "--autoplay" + level5,
                  "600 close\n605 key esc down\n617 key esc up\n", 640, 640, game, 0, 5},
                 {"double click on Stay over the stage popup at 1366", "--display 1366x768" + level5,
                  stagepopupquit(1366) + click(481, 482) + click(486, 487), 540, 540, adventuremap, popstage, 5},
                 {"double click on Stay over the stage popup at 1024", "--display 1024x768" + level5,
                  stagepopupquit(1024) + click(481, 482) + click(486, 487), 540, 540, adventuremap, popstage, 5},
                 {"a slow click on Stay, held past a double click's time, then the level",
                  "--display 1366x768" + level5, stagepopupquit(1366) + click(481, 515) + click(520, 521), 560, 560,
                  game, -1, 4},
             });
}

// The close box pressed while the in-game menu fades out to the map: the
// quit popup began to fade in with its buttons dead, and the map's set-up
// cleared it. On the intro the close still ends the program in its frame,
// and during the fade to the end nothing more is asked.
TEST_F(QuitPopupTest, ACloseDuringAScreenChangeAsksOnceTheNextScreenIsIn)
{
    if (!hasdata()) GTEST_SKIP() << "boards not generated";
    runcases(run, xdg,
             {
                 {"the in-game menu fading out to the map", "--display 1366x768" + level5,
                  toingamemenu + move(340, 681, 474) + click(341, 342) + "345 close\n", 400, 400, adventuremap,
                  popquit, 5},
                 {"the first intro page fading out", "--seed 1 --nodraw", "155 close\n", 400, 155, intro, popquit, 0},
                 {"the fade to the end after Quit", "--display 1366x768" + level5,
                  toingamemenu + "340 close\n" + move(360, 765, 557) + click(361, 362) + "365 close\n", 500, 378,
                  game, popquit, 5},
             });
}

// On the main menu at 1366 x 768 with a fresh home: the new-player popup
// opened by the click at 700 with "An" typed, the close box at 740, and
// under the quit popup "xy" and Enter typed; Stay at 800 gives the popup
// back. The letters and the Enter waited to be typed into it and created
// the player "Anxy" at once.
const std::string typedunder =
    move(699, 683, 375) + click(700, 702) + "720 type An\n740 close\n760 type xy\n770 key enter down\n772 key enter up\n" +
    move(799, 601, 557) + click(800, 802);
// A player made by a first run (level 2, then the close box and Quit), in
// the trophy room (760) of a second run, the close box at 850, Enter held
// from 870 to `enterup` and Stay at 960: the room's own Enter rule (which,
// with the developer keys on by F3 on the intro, marks trophies to be
// revealed again) ran beneath the popup.
const std::string firstrun = "120 close\n" + move(140, 765, 557) + click(141, 142);
std::string enterunder(int enterup)
{
    return "5 key f3 down\n20 key f3 up\n" + move(759, 683, 442) + click(760, 762) +
           "850 close\n870 key enter down\n" + std::to_string(enterup) +
           " key enter up\n" + move(959, 601, 557) + click(960, 962);
}
// Escape held on the main menu from 700 to 800 when the quit popup opens at
// 735: it answered the popup at once.
const std::string escheld = "700 key esc down\n735 close\n800 key esc up\n";

TEST_F(QuitPopupTest, KeysUnderThePopupReachNothingBeneathIt)
{
    if (!hasdata()) GTEST_SKIP() << "boards not generated";
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", run + "/data");
    const std::string args = "--display 1366x768 --seed 1 --nodraw";
    struct KeyCase {
        const char* why;
        std::string first;    // script of a first run with --level 2 in the same home, "" none
        std::string script;
        int frames;
        int show;             // the screen at the end
        int popup;            // the popup up at the end, 0 none
        const char* player;   // the current player's name at the end, null not looked at
        int trophies;         // trophies marked to be revealed, -1 not looked at
    };
    const std::vector<KeyCase> cases = {
        {"letters and Enter typed under the popup over the new-player popup", "", typedunder, 880, menu,
         popnewplayer, "An", -1},
        {"Enter held under the popup over the trophy room", firstrun, enterunder(930), 1000, trophyroom, 0, nullptr,
         0},
        {"Enter held under the popup and across Stay", firstrun, enterunder(1000), 1020, trophyroom, 0, nullptr, 0},
        {"Escape held when the close box is pressed", "", escheld, 780, menu, popquit, nullptr, -1},
        {"Escape held when the main menu's quit button is clicked", "",
         "700 key esc down\n" + move(734, 1229, 697) + click(735, 736) + "800 key esc up\n", 780, menu, popquit,
         nullptr, -1},
        {"an Escape pressed while the popup is up still answers it", "", escheld + "820 key esc down\n822 key esc up\n",
         860, menu, 0, nullptr, -1},
    };
    int n = 0;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string home = xdg + "/" + std::to_string(++n);
        if (!c.first.empty()) {
            write_bytes(run + "/input.txt", c.first);
            ASSERT_EQ(run_headless(run, home, args + " --level 2 --input input.txt --frames 300").exit_code, 0);
        }
        write_bytes(run + "/input.txt", c.script);
        const RunResult r = run_headless(run, home, args + " --input input.txt --frames " + std::to_string(c.frames));
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "show"), c.show) << r.state;
        EXPECT_EQ(state_value(r.state, "ingame"), c.popup) << r.state;
        if (c.player) {
            EXPECT_NE(r.state.find("\"player\": \"" + std::string(c.player) + "\","), std::string::npos) << r.state;
        }
        if (c.trophies >= 0) {
            EXPECT_EQ(state_value(r.state, "trophies"), c.trophies) << r.state;
        }
    }
}

}  // namespace
