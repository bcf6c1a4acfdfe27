// Points and floating messages: incpoints on and off screen, the floor at 0,
// the colour row and the digit size of the score number, the chain
// multiplier and its 50-frame window, messages rising, fading and freed at
// age 90, slot 20 taken over when the others are busy.

#include "support/rules_support.h"

namespace {

class RulesScoringTest : public RulesTest {};

TEST_F(RulesScoringTest, IncpointsCases)
{
    struct Case {
        const char* name;
        int before, p, x, y, a;
        int after, shown, colour, size;   // shown 0: no number started
    } cases[] = {
        {"x = 0 is ignored", 50, 10, 0, 100, 7, 50, 0, 0, 0},
        {"y = height is ignored", 50, 10, 100, 768, 7, 50, 0, 0, 0},
        {"x = width is ignored", 50, 10, 1366, 100, 7, 50, 0, 0, 0},
        {"y = 0 is ignored", 50, 10, 100, 0, 7, 50, 0, 0, 0},
        {"an award", 50, 10, 1, 1, 7, 60, 10, 7, 1},
        {"a loss floors at 0 and shows its full amount", 150, -200, 500, 300, 8, 0, -200, 8, 1},
        {"colour 12 shows in row 9", 0, 10, 500, 300, 12, 10, 10, 9, 1},
        {"colour 0 shows nothing", 0, 10, 500, 300, 0, 10, 0, 0, 0},
        {"99 in the small digits", 0, 99, 500, 300, 3, 99, 99, 3, 1},
        {"100 in the big digits", 0, 100, 500, 300, 3, 100, 100, 3, 2},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 20; ++i) cnn[i] = 0;
        playerpoints[1] = c.before;
        incpoints(c.p, c.x, c.y, c.a, 0);
        EXPECT_EQ(playerpoints[1], c.after) << c.name;
        int colour = 0, size = 0;
        EXPECT_EQ(lastnumber(&colour, &size), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(colour, c.colour) << c.name;
            EXPECT_EQ(size, c.size) << c.name;
        }
    }
}

TEST_F(RulesScoringTest, NoPlayerChosenChangesNoPoints)
{
    aktplayer = -1;
    incpoints(10, 500, 300, 7, 0);
    EXPECT_EQ(lastnumber(), 10);
    aktplayer = 1;
    EXPECT_EQ(playerpoints[1], 0);
}

TEST_F(RulesScoringTest, ChainMultiplierRisesAndEnds50FramesLater)
{
    multiplikator = 3;
    playerpoints[1] = 0;
    incpoints(10, 500, 300, 7, 1);
    EXPECT_EQ(playerpoints[1], 30);
    EXPECT_EQ(multiplikator, 4);
    EXPECT_EQ(bonusrun, 50);
    EXPECT_EQ(lastnumber(), 30);
    gamerun = 200;
    for (int f = 1; f <= 49; ++f) make_points();
    EXPECT_EQ(multiplikator, 4);
    make_points();
    EXPECT_EQ(multiplikator, 1);
    EXPECT_EQ(bonusrun, 0);
    // Any other flag leaves the factor alone.
    incpoints(10, 500, 300, 7, 2);
    EXPECT_EQ(playerpoints[1], 40);
    EXPECT_EQ(multiplikator, 1);
    // An award off screen does not touch the chain either.
    incpoints(10, 0, 300, 7, 1);
    EXPECT_EQ(multiplikator, 1);
    // The first counted frame of a visit ends any chain.
    multiplikator = 5;
    bonusrun = 20;
    gamerun = 1;
    make_points();
    EXPECT_EQ(multiplikator, 1);
    EXPECT_EQ(bonusrun, 0);
}

TEST_F(RulesScoringTest, MessagesRiseFadeAndAreFreedAtAge90)
{
    instmeldung(400, 300, u"Woof");
    EXPECT_EQ(mer[1], 1);
    EXPECT_EQ(mes[1], u"Woof");
    SetAlpha(0.8f);
    showmeldungen();
    EXPECT_EQ(mer[1], 2);
    EXPECT_EQ(mey[1], 299);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.8f) << "the alpha is given back";
    for (int f = 3; f <= 89; ++f) showmeldungen();
    EXPECT_EQ(mer[1], 89);
    EXPECT_EQ(mey[1], 300 - 88);
    showmeldungen();
    EXPECT_EQ(mer[1], 0) << "freed after the frame of age 90";
    EXPECT_EQ(mey[1], 300 - 89);
}

TEST_F(RulesScoringTest, SlotTwentyIsTakenOverWhenTheOthersAreBusy)
{
    for (int i = 1; i <= 20; ++i) instmeldung(10 * i, 300, u"m" + std::u16string(1, char16_t('a' + i)));
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(mer[i], 1) << i;
    showmeldungen();
    instmeldung(999, 111, u"new");
    EXPECT_EQ(mer[20], 1);
    EXPECT_EQ(mes[20], u"new");
    EXPECT_EQ(mex[20], 999);
    EXPECT_EQ(mey[20], 111);
    EXPECT_EQ(mer[19], 2);
    killmeldungen();
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(mer[i], 0);
    instmeldung(1, 2, u"x");
    EXPECT_EQ(mer[1], 1);
}

}  // namespace
