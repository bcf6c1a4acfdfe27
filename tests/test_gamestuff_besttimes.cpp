// The best-times file: its size and records on a first run, reading back
// byte for byte, names trimmed on reading, and the cases of a file that is
// missing, too short or cannot be written.
#include "support/frame_support.h"

#include "match3/gamestuff.h"

#include <sys/stat.h>

#include <climits>
#include <random>

namespace {

std::string empty_record() { return std::string("\xFF\xFF\xFF\xFF", 4) + std::string(12, ' '); }

std::string le32(int v)
{
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

std::string record(int time, const std::string& name12)
{
    EXPECT_EQ(name12.size(), 12u);
    return le32(time) + name12;
}

class BestTimesTest : public FrameTest {
protected:
    std::string file;

    void SetUp() override
    {
        FrameTest::SetUp();
        start_platform();
        std::filesystem::create_directories(userfolder());
        userpath = userfolder() + "/";
        file = userfolder() + "/besttimes.ppp";
        for (int l = 0; l <= 200; ++l) {
            besttime[l] = 12345;
            besttimename[l] = u"stale";
        }
    }

    void expect_all_empty()
    {
        for (int l = 1; l <= 200; ++l) {
            ASSERT_EQ(besttime[l], -1) << l;
            ASSERT_EQ(Trim(besttimename[l]), u"") << l;
        }
    }

    // What a call reports through the diagnostic hook (standard error).
    template <typename F>
    static std::string reports_of(F call)
    {
        testing::internal::CaptureStderr();
        call();
        return testing::internal::GetCapturedStderr();
    }
};

std::string empty_file()
{
    std::string s;
    for (int l = 1; l <= 200; ++l) s += empty_record();
    return s;
}

class BestTimesFirstRunTest : public FrameTest {};

TEST_F(BestTimesFirstRunTest, TheGamesFirstStartWrites200EmptyRecords)
{
    for (int l = 1; l <= 200; ++l) besttime[l] = 12345;
    start_game(1366, 768);
    EXPECT_EQ(virginizer, 1);
    const std::string bytes = read_bytes(userfolder() + "/besttimes.ppp");
    ASSERT_EQ(bytes.size(), 3200u);
    EXPECT_EQ(bytes, empty_file());
    for (int l = 1; l <= 200; ++l) ASSERT_EQ(besttime[l], -1) << l;
}

TEST_F(BestTimesTest, ANewFolderResetsTheTablesAndWritesThem)
{
    loadbesttimes(def);
    EXPECT_EQ(read_bytes(file), empty_file());
    expect_all_empty();
    // Reading it back gives the same records and writing them the same file.
    loadbesttimes(0);
    expect_all_empty();
    for (int l = 1; l <= 200; ++l) ASSERT_EQ(besttimename[l], u"") << l;
    ASSERT_TRUE(savebesttimes());
    EXPECT_EQ(read_bytes(file), empty_file());
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(BestTimesTest, AFileOfRecordsReadsBackByteForByte)
{
    std::string bytes;
    for (int l = 1; l <= 200; ++l) {
        if (l == 1) bytes += record(4711, "Anna        ");
        else if (l == 2) bytes += record(0, "Twelve chars");
        else if (l == 77) bytes += record(-1, "B           ");
        else if (l == 200) bytes += record(0x7FFFFFFF, "last one    ");
        else bytes += record(l * 1000 - 1, "            ");
    }
    write_bytes(file, bytes);
    loadbesttimes(0);
    EXPECT_EQ(besttime[1], 4711);
    EXPECT_EQ(besttimename[1], u"Anna");
    EXPECT_EQ(besttimename[2], u"Twelve chars");
    EXPECT_EQ(besttime[77], -1);
    EXPECT_EQ(besttimename[77], u"B");
    EXPECT_EQ(besttime[200], 0x7FFFFFFF);
    EXPECT_EQ(besttimename[200], u"last one");
    EXPECT_EQ(besttime[150], 149999);
    EXPECT_EQ(besttimename[150], u"");
    ASSERT_TRUE(savebesttimes());
    EXPECT_EQ(read_bytes(file), bytes);
    // Written names stay padded in memory.
    EXPECT_EQ(besttimename[1], u"Anna        ");
}

TEST_F(BestTimesTest, NamesAreTrimmedOfSpacesAndControlCharactersOnBothEnds)
{
    struct Case {
        std::string field;
        std::u16string name;
    };
    const Case cases[] = {
        {"Bob         ", u"Bob"},
        {"   Bob      ", u"Bob"},
        {"  Mary Ann  ", u"Mary Ann"},
        {std::string("\t\r\nTom\0\0\0\0\0\0", 12), u"Tom"},
        {std::string("\x01Jo\x1F        ", 12), u"Jo"},
        {"            ", u""},
    };
    std::string bytes;
    for (int l = 1; l <= 200; ++l) bytes += record(l, l <= 6 ? cases[l - 1].field : std::string(12, ' '));
    write_bytes(file, bytes);
    loadbesttimes(0);
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(besttimename[l], cases[l - 1].name) << "level " << l;
}

TEST_F(BestTimesTest, AMissingOrShortFileIsTakenAsNew)
{
    // Sizes a cut-off write leaves: nothing, part of a time, part of a name,
    // whole records, one byte short.
    for (long size : {-1L, 0L, 3L, 10L, 16L, 1600L, 3199L}) {
        std::filesystem::remove(file);
        if (size >= 0) {
            std::string bytes;
            for (int l = 1; l <= 200; ++l) bytes += record(777, "Kept        ");
            write_bytes(file, bytes.substr(0, static_cast<size_t>(size)));
        }
        for (int l = 1; l <= 200; ++l) besttime[l] = 12345;
        protokoll("test", "size " + std::to_string(size));   // a repeated line would only be counted
        const std::string log = reports_of([] { loadbesttimes(0); });
        expect_all_empty();
        EXPECT_EQ(read_bytes(file), empty_file()) << "size " << size;
        EXPECT_NE(log.find(size < 0 ? "best times missing" : "best times too short"), std::string::npos)
            << "size " << size << ": " << log;
    }
}

TEST_F(BestTimesTest, ADamagedFileIsKeptAsideBeforeTheNewOneIsWritten)
{
    // Its records would be gone with the new file: the short file moves to
    // besttimes.ppp.damaged, a second one to .damaged2.
    std::string first;
    for (int l = 1; l <= 100; ++l) first += record(l, "First       ");
    write_bytes(file, first);
    loadbesttimes(0);
    expect_all_empty();
    EXPECT_EQ(read_bytes(file), empty_file());
    EXPECT_EQ(read_bytes(file + ".damaged"), first);

    const std::string second = record(9, "Second      ").substr(0, 7);
    write_bytes(file, second);
    const std::string log = reports_of([] { loadbesttimes(0); });
    EXPECT_EQ(read_bytes(file), empty_file());
    EXPECT_EQ(read_bytes(file + ".damaged"), first);
    EXPECT_EQ(read_bytes(file + ".damaged2"), second);
    EXPECT_NE(log.find("besttimes.ppp.damaged2"), std::string::npos) << log;

    // Something there that cannot be read (a FIFO, which would also block a
    // plain open) is moved aside the same way, and start-up goes on.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0666), 0);
    alarm(20);
    loadbesttimes(0);
    alarm(0);
    expect_all_empty();
    EXPECT_TRUE(std::filesystem::is_fifo(file + ".damaged3"));
    EXPECT_EQ(read_bytes(file), empty_file());
}

// A time is -1 or a play time (0 and up); one below -1 (in 3,200 random
// bytes there are a hundred) makes the file damaged: kept aside, said, and
// a new one written.
// Nothing in the game reads the times, so a whole file's values are taken
// as read, whatever they are, and the file is kept as it is.
TEST_F(BestTimesTest, TimesAreTakenAsReadAndTheFileKept)
{
    std::mt19937 rnd(35);
    std::string random(3200, '\0');
    for (char& c : random) c = static_cast<char>(rnd() & 0xFF);
    auto with_time = [](int level, int time) {
        std::string f;
        for (int l = 1; l <= 200; ++l) f += record(l == level ? time : -1, "Ann         ");
        return f;
    };
    struct Case {
        const char* why;
        std::string bytes;
        int level;
    } cases[] = {
        {"3,200 random bytes", random, 9},
        {"-2", with_time(7, -2), 7},
        {"-5", with_time(50, -5), 50},
        {"INT_MIN", with_time(1, INT_MIN), 1},
        {"-5 on the last level", with_time(200, -5), 200},
        {"INT_MAX", with_time(50, INT_MAX), 50},
        {"0", with_time(50, 0), 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        write_bytes(file, c.bytes);
        const std::string log = reports_of([] { loadbesttimes(0); });
        EXPECT_EQ(log, "");
        EXPECT_EQ(read_bytes(file), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
        EXPECT_EQ(c.bytes.substr((c.level - 1) * 16, 4), le32(besttime[c.level]));
        if (c.bytes != random) {
            EXPECT_EQ(besttimename[c.level], u"Ann");
        }
    }
}

// A folder where the file belongs is moved aside like a damaged file, so
// the new file can take its place.
TEST_F(BestTimesTest, AFolderWhereTheFileBelongsIsMovedAside)
{
    std::filesystem::create_directories(file + "/inside");
    const std::string log = reports_of([] { loadbesttimes(0); });
    expect_all_empty();
    EXPECT_NE(log.find("best times cannot be read"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::is_directory(file + ".damaged/inside"));
    EXPECT_EQ(read_bytes(file), empty_file());
}

// Every aside name is taken by a folder: the damaged file (too short, or a
// folder that cannot be read) stays as it was, and the report says only
// that: nothing was written new.
TEST_F(BestTimesTest, ADamagedFileThatCannotBeMovedIsNotWrittenOver)
{
    std::filesystem::create_directories(file + ".damaged");
    for (int k = 2; k <= 99; ++k) std::filesystem::create_directories(file + ".damaged" + std::to_string(k));
    const std::string cut = empty_file().substr(0, 100);
    struct Case {
        const char* why;
        bool folder;   // else a file cut short
    } cases[] = {{"too short", false}, {"a folder", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.folder)
            std::filesystem::create_directories(file + "/inside");
        else
            write_bytes(file, cut);
        protokoll("test", c.why);
        const std::string log = reports_of([] { loadbesttimes(0); });
        expect_all_empty();
        if (c.folder)
            EXPECT_TRUE(std::filesystem::is_directory(file + "/inside"));
        else
            EXPECT_EQ(read_bytes(file), cut);
        EXPECT_EQ(log, "protokoll: best times could not be kept aside, not written over: " + file + "\n");
        std::filesystem::remove_all(file);
    }
}

TEST_F(BestTimesTest, ALongerFileIsReadForItsFirst200Records)
{
    std::string bytes;
    for (int l = 1; l <= 200; ++l) bytes += record(l, "Name        ");
    bytes += "trailing bytes";
    write_bytes(file, bytes);
    loadbesttimes(0);
    EXPECT_EQ(besttime[1], 1);
    EXPECT_EQ(besttime[200], 200);
    EXPECT_EQ(besttimename[200], u"Name");
    EXPECT_EQ(read_bytes(file), bytes);   // read only, not rewritten
}

TEST_F(BestTimesTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    loadbesttimes(def);
    const std::string before = read_bytes(file);
    besttime[3] = 99;
    // Something that is not a file stands where the temporary file goes.
    std::filesystem::create_directories(file + ".tmp");
    bool written = true;
    const std::string log = reports_of([&] { written = savebesttimes(); });
    EXPECT_FALSE(written);
    EXPECT_NE(log.find("best times not written"), std::string::npos) << log;
    EXPECT_EQ(read_bytes(file), before);
}

TEST_F(BestTimesTest, ATooLongNameIsCutToItsField)
{
    loadbesttimes(def);
    besttimename[5] = u"A name far too long";
    besttime[5] = 5;
    ASSERT_TRUE(savebesttimes());
    const std::string bytes = read_bytes(file);
    ASSERT_EQ(bytes.size(), 3200u);
    EXPECT_EQ(bytes.substr(4 * 16, 16), record(5, "A name far t"));
    EXPECT_EQ(bytes.substr(5 * 16, 16), empty_record());
}

}  // namespace
