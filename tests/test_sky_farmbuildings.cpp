// Farm buildings: the table of numbers, pictures, prices and positions at
// the three widths, where the pictures land on screen, the fence's level,
// the ghosts of affordable buildings, the hover glow, the buy click and its
// dead corners, and the build-in with its stars.
#include "support/sky_support.h"

namespace {

// Picture p of the test data: 20 x 20 in a colour of its own.
Rgb picture_colour(int p) { return {10 * p, 100, 200 - 10 * p}; }

// One row per building: number points at the global that holds the building's number, e is that
// number, picture is the file number its bg0z entry must name, price is its buildpoints, and the
// two x and y pairs are its top-left corner at widths 1366 and 1024. Width 1280 has no column
// because its x is derived from the 1366 one.
struct Row {
    int* number;
    int e, picture, price, x1366, y1366, x1024, y1024;
};

// The building table as the farm is laid out.
std::vector<Row> table()
{
    // Rows run in building order, e from 1 to 16, so each number appears once and the fence, 16,
    // comes last.
    return {
        {&bg0el_tree4, 1, 6, 2000, -4, 242, -3, 206},
        {&bg0el_well, 2, 11, 12000, 526, 201, 394, 171},
        {&bg0el_house, 3, 7, 20000, 0, 270, 0, 231},
        {&bg0el_henhouse, 4, 8, 15000, 640, 164, 475, 122},
        {&bg0el_doghouse, 5, 5, 5000, 12, 490, 10, 416},
        {&bg0el_hive, 6, 15, 8000, 880, 360, 660, 330},
        {&bg0el_tree2, 7, 2, 4000, 474, 508, 348, 412},
        {&bg0el_henfood, 8, 9, 3000, 907, 292, 674, 252},
        {&bg0el_scarecrow, 9, 16, 8000, 940, 440, 720, 410},
        {&bg0el_sheepbarn, 10, 12, 10000, 1001, 306, 755, 260},
        {&bg0el_water, 11, 4, 12000, 198, 288, 148, 245},
        {&bg0el_tree1, 12, 1, 4000, 312, 410, 234, 351},
        {&bg0el_hay, 13, 10, 1000, 651, 260, 493, 212},
        {&bg0el_tree3, 14, 3, 4000, 1106, 526, 830, 451},
        {&bg0el_silo, 15, 14, 30000, 142, 12, 107, 6},
        {&bg0el_fence, 16, 13, 10000, 0, 620, 0, 654},
    };
}

class FarmTest : public SkyTest {
protected:
    void SetUp() override
    {
        SkyTest::SetUp();
        // Every picture number from 1 to 16 gets a 20 x 20 file at both widths, each filled with
        // picture_colour(p), so a pixel's colour tells which picture was drawn there; picture 10,
        // the hay's, is the grey {100, 100, 100}.
        for (int p = 1; p <= 16; ++p) {
            make_picture(data("bg/bg0/el-1366-" + std::to_string(p) + ".png"), 20, 20, picture_colour(p));
            make_picture(data("bg/bg0/el-1024-" + std::to_string(p) + ".png"), 20, 20, picture_colour(p));
        }
        aktplayer = 1;
        // Level 30 is above the fence's level twelve, so with everything built all sixteen
        // buildings are drawn.
        adlevel[1] = 30;
    }

    void farm_view()
    {
        // Ghosts, hovering and the second help happen only in this state: the tests below turn
        // them off with mapmovedir 1 or with ingame 3.
        show = adventuremap;
        mapmovedir = 2;
        ingame = 0;
    }

    void build_all()
    {
        // 50 is the run value of a finished building: the build-in climbs to it and stops there,
        // and a reload lifts bought buildings to it.
        for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = 50;
    }

    Screen draw()
    {
        // Clearing first leaves black wherever no building is drawn, which several tests compare
        // against.
        clear();
        drawbg0elements();
        return grab();
    }

    // The pointer in the middle of building e.
    void point_at(int e)
    {
        // Adding 10 puts the pointer in the middle of the 20 x 20 test picture.
        mx = bg0elzx[e] + 10;
        my = bg0elzy[e] + 10;
    }
};

TEST_F(FarmTest, NumbersPricesAndPositionsAtTheThreeWidths)
{
    for (int w : {1366, 1280, 1024}) {
        set_width(w);
        loadbg0stuff();
        for (const Row& r : table()) {
            // At 1280 the 1366 place moves 43 to the left and y stays; at 1024 both come from
            // their own columns. For the sheep barn that gives 1001, 958 and 755.
            const int x = w == 1024 ? r.x1024 : r.x1366 + (w == 1280 ? -43 : 0);
            const int y = w == 1024 ? r.y1024 : r.y1366;
            EXPECT_EQ(*r.number, r.e);
            EXPECT_EQ(bg0z[r.e], r.picture) << r.e;
            EXPECT_EQ(buildpoints[r.e], r.price) << r.e;
            EXPECT_EQ(bg0elzx[r.e], x) << "building " << r.e << " width " << w;
            EXPECT_EQ(bg0elzy[r.e], y) << "building " << r.e << " width " << w;
        }
        // The spot checks repeat the derivation for a building at x 0, which goes to -43 at 1280,
        // and for one near the right edge.
        EXPECT_EQ(bg0elzx[bg0el_house], w == 1366 ? 0 : (w == 1280 ? -43 : 0));
        EXPECT_EQ(bg0elzx[bg0el_sheepbarn], w == 1366 ? 1001 : (w == 1280 ? 958 : 755));
    }
}

TEST_F(FarmTest, EachBuildingStandsWithItsTopLeftCornerAtItsPlace)
{
    for (int w : {1366, 1280, 1024}) {
        set_width(w);
        loadbg0stuff();
        build_all();
        show = menu;
        const Screen s = draw();
        for (const Row& r : table()) {
            const int x = bg0elzx[r.e], y = bg0elzy[r.e];
            if (x < 1 || y < 1) continue;   // the corner lies off the screen
            const Rgb want = picture_colour(r.picture);
            // The corner pixel and the one 19 further along both axes carry the picture's colour,
            // while the pixels just left of and just above the corner do not, so the picture
            // starts exactly at its place.
            EXPECT_TRUE(near(s.at(x, y), want)) << "building " << r.e << " width " << w << show_rgb(s.at(x, y));
            EXPECT_TRUE(near(s.at(x + 19, y + 19), want)) << "building " << r.e << " width " << w;
            EXPECT_FALSE(near(s.at(x - 1, y), want, 5)) << "building " << r.e << " width " << w;
            EXPECT_FALSE(near(s.at(x, y - 1), want, 5)) << "building " << r.e << " width " << w;
        }
    }
}

TEST_F(FarmTest, TheFenceStandsOnTheFarmOnlyFromLevelTwelve)
{
    loadbg0stuff();
    build_all();
    show = menu;
    const Rgb fence = picture_colour(13);
    // Levels on both sides of twelve: 0 to 11 hide the fence, 12 and above show it.
    for (int level : {0, 1, 11, 12, 13, 120}) {
        adlevel[1] = level;
        const Screen s = draw();
        // (10, 630) lies inside the fence picture at its 1366 place (0, 620).
        EXPECT_EQ(near(s.at(10, 630), fence), level >= 12) << "adlevel " << level << show_rgb(s.at(10, 630));
    }
    // The animals' drawing puts it in front of them at any level.
    adlevel[1] = 3;
    clear();
    drawbg0element_single(bg0el_fence);
    EXPECT_TRUE(near(grab().at(10, 630), fence));
}

TEST_F(FarmTest, WithoutAPlayerNothingIsDrawn)
{
    loadbg0stuff();
    build_all();
    // A negative player index draws no building, so the middle of the hay's place stays black.
    aktplayer = -1;
    const Screen s = draw();
    EXPECT_TRUE(near(s.at(bg0elzx[bg0el_hay] + 5, bg0elzy[bg0el_hay] + 5), {0, 0, 0}));
}

TEST_F(FarmTest, OnTheFarmViewOnlyAffordableBuildingsShowAsGhosts)
{
    loadbg0stuff();
    farm_view();
    frame = 0;   // the ghost pulses about alpha 0.3
    struct Case {
        int points;
        std::vector<int> ghosts;
    };
    const Case cases[] = {
        {999, {}},
        {1000, {bg0el_hay}},
        {2500, {bg0el_hay, bg0el_tree4}},
        {30000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        playerpoints[1] = c.points;
        const Screen s = draw();
        // None of buildings 1 to 15 is built here, so each is either a ghost or black.
        for (int e = 1; e <= 15; ++e) {
            const bool ghost = std::find(c.ghosts.begin(), c.ghosts.end(), e) != c.ghosts.end();
            const Rgb col = picture_colour(bg0z[e]);
            // A ghost is the picture at alpha 0.3 over black: the hay's grey {100, 100, 100} shows
            // as {30, 30, 30}.
            const Rgb want = ghost ? Rgb{col.r * 3 / 10, col.g * 3 / 10, col.b * 3 / 10} : Rgb{0, 0, 0};
            const Rgb got = s.at(bg0elzx[e] + 10, bg0elzy[e] + 10);
            EXPECT_TRUE(near(got, want)) << "points " << c.points << " building " << e << show_rgb(got);
        }
        // Only those can be hovered.
        for (int e = 1; e <= 15; ++e) {
            point_at(e);
            draw();
            const bool ghost = std::find(c.ghosts.begin(), c.ghosts.end(), e) != c.ghosts.end();
            // bg0fummel holds the hovered building's number, 0 for none.
            EXPECT_EQ(bg0fummel, ghost ? e : 0) << "points " << c.points << " building " << e;
        }
    }
    // Outside the farm view there are no ghosts and nothing is hovered.
    mapmovedir = 1;
    playerpoints[1] = 30000;
    point_at(bg0el_hay);
    const Screen s = draw();
    EXPECT_TRUE(near(s.at(mx, my), {0, 0, 0}));
    EXPECT_EQ(bg0fummel, 0);
}

TEST_F(FarmTest, TheGhostPulses)
{
    loadbg0stuff();
    farm_view();
    playerpoints[1] = 1000;
    const Rgb col = picture_colour(10);
    for (int f : {0, 18, 54}) {
        frame = f;
        // The alpha swings 0.1 around 0.3 at 5 degrees a frame: frame 18 is 90 degrees and gives
        // 0.4, frame 54 is 270 degrees and gives 0.2, so the hay's 100 shows as about 40 and 20.
        const float a = 0.3f + 0.1f * std::sin(f * 5 * 3.14159265f / 180);
        const Screen s = draw();
        const Rgb got = s.at(bg0elzx[bg0el_hay] + 10, bg0elzy[bg0el_hay] + 10);
        EXPECT_NEAR(got.r, col.r * a, 2) << f;
        EXPECT_NEAR(got.g, col.g * a, 2) << f;
    }
}

TEST_F(FarmTest, AHoveredBuildingGlowsUpOverTwentyFrames)
{
    loadbg0stuff();
    farm_view();
    build_all();
    playerpoints[1] = 0;   // built buildings can be hovered without points
    const int hay = bg0el_hay;
    const Rgb col = picture_colour(10);
    point_at(hay);
    auto glowing = [&](int hovered) {
        // The glow's share rises by 0.05 a frame to 1 at frame 20 and then holds, raising the
        // colour by up to 40 percent, rounded and capped at 255: the hay's 100 becomes 102 at
        // frame 1, 120 at 10 and 140 at 20 and 25.
        const float a = 0.4f * std::min(1.0f, hovered * 0.05f);
        return Rgb{std::min(255, static_cast<int>(col.r * (1 + a) + 0.5f)),
                   std::min(255, static_cast<int>(col.g * (1 + a) + 0.5f)),
                   std::min(255, static_cast<int>(col.b * (1 + a) + 0.5f))};
    };
    for (int n = 1; n <= 25; ++n) {
        const Screen s = draw();
        EXPECT_EQ(bg0fummel, hay);
        // bg0fummrun counts the frames the pointer has rested on buildings, one per draw.
        EXPECT_EQ(bg0fummrun, n);
        if (n == 1 || n == 10 || n == 20 || n == 25) {
            EXPECT_TRUE(near(s.at(mx, my), glowing(n), 2)) << n << show_rgb(s.at(mx, my));
        }
    }
    // Straight onto another building: the glow carries on.
    point_at(bg0el_henhouse);
    // Moving from one building straight to the next keeps the count, so it reaches 26 rather than
    // restarting at 1.
    draw();
    EXPECT_EQ(bg0fummel, bg0el_henhouse);
    EXPECT_EQ(bg0fummrun, 26);
    // One frame on open ground, and it starts again.
    mx = 1300;
    my = 100;
    draw();
    EXPECT_EQ(bg0fummel, 0);
    EXPECT_EQ(bg0fummrun, 0);
    point_at(hay);
    const Screen s = draw();
    // Back on the hay the count restarts at 1, and the glow with it.
    EXPECT_EQ(bg0fummrun, 1);
    EXPECT_TRUE(near(s.at(mx, my), glowing(1), 2));
}

TEST_F(FarmTest, TheHoverBoxIsThePictureWithItsEdgesLeftOut)
{
    loadbg0stuff();
    farm_view();
    build_all();
    const int x = bg0elzx[bg0el_hay], y = bg0elzy[bg0el_hay];
    struct Case {
        int mx, my;
        bool in;
    };
    // The box is open at all four edges: x + 1 to x + 19 are inside, x and x + 20 outside, and
    // likewise for y.
    const Case cases[] = {{x + 1, y + 1, true},  {x + 19, y + 19, true}, {x, y + 5, false},
                          {x + 5, y, false},     {x + 20, y + 5, false}, {x + 5, y + 20, false}};
    for (const Case& c : cases) {
        mx = c.mx;
        my = c.my;
        draw();
        EXPECT_EQ(bg0fummel == bg0el_hay, c.in) << c.mx - x << "," << c.my - y;
    }
    // Not while a popup is up.
    mx = x + 5;
    my = y + 5;
    // With ingame 3 nothing is hovered, even in the middle of the hay.
    ingame = 3;
    draw();
    EXPECT_EQ(bg0fummel, 0);
}

TEST_F(FarmTest, AClickOpensTheBuyPopupExceptInTheMapsButtonCorners)
{
    // A fence across the whole bottom of the screen reaches both corners.
    make_picture(data("bg/bg0/el-1366-13.png"), 1366, 148, picture_colour(13));
    loadbg0stuff();
    farm_view();
    build_all();
    adlevel[1] = 12;
    struct Case {
        int mx, my, fire, held;
        bool opens;
    };
    // The left corner holds (20, 740) and (139, 709), while x 140 or y 708 lies outside it; on the
    // right, x 1226 opens and 1227 does not. The last three cases show that only a single fresh
    // press, fireleft 1 with leftdowncount 1, opens the popup.
    const Case cases[] = {
        {300, 740, 1, 1, true},   {20, 740, 1, 1, false},  {139, 709, 1, 1, false},
        {140, 740, 1, 1, true},   {20, 708, 1, 1, true},   {1300, 740, 1, 1, false},
        {1226, 740, 1, 1, true},  {1227, 740, 1, 1, false}, {300, 740, 0, 1, false},
        {300, 740, 2, 1, false},  {300, 740, 1, 2, false},
    };
    for (const Case& c : cases) {
        // Each case starts with no popup and an empty buy state, so a popup opened by an earlier
        // case cannot count.
        ingame = ingameshow = 0;
        bg0buyshow = bg0buyx = bg0buyy = 0;
        mx = c.mx;
        my = c.my;
        fireleft = c.fire;
        leftdowncount = c.held;
        draw();
        // Hovering still finds the fence inside the corners; only the click is held back there.
        EXPECT_EQ(bg0fummel, bg0el_fence) << c.mx << "," << c.my;
        EXPECT_EQ(ingameshow == popbg0buy, c.opens) << c.mx << "," << c.my << " fire " << c.fire << " held " << c.held;
        if (c.opens) {
            EXPECT_EQ(bg0buyshow, bg0el_fence);
            // The popup opens at the screen's middle, hwidth and hheight.
            EXPECT_EQ(bg0buyx, hwidth);
            EXPECT_EQ(bg0buyy, hheight);
        }
        EXPECT_EQ(fireleft, c.fire);   // the click stays for whoever comes next
    }
}

TEST_F(FarmTest, TheSecondFarmHelpOpensOnceTheFirstLevelIsDone)
{
    loadbg0stuff();
    farm_view();
    showlevel = 1;
    // With showlevel 1 and the player's next level 2 the first level counts as done; the pointer
    // at (0, 0) keeps the draw off any building.
    playernextlevel[1] = 2;
    mx = my = 0;
    draw();
    EXPECT_EQ(ingameshow, popbg0help2);
    // Not when it was shown already, nor off the farm view.
    ingame = ingameshow = 0;
    // bg0help2shown marks the help as seen and stops it opening again.
    bg0help2shown = 1;
    draw();
    EXPECT_EQ(ingameshow, 0);
    bg0help2shown = 0;
    mapmovedir = 1;
    draw();
    EXPECT_EQ(ingameshow, 0);
}

TEST_F(FarmTest, ANewBuildingBurstsIntoStarsAndFadesIn)
{
    loadbg0stuff();
    show = menu;
    const int e = bg0el_tree2;
    // Run value 2 marks a building just bought: the first draw moves it to 3 and shows the picture
    // at about 0.06 of its colour.
    playerbg0elrun[1][e] = 2;
    const Rgb col = picture_colour(2);
    const Screen first = draw();
    EXPECT_EQ(playerbg0elrun[1][e], 3);
    const Rgb got = first.at(bg0elzx[e] + 10, bg0elzy[e] + 10);
    EXPECT_NEAR(got.r, col.r * 0.06, 2) << show_rgb(got);
    EXPECT_NEAR(got.b, col.b * 0.06, 2);
    // Stars are counted over effect slots 1 to maxeff, type 0 meaning a free slot; each must be a
    // star placed within 8 pixels of the picture's middle, with an x speed from -10 to 10 and a y
    // speed from -10 to 4.
    int stars = 0;
    const float cx = bg0elzx[e] + 10.0f, cy = bg0elzy[e] + 10.0f;
    for (int i = 1; i <= maxeff; ++i) {
        if (efa[i] == 0) continue;
        ++stars;
        EXPECT_EQ(efa[i], eff_star);
        EXPECT_LE(std::abs(efx[i] - cx), 8.0f);   // trunc(10 * 0.8)
        EXPECT_LE(std::abs(efy[i] - cy), 8.0f);
        EXPECT_TRUE(eflx[i] >= -10 && eflx[i] <= 10);
        EXPECT_TRUE(efly[i] >= -10 && efly[i] <= 4);
    }
    // That first frame starts exactly 30 stars.
    EXPECT_EQ(stars, 30);
    // 47 more frames to full alpha, no more stars, and there it stays.
    for (int n = 0; n < 60; ++n) draw();
    EXPECT_EQ(playerbg0elrun[1][e], 50);
    int after = 0;
    for (int i = 1; i <= maxeff; ++i) after += efa[i] != 0;
    // Still 30 after 60 more frames, so no further stars were started.
    EXPECT_EQ(after, 30);
    // At run 50 the picture is drawn at its full colour.
    EXPECT_TRUE(near(draw().at(bg0elzx[e] + 10, bg0elzy[e] + 10), col));
}

TEST_F(FarmTest, ReloadingTheFarmLetsBoughtBuildingsStandComplete)
{
    // Run values before the reload: 0 and 1 stay as they are, and anything from 2 up, finished or
    // still building in, becomes 50. Slot 20 is lifted as well, so the reload reaches past the
    // sixteen buildings.
    const int values[17] = {0, 0, 1, 2, 3, 30, 49, 50, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = values[e];
    playerbg0elrun[1][20] = 7;
    playerbg0elrun[2][4] = 2;   // another player's building is left alone
    loadbg0stuff();
    const int want[17] = {0, 0, 1, 50, 50, 50, 50, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0};
    for (int e = 1; e <= 16; ++e) EXPECT_EQ(playerbg0elrun[1][e], want[e]) << e;
    EXPECT_EQ(playerbg0elrun[1][20], 50);
    EXPECT_EQ(playerbg0elrun[2][4], 2);
}

TEST_F(FarmTest, AfterADisplaySwitchTheFarmStandsAtTheNewWidthsPlaces)
{
    set_width(1024);
    loadgamebg_dynamic(menu, 0);
    EXPECT_EQ(bg0elzx[bg0el_sheepbarn], 755);
    // The layout shift of the last frame is still that of 1024.
    set_width(1366);
    xkorr = -171;
    loadgamebg_dynamic(menu, 1);
    // The sheep barn and the house land on their 1366 places in spite of the stale xkorr.
    EXPECT_EQ(bg0elzx[bg0el_sheepbarn], 1001);
    EXPECT_EQ(bg0elzy[bg0el_sheepbarn], 306);
    EXPECT_EQ(bg0elzx[bg0el_house], 0);
}

TEST_F(FarmTest, AtWidth640NoPictureIsLoadedAndNothingBreaks)
{
    set_width(640, 480);
    loadbg0stuff();
    // No slot from 1 to 20 holds a picture at 640 x 480, yet the prices are still set.
    for (int p = 1; p <= 20; ++p) EXPECT_FALSE(ddbg0element[p]) << p;
    EXPECT_EQ(buildpoints[bg0el_hay], 1000);
    build_all();
    // A build-in under way and a fresh click at (10, 10) must hover nothing, open nothing and draw
    // nothing.
    playerbg0elrun[1][bg0el_well] = 2;
    farm_view();
    mx = my = 10;
    fireleft = leftdowncount = 1;
    const Screen s = draw();
    EXPECT_EQ(bg0fummel, 0);
    EXPECT_EQ(ingameshow, 0);
    EXPECT_TRUE(near(s.at(10, 10), {0, 0, 0}));
}

}  // namespace
