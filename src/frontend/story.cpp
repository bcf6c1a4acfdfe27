// Story scenes. Before certain levels the farmer (or an unseen narrator)
// speaks in a text field at the bottom of the farm, typed one character a
// frame. Each story is a small script in the story texts: a "person" line
// begins a dialog, and the lines after it give its mood, text, position and
// duration. preparestory reads the script into the dialog table, inststory
// enters the screen, showstory plays it. The player may hurry a dialog
// (continue), skip the whole story or go to the map instead. The window's
// close box may open the quit popup over a scene, which then waits under it.
//
// Every scene has the same animals, a calf, a hen and three chicks, at the
// same places; a script moves only its speakers, so its words may speak of
// no other animal.
//
// A script holds at most 99 dialogs, since the scene shows the entry after
// the last one as its end; a hundredth speaker line ends the script, as does
// the last line of the story texts when no ending line comes before it.
#include "frontend/story.h"

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frontend/map.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "match3/game.h"
#include "text/fonter.h"
#include "text/texter.h"

String per[101];
String dialogline[101][11];
int dialogdelay[101];
int dialogstate[101];
int dialogx[101], dialogy[101];
int dialogzeiger[101];

String person[3];
int personrun[3];
int showstate[5][101], showx[5][101], showy[5][101];

int lastdialog = 0;
int dialog = 0;
int dialogrun = 0;
int textbeeper = 0;
int stfy = 0;
int talkerx = 0;
int storyend = 0;

TImage ddstorytextfield;

namespace {

int dialogcount = 0;
float persal = 0.0f, al = 0.0f;   // alpha of a speaker fading in, and of the arrow and the text
TImage ddstoryarrow, ddstoryfarmer[4];

const int none = -999;

bool startsas(const String& s, const char16_t* a, const char16_t* b, const char16_t* c)
{
    const String head = Left(s, 3);
    return head == a || head == b || head == c;
}

// Which text line (1..4) a key column names, 0 for none. Compared on the
// first 12 characters, so the file pads these keys with blanks.
int textlinekey(const String& key)
{
    // Every line of every story script passes here, so the keys are made once.
    static const String keys[4][4] = {
        {u"line1       ", u"line 1      ", u"Line1       ", u"Line 1      "},
        {u"line2       ", u"line 2      ", u"Line2       ", u"Line 2      "},
        {u"line3       ", u"line 3      ", u"Line3       ", u"Line 3      "},
        {u"line4       ", u"line 4      ", u"Line4       ", u"Line 4      "},
    };
    const String k = Left(key, 12);
    for (int n = 1; n <= 4; ++n)
        for (const String& d : keys[n - 1])
            if (k == d) return n;
    return 0;
}

// The player of a fresh adventure starts it at level 1, however the first
// story is left.
void firststory()
{
    if (!validplayer() || adlevel[aktplayer] != 0) return;
    adventure = 1;
    adlevel[aktplayer] = 1;
    playernextlevel[aktplayer] = 1;
    level = 1;
}

float clamp01(float a) { return a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a; }

}  // namespace

int loadstorystuff_dynamic(int)
{
    where = "loadstorystuff_dynamic()";
    AutoMidHandle(1);
    ddstorytextfield = LoadIm(datapath + "story/storytextfield.png");
    ddstoryarrow = LoadIm(datapath + "story/arrow.png");
    for (int i = 1; i <= 3; ++i) ddstoryfarmer[i] = LoadIm(datapath + "story/farmer" + std::to_string(i) + ".png");
    return 0;
}

int deletestorystuff_dynamic()
{
    ddstorytextfield = nullptr;
    ddstoryarrow = nullptr;
    for (int i = 1; i <= 3; ++i) ddstoryfarmer[i] = nullptr;
    return 0;
}

int preparestory(int a)
{
    where = "preparestory(" + std::to_string(a) + ")";
    for (int i = 0; i <= 100; ++i) {
        per[i].clear();
        for (int k = 0; k < 11; ++k) dialogline[i][k].clear();
        dialogdelay[i] = 1;
        dialogstate[i] = none;
        dialogx[i] = none;
        dialogy[i] = none;
        dialogzeiger[i] = 0;
    }
    dialogcount = 0;

    const int marker = (a >= 0 && a <= 100) ? sto[a] : 0;
    for (int n = marker + 3; n >= 1 && n <= tstolines; ++n) {
        const String& key = tsto_variable[n];
        const String& value = tsto[n];
        const String k3 = Left(key, 3);
        const String k12 = Left(key, 12);
        if (k3 == u"per") {
            const bool farmer = startsas(value, u"far", u"FAR", u"Far");
            const bool nobody = startsas(value, u"nob", u"NOB", u"Nob");
            if (farmer || nobody) {
                if (dialogcount == maxdialogs) break;
                dialogcount += 1;
                per[dialogcount] = farmer ? u"farmer" : u"nobody";
            }
            if (Left(value, 3) == u"---") break;
        }
        if (k3 == u"sta") {
            if (startsas(value, u"ang", u"Ang", u"ANG")) dialogstate[dialogcount] = 3;
            if (startsas(value, u"lau", u"Lau", u"LAU")) dialogstate[dialogcount] = 2;
            if (startsas(value, u"nor", u"Nor", u"NOR")) dialogstate[dialogcount] = 1;
        }
        if (k3 == u"---") break;
        const int line = textlinekey(key);
        if (line > 0 && !value.empty()) {
            static const int duration[5] = {0, 300, 500, 700, 800};
            dialogline[dialogcount][line] = value;
            dialogdelay[dialogcount] = duration[line];
        }
        if (k12 == u"position x  ") dialogx[dialogcount] = Val(value);
        if (k12 == u"position y  ") dialogy[dialogcount] = Val(value);
        if (k12 == u"delay       ") dialogdelay[dialogcount] = Val(value);
    }
    lastdialog = dialogcount;

    person[1] = per[1];
    person[2].clear();
    for (int i = 2; i <= lastdialog; ++i)
        if (per[i] != person[1]) {
            person[2] = per[i];
            break;
        }
    personrun[0] = personrun[1] = personrun[2] = 0;
    for (int i = 1; i <= 100; ++i) {
        if (per[i] == person[1]) dialogzeiger[i] = 1;
        if (per[i] == person[2]) dialogzeiger[i] = 2;
    }

    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 100; ++i) showstate[j][i] = showx[j][i] = showy[j][i] = none;
    for (int j = 1; j <= 4; ++j) {
        int st = none, x = none, y = none;
        for (int i = 1; i <= 100; ++i) {
            if (dialogzeiger[i] == j) {
                if (dialogstate[i] > none) st = dialogstate[i];
                if (dialogx[i] > none) x = dialogx[i];
                if (dialogy[i] > none) y = dialogy[i];
            }
            showstate[j][i] = st;
            showx[j][i] = x;
            showy[j][i] = y;
        }
    }

    dialog = 0;
    dialogrun = 0;
    stfy = height + 175;
    textbeeper = 0;

    // The farm's animals of the scene: a calf, a hen and three chicks, placed
    // for the narrow screen or, from 1280 up, about the wide layout.
    killanimals();
    static const int kinds[5] = {calf, hen, chick, chick, chick};
    static const int narrowx[5] = {420, 620, 680, 630, 490}, narrowy[5] = {550, 480, 570, 540, 600};
    static const int widex[5] = {730, 120, 860, 850, 170}, widey[5] = {580, 610, 590, 470, 620};
    for (int k = 0; k < 5; ++k) {
        if (width == 1024) inststoryanimal(narrowx[k], narrowy[k], kinds[k]);
        if (width > 1024) inststoryanimal(widex[k] - xkorr, widey[k], kinds[k]);
    }
    return 0;
}

int inststory(int a)
{
    where = "inststory(" + std::to_string(a) + ")";
    daytime = daytimesoll = 1.0f;
    preparestory(a);
    deletemapstuff_dynamic();
    deletegamestuff_dynamic();
    deletemenustuff_dynamic();
    loadstorystuff_dynamic(a);
    textbeeper = 0;
    storyend = 0;
    ingame = 0;
    ingameshow = 0;
    show = story;
    loadgamebg_dynamic(story, 0);
    musiklaut = 0;
    playmusic("music/story.ogg");
    fadein();
    return 0;
}

int showstory()
{
    SetColor(fadecolor, fadecolor, fadecolor);
    globalph = 1.0f;
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    drawgamebg();
    drawanimals();

    // A popup over the story (only the quit popup, from the window's close
    // box, opens here) takes the buttons, as on the menu and the map, and
    // the story stands still under it: the dialog clock, the typing and the
    // count to the end wait until it is gone. Run on, the story would pass
    // its words unread behind the darkening and, at its end, start its own
    // fade to the level, whose set-up would sweep the popup away
    // unanswered. Staying gives the story back where it stood. The pause
    // holds it the same way, and so does a popup that closed under the
    // pause: the player is away until the overlay is clicked.
    const bool held = ingame > 0 || pause_ == 1;

    // The dialog clock.
    if (!held) dialogrun += 1;
    if (!held && dialogrun == dialogdelay[dialog]) {
        textbeeper = 0;
        if (dialog < lastdialog + 1) dialog += 1;
        dialogrun = 0;
        if (dialog > 0 && personrun[dialogzeiger[dialog]] == 0) personrun[dialogzeiger[dialog]] = 1;
    }

    // The speakers: the mood of the dialog before fades out over 20 frames
    // while the new one fades in over 10.
    for (int j = 1; j <= 2; ++j) {
        if (person[j].empty() || showx[j][dialog] <= none) continue;
        const float x = static_cast<float>(hwidth + showx[j][dialog]);
        const float y = static_cast<float>(showy[j][dialog]);
        if (person[j] == per[dialog]) talkerx = static_cast<int>(x);
        if (personrun[j] > 0 && personrun[j] < 20) personrun[j] += 1;
        persal = clamp01(0.05f * personrun[j]);
        if (person[j] != u"farmer") continue;
        if (dialog > 1) {
            const int before = showstate[j][dialog - 1];
            if (before >= 1 && before <= 3) {
                SetAlpha(clamp01(persal * (1.0f - 0.05f * dialogrun)));
                sdrawimage_check(ddstoryfarmer[before], x, y);
            }
        }
        const int now = showstate[j][dialog];
        if (now >= 1 && now <= 3) {
            SetAlpha(clamp01(persal * 0.1f * dialogrun));
            sdrawimage_check(ddstoryfarmer[now], x, y);
        }
    }
    SetAlpha(1.0f);
    SetScale(1, 1);

    layer = ingame > 0 ? 2 : 1;
    const bool narrow = width == 1024;
    if (butt3(narrow ? 105.0f : 80.0f, static_cast<float>(narrow ? height - 43 : height - 30), 3, 1, mentext(20, 3)) ==
        3) {
        firststory();
        fadeout(adventuremap, 0, 0);
    }
    if (butt3(narrow ? 105.0f : static_cast<float>(width - 80), static_cast<float>(narrow ? height - 98 : height - 30),
              3, 1, mentext(20, 1)) == 3)
        storyend = 99;
    const int stx = narrow ? hwidth + 85 : hwidth;

    if (!held && dialog == lastdialog + 1 && storyend == 0) storyend = 1;
    if (!held && storyend > 0 && storyend < 101) storyend += 1;
    if (storyend == 100) {
        storyend = 101;
        firststory();
        fadeout(game, 0, 0);
    }

    // The text field rises while a dialog with text runs and sinks at the end.
    const String* lines = dialogline[dialog];
    if (dialogrun > 20 && storyend == 0 && !lines[1].empty()) {
        stfy = static_cast<int>(stfy - 0.1f * (stfy - (height - 55)));
        stfy -= 1;
    } else if (storyend > 0) {
        stfy = static_cast<int>(stfy - 0.1f * (stfy - (height + 175)));
    }

    al = clamp01(0.1f * dialogrun);
    if (!lines[1].empty()) {
        SetAlpha(al);
        if (talkerx < hwidth - 300) {
            sdrawimage_check(ddstoryarrow, static_cast<float>(stx - 70), static_cast<float>(stfy - 83));
        } else if (talkerx > hwidth + 300) {
            SetScale(-1, 1);
            sdrawimage_check(ddstoryarrow, static_cast<float>(stx + 70), static_cast<float>(stfy - 83));
            SetScale(1, 1);
        }
    }
    SetAlpha(1.0f);
    sdrawimage_check(ddstorytextfield, static_cast<float>(stx), static_cast<float>(stfy));

    // The text, typed one character a frame, each line 100 frames after the one before.
    SetAlpha(al);
    if (!held) textbeeper += 1;
    for (int k = 1; k <= 4; ++k) {
        const float y = lines[4].empty() ? static_cast<float>(stfy - 48 + 30 * (k - 1))
                                         : static_cast<float>(stfy - 52 + 22 * (k - 1));
        if (lines[4].empty() && k == 4) break;
        textout_beeptext(lines[k], static_cast<float>(stx - 368), y, 1, 2, textbeeper - 100 * (k - 1));
    }

    if (dialogrun > 50) {
        SetAlpha(clamp01(0.1f * (dialogrun - 50)));
        // The link is no image button, so it minds the layer here.
        if (activetextout(mentext(20, 2), stx + 364, static_cast<float>(stfy + 27), 2, 7) == 3 && layer == 1)
            dialogrun = dialogdelay[dialog] - 5;
    }

    SetAlpha(1.0f);
    draweff();
    showingamemenu();
    return 0;
}
