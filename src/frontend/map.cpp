// The adventure map. Twelve stage icons in a grid of four by three slide in
// from the left; each carries its name sign, a progress bar filled by the
// furthest medal of the stage and coloured by how many of its three bonus
// levels the medal sum has opened, and a hook once the stage is well under
// way. Frame bars slide in from above and below with the header (player,
// points, stage, next level) and three buttons: back to the menu, the
// adventure help, and straight into the next level. A click on an icon opens
// the stage popup, where any open level of the stage is chosen. The build bar
// at the top leads to the farm view, where points buy farm buildings; in that
// view the icons and bars slide out again.
//
// The stage and level arithmetic the rest of the game uses every frame lives
// here too, as does starting a level from the map or its stage popup, which
// drops a saved level when another one is started.
#include "frontend/map.h"
#include "frontend/stagemedals.h"

#include <string>

#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/farmview.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/tasks.h"
#include "text/fonter.h"
#include "text/texter.h"

int force_bg0build_helpopup1 = 0;
int bg0help2shown = 0;
int mapmovedir = 0;
int maprun = 0;
int mapmoverun = 0;
float mapx[33];
namespace {
float mapsx[33];   // the x it slides toward
}  // namespace
int mapy[33];
int fummelrun[33];
int leveltouch[221];
int map_levelshow = 0;
int map_levelshowrun = 0;
int g[13], s[13], b[13], sum[13];

TImage ddstagemap;
TImage ddmapdot;
TImage ddmapdotempty;
TImage ddlevels[5];
TImage ddmapuiup[3], ddmapuidown[3];
namespace {
TImage ddmapicon1[13], ddmapicon2[13];   // the two halves of stage icon 1..12
}  // namespace
TImage ddstagebg[13];
namespace {
TImage ddmapsign;   // name sign under each stage icon
}  // namespace
TImage ddmapbar[5];
TImage ddbuildbar, ddbuildbarfill, ddbuildbarover;
TImage ddmaphook;

namespace {
const char* const widthname[3] = {"1366", "1280", "1024"};

// The frame bars by width: the picture (-1 none) and the inset from the edges.
int barpicture()
{
    if (width == 1366) return 0;
    if (width == 1280) return 1;
    if (width == 1024) return 2;
    return -1;
}

int barinset()
{
    if (width == 1280) return 12;
    if (width == 1024) return 20;
    return 11;
}

}  // namespace

int loadmapstuff()
{
    where = "loadmapstuff()";
    ddstagemap = LoadIm(datapath + "map/levelholder.png");
    ddmapdot = LoadIm(datapath + "map/mapdot.png");
    ddmapdotempty = LoadIm(datapath + "map/mapdotempty.png");
    ddlevels[1] = LoadIm(datapath + "map/levels-wood.png");
    ddlevels[2] = LoadIm(datapath + "map/levels-bronze.png");
    ddlevels[3] = LoadIm(datapath + "map/levels-silver.png");
    ddlevels[4] = LoadIm(datapath + "map/levels-gold.png");
    return 0;
}

int loadmapstuff_dynamic()
{
    where = "loadmapstuff_dynamic()";
    AutoMidHandle(0);
    for (int w = 0; w < 3; ++w) {
        ddmapuiup[w] = LoadIm(datapath + "map/map-ui-up-" + widthname[w] + ".png");
        ddmapuidown[w] = LoadIm(datapath + "map/map-ui-down-" + widthname[w] + ".png");
    }
    AutoMidHandle(1);
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        ddmapicon1[n] = LoadIm(datapath + "map/map-icon" + k + "-1.png");
        ddmapicon2[n] = LoadIm(datapath + "map/map-icon" + k + "-2.png");
        // Background sets 2 and 9 have no backdrop.
        if (n != 2 && n != 9) ddstagebg[n] = LoadIm(datapath + "map/stagebg" + k + ".png");
    }
    ddmapsign = LoadIm(datapath + "map/mapsign.png");
    AutoMidHandle(0);
    for (int n = 1; n <= 4; ++n) ddmapbar[n] = LoadIm(datapath + "map/mapbar" + std::to_string(n) + ".png");
    AutoMidHandle(1);
    ddbuildbar = LoadIm(datapath + "map/buildbar.png");
    ddbuildbarfill = LoadIm(datapath + "map/buildbarfill.png");
    ddbuildbarover = LoadIm(datapath + "map/buildbarover.png");
    ddmaphook = LoadIm(datapath + "map/hook.png");
    return 0;
}

int deletemapstuff_dynamic()
{
    for (int w = 0; w < 3; ++w) ddmapuiup[w] = ddmapuidown[w] = nullptr;
    for (int n = 0; n <= 12; ++n) ddmapicon1[n] = ddmapicon2[n] = ddstagebg[n] = nullptr;
    ddmapsign = nullptr;
    for (TImage& im : ddmapbar) im = nullptr;
    ddbuildbar = ddbuildbarfill = ddbuildbarover = ddmaphook = nullptr;
    return 0;
}

int instadventuremap()
{
    where = "instadventuremap()";
    showalt = show;
    daytime = daytimesoll = 1.0f;
    releasescreens(adventuremap);
    loadmapstuff_dynamic();
    // The farm set: the farm buildings stand around the map.
    loadgamebg_dynamic(adventuremap, 0);
    page = 1;
    mouseok = 1;
    mapmovedir = 0;
    mapmoverun = 0;
    ingame = 0;
    pause_ = -1;
    maprun = 0;
    setuibar(-120);
    stage = whatstage();
    // From the menu the title music plays on.
    if (show != menu) playmusic("music/title.ogg");
    for (int i = 1; i <= 20; ++i) {
        leveltouch[i] = 0;
        fummelrun[i] = 0;
    }
    winrun = 0;
    PlayS(soundturndown, 0);
    show = adventuremap;
    fadein();
    return 0;
}

int whatstage()
{
    if (!validplayer()) return 1;
    int st = 1;
    for (int k = 1; k <= 20; ++k)
        if (stagefinish[k] < adlevel[aktplayer]) st = k + 1;
    return st > 20 ? 20 : st;
}

int whatlevel()
{
    if (!validplayer()) return 0;
    int st = stage;
    if (st < 1) st = 1;
    if (st > 21) st = 21;
    return adlevel[aktplayer] - stagefinish[st - 1];
}

void calculate_ranks(int i)
{
    if (i < 1 || i > 12) return;
    g[i] = s[i] = b[i] = 0;
    if (validplayer())
        for (int j = stagefinish[i - 1] + 1; j <= stagefinish[i] && j <= maxlevels; ++j) {
            if (j < 1) continue;
            const int r = playerlevelrank[aktplayer][j];
            if (r == 3) g[i] += 1;
            if (r == 2) s[i] += 1;
            if (r == 1) b[i] += 1;
        }
    sum[i] = 3 * g[i] + 2 * s[i] + b[i];
}

void reset_player_data_for_new_level()
{
    if (!validplayer()) return;
    droplevelinprogress(aktplayer);
    resetbonustasks();
}

void startlevel(int n)
{
    // Only a saved board of this very level is resumed. Anything else of a
    // level in progress is dropped: the saved board of another level, and a
    // level left between its boards (saved while the task clipboard was up,
    // its task number already on the next board, with no board to resume),
    // whose task number would otherwise open this level on a later board,
    // or win it at once.
    const int p = aktplayer;
    if (adload[p] == 0 || adlevel[p] != n) reset_player_data_for_new_level();
    adlevel[aktplayer] = n;
    level = n;
    go_to(level);
}

int stageday(int i)
{
    if (!validplayer() || i < 1 || i > 12) return 0;
    if (playernextlevel[aktplayer] < (i - 1) * 10) return 0;
    int day = 1;
    for (int k = 1; k <= 10; ++k)
        if (playerlevelrank[aktplayer][(i - 1) * 10 + k] > 0) day = k + 1;
    return day;
}

int stagebarfill(int day)
{
    static const int fill[12] = {0, 34, 52, 70, 88, 106, 124, 142, 160, 178, 192, 192};
    if (day < 0) return 0;
    if (day > 11) return 192;
    return fill[day];
}

int stagebarcolor(int medalsum)
{
    if (medalsum >= 21) return 4;
    if (medalsum >= 14) return 3;
    if (medalsum >= 7) return 2;
    return 1;
}

int draw_map_ui_and_decor()
{
    uisy = mapmovedir == 1 ? 120 : -120;
    uiy = static_cast<int>(uiy - (uiy - uisy) * 0.1);
    const int w = barpicture();
    if (w < 0) return 0;
    const float m = static_cast<float>(barinset());
    sdrawimage(ddmapuiup[w], m, static_cast<float>(uiy - 102));
    sdrawimage(ddmapuidown[w], m, static_cast<float>(height - uiy));
    // The right half is the left one mirrored, reaching in from the right edge.
    SetScale(-1.0f, 1.0f);
    sdrawimage(ddmapuiup[w], width - m, static_cast<float>(uiy - 102));
    sdrawimage(ddmapuidown[w], width - m, static_cast<float>(height - uiy));
    SetScale(1.0f, 1.0f);
    return 0;
}

int draw_adventure_map_texts_and_buttons()
{
    const int y = uiy - 57;
    sdrawimage(ddfield, 144, static_cast<float>(y));
    sdrawimage(ddfield, static_cast<float>(width - 144), static_cast<float>(y));

    const bool has = validplayer();
    const int next = has ? playernextlevel[aktplayer] : 0;
    if (next < 101) {
        int st = stage < 1 ? 1 : (stage > 21 ? 21 : stage);
        textout(u"- " + gamtext(2, st) + u" -", static_cast<float>(width - 147), static_cast<float>(y - 17), 3, 6);
        textout(mentext(14, 8) + u" " + Str(next - stagefinish[st - 1]),
                static_cast<float>(width - 147), static_cast<float>(y + 4), 3, 6);
    } else {
        textout(mentext(14, 19), static_cast<float>(width - 144), static_cast<float>(y - 17), 3, 6);
        textout(mentext(14, 20), static_cast<float>(width - 144), static_cast<float>(y + 4), 3, 6);
    }
    textout(mentext(14, 21), 61, static_cast<float>(y - 17), 1, 6);
    textout(has ? player[aktplayer] : String(), 221, static_cast<float>(y - 17), 2, 6);
    textout(mentext(14, 11), 61, static_cast<float>(y + 4), 1, 6);
    textout(Str(has ? playerpoints[aktplayer] : 0), 221, static_cast<float>(y + 4), 2, 6);

    map_build_farm();

    layer = ingame > 0 ? 2 : 1;
    const float bx = width == 1024 ? 150.0f : 142.0f;
    const float by = static_cast<float>(height - uiy + 51);
    if (butt3(bx, by, 3, 1, mentext(14, 4)) == 3) fadeout(menu, 0, 0);
    if (butt3(width - bx, by, 3, 1, mentext(14, 5)) == 3) pop(popadventurehelp);

    // The play button starts the furthest open level; once the adventure is
    // complete (or before it has begun) there is none, and it never reacts.
    const int h = next >= 1 && next <= maxlevels ? 1 : 0;
    const float py = static_cast<float>(height - uiy + 61);
    if (butt3(static_cast<float>(hwidth), py, 1, h, mentext(14, 6)) == 3 && has) {
        PlayS(soundlevelselection, mx);
        startlevel(next);
    }
    if (h == 1) {
        SetBlend(LIGHTBLEND);
        SetAlpha(0.2f + 0.2f * Sin(5.0f * frame));
        sdrawimage(ddbutt3[1], static_cast<float>(hwidth), py);
        SetAlpha(1.0f);
        SetBlend(ALPHABLEND);
    }
    return 0;
}

int showadventuremap()
{
    SetColor(fadecolor, fadecolor, fadecolor);
    globalph = 1.0f;
    stage = whatstage();
    SetBlend(ALPHABLEND);
    drawgamebg();
    SetScale(1.0f, 1.0f);
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);

    // The first farm-building hint after a won level, on the visit's 21st
    // frame; with a popup up then (the quit popup, which a close pressed
    // on the way here opens as the map comes in), once that is answered,
    // rather than in its place. Not while the map is being left.
    if (maprun >= 20 && force_bg0build_helpopup1 == 1 && ingame == 0 && fade != out) pop(popbg0help1);
    draw_map_ui_and_decor();

    maprun += 1;
    if (maprun == 1) {
        mapmovedir = 1;
        for (int i = 1; i <= 20; ++i) mapx[i] = -1000.0f;
    }

    // Icons: four columns of three rows; in the farm view they leave to the left.
    for (int c = 1; c <= 4; ++c)
        for (int r = 0; r < 3; ++r) {
            const int i = c + 4 * r;
            mapsx[i] = mapmovedir == 2 ? -1000.0f : static_cast<float>(hwidth + 250 * c - 625);
            mapy[i] = hheight - 180 + 180 * r;
        }
    for (int i = 1; i <= 12; ++i) {
        mapx[i] = mapx[i] - (mapx[i] - mapsx[i]) * 0.05f;
        if (mapmovedir == 2) {
            if (mapx[i] > mapsx[i]) mapx[i] -= 1.0f;
        } else if (mapx[i] < mapsx[i]) {
            mapx[i] += 1.0f;
        }
    }

    for (int i = 1; i <= 12; ++i) {
        calculate_ranks(i);
        const float x = mapx[i];
        const float y = static_cast<float>(mapy[i]);
        if (ingame == 0 && pause_ == -1) {
            if (x - 100 < mx && mx < x + 100 && y - 60 < my && my < y + 60) {
                fummelrun[i] += 2;
                if (fireleft == 1) {
                    seite = i;
                    PlayS(soundbutton1, mx);
                    pop(popstage);
                }
            }
        }
        fummelrun[i] -= 1;
        if (fummelrun[i] < 0) fummelrun[i] = 0;
        if (fummelrun[i] > 10) fummelrun[i] = 10;
        const int sc = fummelrun[i];

        // A hovered icon lifts a little; the halves face each other.
        SetScale(i % 2 == 1 ? -1.0f : 1.0f, 1.0f);
        sdrawimage(ddmapicon1[i], x - 25, y - 10 - 2 * sc);
        SetScale(i % 2 == 0 ? -1.0f : 1.0f, 1.0f);
        sdrawimage(ddmapicon2[i], x + 25, y + 10 - sc);
        SetScale(1.0f, 1.0f);
        sdrawimage(ddmapsign, x, y + 43);

        const int day = stageday(i);
        const int fill = stagebarfill(day);
        const int color = stagebarcolor(sum[i]);
        const int q = fill * 1000 / 192;
        SetScale(q * 0.001f, 1.0f);
        sdrawimage(ddmapbar[color], x - 96, y + 17);
        if (fill > 0 && fill < 192) {
            // A glowing edge where the filling ends.
            SetBlend(LIGHTBLEND);
            for (int j = 1; j <= 3; ++j) {
                SetAlpha(1.0f - 0.33f * j);
                SetScale(0.0052f, 1.0f);
                sdrawimage(ddmapbar[color], x - 96 + fill - j + 1, y + 17);
            }
        }
        restore_drawingoptions();
        if (day >= 7) sdrawimage(ddmaphook, x + 90, y + 30);
        textout(gamtext(2, i), x - 3, y + 26, 3, 2);

        SetBlend(LIGHTBLEND);
        SetAlpha(globalph * sc * 0.01f);
        sdrawimage(ddmapsign, x, y + 43);
        textout(gamtext(2, i), x, y + 26, 3, 2);
        SetAlpha(globalph);
        SetBlend(ALPHABLEND);
    }

    SetScale(1.0f, 1.0f);
    SetAlpha(1.0f);
    SetBlend(ALPHABLEND);
    draw_adventure_map_texts_and_buttons();
    SetAlpha(1.0f);
    draweff();
    SetAlpha(1.0f);
    showingamemenu();
    return 0;
}
