// The stage and level tables of the adventure, and the best-times file.
//
// The adventure's shape is fixed: twelve stages of ten levels, and within a
// stage the first six levels have three boards and the last four one. The
// tables are computed once at start-up rather than read from data, so every
// reader (background choice, board sequence, map) sees the same numbers.
//
// The best-times file keeps one 16-byte record per level slot 1..200: a
// 32-bit little-endian time and a 12-byte name padded with spaces. It is
// written whole through a temporary file that replaces the old one only
// once it was written completely, so an interrupted save never leaves a
// short file. A file that is missing or too short at start-up is taken as
// new: the records are reset and written afresh, and nothing is read past
// the end of what is there. The values of a whole file are taken as read:
// nothing in the game shows or uses them. A damaged file (too short, or
// there but not readable) is first moved aside to besttimes.ppp.damaged (or
// .damaged2 and on when that name is taken), as damaged profiles are, so its
// records are never overwritten; when it cannot be moved it is left alone
// and not written over.
#include "match3/gamestuff.h"

#include "frame/bugreport.h"
#include "frame/eigener_commoncode.h"
#include "frame/tillbrook.h"

int stagecount[101];
int stagefinish[101];
int leveltaskcount[maxlevel];

int besttime[201];
String besttimename[201];

namespace {
const int namelength = 12;   // bytes of a name in the file

std::string besttimes_path() { return userpath + "besttimes.ppp"; }

// Moves a damaged best-times file out of the way of the new one; false
// (reported) when it stays where it is.
bool keepbesttimesaside(const std::string& path)
{
    for (int k = 1; k <= 99; ++k) {
        const std::string aside = path + ".damaged" + (k > 1 ? std::to_string(k) : "");
        if (NameTaken(aside) || !RenameFile(path, aside)) continue;
        protokoll("best times kept aside", aside);
        return true;
    }
    protokoll("best times could not be kept aside, not written over", path);
    return false;
}

void resetbesttimes()
{
    for (int l = 0; l <= maxlevel; ++l) {
        besttime[l] = -1;
        besttimename[l].clear();
    }
    besttime[0] = 0;
}

// Empty records in the tables, and written as a new file where the old one
// is out of the way (`damaged`: moved aside first). "written new" is said
// only once it is true; what went wrong instead says so itself.
void startbesttimesanew(const std::string& path, const std::string& what, bool damaged)
{
    resetbesttimes();
    if (damaged && !keepbesttimesaside(path)) return;
    if (savebesttimes()) protokoll("best times " + what + ", written new", path);
}
}  // namespace

void instleveltypes()
{
    where = "instleveltypes()";
    for (int k = 0; k <= 100; ++k) {
        stagecount[k] = 0;
        stagefinish[k] = 0;
    }
    for (int k = 1; k <= 12; ++k) stagecount[k] = 10;
    for (int k = 13; k <= 22; ++k) stagecount[k] = 7;
    // Stage 22's end is left at 0: stages past 21 end nowhere.
    for (int k = 1; k <= 21; ++k) stagefinish[k] = stagefinish[k - 1] + stagecount[k];

    for (int l = 0; l < maxlevel; ++l) leveltaskcount[l] = 0;
    for (int l = 1; l <= maxlevels; ++l) leveltaskcount[l] = (l % 10 >= 1 && l % 10 <= 6) ? 3 : 1;
}

int loadbesttimes(int how)
{
    where = "loadbesttimes(" + std::to_string(how) + ")";
    if (how == def) {
        resetbesttimes();
        savebesttimes();
        return 0;
    }

    const std::string path = besttimes_path();
    TStream f = ReadFile(path);
    if (!f) {
        const bool there = NameTaken(path);
        startbesttimesanew(path, there ? "cannot be read" : "missing", there);
        return 0;
    }
    // Read into a scratch copy first: a file that ends early must not leave
    // half of its records in the tables.
    static int times[201];
    static String names[201];
    for (int l = 1; l <= maxlevel && !ReadShort(f); ++l) {
        times[l] = ReadInt(f);
        names[l] = Trim(ReadString(f, namelength));
    }
    const bool shortfile = ReadShort(f);
    CloseFile(f);
    if (shortfile) {
        startbesttimesanew(path, "too short", true);
        return 0;
    }
    for (int l = 1; l <= maxlevel; ++l) {
        besttime[l] = times[l];
        besttimename[l] = names[l];
    }
    return 0;
}

bool savebesttimes()
{
    where = "savebesttimes()";
    const std::string path = besttimes_path();
    TStream f = opensave(path, "best times not written");
    if (!f) return false;
    for (int l = 1; l <= maxlevel; ++l) {
        WriteInt(f, besttime[l]);
        // A longer name would shift every later record, so it is cut to the
        // field; a shorter one is padded with spaces, and kept padded.
        String& name = besttimename[l];
        if (static_cast<int>(name.size()) > namelength) name = Left(name, namelength);
        while (static_cast<int>(name.size()) < namelength) name += u' ';
        WriteString(f, name);
    }
    return closesave(f, path, "best times not written");
}
