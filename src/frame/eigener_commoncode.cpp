// The per-user folder, where the game keeps everything it writes: the
// settings, the player profiles and the best times. It lies below the user's
// application-data folder; when it cannot be made there, a folder below the
// data folder serves instead. Start-up learns from `virginizer` whether the
// folder is new, so that default files are written before they are read.
// Every file the game writes there is saved whole through opensave and
// closesave.
#include "frame/eigener_commoncode.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/tillbrook.h"
#include "platform/platform.h"

std::string userpath;
int virginizer = 0;
int userpatherror = 0;

void makepath()
{
    where = "makepath()";
    virginizer = 0;
    // The product name and "1.0" with no separator between them.
    userpath = ccGetSpecialFolder(CSIDL_APPDATA) + "Quillmarsh\\" + programmname + "1.0\\";
    if (!ReadDir(userpath)) {
        CreateDir(userpath, 1);
        virginizer = 1;
    }
    userpatherror = ReadDir(userpath) ? 0 : 1;
    if (userpatherror == 1) {
        virginizer = 0;
        userpath = datapath + "saves/";
        if (!ReadDir(userpath)) {
            CreateDir(userpath, 1);
            virginizer = 1;
        }
    }
    protokoll("Userpath", userpath);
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
