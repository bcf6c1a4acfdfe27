// The ways to a popup or a screen that the click tests share: the menu, the
// map through the welcome-back popup, a level's in-game menu, the first
// player's name popup, each reached as a person reaches it and left standing
// past the half second of any press that brought it, so the next click is
// taken as meant.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "frontend/map.h"
#include "frontend/menu.h"
#include "frontend/playermanager.h"
#include "frontend/popups.h"
#include "level_support.h"

class ClicksOnData : public LevelOnDataTest {
protected:
    void atmenu()
    {
        instmenu();
        frames(30);
    }
    void escape()
    {
        InjectKey(27, true);
        oneframe();
        InjectKey(27, false);
    }
    static std::string state(std::initializer_list<int> values)
    {
        std::ostringstream s;
        for (int v : values) s << v << ' ';
        return s.str();
    }
    // A popup up at full alpha, opening, and past the half second of any
    // press that brought it.
    static bool standing(int w) { return ingameshow == w && ingame == 16 && ingamedir == 1; }
    bool waitfor(int w)
    {
        for (int i = 0; i < 100 && !standing(w); ++i) oneframe();
        frames(30);
        return standing(w);
    }
    // A player on the road at `next`, through the welcome-back popup's
    // Continue to the map, its bars at rest.
    bool tomap(int next)
    {
        gaty[1] = 1;
        adlevel[1] = next;
        playernextlevel[1] = next;
        atmenu();
        pop(popresume);
        if (!waitfor(popresume)) return false;
        click_at(hwidth + 82, hheight + 173);
        frames(40);
        for (int i = 0; i < 200 && !(show == adventuremap && uiy == 111); ++i) oneframe();
        frames(30);
        return show == adventuremap && ingame == 0;
    }
    // Level n under way without its clipboard, the in-game menu opened by
    // Escape and standing.
    bool ingamemenu(int n)
    {
        taskon = 0;
        playlevel(n);
        if (!run_until_gamerun(60)) return false;
        escape();
        return waitfor(popingame);
    }
    // No player yet: the menu asks for the first one's name.
    bool firstplayer()
    {
        deleteplayer(1);
        aktplayer = -1;
        atmenu();
        return startnewplayer(1) == 1 && waitfor(popnewplayer);
    }
};
