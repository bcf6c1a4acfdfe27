// Trophies through the real start-up and frame loop on the generated data:
// a line of exactly five removed on a live board wins trophy 13 and blocks
// any other award in that level; at a win only the last statistics trophy
// whose condition holds is awarded; a won trophy is kept in the profile
// file; and the trophy room opens its curtains, reveals a new trophy with a
// burst, wakes its buttons and the hover after 100 frames, describes a
// trophy after 50 frames of hover, and shows each won trophy at its place
// for 1366, 1280 and 1024.

#include "support/frame_support.h"
#include "support/headless_platform.h"
#include "support/sky_support.h"

#include "farm/effects.h"
#include "frontend/trophyroom.h"
#include "match3/pu.h"

namespace {

class TrophyTest : public GameOnDataTest {
protected:
    // Player 1, with no trophy won.
    static void newplayer()
    {
        deleteplayer(1);
        player[1] = u"Tester";
        gaty[1] = 1;
        aktplayer = 1;
    }
    // Into the room through a fade, up to its frame n.
    bool enterroom(int n = 1)
    {
        fadeout(trophyroom, 0, 0);
        for (int f = 0; f < n + 60 && !(show == trophyroom && trophyroomrun >= n); ++f) oneframe();
        return show == trophyroom && trophyroomrun == n;
    }
    // Each won trophy stands at its place at width w: with all twenty won
    // the picture around each place differs from the room with none won.
    void checkplaces(int w)
    {
        if (!start_on_data(w)) GTEST_SKIP() << "boards not generated";
        ASSERT_EQ(width, w);
        newplayer();
        InjectMouseMove(5, 5);
        ASSERT_TRUE(enterroom(140));
        Screen none = grabframe();
        for (int t = 1; t <= 20; ++t) playertrophyrun[1][t] = 20;
        Screen all = grabframe();
        for (int t = 1; t <= 20; ++t) {
            int x = trophyplacex(t), y = trophyplacey(t), differ = 0;
            for (int dy = -20; dy <= 20; dy += 2)
                for (int dx = -20; dx <= 20; dx += 2)
                    if (!near(none.at(x + dx, y + dy), all.at(x + dx, y + dy), 20)) ++differ;
            EXPECT_GT(differ, 150) << "trophy " << t << " at " << x << "," << y;
        }
        EXPECT_EQ(trophyplacex(1), 935 + 171 + xkorr);
    }
    // Each trophy's plinth stands on a shelf at width w: in the room with
    // none won, the dark top edge of a board runs under the whole bottom row
    // of the trophy's picture, from a pixel above it to 4 below.
    void checkshelves(int w)
    {
        if (!start_on_data(w)) GTEST_SKIP() << "boards not generated";
        newplayer();
        InjectMouseMove(5, 5);
        ASSERT_TRUE(enterroom(140));
        Screen room = grabframe();
        for (int t = 1; t <= 20; ++t) {
            SCOPED_TRACE("trophy " + std::to_string(t) + " at width " + std::to_string(w));
            TPixmap p = LockImage(ddtrophy[t], 0, 1, 0);
            ASSERT_TRUE(p.pixels);
            int base = -1, x0 = p.width, x1 = -1;
            for (int y = p.height - 1; y >= 0 && base < 0; --y)
                for (int x = 0; x < p.width; ++x)
                    if (p.pixels[y * p.pitch + x * 4 + 3] >= 128) {
                        base = y;
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                    }
            UnlockImage(ddtrophy[t], 0);
            ASSERT_GE(base, 0);
            const int left = trophyplacex(t) - static_cast<int>(ImageHandleX(ddtrophy[t]));
            const int top = trophyplacey(t) - static_cast<int>(ImageHandleY(ddtrophy[t]));
            const int sy = top + base;
            bool shelf = false;
            for (int y = sy - 1; y <= sy + 4 && !shelf; ++y) {
                int dark = 0;
                for (int x = left + x0; x <= left + x1; ++x) {
                    const Rgb c = room.at(x, y);
                    if (c.r >= 0 && c.r + c.g + c.b < 330) ++dark;
                }
                shelf = dark * 10 >= (x1 - x0 + 1) * 9;
            }
            EXPECT_TRUE(shelf) << "no shelf under the plinth at row " << sy;
        }
    }
    static int itemat(int x, int y)
    {
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && itemx[i] == x && itemy[i] == y) return i;
        return 0;
    }
};

// A line of exactly five wins trophy 13; a line of six later in the same
// level wins nothing more, since one trophy a level is the limit.
TEST_F(TrophyTest, ALineOfFiveWinsTrophy13AndNothingMoreThatLevel)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    newplayer();
    playertask[1] = 0;
    playlevel(8);
    ASSERT_TRUE(run_until_gamerun(200));
    ASSERT_EQ(trophywin, 0);
    auto pattern = []() {
        for (int i = 1; i <= 200; ++i) {
            int k = itema[i];
            if (!(k >= 1 && k <= 5) && k != 8 && k != 11) continue;
            int c = itemx[i] / 48, r = (itemy[i] + 20) / 48;
            itema[i] = 1 + (c + 2 * r) % 3;
        }
    };
    auto row = [](int n) {
        for (int i = 1; i <= 200; ++i) {
            bool ok = true;
            for (int s = 0; s < n && ok; ++s) {
                int j = itemat(itemx[i] + 48 * s, itemy[i]);
                ok = j && itemcell[j] > 0 && itemf[j] == 0 && itema[j] >= 1 && itema[j] <= 3;
            }
            if (ok) return i;
        }
        return 0;
    };
    pattern();
    int a = row(5);
    ASSERT_NE(a, 0);
    for (int s = 0; s < 5; ++s) itema[itemat(itemx[a] + 48 * s, itemy[a])] = 5;
    frames(2);
    EXPECT_EQ(trophywin, 13);
    EXPECT_EQ(playertrophyrun[1][13], 1);
    frames(60);   // the board settles
    pattern();
    int b = row(6);
    ASSERT_NE(b, 0);
    for (int s = 0; s < 6; ++s) itema[itemat(itemx[b] + 48 * s, itemy[b])] = 5;
    frames(2);
    EXPECT_EQ(trophywin, 13);
    EXPECT_EQ(playertrophyrun[1][12], 0);

    // Kept in the profile file.
    ASSERT_EQ(saveplayer(1), 0);
    playertrophyrun[1][13] = 0;
    loadplayers(0);
    EXPECT_EQ(playertrophyrun[1][13], 1);
}

// The statistics trophies are tested in a fixed order and the last whose
// condition holds is awarded; a trophy already won is passed over; nothing
// is awarded while a trophy of the level is pending.
TEST_F(TrophyTest, AtAWinOnlyTheLastSatisfiedStatisticsTrophy)
{
    start_platform();
    struct Case {
        const char* name;
        void (*set)();
        int level;
        int expect;
    } cases[] = {
        {"nothing", [] {}, 3, 0},
        {"moss 101", [] { playertilessmashed[1] = 101; }, 3, 6},
        {"moss 100 is not above", [] { playertilessmashed[1] = 100; }, 3, 0},
        {"moss and animals", [] { playertilessmashed[1] = 101; playeranimalssaved[1] = 101; }, 3, 5},
        {"pigs over cows", [] { playerpigs[1] = 51; playercows[1] = 51; }, 3, 2},
        {"sheep, hens", [] { playersheeps[1] = 51; playerhens[1] = 51; }, 3, 4},
        {"dog 12 uses", [] { playerpuactivated[1][1] = 12; playerhens[1] = 51; }, 3, 16},
        {"pig before cock", [] { playerpuactivated[1][4] = 12; playerpuactivated[1][3] = 12; }, 3, 19},
        {"cat", [] { playerpuactivated[1][2] = 12; }, 3, 17},
        {"pig", [] { playerpuactivated[1][4] = 12; }, 3, 18},
        {"honey over the uses", [] { playerhoneycollected[1] = 101; playerpuactivated[1][1] = 12; }, 3, 15},
        {"apples over honey", [] { playerapplescollected[1] = 201; playerhoneycollected[1] = 101; }, 3, 14},
        {"level 7 over apples", [] { playerapplescollected[1] = 201; }, 7, 8},
        {"level 120 over all", [] { playerpigs[1] = 51; playertilessmashed[1] = 101; }, 120, 20},
        {"won 20 already", [] { playertrophyrun[1][20] = 20; }, 120, 8},
        {"won 8 already", [] { playertrophyrun[1][8] = 1; playertrophyrun[1][20] = 5; }, 120, 0},
    };
    for (const Case& c : cases) {
        newplayer();
        c.set();
        showlevel = c.level;
        trophywin = 0;
        trophycheck(0, 1);
        EXPECT_EQ(trophywin, c.expect) << c.name;
        if (c.expect == 0) continue;
        EXPECT_EQ(playertrophyrun[1][c.expect], 1) << c.name;
        // A second win in the same level awards nothing more.
        int before[21];
        for (int t = 1; t <= 20; ++t) before[t] = playertrophyrun[1][t];
        playertilessmashed[1] = 500;
        trophycheck(0, 1);
        trophycheck(9, 0);
        for (int t = 1; t <= 20; ++t) EXPECT_EQ(playertrophyrun[1][t], before[t]) << c.name << " " << t;
    }
}

// The room: the curtains start to open on frame 61; a trophy won and not yet
// seen stays faint for 100 frames, steps to 2 on frame 101, bursts on 102 and
// is fully shown on 119, while one seen before stays fully shown; the
// buttons and the hover sleep for 100 frames; resting on a place shows the
// description from frame 51 of the hover; the menu button leaves; holding
// Enter marks random trophies as won only with the developer keys on.
TEST_F(TrophyTest, RoomRevealsCurtainsButtonsAndDescriptions)
{
    if (!start_on_data(1366)) GTEST_SKIP() << "boards not generated";
    newplayer();
    playertrophyrun[1][3] = 1;
    playertrophyrun[1][5] = 20;
    // The pointer rests on trophy 13's place and clicks the menu button's place early.
    InjectMouseMove(trophyplacex(13), trophyplacey(13));
    ASSERT_TRUE(enterroom(1));
    EXPECT_EQ(curtain2x, 0.0f);
    EXPECT_EQ(curtain2xsoll, -515.0f);
    for (int f = 2; f <= 60; ++f) oneframe();
    EXPECT_EQ(curtain2x, 0.0f);
    oneframe();   // 61
    EXPECT_LT(curtain2x, 0.0f);
    EXPECT_GE(curtain2x, -20.0f);

    InjectMouseMove(hwidth - 150, 702);
    InjectMouseButton(1, true);
    oneframe();
    InjectMouseButton(1, false);
    oneframe();   // 63
    EXPECT_EQ(fade, in) << "the buttons sleep";
    InjectMouseMove(trophyplacex(13), trophyplacey(13));
    while (trophyroomrun < 100) oneframe();
    EXPECT_EQ(playertrophyrun[1][3], 1);
    EXPECT_EQ(playertrophyrun[1][5], 20);
    EXPECT_EQ(trophyfumm, 0) << "no hover yet";
    oneframe();   // 101
    EXPECT_EQ(playertrophyrun[1][3], 2);
    EXPECT_EQ(trophyfumm, 1);
    int flares = effectsof(2000);
    oneframe();   // 102
    EXPECT_EQ(playertrophyrun[1][3], 3);
    EXPECT_EQ(effectsof(2000), flares + 1) << "the burst";
    frames(16);   // 118
    EXPECT_EQ(playertrophyrun[1][3], 19);
    oneframe();   // 119
    EXPECT_EQ(playertrophyrun[1][3], 20);
    EXPECT_EQ(playertrophyrun[1][5], 20);

    // Trophy 13 is not won, yet its description shows after 50 frames.
    int x = trophyplacex(13), y = trophyplacey(13);
    while (trophyfumm < 50) oneframe();
    Screen before = grabframe();   // 51: alpha 0.05
    frames(25);
    Screen after = grabframe();    // 77: fully shown
    int differ = 0;
    for (int dx = -200; dx <= 200; dx += 4)
        for (int dy = 100; dy <= 140; dy += 4)
            if (!near(before.at(x + dx, y + dy), after.at(x + dx, y + dy), 20)) ++differ;
    EXPECT_GT(differ, 200) << "the description frame fades in below the place";
    InjectMouseMove(10, 300);
    oneframe();
    oneframe();
    EXPECT_EQ(trophyfumm, 0);

    // Enter held ten frames: a player's marks nothing; with the developer
    // keys on, it marks trophies as won, to be revealed again.
    for (const int developer : {0, 1}) {
        cheatenabled = developer;
        for (int t = 1; t <= 20; ++t) playertrophyrun[1][t] = 20;
        InjectKey(13, true);
        frames(10);
        InjectKey(13, false);
        oneframe();
        int marked = 0;
        for (int t = 1; t <= 20; ++t)
            if (playertrophyrun[1][t] < 20) ++marked;
        if (developer == 1) EXPECT_GE(marked, 1) << "the developer's Enter marks trophies";
        else EXPECT_EQ(marked, 0) << "a player's Enter marks no trophy";
    }
    cheatenabled = 0;

    InjectMouseMove(hwidth - 150, 702);
    InjectMouseButton(1, true);
    oneframe();
    InjectMouseButton(1, false);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, menu);
}

// A trophy picture or the description frame that fails to load is left
// null: it is given no handle and never measured, and the room still runs,
// its description text at the place itself.
TEST_F(TrophyTest, MissingTrophyPicturesAreNeitherHandledNorMeasured)
{
    start_platform();
    const std::string build = TILLBROOK_BUILD_DIR;
    std::filesystem::create_directories(run + "/data/trophies");
    std::filesystem::copy_file(build + "/data/trophies/tr1.png", run + "/data/trophies/tr1.png");
    collected_reports().clear();
    SetDiagnosticHook(collect_report);
    loadtrophystuff();
    ASSERT_TRUE(ddtrophy[1]);
    EXPECT_EQ(ImageHandleX(ddtrophy[1]), ImageWidth(ddtrophy[1]) / 2.0f);
    EXPECT_EQ(ImageHandleY(ddtrophy[1]), ImageHeight(ddtrophy[1]) / 2.0f);
    for (int t = 2; t <= 20; ++t) EXPECT_FALSE(ddtrophy[t]) << t;
    EXPECT_FALSE(ddtrophypopup);
    EXPECT_FALSE(collected_reports().empty()) << "the failures are reported";
    for (TImage& im : ddtrophy) im = nullptr;
}

TEST_F(TrophyTest, ARoomWithoutItsDescriptionFrameStillDescribes)
{
    if (!start_on_data(1024)) GTEST_SKIP() << "boards not generated";
    newplayer();
    ddtrophypopup = nullptr;
    ddtrophy[4] = nullptr;
    ASSERT_TRUE(enterroom(1));
    int x = trophyplacex(4), y = trophyplacey(4);
    ASSERT_EQ(x, 94);
    InjectMouseMove(x, y);
    while (trophyroomrun < 151) oneframe();
    ASSERT_EQ(trophyfumm, 51);
    Screen faint = grabframe();
    frames(20);
    Screen shown = grabframe();
    int differ = 0;
    for (int dx = -40; dx <= 40; dx += 2)
        for (int dy = -12; dy <= 12; dy += 2)
            if (!near(faint.at(x + dx, y + 106 + dy), shown.at(x + dx, y + 106 + dy), 30)) ++differ;
    EXPECT_GT(differ, 10) << "the text is centred at the place";
}

// Near the screen's edge the description frame is moved so that it stays
// whole on the screen: at 1024 trophy 4 stands at x 94, and its frame, w
// wide, reaches from x 0 to w instead of from 94 - w / 2.
TEST_F(TrophyTest, DescriptionNearTheEdgeStaysOnTheScreen)
{
    if (!start_on_data(1024)) GTEST_SKIP() << "boards not generated";
    newplayer();
    ASSERT_TRUE(enterroom(1));
    int x = trophyplacex(4), y = trophyplacey(4);
    ASSERT_EQ(x, 94);
    const int w = ImageWidth(ddtrophypopup);
    ASSERT_GT(w / 2, x) << "a frame that would run off the left edge";
    InjectMouseMove(x, y);
    while (trophyroomrun < 151) oneframe();
    Screen faint = grabframe();
    frames(20);
    Screen shown = grabframe();
    auto changed = [&](int px) {
        int differ = 0;
        for (int dy = -20; dy <= 20; dy += 2)
            if (!near(faint.at(px, y + 120 + dy), shown.at(px, y + 120 + dy), 20)) ++differ;
        return differ;
    };
    EXPECT_GT(changed(w - 20), 5) << "the frame reaches x " << w - 20;
    EXPECT_EQ(changed(w + 40), 0) << "and ends by " << w;
}

TEST_F(TrophyTest, EachWonTrophyAtItsPlaceAt1366) { checkplaces(1366); }
TEST_F(TrophyTest, EachWonTrophyAtItsPlaceAt1280) { checkplaces(1280); }
TEST_F(TrophyTest, EachWonTrophyAtItsPlaceAt1024) { checkplaces(1024); }
TEST_F(TrophyTest, EveryTrophyStandsOnAShelfAt1366) { checkshelves(1366); }
TEST_F(TrophyTest, EveryTrophyStandsOnAShelfAt1280) { checkshelves(1280); }
TEST_F(TrophyTest, EveryTrophyStandsOnAShelfAt1024) { checkshelves(1024); }

}  // namespace
