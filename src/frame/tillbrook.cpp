// The program: start-up in its fixed order and the 50 Hz frame loop.
//
// Start-up finds the per-user folder, reads the settings, profiles and best
// times, probes and opens the display, loads the sounds, then every permanent
// picture, font, text and level table, and opens the first intro page. From
// then on everything happens inside the frame loop: clear, sample the input,
// do the frame's work, present, wait for the next tick of the frame timer.
// The wait never makes up missed ticks, so a slow frame slows the game down
// instead of making it skip frames. Nothing is saved when the loop ends: the
// quit popup saves before it asks for the end.
#include "frame/tillbrook.h"

#include <filesystem>

#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "text/fonter.h"

int close_ = 0;
TTimer frametimer;
TTimer fpstimer;
TTimer timetimer;

void instmain()
{
    where = "instmain()";
    pause_ = -1;
    frame = 0;
    mouseok = 0;
    SeedRnd(static_cast<uint32_t>(MilliSecs()));
    schriftentod();
    fadecolor = 0;
    resetinput();
    parastage = -1;
    daytime = 0.0f;
    daytimesoll = 0.0f;
    show = -3;   // no screen yet
    force_bg0build_helpopup1 = 0;
    bg0help2shown = 0;
    AutoMidHandle(1);
    loadgame();
    findscreen(intro)->setup(1);
}

bool startgame(const PlatformConfig& config)
{
    SetDiagnosticHook(protokoll);
    if (!PlatformInit(config)) return false;
    SetWindowCaption(programmname);

    // The global arrays are fixed-size and exist from the start; the timers
    // count from here, before anything else is looked up.
    frametimer = CreateTimer(50);
    fpstimer = CreateTimer(1);
    timetimer = CreateTimer(1);

    makepath();
    loadall();
    checkvideo();
    if (!instgraphic()) return false;
    initsound();
    instmain();
    close_ = 0;
    return true;
}

void oneframe()
{
    Cls();
    inputter();
    doall();
    // A display that is lost for good ends the game in an orderly way.
    try {
        Flip(1);
    } catch (const PresentError& e) {
        protokoll("Flip", e.what());
        close_ = 1;
    }
    WaitTimer(frametimer);
}

std::string finddatafolder(const std::string& programfolder, std::string& looked)
{
    looked.clear();
    if (programfolder.empty()) {
        looked = "data/ beside the program, whose folder the system does not tell";
        return "";
    }
    std::filesystem::path program = std::filesystem::path(programfolder).lexically_normal();
    if (!program.has_filename() && program != program.root_path()) program = program.parent_path();   // "dir/"
    const std::filesystem::path places[] = {program, program.parent_path() / "share" / "tillbrook"};
    for (const std::filesystem::path& place : places) {
        const std::string data = (place / "data").string();
        if (ReadDir(data) == 1) return place.string();
        looked += (looked.empty() ? "" : " and ") + data;
    }
    return "";
}

int tillbrook_main(const PlatformConfig& config)
{
    if (!startgame(config)) {
        PlatformShutdown();
        return 1;
    }
    do {
        oneframe();
    } while (close_ != 1);
    PlatformShutdown();
    return 0;
}
