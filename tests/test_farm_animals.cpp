// The farm animals with the generated animal pictures on a crafted board:
// the table (adding, facing, a full table, clearing), voices, the depth sort,
// the order customers rebuilt from the order slots (fade-in, mirroring, glow,
// distress), walking, eating and the order pose, the collision turn, removal
// below y 800, running away, the fox (arrival, prey, strike, click) and the
// mole (digging out, served by a click).

#include "support/rules_support.h"

#include <set>
#include <vector>

#include "farm/animal.h"
#include "farm/behaviours.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/farmbuildings.h"
#include "match3/orders.h"
#include "text/fonter.h"

namespace {

// Fixture for the animal tests: each one starts on a freshly built and filled board with an empty
// animal table, no effects and no orders. The game screen is in play on stage 1 of level 12, at 50
// frames a second. Tests that need the generated pictures or sounds check havepictures (and
// havedata) and skip without them.
class AnimalsTest : public RulesTest {
protected:
    // True only when the build tree holds the generated fox picture; SetUp then copies every file
    // of the build's animal folder into the root, so loadanimals finds them by the game's own
    // relative paths.
    bool havepictures = false;

    void SetUp() override
    {
        RulesTest::SetUp();
        const std::string build = TILLBROOK_BUILD_DIR;
        havepictures = std::filesystem::exists(build + "/data/animals/fox1-1.png");
        if (havepictures) {
            std::filesystem::create_directories(root + "/data/animals");
            for (const auto& f : std::filesystem::directory_iterator(build + "/data/animals"))
                std::filesystem::copy_file(f.path(), root + "/data/animals/" + f.path().filename().string());
            // A sound missing from the build is skipped, not an error, so SetUp still runs on a
            // build without them.
            for (const char* s : {"sheep1.ogg", "sheep2.ogg", "chick1.ogg", "chick2.ogg", "pigg1.ogg", "pigg2.ogg",
                                  "fox-attack.ogg", "hen1.ogg", "hen2.ogg", "foxhowl.ogg", "mole-squeak.ogg"}) {
                std::string from = build + "/data/sound/" + s;
                if (std::filesystem::exists(from)) std::filesystem::copy_file(from, root + "/data/sound/" + s);
            }
            // Each sound id is paired with its file, so the loaded sound lands in the slot the
            // game plays for that voice. An id whose file was not copied stays unloaded.
            const std::pair<int, const char*> voices[] = {
                {soundsheep1, "sheep1.ogg"}, {soundsheep2, "sheep2.ogg"}, {soundchick1, "chick1.ogg"},
                {soundchick2, "chick2.ogg"}, {soundpigg1, "pigg1.ogg"},   {soundpigg2, "pigg2.ogg"},
                {soundhen1, "hen1.ogg"},     {soundhen2, "hen2.ogg"},     {soundfoxattack, "fox-attack.ogg"},
                {soundfoxhowl, "foxhowl.ogg"}, {soundmolesqueak, "mole-squeak.ogg"}};
            for (const auto& v : voices)
                if (std::filesystem::exists(root + "/data/sound/" + v.second))
                    sound[v.first] = ownloadsound(v.second, SOUND_PLAIN);
        }
        // coll2.png is loaded with mid-handling off. AutoMidHandle(1) is switched back on before
        // loadanimals, so the animal pictures load with it on.
        if (havedata) {
            std::filesystem::copy_file(build + "/data/ui/coll2.png", root + "/data/ui/coll2.png");
            AutoMidHandle(0);
            ddcoll2 = LoadIm("data\\ui\\coll2.png");
        }
        AutoMidHandle(1);
        // killanimals and killeffs run after the board is built and filled, so every test starts
        // with no animals and no effects, whatever the board set-up left behind.
        loadanimals();
        makeboard();
        fillpattern();
        killanimals();
        killeffs();
        // All 20 of player 1's order slots are emptied and maxorderplaces is reset. No customer
        // appears until a test calls order().
        for (int s = 1; s <= 20; ++s) ordsize[1][s] = 0;
        maxorderplaces = 0;
        // gamerun 200 puts the board past its start. The fox test shows that at gamerun 150 no fox
        // comes.
        show = game;
        gamerun = 200;
        parastage = 1;
        showlevel = level = 12;
        gaty[1] = 1;
        fps = 50;
        frame = 1000;
        playerpoints[1] = 0;
        fireleft = 0;
        // The pointer rests at (1, 1) with no button down, so no hover or click reaches an animal
        // until a test moves it there.
        mx = my = 1;
    }
    void TearDown() override
    {
        // ddcoll2 is set back to null, so the next test's SetUp does not start with this test's
        // picture.
        freeanimals();
        ddcoll2 = nullptr;
        RulesTest::TearDown();
    }

    void order(int s, int client, int wait, std::vector<int> kinds, int x, int y)
    {
        // Writes order slot s of player 1 directly. client is the customer's kind, wait goes to
        // ordwait (a negative wait is not shown yet), and (x, y) is the board place without m3ox.
        // The fox mark, the danger pulse and the glow are cleared. maxorderplaces only grows, to
        // cover s.
        ordsize[1][s] = static_cast<int>(kinds.size());
        playerorderclient[1][s] = client;
        ordx[1][s] = x;
        ordy[1][s] = y;
        ordwait[1][s] = wait;
        ordfoxed[1][s] = 0;
        orderdanger[s] = 0;
        ordglow[s] = 0;
        for (int k = 1; k <= 3; ++k) {
            // Up to three wanted kinds are stored and the rest of the places are 0: kinds {2, 2}
            // gives pof 2, 2, 0. With more than three kinds, ordsize still counts them all.
            pof[1][s][k] = k <= static_cast<int>(kinds.size()) ? kinds[k - 1] : 0;
            pofserve[1][s][k] = 0;
        }
        if (s > maxorderplaces) maxorderplaces = s;
    }
    int customer(int s) const
    {
        // Returns the first live slot bound to order s, or 0 if that order has no customer in the
        // table.
        for (int i = 1; i <= maxanimal; ++i)
            if (animal_order[i] == s && animal[i] != 0) return i;
        return 0;
    }
    int slotof(int kind) const
    {
        // Returns the first slot of the given kind anywhere in the table, so a test can check that
        // no fox or mole is left at all.
        for (int i = 1; i <= maxanimal; ++i)
            if (animal[i] == kind) return i;
        return 0;
    }
    void step(int n = 1)
    {
        // frame is advanced before each drawanimals, so every call sees a new frame number. From
        // frame 1000, step(8) runs frames 1001 to 1008.
        for (int f = 0; f < n; ++f) {
            ++frame;
            drawanimals();
        }
    }
    // A free animal already past its first update, in slot i.
    void place(int i, int kind, float x, float y, int type, int ani = 1)
    {
        // Bypasses instanimal so the test picks the pose (type) and picture (ani). The animal
        // faces 1, has full scale, no order and no collision cooldown, and has 3 cycles left.
        animal[i] = kind;
        animalx[i] = x;
        animaly[i] = y;
        animalanitype[i] = type;
        animalani[i] = ani;
        animaldir[i] = 1;
        animal_order[i] = 0;
        animalsc[i] = 1;
        animalcollided[i] = 0;
        animalanicount[i] = 3;
    }
};

TEST_F(AnimalsTest, PicturesAndHalfSizesOfEveryNamedKind)
{
    if (!havepictures) GTEST_SKIP() << "animal pictures not generated";
    // Each named kind needs its picture [k][1][1] and a shadow. Its stored width and height are
    // half the picture's: a 96-pixel-high picture gives 48.
    for (int k : {sheep, lamb, cow, calf, goat, goatling, horse, foal, pig, piglet, hen, chick, fox, mole}) {
        ASSERT_TRUE(ddanimal[k][1][1]) << k;
        EXPECT_EQ(aniheight[k][1][1], ImageHeight(ddanimal[k][1][1]) / 2) << k;
        EXPECT_EQ(aniwidth[k][1][1], ImageWidth(ddanimal[k][1][1]) / 2) << k;
        EXPECT_TRUE(ddanimalshadow[k]) << k;
    }
    // The ducks and the bare ids 18 and 30 load no picture, so their sizes stay 0. The collision
    // test relies on this.
    for (int k : {duck, duckling, duckswim, 18, 30}) EXPECT_FALSE(ddanimal[k][1][1]) << k;
    EXPECT_EQ(aniheight[duck][1][1], 0);
    EXPECT_TRUE(ddhive);
    EXPECT_TRUE(ddegg[4]);
    EXPECT_TRUE(ddapple[1][1]);
    EXPECT_EQ(animalfood[horse][1], 1);
    EXPECT_EQ(animalfood[horse][2], 1);
    EXPECT_EQ(animalfood[pig][3], 11);
    EXPECT_EQ(animalfood[mole][4], 17);
    EXPECT_EQ(animalfood[fox][1], 0);
}

TEST_F(AnimalsTest, InstanimalFacingFullTableAndClearing)
{
    // The new animal faces by x against hwidth: exactly at hwidth gives 1, half a pixel left gives
    // -1. Free slots are taken from 1 upward, and each new animal starts with picture 0, pose 0
    // and scale 1.
    int a = instanimal(static_cast<float>(hwidth), 300, sheep);
    int b = instanimal(hwidth - 0.5f, 300, sheep);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(animaldir[a], 1);
    EXPECT_EQ(animaldir[b], -1);
    EXPECT_EQ(animalani[a], 0);
    EXPECT_EQ(animalanitype[a], 0);
    EXPECT_FLOAT_EQ(animalsc[a], 1);
    // With slots 1 to 59 taken by hand, both instanimal and inststoryanimal return maxanimal, and
    // slot 60 must still be empty afterwards.
    for (int i = 3; i <= 59; ++i) animal[i] = hen;
    EXPECT_EQ(instanimal(10, 10, cow), maxanimal);
    EXPECT_EQ(animal[60], 0) << "slot 60 is never filled";
    EXPECT_EQ(inststoryanimal(10, 10, cow), maxanimal);
    animalx[7] = 123;
    foxrun = 9;
    molerun = 4;
    // killanimals clears every kind and both fox and mole runs, but not positions. Code that reads
    // a cleared slot's x sees the old value.
    killanimals();
    for (int i = 1; i <= maxanimal; ++i) EXPECT_EQ(animal[i], 0);
    EXPECT_FLOAT_EQ(animalx[7], 123) << "positions stay";
    EXPECT_EQ(foxrun, 0);
    EXPECT_EQ(molerun, 0);
    // A story animal starts on picture 1 in pose 1 or 2, unlike instanimal's 0 and 0.
    int s = inststoryanimal(900, 400, goat);
    EXPECT_EQ(animalani[s], 1);
    EXPECT_TRUE(animalanitype[s] == 1 || animalanitype[s] == 2);
}

TEST_F(AnimalsTest, VoicesInPairs)
{
    if (!havepictures || !havedata) GTEST_SKIP();
    struct Case {
        int kind, first;
    } cases[] = {{duckling, soundchick1}, {pig, soundpigg1}, {sheep, soundsheep1}, {hen, soundhen1}};
    for (const Case& c : cases) {
        std::set<int> heard;
        // Forty draws per kind: each kind must sound both ids of its pair and never any other id.
        for (int n = 0; n < 40; ++n) {
            // The sounds are cleared before each call, so soundplaying shows only what this
            // animalsound started.
            clearsounds();
            animalsound(c.kind, 400);
            for (int id = 1; id <= 90; ++id)
                if (soundplaying[id]) heard.insert(id);
        }
        EXPECT_EQ(heard, std::set<int>({c.first, c.first + 1})) << c.kind;
    }
    // Shore sheep, swimming ducks, fox, mole and the unused id 40 start no sound at all.
    for (int k : {sheepshore, duckswim, fox, mole, 40}) {
        clearsounds();
        animalsound(k, 400);
        for (int id = 1; id <= 90; ++id) EXPECT_EQ(soundplaying[id], 0) << k;
    }
}

// Each case pins the order quicksort_animals leaves. Sheep at y 400.2 and 400.7 come out 7 before
// 3, and three sheep at y 400 in slots 3, 7 and 12 come out 3, 12, 7. Slots at y 300 go before the
// one at 500.
TEST_F(AnimalsTest, DepthSortKeepsThePartitionOrderOfEqualKeys)
{
    struct Case {
        std::vector<std::pair<int, float>> slots;   // slot, y
        std::vector<int> order;
    } cases[] = {
        {{{3, 400.2f}, {7, 400.7f}}, {7, 3}},
        {{{3, 400}, {7, 400}, {12, 400}}, {3, 12, 7}},
        {{{5, 500}, {6, 300}, {40, 300}}, {40, 6, 5}},
    };
    for (const Case& c : cases) {
        killanimals();
        for (auto [s, y] : c.slots) {
            animal[s] = sheep;
            animaly[s] = y;
            animalanitype[s] = 1;
            animalani[s] = 1;
            // animalscaleforsort is zeroed for every sheep, so the cases differ only in their y
            // values.
            animalscaleforsort[s] = 0;
        }
        // animals[] is the index that gets sorted: a live slot n enters as n at place n, an empty
        // place as 0. The whole range 1 to maxanimal is sorted.
        for (int n = 1; n <= maxanimal; ++n) animals[n] = animal[n] != 0 ? n : 0;
        quicksort_animals(1, maxanimal);
        std::vector<int> got;
        for (int n = 1; n <= maxanimal; ++n)
            if (animals[n] != 0) got.push_back(animals[n]);
        EXPECT_EQ(got, c.order);
    }
}

TEST_F(AnimalsTest, CustomersAreRebuiltFromTheOrdersEveryFrame)
{
    // Shown are orders with a positive wait and a nonzero size. The cow's x is its order x plus
    // m3ox, and it faces -1 because it stands left of the middle. The cow is drawn at scale 0.5
    // and the hen at 1, in order pose 4.
    parastage = 2;   // no fox
    order(1, cow, 10, {1, 2, 3}, 2 * 48, 300);    // left of the middle
    order(2, hen, 400, {2, 2}, 18 * 48, 500);
    order(3, lamb, -5, {1}, 10 * 48, 400);       // not yet shown
    order(4, pig, 50, {}, 10 * 48, 400);         // empty slot
    ordsize[1][4] = 0;
    step();
    int a = customer(1), b = customer(2);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_EQ(customer(3), 0);
    EXPECT_EQ(customer(4), 0);
    EXPECT_EQ(animal[a], cow);
    EXPECT_FLOAT_EQ(animalx[a], 2 * 48 + m3ox);
    EXPECT_FLOAT_EQ(animaly[a], 300);
    EXPECT_EQ(animaldir[a], -1) << "mirrored left of the middle";
    EXPECT_EQ(animaldir[b], 1);
    EXPECT_FLOAT_EQ(animalsc[a], 0.5f);
    EXPECT_FLOAT_EQ(animalsc[b], 1);
    EXPECT_EQ(animalanitype[a], 4);
    EXPECT_EQ(animalshadowy[a], 17) << "the cow's shadow in the order pose";
    // The order goes: so does its customer, in the next frame.
    ordsize[1][1] = 0;
    step();
    EXPECT_EQ(customer(1), 0);
    int n = 0;
    for (int i = 1; i <= maxanimal; ++i) n += animal[i] != 0;
    EXPECT_EQ(n, 1);
    // Lower animals are drawn later (cover the higher ones).
    order(5, sheep, 60, {1}, 12 * 48, 350);
    step();
    std::vector<float> ys;
    for (int k = 1; k <= maxanimal; ++k)
        if (animals[k] != 0) ys.push_back(animaly[animals[k]]);
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_LT(ys[0], ys[1]);
}

TEST_F(AnimalsTest, GlowCountsDownAndDistressPulses)
{
    order(1, cow, 100, {1, 2, 3}, 12 * 48, 400);
    // The glow drops by one per frame: 9 becomes 8 after one step, 0 after nine more, and stays 0.
    ordglow[1] = 9;
    orderdanger[1] = 18;   // the red copy at full alpha
    step();
    EXPECT_EQ(ordglow[1], 8);
    step(8);
    EXPECT_EQ(ordglow[1], 0);
    step();
    EXPECT_EQ(ordglow[1], 0);
    // After a frame drawn with the danger pulse, the blend mode is back to alpha and the colour is
    // untinted (r equals g), so later drawing is not reddened.
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, g) << "the red tint is undone";
}

TEST_F(AnimalsTest, OrderPoseBeatsBySlotAndKind)
{
    struct Case {
        int kind, slot, every, frames;
    } cases[] = {{cow, 1, 8, 4}, {cow, 2, 9, 4}, {cow, 3, 7, 4}, {foal, 1, 8, 3}, {chick, 1, 8, 3}, {hen, 2, 9, 4}};
    // The order pose steps through pictures 1 to frames. The step interval depends on the slot
    // (cows in slots 1, 2 and 3 change every 8, 9 and 7 frames), and the count on the kind (4 for
    // a cow, 3 for a foal or chick). Sampling when frame % every is 0 from frame 0 gives a cow in
    // slot 1 the pictures 1, 2, 3, 4, 1, 2, 3, 4.
    for (const Case& c : cases) {
        killanimals();
        animal[c.slot] = c.kind;
        animal_order[c.slot] = 5;
        std::vector<int> seen;
        for (frame = 0; frame < c.every * c.frames * 2; ++frame) {
            // Cows and foals are run through animal_normal, hens and chicks through animal_duck.
            if (c.kind == cow || c.kind == foal)
                animal_normal(c.slot);
            else
                animal_duck(c.slot);
            if (frame % c.every == 0) seen.push_back(animalani[c.slot]);
        }
        std::vector<int> want;
        for (int n = 0; n < c.frames * 2; ++n) want.push_back(n % c.frames + 1);
        EXPECT_EQ(seen, want) << c.kind << "/" << c.slot;
        EXPECT_EQ(animalanitype[c.slot], 4);
    }
}

TEST_F(AnimalsTest, FreeAnimalsWalkThenEat)
{
    struct Case {
        int kind, stage;
        int cycle;        // frames per cycle
        float dx, dy;
        int shadowwalk, shadoweat;
    } cases[] = {{sheep, 0, 20, 2, 1, 33, 33}, {hen, 0, 15, 1, 0.5f, 20, 20}, {goat, 0, 20, 2, 1, 50, 40},
                 {chick, 5, 20, 0.5f, 0.3f, 10, 10}};
    for (const Case& c : cases) {
        killanimals();
        parastage = c.stage;
        frame = 1;   // cycles start on a frame that is not a multiple of 5
        int s = instanimal(300, 200, c.kind);
        ++frame;
        drawanimals();
        // A fresh free animal walks (pose 6 for hen and chick, 2 otherwise) for 3 to 5 cycles, or
        // 5 to 7 for the birds, and then eats in pose 1 with its eating shadow.
        int walk = c.kind == hen || c.kind == chick ? 6 : 2;
        ASSERT_EQ(animalanitype[s], walk);
        int cycles = animalanicount[s];
        if (c.kind == hen || c.kind == chick) {
            EXPECT_TRUE(cycles >= 5 && cycles <= 7) << cycles;
        } else {
            EXPECT_TRUE(cycles >= 3 && cycles <= 5) << cycles;
        }
        EXPECT_EQ(animalshadowy[s], c.shadowwalk) << c.kind;
        float x0 = animalx[s], y0 = animaly[s];
        int dir = animaldir[s];
        int walked = 1;
        // The walk is capped at 1000 frames, so one that never ends fails the checks instead of
        // hanging.
        while (animalanitype[s] == walk && walked < 1000) {
            step();
            ++walked;
        }
        // The first frame of the slot's life ran from frame 2: cycles are
        // c.cycle frames long except the first, cut at the first multiple of 5.
        EXPECT_NEAR(walked, cycles * c.cycle, 5) << c.kind;
        // x0 and y0 are read after the first frame, so only the walked - 1 later frames move the
        // animal: a sheep facing 1 after 80 frames is 158 pixels left. The tolerance grows by 0.01
        // a frame to absorb float drift.
        EXPECT_NEAR(animalx[s], x0 - dir * c.dx * (walked - 1), 0.01f + 0.01f * walked) << c.kind;
        EXPECT_NEAR(animaly[s], y0 + c.dy * (walked - 1), 0.01f + 0.01f * walked) << c.kind;
        EXPECT_EQ(animalanitype[s], 1);
        EXPECT_EQ(animalshadowy[s], c.shadoweat) << c.kind;
        if (c.stage == 0) {
            // On the farm an eating animal stays put.
            float x1 = animalx[s];
            step(600);
            EXPECT_EQ(animalanitype[s], 1) << c.kind;
            EXPECT_FLOAT_EQ(animalx[s], x1);
        }
    }
    // On stages 3 and 8 grazing animals walk on and leave below y 800.
    killanimals();
    // On stage 8 a lamb gets 100 cycles. From y 600 it is out of the table within 261 frames.
    parastage = 8;
    int s = instanimal(300, 600, lamb);
    step();
    EXPECT_EQ(animalanicount[s], 100);
    step(260);
    EXPECT_EQ(animal[s], 0) << "gone below y 800";
}

TEST_F(AnimalsTest, AnAnimalBumpingIntoOneInFrontTurnsForThreeCycles)
{
    if (!havepictures) GTEST_SKIP();
    // Sheep 2 stands 20 pixels lower, in front. Only the sheep behind turns (direction -1, walking
    // pose 2, 3 cycles) and starts a 50-frame cooldown.
    place(1, sheep, 500, 400, 1, 1);
    place(2, sheep, 510, 420, 1, 1);   // below, in front of it
    animal_collide(1);
    EXPECT_EQ(animaldir[1], -1);
    EXPECT_EQ(animalanitype[1], 2);
    EXPECT_EQ(animalanicount[1], 3);
    EXPECT_EQ(animalcollided[1], 50);
    animal_collide(2);
    EXPECT_EQ(animaldir[2], 1) << "the one in front does not turn";
    // No second turn while the cooldown runs.
    animal_collide(1);
    EXPECT_EQ(animaldir[1], -1);
    // Apart, nobody turns.
    place(3, sheep, 900, 400, 1, 1);
    animal_collide(3);
    EXPECT_EQ(animaldir[3], 1);
    // A duck turned that way stands still.
    killanimals();
    place(1, duck, 500, 400, 1, 1);
    place(2, hen, 510, 420, 1, 1);
    // The duck has no picture, so it gets sizes of 20 just for the overlap check. They are set
    // back to 0 at once, so the rest of the test sees the loaded sizes.
    aniwidth[duck][1][1] = 20;
    aniheight[duck][1][1] = 20;
    animal_collide(1);
    aniwidth[duck][1][1] = aniheight[duck][1][1] = 0;
    EXPECT_EQ(animalanitype[1], 2);
    float x = animalx[1];
    // frame is advanced by hand because animal_duck is called directly, not through step().
    for (int f = 0; f < 50; ++f, ++frame) animal_duck(1);
    EXPECT_FLOAT_EQ(animalx[1], x);
}

TEST_F(AnimalsTest, RunningAwayTouchesSlots1To30Only)
{
    place(1, hen, 300, 300, 1, 3);
    place(2, sheep, 400, 300, 1, 3);
    place(31, hen, 500, 300, 1, 3);
    animal[3] = mole;
    animalani[3] = 2;
    // Only slots 1 to 30 flee. The walkers there get pose 6 on picture 1, the mole in slot 3 goes
    // back to picture 1, and the hen in slot 31 keeps pose 1 and picture 3.
    animals_run_away();
    EXPECT_EQ(animalanitype[1], 6);
    EXPECT_EQ(animalanitype[2], 6);
    EXPECT_EQ(animalanitype[31], 1);
    EXPECT_EQ(animalani[1], 1);
    EXPECT_EQ(animalani[3], 1);
    EXPECT_EQ(animalani[31], 3);
    // The sheep stands still as a shadow; the hen walks off.
    float x = animalx[2];
    animalanicount[1] = 0;
    for (int f = 0; f < 100; ++f, ++frame) {
        animal_normal(2);
        animal_duck(1);
    }
    EXPECT_FLOAT_EQ(animalx[2], x);
    EXPECT_GT(animaly[1], 300);
}

TEST_F(AnimalsTest, TheFoxComesOnlyWhereAndWhenItMay)
{
    struct Case {
        const char* name;
        int stage, level, fence, client;
        bool comes;
    } cases[] = {
        {"stage 4, lamb order", 4, 12, 0, lamb, true},
        {"level 11", 4, 11, 0, lamb, false},
        {"fence built", 4, 12, 2, lamb, false},
        {"stage 2", 2, 12, 0, lamb, false},
        {"only a sheep order", 4, 12, 0, sheep, false},
    };
    // The fence is taken as building 16 here, so playerbg0elrun[1][16] at 2 counts as built. It is
    // reset after the cases.
    bg0el_fence = 16;
    for (const Case& c : cases) {
        killanimals();
        for (int s = 1; s <= 20; ++s) ordsize[1][s] = 0;
        parastage = c.stage;
        showlevel = c.level;
        playerbg0elrun[1][16] = c.fence;
        order(1, c.client, 100, {1}, 12 * 48, 700);
        int frames = 0;
        // A fox case that should come may take up to 40000 frames; one that should not is watched
        // for 12000.
        while (foxrun == 0 && frames < (c.comes ? 40000 : 12000)) {
            ++frame;
            ++frames;
            drawanimals();
        }
        EXPECT_EQ(foxrun > 0, c.comes) << c.name << " after " << frames;
    }
    playerbg0elrun[1][16] = 0;
    // Nor while a popup is up or before play begins.
    killanimals();
    parastage = 4;
    showlevel = 12;
    order(1, lamb, 100, {1}, 12 * 48, 700);
    // With play not yet begun (gamerun 150), or with a popup up (ingame 3), 12000 frames bring no
    // fox each time.
    gamerun = 150;
    for (int f = 0; f < 12000; ++f) drawanimals();
    EXPECT_EQ(foxrun, 0);
    gamerun = 200;
    ingame = 3;
    for (int f = 0; f < 12000; ++f) drawanimals();
    EXPECT_EQ(foxrun, 0);
}

TEST_F(AnimalsTest, AFoxFindsTheHighestSlotBelowItOrLeaves)
{
    // No prey lower than its entry line: gone in its first frame.
    parastage = 1;   // enters at (width + 300, 480)
    // Only a hen at y 505 is near the fox's entry at y 480, and the fox leaves in its first frame,
    // clearing foxrun.
    order(3, hen, 100, {2}, 12 * 48, 505);
    foxrun = 1;
    int f = instanimal(600, 400, fox);
    step();
    EXPECT_EQ(animal[f], 0);
    EXPECT_EQ(foxrun, 0);
    // Hens in slots 3 and 9 below it: it stalks slot 9.
    order(3, hen, 100, {2}, 12 * 48, 600);
    order(9, chick, 100, {2}, 4 * 48, 650);
    foxrun = 1;
    f = instanimal(600, 400, fox);
    step();
    ASSERT_EQ(animal[f], fox);
    EXPECT_EQ(foxtarget, 9);
    // It targets order slot 9 and has moved 3 pixels from x width + 300, walking in pose 6.
    EXPECT_FLOAT_EQ(animalx[f], width + 300 - 3) << "one step from the entry point";
    EXPECT_EQ(animalanitype[f], 6);
    // Its order is served meanwhile: outside the scene it vanishes quietly.
    ordsize[1][9] = 0;
    step();
    EXPECT_EQ(animal[f], 0);
    EXPECT_EQ(foxrun, 0);
}

TEST_F(AnimalsTest, TheFoxStrikesAndTheCustomerComesBackAfterTheBones)
{
    playerpoints[1] = 500;
    order(2, hen, 100, {2, 1}, 12 * 48, 600);
    order_animaltypemax = 1;
    order_animaltype[1] = hen;
    foxrun = 5;
    foxtarget = 2;
    int f = 40;
    // The fox is placed 150 pixels right of slot 2's customer (at m3ox plus the order x), in pose
    // 4.
    place(f, fox, 12 * 48 + m3ox + 150, 590, 4, 1);
    int frames = 0;
    while (ordfoxed[1][2] == 0 && frames < 400) {
        step();
        ++frames;
    }
    // The strike marks the order as foxed, sets its wait to -1000, clears its wanted places and
    // the fox's target, and makes 10 feather effects of id 972.
    ASSERT_EQ(ordfoxed[1][2], 1) << "within reach it strikes";
    EXPECT_EQ(ordwait[1][2], -1000);
    EXPECT_EQ(pof[1][2][1], 0);
    EXPECT_EQ(pof[1][2][2], 0);
    EXPECT_EQ(foxtarget, 0);
    EXPECT_EQ(effectsof(972), 10) << "hen feathers";
    EXPECT_EQ(animalanitype[f], 6);
    // It runs off to the right and down, out of the scene.
    for (int n = 0; n < 2000 && animal[f] == fox; ++n) step();
    EXPECT_EQ(animal[f], 0);
    EXPECT_EQ(foxrun, 0);
    // 1001 frames of play later the slot has a new, unrewarded order.
    for (int n = 0; n < 1000; ++n) boardframe();
    EXPECT_EQ(ordfoxed[1][2], 1);
    boardframe();
    EXPECT_EQ(ordfoxed[1][2], 0);
    EXPECT_GT(ordsize[1][2], 0);
    EXPECT_LT(ordwait[1][2], 0);
    EXPECT_EQ(points(), 500);
    EXPECT_EQ(playerordercount[1], 0);
}

TEST_F(AnimalsTest, AClickChasesTheFoxOffFor80PointsAndNoOtherComes)
{
    if (!havepictures || !havedata) GTEST_SKIP();
    parastage = 4;
    order(2, lamb, 100, {2}, 12 * 48, 700);
    foxrun = 3;
    foxtarget = 2;
    int f = 40;
    // The fox sits exactly under the pointer at (500, 450) when the button goes down.
    place(f, fox, 500, 450, 6, 1);
    mx = 500;
    my = 450;
    fireleft = 1;
    step();
    EXPECT_EQ(animal[f], 0);
    EXPECT_EQ(foxscared, 1);
    int colour = 0;
    // The click pays 80 in colour 6 but leaves fireleft set for others. foxrun stays above 0, and
    // 12000 more frames bring no second fox.
    EXPECT_EQ(lastnumber(&colour), 80);
    EXPECT_EQ(colour, 6);
    EXPECT_EQ(points(), 80);
    EXPECT_EQ(fireleft, 1) << "the click is left for others";
    EXPECT_GT(foxrun, 0);
    fireleft = 0;
    for (int n = 0; n < 12000; ++n) {
        ++frame;
        drawanimals();
    }
    EXPECT_EQ(slotof(fox), 0) << "no further fox on this board";
}

TEST_F(AnimalsTest, TheMoleDigsOutAndAClickServesIt)
{
    if (!havepictures || !havedata) GTEST_SKIP();
    omax = 5;
    // The mole order has a wait of 1 and three places of kind 17, and omax is 5.
    order(1, mole, 1, {17, 17, 17}, 12 * 48, 600);
    molerun = 1;
    std::vector<int> frames;
    for (int n = 0; n < 40; ++n) {
        step();
        int m = customer(1);
        ASSERT_NE(m, 0);
        frames.push_back(animalani[m]);
    }
    // molerun 2..41: nothing, then dig-out frames 1, 2, 3, then row 2 frame 1.
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[7], 0);
    EXPECT_EQ(frames[8], 1);
    EXPECT_EQ(frames[18], 2);
    EXPECT_EQ(frames[28], 3);
    EXPECT_EQ(frames[38], 1);
    EXPECT_EQ(animalshadowy[customer(1)], 13);
    // Hovering lights it up; a click serves it.
    mx = 12 * 48 + m3ox;
    my = 600;
    step();
    // Hovering over the mole (order x plus m3ox, y 600) sets its glow to 8. The click then empties
    // its places, throws 20 dirt effects of id 1008, and still leaves fireleft set.
    EXPECT_EQ(ordglow[1], 8);
    fireleft = 1;
    step();
    EXPECT_EQ(pof[1][1][1], 0);
    EXPECT_EQ(pof[1][1][3], 0);
    EXPECT_EQ(effectsof(1008), 20);
    EXPECT_EQ(fireleft, 1);
    playerpoints[1] = 0;
    // The payout comes in the board frame, not the animal frame: 60 shown in colour 8. molerun
    // goes back to 0 and the mole leaves the table in the next animal frame.
    boardframe();
    int colour = 0;
    EXPECT_EQ(lastnumber(&colour), 60);
    EXPECT_EQ(colour, 8);
    EXPECT_EQ(molerun, 0);
    // The released mole is gone in the next animal frame.
    fireleft = 0;
    step();
    EXPECT_EQ(slotof(mole), 0);
}

}  // namespace
