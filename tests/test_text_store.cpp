// The text store: line rules (LF, CR LF, NUL, end of file), the key and value
// columns, area markers, exactly N lines read, help page counts, lookups past
// the end of a table and a missing text file.
#include "support/text_support.h"

#include <string>

namespace {

// A line with a 13-character key column (padded or cut) and a value.
std::string line(const std::string& key, const std::string& value)
{
    std::string k = key.substr(0, 13);
    k.resize(13, ' ');
    return k + value;
}

std::string join(const std::vector<std::string>& lines, const std::string& eol)
{
    std::string out;
    for (const std::string& s : lines) out += s + eol;
    return out;
}

class TextStoreTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        start_platform();
    }
    void write(const std::string& file, const std::string& bytes) { write_bytes(data("texts/" + file), bytes); }
};

// A help file: an opening comment, then topics whose bodies have the given
// numbers of text lines, each followed by its "text end" line.
std::vector<std::string> help_lines(const std::vector<int>& topic_lengths)
{
    std::vector<std::string> lines = {"help texts of the test"};
    for (size_t t = 0; t < topic_lengths.size(); ++t) {
        char marker[16];
        std::snprintf(marker, sizeof marker, "---%03d---", int(t + 1));
        lines.push_back(marker);
        lines.push_back(line("headline", "Topic " + std::to_string(t + 1)));
        lines.push_back(line("(not read)", "-"));
        for (int i = 0; i < topic_lengths[t]; ++i) lines.push_back(line("text", "line " + std::to_string(i + 1)));
        lines.push_back("text end");
    }
    return lines;
}

}  // namespace

TEST_F(TextStoreTest, CrLfAndLfFilesGiveTheSameTables)
{
    std::vector<std::string> lines = {
        "comment before the first area", "---001---    first area", line("a", "Hello farm"), line("b", "two  words"),
        "---002---", line("c", "  padded value \t"), line("d", ""), "short", line("e", "last line")};
    write("helptexts.txt", join(lines, "\n"));
    load_helptexts();
    std::vector<String> values(thelp, thelp + 501), keys(thelp_variable, thelp_variable + 501);
    std::vector<int> markers(hto, hto + 101);

    reset_text_store();
    write("helptexts.txt", join(lines, "\r\n"));
    load_helptexts();
    EXPECT_EQ(values, std::vector<String>(thelp, thelp + 501));
    EXPECT_EQ(keys, std::vector<String>(thelp_variable, thelp_variable + 501));
    EXPECT_EQ(markers, std::vector<int>(hto, hto + 101));

    EXPECT_EQ(hto[1], 2);
    EXPECT_EQ(hto[2], 5);
    EXPECT_EQ(thelp[3], S("Hello farm"));
    EXPECT_EQ(thelp[4], S("two  words"));   // blanks between words stay
    EXPECT_EQ(thelp[6], S("padded value"));
    EXPECT_EQ(thelp_variable[8], S("short"));
    EXPECT_EQ(thelp[8], S(""));
}

TEST_F(TextStoreTest, CarriageReturnInsideALineVanishes)
{
    write("menutexts.txt", line("x", "Good\rmorning") + "\r\n" + line("y", "farm") + "\r\r\n");
    load_menutexts();
    EXPECT_EQ(tmen[1], S("Goodmorning"));
    EXPECT_EQ(tmen[2], S("farm"));
}

TEST_F(TextStoreTest, NulByteEndsALineAndShiftsLaterLines)
{
    std::string bytes = line("one", "first") + "\n" + line("two", "second") + std::string(1, '\0') +
                        line("three", "third") + "\n" + line("four", "fourth") + "\n";
    write("gametexts.txt", bytes);
    load_gametexts();
    EXPECT_EQ(tgam[1], S("first"));
    EXPECT_EQ(tgam[2], S("second"));
    EXPECT_EQ(tgam[3], S("third"));   // the bytes behind the NUL make their own line
    EXPECT_EQ(tgam[4], S("fourth"));
    EXPECT_EQ(tgam[5], S(""));
}

TEST_F(TextStoreTest, MarkerRules)
{
    std::vector<std::string> lines(100, line("filler", "x"));
    lines[2 - 1] = " ---003---";               // blank in front: an ordinary line
    lines[5 - 1] = "---003---and more";        // more characters behind: area 3
    lines[10 - 1] = "---004--";                // too short
    lines[12 - 1] = "---028---";               // no such area
    lines[13 - 1] = "---000---";
    lines[14 - 1] = "---0a1---";
    lines[20 - 1] = "---027---";
    lines[40 - 1] = "---007---";
    lines[90 - 1] = "---007---";               // the later marker wins
    lines[95 - 1] = "---001--- " + std::string(20, 'x');
    write("menutexts.txt", join(lines, "\r\n"));
    load_menutexts();
    EXPECT_EQ(mto[3], 5);
    EXPECT_EQ(mto[4], 0);
    EXPECT_EQ(mto[27], 20);
    EXPECT_EQ(mto[7], 90);
    EXPECT_EQ(mto[1], 95);
    EXPECT_EQ(mto[0], 0);
    for (int i = 28; i <= 100; ++i) EXPECT_EQ(mto[i], 0) << i;
    // A marker line is stored as an ordinary line too.
    EXPECT_EQ(tmen[95], S(std::string(17, 'x')));
    // A missing marker leaves its entry 0: text k of that area is line k.
    EXPECT_EQ(mentext(4, 7), tmen[7]);
}

TEST_F(TextStoreTest, KeyAndValueColumns)
{
    std::vector<std::string> lines = {
        "thirteen char",                           // exactly 13: a key and the empty value
        "text end",                                 // 8 characters
        "fourteen char!",                           // 14: a one-character value
        "key  column  " + std::string("\t  two words  and\tmore \t "),
        std::string("\x01\x02") + "           " + "\x1fvalue\x7f\x80",
    };
    write("storytexts.txt", join(lines, "\n"));
    load_storytexts();
    EXPECT_EQ(tsto_variable[1], S("thirteen char"));
    EXPECT_EQ(tsto[1], S(""));
    EXPECT_EQ(tsto_variable[2], S("text end"));
    EXPECT_EQ(tsto[2], S(""));
    EXPECT_EQ(tsto[3], S("!"));
    EXPECT_EQ(tsto_variable[4], S("key  column  "));   // not trimmed
    EXPECT_EQ(tsto[4], S("two words  and\tmore"));
    // Controls and blanks go at both ends, bytes 127 and above stay.
    EXPECT_EQ(tsto[5], S("value\x7f\x80"));
    EXPECT_EQ(tsto[5].back(), char16_t(0x80));
}

TEST_F(TextStoreTest, ExactlyNLinesAreRead)
{
    // 305 lines: a marker beyond line 300 is never read.
    std::vector<std::string> lines;
    for (int i = 1; i <= 305; ++i) lines.push_back(line("n", std::to_string(i)));
    lines[302 - 1] = "---005---";
    write("gametexts.txt", join(lines, "\n"));
    load_gametexts();
    EXPECT_EQ(tgam[300], S("300"));
    EXPECT_EQ(gto[5], 0);

    // A short file leaves the rest empty; a last line without a line feed
    // still counts.
    reset_text_store();
    write("gametexts.txt", line("a", "one") + "\n" + line("b", "two"));
    load_gametexts();
    EXPECT_EQ(tgam[1], S("one"));
    EXPECT_EQ(tgam[2], S("two"));
    EXPECT_EQ(tgam[3], S(""));
    EXPECT_EQ(tgam[300], S(""));
}

TEST_F(TextStoreTest, HelpPageCounts)
{
    struct Case {
        int lines;
        int pages;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {40, 4}};
    std::vector<int> lengths;
    for (const Case& c : cases) lengths.push_back(c.lines);
    write("helptexts.txt", join(help_lines(lengths), "\r\n"));
    load_helptexts();
    sort_helptexts();
    for (size_t t = 0; t < lengths.size(); ++t) {
        EXPECT_EQ(maxhelpdialogs[t + 1], cases[t].pages) << "topic " << t + 1 << " with " << cases[t].lines << " lines";
        EXPECT_EQ(helpheadline[t + 1], S("Topic " + std::to_string(t + 1)));
    }
}

TEST_F(TextStoreTest, HelpPageCountStopsAtTheLastHelpLine)
{
    // Topic 1 has no "text end": it runs to line 500 and no further.
    std::vector<std::string> lines = {"---001---", line("headline", "Endless"), "-"};
    while (lines.size() < 500) lines.push_back(line("text", "more"));
    // Beyond line 500 a "text end" would be found only by reading too far.
    lines.push_back("text end");
    lines[498 - 1] = "---002---";   // topic 2's headline is line 499, its text starts past the end
    lines[500 - 1] = "---003---";   // topic 3's headline would be line 501
    write("helptexts.txt", join(lines, "\n"));
    load_helptexts();
    sort_helptexts();
    EXPECT_EQ(maxhelpdialogs[1], (500 - 3 - 1) / 10 + 1);
    EXPECT_EQ(maxhelpdialogs[2], 1);
    EXPECT_EQ(maxhelpdialogs[3], 1);
    EXPECT_EQ(helpheadline[3], S(""));
}

TEST_F(TextStoreTest, LookupsOutsideTheTablesAreEmpty)
{
    std::vector<std::string> lines(300, line("n", "x"));
    lines[280 - 1] = "---009---";
    write("menutexts.txt", join(lines, "\n"));
    load_menutexts();
    EXPECT_EQ(mentext(9, 20), S("x"));    // line 300
    EXPECT_EQ(mentext(9, 21), S(""));     // line 301: past the table
    EXPECT_EQ(mentext(9, 5000), S(""));
    EXPECT_EQ(mentext(9, -300), S(""));
    EXPECT_EQ(mentext(-1, 1), S(""));
    EXPECT_EQ(mentext(101, 1), S(""));
    EXPECT_EQ(gamtext(0, 301), S(""));
    EXPECT_EQ(helptext(0, 501), S(""));
    EXPECT_EQ(stotext(0, 1001), S(""));
    EXPECT_EQ(helpkey(0, 501), S(""));
    EXPECT_EQ(stokey(0, -1), S(""));
}

TEST_F(TextStoreTest, MissingFileIsReportedAndLeavesEmptyTexts)
{
    mto[3] = 77;   // from an earlier load: a missing file changes nothing
    testing::internal::CaptureStderr();
    load_menutexts();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("menutexts.txt"), std::string::npos) << err;
    EXPECT_EQ(mto[3], 77);
    EXPECT_EQ(tmen[1], S(""));
    EXPECT_EQ(mentext(3, 1), S(""));
}

TEST_F(TextStoreTest, GeneratedTextFilesLoad)
{
    // The game's own files, as the build generates them.
    const std::string texts = std::string(TILLBROOK_BUILD_DIR) + "/data/texts/";
    for (const char* f : {"menutexts.txt", "gametexts.txt", "helptexts.txt", "storytexts.txt"}) {
        std::ifstream file(texts + f, std::ios::binary);
        ASSERT_TRUE(file) << f;
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        write(f, bytes);
    }
    load_menutexts();
    load_storytexts();
    load_gametexts();
    load_helptexts();
    sort_helptexts();
    EXPECT_GT(mto[10], 0);   // the pause overlay's texts
    EXPECT_FALSE(mentext(10, 1).empty());
    EXPECT_FALSE(mentext(10, 2).empty());
    for (int t = 1; t <= 14; ++t) {
        EXPECT_GT(hto[t], 0) << t;
        EXPECT_FALSE(helpheadline[t].empty()) << t;
        EXPECT_GE(maxhelpdialogs[t], 1) << t;
    }
}
