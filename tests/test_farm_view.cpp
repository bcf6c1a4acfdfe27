// The farm view and the farm-building popups, played through real frames on
// the generated data with a real profile file: from the menu to the map, the
// build bar to the farm view, a building clicked and bought, the profile read
// again at the next start and the building standing on the farm; the back
// button's lock, the bar's states, the first-building hint after a won level
// and a buy whose profile cannot be written; where the buildings stand, and
// every visible part of every building clicked, each opening its own popup.
#include "support/popup_support.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "frontend/buildpopups.h"
#include "frontend/farmview.h"
#include "frontend/map.h"
#include "match3/playstat.h"

namespace {

// The little-endian int at byte offset `at` of a profile file.
int32_t file_int(const std::string& file, size_t at)
{
    if (file.size() < at + 4) return -12345;
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(static_cast<uint8_t>(file[at + k])) << (8 * k);
    return static_cast<int32_t>(u);
}
const size_t points_at = 44, firstobject_at = 4;
size_t building_at(int e) { return 636 + 8 * (e - 1) + 4; }

std::vector<uint8_t>& grabbed()
{
    static std::vector<uint8_t> rgba;
    return rgba;
}
void grab_frame()
{
    int w = 0, h = 0;
    GrabScreen(grabbed(), w, h);
}

class FarmViewTest : public PopupsOnData {
protected:
    std::string profile() const { return userfolder() + "/players1.ppp"; }

    // The player's profile file, with the given buildings standing, and
    // settings naming it.
    void write_player(int points, std::initializer_list<int> built = {})
    {
        std::vector<int32_t> ints(1601, 0);
        ints[0] = 1;            // match3set
        ints[2] = 1;            // casual
        ints[3] = 12;           // adlevel
        ints[4] = 3;            // swap mode
        ints[6] = 1;            // playertrials
        ints[8] = 5;            // playerid
        ints[10] = 1;           // playerhelp
        ints[11] = points;
        ints[12] = 13;          // playernextlevel
        std::string bytes;
        auto put = [&](int32_t v) {
            for (int k = 0; k < 4; ++k) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        };
        for (int e : built) {
            ints[159 + 2 * (e - 1) + 1] = 50;
            ints[1] = 1;   // playerfirstobject
        }
        for (int32_t v : ints) put(v);
        put(3);
        bytes += "Ann";
        write_bytes(profile(), bytes);
        // Full screen, mode 1, volumes, player 1, no swap lock, own cursor,
        // no level help and no task clipboard.
        write_bytes(settings_file(), "1\r\n1\r\n280\r\n280\r\n1\r\n0\r\n1\r\n0\r\n0\r\n");
    }

    // The game started on those files, at the menu.
    bool start_with_player(int w, int points)
    {
        write_player(points);
        if (!start_at_menu(w)) return false;
        return aktplayer == 1 && playerpoints[1] == points;
    }
    // The same, after the game of the width before is shut down.
    bool restart_with_player(int w, int points)
    {
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
        return start_with_player(w, points);
    }

    // Memory forgets the player; the files remember.
    bool next_start(int w)
    {
        deleteplayer(1);
        reset_frame_globals();
        if (!start_at_menu(w)) return false;
        return aktplayer == 1;
    }

    // The build bar (its row is 61 with the bars at rest), then the slide.
    bool to_farm()
    {
        click(hwidth, 61);
        if (mapmovedir != 2) return false;
        while (mapmoverun > 0) oneframe();
        return uiy == -111;
    }

    // The middle of building e's picture.
    int midx(int e) const { return bg0elzx[e] + ImageWidth(ddbg0element[bg0z[e]]) / 2; }
    int midy(int e) const { return bg0elzy[e] + ImageHeight(ddbg0element[bg0z[e]]) / 2; }

    // Clicks building e (or the point x, y) and lets the buy popup open
    // fully, and a person's half second pass before the next click.
    void open_building(int e) { open_at(midx(e), midy(e)); }
    void open_at(int x, int y)
    {
        click(x, y);
        settle();
    }
    void press_buy() { click(hwidth + 82, hheight + 173); }

    std::vector<uint8_t> frame_pixels()
    {
        SetFrameHooks(nullptr, grab_frame);
        oneframe();
        SetFrameHooks(nullptr, nullptr);
        return grabbed();
    }

    // Pixels of building e's rectangle that differ between two frames.
    int changed_in(int e, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        const int x0 = std::max(0, bg0elzx[e]), y0 = std::max(0, bg0elzy[e]);
        const int x1 = std::min(width, bg0elzx[e] + ImageWidth(ddbg0element[bg0z[e]]));
        const int y1 = std::min(height, bg0elzy[e] + ImageHeight(ddbg0element[bg0z[e]]));
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t at = 4 * (static_cast<size_t>(y) * width + x);
                int d = 0;
                for (int k = 0; k < 3; ++k) d += std::abs(int(a[at + k]) - int(b[at + k]));
                if (d > 30) ++n;
            }
        return n;
    }

    // How many pixels of building e show: the frame with it against the
    // same frame with it unbought.
    int building_shows(int e)
    {
        const int keep = playerbg0elrun[1][e];
        const std::vector<uint8_t> with = frame_pixels();
        playerbg0elrun[1][e] = 0;
        const std::vector<uint8_t> without = frame_pixels();
        playerbg0elrun[1][e] = keep;
        return changed_in(e, with, without);
    }
};

TEST_F(FarmViewTest, ABuyTakesTheClickedPriceOnceForTheWholeGroupAndTheBuildingStandsAtTheNextStart)
{
    if (!start_with_player(1366, 5000)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    ASSERT_TRUE(to_farm());

    // The second small tree: all three small trees, for one price.
    open_building(bg0el_tree2);
    ASSERT_EQ(ingameshow, popbg0buy);
    EXPECT_EQ(bg0buyshow, bg0el_tree2);
    EXPECT_EQ(playerpoints[1], 5000);   // opening buys nothing
    press_buy();
    EXPECT_EQ(ingamedir, 2);
    EXPECT_EQ(playerpoints[1], 1000);
    EXPECT_EQ(playerfirstobject[1], 1);
    for (int e : {bg0el_tree1, bg0el_tree2, bg0el_tree3}) EXPECT_GT(playerbg0elrun[1][e], 1) << e;
    EXPECT_EQ(farmbuiltcount(), 3);
    EXPECT_TRUE(closes());

    // The file holds it at once.
    std::string file = read_bytes(profile());
    EXPECT_EQ(file_int(file, points_at), 1000);
    EXPECT_EQ(file_int(file, firstobject_at), 1);
    for (int e : {bg0el_tree1, bg0el_tree2, bg0el_tree3}) EXPECT_EQ(file_int(file, building_at(e)), 2) << e;
    for (int e : {bg0el_hay, bg0el_well, bg0el_water}) EXPECT_EQ(file_int(file, building_at(e)), 0) << e;

    // A built one offers nothing: its buy button is dead, Escape closes.
    open_building(bg0el_tree1);
    ASSERT_EQ(ingameshow, popbg0buy);
    press_buy();
    EXPECT_EQ(playerpoints[1], 1000);
    EXPECT_NE(ingamedir, 2);
    key(27);
    EXPECT_TRUE(closes());

    // The last 1000 points buy the hay.
    open_building(bg0el_hay);
    press_buy();
    EXPECT_EQ(playerpoints[1], 0);
    EXPECT_EQ(farmbuiltcount(), 4);
    EXPECT_TRUE(closes());

    // The next start reads it back; the buildings stand complete on the
    // menu's farm.
    ASSERT_TRUE(next_start(1366));
    EXPECT_EQ(playerpoints[1], 0);
    EXPECT_EQ(playerfirstobject[1], 1);
    for (int e : {bg0el_tree1, bg0el_tree2, bg0el_tree3, bg0el_hay}) EXPECT_EQ(playerbg0elrun[1][e], 50) << e;
    EXPECT_EQ(playerbg0elrun[1][bg0el_well], 0);
    frames(20);
    ASSERT_EQ(show, menu);
    for (int e : {bg0el_tree2, bg0el_tree3, bg0el_hay})
        EXPECT_GT(building_shows(e), 2000) << "building " << e << " on the menu's farm";
    // And on the map's.
    ASSERT_TRUE(to_map());
    EXPECT_GT(building_shows(bg0el_tree3), 2000);
}

TEST_F(FarmViewTest, TheWaterAndTheWellComeTogether)
{
    if (!start_with_player(1024, 12500)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    ASSERT_TRUE(to_farm());
    open_building(bg0el_water);
    ASSERT_EQ(bg0buyshow, bg0el_water);
    press_buy();
    EXPECT_EQ(playerpoints[1], 500);
    EXPECT_GT(playerbg0elrun[1][bg0el_water], 1);
    EXPECT_GT(playerbg0elrun[1][bg0el_well], 1);
    EXPECT_EQ(farmbuiltcount(), 2);
    const std::string file = read_bytes(profile());
    EXPECT_EQ(file_int(file, building_at(bg0el_well)), 2);
    EXPECT_EQ(file_int(file, points_at), 500);
}

TEST_F(FarmViewTest, ABuyThatCannotBeSavedTakesNoPointsAndIsReported)
{
    if (!start_with_player(1280, 1500)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    ASSERT_TRUE(to_farm());
    const std::string before = read_bytes(profile());
    // The save's temporary file cannot be made where a folder stands.
    std::filesystem::create_directory(profile() + ".tmp");

    open_building(bg0el_hay);
    ASSERT_EQ(ingameshow, popbg0buy);
    testing::internal::CaptureStderr();
    press_buy();
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find("building not bought"), std::string::npos) << reports;
    EXPECT_EQ(playerpoints[1], 1500);
    EXPECT_EQ(playerbg0elrun[1][bg0el_hay], 0);
    EXPECT_EQ(playerfirstobject[1], 0);
    EXPECT_EQ(read_bytes(profile()), before);
    // The popup stays up, so the player sees nothing was bought.
    EXPECT_EQ(ingameshow, popbg0buy);
    EXPECT_NE(ingamedir, 2);

    // Once the profile can be written the same button buys.
    std::filesystem::remove(profile() + ".tmp");
    press_buy();
    EXPECT_EQ(playerpoints[1], 500);
    EXPECT_GT(playerbg0elrun[1][bg0el_hay], 1);
    EXPECT_EQ(file_int(read_bytes(profile()), points_at), 500);
}

TEST_F(FarmViewTest, TheBackButtonIsLockedForTheFiftyFramesOfTheSlide)
{
    if (!start_with_player(1024, 0)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    // Nothing to buy: the bar still leads to the farm view.
    click(hwidth, 61);
    ASSERT_EQ(mapmovedir, 2);
    EXPECT_NEAR(mapmoverun, 49, 1);   // set to 50, then one down a frame
    frames(20);
    // The back button stands on screen but the slide still runs.
    ASSERT_GT(mapmoverun, 2);
    click(70, height + uiy / 2 + 20);
    EXPECT_EQ(mapmovedir, 2);
    while (mapmoverun > 0) oneframe();
    click(70, height + uiy / 2 + 20);
    EXPECT_EQ(mapmovedir, 1);
    EXPECT_NEAR(mapmoverun, 49, 1);
    for (int i = 1; i <= 20; ++i) EXPECT_LT(mapx[i], -900.0f) << i;   // the icons slide in again

    // In the map view a click on a building opens nothing (the hay's lower
    // part lies between the rows of stage icons).
    frames(60);
    playerpoints[1] = 5000;
    click(midx(bg0el_hay), bg0elzy[bg0el_hay] + 85);
    EXPECT_EQ(bg0fummel, 0);
    EXPECT_EQ(ingameshow, 0);
}

TEST_F(FarmViewTest, TheBarTellsWhetherSomethingCanBeBought)
{
    if (!start_with_player(1366, 999)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    auto sparkles = [] {
        int n = 0;
        for (int i = 1; i <= maxeff; ++i)
            if (efa[i] == eff_star_small) ++n;
        return n;
    };
    struct Case {
        int points;
        bool all;
        bool buyable;
    };
    // The hay, at 1000, is the cheapest.
    for (const Case& c : {Case{999, false, false}, Case{1000, false, true}, Case{100000, true, false}}) {
        playerpoints[1] = c.points;
        for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = c.all ? 50 : 0;
        killeffs();
        frames(5);
        EXPECT_EQ(farmbuyable(), c.buyable) << c.points;
        EXPECT_EQ(farmbuiltcount(), c.all ? 16 : 0) << c.points;
        EXPECT_EQ(sparkles() > 0, c.buyable) << c.points;
    }
    // The pointer just beside the bar's box does not switch.
    click(hwidth + 150, 61);
    EXPECT_EQ(mapmovedir, 1);
    click(hwidth + 143, 61);
    EXPECT_EQ(mapmovedir, 2);
    // In the farm view the bar is gone and the farm help opens by its button.
    frames(60);
    click(width - 70, height + uiy / 2 + 20);
    EXPECT_EQ(ingameshow, popbg0help2);
    settle();
    EXPECT_EQ(bg0help2shown, 1);
    click(hwidth, hheight + 160 + 173);
    EXPECT_TRUE(closes());
}

TEST_F(FarmViewTest, TheFirstBuildingHintOpensOnTheMapsTwentyFirstFrameAfterAWin)
{
    if (!start_with_player(1024, 0)) GTEST_SKIP() << "data not generated";
    struct Case {
        int points;        // after the level's own points are added
        int firstobject;   // 1 = a building was bought before
        bool hint;
    };
    for (const Case& c : {Case{1000, 0, true}, Case{999, 0, false}, Case{5000, 1, false}}) {
        playerfirstobject[1] = c.firstobject;
        // Every trophy won before, so the win shows none and its buttons come sooner.
        for (int t = 1; t <= 20; ++t) playertrophyrun[1][t] = 20;
        cheatenabled = 1;
        ASSERT_EQ(playlevel(3), 0);
        ASSERT_TRUE(run_until_gamerun(60)) << c.points;
        InjectKey(114, true);   // F3 wins the level
        oneframe();
        InjectKey(114, false);
        // Its buttons come once the medal (and a trophy) are shown.
        for (int i = 0; i < 400 && winrun <= (trophywin > 0 ? 350 : 200); ++i) oneframe();
        playerpoints[1] = c.points - points;
        click(hwidth, hheight + 200);   // to the map
        for (int i = 0; i < 40 && show != adventuremap; ++i) oneframe();
        ASSERT_EQ(show, adventuremap);
        int opened = 0;
        for (int i = 0; i < 60 && opened == 0; ++i) {
            oneframe();
            if (ingameshow == popbg0help1) opened = maprun;
        }
        EXPECT_EQ(opened, c.hint ? 21 : 0) << c.points << " points";
        if (!c.hint) continue;
        // The hint clears its request at once; the bar leads on to the farm
        // view and closes it.
        EXPECT_EQ(force_bg0build_helpopup1, 0);
        frames(40);
        click(hwidth, 61);
        EXPECT_EQ(mapmovedir, 2);
        EXPECT_TRUE(closes());
    }
    cheatenabled = 0;
}

TEST_F(FarmViewTest, TheRunnerCountsThePlayersBuildings)
{
    write_player(0, {3, 7, 13});
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", run + "/data");
    const RunResult r = run_headless(run, xdg, "--frames 2");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "playerbuildings"), 3) << r.state;
}

// Where building e shows on screen as the game places it: the box of its
// picture's visible pixels, moved to the building's corner.
struct Box {
    int x0, y0, x1, y1;   // x1, y1 one past the last visible pixel
};
Box visible_box(int e)
{
    Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    TImage img = ddbg0element[bg0z[e]];
    TPixmap p = LockImage(img, 0, 1, 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.pixels[y * p.pitch + x * 4 + 3] > 0) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    UnlockImage(img, 0);
    return {bg0elzx[e] + b.x0, bg0elzy[e] + b.y0, bg0elzx[e] + b.x1, bg0elzy[e] + b.y1};
}

// All sixteen built, no building's visible pixels reach into another one's
// box, at each width: every building stands on its own ground.
TEST_F(FarmViewTest, TheSixteenBuiltBuildingsStandApartAtEveryWidth)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!restart_with_player(w, 0)) GTEST_SKIP() << "data not generated";
        ASSERT_EQ(parastage, 0);
        std::vector<Box> boxes(17);
        for (int e = 1; e <= 16; ++e) {
            ASSERT_TRUE(ddbg0element[bg0z[e]]) << e;
            boxes[e] = visible_box(e);
            ASSERT_LT(boxes[e].x0, boxes[e].x1) << "building " << e << " shows nothing";
            EXPECT_GT(boxes[e].x1, 0) << e;
            EXPECT_LE(boxes[e].y1, height) << e;
        }
        for (int a = 1; a <= 16; ++a)
            for (int b = a + 1; b <= 16; ++b) {
                const Box& p = boxes[a];
                const Box& q = boxes[b];
                const bool apart = p.x1 <= q.x0 || q.x1 <= p.x0 || p.y1 <= q.y0 || q.y1 <= p.y0;
                EXPECT_TRUE(apart) << "buildings " << a << " (" << p.x0 << ".." << p.x1 << " x " << p.y0 << ".."
                                   << p.y1 << ") and " << b << " (" << q.x0 << ".." << q.x1 << " x " << q.y0 << ".."
                                   << q.y1 << ") overlap";
            }
    }
}

// Every building whole on a real frame at each width: on the farm view, the
// pixels that building e changes (the frame with only it built against the
// same frame, at the same frame count, with none built) stay off the
// screen's outermost columns, and its picture's visible pixels all lie on
// the screen. The fence alone runs across the whole screen, edge to edge.
TEST_F(FarmViewTest, EveryBuildingStandsWholeOnTheScreenAtEveryWidth)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!restart_with_player(w, 0)) GTEST_SKIP() << "data not generated";
        ASSERT_TRUE(to_map());
        ASSERT_TRUE(to_farm());
        InjectMouseMove(hwidth, 5);   // the pointer off every building
        frames(2);
        const int at = frame;
        const std::vector<uint8_t> without = frame_pixels();
        for (int e = 1; e <= 16; ++e) {
            SCOPED_TRACE(e);
            playerbg0elrun[1][e] = 50;
            frame = at;
            const std::vector<uint8_t> with = frame_pixels();
            playerbg0elrun[1][e] = 0;
            ASSERT_EQ(with.size(), static_cast<size_t>(width) * height * 4);
            ASSERT_EQ(without.size(), with.size());
            int shown = 0, at_left = 0, at_right = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const size_t i = 4 * (static_cast<size_t>(y) * width + x);
                    int d = 0;
                    for (int k = 0; k < 3; ++k) d += std::abs(int(with[i + k]) - int(without[i + k]));
                    if (d <= 30) continue;
                    ++shown;
                    at_left += x == 0;
                    at_right += x == width - 1;
                }
            ASSERT_GT(shown, 100) << "building " << e << " does not show";
            if (e == bg0el_fence) {
                EXPECT_GT(at_left, 0);
                EXPECT_GT(at_right, 0);
                continue;
            }
            EXPECT_EQ(at_left, 0) << "building " << e << " is cut by the left edge";
            EXPECT_EQ(at_right, 0) << "building " << e << " is cut by the right edge";
            const Box b = visible_box(e);
            EXPECT_GE(b.x0, 1) << e;
            EXPECT_LE(b.x1, width - 1) << e;
            EXPECT_GE(b.y0, 0) << e;
        }
    }
}

// What a player sees of a building: every pixel its picture draws, where
// it stands.
struct Mask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> alpha;
    bool shows(int sx, int sy) const
    {
        const int px = sx - x, py = sy - y;
        return px >= 0 && py >= 0 && px < w && py < h && alpha[static_cast<size_t>(py) * w + px] > 0;
    }
};
Mask mask_of(int e)
{
    Mask m;
    TImage img = ddbg0element[bg0z[e]];
    TPixmap p = LockImage(img, 0, 1, 0);
    m.x = bg0elzx[e];
    m.y = bg0elzy[e];
    m.w = p.width;
    m.h = p.height;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) m.alpha.push_back(p.pixels[y * p.pitch + x * 4 + 3]);
    UnlockImage(img, 0);
    return m;
}

// The farm's drawing order, back to front.
std::vector<int> draw_order()
{
    return {bg0el_silo,     bg0el_water,   bg0el_tree4,     bg0el_house, bg0el_doghouse,  bg0el_well,
            bg0el_henhouse, bg0el_henfood, bg0el_sheepbarn, bg0el_hive,  bg0el_scarecrow, bg0el_hay,
            bg0el_tree1,    bg0el_tree2,   bg0el_tree3,     bg0el_fence};
}

class FarmClicksTest : public FarmViewTest {
protected:
    std::vector<Mask> masks{17};
    std::vector<int> rank = std::vector<int>(17, 0);
    int clicks = 0;

    void read_farm()
    {
        const std::vector<int> order = draw_order();
        for (int k = 0; k < 16; ++k) rank[order[k]] = k;
        for (int e = 1; e <= 16; ++e) masks[e] = mask_of(e);
    }

    // One left click at (x, y) as the farm's drawing takes it: the building
    // whose popup it opens, 0 for none, -1 when the building it marks and
    // the popup it opens differ. In the bottom corners the map's own buttons
    // take the click: the farm marks the building there and opens nothing.
    int click_farm(int x, int y)
    {
        mx = x;
        my = y;
        fireleft = leftdowncount = 1;
        ingame = ingameshow = ingamedir = 0;
        drawbg0elements();
        ++clicks;
        const bool corner = my > height - 60 && (mx < 140 || mx > width - 140);
        const int opened = ingameshow == popbg0buy ? bg0buyshow : 0;
        const int got = corner ? (opened == 0 ? bg0fummel : -1) : (opened == bg0fummel ? opened : -1);
        ingame = ingameshow = ingamedir = 0;
        fireleft = leftdowncount = 0;
        return got;
    }

    // With only the buildings `bought` standing, clicks every pixel of
    // building e that a player sees (not covered by a building drawn after
    // it) and counts, by the building whose popup opened (0 none), those
    // whose click opens anything but e's popup. A picture's first row and
    // column never take a click (nor its last of an odd size), so those are
    // left out. The farm takes a click by the pictures' boxes, so all of e's
    // pixels within one cell of the grid that the standing boxes' edges cut
    // the screen into answer alike, and one click stands for the cell.
    std::map<int, int> misanswered(int e, const std::vector<int>& bought, int* seen = nullptr)
    {
        for (int b = 1; b <= 16; ++b) playerbg0elrun[1][b] = 0;
        for (int b : bought) playerbg0elrun[1][b] = 50;
        std::vector<int> xs, ys;
        for (int b : bought) {
            const Mask& p = masks[b];
            for (int x : {p.x, p.x + 1, p.x + p.w - 1, p.x + p.w}) xs.push_back(x);
            for (int y : {p.y, p.y + 1, p.y + p.h - 1, p.y + p.h}) ys.push_back(y);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        struct Cell {
            int x, y, pixels;
        };
        std::map<std::pair<long, long>, Cell> cells;
        const Mask& m = masks[e];
        const int x0 = std::max(0, m.x + 1), x1 = std::min(width, m.x + m.w / 2 * 2);
        const int y0 = std::max(0, m.y + 1), y1 = std::min(height, m.y + m.h / 2 * 2);
        for (int sy = y0; sy < y1; ++sy)
            for (int sx = x0; sx < x1; ++sx) {
                if (!m.shows(sx, sy)) continue;
                bool covered = false;
                for (int b : bought) covered = covered || (rank[b] > rank[e] && masks[b].shows(sx, sy));
                if (covered) continue;
                if (seen) ++*seen;
                const std::pair<long, long> at{std::upper_bound(xs.begin(), xs.end(), sx) - xs.begin(),
                                               std::upper_bound(ys.begin(), ys.end(), sy) - ys.begin()};
                auto it = cells.find(at);
                if (it == cells.end()) cells[at] = {sx, sy, 1};
                else ++it->second.pixels;
            }
        std::map<int, int> wrong;
        for (const auto& c : cells) {
            const int got = click_farm(c.second.x, c.second.y);
            if (got != e) wrong[got] += c.second.pixels;
        }
        return wrong;
    }
};

std::string takers(const std::map<int, int>& wrong)
{
    std::string s;
    for (const auto& w : wrong) s += " " + std::to_string(w.second) + " to " + std::to_string(w.first) + ";";
    return s;
}

// At each width, on the farm view: every pixel a player sees of a building
// opens that building's popup, with all sixteen standing and with any two
// of them standing (a click goes to the last drawn of the standing
// buildings whose box holds it, so when every two answer right, so does
// whichever set of buildings is bought); a click where no building's
// picture lies opens nothing.
TEST_F(FarmClicksTest, ClicksEveryVisiblePartOfEveryFarmBuildingAndFindsItsOwnPopup)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!restart_with_player(w, 0)) GTEST_SKIP() << "data not generated";
        ASSERT_TRUE(to_map());
        ASSERT_TRUE(to_farm());
        ASSERT_GE(adlevel[1], 12);   // the fence stands on the farm too
        read_farm();
        // The clicks run the farm's drawing thousands of times outside the
        // frame loop; at scale 0 it draws nothing and only takes the clicks.
        SetScale(0, 0);
        const std::vector<int> order = draw_order();
        for (int k = 0; k < 16; ++k) {
            const int e = order[k];
            int seen = 0;
            const std::map<int, int> wrong = misanswered(e, order, &seen);
            std::map<int, int> wrong_pairs;
            for (int j = k + 1; j < 16; ++j)
                for (const auto& t : misanswered(e, {e, order[j]})) wrong_pairs[t.first] += t.second;
            EXPECT_GT(seen, 500) << "building " << e << " shows little";
            EXPECT_TRUE(wrong.empty()) << "of the " << seen << " pixels that show of building " << e
                                       << " with all built, these open another popup:" << takers(wrong);
            EXPECT_TRUE(wrong_pairs.empty()) << "building " << e << " built with one other: these of its pixels"
                                             << " open another popup:" << takers(wrong_pairs);
        }
        // Open ground, outside every picture.
        for (int e : order) playerbg0elrun[1][e] = 50;
        int ground = 0;
        for (int y = 0; y < height; y += 8)
            for (int x = 0; x < width; x += 8) {
                bool inside = false;
                for (int e = 1; e <= 16; ++e) {
                    const Mask& m = masks[e];
                    inside = inside || (x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h);
                }
                if (inside) continue;
                ++ground;
                EXPECT_EQ(click_farm(x, y), 0) << x << "," << y;
            }
        EXPECT_GT(ground, 2000);
        SetScale(1, 1);
    }
    EXPECT_GT(clicks, 1000);
}

// A player with 31,000 points and nothing built: the poplar and the house
// beside it both glow for sale. Through real frames, a click on the
// poplar's leaves opens the poplar's popup, and its Build buys the poplar.
TEST_F(FarmViewTest, AClickOnThePoplarsLeavesOpensThePoplarsPopupNotTheHouses)
{
    if (!start_with_player(1366, 31000)) GTEST_SKIP() << "data not generated";
    ASSERT_TRUE(to_map());
    ASSERT_TRUE(to_farm());
    // A third of the way down the crown, in the middle.
    const Box b = visible_box(bg0el_tree4);
    const int x = (b.x0 + b.x1) / 2, y = b.y0 + (b.y1 - b.y0) / 3;
    ASSERT_TRUE(mask_of(bg0el_tree4).shows(x, y)) << x << "," << y;
    open_at(x, y);
    ASSERT_EQ(ingameshow, popbg0buy);
    EXPECT_EQ(bg0buyshow, bg0el_tree4);
    press_buy();
    EXPECT_EQ(playerpoints[1], 31000 - 2000);
    EXPECT_GT(playerbg0elrun[1][bg0el_tree4], 1);
    EXPECT_EQ(playerbg0elrun[1][bg0el_house], 0);
}

// Not part of the suite: writes the build bar, the farm view, its popups and
// a complete farm at the three widths to build/review, to look at.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*FarmReviewShots*'.
TEST_F(FarmViewTest, DISABLED_FarmReviewShots)
{
    const std::string dir = std::string(TILLBROOK_BUILD_DIR) + "/review/farm-";
    std::filesystem::create_directories(std::string(TILLBROOK_BUILD_DIR) + "/review");
    for (int w : {1366, 1280, 1024}) {
        if (!restart_with_player(w, 12500)) GTEST_SKIP() << "data not generated";
        const std::string at = dir + std::to_string(w);
        playerbg0elrun[1][bg0el_doghouse] = 50;
        ASSERT_TRUE(to_map());
        shot(at + "-mapview.png");
        pop(popbg0help1);
        frames(16);
        shot(at + "-hint1.png");
        ASSERT_TRUE(to_farm());
        shot(at + "-farmview.png");
        click(width - 70, height + uiy / 2 + 20);
        frames(16);
        shot(at + "-help2.png");
        key(27);
        closes();
        move(midx(bg0el_tree2), midy(bg0el_tree2));
        frames(20);
        shot(at + "-hover.png");
        open_building(bg0el_tree2);
        shot(at + "-buy.png");
        press_buy();
        frames(10);
        shot(at + "-bought.png");
        closes();
        open_building(bg0el_doghouse);
        shot(at + "-built.png");
        key(27);
        closes();
        for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = 50;
        frames(5);
        shot(at + "-allbuilt.png");
        click(70, height + uiy / 2 + 20);
        frames(60);
        shot(at + "-allbuilt-map.png");
    }
}

}  // namespace
