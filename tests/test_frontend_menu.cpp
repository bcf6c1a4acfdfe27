// The loading screen and the main menu on the generated data, through the
// real frame loop: the loading screen's timeline and logo, its hand-over to
// the menu without a fade, the menu's sliding buttons and what each of its
// seven buttons does, and the close box on the menu.
#include "support/frame_support.h"

#include <cmath>

#include "frontend/intro.h"
#include "frontend/loading.h"

namespace {

// The screen as the last frame presented it.
std::vector<uint8_t> lastshot;
int lastshot_w = 0, lastshot_h = 0;
bool take_shots = false;
void grab_on_flip()
{
    if (take_shots) GrabScreen(lastshot, lastshot_w, lastshot_h);
}

class MenuTest : public GameOnDataTest {
protected:
    void TearDown() override
    {
        SetFrameHooks(nullptr, nullptr);
        take_shots = false;
        cheatenabled = 0;
        GameOnDataTest::TearDown();
    }
    // Started on the data, the intro left for the loading screen: true in its
    // first frame.
    bool to_loading()
    {
        if (!start_on_data()) return false;
        fadeout(loadd, 0, 0);
        frames(17);
        return show == loadd && loadrunreal == 1;
    }
    // The menu, 30 frames in (the pointer is free from its 20th frame).
    bool to_menu()
    {
        if (!to_loading()) return false;
        frames(275 + 30);
        return show == menu && menurun == 30;
    }
    void click(int x, int y)
    {
        InjectMouseMove(x, y);
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
    }
};

TEST_F(MenuTest, TheLoadingScreenRuns276FramesWhateverTheInput)
{
    if (!to_loading()) GTEST_SKIP() << "no generated data";
    // loadrun by loading frame: four pauses, 200 at the end.
    const std::pair<int, int> expected[] = {{1, 0},    {29, 0},   {30, 1},   {31, 2},   {60, 31},  {61, 31},
                                            {69, 31},  {70, 32},  {110, 72}, {111, 72}, {139, 72}, {140, 73},
                                            {157, 90}, {170, 103}, {171, 103}, {179, 103}, {180, 104}, {276, 200}};
    std::map<int, int> seen;
    int grew_past = 0, rests_from = 0;
    float daytarget31 = -1.0f, daytarget32 = -1.0f;
    int last = 0;
    seen[1] = loadrun;
    for (int f = 1; show == loadd && f <= 400; ++f) {
        last = loadrunreal;
        if (grew_past == 0 && loletrdir[1] >= 2) grew_past = loadrunreal;
        if (rests_from == 0 && loletrdir[1] == 3) rests_from = loadrunreal;
        if (loadrunreal == 31) daytarget31 = daytimesoll;
        if (loadrunreal == 32) daytarget32 = daytimesoll;
        // Keys (and a click, not yet sampled) never shorten the screen.
        const int key = f % 3 == 0 ? 27 : f % 3 == 1 ? 13 : 32;
        if (f % 40 == 0) InjectKey(key, true);
        if (f % 40 == 1) InjectKey(key, false);
        if (f == 100) InjectMouseButton(1, true);
        if (f == 101) InjectMouseButton(1, false);
        if (loadrunreal == 275) InjectKey(114, true);   // F3 in the last frame
        oneframe();
        seen[loadrunreal] = loadrun;
        if (show == menu) break;
    }
    InjectKey(114, false);
    for (const auto& e : expected) EXPECT_EQ(seen[e.first], e.second) << "loading frame " << e.first;
    EXPECT_EQ(last, 275);
    EXPECT_EQ(loadrunreal, 276);
    EXPECT_EQ(show, menu);
    EXPECT_EQ(showalt, loadd);
    EXPECT_EQ(cheatenabled, 1) << "F3 held in the last loading frame";
    EXPECT_FLOAT_EQ(daytarget31, 0.0f);
    EXPECT_FLOAT_EQ(daytarget32, 1.0f) << "the sky eases toward the menu's time from frame 32";

    // The logo passes 1.04 in frame 83 and rests from frame 86 at 1.00.
    EXPECT_EQ(grew_past, 83);
    EXPECT_EQ(rests_from, 86);
    EXPECT_NEAR(loletr[1][1], 1.0f, 1e-4);
    EXPECT_NEAR(lolety[1][1], height - 600, 0.05);

    // The bar stands where the menu keeps it; the menu does not fade in.
    EXPECT_EQ(uiy, height - 120);
    oneframe();
    EXPECT_EQ(menurun, 1);
    EXPECT_EQ(fadecolor, 256);
    EXPECT_EQ(uiy, height - 120);
    EXPECT_EQ(loadrun, 200);
    EXPECT_NEAR(loletr[1][1], 1.0f, 1e-4) << "the logo rests in the menu";
}

TEST_F(MenuTest, TheMenuTakesOverTheBarTheGrassAndTheLogoWhereTheLoadingScreenLeftThem)
{
    if (!to_loading()) GTEST_SKIP() << "no generated data";
    SetFrameHooks(nullptr, grab_on_flip);
    frames(274);
    take_shots = true;
    oneframe();   // the last loading frame
    ASSERT_EQ(show, menu);
    const std::vector<uint8_t> loading = lastshot;
    oneframe();   // the menu's first frame
    ASSERT_EQ(menurun, 1);
    const std::vector<uint8_t> menuframe = lastshot;
    ASSERT_EQ(loading.size(), menuframe.size());
    ASSERT_EQ(static_cast<int>(loading.size()), lastshot_w * lastshot_h * 4);

    // The bar with its decor and the grass (above the loading screen's own
    // strip along the bottom edge), and the middle of the logo.
    auto differing = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * lastshot_w + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(loading[i + c]) - int(menuframe[i + c])) > 24) {
                        ++n;
                        break;
                    }
            }
        return n;
    };
    EXPECT_EQ(differing(0, height - 110, width, height - 28), 0);
    EXPECT_EQ(differing(hwidth - 200, 130, hwidth + 200, 210), 0);
}

TEST_F(MenuTest, TheMainButtonsSlideInAndLeaveWhileAPopupIsUp)
{
    if (!to_menu()) GTEST_SKIP() << "no generated data";
    frames(100);
    EXPECT_NEAR(menubutty[6], 375, 1);
    EXPECT_NEAR(menubutty[7], 442, 1);
    EXPECT_NEAR(menubutty[8], 509, 1);
    EXPECT_NEAR(welcomey, 40, 0.5);
    EXPECT_EQ(layer, 1);

    pop(popcredits);
    frames(100);
    EXPECT_EQ(layer, 2);
    EXPECT_NEAR(menubutty[6], height + 300, 1);
    EXPECT_NEAR(menubutty[7], height + 250, 1);
    EXPECT_NEAR(menubutty[8], height + 350, 1);

    ingamedir = 2;
    frames(17);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(layer, 1);
    frames(100);
    EXPECT_NEAR(menubutty[6], 375, 1);
}

// What a click on each button does, by the player's state.
struct ButtonCase {
    const char* name;
    int x, y;          // where to click; x < 0 counts from the right edge
    int player;        // current player slot, -1 none
    int adlevel, gaty;
    int popup;         // popup opened, 0 none
    int fadeto;        // screen faded to, -99 none
};

TEST_F(MenuTest, TheSevenButtonsActAsTheirTableSays)
{
    if (!to_menu()) GTEST_SKIP() << "no generated data";
    const int bary = height - 120 + 50;
    const int b = width == 1366 ? 136 : width == 1280 ? 135 : 144;
    const ButtonCase cases[] = {
        {"play without a player", hwidth, 375, -1, 0, 0, popnewplayer, -99},
        {"players without a player", b + 157, bary, -1, 0, 0, popnewplayer, -99},
        {"trophy room without a player is inert", hwidth, 442, -1, 0, 0, 0, -99},
        {"play with an adventure under way", hwidth, 375, 2, 5, 1, popresume, -99},
        {"play without a game type", hwidth, 375, 2, 0, 0, popgametype, -99},
        {"trophy room without a game type is inert", hwidth, 442, 2, 0, 0, 0, -99},
        {"play with a game type starts level 1 (its story first)", hwidth, 375, 2, 0, 1, 0, story},
        {"trophy room", hwidth, 442, 2, 0, 2, 0, trophyroom},
        {"high scores", hwidth, 509, -1, 0, 0, popchamp, -99},
        {"options", b, bary, -1, 0, 0, popoptions, -99},
        {"players with a player", b + 157, bary, 2, 0, 1, popmanager, -99},
        {"credits", -(b + 157), bary, -1, 0, 0, popcredits, -99},
        {"quit", -b, bary, -1, 0, 0, popquit, -99},
    };
    player[2] = u"Ann";
    for (const ButtonCase& c : cases) {
        ingame = ingameshow = 0;
        fade = in;
        fadecolor = 256;
        fadeshow = -99;
        aktplayer = c.player;
        player[1] = u"";
        adlevel[2] = c.adlevel;
        gaty[2] = c.gaty;
        playertask[2] = 0;
        first = 0;
        eingabe = 7;
        oneframe();
        ASSERT_EQ(layer, 1) << c.name;
        for (int i = 6; i <= 8; ++i) menubutty[i] = static_cast<float>(375 + 67 * (i - 6));
        click(c.x < 0 ? width + c.x : c.x, c.y);
        EXPECT_EQ(ingameshow, c.popup) << c.name;
        EXPECT_EQ(fadeshow, c.fadeto) << c.name;
        if (c.fadeto == story) {
            EXPECT_EQ(fadeparam1, 1) << c.name;
        }
        if (c.popup == popnewplayer) {
            EXPECT_EQ(aktplayer, 1) << c.name;
            EXPECT_EQ(player[1], u"") << c.name;
            EXPECT_EQ(first, 1) << c.name;
            EXPECT_EQ(eingabe, 0) << c.name;
        }
    }
}

TEST_F(MenuTest, PopupsDarkenTheScreenExceptTheTwoFarmHelps)
{
    if (!to_menu()) GTEST_SKIP() << "no generated data";
    SetFrameHooks(nullptr, grab_on_flip);
    take_shots = true;
    frames(60);
    // Two points of grass, left and right, away from the popup's frame.
    const int px[2] = {30, width - 30};
    const int py = 450;
    auto brightness = [&](int i) {
        const size_t at = (static_cast<size_t>(py) * lastshot_w + px[i]) * 4;
        return int(lastshot[at]) + int(lastshot[at + 1]) + int(lastshot[at + 2]);
    };
    const int plain[2] = {brightness(0), brightness(1)};
    for (int w : {popcredits, popbg0help1, popbg0help2}) {
        pop(w);
        frames(20);
        ASSERT_EQ(ingame, 16);
        for (int i = 0; i < 2; ++i) {
            if (w == popcredits) {
                EXPECT_LT(brightness(i), plain[i] * 6 / 10) << "popup " << w << " at x " << px[i];
            } else {
                EXPECT_NEAR(brightness(i), plain[i], 12) << "popup " << w << " at x " << px[i];
            }
        }
    }
}

TEST_F(MenuTest, TheCloseBoxOnTheMenuOpensTheQuitPopupAndWritesTheSettings)
{
    if (!to_menu()) GTEST_SKIP() << "no generated data";
    soundlaut = 77;
    InjectClose();
    oneframe();
    EXPECT_EQ(ingameshow, popquit);
    EXPECT_EQ(ingame, 2) << "drawn at 2/16 in the frame it opened";
    EXPECT_EQ(close_, 0);
    EXPECT_NE(read_bytes(settings_file()).find("\r\n77\r\n"), std::string::npos);
    frames(14);
    EXPECT_EQ(ingame, 16);
}

}  // namespace
