// Checks the generated text files and splash configuration in the build
// folder the way the game will read them: lines split at LF (a CR dropped,
// a NUL ending a line), exactly N lines per file, a 13-character key column,
// a trimmed value from column 14 and area markers "---001---" .. "---027---".
// The reading is done here with plain file reading on purpose, so the data
// is checked independently of the game's own loader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Every file this test reads comes from the build folder's data directory, where the build writes
// the generated texts and splash configuration.
std::string data_path(const std::string& rel) { return std::string(TILLBROOK_BUILD_DIR) + "/data/" + rel; }

// Reads the whole file in binary mode, so CR and NUL bytes reach the line splitter unchanged.
// Returns false only when the file cannot be opened, and then leaves out untouched.
bool read_bytes(const std::string& path, std::string* out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// One text file as the game's tables hold it; index = line number.
struct TextTable {
    // Index 0 is an empty placeholder, so raw[k], value[k] and key[k] all belong to line k. Raw
    // lines have their CRs already removed.
    std::vector<std::string> raw;     // [0] unused; lines 1..N
    std::vector<std::string> value;
    std::vector<std::string> key;
    // marker[a] is the line number of area a's marker, or 0 if there is none. When two markers
    // name the same area, the later line overwrites the earlier one.
    int marker[101] = {0};
    int n = 0;
};

// The value starts at column 14 (index 13), so a line of 13 characters or fewer gives an empty
// value. Bytes up to 32 are stripped at both ends, so tabs and controls go while bytes 127 and
// above stay; for example, 13 key characters followed by " \tab c\t" give "ab c".
std::string trimmed_value(const std::string& line) {
    if (line.size() < 14) return "";
    size_t a = 13, b = line.size();
    while (a < b && (unsigned char)line[a] <= 32) ++a;
    while (b > a && (unsigned char)line[b - 1] <= 32) --b;
    return line.substr(a, b - a);
}

// Builds exactly n lines. An LF or a NUL ends a line, and a CR is dropped wherever it appears.
// Lines past n are ignored, and lines past the end of the bytes are empty. If the read fails, only
// a test failure is recorded, and the table still holds n empty lines.
TextTable load_table(const std::string& name, int n) {
    TextTable t;
    t.n = n;
    std::string bytes;
    EXPECT_TRUE(read_bytes(data_path("texts/" + name), &bytes)) << name;
    std::vector<std::string> lines;
    std::string cur;
    size_t i = 0;
    // The loop keeps going until n lines exist, even when the bytes are empty or already used up.
    while ((int)lines.size() < n) {
        if (i >= bytes.size()) {
            // An unterminated last line is pushed once. Clearing cur makes every later pass push
            // an empty line instead.
            if (!cur.empty()) {   // last line without LF
                lines.push_back(cur);
                cur.clear();
                continue;
            }
            lines.push_back("");  // past the end every line is empty
            continue;
        }
        char c = bytes[i++];
        if (c == '\n' || c == '\0') {
            lines.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    t.raw.push_back("");
    t.value.push_back("");
    t.key.push_back("");
    for (int k = 1; k <= n; ++k) {
        const std::string& l = lines[k - 1];
        // A marker needs "---" in columns 1-3 and 7-9 with three digits between them; anything may
        // follow column 9. A leading blank fails the first comparison. A non-digit corrupts a, but
        // the digits flag rejects the line anyway.
        if (l.size() >= 9 && l.compare(0, 3, "---") == 0 && l.compare(6, 3, "---") == 0) {
            int a = 0;
            bool digits = true;
            for (int d = 3; d < 6; ++d) {
                if (l[d] < '0' || l[d] > '9') digits = false;
                a = a * 10 + (l[d] - '0');
            }
            if (digits && a >= 1 && a <= 27) t.marker[a] = k;
        }
        t.raw.push_back(l);
        t.value.push_back(trimmed_value(l));
        // The key is the first 13 characters, not trimmed; a shorter line is its whole self.
        t.key.push_back(l.substr(0, 13));
    }
    return t;
}

// Each function-local static loads its file once, on first use. That table is then shared by every
// test in the process.
const TextTable& menu() { static TextTable t = load_table("menutexts.txt", 300); return t; }
const TextTable& game() { static TextTable t = load_table("gametexts.txt", 300); return t; }
const TextTable& help() { static TextTable t = load_table("helptexts.txt", 500); return t; }
const TextTable& story() { static TextTable t = load_table("storytexts.txt", 1000); return t; }

// Line number of the next marker after area a's, or N + 1.
int area_end(const TextTable& t, int a) {
    int end = t.n + 1;
    for (int b = 1; b <= 27; ++b)
        if (t.marker[b] > t.marker[a] && t.marker[b] < end) end = t.marker[b];
    return end;
}

// A string shorter than the prefix compares as different, so it gives false.
bool begins(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// lines is the number of lines the game reads from the file; last_area is the highest area number
// the file must hold.
struct FileCase {
    const char* name;
    int lines;
    int last_area;
};
const FileCase kFiles[] = {
    {"menutexts.txt", 300, 26},
    {"gametexts.txt", 300, 14},
    {"helptexts.txt", 500, 20},
    {"storytexts.txt", 1000, 4},
};

// Any name not matched falls through to the story table.
const TextTable& table_of(const std::string& name) {
    if (name == "menutexts.txt") return menu();
    if (name == "gametexts.txt") return game();
    if (name == "helptexts.txt") return help();
    return story();
}

}  // namespace

// An LF must follow a CR, and a CR must precede an LF. Every other byte must lie in 0x20..0x7E or
// 0xA1..0xFF.
TEST(TextsData, FilesAreCrLfLatin1WithinTheLinesRead) {
    for (const FileCase& fc : kFiles) {
        SCOPED_TRACE(fc.name);
        std::string bytes;
        ASSERT_TRUE(read_bytes(data_path(std::string("texts/") + fc.name), &bytes));
        ASSERT_FALSE(bytes.empty());
        int lines = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            unsigned char c = (unsigned char)bytes[i];
            if (c == '\n') {
                ++lines;
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF without CR at byte " << i;
            } else if (c == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            } else {
                // printable, drawable text only: no controls, no C1 block
                ASSERT_TRUE(c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0xA0)) << "byte " << (int)c << " at " << i;
            }
        }
        // Because the last byte must be an LF, the LF count equals the number of lines in the
        // file.
        EXPECT_EQ(bytes.back(), '\n');
        EXPECT_LE(lines, fc.lines) << "lines beyond the count are never read";
    }
    // The splash configuration is only checked here for being present and non-empty; its pages are
    // checked further down.
    std::string splash;
    ASSERT_TRUE(read_bytes(data_path("branding/splashconfig.txt"), &splash));
    EXPECT_FALSE(splash.empty());
}

TEST(TextsData, AreaMarkersArePresentOnceAndInOrder) {
    for (const FileCase& fc : kFiles) {
        SCOPED_TRACE(fc.name);
        const TextTable& t = table_of(fc.name);
        // seen is indexed by area number; size 28 covers areas 1..27.
        int seen[28] = {0};
        for (int k = 1; k <= t.n; ++k) {
            const std::string& l = t.raw[k];
            // Unlike load_table, this scan has no digit check: stoi reads the three middle
            // characters, and the asserts then require the number to lie in 1..last_area.
            if (l.size() >= 9 && begins(l, "---") && l.compare(6, 3, "---") == 0) {
                int a = std::stoi(l.substr(3, 3));
                ASSERT_GE(a, 1);
                ASSERT_LE(a, fc.last_area);
                ++seen[a];
            }
        }
        for (int a = 1; a <= fc.last_area; ++a) {
            EXPECT_EQ(seen[a], 1) << "area " << a;
            if (a > 1) {
                // Markers must ascend in area order, so each area's lines end at the next area's
                // marker.
                EXPECT_GT(t.marker[a], t.marker[a - 1]) << "area " << a;
            }
        }
    }
}

// Every line a screen reads: file, area, offsets (k), and whether an empty
// text is acceptable there (a blank line of a popup's body).
struct ReadCase {
    const char* file;
    int area;
    // These are offsets from the area's marker, not file line numbers.
    std::vector<int> lines;
    bool may_be_empty;
};

// Inclusive range from a to b; it is empty when a > b.
std::vector<int> span(int a, int b) {
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}

// Appends b to a copy of a, so the order of both parts is kept.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TextsData, EveryLineTheScreensReadHoldsItsText) {
    std::vector<int> building_lines = span(1, 5);
    for (int e = 1; e <= 13; ++e) building_lines = join(building_lines, span(6 * e + 1, 6 * e + 5));
    const ReadCase cases[] = {
        {"menutexts.txt", 1, span(1, 5), false},
        {"menutexts.txt", 2, span(1, 6), false},
        {"menutexts.txt", 3, span(1, 5), false},
        {"menutexts.txt", 4, {1, 2, 4, 5, 6, 7, 8}, false},
        {"menutexts.txt", 5, span(1, 5), false},
        {"menutexts.txt", 6, span(1, 5), false},
        {"menutexts.txt", 7, join(span(1, 5), span(7, 16)), false},
        {"menutexts.txt", 8, {2, 3}, false},
        {"menutexts.txt", 10, {1, 2}, false},
        {"menutexts.txt", 11, {1}, false},
        {"menutexts.txt", 12, {1, 2, 4, 5, 6, 7, 8}, false},
        {"menutexts.txt", 13, {1, 2, 3, 4, 6, 7, 8}, false},
        {"menutexts.txt", 14, {4, 5, 6, 8, 11, 19, 20, 21, 22, 23, 25, 26, 28, 29, 30}, false},
        {"menutexts.txt", 15, join(span(1, 12), {14, 15}), false},
        {"menutexts.txt", 15, {13}, true},
        {"menutexts.txt", 19, join({1}, span(4, 10)), false},
        {"menutexts.txt", 20, span(1, 3), false},
        {"menutexts.txt", 22, {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13}, false},
        {"menutexts.txt", 23, join(span(1, 7), span(9, 13)), false},
        {"menutexts.txt", 24, span(1, 24), false},
        {"menutexts.txt", 25, span(1, 7), false},
        {"menutexts.txt", 26, {1, 3, 4, 5, 6, 7}, false},
        {"gametexts.txt", 1, {1, 2, 6, 7}, false},
        {"gametexts.txt", 2, span(1, 20), false},
        {"gametexts.txt", 3, {3, 5}, false},
        {"gametexts.txt", 5, building_lines, false},
        {"gametexts.txt", 10, span(1, 10), false},
        {"gametexts.txt", 11, {1, 18}, false},
        {"gametexts.txt", 11, span(2, 17), true},
        {"gametexts.txt", 12, span(1, 8), false},
        {"gametexts.txt", 13, span(1, 5), false},
        {"gametexts.txt", 14, {1, 2}, false},
        {"helptexts.txt", 15, {1, 2}, false},
        {"helptexts.txt", 20, span(1, 4), false},
    };
    // Each offset k is checked on line marker + k. The line must lie before the next marker, and
    // its value must be non-empty unless the case allows empty values.
    for (const ReadCase& rc : cases) {
        const TextTable& t = table_of(rc.file);
        ASSERT_GT(t.marker[rc.area], 0) << rc.file << " area " << rc.area;
        int end = area_end(t, rc.area);
        for (int k : rc.lines) {
            int ln = t.marker[rc.area] + k;
            EXPECT_LT(ln, end) << rc.file << " area " << rc.area << " line " << k << " lies outside its area";
            if (ln < end && !rc.may_be_empty) {
                EXPECT_FALSE(t.value[ln].empty()) << rc.file << " area " << rc.area << " line " << k;
            }
        }
    }
}

TEST(TextsData, StageNamesTrophiesAndLevelLabelsAreDistinct) {
    std::set<std::string> stages, trophies;
    // A set drops duplicates, so a size of 20 proves the twenty values differ.
    for (int k = 1; k <= 20; ++k) stages.insert(game().value[game().marker[2] + k]);
    EXPECT_EQ(stages.size(), 20u);
    for (int k = 4; k <= 23; ++k) trophies.insert(menu().value[menu().marker[24] + k]);
    EXPECT_EQ(trophies.size(), 20u);
    // Game area 10 must spell out the numbers "1" to "10" in order.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(game().value[game().marker[10] + k], std::to_string(k));
}

// The help store counts a topic's lines from the third line after its marker
// up to the line whose key begins "text end"; the dialog shows them ten to a
// page and always reads whole pages.
TEST(TextsData, HelpTopicsFillWholeTenLinePages) {
    const TextTable& t = help();
    for (int topic = 1; topic <= 19; ++topic) {
        SCOPED_TRACE("help area " + std::to_string(topic));
        int m = t.marker[topic];
        ASSERT_GT(m, 0);
        // A topic's text starts three lines after its marker: the marker, the headline and one
        // unread line come first.
        int j = m + 3;
        while (j <= t.n && !begins(t.key[j], "text end")) ++j;
        // j past n means no "text end" key exists within the lines read.
        ASSERT_LE(j, t.n) << "no \"text end\"";
        ASSERT_LT(j, area_end(t, topic)) << "\"text end\" lies in the next area";
        EXPECT_TRUE(t.value[j].empty());
        // pages is (n - 1) / 10 + 1: 40 lines give 4 pages, and 0 lines give 1, since -1 / 10
        // truncates to 0.
        int n = j - (m + 3);
        int pages = (n - 1) / 10 + 1;
        if (topic == 1) {
            EXPECT_EQ(n, 40);
        } else if (topic <= 14) {
            EXPECT_GT(n, 0);
            EXPECT_EQ(n % 10, 0);
        } else {
            EXPECT_EQ(n, 0) << "areas 15 to 19 are no topics of the dialog";
        }
        if (topic > 14) continue;
        EXPECT_FALSE(t.value[m + 1].empty()) << "headline";
        EXPECT_FALSE(begins(t.key[m + 1], "text"));
        EXPECT_FALSE(begins(t.key[m + 2], "text"));
        // Every line the dialog shows on the topic's pages is a "text" line
        // of this topic, and each page says something.
        for (int page = 1; page <= pages; ++page) {
            int said = 0;
            for (int i = 10 * (page - 1) + 1; i <= 10 * page; ++i) {
                // The i-th shown line is m + 2 + i, so page 1 starts at m + 3, the topic's first
                // text line.
                int ln = m + 2 + i;
                ASSERT_LT(ln, j) << "page " << page << " runs past \"text end\"";
                EXPECT_TRUE(begins(t.key[ln], "text"));
                if (!t.value[ln].empty()) ++said;
            }
            // Each page must fill at least three of its ten lines.
            EXPECT_GE(said, 3) << "page " << page;
        }
    }
}

// Reads a story script the way the story scene does and checks that each
// story ends, has dialogs with text, and shows the farmer where he speaks.
TEST(TextsData, StoryScriptsEndAndEveryDialogSpeaks) {
    const TextTable& t = story();
    // Compares the first 12 key characters with the word padded with blanks to 12. A key shorter
    // than 12 characters never matches.
    auto is12 = [](const std::string& key, std::string word) {
        word.resize(12, ' ');
        return key.substr(0, 12) == word;
    };
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE("story " + std::to_string(a));
        ASSERT_GT(t.marker[a], 0);
        struct Dialog { std::string who; std::string line[5]; int mood = -999, x = -999, y = -999; };
        // d[0] collects any settings before the first speaker. Each "per" line naming farmer or
        // nobody opens a new dialog.
        std::vector<Dialog> d(1);
        bool ended = false;
        // The script starts three lines after the story's marker.
        int ln = t.marker[a] + 3;
        // The loop stops after a key starting "---" or a "per" value starting "---". ln then ends
        // one past that ending line.
        for (; ln <= t.n && !ended; ++ln) {
            const std::string& k = t.key[ln];
            const std::string& v = t.value[ln];
            if (begins(k, "---")) {
                ended = true;
            } else if (begins(k, "per")) {
                if (begins(v, "---")) ended = true;
                else if (begins(v, "far") || begins(v, "Far") || begins(v, "FAR")) { d.emplace_back(); d.back().who = "farmer"; }
                else if (begins(v, "nob") || begins(v, "Nob") || begins(v, "NOB")) { d.emplace_back(); d.back().who = "nobody"; }
            } else if (begins(k, "sta")) {
                if (begins(v, "nor")) d.back().mood = 1;
                if (begins(v, "lau")) d.back().mood = 2;
                if (begins(v, "ang")) d.back().mood = 3;
            } else if (is12(k, "position x")) {
                // stoi throws on a value that is not a number, which fails the test.
                d.back().x = std::stoi(v);
            } else if (is12(k, "position y")) {
                d.back().y = std::stoi(v);
            } else {
                // Keys "line1" to "line4" fill slots 1..4; an empty value overwrites nothing.
                for (int n = 1; n <= 4; ++n)
                    if (is12(k, "line" + std::to_string(n)) && !v.empty()) d.back().line[n] = v;
            }
        }
        ASSERT_TRUE(ended) << "the script never ends";
        // ln - 1 is the ending line. It may be the next area's marker itself, which the check
        // allows.
        EXPECT_LE(ln - 1, area_end(t, a)) << "the ending lies beyond the story's area";
        // d[0] is not a dialog, so it is left out of the count.
        int dialogs = (int)d.size() - 1;
        EXPECT_GE(dialogs, 3);
        EXPECT_LE(dialogs, 99);
        EXPECT_TRUE(d[0].line[1].empty()) << "nothing before the first speaker";
        // The farmer carries his mood and place from dialog to dialog.
        int mood = -999, x = -999, y = -999;
        bool farmer_spoke = false;
        for (int i = 1; i <= dialogs; ++i) {
            SCOPED_TRACE("dialog " + std::to_string(i));
            EXPECT_FALSE(d[i].line[1].empty()) << "a dialog without its first line shows no text field";
            for (int n = 1; n <= 4; ++n) {
                EXPECT_LE(d[i].line[n].size(), 100u);
            }
            if (d[i].who != "farmer") continue;
            farmer_spoke = true;
            if (d[i].mood != -999) mood = d[i].mood;
            if (d[i].x != -999) x = d[i].x;
            if (d[i].y != -999) y = d[i].y;
            EXPECT_TRUE(mood >= 1 && mood <= 3) << "the farmer has no picture without a mood";
            EXPECT_TRUE(x > 300 || x < -300) << "the speech arrow points at the farmer only beyond 300 pixels";
            EXPECT_TRUE(y > 0 && y < 768);
        }
        EXPECT_TRUE(farmer_spoke);
    }
}

// The intro reads at most 29 lines: key in columns 1-4, value from column 6.
TEST(TextsData, SplashPagesAllShowAPictureAndEnd) {
    std::string bytes;
    ASSERT_TRUE(read_bytes(data_path("branding/splashconfig.txt"), &bytes));
    std::vector<std::string> lines;
    std::string cur;
    // Splits at LF only and drops CRs. Unlike load_table, a NUL stays in the line.
    for (char c : bytes) {
        if (c == '\n') { lines.push_back(cur); cur.clear(); }
        else if (c != '\r') cur += c;
    }
    // A last line without an LF still counts.
    if (!cur.empty()) lines.push_back(cur);
    ASSERT_LE(lines.size(), 29u);
    struct Page { std::string file; int time = 0; bool skip = false; };
    // pages[0] gathers the keys before the first ";---" line, and each ";---" opens a new page.
    std::vector<Page> pages(1);
    for (const std::string& l : lines) {
        // The key is columns 1-4 and the value starts at column 6. A line shorter than 6
        // characters gives an empty value.
        std::string key = l.substr(0, 4), val = l.size() >= 6 ? l.substr(5) : "";
        if (key == ";---") pages.emplace_back();
        else if (key == "file") pages.back().file = val;
        else if (key == "time") pages.back().time = std::stoi(val);
        else if (key == "skip") pages.back().skip = val == "true";
    }
    // At most six pages, counting the leading one.
    ASSERT_LE(pages.size(), 6u);
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NE(pages[p].file, "none");
        // The name must end in ".png" or ".jpg" and have at least one character before that
        // ending.
        EXPECT_TRUE(pages[p].file.size() > 4 &&
                    (pages[p].file.substr(pages[p].file.size() - 4) == ".png" ||
                     pages[p].file.substr(pages[p].file.size() - 4) == ".jpg"));
        // A page with no time and no skip would never move on.
        EXPECT_TRUE(pages[p].time > 0 || pages[p].skip) << "the page could never end";
    }
}
