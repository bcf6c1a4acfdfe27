// Tests of the file layer: line reading, little-endian records, short files,
// the case-blind path resolver, failed writes and the per-user folder. Every
// test works on small real files in a fresh temporary folder.

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/i_file.h"
#include "platform/i_internal.h"   // I_ReadWholeFile
#include "platform/i_system.h"

namespace {

// A fresh temporary folder as base_dir for one test; the configuration is
// put back afterwards.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = platform_config;
        char tmpl[] = "/tmp/tillbrook-file-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        platform_config.base_dir = root_;
    }
    void TearDown() override
    {
        platform_config = saved_;
        std::string cmd = "rm -rf '" + root_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    std::string Abs(const std::string& rel) const { return root_ + "/" + rel; }

    void Put(const std::string& rel, const std::string& bytes) const
    {
        std::ofstream f(Abs(rel), std::ios::binary);
        f.write(bytes.data(), std::streamsize(bytes.size()));
        ASSERT_TRUE(f.good()) << rel;
    }

    void MakeDir(const std::string& rel) const { ASSERT_EQ(mkdir(Abs(rel).c_str(), 0777), 0) << rel; }

    std::string Bytes(const std::string& rel) const
    {
        std::ifstream f(Abs(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> Entries(const std::string& rel) const
    {
        std::vector<std::string> names;
        DIR* d = opendir(Abs(rel).c_str());
        if (!d)
            return names;
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                names.push_back(n);
        }
        closedir(d);
        return names;
    }

    PlatformConfig saved_;
    std::string root_;
};

String U(const char* s)
{
    return ToString16(s);
}

// ---- ReadLine and Eof ----

TEST_F(FileTest, ReadLineOverOneFixture)
{
    // CR LF, LF, a NUL in mid-line, a CR in mid-line, a last line without LF.
    static const char fixture[] = "one\r\ntwo\nth\0ree\r\nfo\rur\n\r\nlast";
    Put("lines.txt", std::string(fixture, sizeof fixture - 1));
    // What ended each line: a line feed, a NUL or the end of the file.
    struct Step {
        const char* line;
        int eof_after;
        int ended_by;
    };
    const Step steps[] = {
        {"one", 0, '\n'}, {"two", 0, '\n'}, {"th", 0, 0}, {"ree", 0, '\n'}, {"four", 0, '\n'}, {"", 0, '\n'},
        {"last", 1, -1}, {"", 1, -1}, {"", 1, -1},
    };
    TStream s = ReadFile("lines.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(Eof(s), 0);
    EXPECT_EQ(LineEnd(s), -1) << "no line read yet";
    for (const Step& st : steps) {
        EXPECT_EQ(ReadLine(s), U(st.line)) << "expected " << st.line;
        EXPECT_EQ(Eof(s), st.eof_after) << "after " << st.line;
        EXPECT_EQ(LineEnd(s), st.ended_by) << "after " << st.line;
    }
    CloseFile(s);
}

TEST_F(FileTest, ReadLineEdgeFiles)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;   // every line before the end
    };
    const Case cases[] = {
        {"", {}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {std::string("x\0", 2), {"x"}},
        {std::string("\0\0y", 3), {"", "", "y"}},
        {"\r\r\r", {""}},
        {"\xe9t\xe9\r\n", {"\xe9t\xe9"}},
        {std::string(100000, 'k') + "\nz", {std::string(100000, 'k'), "z"}},
    };
    for (const Case& c : cases) {
        Put("edge.txt", c.bytes);
        TStream s = ReadFile("edge.txt");
        ASSERT_TRUE(s);
        for (const std::string& want : c.lines) {
            EXPECT_EQ(Eof(s), 0);
            EXPECT_EQ(ToLatin1(ReadLine(s)), want);
        }
        EXPECT_EQ(Eof(s), 1) << c.lines.size() << " lines";
        EXPECT_EQ(ReadLine(s), String());
        EXPECT_EQ(Eof(s), 1);
        CloseFile(s);
    }
}

TEST_F(FileTest, WriteLineEndsWithCrLf)
{
    TStream s = WriteFile("settings.txt");
    ASSERT_TRUE(s);
    for (int v : {1, 280, -1})
        WriteLine(s, Str(v));
    WriteLine(s, String());
    CloseFile(s);
    EXPECT_TRUE(StreamOk(s));
    EXPECT_EQ(Bytes("settings.txt"), "1\r\n280\r\n-1\r\n\r\n");

    TStream r = ReadFile("settings.txt");
    ASSERT_TRUE(r);
    for (const char* want : {"1", "280", "-1", "", "", ""})
        EXPECT_EQ(ReadLine(r), U(want));
}

// ---- little-endian integers and fixed strings ----

TEST_F(FileTest, IntsAreFourLittleEndianBytes)
{
    struct Case {
        int v;
        const char* bytes;
    };
    const Case cases[] = {
        {0, "\x00\x00\x00\x00"},
        {1, "\x01\x00\x00\x00"},
        {-1, "\xff\xff\xff\xff"},
        {0x12345678, "\x78\x56\x34\x12"},
        {INT_MAX, "\xff\xff\xff\x7f"},
        {INT_MIN, "\x00\x00\x00\x80"},
        {-9999, "\xf1\xd8\xff\xff"},
    };
    std::string expected;
    TStream s = WriteFile("ints.bin");
    ASSERT_TRUE(s);
    for (const Case& c : cases) {
        WriteInt(s, c.v);
        expected.append(c.bytes, 4);
    }
    CloseFile(s);
    ASSERT_TRUE(StreamOk(s));
    EXPECT_EQ(Bytes("ints.bin"), expected);

    TStream r = ReadFile("ints.bin");
    ASSERT_TRUE(r);
    for (const Case& c : cases)
        EXPECT_EQ(ReadInt(r), c.v);
    EXPECT_EQ(Eof(r), 1);
    EXPECT_FALSE(ReadShort(r));
}

TEST_F(FileTest, SixteenByteRecordRoundTrip)
{
    // One time and a name padded with spaces to twelve bytes, as the
    // best-times file holds them.
    String pad(12, u' ');
    String name = U("Ann") + String(9, u' ');
    TStream s = WriteFile("rec.ppp");
    ASSERT_TRUE(s);
    WriteInt(s, -1);
    WriteString(s, pad);
    WriteInt(s, 4711);
    WriteString(s, name);
    CloseFile(s);
    ASSERT_TRUE(StreamOk(s));
    std::string bytes = Bytes("rec.ppp");
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("\xff\xff\xff\xff") + std::string(12, ' '));
    EXPECT_EQ(bytes.substr(16, 16), std::string("\x67\x12\x00\x00" "Ann", 7) + std::string(9, ' '));

    TStream r = ReadFile("rec.ppp");
    ASSERT_TRUE(r);
    EXPECT_EQ(ReadInt(r), -1);
    EXPECT_EQ(ReadString(r, 12), pad);
    EXPECT_EQ(ReadInt(r), 4711);
    String got = ReadString(r, 12);
    EXPECT_EQ(got, name);
    EXPECT_EQ(Trim(got), U("Ann"));
    EXPECT_FALSE(ReadShort(r));
    EXPECT_EQ(Eof(r), 1);
}

TEST_F(FileTest, StringsKeepLowEightBits)
{
    String text = {u'A', char16_t(0xE9), char16_t(0x1E9), char16_t(0x100), char16_t(0xFF)};
    TStream s = WriteFile("name.bin");
    ASSERT_TRUE(s);
    WriteString(s, text);
    CloseFile(s);
    EXPECT_EQ(Bytes("name.bin"), std::string("A\xe9\xe9\x00\xff", 5));

    TStream r = ReadFile("name.bin");
    ASSERT_TRUE(r);
    String back = ReadString(r, 5);
    EXPECT_EQ(back, (String{u'A', char16_t(0xE9), char16_t(0xE9), char16_t(0), char16_t(0xFF)}));
    EXPECT_EQ(ReadString(r, 0), String());
    EXPECT_EQ(ReadString(r, -3), String());
    EXPECT_FALSE(ReadShort(r));
}

// ---- short files ----

TEST_F(FileTest, ReadsPastTheEndAreMarkedNotFatal)
{
    Put("short.lvl", std::string("\x05\x00\x00\x00\x34\x12", 6));
    TStream s = ReadFile("short.lvl");
    ASSERT_TRUE(s);
    EXPECT_EQ(ReadInt(s), 5);
    EXPECT_FALSE(ReadShort(s));
    EXPECT_EQ(ReadInt(s), 0x1234);   // the two bytes there are, zero-filled
    EXPECT_TRUE(ReadShort(s));
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(ReadInt(s), 0);
    EXPECT_TRUE(ReadShort(s));
    EXPECT_EQ(ReadString(s, 12), String());
    EXPECT_EQ(ReadLine(s), String());
    EXPECT_EQ(Eof(s), 1);
}

TEST_F(FileTest, DamagedLengthReadsOnlyWhatIsThere)
{
    // A name length field far beyond the file: only the bytes present come back.
    Put("p.ppp", std::string("\xff\xff\xff\x7f" "Bob", 7));
    TStream s = ReadFile("p.ppp");
    ASSERT_TRUE(s);
    int n = ReadInt(s);
    EXPECT_EQ(n, INT_MAX);
    EXPECT_EQ(ReadString(s, n), U("Bob"));
    EXPECT_TRUE(ReadShort(s));
}

TEST_F(FileTest, ExactSizeFileIsNotShort)
{
    Put("exact.bin", std::string(1204, '\0'));
    TStream s = ReadFile("exact.bin");
    ASSERT_TRUE(s);
    for (int i = 0; i < 301; ++i)
        ReadInt(s);
    EXPECT_FALSE(ReadShort(s));
    EXPECT_EQ(Eof(s), 1);
    ReadInt(s);
    EXPECT_TRUE(ReadShort(s));
}

TEST_F(FileTest, NullAndClosedStreamsAreHarmless)
{
    TStream none = ReadFile("no/such/file.txt");
    EXPECT_FALSE(none);
    EXPECT_EQ(ReadInt(none), 0);
    EXPECT_EQ(ReadLine(none), String());
    EXPECT_EQ(ReadString(none, 4), String());
    EXPECT_EQ(Eof(none), 1);
    EXPECT_FALSE(StreamOk(none));
    WriteInt(none, 3);
    CloseFile(none);

    Put("a.txt", "abc\n");
    TStream s = ReadFile("a.txt");
    ASSERT_TRUE(s);
    CloseFile(s);
    CloseFile(s);   // twice is fine
    EXPECT_EQ(ReadLine(s), String());
    EXPECT_EQ(Eof(s), 1);

    MakeDir("folder");
    EXPECT_FALSE(ReadFile("folder"));   // a folder is no file
}

// ---- path resolver ----

TEST_F(FileTest, ResolverMatchesSeparatorsAndCase)
{
    MakeDir("Data");
    MakeDir("Data/UI");
    MakeDir("Data/ui2");
    MakeDir("Data/texts");
    MakeDir("Data/levelz");
    Put("Data/UI/cursor.PNG", "c");
    Put("Data/texts/ftext.png", "f");
    Put("Data/levelz/board-007-2.lvl", "b");
    Put("Data/levelz/Same.txt", "upper");
    Put("Data/levelz/same.txt", "lower");

    struct Case {
        const char* path;
        const char* real;   // below the temp root
    };
    const Case cases[] = {
        {"data\\UI\\cursor.png", "Data/UI/cursor.PNG"},
        {"DATA/ui/CURSOR.png", "Data/UI/cursor.PNG"},
        {"data\\/texts/ftext.png", "Data/texts/ftext.png"},
        {"data\\\\/texts//\\ftext.png", "Data/texts/ftext.png"},
        {"data\\levelz/board-007-2.lvl", "Data/levelz/board-007-2.lvl"},
        {"Data/levelz/BOARD-007-2.LVL", "Data/levelz/board-007-2.lvl"},
        {"data\\UI\\", "Data/UI"},
        {"data\\levelz\\same.txt", "Data/levelz/same.txt"},   // exact name first
        {"data\\levelz\\Same.txt", "Data/levelz/Same.txt"},
        {"data\\levelz\\SAME.TXT", "Data/levelz/Same.txt"},   // else the smallest match
        {"data\\missing\\Deep\\x.png", "Data/missing/Deep/x.png"},
        {"data\\UI\\nothing.png", "Data/UI/nothing.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath(c.path), Abs(c.real)) << c.path;
    }
    for (const char* p : {"DATA\\ui\\Cursor.png", "data\\/TEXTS/FText.PNG", "data\\levelz/board-007-2.LVL"}) {
        TStream s = ReadFile(p);
        EXPECT_TRUE(s) << p;
        EXPECT_TRUE(FileExists(p)) << p;
    }
    EXPECT_FALSE(ReadFile("data\\levelz/board-007-3.lvl"));
    EXPECT_FALSE(FileExists("data\\levelz/board-007-3.lvl"));
    EXPECT_FALSE(FileExists("data\\ui"));   // a folder, not a file

    // Absolute paths resolve from "/" whatever the base folder.
    platform_config.base_dir = "/nonexistent-base";
    EXPECT_EQ(ResolvePath(Abs("DATA\\ui\\Cursor.png")), Abs("Data/UI/cursor.PNG"));
}

TEST_F(FileTest, FileCreatedThroughWrongCaseFolderIsSeenAtOnce)
{
    MakeDir("Data");
    MakeDir("Data/saves");
    // Look up a name that is not there yet, so the folder listing is cached.
    EXPECT_FALSE(ReadFile("data/saves/NEW.txt"));

    TStream w = WriteFile("DATA\\SAVES\\New.txt");
    ASSERT_TRUE(w);
    WriteLine(w, U("first"));
    CloseFile(w);
    ASSERT_TRUE(StreamOk(w));
    EXPECT_EQ(Entries("Data/saves"), std::vector<std::string>{"New.txt"});

    TStream r = ReadFile("data/saves/new.TXT");
    ASSERT_TRUE(r);
    EXPECT_EQ(ReadLine(r), U("first"));

    // Writing again under another case replaces the same file.
    TStream w2 = WriteFile("data/saves/NEW.TXT");
    ASSERT_TRUE(w2);
    WriteLine(w2, U("second"));
    CloseFile(w2);
    EXPECT_EQ(Entries("Data/saves"), std::vector<std::string>{"New.txt"});
    EXPECT_EQ(Bytes("Data/saves/New.txt"), "second\r\n");
}

TEST_F(FileTest, FoldersAreTestedAndCreatedWithParents)
{
    MakeDir("Data");
    Put("Data/plain.txt", "x");
    EXPECT_EQ(ReadDir("data"), 1);
    EXPECT_EQ(ReadDir("DATA\\"), 1);
    EXPECT_EQ(ReadDir("data\\plain.txt"), 0);
    EXPECT_EQ(ReadDir("data\\saves\\"), 0);

    // Listing of "Data" is cached now; the new folders must still be found.
    EXPECT_TRUE(CreateDir("data\\Quillmarsh\\Tillbrook1.0\\", 1));
    EXPECT_EQ(ReadDir("DATA\\quillmarsh\\TILLBROOK1.0\\"), 1);
    EXPECT_EQ(Entries("").size(), 1u);   // made inside "Data", not a second "data"
    EXPECT_EQ(Entries("Data/Quillmarsh"), std::vector<std::string>{"Tillbrook1.0"});

    EXPECT_TRUE(CreateDir("data\\quillmarsh\\tillbrook1.0", 1));   // exists: still true
    EXPECT_TRUE(CreateDir("data\\single", 0));
    EXPECT_EQ(ReadDir("data/SINGLE"), 1);
    EXPECT_FALSE(CreateDir("data\\none\\child", 0));   // no parents without recurse
    EXPECT_FALSE(CreateDir("data\\plain.txt\\sub", 1));   // a file stands in the way
}

TEST_F(FileTest, RenameReplacesAndDeleteRemoves)
{
    MakeDir("Saves");
    Put("Saves/Settings.txt", "old\r\n");
    TStream w = WriteFile("saves\\settings.tmp");
    ASSERT_TRUE(w);
    WriteLine(w, U("new"));
    CloseFile(w);
    ASSERT_TRUE(StreamOk(w));

    EXPECT_TRUE(RenameFile("saves\\settings.tmp", "SAVES\\settings.txt"));
    EXPECT_EQ(Entries("Saves"), std::vector<std::string>{"Settings.txt"});
    EXPECT_EQ(Bytes("Saves/Settings.txt"), "new\r\n");
    EXPECT_FALSE(FileExists("saves\\settings.tmp"));
    EXPECT_FALSE(RenameFile("saves\\settings.tmp", "saves\\other.txt"));

    EXPECT_TRUE(DeleteFile("saves/SETTINGS.TXT"));
    EXPECT_FALSE(FileExists("saves/settings.txt"));
    EXPECT_FALSE(DeleteFile("saves/settings.txt"));
    EXPECT_TRUE(Entries("Saves").empty());
}

// ---- failed writes ----

// ---- files that are no files, and files too big ----

std::vector<std::pair<std::string, std::string>> file_reports;
void CollectFileReport(const std::string& typ, const std::string& value)
{
    file_reports.emplace_back(typ, value);
}

TEST_F(FileTest, OnlyRegularFilesAreReadAndNothingWaits)
{
    // A FIFO would block the open (and start-up) until some writer came; a
    // link to /dev/zero would be read until memory ran out. Should an open
    // ever wait again, the alarm ends the test run instead of hanging it.
    ASSERT_EQ(mkfifo(Abs("fifo.txt").c_str(), 0666), 0);
    ASSERT_EQ(symlink("/dev/zero", Abs("zero.txt").c_str()), 0);
    alarm(20);
    for (const char* name : {"fifo.txt", "zero.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadFile(name));
        std::vector<uint8_t> bytes;
        std::string why;
        EXPECT_FALSE(I_ReadWholeFile(name, bytes, why, 1 << 20));
        EXPECT_EQ(why, "is not a regular file");
        EXPECT_TRUE(bytes.empty());
    }
    // Nobody reads the FIFO: writing to it is refused at once, not waited for.
    EXPECT_FALSE(WriteFile("fifo.txt"));
    alarm(0);
    // A link to a regular file is read as that file.
    Put("real.txt", "hello\n");
    ASSERT_EQ(symlink(Abs("real.txt").c_str(), Abs("link.txt").c_str()), 0);
    TStream s = ReadFile("link.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(ToLatin1(ReadLine(s)), "hello");
}

TEST_F(FileTest, StreamsReadAMegabyteAndLinesAreCapped)
{
    // A settings or text file is small: a one-line file of 1.5 MB gives one
    // line of 131,072 characters and then reads as ended, with one report.
    SetDiagnosticHook(CollectFileReport);
    file_reports.clear();
    Put("long.txt", std::string(1536 * 1024, '7') + "\r\nnext\r\n");
    TStream s = ReadFile("long.txt");
    ASSERT_TRUE(s);
    const String line = ReadLine(s);
    EXPECT_EQ(line.size(), 131072u);
    EXPECT_EQ(line.find_first_not_of(u'7'), String::npos);
    EXPECT_EQ(Eof(s), 1);
    EXPECT_EQ(ReadLine(s), String());
    EXPECT_TRUE(ReadShort(s));
    ASSERT_EQ(file_reports.size(), 1u);
    EXPECT_EQ(file_reports[0].first, "file");
    EXPECT_NE(file_reports[0].second.find("long.txt"), std::string::npos);

    // Past the cap a line is dropped up to its end: the next line is whole.
    Put("wide.txt", std::string(200000, 'w') + "\nsecond\n");
    TStream w = ReadFile("wide.txt");
    ASSERT_TRUE(w);
    EXPECT_EQ(ReadLine(w).size(), 131072u);
    EXPECT_EQ(ToLatin1(ReadLine(w)), "second");

    // Records stop at the same megabyte.
    Put("ints.bin", std::string((1 << 20) + 8, '\x01'));
    TStream r = ReadFile("ints.bin");
    ASSERT_TRUE(r);
    for (int i = 0; i < (1 << 18); ++i) ReadInt(r);
    EXPECT_FALSE(ReadShort(r));
    EXPECT_EQ(ReadInt(r), 0);
    EXPECT_TRUE(ReadShort(r));
    SetDiagnosticHook(nullptr);
}

TEST_F(FileTest, AMemoryStreamReadsLikeAFile)
{
    const std::string bytes = std::string("ab\r\ncd\n", 7) + std::string("\x07\x00\x00\x00", 4) + "xyz";
    TStream s = I_MemoryStream(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(s);
    EXPECT_EQ(ToLatin1(ReadLine(s)), "ab");
    EXPECT_EQ(ToLatin1(ReadLine(s)), "cd");
    EXPECT_EQ(ReadInt(s), 7);
    EXPECT_EQ(ToLatin1(ReadString(s, 5)), "xyz");
    EXPECT_TRUE(ReadShort(s));
    EXPECT_EQ(Eof(s), 1);
    TStream none = I_MemoryStream(nullptr, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(Eof(none), 1);
    EXPECT_EQ(ReadInt(none), 0);
    EXPECT_TRUE(ReadShort(none));
}

TEST_F(FileTest, WholeFilesAreTakenUpToTheirLimit)
{
    // A sparse file costs no disk: one byte over the limit is refused
    // before anything is read, one at the limit is read whole.
    const size_t limit = 4u << 20;
    Put("big.bin", "");
    ASSERT_EQ(truncate(Abs("big.bin").c_str(), off_t(limit + 1)), 0);
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_FALSE(I_ReadWholeFile("big.bin", bytes, why, limit));
    EXPECT_EQ(why, "is larger than 4 MB");
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(truncate(Abs("big.bin").c_str(), off_t(limit)), 0);
    EXPECT_TRUE(I_ReadWholeFile("big.bin", bytes, why, limit)) << why;
    EXPECT_EQ(bytes.size(), limit);
}

TEST_F(FileTest, StreamOkTellsFailedWrites)
{
    // Small writes sit in the buffer: the failure shows at the flush in CloseFile.
    TStream full = WriteFile("/dev/full");
    ASSERT_TRUE(full);
    WriteInt(full, 7);
    CloseFile(full);
    EXPECT_FALSE(StreamOk(full));

    // Large writes fail while writing.
    TStream big = WriteFile("/dev/full");
    ASSERT_TRUE(big);
    WriteString(big, String(100000, u'x'));
    EXPECT_FALSE(StreamOk(big));
    CloseFile(big);
    EXPECT_FALSE(StreamOk(big));

    // A folder that is a file, and a missing folder, cannot hold a new file.
    Put("plain", "x");
    EXPECT_FALSE(WriteFile("plain\\new.txt"));
    EXPECT_FALSE(WriteFile("missing\\new.txt"));
    EXPECT_FALSE(StreamOk(WriteFile("missing\\new.txt")));

    // A good file stays good; a write after closing is a lost write.
    TStream good = WriteFile("good.txt");
    ASSERT_TRUE(good);
    WriteLine(good, U("ok"));
    EXPECT_TRUE(StreamOk(good));
    CloseFile(good);
    EXPECT_TRUE(StreamOk(good));
    WriteInt(good, 1);
    EXPECT_FALSE(StreamOk(good));
    EXPECT_EQ(Bytes("good.txt"), "ok\r\n");
}

// ---- per-user folder ----

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name)
    {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (had_)
            value_ = v;
    }
    ~EnvGuard()
    {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string value_;
};

TEST_F(FileTest, SpecialFolderChoices)
{
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    struct Case {
        std::string user_base;
        const char* xdg;    // nullptr: unset
        const char* home;   // nullptr: unset
        std::string want;
    };
    const std::string ub = Abs("users");
    // With no usable HOME the user database names the home.
    const std::string own = UserDatabaseHome().empty() ? "" : UserDatabaseHome() + "/.local/share/";
    const Case cases[] = {
        {ub, "/xdg", "/home/u", ub + "/"},
        {ub + "/", nullptr, nullptr, ub + "/"},
        {"", "/xdg/data", "/home/u", "/xdg/data/"},
        {"", "/xdg/data/", "/home/u", "/xdg/data/"},
        {"", "", "/home/u", "/home/u/.local/share/"},
        {"", "relative", "/home/u", "/home/u/.local/share/"},
        {"", nullptr, "/home/u", "/home/u/.local/share/"},
        {"", nullptr, nullptr, own},
        {"", nullptr, "", own},
        {"", "", "relative", own},
        {"", "/xdg/data", nullptr, "/xdg/data/"},
    };
    for (const Case& c : cases) {
        platform_config.user_base = c.user_base;
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(ccGetSpecialFolder(26), c.want) << c.user_base << " " << (c.xdg ? c.xdg : "-");
    }
    EXPECT_EQ(ReadDir(ub), 0);   // asking creates nothing
}

}  // namespace
