// The help dialog. A topic is one area of the help texts: a headline, a
// line nobody sees, then the dialog lines, ten to a sub-page, up to the
// topic's "text end" line. The key column of a line says who speaks it: the
// farmer standing at the dialog's left edge, or the guide animal (one of the
// four power-up characters) at its right edge, each with a speech field
// behind the line. Above the text panel stands the picture of the sub-page.
//
// Next and back page through the topic. Opened from the in-game menu the
// dialog is in browsing mode (`helpwanted` 1), in which they run on across
// all fourteen topics. On the first sub-page of the four power-up topics,
// next also sets the topic's own animal going and sends up the token it
// charges from. The checkbox switches `helpon`, with which the levels open
// their own help; the settings file keeps it.
//
// A sub-page shows its lines only up to the topic's "text end" line and
// never past the last line of the help texts: the lines after the end
// belong to the next topic.
#include "frontend/helpdialog.h"

#include "farm/effects.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frontend/helppictures.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "match3/game.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {

// The guide animal of a topic: power-up character 1 dog, 2 cat, 3 cock,
// 4 pig (0 for a topic outside 1..14).
int guide(int t)
{
    static const int c[helptopics + 1] = {0, 1, 1, 2, 1, 3, 4, 1, 2, 1, 1, 1, 1, 3, 1};
    return t >= 1 && t <= helptopics ? c[t] : 0;
}

// The topics whose own power-up character is the guide, and the token item
// kind it charges from.
int powertoken(int t)
{
    if (t == 2) return 13;
    if (t == 3) return 14;
    if (t == 5) return 15;
    if (t == 6) return 16;
    return 0;
}

// Action frame of the cock at animation step s (1..75).
int cockframe(int s)
{
    if (s <= 5) return 1;
    if (s <= 10) return 2;
    if (s <= 24) return 3;
    if (s <= 66) return 4;
    if (s <= 71) return 3;
    return 2;
}

// The power-up characters are pictures of the game screen's visit. Opened
// anywhere else (the main menu, the map), the dialog loads its own set of
// them the first time it needs a guide and lets it go when it closes.
TImage ownpu[5][3][10];
bool holdingpu = false;

// Picture of character c in row r, frame f: the game screen's while it has
// them, else the dialog's own.
const TImage& guidepicture(int c, int r, int f)
{
    if (ddpu[c][1][1]) return ddpu[c][r][f];
    if (!holdingpu) {
        loadpupictures(ownpu);
        holdingpu = true;
    }
    return ownpu[c][r][f];
}

// The guide animal: idle, or its action frame while the animation runs. The
// dog and the cat face the other way.
void drawguide(int x, int y)
{
    const int c = guide(page);
    if (c == 0) return;
    const bool mirrored = c == 1 || c == 2;
    SetScale(mirrored ? -1.0f : 1.0f, 1.0f);
    if (helpani == 0) {
        sdrawimage(guidepicture(c, 1, 1), static_cast<float>(x + (c == 3 ? 310 : 300)), static_cast<float>(y + 230));
    } else {
        const int f = c == 3 ? cockframe(helpani) : helpani;
        const int ax = c == 2 ? 295 : c == 3 ? 304 : 300;
        if (f >= 1 && f <= 9)
            sdrawimage(guidepicture(c, 2, f), static_cast<float>(x + ax), static_cast<float>(y + 230));
    }
    SetScale(1.0f, 1.0f);
}

// One frame of the guide animal's animation, with its voice and stamps.
void stepanimation(int x)
{
    if (helpani <= 0) return;
    const int step = page == 5 ? 1 : page == 6 ? 8 : 4;
    if (frame % step == 0) {
        helpani += 1;
        if (page == 2 && helpani == 3) PlayS(sounddog2, x + 300);
        if (page == 3 && helpani == 3) PlayS(soundcat4, x + 300);
        if (page == 5 && helpani == 2) PlayS(soundcock2, x + 300);
        if (page == 6 && helpani == 2 && helpanicount == 1) PlayS(soundpig2, x + 300);
        if (page == 6 && (helpani == 2 || helpani == 4)) PlayS(soundstamping, x + 300);
    }
    if ((page == 2 || page == 6) && helpani == 5) {
        if (helpanicount < 2) {
            helpani = 1;
            helpanicount += 1;
        } else {
            helpani = 0;
        }
    }
    if (page == 3 && helpani == 8) helpani = 0;
    if (page == 5 && helpani == 76) helpani = 0;
}

// The checkbox of `helpon`, glowing under the pointer; a click there
// switches it and is left for others to see.
void checkbox(int x, int y, float al)
{
    sdrawimage(ddcheckbox, static_cast<float>(x + 350), static_cast<float>(y - 230));
    if (helpon == 1) sdrawimage(ddhook, static_cast<float>(x + 350), static_cast<float>(y - 230));
    textout(helptext(20, 4), static_cast<float>(x + 320), static_cast<float>(y - 234), 2, 7);
    if (mx > x + 330 && mx < x + 370 && my > y - 250 && my < y - 210) {
        SetBlend(LIGHTBLEND);
        SetAlpha(al);
        sdrawimage(ddcheckbox, static_cast<float>(x + 350), static_cast<float>(y - 230));
        SetBlend(ALPHABLEND);
        if (fireleft == 1) helpon = helpon == 1 ? 0 : 1;
    }
}

// The lines of the sub-page: a speech field behind each line the farmer or
// the guide says, the text of every line whose key begins "text".
void drawlines(int x, int y)
{
    float ty = static_cast<float>(y + 33);
    const int first = 10 * (helpppage - 1) + 1;
    for (int i = first; i <= first + 9; ++i) {
        const int n = helpline(page, i);
        if (n == 0) break;
        const String& s = thelp[n];
        const String& k = thelp_variable[n];
        const String head = Left(k, 9);
        if (!s.empty() && head == u"text farm") sdrawimage(ddhelptextfield[1], static_cast<float>(x), ty + 5);
        if (!s.empty() && head == u"text help" && guide(page) > 0)
            sdrawimage(ddhelptextfield[guide(page) + 1], static_cast<float>(x), ty + 5);
        if (Left(k, 4) == u"text") textout(s, static_cast<float>(x - 200), ty - 1, 1, 7);
        if (!s.empty()) ty += 20;
        else if (i != first) ty += 10;
    }
}

void buttons(int x, int y)
{
    const int pages = helppages(page);
    const bool browsing = helpwanted == 1;

    const int nextlayer = helpppage < pages || (browsing && page < helptopics) ? 2 : -1;
    if (butt3(static_cast<float>(x + 150), static_cast<float>(y + 273), 3, nextlayer, helptext(20, 2)) == 3) {
        helpani = 0;
        const int t = powertoken(page);
        if (helpppage == 1 && t > 0) {
            helpani = 1;
            helpanicount = 1;
            insteff(static_cast<float>(x + 238), static_cast<float>(y + 130), 10000 + t, 0, 0);
        }
        helpppage += 1;
        if (browsing && helpppage > pages && page < helptopics) {
            helpppage = 1;
            page += 1;
        }
    }

    const int backlayer = helpppage >= 2 || (browsing && page > 1) ? 2 : -1;
    if (butt3(static_cast<float>(x - 150), static_cast<float>(y + 273), 3, backlayer, helptext(20, 3)) == 3) {
        helpppage -= 1;
        if (browsing && helpppage < 1 && page > 1) {
            helpani = 0;
            helpanicount = 0;
            helpppage = helppages(page - 1);
            page -= 1;
        }
    }

    if (butt3(static_cast<float>(x), static_cast<float>(y + 273), 3, 2, helptext(20, 1)) == 3 || esc == 1)
        ingamedir = 2;
}

}  // namespace

int helppages(int t)
{
    if (t == 1 && validplayer() && gaty[aktplayer] == 2) return 4;
    if (t == 1 && validplayer() && gaty[aktplayer] == 1) return 3;
    if (t < 1 || t > 19) return 1;
    return maxhelpdialogs[t];
}

int helpline(int t, int i)
{
    if (t < 0 || t > 100 || i < 1) return 0;
    const int n = hto[t] + 2 + i;
    if (n > thelplines) return 0;
    for (int j = hto[t] + 3; j <= n; ++j)
        if (Left(thelp_variable[j], 8) == u"text end") return 0;
    return n;
}

int openhelptopic(int t)
{
    page = t;
    helpppage = 1;
    return pop(pophelp);
}

int openlevelhelp(int t)
{
    helpwanted = 0;
    return openhelptopic(t);
}

int showhelp()
{
    const float al = GetAlpha();
    const int x = hwidth, y = hheight;
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupbig, static_cast<float>(x), static_cast<float>(y));
    sdrawimage(ddhelpfarmer[1], static_cast<float>(x - 295), static_cast<float>(y + 50));
    drawguide(x, y);
    stepanimation(x);
    drawhelppicture(page, helpppage);
    SetAlpha(al);
    checkbox(x, y, al);
    SetAlpha(al);
    if (page >= 0 && page <= 20) textout(helpheadline[page], static_cast<float>(x), static_cast<float>(y - 240), 3, 4);
    sdrawimage(ddhelpdialog, static_cast<float>(x), static_cast<float>(y + 126));
    drawlines(x, y);
    buttons(x, y);
    SetAlpha(al);
    // The last frame of the fade-out: the dialog's own characters go.
    if (ingame == 0) releasehelpguides();
    return 0;
}

bool helpholdsguides() { return holdingpu; }

void releasehelpguides()
{
    releasepupictures(ownpu);
    holdingpu = false;
}
