// The per-user folder, where the game keeps everything it writes: the
// settings, the player profiles and the best times. It lies below the user's
// application-data folder; when it cannot be made there, a folder below the
// data folder serves instead, and the player is told, since every slot then
// looks empty. Start-up learns from `virginizer` whether the folder is new,
// so that default files are written before they are read. Every file the
// game writes there is saved whole through opensave and closesave; the
// temporary files of a save that was killed are removed at the next start.
#include "frame/eigener_commoncode.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/tillbrook.h"
#include "platform/platform.h"

#include <vector>

std::string userpath;
int virginizer = 0;
int userpatherror = 0;

namespace {
// Makes `folder` when it is not there yet (setting virginizer); false, with
// what stood in the way, when it still cannot be listed afterwards.
bool usefolder(const std::string& folder, std::string& why)
{
    if (ReadDir(folder)) return true;
    const bool made = CreateDir(folder, 1, &why);
    virginizer = 1;
    if (made && ReadDir(folder)) return true;
    if (made) why = SystemPath(ResolvePath(folder)) + " cannot be listed";
    return false;
}

// The temporary files a save killed half-way leaves behind (never the file
// it was to replace, which is whole): they hold nothing the game reads and
// would only pile up.
void removeunfinishedsaves()
{
    std::vector<std::string> names = {"settings.txt", "besttimes.ppp"};
    for (int i = 1; i <= 15; ++i) names.push_back("players" + std::to_string(i) + ".ppp");
    for (const std::string& name : names) {
        const std::string temp = userpath + name + ".tmp";
        if (FileExists(temp) && DeleteFile(temp)) protokoll("unfinished save removed", temp);
    }
}
}  // namespace

void makepath()
{
    where = "makepath()";
    virginizer = 0;
    userpatherror = 0;
    // The product name and "1.0" with no separator between them; the
    // separators are the system's own, so every report names a per-user
    // file the way the player would type it.
    const std::string appdata = ccGetSpecialFolder(CSIDL_APPDATA);
    std::string wanted, why;
    if (appdata.empty()) {
        // Without any home the folder would be one below wherever the game
        // was started, a different one each time: the fallback is steadier.
        wanted = "the per-user folder";
        why = "no home folder is known (HOME and XDG_DATA_HOME are unset and the user database has none)";
        userpatherror = 1;
    } else {
        userpath = SystemPath(appdata + "Quillmarsh\\" + programmname + "1.0\\");
        wanted = userpath;
        if (!usefolder(userpath, why)) userpatherror = 1;
    }
    if (userpatherror == 1) {
        virginizer = 0;
        userpath = datapath + "saves/";
        std::string fallbackwhy;
        const bool fallback = usefolder(userpath, fallbackwhy);
        const std::string used = SystemPath(ResolvePath(userpath));
        // One line that tells a player whose slots look empty where the
        // game looked, why it could not keep the files there, and where it
        // keeps them now.
        protokoll("per-user folder", wanted + " cannot be used (" + why + "); the game keeps its files in " +
                                         used + " instead" +
                                         (fallback ? "" : ", which cannot be used either (" + fallbackwhy + ")"));
    }
    protokoll("Userpath", userpath);
    removeunfinishedsaves();
}

TStream opensave(const std::string& path, const std::string& what)
{
    const std::string temp = path + ".tmp";
    TStream f = WriteFile(temp);
    if (!f) protokoll(what, temp + " cannot be created");
    return f;
}

bool closesave(TStream& f, const std::string& path, const std::string& what)
{
    const std::string temp = path + ".tmp";
    TStream written = f;
    CloseFile(f);
    if (!StreamOk(written)) {
        protokoll(what, temp + " could not be written whole");
        DeleteFile(temp);
        return false;
    }
    if (!RenameFile(temp, path)) {
        protokoll(what, temp + " could not replace " + path);
        DeleteFile(temp);
        return false;
    }
    return true;
}
