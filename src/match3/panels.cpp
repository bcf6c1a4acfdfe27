// The panels around the board. Both come in from off screen when the game
// screen is entered: the slide value uiy eases toward 120 by a tenth of the
// distance a frame, truncated, so it comes to rest at 111 after 36 frames.
// The top panel carries the counters (orders and moss on the left, tasks and
// points on the right) and the level's title; the bottom one the time bar
// and the menu button. Each panel is one half drawn twice, the second time
// mirrored, with a margin chosen for each of the three widths.
#include "match3/panels.h"

#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "text/fonter.h"
#include "text/texter.h"

#include <algorithm>

int levelhelptopic(int lev)
{
    if (lev >= 1 && lev <= 7) return lev;
    if (lev >= 11 && lev <= 13) return lev - 3;
    return 0;
}

int levelhelps()
{
    if (gamerun != 35) return 0;
    gamerun = 36;
    const int topic = levelhelptopic(showlevel);
    if (topic > 0) openlevelhelp(topic);
    return 0;
}

int draw_game_ui_and_decor()
{
    uisy = 120;
    // The tenth is the single-precision one, applied in double: from -120
    // this gives -95, and the approach stops at 111.
    uiy = static_cast<int>(uiy - (uiy - uisy) * static_cast<double>(0.1f));
    int w = -1, m = 0;
    if (width == 1366) w = 0, m = 11;
    if (width == 1280) w = 1, m = 12;
    if (width == 1024) w = 2, m = 20;
    if (w < 0) return 0;
    const float top = uiy - 102.0f, bottom = static_cast<float>(height - uiy - 24);
    SetScale(1, 1);
    sdrawimage(ddgameuiup[w], m, top);
    sdrawimage(ddgameuidown[w], m, bottom);
    SetScale(-1, 1);
    sdrawimage(ddgameuiup[w], width - m, top);
    sdrawimage(ddgameuidown[w], width - m, bottom);
    SetScale(1, 1);
    return 0;
}

static String counter(int done, int of) { return Str(done) + u"/" + Str(of); }

int draw_game_buttons_and_texts()
{
    const float y = uiy - 72.0f;
    sdrawimage(ddgameuiupfield1, 202, uiy - 65.0f);
    sdrawimage(ddgameuiupfield2, width - 201, uiy - 65.0f);
    if (validplayer()) {
        const int p = aktplayer;
        const int boards = leveltaskcount[std::clamp(showlevel, 0, maxlevel - 1)];
        textout(Str(playerpoints[p] + points), width - 75, y, 2, 6);
        textout(counter(std::min(playertask[p], boards), boards), width - 225, y, 2, 6);
        textout(counter(std::min(playerordercount[p], omax), omax), 180, y, 2, 6);
        textout(counter(std::min(maxmoss - mosscount, maxmoss), maxmoss), 330, y, 2, 6);
    }
    textout(gamtext(2, stage) + u" - " + Str(alevel), hwidth, uiy - 80.0f, 3, 4);
    const bool busy = winrun > 0 || loserun > 0 || ingame > 0 || pause_ == 1;
    if (butt3(hwidth, height - uiy + 88.0f, 6, busy ? -1 : 1, gamtext(3, 3)) == 3) pop(popingame);
    if (esc == 1 && pause_ == -1 && ingame == 0 && winrun == 0 && loserun == 0) pop(popingame);
    return 0;
}
