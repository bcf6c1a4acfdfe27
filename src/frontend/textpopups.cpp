// Popups that show texts from the text files, and the high-score list. The
// list ranks the players of one game type by how far their adventure has
// come; their points are shown but do not rank them. It is rebuilt on every
// frame, so a page change shows at once.
#include "frontend/textpopups.h"

#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "text/fonter.h"
#include "text/texter.h"

String champ[17];
int champl[17];
int champp[17];

namespace {
// A close button of picture 3 at (x, y): clicked, or Escape held, closes.
void closebutton(int x, int y, const String& label)
{
    if (butt3(x, y, 3, 2, label) == 3 || esc == 1) ingamedir = 2;
}
}  // namespace

int credits()
{
    const int cx = hwidth, cy = hheight;
    sdrawimage(ddpopupmedium, cx, cy);
    textout(mentext(23, 1), cx, cy - 220, 3, 4);
    // Line 8 of the area is not shown.
    static const int lines[10][3] = {{2, 2, -160}, {3, 2, -130}, {4, 2, -90}, {5, 7, -60}, {6, 2, -20},
                                     {7, 7, 10},   {9, 2, 50},   {10, 7, 80}, {11, 2, 120}, {12, 7, 150}};
    for (const auto& l : lines) textout(mentext(23, l[0]), cx, cy + l[2], 3, l[1]);
    closebutton(cx, cy + 238, mentext(23, 13));
    return 0;
}

int adventurehelp()
{
    const int cx = hwidth, cy = hheight;
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupmedium, cx, cy);
    textout(gamtext(11, 1), cx, cy - 214, 3, 4);
    for (int k = 0; k < 16; ++k) textout(gamtext(11, 2 + k), cx, cy - 167 + 20 * k, 3, 7);
    closebutton(cx, cy + 238, gamtext(11, 18));
    return 0;
}

int trophyhelp()
{
    const int cx = hwidth, cy = hheight;
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupsmall, cx, cy);
    textout(gamtext(12, 1), cx, cy - 119, 3, 4);
    for (int k = 0; k < 6; ++k) textout(gamtext(12, 2 + k), cx, cy - 55 + 20 * k, 3, 7);
    closebutton(cx, cy + 173, gamtext(12, 8));
    return 0;
}

int sortchamps()
{
    for (int r = 1; r <= 10; ++r) {
        champ[r] = u"";
        champl[r] = -1;
        champp[r] = 0;
    }
    const int gt = page == 1 ? 2 : 1;
    int r = 0;
    // Every slot a player can be made in is ranked, the family's eleventh
    // and twelfth players too; the ten furthest fill the rows.
    for (int l = 121; l >= 0; --l)
        for (int s = 1; s <= 12; ++s)
            if (r < 10 && playernextlevel[s] == l && gaty[s] == gt) {
                r += 1;
                champ[r] = player[s];
                champl[r] = playernextlevel[s] - 1;
                champp[r] = playerpoints[s];
            }
    return 0;
}

int champions()
{
    const int cx = hwidth, cy = hheight;
    if (page < 1) page = 1;
    if (page > 2) page = 2;
    sortchamps();
    sdrawimage(ddpopupmedium, cx, cy);
    textout(mentext(19, 1), cx, cy - 220, 3, 4);
    sdrawimage(ddgamemode[page == 1 ? 2 : 1], cx, cy - 170);
    textout(mentext(19, 4), cx - 188, cy - 133, 3, 7);
    textout(mentext(19, 5), cx - 56, cy - 133, 3, 7);
    textout(mentext(19, 6), cx + 102, cy - 133, 3, 7);
    textout(mentext(19, 7), cx + 188, cy - 133, 3, 7);
    sdrawimage(ddscores, cx + 3, cy + 28);
    for (int r = 1; r <= 8; ++r) {
        const int y = cy - 100 + 35 * (r - 1);
        textout(Str(r), cx - 190, y, 3, 7);
        const bool listed = champl[r] > 0;
        textout(listed ? champ[r] : u"---", cx - 150, y, 1, 7);
        textout(listed ? Str(champp[r]) : u"---", cx + 140, y, 2, 7);
        textout(listed ? Str(champl[r]) : u"---", cx + 205, y, 2, 7);
    }
    if (butt3(cx - 150, cy + 238, 3, page == 1 ? 0 : 2, mentext(19, 8)) == 3) page = 1;
    if (butt3(cx + 150, cy + 238, 3, page == 2 ? 0 : 2, mentext(19, 9)) == 3) page = 2;
    closebutton(cx, cy + 238, mentext(19, 10));
    return 0;
}
