// What the board tests share: a headless platform started in a temporary
// working folder with a fixed seed, board files written there as real files,
// one player in slot 1, and questions asked of the live board.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "farm/animal.h"
#include "frame/bugreport.h"
#include "frontend/playerstuff.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/match3mix-leftright.h"
#include "platform/platform.h"
#include "effects_support.h"
#include "files.h"
#include "headless_platform.h"

// A board file in the board reader's view: F[(r-1)*20 + c-1] is column c of
// row r; F[0] is the background number; F[300] is -1.
struct BoardFile {
    int F[301];
    BoardFile(int background = 1)
    {
        for (int& v : F) v = -1;
        F[0] = background;
    }
    void set(int c, int r, int v) { F[(r - 1) * 20 + c - 1] = v; }
    // A rectangle of plain cells.
    void rect(int c0, int r0, int c1, int r1, int v = 0)
    {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) set(c, r, v);
    }
    std::string bytes(int ints = 301) const
    {
        std::string b;
        for (int i = 0; i < ints; ++i) {
            uint32_t u = static_cast<uint32_t>(i < 301 ? F[i] : -1);
            for (int k = 0; k < 4; ++k) b += static_cast<char>((u >> (8 * k)) & 0xFF);
        }
        return b;
    }
};

class BoardTest : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override
    {
        root = make_temp_dir("board");
        ASSERT_FALSE(root.empty());
        std::filesystem::create_directories(root + "/data/levelz");
        collected_reports().clear();
        SetDiagnosticHook(collect_report);
        PlatformConfig c;
        c.headless = true;
        c.base_dir = root;
        c.user_base = root + "/xdg";
        c.fixed_seed = true;
        c.seed = 7;
        ASSERT_TRUE(PlatformInit(c));
        SeedRnd(7);
        instleveltypes();
        loadanimals();
        for (int l = 0; l < 200; ++l) {
            levelmossmax[l] = levelordermax[l] = 0;
            for (int t = 0; t < 11; ++t) leveltaskbg[l][t] = 0;
        }
        for (int l = 0; l < 121; ++l)
            for (int t = 0; t < 6; ++t) {
                preview_order_animaltypemax[l][t] = 0;
                for (int k = 0; k < 21; ++k) preview_order_animaltype[l][t][k] = 0;
            }
        deleteplayer(1);
        aktplayer = 1;
        adload[1] = 0;
        playertask[1] = 1;
        playerpoints[1] = 0;
        for (int b = 0; b < 31; ++b) playerbg0elrun[1][b] = 0;
        level = showlevel = 12;
        points = 0;
    }

    void TearDown() override
    {
        ddlevel = nullptr;   // pictures go before the platform does
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void write_board(int lev, int t, const BoardFile& b, int ints = 301)
    {
        char name[64];
        snprintf(name, sizeof name, "/data/levelz/board-%03d-%d.lvl", lev, t);
        std::ofstream out(root + name, std::ios::binary);
        out << b.bytes(ints);
    }

    // Builds board t of level lev (written beforehand) for player 1.
    int build(int lev, int t = 1)
    {
        level = showlevel = lev;
        playertask[1] = t;
        return preparelevelmatch3();
    }

    // What the game reports goes to standard error; a line equal to the one
    // before is only counted, so each capture starts after a line of its own.
    std::string captured;
    void capture()
    {
        static int n = 0;
        protokoll("test", "capture " + std::to_string(++n));
        ::testing::internal::CaptureStderr();
    }
    void end_capture() { captured = ::testing::internal::GetCapturedStderr(); }
    bool reported(const std::string& part) const { return captured.find(part) != std::string::npos; }
};

// ---- the live board ----

inline int cell_at(int x, int y)
{
    for (int i = 1; i <= 200; ++i)
        if (cella[i] != 0 && cellx[i] == x && celly[i] == y) return i;
    return 0;
}

inline int item_at(int x, int y)
{
    for (int i = 1; i <= 200; ++i)
        if (itema[i] != 0 && itemx[i] == x && itemy[i] == y) return i;
    return 0;
}

inline int kind_at(int x, int y)
{
    int i = item_at(x, y);
    return i ? itema[i] : 0;
}

inline int gx(int c) { return c * 48; }
inline int gy(int r) { return r * 48 - 20; }

// A line of three equal kinds that take part in lines; "" when none.
inline std::string find_line_of_three()
{
    auto counts = [](int k) { return k >= 1 && k <= 998 && k != 6 && k != 7 && k != 18; };
    for (int i = 1; i <= 200; ++i) {
        int k = itema[i];
        if (!counts(k)) continue;
        int x = itemx[i], y = itemy[i];
        if ((kind_at(x - 48, y) == k && kind_at(x + 48, y) == k) || (kind_at(x, y - 48) == k && kind_at(x, y + 48) == k))
            return "kind " + std::to_string(k) + " at " + std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

// One fixture name per test file keeps the suites apart.
class BoardFileTest : public BoardTest {
protected:
    // Writes f as level 3's first board and checks that every reader takes it
    // (says empty) or refuses it, naming the file and the reason `says`, and
    // leaves the grid as it was. Returns whether it was taken.
    bool expect_taken_or_refused(const BoardFile& f, const char* says)
    {
        write_board(3, 1, f);
        const bool read = says[0] == 0;
        for (int n = 0; n <= 300; ++n) hla[n] = -5;
        capture();
        EXPECT_EQ(readboardgrid(3, 1), read);
        EXPECT_EQ(readstatisticsgridpath(boardfilename(3, 1)), read);
        end_capture();
        if (!read) {
            EXPECT_EQ(hla[11], -5) << "the grid is left as it was";
            EXPECT_TRUE(reported(says)) << captured;
            EXPECT_TRUE(reported("data/levelz/board-003-1.lvl")) << captured;
        }
        capture();
        load_preview_level_data();
        end_capture();
        EXPECT_EQ(leveltaskbg[3][1] != 0, read);
        return read;
    }
};
class BoardBuildTest : public BoardTest {
protected:
    // The live board copied into player 1's saved board, as a save makes it.
    static void savelive()
    {
        for (int i = 1; i <= 200; ++i) {
            itemloadx[1][i] = itemx[i];
            itemloady[1][i] = itemy[i];
            itemloada[1][i] = itema[i];
        }
    }
};
