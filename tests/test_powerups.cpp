// The power-up bar and the four power-ups, played through the real start-up,
// frame loop and input on a generated level whose live board and orders a
// test shapes: the characters slide in at their places for each width, the
// charges are capped and drawn 40 px apart, a click on a charged character
// starts it, and each power-up does its work on its frames (the dog serves
// visible orders but not the mole's, the cat removes the one item clicked,
// the cock clears moss, the pig stamps) and keeps its charge where it cannot
// act.

#include "support/frame_support.h"
#include "support/sky_support.h"

#include "farm/effects.h"
#include "frame/farmbuildings.h"
#include "frontend/trophyroom.h"
#include "match3/orders.h"
#include "match3/pu.h"
#include "match3/scoring.h"
#include "match3/swaps.h"
#include "text/texter.h"

namespace {

// Customers by animal kind.
const int sheep = 1, cow = 4, mole = 26;

class PowerupTest : public GameOnDataTest {
protected:
    // Level lev's first board, run until gamerun g (play starts above 150).
    bool enterlevel(int lev, int g = 160)
    {
        playertask[1] = 0;
        playlevel(lev);
        for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 0;
        return run_until_gamerun(g);
    }
    // A press of the left button at (x, y): the frame that sees it, then the
    // release in the next frame.
    void pressat(int x, int y)
    {
        InjectMouseMove(x, y);
        InjectMouseButton(1, true);
        oneframe();
    }
    void release()
    {
        InjectMouseButton(1, false);
        oneframe();
    }
    void clickpu(int n)
    {
        pressat(pux[n], puy[n] - 60);
        release();
    }
    void pointaway() { InjectMouseMove(hwidth, 200); }

    // Places, slide-in and charge limits at width w: x 108, 250, w - 250 and
    // w - 108; each character waits 5 frames longer than the one before and
    // then slides 5 % of the way a frame until it stands exactly at the bottom
    // edge; without its building a character keeps one charge, with it three.
    void checkbar(int w)
    {
        if (!start_on_data(w)) GTEST_SKIP() << "boards not generated";
        ASSERT_EQ(width, w);
        loadbg0stuff();   // the farm numbers its buildings
        playertask[1] = 0;
        playlevel(8);
        playerbg0elrun[1][bg0el_house] = 2;   // the cat may hold three
        for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 3;
        for (int f = 0; f < 200 && !(show == game && gamerun >= 1); ++f) oneframe();
        ASSERT_EQ(show, game);
        ASSERT_EQ(gamerun, 1);
        const int x[5] = {0, 108, 250, w - 250, w - 108};
        const int ix[5] = {0, 163, 305, w - 310, w - 173};
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(pux[n], x[n]);
            EXPECT_EQ(pux[n] + purankposix[n], ix[n]);
            EXPECT_EQ(puy[n], 968);
            EXPECT_EQ(pumax[n], n == 2 ? 3 : 1);
            EXPECT_EQ(playerpurank[1][n], n == 2 ? 3 : 1) << n;
        }
        if (w == 1024) {
            EXPECT_EQ(pux[3], 774);
            EXPECT_EQ(pux[3] + purankposix[3], 714);
            EXPECT_EQ(pux[4], 916);
            EXPECT_EQ(pux[4] + purankposix[4], 851);
        }
        frames(4);   // gamerun 5
        EXPECT_EQ(puy[1], 968);
        oneframe();   // 6: the dog starts, 5 % of 200 px
        EXPECT_EQ(puy[1], 958);
        EXPECT_EQ(puy[2], 968);
        frames(5);   // 11
        EXPECT_EQ(puy[2], 958);
        EXPECT_EQ(puy[3], 968);
        frames(125);   // 0.95 ^ 104 x 200 < 1, and the pig starts 15 frames after the dog
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(puy[n], 768) << n;
    }

    // No order in any slot.
    static void noorders()
    {
        for (int s = 1; s <= 22; ++s) {
            ordsize[1][s] = 0;
            for (int k = 1; k <= 3; ++k) pof[1][s][k] = pofserve[1][s][k] = 0;
        }
    }
    static void order(int s, int client, int wait, int kind)
    {
        ordsize[1][s] = 1;
        ordwait[1][s] = wait;
        ordfoxed[1][s] = 0;
        ordx[1][s] = 480;
        ordy[1][s] = 100;
        playerorderclient[1][s] = client;
        pof[1][s][1] = kind;
        pof[1][s][2] = pof[1][s][3] = 0;
    }

    // Ordinary items get kinds 1..3 in a pattern with no two equal
    // neighbours, so nothing matches until a test puts a line there.
    static void nomatches()
    {
        for (int i = 1; i <= 200; ++i) {
            int k = itema[i];
            if (!(k >= 1 && k <= 5) && k != 8 && k != 11) continue;
            int c = itemx[i] / 48, r = (itemy[i] + 20) / 48;
            itema[i] = 1 + (c + 2 * r) % 3;
        }
    }
    static bool resting(int i) { return itema[i] > 0 && itema[i] < 999 && itemcell[i] > 0 && itemf[i] == 0; }
    static int itemat(int x, int y)
    {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && itemx[i] == x && itemy[i] == y) return i;
        return 0;
    }
    // The left end of n resting ordinary items side by side, each with an
    // ordinary item below it (so none rests on the floor); 0 when none.
    static int rowof(int n)
    {
        for (int i = 1; i <= 200; ++i) {
            bool ok = true;
            for (int s = 0; s < n && ok; ++s) {
                int j = itemat(itemx[i] + 48 * s, itemy[i]);
                int below = j ? itemat(itemx[j], itemy[j] + 48) : 0;
                ok = j && resting(j) && itema[j] >= 1 && itema[j] <= 3 && below && itema[below] >= 1 &&
                     itema[below] <= 3;
            }
            if (ok) return i;
        }
        return 0;
    }
    int countitems(int kind) const
    {
        int n = 0;
        for (int i = 1; i <= 200; ++i)
            if (itema[i] == kind) ++n;
        return n;
    }
    // The message last started (its text), "" when none rises.
    static std::string message()
    {
        for (int i = maxmeldungen; i >= 1; --i)
            if (mer[i] > 0) return ToUtf8(mes[i]);
        return "";
    }
};

// Places, slide-in and charge limits at each width: x 108, 250, width - 250
// and width - 108; each character waits 5 frames longer than the one before
// and then slides 5 % of the way a frame until it stands exactly at the
// bottom edge; without its building a character keeps one charge, with it
// three.
TEST_F(PowerupTest, BarAt1366) { checkbar(1366); }
TEST_F(PowerupTest, BarAt1280) { checkbar(1280); }
TEST_F(PowerupTest, BarAt1024) { checkbar(1024); }

// The cat's three charges stand 40 px apart above its feet; a fourth place
// shows nothing.
TEST_F(PowerupTest, ChargeIconsStand40PxApart)
{
    if (!start_on_data(1366)) GTEST_SKIP() << "boards not generated";
    loadbg0stuff();
    playertask[1] = 0;
    playlevel(8);
    playerbg0elrun[1][bg0el_house] = 2;
    ASSERT_TRUE(run_until_gamerun(300));
    pointaway();
    for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 0;
    Screen none = grabframe();
    playerpurank[1][2] = 3;
    Screen three = grabframe();
    ASSERT_EQ(none.w, 1366);
    int x = pux[2] + purankposix[2];
    for (int j = 1; j <= 4; ++j) {
        int differ = 0;
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -10; dx <= 10; ++dx)
                if (!near(none.at(x + dx, puy[2] - 40 * j + dy), three.at(x + dx, puy[2] - 40 * j + dy), 12)) ++differ;
        if (j <= 3) EXPECT_GT(differ, 200) << "charge " << j;
        else EXPECT_EQ(differ, 0) << "no fourth charge";
    }
}

// The grass tufts stand in front of the characters' feet, and the lowest
// charge of each character stands just above them: no pixel of the charge's
// picture is hidden by the grass (the frame as drawn against the same frame
// drawn without the tufts). The bar's places are measured from the screen's
// edges, so one width tells for all three.
TEST_F(PowerupTest, TheLowestChargeOfEachCharacterShowsAboveTheGrass)
{
    if (!start_on_data(1366)) GTEST_SKIP() << "boards not generated";
    loadbg0stuff();
    playertask[1] = 0;
    playlevel(8);
    ASSERT_TRUE(run_until_gamerun(300));
    pointaway();
    for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 1;
    const int at = frame;
    Screen grass = grabframe();
    ASSERT_TRUE(ddgras1 && ddgras2);
    TImage keep1 = ddgras1, keep2 = ddgras2;
    ddgras1 = ddgras2 = nullptr;
    frame = at;
    Screen bare = grabframe();
    ddgras1 = keep1;
    ddgras2 = keep2;
    int tufts = 0;   // the grass shows at all
    for (int y = height - 60; y < height; ++y)
        for (int x = 0; x < width; ++x) tufts += !near(grass.at(x, y), bare.at(x, y), 12);
    ASSERT_GT(tufts, 2000);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const TImage& badge = dditem[12 + n];
        ASSERT_TRUE(badge);
        const int bw = ImageWidth(badge), bh = ImageHeight(badge);
        const int x0 = pux[n] + purankposix[n] - bw / 2, y0 = puy[n] - 40 - bh / 2;
        TPixmap p = LockImage(badge, 0, 1, 0);
        int solid = 0, hidden = 0;
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                if (p.pixels[y * p.pitch + x * 4 + 3] < 200) continue;
                ++solid;
                hidden += !near(grass.at(x0 + x, y0 + y), bare.at(x0 + x, y0 + y), 12);
            }
        UnlockImage(badge, 0);
        ASSERT_GT(solid, 400);
        EXPECT_LE(hidden, solid / 100) << hidden << " of the charge's " << solid << " pixels are hidden";
    }
}

// A token that reaches the floor flies to its character's next charge place
// and becomes a charge there; without the building a second one leaves the
// count at 1.
TEST_F(PowerupTest, ACollectedTokenBecomesACharge)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    auto onfloor = [&]() {
        for (int i = 1; i <= 200; ++i) {
            int below = itemat(itemx[i], itemy[i] + 48);
            if (itema[i] >= 1 && itema[i] <= 5 && resting(i) && below == 0) {
                for (int j = 1; j <= 200; ++j)
                    if (itema[j] == 999 && itemx[j] == itemx[i] && itemy[j] == itemy[i] + 48) return i;
            }
        }
        return 0;
    };
    for (int round = 1; round <= 2; ++round) {
        int i = onfloor();
        ASSERT_NE(i, 0);
        itema[i] = 13;   // the dog's token
        oneframe();
        ASSERT_EQ(effectsof(eff_pu_up + 1), 1) << round;
        int f = 1;
        float lastx = 0, lasty = 0;
        while (effectsof(eff_pu_up + 1) > 0 && f < 200) {
            for (int e = 1; e <= maxeff; ++e)
                if (efa[e] == eff_pu_up + 1) {
                    lastx = efx[e];
                    lasty = efy[e];
                }
            oneframe();
            ++f;
        }
        EXPECT_EQ(f, 90) << "frames of the flight";
        EXPECT_NEAR(lastx, pux[1] + purankposix[1], 5.0f);   // one step before it lands
        EXPECT_NEAR(lasty, puy[1] - 40, 5.0f);
        EXPECT_EQ(playerpurank[1][1], 1) << round;
    }
}

// Each of the four is charged by its own token reaching the floor and then
// started by a click on its character.
TEST_F(PowerupTest, EachPowerupIsChargedByItsTokenAndStartedByAClick)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        int i = 0;
        for (int j = 1; j <= 200 && !i; ++j)
            if (itema[j] >= 1 && itema[j] <= 5 && resting(j) && itemat(itemx[j], itemy[j] + 48) == 0) i = j;
        ASSERT_NE(i, 0);
        itema[i] = 12 + n;
        for (int f = 0; f < 100 && playerpurank[1][n] == 0; ++f) oneframe();
        ASSERT_EQ(playerpurank[1][n], 1);
    }
    order(1, sheep, 200, 1);
    for (int c = 1, done = 0; c <= 200 && !done; ++c)
        if (cella[c] > 0) cellmoss[c] = done = 1;
    oneframe();
    for (int n : {1, 3, 4, 2}) {
        SCOPED_TRACE(n);
        clickpu(n);
        EXPECT_GT(purun[n], 0);
        EXPECT_EQ(playerpurank[1][n], n == 2 ? 1 : 0) << "the cat uses its charge on an item";
        EXPECT_EQ(playerpuactivated[1][n], 1);
        pointaway();
        frames(79);
        if (n == 2) EXPECT_GT(purun[n], 0) << "the cat waits for an item";
        else EXPECT_EQ(purun[n], 0) << "done";
    }
}

// Hovering an uncharged character starts its idle animation but neither
// lights it nor lets a click start it; a charged one starts on the click.
TEST_F(PowerupTest, OnlyAChargedCharacterStartsOnAClick)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    pointaway();
    oneframe();
    EXPECT_EQ(putouch[4], 0);
    clickpu(4);
    EXPECT_EQ(purun[4], 0);
    EXPECT_GT(putouch[4], 0);
    EXPECT_EQ(purunning, 0);
    playerpurank[1][4] = 1;
    pointaway();
    oneframe();
    pressat(pux[4], puy[4] - 60);
    EXPECT_EQ(purun[4], 2);   // started, and ran its first frame at once
    EXPECT_EQ(purunning, 1);
    EXPECT_EQ(playerpurank[1][4], 0);
    EXPECT_EQ(playerpuactivated[1][4], 1);
    release();
}

// The dog: with no order it says so and keeps its charge; with orders it
// runs 32 frames and serves every visible order but the mole's, and leaves
// orders that are not yet visible.
TEST_F(PowerupTest, DogServesVisibleOrdersButNotTheMoles)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    noorders();
    playerpurank[1][1] = 1;
    oneframe();
    clickpu(1);
    EXPECT_EQ(purun[1], 0);
    EXPECT_EQ(playerpurank[1][1], 1);
    EXPECT_EQ(playerpuactivated[1][1], 0);
    EXPECT_EQ(message(), ToUtf8(gamtext(14, 1)));
    EXPECT_FALSE(message().empty());

    order(1, sheep, 200, 1);
    order(2, mole, 200, 17);
    order(3, cow, -5000, 2);
    pointaway();
    killmeldungen();
    oneframe();
    int saved = playeranimalssaved[1];
    pressat(pux[1], puy[1] - 60);
    EXPECT_EQ(purun[1], 2);
    EXPECT_EQ(playerpurank[1][1], 0);
    EXPECT_EQ(playerpuactivated[1][1], 1);
    EXPECT_EQ(message(), "");
    release();
    pointaway();
    while (purun[1] > 0 && purun[1] < 33) oneframe();
    EXPECT_EQ(purun[1], 0) << "runs 32 frames";
    EXPECT_TRUE(pof[1][1][1] == 0 || playeranimalssaved[1] > saved) << "the sheep is served";
    EXPECT_EQ(pof[1][2][1], 17) << "the mole is served by a click only";
    EXPECT_EQ(pof[1][3][1], 2) << "an order not yet visible waits";
}

// The cat: called, it waits without using its charge; a click on a token
// does nothing; a click on an ordinary item removes that one item for 20
// points and uses the charge; a new one falls in. Called again and then the
// dog clicked, the cat goes back with its charge.
TEST_F(PowerupTest, CatRemovesTheOneItemClickedAndKeepsItsChargeWhenSentBack)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8, 200));
    nomatches();
    oneframe();
    playerpurank[1][2] = 1;
    clickpu(2);
    EXPECT_GT(purun[2], 0);
    EXPECT_EQ(purunning, 1);
    EXPECT_EQ(playerpurank[1][2], 1) << "no charge until an item is struck";
    EXPECT_EQ(playerpuactivated[1][2], 1) << "counted as used when called";

    int a = rowof(2);
    ASSERT_NE(a, 0);
    int b = itemat(itemx[a] + 48, itemy[a]);
    const int token = 13;
    itema[b] = token;
    pressat(itemx[b] + m3ox - 2, itemy[b] - 2);
    release();
    EXPECT_EQ(itema[b], token) << "a token is not taken";
    EXPECT_EQ(playerpurank[1][2], 1);

    int x = itemx[a], y = itemy[a];
    int before = playerpoints[1];
    int count = itemsonboard();
    pressat(x + m3ox - 2, y - 2);
    EXPECT_EQ(playerpurank[1][2], 0);
    EXPECT_GE(puani[2], 3) << "the strike";
    EXPECT_EQ(playerpoints[1], before + 20);
    EXPECT_EQ(itemsonboard(), count) << "one item out, one in";
    EXPECT_EQ(itema[a], 0);
    EXPECT_EQ(itemat(x, y), 0);
    EXPECT_EQ(itema[b], token) << "only the clicked item goes";
    release();
    pointaway();
    for (int f = 0; f < 80 && purun[2] > 0; ++f) oneframe();
    EXPECT_EQ(purun[2], 0) << "the strike ends";

    playerpurank[1][2] = 1;
    playerpurank[1][1] = 1;
    order(1, sheep, 200, 1);
    clickpu(2);
    EXPECT_GT(purun[2], 0);
    clickpu(1);
    EXPECT_EQ(purun[2], 0) << "the dog sends the cat back";
    EXPECT_GT(purun[1], 0);
    EXPECT_EQ(playerpurank[1][2], 1);
    EXPECT_EQ(playerpurank[1][1], 0);
}

// The cock: with no moss it says so and keeps its charge; with two moss
// cells left it clears both in its 10th frame and runs 77 frames.
TEST_F(PowerupTest, CockClearsTheLastMossInItsTenthFrame)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    for (int c = 1; c <= 200; ++c) cellmoss[c] = 0;
    playerpurank[1][3] = 1;
    oneframe();
    ASSERT_EQ(mosscount, 0);
    clickpu(3);
    EXPECT_EQ(purun[3], 0);
    EXPECT_EQ(playerpurank[1][3], 1);
    EXPECT_EQ(message(), ToUtf8(gamtext(14, 2)));

    int moss[2] = {0, 0}, m = 0;
    for (int c = 1; c <= 200 && m < 2; ++c)
        if (cella[c] > 0) moss[m++] = c;
    ASSERT_EQ(m, 2);
    for (int c : moss) cellmoss[c] = 1;
    pointaway();
    oneframe();
    ASSERT_EQ(mosscount, 2);
    pressat(pux[3], puy[3] - 60);   // its 1st frame
    EXPECT_EQ(playerpurank[1][3], 0);
    release();                      // 2nd
    pointaway();
    frames(7);                      // 9th
    EXPECT_EQ(cellmoss[moss[0]] + cellmoss[moss[1]], 2);
    oneframe();                     // 10th
    EXPECT_EQ(cellmoss[moss[0]] + cellmoss[moss[1]], 0);
    frames(66);                     // 76th
    EXPECT_GT(purun[3], 0);
    oneframe();
    EXPECT_EQ(purun[3], 0);
}

// The pig: four stamps on its 16th, 32nd, 48th and 64th frames shake every
// item but the swap partners; some ordinary items change kind, stones, bombs
// and tokens never do. Its charge goes at once.
TEST_F(PowerupTest, PigStampsFourTimesAndSomeItemsChangeKind)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8, 200));
    nomatches();
    int a = rowof(3);
    ASSERT_NE(a, 0);
    int tok = itemat(itemx[a] + 48, itemy[a]), bomb = itemat(itemx[a] + 96, itemy[a]);
    itema[tok] = 15;
    itema[bomb] = bombkind;
    playerpurank[1][4] = 1;
    oneframe();
    int kinds[201];
    for (int i = 1; i <= 200; ++i) kinds[i] = itema[i];
    pressat(pux[4], puy[4] - 60);   // 1st frame
    EXPECT_EQ(playerpurank[1][4], 0);
    release();
    pointaway();
    for (int i = 1; i <= 200; ++i) itemrumble[i] = 0;
    frames(13);                     // 15th
    int shaken = 0;
    for (int i = 1; i <= 200; ++i)
        if (itemrumble[i] > 0) ++shaken;
    EXPECT_EQ(shaken, 0);
    oneframe();                     // 16th: the first stamp
    int changed = 0, total = 0;
    for (int i = 1; i <= 200; ++i) {
        if (itema[i] <= 0 || itema[i] >= 999) continue;
        ++total;
        EXPECT_TRUE(itemrumble[i] >= 20 && itemrumble[i] <= 30) << i << ": " << itemrumble[i];
        if (itema[i] != kinds[i]) ++changed;
    }
    EXPECT_EQ(itema[tok], 15);
    EXPECT_EQ(itema[bomb], bombkind);
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, total);
    int stamps = 1;
    int lastrumble = itemrumble[tok];
    for (int f = 17; f <= 70 && purun[4] > 0; ++f) {
        oneframe();
        if (itemrumble[tok] > lastrumble) ++stamps;
        lastrumble = itemrumble[tok];
    }
    EXPECT_EQ(stamps, 4);
    EXPECT_EQ(purun[4], 0);
}

// Trophy 7 is asked for in every frame in which all four power-ups hold a
// charge, and awarded once; three charges are not enough.
TEST_F(PowerupTest, FourChargedPowerupsWinTrophy7)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(enterlevel(8));
    for (int n = 1; n <= 3; ++n) playerpurank[1][n] = 1;
    frames(3);
    EXPECT_EQ(trophywin, 0);
    EXPECT_EQ(playertrophyrun[1][7], 0);
    playerpurank[1][4] = 1;
    oneframe();
    EXPECT_EQ(trophywin, 7);
    EXPECT_EQ(playertrophyrun[1][7], 1);
}

}  // namespace
