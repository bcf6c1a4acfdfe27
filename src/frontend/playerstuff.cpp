// Player slots and their profile files.
//
// This unit owns every per-player array and the fifteen profile files. A
// profile is 1,601 little-endian ints in a fixed order, then the length of
// the name and its bytes, nothing else: 6,408 bytes for a player without a
// name. A profile is always written whole, beside the old one, and renamed
// over it only once every byte reached the disk, so a crash or a full disk
// never leaves half a profile behind. Reading trusts nothing: a file that is
// missing, cut short, or with a name length above 255 or past its end leaves
// its slot free and, when it exists, is renamed aside so that the next save
// of the slot cannot destroy it (bytes after the name are ignored); the
// values of a sound file are checked before any other part of the game
// indexes a table with them, and the few that cannot come from play are put
// back to their empty-profile values.
#include "frontend/playerstuff.h"

#include <climits>
#include <string>

#include "frame/bugreport.h"
#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/popups.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/tasks.h"
#include "match3/win.h"

int aktplayer = -1;
String player[17];
int eingabe = 0;
int first = 0;

int match3set[17];
int playerfirstobject[17];
int gaty[17];
int adlevel[17];
int playergametype[17];
int adload[17];
int playertrials[17];
int playerhoneycollected[17];
int playerid[17];
int playertime[17];
int playerhelp[17];
int playerpoints[17];
int playernextlevel[17];
int playerhivecollected[17];
int adloadpoints[17];
int playerfinished[17];
int anzitems[17];
int anzmoss[17];
int anzkaefer[17];
int playertask[17];
int playertilessmashed[17];
int playeranimalssaved[17];
int playerapplescollected[17];
int playerpigs[17];
int playersheeps[17];
int playercows[17];
int playerhens[17];
int playertreehelp[17];
int playeregghelp[17];
int playerscarecrowhelp[17];
int playerbeehelp[17];
int playerordercount[17];
int playerordersolved[17];

int playerlevelrank[17][121];
int playerpuactivated[17][5];
int playerpurank[17][5];
int playertrophyrun[17][31];
int playerbg0elrun[17][31];

int ordsize[17][23];
int ordx[17][23];
int ordy[17][23];
int ordwait[17][23];
int ordfoxed[17][23];
int pof[17][23][4];
int pofserve[17][23][4];
int playerordercoin[17][23][6];
int playerorderrun[17][23];
int playerorderrundir[17][23];
int playerorderprev[17][23];
int playerorderclient[17][23];
int playerorderpartner[17][23];

int cellloadmoss[17][201];
int cellloadstone[17][201];
int itemloadx[17][201];
int itemloady[17][201];
int itemloada[17][201];

namespace {

const int slots = 15;
const int profileints = 1601;   // the ints before the name
const int maxnamebytes = 255;   // names are typed with at most 15 characters
const int kept = INT_MIN;       // "new adventure leaves it as it is"
// Counters only grow from 0 during play; far above anything play reaches,
// and far enough below the int limit that counting on cannot overflow.
const int countmax = 1000000000;

// 1 while slot i's file on disk could not be read and could not be renamed
// aside either: the next save must move it aside before replacing it.
int keepaside[17];

// One per-player integer: its place in the file is its place in this table.
struct PlayerInt {
    int* field;
    const char* name;
    int empty;         // value in an empty profile
    int newadventure;  // value after a new adventure, or `kept`
    int lo, hi;        // values that can come from play; others are repaired
};

const PlayerInt* playerints()
{
    static const PlayerInt table[31] = {
        {match3set, "match3set", 1, kept, INT_MIN, INT_MAX},
        {playerfirstobject, "playerfirstobject", 0, 0, INT_MIN, INT_MAX},
        {gaty, "gaty", 0, 0, 0, 2},
        {adlevel, "adlevel", 0, 0, 0, 121},
        {playergametype, "playergametype", 3, kept, 2, 3},
        {adload, "adload", 0, 0, 0, 1},
        {playertrials, "playertrials", 1, kept, INT_MIN, INT_MAX},
        {playerhoneycollected, "playerhoneycollected", 0, 3, 0, countmax},
        {playerid, "playerid", -9999, kept, INT_MIN, INT_MAX},
        {playertime, "playertime", 0, 0, 0, countmax},
        {playerhelp, "playerhelp", 1, kept, INT_MIN, INT_MAX},
        // A new adventure keeps the points only from level 120 on; see
        // deleteplayerfornewadventure.
        {playerpoints, "playerpoints", 0, kept, 0, countmax},
        {playernextlevel, "playernextlevel", 0, 0, 0, 121},
        {playerhivecollected, "playerhivecollected", 0, 0, 0, countmax},
        {adloadpoints, "adloadpoints", 0, 0, -countmax, countmax},
        {playerfinished, "playerfinished", 0, kept, INT_MIN, INT_MAX},
        {anzitems, "anzitems", 0, 0, 0, countmax},
        {anzmoss, "anzmoss", 0, 0, 0, countmax},
        {anzkaefer, "anzkaefer", 0, 0, 0, countmax},
        // Task 1..3 under way, 4 = every board of the level done.
        {playertask, "playertask", 0, 0, 0, 4},
        {playertilessmashed, "playertilessmashed", 0, 0, 0, countmax},
        {playeranimalssaved, "playeranimalssaved", 0, 0, 0, countmax},
        {playerapplescollected, "playerapplescollected", 0, 0, 0, countmax},
        {playerpigs, "playerpigs", 0, 0, 0, countmax},
        {playersheeps, "playersheeps", 0, 0, 0, countmax},
        {playercows, "playercows", 0, 0, 0, countmax},
        {playerhens, "playerhens", 0, 0, 0, countmax},
        {playertreehelp, "playertreehelp", 0, 0, INT_MIN, INT_MAX},
        {playeregghelp, "playeregghelp", 0, 0, INT_MIN, INT_MAX},
        {playerscarecrowhelp, "playerscarecrowhelp", 0, 0, INT_MIN, INT_MAX},
        {playerbeehelp, "playerbeehelp", 0, 0, INT_MIN, INT_MAX},
    };
    return table;
}

bool validslot(int i, const char* who)
{
    if (i >= 1 && i <= slots) return true;
    protokoll(who, "no player slot " + std::to_string(i));
    return false;
}

std::string profilepath(int i)
{
    return userpath + "players" + std::to_string(i) + ".ppp";
}

// Calls f on every int of slot i's profile, in the order of the file.
template <typename F>
void each_profile_int(int i, F&& f)
{
    const PlayerInt* t = playerints();
    for (int k = 0; k < 31; ++k) f(t[k].field[i]);
    for (int n = 1; n <= 120; ++n) f(playerlevelrank[i][n]);
    for (int n = 1; n <= 4; ++n) {
        f(playerpuactivated[i][n]);
        f(playerpurank[i][n]);
    }
    for (int n = 1; n <= 30; ++n) {
        f(playertrophyrun[i][n]);
        f(playerbg0elrun[i][n]);
    }
    f(playerordercount[i]);
    f(playerordersolved[i]);
    for (int s = 1; s <= 20; ++s) {
        f(ordsize[i][s]);
        f(ordx[i][s]);
        f(ordy[i][s]);
        f(ordwait[i][s]);
        f(ordfoxed[i][s]);
        for (int k = 1; k <= 3; ++k) {
            f(pof[i][s][k]);
            f(pofserve[i][s][k]);
            f(playerordercoin[i][s][k]);
        }
        f(playerorderrun[i][s]);
        f(playerorderrundir[i][s]);
        f(playerorderprev[i][s]);
        f(playerorderclient[i][s]);
        f(playerorderpartner[i][s]);
    }
    for (int n = 1; n <= 200; ++n) {
        f(cellloadmoss[i][n]);
        f(cellloadstone[i][n]);
        f(itemloadx[i][n]);
        f(itemloady[i][n]);
        f(itemloada[i][n]);
    }
}

// Order slot s of player i, empty.
void clearorderslot(int i, int s)
{
    ordsize[i][s] = ordx[i][s] = ordy[i][s] = ordwait[i][s] = ordfoxed[i][s] = 0;
    playerorderrun[i][s] = playerorderrundir[i][s] = playerorderprev[i][s] = 0;
    playerorderclient[i][s] = playerorderpartner[i][s] = 0;
    for (int k = 0; k < 4; ++k) pof[i][s][k] = pofserve[i][s][k] = 0;
    for (int k = 0; k < 6; ++k) playerordercoin[i][s][k] = 0;
}

// Player i's saved board, dropped.
void clearsavedboard(int i)
{
    for (int n = 0; n < 201; ++n)
        cellloadmoss[i][n] = cellloadstone[i][n] = itemloadx[i][n] = itemloady[i][n] = itemloada[i][n] = 0;
}

// Everything of slot i that neither reset keeps: the tables, the order
// slots and the saved board.
void clearplayertables(int i)
{
    for (int n = 0; n < 121; ++n) playerlevelrank[i][n] = 0;
    for (int n = 0; n < 5; ++n) {
        playerpuactivated[i][n] = 0;
        playerpurank[i][n] = 0;
    }
    for (int n = 0; n < 31; ++n) {
        playertrophyrun[i][n] = 0;
        playerbg0elrun[i][n] = 0;
    }
    for (int s = 0; s < 23; ++s) clearorderslot(i, s);
    clearsavedboard(i);
}

// ---------------------------------------------------------------------------
// Checking what a profile holds

bool inrange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// An order slot as play leaves it: the wanted places index the item
// pictures and the slot's three places, the customer indexes the animal
// pictures, and the preference flag decides which pass serves the order.
bool ordervalid(int i, int s)
{
    if (!inrange(ordsize[i][s], 0, 3) || !inrange(ordfoxed[i][s], 0, 1)) return false;
    if (!inrange(ordwait[i][s], -1000, countmax)) return false;
    if (!inrange(playerorderclient[i][s], 0, 30) || !inrange(playerorderprev[i][s], 0, 1)) return false;
    for (int k = 1; k <= 3; ++k) {
        const int v = pof[i][s][k];
        // an item kind 1..17, 0 served, or kind + 100 just arrived (100 alone
        // when an item lands on a place nobody wants any more)
        if (!inrange(v, 0, 17) && !inrange(v, 100, 117)) return false;
        if (!inrange(pofserve[i][s][k], 0, 1)) return false;
    }
    return true;
}

// A saved-board record: cell flags are 0 or 1; an item is a free slot (0),
// an item kind 1..18 or a floor marker (999); an item in use stands in a
// cell column (x = 96..960 in steps of 48) between where new items enter
// (-20) and the lowest floor marker (748).
bool boardrecordvalid(int i, int n)
{
    if (!inrange(cellloadmoss[i][n], 0, 1) || !inrange(cellloadstone[i][n], 0, 1)) return false;
    const int a = itemloada[i][n];
    if (a == 0) return true;
    if (!inrange(a, 1, 18) && a != 999) return false;
    const int x = itemloadx[i][n];
    return inrange(x, 96, 960) && x % 48 == 0 && inrange(itemloady[i][n], -20, 748);
}

// Puts every value that play cannot produce back to its empty-profile
// value; a bad order slot is emptied, a bad saved board dropped (the level
// then starts its board afresh). Returns a note of what was repaired.
std::string repairplayer(int i)
{
    std::string note;
    auto repaired = [&](const std::string& what) {
        if (!note.empty()) note += ", ";
        note += what;
    };
    const PlayerInt* t = playerints();
    for (int k = 0; k < 31; ++k)
        if (!inrange(t[k].field[i], t[k].lo, t[k].hi)) {
            t[k].field[i] = t[k].empty;
            repaired(t[k].name);
        }
    if (!inrange(playerordercount[i], 0, countmax)) {
        playerordercount[i] = 0;
        repaired("playerordercount");
    }
    auto table = [&](int* row, int from, int to, int hi, const char* name) {
        bool bad = false;
        for (int n = from; n <= to; ++n)
            if (!inrange(row[n], 0, hi)) {
                row[n] = 0;
                bad = true;
            }
        if (bad) repaired(name);
    };
    table(playerlevelrank[i], 1, 120, 3, "playerlevelrank");
    table(playerpurank[i], 1, 4, 3, "playerpurank");
    table(playerpuactivated[i], 1, 4, countmax, "playerpuactivated");
    table(playertrophyrun[i], 1, 30, 20, "playertrophyrun");
    table(playerbg0elrun[i], 1, 30, 50, "playerbg0elrun");
    for (int s = 1; s <= 20; ++s)
        if (!ordervalid(i, s)) {
            clearorderslot(i, s);
            repaired("order slot " + std::to_string(s));
        }
    bool boardok = true;
    for (int n = 1; n <= 200 && boardok; ++n) boardok = boardrecordvalid(i, n);
    if (!boardok) {
        clearsavedboard(i);
        adload[i] = 0;
        repaired("saved board dropped");
    }
    return note;
}

// ---------------------------------------------------------------------------
// Files

// Renames slot i's unreadable file to a name no file has yet, so that it is
// kept for whoever wants to look at it and no save of the slot replaces it.
bool setaside(int i)
{
    const std::string path = profilepath(i);
    if (!NameTaken(path)) {
        keepaside[i] = 0;
        return true;
    }
    for (int k = 1; k <= 99; ++k) {
        const std::string aside = path + ".damaged" + (k > 1 ? std::to_string(k) : "");
        if (NameTaken(aside) || !RenameFile(path, aside)) continue;
        protokoll("profile kept aside", aside);
        keepaside[i] = 0;
        return true;
    }
    protokoll("profile could not be kept aside", path);
    keepaside[i] = 1;
    return false;
}

// Slot i's file could not be taken: the slot reads as free, and the file,
// when there is one, is moved out of the way of the next save.
void profiledamaged(int i, const std::string& why)
{
    deleteplayer(i);
    protokoll("profile " + why + ", slot left free", profilepath(i));
    setaside(i);
}

void readplayer(int i)
{
    const std::string path = profilepath(i);
    TStream f = ReadFile(path);
    if (!f) {
        // Whatever stands there (a folder, a FIFO, a link leading nowhere or
        // round in a loop) is no profile, and would make the slot's next
        // save fail at the rename: it is moved out of the way like a
        // damaged file.
        if (NameTaken(path)) {
            profiledamaged(i, "cannot be opened");
        } else {
            deleteplayer(i);
            protokoll("profile missing, slot left free", path);
        }
        return;
    }
    int raw[profileints];
    for (int k = 0; k < profileints; ++k) raw[k] = ReadInt(f);
    const int n = ReadInt(f);
    // A length of 0 or below is an empty name; one above 255 or past the
    // file's end is damage. Bytes after the name are not read.
    bool whole = !ReadShort(f) && n <= maxnamebytes;
    const String name = whole && n > 0 ? ReadString(f, n) : String();
    whole = whole && !ReadShort(f);
    CloseFile(f);
    if (!whole) {
        profiledamaged(i, "is not whole");
        return;
    }
    int k = 0;
    each_profile_int(i, [&](int& v) { v = raw[k++]; });
    player[i] = Trim(name);
    keepaside[i] = 0;
    const std::string note = repairplayer(i);
    if (!note.empty()) protokoll("profile values out of range, repaired", path + ": " + note);
}

}  // namespace

std::vector<int> profileints(int i)
{
    std::vector<int> ints;
    if (i >= 1 && i <= slots) each_profile_int(i, [&](int& v) { ints.push_back(v); });
    return ints;
}

void setprofileints(int i, const std::vector<int>& ints)
{
    size_t k = 0;
    if (i >= 1 && i <= slots) each_profile_int(i, [&](int& v) {
        if (k < ints.size()) v = ints[k++];
    });
}

int deleteplayer(int i)
{
    where = "deleteplayer(" + std::to_string(i) + ")";
    if (!validslot(i, "deleteplayer")) return 0;
    const PlayerInt* t = playerints();
    for (int k = 0; k < 31; ++k) t[k].field[i] = t[k].empty;
    playerordercount[i] = 0;
    playerordersolved[i] = 0;
    clearplayertables(i);
    player[i] = String();
    return 0;
}

int deleteplayerfornewadventure(int i)
{
    where = "deleteplayerfornewadventure(" + std::to_string(i) + ")";
    if (!validslot(i, "deleteplayerfornewadventure")) return 0;
    // Asked before adlevel is cleared: whoever finished the adventure keeps
    // the points.
    if (adlevel[i] < 120) playerpoints[i] = 0;
    const PlayerInt* t = playerints();
    for (int k = 0; k < 31; ++k)
        if (t[k].newadventure != kept) t[k].field[i] = t[k].newadventure;
    playerordercount[i] = 0;
    playerordersolved[i] = 0;
    clearplayertables(i);
    return 0;
}

int saveplayer(int i)
{
    where = "saveplayer(" + std::to_string(i) + ")";
    if (!validslot(i, "player not saved")) return -1;
    // A level whose last board is done is written won, as leaving it now
    // would write it; the game goes on as it stands.
    if (show == game && aktplayer == i && winpending()) return savewonlevel();

    // A level left while it runs on the game screen is stored to be resumed;
    // not during the win, nor before its first board stands (the board
    // arrays then hold nothing, or the last level's board): such a level
    // starts afresh next time. One left between two boards (a board done
    // and sliding out, or the clipboard up) is stored with no board, to come
    // back on the next board: the boards done stay done, their points
    // counted once. The clipboard's button builds the next board (or the
    // saved one of a resumed level) while the clipboard is still fading out
    // over it: that board stands and is stored like any other, else a
    // program ended in those frames would lose the level's progress.
    const int nextboard = (show == game && aktplayer == i) ? nextboardafterleaving() : 0;
    if (nextboard > 0) {
        adload[i] = 1;
        adloadpoints[i] = points;
        playertask[i] = nextboard;
        for (int n = 1; n <= 200; ++n)
            cellloadmoss[i][n] = cellloadstone[i][n] = itemloadx[i][n] = itemloady[i][n] = itemloada[i][n] = 0;
    } else if (show == game && winrun == 0 && loserun == 0 && aktplayer == i && taskdir != 2 && boardbuilt == 1) {
        adload[i] = 1;
        adloadpoints[i] = points;
        if (adventure == 1)
            for (int n = 1; n <= 200; ++n) {
                cellloadmoss[i][n] = cellmoss[n];
                cellloadstone[i][n] = cellstone[n];
                itemloadx[i][n] = itemx[n];
                itemloady[i][n] = itemy[n];
                itemloada[i][n] = itema[n];
            }
    }

    const std::string path = profilepath(i);
    if (keepaside[i] == 1 && !setaside(i)) {
        protokoll("player not saved", path + " holds a damaged profile that could not be kept aside");
        return -1;
    }
    TStream f = opensave(path, "player not saved");
    if (!f) return -1;
    each_profile_int(i, [&](int& v) { WriteInt(f, v); });
    const String name = Trim(player[i]);
    WriteInt(f, int(name.size()));
    WriteString(f, name);
    return closesave(f, path, "player not saved") ? 0 : -1;
}

int loadplayers(int how)
{
    where = "loadplayers(" + std::to_string(how) + ")";
    if (how == def)
        for (int i = 1; i <= slots; ++i) {
            deleteplayer(i);
            saveplayer(i);
        }
    for (int i = 1; i <= slots; ++i) readplayer(i);
    // The settings, read before, may name a slot that holds no player (a
    // profile gone or damaged, or a name that was never taken): then there
    // is no current player rather than a nameless one.
    if (!validplayer() || player[aktplayer].empty()) aktplayer = -1;
    return 0;
}
