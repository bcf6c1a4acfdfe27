// The board: its cell and item tables and the operations that add to them,
// the board's geometry per screen width, and its permanent pictures.
#include "match3/match3mix-leftright.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frontend/menu.h"

int m3ox = 0;

int cella[201];
int cellx[201];
int celly[201];
int cellmoss[201];
int cellbug[201];
int cellstone[201];
int cellbord[201];
int cellglow[201];
int cellfumm[201];
int cellri[201];
int cellitem[201];

int maxitem = institemslots;
int itema[201];
int itemx[201];
int itemy[201];
int itemf[201];
int itemfalldynamic[201];
int itemrumble[201];
int itembef[201];
int itemtipp[201];
int itemalter[201];
int itembombspreng[201];
int itemcell[201];
int itemnew[201];

int food[31];
int mapfood[21];

int map_cellx[5][201];
int map_celly[5][201];
int map_cella[5][201];
int map_cellbug[5][201];
int map_cellstone[5][201];
int map_cellmoss[5][201];
int map_cellbord[5][201];
int map_itema[5][201];

TImage ddcellborder[31];
TImage ddmapcellborder[31];
TImage ddcell;
TImage ddmapcell;
TImage ddmoss;
TImage ddmapmoss;
TImage ddcellmask;
TImage ddcellmark;
TImage ddcellglow;
TImage ddcoin;
TImage dditem[30];
TImage ddcellarrow[7];

int m3ox_for_width(int w)
{
    if (w == 1024) return -16;
    if (w == 1280) return 112;
    if (w == 1366) return 155;
    return 0;
}

void loadmatch3stuff()
{
    where = "loadmatch3stuff()";
    AutoMidHandle(0);
    for (int n = 1; n <= 24; ++n) ddcellborder[n] = LoadIm(datapath + "match3/border" + std::to_string(n) + ".png");
    for (int n = 1; n <= 24; ++n)
        ddmapcellborder[n] = LoadIm(datapath + "match3/mapborder" + std::to_string(n) + ".png");
    AutoMidHandle(1);
    ddniner = LoadIm(datapath + "/ui/niner.png");
    ddhelptileexpl = LoadIm(datapath + "/ui/helptileexpl.png");
    ddcell = LoadIm(datapath + "match3/cell.png");
    ddmapcell = LoadIm(datapath + "match3/mapcell.png");
    ddmoss = LoadIm(datapath + "match3/dirt2.png");
    ddmapmoss = LoadIm(datapath + "match3/mapdirt2.png");
    ddcellmask = LoadIm(datapath + "match3/cellmask.png");
    ddcellmark = LoadIm(datapath + "match3/cellmark.png");
    ddcellglow = LoadIm(datapath + "match3/cellglow.png");
    ddcoin = LoadIm(datapath + "game/coin.png");
    for (int n = 1; n <= 16; ++n) dditem[n] = LoadIm(datapath + "match3/item-" + std::to_string(n) + ".png");
    for (int n = 1; n <= 4; ++n) ddcellarrow[n] = LoadIm(datapath + "match3/arrow" + std::to_string(n) + ".png");
}

int instcell(int x, int y, int a, int moss, int kaefer, int stone, int door)
{
    (void)door;   // door cells are plain cells
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] != 0) continue;
        cella[i] = a;
        cellx[i] = x;
        celly[i] = y;
        cellmoss[i] = moss;
        cellbug[i] = kaefer;
        cellstone[i] = stone;
        cellglow[i] = 0;
        cellfumm[i] = 0;
        cellri[i] = 0;
        cellbord[i] = 0;
        return i;
    }
    return maxcells + 1;
}

int instmapcell(int t, int x, int y, int a, int moss, int kaefer, int stone)
{
    if (t < 0 || t > 4) return maxcells + 1;
    for (int i = 1; i <= maxcells; ++i) {
        if (map_cella[t][i] != 0) continue;
        map_cella[t][i] = a;
        map_cellx[t][i] = x;
        map_celly[t][i] = y;
        map_cellmoss[t][i] = moss;
        map_cellbug[t][i] = kaefer;
        map_cellstone[t][i] = stone;
        map_cellbord[t][i] = 0;
        return i;
    }
    return maxcells + 1;
}

int institem(int x, int y, int a, int fall)
{
    for (int i = 1; i <= institemslots; ++i) {
        if (itema[i] != 0) continue;
        itema[i] = a;
        itemx[i] = x;
        itemy[i] = y;
        itemf[i] = fall;
        itemfalldynamic[i] = 0;
        itemrumble[i] = 0;
        itembef[i] = 0;
        itemtipp[i] = 0;
        itemalter[i] = 0;
        itembombspreng[i] = 0;
        return i;
    }
    return institemslots + 1;
}

int bordershape(int ob, int un, int li, int re, int obli, int obre, int unli, int unre)
{
    int s = 0;
    if (li && re && !ob && !obli && !obre) s = 1;
    if (li && re && !un && !unli && !unre) s = 2;
    if (ob && un && !li && !obli && !unli) s = 3;
    if (ob && un && !re && !obre && !unre) s = 4;
    if (re && !ob && !li && !obre && !unli) s = 5;
    if (li && !ob && !re && !obli && !unre) s = 6;
    if (li && !un && !re && !unli && !obre) s = 7;
    if (re && !un && !li && !unre && !obli) s = 8;
    if (ob && unre && !re) s = 9;
    if (ob && unli && !li) s = 10;
    if (re && obli && !ob) s = 11;
    if (li && obre && !ob) s = 12;
    if (un && obre && !re) s = 13;
    if (un && obli && !li) s = 14;
    if (re && unli && !un) s = 15;
    if (li && unre && !un) s = 16;
    if (re && obli && !un && !li && !unre) s = 17;
    if (li && obre && !un && !re && !unli) s = 18;
    if (li && unre && !ob && !re && !obli) s = 19;
    if (re && unli && !ob && !li && !obre) s = 20;
    if (un && obli && !ob && !re && !unre) s = 21;
    if (un && obre && !ob && !li && !unli) s = 22;
    if (ob && unre && !un && !li && !obli) s = 23;
    if (ob && unli && !un && !re && !obre) s = 24;
    return s;
}

