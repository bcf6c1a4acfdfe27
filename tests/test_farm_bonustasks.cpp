// The farm's bonus tasks on the generated levels, through the real start-up
// and frame loop, for a player whose profile file (written here, read by the
// game) owns the farm buildings: where each task stands, what a click on its
// objects is worth, the reset at every new board (the hive's colour stays
// for the level), the honey paid out while a board slides away, the rare sky
// sheep, and each task's help, shown once per player, also after a restart.
//
// Levels used: 2 (background set 1, hens among its customers), 31 (set 7,
// three boards), 32 (set 7). The tasks' long waits (eggs ripening over 450
// frames, apples growing 1 in 3000 a frame, the scarecrow charging over 730)
// are passed with the animal frame alone, which runs every task as the game
// screen does, without the cost of drawing the board and the screen; clicks
// and board changes go through whole frames.

#include <cmath>
#include "support/frame_support.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/farmbuildings.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"

namespace {

// A profile file as the game writes it: 1,601 little-endian ints, the name's
// length and its bytes.
struct Profile {
    std::vector<int> buildings;
    int helps = 1;   // the four help flags
    // Honey stored in the hive for the level in progress, level 31, saved to
    // be resumed before its first board stood (as an older game saved it):
    // a level not saved to resume is dropped, honey and all, when a level
    // is started.
    int honey = 0;

    std::string bytes() const
    {
        std::string b(6408, '\0');
        auto put = [&](int index, int v) {
            for (int k = 0; k < 4; ++k) b[4 * index + k] = char((uint32_t(v) >> (8 * k)) & 0xFF);
        };
        put(0, 1);        // match3set
        put(2, 1);        // game type: casual
        put(4, 3);        // board input
        put(6, 1);        // trials
        put(8, -9999);    // id
        put(10, 1);       // help
        if (honey > 0) {
            put(3, 31);   // adlevel
            put(5, 1);    // adload
            put(13, honey);
        }
        for (int f = 27; f <= 30; ++f) put(f, helps);   // tree, egg, scarecrow, bee helps
        for (int e : buildings) put(160 + 2 * (e - 1), 50);
        const std::string name = "Farmer";
        put(1601, int(name.size()));
        return b + name;
    }
};

class BonusTasksTest : public GameOnDataTest {
protected:
    void TearDown() override
    {
        freeanimals();
        GameOnDataTest::TearDown();
    }

    std::string profilefile() const { return userfolder() + "/players1.ppp"; }

    // Slot 1's profile file is written and read back by the game.
    void own(const Profile& p)
    {
        write_bytes(profilefile(), p.bytes());
        loadplayers(0);
        aktplayer = 1;
        ASSERT_EQ(player[1], u"Farmer");
    }

    // Level `lev` from its start until the board is in play (from gamerun
    // 151 on, the frame after it).
    bool play(int lev)
    {
        playlevel(lev);
        if (!run_until_gamerun(151)) return false;
        oneframe();
        return gameprogress == 1;
    }

    // Frames until `done` holds, at most n; true when it held.
    template <typename F>
    bool until(int n, F done)
    {
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            oneframe();
        }
        return done();
    }

    // The board is played out: its moss cleared and its orders served. It
    // slides away and the next one is built; true once that happened.
    bool nextboard()
    {
        const int task = playertask[1];
        for (int c = 1; c <= 200; ++c) cellmoss[c] = 0;
        playerordercount[1] = omax;
        return until(300, [&] { return playertask[1] == task + 1 && taskdir != 2; });
    }

    // The game is shut down as a player would quit it, and started again on
    // the same per-user folder.
    void restart()
    {
        freeanimals();
        release_game_pictures();
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }

    void closepopup()
    {
        ingamedir = 2;
        until(40, [] { return ingame == 0; });
    }

    // n frames of the farm alone: the animal frame that runs the tasks, with
    // the board in the state the last whole frame left (in play).
    void farm(int n)
    {
        for (int i = 0; i < n; ++i) {
            ++frame;
            drawanimals();
        }
    }
    // Farm frames until `done` holds, at most n; the number run, -1 if it
    // never held.
    template <typename F>
    int farmuntil(int n, F done)
    {
        for (int i = 0; i < n; ++i) {
            if (done()) return i;
            farm(1);
        }
        return done() ? n : -1;
    }

    // Where the scarecrow, the tree and the hive stand at the test's width.
    int scarecrowx() const { return width == 1024 ? 70 : 220; }
    int hivex() const { return width == 1366 ? 204 : (width == 1280 ? 161 : 100); }

    static int firstlive(const int* t, int n)
    {
        for (int i = 1; i <= n; ++i)
            if (t[i] > 0) return i;
        return 0;
    }
    static int henorders()
    {
        int n = 0;
        for (int s = 1; s <= 20; ++s) n += ordsize[1][s] > 0 && ordwait[1][s] > 0 && playerorderclient[1][s] == hen;
        return n;
    }

    int points() const { return playerpoints[1]; }
    static int live(const int* t, int n) { return int(std::count_if(t + 1, t + n + 1, [](int v) { return v > 0; })); }
    static int puffs() { return live(cloudr, 30); }
    static int chicks()
    {
        int n = 0;
        for (int i = 1; i <= maxanimal; ++i) n += animal[i] == chick && animal_order[i] == 0;
        return n;
    }
};


TEST_F(BonusTasksTest, EachTaskStandsOnlyWhereItsBuildingSetAndLevelAllow)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    struct Case {
        int level;
        std::vector<int> buildings;
        int tree, scarecrow, hive;
        const char* why;
    };
    const Case cases[] = {
        {2, {bg0el_tree2, bg0el_tree3, bg0el_tree4, bg0el_scarecrow, bg0el_hive}, 0, 0, 0, "no first apple tree"},
        {2, {bg0el_tree1}, 1, 0, 0, "the first apple tree alone"},
        {2, {bg0el_tree1, bg0el_scarecrow, bg0el_hive}, 1, 1, 0, "tree and scarecrow on set 1"},
        {31, {bg0el_tree1, bg0el_scarecrow, bg0el_hive}, 0, 0, 1, "the hive on set 7"},
        {32, {bg0el_tree1, bg0el_scarecrow}, 0, 0, 0, "set 7 without the hive"},
    };
    for (const Case& c : cases) {
        own({c.buildings});
        // The scarecrow shows by charging, which needs the board in play.
        if (c.level == 2) {
            ASSERT_TRUE(play(c.level)) << c.why;
            farm(10);
            EXPECT_EQ(scarecrowfill > 0, c.scarecrow == 1) << c.why;
        } else {
            playlevel(c.level);
            ASSERT_TRUE(run_until_gamerun(40)) << c.why;
        }
        EXPECT_EQ(treeactive, c.tree) << c.why;
        EXPECT_EQ(hiveactive, c.hive) << c.why;
        EXPECT_EQ(ingame, 0) << c.why << ": no help while the flags say shown";
    }
    // Level 1 has no hive, even on set 7.
    for (int t = 1; t <= 3; ++t) leveltaskbg[1][t] = 7;
    own({{bg0el_hive}});
    playlevel(1);
    ASSERT_TRUE(run_until_gamerun(40));
    EXPECT_EQ(parastage, 7);
    EXPECT_EQ(hiveactive, 0);
}

TEST_F(BonusTasksTest, HensLayEggsOnlyWithTheHenFoodBuiltAClickPicksOneAndTheRestHatch)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({});
    ASSERT_TRUE(play(2));
    ASSERT_TRUE(until(300, [] { return henorders() > 0; }));
    farm(1500);
    EXPECT_EQ(live(eggrun, maxegg), 0) << "no hen food, no egg";

    own({{bg0el_henfood}});
    ASSERT_TRUE(play(2));
    ASSERT_TRUE(until(300, [] { return henorders() > 0; }));
    ASSERT_GE(farmuntil(5000, [] { return live(eggrun, maxegg) > 0; }), 0);
    int j = firstlive(eggrun, maxegg);
    // Laid at its hen's feet, 16 pixels below the order's place.
    bool athen = false;
    for (int s = 1; s <= 20; ++s)
        if (playerorderclient[1][s] == hen && ordwait[1][s] > 0 && eggy[j] == ordy[1][s] + 16) athen = true;
    EXPECT_TRUE(athen);

    // It ripens for 450 frames of play (the one it was laid in is the first)
    // and hatches into a chick.
    int chicks0 = chicks();
    EXPECT_EQ(farmuntil(500, [&] { return eggrun[j] == 0; }), 449);
    EXPECT_EQ(chicks(), chicks0 + 1);

    // A click picks the next one for 5 points, and no chick comes of it.
    ASSERT_GE(farmuntil(5000, [] { return live(eggrun, maxegg) > 0; }), 0);
    j = firstlive(eggrun, maxegg);
    farm(60);   // it comes to rest
    const float ex = m3ox + eggx[j], ey = eggy[j];
    const int p0 = points();
    click_at(int(ex), int(ey));
    EXPECT_EQ(eggrun[j], 0);
    EXPECT_EQ(points() - p0, 5);
    // No chick appears where it lay. (A chick customer whose patience ends
    // walks off as a free chick too, but from its order's place.)
    int hatched = 0;
    for (int f = 0; f < 450; ++f) {
        bool was[hani] = {};
        for (int k = 1; k <= maxanimal; ++k) was[k] = animal[k] == chick && animal_order[k] == 0;
        farm(1);
        for (int k = 1; k <= maxanimal; ++k)
            if (!was[k] && animal[k] == chick && animal_order[k] == 0 && std::fabs(animalx[k] - ex) < 40 &&
                std::fabs(animaly[k] - ey) < 40)
                ++hatched;
    }
    EXPECT_EQ(hatched, 0);

    // Under a popup an egg keeps its age, and goes on after it closed.
    ASSERT_GE(farmuntil(5000, [] { return live(eggrun, maxegg) > 0; }), 0);
    j = firstlive(eggrun, maxegg);
    pop(popingame);
    frames(2);
    const int age = eggrun[j];
    frames(20);
    EXPECT_EQ(eggrun[j], age);
    closepopup();
    frames(3);
    EXPECT_GT(eggrun[j], age);
}

TEST_F(BonusTasksTest, ApplesArePickedForFiveOnTheTreeAndTwoOnTheGrassButNoBirdComesWithoutTheScarecrow)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_tree1}});
    ASSERT_TRUE(play(2));
    // An apple hangs, swelling in; the first one is picked from the tree.
    ASSERT_GE(farmuntil(5000, [] { return live(apprun, 7) > 0; }), 0);
    int n = firstlive(apprun, 7);
    farm(30);
    int p0 = points(), a0 = playerapplescollected[1];
    click_at(int(applex[n]), int(appley[n]));
    EXPECT_EQ(apprun[n], 0);
    EXPECT_EQ(points() - p0, 5);
    EXPECT_EQ(playerapplescollected[1], a0 + 1);
    // The farm frames below read the input of the last whole frame: one more
    // with the pointer off the tree, so that the click is not read again by
    // an apple that later hangs or falls where it was.
    InjectMouseMove(1, 1);
    oneframe();

    // The next one is left to fall: it drops from age 300, lands below its
    // spot and is worth 2.
    ASSERT_GE(farmuntil(5000, [] { return live(apprun, 7) > 0; }), 0);
    n = firstlive(apprun, 7);
    const float hung = appley[n];
    farmuntil(400, [&] { return apprun[n] >= 299; });
    EXPECT_EQ(appley[n], hung);
    farm(150);
    EXPECT_GT(appley[n], hung + 60);
    p0 = points();
    click_at(int(applex[n]), int(appley[n]));
    EXPECT_EQ(apprun[n], 0);
    EXPECT_EQ(points() - p0, 2);
    EXPECT_EQ(playerapplescollected[1], a0 + 2);

    farm(3000);
    EXPECT_EQ(live(birdphase, maxbird), 0);
    EXPECT_EQ(scarecrowfill, 0);
}

TEST_F(BonusTasksTest, TheScarecrowChargesBirdsStealApplesAndAScareSendsThemOffForFiveHundredSteps)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_tree1, bg0el_scarecrow}});
    ASSERT_TRUE(play(2));
    const int x = scarecrowx(), y = 490;
    // 146 steps, one every fifth frame of play.
    const int fill0 = scarecrowfill;
    const int took = farmuntil(1000, [] { return scarecrowfill >= 146; });
    EXPECT_NEAR(took, (146 - fill0) * 5, 5);

    // A bird comes for an apple and carries it off.
    ASSERT_GE(farmuntil(20000, [] { return live(birdphase, maxbird) > 0; }), 0);
    int b = firstlive(birdphase, maxbird);
    const int t = birdtarget[b];
    EXPECT_GT(apprun[t], 0);
    EXPECT_EQ(birdx[b] < 0, true) << "from the left";
    ASSERT_GE(farmuntil(1000, [&] { return birdphase[b] == 3; }), 0);
    EXPECT_EQ(apprun[t], 0);

    // A charged scarecrow sends a bird away that is after an apple.
    ASSERT_GE(farmuntil(5000, [] { return live(apprun, 7) > 0; }), 0);
    b = instbird(-50, 300, firstlive(apprun, 7));
    ASSERT_GT(b, 0);
    farm(5);
    ASSERT_EQ(birdphase[b], 1);
    ASSERT_EQ(scarecrowfill, 146);
    const int p0 = points();
    click_at(x, y);
    EXPECT_EQ(birdphase[b], 3) << "the bird leaves";
    EXPECT_EQ(points(), p0) << "a scare is worth no points";
    EXPECT_GT(scarecrowrun, 0);
    farm(60);
    EXPECT_EQ(scarecrowrun, 0);
    EXPECT_EQ(scarecrowani, 4);
    EXPECT_LE(scarecrowfill, -490);
    // While it recharges a click does nothing, and no bird comes.
    click_at(x, y);
    EXPECT_EQ(scarecrowrun, 0);
    farm(2000);
    EXPECT_EQ(live(birdphase, maxbird), 0);
    EXPECT_LT(scarecrowfill, 0);
}

// Moles come only from level 11 on, past the stages where the tree and the
// scarecrow stand, so a shown order is made a mole's here. A scare serves it
// even with no bird about: its places are cleared, dirt flies, and the
// order is completed like any served one, for its points, without
// counting it towards the board's quota, and a new customer comes.
TEST_F(BonusTasksTest, AScareServesEveryShownMoleOrderEvenWithNoBirdAbout)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_tree1, bg0el_scarecrow}});
    ASSERT_TRUE(play(2));
    ASSERT_GE(farmuntil(1000, [] { return scarecrowfill >= 146; }), 0);
    int j = 0;
    ASSERT_GE(farmuntil(2000, [&] {
                  for (int s = 1; s <= 20 && !j; ++s)
                      if (ordsize[1][s] > 0 && ordwait[1][s] > 0) j = s;
                  return j > 0;
              }),
              0);
    ASSERT_EQ(live(birdphase, maxbird), 0);
    playerorderclient[1][j] = mole;
    for (int k = 1; k <= 3; ++k) pof[1][j][k] = k <= ordsize[1][j] ? 17 : 0;
    molerun = 1;
    const int size = ordsize[1][j], quota = playerordercount[1], p0 = points();
    // Every other order keeps what it wants.
    std::vector<int> wants;
    for (int s = 1; s <= 20; ++s)
        for (int k = 1; k <= 3; ++k)
            if (s != j) wants.push_back(pof[1][s][k]);

    // The scarecrow acts in the click's frame, before the orders are drawn,
    // so that frame already completes the order.
    InjectMouseMove(scarecrowx(), 490);
    InjectMouseButton(1, true);
    oneframe();
    InjectMouseButton(1, false);
    EXPECT_GT(scarecrowrun, 0);
    EXPECT_EQ(molerun, 0);
    int dirt = 0;
    for (int i = 0; i < mep; ++i) dirt += efa[i] == 1008;
    EXPECT_GE(dirt, 20);
    EXPECT_EQ(points(), p0 + size * 20);
    EXPECT_EQ(playerordercount[1], quota) << "a mole is no customer of the board's quota";
    EXPECT_LE(ordwait[1][j], 0) << "a new customer is on its way to the spot";
    std::vector<int> after;
    for (int s = 1; s <= 20; ++s)
        for (int k = 1; k <= 3; ++k)
            if (s != j) after.push_back(pof[1][s][k]);
    EXPECT_EQ(after, wants);
}

TEST_F(BonusTasksTest, TheHiveSwitchesColourOnAClickAndOnlyABeeOfItsColourBringsHoney)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_hive}});
    playlevel(31);
    ASSERT_TRUE(run_until_gamerun(60));
    const int x = hivex(), y = 390;
    ASSERT_EQ(hiveactive, 1);
    EXPECT_EQ(hivecolor, 1);
    // Already before the board is in play.
    for (int want : {2, 3, 1, 2}) {
        click_at(x, y);
        EXPECT_EQ(hivecolor, want);
    }
    // Not while a popup is up.
    pop(popingame);
    frames(20);
    click_at(x, y);
    EXPECT_EQ(hivecolor, 2);
    closepopup();

    ASSERT_TRUE(run_until_gamerun(152));
    // Two bees above the hive, one of its colour.
    const int good = instbee(x, y - 300, 2), bad = instbee(x, y - 300, 3);
    ASSERT_GT(good, 0);
    ASSERT_GT(bad, 0);
    const int h0 = playerhivecollected[1], d0 = playerhoneycollected[1];
    // Each bee's phases as they follow one another (its slot is free at 0).
    std::vector<int> goodway{1}, badway{1};
    auto follow = [](std::vector<int>& way, int phase) {
        if (way.back() != 0 && phase != way.back()) way.push_back(phase);
    };
    testing::internal::CaptureStderr();
    const int came = farmuntil(1500, [&] {
        follow(goodway, beephase[good]);
        follow(badway, beephase[bad]);
        return goodway.back() == 0 && badway.back() == 0;
    });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_GE(came, 0);
    // Leaving with its colour given up, a bee carries no marker: nothing
    // is drawn from a picture it does not have.
    EXPECT_EQ(lines_with(log, "drawimage"), 0) << log;
    EXPECT_EQ(goodway, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(badway, (std::vector<int>{1, 2, 4, 0}));
    EXPECT_EQ(playerhivecollected[1], h0 + 3);
    EXPECT_EQ(playerhoneycollected[1], d0 + 1);
}

TEST_F(BonusTasksTest, EveryNewBoardClearsTheBeesTheHiveKeepsItsColourAndTheHoneyIsPaidOut)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_hive}, 1, 14});
    ASSERT_TRUE(play(31));
    click_at(hivex(), 390);
    click_at(hivex(), 390);
    ASSERT_EQ(hivecolor, 3);
    ASSERT_GT(instbee(hivex(), 90, 1), 0);
    EXPECT_EQ(playerhivecollected[1], 14);

    // The finished board slides away and pays 10, then 1 at a time.
    std::vector<int> paid;
    int last = points();
    const int task = playertask[1];
    for (int c = 1; c <= 200; ++c) cellmoss[c] = 0;
    playerordercount[1] = omax;
    ASSERT_TRUE(until(300, [&] {
        if (points() != last) paid.push_back(points() - last);
        last = points();
        return playertask[1] == task + 1 && taskdir != 2;
    }));
    EXPECT_EQ(paid, (std::vector<int>{10, 1, 1, 1, 1}));
    EXPECT_EQ(playerhivecollected[1], 0);
    EXPECT_EQ(live(beephase, maxbee), 0) << "the bees go with the board";
    frames(2);
    EXPECT_EQ(hiveactive, 1);
    EXPECT_EQ(hivecolor, 3) << "the colour stays for the level";

    // A new level starts the hive afresh.
    ASSERT_TRUE(play(32));
    EXPECT_EQ(hivecolor, 1);
}

TEST_F(BonusTasksTest, EveryNewBoardClearsApplesEggsBirdsAndTheScarecrowsCharge)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_tree1, bg0el_scarecrow, bg0el_henfood}});
    ASSERT_TRUE(play(2));
    ASSERT_TRUE(until(300, [] { return henorders() > 0; }));
    ASSERT_GE(farmuntil(8000, [] { return live(apprun, 7) > 0 && live(eggrun, maxegg) > 0; }), 0);
    instbird(-50, 300, firstlive(apprun, 7));
    EXPECT_GT(scarecrowfill, 0);
    ASSERT_TRUE(nextboard());
    EXPECT_EQ(live(apprun, maxapple), 0);
    EXPECT_EQ(live(eggrun, maxegg), 0);
    EXPECT_EQ(live(birdphase, maxbird), 0);
    EXPECT_EQ(scarecrowani, 1);
    EXPECT_LE(scarecrowfill, 1) << "charging again from nought";
}

TEST_F(BonusTasksTest, TheSkySheepCrossesFromLevelTwoOnAndBurstsForTwentyPoints)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({});
    // The sheep comes once in about 8000 frames: its own frame is run
    // between the game's frames until it does.
    auto summon = [](int tries) {
        for (int i = 0; i < tries && skysheeprun == 0; ++i) draw_sky_sheep();
        return skysheeprun > 0;
    };
    playlevel(1);
    ASSERT_TRUE(run_until_gamerun(40));
    EXPECT_FALSE(summon(40000)) << "never on level 1";

    ASSERT_TRUE(play(2));
    ASSERT_TRUE(summon(200000));
    EXPECT_EQ(skysheepx, -98);
    // It drifts 2 pixels a frame, standing still under a popup.
    ASSERT_TRUE(until(100, [] { return skysheepx > 40; }));
    pop(popingame);
    frames(10);
    const int stood = skysheepx;
    frames(10);
    EXPECT_EQ(skysheepx, stood);
    closepopup();
    ASSERT_TRUE(until(100, [] { return skysheepx > 200; }));
    const int p0 = points(), c0 = puffs();
    click_at(skysheepx + 2, 110);
    EXPECT_EQ(skysheeprun, 0);
    EXPECT_EQ(points() - p0, 20);
    // Below 10 frames a second the puffs live for one frame only.
    if (fps >= 10) {
        EXPECT_EQ(puffs(), std::min(29, c0 + 25));
    }

    // A new board ends a sheep under way, without points.
    ASSERT_TRUE(summon(200000));
    frames(3);
    const int p1 = points();
    ASSERT_TRUE(nextboard());
    EXPECT_EQ(skysheeprun, 0);
    EXPECT_EQ(points(), p1);
}

TEST_F(BonusTasksTest, EachTaskExplainsItselfOncePerPlayerAlsoAfterARestart)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    own({{bg0el_tree1, bg0el_scarecrow, bg0el_henfood, bg0el_hive}, 0});
    // The topics that open, in order, until the board is in play and a hen
    // waits at its order (set 1), or for 60 frames (set 7). Each help is
    // closed as it opens.
    auto helps = [&](int lev) {
        std::vector<int> topics;
        playlevel(lev);
        run_until_gamerun(1);
        const int last = lev == 2 ? 600 : 60;
        for (int f = 0; f < last; ++f) {
            oneframe();
            if (ingameshow == pophelp && ingamedir == 1) {
                topics.push_back(page);
                EXPECT_GT(gamerun, 36);
                closepopup();
            }
            if (lev == 2 && gameprogress == 1 && henorders() > 0 && ingame == 0) {
                oneframe();
                if (ingameshow == pophelp) topics.push_back(page);
                break;
            }
        }
        if (ingame != 0) closepopup();
        return topics;
    };
    EXPECT_EQ(helps(2), (std::vector<int>{12, 14, 13}));
    EXPECT_EQ(helps(31), (std::vector<int>{11}));
    EXPECT_EQ(playertreehelp[1] + playerscarecrowhelp[1] + playeregghelp[1] + playerbeehelp[1], 4);

    // The flags are kept in the profile: after a restart no help opens again.
    show = menu;
    ASSERT_EQ(saveplayer(1), 0);
    restart();
    ASSERT_TRUE(start_on_data());
    ASSERT_EQ(player[1], u"Farmer");
    EXPECT_EQ(helps(2), std::vector<int>{});
    EXPECT_EQ(helps(31), std::vector<int>{});
}

TEST(BonusTasksRunner, TheStateCountsTheTasksObjectsAndTheHoney)
{
    const std::string tmp = make_temp_dir("bonusrunner");
    ASSERT_FALSE(tmp.empty());
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    // A per-user folder with the player in slot 1 owning the hive, 14 honey
    // stored, and the level help and the task clipboard switched off.
    const std::string user = tmp + "/xdg/Quillmarsh/Tillbrook1.0";
    write_bytes(user + "/settings.txt", "0\r\n1\r\n280\r\n280\r\n1\r\n0\r\n1\r\n0\r\n0\r\n");
    write_bytes(user + "/players1.ppp", Profile{{bg0el_hive}, 1, 14}.bytes());
    RunResult r = run_headless(tmp, tmp + "/xdg", "--seed 3 --level 31 --frames 120 --display 1366x768");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "level"), 31);
    EXPECT_EQ(state_value(r.state, "honey"), 14);
    for (const char* key : {"eggs", "apples", "birds", "bees", "skysheep"})
        EXPECT_EQ(state_value(r.state, key), 0) << key;
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
}

}  // namespace
