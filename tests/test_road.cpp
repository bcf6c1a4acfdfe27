// A new player's whole road through the game, played by input alone: from an
// empty per-user folder through the intro, the loading screen and the menu,
// a new player "Ann" and a game type, the first story skipped, level 1 won by
// the autoplayer, the map and the stage popup, level 2 started there and
// won, back to the menu, and quit. Nothing is set by hand: the runner gets a
// script of clicks and keys, and lends the input to the autoplayer only for
// playing the two boards. Afterwards the game's own loaders read back the
// settings, the profile and the best times the road left.
#include "support/frame_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frontend/playerstuff.h"
#include "match3/gamestuff.h"

namespace {

// At 1366 x 768. Frames after an "autoplay" line count from the frame the
// autoplayer hands the input back, with the won level's buttons waiting.
// Each click aims the pointer's middle: its 5 x 5 mask hangs from the
// top-left corner.
std::string road_script(int selectorx)
{
    auto click = [](int frame, int x, int y) {
        return std::to_string(frame) + " move " + std::to_string(x - 2) + " " + std::to_string(y - 2) + "\n" +
               std::to_string(frame + 2) + " press left\n" + std::to_string(frame + 4) + " release left\n";
    };
    std::string s;
    s += "# the intro and the loading screen run their course; the menu's play button\n";
    s += click(700, 683, 375);
    s += "# the new-player popup: a name and Enter\n";
    s += "760 type Ann\n770 key enter down\n772 key enter up\n";
    s += "# play again, once the menu's buttons are back: the game-type popup\n";
    s += click(900, 683, 375);
    s += click(960, selectorx, 424);
    s += "# the story's skip button\n";
    s += click(1050, 1286, 738);
    s += "1100 autoplay\n";
    s += "# level 1 won: the map button, then stage 1 on the map, level 2 in its popup\n";
    s += click(1130, 683, 584);
    s += click(1260, 308, 204);
    s += "1300 move 529 552\n1330 press left\n1332 release left\n";
    s += "1400 autoplay\n";
    s += "# level 2 won: the map button; the first-building hint's close button (where\n";
    s += "# no hint shows, nothing is there); the map's menu button; quit, yes\n";
    s += click(1430, 683, 584);
    s += click(1540, 683, 557);
    s += click(1640, 142, 699);
    s += click(1760, 1230, 698);
    s += click(1820, 765, 557);
    return s;
}

// The string value of a key on one line of the trace.
std::string string_value(const std::string& json, const std::string& key)
{
    const std::string k = "\"" + key + "\": \"";
    const size_t at = json.find(k);
    if (at == std::string::npos) return "?";
    const size_t end = json.find('"', at + k.size());
    return json.substr(at + k.size(), end - at - k.size());
}

// What the trace shows of the road: each screen or popup entered, in order,
// and the medal each won level had when its win buttons came up.
struct Seen {
    std::vector<int> steps;   // show, or the popup's number while one is up
    int medal[3] = {};        // level 1 and 2
    int lastpoints = 0;
    std::string lastplayer;
    long frames = 0;
};

Seen read_trace(const std::string& path)
{
    Seen seen;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const int show = static_cast<int>(state_value(line, "show"));
        const int popup = static_cast<int>(state_value(line, "ingame"));
        const int step = popup != 0 ? popup : show;
        if (seen.steps.empty() || seen.steps.back() != step) seen.steps.push_back(step);
        const int lev = static_cast<int>(state_value(line, "level"));
        if (show == game && state_value(line, "winrun") > 0 && lev >= 1 && lev <= 2)
            seen.medal[lev] = static_cast<int>(state_value(line, "medal"));
        seen.lastpoints = static_cast<int>(state_value(line, "playerpoints"));
        seen.lastplayer = string_value(line, "player");
        seen.frames = static_cast<long>(state_value(line, "frames_run"));
    }
    return seen;
}

// True when `want` appears in `steps` in this order (other steps between).
bool in_order(const std::vector<int>& steps, const std::vector<int>& want)
{
    size_t w = 0;
    for (int s : steps)
        if (w < want.size() && s == want[w]) ++w;
    return w == want.size();
}

class RoadTest : public FrameTest {};

TEST_F(RoadTest, ANewPlayerWinsTheFirstTwoLevelsAndQuitsForEitherGameType)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz"))
        GTEST_SKIP() << "data not generated";
    const struct {
        const char* name;
        int selectorx;   // the game-type popup's selector: casual right, action left
        int gametype;
    } roads[] = {
        {"casual", 683 + 190, 1},
        {"action", 683 - 190, 2},
    };
    const long limit = 40000;   // far beyond the road; reaching it means the quit never came
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const std::string dir = root + "/" + road.name;
        const std::string home = dir + "/xdg";
        std::filesystem::create_directories(home);
        std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", dir + "/data");
        write_bytes(dir + "/road.txt", road_script(road.selectorx));
        const RunResult r = run_headless(dir, home,
                                         "--seed 7 --nodraw --display 1366x768 --frames " + std::to_string(limit) +
                                             " --input '" + dir + "/road.txt' --trace '" + dir + "/trace.jsonl'");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        const Seen seen = read_trace(dir + "/trace.jsonl");
        ASSERT_LT(seen.frames, limit) << "the road did not end in the quit";
        EXPECT_TRUE(in_order(seen.steps, {intro, loadd, menu, popnewplayer, menu, popgametype, story, game,
                                          adventuremap, popstage, game, adventuremap, menu, popquit}))
            << "the screens and popups on the way are not the road's";
        EXPECT_EQ(seen.lastplayer, "Ann");
        EXPECT_GE(seen.medal[1], 1);
        EXPECT_GE(seen.medal[2], 1);

        // The next start reads what the road wrote, through the game's own loaders.
        xdg = home;
        start_platform();
        makepath();
        ASSERT_EQ(userpatherror, 0);
        for (int i = 1; i <= 15; ++i) deleteplayer(i);
        loadsettings();
        loadplayers(0);
        loadbesttimes(0);
        ASSERT_EQ(aktplayer, 1);
        EXPECT_EQ(player[1], u"Ann");
        EXPECT_EQ(gaty[1], road.gametype);
        EXPECT_EQ(playerlevelrank[1][1], seen.medal[1]);
        EXPECT_EQ(playerlevelrank[1][2], seen.medal[2]);
        EXPECT_EQ(playerlevelrank[1][3], 0);
        EXPECT_EQ(playernextlevel[1], 3);
        EXPECT_GT(playerpoints[1], 0);
        EXPECT_EQ(playerpoints[1], seen.lastpoints);
        // Play never writes the best times: the file is the one the first
        // start made, whole, and reads back empty.
        EXPECT_EQ(read_bytes(userfolder() + "/besttimes.ppp").size(), 200u * 16u);
        for (int l = 1; l <= 200; ++l) EXPECT_EQ(besttime[l], -1) << "level " << l;
        for (int i = 2; i <= 15; ++i) EXPECT_TRUE(player[i].empty()) << "slot " << i;
        release_frame_objects();
        PlatformShutdown();
    }
}

}  // namespace
