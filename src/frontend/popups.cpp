// The popup manager. It keeps the popup state the screens and the frame read
// (declared in frame/framestat.h), opens popups (`pop`, declared there too)
// and, once a frame, steps the open popup's fade, darkens the screen and
// runs the popup's body. The bodies live in the files of their popups and are
// found through the popup table (src/screens.cpp).
#include "frontend/popups.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/playermanager.h"
#include "frontend/playerstuff.h"

int ingame = 0;
int ingameshow = 0;
int ingamedir = 0;
int layer = 0;
int pause_ = 0;
int adventure = 0;
int helpwanted = 0;
int seite = 0;
int gatydelay = 0;
int soundbuttonhold = 0;
int musikbuttonhold = 0;
float fsc[3];
int helpppage = 0;
int helpani = 0;
int helpanicount = 0;

namespace {
// The popup the quit popup was opened over (0 for none), with what opening
// the quit popup resets of it, so that staying gives it back as it was: a
// popup whose button leads on (the clipboard's, which builds the next board)
// must not be lost to the window's close box.
int quitcovered = 0;
int coveredgatydelay = 0, coveredhelpppage = 0, coveredhelpani = 0, coveredhelpanicount = 0;

// Every pop counts here, so the manager sees a popup opened again over
// itself as well as one opened in another's place.
int popcount = 0;
// The popup the manager last ran, and the pop count then.
int seenshow = 0;
int seenpops = 0;

// A popup's buttons answer one click each. A popup fading out has answered
// already: its buttons and boxes stay on screen but take no press (a second
// click would build the clipboard's board again, or start the win over),
// nor Escape (a second one would cancel the first player's name again, the
// way it cancels a name typed from the player manager, and open that). One
// whose click began a screen change takes none either while the screen
// fades out (a level of the stage popup clicked again would start the fade
// over). And a press that opened a popup or put it in another's place, with
// any press within a double click of it, is not meant for the popup it
// brought: the new popup's buttons often lie where the last one's were. One
// rule here holds for every body, the boxes and rows that are not image
// buttons too.
bool shielded() { return ingamedir == 2 || fade == out || popuppressguarded(); }

// Runs one body under the rule above; a body that opens or switches to
// another popup, or pauses the game (a display switch puts the pause
// overlay up), guards the press that made it do so.
void runbody(int (*body)())
{
    const int before = ingameshow, pops = popcount, paused = pause_;
    const bool hidden = shielded();
    const MouseButtons sampled = hidden ? takebuttons() : MouseButtons{};
    const bool fading = ingamedir == 2;
    const int escsampled = esc;
    if (fading) esc = 0;
    body();
    if (hidden) givebackbuttons(sampled);
    if (fading) esc = escsampled;
    if (ingameshow != before || popcount != pops || (paused == -1 && pause_ == 1)) guardpopuppress();
}
}  // namespace

int pop(int w)
{
    where = "pop(" + std::to_string(w) + ")";
    // The key that opened the popup does not act on it in the same frame.
    enter = 0;
    if (w == popmanager) managerentries();
    if (w != popquit) {
        quitcovered = 0;
    } else if (ingame == 0 || ingameshow != popquit) {
        // Only a popup still up or opening: one closing has already done
        // what its button does. The close box pressed again over the quit
        // popup keeps what that covers.
        quitcovered = (ingame > 0 && ingamedir == 1) ? ingameshow : 0;
        coveredgatydelay = gatydelay;
        coveredhelpppage = helpppage;
        coveredhelpani = helpani;
        coveredhelpanicount = helpanicount;
    }
    if (w == popquit) {
        // A player whose name is still being typed is given up first, so the
        // settings never name a nameless current player.
        dropunfinishedplayer();
        if (show > 0 && aktplayer > -1) saveplayer(aktplayer);
        savesettings(0);
        // From now on the popup alone takes the keyboard; an Escape already
        // held does not answer it.
        quittakeskeys();
    }
    gatydelay = 30;
    soundbuttonhold = 0;
    musikbuttonhold = 0;
    PlayS(soundturnup, hwidth);
    fsc[1] = fsc[2] = 0;
    esc = 0;
    helpppage = 1;
    helpani = 0;
    helpanicount = 0;
    ingame = 1;
    ingamedir = 1;
    ingameshow = w;
    popcount += 1;
    return 0;
}

void closequit()
{
    // The click or the Escape press that answered, and a double click's
    // second click on Stay, are meant neither for the popup that comes back
    // nor for the screen beneath.
    swallowpress();
    if (quitcovered == 0) {
        ingamedir = 2;
        return;
    }
    // Switched back without a new fade: the darkening stays as it was.
    if (quitcovered == popnewplayer) takebackunfinishedplayer();
    ingameshow = quitcovered;
    ingamedir = 1;
    gatydelay = coveredgatydelay;
    helpppage = coveredhelpppage;
    helpani = coveredhelpani;
    helpanicount = coveredhelpanicount;
    quitcovered = 0;
}

int showingamemenu()
{
    const float al = GetAlpha();
    if (ingame == 0) ingameshow = 0;
    if (ingame > 0) {
        // A popup opened since the last run (by the screen's click, say, or
        // a pop in another's place) guards the press that opened it.
        if (ingameshow != seenshow || popcount != seenpops) guardpopuppress();
        if (ingamedir == 1 && ingame < 16) ingame += 1;
        if (ingamedir == 2) ingame -= 1;
        SetAlpha(al * ingame * 0.0625f);
        bool darken = true;
        for (int k = 0; k < popuptablesize; ++k)
            if (popuptable[k].number == ingameshow) darken = popuptable[k].darkens;
        if (darken)
            for (int i = 0; i <= 6; ++i)
                for (int j = 0; j <= 3; ++j) sdrawimage(ddblack, 100.0f + 200.0f * i, 100.0f + 200.0f * j);
        // Each number is tested against the value ingameshow has at that
        // moment: a body that switches to a popup later in the table hands
        // over within the same frame.
        for (int k = 0; k < popuptablesize; ++k)
            if (ingameshow == popuptable[k].number) runbody(popuptable[k].body);
    }
    seenshow = ingameshow;
    seenpops = popcount;
    SetAlpha(al);
    return 0;
}
