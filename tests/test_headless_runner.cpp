// The headless runner: the same seed and input script give the same frames
// and the same state on every run, shots are PNGs of the virtual screen, a
// malformed command line or script is refused instead of half-run, a start
// without data stops at once, and a start on the complete data reports no
// file missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/frame_support.h"

namespace {

// Each run starts in its own folder that links to the generated data, so it
// shows the real pictures, and gets a fresh per-user folder.
struct RunnerRun {
    int exit_code = -1;
    std::string state;   // without the timing fields, which differ between runs
    std::string shot_early, shot_late;
};

std::string without_timings(const std::string& json)
{
    std::istringstream in(json);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("frame_ms_") == std::string::npos) out += line + "\n";
    return out;
}

RunnerRun run_script(const std::string& tmp, const std::string& name, const std::string& script)
{
    const std::string dir = tmp + "/" + name;
    std::filesystem::create_directories(dir + "/xdg");
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", dir + "/data");
    write_bytes(dir + "/input.txt", script);
    const std::string args = "--seed 7 --frames 440 --display 1366x768 --input '" + dir + "/input.txt' --shot 20:'" +
                             dir + "/early.png' --shot 430:'" + dir + "/late.png'";
    RunResult r = run_headless(dir, dir + "/xdg", args);
    RunnerRun run;
    run.exit_code = r.exit_code;
    run.state = without_timings(r.state);
    run.shot_early = read_bytes(dir + "/early.png");
    run.shot_late = read_bytes(dir + "/late.png");
    return run;
}

// Width and height from a PNG's IHDR chunk.
bool png_size(const std::string& png, int& w, int& h)
{
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0 || png.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (int(uint8_t(png[at])) << 24) | (int(uint8_t(png[at + 1])) << 16) | (int(uint8_t(png[at + 2])) << 8) |
               int(uint8_t(png[at + 3]));
    };
    w = be32(16);
    h = be32(20);
    return true;
}

class HeadlessRunner : public ::testing::Test {
protected:
    void SetUp() override { tmp = make_temp_dir(); }
    void TearDown() override { std::filesystem::remove_all(tmp); }
    std::string tmp;
};

TEST_F(HeadlessRunner, SameSeedAndScriptGiveTheSameFramesAndState)
{
    const std::string script =
        "# skip the intro, wander about, click and type\n"
        "5 key esc down\n"
        "8 key esc up\n"
        "30 key esc down\n"
        "33 key esc up\n"
        "330 move 300 200\n"
        "360 move 683 700\n"
        "361 press left\n"
        "363 release left\n"
        "390 type hello\n"
        "400 move 10 10\n";
    const RunnerRun a = run_script(tmp, "a", script);
    const RunnerRun b = run_script(tmp, "b", script);
    ASSERT_EQ(a.exit_code, 0);
    ASSERT_EQ(b.exit_code, 0);
    ASSERT_FALSE(a.state.empty());
    EXPECT_EQ(a.state, b.state);
    ASSERT_FALSE(a.shot_early.empty());
    ASSERT_FALSE(a.shot_late.empty());
    EXPECT_TRUE(a.shot_early == b.shot_early) << "frame 20 differs between runs";
    EXPECT_TRUE(a.shot_late == b.shot_late) << "frame 430 differs between runs";

    int w = 0, h = 0;
    ASSERT_TRUE(png_size(a.shot_late, w, h));
    EXPECT_EQ(w, 1366);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(state_value(a.state, "frame"), 440);
    EXPECT_EQ(state_value(a.state, "mx"), 10);
    EXPECT_EQ(state_value(a.state, "my"), 10);
}

TEST_F(HeadlessRunner, RefusesMalformedOptionsAndScripts)
{
    write_bytes(tmp + "/bad.txt", "12 jump left\n");
    std::filesystem::create_directory(tmp + "/folder");
    // Each refusal is status 2 with a message saying what is wrong, and no
    // run: no frame is drawn, so no state is written.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames -3", "--frames needs a count"},
        {"--frames ten", "--frames needs a count"},
        {"--frames 12x", "--frames needs a count"},
        {"--frames 99999999999999999999999", "--frames needs a count"},
        {"--seed", "--seed needs a value"},
        {"--display 1366by768", "--display needs WxH"},
        {"--display 1366x768x2", "--display needs WxH"},
        {"--shot 12", "--shot needs FRAME:FILE"},
        {"--shot 0:x.png", "--shot needs FRAME:FILE"},
        {"--bogus", "unknown option --bogus"},
        {"--frames 5 extra", "unknown option extra"},
        {"--level 121", "there is no level 121"},
        {"--level 0", "--level needs a level number"},
        {"--level 3rd", "--level needs a level number"},
        {"--pace", "--pace needs a value"},
        {"--pace -1", "--pace needs a frame count"},
        {"--pace slow", "--pace needs a frame count"},
        {"--input /nonexistent/script.txt", "cannot read input script /nonexistent/script.txt"},
        {"--input folder", "cannot read input script folder"},
    };
    for (const auto& c : cases) {
        RunResult r = run_headless(tmp, tmp, std::string(c.args));
        EXPECT_EQ(r.exit_code, 2) << c.args;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.args << ": " << r.errors;
        EXPECT_TRUE(r.state.empty()) << c.args << " ran";
    }
    RunResult r = run_headless(tmp, tmp, "--frames 5 --input '" + tmp + "/bad.txt'");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.errors.find("bad.txt:1"), std::string::npos) << r.errors;

    // A script line that cannot be read is named by its number.
    const struct {
        const char* line;
        const char* says;
    } lines[] = {
        {"x move 1 2", "bad frame number"},
        {"0 move 1 2", "bad frame number"},
        {"99999999999999999999999 close", "bad frame number"},
        {"4", "event missing"},
        {"4 move 10", "move needs X Y"},
        {"4 move 10 20 30", "more than the move event takes"},
        {"4 press middle", "button must be left or right"},
        {"4 key tab down", "unknown key tab"},
        {"4 key esc", "key needs down or up"},
        {"4 key esc down now", "more than the key event takes"},
        {"4 close 3", "more than the close event takes"},
        {"4 focus away", "focus needs lost or gained"},
    };
    for (const auto& l : lines) {
        write_bytes(tmp + "/script.txt", std::string("# a comment\n\n1 move 5 5\n") + l.line + "\n5 close\n");
        RunResult s = run_headless(tmp, tmp, "--frames 5 --input script.txt");
        EXPECT_EQ(s.exit_code, 2) << l.line;
        EXPECT_NE(s.errors.find("script.txt:4: " + std::string(l.says)), std::string::npos) << l.line << ": "
                                                                                           << s.errors;
        EXPECT_TRUE(s.state.empty()) << l.line << " ran";
    }
}

TEST_F(HeadlessRunner, ReportsFramesAndWorkPerFrame)
{
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    RunResult r = run_headless(tmp, tmp, "--frames 25");
    ASSERT_EQ(r.exit_code, 0);
    EXPECT_EQ(state_value(r.state, "frames_run"), 25);
    EXPECT_GE(state_value(r.state, "frame_ms_mean"), 0);
    EXPECT_GE(state_value(r.state, "frame_ms_p99"), 0);
    EXPECT_NE(r.errors.find("frames 25, wall"), std::string::npos) << r.errors;
}

}  // namespace

namespace {

TEST_F(HeadlessRunner, LevelOptionStartsThatLevelsBoard)
{
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    // A new player sees the task clipboard before the first board: its
    // button, at the bottom centre, starts the board.
    std::ofstream(tmp + "/script.txt") << "140 move 683 609\n150 press left\n151 release left\n";
    RunResult r = run_headless(tmp, tmp + "/xdg", "--seed 3 --level 14 --frames 220 --display 1366x768 --input script.txt");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "show"), 12);
    EXPECT_EQ(state_value(r.state, "level"), 14);
    EXPECT_EQ(state_value(r.state, "aktplayer"), 1);
    EXPECT_EQ(state_value(r.state, "playertask"), 1);
    EXPECT_GT(state_value(r.state, "gamerun"), 50) << "the first board is built at gamerun 50";
    EXPECT_GT(state_value(r.state, "items"), 20);
    // A new player: no charges, no power-up running, no trophy.
    EXPECT_NE(r.state.find("\"purank\": [0, 0, 0, 0]"), std::string::npos) << r.state;
    EXPECT_EQ(state_value(r.state, "purunning"), 0);
    EXPECT_EQ(state_value(r.state, "trophies"), 0);
    EXPECT_EQ(state_value(r.state, "trophywin"), 0);

    RunResult none = run_headless(tmp, tmp + "/xdg2", "--level 0 --frames 5");
    EXPECT_EQ(none.exit_code, 2);
}

}  // namespace

namespace {

// Lines of a run's standard error that report a file missing or unreadable
// (the platform's "cannot be opened", and every picture or sound that did
// not load, whatever the reason).
std::vector<std::string> missing_reports(const std::string& errors)
{
    std::vector<std::string> found;
    std::istringstream in(errors);
    std::string line;
    while (std::getline(in, line))
        if (line.find("cannot") != std::string::npos || line.rfind("protokoll: picture not loaded: ", 0) == 0 ||
            line.rfind("protokoll: sound not loaded: ", 0) == 0)
            found.push_back(line);
    return found;
}

// A folder `dir` laid out like a complete install for the runner: data/ as a
// tree of links to the generated files (so single files can be taken out)
// and the window icon.
void link_install(const std::string& dir)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(TILLBROOK_BUILD_DIR) / "data";
    fs::create_directories(dir + "/data");
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path to = fs::path(dir) / "data" / e.path().lexically_relative(from);
        if (e.is_directory())
            fs::create_directories(to);
        else
            fs::create_symlink(e.path(), to);
    }
    fs::create_symlink(std::string(TILLBROOK_BUILD_DIR) + "/icon32.ico", dir + "/icon32.ico");
}

// From the start through the intro pages to the main menu on the complete
// generated data, nothing is reported missing; with one picture taken out of
// a copy of the data, that picture, and only it, is reported.
TEST_F(HeadlessRunner, CompleteDataStartsWithoutReportsAndAMissingPictureIsNamed)
{
    namespace fs = std::filesystem;
    write_bytes(tmp + "/skip.txt", "5 key esc down\n8 key esc up\n30 key esc down\n33 key esc up\n");
    const std::string args = "--seed 7 --frames 360 --display 1366x768 --input '" + tmp + "/skip.txt'";

    link_install(tmp + "/whole");
    const RunResult whole = run_headless(tmp + "/whole", tmp + "/whole/xdg", args);
    ASSERT_EQ(whole.exit_code, 0) << whole.errors;
    EXPECT_EQ(state_value(whole.state, "show"), 0) << "the run reaches the main menu";
    EXPECT_EQ(missing_reports(whole.errors), std::vector<std::string>{}) << whole.errors;

    // A picture the game draws, and animal frames it loads but never shows.
    for (const std::string picture : {"animals/hive.png", "animals/hen1-4.png", "animals/mole3-5.png"}) {
        SCOPED_TRACE(picture);
        const std::string dir = tmp + "/without-" + fs::path(picture).stem().string();
        link_install(dir);
        ASSERT_TRUE(fs::remove(dir + "/data/" + picture));
        // Every picture here is loaded at start-up, before the first frame.
        const RunResult r = run_headless(dir, dir + "/xdg", "--seed 7 --frames 3");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        const std::vector<std::string> said = missing_reports(r.errors);
        EXPECT_EQ(said.size(), 1u) << "the missing picture is said in one line\n" << r.errors;
        for (const std::string& line : said) EXPECT_NE(line.find(picture), std::string::npos) << line;
    }
}

// Without a data/ folder where it is started (none, or a plain file of that
// name) the runner says where it looked and stops before the first frame,
// with status 1, and leaves the per-user folder alone.
TEST_F(HeadlessRunner, WithoutDataItSaysWhereItLookedAndStops)
{
    namespace fs = std::filesystem;
    fs::create_directories(tmp + "/none");
    fs::create_directories(tmp + "/plainfile");
    write_bytes(tmp + "/plainfile/data", "a file, not a folder");
    for (const char* place : {"none", "plainfile"}) {
        SCOPED_TRACE(place);
        const std::string dir = tmp + "/" + place;
        const RunResult r = run_headless(dir, dir + "/xdg", "--frames 25 --level 3");
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.errors, "tillbrook-headless: no game data found; looked for " +
                                fs::canonical(dir).string() + "/data\n");
        EXPECT_TRUE(r.state.empty()) << "a frame ran";
        EXPECT_FALSE(fs::exists(dir + "/xdg")) << "the per-user folder was made";
    }
}

}  // namespace

namespace {

// A press and release within one frame over an item (a touchpad tap) picks
// it, as a press held over three frames does.
TEST_F(HeadlessRunner, ATapWithinOneFramePicksTheItemUnderIt)
{
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    // The clipboard's button starts the board; once it has slid in and play
    // has begun, the pointer rests over an item of the middle of the board.
    const std::string start = "140 move 683 609\n150 press left\n151 release left\n390 move 683 384\n";
    const struct {
        const char* name;
        const char* taps;
    } cases[] = {
        {"same frame", "400 press left\n400 release left\n"},
        {"three frames apart", "400 press left\n403 release left\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(tmp + "/script.txt", start + c.taps);
        const RunResult r = run_headless(tmp, tmp + "/xdg-" + std::to_string(&c - cases),
                                         "--seed 3 --level 14 --frames 405 --display 1366x768 --input script.txt");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_GT(state_value(r.state, "gamerun"), 150) << "play has begun";
        EXPECT_GT(state_value(r.state, "gt3partner1"), 0) << "no item picked";
    }
}

}  // namespace
