// A level played by the stand-in player on the generated data, one real
// frame at a time, in runs of the game that can end and start again on the
// same per-user folder, as a player's program does: what one run saved is
// what the next one finds; and the board as the player saw it, to compare
// one moment's with another's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoplay.h"
#include "frame_support.h"

// What the player saw of the board: every item and cell slot, the orders.
struct Board {
    std::vector<int> items, cells, orders;
    int points = 0, served = 0;
    static Board live()
    {
        Board b;
        for (int i = 1; i <= 200; ++i) {
            b.items.insert(b.items.end(), {itema[i], itemx[i], itemy[i]});
            b.cells.insert(b.cells.end(), {cellmoss[i], cellstone[i]});
        }
        for (int s = 1; s <= 20; ++s)
            b.orders.insert(b.orders.end(), {ordsize[1][s], ordx[1][s], ordy[1][s], playerorderclient[1][s]});
        b.points = ::points;
        b.served = playerordercount[1];
        return b;
    }
};

class LevelOnDataTest : public GameOnDataTest {
protected:
    int seed = 1;
    int desktopwidth = 0;   // 0 the default desktop, else desktopwidth x 768
    // The game started afresh on the generated data, as a new run of the
    // program finds it: the per-user folder holds what the last run saved.
    static bool generated()
    {
        return std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-001-1.lvl");
    }
    bool startup()
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!generated()) return false;
        release_frame_objects();
        PlatformConfig c = desktopwidth ? config(desktopwidth, 768) : config();
        c.base_dir = build;
        c.seed = seed;
        c.no_drawing = true;   // every frame is worked out all the same
        if (!startgame(c)) {
            ADD_FAILURE() << "the game did not start on the generated data";
            return false;
        }
        autoplay_reset();
        return true;
    }
    // The program is gone: no particle is left to land, no board in memory.
    void shutdown()
    {
        for (int i = 0; i <= maxeff; ++i) efa[i] = 0;
        for (int i = 0; i <= 200; ++i) itema[i] = itemx[i] = itemy[i] = cellmoss[i] = cellstone[i] = 0;
        boardbuilt = 0;
        ::points = 0;
        freeanimals();
        release_game_pictures();
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }
    // A new player in slot 1, casual, with every farm building or none, the
    // level's help and the clipboard on.
    void newplayer(bool buildings)
    {
        deleteplayer(1);
        player[1] = u"Tester";
        gaty[1] = 1;
        aktplayer = 1;
        for (int n = 1; n <= 16; ++n) playerbg0elrun[1][n] = buildings ? 2 : 0;
        helpon = 1;
        taskon = 1;
    }
    // One frame of the autoplayer.
    void play()
    {
        for (const PlayerInput& input : autoplay_next()) autoplay_inject(input);
        oneframe();
    }
    // Frames of the autoplayer until `done`, at most n; whether it came.
    bool playuntil(const std::function<bool()>& done, int n)
    {
        for (int i = 0; i < n && !done(); ++i) play();
        return done();
    }
};
