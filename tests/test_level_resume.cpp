// A level left through the window's close box and the quit popup's Quit,
// then resumed in a new run of the game, as a player does who quits in the
// middle of a level and comes back: the board comes back as it was saved,
// whatever was under way at the save (an item flying to its order, a mole
// or the fox at work, the bonus tasks, the clipboard between two boards),
// and the level is won with every board left played. A level left between
// two boards comes back on its next board, and one saved while the
// clipboard fades out over the board its button built, on that board; one
// left once its last board is done is won, whatever way the player leaves,
// also when the board was done only under the popup the player leaves by,
// and saved won when the quit popup opens or the focus goes, should the
// program end there. A damaged
// save is refused and the level won afresh; one saved before the farm's
// water tower was built is finished after it. The quit popup closed again
// gives back the popup it covered. The runner's `--level` plays in the
// adventure, so its quits keep the board.
#include "support/level_support.h"

#include "farm/animal.h"
#include "farm/appletree.h"
#include "farm/eggs.h"
#include "farm/effects.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/tasks.h"
#include "match3/win.h"
#include "frame/background.h"
#include "frame/fader.h"
#include "frame/farmbuildings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

// What stands half-way at a moment of play.
struct Underway {
    bool flying = false;    // an item on its way to an order
    bool mole = false;      // a mole order
    bool fox = false;       // the fox around the board, or a customer it took
    bool bonus = false;     // eggs, apples or birds
    bool between = false;   // no board in play: one sliding out, or the clipboard up
    bool clipboard = false; // the clipboard between two boards, fully up
    bool finished = false;  // the last board done: the level is won
    int next = 0;           // between two boards, the board to go on to
    int cleared = 0;        // items and moss cleared so far in the level
    static Underway now()
    {
        Underway u;
        u.finished = levelfinished();
        u.next = nextboardafterleaving();
        u.cleared = anzitems[1] + anzmoss[1];
        for (int s = 1; s <= 20; ++s) {
            if (ordsize[1][s] <= 0) continue;
            for (int k = 1; k <= 3; ++k)
                if (pofserve[1][s][k] == 1 && pof[1][s][k] > 0 && pof[1][s][k] < 100) u.flying = true;
            if (playerorderclient[1][s] == ::mole) u.mole = true;
            if (ordfoxed[1][s] == 1) u.fox = true;
        }
        for (int i = 1; i < hani; ++i)
            if (animal[i] == ::fox) u.fox = true;
        for (int i = 1; i <= maxegg; ++i)
            if (eggrun[i] > 0) u.bonus = true;
        for (int i = 1; i <= maxapple; ++i)
            if (apprun[i] > 0) u.bonus = true;
        for (int i = 1; i <= maxbird; ++i)
            if (birdphase[i] > 0) u.bonus = true;
        u.between = boardbuilt == 0 || taskdir == 2 || ingameshow == popclipboard;
        u.clipboard = ingameshow == popclipboard && ingame == 16 && ingamedir == 1 && playertask[1] >= 2 &&
                      playertask[1] <= leveltaskcount[showlevel];
        return u;
    }
};

// A profile as its file holds it: little-endian ints, the order slots and
// the saved board at their places.
struct Profile {
    std::vector<int32_t> ints;
    std::string name;   // what follows the ints
    static const int orders = 31 + 120 + 8 + 60 + 2;   // order slot 1's first int
    static const int board = orders + 20 * 19;          // the saved board's first record
    explicit Profile(const std::string& bytes) : ints(board + 200 * 5), name(bytes.substr(ints.size() * 4))
    {
        std::memcpy(ints.data(), bytes.data(), ints.size() * 4);
    }
    std::string bytes() const
    {
        return std::string(reinterpret_cast<const char*>(ints.data()), ints.size() * 4) + name;
    }
    // Record n (1..200) of the saved board: 0 moss, 1 stone, 2 x, 3 y, 4 kind.
    int32_t& rec(int n, int field) { return ints[board + (n - 1) * 5 + field]; }
    // Order slot s (1..20): 0 size, 1 x, 2 y, 3 wait; place k (1..3) wanted kind and served.
    int32_t& ord(int s, int field) { return ints[orders + (s - 1) * 19 + field]; }
    int32_t& want(int s, int k) { return ord(s, 5 + (k - 1) * 3); }
    int32_t& served(int s, int k) { return ord(s, 6 + (k - 1) * 3); }
    // The first record of an ordinary item resting on a cell with another
    // item right below it, and the first free record.
    int stacked()
    {
        for (int n = 1; n <= 200; ++n) {
            const int k = rec(n, 4);
            if (k < 1 || k > 5 || rec(n, 3) < 76 || (rec(n, 3) + 20) % 48 != 0) continue;
            for (int m = 1; m <= 200; ++m)
                if (rec(m, 4) != 0 && rec(m, 2) == rec(n, 2) && rec(m, 3) == rec(n, 3) + 48) return n;
        }
        return 0;
    }
    int freerecord()
    {
        for (int n = 1; n <= 200; ++n)
            if (rec(n, 4) == 0) return n;
        return 0;
    }
    // The first place of an open order whose kind is still wanted or on its
    // way, and its slot.
    std::pair<int, int> wanting()
    {
        for (int s = 1; s <= 20; ++s)
            for (int k = 1; k <= 3 && ord(s, 0) > 0; ++k)
                if (want(s, k) > 0 && want(s, k) < 100) return {s, k};
        return {0, 0};
    }
};

class LevelResume : public LevelOnDataTest {
protected:
    // The stand-in player may be stopped half-way through a click, its
    // button still down: a person lets go before reaching for the close box
    // or Escape. Let go in the frame the way out is taken, so the board
    // stands as it did; a button still held when a popup opens is kept
    // from that popup until it is let go.
    static void letgo()
    {
        InjectMouseButton(1, false);
        InjectMouseButton(2, false);
    }
    // The close box, then the quit popup's Quit once it is fully up: the live
    // board as that click saved it; false when the game did not end.
    bool closeandquit(Board& saved, const std::function<void()>& atsave = {})
    {
        letgo();
        InjectClose();
        oneframe();
        if (ingameshow != popquit) return false;
        for (int i = 0; i < 40 && ingame < 16; ++i) oneframe();
        click_at(hwidth + 82, hheight + 173);
        saved = Board::live();
        if (atsave) atsave();
        for (int i = 0; i < 60 && close_ == 0; ++i) oneframe();
        return close_ == 1;
    }
    // Leaves the game screen: the close box and Quit, or Escape and the
    // in-game menu's map or main-menu button, clicked once the popup is fully
    // up and `ready` holds (the frames run on under the popup till then);
    // whether it went.
    enum class Leave { quit, map, menu };
    bool leave(Leave way, const std::function<bool()>& ready = [] { return true; })
    {
        const int popup = way == Leave::quit ? popquit : popingame;
        letgo();
        if (way == Leave::quit) {
            InjectClose();
            oneframe();
        } else {
            InjectKey(27, true);
            oneframe();
            InjectKey(27, false);
        }
        auto up = [&] { return ingameshow == popup && ingame == 16 && ready(); };
        for (int i = 0; i < 400 && !up(); ++i) oneframe();
        if (!up()) return false;
        if (way == Leave::quit)
            click_at(hwidth + 82, hheight + 173);
        else if (way == Leave::map)
            click_at(hwidth, hheight + 90);
        else
            click_at(hwidth - 82, hheight + 173);
        for (int i = 0; i < 60 && show == game && close_ == 0; ++i) oneframe();
        return way == Leave::quit ? close_ == 1 : show == (way == Leave::map ? adventuremap : menu);
    }
    // The level asked for is shown, its next board built (after its fade,
    // the slide and the clipboard).
    bool boardstands() { return playuntil([] { return show == game && boardbuilt == 1; }, 2000); }
    // A fresh per-user folder and a new player without farm buildings
    // starting `level`; false when the boards are not generated.
    bool freshlevel(int level)
    {
        std::filesystem::remove_all(xdg);
        if (!startup()) return false;
        newplayer(false);
        playlevel(level);
        return true;
    }
    // Boards done from now until the level is won and its buttons wait,
    // each having stood with its orders served (else a line in `faults`);
    // -1 when the level was not won within `limit` frames.
    int playtothewin(int limit, std::vector<std::string>& faults)
    {
        int done = 0, lastdir = taskdir;
        for (int f = 0; f < limit; ++f) {
            if (show == game && autoplay_atwin()) return done;
            play();
            if (show == game && taskdir == 2 && lastdir != 2) {
                done += 1;
                if (omax <= 0 || playerordercount[1] < omax || boardbuilt != 1)
                    faults.push_back("board " + std::to_string(playertask[1]) + " done at " +
                                     std::to_string(playerordercount[1]) + " of " + std::to_string(omax) + " orders");
            }
            lastdir = taskdir;
        }
        return -1;
    }
    // The level saved at the moment the autoplayer has played `moment`
    // frames of it, resumed in a new run and played to the win; one whose
    // last board was done at the save is won already.
    void quitandresume(int level, bool buildings, int moment, const Underway& expected)
    {
        SCOPED_TRACE("quit at frame " + std::to_string(moment));
        std::filesystem::remove_all(xdg);
        ASSERT_TRUE(startup());
        newplayer(buildings);
        playlevel(level);
        for (int f = 0; f <= moment; ++f) play();
        const Underway u = Underway::now();
        ASSERT_EQ(u.flying, expected.flying) << "the run took another way than the first";
        ASSERT_EQ(u.mole, expected.mole) << "the run took another way than the first";
        ASSERT_EQ(u.cleared, expected.cleared) << "the run took another way than the first";
        const int task = playertask[1];
        int banked = 0;
        Board saved;
        ASSERT_TRUE(closeandquit(saved, [&] { banked = playerpoints[1]; }));
        shutdown();

        ASSERT_TRUE(startup());
        ASSERT_EQ(aktplayer, 1);
        EXPECT_EQ(playerpoints[1], banked) << "points counted once";
        if (u.finished) {
            EXPECT_EQ(adload[1], 0) << "a won level is not resumed";
            EXPECT_EQ(playertask[1], 0);
            EXPECT_EQ(playernextlevel[1], level + 1) << "the road moved on once";
            EXPECT_GT(playerlevelrank[1][level], 0) << "no medal";
            shutdown();
            return;
        }
        const bool fresh = u.between && u.next == 0;   // before the first board
        EXPECT_EQ(adload[1], fresh ? 0 : 1) << "saved to resume unless before the first board";
        playlevel(level);
        ASSERT_TRUE(boardstands());
        EXPECT_EQ(playerpoints[1], banked) << "points counted once";
        if (fresh) {
            EXPECT_EQ(playertask[1], 1) << "a level left before its first board starts afresh";
        } else if (u.between) {
            EXPECT_EQ(playertask[1], u.next) << "a level left between two boards goes on with the next";
            EXPECT_EQ(mosscount, maxmoss) << "the next board built afresh from its file";
            EXPECT_EQ(playerordercount[1], 0);
        } else {
            const Board back = Board::live();
            EXPECT_EQ(playertask[1], task);
            EXPECT_EQ(back.items, saved.items) << "the items as saved";
            EXPECT_EQ(back.cells, saved.cells) << "the moss and stones as saved";
            EXPECT_EQ(back.orders, saved.orders) << "the orders as saved";
            EXPECT_EQ(back.points, saved.points);
            EXPECT_EQ(back.served, saved.served);
        }
        const int left = leveltaskcount[level] - playertask[1] + 1;
        std::vector<std::string> faults;
        EXPECT_EQ(playtothewin(30000, faults), left) << "boards played to the win (-1: not won)";
        for (const std::string& f : faults) ADD_FAILURE() << f;
        EXPECT_GT(playerlevelrank[1][level], 0) << "no medal";
        shutdown();
    }
    // A new player starting `level` with every trophy won before but
    // trophy 8 where `trophy8` (level 7 and later give it), so that play
    // awards none and the win sequence's test is what is seen; `older`
    // makes the level one the road has passed.
    bool startforthewin(int level, bool trophy8, bool older = false)
    {
        std::filesystem::remove_all(xdg);
        if (!startup()) return false;
        newplayer(false);
        for (int t = 1; t <= 20; ++t) playertrophyrun[1][t] = 20;
        if (trophy8) playertrophyrun[1][8] = 0;
        if (older) playernextlevel[1] = 9;
        playlevel(level);
        return true;
    }
    // The next start finds `level` won once: its medal, nothing left to
    // resume, the points banked at the win, the road where the win buttons
    // lead, trophy 8 won where it was still to win.
    void expectwononce(int level, int medal, int banked, int adlevelafter, int nextlevel, bool trophy8)
    {
        ASSERT_TRUE(startup());
        EXPECT_EQ(playerlevelrank[1][level], medal);
        EXPECT_EQ(adload[1], 0) << "nothing left to resume";
        EXPECT_EQ(playertask[1], 0) << "the level is not played again";
        EXPECT_EQ(playertime[1], 0);
        EXPECT_EQ(playerpoints[1], banked) << "points counted once";
        EXPECT_EQ(adlevel[1], adlevelafter) << "where the win buttons lead";
        EXPECT_EQ(playernextlevel[1], nextlevel) << "the road moved on once";
        EXPECT_EQ(playertrophyrun[1][8], trophy8 ? 1 : 20) << "the sequence's trophy, once";
        shutdown();
    }
    // The profile the close box and Quit write once the level, played from
    // its start, has a board standing and `ready` holds; `atsave` reads the
    // live game then. Empty, with a failure, when the moment did not come.
    std::string quitwhen(int level, const std::function<bool()>& ready, const std::function<void()>& atsave = {})
    {
        if (!freshlevel(level)) return "";
        const bool came = playuntil(
            [&] { return show == game && boardbuilt == 1 && !Underway::now().between && ready(); }, 3000);
        if (came && atsave) atsave();
        Board saved;
        const bool quit = came && closeandquit(saved);
        shutdown();
        if (!quit) ADD_FAILURE() << "level " << level << ": no board standing at the moment, or no quit";
        return quit ? read_bytes(userfolder() + "/players1.ppp") : "";
    }
    // The saved level of profile `bytes`, resumed in a new run (`since`
    // changes what the run read, as the player might have since) and played
    // to the win: refused with its one line and built afresh, or taken with
    // every item as saved and `taken` checking the rest.
    void resumeandwin(int level, const std::string& bytes, bool refused, const std::function<void()>& since = {},
                      const std::function<void()>& taken = {})
    {
        write_bytes(userfolder() + "/players1.ppp", bytes);
        ASSERT_TRUE(startup());
        ASSERT_EQ(adload[1], 1) << "the profile took the save as a level to resume";
        if (since) since();
        const int served = playerordercount[1];
        testing::internal::CaptureStderr();
        playlevel(level);
        const bool stands = boardstands();
        const std::string reports = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(stands);
        EXPECT_EQ(lines_with(reports, "saved board refused"), refused ? 1 : 0) << reports;
        if (refused) {
            EXPECT_EQ(mosscount, maxmoss) << "the board built afresh from its file";
            EXPECT_EQ(playerordercount[1], 0);
        } else {
            Profile f(bytes);
            for (int n = 1; n <= 200; ++n) {
                EXPECT_EQ(itema[n], f.rec(n, 4)) << "item " << n << " as saved";
                if (itema[n] != 0) {
                    EXPECT_EQ(itemy[n], f.rec(n, 3)) << "item " << n << " as saved";
                }
            }
            EXPECT_EQ(playerordercount[1], served);
            if (taken) taken();
        }
        std::vector<std::string> faults;
        EXPECT_EQ(playtothewin(30000, faults), leveltaskcount[level] - playertask[1] + 1)
            << "boards played to the win (-1: not won)";
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        shutdown();
    }
};

// The sweep: saves at moments spread over a level of three boards, each
// resumed in a new run. The moments come from a first run of the level:
// the two clipboards between its boards, the first moments at which an item
// flies, a mole order waits, the fox is about and a bonus task runs (from
// the start and from half-way), and one every 500 frames. A case takes
// every fourth of them, so the sweep runs side by side.
const int parts = 4;
struct SweepCase {
    int level, seed;
    bool buildings;
    bool mole, fox, bonus;   // what the level shows on that seed, for a save to catch
    int part;                // 0..parts-1: the moments this case takes
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << "level " << c.level << " part " << c.part; }

class LevelResumeSweep : public LevelResume, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(LevelResumeSweep, SavesAtManyMomentsResumeAsSavedAndAreWon)
{
    const SweepCase c = GetParam();
    seed = c.seed;
    if (!startup()) GTEST_SKIP() << "boards not generated";
    ASSERT_EQ(leveltaskcount[c.level], 3);

    newplayer(c.buildings);
    playlevel(c.level);
    std::vector<Underway> seen;
    for (int f = 0; f < 20000 && !(show == game && autoplay_atwin()); ++f) {
        play();
        seen.push_back(Underway::now());
    }
    ASSERT_TRUE(show == game && autoplay_atwin()) << "the level was not won in a run without a quit";
    shutdown();

    auto first = [&](bool Underway::*what, int from) {
        for (size_t f = from; f < seen.size(); ++f)
            if (seen[f].*what) return static_cast<int>(f);
        return -1;
    };
    std::vector<int> moments;
    for (size_t f = 1; f < seen.size(); ++f)
        if (seen[f].clipboard && !seen[f - 1].clipboard) moments.push_back(static_cast<int>(f));
    ASSERT_EQ(moments.size(), 2u) << "the clipboards before boards 2 and 3";
    // Right after the three biggest clears, with the most free slots among
    // the items and the most new ones still entering above the board.
    std::vector<std::pair<int, int>> clears;
    for (size_t f = 1; f < seen.size(); ++f)
        if (!seen[f].between) clears.push_back({seen[f].cleared - seen[f - 1].cleared, static_cast<int>(f)});
    std::sort(clears.rbegin(), clears.rend());
    ASSERT_GE(clears.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_GE(clears[k].first, 3) << "a clear of a line at least";
        moments.push_back(clears[k].second);
    }
    std::vector<bool Underway::*> kinds = {&Underway::flying};
    if (c.mole) kinds.push_back(&Underway::mole);
    if (c.fox) kinds.push_back(&Underway::fox);
    if (c.bonus) kinds.push_back(&Underway::bonus);
    for (bool Underway::*what : kinds) {
        const int at = first(what, 0);
        ASSERT_GE(at, 0) << "the first run never had it under way";
        moments.push_back(at);
        moments.push_back(first(what, static_cast<int>(seen.size()) / 2));
    }
    for (int f = 300; f < static_cast<int>(seen.size()); f += 500) moments.push_back(f);
    moments.erase(std::remove(moments.begin(), moments.end(), -1), moments.end());
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    ASSERT_GE(moments.size(), 16u);

    for (size_t m = c.part; m < moments.size(); m += parts) {
        quitandresume(c.level, c.buildings, moments[m], seen[moments[m]]);
        if (HasFatalFailure()) return;
    }
}

// Level 12 on seed 6 has the fox come during its first board and moles
// from its refilled orders; level 82 with every farm building has eggs at
// its hens and the apple tree with its birds; level 15 has stones on each
// of its boards.
INSTANTIATE_TEST_SUITE_P(Levels, LevelResumeSweep,
                         ::testing::Values(SweepCase{12, 6, false, true, true, false, 0},
                                           SweepCase{12, 6, false, true, true, false, 1},
                                           SweepCase{12, 6, false, true, true, false, 2},
                                           SweepCase{12, 6, false, true, true, false, 3},
                                           SweepCase{82, 1, true, true, false, true, 0},
                                           SweepCase{82, 1, true, true, false, true, 1},
                                           SweepCase{82, 1, true, true, false, true, 2},
                                           SweepCase{82, 1, true, true, false, true, 3},
                                           SweepCase{15, 1, false, false, false, false, 0},
                                           SweepCase{15, 1, false, false, false, false, 1},
                                           SweepCase{15, 1, false, false, false, false, 2},
                                           SweepCase{15, 1, false, false, false, false, 3}),
                         [](const ::testing::TestParamInfo<SweepCase>& i) {
                             return "level" + std::to_string(i.param.level) + "part" + std::to_string(i.param.part);
                         });

// An item on its way to an order when the level is saved has left the
// board, but the flight is not kept: on the resume it lands on the place
// it was sent to, so the order is served and the board can end (its place
// stayed marked for ever before, and the board waited at one order short).
TEST_F(LevelResume, AnItemInFlightAtTheSaveLandsOnTheResume)
{
    if (!startup()) GTEST_SKIP() << "boards not generated";
    newplayer(false);
    playlevel(5);
    int slot = 0, place = 0, kind = 0;
    auto inflight = [&] {
        slot = place = kind = 0;
        for (int s = 1; s <= 20 && !slot; ++s)
            for (int k = 1; k <= 3 && !slot; ++k)
                if (ordsize[1][s] > 0 && pofserve[1][s][k] == 1 && pof[1][s][k] > 0 && pof[1][s][k] < 100)
                    slot = s, place = k, kind = pof[1][s][k];
    };
    // A quit whose save catches an item in flight: the flights are long
    // enough that one sent as the close box is pressed is still on its way
    // when Quit is clicked.
    for (int tries = 0; tries < 40 && slot == 0; ++tries) {
        ASSERT_TRUE(playuntil([] { return show == game && Underway::now().flying && !Underway::now().between; }, 4000));
        Board saved;
        ASSERT_TRUE(closeandquit(saved, inflight));
        shutdown();
        if (slot != 0) break;
        ASSERT_TRUE(startup());
        playlevel(5);
        ASSERT_TRUE(boardstands());
    }
    ASSERT_NE(slot, 0) << "no save caught an item in flight";

    ASSERT_TRUE(startup());
    ASSERT_EQ(pof[1][slot][place], kind) << "saved as still wanted, an item on its way";
    ASSERT_EQ(pofserve[1][slot][place], 1);
    playlevel(5);
    ASSERT_TRUE(boardstands());
    EXPECT_EQ(pof[1][slot][place], kind + 100) << "landed as it would have";
    std::vector<std::string> faults;
    EXPECT_GE(playtothewin(20000, faults), 1) << "the level was not won";
}

// A board saved just after a clear, while the slots of the items it took
// are still free and their replacements wait above the board (nothing
// falls while the quit popup is up), comes back as saved, moss and stones
// included, and the level is won. Before, a free slot among the first ten
// refused the board: the cleared moss came back.
TEST_F(LevelResume, ABoardSavedJustAfterAClearComesBackAsSaved)
{
    if (!startup()) GTEST_SKIP() << "boards not generated";
    newplayer(false);
    playlevel(5);
    auto hole = [] {
        if (show != game || Underway::now().between) return false;
        for (int i = 1; i <= 10; ++i)
            if (itema[i] == 0) return true;
        return false;
    };
    ASSERT_TRUE(playuntil(hole, 4000)) << "no clear left a free slot among the first items";
    const int moss = mosscount;
    ASSERT_LT(moss, maxmoss) << "some moss cleared already";
    Board saved;
    ASSERT_TRUE(closeandquit(saved));
    shutdown();

    ASSERT_TRUE(startup());
    playlevel(5);
    ASSERT_TRUE(boardstands());
    const Board back = Board::live();
    EXPECT_EQ(back.items, saved.items);
    EXPECT_EQ(back.cells, saved.cells);
    EXPECT_EQ(back.orders, saved.orders);
    oneframe();
    EXPECT_EQ(mosscount, moss) << "the moss left at the save";
    std::vector<std::string> faults;
    EXPECT_EQ(playtothewin(20000, faults), leveltaskcount[5] - playertask[1] + 1) << "the level was not won";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// A level of three boards left at each of its clipboards, through the close
// box and, while the finished board slides out, through the in-game menu's
// ways out: the next start goes on with the next board, built afresh, and
// the level is won with every board played once, its points counted once.
TEST_F(LevelResume, ALevelLeftBetweenTwoBoardsGoesOnWithTheNext)
{
    enum Way { quit, menumap, menumain };
    struct Case {
        const char* why;
        int next;   // the board whose clipboard is up, or which the sliding one leads to
        Way way;
    } cases[] = {
        {"the clipboard before board 2, the close box", 2, quit},
        {"the clipboard before board 3, the close box", 3, quit},
        {"board 1 sliding out, the in-game menu's map", 2, menumap},
        {"board 2 sliding out, the in-game menu's main menu", 3, menumain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (!freshlevel(5)) GTEST_SKIP() << "boards not generated";
        if (c.way == quit) {
            ASSERT_TRUE(playuntil(
                [&] { return show == game && ingameshow == popclipboard && ingame == 16 && playertask[1] == c.next; },
                12000));
        } else {
            ASSERT_TRUE(playuntil([&] { return show == game && taskdir == 2 && boarddone == c.next - 1; }, 12000));
        }
        const int banked = playerpoints[1];
        const int time = playertime[1];
        ASSERT_TRUE(leave(c.way == quit ? Leave::quit : c.way == menumap ? Leave::map : Leave::menu));
        EXPECT_EQ(adload[1], 1);
        EXPECT_EQ(playertask[1], c.next);
        shutdown();

        ASSERT_TRUE(startup());
        EXPECT_EQ(playerpoints[1], banked);
        EXPECT_NEAR(playertime[1], time, 1) << "the level's time goes on";
        playlevel(5);
        ASSERT_TRUE(boardstands());
        EXPECT_EQ(playertask[1], c.next) << "goes on with the next board";
        EXPECT_EQ(mosscount, maxmoss) << "built afresh from its file";
        EXPECT_GT(maxmoss, 0);
        EXPECT_EQ(playerordercount[1], 0);
        EXPECT_EQ(playerpoints[1], banked) << "the finished boards' points counted once";
        std::vector<std::string> faults;
        EXPECT_EQ(playtothewin(20000, faults), 3 - c.next + 1) << "each board left played once";
        for (const std::string& f : faults) ADD_FAILURE() << f;
        EXPECT_GT(playerlevelrank[1][5], 0);
        shutdown();
    }
}

// The clipboard's button builds the next board, and the clipboard then
// fades out over it for some frames; a resumed level's board is built under
// its clipboard too. A save in those frames (the focus lost, the quit popup
// opening), with the program ending there unanswered, keeps the level to go
// on with that board as it stood, the boards done and their points counted
// once. Before, it was written with no level to resume: the next start
// played the level from its first board again and counted those boards a
// second time.
TEST_F(LevelResume, ALevelSavedWhileItsClipboardFadesOutGoesOnWithThatBoard)
{
    enum class Save { focus, close };
    struct Case {
        const char* why;
        bool resumed;   // the level was saved on board 2 and resumed, its board built under the clipboard
        Save how;
    } cases[] = {
        {"a fresh level's second board, the focus lost", false, Save::focus},
        {"a fresh level's second board, the close box", false, Save::close},
        {"a resumed level's board, the focus lost", true, Save::focus},
        {"a resumed level's board, the close box", true, Save::close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (!freshlevel(5)) GTEST_SKIP() << "boards not generated";
        auto fading = [] {
            return show == game && ingameshow == popclipboard && ingamedir == 2 && ingame > 0 && boardbuilt == 1 &&
                   playertask[1] == 2;
        };
        if (c.resumed) {
            ASSERT_TRUE(playuntil([&] { return fading() && ingame < 8; }, 12000));
            ASSERT_TRUE(playuntil([] { return show == game && ingame == 0 && playerordercount[1] >= 2; }, 4000));
            Board first;
            ASSERT_TRUE(closeandquit(first));
            shutdown();
            ASSERT_TRUE(startup());
            ASSERT_EQ(adload[1], 1);
            playlevel(5);
        }
        ASSERT_TRUE(playuntil(fading, 12000)) << "the clipboard fading out over board 2";
        const Board saved = Board::live();
        const int banked = playerpoints[1];
        ASSERT_GT(banked, 0) << "board 1's points, banked as they came";
        if (c.how == Save::focus) {
            InjectFocus(false);
            oneframe();
            ASSERT_EQ(pause_, 1);
        } else {
            InjectClose();
            oneframe();
            ASSERT_EQ(ingameshow, popquit);
        }
        shutdown();   // the program ends with no answer

        ASSERT_TRUE(startup());
        EXPECT_EQ(adload[1], 1) << "saved to go on";
        EXPECT_EQ(playertask[1], 2);
        EXPECT_EQ(playerpoints[1], banked);
        playlevel(5);
        ASSERT_TRUE(boardstands());
        EXPECT_EQ(playertask[1], 2) << "goes on with board 2";
        EXPECT_EQ(playerpoints[1], banked) << "board 1 not played again";
        const Board back = Board::live();
        EXPECT_EQ(back.items, saved.items) << "the board as it stood";
        EXPECT_EQ(back.cells, saved.cells);
        EXPECT_EQ(back.orders, saved.orders);
        EXPECT_EQ(back.served, saved.served);
        EXPECT_EQ(back.points, saved.points);
        std::vector<std::string> faults;
        EXPECT_EQ(playtothewin(20000, faults), 2) << "boards 2 and 3 played once";
        for (const std::string& f : faults) ADD_FAILURE() << f;
        EXPECT_GT(playerlevelrank[1][5], 0);
        shutdown();
    }
}

// A level whose last board is done, left at any moment from the last clear
// through the win sequence and by any way out, is won as the win's map
// button wins it: the medal, a trophy the sequence would have given, the
// road moved on (only for the newest level), the profile written; once,
// and where the win buttons lead the next start begins.
TEST_F(LevelResume, ALevelLeftOnceItsLastBoardIsDoneIsWonOnce)
{
    enum At { slideout, lastclipboard, winsequence };
    struct Case {
        const char* why;
        int level;
        bool older;    // an older level replayed: the road stays
        At at;
        int winrun;    // with winsequence: the frame of the sequence
        Leave way;
        bool trophy;   // trophy 8 still to win (level 7 and later give it)
        int nextlevel; // where the road stands after
    } cases[] = {
        {"one board, sliding out, the in-game menu's map, a trophy", 7, false, slideout, 0, Leave::map, true, 11},
        {"one board, before the medal, the close box", 7, false, winsequence, 122, Leave::quit, false, 11},
        {"one board, before the trophy test, the close box, a trophy", 7, false, winsequence, 1, Leave::quit, true, 11},
        {"one board, after the medal, the close box, a trophy won", 7, false, winsequence, 340, Leave::quit, true, 11},
        {"three boards, the last clipboard, the close box", 5, false, lastclipboard, 0, Leave::quit, false, 6},
        {"three boards, sliding out, the in-game menu's main menu", 5, false, slideout, 0, Leave::menu, false, 6},
        {"an older level, sliding out, the in-game menu's map", 5, true, slideout, 0, Leave::map, false, 9},
        {"an older level, after the medal, the close box", 5, true, winsequence, 200, Leave::quit, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (!startforthewin(c.level, c.trophy, c.older)) GTEST_SKIP() << "boards not generated";
        bool there = false;
        if (c.at == slideout)
            there = playuntil([] { return show == game && levelfinished() && taskdir == 2 && ingame == 0; }, 12000);
        else if (c.at == lastclipboard)
            there = playuntil(
                [] { return show == game && levelfinished() && ingameshow == popclipboard && ingame == 16; }, 12000);
        else
            there = playuntil([&] { return show == game && winrun == c.winrun; }, 12000);
        ASSERT_TRUE(there);
        const int banked = playerpoints[1];
        const int medal = winrun >= 200 ? medal_of(daytime) : medal_of(daytimesoll);
        ASSERT_TRUE(leave(c.way));
        EXPECT_EQ(playernextlevel[1], c.nextlevel);
        shutdown();
        expectwononce(c.level, medal, banked, c.older ? c.level : c.nextlevel, c.nextlevel, c.trophy);
    }
}

// The quit popup opening and the game losing the focus save the player, and
// the program may end there with no answer (the desktop logs out with the
// popup up, the paused game is killed). A level whose last board is done
// by then (sliding out, or in the win sequence) is saved won, as the quit
// popup's Quit would save it, and the game itself goes on as it stands:
// the next start finds the level won with its points banked once, where
// before it found the level unplayed and counted its points a second time.
// A player who stays (Stay, or the pause overlay clicked once the focus is
// back) sees the sequence on, its trophy too, and its button counts the
// level once.
TEST_F(LevelResume, ALevelWhoseLastBoardIsDoneIsSavedWonBeforeThePlayerAnswers)
{
    enum class Pause { close, focus };
    struct Case {
        const char* why;
        int level;
        int winrun;   // the frame of the sequence; -1 while the last board slides out
        Pause how;
        bool stay;    // the player answers and goes on, else the program ends
        bool trophy;  // trophy 8 still to win (level 7 and later give it)
        int nextlevel;
    } cases[] = {
        {"one board, sliding out, the close box, the program ends", 7, -1, Pause::close, false, true, 11},
        {"one board, sliding out, the focus lost, the program ends", 7, -1, Pause::focus, false, true, 11},
        {"one board, before the medal, the focus lost, the program ends", 7, 130, Pause::focus, false, false, 11},
        {"three boards, the last sliding out, the close box, the program ends", 5, -1, Pause::close, false, false, 6},
        {"one board, sliding out, the close box, Stay, the win button", 7, -1, Pause::close, true, true, 11},
        {"one board, sliding out, the focus lost and back, the win button", 7, -1, Pause::focus, true, true, 11},
        {"three boards, after the medal, the close box, Stay, the win button", 5, 201, Pause::close, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (!startforthewin(c.level, c.trophy)) GTEST_SKIP() << "boards not generated";
        ASSERT_TRUE(playuntil(
            [&] {
                if (show != game || ingame != 0) return false;
                return c.winrun < 0 ? levelfinished() && taskdir == 2 : winrun == c.winrun;
            },
            12000));
        const int banked = playerpoints[1];
        const int medal = winrun >= 200 ? medal_of(daytime) : medal_of(daytimesoll);
        const int rank = playerlevelrank[1][c.level];   // the sequence records its medal from frame 200
        if (c.how == Pause::close) {
            InjectClose();
            oneframe();
            ASSERT_EQ(ingameshow, popquit);
        } else {
            InjectFocus(false);
            oneframe();
            ASSERT_EQ(pause_, 1);
        }
        // The game goes on as it stood: nothing of the win given yet.
        EXPECT_EQ(adlevel[1], c.level);
        EXPECT_EQ(playernextlevel[1], c.level);
        EXPECT_EQ(playerlevelrank[1][c.level], rank);
        EXPECT_EQ(playerpoints[1], banked);
        EXPECT_EQ(playertrophyrun[1][8], c.trophy ? 0 : 20);
        EXPECT_GT(playertask[1], 0);

        if (c.stay) {
            if (c.how == Pause::close) {
                for (int i = 0; i < 40 && ingame < 16; ++i) oneframe();
                click_at(hwidth - 82, hheight + 173);
                for (int i = 0; i < 40 && ingame > 0; ++i) oneframe();
                ASSERT_EQ(ingame, 0) << "Stay closed the popup";
            } else {
                InjectFocus(true);
                frames(3);
                click_at(hwidth, hheight);
                ASSERT_EQ(pause_, -1) << "the overlay clicked";
            }
            int shown = 0;
            ASSERT_TRUE(playuntil(
                [&] {
                    shown = std::max(shown, trophywin);
                    return show == game && autoplay_atwin();
                },
                3000))
                << "the sequence goes on to its buttons";
            EXPECT_EQ(shown, c.trophy ? 8 : 0) << "the sequence's trophy shown";
            ASSERT_TRUE(playuntil([] { return show != game || winrun >= 600; }, 200)) << "the win button";
            frames(5);
        }
        shutdown();
        expectwononce(c.level, medal, banked, c.nextlevel, c.nextlevel, c.trophy);
    }
}

// The board goes on under the popup a player leaves by (the close box's
// quit popup, the in-game menu) while the task step waits for the popup to
// close: an item on its way serves the board's last order, and the board is
// done when the player answers. It counts as done: the last board wins the
// level, an earlier one leaves the level to go on with the next board.
// Before, the finished board was saved, came back only to slide out at once,
// and was dropped unwon when another level was started first.
TEST_F(LevelResume, ABoardDoneUnderThePopupLeftByCountsAsDone)
{
    struct Case {
        const char* why;
        int level, seed, board;   // the board that is done under the popup
        bool flying;              // the popup opens while its last item flies, else in the frame it is done
        Leave way;
    } cases[] = {
        {"the last item flies, the close box, Quit a moment later", 7, 11, 1, true, Leave::quit},
        {"the close box in the very frame the board is done", 7, 11, 1, false, Leave::quit},
        {"the last item flies, the in-game menu's map", 7, 11, 1, true, Leave::map},
        {"board 1 of 3, the last item flies, the close box", 5, 1, 1, true, Leave::quit},
    };
    std::tuple<int, int, int> firstrun{};   // its level, seed and board
    std::vector<bool> lastflies;            // of the first run, frame by frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        seed = c.seed;
        // A first run of the level finds the moment: the frame the task step
        // finds the board done, and before it the frames in which the board's
        // last order waits only for an item on its way.
        if (firstrun != std::make_tuple(c.level, c.seed, c.board)) {
            firstrun = {c.level, c.seed, c.board};
            lastflies.clear();
            std::filesystem::remove_all(xdg);
            if (!startup()) GTEST_SKIP() << "boards not generated";
            newplayer(false);
            playlevel(c.level);
            for (int f = 0; f < 12000 && !(show == game && taskdir == 2 && boarddone == c.board); ++f) {
                play();
                lastflies.push_back(show == game && boardbuilt == 1 && taskdir == 0 && mosscount <= 0 &&
                                    playerordercount[1] == omax - 1 && Underway::now().flying);
            }
            ASSERT_EQ(boarddone, c.board) << "the first run did not finish the board";
            shutdown();
        }
        const int done = static_cast<int>(lastflies.size()) - 1;   // found done in frame `done`
        int moment = done - 1;
        if (c.flying) {
            while (moment >= 0 && !lastflies[moment]) moment -= 1;
            ASSERT_GE(moment, 0) << "no item flew to the last order";
            while (moment > 0 && lastflies[moment - 1]) moment -= 1;
        }

        std::filesystem::remove_all(xdg);
        ASSERT_TRUE(startup());
        newplayer(false);
        playlevel(c.level);
        for (int f = 0; f <= moment; ++f) play();
        ASSERT_EQ(taskdir, 0);
        const bool last = c.board == leveltaskcount[c.level];
        // Answered once the board is done under the popup, unseen by the task step.
        ASSERT_TRUE(leave(c.way, [] { return mosscount <= 0 && playerordercount[1] >= omax && taskdir == 0; }));
        shutdown();

        ASSERT_TRUE(startup());
        if (last) {
            EXPECT_EQ(adload[1], 0) << "nothing left to resume";
            EXPECT_EQ(playertask[1], 0);
            EXPECT_GT(adlevel[1], c.level) << "the road moved on";
            EXPECT_GT(playerlevelrank[1][c.level], 0) << "no medal";
            shutdown();
            continue;
        }
        EXPECT_EQ(adload[1], 1);
        EXPECT_EQ(playertask[1], c.board + 1) << "saved to go on with the next board";
        EXPECT_TRUE(std::all_of(itemloada[1] + 1, itemloada[1] + 201, [](int a) { return a == 0; }))
            << "no board saved";
        playlevel(c.level);
        ASSERT_TRUE(boardstands());
        EXPECT_EQ(playertask[1], c.board + 1);
        EXPECT_EQ(mosscount, maxmoss) << "built afresh from its file";
        std::vector<std::string> faults;
        EXPECT_EQ(playtothewin(20000, faults), leveltaskcount[c.level] - c.board) << "each board left played once";
        for (const std::string& f : faults) ADD_FAILURE() << f;
        EXPECT_GT(playerlevelrank[1][c.level], 0) << "no medal";
        shutdown();
    }
}

// The close box over a popup, and the quit popup closed again with Escape
// or its Stay button: the popup it covered comes back as it was. Over the
// clipboard at the start of a level, its button then builds the first board
// (before, the clipboard was gone and an empty board counted as done); the
// help dialog comes back on the page it showed.
TEST_F(LevelResume, TheQuitPopupClosedAgainGivesBackThePopupItCovered)
{
    struct Case {
        const char* why;
        int covered;
        bool stay;   // the Stay button, else Escape
    } cases[] = {
        {"the clipboard, Escape", popclipboard, false},
        {"the clipboard, Stay", popclipboard, true},
        {"the help dialog on its second page, Escape", pophelp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(xdg);
        if (!startup()) GTEST_SKIP() << "boards not generated";
        newplayer(false);
        helpon = c.covered == pophelp ? 1 : 0;
        playlevel(5);
        ASSERT_TRUE(playuntil([&] { return show == game && ingameshow == c.covered && ingame == 16; }, 400));
        if (c.covered == pophelp) helpppage = 2;
        InjectClose();
        oneframe();
        ASSERT_EQ(ingameshow, popquit);
        frames(16);
        if (c.stay) {
            click_at(hwidth - 82, hheight + 173);
        } else {
            InjectKey(27, true);
            frames(4);   // a press as a person makes it, over a few frames
            InjectKey(27, false);
        }
        oneframe();
        EXPECT_EQ(ingameshow, c.covered) << "the covered popup is back";
        EXPECT_EQ(ingamedir, 1);
        frames(25);   // past a double click's time: a click on Stay holds the next ones back that long
        EXPECT_EQ(ingameshow, c.covered) << "and stays: the key that closed the quit popup is not taken again";
        if (c.covered == pophelp) {
            EXPECT_EQ(helpppage, 2);
        } else {
            EXPECT_EQ(playertask[1], 1);
            EXPECT_EQ(boardbuilt, 0);
            click_at(hwidth, hheight - 12 + 238);
            oneframe();
            EXPECT_EQ(boardbuilt, 1) << "the clipboard's button built the first board";
            EXPECT_GT(omax, 0);
            std::vector<std::string> faults;
            EXPECT_EQ(playtothewin(20000, faults), 3) << "every board played";
            for (const std::string& f : faults) ADD_FAILURE() << f;
        }
        shutdown();
    }
}

// The runner's `--level` plays in the adventure, as the menu leaves the
// game: a level quit through the close box in one run keeps its board in
// the profile, and the next run resumes it and wins it, also with an item
// in flight at the quit (level 5 on seed 1 has one at frame 1900).
TEST_F(LevelResume, TheRunnersLevelQuitAndResumedIsWon)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-005-1.lvl"))
        GTEST_SKIP() << "boards not generated";
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", run + "/data");
    write_bytes(run + "/quit.txt", "1900 close\n1903 move 594 557\n1904 press left\n1905 release left\n");
    const RunResult quit = run_headless(run, xdg, "--nodraw --seed 1 --level 5 --autoplay --input quit.txt --frames 2100");
    ASSERT_EQ(quit.exit_code, 0) << quit.errors;
    EXPECT_LT(state_value(quit.state, "frames_run"), 2000) << "the quit ended the run";

    // The profile: the level marked to resume, its board saved with it
    // (the first ten items at least, as the board set-up asks).
    const std::string profile = read_bytes(userfolder() + "/players1.ppp");
    auto at = [&](int n) {
        const size_t b = static_cast<size_t>(n) * 4;
        if (b + 4 > profile.size()) return -12345;
        return static_cast<int>(static_cast<uint8_t>(profile[b]) | static_cast<uint8_t>(profile[b + 1]) << 8 |
                                static_cast<uint8_t>(profile[b + 2]) << 16 | static_cast<uint8_t>(profile[b + 3]) << 24);
    };
    EXPECT_EQ(at(5), 1) << "adload";
    const int board = 31 + 120 + 8 + 60 + 2 + 20 * 19;   // the saved board's first int
    for (int n = 1; n <= 10; ++n) EXPECT_GE(at(board + (n - 1) * 5 + 4), 1) << "saved item " << n;

    const RunResult resumed = run_headless(run, xdg, "--nodraw --seed 1 --level 5 --autoplay --frames 12000");
    ASSERT_EQ(resumed.exit_code, 0) << resumed.errors;
    EXPECT_EQ(state_value(resumed.state, "winrun"), 600) << resumed.state;
    EXPECT_GT(state_value(resumed.state, "medal"), 0);
}

// A profile damaged in its saved level, as a file may be (a record zeroed,
// a value changed), is refused with one line and its board played afresh:
// each damage below once left a level that never ended, with no word.
// Beside them, the saves as play wrote them, and two moments play writes
// too (an item that arrived at its order in the frame of the save, an
// order a power-up served just before it), are taken as saved. Every one
// of them is won.
TEST_F(LevelResume, ADamagedSavedLevelIsRefusedAndPlayedAfresh)
{
    struct Case {
        const char* why;
        int level;
        bool refused;
        std::function<bool(Profile&)> damage;   // false: the save holds nothing to damage so
    };
    auto item = [](int field, int by) {
        return [=](Profile& f) {
            const int n = f.stacked();
            f.rec(n, field) += by;
            return n > 0;
        };
    };
    auto kind = [](int k) {
        return [=](Profile& f) {
            const int n = f.stacked();
            f.rec(n, 4) = k;
            return n > 0;
        };
    };
    auto place = [](int to, int served) {
        return [=](Profile& f) {
            const auto [s, k] = f.wanting();
            f.want(s, k) = to < 0 ? f.want(s, k) - to : to;
            f.served(s, k) = served;
            return s > 0;
        };
    };
    const Case cases[] = {
        {"level 104 as saved", 104, false, [](Profile&) { return true; }},
        {"an item arrived at its order in the frame of the save", 104, false, place(-100, 1)},
        {"a shown order served by a power-up", 104, false,
         [](Profile& f) {
             for (int s = 1; s <= 20; ++s)
                 if (f.ord(s, 0) > 0 && f.ord(s, 3) > 0) {
                     for (int k = 1; k <= 3; ++k) f.want(s, k) = 0;
                     return true;
                 }
             return false;
         }},
        {"an item zeroed", 104, true,
         [](Profile& f) {
             const int n = f.stacked();
             for (int field = 0; field < 5; ++field) f.rec(n, field) = 0;
             return n > 0;
         }},
        {"an item a pixel lower", 104, true, item(3, 1)},
        {"an item in the next column", 104, true, item(2, 48)},
        {"an item copied into a free slot", 104, true,
         [](Profile& f) {
             const int n = f.stacked(), m = f.freerecord();
             for (int field = 2; field < 5; ++field) f.rec(m, field) = f.rec(n, field);
             return n > 0 && m > 0;
         }},
        {"a stone on a cell without one", 104, true, kind(7)},
        {"a floor marker on a cell", 104, true, kind(999)},
        {"kind 18", 104, true, kind(18)},
        {"an order wanting a kind the board does not deal", 104, true, place(6, 0)},
        {"an arrival marked where no item was on its way", 104, true, place(-100, 0)},
        {"an open order closed with kinds left", 104, true,
         [](Profile& f) {
             const int s = f.wanting().first;
             f.ord(s, 0) = 0;
             return s > 0;
         }},
        {"an empty slot opened wanting nothing", 104, true,
         [](Profile& f) {
             for (int s = 1; s <= 20; ++s)
                 if (f.ord(s, 0) == 0) {
                     f.ord(s, 0) = 3;
                     return true;
                 }
             return false;
         }},
        {"moss where there is no cell", 104, true,
         [](Profile& f) {
             f.rec(200, 0) = 1;
             return true;
         }},
        {"level 15 as saved, with its stones", 15, false, [](Profile&) { return true; }},
        {"every second item of level 15 zeroed, floor markers among them", 15, true,
         [](Profile& f) {
             int used = 0;
             for (int n = 1; n <= 200; ++n)
                 if (f.rec(n, 4) != 0 && used++ % 2 == 1)
                     for (int field = 0; field < 5; ++field) f.rec(n, field) = 0;
             return used > 0;
         }},
    };
    std::map<int, std::string> saves;   // level -> the profile its quit wrote
    for (const int level : {104, 15}) {
        if (!generated()) GTEST_SKIP() << "boards not generated";
        int f = 0;
        saves[level] = quitwhen(level, [&] { return ++f > 600; });
        ASSERT_FALSE(saves[level].empty());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Profile f(saves[c.level]);
        ASSERT_TRUE(c.damage(f)) << "the save has nothing of the kind";
        resumeandwin(c.level, f.bytes(), c.refused);
    }
}

// The farm's water tower, once built, deals 1 or 2 where kind 5 was dealt,
// for new items and new orders alike. A level saved while its orders still
// waited for 5s and resumed once the tower stands comes back with all its
// progress: a place still waiting for a 5 wants 1 or 2, as a place drawn
// now would, and the 5s on the board stay. Before, its board ran out of 5s
// and an order could wait for ever. The saved-level check follows the
// tower the other way too: without it, an order wanting the 1 or the 2
// that no animal of the board orders is damage, refused and played afresh.
TEST_F(LevelResume, ALevelSavedBeforeTheWaterIsBuiltIsFinishedAfter)
{
    struct Case {
        const char* why;
        int level;
        bool water;     // the tower built between the save and the resume
        bool damaged;   // an order's place set to the 1 or 2 the board's animals do not order
        bool refused;
    } cases[] = {
        {"orders waiting for 5s, the water built since", 12, true, false, false},
        {"an order for a kind the board deals only beside the water, no water", 51, false, true, true},
        {"the same order once the water stands", 51, true, true, false},
    };
    auto waiting5 = [](Profile& f) {
        int n = 0;
        for (int s = 1; s <= 20; ++s)
            for (int k = 1; k <= 3 && f.ord(s, 0) > 0; ++k) n += f.want(s, k) == 5 && f.served(s, k) == 0;
        return n;
    };
    std::map<int, std::string> saves;   // level -> the profile its quit wrote
    std::map<int, int> otherkind;       // level -> 1 or 2, whichever its animals do not order
    for (const int level : {12, 51}) {
        if (!generated()) GTEST_SKIP() << "boards not generated";
        int f = 0;
        auto waits5 = [&] {
            for (int s = 1; s <= 20; ++s)
                for (int k = 1; k <= 3 && ordsize[1][s] > 0; ++k)
                    if (pof[1][s][k] == 5 && pofserve[1][s][k] == 0) return true;
            return false;
        };
        saves[level] = quitwhen(level, [&] { return ++f > 300 && waits5(); },
                                [&] { otherkind[level] = food[5] != 1 ? 0 : food[1] == 0 ? 1 : food[2] == 0 ? 2 : 0; });
        ASSERT_FALSE(saves[level].empty());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Profile f(saves[c.level]);
        if (c.damaged) {
            ASSERT_GT(otherkind[c.level], 0) << "the board deals no 5, or its animals order both 1 and 2";
            const auto [s, k] = f.wanting();
            ASSERT_GT(s, 0);
            f.want(s, k) = otherkind[c.level];
            f.served(s, k) = 0;
        }
        const int fives = waiting5(f);
        ASSERT_GT(fives, 0) << "the save has no order waiting for a 5";
        auto water = [&] {
            if (c.water) playerbg0elrun[1][bg0el_well] = playerbg0elrun[1][bg0el_water] = 2;   // as the buy popup builds it
        };
        resumeandwin(c.level, f.bytes(), c.refused, water, [&] {
            int still5 = 0, now12 = 0;
            for (int s = 1; s <= 20; ++s)
                for (int k = 1; k <= 3 && ordsize[1][s] > 0; ++k) {
                    if (pof[1][s][k] == 5 && pofserve[1][s][k] == 0) still5 += 1;
                    if (f.want(s, k) == 5 && f.served(s, k) == 0 && (pof[1][s][k] == 1 || pof[1][s][k] == 2))
                        now12 += 1;
                }
            EXPECT_EQ(still5, 0) << "no place waits for a 5 beside the water";
            EXPECT_EQ(now12, fives) << "each wants 1 or 2";
        });
    }
}

}  // namespace
