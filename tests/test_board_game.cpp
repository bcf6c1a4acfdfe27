// The game screen with a level's first board, run through the real start-up
// and frame loop on the generated data: which levels fade to a story first,
// the board built at gamerun 50 from its file, items falling 12 px a frame
// from gamerun 51, landing with the dip, fading in, and a token on a floor
// marker collected for 10 points with a new item entering at board y -20.

#include "support/frame_support.h"

#include "farm/animal.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"

namespace {

class BoardGameTest : public GameOnDataTest {};

int item_at(int x, int y)
{
    for (int i = 1; i <= 200; ++i)
        if (itema[i] != 0 && itemx[i] == x && itemy[i] == y) return i;
    return 0;
}

int items_on_board() { return itemsonboard(); }

TEST_F(BoardGameTest, StoryBeforeLevels1And11And21UnbegunAnd117Always)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    struct Case {
        int level, task, target, chapter;
    } cases[] = {{1, 0, story, 1},  {1, 1, game, 0},  {11, 0, story, 2}, {11, 2, game, 0}, {21, 0, story, 3},
                 {2, 0, game, 0},   {117, 0, story, 4}, {117, 1, story, 4}, {120, 0, game, 0}};
    for (const Case& c : cases) {
        playlevel(c.level);
        playertask[1] = c.task;
        fade = in;
        go_to(c.level);
        EXPECT_EQ(fadeshow, c.target) << c.level << "/" << c.task;
        if (c.target == story) {
            EXPECT_EQ(fadeparam1, c.chapter) << c.level;
        }
    }
}

TEST_F(BoardGameTest, FirstBoardAtGamerun50ThenItemsFall)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 0;
    playlevel(2);
    ASSERT_TRUE(run_until_gamerun(49)) << "show " << show << ", gamerun " << gamerun;
    EXPECT_EQ(showlevel, 2);
    EXPECT_EQ(playertask[1], 0);
    oneframe();
    ASSERT_EQ(gamerun, 50);
    EXPECT_EQ(playertask[1], 1);
    EXPECT_GT(items_on_board(), 20);
    EXPECT_EQ(taskx, 1210);   // the first board slides in from the right
    EXPECT_EQ(m3ox, m3ox_for_width(width));
    EXPECT_TRUE(ddlevel);
    EXPECT_EQ(ImageWidth(ddlevel), 960);
    EXPECT_EQ(ImageHeight(ddlevel), 620);
    // Nothing falls at 50; a token placed on top of a column at 51 falls 12 px.
    int ys[201];
    for (int i = 1; i <= 200; ++i) ys[i] = itemy[i];
    // Empty one cell: the item above it falls 12 px a frame.
    int top = 0;
    for (int i = 1; i <= 200 && !top; ++i) {
        if (itema[i] < 1 || itema[i] > 5) continue;
        bool below = false;
        for (int j = 1; j <= 200; ++j)
            if (itema[j] >= 1 && itema[j] <= 16 && itemx[j] == itemx[i] && itemy[j] == itemy[i] + 48) below = true;
        if (below) top = i;
    }
    ASSERT_NE(top, 0);
    int gone = item_at(itemx[top], itemy[top] + 48);
    itema[gone] = 0;
    oneframe();   // gamerun 51
    EXPECT_EQ(itemy[top], ys[top] + 12);
    EXPECT_EQ(itemfalldynamic[top], -1);
    EXPECT_EQ(itemf[top], 1);
    frames(3);
    EXPECT_EQ(itemy[top], ys[top] + 48);
    EXPECT_EQ(itemf[top], 1);              // still in free fall: nothing touched yet
    oneframe();
    EXPECT_EQ(itemy[top], ys[top] + 48);
    EXPECT_EQ(itemf[top], 0);
    EXPECT_EQ(itemfalldynamic[top], 5);   // landed: 6, and drawn once
    frames(5);
    EXPECT_EQ(itemfalldynamic[top], 0);
    // Fade-in: one step a drawn frame, up to 20. The level flow builds the
    // board late in frame 50, after the board's own step, so it is first
    // drawn in frame 51.
    EXPECT_EQ(itemalter[top], gamerun - 50);
    frames(20);
    EXPECT_EQ(itemalter[top], 20);
}

// The board slides in by the square of the frames left times 0.1, kept as a
// fraction, so it glides rather than stepping in whole pixels.
TEST_F(BoardGameTest, TheBoardSlidesInByFractionsOfAPixel)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 0;
    playlevel(2);
    ASSERT_TRUE(run_until_gamerun(50)) << "show " << show << ", gamerun " << gamerun;
    ASSERT_EQ(taskdir, 1);
    int fractional = 0;
    for (int n = 0; n < 120 && taskdir == 1; ++n) {
        oneframe();
        const float expected = taskdir == 1 ? taskrun * taskrun * 0.1f : 0.0f;
        EXPECT_FLOAT_EQ(taskx, expected) << "taskrun " << taskrun;
        if (taskx != static_cast<int>(taskx)) ++fractional;
    }
    EXPECT_EQ(taskdir, 0) << "the slide ends";
    EXPECT_EQ(taskx, 0.0f);
    // 109 x 109 x 0.1 = 1188.1: every frame whose taskrun is not a multiple
    // of 10 lies between two pixels.
    EXPECT_GT(fractional, 90);
}

TEST_F(BoardGameTest, TokenOnAFloorMarkerIsCollected)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 1;
    playlevel(3);
    ASSERT_TRUE(run_until_gamerun(50)) << "show " << show << ", gamerun " << gamerun;
    // Put a cat token on a column's lowest item (it rests on a floor marker).
    int low = 0;
    for (int i = 1; i <= 200 && !low; ++i)
        if (itema[i] >= 1 && itema[i] <= 5 && item_at(itemx[i], itemy[i] + 48) &&
            itema[item_at(itemx[i], itemy[i] + 48)] == 999)
            low = i;
    ASSERT_NE(low, 0);
    int x = itemx[low];
    itema[low] = 14;
    int before = playerpoints[1];
    int count = items_on_board();
    oneframe();
    EXPECT_EQ(itema[low] == 14 && itemx[low] == x, false);
    EXPECT_EQ(playerpoints[1], before + 10);
    EXPECT_EQ(anzkaefer[1], 1);
    EXPECT_EQ(items_on_board(), count);
    // The new item entered above the column at board y -20 and fell one frame.
    bool entered = false;
    for (int i = 1; i <= 200; ++i)
        if (itema[i] > 0 && itema[i] < 999 && itemx[i] == x && itemy[i] < 76) entered = true;
    EXPECT_TRUE(entered);
}

// The screen's own pictures come with their handles: panels and time-bar
// parts at the top-left, power-up characters and rainbows at the bottom centre.
TEST_F(BoardGameTest, ScreenPicturesAndTheirHandles)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    playertask[1] = 1;
    playlevel(4);
    ASSERT_TRUE(run_until_gamerun(2)) << "show " << show << ", gamerun " << gamerun;
    for (int w = 0; w < 3; ++w) {
        ASSERT_TRUE(ddgameuiup[w]) << w;
        EXPECT_EQ(ImageHandleX(ddgameuiup[w]), 0.0f);
        EXPECT_EQ(ImageHandleY(ddgameuidown[w]), 0.0f);
    }
    ASSERT_TRUE(ddtimebargold);
    EXPECT_EQ(ImageHandleX(ddtimebargold), 0.0f);
    ASSERT_TRUE(ddpu[2][2][9]);
    EXPECT_FLOAT_EQ(ImageHandleY(ddpu[2][2][9]), static_cast<float>(ImageHeight(ddpu[2][2][9])));
    EXPECT_FLOAT_EQ(ImageHandleX(ddpu[1][1][1]), ImageWidth(ddpu[1][1][1]) / 2.0f);
    ASSERT_TRUE(ddheart);
    EXPECT_FLOAT_EQ(ImageHandleX(ddheart), ImageWidth(ddheart) / 2.0f);
    // Next level from the screen itself keeps the pictures.
    TImage panel = ddgameuiup[0];
    playlevel(5);
    ASSERT_TRUE(run_until_gamerun(2)) << "show " << show << ", gamerun " << gamerun;
    EXPECT_EQ(ddgameuiup[0], panel);
}

// Each sampled level shows its first board, built and filled.
TEST_F(BoardGameTest, SampleLevelsBuildTheirFirstBoard)
{
    if (!start_on_data()) GTEST_SKIP() << "boards not generated";
    for (int n : {1, 7, 12, 57, 117, 120}) {
        playertask[1] = 0;
        playlevel(n);
        ASSERT_TRUE(run_until_gamerun(60)) << "show " << show << ", gamerun " << gamerun;
        EXPECT_EQ(showlevel, n);
        EXPECT_GT(items_on_board(), 20) << n;
        EXPECT_GT(order_animaltypemax, 0) << n;
        EXPECT_EQ(omax, levelmaxorders(n));
        EXPECT_EQ(firstlevelhelp > 0, n == 1) << n;
    }
}

}  // namespace
