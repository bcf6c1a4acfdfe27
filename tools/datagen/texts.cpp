// Texts: copies the four text files and the splash configuration from their
// readable sources in tools/datagen/texts/ into the data folder, and refuses
// to write them when the game could not read them as meant.
//
// The sources are plain files with LF line ends (CR LF is accepted too); the
// game's files are written with CR LF, one byte per character, ISO 8859-1.
// The generator changes nothing else: what the sources say is what the game
// shows. The checks below catch what the game itself would swallow in
// silence: a character the fonts cannot draw, a missing or misplaced area
// marker (a text would then come from the wrong line), a text line that the
// game reads but the file does not hold, a help topic whose last page would
// run into the next topic, a story script that never ends, and a splash page
// that could never be left.
//
// Widths are measured with the game's own glyph tables, so a text that would
// not fit its room on screen fails the build.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen.h"
#include "text/fonter.h"

namespace {

// ---------------------------------------------------------------------------
// Files

enum TextFile { MENU, GAME, HELP, STORY, TEXT_FILE_COUNT };

struct TextFileInfo {
    const char* name;    // file name, both in the sources and in data/texts/
    int lines_read;      // the game reads exactly this many lines
    int last_area;       // our files hold every area from 1 to this one
};

const TextFileInfo kFiles[TEXT_FILE_COUNT] = {
    {"menutexts.txt", 300, 26},
    {"gametexts.txt", 300, 14},
    {"helptexts.txt", 500, 20},
    {"storytexts.txt", 1000, 4},
};

const int kSplashLinesRead = 29;   // the intro reads at most this many lines
const int kSplashPages = 6;        // and has room for this many pages

struct Source {
    std::string path;                 // for messages
    std::vector<std::string> lines;   // without line ends
    bool ok = true;
};

void fail(Source& s, int line_no, const std::string& what) {
    if (line_no > 0)
        std::fprintf(stderr, "datagen: texts: %s line %d: %s\n", s.path.c_str(), line_no, what.c_str());
    else
        std::fprintf(stderr, "datagen: texts: %s: %s\n", s.path.c_str(), what.c_str());
    s.ok = false;
}

// Whether the game's fonts hold a glyph for this byte. The fonts cover
// printable ASCII except the circumflex and the grave accent, and most of
// Latin-1; the bytes below would be read as characters that draw nothing.
bool has_glyph(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;           // control characters, tab
    if (c >= 0x80 && c <= 0xA0) return false;          // C1 controls, no-break space
    switch (c) {
        case '^': case '`':
        case 0xA6: case 0xA9: case 0xAC: case 0xAD: case 0xAE:   // broken bar, (c), not, soft hyphen, (R)
        case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB5:   // degree, plus-minus, squares, micro
        case 0xB7: case 0xB9: case 0xBC: case 0xBD: case 0xBE:   // middle dot, fractions
        case 0xD7: case 0xF7:                                    // times, division
            return false;
        default:
            return true;
    }
}

// Reads a source and splits it into lines. A line ends at LF; a CR is taken
// only as the first half of a CR LF pair. A NUL byte would end a line early
// in the game and shift every later line, so it is refused like any byte
// without a glyph.
Source read_source(const std::string& path) {
    Source s;
    s.path = path;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        fail(s, 0, "cannot open the source file");
        return s;
    }
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (read_error) {
        fail(s, 0, "reading the source file failed");
        return s;
    }
    if (data.size() >= 3 && (unsigned char)data[0] == 0xEF && (unsigned char)data[1] == 0xBB &&
        (unsigned char)data[2] == 0xBF) {
        fail(s, 1, "starts with a UTF-8 byte-order mark; save the file as plain ISO 8859-1");
        return s;
    }
    std::string cur;
    for (size_t i = 0; i < data.size(); ++i) {
        unsigned char c = (unsigned char)data[i];
        if (c == '\n') {
            s.lines.push_back(cur);
            cur.clear();
        } else if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            // the CR of a CR LF pair
        } else {
            if (!has_glyph(c)) {
                char msg[160];
                std::snprintf(msg, sizeof msg,
                              "column %zu: byte 0x%02X has no glyph in the game's fonts "
                              "(only printable ISO 8859-1 text, no tabs, no UTF-8)",
                              cur.size() + 1, c);
                fail(s, (int)s.lines.size() + 1, msg);
            }
            cur += (char)c;
        }
    }
    if (!cur.empty()) s.lines.push_back(cur);   // a last line without LF
    return s;
}

bool write_crlf(const std::string& path, const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return write_file(path, out.data(), out.size());
}

// ---------------------------------------------------------------------------
// The game's view of a line: a 13-character key column and a value column
// from character 14, trimmed of blanks and control characters at both ends.

std::string key_of(const std::string& line) { return line.substr(0, 13); }

std::string value_of(const std::string& line) {
    if (line.size() < 14) return "";
    size_t a = 13, b = line.size();
    while (a < b && (unsigned char)line[a] <= 32) ++a;
    while (b > a && (unsigned char)line[b - 1] <= 32) --b;
    return line.substr(a, b - a);
}

bool starts_with(const std::string& s, const char* p) { return s.compare(0, std::string(p).size(), p) == 0; }

// Area number 1..27 when the line is an area marker, else 0. Lines that look
// like a marker of an area the game does not know are reported, since the
// game would take them as ordinary lines.
int marker_of(Source& s, int line_no, const std::string& line) {
    if (line.size() < 9 || line.compare(0, 3, "---") != 0 || line.compare(6, 3, "---") != 0) return 0;
    if (line[3] < '0' || line[3] > '9' || line[4] < '0' || line[4] > '9' || line[5] < '0' || line[5] > '9')
        return 0;
    int n = (line[3] - '0') * 100 + (line[4] - '0') * 10 + (line[5] - '0');
    if (n < 1 || n > 27) {
        fail(s, line_no, "\"" + line.substr(0, 9) + "\" is no area the game knows (001 to 027)");
        return 0;
    }
    return n;
}

// markers[a] = line number (1-based) of area a's marker, 0 when absent.
struct Areas {
    int markers[28] = {0};
    int line_count = 0;
};

// End of area a: the line before the next marker, or the last line read.
int area_end(const Areas& ar, int a) {
    int end = ar.line_count;
    for (int b = 1; b <= 27; ++b)
        if (ar.markers[b] > ar.markers[a] && ar.markers[b] - 1 < end) end = ar.markers[b] - 1;
    return end;
}

// The value starts in column 14 whatever the key's length, so column 13 is
// kept blank: a key that runs into column 13, or a text that starts one
// column early, would lose or gain letters without anyone noticing.
void check_columns(Source& s) {
    for (size_t i = 0; i < s.lines.size(); ++i) {
        const std::string& l = s.lines[i];
        if (l.size() > 13 && l[12] != ' ')
            fail(s, (int)i + 1, "column 13 must be blank: the key takes columns 1 to 12, the text starts in column 14");
    }
}

Areas check_markers(Source& s, const TextFileInfo& info) {
    Areas ar;
    ar.line_count = (int)s.lines.size();
    if (ar.line_count > info.lines_read) {
        char msg[120];
        std::snprintf(msg, sizeof msg, "has %d lines, but the game reads only the first %d",
                      ar.line_count, info.lines_read);
        fail(s, 0, msg);
        ar.line_count = info.lines_read;
    }
    int last = 0;
    for (int i = 0; i < ar.line_count; ++i) {
        int a = marker_of(s, i + 1, s.lines[i]);
        if (a == 0) continue;
        if (ar.markers[a] != 0) {
            fail(s, i + 1, "area " + std::to_string(a) + " is marked twice (the game would use the later one)");
        } else if (a < last) {
            fail(s, i + 1, "area " + std::to_string(a) + " comes after area " + std::to_string(last));
        }
        ar.markers[a] = i + 1;
        if (a > last) last = a;
    }
    for (int a = 1; a <= info.last_area; ++a)
        if (ar.markers[a] == 0)
            fail(s, 0, "area " + std::to_string(a) + " has no marker line");
    for (int a = info.last_area + 1; a <= 27; ++a)
        if (ar.markers[a] != 0)
            fail(s, ar.markers[a], "area " + std::to_string(a) + " is not expected in this file");
    return ar;
}

// ---------------------------------------------------------------------------
// Lines the game reads. Each row names the lines k of an area that some
// screen draws or uses, as a list of numbers and ranges; a '?' after a
// number allows that line to be empty (it is read but may show nothing).
// Lines between them that no screen reads are placeholders in the files.

struct ReadLines {
    TextFile file;
    int area;
    const char* lines;
};

const ReadLines kReadLines[] = {
    {MENU, 1, "1-5"},             // quit popup
    {MENU, 2, "1-6"},             // resume popup
    {MENU, 3, "1-5"},             // new-game popup
    {MENU, 4, "1 2 4-8"},         // player manager
    {MENU, 5, "1-5"},             // new player; 5 is the default name
    {MENU, 6, "1-5"},             // delete player
    {MENU, 7, "1-5 7-16"},        // options
    {MENU, 8, "2 3"},             // welcome sign
    {MENU, 10, "1 2"},            // pause overlay
    {MENU, 11, "1"},              // loading screen
    {MENU, 12, "1 2 4-8"},        // main-menu buttons
    {MENU, 13, "1-4 6-8"},        // in-game menu
    {MENU, 14, "4-6 8 11 19-23 25 26 28-30"},   // adventure map, build bar, farm view
    {MENU, 15, "1-12 13? 14 15"}, // stage popup statistics
    {MENU, 19, "1 4-10"},         // high scores
    {MENU, 20, "1-3"},            // story screen
    {MENU, 22, "1 2 4-7 9-13"},   // game-type popup
    {MENU, 23, "1-7 9-13"},       // credits
    {MENU, 24, "1-24"},           // trophy room, the twenty trophies, the win caption
    {MENU, 25, "1-7"},            // first farm-building hint
    {MENU, 26, "1 3-7"},          // farm-view help (its close button is 25:2)
    {GAME, 1, "1 2 6 7"},         // win sequence
    {GAME, 2, "1-20"},            // stage names
    {GAME, 3, "3 5"},             // game screen
    {GAME, 5, "1-5 7-11 13-17 19-23 25-29 31-35 37-41 43-47 49-53 55-59 61-65 67-71 73-77 79-83"},
                                  // farm-building popup: labels, then per building a name and four lines
    {GAME, 10, "1-10"},           // level labels
    {GAME, 11, "1 2?-17? 18"},    // adventure-map help
    {GAME, 12, "1-8"},            // trophy-room help
    {GAME, 13, "1-5"},            // task clipboard
    {GAME, 14, "1 2"},            // power-up messages
    {HELP, 15, "1 2"},            // first-level help panel
    {HELP, 20, "1-4"},            // help dialog labels
};

// Expands "1 2?-17? 18" into (k, may_be_empty) pairs.
std::vector<std::pair<int, bool>> expand_lines(const char* list) {
    std::vector<std::pair<int, bool>> out;
    const char* p = list;
    while (*p) {
        if (*p == ' ') { ++p; continue; }
        char* end;
        int a = (int)std::strtol(p, &end, 10);
        p = end;
        bool empty_ok = false;
        if (*p == '?') { empty_ok = true; ++p; }
        int b = a;
        if (*p == '-') {
            b = (int)std::strtol(p + 1, &end, 10);
            p = end;
            if (*p == '?') ++p;
        }
        for (int k = a; k <= b; ++k) out.push_back({k, empty_ok});
    }
    return out;
}

void check_read_lines(Source& s, TextFile file, const Areas& ar) {
    for (const ReadLines& r : kReadLines) {
        if (r.file != file || ar.markers[r.area] == 0) continue;
        int end = area_end(ar, r.area);
        for (const auto& [k, empty_ok] : expand_lines(r.lines)) {
            int ln = ar.markers[r.area] + k;
            std::string where = "area " + std::to_string(r.area) + " line " + std::to_string(k);
            if (ln > end) {
                fail(s, 0, where + " is read by the game but the area ends before it");
                continue;
            }
            if (!empty_ok && value_of(s.lines[ln - 1]).empty())
                fail(s, ln, where + " is read by the game but holds no text");
        }
    }
}

// ---------------------------------------------------------------------------
// Help topics: areas 1..19 are topics to the help store, which counts the
// lines from the third line after the marker up to the line whose key begins
// "text end" and shows them ten to a page. The dialog always shows whole
// pages of ten, so every topic is padded to whole pages; otherwise its last
// page would show the lines after "text end" (the next topic's marker and
// headline). Topic 1 has four pages (the fourth for action players only).
// Area 15 is the first-level help panel and 16..19 are empty topics: their
// "text end" follows at once.

const int kHelpTopics = 14;

void check_help(Source& s, const Areas& ar) {
    for (int t = 1; t <= 19; ++t) {
        int m = ar.markers[t];
        if (m == 0) continue;
        int end = area_end(ar, t);
        std::string topic = "help area " + std::to_string(t);
        if (m + 3 > end) {
            fail(s, m, topic + " is too short for a headline, a note line and a \"text end\" line");
            continue;
        }
        if (t <= kHelpTopics && value_of(s.lines[m]).empty())
            fail(s, m + 1, topic + ": the headline is empty");
        for (int off = 1; off <= 2; ++off)
            if (starts_with(key_of(s.lines[m + off - 1]), "text"))
                fail(s, m + off, topic + ": the headline and the line after it must not have a key beginning \"text\"");
        int j = m + 3;   // 1-based line number
        while (j <= end && !starts_with(key_of(s.lines[j - 1]), "text end")) {
            if (!starts_with(key_of(s.lines[j - 1]), "text"))
                fail(s, j, topic + ": a topic line whose key does not begin \"text\" is never shown");
            ++j;
        }
        if (j > end) {
            fail(s, m, topic + " has no \"text end\" line before the next area");
            continue;
        }
        if (!value_of(s.lines[j - 1]).empty())
            fail(s, j, topic + ": the \"text end\" line must be empty (the dialog would print it)");
        int n = j - (m + 3);
        if (t == 1 && n != 40) {
            fail(s, m, topic + " must have exactly 40 lines (four pages), not " + std::to_string(n));
        } else if (t <= kHelpTopics && (n == 0 || n % 10 != 0)) {
            fail(s, m, topic + " has " + std::to_string(n) + " lines; pad it with empty \"text\" lines to whole pages of ten");
        } else if (t > kHelpTopics && n != 0) {
            fail(s, m, topic + " is not a topic the dialog shows; its \"text end\" belongs on its third line");
        }
    }
}

// ---------------------------------------------------------------------------
// Story scripts: area a is the script of story a. It starts on the third
// line after the marker; "person" lines open dialogs, and a "person ---" line
// (or any key beginning "---") ends it. We insist on an explicit ending in
// every story, and we check what would make a scene go wrong: a dialog
// without text, a farmer who is never placed, a delay that a later text
// line would override, misspelt keys or values that the scene would skip.

const int kStories = 4;
const int kMaxDialogs = 99;
const int kStoryLineMax = 100;   // lines type one letter a frame, 100 frames apart

int leading_int(const std::string& v, bool* ok) {
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    size_t digits = i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    *ok = i > digits && i == v.size();
    return std::atoi(v.c_str());
}

bool is_12(const std::string& key, const char* word) {
    std::string k = key.substr(0, 12);
    std::string w = word;
    w.resize(12, ' ');
    return k == w;
}

void check_story(Source& s, const Areas& ar) {
    for (int a = 1; a <= kStories; ++a) {
        int m = ar.markers[a];
        if (m == 0) continue;
        int end = area_end(ar, a);
        std::string story = "story " + std::to_string(a);
        int dialogs = 0;
        bool in_dialog = false, has_text = false, delay_seen = false;
        bool farmer_seen = false, farmer_mood = false, farmer_x = false, farmer_y = false;
        bool current_is_farmer = false;
        bool ended = false;
        auto close_dialog = [&](int ln) {
            if (!in_dialog) return;
            if (!has_text) fail(s, ln, story + ": dialog " + std::to_string(dialogs) + " has no \"line1\"");
            if (current_is_farmer && !(farmer_mood && farmer_x && farmer_y))
                fail(s, ln, story + ": the farmer's first dialog needs \"state\", \"position x\" and \"position y\" lines, or he is not drawn");
        };
        for (int ln = m + 3; ln <= end && !ended; ++ln) {
            const std::string& line = s.lines[ln - 1];
            std::string key = key_of(line), val = value_of(line);
            if (starts_with(key, "---")) {
                close_dialog(ln);
                ended = true;
            } else if (starts_with(key, "per")) {
                if (starts_with(val, "---")) {
                    close_dialog(ln);
                    ended = true;
                    continue;
                }
                bool far = starts_with(val, "far") || starts_with(val, "Far") || starts_with(val, "FAR");
                bool nob = starts_with(val, "nob") || starts_with(val, "Nob") || starts_with(val, "NOB");
                if (!far && !nob) {
                    fail(s, ln, story + ": the speaker \"" + val + "\" is neither farmer nor nobody");
                    continue;
                }
                close_dialog(ln);
                ++dialogs;
                in_dialog = true;
                has_text = false;
                delay_seen = false;
                // Only the farmer's first dialog has to place him; later
                // dialogs keep his place and mood.
                current_is_farmer = far && !farmer_seen;
                if (far) farmer_seen = true;
            } else if (starts_with(key, "sta")) {
                bool ok = false;
                for (const char* mood : {"ang", "Ang", "ANG", "lau", "Lau", "LAU", "nor", "Nor", "NOR"})
                    if (starts_with(val, mood)) ok = true;
                if (!ok) fail(s, ln, story + ": the mood \"" + val + "\" is none of normal, laugh, angry");
                if (current_is_farmer) farmer_mood = true;
            } else if (starts_with(key, "line") || starts_with(key, "Line")) {
                bool known = false;
                for (const char* k : {"line1", "line 1", "Line1", "Line 1", "line2", "line 2", "Line2", "Line 2",
                                      "line3", "line 3", "Line3", "Line 3", "line4", "line 4", "Line4", "Line 4"})
                    if (is_12(key, k)) known = true;
                if (!known) {
                    fail(s, ln, story + ": the key \"" + key + "\" is no dialog line the scene knows (line1 to line4)");
                    continue;
                }
                if (!in_dialog) fail(s, ln, story + ": a text line before the first \"person\" line");
                if (val.empty()) fail(s, ln, story + ": an empty dialog line is skipped by the scene");
                if ((int)val.size() > kStoryLineMax)
                    fail(s, ln, story + ": a dialog line of more than 100 letters is still typing when the next line starts");
                if (delay_seen) fail(s, ln, story + ": a text line after \"delay\" resets the dialog's duration");
                bool is_first = key[4] == '1' || key[5] == '1';
                if (is_first && !val.empty()) has_text = true;
            } else if (starts_with(key, "position") || starts_with(key, "delay")) {
                bool known = is_12(key, "position x") || is_12(key, "position y") || is_12(key, "delay");
                if (!known) {
                    fail(s, ln, story + ": the key \"" + key + "\" is none of \"position x\", \"position y\", \"delay\"");
                    continue;
                }
                bool ok;
                leading_int(val, &ok);
                if (!ok) fail(s, ln, story + ": \"" + val + "\" is not a whole number");
                if (!in_dialog) fail(s, ln, story + ": a position or delay before the first \"person\" line");
                if (is_12(key, "delay")) delay_seen = true;
                if (current_is_farmer && is_12(key, "position x")) farmer_x = true;
                if (current_is_farmer && is_12(key, "position y")) farmer_y = true;
            }
            // any other key is a note for readers and is skipped by the scene
        }
        if (!ended) fail(s, m, story + " has no ending line (\"person ---\") before the end of its area");
        if (dialogs == 0) fail(s, m, story + " has no dialog");
        if (dialogs > kMaxDialogs) fail(s, m, story + " has more than 99 dialogs");
    }
}

// ---------------------------------------------------------------------------
// Splash configuration: a key in characters 1 to 4, one separator, the value
// from character 6, untrimmed. ";---" ends a page. Each shown page needs a
// picture and must end by its time or by a key. The pictures themselves are
// drawn with the other pictures; this only checks the names.

void check_splash(Source& s) {
    int n = (int)s.lines.size();
    if (n > kSplashLinesRead) {
        fail(s, 0, "has " + std::to_string(n) + " lines, but the intro reads only the first 29");
        n = kSplashLinesRead;
    }
    struct Page { std::string file; int time = 0; bool skip = false; bool has_file = false; };
    std::vector<Page> pages(1);
    for (int i = 0; i < n; ++i) {
        const std::string& line = s.lines[i];
        if (!line.empty() && line.back() == ' ')
            fail(s, i + 1, "ends with a blank; values are not trimmed, so the blank would count");
        std::string key = line.substr(0, 4);
        std::string val = line.size() >= 6 ? line.substr(5) : "";
        if (key == ";---") {
            pages.emplace_back();   // a new page starts with no time and no skip
        } else if (key == "file") {
            pages.back().file = val;
            pages.back().has_file = true;
        } else if (key == "time") {
            bool ok;
            pages.back().time = leading_int(val, &ok);
            if (!ok) fail(s, i + 1, "\"" + val + "\" is not a whole number of frames");
        } else if (key == "skip") {
            pages.back().skip = val == "true";
            if (val != "true" && val != "false")
                fail(s, i + 1, "skip is \"true\" or \"false\" (anything but \"true\" means false)");
        }
    }
    if ((int)pages.size() > kSplashPages)
        fail(s, 0, std::to_string(pages.size()) + " pages; the intro has room for six");
    bool none_seen = false;
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page& pg = pages[p];
        std::string which = "splash page " + std::to_string(p + 1);
        if (pg.has_file && pg.file == "none") {
            none_seen = true;
            continue;
        }
        if (none_seen) fail(s, 0, which + " follows a \"none\" page and would never be shown");
        if (!pg.has_file) {
            fail(s, 0, which + " names no picture (a \";---\" on the last line starts an empty page)");
            continue;
        }
        size_t dot = pg.file.rfind('.');
        std::string ext = dot == std::string::npos ? "" : pg.file.substr(dot);
        if (pg.file.empty() || (ext != ".png" && ext != ".jpg") || pg.file.find('/') != std::string::npos ||
            pg.file.find('\\') != std::string::npos)
            fail(s, 0, which + ": \"" + pg.file + "\" is not a plain .png or .jpg file name");
        if (pg.time <= 0 && !pg.skip)
            fail(s, 0, which + " can end neither by time nor by a key");
    }
}

// ---------------------------------------------------------------------------
// Room on screen. The screens draw each text in a fixed font at a fixed
// place, and the pictures around them leave a certain width. The rows below
// give that width for the texts whose room is known or follows from the
// positions; `text_width` measures a text in a font with the game's own
// glyph tables (no picture is loaded for that).

int text_width(const std::string& text, int font) {
    static bool tables_built = false;
    if (!tables_built) {
        buildfonttables();
        tables_built = true;
    }
    return textbreite(ToString16(text), font);
}

struct Room {
    TextFile file;
    int area;
    int first, last;   // lines k of the area; 0, 0 = every line of the area
    int font;
    int width;         // pixels
};

const Room kRooms[] = {
    {MENU, 1, 1, 1, 4, 290},   {MENU, 1, 2, 3, 7, 290},   {MENU, 1, 4, 5, 1, 130},
    {MENU, 2, 1, 1, 4, 290},   {MENU, 2, 2, 3, 7, 290},   {MENU, 2, 4, 6, 1, 130},
    {MENU, 3, 1, 1, 4, 290},   {MENU, 3, 2, 3, 7, 290},   {MENU, 3, 4, 5, 1, 130},
    {MENU, 4, 4, 6, 1, 130},   {MENU, 4, 8, 8, 7, 460},
    {MENU, 5, 1, 1, 4, 290},   {MENU, 5, 2, 2, 7, 290},   {MENU, 5, 3, 4, 1, 130},
    {MENU, 5, 5, 5, 1, 140},   // the default name must fit where typed names fit
    {MENU, 6, 1, 1, 4, 290},   {MENU, 6, 2, 3, 7, 290},   {MENU, 6, 4, 5, 1, 130},
    {MENU, 7, 4, 5, 7, 90},    {MENU, 7, 7, 8, 7, 95},    {MENU, 7, 9, 10, 7, 120},
    {MENU, 7, 11, 12, 7, 235}, {MENU, 7, 14, 15, 7, 400}, {MENU, 7, 16, 16, 1, 130},
    {MENU, 10, 1, 1, 4, 260},  {MENU, 10, 2, 2, 7, 260},
    {MENU, 12, 1, 5, 1, 140},  {MENU, 12, 6, 8, 3, 200},
    {MENU, 13, 1, 1, 4, 290},  {MENU, 13, 2, 2, 7, 290},  {MENU, 13, 3, 8, 1, 130},
    {MENU, 14, 4, 5, 1, 130},  {MENU, 14, 6, 6, 3, 200},  {MENU, 14, 11, 11, 6, 70},
    {MENU, 14, 19, 20, 6, 160}, {MENU, 14, 21, 21, 6, 50}, {MENU, 14, 25, 28, 7, 280},
    {MENU, 14, 29, 30, 1, 130},
    {MENU, 15, 1, 1, 2, 300},  {MENU, 15, 8, 8, 2, 300},  {MENU, 15, 9, 11, 7, 150},
    {MENU, 15, 15, 15, 1, 130},
    {MENU, 19, 4, 7, 7, 80},   {MENU, 19, 8, 10, 1, 130},
    {MENU, 20, 1, 1, 1, 130},  {MENU, 20, 3, 3, 1, 130},
    {MENU, 22, 4, 12, 6, 340}, {MENU, 22, 13, 13, 1, 130},
    {MENU, 23, 2, 12, 7, 460}, {MENU, 23, 13, 13, 1, 130},
    {MENU, 24, 2, 3, 1, 130},  {MENU, 24, 4, 23, 7, 260},
    {MENU, 25, 1, 1, 4, 290},  {MENU, 25, 2, 2, 1, 130},  {MENU, 25, 3, 7, 7, 290},
    {MENU, 26, 1, 1, 4, 290},  {MENU, 26, 3, 7, 7, 290},
    {GAME, 2, 1, 20, 6, 130},  // "- name -" in the map's header field
    {GAME, 3, 3, 3, 6, 90},    {GAME, 3, 5, 5, 7, 300},
    {GAME, 5, 1, 1, 4, 290},   {GAME, 5, 2, 3, 1, 130},   {GAME, 5, 5, 5, 4, 290},
    {GAME, 5, 7, 84, 7, 290},  // building descriptions (the names are shorter, in font 2)
    {GAME, 11, 2, 17, 7, 460}, {GAME, 11, 18, 18, 1, 130},
    {GAME, 12, 1, 1, 4, 290},  {GAME, 12, 2, 7, 7, 290},  {GAME, 12, 8, 8, 1, 130},
    {GAME, 13, 2, 3, 1, 130},  {GAME, 13, 5, 5, 7, 460},
    {HELP, 1, 0, 0, 7, 420},   {HELP, 2, 0, 0, 7, 420},   {HELP, 3, 0, 0, 7, 420},
    {HELP, 4, 0, 0, 7, 420},   {HELP, 5, 0, 0, 7, 420},   {HELP, 6, 0, 0, 7, 420},
    {HELP, 7, 0, 0, 7, 420},   {HELP, 8, 0, 0, 7, 420},   {HELP, 9, 0, 0, 7, 420},
    {HELP, 10, 0, 0, 7, 420},  {HELP, 11, 0, 0, 7, 420},  {HELP, 12, 0, 0, 7, 420},
    {HELP, 13, 0, 0, 7, 420},  {HELP, 14, 0, 0, 7, 420},
    {HELP, 15, 1, 2, 7, 260},  {HELP, 20, 1, 3, 1, 130},
    {STORY, 1, 0, 0, 2, 730},  {STORY, 2, 0, 0, 2, 730},
    {STORY, 3, 0, 0, 2, 730},  {STORY, 4, 0, 0, 2, 730},
};

// In a help topic only the "text" lines are shown in the text font, and in
// a story only the dialog lines; the rest are headlines, notes and numbers.
bool shown_in_room(TextFile file, const Room& r, const std::string& key) {
    if (r.first != 0) return true;
    if (file == HELP) return starts_with(key, "text");
    if (file == STORY) return starts_with(key, "line") || starts_with(key, "Line");
    return true;
}

void check_widths(Source& s, TextFile file, const Areas& ar) {
    for (const Room& r : kRooms) {
        if (r.file != file || ar.markers[r.area] == 0) continue;
        int m = ar.markers[r.area], end = area_end(ar, r.area);
        int first = r.first ? m + r.first : m + 1;
        int last = r.last ? m + r.last : end;
        for (int ln = first; ln <= last && ln <= end; ++ln) {
            if (!shown_in_room(file, r, key_of(s.lines[ln - 1]))) continue;
            std::string v = value_of(s.lines[ln - 1]);
            int w = text_width(v, r.font);
            if (w < 0) return;   // widths not known yet
            if (w > r.width) {
                char msg[200];
                std::snprintf(msg, sizeof msg, "\"%s\" is %d pixels wide in font %d; it has room for %d",
                              v.c_str(), w, r.font, r.width);
                fail(s, ln, msg);
            }
        }
    }
}

}  // namespace

bool gen_texts(const std::string& out, const std::string& src) {
    bool ok = true;
    for (int f = 0; f < TEXT_FILE_COUNT; ++f) {
        const TextFileInfo& info = kFiles[f];
        Source s = read_source(src + "/texts/" + info.name);
        if (s.ok || !s.lines.empty()) {
            check_columns(s);
            Areas ar = check_markers(s, info);
            check_read_lines(s, (TextFile)f, ar);
            if (f == HELP) check_help(s, ar);
            if (f == STORY) check_story(s, ar);
            check_widths(s, (TextFile)f, ar);
        }
        if (!s.ok) {
            ok = false;
            continue;
        }
        if (!write_crlf(out + "/data/texts/" + info.name, s.lines)) ok = false;
    }

    Source splash = read_source(src + "/texts/splashconfig.txt");
    if (splash.ok) check_splash(splash);
    if (!splash.ok || !write_crlf(out + "/data/branding/splashconfig.txt", splash.lines)) ok = false;
    return ok;
}
