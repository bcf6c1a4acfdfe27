// The farm animals. For now a stand-in apart from the table of what each
// animal orders, which the board needs to know which items it may hold: no
// animal picture is loaded, and there are no bonus tasks to reset yet.
#include "farm/animal.h"

#include <initializer_list>

int animalfood[31][11];
int molerun = 0;
int foxrun = 0;
int hiverun = 0;

static void fillanimalfood()
{
    for (int k = 0; k <= 30; ++k)
        for (int j = 0; j <= 10; ++j) animalfood[k][j] = 0;
    auto set = [](int kind, int a, int b, int c, int d) {
        animalfood[kind][1] = a;
        animalfood[kind][2] = b;
        animalfood[kind][3] = c;
        animalfood[kind][4] = d;
    };
    set(1, 1, 2, 3, 5);       // sheep
    set(10, 1, 2, 3, 5);      // goat
    for (int kind : {2, 4, 5, 6, 7, 11, 13}) set(kind, 1, 3, 2, 5);   // lamb, cow, calf, ducks, goatling, foal
    set(12, 1, 1, 3, 5);      // horse
    set(14, 2, 3, 11, 5);     // pig
    set(15, 2, 3, 11, 5);     // piglet
    set(16, 2, 2, 1, 5);      // hen
    set(17, 2, 2, 1, 5);      // chick
    set(26, 17, 17, 17, 17);  // the mole wants what no board holds
}

// The table is there before start-up loads anything, so a board can be
// built by whoever needs one.
static const int animalfoodfilled = (fillanimalfood(), 1);

void loadanimals()
{
    (void)animalfoodfilled;
    fillanimalfood();
}

void resetbonustasks() {}

void resetfarm() { hiverun = 0; }

void killanimals()
{
    foxrun = 0;
    molerun = 0;
}

void drawanimals() {}
