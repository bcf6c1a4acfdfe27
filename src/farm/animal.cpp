// The farm animals. One table of 60 slots holds every animal on the scene:
// the customers of the open orders, which are rebuilt from the order slots
// every frame and so never outlive their order, and free animals (a served
// customer walking off, a hatched chick, the fox, a story's animals), which
// live until they walk off the bottom of the scene or the table is cleared.
// Each frame the animals are moved by their kind's behaviour, sorted by
// depth and drawn in perspective, so a lower animal covers a higher one.
#include "farm/animal.h"

#include <string>

#include "farm/behaviours.h"
#include "farm/bonustasks.h"
#include "farm/foxmole.h"
#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/farmbuildings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/orders.h"

// Every table here is indexed by slot 1..maxanimal and index 0 is never used, which is why hani is
// one more than maxanimal; a kind of 0 marks a free slot.
int animal[hani];
float animalx[hani];
float animaly[hani];
int animalani[hani];
int animalanitype[hani];
int animaldir[hani];
int animal_order[hani];
int animalshadowy[hani];
float animalsc[hani];
int animals[hani];
int animalanicount[hani];
// drawone writes this each frame and depthkey reads it in the next frame's sort, so depth uses the
// previous frame's truncated scale.
int animalscaleforsort[hani];
int animalcollided[hani];

// Only places 1..4 of each kind are ever set; places 0 and 5..10 stay 0.
int animalfood[31][11];
int foxrun = 0;
int foxtarget = 0;
int foxscared = 0;
int molerun = 0;

TImage ddanimal[31][7][7];
TImage ddanimalshadow[31];
int aniheight[31][7][7];
int aniwidth[31][7][7];
TImage ddhive;
TImage ddhiveshadow[4];
TImage ddbee[5];
TImage ddskysheep[5];
TImage ddbirdfly[5];
TImage ddscarecrow[5];
namespace {
TImage ddbirdshadow;
}  // namespace
TImage ddtree[3];
TImage ddapple[2][2];
TImage ddegg[5];

// The whole table is zeroed first, so kinds not listed below (sheepshore, the swimming kinds, the
// fox) keep all zeros. Running it twice, at static initialisation and again at the end of
// loadanimals, gives the same table.
static void fillanimalfood()
{
    for (int k = 0; k <= 30; ++k)
        for (int j = 0; j <= 10; ++j) animalfood[k][j] = 0;
    auto set = [](int kind, int a, int b, int c, int d) {
        animalfood[kind][1] = a;
        animalfood[kind][2] = b;
        animalfood[kind][3] = c;
        animalfood[kind][4] = d;
    };
    set(sheep, 1, 2, 3, 5);
    set(lamb, 1, 3, 2, 5);
    set(duck, 1, 3, 2, 5);
    set(duckling, 1, 3, 2, 5);
    set(cow, 1, 3, 2, 5);
    set(calf, 1, 3, 2, 5);
    set(goat, 1, 2, 3, 5);
    set(goatling, 1, 3, 2, 5);
    set(horse, 1, 1, 3, 5);
    set(foal, 1, 3, 2, 5);
    set(pig, 2, 3, 11, 5);
    set(piglet, 2, 3, 11, 5);
    set(hen, 2, 2, 1, 5);
    set(chick, 2, 2, 1, 5);
    set(mole, 17, 17, 17, 17);   // the mole wants what no board holds
}

// The table is there before start-up loads anything, so a board can be
// built by whoever needs one.
static const int animalfoodfilled = (fillanimalfood(), 1);

// The word that names a kind's picture files; "" for kinds without pictures.
static const char* pictureword(int kind)
{
    switch (kind) {
    case sheep: return "sheep";
    case lamb: return "lamb";
    case sheepshore: return "sheepshore";
    case cow: return "cow";
    case calf: return "calf";
    case goat: return "goat";
    case goatling: return "goatling";
    case horse: return "horse";
    case foal: return "foal";
    case pig: return "pig";
    case piglet: return "piglet";
    case hen: return "hen";
    case chick: return "chick";
    case fox: return "fox";
    case mole: return "mole";
    default: return "";
    }
}

// Naming animalfoodfilled keeps its initialiser part of the program; at run time the line does
// nothing, since the table was already filled before start-up.
void loadanimals()
{
    (void)animalfoodfilled;
    const std::string dir = datapath + "animals/";
    for (int kind = 1; kind <= 30; ++kind) {
        std::string word = pictureword(kind);
        // Kinds with no word, such as duck and duckling, load nothing, so their pictures, half
        // sizes and shadow stay null or 0.
        if (word.empty()) continue;
        // Only rows 1..3 and frames 1..5 are loaded, so row or frame 0 and 4..6 stay null. For
        // example, sheep row 2 frame 4 reads "animals/sheep2-4.png", and a picture 120 pixels high
        // stores 60 as its half height.
        for (int row = 1; row <= 3; ++row)
            for (int f = 1; f <= 5; ++f) {
                TImage im = LoadIm(dir + word + std::to_string(row) + "-" + std::to_string(f) + ".png");
                ddanimal[kind][row][f] = im;
                aniheight[kind][row][f] = im ? static_cast<int>(ImageHeight(im) * 0.5f) : 0;
                aniwidth[kind][row][f] = im ? static_cast<int>(ImageWidth(im) * 0.5f) : 0;
            }
        ddanimalshadow[kind] = LoadIm(dir + word + "-shadow.png");
    }
    ddhive = LoadIm(dir + "hive.png");
    // The hive shadows use indices 1..3, and the bee, sky sheep, bird, scarecrow and egg pictures
    // use 1..4; index 0 stays null.
    for (int n = 1; n <= 3; ++n) ddhiveshadow[n] = LoadIm(dir + "hiveshadow" + std::to_string(n) + ".png");
    for (int n = 1; n <= 4; ++n) {
        std::string s = std::to_string(n);
        ddbee[n] = LoadIm(dir + "bee" + s + ".png");
        ddskysheep[n] = LoadIm(dir + "skysheep" + s + ".png");
        ddbirdfly[n] = LoadIm(dir + "bird1-" + s + ".png");
        ddscarecrow[n] = LoadIm(dir + "scarecrow" + s + ".png");
    }
    ddbirdshadow = LoadIm(dir + "bird-shadow.png");
    ddtree[1] = LoadIm(dir + "tree1.png");
    ddtree[2] = LoadIm(dir + "tree2.png");
    ddapple[0][0] = LoadIm(dir + "apple11.png");
    ddapple[0][1] = LoadIm(dir + "apple12.png");
    ddapple[1][0] = LoadIm(dir + "apple21.png");
    ddapple[1][1] = LoadIm(dir + "apple22.png");
    for (int n = 1; n <= 4; ++n) ddegg[n] = LoadIm(dir + "egg" + std::to_string(n) + ".png");
    fillanimalfood();
}

// Only sets the handles to null, including the unused index 0 entries. It leaves the animal slots
// and animalfood as they are.
void freeanimals()
{
    for (auto& kind : ddanimal)
        for (auto& row : kind)
            for (TImage& im : row) im = nullptr;
    for (TImage& im : ddanimalshadow) im = nullptr;
    ddhive = ddbirdshadow = nullptr;
    for (TImage& im : ddhiveshadow) im = nullptr;
    for (int n = 0; n < 5; ++n) ddbee[n] = ddskysheep[n] = ddbirdfly[n] = ddscarecrow[n] = ddegg[n] = nullptr;
    for (TImage& im : ddtree) im = nullptr;
    for (auto& row : ddapple)
        for (TImage& im : row) im = nullptr;
}

// Clears only the kind and the draw list. Other per-slot fields keep their old values until
// instanimal or rebuildorderanimals reuses the slot. Zeroing foxrun lets foxarrival send a fox
// again.
void killanimals()
{
    for (int i = 1; i <= maxanimal; ++i) {
        animal[i] = 0;
        animals[i] = 0;
    }
    foxrun = 0;
    molerun = 0;
}

// The first free slot below maxanimal, else maxanimal (which is never filled).
static int freeslot()
{
    // The scan stops at maxanimal, so slot 60 comes back when 1..59 are taken, and both callers
    // treat that as full.
    int i = 1;
    while (i < maxanimal && animal[i] != 0) ++i;
    return i;
}

int instanimal(float x, float y, int a)
{
    int i = freeslot();
    if (i >= maxanimal) return maxanimal;
    animal[i] = a;
    animalx[i] = x;
    animaly[i] = y;
    // Frame 0 means no frame yet; picture() finds nothing at frame 0 until a behaviour picks one.
    animalani[i] = 0;
    animalanitype[i] = 0;
    animaldir[i] = x < hwidth ? -1 : 1;
    animal_order[i] = 0;
    animalsc[i] = 1;
    animalcollided[i] = 0;
    return i;
}

int inststoryanimal(float x, float y, int a)
{
    int i = freeslot();
    if (i >= maxanimal) return maxanimal;
    animal[i] = a;
    animalx[i] = x;
    animaly[i] = y;
    animalani[i] = 1;
    // The animal starts either jumping or eating at even odds. Unlike instanimal, this leaves
    // animalcollided as the slot last had it.
    animalanitype[i] = Rand(1, 2) == 1 ? 2 : 1;
    animaldir[i] = x < hwidth ? -1 : 1;
    animal_order[i] = 0;
    animalsc[i] = 1;
    return i;
}

// Each kind's two voices are consecutive sound ids, first and first+1. Kinds without a case here,
// such as the fox and the mole, stay silent.
void animalsound(int c, int x)
{
    int first = 0;
    switch (c) {
    case sheep: first = soundsheep1; break;
    case lamb: first = soundlamb1; break;
    case cow: first = soundcow1; break;
    case calf: first = soundcalf1; break;
    case duck: first = soundduck1; break;
    case duckling: first = soundchick1; break;   // the duckling borrows the chick's voice
    case goat: first = soundgoat1; break;
    case goatling: first = soundgoatling1; break;
    case horse: first = soundhorse1; break;
    case foal: first = soundfoal1; break;
    case pig: first = soundpigg1; break;
    case piglet: first = soundpiglet1; break;
    case hen: first = soundhen1; break;
    case chick: first = soundchick1; break;
    default: return;
    }
    PlayS(first + Rand(0, 1), x);
}

// The range goat..piglet covers kinds 10..15: goat, goatling, horse, foal, pig and piglet.
static bool grazing(int k) { return k == sheep || k == lamb || k == cow || k == calf || (k >= goat && k <= piglet); }
static bool poultry(int k) { return k == duck || k == duckling || k == hen || k == chick; }

// The fox comes now and then for a hen, chick or lamb customer, on the
// stages where foxes live, from level 12 on, while the farm has no fence.
static void foxarrival()
{
    // No fox may be running already, the game screen must show, play must not be paused, won or
    // lost, and gamerun must exceed 150.
    if (!(foxrun == 0 && show == game && ingame == 0 && pause_ == -1 && winrun == 0 && loserun == 0 && gamerun > 150))
        return;
    // The fence counts as built once its run value passes 1.
    bool admits = (parastage == 1 || parastage == 4 || parastage == 7 || parastage == 11) && showlevel >= 12 &&
                  validplayer() && playerbg0elrun[aktplayer][bg0el_fence] <= 1;
    bool prey = false;
    if (admits) {
        int p = aktplayer;
        for (int o = 1; o <= 20; ++o) {
            int c = playerorderclient[p][o];
            if (ordsize[p][o] > 0 && ordwait[p][o] > 0 && (c == hen || c == chick || c == lamb)) prey = true;
        }
    }
    // The 1-in-4000 roll happens on every frame that gets past the first check, even one where the
    // fox could not come.
    if (Rand(1, 4000) != 1 || !admits || !prey) return;
    foxrun = 1;
    foxtarget = 0;
    foxscared = 0;
    // The fox starts 300..399 pixels right of the middle or, at even odds, 300..399 left of it.
    // Its y is hheight-19 to hheight+80; for example, hwidth 683 gives x 984..1083 or 284..383.
    float x = static_cast<float>(hwidth + 400 - Rand(1, 100));
    if (Rand(1, 2) == 1) x = static_cast<float>(hwidth - 400 + Rand(1, 100));
    float y = static_cast<float>(hheight + Rand(1, 100) - 20);
    instanimal(x, y, fox);
}

// The customers of the open orders, made anew every frame from the slots.
static void rebuildorderanimals()
{
    for (int i = 1; i <= maxanimal; ++i) {
        if (animal_order[i] > 0) {
            animal[i] = 0;
            animal_order[i] = 0;
        }
        // The customers' order marks are already 0 at this point, so this removes every mole. A
        // mole therefore exists only as a customer rebuilt below.
        if (animal[i] == mole && animal_order[i] == 0) animal[i] = 0;
    }
    if (!validplayer()) return;
    int p = aktplayer;
    for (int o = 1; o <= 20; ++o) {
        if (ordsize[p][o] <= 0 || ordwait[p][o] <= 0) continue;
        // Unlike freeslot, this scan may take slot 60. Customers fill the lowest free slots in
        // order-slot order, so a customer's slot can change from one frame to the next.
        int j = 1;
        while (j <= maxanimal && animal[j] != 0) ++j;
        if (j > maxanimal) continue;
        int client = playerorderclient[p][o];
        if (client < 0 || client > 30) client = 0;   // a kind outside the tables stands for nothing
        float x = static_cast<float>(ordx[p][o] + m3ox);
        animal_order[j] = o;
        animal[j] = client;
        animalx[j] = x;
        animaly[j] = static_cast<float>(ordy[p][o]);
        animalanitype[j] = 4;
        animalani[j] = 1;
        animaldir[j] = x < hwidth ? -1 : 1;
        // The customer fades in with its order's wait: a wait of 10 gives alpha 0.5, and a wait of
        // 20 or more gives 1.
        float a = ordwait[p][o] * 0.05f;
        animalsc[j] = a < 1 ? a : 1;
    }
}

static void updateanimals()
{
    // Kinds outside the four behaviour groups, such as sheepshore or the swimming kinds, keep
    // their place and are only drawn.
    for (int i = 1; i <= maxanimal; ++i) {
        if (animal[i] <= 0) continue;
        if (animalcollided[i] > 0) animalcollided[i] -= 1;
        int k = animal[i];
        if (grazing(k))
            animal_normal(i);
        else if (poultry(k))
            animal_duck(i);
        else if (k == fox)
            animal_fox(i);
        else if (k == mole)
            animal_mole(i);
        // Clearing foxrun when the fox walks off below y 800 is what lets a later fox come.
        if (animal[i] > 0 && animaly[i] > 800) {
            if (animal[i] == fox) foxrun = 0;
            animal_order[i] = 0;
            animal[i] = 0;
        }
    }
}

// Image row of an animal for its animation type.
static int imagerow(int k, int t)
{
    // For grazing kinds, type 2 maps to row 2 and type 4 to row 3. For poultry and the fox, run
    // (6) maps to row 2. Any type without a mapping is used as the row itself. The mole's row
    // follows the mole clock: row 1 before 40, row 2 after.
    if (grazing(k)) {
        if (t == 2) return 2;
        if (t == 1) return 1;
        if (t == 4) return 3;
    } else if (poultry(k) || k == fox) {
        if (t == 6) return 2;
        if (t == 1) return 1;
        if (t == 4) return 3;
    } else if (k == mole) {
        return molerun < 40 ? 1 : 2;
    }
    return t;
}

static TImage picture(int k, int row, int f)
{
    // The bounds keep the lookup inside the arrays; frame 0 and rows or frames never loaded give
    // null.
    if (k < 0 || k > 30 || row < 0 || row > 6 || f < 0 || f > 6) return nullptr;
    return ddanimal[k][row][f];
}

TImage animalpicture(int e)
{
    if (e < 1 || e > maxanimal) return nullptr;
    int k = animal[e];
    return picture(k, imagerow(k, animalanitype[e]), animalani[e]);
}

// The scale comes from animalscale(y), the perspective, and is mirrored by the facing. Alpha is
// the animal's own alpha times the alpha in force on entry. The shadow is drawn first, so the
// animal covers it.
static void drawone(int e, float al)
{
    int k = animal[e];
    float x = animalx[e], y = animaly[e];
    TImage im = animalpicture(e);
    float sc = animalscale(y);
    float dir = static_cast<float>(animaldir[e]);
    SetScale(dir * sc, sc);
    SetAlpha(animalsc[e] * al);
    animalscaleforsort[e] = static_cast<int>(sc);
    if (k >= 0 && k <= 30 && ddanimalshadow[k]) sdrawimage(ddanimalshadow[k], x, y + animalshadowy[e]);
    if (im) sdrawimage(im, x, y);
    int o = animal_order[e];
    if (o >= 1 && o <= 20 && im) {
        // ordglow loses one per frame drawn, so a glow of 10 is drawn at alpha 0.9 times the base,
        // then fades to nothing over ten frames.
        if (ordglow[o] > 0) {
            ordglow[o] -= 1;
            SetBlend(LIGHTBLEND);
            SetAlpha(animalsc[e] * al * ordglow[o] * 0.1f);
            sdrawimage(im, x, y);
            SetBlend(ALPHABLEND);
        }
        // The red copy is drawn at dangerscale, with alpha pulsing between 0 and the base as r
        // changes. The colour is reset to an even fadecolor grey afterwards.
        int r = orderdanger[o];
        if (r > 0) {
            // A customer about to give up pulses red.
            SetScale(dir * sc * dangerscale, sc * dangerscale);
            SetColor(fadecolor, 0, 0);
            SetAlpha(animalsc[e] * al * (0.5f - 0.5f * Cos(10.0f * r)));
            sdrawimage(im, x, y);
            SetAlpha(animalsc[e] * al);
            SetBlend(ALPHABLEND);
            SetColor(fadecolor, fadecolor, fadecolor);
        }
    }
    SetScale(1, 1);
}

void drawanimals()
{
    // The entry alpha is saved and put back at the end, because drawone changes it for each
    // animal.
    float al = GetAlpha();
    // treeactive stays 0 on screens other than the game; on the game screen draw_trees_and_apples
    // sets it again.
    treeactive = 0;
    if (show == game) {
        draw_eggs();
        draw_trees_and_apples();
        draw_birds_and_scarecrow();
        draw_hive_and_bees();
    }
    // The order matters: the fox enters the table before the customers are rebuilt, and every
    // animal is moved before it is sorted and drawn, so a customer is drawn in the frame its order
    // appears.
    foxarrival();
    rebuildorderanimals();
    updateanimals();
    // Free slots enter the list as 0. depthkey gives them 0, so the sort puts them at the front,
    // and the loop below skips them.
    for (int n = 1; n <= maxanimal; ++n) animals[n] = animal[n] != 0 ? n : 0;
    quicksort_animals(1, maxanimal);
    for (int n = 1; n <= maxanimal; ++n) {
        int e = animals[n];
        if (e < 1 || e > maxanimal || animal[e] == 0) continue;
        drawone(e, al);
    }
    SetScale(1, 1);
    SetAlpha(al);
    if (parastage == 0 && aktplayer > -1) drawbg0element_single(bg0el_fence);
}

// Depth of a draw-list entry: its feet, in effect (the height term only
// counts for animals drawn at a scale of 1 or more).
static int depthkey(int e)
{
    // The key is the y position plus half the frame height times the stored scale. For example, y
    // 500 with a half height of 40 gives 540 at scale 1, 580 at scale 2, and 500 when the scale
    // 0.9 was truncated to 0.
    if (e < 1 || e > maxanimal) return 0;
    int k = animal[e], t = animalanitype[e], f = animalani[e];
    int h = (k >= 0 && k <= 30 && t >= 0 && t <= 6 && f >= 0 && f <= 6) ? aniheight[k][t][f] : 0;
    return static_cast<int>(animaly[e] + static_cast<float>(h * animalscaleforsort[e]));
}

// Hoare partition around the middle entry's key, recursing on both sides. Entries with equal depth
// may swap their drawing order from one frame to the next.
void quicksort_animals(int lo, int hi)
{
    int i = lo, j = hi;
    int x = depthkey(animals[(lo + hi) / 2]);
    do {
        while (depthkey(animals[i]) < x) ++i;
        while (x < depthkey(animals[j])) --j;
        if (i <= j) {
            int t = animals[i];
            animals[i] = animals[j];
            animals[j] = t;
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) quicksort_animals(lo, j);
    if (i < hi) quicksort_animals(i, hi);
}

void animals_run_away()
{
    // Only slots 1..30 are walked, customers included. Grazing animals, poultry and the fox switch
    // to type 6 (walk or run), and every animal there restarts at frame 1.
    for (int i = 1; i <= 30; ++i) {
        if (animal[i] <= 0) continue;
        int k = animal[i];
        if (grazing(k) || poultry(k) || k == fox) animalanitype[i] = 6;
        animalani[i] = 1;
    }
}
