// The saves survive a killed game: the game runs as a child process and is
// killed outright (SIGKILL, no chance to tidy up) at many moments while it
// writes its settings, the player profiles and the best times, on its first
// start and while a level is played and saved again and again. After each
// kill every file is either absent, the old one or a new one, and whole; the
// next start runs and reads what is there.
#include "support/files.h"
#include "support/frame_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The headless game started in the build folder (where data/ lies) with its
// per-user folder below `xdg`; stdout and stderr go nowhere. A slow one takes
// a while over each write, so that a kill can land inside a save.
pid_t spawn(const std::string& xdg, const std::vector<std::string>& args, bool slow = false)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(TILLBROOK_BUILD_DIR) != 0) _exit(126);
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (slow) {
        setenv("LD_PRELOAD", TILLBROOK_SLOWWRITE, 1);
        // A build with the address sanitizer wants its own library first.
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
    }
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TILLBROOK_HEADLESS));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TILLBROOK_HEADLESS, argv.data());
    _exit(127);
}

int run_to_end(const std::string& xdg, const std::vector<std::string>& args)
{
    int status = 0;
    waitpid(spawn(xdg, args), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void kill_now(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// What is wrong with the saved files of a per-user folder; "" when each is
// absent or whole: the settings nine decimal lines, a profile as long as
// its name says, the best times 200 records.
std::string torn(const std::string& folder)
{
    const std::string settings = read_bytes(folder + "/settings.txt");
    if (fs::exists(folder + "/settings.txt")) {
        int lines = 0;
        size_t at = 0;
        for (size_t end; (end = settings.find("\r\n", at)) != std::string::npos; at = end + 2) {
            const std::string line = settings.substr(at, end - at);
            if (line.empty() || line.find_first_not_of("-0123456789") != std::string::npos) return "settings: " + line;
            ++lines;
        }
        if (lines != 9 || at != settings.size()) return "settings: " + std::to_string(lines) + " lines";
    }
    for (int slot = 1; slot <= 15; ++slot) {
        const std::string path = folder + "/players" + std::to_string(slot) + ".ppp";
        if (!fs::exists(path)) continue;
        const std::string p = read_bytes(path);
        if (p.size() < 6408) return path + ": " + std::to_string(p.size()) + " bytes";
        const int n = static_cast<unsigned char>(p[6404]) | static_cast<unsigned char>(p[6405]) << 8;
        if (p.size() != 6408u + n) return path + ": " + std::to_string(p.size()) + " bytes for a name of " + std::to_string(n);
    }
    if (fs::exists(folder + "/besttimes.ppp") && fs::file_size(folder + "/besttimes.ppp") != 3200)
        return "best times: " + std::to_string(fs::file_size(folder + "/besttimes.ppp")) + " bytes";
    return "";
}

bool temporary_left(const std::string& folder)
{
    if (!fs::exists(folder)) return false;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".tmp") return true;
    return false;
}

class KillSavesTest : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override
    {
        if (!fs::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-001-1.lvl")) GTEST_SKIP() << "data not generated";
        root = make_temp_dir("killsaves");
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override
    {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
    static std::string folder(const std::string& xdg) { return xdg + "/Quillmarsh/Tillbrook1.0"; }
};

// A first start writes the default settings, fifteen empty profiles and the
// best times; killed anywhere in that, what it left is whole and the next
// start runs on it and leaves a whole set behind.
TEST_F(KillSavesTest, AFirstStartKilledWhileWritingLeavesWholeFiles)
{
    std::mt19937 rnd(7);
    int during = 0;
    for (int k = 0; k < 8; ++k) {
        const std::string xdg = root + "/first" + std::to_string(k);
        const pid_t pid = spawn(xdg, {"--frames", "50"}, true);
        // The writes begin once the folder is made.
        for (int i = 0; i < 2000 && !fs::exists(folder(xdg)); ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1600000)(rnd)));
        kill_now(pid);
        if (temporary_left(folder(xdg))) ++during;
        EXPECT_EQ(torn(folder(xdg)), "") << "kill " << k;
        EXPECT_EQ(run_to_end(xdg, {"--frames", "2"}), 0) << "kill " << k;
        EXPECT_EQ(torn(folder(xdg)), "") << "kill " << k;
        // What the killed save left half-written is gone after the next start.
        EXPECT_FALSE(temporary_left(folder(xdg))) << "kill " << k;
        EXPECT_EQ(fs::file_size(folder(xdg) + "/besttimes.ppp"), 3200u) << "kill " << k;
    }
    std::cout << "killed while a temporary file was open: " << during << " of 8\n";
}

// A level in play, the game losing and regaining its focus every few frames,
// so that it saves the player and the settings again and again; killed at
// random moments, the files are whole, and the next start takes the player
// the settings name, with the name the profile holds.
TEST_F(KillSavesTest, SavesDuringPlayKilledAnywhereLeaveWholeFiles)
{
    const std::string xdg = root + "/play";
    ASSERT_EQ(run_to_end(xdg, {"--frames", "2"}), 0);
    const std::string script = root + "/focus.txt";
    {
        std::ofstream in(script);
        for (int f = 30; f < 20000; f += 6)
            in << f << " focus lost\n"
               << f + 2 << " focus gained\n"
               << f + 3 << " move 5 5\n"
               << f + 3 << " press left\n"
               << f + 4 << " release left\n";
    }
    std::mt19937 rnd(11);
    int during = 0;
    for (int k = 0; k < 8; ++k) {
        const std::string profile = folder(xdg) + "/players1.ppp";
        const std::string before = read_bytes(profile);
        const auto written = fs::last_write_time(profile);
        const pid_t pid = spawn(xdg, {"--level", "2", "--input", script, "--frames", "20000"}, true);
        // Once it has begun to save, kill it at a random moment.
        for (int i = 0; i < 1000 && fs::last_write_time(profile) == written; ++i) sleep_ms(2);
        sleep_ms(std::uniform_int_distribution<int>(0, 150)(rnd));
        kill_now(pid);
        if (temporary_left(folder(xdg))) ++during;
        ASSERT_EQ(torn(folder(xdg)), "") << "kill " << k;
        const std::string after = read_bytes(folder(xdg) + "/players1.ppp");
        EXPECT_TRUE(after == before || after.substr(6408) == "Tester") << "kill " << k << ": the old profile or a new one";

        // The next start reads what is there: the player the settings name
        // (none when the kill came between the profile and the settings of
        // the first save), with the name its profile holds.
        const std::string settings = read_bytes(folder(xdg) + "/settings.txt");
        std::istringstream lines(settings);
        std::string line;
        for (int i = 0; i < 5; ++i) std::getline(lines, line);
        const int named = std::atoi(line.c_str());
        const std::string state = root + "/state.json";
        EXPECT_EQ(run_to_end(xdg, {"--frames", "2", "--state", state}), 0) << "kill " << k;
        const std::string json = read_bytes(state);
        EXPECT_EQ(state_value(json, "aktplayer"), named) << "kill " << k;
        if (named == 1) {
            EXPECT_NE(json.find("\"player\": \"Tester\""), std::string::npos) << "kill " << k << "\n" << json;
        } else {
            EXPECT_EQ(named, -1) << "kill " << k;
        }
        EXPECT_EQ(torn(folder(xdg)), "") << "kill " << k;
    }
    std::cout << "killed while a temporary file was open: " << during << " of 8\n";
}

}  // namespace
