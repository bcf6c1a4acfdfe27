// A pause holds the level where it stands. The task clipboard that comes up
// before a level's first board (or before the saved board of a resumed
// level) can close while the game is paused: Escape still reaches it under
// the pause overlay, and a click on its button just before the focus goes
// lets its fade-out end under the overlay. Either way it builds the board
// under the pause, and that board is the one that slides in and is played
// once the player clicks to play on: a fresh level starts on its first
// board, a resumed one on its saved board with the progress it had, and the
// level is won with every board played once and no clipboard shown twice.
// Before, the game screen's first-board step acted again when the clipboard
// closed, as the counter still stood at its milestone with no popup up: the
// board just built slid out unplayed and the next one followed, or, where
// the focus loss had saved that board to resume, the clipboard came up a
// second time for it. The focus loss saves the level with the board that
// stands, to be resumed should the program end while paused; once play goes
// on, by the overlay's click or by Escape on the in-game menu, that save is
// played on and every later board is built from its file.
#include "support/click_support.h"

#include "match3/tasks.h"

#include <string>
#include <vector>

namespace {

enum class Close {
    escape,    // Escape under the pause reaches the clipboard
    fadeout,   // its button clicked, the focus lost while it fades out
};

struct Row {
    const char* why;
    bool resumed;   // the level was saved mid-board by a focus loss, then the program ended
    Close close;
};

class PauseHoldsTheLevel : public ClicksOnData {
protected:
    static const int level = 2;   // three boards, the level help and the clipboard before each

    void losefocus()
    {
        InjectFocus(false);
        oneframe();
        InjectFocus(true);
        frames(10);
    }
    // The level under way on its first board for a while, some of its
    // orders served and the board at rest (played at a person's pace, so
    // nothing falls or flies at the save), then the focus lost, which saves
    // the player, and the program ended while paused; the board as it stood.
    bool saveonfirstboard(Board& saved)
    {
        newplayer(false);
        adventure = 1;
        playlevel(level);
        autoplaypace = 100;
        Board last;
        int still = 0;
        const bool came = playuntil(
            [&] {
                const bool under = show == game && boardbuilt == 1 && taskdir == 0 && playerordercount[1] >= 3;
                const Board now = Board::live();
                still = under && now.items == last.items && now.served == last.served ? still + 1 : 0;
                last = now;
                return still >= 80;
            },
            30000);
        autoplaypace = 0;
        if (!came) return false;
        saved = Board::live();
        losefocus();
        shutdown();
        return startup() && adload[1] == 1;
    }
    // What the player met from now until the level is won and its buttons
    // wait: boards done and clipboards opened, by the task number they came
    // at; the board as it first stands in place; the orders already served
    // on each board built after it (0 for a board built from its file); and
    // the save refused on the way. False when the level was not won.
    struct Played {
        std::vector<int> done, clipboards, servedatbuild;
        Board first;
        int firsttask = 0;
        int refused = 0;
    };
    bool playtothewin(Played& p)
    {
        int lastdir = taskdir, lastpopup = ingameshow, lastbuilt = boardbuilt;
        testing::internal::CaptureStderr();
        bool won = false;
        for (int f = 0; f < 40000 && show == game; ++f) {
            if (autoplay_atwin()) {
                won = true;
                break;
            }
            play();
            if (p.firsttask == 0 && taskdir == 0 && boardbuilt == 1) {
                p.firsttask = playertask[1];
                p.first = Board::live();
            }
            if (boardbuilt == 1 && lastbuilt == 0 && p.firsttask != 0) p.servedatbuild.push_back(playerordercount[1]);
            if (taskdir == 2 && lastdir != 2) p.done.push_back(playertask[1]);
            if (ingameshow == popclipboard && lastpopup != popclipboard) p.clipboards.push_back(playertask[1]);
            lastdir = taskdir;
            lastpopup = ingameshow;
            lastbuilt = boardbuilt;
        }
        p.refused = lines_with(testing::internal::GetCapturedStderr(), "saved board refused");
        return won;
    }
    // Every board played once, each after the first built from its file,
    // one clipboard before each next board and after the last, the level
    // won with a medal.
    void expectwonwitheveryboard(const Played& p)
    {
        EXPECT_EQ(p.done, (std::vector<int>{1, 2, 3})) << "every board played once";
        EXPECT_EQ(p.servedatbuild, (std::vector<int>{0, 0})) << "the next boards built from their files";
        EXPECT_EQ(p.refused, 0) << "an old save offered for a later board";
        EXPECT_EQ(p.clipboards, (std::vector<int>{2, 3, 4})) << "one clipboard before each next board and after the last";
        EXPECT_GT(playerlevelrank[1][level], 0) << "no medal";
    }
};

TEST_F(PauseHoldsTheLevel, TheBoardBuiltUnderThePauseIsTheOnePlayedAndTheLevelIsWonWithEveryBoard)
{
    const Row rows[] = {
        {"a fresh level, Escape under the pause", false, Close::escape},
        {"a fresh level, the fade-out ending under the pause", false, Close::fadeout},
        {"a resumed level, Escape under the pause", true, Close::escape},
        {"a resumed level, the fade-out ending under the pause", true, Close::fadeout},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        std::filesystem::remove_all(xdg);
        if (!startup()) GTEST_SKIP() << "boards not generated";
        const int boards = leveltaskcount[level];
        ASSERT_EQ(boards, 3);
        Board saved;
        if (r.resumed) {
            ASSERT_TRUE(saveonfirstboard(saved)) << "no board with orders served to save";
            playlevel(level);
        } else {
            newplayer(false);
            adventure = 1;
            playlevel(level);
        }
        // The level's help answered, the clipboard up before the board.
        ASSERT_TRUE(playuntil([] { return standing(popclipboard); }, 3000));
        ASSERT_TRUE(waitfor(popclipboard));
        ASSERT_EQ(boardbuilt, 0);
        ASSERT_EQ(playertask[1], 1);

        if (r.close == Close::escape) {
            losefocus();
            ASSERT_EQ(pause_, 1);
            escape();
        } else {
            click_at(hwidth, hheight - 12 + 238);
            frames(3);
            ASSERT_EQ(ingamedir, 2) << "the clipboard did not take its button";
            losefocus();
            ASSERT_EQ(pause_, 1);
        }
        frames(30);
        ASSERT_EQ(pause_, 1) << "the clipboard closed, still under the pause";
        ASSERT_EQ(ingame, 0);
        ASSERT_EQ(boardbuilt, 1);
        const Board built = Board::live();
        if (r.resumed) {
            EXPECT_EQ(built.items, saved.items) << "the saved board built as saved";
            EXPECT_EQ(built.cells, saved.cells);
            EXPECT_EQ(built.served, saved.served);
        }

        click_at(hwidth, 150);
        ASSERT_EQ(pause_, -1);
        EXPECT_EQ(adload[1], 0) << "the save the focus loss made is played on";
        Played played;
        ASSERT_TRUE(playtothewin(played)) << "the level was not won";
        EXPECT_EQ(played.firsttask, 1) << "the board built under the pause is the one played";
        EXPECT_EQ(played.first.items, built.items) << "the same board slid in";
        EXPECT_EQ(played.first.served, built.served) << "with the orders it had served";
        expectwonwitheveryboard(played);
        shutdown();
    }
}

// Escape on the in-game menu ends a pause that began over it, as the
// overlay's click does, and the save the focus loss made of the board
// standing is played on: before, the mark stayed, and the next board was
// built from that save (refused when it did not fit, else played again
// with its orders already served).
TEST_F(PauseHoldsTheLevel, EscapeOnTheInGameMenuEndsAPauseAndPlaysOnTheSaveItMade)
{
    std::filesystem::remove_all(xdg);
    if (!startup()) GTEST_SKIP() << "boards not generated";
    newplayer(false);
    adventure = 1;
    playlevel(level);
    ASSERT_TRUE(playuntil([] { return show == game && boardbuilt == 1 && taskdir == 0 && gamerun > 300; }, 5000));
    escape();
    ASSERT_TRUE(waitfor(popingame));
    losefocus();
    ASSERT_EQ(pause_, 1);
    ASSERT_EQ(adload[1], 1) << "the focus loss saved the board to resume";
    escape();
    frames(30);
    EXPECT_EQ(pause_, -1) << "Escape on the in-game menu ends the pause";
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(adload[1], 0) << "the save the focus loss made is played on";
    Played played;
    ASSERT_TRUE(playtothewin(played)) << "the level was not won";
    expectwonwitheveryboard(played);
    shutdown();
}

}  // namespace
