// The autoplayer: it wins levels through the real frame loop, answering the
// level help, the task clipboard, the story and the win as a player would;
// and it acts only through input: the events it made, written down and
// played back as an input script without it, give the very same game. The
// level tools' one run takes its paths from wherever it is called.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "support/frame_support.h"

#include "autoplay.h"
#include "frame/framestat.h"
#include "match3/match3mix-leftright.h"
#include "match3/pu.h"
#include "match3/swaps.h"

namespace {

class AutoplayRunner : public ::testing::Test {
protected:
    void SetUp() override { tmp = make_temp_dir(); }
    void TearDown() override { std::filesystem::remove_all(tmp); }

    // A run in a folder of its own, linked to the generated data, with a
    // per-user folder of its own.
    RunResult run(const std::string& name, const std::string& args)
    {
        const std::string dir = tmp + "/" + name;
        std::filesystem::create_directories(dir + "/xdg");
        std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", dir + "/data");
        return run_headless(dir, dir + "/xdg", args);
    }
    std::string tmp;
};

// Without the timings and the frame clock's reading, which differ between runs.
std::string game_fields(const std::string& json)
{
    std::istringstream in(json);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("frame_ms_") == std::string::npos) out += line + "\n";
    return out;
}

// Level 1 (moss, the story before it, the level help, the clipboard between
// its boards) and level 4 (stones): each is won, its win button pressed, and
// the medal is the player's; the state tells how long a board waited on its
// moss after its last order.
TEST_F(AutoplayRunner, WinsLevelsThroughTheFrameLoopWithTheMedalInTheState)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-004-1.lvl"))
        GTEST_SKIP() << "boards not generated";
    for (int level : {1, 4}) {
        const RunResult r = run("level" + std::to_string(level),
                                "--seed 3 --nodraw --autoplay --frames 30000 --level " + std::to_string(level));
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "winrun"), 600) << level << ": not won\n" << r.state;
        EXPECT_LT(state_value(r.state, "frames_run"), 30000) << level;
        EXPECT_GE(state_value(r.state, "medal"), 1) << level;
        EXPECT_LE(state_value(r.state, "medal"), 3) << level;
        EXPECT_EQ(state_value(r.state, "mosscount"), 0) << level;
        // How long a board stayed in play after its last order: within the run.
        EXPECT_GE(state_value(r.state, "lastorderwait"), 0) << level;
        EXPECT_LT(state_value(r.state, "lastorderwait"), state_value(r.state, "frames_run")) << level;
        // The win is over: the level counts afresh and the next one is chosen.
        EXPECT_EQ(state_value(r.state, "playertime"), 0) << level;
        EXPECT_EQ(state_value(r.state, "level"), level + 1) << level;
    }
}

// The level tools' one run (tools/play-level.sh) plays from any folder: given
// the runner and the data folder relative to the folder it is called from,
// it plays the level (level 1, won at full speed). A data folder or a runner
// that is not there is refused with a message, instead of a run that comes
// to nothing and prints "0 0 0 0" as if the level had been played and lost.
TEST_F(AutoplayRunner, TheLevelToolTakesRelativePathsAndRefusesWrongOnes)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-001-1.lvl"))
        GTEST_SKIP() << "boards not generated";
    const std::filesystem::path runner(TILLBROOK_HEADLESS);
    const std::string from = runner.parent_path().string();
    const std::string data = std::filesystem::relative(std::string(TILLBROOK_BUILD_DIR) + "/data", from).string();
    struct Case {
        std::string runner, data;
        int status;
        std::string out, err;   // how the output begins; what the message says
    } cases[] = {
        {"./" + runner.filename().string(), data, 0, "1 ", ""},
        {"./" + runner.filename().string(), "no-data", 2, "", "no-data is no data folder"},
        {"./no-runner", data, 2, "", "./no-runner is no runner that can be run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runner + " " + c.data);
        const std::string cmd = "cd '" + from + "' && '" + TILLBROOK_SOURCE_DIR + "/tools/play-level.sh' '" + c.runner +
                                "' '" + c.data + "' 1 0 3 30000 > '" + tmp + "/out' 2> '" + tmp + "/err'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << cmd;
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string out = read_bytes(tmp + "/out"), err = read_bytes(tmp + "/err");
        EXPECT_EQ(out.substr(0, c.out.size()), c.out) << out;
        if (c.status != 0) {
            EXPECT_EQ(out, "");
        }
        if (c.err.empty()) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_NE(err.find(c.err), std::string::npos) << err;
        }
    }
}

// The events of an autoplayed run, recorded as an input script and played
// back without the autoplayer, lead to the same state: nothing but the
// input changed the game.
TEST_F(AutoplayRunner, ItsRecordedEventsReplayToTheSameGame)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-002-1.lvl"))
        GTEST_SKIP() << "boards not generated";
    const std::string events = tmp + "/events.txt";
    const RunResult played = run("played", "--seed 5 --nodraw --autoplay --frames 30000 --level 2 --record '" + events + "'");
    ASSERT_EQ(played.exit_code, 0) << played.errors;
    ASSERT_EQ(state_value(played.state, "winrun"), 600) << played.state;
    const std::string script = read_bytes(events);
    EXPECT_NE(script.find(" press left"), std::string::npos);
    EXPECT_NE(script.find(" move "), std::string::npos);

    const long frames = static_cast<long>(state_value(played.state, "frames_run"));
    const RunResult replayed =
        run("replayed", "--seed 5 --nodraw --level 2 --input '" + events + "' --frames " + std::to_string(frames));
    ASSERT_EQ(replayed.exit_code, 0) << replayed.errors;
    EXPECT_EQ(game_fields(replayed.state), game_fields(played.state));
}

// In the game itself: each frame the autoplayer looks, and the tables it
// looked at are as they were; what it asks for is delivered as a script
// event would be. A board of level 2 is played to its end this way.
class AutoplayInGame : public GameOnDataTest {};

struct Snapshot {
    std::vector<int> ints;
    void take()
    {
        ints.clear();
        auto add = [&](const int* p, size_t n) { ints.insert(ints.end(), p, p + n); };
        add(itema, 201), add(itemx, 201), add(itemy, 201), add(itemf, 201), add(itemcell, 201), add(itembef, 201);
        add(cella, 201), add(cellmoss, 201), add(cellstone, 201), add(cellitem, 201);
        add(&ordsize[0][0], 17 * 23), add(&pof[0][0][0], 17 * 23 * 4), add(&pofserve[0][0][0], 17 * 23 * 4);
        add(playertask, 17), add(playertime, 17), add(playerpoints, 17), add(&playerlevelrank[0][0], 17 * 121);
        add(&playerpurank[0][0], 17 * 5), add(purun, 5);
        const int single[] = {gamerun, winrun, taskdir, taskrun, ingame, ingameshow, ingamedir, layer, pause_,
                              mx, my, fireleft, fireright, leftdown, rightdown, gt3partner1, gt3partner2, gt3swap,
                              fummcount, abwahl, show, fade, mosscount};
        add(single, sizeof single / sizeof single[0]);
    }
};

TEST_F(AutoplayInGame, LooksWithoutWritingAndActsThroughInput)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    platform_config.no_drawing = true;
    helpon = 1;
    taskon = 1;
    autoplay_reset();
    playertask[1] = 0;
    playlevel(2);
    Snapshot before, after;
    int events = 0;
    for (int f = 0; f < 20000 && !(show == game && playertask[1] >= 2); ++f) {
        before.take();
        const std::vector<PlayerInput> inputs = autoplay_next();
        after.take();
        ASSERT_EQ(before.ints, after.ints) << "the autoplayer changed the game in frame " << frame;
        for (const PlayerInput& in : inputs) {
            ++events;
            autoplay_inject(in);
        }
        oneframe();
    }
    platform_config.no_drawing = false;
    EXPECT_GE(playertask[1], 2) << "the first board of level 2 was not finished";
    EXPECT_GT(autoplaymoves, 3);
    EXPECT_GT(events, 3 * autoplaymoves);
}

// At a pace of F frames the autoplayer lets the board rest F frames before
// each move, so no two moves come closer than F frames apart; at the default
// pace it moves as soon as the board rests, much closer together. The first
// board of level 2 is played at both paces from the same start.
TEST_F(AutoplayInGame, WaitsThePaceAfterTheBoardRestsBeforeEachMove)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    platform_config.no_drawing = true;
    helpon = 1;
    taskon = 1;
    struct Case {
        int pace;
        int closest = 1 << 30;   // fewest frames between two moves
        int moves = 0;
    } cases[] = {{0}, {100}};
    for (Case& c : cases) {
        autoplay_reset();
        autoplaypace = c.pace;
        playertask[1] = 0;
        playlevel(2);
        int lastmove = -1, moves = 0;
        for (int f = 0; f < 40000 && !(show == game && playertask[1] >= 2); ++f) {
            for (const PlayerInput& in : autoplay_next()) autoplay_inject(in);
            if (autoplaymoves != moves) {
                if (lastmove >= 0) c.closest = std::min(c.closest, f - lastmove);
                lastmove = f;
                moves = autoplaymoves;
            }
            oneframe();
        }
        c.moves = moves;
        EXPECT_GE(playertask[1], 2) << "pace " << c.pace << ": the first board of level 2 was not finished";
    }
    autoplaypace = 0;
    platform_config.no_drawing = false;
    ASSERT_GT(cases[0].moves, 3);
    ASSERT_GT(cases[1].moves, 3);
    EXPECT_LT(cases[0].closest, 100);
    EXPECT_GT(cases[1].closest, 100);
}

// A resting first board of level 53 made into a position where no move is
// possible (five kinds along the diagonals, tokens too turned into items),
// its orders all served and its only moss in the top cell of its rightmost
// column; moves are then planted as the tests need them.
class AutoplayEndGame : public AutoplayInGame {
protected:
    int mossc = 0, mossr = 0;

    static int cellat(int c, int r)
    {
        for (int j = 1; j <= maxcells; ++j)
            if (cella[j] > 0 && cellx[j] == c * cellsize + celloffsetx && celly[j] == r * cellsize + celloffsety) return j;
        return 0;
    }
    static bool setkind(int c, int r, int k)
    {
        const int j = cellat(c, r);
        if (j && cellitem[j] && itema[cellitem[j]] != stonekind) itema[cellitem[j]] = k;
        return j && cellitem[j] && itema[cellitem[j]] == k;
    }
    // Kind k at each of the places given, all of them cells with an item.
    static bool plant(std::initializer_list<std::pair<int, int>> places, int k)
    {
        for (const auto& pl : places)
            if (!cellat(pl.first, pl.second) || !setkind(pl.first, pl.second, k)) return false;
        return true;
    }
    bool setup()
    {
        if (!start_on_data()) return false;
        platform_config.no_drawing = true;
        autoplay_reset();
        playertask[1] = 0;
        for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 0;
        playlevel(53);
        auto rests = [] {
            if (!(show == game && playertask[1] == 1 && gamerun > 200 && taskdir == 0 && ingame == 0 && gt3swap == 0))
                return false;
            for (int i = 1; i <= maxitems; ++i)
                if (itema[i] > 0 && itema[i] < floormarker && (itemcell[i] == 0 || itemf[i] != 0)) return false;
            return true;
        };
        for (int f = 0; f < 2000 && !rests(); ++f) oneframe();
        EXPECT_TRUE(rests());
        const int pattern[5] = {1, 2, 3, 5, 9};
        for (int c = 1; c <= 20; ++c)
            for (int r = 1; r <= 15; ++r) setkind(c, r, pattern[(c + 2 * r) % 5]);
        for (int j = 1; j <= maxcells; ++j) {
            if (cella[j] <= 0) continue;
            const int c = (cellx[j] - celloffsetx) / cellsize, r = (celly[j] - celloffsety) / cellsize;
            if (c > mossc || (c == mossc && r < mossr)) mossc = c, mossr = r;
        }
        for (int j = 1; j <= maxcells; ++j) cellmoss[j] = j == cellat(mossc, mossr) ? 1 : 0;
        playerordercount[1] = omax;
        for (int o = 1; o <= 20; ++o) ordsize[1][o] = 0;
        return true;
    }
    // The moss on (c, r) alone.
    void mossto(int c, int r)
    {
        for (int j = 1; j <= maxcells; ++j) cellmoss[j] = j == cellat(c, r) ? 1 : 0;
        mossc = c, mossr = r;
    }
    // The autoplayer plays `upto` moves (until it would press once more) or
    // until the moss is gone, for at most `frames` frames: the places it
    // pressed on (a swap's first item, a group's clicked one).
    std::vector<std::pair<int, int>> presses(int upto, int frames)
    {
        oneframe();
        EXPECT_EQ(mosscount, 1);
        std::vector<std::pair<int, int>> at;
        for (int f = 0; f < frames && mosscount > 0; ++f) {
            const std::vector<PlayerInput> inputs = autoplay_next();
            int x = 0, y = 0;
            bool more = false;
            for (const PlayerInput& in : inputs) {
                if (in.kind == PlayerInput::move) x = in.a, y = in.b;
                if (in.kind != PlayerInput::press) continue;
                more = static_cast<int>(at.size()) == upto;
                if (!more) at.push_back({(x + 2 - m3ox - celloffsetx) / cellsize, (y + 2 - celloffsety) / cellsize});
            }
            if (more) break;
            for (const PlayerInput& in : inputs) autoplay_inject(in);
            oneframe();
        }
        platform_config.no_drawing = false;
        return at;
    }
    // The column of the first press the autoplayer makes, 0 if none.
    int firstpress()
    {
        const std::vector<std::pair<int, int>> at = presses(1, 500);
        return at.empty() ? 0 : at[0].first;
    }
};

// The last moss where no move reaches it: among moves that neither take
// nor stir it, the autoplayer plays the one nearest the moss, as a player
// works towards it, rather than the first it finds. Two planted swaps make
// a line: one at the left end of the board, one six columns left of the moss.
TEST_F(AutoplayEndGame, WorksTowardsTheLastMossWhenNoMoveReachesIt)
{
    if (!setup()) GTEST_SKIP() << "boards not generated";
    ASSERT_EQ(mossc, 17);
    // Swapping the middle of the lower row up lines three across the upper.
    ASSERT_TRUE(plant({{5, 4}, {6, 4}, {7, 5}}, 11));
    ASSERT_TRUE(plant({{9, 6}, {10, 6}, {11, 7}}, 12));
    const int pressc = firstpress();
    ASSERT_NE(pressc, 0) << "no move was made";
    EXPECT_EQ(pressc, 11) << "the swap at column 7 was played, not the one at column 11 nearer the moss";
}

// While moss is left, a move that brings a power-up token down (towards the
// floor and a charge) comes before a bigger line that does nothing for the
// moss: a token of the cock stands at the left, over a swap that lines
// three under it, and a swap further right lines four.
TEST_F(AutoplayEndGame, BringsATokenDownWhileMossIsLeft)
{
    if (!setup()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(plant({{6, 5}}, 15));
    ASSERT_TRUE(plant({{5, 6}, {6, 6}, {7, 7}}, 11));
    ASSERT_TRUE(plant({{10, 4}, {11, 4}, {13, 4}, {12, 5}}, 12));
    const int pressc = firstpress();
    ASSERT_NE(pressc, 0) << "no move was made";
    EXPECT_EQ(pressc, 7) << "the line of four at column 12 was played, not the swap under the token";
}

// The last moss where no single move reaches it, but one move drops an item
// of its kind beside the line through it, two places away from the moss,
// and a swap then lines up three over it. The moss lies in the bottom row of
// the right part, with two items of its kind (11) in a row from it and a
// third three rows over the row's end, above an item of another kind. The
// first move takes that item and lets the third fall into its place, the
// second swaps it down into the line. A group (12, an L of three) or a swap
// (12, lining three across the row above the moss) makes the first move; a
// group that brings a token to the floor stands at the left, which looked
// better while the autoplayer did not see the line two places away. Where a
// swap lines up three over the moss at once, it comes before any plan.
TEST_F(AutoplayEndGame, PlaysTwoMovesForTheLastMossWhenOneDoesNotReachIt)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> first;   // kind 12
        std::initializer_list<std::pair<int, int>> atonce;  // kind 11: a swap lines it up over the moss
        std::pair<int, int> press;                          // the first press expected
        int moves;                                          // moves made when the moss went
    } cases[] = {
        {"a group first", {{16, 5}, {16, 6}, {17, 6}}, {}, {16, 5}, 2},
        {"a swap first", {{15, 6}, {16, 6}, {17, 7}}, {}, {17, 6}, 2},
        {"the moss taken at once", {{16, 5}, {16, 6}, {17, 6}}, {{14, 6}}, {14, 6}, 1},
    };
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!setup()) GTEST_SKIP() << "boards not generated";
        mossto(15, 7);
        ASSERT_TRUE(plant({{15, 7}, {16, 7}, {17, 5}}, 11));
        ASSERT_TRUE(plant(c.first, 12));
        ASSERT_TRUE(plant(c.atonce, 11));
        // The token over a group of three that takes both items under it.
        ASSERT_TRUE(plant({{6, 5}}, 15));
        ASSERT_TRUE(plant({{6, 6}, {6, 7}, {5, 7}}, 8));
        const std::vector<std::pair<int, int>> at = presses(2, 1500);
        ASSERT_FALSE(at.empty()) << "no move was made";
        EXPECT_EQ(at[0], c.press) << "first press at column " << at[0].first << ", row " << at[0].second;
        EXPECT_EQ(mosscount, 0) << "the moss is left after " << at.size() << " moves";
        EXPECT_EQ(autoplaymoves, c.moves);
        played += 1;
    }
    EXPECT_EQ(played, 3);
}

}  // namespace
