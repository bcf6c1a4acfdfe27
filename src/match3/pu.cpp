// The power-up bar and the four power-ups.
//
// Four farm characters stand along the bottom edge of the game screen. A
// power-up token that reaches the floor of the board flies to its character
// and becomes a charge there (the particle code adds it); hovering a charged
// character lights it up and a click starts its power-up. The bar is set up
// afresh on the first counted frame of every visit to the game screen, which
// also stops whatever was still running; the charges themselves belong to the
// player and stay from level to level.
//
// Each power-up is one function that the bar calls every frame while it
// runs, starting in the frame of the click. The dog, the cock and the pig use
// their charge at once; the cat waits for the player to click an item and
// uses its charge only then. The dog, the cock and the pig each dismiss a
// running cat in every frame they run.
#include "match3/pu.h"

#include "farm/effects.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/orders.h"
#include "match3/playstat.h"
#include "match3/removal.h"
#include "match3/scoring.h"
#include "text/texter.h"

int pux[5];
int puy[5];
int purun[5];
int puani[5];
namespace {
int publinkmax[5];   // idle animation frames: 4, 8, 4, 4
}  // namespace
int putouch[5];
int purankposix[5];
int pumax[5] = {0, 1, 1, 1, 1};   // one charge each until the bar is set up
int purunning = 0;
int stamping = 0;

void resetpowerups() { stamping = 0; }

const int dog = 1, cat = 2, cock = 3, pig = 4;
const int moleclient = 26;   // the mole's orders are served by a click on the mole only

// A character's picture; null for a frame the strips do not have.
static const TImage& pupic(int n, int row, int f)
{
    static const TImage none;
    if (n < 1 || n > 4 || row < 1 || row > 2 || f < 1 || f > 9) return none;
    return ddpu[n][row][f];
}

// The building whose presence lets power-up n hold three charges.
static int pubuilding(int n)
{
    switch (n) {
    case dog: return bg0el_doghouse;
    case cat: return bg0el_house;
    case cock: return bg0el_henhouse;
    default: return bg0el_silo;
    }
}

static void lightdraw(const TImage& im, float x, float y, float alpha)
{
    SetBlend(LIGHTBLEND);
    SetAlpha(alpha);
    sdrawimage(im, x, y);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
}

// Uses one charge of power-up n: the top icon flashes and goes.
static void usecharge(int n)
{
    int p = aktplayer;
    insteff(static_cast<float>(pux[n] + purankposix[n]), static_cast<float>(puy[n] - 40 * playerpurank[p][n]),
            10012 + n, 0, 0);
    if (playerpurank[p][n] > 0) playerpurank[p][n] -= 1;
}

// The first frame of the dog, the cock and the pig: counted as a use, and
// the charge goes at once.
static void commonstart(int n)
{
    playerpuactivated[aktplayer][n] += 1;
    usecharge(n);
    puani[n] = 1;
}

static void setupbar()
{
    static const int blink[5] = {0, 4, 8, 4, 4};
    for (int n = 1; n <= 4; ++n) {
        puy[n] = height + 200;
        purun[n] = 0;
        puani[n] = 1;
        putouch[n] = 0;
        publinkmax[n] = blink[n];
        purankposix[n] = puicondx(n);
        int b = pubuilding(n);
        pumax[n] = (b >= 1 && b <= 30 && playerbg0elrun[aktplayer][b] > 1) ? 3 : 1;
    }
}

// The idle character n: its blink, the hover, and a click that starts it.
static void idle(int n)
{
    int p = aktplayer;
    if (puani[n] == 1 && Rand(1, 1000) == 1) puani[n] = 2;
    if (puani[n] > 1 && frame % 5 == 0) {
        puani[n] += 1;
        if (puani[n] > publinkmax[n]) puani[n] = 1;
    }
    int hy = (n == dog || n == pig) ? 180 : 150;
    bool over = pux[n] - 45 < mx && mx < pux[n] + 45 && my > puy[n] - hy;
    if (over && pause_ == -1 && ingame == 0 && winrun == 0 && loserun == 0) {
        if (puani[n] == 1 && putouch[n] == 0) puani[n] = 2;
        putouch[n] += 1;
    } else {
        putouch[n] = 0;
    }
    const TImage& im = pupic(n, 1, puani[n]);
    sdrawimage(im, static_cast<float>(pux[n]), static_cast<float>(puy[n]));
    if (putouch[n] > 0 && playerpurank[p][n] > 0) {
        float a = putouch[n] * 0.05f;
        SetScale(1, 1);
        lightdraw(im, static_cast<float>(pux[n]), static_cast<float>(puy[n]), a < 0.4f ? a : 0.4f);
        static const int voice[5] = {0, sounddog1, soundcat1, soundcock1, soundpig1};
        if (putouch[n] == 1) PlayS(voice[n], pux[n]);
        // The click is left for whatever else reads it this frame (the cat
        // takes it as its item click when the pointer is over an item).
        if (fireleft == 1) purun[n] = 1;
    }
}

int drawpu()
{
    where = "drawpu()";
    purunning = 0;
    for (int n = 1; n <= 4; ++n) pux[n] = pubarx(width, n);
    if (!validplayer()) return 0;
    int p = aktplayer;
    if (gamerun == 1) setupbar();
    if (gamerun < 1) return 0;

    int charged = 0;
    for (int n = 1; n <= 4; ++n) {
        if (gamerun > 5 * n) puy[n] = static_cast<int>(puy[n] - (puy[n] - height) * 0.05f);
        if (playerpurank[p][n] >= 1) ++charged;
        if (playerpurank[p][n] > pumax[n]) playerpurank[p][n] = pumax[n];

        const TImage& icon = dditem[12 + n];
        float ix = static_cast<float>(pux[n] + purankposix[n]);
        for (int j = 1; j <= playerpurank[p][n]; ++j) {
            float iy = static_cast<float>(puy[n] - 40 * j);
            sdrawimage(icon, ix, iy);
            lightdraw(icon, ix, iy, 0.1f + 0.1f * Sin(frame * 3.0f));
        }

        if (purun[n] == 0) idle(n);
        if (purun[n] > 0) {
            purunning = 1;
            switch (n) {
            case dog: pu1(); break;
            case cat: pu2(); break;
            case cock: pu3(); break;
            default: pu4(); break;
            }
        }
    }
    draw_pugras();
    if (charged == 4 && playertrophyrun[p][7] == 0) trophycheck(7, 0);
    return 0;
}

int draw_pugras()
{
    for (int n = 1; n <= 4; ++n) {
        SetScale(-0.8f, 0.8f);
        sdrawimage(ddgras2, static_cast<float>(pux[n] + 30), static_cast<float>(puy[n] - 20));
        SetScale(0.8f, 0.8f);
        sdrawimage(ddgras1, static_cast<float>(pux[n] - 30), static_cast<float>(puy[n] - 20));
    }
    SetScale(1, 1);
    return 0;
}

// ---------------------------------------------------------------------------
// The dog: 32 frames. From its 16th frame it serves visible orders, more
// surely as it goes on, and every order still visible in its last frames.

int pu1()
{
    int p = aktplayer;
    purun[cat] = 0;
    if (ordersthere == 0 && purun[dog] <= 1) {
        purun[dog] = 0;
        instmeldung(pux[dog], puy[dog] - 200, gamtext(14, 1));
        return 0;
    }
    if (purun[dog] == 1) commonstart(dog);
    puani[dog] = (purun[dog] / 4) % 4 + 1;
    purun[dog] += 1;
    sdrawimage(pupic(dog, 2, puani[dog]), static_cast<float>(pux[dog]), static_cast<float>(puy[dog]));
    if (purun[dog] == 11 || purun[dog] == 27) PlayS(sounddog2, pux[dog]);
    if (purun[dog] >= 16) {
        int h = (32 - purun[dog]) * 3 / 10;
        if (h < 1) h = 1;
        for (int s = 1; s <= 20; ++s) {
            if (ordsize[p][s] <= 0 || ordwait[p][s] <= 0 || playerorderclient[p][s] == moleclient) continue;
            if (Rand(1, h) != 1) continue;
            for (int k = 1; k <= 3; ++k) pof[p][s][k] = 0;
        }
    }
    if (purun[dog] > 32) {
        purun[dog] = 0;
        puani[dog] = 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The cat: waits for a click on an item, strikes it (the item is offered to
// the orders, the moss under it goes, a bomb goes off, a stone breaks, and
// what is left is replaced for 20 points), and can be sent back by holding
// the button on it.

static bool catcantake(int k) { return k != -1 && k != 0 && k != bug && !(k >= 13 && k <= 16) && k != floormarker; }

static void catstrike(int j)
{
    int sx = itemx[j] + m3ox;
    PlayS(soundcat4, sx);
    puani[cat] = 3;
    usecharge(cat);
    ordercheck(itemx[j], itemy[j], itema[j]);
    mosscheckpu2(itemcell[j]);
    bombcheck(j, 0);
    stonecheck(j);
    if (itema[j] > 0) {
        incpoints(20, sx, itemy[j], 7, 0);
        institem(itemx[j], celloffsety, itemauswahl(0), 0);
        insteff(static_cast<float>(sx), static_cast<float>(itemy[j]), 10000 + itema[j], 0, 0);
        if (itemcell[j] >= 1 && itemcell[j] <= maxcells) cellitem[itemcell[j]] = 0;
        itemcell[j] = 0;
        itema[j] = 0;
    }
}

int pu2()
{
    float x = static_cast<float>(pux[cat] + 5), y = static_cast<float>(puy[cat]);
    sdrawimage(pupic(cat, 2, puani[cat]), x, y);
    if (purun[cat] == 1) {
        // Counted as a use as soon as it is called, even if it is sent back
        // before it strikes.
        playerpuactivated[aktplayer][cat] += 1;
        PlayS(soundcat2, pux[cat]);
        puani[cat] = 1;
    }
    purun[cat] += 1;

    int last = lastitemslot();
    for (int j = 1; j <= last; ++j) {
        if (!catcantake(itema[j])) continue;
        if (!(gamerun > 150 && puani[cat] < 3 && gameprogress == 1)) continue;
        if (!ImagesCollide(ddcellmask, itemx[j] + m3ox, itemy[j], 0, ddcoll, mx, my, 0)) continue;
        if (itemcell[j] >= 1 && itemcell[j] <= maxcells) cellglow[itemcell[j]] = 9;
        if (fireleft == 1) catstrike(j);
    }

    if (puani[cat] > 2) {
        if (frame % 6 == 0) puani[cat] += 1;
        if (puani[cat] > 9) {
            puani[cat] = 1;
            purun[cat] = 0;
        }
    }

    if (pux[cat] - 40 < mx && mx < pux[cat] + 40 && my > puy[cat] - 150) {
        lightdraw(pupic(cat, 2, puani[cat]), x, y, 0.4f);
        if (leftdown == 1 && purun[cat] > 50) {
            purun[cat] = 0;
            puani[cat] = 1;
            PlayS(soundcat3, pux[cat]);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The cock: 77 frames. From its 10th frame moss goes at random, about one
// cell every 10 frames while 4 or more are left, all of the rest at once
// when fewer are.

int pu3()
{
    purun[cat] = 0;
    if (mosscount == 0 && purun[cock] <= 1) {
        purun[cock] = 0;
        instmeldung(pux[cock] - 10, puy[cock] - 180, gamtext(14, 2));
        return 0;
    }
    if (purun[cock] == 1) {
        commonstart(cock);
        PlayS(soundcock2, pux[cock]);
        insteff(static_cast<float>(pux[cock] - 70), static_cast<float>(puy[cock] - 130), eff_sound2, 0, 0);
    }
    int r = purun[cock];
    puani[cock] = r <= 5 ? 1 : r <= 10 ? 2 : r <= 24 ? 3 : r <= 66 ? 4 : r <= 71 ? 3 : 2;
    purun[cock] += 1;
    sdrawimage(pupic(cock, 2, puani[cock]), static_cast<float>(pux[cock] - 6), static_cast<float>(puy[cock]));
    if (purun[cock] > 10) {
        int h = mosscount < 4 ? 1 : 10 * mosscount;
        for (int j = 1; j <= maxcells; ++j) {
            if (cella[j] <= 0 || cellmoss[j] != 1) continue;
            if (Rand(1, h) != 1) continue;
            insteff(static_cast<float>(cellx[j] + m3ox), static_cast<float>(celly[j]), eff_sound, 0, 0);
            mosscheckpu2(j);
        }
    }
    if (purun[cock] > 77) {
        purun[cock] = 0;
        puani[cock] = 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The pig: 64 frames, four stamps. Each stamp shakes every item but the two
// of a swap under way, and one in four of the ordinary items (a bug's too)
// takes a new kind; stones, bombs and tokens keep theirs.

int pu4()
{
    purun[cat] = 0;
    if (purun[pig] == 1) commonstart(pig);
    puani[pig] = (purun[pig] / 8) % 4 + 1;
    purun[pig] += 1;
    sdrawimage(pupic(pig, 2, puani[pig]), static_cast<float>(pux[pig]), static_cast<float>(puy[pig]));
    if (purun[pig] == 2) PlayS(soundpig2, pux[pig]);
    int r = purun[pig];
    if (r == 17 || r == 33 || r == 49 || r == 65) {
        PlayS(soundstamping, pux[pig]);
        for (int j = 1; j <= maxitems; ++j) {
            int k = itema[j];
            if (k <= 0 || k >= floormarker || j == gt3partner1 || j == gt3partner2) continue;
            itemrumble[j] = Rand(20, 30);
            if (k == stonekind || k == bombkind || (k >= 13 && k <= 16)) continue;
            if (Rand(1, 4) != 1) continue;
            itema[j] = itemauswahl(0);
            insteff(static_cast<float>(itemx[j] + m3ox), static_cast<float>(itemy[j]), 200 + itema[j], 0, 0);
        }
    }
    if (purun[pig] > 64) {
        purun[pig] = 0;
        puani[pig] = 1;
    }
    return 0;
}
