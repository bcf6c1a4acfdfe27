// The intro pages: the splash configuration as the game reads it (page
// counting, untrimmed values, the limits of its tables, a missing file or
// something in its place that is no file) and
// the pages as they run in the frame loop: timed, skipped by a key but not
// by a click, F3, and the close box.
#include "support/frame_support.h"

#include <sys/stat.h>

#include "frontend/intro.h"

namespace {

class IntroTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        clear();
    }
    // A fresh start's globals, for one more case in the same folder.
    void clear()
    {
        reset_frame_globals();
        for (int i = 0; i < 7; ++i) {
            logopath[i].clear();
            introframes[i] = introskip[i] = 0;
        }
        intropages = intropage = introrun = introconfigfound = cheatenabled = 0;
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) oneframe();
    }
};

struct ConfigCase {
    const char* name;
    const char* config;
    int pages;                 // intropages
    std::vector<int> times;    // introframes of pages 1..
    std::vector<int> skips;    // introskip of pages 1..
};

TEST_F(IntroTest, ReadsTheSplashConfiguration)
{
    const ConfigCase cases[] = {
        {"two pages, CR LF", "#### note\r\npage 1\r\nfile a.png\r\ntime 100\r\nskip true\r\n;---\r\nfile b.png\r\ntime 7\r\n",
         2, {100, 7}, {1, 0}},
        {"none pages do not count", "file a.png\ntime 10\n;---\nfile none\ntime 10\n", 1, {10, 10}, {0, 0}},
        {"a none page before a picture page is still shown by number",
         "file a.png\ntime 10\n;---\nfile none\ntime 10\n;---\nfile c.png\ntime 10\n", 2, {10, 10, 10}, {0, 0, 0}},
        {"a last ;--- starts a page that counts", "file a.png\ntime 10\nskip true\n;---\n", 2, {10, introdefaultframes},
         {1, 0}},
        {"only exactly true skips", "file a\ntime 10\nskip True\n;---\nfile b\ntime 10\nskip  true\n;---\nfile c\nskip true\n",
         3, {10, 10, 0}, {0, 0, 1}},
        {"signs, blanks and digits up to the first other character",
         "file a\ntime  +42x7\n;---\nfile b\ntime -3\nskip true\n;---\nfile c\ntime xyz\nskip true\n", 3, {42, -3, 0},
         {0, 1, 1}},
        {"a page that could never end gets a default time", "file a\ntime 0\n;---\nfile b\ntime -5\n;---\nfile c\n", 3,
         {introdefaultframes, introdefaultframes, introdefaultframes}, {0, 0, 0}},
        {"keys are four characters and case counts", "FILE a\nfile b\ntimes 12\nTime 13\n", 1, {12}, {0}},
    };
    start_platform();
    for (const ConfigCase& c : cases) {
        clear();
        write_splash(run, c.config);
        readintrosettings();
        EXPECT_EQ(introconfigfound, 1) << c.name;
        EXPECT_EQ(intropages, c.pages) << c.name;
        for (size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_EQ(introframes[i + 1], c.times[i]) << c.name << ", page " << i + 1;
            EXPECT_EQ(introskip[i + 1], c.skips[i]) << c.name << ", page " << i + 1;
        }
    }
    // The value is taken as it stands, from the sixth character on.
    clear();
    write_splash(run, "file  spaced name.png \n");
    readintrosettings();
    EXPECT_EQ(logopath[1], " spaced name.png ");
}

TEST_F(IntroTest, NoMoreThanSixPagesAndTwentyNineLines)
{
    start_platform();
    // Nine pages: the lines after the sixth page are ignored.
    std::string config;
    for (int p = 1; p <= 9; ++p) config += "file p" + std::to_string(p) + "\ntime " + std::to_string(p) + "\n;---\n";
    write_splash(run, config);
    readintrosettings();
    EXPECT_EQ(intropages, 6);
    EXPECT_EQ(logopath[6], "p6");
    EXPECT_EQ(introframes[6], 6);

    // Line 30 and after are not read.
    clear();
    std::string lines;
    for (int i = 1; i <= 28; ++i) lines += "page 1\n";
    lines += "time 9\ntime 99\n";
    write_splash(run, lines);
    readintrosettings();
    EXPECT_EQ(introframes[1], 9);
}

// Without the file the loading screen comes at once, without a word; with
// something in its place that is no file (a folder, a FIFO, a link round in
// a loop or to nowhere) the same, said in one line, and reading it never
// waits.
TEST_F(IntroTest, WithoutTheFileTheLoadingScreenComesAtOnce)
{
    namespace fs = std::filesystem;
    const std::string path = run + "/data/branding/splashconfig.txt";
    fs::create_directories(run + "/data/branding");
    struct Case {
        const char* why;
        void (*make)(const std::string& path);
        bool said;
    } cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, true},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }, true},
        {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }, true},
        {"a link to nowhere", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        clear();
        c.make(path);
        testing::internal::CaptureStderr();
        alarm(20);
        start_game();
        alarm(0);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(introconfigfound, 0);
        EXPECT_EQ(intropages, 0);
        EXPECT_EQ(show, loadd);
        EXPECT_EQ(lines_with(log, "protokoll: splash configuration cannot be read, no intro pages: "
                                  "data/branding/splashconfig.txt"),
                  c.said ? 1 : 0)
            << log;
        EXPECT_EQ(lines_with(log, "splashconfig"), c.said ? 1 : 0) << log;
        oneframe();
        EXPECT_EQ(loadrunreal, 1);
        std::error_code ec;
        fs::remove_all(path, ec);
    }
}

TEST_F(IntroTest, PagesRunTheirTimeAndFadeIntoTheNext)
{
    write_splash(run, "file a.png\ntime 30\n;---\nfile b.png\ntime 40\n");
    start_game();
    EXPECT_EQ(intropages, 2);
    frames(29);
    EXPECT_EQ(fade, in);
    oneframe();   // frame 30: page 1 ends
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeparam1, 2);
    frames(16);
    EXPECT_EQ(intropage, 1) << "still fading out at frame 46";
    oneframe();   // frame 47
    EXPECT_EQ(intropage, 2);
    EXPECT_EQ(introrun, 1);
    frames(39);   // frame 86: page 2 ends, the last page
    EXPECT_EQ(introrun, 40);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, loadd);
    frames(17);
    EXPECT_EQ(show, loadd);
    EXPECT_EQ(frame, 103);
}

TEST_F(IntroTest, EscapeEnterOrSpaceSkipButAClickDoesNot)
{
    for (int key : {27, 13, 32}) {
        clear();
        write_splash(run, "file a.png\ntime 500\nskip true\n;---\nfile b.png\ntime 500\n");
        start_game();
        frames(2);
        // A click before the first menu is not even sampled.
        InjectMouseMove(683, 384);
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
        EXPECT_EQ(fade, in) << "a click does not skip";
        // A key skips, already during the fade-in.
        InjectKey(key, true);
        oneframe();
        InjectKey(key, false);
        EXPECT_EQ(fade, out) << "key " << key;
        EXPECT_EQ(fadeparam1, 2);
        frames(20);
        EXPECT_EQ(intropage, 2);
        // Page 2 may not be skipped.
        InjectKey(key, true);
        frames(3);
        InjectKey(key, false);
        EXPECT_EQ(fade, in) << "key " << key;
        release_frame_objects();
        PlatformShutdown();
    }
}

TEST_F(IntroTest, AKeyDuringTheFadeOutChangesNothing)
{
    write_splash(run, "file a.png\ntime 20\nskip true\n;---\nfile b.png\ntime 500\nskip true\n");
    start_game();
    frames(25);   // page 1 ended by time in frame 20
    InjectKey(32, true);
    frames(5);
    InjectKey(32, false);
    EXPECT_EQ(intropage, 1);
    frames(7);   // frame 37: page 2's first frame
    EXPECT_EQ(intropage, 2);
    EXPECT_EQ(fade, in);
}

TEST_F(IntroTest, HoldingF3EnablesTheDeveloperKeys)
{
    write_splash(run);
    start_game();
    frames(10);
    EXPECT_EQ(cheatenabled, 0);
    InjectKey(114, true);
    oneframe();
    InjectKey(114, false);
    frames(3);
    EXPECT_EQ(cheatenabled, 1);
}

TEST_F(IntroTest, TheCloseBoxOnTheIntroOrLoadingScreenEndsTheGameAfterSavingTheSettings)
{
    for (int where : {intro, loadd}) {
        clear();
        write_splash(run, "file a.png\ntime 20\n");
        start_game();
        frames(where == intro ? 5 : 60);
        ASSERT_EQ(show, where);
        soundlaut = 123;
        InjectClose();
        oneframe();
        EXPECT_EQ(close_, 1) << where;
        EXPECT_NE(read_bytes(settings_file()).find("\r\n123\r\n"), std::string::npos) << where;
        release_frame_objects();
        PlatformShutdown();
    }
}

}  // namespace
