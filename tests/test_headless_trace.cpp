// The runner's options list, its per-frame trace, its --sync mode, and a
// long run whose memory stays flat.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/frame_support.h"

namespace {

class RunnerTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        tmp = make_temp_dir("trace");
        std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    }
    void TearDown() override { std::filesystem::remove_all(tmp); }
    std::string tmp;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

TEST_F(RunnerTrace, HelpListsEveryOption)
{
    const std::string cmd = "'" TILLBROOK_HEADLESS "' --help 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0);
    for (const char* o : {"--frames", "--seed", "--input", "--shot", "--display", "--state", "--trace", "--level",
                          "--sync", "--help"})
        EXPECT_NE(out.find(o), std::string::npos) << o << " missing from:\n" << out;
}

// Level 3 (no story before it); the window's close box at frame 130 opens the
// quit popup over the game screen. The trace shows when each thing happened.
TEST_F(RunnerTrace, TraceHoldsTheStateAfterEveryFrame)
{
    write_bytes(tmp + "/input.txt", "130 close\n");
    RunResult r = run_headless(tmp, tmp + "/xdg",
                               "--seed 3 --level 3 --frames 140 --display 1366x768 --input '" + tmp +
                                   "/input.txt' --trace '" + tmp + "/trace.jsonl'");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    const auto lines = lines_of(read_bytes(tmp + "/trace.jsonl"));
    ASSERT_EQ(lines.size(), 140u);
    int entered = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const int f = static_cast<int>(i) + 1;
        ASSERT_EQ(l.front(), '{') << f;
        ASSERT_EQ(l.back(), '}') << f;
        EXPECT_EQ(state_value(l, "frame"), f);
        EXPECT_EQ(state_value(l, "frames_run"), f);
        for (const char* k : {"ingame", "layer", "menurun", "winrun", "daytime"})
            EXPECT_NE(state_value(l, k), -12345) << k << " missing in frame " << f;
        EXPECT_EQ(state_value(l, "winrun"), 0) << f;
        if (entered == 0 && state_value(l, "show") == 12) entered = f;
        if (entered && f > entered && f < 130) {
            // The level's help is offered at 35, which counts it on to 36;
            // from then on the counter stands still under the help popup.
            const int prev = state_value(lines[i - 1], "gamerun"), g = state_value(l, "gamerun");
            const int step = prev == 34 ? 2 : 1;
            if (state_value(l, "ingame") > 0)
                EXPECT_TRUE(g == prev || g == prev + step) << f;
            else
                EXPECT_EQ(g, prev + step) << f;
        }
    }
    EXPECT_EQ(entered, 17) << "the fade-out asked before frame 1 enters the game screen in frame 17";
    // Before the close box, the level's help is up over the board.
    EXPECT_EQ(state_value(lines[128], "ingame"), pophelp);
    EXPECT_EQ(state_value(lines[128], "layer"), 2);
    EXPECT_EQ(state_value(lines[129], "ingame"), 99) << "the quit popup is up from frame 130";
    EXPECT_EQ(state_value(lines[129], "layer"), 2);
    EXPECT_EQ(state_value(lines[139], "ingame"), 99);
    EXPECT_EQ(state_value(lines[139], "gamerun"), state_value(lines[128], "gamerun"))
        << "the game holds while the popup is up";
    // The last line is the state written at exit.
    EXPECT_EQ(state_value(r.state, "gamerun"), state_value(lines.back(), "gamerun"));
    EXPECT_EQ(state_value(r.state, "ingame"), 99);
}

// --sync changes only the timing: the same frames and the same state.
TEST_F(RunnerTrace, SyncPlaysTheSameGame)
{
    auto state = [&](const std::string& extra, const std::string& xdg) {
        RunResult r = run_headless(tmp, tmp + "/" + xdg, "--seed 5 --level 3 --frames 90 --shot 90:'" + tmp + "/" +
                                                             xdg + ".png' " + extra);
        EXPECT_EQ(r.exit_code, 0) << r.errors;
        std::string out;
        for (const auto& l : lines_of(r.state))
            if (l.find("frame_ms_") == std::string::npos) out += l + "\n";
        return out;
    };
    const std::string plain = state("", "plain");
    const std::string synced = state("--sync", "synced");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(plain, synced);
    EXPECT_EQ(read_bytes(tmp + "/plain.png"), read_bytes(tmp + "/synced.png"));
}

long resident_kb()
{
    std::ifstream in("/proc/self/status");
    std::string key;
    long v = -1;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> v;
            return v;
        }
        std::string rest;
        std::getline(in, rest);
    }
    return -1;
}

using LongRun = GameOnDataTest;

// A level left running: the memory after 5,000 frames is within 10 % of the
// memory after 500 (each frame's drawing is retired, not queued up).
TEST_F(LongRun, MemoryStaysFlatOverFiveThousandFrames)
{
    if (!start_on_data()) GTEST_SKIP() << "no generated data";
    playlevel(3);
    frames(500);
    ASSERT_EQ(show, game);
    const long at500 = resident_kb();
    ASSERT_GT(at500, 0);
    frames(4500);
    const long at5000 = resident_kb();
    EXPECT_LE(at5000, at500 + at500 / 10) << "kB after 500 frames " << at500 << ", after 5000 " << at5000;
}

}  // namespace
