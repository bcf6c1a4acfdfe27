// Where the game finds its data: beside the program (a build), else in the
// share folder of the prefix it is installed into, whatever folder it was
// started from; without data it says where it looked and stops before it
// opens a window or touches the player's files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/tillbrook.h"
#include "platform/platform.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_temp_dir("datafolder");
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Runs a shell command line in `root`; its status, and stderr in `errors`.
    int run(const std::string& line, std::string& errors)
    {
        const std::string err = root + "/stderr.txt";
        const int rc = std::system(("cd / && " + line + " 2> '" + err + "' > /dev/null").c_str());
        errors = read_bytes(err);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }

    std::string root;
};

TEST_F(DataFolderTest, BesideTheProgramFirstThenTheSharedFolderOfItsPrefix)
{
    const std::string build = root + "/build", prefix = root + "/usr";
    fs::create_directories(build + "/data/ui");
    fs::create_directories(prefix + "/bin");
    fs::create_directories(prefix + "/share/tillbrook/data");
    fs::create_directories(root + "/both/bin/data");
    fs::create_directories(root + "/both/share/tillbrook/data");
    fs::create_directories(root + "/none/bin");
    write_bytes(root + "/plainfile/bin/data", "a file, not a folder");

    const struct {
        std::string program;
        std::string found;
    } cases[] = {
        {build, build},
        {build + "/", build},
        {prefix + "/bin/", prefix + "/share/tillbrook"},
        {prefix + "/bin", prefix + "/share/tillbrook"},
        {prefix + "/bin/../bin", prefix + "/share/tillbrook"},
        {root + "/both/bin", root + "/both/bin"},
        {root + "/none/bin", ""},
        {root + "/plainfile/bin", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string looked;
        const std::string found = finddatafolder(c.program, looked);
        EXPECT_EQ(fs::path(found).lexically_normal(), fs::path(c.found).lexically_normal()) << c.program;
        if (c.found.empty()) {
            EXPECT_FALSE(looked.empty()) << c.program;
        }
    }

    std::string looked;
    EXPECT_EQ(finddatafolder(root + "/none/bin", looked), "");
    EXPECT_EQ(looked, root + "/none/bin/data and " + root + "/none/share/tillbrook/data");
}

TEST_F(DataFolderTest, TheProgramsFolderIsWhereItsFileLies)
{
    // The tests are built into the build folder, whatever folder runs them.
    EXPECT_EQ(fs::canonical(ProgramFolder()), fs::canonical(TILLBROOK_BUILD_DIR));
}

TEST_F(DataFolderTest, WithoutDataTheGameSaysWhereItLookedAndStopsBeforeItsWindow)
{
    // A copy of the game in a folder with no data beside it or above it.
    fs::create_directories(root + "/bin");
    fs::copy_file(TILLBROOK_GAME, root + "/bin/tillbrook");
    fs::create_directories(root + "/xdg");
    std::string errors;
    const int rc = run("XDG_DATA_HOME='" + root + "/xdg' '" + root + "/bin/tillbrook'", errors);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(errors, "tillbrook: no game data found; looked for " + root + "/bin/data and " + root +
                          "/share/tillbrook/data\n");
    EXPECT_TRUE(fs::is_empty(root + "/xdg")) << "the per-user folder was made";
}

TEST_F(DataFolderTest, WithNoDisplayTheGameSaysSoAndStopsAtOnce)
{
    // Over a remote shell without a window system, or in a container: no
    // display, and no video driver asked for. Without the check the game
    // would play into nothing until killed (the timeout's 124).
    fs::create_directories(root + "/xdg");
    std::string errors;
    const int rc = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" + root +
                           "/xdg' SDL_AUDIODRIVER=dummy timeout 30 '" TILLBROOK_GAME "'",
                       errors);
    EXPECT_EQ(rc, 1) << errors;
    const std::string said = "found no display to open the window on; start the game from a desktop session";
    const size_t at = errors.find(said);
    ASSERT_NE(at, std::string::npos) << errors;
    EXPECT_EQ(errors.find(said, at + 1), std::string::npos) << "said once: " << errors;
    EXPECT_TRUE(fs::is_empty(root + "/xdg")) << "nothing of the player's was touched";
}

TEST_F(DataFolderTest, TheInstalledGameFindsItsDataFromAnyFolder)
{
    const std::string prefix = root + "/prefix";
    std::string errors;
    ASSERT_EQ(run("'" TILLBROOK_CMAKE "' --install '" TILLBROOK_BUILD_DIR "' --prefix '" + prefix + "'", errors), 0)
        << errors;
    EXPECT_TRUE(fs::is_regular_file(prefix + "/bin/tillbrook"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/tillbrook/data/levelz/board-001-1.lvl"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/tillbrook/data/branding/splashconfig.txt"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/tillbrook/icon32.ico"));
    EXPECT_FALSE(fs::exists(prefix + "/bin/data"));

    // Started from the root folder, the game is still running two seconds
    // later (the timeout ends it) and read every file it asked for.
    const int rc = run("XDG_DATA_HOME='" + root + "/xdg' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 2 '" +
                           prefix + "/bin/tillbrook'",
                       errors);
    EXPECT_EQ(rc, 124) << errors;
    // A complete install holds every file the game asks for: nothing is
    // reported missing.
    std::string line;
    for (size_t at = 0; at < errors.size(); at += line.size() + 1) {
        line = errors.substr(at, errors.find('\n', at) - at);
        EXPECT_EQ(line.find("cannot be opened"), std::string::npos) << line;
    }
    EXPECT_TRUE(fs::is_regular_file(root + "/xdg/Quillmarsh/Tillbrook1.0/settings.txt"));
}

}  // namespace
