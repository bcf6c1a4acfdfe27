// The popup manager through the frame loop: the 16-step fade, replacing a
// popup, the close, the resets of opening one, and what opening the quit
// popup saves on which screen.
#include "support/frame_support.h"

namespace {

class PopupTest : public FrameTest {
protected:
    // The menu, reached through the loading screen (no splash configuration).
    void to_menu()
    {
        start_game();
        frames(300);
        ASSERT_EQ(show, menu);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) oneframe();
    }
};

TEST_F(PopupTest, FadesInOverSixteenStepsAndOutAgain)
{
    to_menu();
    pop(popcredits);
    EXPECT_EQ(ingame, 1);
    EXPECT_EQ(ingamedir, 1);
    oneframe();
    EXPECT_EQ(ingame, 2) << "drawn at 2/16 in the frame it was opened";
    EXPECT_EQ(layer, 2);
    frames(13);
    EXPECT_EQ(ingame, 15);
    oneframe();
    EXPECT_EQ(ingame, 16) << "full 14 frames later";
    frames(5);
    EXPECT_EQ(ingame, 16);

    // A body closes its popup at step 16: steps 15 down to 0 in the next 16
    // frames, the number cleared in the frame after.
    ingamedir = 2;
    frames(16);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(ingameshow, popcredits);
    oneframe();
    EXPECT_EQ(ingameshow, 0);
    EXPECT_EQ(ingamedir, 2) << "kept until the next pop";
    EXPECT_EQ(layer, 1);
}

TEST_F(PopupTest, ANewPopupReplacesTheOpenOneAndTheLastOfAFrameWins)
{
    to_menu();
    pop(popoptions);
    frames(20);
    pop(popchamp);
    pop(popcredits);
    oneframe();
    EXPECT_EQ(ingameshow, popcredits);
    EXPECT_EQ(ingame, 2) << "the new popup fades in from the start";
}

TEST_F(PopupTest, OpeningResetsTheKeysAndThePopupsOwnState)
{
    to_menu();
    enter = esc = 1;
    gatydelay = 3;
    soundbuttonhold = musikbuttonhold = 1;
    fsc[1] = fsc[2] = 5;
    helpppage = 4;
    helpani = helpanicount = 9;
    pop(pophelp);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(esc, 0);
    EXPECT_EQ(gatydelay, 30);
    EXPECT_EQ(soundbuttonhold + musikbuttonhold, 0);
    EXPECT_EQ(fsc[1] + fsc[2], 0);
    EXPECT_EQ(helpppage, 1);
    EXPECT_EQ(helpani + helpanicount, 0);
}

TEST_F(PopupTest, TheQuitPopupSavesThePlayerOnlyAwayFromTheMenu)
{
    to_menu();
    std::filesystem::create_directories(userfolder());
    const std::string profile = userfolder() + "/players2.ppp";
    for (int where : {menu, adventuremap}) {
        deleteplayer(2);
        player[2] = u"Ann";
        playerpoints[2] = 10;
        const int saved = (show = menu, saveplayer(2));
        ASSERT_EQ(saved, 0);
        const std::string before = read_bytes(profile);
        aktplayer = 2;
        playerpoints[2] = 500;
        soundlaut = where == menu ? 101 : 102;
        show = where;
        pop(popquit);
        show = menu;
        EXPECT_NE(read_bytes(settings_file()).find("\r\n" + std::to_string(soundlaut) + "\r\n"), std::string::npos)
            << "the settings are written on every screen";
        if (where == menu) {
            EXPECT_EQ(read_bytes(profile), before) << "the menu does not save the player";
        } else {
            EXPECT_NE(read_bytes(profile), before) << "the map saves the player";
        }
    }
}

}  // namespace
