// A popup opened in the middle of play and held while the board moves on
// beneath it: the moments a level offers for it (items falling, an exchange
// under way, a power-up running), the popup opened, held and closed as a
// player does it, and what the board must keep meanwhile: no selection in a
// frame of play (the removal takes one in the frame it is made), no line
// counted off twice or left out (every removed item is replaced one for
// one in its column), no served order or point taken back.
#pragma once

#include <string>

#include "click_support.h"
#include "match3/pu.h"
#include "match3/swaps.h"

enum class Popup {
    ingamemenu,   // Escape opens it and, once it stands, closes it
    quit,         // the close box opens it, Escape answers Stay
};

inline const char* popupname(Popup p) { return p == Popup::ingamemenu ? "in-game menu" : "quit popup"; }

// What a moment of play is made of.
enum Moment : unsigned {
    momentfalling = 1,    // an item of the board falls
    momentswap = 2,       // an exchange is under way
    momentpowerup = 4,    // a power-up runs
};

class CascadeOnData : public ClicksOnData {
protected:
    bool callpowerups = false;   // the run calls the four power-ups in turn
    // A frame of play: a board built and not sliding out, the counter past
    // its start, no popup, no pause, not won; the removal runs in it.
    static bool inplay()
    {
        return show == game && boardbuilt == 1 && gamerun > 150 && taskdir != 2 && winrun == 0 && ingame == 0 &&
               pause_ == -1;
    }
    static bool fallingkind(int k) { return k > 0 && k < floormarker && k != stonekind && k != 18; }
    static bool itemfalls()
    {
        for (int i = 1; i <= 200; ++i)
            if (fallingkind(itema[i]) && (itemf[i] == 1 || itemcell[i] == 0)) return true;
        return false;
    }
    static unsigned moment()
    {
        unsigned m = 0;
        if (itemfalls()) m |= momentfalling;
        if (gt3swap > 0) m |= momentswap;
        if (purunning != 0) m |= momentpowerup;
        return m;
    }
    // A line by the line search's rule: three equal items of a line kind in
    // a row or a column, none of them in free fall.
    static bool linestands()
    {
        auto resting = [](int x, int y, int k) {
            for (int j = 1; j <= 200; ++j)
                if (itema[j] == k && itemf[j] == 0 && itemx[j] == x && itemy[j] == y) return true;
            return false;
        };
        for (int i = 1; i <= 200; ++i) {
            const int k = itema[i];
            if (!matchkind(k) || itemf[i] != 0) continue;
            const int x = itemx[i], y = itemy[i];
            if (resting(x, y - cellsize, k) && resting(x, y + cellsize, k)) return true;
            if (resting(x - cellsize, y, k) && resting(x + cellsize, y, k)) return true;
        }
        return false;
    }
    // Anything of a selection: its count, an item's mark, a cell's frame.
    static std::string selection()
    {
        int marked = 0, framed = 0;
        for (int i = 1; i <= 200; ++i) {
            if (itembef[i] != 0 && itema[i] > 0) ++marked;
            if (cellfumm[i] != 0 && cella[i] != 0) ++framed;
        }
        if (fummcount == 0 && marked == 0 && framed == 0) return "";
        return "fummcount " + std::to_string(fummcount) + ", " + std::to_string(marked) + " items marked, " +
               std::to_string(framed) + " cells framed";
    }
    // What the board keeps while it lives: its items (a stone counts the
    // items it drops when it breaks), one for one across every removal.
    static int itemstock()
    {
        int n = 0;
        for (int i = 1; i <= 200; ++i) {
            if (itema[i] <= 0 || itema[i] >= floormarker) continue;
            n += itema[i] == stonekind ? itemnew[i] : 1;
        }
        return n;
    }

    // A fresh run of the game on level `lev` with seed `s`, every farm
    // building standing when `farm` (the bonus tasks then run around the
    // board), played by the stand-in from its start.
    bool begin(int lev, int s, bool farm)
    {
        seed = s;
        std::filesystem::remove_all(xdg);
        if (!startup()) return false;
        newplayer(farm);
        adventure = 1;
        playlevel(lev);
        return true;
    }

    // The popup asked for, opened in this frame as a player opens it.
    bool open(Popup p)
    {
        if (p == Popup::ingamemenu) {
            InjectKey(27, true);
            oneframe();
            InjectKey(27, false);
        } else {
            InjectClose();
            oneframe();
        }
        return ingame > 0 && ingameshow == (p == Popup::ingamemenu ? popingame : popquit);
    }

    // What a level played with popups showed.
    struct Run {
        bool won = false;
        int frames = 0;
        int popups = 0;           // popups opened and held
        int linespassed = 0;      // holds in which a line stood beneath the popup and was gone when it closed
        int heldatturn = 0;       // holds that closed on an exchange at its turning point
        std::string marked;       // a selection made under a popup, and when
        std::string swapbeyond;   // an exchange gone on past the moment it is decided
        std::string stale;        // a selection standing in a frame of play
        std::string lost;         // the board's items not kept one for one, points or orders taken back
        std::string stuck;        // an exchange that did not end once play went on
    };

    // The stand-in plays level `lev` to the win; the popup opens in the
    // frame `offset` frames into every moment of the kinds asked for (an
    // item falling, an exchange, a power-up), is held until nothing falls
    // and at least `least` frames, then closed by Escape (the menu's
    // Continue, the quit popup's Stay). The board is watched all along.
    Run playwithpopups(Popup p, unsigned kinds, int offset, int least = 40, int limit = 40000)
    {
        Run r;
        int called = 0, nextpu = 0;   // the power-ups called by the run itself
        int into = 0;           // frames into the moment under way
        bool held = false;      // this moment has had its popup
        int stock = -1, task = -1, lastpoints = ::points, lastserved = 0;
        int swapsince = -1;     // frames of play since a popup closed on an exchange
        auto note = [](std::string& what, const std::string& s) {
            if (what.empty() && !s.empty()) what = "frame " + std::to_string(frame) + ": " + s;
        };
        if (!playuntil([] { return show == game; }, 2000)) return r;
        for (; r.frames < limit && show == game; ++r.frames) {
            if (autoplay_atwin()) {
                r.won = true;
                break;
            }
            // A moment lasts across the popups opened in it: it ends only in
            // a frame of play without it.
            const bool now = inplay() && (moment() & kinds) != 0;
            if (now) {
                into += 1;
            } else if (inplay()) {
                into = 0;
                held = false;
            }
            if (now && !held && into > offset) {
                held = true;
                if (!open(p)) continue;
                r.popups += 1;
                bool linestood = false;
                for (int h = 0; h < 3000 && (h < least || itemfalls()); ++h) {
                    oneframe();
                    linestood = linestood || linestands();
                    if (gt3swapdir == 1 && gt3swap > 48) note(r.swapbeyond, "gt3swap " + std::to_string(gt3swap));
                    note(r.marked, selection());
                }
                if (linestood && !linestands()) r.linespassed += 1;
                if (gt3swap == 48 && gt3swapdir == 1) r.heldatturn += 1;
                if (gt3swap > 0) swapsince = 0;
                escape();
                continue;
            }
            if (callpowerups && inplay() && purunning == 0 && !itemfalls() && gt3swap == 0 && r.frames - called > 150) {
                // A charge given and its character clicked, one after another.
                called = r.frames;
                const int n = nextpu % 4 + 1;
                nextpu += 1;
                playerpurank[1][n] = 1;
                click_at(pux[n], puy[n] - 60);
                continue;
            }
            play();
            if (inplay()) note(r.stale, selection());
            if (swapsince >= 0 && ingame == 0) {
                if (gt3swap == 0)
                    swapsince = -1;
                else if (++swapsince > 20)
                    note(r.stuck, "gt3swap " + std::to_string(gt3swap) + " dir " + std::to_string(gt3swapdir));
            }
            if (boardbuilt != 1 || winrun != 0) continue;
            if (playertask[1] != task) {
                task = playertask[1];
                stock = itemstock();
                lastserved = playerordercount[1];
            }
            if (itemstock() != stock)
                note(r.lost, "the board holds " + std::to_string(itemstock()) + " items for " + std::to_string(stock));
            if (::points < lastpoints) note(r.lost, "points fell to " + std::to_string(::points));
            if (playerordercount[1] < lastserved || playerordercount[1] > omax)
                note(r.lost, "orders served " + std::to_string(playerordercount[1]));
            lastpoints = ::points;
            lastserved = playerordercount[1];
        }
        return r;
    }
};
