// The text store. The four text files are read once at start-up, each into a
// table of its first N lines, and nothing writes the tables afterwards.
//
// A file is one byte per character. A line ends at a line feed, at a NUL byte
// or at the end of the file, and carriage returns vanish wherever they stand,
// so files with Windows and Unix line ends read alike. The first 13
// characters of a line are its key column (kept for the help and story
// files, whose screens read it); the rest, trimmed of blanks and control
// characters at both ends, is the text. A line that starts with "---001---"
// up to "---027---" marks the start of that area; when an area is marked
// twice the later marker counts. Exactly N lines are read whatever the file
// holds, so a line's number never depends on what follows it.
//
// Without its file a table stays empty: the game says so on standard error at
// start-up and runs on with empty texts.
#include "text/texter.h"

#include <string>
#include <vector>

#include "frame/bugreport.h"
#include "frame/drawings.h"

String tmen[301];
int mto[101];
String thelp[501];
String thelp_variable[501];
int hto[101];
String tsto[1001];
String tsto_variable[1001];
int sto[101];
String tgam[301];
int gto[101];

String helpheadline[21];
int maxhelpdialogs[21];

namespace {

// Area number 1..27 when `line` starts with that area's marker, else 0.
int marker_area(const String& line)
{
    if (line.size() < 9) return 0;
    if (line.compare(0, 3, u"---") != 0 || line.compare(6, 3, u"---") != 0) return 0;
    int area = 0;
    for (int i = 3; i < 6; ++i) {
        const char16_t c = line[i];
        if (c < u'0' || c > u'9') return 0;
        area = area * 10 + (c - u'0');
    }
    return (area >= 1 && area <= textareas) ? area : 0;
}

// Reads `path` into values[1..n] (and keys[1..n] when given) and fills the
// marker table.
void load_textfile(const std::string& path, int n, String* values, String* keys, int* markers)
{
    TStream file = ReadFile(path);
    if (!file) {
        protokoll("texts", "cannot read " + path + ", its texts stay empty");
        return;
    }
    std::vector<String> lines(n + 1);
    for (int i = 1; i <= n; ++i) lines[i] = ReadLine(file);
    CloseFile(file);
    for (int i = 1; i <= n; ++i) {
        const String& line = lines[i];
        const int area = marker_area(line);
        if (area != 0) markers[area] = i;
        values[i] = Trim(Mid(line, 14));
        if (keys) keys[i] = Left(line, 13);
    }
}

// Entry `marker[a] + k` of a table of lines 1..n; "" outside it.
String table_line(const String* table, const int* markers, int n, int a, int k)
{
    if (a < 0 || a > 100) return String();
    const long i = static_cast<long>(markers[a]) + k;
    if (i < 0 || i > n) return String();
    return table[i];
}

}  // namespace

void load_menutexts()
{
    where = "load_menutexts()";
    load_textfile(datapath + "texts/menutexts.txt", tmenlines, tmen, nullptr, mto);
}

void load_helptexts()
{
    where = "load_helptexts()";
    load_textfile(datapath + "texts/helptexts.txt", thelplines, thelp, thelp_variable, hto);
}

void load_storytexts()
{
    where = "load_storytexts()";
    load_textfile(datapath + "texts/storytexts.txt", tstolines, tsto, tsto_variable, sto);
}

void load_gametexts()
{
    where = "load_gametexts()";
    load_textfile(datapath + "texts/gametexts.txt", tgamlines, tgam, nullptr, gto);
}

void sort_helptexts()
{
    where = "sort_helptexts()";
    for (int t = 1; t <= 19; ++t) {
        helpheadline[t] = helptext(t, 1);
        // The topic runs to its "text end" line; one that has none ends with
        // the file.
        const int first = hto[t] + 3;
        int j = first;
        while (j <= thelplines && Left(thelp_variable[j], 8) != u"text end") j += 1;
        const int n = j > first ? j - first : 0;
        maxhelpdialogs[t] = (n - 1) / 10 + 1;
    }
}

String mentext(int a, int k) { return table_line(tmen, mto, tmenlines, a, k); }
String gamtext(int a, int k) { return table_line(tgam, gto, tgamlines, a, k); }
String helptext(int a, int k) { return table_line(thelp, hto, thelplines, a, k); }
String stotext(int a, int k) { return table_line(tsto, sto, tstolines, a, k); }
String helpkey(int a, int k) { return table_line(thelp_variable, hto, thelplines, a, k); }
String stokey(int a, int k) { return table_line(tsto_variable, sto, tstolines, a, k); }
