// The game screen around the board, through the real start-up and frame loop
// on the generated data: every level's first board is built and filled
// without a report, the music follows the level's parity, the screen's
// set-up resets what a previous visit left, the frame counter and the play
// time stand still while the game is halted, the moss glow sweep cycles, the
// developer keys, and where the player stands within a stage.
#include <algorithm>

#include "support/frame_support.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "frontend/loading.h"
#include "frontend/map.h"
#include "frontend/trophyroom.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/hints.h"
#include "match3/match3mix-leftright.h"
#include "match3/pu.h"

namespace {

class BoardScreenTest : public GameOnDataTest {};

int kind_at(int x, int y)
{
    for (int i = 1; i <= 200; ++i)
        if (itema[i] != 0 && itemx[i] == x && itemy[i] == y) return itema[i];
    return 0;
}

bool cell_at(int x, int y)
{
    for (int c = 1; c <= 200; ++c)
        if (cella[c] != 0 && cellx[c] == x && celly[c] == y) return true;
    return false;
}

// What is wrong with the board just built; "" when nothing. Every cell holds
// an item, except the cells below a stone down to the floor of its column;
// every item other than a floor marker lies on a cell; no line of three.
std::string board_fault()
{
    for (int c = 1; c <= 200; ++c) {
        if (cella[c] == 0) continue;
        const int x = cellx[c], y = celly[c];
        if (kind_at(x, y) != 0) continue;
        int up = y - 48;
        while (cell_at(x, up) && kind_at(x, up) == 0) up -= 48;
        const int above = kind_at(x, up);
        if (!cell_at(x, up) || (above != 7 && above != 18))
            return "empty cell at " + std::to_string(x) + "," + std::to_string(y);
    }
    for (int i = 1; i <= 200; ++i) {
        const int k = itema[i];
        if (k == 0 || k == 999) continue;
        if (k < 1 || k > 16 || k == 6) return "item of kind " + std::to_string(k);
        if (!cell_at(itemx[i], itemy[i]))
            return "item off the cells at " + std::to_string(itemx[i]) + "," + std::to_string(itemy[i]);
    }
    auto lines = [](int k) { return k >= 1 && k <= 998 && k != 6 && k != 7 && k != 18; };
    for (int i = 1; i <= 200; ++i) {
        const int k = itema[i], x = itemx[i], y = itemy[i];
        if (!lines(k)) continue;
        if ((kind_at(x - 48, y) == k && kind_at(x + 48, y) == k) || (kind_at(x, y - 48) == k && kind_at(x, y + 48) == k))
            return "line of three of kind " + std::to_string(k) + " at " + std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

int items_on_board() { return itemsonboard(); }

// Every generated level starts as the map starts it (a story chapter first
// where there is one) and shows its first board at gamerun 50, built from its
// file and filled, with nothing reported on the way.
TEST_F(BoardScreenTest, EveryLevelsFirstBoardIsBuiltAndFilled)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    protokoll("test", "levels 1..120 begin");
    ::testing::internal::CaptureStderr();
    for (int n = 1; n <= maxlevels; ++n) {
        playertask[1] = 0;
        adload[1] = 0;
        playlevel(n);
        ASSERT_TRUE(run_until_gamerun(50)) << "level " << n << ": show " << show << ", gamerun " << gamerun;
        EXPECT_EQ(showlevel, n);
        EXPECT_EQ(playertask[1], 1) << n;
        EXPECT_GT(items_on_board(), 20) << n;
        EXPECT_EQ(board_fault(), "") << "level " << n;
        EXPECT_EQ(omax, levelmaxorders(n)) << n;
        EXPECT_GT(order_animaltypemax, 0) << n;
        EXPECT_EQ(taskx, 1210) << n;   // the first board slides in from the right
        EXPECT_TRUE(ddlevel) << n;
        if (::testing::Test::HasFailure()) break;
    }
    const std::string reports = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports, "") << "reports while the levels were started";
}

// Odd levels play the second game music, even levels the first. Only one of
// the two pieces exists at a time, so the piece loaded tells which was asked.
TEST_F(BoardScreenTest, MusicFollowsTheLevelsParity)
{
    start_platform();
    aktplayer = 1;
    struct Case {
        int level;
        bool plays_game1;
    } cases[] = {{1, false}, {2, true}, {3, false}, {12, true}, {117, false}, {120, true}};
    for (const char* present : {"game1.ogg", "game2.ogg"}) {
        std::filesystem::remove_all(run + "/data/music");
        write_bytes(run + "/data/music/" + present, tiny_wav());
        const bool game1 = std::string(present) == "game1.ogg";
        for (const Case& c : cases) {
            level = c.level;
            instgame();
            EXPECT_EQ(show, game);
            EXPECT_EQ(showlevel, c.level);
            EXPECT_EQ(music != nullptr, c.plays_game1 == game1) << "level " << c.level << " with only " << present;
            EXPECT_EQ(musiklaut, 0) << "the music fades up";
        }
    }
    stopmusic();
    deletegamestuff_dynamic();
}

// Entering the screen resets what the previous visit (or level) left: the
// move state, the help flag, the interface bar, the points, the stamping, the
// glow sweep, the day, the board's slide and the popup state.
TEST_F(BoardScreenTest, EnteringResetsTheScreensState)
{
    start_platform();
    aktplayer = 1;
    helpwanted = 1;
    points = 500;
    zugpointer = 7;
    nixdo = 300;
    swapping = 1;
    uiy = uisy = 111;
    stamping = 1;
    wholeglow = 1200;
    daytime = daytimesoll = 1.1f;
    taskdir = 1;
    taskrun = 40;
    taskx = 160;
    ingame = 16;
    ingameshow = popquit;
    pause_ = 1;
    winrun = 550;
    gamerun = 900;
    trophywin = 4;
    foxrun = molerun = hiverun = 3;
    level = 33;
    show = adventuremap;
    instgame();
    EXPECT_EQ(showalt, adventuremap);
    EXPECT_EQ(show, game);
    EXPECT_EQ(showlevel, 33);
    EXPECT_EQ(helpwanted, 0);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(zugpointer, 0);
    EXPECT_EQ(nixdo, 0);
    EXPECT_EQ(swapping, 0);
    EXPECT_EQ(uiy, -120);
    EXPECT_EQ(uisy, -120);
    EXPECT_EQ(stamping, 0);
    EXPECT_EQ(wholeglow, -480);
    EXPECT_EQ(daytime, 0.0f);
    EXPECT_EQ(daytimesoll, 0.0f);
    EXPECT_EQ(taskdir, 0);
    EXPECT_EQ(taskrun, 110);
    EXPECT_EQ(taskx, 10000) << "the board lies off-screen until its first slide";
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(ingameshow, 0);
    EXPECT_EQ(pause_, -1);
    EXPECT_EQ(winrun, 0);
    EXPECT_EQ(gamerun, 0);
    EXPECT_EQ(trophywin, 0);
    EXPECT_EQ(foxrun, 0);
    EXPECT_EQ(molerun, 0);
    EXPECT_EQ(hiverun, 0);
    EXPECT_EQ(playergametype[1], 2);
    stopmusic();
    deletegamestuff_dynamic();
}

// The help illustrations and the trophy frame (the first level's help panel)
// are there from start-up, with their handles at the centre.
TEST_F(BoardScreenTest, HelpPicturesAreLoadedAtStartUp)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    for (const TImage* im : {&ddniner, &ddhelptileexpl, &ddtrophypopup}) {
        ASSERT_TRUE(*im);
        EXPECT_FLOAT_EQ(ImageHandleX(*im), ImageWidth(*im) / 2.0f);
        EXPECT_FLOAT_EQ(ImageHandleY(*im), ImageHeight(*im) / 2.0f);
    }
}

// The screen's own pictures stay while it follows itself and go when the
// map, the menu, a story scene or the trophy room is entered; the next visit
// loads them again.
TEST_F(BoardScreenTest, OtherScreensReleaseTheScreensPictures)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    for (int target : {adventuremap, menu, story, trophyroom}) {
        playertask[1] = 0;
        playlevel(4);
        ASSERT_TRUE(run_until_gamerun(2)) << target;
        ASSERT_TRUE(ddgameuiup[0]);
        ASSERT_TRUE(ddpu[2][2][9]);
        fadeout(target, 1, 0);
        frames(18);
        ASSERT_EQ(show, target);
        EXPECT_FALSE(ddgameuiup[0]) << target;
        EXPECT_FALSE(ddgameuidown[2]) << target;
        EXPECT_FALSE(ddheart) << target;
        EXPECT_FALSE(ddpu[2][2][9]) << target;
        EXPECT_FALSE(ddtasknumber[3]) << target;
        frames(40);   // the screen entered runs a while; the next level leaves it
    }
}

// While a popup is open or the game is paused gamerun stands still; on
// resuming, the seconds of the halt count as one unit of play time, not as
// their number.
TEST_F(BoardScreenTest, HaltsStopTheCounterAndCountOneSecond)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 0;
    playlevel(4);
    ASSERT_TRUE(run_until_gamerun(200));
    pop(popquit);
    frames(30);
    EXPECT_EQ(gamerun, 200);
    ingamedir = 2;
    frames(20);
    ASSERT_EQ(ingame, 0);
    EXPECT_GT(gamerun, 200);

    frames(3);
    const int run0 = gamerun;
    pause_ = 1;
    const int time0 = playertime[1];
    frames(500);   // ten seconds of the 1 Hz timer
    EXPECT_EQ(gamerun, run0);
    EXPECT_EQ(playertime[1], time0);
    pause_ = -1;
    oneframe();
    EXPECT_EQ(gamerun, run0 + 1);
    // The frame of play and the timer's second that passed while paused.
    EXPECT_EQ(playertime[1], time0 + 2);
}

// The moss glow sweep runs -480, -456 .. 4992 and starts again: 229 values.
TEST_F(BoardScreenTest, GlowSweepCyclesOver229Values)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 0;
    playlevel(6);
    ASSERT_TRUE(run_until_gamerun(2));
    while (wholeglow != -480) oneframe();
    std::vector<int> seen;
    do {
        seen.push_back(wholeglow);
        oneframe();
    } while (wholeglow != -480 && seen.size() < 400);
    ASSERT_EQ(seen.size(), 229u);
    EXPECT_EQ(seen[1], -456);
    EXPECT_EQ(seen.back(), 4992);
}

// With the developer keys on: F3 wins at once (the board is no longer drawn),
// F4 wins and opens the adventure up to level 119 with bronze on the way, F2
// fills every power-up's charges (three each: the player has the four
// buildings that let the bar keep three); keys held together each act in the
// same frame. Without them the keys do nothing.
TEST_F(BoardScreenTest, DeveloperKeysWinUnlockAndChargeOnlyWhenOn)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    struct Case {
        std::vector<int> keys;   // virtual key codes held in one frame
        bool cheat;              // developer keys on
    } cases[] = {{{114}, true},       {{115}, true},       {{113}, true},  {{115, 114, 113}, true},
                 {{114, 113}, true},  {{115, 113}, true},  {{114}, false}, {{115}, false},
                 {{113}, false},      {{115, 114, 113}, false}};
    loadbg0stuff();   // the farm numbers its buildings, as the menu's farm does before any level
    for (const Case& c : cases) {
        auto held = [&](int k) { return std::find(c.keys.begin(), c.keys.end(), k) != c.keys.end(); };
        std::string name = c.cheat ? "on:" : "off:";
        for (int k : c.keys) name += " " + std::to_string(k);
        for (int l = 1; l <= 120; ++l) playerlevelrank[1][l] = 0;
        for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 0;
        playertask[1] = 0;
        playlevel(8);
        for (int b : {bg0el_doghouse, bg0el_house, bg0el_henhouse, bg0el_silo}) playerbg0elrun[1][b] = 2;
        ASSERT_TRUE(run_until_gamerun(60));
        cheatenabled = c.cheat ? 1 : 0;
        for (int k : c.keys) InjectKey(k, true);
        oneframe();
        for (int k : c.keys) InjectKey(k, false);
        oneframe();
        const bool won = c.cheat && (held(114) || held(115));
        EXPECT_EQ(winrun > 0, won) << name;
        // A drawn item advances its fade-in; once the level is won the board
        // is no longer drawn, so it stands still.
        int probe = 0;
        for (int i = 1; i <= 200 && !probe; ++i)
            if (itema[i] >= 1 && itema[i] <= 5) probe = i;
        ASSERT_NE(probe, 0);
        itemalter[probe] = 3;
        oneframe();
        EXPECT_EQ(itemalter[probe], won ? 3 : 4) << name;
        const bool unlocked = c.cheat && held(115);
        EXPECT_EQ(adlevel[1] == 119 && playernextlevel[1] == 119 && level == 119, unlocked) << name;
        EXPECT_EQ(playerlevelrank[1][119], unlocked ? 1 : 0) << name;
        EXPECT_EQ(playerlevelrank[1][1], unlocked ? 1 : 0) << name;
        EXPECT_EQ(playerlevelrank[1][120], 0) << name;
        const bool charged = c.cheat && held(113);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(playerpurank[1][n], charged ? 3 : 0) << name << " " << n;
        winrun = 0;
    }
    cheatenabled = 0;
}

// A level whose board file is missing is not played from whatever board was
// in memory: nothing is built, the failure is reported and the game goes back
// to the map.
TEST_F(BoardScreenTest, AMissingBoardFileLeadsBackToTheMap)
{
    start_game();
    // A board left in memory by an earlier level.
    for (int i = 1; i <= 40; ++i) {
        cella[i] = 1;
        cellx[i] = itemx[i] = 96 + 48 * (i % 8);
        celly[i] = itemy[i] = 76 + 48 * (i / 8);
        itema[i] = 1 + i % 5;
    }
    helpon = 0;
    taskon = 0;
    protokoll("test", "missing board begins");
    ::testing::internal::CaptureStderr();
    playertask[1] = 0;
    playlevel(5);
    frames(18);
    for (int i = 0; i < 200 && !(show == game && gamerun >= 50); ++i) oneframe();
    ASSERT_EQ(show, game);
    EXPECT_EQ(gamerun, 50);
    EXPECT_EQ(items_on_board(), 0);
    for (int c = 1; c <= 200; ++c) EXPECT_EQ(cella[c], 0) << c;
    EXPECT_EQ(fadeshow, adventuremap);
    frames(20);
    const std::string reports = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(show, adventuremap);
    EXPECT_NE(reports.find("board not built"), std::string::npos) << reports;
}

// A board file that is there but would open a level that can never be won
// (no cell, or cells of codes that mean nothing) goes the way of a missing
// one: reported by its name, and back to the map.
TEST_F(BoardScreenTest, ABoardWithNothingToPlayLeadsBackToTheMapNamingItsFile)
{
    // The shapes found: every value -1; the cells all 999999; cells but no
    // order spot (the stand-in player scored on it for ever with no order
    // to serve); cells and spots whose animals order nothing.
    std::string no_cells, unknown_codes, no_spots, empty_spots;
    auto put = [](std::string& b, int v) {
        for (int k = 0; k < 4; ++k) b += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    };
    for (int i = 0; i <= 300; ++i) {
        put(no_cells, i == 0 ? 4 : -1);
        const int r = i / 20, c = i % 20;   // the file's own rows of twenty after the background
        const bool block = i > 0 && r >= 5 && r <= 10 && c >= 5 && c <= 15;
        put(unknown_codes, i == 0 ? 4 : block ? 999999 : -1);
        put(no_spots, i == 0 ? 4 : block ? 0 : -1);
        // Kind 0, the shorn sheep and kind 18 above the block.
        const int spot = r != 3 ? -1 : c == 4 ? 100 : c == 8 ? 103 : c == 12 ? 118 : -1;
        put(empty_spots, i == 0 ? 4 : block ? 0 : spot);
    }
    const std::string board = "/data/levelz/board-005-1.lvl";
    const std::pair<const char*, const std::string*> shapes[] = {
        {"no cells", &no_cells}, {"unknown codes", &unknown_codes}, {"no spots", &no_spots},
        {"spots that order nothing", &empty_spots}};
    for (const auto& shape : shapes) {
        const std::string& bytes = *shape.second;
        SCOPED_TRACE(shape.first);
        write_bytes(run + board, bytes);
        start_game();
        helpon = 0;
        taskon = 0;
        ::testing::internal::CaptureStderr();
        playertask[1] = 0;
        playlevel(5);
        frames(18);
        for (int i = 0; i < 200 && !(show == game && gamerun >= 50); ++i) oneframe();
        ASSERT_EQ(show, game);
        EXPECT_EQ(items_on_board(), 0);
        EXPECT_EQ(fadeshow, adventuremap);
        frames(20);
        const std::string reports = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(show, adventuremap);
        EXPECT_NE(reports.find("board file"), std::string::npos) << reports;
        EXPECT_NE(reports.find(board.substr(1)), std::string::npos) << reports;
        EXPECT_NE(reports.find("board not built"), std::string::npos) << reports;
        // Nothing resumable was kept of a level that never had a board.
        EXPECT_EQ(adload[1], 0);
        EXPECT_EQ(read_bytes(run + board), bytes);
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }
}

// New items drop in centred at y -20 and fall into their column behind the
// top panel, which is drawn after the board. On a board at rest, items at
// full strength stand over a top cell: one at the entry point, held there by
// an invisible floor marker 48 px below it, and two lower down behind the
// panel, each held by the item below. Nothing of them shows, at the very top
// of the screen or through the panel: the frame with them and the next frame
// without them are the same over their column, down to where the cells
// begin. (Above the panel's top edge nothing covers the items: the drawing
// keeps them unseen there, see the next test.)
TEST_F(BoardScreenTest, NewItemsComeInUnseenBehindTheTopPanel)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!start_on_data(w)) GTEST_SKIP() << "boards not generated";
        ASSERT_EQ(width, w);
        playertask[1] = 0;
        playlevel(5);
        ASSERT_TRUE(run_until_gamerun(260));
        ASSERT_EQ(taskx, 0) << "the board has slid in";
        // A top cell, its item, and three kinds unlike it and each other.
        int top = 0;
        for (int c = 1; c <= 200; ++c)
            if (cella[c] != 0 && (top == 0 || celly[c] < celly[top])) top = c;
        ASSERT_NE(top, 0);
        const int x = cellx[top], y = celly[top];
        const int under = kind_at(x, y);
        ASSERT_NE(under, 0);
        std::vector<int> kinds;
        for (int k : {3, 1, 2, 11, 5})
            if (k != under && kinds.size() < 3) kinds.push_back(k);
        const int ys[4] = {celloffsety, celloffsety + cellsize, y - cellsize - 40, y - cellsize};
        const int what[4] = {kinds[0], floormarker, kinds[1], kinds[2]};
        int slots[4];
        for (int i = 0; i < 4; ++i) {
            slots[i] = institem(x, ys[i], what[i], 0);
            ASSERT_LE(slots[i], institemslots);
            itemalter[slots[i]] = 20;
        }
        oneframe();
        for (int i = 0; i < 4; ++i) ASSERT_EQ(itemy[slots[i]], ys[i]) << "held where it stands";
        std::vector<uint8_t> with, without;
        int gw = 0, gh = 0;
        ASSERT_TRUE(GrabScreen(with, gw, gh));
        for (int s : slots) itema[s] = 0;
        oneframe();
        ASSERT_TRUE(GrabScreen(without, gw, gh));
        ASSERT_EQ(gw, w);
        // Sky and clouds drift a little from one frame to the next; an item
        // shows as a jump in colour.
        int shown = 0, fx = 0, fy = 0;
        const int sx = x + m3ox;
        for (int py = 0; py < y - cellsize / 2; ++py)
            for (int px = sx - cellsize / 2; px < sx + cellsize / 2; ++px) {
                const uint8_t* a = &with[(py * gw + px) * 4];
                const uint8_t* b = &without[(py * gw + px) * 4];
                int d = 0;
                for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(a[k] - b[k]));
                if (d > 40 && shown++ == 0) fx = px, fy = py;
            }
        EXPECT_EQ(shown, 0) << "first at (" << fx << ", " << fy << "), the top cell at y " << y;
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }
}

// Pixels that differ between two grabs of the screen in rows y0 .. y1 - 1.
int changed_in_rows(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                if (a[(y * w + x) * 4 + k] != b[(y * w + x) * 4 + k]) {
                    ++n;
                    break;
                }
    return n;
}

// A big clear, and a new item is seen only once it is inside the board. On a
// board that has slid in, the items of the two top rows go, as the removal
// takes them, and two new items a column enter above the board: the second
// waits at the entry point, fading in (to full strength), until the first
// has fallen clear. With the sky and the moss's glow held still (the frame
// counter, the time of day and the glow's sweep put back before every
// frame), the rows above the board's top edge stay as they were before the
// items entered, to the last pixel, while the items fall in and show inside
// the board. Level 1 at every width, whose boards begin two rows lower, under
// open sky and the frame's top piece, once its help panel has faded; level 5
// (at one width: the cut is the same at every width), whose boards begin
// where the top panel ends. On both, the rows above the panel's top edge,
// which nothing covers.
TEST_F(BoardScreenTest, NewItemsAreSeenOnlyOnceInsideTheBoard)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!start_on_data(w)) GTEST_SKIP() << "boards not generated";
        for (int lev : {1, 5}) {
            if (lev == 5 && w != 1366) continue;
            SCOPED_TRACE(lev);
            playertask[1] = 0;
            playerpoints[1] = 0;
            playlevel(lev);
            ASSERT_TRUE(run_until_gamerun(55));
            taskrun = 1;   // the slide ends at the next frame
            if (lev == 1) {
                ASSERT_GT(firstlevelhelp, 0) << "the help shows to a player without points";
                playerpoints[1] = 100;
                for (int i = 0; i < 20 && firstlevelhelp > 0; ++i) oneframe();
                ASSERT_EQ(firstlevelhelp, 0) << "the help has faded";
            }
            oneframe();
            ASSERT_EQ(taskx, 0);
            int top = 0;
            for (int c = 1; c <= 200; ++c)
                if (cella[c] != 0 && (top == 0 || celly[c] < top)) top = celly[c];
            const int edge = top - cellsize / 2;   // the board's top edge
            ASSERT_EQ(edge, lev == 1 ? 196 : 100);
            // The clear: the top two rows' items, but for stones and tokens.
            std::vector<int> columns;
            for (int i = 1; i <= 200; ++i) {
                const int k = itema[i];
                if (k < 1 || k > 12 || k == stonekind || (itemy[i] != top && itemy[i] != top + cellsize)) continue;
                if (itemcell[i] > 0) cellitem[itemcell[i]] = 0;
                itemcell[i] = 0;
                itema[i] = 0;
                columns.push_back(itemx[i]);
            }
            ASSERT_GE(columns.size(), 16u);
            const int still = frame;
            for (int c = 1; c <= 200; ++c) cellglow[c] = 0;
            auto held_frame = [&] {
                frame = still;
                daytime = daytimesoll;
                wholeglow = -480;
                oneframe();
            };
            held_frame();
            std::vector<uint8_t> before, now;
            int gw = 0, gh = 0;
            ASSERT_TRUE(GrabScreen(before, gw, gh));
            ASSERT_EQ(gw, w);
            std::vector<int> fresh;
            for (int x : columns) {
                fresh.push_back(institem(x, celloffsety, itemauswahl(0), 0));
                ASSERT_LE(fresh.back(), institemslots);
            }
            // Frames in which a new item stood over rows above the edge with
            // some strength: what the drawing must keep unseen.
            int over_top_rows = 0, over_sky = 0, shown_inside = 0;
            auto inside = [&] {
                for (int i : fresh)
                    if (itemy[i] < top) return false;
                return true;
            };
            for (int f = 1; f <= 40 && !inside(); ++f) {
                for (int i : fresh) {
                    if (itemalter[i] == 0) continue;
                    over_top_rows += itemy[i] - cellsize / 2 < 9;
                    over_sky += itemy[i] - cellsize / 2 < edge && itemy[i] + cellsize / 2 > 100;
                }
                held_frame();
                ASSERT_TRUE(GrabScreen(now, gw, gh));
                ASSERT_EQ(changed_in_rows(before, now, gw, 0, edge), 0) << "frame " << f << " after the clear";
                shown_inside = std::max(shown_inside, changed_in_rows(before, now, gw, edge, top + cellsize / 2));
            }
            EXPECT_LT(gamerun, 150) << "no lines were searched meanwhile";
            EXPECT_TRUE(inside()) << "the new items have come into the board";
            EXPECT_GT(over_top_rows, 0) << "the new items came down past the screen's top rows";
            if (lev == 1) {
                EXPECT_GT(over_sky, 0) << "the new items came down past the open sky";
            }
            EXPECT_GT(shown_inside, 1000) << "the new items show inside the board";
            if (::testing::Test::HasFailure()) return;
        }
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }
}

// Where the player stands: the stage after the last one whose final level
// lies below the adventure level, and the level counted within that stage.
TEST_F(BoardScreenTest, StageAndLevelWithinItFollowTheAdventureLevel)
{
    instleveltypes();
    aktplayer = 1;
    struct Case {
        int adlevel, stage, within;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {57, 6, 7}, {110, 11, 10}, {111, 12, 1}, {120, 12, 10}};
    for (const Case& c : cases) {
        adlevel[1] = c.adlevel;
        stage = whatstage();
        EXPECT_EQ(stage, c.stage) << c.adlevel;
        EXPECT_EQ(whatlevel(), c.within) << c.adlevel;
    }
    aktplayer = -1;
    EXPECT_EQ(whatstage(), 1);
}

}  // namespace
