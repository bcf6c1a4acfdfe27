// Points and floating messages. The player's points are both score and the
// money for farm buildings, so incpoints guards them: an event off screen
// counts nothing, and no loss takes the total below 0. A message fades along
// a cosine of its age, is invisible from age 45 and is freed at age 90.
#include "match3/scoring.h"

#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/playstat.h"
#include "text/fonter.h"

int multiplikator = 1;
int bonusrun = 0;

int mex[21];
int mey[21];
String mes[21];
int mer[21];

int incpoints(int p, int x, int y, int a, int bonus_add)
{
    if (!(x > 0 && x < width && y > 0 && y < height)) return 0;
    int amount = p;
    if (bonus_add == 1) {
        amount = p * multiplikator;
        bonusrun = 50;
        multiplikator += 1;
    }
    if (validplayer()) {
        playerpoints[aktplayer] += amount;
        if (playerpoints[aktplayer] < 0) playerpoints[aktplayer] = 0;
    }
    if (a > 0) {
        int colour = a > 9 ? 9 : a;
        int size = amount > 99 ? 2 : 1;
        inst_color_numbers(amount, x, static_cast<float>(y), colour, size);
    }
    return 0;
}

void resetmultiplikator()
{
    bonusrun = 0;
    multiplikator = 1;
}

void make_points()
{
    if (gamerun == 1) resetmultiplikator();
    if (bonusrun > 0) {
        bonusrun -= 1;
        if (bonusrun == 0) resetmultiplikator();
    }
}

void instmeldung(int x, int y, const String& s)
{
    int slot = maxmeldungen;
    for (int i = 1; i < maxmeldungen; ++i)
        if (mer[i] == 0) {
            slot = i;
            break;
        }
    mer[slot] = 1;
    mes[slot] = s;
    mex[slot] = x;
    mey[slot] = y;
}

void showmeldungen()
{
    float a = GetAlpha();
    for (int i = 1; i <= maxmeldungen; ++i) {
        if (mer[i] <= 0) continue;
        mer[i] += 1;
        mey[i] -= 1;
        SetAlpha(a * Cos(2.0f * mer[i]));
        textout(mes[i], static_cast<float>(mex[i]), static_cast<float>(mey[i]), 3, 1);
        if (mer[i] == 90) mer[i] = 0;
    }
    SetAlpha(a);
}

void killmeldungen()
{
    for (int i = 1; i <= maxmeldungen; ++i) mer[i] = 0;
}
