// Particles: the table and how a full one makes room, the token and homing
// flights with their arrivals, each kind's life and the frame-rate guard,
// the bursts, the cloud puffs, and what reaches the screen (the generated
// effect pictures, the glows behind the rising score numbers, a token
// collected in a real level).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "farm/effects.h"
#include "frame/bugreport.h"
#include "frame/programmstuff.h"
#include "frontend/playerstuff.h"
#include "match3/game.h"
#include "match3/orders.h"
#include "match3/pu.h"
#include "frontend/map.h"
#include "support/frame_support.h"
#include "support/headless_platform.h"
#include "support/text_support.h"
#include "text/fonter.h"

namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        collected_reports().clear();
        SetDiagnosticHook(collect_report);
        PlatformConfig c;
        c.headless = true;
        c.base_dir = TILLBROOK_BUILD_DIR;
        c.fixed_seed = true;
        c.seed = 11;
        ASSERT_TRUE(PlatformInit(c));
        SeedRnd(11);
        ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
        SetVirtualResolution(1366, 768);
        ResetDrawingState();
        width = 1366;
        height = 768;
        hwidth = 683;
        hheight = 384;
        fps = 50;
        frame = 0;
        globalph = 1.0f;
        aktplayer = 1;
        for (int u = 0; u < 5; ++u) {
            playerpurank[1][u] = 0;
            pux[u] = puy[u] = purankposix[u] = 0;
            pumax[u] = 1;
        }
        for (int s = 0; s < 23; ++s)
            for (int p = 0; p < 4; ++p) {
                pof[1][s][p] = pofserve[1][s][p] = 0;
                pofx[s][p] = pofy[s][p] = 0.0f;
            }
        killeffs();
        killclouds();
    }
    void TearDown() override
    {
        killeffs();
        killclouds();
        release_frame_objects();
        aktplayer = -1;
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
    }

    void step(int n = 1)
    {
        for (int k = 0; k < n; ++k) {
            frame += 1;
            draweff();
        }
    }
    // Frames a lone particle of this kind lives (it is drawn on each).
    int lifetime(int kind, float lx = 0, float ly = 0)
    {
        killeffs();
        const int i = insteff(400, 300, kind, lx, ly);
        int frames = 0;
        while (efa[i] == kind && frames < 5000) {
            step();
            ++frames;
        }
        return frames;
    }
    // Launches a homing item of glow colour c from (x, y) to place p of order s.
    static int launch(float x, float y, int c, int s, int p)
    {
        pofserve[1][s][p] = 1;
        const int n = insteff(x, y, 10400 + c, 0, 0);
        effami[n] = s;
        effamj[n] = p;
        return n;
    }
    static bool reported(const std::string& what)
    {
        for (const std::string& r : collected_reports())
            if (r.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EffectsTest, FirstFreeSlotAndStartingAges)
{
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 1);
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 2);
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 3);
    efa[2] = 0;
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 2);

    // Sparks (kinds below 200) start at a random age 0..50, the rest at 0.
    killeffs();
    int lo = 99, hi = -1;
    for (int k = 0; k < 300; ++k) {
        const int i = insteff(1, 1, k % 2 ? 4 : 109, 0, 0);
        lo = std::min(lo, efr[i]);
        hi = std::max(hi, efr[i]);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 50);
    for (int kind : {200, 970, 993, 2000, 2101, 10003, 10404, 21000}) {
        const int i = insteff(1, 1, kind, 0, 0);
        EXPECT_EQ(efr[i], 0) << kind;
        EXPECT_GE(efrotate[i], 1);
        EXPECT_LE(efrotate[i], 360);
        EXPECT_GE(efrotatel[i], 1);
        EXPECT_LE(efrotatel[i], 20);
        EXPECT_EQ(effami[i], 0);
    }
}

// A full table makes room from an inert particle first, then from the
// oldest decorative one; a flying particle never gives way, and when every
// slot flies the newcomer is dropped (reported when it flies itself).
TEST_F(EffectsTest, FullTableNeverPushesOutAFlyingParticle)
{
    for (int i = 1; i <= maxeff; ++i) {
        int kind = 109;
        if (i <= 10) kind = eff_pu_up + 1;
        if (i == 500) kind = 21000;
        ASSERT_EQ(insteff(1, 1, kind, 0, 0), i);
    }
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 500);   // the inert one
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 11);    // the oldest decorative ones
    EXPECT_EQ(insteff(1, 1, 10404, 0, 0), 12);
    EXPECT_EQ(insteff(1, 1, 309, 0, 0), 13);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(efa[i], eff_pu_up + 1);
    EXPECT_EQ(liveeffects(), maxeff);

    // Every slot flies.
    killeffs();
    for (int i = 1; i <= maxeff; ++i) insteff(1, 1, i % 2 ? eff_pu_up + 2 : 10403, 0, 0);
    collected_reports().clear();
    EXPECT_EQ(insteff(1, 1, 109, 0, 0), 0);
    EXPECT_FALSE(reported("dropped"));
    // A dropped homing item: its caller writes the place into slot 0, and
    // the next walk gives the place back to its order.
    pofserve[1][5][2] = 1;
    const int n = insteff(1, 1, 10403, 0, 0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(reported("dropped"));
    effami[n] = 5;
    effamj[n] = 2;
    for (int i = 1; i <= maxeff; ++i) effami[i] = effamj[i] = 1;
    pofx[1][1] = pofy[1][1] = -5000;   // nobody arrives this frame
    step();
    EXPECT_EQ(pofserve[1][5][2], 0);
    EXPECT_LE(liveeffects(), maxeff);
}

// killeffs lands an item still flying to its order on the place it was sent
// to: it had left the board, and the game screen entered afresh would
// otherwise leave that place waiting for an item that no longer exists.
TEST_F(EffectsTest, ClearingTheTableLandsItemsInFlight)
{
    for (int s = 1; s <= 20; ++s) ordsize[1][s] = 0;
    ordsize[1][4] = 3;
    ordx[1][4] = 240;
    ordwait[1][4] = 50;
    playerorderprev[1][4] = 0;
    pof[1][4][3] = 2;
    ordercheck(300, 300, 2);
    insteff(1, 1, 21000, 0, 0);
    ASSERT_EQ(pofserve[1][4][3], 1);
    killeffs();
    EXPECT_EQ(liveeffects(), 0);
    EXPECT_EQ(pof[1][4][3], 102) << "delivered, to be counted when the order next shows";
    ordsize[1][4] = 0;
}

TEST_F(EffectsTest, TokenReachesItsIconAfterExactly90FramesChargeCapped)
{
    struct Case {
        int max, charges;   // before the flight
        int target_y;       // below puy = 700
        int after;
    };
    const Case cases[] = {
        {1, 0, 660, 1}, {3, 0, 660, 1}, {3, 1, 620, 2}, {3, 2, 580, 3}, {3, 3, 580, 3}, {1, 1, 660, 1}, {3, 7, 580, 3},
    };
    for (const Case& k : cases) {
        killeffs();
        pux[2] = 250;
        purankposix[2] = 30;
        puy[2] = 700;
        pumax[2] = k.max;
        playerpurank[1][2] = k.charges;
        const int i = insteff(600, 300, eff_pu_up + 2, 0, 0);
        step();
        puy[2] = 100;   // the bar moving later does not bend the flight
        step(88);
        ASSERT_EQ(efa[i], eff_pu_up + 2) << "gone before 90 frames";
        EXPECT_EQ(playerpurank[1][2], k.charges);
        step();
        EXPECT_EQ(efa[i], 0);
        EXPECT_NEAR(efx[i], 280.0f, 0.1f);
        EXPECT_NEAR(efy[i], static_cast<float>(k.target_y), 0.1f) << k.max << " " << k.charges;
        EXPECT_EQ(playerpurank[1][2], k.after) << k.max << " " << k.charges;
    }
}

TEST_F(EffectsTest, HomingItemSteersAtMostSixPixelsAndDeliversWithin30)
{
    pofx[3][2] = 200.7f;
    pofy[3][2] = 100.2f;
    pof[1][3][2] = 5;
    const int i = launch(900, 650, 4, 3, 2);
    int frames = 0;
    float x = efx[i], y = efy[i];
    while (efa[i] != 0 && frames < 1000) {
        if (frames == 40) pofx[3][2] = 300.0f;   // the order moved on screen
        step();
        ++frames;
        EXPECT_LE(std::fabs(efx[i] - x), 6.0f + 1e-4f);
        EXPECT_LE(std::fabs(efy[i] - y), 6.0f + 1e-4f);
        x = efx[i];
        y = efy[i];
    }
    EXPECT_EQ(pof[1][3][2], 105);
    EXPECT_LT(std::fabs(x - 300.0f), 30.0f);
    EXPECT_LT(std::fabs(y - 100.0f), 30.0f);
    EXPECT_GE(std::fabs(x - 300.0f) + std::fabs(y - 100.0f), 29.0f) << "it ends on first coming within 30";
    EXPECT_GT(frames, 80);
    EXPECT_EQ(pofserve[1][3][2], 1);   // the order logic clears it on counting
}

TEST_F(EffectsTest, ArrivalSparksAndTrailFollowTheFrameRate)
{
    struct Burst {
        int fps, sparks;
    };
    for (const Burst& b : {Burst{50, 10}, Burst{25, 10}, Burst{21, 10}, Burst{15, 7}, Burst{1, 0}}) {
        killeffs();
        fps = b.fps;
        pofx[1][1] = 500;
        pofy[1][1] = 400;
        pof[1][1][1] = 3;
        launch(510, 395, 6, 1, 1);
        step();
        EXPECT_EQ(pof[1][1][1], 103) << "fps " << b.fps;
        EXPECT_EQ(effectsof(106), b.sparks) << "fps " << b.fps;
    }
    struct Trail {
        int fps, sparks;   // in ten frames
    };
    for (const Trail& t : {Trail{31, 10}, Trail{30, 5}, Trail{21, 5}, Trail{20, 3}, Trail{11, 3}, Trail{10, 0}}) {
        killeffs();
        fps = t.fps;
        frame = 0;
        pofx[1][1] = 5000;
        pofy[1][1] = 400;
        launch(10, 400, 6, 1, 1);
        step(10);
        EXPECT_EQ(effectsof(6), t.sparks) << "fps " << t.fps;
    }
}

// A homing item that never comes near its place is dropped after 1000
// frames, delivers nothing, and its place can be served again.
TEST_F(EffectsTest, HomingItemTimesOutAndGivesItsPlaceBack)
{
    pofx[7][1] = 1.0e6f;
    pofy[7][1] = 300;
    pof[1][7][1] = 2;
    const int i = launch(0, 300, 2, 7, 1);
    step(999);
    EXPECT_EQ(efa[i], 10402);
    step();
    EXPECT_EQ(efa[i], 0);
    EXPECT_EQ(pof[1][7][1], 2);
    EXPECT_EQ(pofserve[1][7][1], 0);
}

TEST_F(EffectsTest, LifetimesOfTheDecorativeKinds)
{
    struct Case {
        int kind, frames;
    };
    for (const Case& c : {Case{205, 25}, Case{309, 25}, Case{504, 100}, Case{eff_star_small, 26}, Case{eff_sound2, 51},
                          Case{eff_sound, 51}, Case{eff_sparkles, 60}, Case{2000, 20}, Case{10003, 10}})
        EXPECT_EQ(lifetime(c.kind), c.frames) << c.kind;
    // Ageing by chance: sparks from a random start, pieces by one or two.
    for (int k = 0; k < 20; ++k) {
        const int spark = lifetime(4);
        EXPECT_GE(spark, 25);
        EXPECT_LE(spark, 100);
        const int falling = lifetime(101);
        EXPECT_GE(falling, 13);
        EXPECT_LE(falling, 50);
        const int clod = lifetime(1004);
        EXPECT_GE(clod, 25);
        EXPECT_LE(clod, 100);
        const int piece = lifetime(972);
        EXPECT_GE(piece, 31);
        EXPECT_LE(piece, 61);
    }
    // A star falls until it is 20 pixels below the screen.
    killeffs();
    const int i = insteff(400, 700, eff_star, 0, 0);
    int frames = 0;
    float lasty = 0;
    while (efa[i] != 0 && frames < 1000) {
        lasty = efy[i];
        step();
        ++frames;
    }
    EXPECT_LE(lasty, height + 20);
    EXPECT_GT(efy[i], height + 20);
}

// A piece lands at age 30 and only drifts sideways from then on.
TEST_F(EffectsTest, TumblingPieceLandsAtAge30)
{
    const int i = insteff(400, 300, eff_wolle, 5, -3);
    while (efr[i] < 30) step();
    const float y = efy[i], x = efx[i];
    step(5);
    ASSERT_EQ(efa[i], eff_wolle);
    EXPECT_EQ(efy[i], y);
    EXPECT_GT(efx[i], x);
}

TEST_F(EffectsTest, BelowTenFramesASecondDecorativeParticlesLiveOneFrame)
{
    fps = 9;
    const std::vector<int> guarded = {4, 109, 205, 309, 504, 970, 972, 974, 976, 992, 993, 994, 995, 996, 1004};
    const std::vector<int> kept = {2000, 10001, 10016, eff_pu_up + 1, 10405, 21000};
    std::map<int, int> slot;
    pofx[1][1] = 5000;
    for (int kind : guarded) slot[kind] = insteff(300, 300, kind, 0, 0);
    for (int kind : kept) slot[kind] = kind == 10405 ? launch(300, 300, 5, 1, 1) : insteff(300, 300, kind, 0, 0);
    step();
    for (int kind : guarded) EXPECT_EQ(efa[slot[kind]], 0) << kind;
    for (int kind : kept) EXPECT_EQ(efa[slot[kind]], kind) << kind;
}

TEST_F(EffectsTest, BurstsMakeTheirCounts)
{
    struct Case {
        const char* name;
        std::function<void(int, int)> burst;
        std::map<int, int> kinds;
    };
    const std::vector<Case> cases = {
        {"lamb", woll_explosion_lamb, {{970, 15}}},
        {"hen", woll_explosion_hen, {{972, 10}}},
        {"chick", woll_explosion_chick, {{974, 5}}},
        {"egg", egg_explosion, {{976, 5}, {4, 2}}},
        {"red", star_explosion_red, {{993, 5}, {101, 20}}},
        {"green", star_explosion_green, {{993, 5}, {102, 20}}},
        {"blood", blood_explosion, {{101, 30}}},
    };
    for (const Case& c : cases) {
        killeffs();
        c.burst(500, 400);
        int total = 0;
        for (const auto& [kind, n] : c.kinds) {
            EXPECT_EQ(effectsof(kind), n) << c.name << " kind " << kind;
            total += n;
        }
        EXPECT_EQ(liveeffects(), total) << c.name;
        for (int i = 1; i <= total; ++i) {
            if (efa[i] == 993 || efa[i] == 101 || efa[i] == 102) {
                // Thrown straight away from the point, from up to 20 px off.
                EXPECT_NEAR(eflx[i], (efx[i] - 500) * 0.1f, 1e-4f);
                EXPECT_NEAR(efly[i], (efy[i] - 400) * 0.1f, 1e-4f);
                EXPECT_LE(std::fabs(efx[i] - 500), 20.0f);
                EXPECT_GE(efy[i], 380.0f);
                EXPECT_LE(efy[i], 403.0f);
            } else {
                EXPECT_EQ(efx[i], 500.0f);
                EXPECT_EQ(efy[i], 400.0f);
            }
        }
    }
    // Stars come first, then the sparks.
    killeffs();
    star_explosion_green(100, 100);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(efa[i], eff_star);
}

TEST_F(EffectsTest, CloudPuffs)
{
    for (int k = 0; k < 31; ++k) instcloud(100.0f + k, 200, 1.5f, -0.5f);
    EXPECT_EQ(cloudr[29], 1);
    EXPECT_EQ(cloudr[30], 0);
    // 39 frames, drawn on each, at an unchanged velocity.
    int frames = 0;
    while (cloudr[1] != 0 && frames < 100) {
        drawclouds();
        ++frames;
    }
    EXPECT_EQ(frames, 39);
    EXPECT_FLOAT_EQ(cloudx[1], 100.0f + 39 * 1.5f);
    EXPECT_FLOAT_EQ(cloudy[1], 200.0f - 39 * 0.5f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    fps = 9;
    instcloud(1, 1, 0, 0);
    drawclouds();
    EXPECT_EQ(cloudr[1], 0);
    instcloud(1, 1, 0, 0);
    killclouds();
    EXPECT_EQ(cloudr[1], 0);
}

// Every delivery of a long visit arrives, although each leaves three inert
// markers at its order and the board throws sparks all the while: the
// markers and the oldest sparks make room, the flying items never do.
TEST_F(EffectsTest, FourHundredDeliveriesInOneVisitAllArrive)
{
    for (int s = 1; s <= 20; ++s)
        for (int p = 1; p <= 3; ++p) {
            pofx[s][p] = 100.0f + 50 * s + 15 * p;
            pofy[s][p] = 150.0f;
            pof[1][s][p] = 3;
        }
    int launched = 0, delivered = 0;
    for (int f = 0; f < 4000 && delivered < 400; ++f) {
        if (f % 3 == 0 && launched < 400) {
            const int s = launched % 20 + 1, p = launched / 20 % 3 + 1;
            const float x = 300.0f + Rand(0, 700), y = 300.0f + Rand(0, 400);
            launch(x, y, launched % 9 + 1, s, p);
            insteff(x, y, 200 + launched % 9 + 1, 0, 0);
            for (int n = 0; n < 30; ++n) insteff(x, y, 109, Rand(-7, 7), Rand(-7, 7));
            launched += 1;
        }
        step();
        ASSERT_LE(liveeffects(), maxeff);
        // The order logic counts arrivals and leaves its markers.
        for (int s = 1; s <= 20; ++s)
            for (int p = 1; p <= 3; ++p)
                if (pof[1][s][p] > 100) {
                    delivered += 1;
                    pof[1][s][p] = 3;
                    pofserve[1][s][p] = 0;
                    for (int m = 0; m < 3; ++m) insteff(pofx[s][p], pofy[s][p], 21000, 0, 0);
                }
    }
    EXPECT_EQ(launched, 400);
    EXPECT_EQ(delivered, 400);
    EXPECT_FALSE(reported("dropped"));
}

// Each kind draws its generated picture at its place.
TEST_F(EffectsTest, EveryKindDrawsItsPicture)
{
    loadeffects();
    EXPECT_TRUE(collected_reports().empty()) << collected_reports().front();
    pofx[1][1] = 5000;
    pofy[1][1] = 384;
    for (int kind : {4, 109, 205, 309, 504, 970, 972, 974, 976, 992, 993, 994, 995, 996, 1004, 2000, 10404}) {
        killeffs();
        const int i = kind == 10404 ? launch(683, 384, 4, 1, 1) : insteff(683, 384, kind, 0, 0);
        if (kind < 200) efr[i] = 10;   // past the fade-in
        for (int k = 0; k < 4; ++k) {
            Cls();
            step();
        }
        ASSERT_NE(efa[i], 0) << kind;
        const Screen s = grab();
        int lit = 0;
        for (int y = 320; y < 450; ++y)
            for (int x = 600; x < 770; ++x) lit += s.lit(x * s.w / 1366, y * s.h / 768);
        EXPECT_GT(lit, 0) << kind;
    }
    // The rainbow stands on the middle of its bottom edge.
    ASSERT_TRUE(ddrainbow);
    EXPECT_FLOAT_EQ(ImageHandleX(ddrainbow), ImageWidth(ddrainbow) / 2.0f);
    EXPECT_FLOAT_EQ(ImageHandleY(ddrainbow), static_cast<float>(ImageHeight(ddrainbow)));
}

// Kinds outside the bands keep their slot untouched until the table is
// cleared.
TEST_F(EffectsTest, KindsOutsideTheBandsAreInert)
{
    for (int kind : {150, 400, 500, 600, 991, 997, 1100, 2100, 2105, 10000, 10400, 10410, 21000}) {
        const int i = insteff(300, 200, kind, 3, 3);
        const int age = efr[i];
        step(200);
        EXPECT_EQ(efa[i], kind);
        EXPECT_EQ(efr[i], age) << kind;
        EXPECT_EQ(efx[i], 300.0f) << kind;
        EXPECT_EQ(efy[i], 200.0f) << kind;
    }
    killeffs();
    EXPECT_EQ(liveeffects(), 0);
}

// Rings set no alpha of their own: after a falling spark they draw at its
// faint alpha, after a glow spark at the screen's. Falling rings keep their
// own alpha through a fade-in that hides the other kinds.
TEST_F(EffectsTest, AlphaCarriesOverAndFallingRingsIgnoreTheFade)
{
    loadeffects();
    // Brightest green of the ring's middle row, after one walk.
    auto ring_brightness = [&](int before) {
        killeffs();
        if (before) {
            const int k = insteff(100, 100, before, 0, 0);
            efr[k] = 20;
        }
        insteff(683, 384, 302, 0, 0);   // a green ring
        Cls();
        SetAlpha(1.0f);
        step();
        const Screen s = grab();
        int best = 0;
        for (int x = 600; x < 770; ++x) best = std::max(best, s.g(x * s.w / 1366, 384 * s.h / 768));
        return best;
    };
    const int alone = ring_brightness(0);
    EXPECT_GT(alone, 60);
    EXPECT_LT(ring_brightness(101), alone / 2);
    EXPECT_NEAR(ring_brightness(1), alone, alone / 10);

    auto lit_at_fade_zero = [&](int kind) {
        killeffs();
        globalph = 0.0f;
        const int i = insteff(683, 384, kind, 0, 0);
        efr[i] = 20;
        Cls();
        step();
        globalph = 1.0f;
        const Screen s = grab();
        int lit = 0;
        for (int y = 340; y < 430; ++y)
            for (int x = 640; x < 730; ++x) lit += s.lit(x * s.w / 1366, y * s.h / 768);
        return lit;
    };
    EXPECT_GT(lit_at_fade_zero(504), 0);
    for (int kind : {4, 101, 970, 993, 996, 1004}) EXPECT_EQ(lit_at_fade_zero(kind), 0) << kind;
}

// The rising score numbers draw two rocking glows behind them: without the
// digit sheets only the glows show, mirrored about the number's place.
TEST_F(EffectsTest, RisingScoreNumbersShowTheirGlows)
{
    loadeffects();
    ddcolornumbers = ddcolornumbersbig = nullptr;
    for (int i = 0; i < 21; ++i) cnn[i] = 0;
    inst_color_numbers(40, 683, 500.0f, 5, 1);
    for (int k = 0; k < 18; ++k) {
        Cls();
        draw_color_numbers();
    }
    const Screen s = grab();
    int left = 0, right = 0;
    for (int y = 300; y < 520; ++y)
        for (int x = 600; x < 770; ++x) {
            const bool on = s.lit(x * s.w / 1366, y * s.h / 768);
            if (x < 683) left += on;
            if (x > 683) right += on;
        }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
    EXPECT_NEAR(left, right, (left + right) / 5);
    for (int i = 0; i < 21; ++i) cnn[i] = 0;
}

// In a real level: a token that reaches the floor flies to its power-up and
// adds its charge, also while the game is paused.
class EffectsInPlayTest : public GameOnDataTest {};

TEST_F(EffectsInPlayTest, CollectedTokenAddsItsChargeWhilePaused)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 0;
    playlevel(3);
    ASSERT_TRUE(run_until_gamerun(50)) << "show " << show << ", gamerun " << gamerun;
    playerpurank[1][2] = 0;
    // A cat token on a column's lowest item, which rests on a floor marker.
    auto at = [](int x, int y) {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] != 0 && itemx[i] == x && itemy[i] == y) return i;
        return 0;
    };
    int low = 0;
    for (int i = 1; i <= 200 && !low; ++i)
        if (itema[i] >= 1 && itema[i] <= 5 && at(itemx[i], itemy[i] + 48) && itema[at(itemx[i], itemy[i] + 48)] == 999)
            low = i;
    ASSERT_NE(low, 0);
    itema[low] = 14;
    oneframe();
    ASSERT_EQ(effectsof(eff_pu_up + 2), 1);
    EXPECT_GT(liveeffects(), 10);   // its ring and sparks
    pause_ = 1;
    frames(88);
    EXPECT_EQ(effectsof(eff_pu_up + 2), 1);
    EXPECT_EQ(playerpurank[1][2], 0);
    frames(1);
    EXPECT_EQ(effectsof(eff_pu_up + 2), 0);
    EXPECT_EQ(playerpurank[1][2], 1);
}

// Particles live on over the other screens: a token still flying when the
// menu, the map or the trophy room comes up lands all the same.
TEST_F(EffectsInPlayTest, ParticlesMoveOnEveryScreenThatShowsThem)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playlevel(3);   // makes the player in slot 1
    const std::vector<std::pair<std::function<int()>, int>> screens = {
        {instmenu, menu}, {instadventuremap, adventuremap}, {insttrophyroom, trophyroom}};
    for (const auto& [inst, sh] : screens) {
        inst();
        fade = in;
        ASSERT_EQ(show, sh);
        killeffs();
        playerpurank[1][1] = 0;
        insteff(600, 300, eff_pu_up + 1, 0, 0);
        frames(89);
        EXPECT_EQ(effectsof(eff_pu_up + 1), 1) << sh;
        frames(1);
        EXPECT_EQ(effectsof(eff_pu_up + 1), 0) << sh;
        EXPECT_EQ(playerpurank[1][1], 1) << sh;
    }
}

}  // namespace
