// The animals' orders on a crafted board through the real board frame: an
// order's creation (customer, size by kind and building, wanted kinds, the
// mole), its delay and fade-in, where its wanted items stand, which order a
// removed item flies to, completion with points, count and the quota,
// the patience heart and failure in the action type, and the mends: an item
// that arrives after its order was replaced is lost, and values outside
// their tables are never used as indices.

#include "support/rules_support.h"

#include <algorithm>
#include <set>
#include <vector>

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/farmbuildings.h"
#include "match3/orders.h"
#include "text/fonter.h"

namespace {

class OrdersTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        makeboard();
        fillpattern();
        // Type 1 is one of the types whose orders never fail (see the heart test), so orders aged
        // by hand are not lost unless a test switches to type 2.
        gaty[1] = 1;
        // At 50 frames a second a completion throws six stars, the count the sheep test expects.
        fps = 50;
        gameprogress = 1;
        playerordercount[1] = 0;
        molerun = 0;
        // Stage 1 allows the mole from level 11 on, while stage 12 keeps it out (see the mole
        // test).
        parastage = 1;
    }

    // Slot s holds a visible order of `client` at board spot (c, r), aged
    // `wait`, wanting `kinds`.
    void order(int s, int client, int wait, std::vector<int> kinds, int c = 12, int r = 3)
    {
        // ordsize is the number of wanted places; kinds past the third are not written, since pof
        // has only places 1 to 3.
        ordsize[1][s] = static_cast<int>(kinds.size());
        playerorderclient[1][s] = client;
        // A board spot becomes pixels as column times 48 and row times 48 plus 10, so the default
        // (12, 3) gives (576, 154), the spot the board construction uses.
        ordx[1][s] = c * 48;
        ordy[1][s] = r * 48 + 10;
        // A positive wait is a visible order of that age, and a negative one is still hidden.
        ordwait[1][s] = wait;
        ordfoxed[1][s] = 0;
        // 0 leaves the order unpreferred; the flying test sets 1 to make a younger order win.
        playerorderprev[1][s] = 0;
        orderdanger[s] = 0;
        // Places past the wanted kinds are zeroed and every in-flight mark cleared, so nothing
        // left in the slot from an earlier order is wanted or awaited.
        for (int k = 1; k <= 3; ++k) {
            pof[1][s][k] = k <= static_cast<int>(kinds.size()) ? kinds[k - 1] : 0;
            pofserve[1][s][k] = 0;
        }
        // The frame scans slots only up to maxorderplaces, so it is raised to cover s; noorders
        // sets it back to 0.
        if (s > maxorderplaces) maxorderplaces = s;
    }
    void noorders()
    {
        // Only the sizes are cleared; the other tables keep stale values until order() overwrites
        // them for the slots it uses.
        for (int s = 1; s <= 20; ++s) ordsize[1][s] = 0;
        maxorderplaces = 0;
    }

    // The homing particles in flight: (slot, place) of each.
    std::vector<std::pair<int, int>> flying() const
    {
        std::vector<std::pair<int, int>> v;
        // Effect codes 10401 to 10409 are homing items, one code per glow colour (kind 2 flies as
        // 10404); effami and effamj hold the target slot and place.
        for (int i = 1; i <= maxeff; ++i)
            if (efa[i] >= 10401 && efa[i] <= 10409) v.push_back({effami[i], effamj[i]});
        return v;
    }
    // Returns the index of the particle homing to place k of slot s, or 0 when none, since
    // particle indices start at 1.
    int homing(int s, int k) const
    {
        for (int i = 1; i <= maxeff; ++i)
            if (efa[i] >= 10401 && efa[i] <= 10409 && effami[i] == s && effamj[i] == k) return i;
        return 0;
    }
    // Finds an animal of the kind that belongs to no order, i.e. a customer already set free.
    int freeanimalof(int kind) const
    {
        for (int i = 1; i <= maxanimal; ++i)
            if (animal[i] == kind && animal_order[i] == 0) return i;
        return 0;
    }
};

TEST_F(OrdersTest, BoardConstructionOpensTheSpotsOrderHiddenFor20To50Frames)
{
    ASSERT_EQ(ordsize[1][1], 2) << "the spot's sheep wants two items";
    EXPECT_EQ(playerorderclient[1][1], sheep);
    EXPECT_EQ(ordx[1][1], 12 * 48);
    EXPECT_EQ(ordy[1][1], 3 * 48 + 10);
    // A wait from -50 to -20 keeps the new order hidden for 20 to 50 frames.
    EXPECT_GE(ordwait[1][1], -50);
    EXPECT_LE(ordwait[1][1], -20);
    // Each of the sheep's two places holds one of its kinds 1, 2, 3 or 5.
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(pof[1][1][k] == 1 || pof[1][1][k] == 2 || pof[1][1][k] == 3 || pof[1][1][k] == 5);
    EXPECT_EQ(pof[1][1][3], 0);

    // Nothing ages before gamerun 101.
    int start = ordwait[1][1];
    gamerun = 100;
    boardframe();
    EXPECT_EQ(ordwait[1][1], start);

    // Frames of play until it shows; its customer fades in with it.
    gamerun = 200;
    // Each frame of play adds 1 to the wait, so an order starting at -30 shows after 31 frames,
    // which is 1 - start.
    int n = 0;
    while (ordwait[1][1] <= 0 && n < 100) {
        boardframe();
        drawanimals();
        ++n;
        if (ordwait[1][1] > 0) break;
        // Customers appear only with their order, so no animal may exist while it is hidden.
        for (int i = 1; i <= maxanimal; ++i) EXPECT_EQ(animal[i], 0) << "no customer before the order shows";
    }
    EXPECT_EQ(n, 1 - start);
    EXPECT_TRUE(n >= 21 && n <= 51) << n;
    // Nine more frames take the wait from 1 to 10.
    for (int f = 1; f < 10; ++f) boardframe();
    ASSERT_EQ(ordwait[1][1], 10);
    drawanimals();
    int a = 0;
    for (int i = 1; i <= maxanimal; ++i)
        if (animal_order[i] == 1) a = i;
    ASSERT_NE(a, 0);
    EXPECT_EQ(animal[a], sheep);
    // Ten frames after showing, the customer is at half scale, still fading in.
    EXPECT_FLOAT_EQ(animalsc[a], 0.5f);
    // The animal's x is the order's board x shifted by the board offset m3ox.
    EXPECT_FLOAT_EQ(animalx[a], 12 * 48 + m3ox);
    EXPECT_EQ(animaldir[a], 1) << "a spot right of the middle is drawn unmirrored";
}

TEST_F(OrdersTest, WantedItemsStandAtTheirOffsetsBelowTheCustomer)
{
    // The cases fit offsets of 0 for one place, -15 and 15 for two, and -30, 0 and 30 for three,
    // all 42 pixels below the order's y.
    struct Case {
        std::vector<int> kinds;
        std::vector<int> dx;
    } cases[] = {{{2}, {0}}, {{2, 3}, {-15, 15}}, {{2, 3, 1}, {-30, 0, 30}}};
    for (const Case& c : cases) {
        noorders();
        order(4, cow, 30, c.kinds, 6, 12);
        boardframe();
        for (size_t k = 1; k <= c.kinds.size(); ++k) {
            // For example, with two kinds place 1 stands at 6 * 48 + m3ox - 15, that is 273 +
            // m3ox.
            EXPECT_FLOAT_EQ(pofx[4][k], 6 * 48 + m3ox + c.dx[k - 1]) << c.kinds.size() << "/" << k;
            EXPECT_FLOAT_EQ(pofy[4][k], 12 * 48 + 10 + 42);
        }
    }
    // A served place keeps its neighbours where they were.
    noorders();
    // The order still has size 3, so place 3 stays at +30 even though place 2 is empty: positions
    // follow ordsize, not how many places still want something.
    order(4, cow, 30, {2, 0, 1}, 6, 12);
    boardframe();
    EXPECT_FLOAT_EQ(pofx[4][3], 6 * 48 + m3ox + 30);
}

TEST_F(OrdersTest, AnItemFliesToTheVisibleOrderThatWaitedLongest)
{
    // The cases: the larger wait wins, a tie goes to the lower slot, a wait of 0 or below is never
    // served, and a preferred order beats an older one.
    struct Case {
        const char* name;
        int wait1, wait2, prev1, prev2;
        int slot;   // 0: no order gets it
    } cases[] = {
        {"older second slot", 120, 300, 0, 0, 2},
        {"equal ages, lower slot", 200, 200, 0, 0, 1},
        {"not yet visible", 0, -5, 0, 0, 0},
        {"preferred order first", 10, 300, 1, 0, 1},
    };
    for (const Case& c : cases) {
        noorders();
        killeffs();
        order(1, hen, c.wait1, {2}, 4, 10);
        order(2, hen, c.wait2, {2}, 18, 10);
        playerorderprev[1][1] = c.prev1;
        playerorderprev[1][2] = c.prev2;
        // ordercheck offers one removed item of the given kind at a pixel position.
        ordercheck(gx(5), gy(5), 2);
        auto v = flying();
        if (c.slot == 0) {
            EXPECT_TRUE(v.empty()) << c.name;
            EXPECT_EQ(effectsof(204), 0) << c.name;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << c.name;
        EXPECT_EQ(v[0].first, c.slot) << c.name;
        // pofserve marks the place as having an item in flight, so the next item of the kind looks
        // for another place.
        EXPECT_EQ(pofserve[1][c.slot][1], 1) << c.name;
        EXPECT_EQ(effectsof(10404), 1) << c.name << ": kind 2 flies in glow colour 4";
        EXPECT_EQ(effectsof(204), 1) << c.name << ": a glow ring where it left";
        int n = homing(c.slot, 1);
        // The particle starts at the removal point, shifted by m3ox, with almost no speed.
        EXPECT_FLOAT_EQ(efx[n], gx(5) + m3ox);
        EXPECT_FLOAT_EQ(efy[n], gy(5));
        EXPECT_LE(std::abs(eflx[n]), 0.5f);
        EXPECT_LE(std::abs(efly[n]), 0.5f);
    }

    // Two places of one order, then the next order; a stone nowhere.
    noorders();
    killeffs();
    order(1, hen, 300, {2, 2}, 4, 10);
    order(2, hen, 100, {2}, 18, 10);
    // Because each flight marks its place, items go to slot 1 place 1, slot 1 place 2, then slot
    // 2, and the fourth finds every place taken.
    ordercheck(gx(5), gy(5), 2);
    ordercheck(gx(5), gy(5), 2);
    ordercheck(gx(5), gy(5), 2);
    ordercheck(gx(5), gy(5), 2);
    EXPECT_NE(homing(1, 1), 0);
    EXPECT_NE(homing(1, 2), 0);
    EXPECT_NE(homing(2, 1), 0);
    EXPECT_EQ(flying().size(), 3u) << "the fourth finds no order";
    // Kind 7 is not sent even to the oldest visible order that wants it.
    order(3, hen, 500, {7}, 10, 14);
    ordercheck(gx(5), gy(5), 7);
    EXPECT_EQ(flying().size(), 3u);
    // A spot at board x 30 or less is never served.
    order(4, hen, 900, {3}, 0, 14);
    ordercheck(gx(5), gy(5), 3);
    EXPECT_EQ(flying().size(), 3u);
}

TEST_F(OrdersTest, ALineOfTheWantedKindOnTheBoardSendsItsItem)
{
    noorders();
    order(1, sheep, 60, {5, 5});
    int c = 4, r = 6;
    // Three of kind 5 in a row; frames run until their removal sends something flying.
    put(c, r, 5);
    put(c + 1, r, 5);
    put(c + 2, r, 5);
    for (int f = 0; f < 30 && flying().empty(); ++f) boardframe();
    auto v = flying();
    // Although three items of kind 5 go and two places want 5, only one item flies.
    ASSERT_EQ(v.size(), 1u) << "one removal offers one item";
    EXPECT_EQ(v[0], std::make_pair(1, 1));
    EXPECT_EQ(effectsof(10405), 1);
}

TEST_F(OrdersTest, ServedSheepPays40InColour7AndWalksOff)
{
    noorders();
    // A quota of 18 leaves room, so completing this order brings a new one.
    omax = 18;
    order(1, sheep, 60, {1, 3});
    playerpoints[1] = 0;
    int saved = playeranimalssaved[1], sheeps = playersheeps[1];
    for (int k = 1; k <= 2; ++k) {
        ordercheck(gx(5), gy(5), pof[1][1][k]);
        int n = homing(1, k);
        ASSERT_NE(n, 0);
        // An arrival returns true and stores 100 plus the kind in its place: kinds 1 and 3 become
        // 101 and 103.
        EXPECT_TRUE(orderitemarrived(n));
    }
    EXPECT_EQ(pof[1][1][1], 101);
    EXPECT_EQ(pof[1][1][2], 103);
    clearsounds();
    // The frame sees every place arrived and completes the order.
    boardframe();
    int colour = 0;
    EXPECT_EQ(lastnumber(&colour), 40);
    EXPECT_EQ(colour, 7);
    EXPECT_EQ(points(), 40);
    EXPECT_EQ(playerordercount[1], 1);
    EXPECT_EQ(playeranimalssaved[1], saved + 1);
    EXPECT_EQ(playersheeps[1], sheeps + 1);
    EXPECT_EQ(effectsof(eff_star), 6) << "50 frames a second: six stars";
    // Two arrived items give 2 * 3 = 6 marks of code 21000.
    EXPECT_EQ(effectsof(21000), 6) << "three marks per arrived item";
    // The coin sound is only checked when game data is loaded.
    if (havedata) {
        EXPECT_EQ(soundplaying[soundcoin], 1);
    }
    int a = freeanimalof(sheep);
    ASSERT_NE(a, 0) << "the customer is set free";
    // The freed customer starts at the spot's pixel position.
    EXPECT_FLOAT_EQ(animalx[a], 12 * 48 + m3ox);
    EXPECT_FLOAT_EQ(animaly[a], 3 * 48 + 10);
    // The quota asks for more: a new hidden order at the same spot.
    EXPECT_GT(ordsize[1][1], 0);
    EXPECT_LT(ordwait[1][1], 0);
    EXPECT_EQ(ordx[1][1], 12 * 48);

    // The walker leaves the scene below y 800 (on a stage where sheep walk
    // on and on).
    parastage = 3;
    for (int f = 0; f < 3000 && animal[a] == sheep; ++f) {
        ++frame;
        drawanimals();
    }
    EXPECT_EQ(animal[a], 0);
}

TEST_F(OrdersTest, StarsFollowTheFrameRate)
{
    struct Case {
        int fps, stars;
    } cases[] = {{5, 0}, {6, 1}, {24, 4}, {36, 6}, {50, 6}};
    for (const Case& c : cases) {
        noorders();
        killeffs();
        // A single place of kind 0 counts as served, so the order completes in the first frame.
        order(1, lamb, 60, {0});
        fps = c.fps;
        boardframe();
        EXPECT_EQ(effectsof(eff_star), c.stars) << c.fps;
    }
}

TEST_F(OrdersTest, QuotaRefillsUntilTheLastOrdersThenCloses)
{
    // Two spots, a quota of 4: the first two completions refill, the next
    // two close their slots.
    noorders();
    omax = 4;
    order_animaltypemax = 1;
    order_animaltype[1] = lamb;
    order(1, lamb, 60, {0}, 4, 10);
    order(2, lamb, 60, {0}, 18, 10);
    std::vector<int> sizes;
    for (int round = 0; round < 4; ++round) {
        // Rounds alternate slots; the chosen slot is made visible with its one place served, and
        // the other is pushed far into hiding so only one order completes per frame.
        int s = 1 + round % 2;
        ordwait[1][s] = 60;
        pof[1][s][1] = 0;
        int other = 3 - s;
        int keep = ordwait[1][other];
        ordwait[1][other] = -10000;   // only s completes in this frame
        boardframe();
        ordwait[1][other] = keep;
        EXPECT_EQ(playerordercount[1], round + 1);
        sizes.push_back(ordsize[1][s]);
    }
    // With quota 4 the first two completions refill and the next two do not: after the second, 2
    // completed plus 2 open orders already make 4.
    EXPECT_GT(sizes[0], 0);
    EXPECT_GT(sizes[1], 0);
    EXPECT_EQ(sizes[2], 0);
    EXPECT_EQ(sizes[3], 0);
}

TEST_F(OrdersTest, ServedMolePays60InColour8WithoutCountingAndIsFollowed)
{
    noorders();
    omax = 1;
    // A nonzero molerun marks an open mole order; completion resets it to 0.
    molerun = 77;
    order(1, mole, 60, {0, 0, 0});   // served by a click
    playerpoints[1] = 0;
    boardframe();
    int colour = 0;
    EXPECT_EQ(lastnumber(&colour), 60);
    EXPECT_EQ(colour, 8);
    EXPECT_EQ(playerordercount[1], 0);
    EXPECT_EQ(molerun, 0);
    // Even with a quota of 1 the mole order is replaced.
    EXPECT_GT(ordsize[1][1], 0) << "a mole order is always followed";
}

TEST_F(OrdersTest, ActionTypeHeartVanishesAt850AndTheOrderFails501FramesLater)
{
    noorders();
    // Type 2 is the type whose orders can fail.
    gaty[1] = 2;
    playerpoints[1] = 1000;
    order(1, cow, 848, {2, 3, 1});
    // One frame ages 848 to 849; orderdanger turns 1 on the next frame, at 850.
    boardframe();
    EXPECT_EQ(ordwait[1][1], 849);
    EXPECT_EQ(orderdanger[1], 0) << "849 still shows a small heart";
    boardframe();
    EXPECT_EQ(orderdanger[1], 1) << "gone from 850";
    // Frames without play do not count.
    gameprogress = 0;
    boardframe();
    EXPECT_EQ(orderdanger[1], 1);
    gameprogress = 1;
    // Counting the frame that reached 850 as the first, the order fails on the 501st frame of
    // play.
    int frames = 1;
    while (ordwait[1][1] > 0 && frames < 1000) {
        boardframe();
        ++frames;
    }
    EXPECT_EQ(frames, 501);
    // Failing costs 200 of the 1000 points, shown as -200 in colour 8.
    EXPECT_EQ(points(), 800);
    int colour = 0;
    EXPECT_EQ(lastnumber(&colour), -200);
    EXPECT_EQ(colour, 8);
    EXPECT_EQ(effectsof(101), 30) << "the blood burst";
    EXPECT_GT(ordsize[1][1], 0);
    // The failed order is replaced by a hidden one, like at board construction, and is not
    // counted.
    EXPECT_TRUE(ordwait[1][1] >= -50 && ordwait[1][1] <= -20) << ordwait[1][1];
    EXPECT_EQ(orderdanger[1], 0);
    EXPECT_EQ(playerordercount[1], 0);

    // An arriving item refills the heart.
    noorders();
    order(2, cow, 900, {2, 3, 1});
    // An order at age 900 with its heart gone; the arriving kind 3 goes to its place 2.
    orderdanger[2] = 300;
    ordercheck(gx(5), gy(5), 3);
    ASSERT_TRUE(orderitemarrived(homing(2, 2)));
    boardframe();
    // The arrival sets the wait back to 100 and clears the danger; after the frame place 2 holds
    // 0.
    EXPECT_EQ(ordwait[1][2], 100);
    EXPECT_EQ(orderdanger[2], 0);
    EXPECT_EQ(pof[1][2][2], 0);

    // The casual type and the mole never fail.
    struct Case {
        int type, client;
    } never[] = {{1, cow}, {0, cow}, {2, mole}};
    for (const Case& c : never) {
        noorders();
        gaty[1] = c.type;
        order(3, c.client, 2000, {17, 17, 17});
        for (int f = 0; f < 600; ++f) boardframe();
        EXPECT_EQ(orderdanger[3], 0) << c.type << "/" << c.client;
        EXPECT_EQ(ordwait[1][3], 2600);
    }
}

TEST_F(OrdersTest, AnItemArrivingAfterItsOrderWasReplacedIsLost)
{
    noorders();
    order_animaltypemax = 1;
    order_animaltype[1] = hen;
    order(1, hen, 300, {2, 2});
    ordercheck(gx(5), gy(5), 2);
    int n = homing(1, 1);
    ASSERT_NE(n, 0);
    // The order fails (or is replaced any other way) while the item flies.
    instorder(ordx[1][1], ordy[1][1], 1);
    ordwait[1][1] = 50;
    int before[4] = {0, pof[1][1][1], pof[1][1][2], pof[1][1][3]};
    // The old item reports no arrival and leaves the new order's places as they were.
    EXPECT_FALSE(orderitemarrived(n));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(pof[1][1][k], before[k]) << k;
    playerpoints[1] = 0;
    boardframe();
    EXPECT_EQ(points(), 0) << "the new order was not served by the old item";

    // An item whose order still stands counts, whatever happened to the place.
    noorders();
    killeffs();
    order(1, hen, 300, {2, 2});
    ordercheck(gx(5), gy(5), 2);
    n = homing(1, 1);
    // The place is emptied while its item flies; the arrival still stores 100 plus 0.
    pof[1][1][1] = 0;   // emptied meanwhile (the dog)
    EXPECT_TRUE(orderitemarrived(n));
    EXPECT_EQ(pof[1][1][1], 100);
    // A particle slot that is no homing item's, or an order slot out of the
    // table, delivers nothing.
    EXPECT_FALSE(orderitemarrived(0));
    EXPECT_FALSE(orderitemarrived(1001));
    effami[5] = 21;
    effamj[5] = 1;
    EXPECT_FALSE(orderitemarrived(5));
}

TEST_F(OrdersTest, ValuesOutsideTheirTablesAreNeverIndices)
{
    noorders();
    // Customers 99 and -4 are not known kinds, and 55 and 250 lie past the item pictures.
    order(1, 99, 60, {55, 250, 3});   // an unknown customer, kinds past the pictures
    order(2, -4, 60, {2});
    // Size 9 claims more places than the three that exist.
    ordsize[1][3] = 9;
    ordwait[1][3] = 60;
    playerorderclient[1][3] = cow;
    pof[1][3][1] = pof[1][3][2] = pof[1][3][3] = 2;
    gaty[1] = 2;
    for (int f = 0; f < 3; ++f) {
        boardframe();
        drawanimals();
    }
    EXPECT_EQ(pof[1][1][1], 55);
    // Values from 100 up count as arrivals, so 250 is cleared while 55 stays wanted.
    EXPECT_EQ(pof[1][1][2], 0) << "250 counts as an arrival";
    // Unknown customers get no animal.
    for (int i = 1; i <= maxanimal; ++i)
        if (animal_order[i] == 1 || animal_order[i] == 2) {
            EXPECT_EQ(animal[i], 0);
        }
    EXPECT_EQ(foodauswahl(99), 0);
    EXPECT_EQ(foodauswahl(-1), 0);
    EXPECT_EQ(instorder(gx(3), gy(3), 21), 0);
    // Slots 1 to 3 are in use, so a slot of 0 or below takes slot 4, the first free one; 21 is
    // refused with 0.
    EXPECT_EQ(instorder(gx(3), gy(3), -3), 4) << "0 and below take the first free slot";
}

TEST_F(OrdersTest, SizeFollowsTheCustomerAndTheFarmBuildings)
{
    // The building numbers index playerbg0elrun; a value of 2 counts as built.
    bg0el_sheepbarn = 10;
    bg0el_hay = 13;
    bg0el_silo = 15;
    bg0el_water = 11;
    struct Case {
        int client;
        std::vector<int> buildings;
        int size;
    } cases[] = {
        {sheep, {}, 2},        {sheep, {10}, 1},     {lamb, {}, 1},     {cow, {}, 3},
        {cow, {13}, 2},        {cow, {15}, 2},       {cow, {13, 15}, 2}, {calf, {}, 2},
        {calf, {15}, 1},       {duck, {}, 1},        {duckling, {}, 1}, {goat, {}, 2},
        {goat, {10}, 1},       {goatling, {}, 1},    {horse, {}, 3},    {horse, {13}, 2},
        {foal, {}, 2},         {pig, {}, 3},         {pig, {15}, 2},    {piglet, {}, 2},
        {hen, {}, 2},          {chick, {}, 1},       {sheepshore, {}, 0},
    };
    // Stage 12 keeps the mole out, so every order goes to the case's customer.
    parastage = 12;   // no mole
    for (const Case& c : cases) {
        for (int b = 0; b < 31; ++b) playerbg0elrun[1][b] = 0;
        for (int b : c.buildings) playerbg0elrun[1][b] = 2;
        order_animaltypemax = 1;
        order_animaltype[1] = c.client;
        noorders();
        instorder(gx(6), 10 * 48 + 10, 1);
        EXPECT_EQ(ordsize[1][1], c.size) << c.client;
        EXPECT_EQ(playerorderclient[1][1], c.client);
        for (int k = 1; k <= 3; ++k) {
            if (k > c.size) {
                EXPECT_EQ(pof[1][1][k], 0);
                continue;
            }
            int v = pof[1][1][k];
            bool listed = false;
            // Each wanted kind must be among positions 1 to 4 of the customer's animalfood list.
            for (int j = 1; j <= 4; ++j) listed = listed || animalfood[c.client][j] == v;
            EXPECT_TRUE(listed) << c.client << " wants " << v;
        }
    }
    // A building counts only above 1.
    for (int b = 0; b < 31; ++b) playerbg0elrun[1][b] = 1;
    order_animaltype[1] = cow;
    instorder(gx(6), 10 * 48 + 10, 1);
    EXPECT_EQ(ordsize[1][1], 3);

    // With water built a sheep's 5 becomes 1 or 2.
    std::set<int> seen;
    playerbg0elrun[1][11] = 2;
    // Over 400 draws, a sheep with water built wants only 1, 2 or 3, while without water 5 also
    // appears.
    for (int n = 0; n < 400; ++n) seen.insert(foodauswahl(sheep));
    EXPECT_EQ(seen, std::set<int>({1, 2, 3}));
    playerbg0elrun[1][11] = 0;
    seen.clear();
    for (int n = 0; n < 400; ++n) seen.insert(foodauswahl(sheep));
    EXPECT_EQ(seen, std::set<int>({1, 2, 3, 5}));
}

TEST_F(OrdersTest, SlotChoiceAndRefillClearsOldPlaces)
{
    parastage = 12;
    order_animaltypemax = 1;
    order_animaltype[1] = lamb;
    noorders();
    // Slots 1 to 20 are all open, and slot 20 even has an item in flight.
    for (int s = 1; s <= 19; ++s) order(s, cow, 10, {1, 2, 3});
    order(20, cow, 10, {1, 2, 3});
    pofserve[1][20][3] = 1;
    EXPECT_EQ(instorder(gx(6), 10 * 48 + 10, 0), 20) << "slot 20 is taken without a test";
    // A lamb order of size 1 clears places 2 and 3 and the in-flight mark left in slot 20.
    EXPECT_EQ(ordsize[1][20], 1);
    EXPECT_EQ(pof[1][20][2], 0);
    EXPECT_EQ(pof[1][20][3], 0);
    EXPECT_EQ(pofserve[1][20][3], 0);
    EXPECT_EQ(maxorderplaces, 20);

    // A kind with no size leaves its slot empty, and the next order takes it.
    noorders();
    order_animaltype[1] = sheepshore;
    // sheepshore has size 0, so slot 1 stays empty yet maxorderplaces reaches 1; the next lamb
    // order takes the same slot.
    EXPECT_EQ(instorder(gx(6), 10 * 48 + 10, 0), 1);
    EXPECT_EQ(ordsize[1][1], 0);
    EXPECT_EQ(maxorderplaces, 1);
    order_animaltype[1] = lamb;
    EXPECT_EQ(instorder(gx(6), 10 * 48 + 10, 0), 1);
}

TEST_F(OrdersTest, TheMoleComesOnlyOnRefillsFromLevel11)
{
    order_animaltypemax = 1;
    order_animaltype[1] = hen;
    struct Case {
        int level, stage, sollon;
        bool mole;
    } cases[] = {{11, 1, 1, true}, {10, 1, 1, false}, {11, 12, 1, false}, {30, 1, 0, false}};
    for (const Case& c : cases) {
        level = c.level;
        parastage = c.stage;
        bool seen = false;
        // Up to 300 tries, as the customer is drawn at random.
        for (int n = 0; n < 300 && !seen; ++n) {
            noorders();
            molerun = 0;
            instorder(gx(6), 10 * 48 + 10, c.sollon);
            // A slot of 0 takes the first free slot, slot 1 after noorders.
            int s = c.sollon ? c.sollon : 1;
            if (playerorderclient[1][s] == mole) {
                seen = true;
                // A mole order sets molerun to 1 and wants three places of kind 17.
                EXPECT_EQ(molerun, 1);
                EXPECT_EQ(ordsize[1][s], 3);
                for (int k = 1; k <= 3; ++k) EXPECT_EQ(pof[1][s][k], 17);
            }
        }
        EXPECT_EQ(seen, c.mole) << c.level << "/" << c.stage << "/" << c.sollon;
    }
    // Not while another mole order exists.
    level = 11;
    parastage = 1;
    // A nonzero molerun, an open mole order, keeps any new mole out.
    molerun = 5;
    for (int n = 0; n < 300; ++n) {
        instorder(gx(6), 10 * 48 + 10, 1);
        EXPECT_NE(playerorderclient[1][1], mole);
    }
}

}  // namespace
