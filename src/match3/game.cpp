// The game screen. Entering it resets the level's screen state and starts
// the music of the level; its frame draws the background and the animals,
// runs the level flow and the board, the interface and the popups, and
// advances gamerun, whose thresholds drive the screen: 50 the first board is
// built, above 150 play. While a popup or the pause overlay is up, the mouse
// buttons are theirs alone: the screen's own things see none.
//
// The level flow and the play time (tasks), the win (win) and the panels
// (panels) each live in their own file; this one calls them in order.
#include "match3/game.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "match3/gamestuff.h"
#include "match3/hints.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/pu.h"
#include "match3/scoring.h"
#include "match3/tasks.h"
#include "match3/panels.h"
#include "match3/win.h"
#include "text/fonter.h"

#include <initializer_list>

int gamerun = 0;
int gameprogress = 0;
float globalph = 0.0f;
int winrun = 0;
int loserun = 0;
int taskdir = 0;
int taskrun = 0;
int boarddone = 0;
float taskx = 0;
int taskhookrun = 0;
int trophywin = 0;
int points = 0;
int showlevel = 0;
int level = 0;
int wholeglow = -480;
int stonesoundx = -1;
int mosssoundx = -1;
int oldticks = 0;
int alevel = 0;

TImage ddcursorcat;
TImage ddgameuiup[3];
TImage ddgameuidown[3];
TImage ddwinsign;
TImage ddgameuiupfield1, ddgameuiupfield2;
TImage ddtaskhook;
TImage ddheart;
TImage ddpu[5][3][10];
TImage ddtimebar;
TImage ddtimebarteiler;
TImage ddtimebargold, ddtimebarsilver, ddtimebarbronze;
TImage ddrainbowgold, ddrainbowsilver, ddrainbowbronze;
TImage ddgoldsign, ddsilversign, ddbronzesign;
TImage ddbones;
TImage ddfoxarrow1, ddfoxarrow2, ddfoxscared;
TImage ddtasknumber[4];

// Power-up names in the character files and their frames per row.
static const char* const puname[5] = {"", "dog", "cat", "cock", "pig"};
static const int puframes[5][3] = {{0, 0, 0}, {0, 4, 4}, {0, 8, 9}, {0, 4, 4}, {0, 4, 4}};

static void handletopleft(const TImage& im)
{
    if (im) SetImageHandle(im, 0, 0);
}

static void handlebottomcentre(const TImage& im)
{
    if (im) SetImageHandle(im, ImageWidth(im) / 2.0f, static_cast<float>(ImageHeight(im)));
}

void loadpupictures(TImage (&pu)[5][3][10])
{
    for (int i = 1; i <= 4; ++i)
        for (int r = 1; r <= 2; ++r)
            for (int f = 1; f <= puframes[i][r]; ++f) {
                pu[i][r][f] = LoadIm(datapath + "characters/pu-" + puname[i] + std::to_string(r) + "-" +
                                     std::to_string(f) + ".png");
                handlebottomcentre(pu[i][r][f]);
            }
}

void releasepupictures(TImage (&pu)[5][3][10])
{
    for (int i = 1; i <= 4; ++i)
        for (int r = 1; r <= 2; ++r)
            for (int f = 1; f <= 9; ++f) pu[i][r][f] = nullptr;
}

int loadgamestuff_dynamic()
{
    where = "loadgamestuff_dynamic()";
    static const char* const widths[3] = {"1366", "1280", "1024"};
    AutoMidHandle(0);
    for (int w = 0; w < 3; ++w) ddgameuiup[w] = LoadIm(datapath + "game/game-ui-up-" + widths[w] + ".png");
    for (int w = 0; w < 3; ++w) ddgameuidown[w] = LoadIm(datapath + "game/game-ui-down-" + widths[w] + ".png");
    AutoMidHandle(1);
    ddwinsign = LoadIm(datapath + "texts/winsign.png");
    ddgameuiupfield1 = LoadIm(datapath + "texts/game_uiup_fields1.png");
    ddgameuiupfield2 = LoadIm(datapath + "texts/game_uiup_fields2.png");
    ddtaskhook = LoadIm(datapath + "game/hook.png");
    ddcursorcat = LoadIm(datapath + "ui/cursorcat.png");
    ddheart = LoadIm(datapath + "game/heart.png");
    loadpupictures(ddpu);
    ddtimebar = LoadIm(datapath + "game/timebar.png");
    ddtimebarteiler = LoadIm(datapath + "game/timebard.png");
    ddtimebargold = LoadIm(datapath + "game/timebargold.png");
    ddtimebarsilver = LoadIm(datapath + "game/timebarsilver.png");
    ddtimebarbronze = LoadIm(datapath + "game/timebarbronze.png");
    for (const TImage* im : {&ddtimebarteiler, &ddtimebargold, &ddtimebarsilver, &ddtimebarbronze}) handletopleft(*im);
    ddrainbowgold = LoadIm(datapath + "effects/rainbowgold.png");
    ddrainbowsilver = LoadIm(datapath + "effects/rainbowsilver.png");
    ddrainbowbronze = LoadIm(datapath + "effects/rainbowbronze.png");
    for (const TImage* im : {&ddrainbowgold, &ddrainbowsilver, &ddrainbowbronze}) handlebottomcentre(*im);
    ddgoldsign = LoadIm(datapath + "texts/goldsign.png");
    ddsilversign = LoadIm(datapath + "texts/silversign.png");
    ddbronzesign = LoadIm(datapath + "texts/bronzesign.png");
    ddbones = LoadIm(datapath + "game/bones.png");
    ddfoxarrow1 = LoadIm(datapath + "game/foxarrow1.png");
    ddfoxarrow2 = LoadIm(datapath + "game/foxarrow2.png");
    ddfoxscared = LoadIm(datapath + "game/foxscared.png");
    for (int n = 1; n <= 3; ++n) ddtasknumber[n] = LoadIm(datapath + "game/tasknumber" + std::to_string(n) + ".png");
    return 0;
}

int deletegamestuff_dynamic()
{
    for (int w = 0; w < 3; ++w) {
        ddgameuiup[w] = nullptr;
        ddgameuidown[w] = nullptr;
    }
    ddgameuiupfield1 = ddgameuiupfield2 = nullptr;
    ddtaskhook = ddcursorcat = ddheart = nullptr;
    releasepupictures(ddpu);
    ddtimebar = nullptr;
    ddrainbowgold = ddrainbowsilver = ddrainbowbronze = nullptr;
    ddgoldsign = ddsilversign = ddbronzesign = nullptr;
    ddbones = nullptr;
    ddfoxarrow1 = ddfoxarrow2 = ddfoxscared = nullptr;
    for (int n = 1; n <= 3; ++n) ddtasknumber[n] = nullptr;
    return 0;
}

int go_to(int lev)
{
    where = "go_to(" + std::to_string(lev) + ")";
    int task = validplayer() ? playertask[aktplayer] : 0;
    if (lev == 1 && task == 0)
        fadeout(story, 1, 0);
    else if (lev == 11 && task == 0)
        fadeout(story, 2, 0);
    else if (lev == 21 && task == 0)
        fadeout(story, 3, 0);
    else if (lev == 117)
        fadeout(story, 4, 0);
    else
        fadeout(game, 0, 0);
    return 0;
}

void resetgame()
{
    points = 0;
    showlevel = level;
    taskdir = 0;
    taskrun = 110;
    taskx = 10000;
    wholeglow = -480;
    winrun = 0;
    loserun = 0;
    gamerun = 0;
    trophywin = 0;
    // What the board arrays hold now is the last level's board, not this one's.
    boardbuilt = 0;
    boarddone = 0;
}

int instgame()
{
    where = "instgame()";
    stage = whatstage();
    showalt = show;
    releasescreens(game);
    if (showalt != game) loadgamestuff_dynamic();
    // Each module the screen uses starts the visit afresh.
    killanimals();
    resetbonustasks();
    resethive();
    resethints();
    resetboardrules();
    resetboardcounters();
    resetpopups();
    setuibar(-120);
    killclouds();
    killmeldungen();
    killeffs();
    resetpowerups();
    resetdaytime();
    resetgame();
    resetwin();
    loadgamebg_dynamic(game, 0);
    resetmusic();
    playmusic("music/game" + std::to_string(level % 2 + 1) + ".ogg");
    show = game;
    if (validplayer()) playergametype[aktplayer] = 2;
    fadein();
    return 0;
}

int inctime()
{
    int t = TimerTicks(timetimer);
    if (t > oldticks) {
        oldticks = t;
        if (winrun == 0 && validplayer()) playertime[aktplayer] += 1;
    }
    return 0;
}

static void developerkeys()
{
    if (cheatenabled != 1 || winrun != 0 || loserun != 0 || !validplayer()) return;
    int p = aktplayer;
    // Each key acts on its own, so keys held together all act in this frame.
    if (f4 == 1) {
        winrun = 1;
        adlevel[p] = 119;
        playernextlevel[p] = 119;
        level = 119;
        for (int l = 1; l <= 119; ++l) playerlevelrank[p][l] = 1;
    }
    if (f3 == 1) winrun = 1;
    if (f2 == 1)
        for (int n = 1; n <= 4; ++n) playerpurank[p][n] = 3;
}

int showgame()
{
    // Nothing beneath a popup takes a mouse button (the frame's cover rule).
    MouseButtons sampled{};
    const bool hidden = coverscreen(sampled);
    SetColor(fadecolor, fadecolor, fadecolor);
    SetBlend(ALPHABLEND);
    drawgamebg();
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    // Nothing is played, and no time passes, on a board that was not built
    // (the level was dropped and the screen is on its way to the map).
    gameprogress =
        (gamerun > 150 && pause_ == -1 && ingame == 0 && winrun == 0 && loserun == 0 && boardbuilt == 1) ? 1 : 0;
    stonesoundx = -1;
    mosssoundx = -1;
    // The counter moves only in play, and its milestones act only in the
    // frame it steps onto them: a popup closed under the pause leaves it
    // standing at 50 with no popup up, and the first board's step, acting
    // again then, would slide out the board the popup had just built.
    const bool inplay = ingame == 0 && pause_ == -1;
    if (inplay) gamerun += 1;
    layer = 1;
    maxitem = institemslots;
    stage = whatstage();
    alevel = whatlevel();
    drawanimals();
    if (helpon == 1) levelhelps();
    if (gamerun == 50 && inplay) {
        taskrun = 109;
        taskdir = 2;
        taskhookrun = 0;
    }
    if (gameprogress == 1) inctime();
    if (ingameshow > 0) layer = 2;
    developerkeys();
    globalph = winrun > 0 ? 1.0f - winrun * 0.025f : gamerun * 0.025f;
    if (globalph < 0) globalph = 0;
    if (globalph > 1) globalph = 1;
    SetAlpha(globalph);
    if (winrun < 520 && pause_ == -1) playmatch3();
    SetAlpha(1);
    draw_game_ui_and_decor();
    draw_game_buttons_and_texts();
    manage_daytiming();
    drawpu();
    SetAlpha(1);
    maketasks();
    makewin();
    SetAlpha(1);
    // The popups over the board read the buttons as sampled.
    if (hidden) givebackbuttons(sampled);
    showingamemenu();
    draweff();
    SetAlpha(1);
    showmeldungen();
    SetAlpha(1);
    make_points();
    draw_color_numbers();
    if (stonesoundx >= 0) {
        PlayS(soundstone, stonesoundx);
        PlayS(soundexplosion, stonesoundx);
    }
    if (mosssoundx >= 0) {
        PlayS(soundmoss, mosssoundx);
        PlayS(soundcoin, mosssoundx);
    }
    wholeglow += 24;
    if (wholeglow > 5000) wholeglow = -480;
    return 0;
}
