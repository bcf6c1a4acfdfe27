// Hints and the help bomb (what they do is told in hints.h).
//
// The search tries, for each direction in turn (partner to the left, right,
// above, below) and each item in slot order, the exchange with that partner
// and looks at the moved-in kind at the item's place: an equal item below
// and one above or two below; else one to the right and one to the left or
// two to the right. A line the moved item would end at its lower or right
// end is not seen, so such a board counts as having no move and gets the
// help bomb.
#include "match3/hints.h"

#include <utility>

#include "farm/effects.h"
#include "frame/easysound.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/pu.h"

int nixdo = 0;
int zugpointer = 0;
int zugpointer2 = 0;

void resethints()
{
    zugpointer = 0;
    nixdo = 0;
}

bool hintkind(int k)
{
    return !(k == -1 || k == 0 || k == floormarker || k == bug || k == stonekind || k == bombkind ||
             (k >= 13 && k <= 16));
}

// Kinds the help bomb may replace.
static bool helpbombkind(int k)
{
    return k >= 1 && k <= 998 && k != bug && k != stonekind && k != bombkind && k != tokenkind && k != 18;
}

// Finds a move; returns its direction 1..4 (0 = none) and sets the pointers.
static int searchmove()
{
    static int ka[201];
    int last = lastitemslot();
    for (int i = 1; i <= last; ++i) ka[i] = itema[i];
    auto kindat = [&](int x, int y, int k) {
        for (int j = 1; j <= last; ++j)
            if (ka[j] == k && itemx[j] == x && itemy[j] == y) return true;
        return false;
    };
    const int offx[5] = {0, -cellsize, cellsize, 0, 0};
    const int offy[5] = {0, 0, 0, -cellsize, cellsize};
    for (int d = 1; d <= 4; ++d)
        for (int i = 1; i <= last; ++i) {
            if (!hintkind(itema[i])) continue;
            int j = 0;
            for (int s = 1; s <= last && j == 0; ++s)
                if (hintkind(itema[s]) && itemx[s] == itemx[i] + offx[d] && itemy[s] == itemy[i] + offy[d]) j = s;
            if (j == 0) continue;
            std::swap(ka[i], ka[j]);
            int k = ka[i], x = itemx[i], y = itemy[i];
            bool found = (kindat(x, y + cellsize, k) && (kindat(x, y - cellsize, k) || kindat(x, y + 2 * cellsize, k))) ||
                         (kindat(x + cellsize, y, k) && (kindat(x - cellsize, y, k) || kindat(x + 2 * cellsize, y, k)));
            std::swap(ka[i], ka[j]);
            if (found) {
                zugpointer = j;
                zugpointer2 = i;
                return d;
            }
        }
    return 0;
}

void gt3_tipp()
{
    zugpointer = 0;
    bool search = gamerun % 150 == 1 && purunning == 0 && ingame == 0 && pause_ == -1 && winrun == 0 && loserun == 0;
    int d = search ? searchmove() : 0;
    nixdo += 1;
    if (!search) return;
    if (d > 0) {
        if (nixdo > 400) {
            nixdo = 0;
            itemtipp[zugpointer] = 1;
            int c = itemcell[zugpointer];
            if (c >= 1 && c <= maxcells) cellri[c] = d;
            itemtipp[zugpointer2] = 1;
            PlayS(soundhint, itemx[zugpointer]);
        }
        return;
    }
    if (nixdo > 100 && geholfen == 0 && maxitem >= 1) {
        int top = lastitemslot();
        int h = 0;
        for (int n = 1; n <= 199 && h == 0; ++n) {
            int r = Rand(1, top);
            if (helpbombkind(itema[r])) h = r;
        }
        if (h == 0) return;
        itema[h] = bombkind;
        PlayS(soundpucollect, itemx[h]);
        geholfen = 1;
        float fx = static_cast<float>(itemx[h] + m3ox), fy = static_cast<float>(itemy[h]);
        for (int n = 1; n <= 50; ++n) insteff(fx, fy, 109, static_cast<float>(Rand(-7, 7)), static_cast<float>(Rand(-7, 7)));
        insteff(fx, fy, 309, 0, 0);
    }
}
