// What the board-rule tests share: a crafted board built through the real
// construction, the real pointer and cell masks and the real sounds copied
// from the generated data, pointer and button input set the way the input
// sampling sets it, and one board frame through the real driver.
#pragma once

#include "board_support.h"

#include <initializer_list>

#include "farm/effects.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "frontend/trophyroom.h"
#include "match3/hints.h"
#include "match3/orders.h"
#include "match3/pu.h"
#include "match3/removal.h"
#include "match3/scoring.h"
#include "match3/swaps.h"
#include "text/fonter.h"

class RulesTest : public BoardTest {
protected:
    bool havedata = false;

    void SetUp() override
    {
        BoardTest::SetUp();
        width = 1366;
        height = 768;
        hwidth = 683;
        hheight = 384;
        m3ox = 155;
        taskx = 0;
        const std::string build = TILLBROOK_BUILD_DIR;
        havedata = std::filesystem::exists(build + "/data/ui/coll.png") &&
                   std::filesystem::exists(build + "/data/match3/cellmask.png");
        if (havedata) {
            for (const char* dir : {"/data/ui", "/data/match3", "/data/sound"})
                std::filesystem::create_directories(root + dir);
            std::filesystem::copy_file(build + "/data/ui/coll.png", root + "/data/ui/coll.png");
            std::filesystem::copy_file(build + "/data/match3/cellmask.png", root + "/data/match3/cellmask.png");
            AutoMidHandle(1);
            ddcellmask = LoadIm("data\\match3/cellmask.png");
            AutoMidHandle(0);
            ddcoll = LoadIm("data\\ui\\coll.png");
            AutoMidHandle(1);
            const std::pair<int, const char*> files[] = {
                {soundturnup, "turnup.ogg"}, {soundturndown, "turndown.ogg"}, {soundcoin, "coin.ogg"},
                {soundhint, "hint.ogg"},     {soundbomb, "bomb.ogg"},         {soundpucollect, "pucollect.ogg"},
                {soundpuready, "puready.ogg"}, {soundpuno, "puno.ogg"}};
            for (const auto& f : files) {
                std::string from = build + "/data/sound/" + f.second;
                if (!std::filesystem::exists(from)) continue;
                std::filesystem::copy_file(from, root + "/data/sound/" + f.second);
                sound[f.first] = ownloadsound(f.second, SOUND_PLAIN);
            }
        }
        soundlaut = 280;
        clearsounds();
        trophychecks = trophycheckn = trophycheckw = 0;
        orderchecks = ordercheckx = orderchecky = orderchecka = 0;
        purunning = 0;
        // The game screen's own visit state, as entering it leaves it, but
        // with the board in place (no slide).
        resetgame();
        taskx = 0;
        resetpopups();
        resethints();
        forcematch3swap = 0;
        abwahl = 0;
        gt3swaplx1 = gt3swaply1 = gt3swaplx2 = gt3swaply2 = 0;
        killeffs();
        killmeldungen();
        resetmultiplikator();
        for (int i = 1; i <= 20; ++i) cnn[i] = 0;
        mx = my = 1;
        leftdown = rightdown = leftdowncount = rightdowncount = 0;
    }

    void TearDown() override
    {
        ddcellmask = nullptr;
        ddcoll = nullptr;
        for (TSound& s : sound) s = nullptr;
        lastsoundchannel = nullptr;
        BoardTest::TearDown();
    }

    void clearsounds()
    {
        for (int& s : soundplaying) s = 0;
    }

    // A 7 x 7 board (columns and rows 3..9) with a sheep's order spot, so
    // kinds 1..5 and 8 are allowed; any cell may be left out or made a moss
    // (value 3) or stone (value 4) cell.
    void makeboard(std::initializer_list<std::tuple<int, int, int>> special = {}, int c0 = 3, int r0 = 3, int c1 = 9,
                   int r1 = 9)
    {
        BoardFile b;
        b.rect(c0, r0, c1, r1);
        b.set(12, 3, 101);
        for (const auto& s : special) b.set(std::get<0>(s), std::get<1>(s), std::get<2>(s));
        write_board(12, 1, b);
        ASSERT_EQ(build(12), 1);
        maxitem = 150;
        gamerun = 10;
        item_slide();   // binds the items to their cells
        gamerun = 200;
        geholfen = 1;   // no help bomb unless a test asks for one
    }

    // Background kinds 1..3 with no two equal neighbours, so no line and no
    // group of three exists until a test puts one there.
    void fillpattern()
    {
        for (int i = 1; i <= 200; ++i) {
            int k = itema[i];
            if (k < 1 || k >= 999 || k == 7) continue;
            int c = itemx[i] / 48, r = (itemy[i] + 20) / 48;
            itema[i] = 1 + (c + 2 * r) % 3;
        }
    }

    // Two rows of three, columns 3..5 and rows 3..4 (2 1 3 over 1 2 1): the
    // only move brings (4,3) down between the two 1s.
    void makeonemoveboard()
    {
        makeboard({}, 3, 3, 5, 4);
        put(3, 3, 2);
        put(4, 3, 1);
        put(5, 3, 3);
        put(3, 4, 1);
        put(4, 4, 2);
        put(5, 4, 1);
    }

    int at(int c, int r) { return item_at(gx(c), gy(r)); }
    int kindof(int c, int r) { return kind_at(gx(c), gy(r)); }
    void put(int c, int r, int k)
    {
        int i = at(c, r);
        ASSERT_NE(i, 0) << c << "," << r;
        itema[i] = k;
    }

    // Pointer over the cell (c, r), as the input sampling would place it.
    void pointat(int c, int r)
    {
        mx = gx(c) + m3ox - 2;
        my = gy(r) - 2;
    }
    void leftpress(int c, int r)
    {
        pointat(c, r);
        leftdown = 1;
        leftdowncount = 1;
    }
    void lefthold(int c, int r)
    {
        pointat(c, r);
        leftdown = 1;
        leftdowncount += 1;
    }
    void leftrelease()
    {
        leftdown = 0;
        leftdowncount = 0;
    }
    void rightpress(int c, int r)
    {
        pointat(c, r);
        rightdown = 1;
        rightdowncount = 1;
    }
    void rightrelease()
    {
        rightdown = 0;
        rightdowncount = 0;
    }

    // One frame of the board through the real driver; the per-frame limit
    // and the once-per-frame sound marks are reset the way the game screen
    // and the sound work reset them.
    void boardframe()
    {
        maxitem = institemslots;
        stonesoundx = mosssoundx = -1;
        clearsounds();
        playmatch3();
    }

    // Frames until every item rests on its cell (cascades included).
    void settle()
    {
        for (int f = 0; f < 400; ++f) {
            boardframe();
            bool moving = false;
            for (int i = 1; i <= 200; ++i)
                if (itema[i] > 0 && itema[i] < 999 && (itemf[i] == 1 || itemcell[i] == 0)) moving = true;
            if (!moving) return;
        }
        ADD_FAILURE() << "the board did not come to rest";
    }

    int points() const { return playerpoints[1]; }

    // The last rising number started (numbers fill the lowest free slot and
    // nothing ages them here): value, colour row, size; 0 when none.
    int lastnumber(int* colour = nullptr, int* size = nullptr) const
    {
        for (int i = 20; i >= 1; --i)
            if (cnn[i] != 0) {
                if (colour) *colour = cna[i];
                if (size) *size = cns[i];
                return cnn[i];
            }
        return 0;
    }

    int entering() const
    {
        int n = 0;
        for (int i = 1; i <= 200; ++i)
            if (itema[i] > 0 && itema[i] < 999 && itemy[i] == -20) ++n;
        return n;
    }
};
