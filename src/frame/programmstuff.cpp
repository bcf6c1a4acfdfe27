// The frame's machinery between start-up and the screens.
//
// doall is the whole work of a frame after the input is sampled: layout
// values, frame and frame-rate counts, the fade step, the screen's own frame
// function chosen by `show`, the music, and on top of everything the pause
// overlay and the game's own pointer. inputter turns the platform's polled
// input into the globals every screen reads during the frame, turns the close
// box into the quit popup (once no screen change is under way), gives the
// quit popup the keyboard alone while it is up, and pauses, saves and
// minimises the game when it loses the focus. The rules that keep a press
// from what it was not meant for (the pause overlay's, the quit popup's
// answer, a popup's opening press, the game screen's cover) live here side
// by side, with the one double-click time they share. The display part
// probes six fixed display modes and opens the display on the virtual
// screen; the settings part keeps the nine settings in their file in the
// per-user folder.
#include "frame/programmstuff.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/eigener_commoncode.h"
#include "frame/framestat.h"
#include "frame/tillbrook.h"
#include "text/fonter.h"
#include "text/texter.h"

int show = 0;
int frame = 0;
int fps = 0;
int statframes = 0;
int statoldticks = 0;
int stage = 0;
TImage ddcursor;
int mo = 0;
int moalt = 0;

int width = 0, height = 0;
int hwidth = 0, hheight = 0;
int real_width = 0, real_height = 0;
int xkorr = 0;
int graphicmodepossible[11];
int graphicmodewidth[11];
int graphicmodeheight[11];
int bestgraphicmode = 0;
int desktop_width = 0, desktop_height = 0;

int mx = 0, my = 0;
int fireleft = 0, fireright = 0;
int leftdown = 0, rightdown = 0;
int leftdowncount = 0, rightdowncount = 0;
int enter = 0, esc = 0, space = 0;
int f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0;
int escwait = 0;
int mouseok = 0;
int SuspendedEvent = 0;

int fullscreen = 0;
int graphicmode = 0;
int forcematch3swap = 0;
int playercursor = 0;
int helpon = 0;
int taskon = 0;

// ---------------------------------------------------------------------------
// Presses kept from what they were not meant for
//
// The four rules of the header, side by side, with the one double-click time
// they share. inputter samples the clock and runs rules 2 and 3 on the
// buttons; doall runs rule 1 around the screen's frame; the game screen calls
// rule 4; the popup manager and the quit popup start rules 3 and 2.

namespace {
// A second press this soon after the first belongs to the same double click:
// half a second, about what desktops allow between the two, by the
// platform's clock (a frame counter would stretch it on a slow machine).
const uint32_t doubleclickms = 500;
// The platform's clock when this frame's input was sampled.
uint32_t nowms = 0;
// True while `since` (a frame's nowms) lies within a double click of now.
bool withindoubleclick(uint32_t since) { return nowms - since <= doubleclickms; }

// Rule 1 (keepfrompaused): 1 while a press made or held during a pause, or
// begun within a double click of the click that ended it, is down; 1 after
// that click, with its time.
int pausedpress = 0;
int pauseended = 0;
uint32_t pauseendms = 0;

// Rule 2 (swallowpress): 1 after a click answered, with its time; 1 while a
// kept left press, or the Escape press, is still held.
int answerclick = 0;
uint32_t answerms = 0;
int keptleft = 0;
int keptesc = 0;
// Rule 3 (guardpopuppress): 1 after a press opened or switched a popup, with
// its time; 1 while a kept press is still held.
int guarding = 0;
uint32_t guardms = 0;
int guardheld = 0;
// Rule 4 (coverscreen): 1 while a press made or held under a popup is down.
int coveredpress = 0;

bool anybutton() { return fireleft > 0 || fireright > 0 || leftdown == 1 || rightdown == 1; }
// A press begun in this frame.
bool newpress() { return fireleft > 0 || fireright > 0 || leftdowncount == 1 || rightdowncount == 1; }

// Rules 1 and 4: the buttons are taken into `sampled` while `covering`, and
// while a press made or held then (`kept`) is down; true when taken.
bool keepwhile(bool covering, int& kept, MouseButtons& sampled)
{
    if (!anybutton()) kept = 0;
    else if (covering) kept = 1;
    if (!covering && kept == 0) return false;
    sampled = takebuttons();
    return true;
}

// The screens that show the pause overlay; the intro and the loading screen
// never do, and take no click anyway.
bool overlayscreen() { return show != loadd && show != intro; }

// While the game is paused the overlay alone reads the buttons: the
// screen's frame and its popups get them released, and so they do while a
// press made or held then is down, and a double click's second press on the
// overlay (its first ended the pause, the second would fall on whatever lay
// beneath, a level of the stage popup, a box of the options).
bool keepfrompaused(MouseButtons& sampled)
{
    if (pauseended == 1 && !withindoubleclick(pauseendms)) pauseended = 0;
    const bool paused = pause_ == 1 && overlayscreen();
    return keepwhile(paused || (pauseended == 1 && newpress()), pausedpress, sampled);
}

// The overlay's click: it ends the pause and nothing else.
void endpause()
{
    pause_ = -1;
    pauseended = 1;
    pauseendms = nowms;
}

// The answering press, and a double click's second one, are seen by nothing
// until they are let go: the popup given back, or the screen beneath, would
// take them as meant for itself (Stay lies over the in-game menu's main-menu
// button and over a level of the stage popup).
void holdbackanswer()
{
    if (answerclick == 1 && !withindoubleclick(answerms)) answerclick = 0;
    if (answerclick == 1 && leftdown == 1) keptleft = 1;
    if (keptleft == 1) {
        if (leftdown == 1) fireleft = leftdown = leftdowncount = 0;
        else keptleft = 0;
    }
    if (keptesc == 1) {
        if (esc == 1) esc = 0;
        else keptesc = 0;
    }
}

// Follows the press a popup's opening guards: a new press within a double
// click of it is kept too, and whatever is kept is free again once every
// button is up.
void followguard()
{
    if (guarding == 1 && !withindoubleclick(guardms)) guarding = 0;
    if (guarding == 1 && newpress()) guardheld = 1;
    if (!anybutton()) guardheld = 0;
}
}  // namespace

MouseButtons takebuttons()
{
    const MouseButtons b{fireleft, fireright, leftdown, rightdown, leftdowncount, rightdowncount};
    fireleft = fireright = leftdown = rightdown = leftdowncount = rightdowncount = 0;
    return b;
}

void givebackbuttons(const MouseButtons& b)
{
    fireleft = b.fireleft;
    fireright = b.fireright;
    leftdown = b.leftdown;
    rightdown = b.rightdown;
    leftdowncount = b.leftdowncount;
    rightdowncount = b.rightdowncount;
}

void guardpopuppress()
{
    if (!anybutton()) return;
    guardheld = 1;
    guarding = 1;
    guardms = nowms;
}

bool popuppressguarded() { return guardheld == 1; }

bool coverscreen(MouseButtons& sampled)
{
    return keepwhile(ingame > 0 || ingameshow > 0, coveredpress, sampled);
}

void swallowpress()
{
    // Only a click has a second click to follow it.
    answerclick = leftdown == 1 ? 1 : 0;
    answerms = nowms;
    fireleft = leftdown = leftdowncount = 0;
    esc = 0;
    keptleft = 1;
    keptesc = 1;
}

// ---------------------------------------------------------------------------
// Dispatcher

namespace {
void pause_overlay()
{
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 3; ++j) sdrawimage(ddblack, 100.0f + 200.0f * i, 100.0f + 200.0f * j);
    SetScale(0.9f, 0.9f);
    sdrawimage(ddpopupsmall, hwidth, hheight);
    SetScale(1.0f, 1.0f);
    textout(mentext(10, 1), hwidth, hheight - 90, 3, 4);
    textout(mentext(10, 2), hwidth, hheight, 3, 7);
    if (fireleft == 1 && !popuppressguarded()) {
        endpause();
        // The level in progress is no longer offered for resuming.
        playonsaved();
    }
}

void draw_pointer()
{
    int ok = 1;
    moalt = mo;
    if (playercursor == -1) ok = 0;
    if (show == loadd || show == intro) ok = 0;
    if (mo == 0 && ingame > 0) mo = 1;
    if (mo == 0 && winrun > 290) mo = 1;
    if (moalt == 0 && mo == 1 && playercursor == -1) ShowMouse();
    SetAlpha(1.0f);
    // Coming from the loading screen the pointer waits at the bottom centre
    // and fades in over the first 20 frames of the menu.
    if (showalt == loadd && show == menu && menurun < 20) {
        SetAlpha(menurun * 0.05f);
        mx = hwidth;
        my = height - 100;
        MoveMouse(mx, my);
    }
    if (show == game && purun[2] > 0 && ingame == 0) {
        if (ok == 1) sdrawimage(ddcursorcat, mx + 50, my + 73);
        else sdrawimage(ddcursorcat, mx + 30, my + 50);
    }
    if (ok == 1) sdrawimage(ddcursor, mx + 19, my + 25);
}
}  // namespace

void stattime()
{
    statframes += 1;
    const int h = TimerTicks(fpstimer);
    if (h > statoldticks) {
        statoldticks = h;
        fps = statframes;
        statframes = 0;
    }
}

void doall()
{
    SetViewport(0, 0, width, height);
    hwidth = width / 2;
    hheight = height / 2;
    xkorr = 0;
    if (width == 1280) xkorr = -43;
    if (width == 1024) xkorr = -171;
    stattime();
    frame += 1;
    fading();
    stage = 1;
    if (aktplayer > -1) stage = whatstage();

    // The screen's own frame, from the screen table; while the game is
    // paused it and its popups see no mouse button, the overlay alone does.
    MouseButtons sampled{};
    const bool hidden = keepfrompaused(sampled);
    if (const ScreenEntry* s = findscreen(show)) s->frame();
    if (hidden) givebackbuttons(sampled);

    if (frame > 30) sounds();
    if (SuspendedEvent == 0 && pause_ == 1 && overlayscreen()) pause_overlay();
    if (ddcursor) draw_pointer();
}

// ---------------------------------------------------------------------------
// Input

namespace {
// Real pointer pixels to virtual ones in the two modes whose sizes differ.
// The factors are single-precision values; the product is truncated.
void scale_pointer()
{
    const double f128 = static_cast<double>(1.28f);
    const double f133 = static_cast<double>(1.33398f);
    if (real_width == 800 && real_height == 600 && width == 1024 && height == 768) {
        mx = static_cast<int>(mx * f128);
        my = static_cast<int>(my * f128);
    } else if (real_width == 1024 && real_height == 600 && width == 1366 && height == 768) {
        mx = static_cast<int>(mx * f133);
        my = static_cast<int>(my * f128);
    }
}

int held(int code) { return KeyDown(code) ? 1 : 0; }

}  // namespace

void quittakeskeys()
{
    enter = space = 0;
    f1 = f2 = f3 = f4 = f5 = f6 = f7 = f8 = 0;
    FlushKeys();
}

void resetinput()
{
    escwait = 0;
    answerclick = keptleft = keptesc = 0;
    guarding = guardheld = 0;
    coveredpress = 0;
    pausedpress = pauseended = 0;
}

void inputter()
{
    fireleft = fireright = 0;
    leftdown = rightdown = 0;
    enter = esc = space = 0;
    f1 = f2 = f3 = f4 = f5 = f6 = f7 = f8 = 0;

    nowms = static_cast<uint32_t>(MilliSecs());
    if (mouseok == 1) {
        mx = MouseX();
        my = MouseY();
        scale_pointer();
        // Two presses within one frame (a double click on a slow frame) are
        // one click: counted as two, every test for a click would miss both.
        fireleft = MouseHit(1) > 0 ? 1 : 0;
        fireright = MouseHit(2) > 0 ? 1 : 0;
        // A press already released by now (a touchpad tap, a quick click)
        // still counts as held in this frame, so whatever reads the held
        // button (picking, dragging, sliders) sees the tap.
        leftdown = (MouseDown(1) || fireleft > 0) ? 1 : 0;
        rightdown = MouseDown(2) ? 1 : 0;
        leftdowncount = leftdown == 1 ? leftdowncount + 1 : 0;
        rightdowncount = rightdown == 1 ? rightdowncount + 1 : 0;
    }

    enter = held(13);
    if (escwait > 0) escwait -= 1;
    esc = held(27);
    // Escape counts on the first frame of a press and every 30 frames after.
    if (esc == 1 && escwait == 0) escwait = 30;
    space = held(32);
    f4 = held(115);
    f3 = held(114);
    f2 = held(113);
    f1 = held(112);
    f5 = held(116);
    f6 = held(117);
    f7 = held(118);
    f8 = held(119);
    holdbackanswer();
    followguard();
    // Under the quit popup a key reads held only when pressed since the last
    // frame (the popup forgot those held before), so the Escape seen here was
    // pressed while it is up.
    if (ingame > 0 && ingameshow == popquit) quittakeskeys();

    // The close box asks through the quit popup; the game never ends by
    // itself. While the screen fades out towards another, the platform keeps
    // the request until the next screen is in: asked now, the popup would
    // fade in over the old screen with its buttons dead, and the next
    // screen's set-up would clear it unanswered. The intro and the loading
    // screen ask nothing (the close ends the program there), so they need
    // not wait; the fade to the end has no next screen and asks nothing.
    const bool changing = fade == out && show != intro && show != loadd;
    if (!changing && AppTerminate()) pop(popquit);

    while (PeekEvent()) {
        PollEvent();
        const int id = EventID();
        if (id == EVENT_APPSUSPEND) SuspendedEvent = 1;
        else if (id == EVENT_APPRESUME) SuspendedEvent = 0;
    }

    if (SuspendedEvent == 1 && pause_ == -1) {
        SuspendedEvent = 2;
        pause_ = 1;
        // A player whose name is still being typed is neither written nor
        // named in the settings: a Cancel afterwards would leave a player
        // nobody made in the list, and a game ended while paused would
        // start with no player instead of the one before.
        const int current = aktplayer;
        aktplayer = confirmedplayer();
        if (aktplayer > -1 && (show <= 0 || show == game)) saveplayer(aktplayer);
        savesettings(0);
        aktplayer = current;
        ccMinimiseWindow();
        if (musicchannel) PauseChannel(musicchannel);
    }
}

// ---------------------------------------------------------------------------
// Display

namespace {
const int modewidth[7] = {0, 1366, 1280, 1024, 1024, 800, 640};
const int modeheight[7] = {0, 768, 768, 768, 600, 600, 480};

// A mode that is outside the table, or that the display does not offer,
// gives way to the best mode.
int usable_mode(int m)
{
    if (m < 1 || m > 6) return bestgraphicmode;
    if (m != bestgraphicmode && graphicmodepossible[m] != 1) return bestgraphicmode;
    return m;
}

bool open_window()
{
    if (!Graphics(800, 600, 0, 60, 0)) return false;
    SetVirtualResolution(1024, 768);
    ccEnableMinimize();
    width = 1024;
    height = 768;
    real_width = 800;
    real_height = 600;
    return true;
}

bool open_fullscreen(int m)
{
    if (m < 1 || m > 6) return false;
    if (!Graphics(graphicmodewidth[m], graphicmodeheight[m], 32, 60, 0)) return false;
    real_width = width = graphicmodewidth[m];
    real_height = height = graphicmodeheight[m];
    if (m == 4) {
        SetVirtualResolution(1366, 768);
        width = 1366;
        height = 768;
    }
    if (m == 5) {
        SetVirtualResolution(1024, 768);
        width = 1024;
        height = 768;
    }
    return true;
}

// One display; on success `fullscreen` and `graphicmode` follow what was
// opened, on failure it is reported.
bool try_fullscreen(int m)
{
    if (open_fullscreen(m)) {
        fullscreen = 1;
        graphicmode = m;
        return true;
    }
    protokoll("Graphics", "mode " + std::to_string(m) + " could not be opened");
    return false;
}

bool try_window()
{
    if (open_window()) {
        fullscreen = 0;
        return true;
    }
    protokoll("Graphics", "the window could not be opened");
    return false;
}

// Opens what was asked for. Fullscreen falls back to the best mode, then the
// window; the window falls back to the best mode.
bool open_display(int fullsc, int mode)
{
    if (fullsc == 1)
        return try_fullscreen(mode) || (mode != bestgraphicmode && try_fullscreen(bestgraphicmode)) || try_window();
    return try_window() || try_fullscreen(bestgraphicmode);
}
}  // namespace

void checkvideo()
{
    where = "checkvideo()";
    DesktopSize(desktop_width, desktop_height);
    int d = 1;
    if (desktop_width > 0) d = desktop_height * 1000 / desktop_width;

    for (int i = 1; i <= 6; ++i) {
        graphicmodewidth[i] = modewidth[i];
        graphicmodeheight[i] = modeheight[i];
        graphicmodepossible[i] = GraphicsModeExists(modewidth[i], modeheight[i], 32, 0) ? 1 : 0;
        protokoll("GraphicMode", std::to_string(i) + " = " + std::to_string(modewidth[i]) + "x" +
                                     std::to_string(modeheight[i]) +
                                     (graphicmodepossible[i] == 1 ? " ok" : " not exists"));
    }
    // A desktop of 4:3 or taller never takes the wide modes.
    if (d > 749) graphicmodepossible[1] = graphicmodepossible[2] = 0;
    if (desktop_width == 1280 && desktop_height == 768) graphicmodepossible[1] = 0;
    if (desktop_width == 1024 && desktop_height == 600)
        graphicmodepossible[1] = graphicmodepossible[2] = graphicmodepossible[3] = 0;

    bestgraphicmode = 6;
    for (int i = 1; i <= 5; ++i) {
        if (graphicmodepossible[i] == 1) {
            bestgraphicmode = i;
            break;
        }
    }
    protokoll("Desktop screensize", std::to_string(desktop_width) + "x" + std::to_string(desktop_height));
    protokoll("Best Mode", std::to_string(bestgraphicmode) + " = " + std::to_string(modewidth[bestgraphicmode]) +
                               "x" + std::to_string(modeheight[bestgraphicmode]));
}

bool instgraphic()
{
    where = "instgraphic()";
    if (graphicmode < bestgraphicmode) graphicmode = bestgraphicmode;
    graphicmode = usable_mode(graphicmode);
    const bool ok = open_display(fullscreen == 0 ? 0 : 1, graphicmode);
    if (!ok) {
        protokoll("Graphics", "no display could be opened");
        return false;
    }
    ccSetIcon("icon32.ico");
    return true;
}

void togglescreensize(int mode, int fullsc)
{
    where = "togglescreensize(" + std::to_string(mode) + ", " + std::to_string(fullsc) + ")";
    pause_ = 1;
    if (fullsc == 0 && fullscreen == 1) {
        if (!open_display(0, graphicmode)) protokoll("Graphics", "no display could be opened");
    } else if ((fullsc == 1 && fullscreen == 0) || mode != graphicmode) {
        if (mode < bestgraphicmode) mode = bestgraphicmode;
        if (!open_display(1, usable_mode(mode))) protokoll("Graphics", "no display could be opened");
    }
    ccSetIcon("icon32.ico");
    savesettings(0);
}

// ---------------------------------------------------------------------------
// Settings file

namespace {
struct Setting {
    int* value;
    const char* name;   // for reports
    int standard;   // the default
    int lo, hi;     // allowed: lo..hi
    int other;      // and this one (when it lies outside lo..hi)
};

// The nine lines of the file, in order.
const Setting* settings_table()
{
    static const Setting table[9] = {
        {&fullscreen, "fullscreen", 1, 0, 1, 0},
        // A display mode of 0 is raised to the best mode by the display's
        // own set-up, as any mode below the best is.
        {&graphicmode, "display mode", 1, 0, 6, 0},
        {&musiklautsoll, "music volume", 280, 0, 280, 0},
        {&soundlaut, "sound volume", 280, 0, 280, 0},
        {&aktplayer, "current player", -1, 1, 15, -1},
        {&forcematch3swap, "swap forced", 0, 0, 1, 0},
        {&playercursor, "pointer", 1, 1, 1, -1},
        {&helpon, "help popups", 1, 0, 1, 0},
        {&taskon, "task clipboard", 1, 0, 1, 0},
    };
    return table;
}
}  // namespace

void loadsettings()
{
    where = "loadsettings()";
    const std::string path = userpath + "settings.txt";
    TStream f = ReadFile(path);
    if (!f) protokoll("settings not readable, defaults used", path);
    const Setting* table = settings_table();
    // A NUL byte ends a setting as a line end does, so a line may hold more
    // than one setting, and the settings after it are read from the lines
    // above their own. Reports name the line as a person counts it in an
    // editor (by its line ends alone) and show all it holds.
    struct Piece {
        String text;   // as read for one setting
        String held;   // as the file holds it, its CRs kept
        int line;      // the line of the file it stands on, from 1
        bool lf;       // ended by the line's LF
    };
    std::vector<Piece> pieces;
    int line = 1;
    struct Refused {
        int setting;
        size_t piece;
    };
    std::vector<Refused> refused;
    int nulline = 0;   // the first line whose NUL moves later settings up
    for (int i = 0; i < 9; ++i) {
        const Setting& s = table[i];
        if (!f) {
            *s.value = s.standard;
            continue;
        }
        // After a NUL at the very end of the file nothing is left to read,
        // yet its line holds the NUL: an empty piece after it shows it.
        const bool afternul = LineEnd(f) == 0;
        String held;
        const String text = ReadLine(f, &held);
        const bool there = !ReadShort(f);
        if (there || afternul) pieces.push_back({text, held, line, LineEnd(f) == '\n'});
        if (there && afternul && nulline == 0) nulline = line;
        if (LineEnd(f) == '\n') line += 1;
        // A line reads as its leading number; a line that is missing (an
        // older, shorter file) or holds no number reads as 0.
        const int v = Val(text);
        const bool allowed = (v >= s.lo && v <= s.hi) || v == s.other;
        *s.value = allowed ? v : s.standard;
        // A value the game cannot use (a display mode of -7, a volume of two
        // billion, a player slot 0, a pointer setting 0 that the options
        // could never flip again) is replaced, and the player told which and
        // by what, one line each; a missing line is replaced without a word.
        if (there && !allowed) refused.push_back({i, pieces.size() - 1});
    }
    // The rest of a line that a NUL has cut, so that its report shows all
    // of it (as much as a report shows).
    const size_t shown = 24;
    for (size_t cut = 0; f && LineEnd(f) == 0 && cut <= shown;) {
        cut += pieces.back().held.size() + 1;
        String held;
        const String text = ReadLine(f, &held);
        pieces.push_back({text, held, pieces.back().line, LineEnd(f) == '\n'});
        if (ReadShort(f)) break;
    }
    CloseFile(f);
    // The whole of line n as the file holds it, its NULs and CRs too, but
    // for the CR of a CR LF line end after something else: the game writes
    // its lines so, and a person sees that CR as part of the line end.
    auto wholeline = [&](int n) {
        String all;
        bool first = true, lf = false;
        for (const Piece& p : pieces) {
            if (p.line != n) continue;
            if (!first) all += char16_t(0);
            all += p.held;
            first = false;
            lf = p.lf;
        }
        if (lf && all.size() > 1 && all.back() == u'\r') all.pop_back();
        return all;
    };
    auto quoted = [&](String text) {
        if (text.size() > shown) text = Left(text, static_cast<int>(shown)) + u"...";
        return "\"" + reportedtext(text) + "\"";
    };
    if (nulline > 0)
        protokoll("settings file holds a NUL byte", path + " line " + std::to_string(nulline) + " " +
                                                       quoted(wholeline(nulline)) +
                                                       ": a NUL ends a setting as a line end does, so the "
                                                       "settings after it are read from the lines above their own");
    for (const Refused& r : refused) {
        const Setting& s = table[r.setting];
        const Piece& p = pieces[r.piece];
        const String all = wholeline(p.line);
        std::string said = path + " line " + std::to_string(p.line) + ": " + s.name + " " + quoted(all);
        if (all != p.text) said += ", read as " + quoted(p.text) + ",";
        protokoll("setting not allowed, default used", said + " replaced by " + std::to_string(s.standard));
    }
    // The music starts at its set volume instead of fading up.
    musiklaut = musiklautsoll;
}

bool savesettings(int how)
{
    where = "savesettings(" + std::to_string(how) + ")";
    const Setting* table = settings_table();
    if (how == 1)
        for (int i = 0; i < 9; ++i) *table[i].value = table[i].standard;

    const std::string path = userpath + "settings.txt";
    TStream f = opensave(path, "settings not written");
    if (!f) return false;
    for (int i = 0; i < 9; ++i) WriteLine(f, Str(*table[i].value));
    return closesave(f, path, "settings not written");
}
