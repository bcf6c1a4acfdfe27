// Board files: their names, the three ways the game reads them, and the
// per-level statistics taken from them at start-up (background of each
// board, moss and order totals that pace the time bar, the animals of each
// board's order spots for the map and the task cards).
//
// A file shorter than 301 ints, holding a value that is no cell code (one
// large enough to overflow the readers' sums among them), without a single
// cell the board reader would make, or whose order spots are not all farm
// animals that order something (none at all, a kind without an order size,
// the mole), is treated as damaged: it is reported, and neither the
// statistics nor a board is taken from it, so no board is ever built from
// the leftovers of another file and no level opens on a board that can run
// out of orders. A longer file is read from its first 301 ints.
#include "match3/boardfiles.h"

#include "farm/animal.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "match3/orders.h"
#include "platform/platform.h"

int hla[311];
int leveltaskbg[200][11];
int levelmossmax[200];
int levelordermax[200];
int preview_order_animaltype[121][6][21];
int preview_order_animaltypemax[121][6];

std::string boardfilename(int level, int t)
{
    std::string name;
    if (level < 10)
        name = datapath + "levelz/board-00";
    else if (level < 100)
        name = datapath + "levelz/board-0";
    else
        name = datapath + "levelz/board-";
    return name + std::to_string(level) + "-" + std::to_string(t) + ".lvl";
}

bool readboardintsfrom(const TStream& s, int F[boardfileints], std::string& why)
{
    for (int i = 0; i < boardfileints; ++i) F[i] = ReadInt(s);
    // A longer file is read from its first 301 ints.
    if (ReadShort(s)) {
        why = "board file is shorter than 301 ints";
        return false;
    }
    return boardtaken(F, why);
}

bool boardtaken(const int F[boardfileints], std::string& why)
{
    // The range first: the checks after it add to the values.
    for (int i = 0; i < boardfileints; ++i)
        if (F[i] < minboardvalue || F[i] > maxboardvalue) {
            why = "board file holds " + std::to_string(F[i]) + " at integer " + std::to_string(i) + ", outside " +
                  std::to_string(minboardvalue) + ".." + std::to_string(maxboardvalue);
            return false;
        }
    return boardplayable(F, why) && boardordersready(F, why);
}

bool boardvaluedefined(int v)
{
    // -1 and below no cell, 0..97 a cell, 98 and 99 nothing, 100 + kind an
    // order spot of a kind of the animal tables (0 and those past the farm
    // animals among them: such a spot is a spot, whose orders are empty).
    return v <= 99 || v <= 100 + maxanimalkind;
}

bool boardplayable(const int F[boardfileints], std::string& why)
{
    // F[0] is the background number, any value of which is clamped.
    for (int i = 1; i < boardfileints; ++i)
        if (!boardvaluedefined(F[i])) {
            why = "board file holds " + std::to_string(F[i]) + " at integer " + std::to_string(i) +
                  ", which is no cell code";
            return false;
        }
    // The board reader makes a cell of a value 0..97 it sees in columns
    // 2..20 of rows 2..15; it sees F[(r - 1) * 20 + c - 1] at column c of row r.
    for (int r = 2; r <= 15; ++r)
        for (int c = 2; c <= 20; ++c) {
            const int v = F[(r - 1) * 20 + c - 1];
            if (v >= 0 && v <= 97) return true;
        }
    why = "board file has no cell to play on";
    return false;
}

bool boardordersready(const int F[boardfileints], std::string& why)
{
    // The board reader's view, as construction records the spots: the
    // first twenty in reading order, the background number in place 1.
    // Every order made after the opening ones draws its customer from all
    // of these kinds. A kind without an order size gives an empty order,
    // and nothing ever fills an empty slot again. The quota's last orders
    // need every slot still open, and failed orders (action game type) and
    // the fox's victims are replaced whatever the quota: with one such kind
    // among the spots, slot after slot can close until no order is left. A
    // mole's spot puts the mole's wanted item among the board's kinds: it
    // has no picture and cannot be picked, and the board fills with it
    // until no move is left.
    int k = 0;
    for (int n = 1; n <= 300 && k < maxorderspots; ++n) {
        // Only 100..130 are spots; any other value is passed over before the
        // reader's + 1, which INT_MAX would overflow.
        if (F[n - 1] < 100 || F[n - 1] > 100 + maxanimalkind) continue;
        const int code = F[n - 1] + 1;
        if (!isspot(code)) continue;
        k += 1;
        const int kind = spotkind(code);
        if (kind == mole) {
            why = "board file has an order spot of the mole, which would put its wanted item, unseen and never "
                  "picked, among the board's items";
            return false;
        }
        if (ordersize(kind, false, false, false) == 0) {
            why = "board file has an order spot of animal kind " + std::to_string(kind) +
                  ", which orders nothing: the board could run out of orders";
            return false;
        }
    }
    if (k == 0) {
        why = "board file has no order spot";
        return false;
    }
    return true;
}

bool readboardints(const std::string& path, int F[boardfileints])
{
    TStream s = ReadFile(path);
    if (!s) {
        // Something that is no regular file (a folder, a FIFO, a link that
        // leads nowhere or round in a loop) is there but cannot be read.
        protokoll(NameTaken(path) ? "board file cannot be read" : "board file missing", path);
        return false;
    }
    std::string why;
    bool whole = readboardintsfrom(s, F, why);
    CloseFile(s);
    if (!whole) protokoll(why, path);
    return whole;
}

void boardgridfrom(const int F[boardfileints])
{
    for (int n = 1; n <= 300; ++n) hla[n] = F[n - 1] + 1;
}

void statisticsgridfrom(const int F[boardfileints])
{
    hla[0] = F[0];
    for (int n = 1; n <= 300; ++n) hla[n] = F[n] + 1;
}

bool readboardgridpath(const std::string& path)
{
    int F[boardfileints];
    if (!readboardints(path, F)) return false;
    boardgridfrom(F);
    return true;
}

bool readboardgrid(int level, int t) { return readboardgridpath(boardfilename(level, t)); }

bool readstatisticsgridpath(const std::string& path)
{
    int F[boardfileints];
    if (!readboardints(path, F)) return false;
    statisticsgridfrom(F);
    return true;
}

int levelmaxorders(int l)
{
    int o = l + 6;
    if (o > 18) o = 18;
    return o;
}

bool isspot(int code) { return code > 100 && code - 101 <= maxanimalkind; }

int spotkind(int code) { return isspot(code) ? code - 101 : 0; }

void takeboardstatistics(int l, int t)
{
    int bg = hla[0];
    if (bg < 1) bg = 1;
    if (bg > 12) bg = 12;
    leveltaskbg[l][t] = bg;
    int k = 0;
    for (int n = 1; n <= 300; ++n) {
        int code = hla[n];
        if (code == 4) levelmossmax[l] += 1;
        if (isspot(code) && k < maxorderspots) {
            k += 1;
            preview_order_animaltype[l][t][k] = spotkind(code);
            preview_order_animaltypemax[l][t] = k;
        }
    }
}

void load_preview_level_data()
{
    where = "load_preview_level_data()";
    for (int l = 1; l <= 120; ++l) {
        levelmossmax[l] = 0;
        levelordermax[l] = 0;
        for (int t = 1; t <= 5; ++t) {
            std::string path = boardfilename(l, t);
            // Levels have one or three boards, yet boards 1..5 are tried:
            // a missing file is the normal case and is not reported.
            if (FileExists(path) && readstatisticsgridpath(path)) takeboardstatistics(l, t);
            levelordermax[l] += levelmaxorders(l);
        }
    }
}
