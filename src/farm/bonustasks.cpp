// The farm's bonus tasks. For now a stand-in: no egg is laid, no apple
// grows, no bird, bee or sky sheep comes, so their frames draw nothing and
// their tables are empty; the reset that starts every board is whole.
#include "farm/bonustasks.h"

int scarecrowani = 1;
int scarecrowfill = 0;
int scarecrowrun = 0;
int treeactive = 0;
int skysheeprun = 0;
int hiverun = 0;

void draw_eggs() {}
void draw_trees_and_apples() {}
void draw_birds_and_scarecrow() {}
void draw_hive_and_bees() {}

void killeggs() {}
void killbees() {}
void killbirds() {}
void killapples() {}

int resetbonustasks()
{
    killeggs();
    killbees();
    killbirds();
    killapples();
    scarecrowani = 1;
    scarecrowfill = 0;
    scarecrowrun = 0;
    treeactive = 0;
    skysheeprun = 0;
    return 0;
}

void resetfarm() { hiverun = 0; }
