// The per-user folder and the settings file: first and second run, files that
// are short, damaged or hold values that are not allowed, and writes that fail.
#include "support/frame_support.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const std::string defaults_file = "1\r\n1\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n1\r\n";

struct NineSettings {
    int v[9];
};

NineSettings current_settings()
{
    return {{fullscreen, graphicmode, musiklautsoll, soundlaut, aktplayer, forcematch3swap, playercursor, helpon,
             taskon}};
}

void expect_settings(const NineSettings& want, const std::string& why)
{
    const NineSettings got = current_settings();
    const char* names[9] = {"fullscreen", "graphicmode", "musiklautsoll", "soundlaut", "aktplayer",
                            "forcematch3swap", "playercursor", "helpon", "taskon"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got.v[i], want.v[i]) << names[i] << " for " << why;
}

class SettingsTest : public FrameTest {
protected:
    // Writes FILE as the settings file and reads it, giving what the reader said.
    std::string reports_of_loading(const std::string& file)
    {
        write_bytes(settings_file(), file);
        testing::internal::CaptureStderr();
        loadsettings();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(SettingsTest, FirstRunCreatesTheFolderAndWritesTheDefaults)
{
    start_platform();
    makepath();
    EXPECT_EQ(virginizer, 1);
    EXPECT_EQ(userpatherror, 0);
    EXPECT_TRUE(std::filesystem::is_directory(userfolder()));
    // The product name runs straight into "1.0".
    EXPECT_EQ(std::filesystem::path(userfolder()).filename(), "Tillbrook1.0");

    loadall();
    EXPECT_EQ(read_bytes(settings_file()), defaults_file);
    expect_settings({{1, 1, 280, 280, -1, 0, 1, 1, 1}}, "defaults");
    EXPECT_EQ(musiklaut, musiklautsoll);
    EXPECT_FALSE(std::filesystem::exists(settings_file() + ".tmp"));
}

TEST_F(SettingsTest, SecondRunKeepsWhatWasSaved)
{
    start_platform();
    makepath();
    loadall();
    soundlaut = 100;
    musiklautsoll = 143;
    // The current player is kept only while its slot holds a player.
    player[3] = u"Cid";
    ASSERT_EQ(saveplayer(3), 0);
    aktplayer = 3;
    playercursor = -1;
    ASSERT_TRUE(savesettings(0));
    const std::string saved = read_bytes(settings_file());
    EXPECT_EQ(saved, "1\r\n1\r\n143\r\n100\r\n3\r\n0\r\n-1\r\n1\r\n1\r\n");

    reset_frame_globals();
    makepath();
    EXPECT_EQ(virginizer, 0);
    loadall();
    EXPECT_EQ(read_bytes(settings_file()), saved);
    expect_settings({{1, 1, 143, 100, 3, 0, -1, 1, 1}}, "second run");
    EXPECT_EQ(musiklaut, 143);
}

TEST_F(SettingsTest, MissingLinesReadAsZeroAndValuesNotAllowedTakeTheirDefaults)
{
    // A missing line, or one without a number, reads as 0. A value the
    // setting cannot take gets its default: the player slot has no 0, and a
    // pointer setting of 0 could never be flipped by the options again. A
    // display mode of 0 is kept: the display's set-up raises it to the best
    // mode, as it does every mode below the best.
    struct Case {
        const char* why;
        std::string file;
        NineSettings want;
    };
    const Case cases[] = {
        {"six lines", "0\r\n3\r\n100\r\n50\r\n4\r\n1\r\n", {{0, 3, 100, 50, 4, 1, 1, 0, 0}}},
        {"seven lines", "1\r\n2\r\n280\r\n280\r\n-1\r\n0\r\n-1\r\n", {{1, 2, 280, 280, -1, 0, -1, 0, 0}}},
        {"eight lines", "1\r\n2\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n", {{1, 2, 280, 280, -1, 0, 1, 1, 0}}},
        {"four lines: no player 0", "0\r\n3\r\n100\r\n50\r\n", {{0, 3, 100, 50, -1, 0, 1, 0, 0}}},
        {"empty file", "", {{0, 0, 0, 0, -1, 0, 1, 0, 0}}},
        {"every value one past its range", "2\r\n7\r\n281\r\n-1\r\n16\r\n2\r\n0\r\n2\r\n-1\r\n",
         {{1, 1, 280, 280, -1, 0, 1, 1, 1}}},
        {"player slot 0 and mode 0", "1\r\n0\r\n280\r\n280\r\n0\r\n0\r\n1\r\n1\r\n1\r\n",
         {{1, 0, 280, 280, -1, 0, 1, 1, 1}}},
        {"lower edges", "0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n-1\r\n0\r\n0\r\n", {{0, 1, 0, 0, 1, 0, -1, 0, 0}}},
        {"upper edges", "1\r\n6\r\n280\r\n280\r\n15\r\n1\r\n1\r\n1\r\n1\r\n", {{1, 6, 280, 280, 15, 1, 1, 1, 1}}},
        {"lines without a number", "x\r\n\r\nabc\r\n-\r\n \r\n1\r\n\r\n1\r\n1\r\n",
         {{0, 0, 0, 0, -1, 1, 1, 1, 1}}},
        {"LF only, blanks, signs, trailing text", "0\n  2\n+99\n\t7\n-1\n1x\n -1\n0\n0",
         {{0, 2, 99, 7, -1, 1, -1, 0, 0}}},
        {"a huge number", "1\r\n1\r\n99999999999999\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n1\r\n",
         {{1, 1, 280, 280, -1, 0, 1, 1, 1}}},
    };
    start_platform();
    makepath();
    for (const Case& c : cases) {
        write_bytes(settings_file(), c.file);
        musiklaut = -5;
        loadsettings();
        expect_settings(c.want, c.why);
        EXPECT_EQ(musiklaut, musiklautsoll) << c.why;
    }
}

TEST_F(SettingsTest, AMissingFileInAnExistingFolderGivesTheDefaults)
{
    start_platform();
    std::filesystem::create_directories(userfolder());
    makepath();
    EXPECT_EQ(virginizer, 0);
    testing::internal::CaptureStderr();
    loadall();
    const std::string log = testing::internal::GetCapturedStderr();
    expect_settings({{1, 1, 280, 280, -1, 0, 1, 1, 1}}, "missing file");
    EXPECT_NE(log.find("settings not readable"), std::string::npos) << log;
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    start_platform();
    makepath();
    loadall();
    const std::string before = read_bytes(settings_file());
    soundlaut = 17;

    // Every byte written to /dev/full fails.
    ASSERT_EQ(symlink("/dev/full", (settings_file() + ".tmp").c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(savesettings(0));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("settings not written"), std::string::npos) << log;
    EXPECT_EQ(read_bytes(settings_file()), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(settings_file() + ".tmp")));

    // The temporary file cannot be created at all.
    std::filesystem::create_directories(settings_file() + ".tmp/inside");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(savesettings(0));
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot be created"), std::string::npos) << log;
    EXPECT_EQ(read_bytes(settings_file()), before);
    std::filesystem::remove_all(settings_file() + ".tmp");

    // The new file cannot take the old one's place.
    std::filesystem::remove(settings_file());
    std::filesystem::create_directories(settings_file() + "/inside");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(savesettings(0));
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not replace"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(settings_file() + ".tmp"));
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeFallsBackBelowTheDataFolder)
{
    // The data home is a file, so no folder can be made below it.
    write_bytes(xdg, "not a folder");
    start_platform();
    makepath();
    EXPECT_EQ(userpatherror, 1);
    EXPECT_EQ(userpath, "data/saves/");
    EXPECT_EQ(virginizer, 1);
    EXPECT_TRUE(std::filesystem::is_directory(run + "/data/saves"));
    loadall();
    EXPECT_EQ(read_bytes(run + "/data/saves/settings.txt"), defaults_file);

    reset_frame_globals();
    makepath();
    EXPECT_EQ(userpatherror, 1);
    EXPECT_EQ(virginizer, 0);
}

TEST_F(SettingsTest, SaveWithResetWritesTheDefaults)
{
    start_platform();
    makepath();
    fullscreen = 0;
    graphicmode = 4;
    aktplayer = 12;
    ASSERT_TRUE(savesettings(1));
    EXPECT_EQ(read_bytes(settings_file()), defaults_file);
    expect_settings({{1, 1, 280, 280, -1, 0, 1, 1, 1}}, "reset");
}

TEST_F(SettingsTest, FirstRunThroughTheRunnerAndSecondRunDoesNotReset)
{
    // A data folder with nothing in it: the runner refuses to start without one.
    std::filesystem::create_directories(run + "/data");
    RunResult r = run_headless(run, xdg, "--frames 3");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(read_bytes(settings_file()), defaults_file);

    // A changed file survives the next start untouched.
    const std::string changed = "0\r\n3\r\n100\r\n50\r\n-1\r\n1\r\n-1\r\n0\r\n0\r\n";
    write_bytes(settings_file(), changed);
    r = run_headless(run, xdg, "--frames 3");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(read_bytes(settings_file()), changed);
    EXPECT_EQ(state_value(r.state, "soundlaut"), 50);
    // The window, whatever the stored mode.
    EXPECT_EQ(state_value(r.state, "width"), 1024);
    EXPECT_EQ(state_value(r.state, "height"), 768);
}

TEST_F(SettingsTest, ValuesOutOfRangeKeepTheirDefaultsAndEachIsReportedOnce)
{
    // The shape found: volumes -5000 and 2147483647, display mode -7 and
    // current player 99, with LF line ends.
    const std::string file = "1\n-7\n-5000\n2147483647\n99\n0\n1\n1\n1\n";
    start_platform();
    makepath();
    const std::string log = reports_of_loading(file);
    expect_settings({{1, 1, 280, 280, -1, 0, 1, 1, 1}}, "out of range");
    EXPECT_EQ(lines_with(log, "default used"), 4) << log;
    // Each line names the file as the system spells it, the line, the value
    // read and the one used instead.
    for (const char* says : {"line 2: display mode \"-7\" replaced by 1", "line 3: music volume \"-5000\" replaced by 280",
                             "line 4: sound volume \"2147483647\" replaced by 280",
                             "line 5: current player \"99\" replaced by -1"})
        EXPECT_EQ(lines_with(log, settings_file() + " " + says), 1) << says << "\n" << log;
    EXPECT_EQ(log.find('\\'), std::string::npos) << log;
    // Reading leaves the file as it was.
    EXPECT_EQ(read_bytes(settings_file()), file);

    // A file that is short or whose values are allowed says nothing; a line
    // that holds no number reads as 0, replaced and said where 0 is not
    // allowed, like any other value.
    struct Case {
        const char* why;
        std::string file;
        int reports;
    } cases[] = {
        {"six lines", "0\r\n3\r\n100\r\n50\r\n4\r\n1\r\n", 0},
        {"empty file", "", 0},
        {"edges", "1\r\n6\r\n0\r\n280\r\n15\r\n1\r\n-1\r\n0\r\n0\r\n", 0},
        {"every value one past its range", "2\r\n7\r\n281\r\n-1\r\n16\r\n2\r\n0\r\n2\r\n-1\r\n", 9},
        {"a line without a number", "1\r\n1\r\n280\r\n280\r\nx\r\n", 1},
        {"a line without a number where 0 is allowed", "x\r\n", 0},
        {"display mode 0, written or read from a line without a number", "1\r\n0\r\n", 0},
        {"display mode 0 read from a line without a number", "1\r\nx\r\n", 0},
        {"seven lines: the pointer line present, the rest missing", "1\r\n1\r\n280\r\n280\r\n-1\r\n0\r\n0\r\n", 1},
    };
    for (const Case& c : cases) {
        const std::string said = reports_of_loading(c.file);
        EXPECT_EQ(lines_with(said, "default used"), c.reports) << c.why << "\n" << said;
    }
}

// A line is copied into its report escaped: the escape sequences and bells
// a file may hold (here one that retitles the terminal, one that clears it,
// the one-byte sequence introducer 155) reach the terminal as text, and a
// backslash of the file is doubled so the two cannot be told apart.
TEST_F(SettingsTest, AReportShowsTheLineWithItsControlCharactersEscaped)
{
    const std::string file = std::string("1\n1\n9999\x1b]0;owned\x07x\n-5\\x1B\n") + "99\x1b[2J\x1b[H\x9b" +
                             "2J\n0\n1\n1\n1\n";
    start_platform();
    makepath();
    const std::string log = reports_of_loading(file);
    expect_settings({{1, 1, 280, 280, -1, 0, 1, 1, 1}}, "escaped");
    for (const char* says : {"line 3: music volume \"9999\\x1B]0;owned\\x07x\" replaced by 280",
                             "line 4: sound volume \"-5\\\\x1B\" replaced by 280",
                             "line 5: current player \"99\\x1B[2J\\x1B[H\\x9B2J\" replaced by -1"})
        EXPECT_EQ(lines_with(log, settings_file() + " " + says), 1) << says << "\n" << log;
    // Not one control character of the file reaches the terminal, in one
    // byte or as the two bytes of UTF-8.
    for (size_t i = 0; i < log.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(log[i]);
        EXPECT_TRUE(c == '\n' || (c >= 32 && c != 127)) << "byte " << int(c) << " at " << i << "\n" << log;
        if (c == 0xC2 && i + 1 < log.size()) {
            const unsigned char d = static_cast<unsigned char>(log[i + 1]);
            EXPECT_FALSE(d >= 0x80 && d <= 0x9F) << "U+" << std::hex << int(d) << " at " << i << "\n" << log;
        }
    }
    EXPECT_EQ(read_bytes(settings_file()), file);
}

// A NUL byte ends a setting as a line end does, so a line may hold two
// settings and those after it are read from the lines above their own. The
// reports name the line a person finds in an editor and show all it holds:
// a line of control characters alone is not shown as "".
TEST_F(SettingsTest, ANulByteEndsASettingAndEachReportNamesTheLineAsTheFileHoldsIt)
{
    // The shape found: escape codes on line 4 (ended by CR LF), NUL SOH STX
    // on line 5, the pointer's 0 on line 6, a one-byte sequence introducer
    // on line 7, and a ninth line that is never read.
    const std::string file = std::string("1\n1\n280\n\x1b[2J-5000\r\n") + '\0' + "\x01\x02\n0\n\xc2\x9b" + "31m\n1\n999\n";
    start_platform();
    makepath();
    const std::string log = reports_of_loading(file);
    // Read as the lines run once the NUL has cut line 5 in two: the current
    // player from the part before the NUL, the swap from SOH STX, the
    // pointer from line 6, the help popups from line 7, the clipboard from
    // line 8.
    expect_settings({{1, 1, 280, 0, -1, 0, 1, 0, 1}}, "a NUL on line 5");
    const std::string at = settings_file() + " line ";
    const std::string says[] = {
        "protokoll: settings file holds a NUL byte: " + at +
            "5 \"\\x00\\x01\\x02\": a NUL ends a setting as a line end does, so the settings after it are read "
            "from the lines above their own",
        "protokoll: setting not allowed, default used: " + at +
            "5: current player \"\\x00\\x01\\x02\", read as \"\", replaced by -1",
        "protokoll: setting not allowed, default used: " + at + "6: pointer \"0\" replaced by 1",
    };
    std::string want;
    for (const std::string& s : says) want += s + "\n";
    EXPECT_EQ(log, want);

    // Each report shows the whole of its line, never trimmed to nothing, the
    // part a setting was read from when a NUL cut the line, and no more than
    // 24 characters of either. A NUL that ends the ninth setting moves none,
    // nor do NULs at the very end of the file, which show all the same. A
    // CR shows where the line holds one, a CR alone too; the CR of a CR LF
    // line end after a value does not.
    const std::string refused = "protokoll: setting not allowed, default used: " + at;
    struct Case {
        const char* why;
        std::string file;
        std::string says;   // every report
    } cases[] = {
        {"control characters alone", "1\n1\n280\n280\n\x01\x1b\x7f\n",
         refused + "5: current player \"\\x01\\x1B\\x7F\" replaced by -1\n"},
        {"blanks around a value", "1\n  -7 \t\n", refused + "2: display mode \"  -7 \\x09\" replaced by 1\n"},
        {"a NUL after the value", std::string("1\n-7") + '\0' + "x\n1\n",
         "protokoll: settings file holds a NUL byte: " + at +
             "2 \"-7\\x00x\": a NUL ends a setting as a line end does, so the settings after it are read from the "
             "lines above their own\n" +
             refused + "2: display mode \"-7\\x00x\", read as \"-7\", replaced by 1\n"},
        {"a long line", "1\n-7" + std::string(40, 'x') + "\n",
         refused + "2: display mode \"-7xxxxxxxxxxxxxxxxxxxxxx...\" replaced by 1\n"},
        {"a NUL ending the ninth setting", std::string("1\n1\n280\n280\n-1\n0\n1\n1\n7") + '\0' + "1\n",
         refused + "9: task clipboard \"7\\x00" "1\", read as \"7\", replaced by 1\n"},
        {"a NUL ending the file", std::string("5") + '\0', refused + "1: fullscreen \"5\\x00\", read as \"5\", replaced by 1\n"},
        {"three NULs ending the file after the ninth setting",
         std::string("1\n1\n280\n280\n-1\n0\n1\n1\n7") + '\0' + '\0' + '\0',
         refused + "9: task clipboard \"7\\x00\\x00\\x00\", read as \"7\", replaced by 1\n"},
        {"two NULs ending the file, the second setting read after the first",
         std::string("1\n-7") + '\0' + '\0',
         "protokoll: settings file holds a NUL byte: " + at +
             "2 \"-7\\x00\\x00\": a NUL ends a setting as a line end does, so the settings after it are read from "
             "the lines above their own\n" +
             refused + "2: display mode \"-7\\x00\\x00\", read as \"-7\", replaced by 1\n"},
        {"a line holding only a CR", "1\n1\n280\n280\n\r\n",
         refused + "5: current player \"\\x0D\", read as \"\", replaced by -1\n"},
        {"a CR inside a value", "1\n-7\r5\n", refused + "2: display mode \"-7\\x0D5\", read as \"-75\", replaced by 1\n"},
        {"CR LF line ends", "1\r\n-7\r\n", refused + "2: display mode \"-7\" replaced by 1\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(reports_of_loading(c.file), c.says) << c.why;
}

// A display mode of 0 in the file is read as it stands, without a word;
// the display's set-up raises it to the best mode the desktop offers.
TEST_F(SettingsTest, ADisplayModeOf0IsRaisedToTheBestModeWithoutAReport)
{
    struct Case {
        int dw, best, width;
    } cases[] = {{1366, 1, 1366}, {1280, 2, 1280}, {1024, 3, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dw);
        std::filesystem::create_directories(userfolder());
        write_bytes(settings_file(), "1\r\n0\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n1\r\n");
        testing::internal::CaptureStderr();
        start_game(c.dw, 768);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines_with(log, "setting not allowed"), 0) << log;
        EXPECT_EQ(bestgraphicmode, c.best);
        EXPECT_EQ(fullscreen, 1);
        EXPECT_EQ(graphicmode, c.best);
        EXPECT_EQ(width, c.width);
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, TheFallbackFolderIsReportedInOneLineWithWhereAndWhy)
{
    // The data home is a file, so no folder can be made below it.
    write_bytes(xdg, "not a folder");
    start_platform();
    testing::internal::CaptureStderr();
    makepath();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(userpatherror, 1);
    EXPECT_EQ(lines_with(log, "per-user folder"), 1) << log;
    const std::string line = log.substr(log.find("per-user folder"));
    EXPECT_NE(line.find(userfolder() + "/ cannot be used"), std::string::npos) << log;
    EXPECT_NE(line.find(xdg + " is a file, not a folder"), std::string::npos) << log;
    EXPECT_NE(line.find("keeps its files in " + run + "/data/saves instead"), std::string::npos) << log;
    EXPECT_EQ(read_bytes(xdg), "not a folder");

    // Where the wanted folder itself is a file.
    reset_frame_globals();
    std::filesystem::remove(xdg);
    write_bytes(userfolder(), "mine");
    testing::internal::CaptureStderr();
    makepath();
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(userpatherror, 1);
    EXPECT_NE(again.find(userfolder() + " is a file, not a folder"), std::string::npos) << again;
    EXPECT_EQ(read_bytes(userfolder()), "mine");

    // A folder that can be used says nothing of the kind.
    reset_frame_globals();
    std::filesystem::remove(userfolder());
    testing::internal::CaptureStderr();
    makepath();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("per-user folder"), std::string::npos);
    EXPECT_EQ(userpatherror, 0);
    EXPECT_EQ(userpath, userfolder() + "/");
}

// The game started as a user the system does not know, with the given
// environment: no home at all, or a home the user may not write in. It keeps
// its files below the data folder and says why in one line, instead of
// keeping them below wherever it was started or nowhere.
//
// The stranger starts a copy of the runner in the test's own folder: the
// build's may lie where only its owner may pass (a clone below a home of mode
// 700, as a root user's in a container is).
TEST_F(SettingsTest, WithNoHomeOrOneThatCannotBeWrittenTheFallbackIsUsedAndSaid)
{
    namespace fs = std::filesystem;
    const uid_t stranger = 54321;
    if (getuid() != 0) GTEST_SKIP() << "needs to start the game as a user the system does not know";
    if (getpwuid(stranger)) GTEST_SKIP() << "user " << stranger << " exists here";
    chmod(root.c_str(), 0755);
    chmod(run.c_str(), 0777);
    for (fs::path above = fs::path(root).parent_path();; above = above.parent_path()) {
        struct stat st;
        if (stat(above.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH))
            GTEST_SKIP() << "a user the system does not know may not pass " << above
                         << ", so no copy of the runner can be put where one could start it";
        if (above == above.root_path()) break;
    }
    const std::string bin = root + "/bin", runner = bin + "/tillbrook-headless";
    std::error_code failed;
    fs::create_directories(bin, failed);
    if (!failed) fs::copy_file(TILLBROOK_HEADLESS, runner, failed);
    if (failed) GTEST_SKIP() << "no copy of the runner could be made in " << bin << ": " << failed.message();
    chmod(bin.c_str(), 0755);
    chmod(runner.c_str(), 0755);
    const std::string home = root + "/home";   // root's, so the stranger may not write in it
    std::filesystem::create_directories(home);
    chmod(home.c_str(), 0755);
    struct Case {
        const char* why;
        std::string env;   // "" none at all
        std::string says;
    } cases[] = {
        {"no home", "", "the per-user folder cannot be used (no home folder is known"},
        {"a home that cannot be written", "HOME=" + home,
         home + "/.local/share/Quillmarsh/Tillbrook1.0/ cannot be used (this user may not write in " + home + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An empty data folder the stranger may write in: the runner needs one
        // to start, and the fallback keeps its files below it.
        std::filesystem::remove_all(run + "/data");
        std::filesystem::create_directories(run + "/data");
        chmod((run + "/data").c_str(), 0777);
        const std::string err = root + "/stderr.txt";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || dup2(fd, 2) < 0 || chdir(run.c_str()) != 0 || setgroups(0, nullptr) != 0 ||
                setgid(stranger) != 0 || setuid(stranger) != 0)
                _exit(97);
            char* const argv[] = {const_cast<char*>(runner.c_str()), const_cast<char*>("--frames"),
                                  const_cast<char*>("3"), nullptr};
            char* const none[] = {nullptr};
            char* const with_home[] = {const_cast<char*>(c.env.c_str()), nullptr};
            execve(runner.c_str(), argv, c.env.empty() ? none : with_home);
            const std::string why = runner + " cannot be started: " + std::strerror(errno) + "\n";
            if (write(2, why.data(), why.size()) < 0) _exit(99);
            _exit(98);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string log = read_bytes(err);
        ASSERT_TRUE(WIFEXITED(status)) << log;
        EXPECT_EQ(WEXITSTATUS(status), 0) << log;
        EXPECT_EQ(lines_with(log, "per-user folder"), 1) << log;
        EXPECT_EQ(lines_with(log, c.says), 1) << log;
        EXPECT_EQ(lines_with(log, "; the game keeps its files in data/saves instead"), 1) << log;
        EXPECT_EQ(read_bytes(run + "/data/saves/settings.txt"), defaults_file);
        EXPECT_FALSE(std::filesystem::exists(run + "/Quillmarsh"));
        EXPECT_FALSE(std::filesystem::exists(home + "/.local"));
    }
}

TEST_F(SettingsTest, SavesKilledHalfWayLeaveNoTemporaryFilesAfterTheNextStart)
{
    start_platform();
    makepath();
    loadall();
    const std::string folder = userfolder() + "/";
    const std::string settings = read_bytes(settings_file());
    const std::string profile = read_bytes(folder + "players3.ppp");
    // What a save killed between writing and renaming leaves, and a file of
    // the player's own that only looks like one.
    for (const char* name : {"settings.txt.tmp", "players3.ppp.tmp", "players15.ppp.tmp", "besttimes.ppp.tmp"})
        write_bytes(folder + name, "half a save");
    write_bytes(folder + "notes.tmp", "mine");

    reset_frame_globals();
    testing::internal::CaptureStderr();
    makepath();
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* name : {"settings.txt.tmp", "players3.ppp.tmp", "players15.ppp.tmp", "besttimes.ppp.tmp"}) {
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
        EXPECT_EQ(lines_with(log, "unfinished save removed: " + folder + name), 1) << log;
    }
    EXPECT_EQ(read_bytes(folder + "notes.tmp"), "mine");
    EXPECT_EQ(read_bytes(settings_file()), settings);
    EXPECT_EQ(read_bytes(folder + "players3.ppp"), profile);
}

}  // namespace
