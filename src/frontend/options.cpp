// The options popup. The volumes follow their knobs while they are dragged
// and the checkboxes switch their settings at once; closing the popup writes
// the settings file (a display switch writes it as well).
//
// A dragged knob's value is kept within 0..280 on the very frame it is set:
// Escape can close the popup in the middle of a drag, and the settings file
// it then writes must never hold a volume outside the track.
#include "frontend/options.h"

#include "frame/background.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {
int clampvolume(int v) { return v < 0 ? 0 : (v > 280 ? 280 : v); }

// One slider at row y: its label, track, end labels and knob; `hold` is the
// knob's drag flag, `other` the other knob's (one knob at a time).
void slider(int x0, int y, const String& label, int& value, int& hold, int other)
{
    textout(label, x0, y - 38, 3, 2);
    sdrawimage(ddoptionstrack, x0, y);
    textout(mentext(7, 5), x0 - 190, y - 12, 3, 7);
    textout(mentext(7, 4), x0 + 190, y - 12, 3, 7);
    value = clampvolume(value);
    if (butt3(x0 - 140 + value, y + 3, 5, 2, u"") == 4 && other == 0) hold = 1;
    if (hold == 1) value = clampvolume(mx - x0 + 140);
}

bool ticked(int i)
{
    switch (i) {
    case 1: return (graphicmode == 1 || graphicmode == 2 || graphicmode == 4) && fullscreen == 1;
    case 2: return (graphicmode == 3 || graphicmode == 5) && fullscreen == 1;
    case 3: return fullscreen == 0;
    case 4: return playercursor == 1;
    case 5: return forcematch3swap == 1;
    case 6: return helpon == 1;
    case 7: return taskon == 1;
    }
    return false;
}

// The switch pauses the game until the pause overlay is clicked; the click
// that switched is taken here, or the overlay would see it in this same frame
// and end the pause at once.
void switchdisplay(int mode, int fullsc)
{
    togglescreensize(mode, fullsc);
    loadgamebg_dynamic(show, 1);
    fireleft = 0;
}

void clicked(int i)
{
    switch (i) {
    case 1:
        if (!ticked(1)) switchdisplay(bestgraphicmode, 1);
        break;
    case 2:
        if (!ticked(2)) switchdisplay(3, 1);
        break;
    case 3:
        if (!ticked(3)) switchdisplay(0, 0);
        break;
    case 4:
        playercursor = -playercursor;
        if (playercursor == -1) ShowMouse();
        if (playercursor == 1) HideMouse();
        break;
    case 5: forcematch3swap = forcematch3swap == 0 ? 1 : 0; break;
    case 6: helpon = helpon == 0 ? 1 : 0; break;
    case 7: taskon = taskon == 0 ? 1 : 0; break;
    }
}

void checkboxlabel(int i, int x, int y)
{
    if (i <= 4) textout(mentext(7, 6 + i), x + 25, y - 8, 1, 7);
    if (i == 5) {
        textout(mentext(7, 11), x + 25, y - 17, 1, 7);
        textout(mentext(7, 12), x + 25, y + 1, 1, 7);
    }
    if (i == 6) textout(mentext(7, 14), x + 25, y - 8, 1, 7);
    if (i == 7) textout(mentext(7, 15), x + 25, y - 8, 1, 7);
}
}  // namespace

int ingameoptions()
{
    const int x0 = hwidth, y0 = hheight - 10;

    SetScale(1.0f, 1.04f);
    sdrawimage(ddpopupmedium, x0, y0 + 20);
    SetScale(1.0f, 1.0f);
    textout(mentext(7, 1), x0, y0 - 220, 3, 4);

    slider(x0, y0 - 125, mentext(7, 2), musiklautsoll, musikbuttonhold, soundbuttonhold);
    slider(x0, y0 - 45, mentext(7, 3), soundlaut, soundbuttonhold, musikbuttonhold);

    textout(mentext(7, 13), x0, y0, 3, 2);

    int cbx[8] = {0, x0 - 180, x0 - 40, x0 + 100, x0 + 100, x0 - 180, x0 - 180, x0 - 180};
    int cby[8] = {0, y0 + 65, y0 + 65, y0 + 65, y0 + 125, y0 + 125, y0 + 165, y0 + 205};
    int firstbox = 1;
    if (graphicmodepossible[1] == 0 && graphicmodepossible[2] == 0 && graphicmodepossible[4] == 0) {
        firstbox = 2;
        cbx[2] = x0 - 180;
    }
    for (int i = firstbox; i <= 7; ++i) {
        sdrawimage(ddcheckbox, cbx[i], cby[i]);
        checkboxlabel(i, cbx[i], cby[i]);
        if (musikbuttonhold == 0 && soundbuttonhold == 0 && mx - cbx[i] < 20 && cbx[i] - mx < 20 &&
            my - cby[i] < 20 && cby[i] - my < 20) {
            SetBlend(LIGHTBLEND);
            sdrawimage(ddcheckbox, cbx[i], cby[i]);
            SetBlend(ALPHABLEND);
            if (fireleft == 1) clicked(i);
        }
        if (ticked(i)) sdrawimage(ddhook, cbx[i], cby[i]);
    }

    if (leftdown == 0) {
        soundbuttonhold = 0;
        musikbuttonhold = 0;
    }
    if (butt3(x0, y0 + 268, 3, 2, mentext(7, 16)) == 3 || esc == 1) {
        savesettings(0);
        ingamedir = 2;
    }
    return 0;
}
