// Player slots and profile files, through real files in a temporary per-user
// folder: the first start, the byte layout, names, the two resets, the
// resumable mark, and files that are missing, short, damaged, full of random
// values or cannot be written.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/bugreport.h"
#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "platform/platform.h"
#include "screens.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// Exercises the player-profile code against real files in a temporary per-user folder. Each test
// fills the global per-slot arrays, calls saveplayer, deleteplayer, loadplayers or loadall, and
// then compares either the bytes on disk or the arrays read back. A profile is 1601 little-endian
// 32-bit ints, then a 32-bit name length at offset 6404, then that many name bytes, so an empty
// profile is exactly 6408 bytes. Before each test the fixture starts the platform headless, builds
// the paths and clears all fifteen slots; after it, the platform is shut down and the folder
// removed. Files the load cannot use are expected to be renamed with a .damaged suffix rather than
// overwritten.
const int emptysize = 6408;

// Builds the int by shifting in the highest-addressed byte first, so the byte at off ends up
// lowest. Each byte goes through uint8_t so a char above 0x7F does not sign-extend. Example: bytes
// 15 CD 5B 07 give 0x075BCD15 = 123456789. Four bytes must exist from off.
int le32(const std::string& b, size_t off)
{
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | uint8_t(b[off + k]);
    return int(int32_t(u));
}

// The inverse of le32: writes v lowest byte first over b[off..off+3]. It indexes rather than
// appends, so b must already be long enough. A negative v goes through uint32_t, so -9999 is
// stored as its two's complement.
void put32(std::string& b, size_t off, int v)
{
    const uint32_t u = uint32_t(v);
    for (int k = 0; k < 4; ++k) b[off + k] = char((u >> (8 * k)) & 0xFF);
}

// The file of an empty profile, written out by hand.
std::string empty_profile()
{
    // All zero, including the name length at 6404, which reads as an empty name; a cleared slot
    // differs from zero only in the five fields set below.
    std::string b(emptysize, '\0');
    put32(b, 0, 1);       // match3set
    put32(b, 16, 3);      // playergametype
    put32(b, 24, 1);      // playertrials
    put32(b, 32, -9999);  // playerid
    put32(b, 40, 1);      // playerhelp
    return b;
}

// Puts the globals that decide saveplayer's resumable mark into a state that marks nothing: the
// menu screen, no win or lose run, no current player and an all-zero live board.
void reset_game_state()
{
    show = menu;
    winrun = loserun = taskdir = points = boarddone = 0;
    ingame = ingameshow = 0;
    adventure = 0;
    aktplayer = -1;
    for (int n = 0; n < 201; ++n) cellmoss[n] = cellstone[n] = itemx[n] = itemy[n] = itema[n] = 0;
}

// Each test gets a fresh root. The platform is pointed at it, so the profile folder lands under
// root/xdg. Reports go through protokoll, and the tests read them back from captured stderr.
class PlayersTest : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override
    {
        root = make_temp_dir("players");
        ASSERT_FALSE(root.empty());
        PlatformConfig c;
        c.headless = true;
        c.base_dir = root;
        c.user_base = root + "/xdg";
        c.fixed_seed = true;
        c.seed = 1;
        SetDiagnosticHook(protokoll);
        ASSERT_TRUE(PlatformInit(c));
        // On the fresh root this makes the profile folder and reports a first start through
        // virginizer, which the first test checks.
        makepath();
        ASSERT_EQ(userpatherror, 0);
        reset_game_state();
        // Starts every slot from the empty profile in memory; files appear only through the tests'
        // saves or loadall.
        for (int i = 1; i <= 15; ++i) deleteplayer(i);
    }

    void TearDown() override
    {
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
        std::error_code ec;
        // The error code swallows failures, so a cleanup that cannot finish does not fail the
        // test.
        fs::remove_all(root, ec);
    }

    // The profile folder the platform derives from user_base; file(i) names slot i's profile, e.g.
    // file(3) ends in /players3.ppp.
    std::string folder() const { return root + "/xdg/Quillmarsh/Tillbrook1.0"; }
    std::string file(int i) const { return folder() + "/players" + std::to_string(i) + ".ppp"; }

    // Every slot saved from memory, so that each has a file.
    void save_all()
    {
        // An ASSERT inside a void helper only returns from the helper; gtest still marks the test
        // failed, but the caller keeps running.
        for (int i = 1; i <= 15; ++i) ASSERT_EQ(saveplayer(i), 0) << "slot " << i;
    }

    // A player with something in every part of the file.
    void fill_player(int i, const std::string& name, int seed)
    {
        // Values depend on seed so two filled slots differ; seed 4 gives adlevel 14 and
        // playerpoints 1004. All values stay inside what expect_values_usable accepts: x is a
        // multiple of 48 from 144 to 672, y runs from 76 to 268, item kinds are 1 to 5, and slot
        // 13 holds kind 999 at the edge coordinates 960 and 748.
        player[i] = ToString16(name);
        gaty[i] = 1 + seed % 2;
        adlevel[i] = 10 + seed;
        playernextlevel[i] = 11 + seed;
        playerpoints[i] = 1000 + seed;
        playertask[i] = 2;
        adload[i] = 1;
        adloadpoints[i] = 50 + seed;
        playerlevelrank[i][1 + seed] = 3;
        playerpurank[i][2] = 1;
        playerpuactivated[i][3] = 7 + seed;
        playertrophyrun[i][5] = 20;
        playerbg0elrun[i][11] = 50;
        playerordercount[i] = 4;
        ordsize[i][2] = 2;
        ordx[i][2] = 480;
        ordy[i][2] = 154;
        ordwait[i][2] = 300 + seed;
        pof[i][2][1] = 3;
        pof[i][2][2] = 105;
        pofserve[i][2][2] = 1;
        playerorderclient[i][2] = 14;
        for (int n = 1; n <= 12; ++n) {
            itemloada[i][n] = 1 + (n + seed) % 5;
            itemloadx[i][n] = 96 + 48 * n;
            itemloady[i][n] = 76 + 48 * (n % 5);
        }
        itemloada[i][13] = 999;
        itemloadx[i][13] = 960;
        itemloady[i][13] = 748;
        cellloadmoss[i][3] = 1;
        cellloadstone[i][4] = 1;
    }
};

// ---------------------------------------------------------------------------

TEST_F(PlayersTest, FirstStartWritesFifteenEmptyProfilesAndReadsThemBack)
{
    ASSERT_EQ(virginizer, 1);
    playerpoints[4] = 77;   // whatever memory held before is reset
    player[4] = u"Old";
    // On a first start loadall must write all fifteen profiles and then read them, which replaces
    // the stale values set just above.
    loadall();
    const std::string want = empty_profile();
    for (int i = 1; i <= 15; ++i) {
        ASSERT_TRUE(fs::exists(file(i))) << i;
        // 6408 is the fixed part plus a zero-length name.
        EXPECT_EQ(fs::file_size(file(i)), 6408u) << i;
        EXPECT_EQ(read_bytes(file(i)), want) << i;
        EXPECT_EQ(player[i], u"");
        EXPECT_EQ(match3set[i], 1);
        EXPECT_EQ(playergametype[i], 3);
        EXPECT_EQ(playertrials[i], 1);
        EXPECT_EQ(playerid[i], -9999);
        EXPECT_EQ(playerhelp[i], 1);
        EXPECT_EQ(playerpoints[i], 0);
        EXPECT_EQ(playerhoneycollected[i], 0);
    }
    // Only slots 1 to 15 get files; 0 and 16 would show the slot loop running one too far either
    // way.
    EXPECT_FALSE(fs::exists(folder() + "/players0.ppp"));
    EXPECT_FALSE(fs::exists(folder() + "/players16.ppp"));
    // Saves go through a temporary file, and none may be left behind.
    for (const auto& e : fs::directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();

    // The second start reads them and leaves them as they are.
    makepath();
    // The folder now exists, so a second makepath no longer reports a first start.
    EXPECT_EQ(virginizer, 0);
    loadall();
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(read_bytes(file(i)), want) << i;
}

TEST_F(PlayersTest, EveryFieldSitsAtItsOffset)
{
    const int i = 6;
    struct Field {
        int* v;
        size_t offset;
    };
    // The scalars fill offsets 0 to 120 as 31 consecutive ints. The order count and the solved
    // count sit at 876 and 880, after the ranks and the interleaved arrays.
    std::vector<Field> fields = {
        {&match3set[i], 0},           {&playerfirstobject[i], 4},     {&gaty[i], 8},
        {&adlevel[i], 12},            {&playergametype[i], 16},       {&adload[i], 20},
        {&playertrials[i], 24},       {&playerhoneycollected[i], 28}, {&playerid[i], 32},
        {&playertime[i], 36},         {&playerhelp[i], 40},           {&playerpoints[i], 44},
        {&playernextlevel[i], 48},    {&playerhivecollected[i], 52},  {&adloadpoints[i], 56},
        {&playerfinished[i], 60},     {&anzitems[i], 64},             {&anzmoss[i], 68},
        {&anzkaefer[i], 72},          {&playertask[i], 76},           {&playertilessmashed[i], 80},
        {&playeranimalssaved[i], 84}, {&playerapplescollected[i], 88}, {&playerpigs[i], 92},
        {&playersheeps[i], 96},       {&playercows[i], 100},          {&playerhens[i], 104},
        {&playertreehelp[i], 108},    {&playeregghelp[i], 112},       {&playerscarecrowhelp[i], 116},
        {&playerbeehelp[i], 120},     {&playerordercount[i], 876},    {&playerordersolved[i], 880},
    };
    // 120 level ranks, one int each: level n is at 124 + 4(n-1), so level 120 is at 600 and ends
    // at 604, where the power-ups begin.
    for (int n = 1; n <= 120; ++n) fields.push_back({&playerlevelrank[i][n], size_t(124 + 4 * (n - 1))});
    // Power-ups are interleaved pairs of activated and rank, 8 bytes per entry: entry 4 has its
    // rank at 608 + 24 = 632 and ends at 636.
    for (int n = 1; n <= 4; ++n) {
        fields.push_back({&playerpuactivated[i][n], size_t(604 + 8 * (n - 1))});
        fields.push_back({&playerpurank[i][n], size_t(608 + 8 * (n - 1))});
    }
    // 30 interleaved trophy and building pairs: entry 30 has its building value at 640 + 232 = 872
    // and ends at 876, where the order count starts.
    for (int n = 1; n <= 30; ++n) {
        fields.push_back({&playertrophyrun[i][n], size_t(636 + 8 * (n - 1))});
        fields.push_back({&playerbg0elrun[i][n], size_t(640 + 8 * (n - 1))});
    }
    // 20 order records of 76 bytes (19 ints) starting at 884. Each has five head fields, then
    // three 12-byte triples at r+20 to r+55, then five tail fields at r+56 to r+72. Order 20
    // starts at 884 + 1444 = 2328 and ends at 2404.
    for (int s = 1; s <= 20; ++s) {
        const size_t r = 884 + 76 * (s - 1);
        for (auto f : {Field{&ordsize[i][s], r}, Field{&ordx[i][s], r + 4}, Field{&ordy[i][s], r + 8},
                       Field{&ordwait[i][s], r + 12}, Field{&ordfoxed[i][s], r + 16},
                       Field{&playerorderrun[i][s], r + 56}, Field{&playerorderrundir[i][s], r + 60},
                       Field{&playerorderprev[i][s], r + 64}, Field{&playerorderclient[i][s], r + 68},
                       Field{&playerorderpartner[i][s], r + 72}})
            fields.push_back(f);
        for (int k = 1; k <= 3; ++k) {
            const size_t p = r + 20 + 12 * (k - 1);
            fields.push_back({&pof[i][s][k], p});
            fields.push_back({&pofserve[i][s][k], p + 4});
            fields.push_back({&playerordercoin[i][s][k], p + 8});
        }
    }
    // 200 board cells of 20 bytes starting at 2404: cell 200 starts at 2404 + 3980 = 6384 and ends
    // at 6404, just before the name length.
    for (int n = 1; n <= 200; ++n) {
        const size_t r = 2404 + 20 * (n - 1);
        fields.push_back({&cellloadmoss[i][n], r});
        fields.push_back({&cellloadstone[i][n], r + 4});
        fields.push_back({&itemloadx[i][n], r + 8});
        fields.push_back({&itemloady[i][n], r + 12});
        fields.push_back({&itemloada[i][n], r + 16});
    }
    // 33 scalars + 120 + 8 + 60 + 20×19 + 200×5 = 1601 ints, exactly the 6404 bytes before the
    // name length.
    ASSERT_EQ(fields.size(), 1601u);

    // Each field alone: exactly its four bytes differ from the empty profile.
    const std::string empty = empty_profile();
    // 0x01020304 has four distinct nonzero bytes, so a field written at the wrong offset or in the
    // wrong byte order changes bytes other than the four expected.
    for (const Field& f : fields) {
        // Resetting first keeps the previous field's value out of this file.
        deleteplayer(i);
        *f.v = 0x01020304;
        ASSERT_EQ(saveplayer(i), 0);
        std::string want = empty;
        put32(want, f.offset, 0x01020304);
        ASSERT_EQ(read_bytes(file(i)), want) << "field at offset " << f.offset;
    }

    // playerpoints is the twelfth int: a negative number shows the byte order.
    deleteplayer(i);
    playerpoints[i] = 123456789;
    ASSERT_EQ(saveplayer(i), 0);
    const std::string b = read_bytes(file(i));
    // 123456789 is 0x075BCD15, stored lowest byte first at 44 to 47.
    EXPECT_EQ(uint8_t(b[44]), 0x15);
    EXPECT_EQ(uint8_t(b[45]), 0xCD);
    EXPECT_EQ(uint8_t(b[46]), 0x5B);
    EXPECT_EQ(uint8_t(b[47]), 0x07);
    EXPECT_EQ(le32(b, 44), 123456789);
}

TEST_F(PlayersTest, AProfileReadsBackAsItWasSaved)
{
    fill_player(2, "Ann", 1);
    fill_player(9, "Bertram", 4);
    save_all();
    const std::string two = read_bytes(file(2));
    // Clearing memory before the load proves the values come from the files.
    for (int i = 1; i <= 15; ++i) deleteplayer(i);
    loadplayers(0);
    EXPECT_EQ(player[2], u"Ann");
    EXPECT_EQ(player[9], u"Bertram");
    // Slot 9 was filled with seed 4: 1000 + 4 points and an order wait of 300 + 4.
    EXPECT_EQ(playerpoints[9], 1004);
    EXPECT_EQ(ordwait[9][2], 304);
    EXPECT_EQ(pof[9][2][2], 105);
    EXPECT_EQ(itemloada[9][13], 999);
    EXPECT_EQ(adload[2], 1);
    // Saved again unchanged, the file is the same byte for byte.
    ASSERT_EQ(saveplayer(2), 0);
    EXPECT_EQ(read_bytes(file(2)), two);
    // 6408 fixed bytes plus the three bytes of "Ann".
    EXPECT_EQ(two.size(), 6408u + 3u);
}

TEST_F(PlayersTest, NamesAreStoredTrimmedOneBytePerCharacter)
{
    struct Case {
        std::u16string typed;
        std::string bytes;      // what the file holds after the length
        std::u16string back;    // what the next start reads
    };
    // Saving trims characters up to 0x20 at both ends and keeps the low byte of each character
    // that remains. Loading trims again, so a character whose low byte is a blank appears in the
    // file but not in the name read back.
    const Case cases[] = {
        {u"Ann", "Ann", u"Ann"},
        {u"  Ann ", "Ann", u"Ann"},
        {u"\t\x01 Bo b\x1f\r\n", "Bo b", u"Bo b"},
        {u"   ", "", u""},
        {u"\x01\x02\x7f", "\x7f", u"\x7f"},
        {u"", "", u""},
        {u"Z\u0141x", "ZAx", u"ZAx"},          // 0x141 keeps its low 8 bits, 0x41
        {u"\u00e9t\u00e9", "\xe9t\xe9", u"\u00e9t\u00e9"},
        {u"a\u0120", "a ", u"a"},             // 0x120 becomes a blank, trimmed on reading
    };
    for (const Case& c : cases) {
        deleteplayer(3);
        player[3] = c.typed;
        playerpoints[3] = 250;
        ASSERT_EQ(saveplayer(3), 0);
        const std::string b = read_bytes(file(3));
        // The name follows the fixed part directly: the file is 6408 bytes plus the stored byte
        // count, and the length at 6404 counts the bytes after trimming.
        ASSERT_EQ(b.size(), emptysize + c.bytes.size());
        EXPECT_EQ(le32(b, 6404), int(c.bytes.size()));
        EXPECT_EQ(b.substr(6408), c.bytes);
        EXPECT_EQ(player[3], c.typed) << "memory keeps the name as typed";
        deleteplayer(3);
        loadplayers(0);
        EXPECT_EQ(player[3], c.back);
        // A blank name makes a free slot that still holds its values.
        EXPECT_EQ(playerpoints[3], 250);
    }
}

TEST_F(PlayersTest, DeletePlayerGivesTheEmptyProfile)
{
    fill_player(5, "Cora", 2);
    playerhoneycollected[5] = 40;
    playerid[5] = 1234;
    playerfinished[5] = 1;
    // deleteplayer must reset every field set above, including playerid back to -9999, so the save
    // matches the hand-built empty profile.
    deleteplayer(5);
    ASSERT_EQ(saveplayer(5), 0);
    EXPECT_EQ(read_bytes(file(5)), empty_profile());
    EXPECT_EQ(player[5], u"");
}

TEST_F(PlayersTest, NewAdventureKeepsPointsOnlyFromLevel120)
{
    struct Case {
        int adlevel, points, want;
    };
    // Points survive only from adlevel 120 on: 119 with 500 gives 0, while 120 with 500 keeps 500.
    const Case cases[] = {{0, 500, 0}, {1, 500, 0}, {119, 500, 0}, {120, 500, 500}, {121, 777, 777}};
    for (const Case& c : cases) {
        deleteplayer(7);
        fill_player(7, "Dana", 3);
        match3set[7] = 5;
        playergametype[7] = 2;
        playertrials[7] = 6;
        playerid[7] = 4242;
        playerhelp[7] = 8;
        playerfinished[7] = 9;
        playerfirstobject[7] = 1;
        playerhoneycollected[7] = 60;
        playertreehelp[7] = playeregghelp[7] = playerscarecrowhelp[7] = playerbeehelp[7] = 1;
        playeranimalssaved[7] = playerpigs[7] = playertilessmashed[7] = 12;
        adlevel[7] = c.adlevel;
        playerpoints[7] = c.points;
        deleteplayerfornewadventure(7);
        EXPECT_EQ(playerpoints[7], c.want) << "adlevel " << c.adlevel;
        // Honey is set to 3 whatever the 60 held before.
        EXPECT_EQ(playerhoneycollected[7], 3);
        EXPECT_EQ(adlevel[7], 0);
        // Kept: the name and the five stored settings.
        EXPECT_EQ(player[7], u"Dana");
        EXPECT_EQ(match3set[7], 5);
        EXPECT_EQ(playergametype[7], 2);
        EXPECT_EQ(playertrials[7], 6);
        EXPECT_EQ(playerid[7], 4242);
        EXPECT_EQ(playerhelp[7], 8);
        EXPECT_EQ(playerfinished[7], 9);
        // Everything else starts again.
        ASSERT_EQ(saveplayer(7), 0);
        // Besides the settings kept at 0, 16, 24, 32, 40 and 60, the file holds honey 3 at 28 and
        // the points at 44. The name length 4 and "Dana" follow the fixed part.
        std::string want = empty_profile();
        put32(want, 0, 5);
        put32(want, 16, 2);
        put32(want, 24, 6);
        put32(want, 28, 3);
        put32(want, 32, 4242);
        put32(want, 40, 8);
        put32(want, 44, c.want);
        put32(want, 60, 9);
        put32(want, 6404, 4);
        want += "Dana";
        EXPECT_EQ(read_bytes(file(7)), want) << "adlevel " << c.adlevel;
    }
}

// ---------------------------------------------------------------------------
// The resumable mark

TEST_F(PlayersTest, SavingMarksALevelResumableOnlyWhileItRunsOnTheGameScreen)
{
    struct Case {
        const char* why;
        int show, winrun, loserun, akt, popup, taskdir, adventure;
        bool mark, copy;
        // mark says whether adload and adloadpoints should take the live game's values; copy says
        // whether the live board should replace the slot's saved board. A case marked with copy
        // false still updates adloadpoints.
        int built = 1;   // a board stands (the clipboard's button builds it)
    };
    // Marking cases need the game screen, no win or lose run, aktplayer equal to the saved slot 4,
    // and taskdir 0 or 1. Under popclipboard they also need boardbuilt; taskdir 2 never marks
    // here.
    const Case cases[] = {
        {"running, adventure under way", game, 0, 0, 4, 0, 0, 1, true, true},
        {"running, adventure flag not set", game, 0, 0, 4, 0, 0, 0, true, false},
        {"running, in-game menu open", game, 0, 0, 4, popingame, 0, 1, true, true},
        {"running, board sliding in", game, 0, 0, 4, 0, 1, 1, true, true},
        {"adventure map", adventuremap, 0, 0, 4, 0, 0, 1, false, false},
        {"main menu", menu, 0, 0, 4, 0, 0, 1, false, false},
        {"story", story, 0, 0, 4, 0, 0, 1, false, false},
        {"win sequence", game, 1, 0, 4, 0, 0, 1, false, false},
        {"lost", game, 0, 1, 4, 0, 0, 1, false, false},
        {"another slot", game, 0, 0, 3, 0, 0, 1, false, false},
        {"no current player", game, 0, 0, -1, 0, 0, 1, false, false},
        {"task clipboard open before its button", game, 0, 0, 4, popclipboard, 1, 1, false, false, 0},
        {"task clipboard fading out over the board its button built", game, 0, 0, 4, popclipboard, 1, 1, true, true},
        {"board sliding out", game, 0, 0, 4, 0, 2, 1, false, false},
    };
    // Each case runs with the slot first unmarked and then marked, so a case that marks nothing
    // must leave adload as it was.
    for (int before = 0; before <= 1; ++before)
        for (const Case& c : cases) {
            const std::string why = std::string(c.why) + (before ? ", adload was 1" : ", adload was 0");
            deleteplayer(4);
            player[4] = u"Eve";
            adload[4] = before;
            adloadpoints[4] = 7;
            // The saved board (kind 2, moss 1) and the live board (kinds cycling 1 to 5, 999 above
            // cell 150, stone alternating) differ in every cell, so the checks below show which
            // board reached the file.
            for (int n = 1; n <= 200; ++n) {
                itemloada[4][n] = 2;
                itemloadx[4][n] = 96;
                itemloady[4][n] = 28 + n;
                cellloadmoss[4][n] = 1;
                cellloadstone[4][n] = 0;
                itema[n] = n <= 150 ? 1 + n % 5 : 999;
                itemx[n] = 96 + 48 * (n % 19);
                itemy[n] = 76 + n % 600;
                cellmoss[n] = 0;
                cellstone[n] = n % 2;
            }
            // The live score of 321 against the saved 7 shows whether adloadpoints took the live
            // value.
            points = 321;
            boardbuilt = c.built;
            show = c.show;
            winrun = c.winrun;
            loserun = c.loserun;
            aktplayer = c.akt;
            ingameshow = c.popup;
            taskdir = c.taskdir;
            adventure = c.adventure;
            ASSERT_EQ(saveplayer(4), 0) << why;
            // Live state and memory are cleared before the load, so everything checked comes from
            // the file.
            reset_game_state();
            deleteplayer(4);
            loadplayers(0);
            EXPECT_EQ(player[4], u"Eve") << why;
            // Saved in the win sequence, the level is written won: nothing to resume.
            EXPECT_EQ(adload[4], c.winrun > 0 ? 0 : c.mark ? 1 : before) << why;
            EXPECT_EQ(adloadpoints[4], c.mark ? 321 : 7) << why;
            for (int n = 1; n <= 200; ++n) {
                if (c.copy) {
                    ASSERT_EQ(itemloada[4][n], n <= 150 ? 1 + n % 5 : 999) << why << " slot " << n;
                    ASSERT_EQ(itemloadx[4][n], 96 + 48 * (n % 19)) << why;
                    ASSERT_EQ(itemloady[4][n], 76 + n % 600) << why;
                    ASSERT_EQ(cellloadmoss[4][n], 0) << why;
                    ASSERT_EQ(cellloadstone[4][n], n % 2) << why;
                } else {
                    ASSERT_EQ(itemloada[4][n], 2) << why << " slot " << n;
                    ASSERT_EQ(itemloady[4][n], 28 + n) << why;
                    ASSERT_EQ(cellloadmoss[4][n], 1) << why;
                }
            }
        }
}

// Before its first board stands a level has nothing to resume: the board
// arrays are empty, or hold the last level's board. Leaving then (the focus
// lost while the level help is up) keeps the slot's saved board and marks
// nothing, so the level starts afresh.
TEST_F(PlayersTest, SavingBeforeTheLevelsBoardStandsMarksNothing)
{
    for (int before = 0; before <= 1; ++before) {
        SCOPED_TRACE(before ? "a level resumed" : "a fresh level");
        deleteplayer(4);
        player[4] = u"Eve";
        adload[4] = before;
        adloadpoints[4] = 7;
        for (int n = 1; n <= 200; ++n) {
            // In the fresh case the saved board is all zero, like the live one. The resumed case,
            // with kind 2, is the one that catches a wrongly copied board.
            itemloada[4][n] = before ? 2 : 0;
            itemloadx[4][n] = before ? 96 : 0;
            itemloady[4][n] = before ? 28 + n : 0;
            itema[n] = 0;
        }
        points = 321;
        show = game;
        winrun = loserun = 0;
        aktplayer = 4;
        ingameshow = pophelp;
        taskdir = 0;
        adventure = 1;
        // boardbuilt 0 alone keeps this from marking: screen, runs, player and taskdir all match
        // the marking cases above.
        boardbuilt = 0;
        ASSERT_EQ(saveplayer(4), 0);
        reset_game_state();
        deleteplayer(4);
        loadplayers(0);
        EXPECT_EQ(adload[4], before);
        EXPECT_EQ(adloadpoints[4], 7);
        EXPECT_EQ(itemloada[4][1], before ? 2 : 0);
    }
}

// ---------------------------------------------------------------------------
// Files that are missing, short or damaged

TEST_F(PlayersTest, AMissingProfileLeavesItsSlotFreeAndIsNotMade)
{
    fill_player(7, "Finn", 1);
    fill_player(8, "Gus", 2);
    save_all();
    // The file is removed after the save, so every other slot still has a valid file.
    fs::remove(file(7));
    // A stale name in memory must be cleared by the load, not kept because the file is gone.
    player[7] = u"Stale";
    loadplayers(0);
    EXPECT_EQ(player[7], u"");
    EXPECT_EQ(playerpoints[7], 0);
    EXPECT_EQ(player[8], u"Gus");
    EXPECT_FALSE(fs::exists(file(7)));
    // A missing file is not damage: the load neither moves anything aside nor creates an empty
    // file.
    EXPECT_FALSE(fs::exists(file(7) + ".damaged"));
    // The next save of the slot makes the file again.
    ASSERT_EQ(saveplayer(7), 0);
    EXPECT_EQ(read_bytes(file(7)), empty_profile());
}

TEST_F(PlayersTest, ATruncatedProfileAtEveryLengthIsKeptAsideAndItsSlotReadsFree)
{
    fill_player(2, "Hal", 1);
    fill_player(3, "Ivy", 2);
    fill_player(4, "Jo", 3);
    // Only the slots the test looks at have files: each of the 6,411 loads
    // then reads three profiles instead of fifteen.
    for (int i = 2; i <= 4; ++i) ASSERT_EQ(saveplayer(i), 0) << "slot " << i;
    const std::string two = read_bytes(file(2));
    const std::string whole = read_bytes(file(3));
    const std::string four = read_bytes(file(4));
    ASSERT_EQ(whole.size(), 6408u + 3u);

    testing::internal::CaptureStderr();
    // Every prefix from 0 to 6410 bytes is unusable. Below 6408 the fixed part is cut; from 6408
    // to 6410 the stated name length 3 runs past the end.
    for (size_t len = 0; len < whole.size(); ++len) {
        write_bytes(file(3), whole.substr(0, len));
        // Removing the previous aside keeps the name .damaged free, so each round's copy lands
        // there and not under .damaged2.
        fs::remove(file(3) + ".damaged");
        loadplayers(0);
        ASSERT_EQ(player[3], u"") << len;
        ASSERT_EQ(playerpoints[3], 0) << len;
        ASSERT_EQ(adload[3], 0) << len;
        ASSERT_EQ(itemloada[3][1], 0) << len;
        ASSERT_EQ(player[2], u"Hal") << len;
        ASSERT_EQ(playerpoints[2], 1001) << len;
        ASSERT_EQ(player[4], u"Jo") << len;
        ASSERT_EQ(ordwait[4][2], 303) << len;
        // The short file is renamed, not copied: file(3) is gone and the .damaged file holds
        // exactly the prefix.
        ASSERT_FALSE(fs::exists(file(3))) << len;
        ASSERT_EQ(read_bytes(file(3) + ".damaged"), whole.substr(0, len)) << len;
        ASSERT_EQ(read_bytes(file(2)), two) << len;
        ASSERT_EQ(read_bytes(file(4)), four) << len;
    }
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find("players3.ppp.damaged"), std::string::npos);
}

TEST_F(PlayersTest, ADamagedProfileIsNeverOverwritten)
{
    fill_player(5, "Kit", 1);
    save_all();
    const std::string good = read_bytes(file(5));

    // A name length past the file's end, one above 255 (with the bytes
    // there), a huge one.
    std::string pastend = good;
    // pastend keeps the three bytes of "Kit" but claims four.
    put32(pastend, 6404, 4);
    std::string above = empty_profile();
    // All 256 bytes are present, so only the limit of 255 makes this one damaged.
    put32(above, 6404, 256);
    above += std::string(256, 'a');
    std::string huge = empty_profile();
    put32(huge, 6404, 0x7FFFFFFF);
    const std::string damaged[] = {pastend, above, huge};

    for (int k = 0; k < 3; ++k) {
        write_bytes(file(5), damaged[k]);
        loadplayers(0);
        EXPECT_EQ(player[5], u"") << k;
        // Earlier asides stay, so round 0 gets .damaged, round 1 .damaged2 and round 2 .damaged3.
        const std::string aside = file(5) + ".damaged" + (k > 0 ? std::to_string(k + 1) : "");
        EXPECT_EQ(read_bytes(aside), damaged[k]) << k;
        // Saving the slot again writes a new file beside the ones kept aside.
        ASSERT_EQ(saveplayer(5), 0);
        EXPECT_EQ(read_bytes(file(5)), empty_profile());
    }
    EXPECT_EQ(read_bytes(file(5) + ".damaged"), pastend);
    EXPECT_EQ(read_bytes(file(5) + ".damaged2"), above);
    EXPECT_EQ(read_bytes(file(5) + ".damaged3"), huge);
}

// Bytes after the name are ignored, and a name length of 0 or below is an
// empty name: the profile is read as it stands and nothing is kept aside.
TEST_F(PlayersTest, TrailingBytesAndANameLengthOfZeroOrBelowReadNormally)
{
    fill_player(5, "Kit", 1);
    ASSERT_EQ(saveplayer(5), 0);
    const std::string good = read_bytes(file(5));
    const int points = playerpoints[5];
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string name;
    };
    // Each case keeps the fixed part and changes only the name length and what follows it.
    std::string zero = good.substr(0, 6404) + std::string(4, '\0');
    std::string negative = good.substr(0, 6404);
    negative += std::string(4, '\0');
    put32(negative, 6404, -7);
    negative += "junk";
    std::string minimal = good.substr(0, 6404);
    minimal += std::string(4, '\0');
    // INT_MIN must read as an empty name, like -7, not as a huge length.
    put32(minimal, 6404, INT_MIN);
    const Case cases[] = {
        {"one trailing byte", good + "x", u"Kit"},
        {"a few hundred trailing bytes", good + std::string(300, '\xff'), u"Kit"},
        {"name length 0", zero, u""},
        {"name length -7 and bytes after it", negative, u""},
        {"the lowest name length", minimal, u""},
    };
    for (const Case& c : cases) {
        write_bytes(file(5), c.bytes);
        // Removing any old aside means the check below only sees one made by this load.
        fs::remove(file(5) + ".damaged");
        loadplayers(0);
        EXPECT_EQ(player[5], c.name) << c.what;
        EXPECT_EQ(playerpoints[5], points) << c.what;
        EXPECT_TRUE(fs::exists(file(5))) << c.what;
        EXPECT_FALSE(fs::exists(file(5) + ".damaged")) << c.what;
    }
}

TEST_F(PlayersTest, ADamagedProfileThatCannotBeKeptAsideBlocksTheSave)
{
    save_all();
    // Five bytes cannot hold the fixed part, so the load wants to move the file aside; .damaged
    // and .damaged2 to .damaged99 are all taken.
    write_bytes(file(6), "short");
    write_bytes(file(6) + ".damaged", "older");
    for (int k = 2; k <= 99; ++k) write_bytes(file(6) + ".damaged" + std::to_string(k), "older");
    loadplayers(0);
    EXPECT_EQ(player[6], u"");
    // With no aside name free, the damaged file stays where it was.
    EXPECT_EQ(read_bytes(file(6)), "short");

    testing::internal::CaptureStderr();
    protokoll("test", "save with every aside name taken");
    // -1 is the failed-save result; the file is not overwritten because it could not be moved
    // aside first.
    EXPECT_EQ(saveplayer(6), -1);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find("player not saved"), std::string::npos) << reports;
    EXPECT_EQ(read_bytes(file(6)), "short");

    // Once a name is free again the save moves the file aside first.
    fs::remove(file(6) + ".damaged50");
    EXPECT_EQ(saveplayer(6), 0);
    EXPECT_EQ(read_bytes(file(6) + ".damaged50"), "short");
    EXPECT_EQ(read_bytes(file(6)), empty_profile());
}

// Something that is no profile where a profile belongs (a folder, a link
// that leads round in a loop, a FIFO) cannot be opened: that is said, the
// slot reads free, and the thing is moved aside whole, so the slot's next
// save does not fail at the rename.
TEST_F(PlayersTest, AFolderALinkLoopOrAFifoWhereAProfileShouldBeIsMovedAsideAndTheSlotSavesAgain)
{
    struct Case {
        const char* why;
        void (*make)(const std::string& path);
        bool (*is_there)(const std::string& path);
    } cases[] = {
        {"a folder",
         [](const std::string& path) {
             fs::create_directories(path + "/inside");
             write_bytes(path + "/inside/keep.txt", "keep");
         },
         [](const std::string& path) { return read_bytes(path + "/inside/keep.txt") == "keep"; }},
        {"a link loop",
         [](const std::string& path) {
             // players9.ppp points to players9.ppp.loop, which points back, so following either
             // link fails with too many levels of links.
             fs::create_symlink(fs::path(path).filename().string() + ".loop", path);
             fs::create_symlink(fs::path(path).filename().string(), path + ".loop");
         },
         [](const std::string& path) {
             // The aside must be the link itself, moved whole, not whatever it points to.
             return fs::is_symlink(path) && fs::read_symlink(path) == fs::path("players9.ppp.loop");
         }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         [](const std::string& path) { return fs::is_fifo(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fill_player(9, "Pia", 1);
        save_all();
        fs::remove(file(9));
        c.make(file(9));
        testing::internal::CaptureStderr();
        loadplayers(0);
        const std::string reports = testing::internal::GetCapturedStderr();
        EXPECT_EQ(player[9], u"");
        // Something is at the path, so the report must say it cannot be opened rather than that
        // the profile is missing.
        EXPECT_NE(reports.find("profile cannot be opened, slot left free: " + file(9)), std::string::npos) << reports;
        EXPECT_EQ(reports.find("profile missing"), std::string::npos) << reports;
        EXPECT_NE(reports.find("profile kept aside: " + file(9) + ".damaged"), std::string::npos) << reports;
        EXPECT_TRUE(c.is_there(file(9) + ".damaged"));

        // The slot saves as any other.
        player[9] = u"Pia";
        EXPECT_EQ(saveplayer(9), 0);
        // 6411 is 6408 plus "Pia".
        EXPECT_EQ(read_bytes(file(9)).size(), 6411u);
        EXPECT_FALSE(fs::exists(file(9) + ".tmp"));
        std::error_code ec;
        // Clears the case's leftovers: remove_all for the folder, and the .loop link the loop case
        // made.
        fs::remove_all(file(9) + ".damaged", ec);
        fs::remove(file(9) + ".loop", ec);
    }
}

// Under a file-size limit smaller than a profile the write fails; that is a
// failed save like a full disk (reported, the old file kept), not the end of
// the game.
TEST_F(PlayersTest, AWriteOverTheFileSizeLimitFailsAndTheOldFileStays)
{
    fill_player(10, "Oda", 1);
    ASSERT_EQ(saveplayer(10), 0);
    const std::string before = read_bytes(file(10));
    playerpoints[10] = 9999;

    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // 4000 bytes is below the 6411 a profile needs, so the write of the temporary stops partway.
    small.rlim_cur = 4000;
    testing::internal::CaptureStderr();
    protokoll("test", "file-size limit");
    // The limit is lowered after the capture and the marker line, so only the save runs under it.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = saveplayer(10);
    // The limit is restored before any assertion, so a failure below cannot leave later tests
    // unable to write.
    setrlimit(RLIMIT_FSIZE, &old);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    EXPECT_NE(reports.find("player not saved: " + file(10) + ".tmp could not be written whole"), std::string::npos)
        << reports;
    EXPECT_EQ(read_bytes(file(10)), before);
    // The partial temporary is removed, not left next to the profile.
    EXPECT_FALSE(fs::exists(file(10) + ".tmp"));

    EXPECT_EQ(saveplayer(10), 0);
    EXPECT_EQ(le32(read_bytes(file(10)), 44), 9999);
}

// ---------------------------------------------------------------------------
// Values

// What the rest of the game may rely on after a load.
void expect_values_usable(int i, const std::string& why)
{
    // These ranges are what the load must guarantee for a slot whatever the file held. For the
    // three kind values in an order, 0 to 17 and 100 to 117 are accepted; the board checks follow
    // further on.
    EXPECT_GE(gaty[i], 0) << why;
    EXPECT_LE(gaty[i], 2) << why;
    EXPECT_GE(adlevel[i], 0) << why;
    EXPECT_LE(adlevel[i], 121) << why;
    EXPECT_GE(playernextlevel[i], 0) << why;
    EXPECT_LE(playernextlevel[i], 121) << why;
    EXPECT_TRUE(playergametype[i] == 2 || playergametype[i] == 3) << why;
    EXPECT_TRUE(adload[i] == 0 || adload[i] == 1) << why;
    EXPECT_GE(playertask[i], 0) << why;
    EXPECT_LE(playertask[i], 4) << why;
    EXPECT_GE(playerpoints[i], 0) << why;
    for (int n = 1; n <= 120; ++n) ASSERT_TRUE(playerlevelrank[i][n] >= 0 && playerlevelrank[i][n] <= 3) << why;
    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(playerpurank[i][n] >= 0 && playerpurank[i][n] <= 3) << why;
    for (int n = 1; n <= 30; ++n) {
        ASSERT_TRUE(playertrophyrun[i][n] >= 0 && playertrophyrun[i][n] <= 20) << why;
        ASSERT_TRUE(playerbg0elrun[i][n] >= 0 && playerbg0elrun[i][n] <= 50) << why;
    }
    for (int s = 1; s <= 20; ++s) {
        ASSERT_TRUE(ordsize[i][s] >= 0 && ordsize[i][s] <= 3) << why;
        ASSERT_TRUE(playerorderclient[i][s] >= 0 && playerorderclient[i][s] <= 30) << why;
        ASSERT_TRUE(playerorderprev[i][s] == 0 || playerorderprev[i][s] == 1) << why;
        for (int k = 1; k <= 3; ++k) {
            const int v = pof[i][s][k];
            ASSERT_TRUE((v >= 0 && v <= 17) || (v >= 100 && v <= 117)) << why;
            ASSERT_TRUE(pofserve[i][s][k] == 0 || pofserve[i][s][k] == 1) << why;
        }
    }
    for (int n = 1; n <= 200; ++n) {
        ASSERT_TRUE(cellloadmoss[i][n] == 0 || cellloadmoss[i][n] == 1) << why;
        ASSERT_TRUE(cellloadstone[i][n] == 0 || cellloadstone[i][n] == 1) << why;
        const int a = itemloada[i][n];
        ASSERT_TRUE((a >= 0 && a <= 18) || a == 999) << why;
        // Free item slots (kind 0) may keep any coordinates, as the "edges kept" case below shows.
        if (a != 0) {
            ASSERT_TRUE(itemloadx[i][n] >= 96 && itemloadx[i][n] <= 960 && itemloadx[i][n] % 48 == 0) << why;
            ASSERT_TRUE(itemloady[i][n] >= -20 && itemloady[i][n] <= 748) << why;
        }
    }
}

TEST_F(PlayersTest, ValuesPlayCannotProduceAreRepairedOnLoading)
{
    struct Case {
        const char* why;
        void (*spoil)(int i);
        void (*check)(int i);
    };
    // A bad scalar goes back to a fixed value, and a bad order field empties only that order. Any
    // bad board value drops the saved board and the resumable mark; kind 19 at item 7 also clears
    // items 1 and 13.
    const Case cases[] = {
        {"game type 7", [](int i) { gaty[i] = 7; }, [](int i) { EXPECT_EQ(gaty[i], 0); }},
        {"input mode 0", [](int i) { playergametype[i] = 0; }, [](int i) { EXPECT_EQ(playergametype[i], 3); }},
        {"level 122", [](int i) { adlevel[i] = 122; }, [](int i) { EXPECT_EQ(adlevel[i], 0); }},
        {"negative points", [](int i) { playerpoints[i] = -5; }, [](int i) { EXPECT_EQ(playerpoints[i], 0); }},
        {"task 5", [](int i) { playertask[i] = 5; }, [](int i) { EXPECT_EQ(playertask[i], 0); }},
        {"a medal 4 among good ones",
         [](int i) {
             playerlevelrank[i][5] = 4;
             playerlevelrank[i][6] = 3;
         },
         [](int i) {
             EXPECT_EQ(playerlevelrank[i][5], 0);
             EXPECT_EQ(playerlevelrank[i][6], 3);
         }},
        {"building state 51", [](int i) { playerbg0elrun[i][3] = 51; },
         [](int i) { EXPECT_EQ(playerbg0elrun[i][3], 0); }},
        {"trophy state -1", [](int i) { playertrophyrun[i][2] = -1; },
         [](int i) { EXPECT_EQ(playertrophyrun[i][2], 0); }},
        {"charges 4", [](int i) { playerpurank[i][1] = 4; }, [](int i) { EXPECT_EQ(playerpurank[i][1], 0); }},
        {"order size 4 empties that order only",
         [](int i) {
             ordsize[i][5] = 4;
             ordwait[i][5] = 10;
         },
         [](int i) {
             EXPECT_EQ(ordsize[i][5], 0);
             EXPECT_EQ(ordwait[i][5], 0);
             EXPECT_EQ(ordsize[i][2], 2);
             EXPECT_EQ(pof[i][2][2], 105);
         }},
        {"wanted kind 18", [](int i) { pof[i][2][3] = 18; }, [](int i) { EXPECT_EQ(ordsize[i][2], 0); }},
        {"wanted kind 99", [](int i) { pof[i][2][1] = 99; }, [](int i) { EXPECT_EQ(ordsize[i][2], 0); }},
        {"arrived kind 118", [](int i) { pof[i][2][1] = 118; }, [](int i) { EXPECT_EQ(ordsize[i][2], 0); }},
        {"customer 31", [](int i) { playerorderclient[i][2] = 31; }, [](int i) { EXPECT_EQ(ordsize[i][2], 0); }},
        {"preference 2", [](int i) { playerorderprev[i][2] = 2; }, [](int i) { EXPECT_EQ(ordsize[i][2], 0); }},
        {"item kind 19 drops the board",
         [](int i) { itemloada[i][7] = 19; },
         [](int i) {
             EXPECT_EQ(adload[i], 0);
             EXPECT_EQ(itemloada[i][1], 0);
             EXPECT_EQ(itemloada[i][13], 0);
         }},
        {"item between columns", [](int i) { itemloadx[i][2] = 100; }, [](int i) { EXPECT_EQ(adload[i], 0); }},
        {"item below the floor", [](int i) { itemloady[i][2] = 749; }, [](int i) { EXPECT_EQ(adload[i], 0); }},
        {"item above where items enter", [](int i) { itemloady[i][2] = -21; },
         [](int i) { EXPECT_EQ(adload[i], 0); }},
        {"moss flag 2", [](int i) { cellloadmoss[i][150] = 2; }, [](int i) { EXPECT_EQ(adload[i], 0); }},
        {"negative item kind", [](int i) { itemloada[i][200] = -1; }, [](int i) { EXPECT_EQ(adload[i], 0); }},
        // Values at the edges of what play makes are kept.
        {"edges kept",
         [](int i) {
             pof[i][2][3] = 100;
             pof[i][2][1] = 117;
             ordwait[i][2] = -1000;
             ordfoxed[i][2] = 1;
             playerorderclient[i][2] = 26;
             adlevel[i] = 121;
             playernextlevel[i] = 121;
             playertask[i] = 4;
             playerbg0elrun[i][16] = 50;
             itemloadx[i][40] = 5555;   // a free item slot keeps whatever it held
             itemloady[i][40] = -5555;
             itemloada[i][41] = 18;
             itemloadx[i][41] = 96;
             itemloady[i][41] = -20;
         },
         [](int i) {
             EXPECT_EQ(ordsize[i][2], 2);
             EXPECT_EQ(pof[i][2][3], 100);
             EXPECT_EQ(pof[i][2][1], 117);
             EXPECT_EQ(ordwait[i][2], -1000);
             EXPECT_EQ(playerorderclient[i][2], 26);
             EXPECT_EQ(adlevel[i], 121);
             EXPECT_EQ(playertask[i], 4);
             EXPECT_EQ(playerbg0elrun[i][16], 50);
             EXPECT_EQ(adload[i], 1);
             EXPECT_EQ(itemloadx[i][40], 5555);
             EXPECT_EQ(itemloada[i][41], 18);
         }},
    };
    for (const Case& c : cases) {
        deleteplayer(8);
        fill_player(8, "Lu", 2);
        // The spoiled values are saved from memory, so the file holds them exactly as a
        // hand-edited file would.
        c.spoil(8);
        ASSERT_EQ(saveplayer(8), 0);
        const std::string spoiled = read_bytes(file(8));
        deleteplayer(8);
        loadplayers(0);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(player[8], u"Lu");
        // Slot 8 was filled with seed 2, so points read 1002 except in the case that spoils them.
        EXPECT_EQ(playerpoints[8], std::string(c.why) == "negative points" ? 0 : 1002);
        c.check(8);
        expect_values_usable(8, c.why);
        // The file stays as it was until the slot is saved.
        EXPECT_EQ(read_bytes(file(8)), spoiled);
    }
}

TEST_F(PlayersTest, RandomFilesLoadWithoutHarmToOtherSlots)
{
    fill_player(1, "Max", 1);
    fill_player(15, "Ned", 2);
    save_all();
    const std::string one = read_bytes(file(1));
    const std::string fifteen = read_bytes(file(15));
    // A fixed seed makes every round the same on every run, so a failing round can be repeated.
    std::mt19937 rng(20240611);
    auto randint = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    testing::internal::CaptureStderr();
    for (int round = 0; round < 400; ++round) {
        // Rounds cycle through slots 2 to 14 and never touch slots 1 and 15, which are checked
        // after every round.
        const int slot = 2 + round % 13;
        std::string b;
        // Kind 0 is raw bytes. Kinds 1 to 3 are well-formed profiles whose ints are wild, small
        // (-3 to 130), or the empty profile with five spoiled, each followed by a name of 0 to 20
        // random bytes.
        const int kind = round % 4;
        if (kind == 0) {
            // any bytes, any length
            b.resize(randint(0, 7000));
            for (auto& ch : b) ch = char(randint(0, 255));
        } else {
            // a whole profile of random ints: wild ones, small ones, or the
            // empty profile with a few ints spoiled
            const int n = randint(0, 20);
            b = kind == 3 ? empty_profile() : std::string(6408, '\0');
            // The loop writes ints 0 to 1600, offsets 0 to 6400, and stops short of the name
            // length at 6404.
            for (int k = 0; k < 1601; ++k) {
                if (kind == 1) put32(b, 4 * k, int(rng()));
                if (kind == 2) put32(b, 4 * k, randint(-3, 130));
            }
            if (kind == 3)
                for (int j = 0; j < 5; ++j) put32(b, 4 * randint(0, 1600), int(rng()));
            // A length of 0 to 20 always fits the bytes appended after it, so kinds 1 to 3 are
            // never damaged and must load in place.
            put32(b, 6404, n);
            for (int k = 0; k < n; ++k) b += char(randint(0, 255));
        }
        write_bytes(file(slot), b);
        fs::remove(file(slot) + ".damaged");
        loadplayers(0);
        const std::string why = "round " + std::to_string(round);
        expect_values_usable(slot, why);
        if (kind == 0) {
            // Random bytes are a profile only when the ints and the name
            // length are all there and the length fits the file.
            bool readable = b.size() >= 6408;
            // The same rule the load applies: at least 6408 bytes, and a length of 0 or below, or
            // one of at most 255 that stays inside the file.
            if (readable) {
                int32_t len = 0;
                std::memcpy(&len, b.data() + 6404, 4);
                readable = len <= 0 || (len <= 255 && 6408u + len <= b.size());
            }
            if (readable) {
                EXPECT_FALSE(fs::exists(file(slot) + ".damaged")) << why;
            } else {
                EXPECT_EQ(player[slot], u"") << why;
                EXPECT_EQ(read_bytes(file(slot) + ".damaged"), b) << why;
            }
        } else {
            EXPECT_FALSE(fs::exists(file(slot) + ".damaged")) << why;
        }
        ASSERT_EQ(player[1], u"Max") << why;
        ASSERT_EQ(player[15], u"Ned") << why;
        ASSERT_EQ(playerpoints[15], 1002) << why;
        ASSERT_EQ(read_bytes(file(1)), one) << why;
        ASSERT_EQ(read_bytes(file(15)), fifteen) << why;
        // A repaired slot saves and loads again as it is now.
        ASSERT_EQ(saveplayer(slot), 0) << why;
        const std::string saved = read_bytes(file(slot));
        loadplayers(0);
        ASSERT_EQ(saveplayer(slot), 0) << why;
        ASSERT_EQ(read_bytes(file(slot)), saved) << why;
        fs::remove(file(slot) + ".damaged");
    }
    // Ends the capture started before the loop; its text is not checked.
    testing::internal::GetCapturedStderr();
}

// ---------------------------------------------------------------------------
// Writes that fail, and slots that do not exist

TEST_F(PlayersTest, AFailedWriteIsReportedAndTheOldFileStays)
{
    fill_player(10, "Oda", 1);
    ASSERT_EQ(saveplayer(10), 0);
    const std::string before = read_bytes(file(10));
    playerpoints[10] = 9999;

    struct Case {
        const char* why;
        void (*prepare)(const std::string& path);
    };
    const Case cases[] = {
        // the disk is full: every write into the temporary file fails
        {"disk full", [](const std::string& path) { fs::create_symlink("/dev/full", path + ".tmp"); }},
        // the temporary file cannot be made
        {"temporary file cannot be made", [](const std::string& path) { fs::create_directory(path + ".tmp"); }},
    };
    for (const Case& c : cases) {
        // The obstacle sits at the temporary's name, so the save fails before the profile itself
        // is touched.
        c.prepare(file(10));
        testing::internal::CaptureStderr();
        protokoll("test", c.why);
        EXPECT_EQ(saveplayer(10), -1) << c.why;
        const std::string reports = testing::internal::GetCapturedStderr();
        EXPECT_NE(reports.find("player not saved"), std::string::npos) << c.why << ": " << reports;
        EXPECT_EQ(read_bytes(file(10)), before) << c.why;
        std::error_code ec;
        // fs::remove deletes the symlink itself or the empty folder, clearing the way for the next
        // case.
        fs::remove(file(10) + ".tmp", ec);
    }

    // With the obstacle gone the same save goes through.
    EXPECT_EQ(saveplayer(10), 0);
    EXPECT_EQ(le32(read_bytes(file(10)), 44), 9999);
}

TEST_F(PlayersTest, SlotsOutsideOneToFifteenAreRefused)
{
    // For slots outside 1 to 15, saveplayer returns -1, and neither reset may crash or create a
    // file.
    for (int i : {-1, 0, 16, 17, 1000}) {
        EXPECT_EQ(saveplayer(i), -1) << i;
        deleteplayer(i);
        deleteplayerfornewadventure(i);
    }
    EXPECT_FALSE(fs::exists(folder() + "/players0.ppp"));
    EXPECT_FALSE(fs::exists(folder() + "/players16.ppp"));
    EXPECT_FALSE(fs::exists(folder() + "/players-1.ppp"));
}

TEST_F(PlayersTest, ACurrentPlayerOutsideOneToFifteenOrWithoutAProfileInTheSettingsBecomesNone)
{
    loadall();   // first start: settings and profiles written
    // Slots 1 and 15 hold players; slot 3 is free.
    for (int s : {1, 15}) {
        player[s] = u"P" + Str(s);
        ASSERT_EQ(saveplayer(s), 0);
    }
    struct Case {
        const char* line;
        int want;
    };
    // The fifth line of settings.txt is the current player. It is kept only when it names a slot
    // from 1 to 15 that holds a player, so free slot 3, text and out-of-range numbers all give -1.
    const Case cases[] = {{"0", -1}, {"16", -1}, {"-5", -1}, {"99999", -1}, {"x", -1},
                          {"-1", -1}, {"1", 1},   {"15", 15},  {"3", -1}};
    for (const Case& c : cases) {
        write_bytes(folder() + "/settings.txt",
                    std::string("1\r\n1\r\n280\r\n280\r\n") + c.line + "\r\n0\r\n1\r\n1\r\n1\r\n");
        // Because aktplayer is 3 before every load, a result of -1 shows that the load set it.
        aktplayer = 3;
        // The folder already exists, so this is no first start and loadall reads the hand-written
        // settings.
        makepath();
        ASSERT_EQ(virginizer, 0);
        loadall();
        EXPECT_EQ(aktplayer, c.want) << c.line;
        // Whatever the settings said, saving the current player is safe.
        if (aktplayer > -1) {
            EXPECT_EQ(saveplayer(aktplayer), 0);
        }
    }
}

}  // namespace
