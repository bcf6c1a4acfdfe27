// The story scenes: reading a script into the dialog table (keys, slots,
// positions and moods carried forward, the limits of the tables), and the
// story screen on the generated data through the real frame loop: typing,
// the continue link, skip, the map button, the natural end, the rule that
// the first story starts a fresh adventure at level 1, and the quit popup
// over a scene.
#include "support/frame_support.h"
#include "support/text_support.h"

#include <algorithm>
#include <cmath>

#include "frontend/map.h"
#include "frontend/story.h"
#include "match3/orderbox.h"

namespace {

// A story-text line: the key padded to 13 characters, then the value.
std::string kv(std::string key, const std::string& value)
{
    key.resize(13, ' ');
    return key + value + "\n";
}

class StoryScriptTest : public TextFixture {
protected:
    // Writes the story texts and reads them as the game does.
    void load(const std::string& text)
    {
        start_platform();
        write_bytes(data("texts/storytexts.txt"), text);
        load_storytexts();
    }
};

TEST_F(StoryScriptTest, KeysFillTheDialogTable)
{
    std::string t = "---001---\nnote\nnote\n";
    t += kv("line1", "before any speaker");
    t += kv("person", "Farmer Jo");
    t += kv("state", "LAUGH");
    t += kv("position x", "-300");
    t += kv("position y", "430");
    t += kv("Line 2", "second");
    t += kv("line1", "first");
    t += kv("person", "nobody");
    t += kv("delay", "40");
    t += kv("line 3", "a later text line resets the delay");
    t += kv("state", "grumpy");   // no such mood
    t += kv("person", "farmer");
    t += kv("state", "angry");
    t += kv("line4", "");        // empty texts are ignored
    t += kv("delay", "12abc");
    t += kv("colour", "red");    // unknown keys are ignored
    t += kv("person", "far");
    t += kv("sta", "normal");
    t += kv("person", "---");
    t += kv("person", "farmer");   // after the end
    t += "---002---\nnote\nnote\n";
    t += kv("person", "nobody");
    t += kv("line1", "story two runs into the marker of area three");
    t += "---003---\n";
    load(t);

    preparestory(1);
    EXPECT_EQ(lastdialog, 4);
    EXPECT_EQ(dialogline[0][1], u"before any speaker");
    EXPECT_EQ(dialogdelay[0], 300);
    EXPECT_EQ(per[1], u"farmer");
    EXPECT_EQ(dialogstate[1], 2);
    EXPECT_EQ(dialogx[1], -300);
    EXPECT_EQ(dialogy[1], 430);
    EXPECT_EQ(dialogline[1][1], u"first");
    EXPECT_EQ(dialogline[1][2], u"second");
    EXPECT_EQ(dialogdelay[1], 300) << "the last text line read sets the duration";
    EXPECT_EQ(per[2], u"nobody");
    EXPECT_EQ(dialogdelay[2], 700);
    EXPECT_EQ(dialogstate[2], -999);
    EXPECT_EQ(dialogx[2], -999);
    EXPECT_EQ(dialogstate[3], 3);
    EXPECT_EQ(dialogline[3][4], u"");
    EXPECT_EQ(dialogdelay[3], 12);
    EXPECT_EQ(dialogstate[4], 1);
    EXPECT_EQ(dialogdelay[4], 1);
    EXPECT_EQ(per[5], u"");

    // Slots: the farmer speaks first, the narrator second.
    EXPECT_EQ(person[1], u"farmer");
    EXPECT_EQ(person[2], u"nobody");
    const int slot[6] = {0, 1, 2, 1, 1, 0};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(dialogzeiger[i], slot[i]) << i;
    // The farmer's position and mood carry forward to his later dialogs.
    EXPECT_EQ(showx[1][3], -300);
    EXPECT_EQ(showy[1][4], 430);
    EXPECT_EQ(showstate[1][2], 2);
    EXPECT_EQ(showstate[1][3], 3);
    EXPECT_EQ(showstate[1][4], 1);
    EXPECT_EQ(showstate[1][100], 1);
    EXPECT_EQ(showx[2][2], -999) << "the narrator was given no position";
    EXPECT_EQ(showx[3][1], -999);

    // A script without its ending line stops at the next area's marker.
    preparestory(2);
    EXPECT_EQ(lastdialog, 1);
    EXPECT_EQ(person[1], u"nobody");
    EXPECT_EQ(person[2], u"");
    EXPECT_EQ(dialogzeiger[2], 2) << "an entry without speaker takes the empty slot 2";
}

// The tables hold dialogs 0..100 and the scene shows the one after the last:
// a script stops adding dialogs at 99, and one that runs to the end of the
// story texts without an ending line stops at the last line read.
TEST_F(StoryScriptTest, ScriptsStayInsideTheTables)
{
    std::string t = "---001---\nnote\nnote\n";
    for (int i = 1; i <= 120; ++i) {
        t += kv("person", i % 2 ? "farmer" : "nobody");
        t += kv("line1", "dialog " + std::to_string(i));
    }
    t += kv("person", "---");
    t += "---002---\nnote\nnote\n";
    // Runs beyond the 1000 lines of the story texts without an ending line:
    // 700 lines the script ignores, then speakers from line 948 on.
    for (int i = 0; i < 700; ++i) t += kv("remark", "nothing");
    for (int i = 0; i < 400; ++i) {
        t += kv("person", "farmer");
        t += kv("line1", "no end " + std::to_string(i));
    }
    load(t);

    preparestory(1);
    EXPECT_EQ(lastdialog, 99);
    EXPECT_EQ(dialogline[99][1], u"dialog 99");
    EXPECT_EQ(dialogline[100][1], u"");
    EXPECT_EQ(dialogdelay[100], 1);

    preparestory(2);
    ASSERT_EQ(sto[2], 245);
    EXPECT_EQ(lastdialog, 27) << "speakers on lines 948, 950 .. 1000";
    EXPECT_EQ(per[27], u"farmer");
    EXPECT_EQ(dialogline[27][1], u"") << "its text would be line 1001";

    // A story without an area reads from the start of the file and stays inside it too.
    preparestory(4);
    EXPECT_LE(lastdialog, 99);
}

// The scene's animals stand at fixed places by screen width: a calf, a hen
// and three chicks, the wide layout shifted by xkorr, none below 1024. A
// script cannot add to them: a line that names an animal is a key like any
// other unknown one.
TEST_F(StoryScriptTest, TheStoryAnimalsStandByTheWidth)
{
    load("---001---\nnote\nnote\n" + kv("animal", "1 -250 520") + kv("person", "farmer") + kv("animal", "4 300 540") +
         kv("line1", "Look at the calf!") + kv("person", "---"));
    struct Case {
        int w, korr;
        int x[5], y[5];
    };
    const Case cases[] = {
        {1366, 0, {730, 120, 860, 850, 170}, {580, 610, 590, 470, 620}},
        {1280, -43, {773, 163, 903, 893, 213}, {580, 610, 590, 470, 620}},
        {1024, -171, {420, 620, 680, 630, 490}, {550, 480, 570, 540, 600}},
        {640, 0, {}, {}},
    };
    const int kinds[5] = {calf, hen, chick, chick, chick};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        width = c.w;
        hwidth = c.w / 2;
        xkorr = c.korr;
        animal[7] = sheep;   // the table is emptied first
        preparestory(1);
        int n = 0;
        for (int i = 1; i <= maxanimal; ++i) {
            if (animal[i] == 0) continue;
            ASSERT_LT(n, 5);
            EXPECT_EQ(animal[i], kinds[n]);
            EXPECT_EQ(animalx[i], c.x[n]);
            EXPECT_EQ(animaly[i], c.y[n]);
            EXPECT_EQ(animaldir[i], c.x[n] < hwidth ? -1 : 1);
            ++n;
        }
        EXPECT_EQ(n, c.w >= 1024 ? 5 : 0);
    }
}

// ---- the screen ----

class StoryScreenTest : public GameOnDataTest {
protected:
    // Story 1 of a fresh adventure, on its first dialog.
    bool to_story1(int w = 1366, int h = 768)
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) return false;
        release_frame_objects();
        PlatformConfig c = config(w, h);
        c.base_dir = build;
        if (!startgame(c)) {
            ADD_FAILURE() << "the game did not start on the generated data";
            return false;
        }
        playlevel(1);
        playertask[1] = 0;
        adlevel[1] = 0;
        level = 0;
        adventure = 0;
        frames(17);
        if (show != story) ADD_FAILURE() << "level 1 of a fresh player fades to story 1";
        return show == story;
    }
    int stx() const { return width == 1024 ? hwidth + 85 : hwidth; }
    void click_continue() { click_at(stx() + 364 - 10, stfy + 27 + 8); }
};

TEST_F(StoryScreenTest, Story1TypesItsDialogsOneCharacterAFrame)
{
    if (!to_story1()) GTEST_SKIP() << "no generated data";
    EXPECT_EQ(fadeparam1, 1);
    EXPECT_EQ(lastdialog, 6);
    // The frame that entered the screen played its first frame: dialog 0
    // lasts one frame.
    EXPECT_EQ(dialog, 1);
    EXPECT_EQ(dialogrun, 0);
    EXPECT_EQ(textbeeper, 1);
    EXPECT_EQ(person[1], u"nobody");
    EXPECT_EQ(person[2], u"farmer");
    frames(120);
    EXPECT_EQ(textbeeper, 121) << "one character a frame";
    EXPECT_EQ(dialogrun, 120);
    EXPECT_EQ(stfy, height - 65) << "the text field has risen and settled";
    frames(dialogdelay[1] - 121);
    EXPECT_EQ(dialog, 1);
    EXPECT_EQ(personrun[2], 0);
    oneframe();
    EXPECT_EQ(dialog, 2);
    EXPECT_EQ(textbeeper, 1);
    EXPECT_EQ(personrun[2], 2) << "the farmer fades in from his first dialog";
    frames(30);
    EXPECT_EQ(personrun[2], 20);
    EXPECT_EQ(talkerx, hwidth + 380);
}

// The continue link appears after 50 frames; a click ends the dialog five
// frames later. Continuing through every dialog ends the story, which
// fades to level 1 98 frames after its last dialog.
TEST_F(StoryScreenTest, ContinueAfter50FramesAndTheNaturalEnd)
{
    if (!to_story1()) GTEST_SKIP() << "no generated data";
    frames(41);
    ASSERT_EQ(dialog, 1);
    click_continue();
    EXPECT_EQ(dialogrun, 42) << "no link before the 51st frame";
    frames(10);
    click_continue();
    const int d = dialogdelay[1];
    EXPECT_EQ(dialogrun, d - 5);
    frames(4);
    EXPECT_EQ(dialog, 1);
    oneframe();
    EXPECT_EQ(dialog, 2);
    for (int k = 2; k <= lastdialog; ++k) {
        frames(51);
        click_continue();
        frames(5);
        ASSERT_EQ(dialog, k + 1) << k;
    }
    EXPECT_EQ(storyend, 2) << "the end counts from the frame the last dialog ended";
    frames(97);
    EXPECT_EQ(storyend, 99);
    EXPECT_EQ(fade, in);
    oneframe();
    EXPECT_EQ(storyend, 101);
    EXPECT_EQ(fadeshow, game);
    EXPECT_EQ(adlevel[1], 1);
    EXPECT_EQ(playernextlevel[1], 1);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(adventure, 1);
    frames(20);
    EXPECT_EQ(show, game);
    EXPECT_EQ(showlevel, 1);
}

TEST_F(StoryScreenTest, SkipLeavesForLevel1OnTheSameFrame)
{
    for (int w : {1366, 1024}) {
        if (!to_story1(w, 768)) GTEST_SKIP() << "no generated data";
        frames(30);
        click_at(skipx(), skipy());
        EXPECT_EQ(storyend, 101) << w;
        EXPECT_EQ(fade, out) << w;
        EXPECT_EQ(fadeshow, game) << w;
        EXPECT_EQ(level, 1) << w;
        EXPECT_EQ(adlevel[1], 1) << w;
        frames(20);
        EXPECT_EQ(show, game) << w;
        EXPECT_EQ(showlevel, 1) << w;
        EXPECT_FALSE(ddstorytextfield) << "the game screen lets the story pictures go";
        TearDown();
        SetUp();
    }
}

TEST_F(StoryScreenTest, TheMapButtonLeadsToTheMapWithAdlevel1)
{
    for (int w : {1366, 1024}) {
        if (!to_story1(w, 768)) GTEST_SKIP() << "no generated data";
        frames(30);
        const int bx = w == 1024 ? 105 : 80, by = w == 1024 ? height - 43 : height - 30;
        click_at(bx, by);
        EXPECT_EQ(fadeshow, adventuremap) << w;
        EXPECT_EQ(adlevel[1], 1) << w;
        EXPECT_EQ(playernextlevel[1], 1) << w;
        EXPECT_EQ(adventure, 1) << w;
        EXPECT_EQ(storyend, 0) << w;
        frames(20);
        EXPECT_EQ(show, adventuremap) << w;
        TearDown();
        SetUp();
    }
}

// Calls on(x, y) for each screen pixel a picture covers where the game draws
// it: its handle at (x, y), scaled by sx (negative mirrors) and sy; a pixel
// counts when its centre falls on a visible pixel of the picture.
template <class F>
void cover(const TImage& im, float x, float y, float sx, float sy, F on)
{
    TPixmap p = LockImage(im, 0, 1, 0);
    const float hx = ImageHandleX(im), hy = ImageHandleY(im);
    const float ax = std::abs(sx), ay = std::abs(sy);
    const int x0 = static_cast<int>(std::floor(x - p.width * ax)) - 1, x1 = static_cast<int>(std::ceil(x + p.width * ax)) + 1;
    const int y0 = static_cast<int>(std::floor(y - p.height * ay)) - 1, y1 = static_cast<int>(std::ceil(y + p.height * ay)) + 1;
    for (int v = std::max(0, y0); v < std::min(height, y1); ++v)
        for (int u = std::max(0, x0); u < std::min(width, x1); ++u) {
            const int px = static_cast<int>(std::floor(hx + (u + 0.5f - x) / sx));
            const int py = static_cast<int>(std::floor(hy + (v + 0.5f - y) / sy));
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
            if (p.pixels[py * p.pitch + px * 4 + 3] > 0) on(u, v);
        }
    UnlockImage(im, 0);
}

// Every story, on a farm with nothing built and with all sixteen buildings:
// where the scene places its calf, hen and chicks, no visible pixel of an
// animal falls on a visible pixel of a building, nor behind the text field
// where it comes to rest, at each width. (An animal that sets off walking
// drifts down the scene as it goes and may pass behind the field later:
// where it stands at first is what the scene chooses.)
TEST_F(StoryScreenTest, TheStoryAnimalsStandClearOfEveryBuilding)
{
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        if (!to_story1(w, 768)) GTEST_SKIP() << "no generated data";
        for (int built : {0, 1}) {
            for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = built ? 50 : 0;
            for (int a = 1; a <= 4; ++a) {
                SCOPED_TRACE(std::to_string(built ? 16 : 0) + " buildings, story " + std::to_string(a));
                fadeout(story, a, 0);
                frames(18);
                ASSERT_EQ(show, story);
                ASSERT_EQ(dialog, 1) << "the scene's first frame";
                std::vector<int> screen(static_cast<size_t>(width) * height, 0);
                std::vector<char> field(static_cast<size_t>(width) * height, 0);
                ASSERT_TRUE(ddstorytextfield);
                cover(ddstorytextfield, static_cast<float>(stx()), static_cast<float>(height - 65), 1, 1,
                      [&](int u, int v) { field[static_cast<size_t>(v) * width + u] = 1; });
                int standing = 0;
                for (int e = 1; e <= 16; ++e) {
                    if (playerbg0elrun[1][e] <= 1) continue;
                    ASSERT_TRUE(ddbg0element[bg0z[e]]) << e;
                    cover(ddbg0element[bg0z[e]], static_cast<float>(bg0elzx[e]), static_cast<float>(bg0elzy[e]), 1,
                          1, [&](int u, int v) { screen[static_cast<size_t>(v) * width + u] = e; });
                    ++standing;
                }
                EXPECT_EQ(standing, built ? 16 : 0);
                // Each animal in every picture it shows where it stands, eating
                // or setting off (rows 1 and 2), facing the way it was placed.
                int animals = 0;
                for (int i = 1; i <= maxanimal; ++i) {
                    if (animal[i] == 0) continue;
                    ++animals;
                    ASSERT_TRUE(animalpicture(i)) << "animal " << i << " of kind " << animal[i];
                    const int k = animal[i];
                    const float sc = animalscale(animaly[i]);
                    int pictures = 0;
                    for (int row = 1; row <= 2; ++row)
                        for (int f = 1; f <= 5; ++f) {
                            if (!ddanimal[k][row][f]) continue;
                            ++pictures;
                            int shared = 0, under = 0, hidden = 0;
                            cover(ddanimal[k][row][f], animalx[i], animaly[i], static_cast<float>(animaldir[i]) * sc, sc,
                                  [&](int u, int v) {
                                      const int e = screen[static_cast<size_t>(v) * width + u];
                                      if (e) ++shared, under = e;
                                      hidden += field[static_cast<size_t>(v) * width + u];
                                  });
                            EXPECT_EQ(hidden, 0) << "kind " << k << " (row " << row << ", frame " << f << ") at ("
                                                 << animalx[i] << ", " << animaly[i] << ") stands behind the text field";
                            EXPECT_EQ(shared, 0) << "kind " << k << " (row " << row << ", frame " << f << ") at ("
                                                 << animalx[i] << ", " << animaly[i] << ") stands on building "
                                                 << under << " (" << shared << " pixels)";
                        }
                    EXPECT_GE(pictures, 4) << k;
                }
                EXPECT_EQ(animals, 5);
            }
        }
        TearDown();
        SetUp();
    }
}

// The speech tail, as the scene draws it for the farmer of every dialog of
// every story at each width: the whole tail and its outline inside its
// picture (no edge cut straight), its base under the text field's top rim,
// and its tip just below the farmer's boots, under one of them; and the
// farmer stands whole above the field.
TEST_F(StoryScreenTest, TheSpeechTailPointsAtTheFarmerWhole)
{
    if (!to_story1()) GTEST_SKIP() << "no generated data";
    const std::string dir = std::string(TILLBROOK_BUILD_DIR) + "/data/story/";
    TImage tail = LoadImage(dir + "arrow.png");
    TImage field = LoadImage(dir + "storytextfield.png");
    ASSERT_TRUE(tail);
    ASSERT_TRUE(field);
    // The first and last visible rows of a picture, and the visible
    // columns of the given rows.
    struct Rows {
        int top = -1, bottom = -1;
    };
    auto rows = [](const TPixmap& p) {
        Rows r;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.pixels[y * p.pitch + x * 4 + 3] > 0) {
                    if (r.top < 0) r.top = y;
                    r.bottom = y;
                }
        return r;
    };
    TPixmap t = LockImage(tail, 0, 1, 0);
    for (int x = 0; x < t.width; ++x)
        for (int y : {0, t.height - 1}) ASSERT_EQ(t.pixels[y * t.pitch + x * 4 + 3], 0) << "tail cut at x " << x;
    for (int y = 0; y < t.height; ++y)
        for (int x : {0, t.width - 1}) ASSERT_EQ(t.pixels[y * t.pitch + x * 4 + 3], 0) << "tail cut at y " << y;
    const Rows tr = rows(t);
    ASSERT_GE(tr.top, 0);
    int tipx = 0;
    while (t.pixels[tr.top * t.pitch + tipx * 4 + 3] == 0) ++tipx;
    UnlockImage(tail, 0);
    TPixmap f = LockImage(field, 0, 1, 0);
    const int fieldtop = rows(f).top;
    UnlockImage(field, 0);

    int farmers = 0;
    for (int a = 1; a <= 4; ++a) {
        preparestory(a);
        for (int i = 1; i <= lastdialog; ++i) {
            const int j = dialogzeiger[i];
            if (per[i] != u"farmer" || showx[j][i] <= -999) continue;
            ++farmers;
            TImage farmer = LoadImage(dir + "farmer" + std::to_string(showstate[j][i]) + ".png");
            ASSERT_TRUE(farmer) << showstate[j][i];
            TPixmap fp = LockImage(farmer, 0, 1, 0);
            const Rows fr = rows(fp);
            for (int w : {1366, 1280, 1024}) {
                SCOPED_TRACE("story " + std::to_string(a) + ", dialog " + std::to_string(i) + ", width " +
                             std::to_string(w));
                const int hw = w / 2, stx = w == 1024 ? hw + 85 : hw, sy = 768 - 65;
                const int talker = hw + showx[j][i];
                ASSERT_TRUE(talker < hw - 300 || talker > hw + 300) << "no tail between the bounds";
                const int side = talker > hw + 300 ? 1 : -1;   // the tail is mirrored for the right
                const int ax = stx + side * 70, ay = sy - 83;
                const int tx = ax - side * (tipx - t.width / 2), ty = ay + tr.top - t.height / 2;
                const int ybase = ay + tr.bottom - t.height / 2;
                EXPECT_GT(ybase, sy - f.height / 2 + fieldtop) << "the tail's base shows above the field";
                // The farmer's picture, centred at his place.
                const int fx0 = talker - fp.width / 2, fy0 = showy[j][i] - fp.height / 2;
                const int soles = fy0 + fr.bottom;
                EXPECT_LT(soles, sy - f.height / 2 + fieldtop) << "the farmer's boots are behind the text field";
                EXPECT_GT(ty, soles) << "the tip reaches into the farmer";
                EXPECT_LE(ty, soles + 12) << "the tip stops short of the farmer";
                int boot = 0;
                for (int y = fr.bottom - 12; y <= fr.bottom; ++y)
                    if (tx - fx0 >= 0 && tx - fx0 < fp.width && fp.pixels[y * fp.pitch + (tx - fx0) * 4 + 3] > 0) ++boot;
                EXPECT_GT(boot, 0) << "the tip at x " << tx << " is not under the farmer (" << fx0 << ".."
                                   << fx0 + fp.width << ")";
            }
            UnlockImage(farmer, 0);
        }
    }
    EXPECT_GE(farmers, 8);
}

// Stories 2, 3 and 4 play from their scripts and are skipped the same way.
TEST_F(StoryScreenTest, EveryStoryPlaysFromItsScript)
{
    if (!to_story1()) GTEST_SKIP() << "no generated data";
    for (int n : {2, 3, 4}) {
        fadeout(story, n, 0);
        frames(18);
        ASSERT_EQ(show, story) << n;
        EXPECT_GE(lastdialog, 3) << n;
        EXPECT_FALSE(person[1].empty()) << n;
        frames(100);
        EXPECT_GE(dialog, 1) << n;
        EXPECT_EQ(stfy, height - 65) << n;
    }
}

// The window's close box over a story scene opens the quit popup, which
// then takes the buttons: the story's skip, map button and continue link do
// nothing under it, and the story stands still, neither moving on to its next
// dialog nor counting on to its end and its fade to the level. Stay and
// Escape give the story back where it stood and it goes on; Quit ends the
// program. Every story from the start of its own level, the popup answered
// by each in turn; two stories are closed on their last dialog with its
// continue link up, a few frames before it ends, the other two halfway
// through the count to their end. Drawing is left out: only what the frames
// work out is looked at.
TEST_F(StoryScreenTest, TheQuitPopupOverAStoryTakesTheButtonsAndHoldsTheStory)
{
    const struct {
        int story, level;
        bool inend;   // closed while counting to the end, else on the last dialog
    } stories[] = {{1, 1, false}, {2, 11, true}, {3, 21, false}, {4, 117, true}};
    enum Answer { stay, escape, quit };
    const char* const names[] = {"Stay", "Escape", "Quit"};
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) GTEST_SKIP() << "no generated data";
    for (const auto& st : stories) {
        SCOPED_TRACE("story " + std::to_string(st.story));
        release_frame_objects();
        PlatformConfig c = config(1366, 768);
        c.base_dir = build;
        c.no_drawing = true;
        ASSERT_TRUE(startgame(c));
        playlevel(st.level);
        frames(17);
        ASSERT_EQ(show, story);
        ASSERT_EQ(fadeparam1, st.story);

        // Through the dialogs by the continue link, up to the last one.
        for (int i = 0; i < 3000 && dialog < lastdialog; ++i) {
            if (dialogrun > 50 && dialogrun < dialogdelay[dialog] - 5)
                click_continue();
            else
                oneframe();
        }
        ASSERT_EQ(dialog, lastdialog);
        frames(51 - dialogrun);
        click_continue();
        ASSERT_EQ(dialogrun, dialogdelay[dialog] - 5);
        if (st.inend) {
            for (int i = 0; i < 100 && storyend < 50; ++i) oneframe();
            ASSERT_EQ(storyend, 50);
        }

        for (Answer answer : {stay, escape, quit}) {
            SCOPED_TRACE(names[answer]);
            const int d = dialog, ran = dialogrun, typed = textbeeper, end = storyend;
            InjectClose();
            oneframe();
            ASSERT_EQ(ingameshow, popquit);
            EXPECT_EQ(layer, 2);
            frames(16);
            if (!st.inend) click_continue();
            click_at(80, height - 30);   // the map button
            click_at(skipx(), skipy());
            frames(110);   // past the dialog's end and the count that follows it
            EXPECT_EQ(fade, in) << "no fade begun under the popup";
            EXPECT_EQ(ingameshow, popquit);
            EXPECT_EQ(dialog, d);
            EXPECT_EQ(dialogrun, ran);
            EXPECT_EQ(textbeeper, typed);
            EXPECT_EQ(storyend, end);

            if (answer == quit) {
                click_at(hwidth + 82, hheight + 173);
                for (int i = 0; i < 30 && close_ == 0; ++i) oneframe();
                EXPECT_EQ(close_, 1) << "the program ends";
                EXPECT_EQ(fadeshow, exxx);
                EXPECT_EQ(show, story);
                break;
            }
            if (answer == stay) {
                click_at(hwidth - 82, hheight + 173);
            } else {
                InjectKey(27, true);
                oneframe();
                InjectKey(27, false);
            }
            for (int i = 0; i < 20 && ingame > 0; ++i) oneframe();
            ASSERT_EQ(ingame, 0) << "the popup has gone";
            EXPECT_EQ(show, story);
            EXPECT_EQ(dialog, d) << "the story stands where it stood";
            EXPECT_EQ(dialogrun, ran);
            EXPECT_EQ(storyend, end);
            oneframe();
            EXPECT_EQ(layer, 1);
            EXPECT_EQ(ingameshow, 0);
            EXPECT_EQ(st.inend ? storyend : dialogrun, (st.inend ? end : ran) + 1) << "and goes on";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
