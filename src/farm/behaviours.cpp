// The animals' own small state machines. A free animal walks a few cycles of
// its picture frames, then eats, and now and then sets off again; every walk
// drifts down the scene, so a free animal sooner or later walks off the
// bottom and is gone. A customer only strikes its order pose, each slot on
// its own beat so neighbours do not move in step. All clocks are the shared
// frame counter: every animal changes picture on the same fifth frames.
#include "farm/behaviours.h"

#include "farm/animal.h"
#include "frame/background.h"
#include "frame/programmstuff.h"
#include "platform/platform.h"

namespace {

struct Kindrow {
    float dx, dy;       // walking speed
    int cycle;          // picture frames per walk or eat cycle
    int poseframes;     // picture frames of the order pose
    int posedshadow;    // shadow offset in the order pose
    int shadow1;        // shadow offset while eating (type 1)
    int shadow2;        // ... while walking (type 2 or 6); -1 keeps the offset
    int shadowother;    // ... of any other type; -1 keeps the offset
};

Kindrow kindrow(int k)
{
    switch (k) {
    case sheep: return {2, 1, 4, 4, 27, 33, 33, 33};
    case lamb: return {1.5f, 0.8f, 4, 4, 10, 20, 20, 20};
    case cow: return {2, 1, 4, 4, 17, 43, 43, 43};
    case calf: return {1.5f, 0.8f, 4, 4, 9, 25, 25, 25};
    case goat: return {2, 1, 4, 4, 15, 40, 50, -1};
    case goatling: return {1.5f, 0.8f, 4, 4, 10, 20, 20, 20};
    case horse: return {2, 1.1f, 4, 4, 15, 40, 52, -1};
    case foal: return {1.5f, 0.7f, 4, 3, 10, 27, 27, 27};
    case pig: return {1.5f, 0.8f, 4, 4, 15, 35, 35, 35};
    case piglet: return {1.2f, 0.7f, 4, 4, 10, 20, 20, 20};
    case duck: return {1, 0.5f, 4, 4, 15, 15, 15, 15};
    case duckling: return {0.7f, 0.4f, 4, 4, 10, 10, 10, 10};
    case hen: return {1, 0.5f, 3, 4, 15, 20, 20, 20};
    case chick: return {0.5f, 0.3f, 4, 3, 10, 10, 10, 10};
    default: return {0, 0, 4, 4, 0, 0, 0, 0};
    }
}

void setshadow(int i, const Kindrow& r, int walktype)
{
    int t = animalanitype[i];
    int v;
    if (t == 4)
        v = r.posedshadow;
    else if (t == 1)
        v = r.shadow1;
    else if (t == walktype)
        v = r.shadow2;
    else
        v = r.shadowother;
    if (v >= 0) animalshadowy[i] = v;
}

// Facing 1, then -1 with chance 1 in 2.
int newfacing() { return Rand(1, 2) == 1 ? -1 : 1; }

void orderpose(int i, const Kindrow& r)
{
    animalanitype[i] = 4;
    animalani[i] = ((frame / (i % 3 + 7)) % r.poseframes) + 1;
}

// One frame of the walk-and-eat machine shared by both groups; walktype is
// the group's walking type (2 grazing, 6 poultry).
void walkandeat(int i, const Kindrow& r, int walktype)
{
    if (animalanitype[i] == walktype) {
        animalx[i] -= animaldir[i] * r.dx;
        animaly[i] += r.dy;
        if (frame % 5 == 0) animalani[i] += 1;
        if (animalani[i] > r.cycle) {
            animalanicount[i] -= 1;
            animalani[i] = 1;
            if (animalanicount[i] == 0) animalanitype[i] = 1;
        }
    }
    if (animalanitype[i] == 1) {
        if (frame % 5 == 0) animalani[i] += 1;
        if (animalani[i] > r.cycle) {
            if (Rand(1, 10) == 1) {
                animalani[i] = 1;
                animalanitype[i] = walktype;
                animalanicount[i] = Rand(2, 5);
                animaldir[i] = newfacing();
            } else {
                animalani[i] = 1;
                animalanitype[i] = 1;
            }
            // On the farm an eating animal stays put unless it is bumped.
            if (parastage == 0) animalanitype[i] = 1;
            animal_collide(i);
        }
    }
}

}   // namespace

void animal_normal(int i)
{
    Kindrow r = kindrow(animal[i]);
    if (animal_order[i] > 0) {
        orderpose(i, r);
    } else {
        if (animalani[i] == 0 && animalanitype[i] == 0) {
            animalani[i] = 1;
            animalanitype[i] = 2;
            animaldir[i] = 1;
            animalanicount[i] = Rand(3, 5);
            if (parastage == 3 || parastage == 8) animalanicount[i] = 100;
            animaldir[i] = newfacing();
        }
        walkandeat(i, r, 2);
    }
    setshadow(i, r, 2);
    SetScale(1, 1);
}

void animal_duck(int i)
{
    Kindrow r = kindrow(animal[i]);
    if (animal_order[i] > 0) {
        orderpose(i, r);
    } else {
        if (animalani[i] == 0 && animalanitype[i] == 0) {
            animalani[i] = 1;
            animalanitype[i] = 6;
            animalanicount[i] = Rand(5, 7);
            animaldir[i] = newfacing();
        }
        walkandeat(i, r, 6);
    }
    setshadow(i, r, 6);
    SetScale(1, 1);
}

void animal_collide(int i)
{
    auto box = [](int s, int& w, int& h) {
        int k = animal[s], t = animalanitype[s];
        bool ok = k >= 0 && k <= 30 && t >= 0 && t <= 6;
        w = ok ? aniwidth[k][t][1] : 0;
        h = ok ? aniheight[k][t][1] : 0;
    };
    for (int j = 1; j <= maxanimal; ++j) {
        if (animalcollided[i] != 0) return;
        if (j == i || animal[j] == 0) continue;
        int wi, hi, wj, hj;
        box(i, wi, hi);
        box(j, wj, hj);
        float xi = animalx[i], yi = animaly[i], xj = animalx[j], yj = animaly[j];
        if (xj - wj < xi + wi && xi - wi < xj + wj && yj - 0.8f * hj < yi + hi && yi < yj) {
            animaldir[i] = -animaldir[i];
            animalanitype[i] = (animal[i] == hen || animal[i] == chick) ? 6 : 2;
            animalanicount[i] = 3;
            animalcollided[i] = 50;
        }
    }
}
