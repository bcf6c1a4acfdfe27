// The animals' orders. Each of the current player's twenty order slots holds
// one customer standing at a spot around the board, who wants one to three
// items. An order waits hidden for 20 to 50 frames, then shows; items the
// board gives up fly to the visible order that has waited longest for their
// kind; a served order pays size x 20 points, sends its customer off and is
// replaced while the board's quota still asks for more. In the action game
// type a customer whose heart has been empty for 500 frames of play leaves
// with a loss of 200 points.
//
// The slots belong to the profile, so every lookup they feed (the customer's
// kind, the wanted kinds, the size) is bounded here: a value outside its
// table is treated as nothing rather than used as an index.
#include "match3/orders.h"

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/playstat.h"
#include "match3/scoring.h"

int orderdanger[21];
int ordglow[21];
float pofx[23][6];
float pofy[23][6];
int ordersthere = 0;
namespace {
int ordticket[21];
int effticket[1001];
}  // namespace

int orderchecks = 0;
int ordercheckx = 0, orderchecky = 0, orderchecka = 0;

static bool orderslot(int s) { return s >= 1 && s <= 20; }

static bool built(int p, int building)
{
    return building >= 0 && building <= 30 && playerbg0elrun[p][building] > 1;
}

int ordersize(int client, bool sheepbarn, bool hay, bool silo)
{
    switch (client) {
    case sheep:
    case goat: return sheepbarn ? 1 : 2;
    case lamb:
    case duck:
    case duckling:
    case goatling:
    case chick: return 1;
    case cow: return (hay || silo) ? 2 : 3;
    case calf: return silo ? 1 : 2;
    case horse: return hay ? 2 : 3;
    case pig: return silo ? 2 : 3;
    case foal:
    case piglet:
    case hen: return 2;
    case mole: return 3;
    default: return 0;
    }
}

static int ordersize_for(int p, int client)
{
    return ordersize(client, built(p, bg0el_sheepbarn), built(p, bg0el_hay), built(p, bg0el_silo));
}

bool waterbuilt() { return validplayer() && built(aktplayer, bg0el_water); }

int foodauswahl(int t)
{
    if (t < 0 || t > 30) return 0;
    int r = animalfood[t][Rand(1, 4)];
    if (r == 5 && waterbuilt()) r = Rand(1, 2);
    return r;
}

int instorder(int x, int y, int sollon)
{
    if (!validplayer()) return 0;
    int p = aktplayer;
    int s = 20;
    if (sollon > 0) {
        if (!orderslot(sollon)) return 0;
        s = sollon;
    } else {
        for (int o = 1; o <= 19; ++o)
            if (ordsize[p][o] == 0) {
                s = o;
                break;
            }
    }
    int spots = order_animaltypemax < 20 ? order_animaltypemax : 20;
    int client = spots >= 1 ? order_animaltype[Rand(1, spots)] : 0;
    if (parastage != 12 && sollon > 0 && molerun == 0 && level >= 11 && Rand(1, 10) == 1) {
        client = mole;
        molerun = 1;
    }
    int size = ordersize_for(p, client);
    playerorderclient[p][s] = client;
    ordglow[s] = 0;
    ordsize[p][s] = size;
    ordx[p][s] = x;
    ordy[p][s] = y;
    ordwait[p][s] = -Rand(20, 50);
    ordfoxed[p][s] = 0;
    orderdanger[s] = 0;
    ordticket[s] += 1;
    for (int k = 1; k <= 3; ++k) {
        pof[p][s][k] = k <= size ? foodauswahl(client) : 0;
        pofserve[p][s][k] = 0;
    }
    if (s > maxorderplaces) maxorderplaces = s;
    return s;
}

void landsaveditems(int p)
{
    // A level is saved with the marks of the places its flying items were
    // heading for, but not with the items themselves. They had left the
    // board, so the player earned them: each one lands as its flight would
    // have landed, and the order is served as usual once it shows.
    if (p < 1 || p > 15) return;
    for (int s = 1; s <= 20; ++s) {
        if (ordsize[p][s] <= 0) continue;
        for (int k = 1; k <= 3; ++k)
            if (pofserve[p][s][k] == 1 && pof[p][s][k] > 0 && pof[p][s][k] < 100) pof[p][s][k] += 100;
    }
}

void wantsafterwater(int p)
{
    // A level saved before the water tower stood may still wait for 5s,
    // which the board no longer deals: such a place wants what a place
    // drawn now wants instead. A 5 already on its way keeps its place.
    if (p < 1 || p > 15 || !waterbuilt()) return;
    for (int s = 1; s <= 20; ++s) {
        if (ordsize[p][s] <= 0) continue;
        for (int k = 1; k <= 3; ++k)
            if (pof[p][s][k] == 5 && pofserve[p][s][k] == 0) pof[p][s][k] = Rand(1, 2);
    }
}

// Glow colour of an item kind (its flying item, glow ring and sparks); 0 for
// kinds that are never offered.
static int itemcolour(int a)
{
    switch (a) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 1;
    case 4: return 9;
    case 5: return 5;
    case 8: return 5;
    case 9: return 3;
    case 11: return 6;
    case 12: return 2;
    default: return 0;
    }
}

int ordercheck(int x, int y, int a)
{
    orderchecks += 1;
    ordercheckx = x;
    orderchecky = y;
    orderchecka = a;
    if (!validplayer()) return 0;
    if (itemcolour(a) == 0 && a != 17) return 0;
    int p = aktplayer;
    // Orders marked as preferred first; within a pass the longest-waiting
    // visible order, the lowest slot and place on a tie.
    int bs = 0, bk = 0;
    for (int prev = 1; prev >= 0 && bs == 0; --prev) {
        int best = 0;
        for (int s = 1; s <= 20; ++s) {
            if (ordsize[p][s] <= 0 || ordx[p][s] <= 30 || playerorderprev[p][s] != prev) continue;
            for (int k = 1; k <= 3; ++k) {
                int v = pof[p][s][k];
                if (v <= 0 || v >= 100 || pofserve[p][s][k] != 0 || v != a) continue;
                if (ordwait[p][s] > best) {
                    best = ordwait[p][s];
                    bs = s;
                    bk = k;
                }
            }
        }
    }
    if (bs == 0) return 0;
    int c = itemcolour(a);
    pofserve[p][bs][bk] = 1;
    float vx = Rand(-100, 100) * 0.005f;
    float vy = Rand(-100, 100) * 0.005f;
    int n = insteff(static_cast<float>(x + m3ox), static_cast<float>(y), 10400 + c, vx, vy);
    if (n >= 1 && n <= 1000) {
        effami[n] = bs;
        effamj[n] = bk;
        effticket[n] = ordticket[bs];
    }
    insteff(static_cast<float>(x + m3ox), static_cast<float>(y), 200 + c, 0, 0);
    return 0;
}

bool orderitemarrived(int n)
{
    if (n < 1 || n > 1000 || !validplayer()) return false;
    int s = effami[n], k = effamj[n];
    if (!orderslot(s) || k < 1 || k > 3) return false;
    if (effticket[n] != ordticket[s]) return false;
    pof[aktplayer][s][k] += 100;
    return true;
}

// Score colour of a served customer.
static int ordercolour(int client)
{
    switch (client) {
    case chick: return 4;
    case horse:
    case foal:
    case pig:
    case piglet: return 6;
    case goat:
    case goatling: return 2;
    case mole: return 8;
    default: return 7;
    }
}

int checkanimaltrophys(int a)
{
    if (!validplayer()) return 0;
    int p = aktplayer;
    playeranimalssaved[p] += 1;
    if (a == hen || a == chick) playerhens[p] += 1;
    if (a == cow || a == calf) playercows[p] += 1;
    if (a == pig || a == piglet) playerpigs[p] += 1;
    if (a == sheep || a == lamb) playersheeps[p] += 1;
    return 0;
}

int draw_order_animal(int i, float posx, float posy, float al)
{
    int p = aktplayer;
    al = ordwait[p][i] * 0.05f;
    if (al > 1) al = 1;
    int size = ordsize[p][i] < 3 ? ordsize[p][i] : 3;
    SetScale(1, 1);
    for (int k = 1; k <= size; ++k) {
        int v = pof[p][i][k];
        if (v < 100) {
            pofx[i][k] = posx + orderitemdx(size, k);
            pofy[i][k] = posy + orderitemdy;
            SetScale(orderitemscale, orderitemscale);
            SetAlpha(al);
            if (v > 0 && v < 30 && dditem[v]) sdrawimage(dditem[v], pofx[i][k], pofy[i][k] + orderitemdraw);
            SetScale(1, 1);
        } else {
            // An item has arrived: patience refilled, the place served.
            ordwait[p][i] = 100;
            orderdanger[i] = 0;
            pof[p][i][k] = 0;
            for (int n = 0; n < 3; ++n)
                insteff(pofx[i][k], pofy[i][k], 21000, Rand(-100, 100) * 0.05f, Rand(-100, 100) * 0.05f);
        }
    }
    return 0;
}

int drawheart(float x, float y, int i)
{
    int p = aktplayer;
    int r = ordwait[p][i];
    int h = 30;
    int client = playerorderclient[p][i];
    if (client > 0 && client <= 30 && ddanimal[client][3][1]) h = ImageHeight(ddanimal[client][3][1]) / 2;
    float sc = heartscale(r);
    if (sc <= 0 && gameprogress == 1) orderdanger[i] += 1;
    SetScale(sc, sc);
    if (ddheart) sdrawimage(ddheart, x, y - orderheartlift(h));
    SetScale(1, 1);
    return 0;
}

OrderBox ordershownbox(int i)
{
    OrderBox none{1, 1, 0, 0};
    if (!validplayer() || !orderslot(i)) return none;
    int p = aktplayer;
    if (ordsize[p][i] <= 0 || ordwait[p][i] <= 0) return none;
    OrderLook look;
    // The customer: the animal the farm scene drew for this slot.
    for (int e = 1; e <= maxanimal; ++e) {
        if (animal[e] == 0 || animal_order[e] != i) continue;
        look.animal = pictureextent(animalpicture(e));
        look.mirrored = animaldir[e] < 0;
        if (orderdanger[i] > 0) look.pulse = dangerscale;
        break;
    }
    look.size = ordsize[p][i] < 3 ? ordsize[p][i] : 3;
    for (int k = 1; k <= look.size; ++k) {
        int v = pof[p][i][k];
        if (v > 0 && v < 30) look.item[k] = pictureextent(dditem[v]);
    }
    int client = playerorderclient[p][i];
    if (gaty[p] == 2 && client != mole) {
        look.heart = pictureextent(ddheart);
        if (client > 0 && client <= 30 && ddanimal[client][3][1]) look.heartlift = ImageHeight(ddanimal[client][3][1]) / 2;
        look.heartsc = heartscale(ordwait[p][i]);
    }
    return orderbox(static_cast<float>(ordx[p][i] + m3ox), static_cast<float>(ordy[p][i]), look);
}

// Slot i is served: the customer walks off, points, and the quota decides
// whether the spot gets a new order.
static void completeorder(int i, float posx, float posy)
{
    int p = aktplayer;
    if (ordfoxed[p][i] == 1) {
        // The fox's victim: its time is up, a new customer comes.
        ordfoxed[p][i] = 0;
        instorder(ordx[p][i], ordy[p][i], i);
        return;
    }
    int client = playerorderclient[p][i];
    instanimal(posx, posy, client);
    animalsound(client, static_cast<int>(posx));
    int stars = fps / 6;
    if (stars > 6) stars = 6;
    for (int n = 0; n < stars; ++n) {
        float lx = Rand(-100, 100) * 0.05f;
        float ly = Rand(-30, 100) * 0.05f;
        insteff(posx, posy, eff_star, lx, ly);
    }
    if (client != mole) playerordercount[p] += 1;
    checkanimaltrophys(client);
    if (client == mole) molerun = 0;
    incpoints(ordsize[p][i] * 20, ordx[p][i] + m3ox, ordy[p][i], ordercolour(client), 0);
    PlayS(soundcoin, ordx[p][i] + m3ox);
    if (playerordercount[p] <= omax - maxorderplaces || client == mole)
        instorder(ordx[p][i], ordy[p][i], i);
    else
        ordsize[p][i] = 0;
}

int draworders()
{
    if (!validplayer()) return 0;
    int p = aktplayer;
    float al = GetAlpha();
    ordersthere = 0;
    for (int i = 1; i <= 20; ++i) {
        if (ordsize[p][i] <= 0) continue;
        ordersthere += 1;
        float posx = static_cast<float>(ordx[p][i] + m3ox);
        float posy = static_cast<float>(ordy[p][i]);
        if (gamerun > 100 && ingame == 0) {
            ordwait[p][i] += 1;
            if (ordfoxed[p][i] == 1) {
                // The fox's bones fade in after the strike and out before
                // the next customer comes.
                float a = (ordwait[p][i] + 1000) * 0.05f * al;
                if (a > 1) a = 1;
                if (ordwait[p][i] > -20) {
                    a = al * (-ordwait[p][i]) * 0.05f;
                    if (a < 0) a = 0;
                }
                SetAlpha(a);
                if (ddbones) sdrawimage(ddbones, posx, posy + 20);
                SetAlpha(al);
            }
        }
        if (ordwait[p][i] <= 0) continue;
        draw_order_animal(i, posx, posy, al);
        if (gaty[p] == 2 && playerorderclient[p][i] != mole) drawheart(posx, posy, i);
        int size = ordsize[p][i] < 3 ? ordsize[p][i] : 3;
        bool served = true;
        for (int k = 1; k <= size; ++k)
            if (pof[p][i][k] > 0) served = false;
        if (served) {
            completeorder(i, posx, posy);
            continue;   // a served order does not fail as well
        }
        if (orderdanger[i] > 500) {
            blood_explosion(ordx[p][i] + m3ox, ordy[p][i]);
            incpoints(-200, ordx[p][i] + m3ox, ordy[p][i], 8, 0);
            instorder(ordx[p][i], ordy[p][i], i);
        }
    }
    SetScale(1, 1);
    SetAlpha(al);
    return 0;
}
