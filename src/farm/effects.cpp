// Particle effects. Every short-lived picture of the game (sparks, rings,
// stars, wool and feathers, dirt, the bomb flare, shrinking items) is a
// particle in one table of 1000 slots that every screen walks once a frame;
// the kind alone decides a particle's picture, motion and life. Two groups
// of kinds carry game state: a token flies a collected power-up token to its
// bar and adds a charge, and a homing item flies a removed item to the order
// place waiting for it and marks it delivered. The game relies on both
// arriving, so a full table never pushes them out. The cloud puffs of the
// sky live in a small table of their own, drawn with the sky.
//
// The drawing state (scale, rotation, alpha, blend) carries over from one
// particle to the next: rings and item pictures set no alpha and draw with
// whatever the particle before them left, which is part of the look.
#include "farm/effects.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "match3/pu.h"

TImage ddgl[10];
TImage ddglo[10];
TImage dddirt[10];
TImage ddwolle[17];
TImage ddbombflare;
TImage ddsparkle;
TImage ddsound, ddsound2;
TImage ddstar;
TImage ddcloud;
TImage ddrainbow;
TImage ddglowstar, ddglowstar2;

int efa[mep];
float efx[mep], efy[mep];
float eflx[mep], efly[mep];
int efr[mep];
int efrotate[mep];
int efrotatel[mep];
int effami[mep];
int effamj[mep];

int cloudr[31];
float cloudx[31], cloudy[31];
namespace {
long long efborn[mep];   // when it was added: the oldest gives way in a full table
float cloudlx[31], cloudly[31];

long long effadded = 0;   // particles added since start-up

// Picture n of a colour series, entry 1 for an index outside 1..9.
TImage colour(const TImage (&series)[10], int n)
{
    if (n < 1 || n > 9) n = 1;
    return series[n];
}

// An entry of a picture table, or null outside it.
template <int N>
TImage entry(const TImage (&table)[N], int n)
{
    return (n >= 0 && n < N) ? table[n] : TImage();
}

float jitter() { return Rand(-10, 10) * 0.05f; }
bool chance3in10() { return Rand(1, 10) < 4; }

bool validplace(int s, int p) { return s >= 1 && s <= 20 && p >= 1 && p <= 3; }

// A homing item that will never arrive gives its place back, so that the
// order can be offered another item.
void giveback(int s, int p)
{
    if (validplace(s, p) && validplayer()) pofserve[aktplayer][s][p] = 0;
}

bool homing(int a) { return a >= 10401 && a <= 10409; }
bool token(int a) { return a >= eff_pu_up + 1 && a <= eff_pu_up + 4; }

// 1 for every kind a handler moves and draws; the others are inert.
bool handled(int a)
{
    return (a >= 1 && a <= 149) || (a >= 200 && a <= 399) || (a >= 501 && a <= 599) ||
           (a >= 970 && a <= 990) || (a >= 992 && a <= 996) || (a >= 1000 && a <= 1099) ||
           a == 2000 || token(a) || (a >= 10001 && a <= 10099) || homing(a);
}

// The slot for a new particle of kind a: the first free one; in a full
// table the first inert one, else the oldest decorative one; 0 when every
// slot holds a flying particle.
int freeslot()
{
    for (int i = 1; i <= maxeff; ++i)
        if (efa[i] == 0) return i;
    for (int i = 1; i <= maxeff; ++i)
        if (!handled(efa[i])) return i;
    int oldest = 0;
    for (int i = 1; i <= maxeff; ++i)
        if (!effflying(efa[i]) && (oldest == 0 || efborn[i] < efborn[oldest])) oldest = i;
    return oldest;
}

// ---------------------------------------------------------------------------
// The flying kinds

void token_particle(int i)
{
    const int u = efa[i] - eff_pu_up;
    const int p = validplayer() ? aktplayer : 0;
    efr[i] += 1;
    int c = playerpurank[p][u];
    if (c > pumax[u]) c = pumax[u];
    const float tx = static_cast<float>(pux[u] + purankposix[u]);
    float ty = static_cast<float>(puy[u] - (c + 1) * 40);
    if (c >= pumax[u]) ty = static_cast<float>(puy[u] - pumax[u] * 40);
    if (efr[i] == 1) {
        // A straight line, fixed now, that ends on the icon after 90 steps.
        eflx[i] = (tx - efx[i]) * 0.011111f;
        efly[i] = (ty - efy[i]) * 0.011111f;
        PlayS(soundbutt, static_cast<int>(efx[i]));
    }
    efx[i] += eflx[i];
    efy[i] += efly[i];
    SetRotation(efr[i] * 8.0f);
    const float s = 1.0f + 0.5f * Sin(efr[i] * 180.0f * 0.011111f);
    SetScale(s, s);
    SetAlpha(globalph);
    sdrawimage(entry(dditem, 12 + u), efx[i], efy[i]);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
    if (efr[i] >= 90) {
        efa[i] = 0;
        if (p != 0) {
            playerpurank[p][u] += 1;
            if (playerpurank[p][u] > pumax[u]) playerpurank[p][u] = pumax[u];
        }
    }
}

void homing_particle(int i)
{
    const int c = efa[i] - 10400;
    const int s = effami[i], p = effamj[i];
    efr[i] += 1;
    if (!validplace(s, p)) {
        // Nobody said where it goes: it can deliver nothing.
        PlatformReport("insteff", "homing particle without an order place");
        efa[i] = 0;
        return;
    }
    const float tx = static_cast<float>(static_cast<int>(pofx[s][p]));
    const float ty = static_cast<float>(static_cast<int>(pofy[s][p]));
    eflx[i] = (tx - efx[i]) * 0.05f;
    efly[i] = (ty - efy[i]) * 0.05f;
    if (eflx[i] > 6) eflx[i] = 6;
    if (eflx[i] < -6) eflx[i] = -6;
    if (efly[i] > 6) efly[i] = 6;
    if (efly[i] < -6) efly[i] = -6;
    efx[i] += eflx[i];
    efy[i] += efly[i];

    // The trail thins out as the frame rate drops.
    int trail = 1;
    if (fps <= 30) trail = frame % 2;
    if (fps <= 20) trail = frame % 4;
    if (fps <= 10) trail = 0;
    if (trail == 1) insteff(efx[i], efy[i], c, 0, 0);

    const float sx = 0.3f + Rand(0, 8) * 0.1f;
    const float sy = 0.3f + Rand(0, 8) * 0.1f;
    SetScale(sx, sy);
    sdrawimage(ddgl[c], efx[i], efy[i]);

    const float x = efx[i], y = efy[i];
    if (tx - 30 < x && x < tx + 30 && ty - 30 < y && y < ty + 30) {
        PlayS(soundlaypart, static_cast<int>(x));
        int n = fps / 2;
        if (n > 10) n = 10;
        for (int j = 1; j <= n; ++j) {
            const float vx = Rand(1, 7) * Cos(36.0f * j);
            const float vy = Rand(1, 7) * Sin(36.0f * j);
            insteff(x, y, 100 + c, vx, vy);
        }
        orderitemarrived(i);
        efa[i] = 0;
    } else if (efr[i] >= 1000) {
        efa[i] = 0;
        giveback(s, p);
    }
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
}

// ---------------------------------------------------------------------------
// The decorative kinds

void glow_spark(int i)
{
    efr[i] += 1;
    if (chance3in10()) efr[i] += 1;
    efx[i] += eflx[i] + jitter();
    efy[i] += efly[i] + jitter();
    const float shrink = (1.0f - efr[i] * 0.01f) * 0.7f;
    const float fx = 0.5f + Rand(-10, 10) * 0.05f;
    const float fy = 0.5f + Rand(-10, 10) * 0.05f;
    SetScale(shrink * fx, shrink * fy);
    float a = (100 - efr[i]) * globalph * 0.01f;
    if (efr[i] < 10) a = efr[i] * 0.1f * globalph;
    SetAlpha(a);
    sdrawimage(colour(ddgl, efa[i]), efx[i], efy[i]);
    SetAlpha(globalph);
    if (efr[i] > 99) efa[i] = 0;
}

void falling_spark(int i)
{
    efr[i] += 2;
    if (chance3in10()) efr[i] += 2;
    efly[i] += 0.3f;
    efx[i] += eflx[i] + jitter();
    efy[i] += efly[i] + jitter();
    const float s = (1.0f - efr[i] * 0.01f) * 1.2f;
    SetScale(s, s);
    // The faint alpha stays in force for whatever draws next.
    if (efr[i] < 5) SetAlpha(efr[i] * 0.2f * globalph * 0.3f);
    else SetAlpha(globalph * 0.3f);
    sdrawimage(colour(ddgl, efa[i] - 100), efx[i], efy[i]);
    if (efr[i] > 99) efa[i] = 0;
}

void glow_ring(int i, int base, float size)
{
    efr[i] += 4;
    const float s = (1.0f - efr[i] * 0.01f) * size;
    SetScale(s, s);
    sdrawimage(colour(ddglo, efa[i] - base), efx[i], efy[i]);
    if (efr[i] > 99) efa[i] = 0;
}

void falling_ring(int i)
{
    efr[i] += 1;
    efx[i] += eflx[i];
    efy[i] += efly[i];
    efly[i] += 0.3f;
    const float fx = 0.7f + Rand(-10, 10) * 0.03f;
    const float fy = 0.7f + Rand(-10, 10) * 0.03f;
    const float s = (1.0f - efr[i] * 0.01f) * 0.5f;
    SetScale(s * fx, s * fy);
    // These rings keep their own alpha through a screen fade.
    float a = (100 - efr[i]) * 0.01f;
    if (efr[i] < 10) a = efr[i] * 0.1f;
    SetAlpha(a);
    sdrawimage(colour(ddglo, efa[i] - 500), efx[i], efy[i]);
    SetAlpha(globalph);
    if (efr[i] > 99) efa[i] = 0;
}

// Wool, feathers and egg shells: thrown, they fall for 30 frames, lie on the
// ground drifting sideways and fade out; half of them spin each way.
void tumbling_piece(int i)
{
    efx[i] += eflx[i];
    if (efr[i] < 30) efy[i] += efly[i];
    efly[i] += 0.2f;
    eflx[i] *= 0.85f;
    if (Rand(1, 4) == 1) efr[i] += 1;
    efr[i] += 1;
    SetScale(1.0f, 1.0f);
    const bool odd = i % 2 == 1;
    const float sign = odd ? -1.0f : 1.0f;
    if (efrotatel[i] > 0) efrotatel[i] -= 1;
    efrotate[i] += efrotatel[i];
    SetRotation(sign * efrotate[i]);
    if (efr[i] < 30) SetAlpha(globalph);
    else SetAlpha((1.0f - (efr[i] - 30) * 0.03333f) * globalph);
    const int picture = odd ? efa[i] - 969 : efa[i] - 968;
    sdrawimage(entry(ddwolle, picture), efx[i], efy[i]);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
    SetAlpha(globalph);
    if (efr[i] > 60) efa[i] = 0;
}

TImage star_picture(int i) { return i % 2 == 1 ? ddstar : ddgl[7]; }

void small_star(int i)
{
    efx[i] += eflx[i];
    efy[i] += efly[i];
    efly[i] += 0.1f;
    efr[i] += 1;
    const float s = (0.5f + 0.4f * Sin(i * 55.0f)) * 0.4f * (25 - efr[i]) * 0.04f;
    SetScale(s, s);
    SetRotation(static_cast<float>(frame) * (i % 20 + 20));
    SetAlpha((25 - efr[i]) * 0.04f * globalph);
    sdrawimage(star_picture(i), efx[i], efy[i]);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
    SetAlpha(globalph);
    if (efr[i] > 25) efa[i] = 0;
}

void star(int i)
{
    efx[i] += eflx[i];
    efy[i] += efly[i];
    efly[i] += 0.3f;
    const float s = 0.5f + 0.4f * Sin(i * 55.0f);
    SetScale(s, s);
    SetRotation(static_cast<float>(frame) * (i % 20 + 20));
    SetAlpha(globalph);
    sdrawimage(star_picture(i), efx[i], efy[i]);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
    if (efy[i] > height + 20) efa[i] = 0;
}

// Three rings growing at speeds 1, 2 and 3, each fading as it grows.
void sound_rings(int i, bool fast)
{
    efr[i] += 1;
    for (int j = 1; j <= 3; ++j) {
        const float s = j * efr[i] * (fast ? 0.02f : 0.01f);
        SetScale(s, s);
        SetAlpha(((fast ? 1.0f * j : 0.5f * j) - s) * globalph);
        sdrawimage(fast ? ddsound2 : ddsound, efx[i], efy[i]);
    }
    SetScale(1.0f, 1.0f);
    SetAlpha(globalph);
    if (efr[i] > 50) efa[i] = 0;
}

void sparkle(int i)
{
    efr[i] += 1;
    const float w = Sin(efr[i] * 3.0f);
    SetScale(0.5f * w, 0.5f * w);
    SetAlpha(globalph * w);
    SetRotation(static_cast<float>(frame) * 3.0f + i * 90.0f);
    sdrawimage(ddsparkle, efx[i], efy[i]);
    if (efr[i] > 59) efa[i] = 0;
    SetRotation(0.0f);
    SetAlpha(globalph);
}

void dirt_clod(int i)
{
    efr[i] += 1;
    if (chance3in10()) efr[i] += 1;
    eflx[i] *= 0.95f;
    efly[i] += 0.23f;
    efx[i] += eflx[i] + jitter();
    efy[i] += efly[i] + jitter();
    const float s = 1.0f - efr[i] * 0.01f;
    SetScale(s, s);
    SetAlpha(0.7f * globalph);
    SetRotation(static_cast<float>((efr[i] + i) * (i % 4 + 4)));
    sdrawimage(colour(dddirt, efa[i] - 1000), efx[i], efy[i]);
    if (efr[i] > 99) efa[i] = 0;
    SetRotation(0.0f);
    SetAlpha(globalph);
}

void bomb_flare(int i)
{
    efr[i] += 5;
    const float s = efr[i] * 0.01f + 0.2f;
    SetScale(s, s);
    // Twice the fade: fully bright for its first half, fading in its second.
    SetAlpha((100 - efr[i]) * 0.02f * globalph);
    SetRotation(frame * 10.0f);
    SetBlend(LIGHTBLEND);
    sdrawimage(ddbombflare, efx[i], efy[i]);
    if (efr[i] > 99) efa[i] = 0;
    SetAlpha(globalph);
    SetBlend(ALPHABLEND);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
}

void item_picture(int i)
{
    efr[i] += 1;
    const float s = 1.0f - efr[i] * 0.1f;
    SetScale(s, s);
    sdrawimage(entry(dditem, efa[i] - 10000), efx[i], efy[i]);
    if (efr[i] > 9) efa[i] = 0;
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
}

// Runs the handler of slot i's kind; false for an inert kind.
bool handle(int i)
{
    const int a = efa[i];
    if (a >= 1 && a <= 99) glow_spark(i);
    else if (a >= 100 && a <= 149) falling_spark(i);
    else if (a >= 200 && a <= 299) glow_ring(i, 200, 0.9f);
    else if (a >= 300 && a <= 399) glow_ring(i, 300, 1.5f);
    else if (a >= 501 && a <= 599) falling_ring(i);
    else if (a >= 970 && a <= 990) tumbling_piece(i);
    else if (a == eff_star_small) small_star(i);
    else if (a == eff_star) star(i);
    else if (a == eff_sound2) sound_rings(i, true);
    else if (a == eff_sound) sound_rings(i, false);
    else if (a == eff_sparkles) sparkle(i);
    else if (a >= 1000 && a <= 1099) dirt_clod(i);
    else if (a == 2000) bomb_flare(i);
    else if (token(a)) token_particle(i);
    else if (a >= 10001 && a <= 10099) item_picture(i);
    else if (homing(a)) homing_particle(i);
    else return false;
    return true;
}

// Kinds that live one frame while the game runs below 10 frames a second.
bool guarded(int a) { return !effflying(a) && a != 2000 && !(a >= 10001 && a <= 10099); }

}  // namespace

bool effflying(int a) { return token(a) || homing(a); }

void loadeffects()
{
    where = "loadeffects()";
    AutoMidHandle(1);
    for (int n = 1; n <= 9; ++n) {
        ddgl[n] = LoadIm(datapath + "effects/glb" + std::to_string(n) + ".png");
        ddglo[n] = LoadIm(datapath + "effects/glo" + std::to_string(n) + ".png");
        dddirt[n] = LoadIm(datapath + "effects/dirt" + std::to_string(n) + ".png");
    }
    static const char* const pieces[9] = {"",         "wolle1",   "wolle2",   "feather1", "feather2",
                                          "feather3", "feather4", "eggpiece1", "eggpiece2"};
    for (int n = 1; n <= 8; ++n) ddwolle[n] = LoadIm(datapath + "effects/" + pieces[n] + ".png");
    ddbombflare = LoadIm(datapath + "effects/bombflare.png");
    ddsparkle = LoadIm(datapath + "effects/sparkle.png");
    ddsound = LoadIm(datapath + "effects/sound.png");
    ddsound2 = LoadIm(datapath + "effects/sound2.png");
    ddstar = LoadIm(datapath + "effects/star.png");
    ddcloud = LoadIm(datapath + "effects/cloud.png");
    ddrainbow = LoadIm(datapath + "effects/rainbow.png");
    // The rainbow stands on the middle of its bottom edge.
    if (ddrainbow) SetImageHandle(ddrainbow, ImageWidth(ddrainbow) / 2.0f, static_cast<float>(ImageHeight(ddrainbow)));
    ddglowstar = LoadIm(datapath + "effects/glowstar.png");
    ddglowstar2 = LoadIm(datapath + "effects/glowstar2.png");
}

int insteff(float x, float y, int a, float lx, float ly)
{
    const int i = freeslot();
    if (i == 0) {
        // Every slot carries a flying particle: nothing may give way. Told
        // through the diagnostic hook, which the game points at protokoll.
        if (effflying(a)) PlatformReport("insteff", "particle table full, flying particle dropped: kind " + std::to_string(a));
        effami[0] = effamj[0] = 0;
        return 0;
    }
    efa[i] = a;
    efx[i] = x;
    efy[i] = y;
    eflx[i] = lx;
    efly[i] = ly;
    efr[i] = 0;
    efrotate[i] = Rand(1, 360);
    efrotatel[i] = Rand(1, 20);
    effami[i] = 0;
    effamj[i] = 0;
    efborn[i] = ++effadded;
    // Sparks start at a random age, so that a burst of them dies out unevenly.
    if (a < 200) efr[i] = Rand(0, 50);
    return i;
}

void killeffs()
{
    // An item still flying to its order when the game screen starts afresh
    // (the level was left and is entered again) had already left the board:
    // it lands now, as a level resumed from its file lands its flights.
    for (int i = 1; i <= maxeff; ++i) {
        if (homing(efa[i])) orderitemarrived(i);
        efa[i] = 0;
    }
    giveback(effami[0], effamj[0]);
    effami[0] = effamj[0] = 0;
}

void draweff()
{
    // A homing particle dropped from a full table: its caller wrote the
    // order place into slot 0, which no particle uses.
    if (effami[0] != 0 || effamj[0] != 0) {
        giveback(effami[0], effamj[0]);
        effami[0] = effamj[0] = 0;
    }
    for (int i = 1; i <= maxeff; ++i) {
        if (efa[i] <= 0) continue;
        const int a = efa[i];
        if (!handle(i)) continue;
        if (fps < 10 && guarded(a)) efa[i] = 0;
    }
    SetScale(1.0f, 1.0f);
    SetAlpha(globalph);
    SetBlend(ALPHABLEND);
}

// ---------------------------------------------------------------------------
// Cloud puffs

void instcloud(float x, float y, float lx, float ly)
{
    for (int i = 1; i <= 29; ++i) {
        if (cloudr[i] != 0) continue;
        cloudr[i] = 1;
        cloudx[i] = x;
        cloudy[i] = y;
        cloudlx[i] = lx;
        cloudly[i] = ly;
        return;
    }
}

void drawclouds()
{
    SetBlend(LIGHTBLEND);
    for (int i = 1; i <= 30; ++i) {
        if (cloudr[i] <= 0) continue;
        cloudr[i] += 1;
        cloudx[i] += cloudlx[i];
        cloudy[i] += cloudly[i];
        const float s = 1.0f - cloudr[i] * 0.025f;
        SetScale(s, s);
        sdrawimage(ddcloud, cloudx[i], cloudy[i]);
        if (cloudr[i] >= 40 || fps < 10) cloudr[i] = 0;
    }
    SetBlend(ALPHABLEND);
    SetScale(1.0f, 1.0f);
}

void killclouds()
{
    for (int i = 1; i <= 30; ++i) cloudr[i] = 0;
}

// ---------------------------------------------------------------------------
// Bursts

namespace {

// Pieces fly out sideways from the point, mostly upwards, f the speed factor.
void pieces(int x, int y, int kind, int count, float f)
{
    for (int n = 1; n <= count; ++n) {
        const float lx = Rand(-500, 500) * f;
        const float ly = Rand(-150, 30) * f;
        insteff(static_cast<float>(x), static_cast<float>(y), kind, lx, ly);
    }
}

// Each particle starts up to 20 pixels from the point and flies straight
// away from it.
void thrown(int x, int y, int kind, int count)
{
    for (int n = 1; n <= count; ++n) {
        const int hx = Rand(-20, 20);
        const int hy = Rand(-20, 3);
        insteff(static_cast<float>(x + hx), static_cast<float>(y + hy), kind, hx * 0.1f, hy * 0.1f);
    }
}

}  // namespace

void woll_explosion_lamb(int x, int y) { pieces(x, y, eff_wolle, 15, 0.02f); }
void woll_explosion_hen(int x, int y) { pieces(x, y, 972, 10, 0.015f); }
void woll_explosion_chick(int x, int y) { pieces(x, y, 974, 5, 0.01f); }

void egg_explosion(int x, int y)
{
    pieces(x, y, 976, 5, 0.01f);
    for (int n = 1; n <= 2; ++n) {
        const float lx = Rand(-100, 100) * 0.01f;
        const float ly = Rand(-100, 30) * 0.01f;
        insteff(static_cast<float>(x), static_cast<float>(y), 4, lx, ly);
    }
}

void star_explosion_red(int x, int y)
{
    thrown(x, y, eff_star, 5);
    thrown(x, y, 101, 20);
}

void star_explosion_green(int x, int y)
{
    thrown(x, y, eff_star, 5);
    thrown(x, y, 102, 20);
}

void blood_explosion(int x, int y) { thrown(x, y, 101, 30); }

