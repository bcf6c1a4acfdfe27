// Every customer whole on the screen. The parts of the generated pictures
// that show are measured through the game's picture loader, and every
// generated board file is checked at every display the game offers with the
// game's own placement (match3/orderbox.h): any of a board's customers, and
// the mole where it comes, may stand at any of its spots, so each spot must
// hold each of them in its order pose, pulsing red, with every item it may
// want and its patience heart at its biggest, between the top panel and the
// bottom panel, off the power-up characters and their charge icons, off
// every cell and its frame and off the other spots' customers, and with its
// feet on the meadow. The runner's --state reports the boxes of the orders
// shown, and a played level keeps them in the play area.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "farm/animal.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/orders.h"
#include "support/frame_support.h"
#include "support/headless_platform.h"

namespace {

const std::string kData = std::string(TILLBROOK_BUILD_DIR) + "/data/";

// Every board file of every level with its level, below the data folder: three boards for a
// stage's levels 1 to 6, one for the rest.
std::vector<std::pair<int, std::string>> board_names()
{
    std::vector<std::pair<int, std::string>> names;
    for (int level = 1; level <= 120; ++level)
        for (int board = 1; board <= ((level % 10 >= 1 && level % 10 <= 6) ? 3 : 1); ++board) {
            char name[40];
            std::snprintf(name, sizeof name, "levelz/board-%03d-%d.lvl", level, board);
            names.emplace_back(level, name);
        }
    return names;
}

// The displays the game offers a board on: the three fullscreen widths and
// the window, an 800 x 600 window that shows a 1024 x 768 virtual screen.
struct Display {
    const char* name;
    int width, height;
};
const Display kDisplays[] = {{"1366 x 768", 1366, 768},
                             {"1280 x 768", 1280, 768},
                             {"1024 x 768", 1024, 768},
                             {"the window", 1024, 768}};

struct Customer {
    int kind;
    const char* word;
    int rows;   // picture rows 1..rows drawn for an order (the order pose is row 3, the mole digs in 1 and 2)
};
const Customer kCustomers[] = {{sheep, "sheep", 3}, {lamb, "lamb", 3},         {cow, "cow", 3},
                               {calf, "calf", 3},   {goat, "goat", 3},         {goatling, "goatling", 3},
                               {horse, "horse", 3}, {foal, "foal", 3},         {pig, "pig", 3},
                               {piglet, "piglet", 3}, {hen, "hen", 3},         {chick, "chick", 3},
                               {mole, "mole", 2}};

PictureExtent unite(const PictureExtent& a, const PictureExtent& b)
{
    if (a.x1 < a.x0) return b;
    if (b.x1 < b.x0) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What the game draws, measured from the generated files.
struct Measured {
    PictureExtent animal[31];   // over every frame a customer may show
    int poseheight[31] = {0};   // height of its first order-pose picture (places the heart), 0 none
    PictureExtent item = noextent, icon = noextent, heart = noextent;
    PictureExtent pu[5];
    int toppanelh[3] = {0, 0, 0};   // by width 1366, 1280, 1024
};

PictureExtent centred_extent(const std::string& path, int* height = nullptr)
{
    TImage im = LoadImage(path);
    if (!im) return noextent;
    MidHandleImage(im);
    if (height) *height = ImageHeight(im);
    return pictureextent(im);
}

Measured measure()
{
    Measured m;
    for (PictureExtent& e : m.animal) e = noextent;
    for (const Customer& c : kCustomers) {
        // The customer's frames: the order pose, or the mole's two rows.
        int first = c.rows == 3 ? 3 : 1;
        for (int row = first; row <= c.rows; ++row)
            for (int f = 1; f <= 5; ++f) {
                std::string path = kData + "animals/" + c.word + std::to_string(row) + "-" + std::to_string(f) + ".png";
                if (!std::filesystem::exists(path)) continue;
                int h = 0;
                m.animal[c.kind] = unite(m.animal[c.kind], centred_extent(path, &h));
                if (row == 3 && f == 1) m.poseheight[c.kind] = h;
            }
    }
    for (int k : {1, 2, 3, 5, 11}) m.item = unite(m.item, centred_extent(kData + "match3/item-" + std::to_string(k) + ".png"));
    for (int k = 13; k <= 16; ++k) m.icon = unite(m.icon, centred_extent(kData + "match3/item-" + std::to_string(k) + ".png"));
    m.heart = centred_extent(kData + "game/heart.png");
    const char* names[5] = {"", "dog", "cat", "cock", "pig"};
    for (int n = 1; n <= 4; ++n) {
        m.pu[n] = noextent;
        for (int row = 1; row <= 2; ++row)
            for (int f = 1; f <= 9; ++f) {
                std::string path = kData + "characters/pu-" + names[n] + std::to_string(row) + "-" + std::to_string(f) + ".png";
                if (!std::filesystem::exists(path)) continue;
                TImage im = LoadImage(path);
                if (!im) continue;
                SetImageHandle(im, ImageWidth(im) / 2.0f, static_cast<float>(ImageHeight(im)));
                m.pu[n] = unite(m.pu[n], pictureextent(im));
            }
    }
    const int widths[3] = {1366, 1280, 1024};
    for (int i = 0; i < 3; ++i) {
        TImage im = LoadImage(kData + "game/game-ui-up-" + std::to_string(widths[i]) + ".png");
        m.toppanelh[i] = im ? ImageHeight(im) : 0;
    }
    m.pu[0] = noextent;
    return m;
}

int panel_index(int width) { return width == 1366 ? 0 : width == 1280 ? 1 : 2; }

float spot_x(int c, int width) { return static_cast<float>(c * 48 + m3ox_for_width(width)); }
float spot_y(int r) { return static_cast<float>(r * 48 + 10); }

// The customer's picture at the spot in column c, pulsing red.
OrderLook picture_look(const Measured& m, int kind, int c, int width)
{
    OrderLook look;
    look.animal = m.animal[kind];
    look.mirrored = spot_x(c, width) < width / 2;
    look.pulse = dangerscale;
    return look;
}

// The most a customer of this kind covers at the spot (c, r).
OrderBox customer_box(const Measured& m, int kind, int c, int r, int width)
{
    OrderLook look = picture_look(m, kind, c, width);
    look.size = ordersize(kind, false, false, false);
    for (int k = 1; k <= look.size; ++k) look.item[k] = m.item;
    if (kind != mole) {
        look.heart = m.heart;
        look.heartlift = m.poseheight[kind] > 0 ? m.poseheight[kind] / 2 : 30;
        look.heartsc = heartscalemax;
    }
    return orderbox(spot_x(c, width), spot_y(r), look);
}

// The customer's picture alone at the spot (c, r).
OrderBox picture_box(const Measured& m, int kind, int c, int r, int width)
{
    return orderbox(spot_x(c, width), spot_y(r), picture_look(m, kind, c, width));
}

std::string box_text(const OrderBox& b)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.1f, %.1f, %.1f, %.1f]", b.x0, b.y0, b.x1, b.y1);
    return buf;
}

class BoardOrderBoxes : public HeadlessOnData {};

TEST_F(BoardOrderBoxes, EveryCustomerOfEveryBoardShowsWholeAtEveryDisplay)
{
    const Measured m = measure();
    for (const Customer& c : kCustomers) ASSERT_LE(m.animal[c.kind].x0, m.animal[c.kind].x1) << c.word << " shows nothing";
    ASSERT_LE(m.item.x0, m.item.x1);
    ASSERT_LE(m.heart.x0, m.heart.x1);

    int files = 0, spots = 0;
    for (const auto& [level, name] : board_names()) {
        int F[boardfileints];
        ASSERT_TRUE(readboardints(kData + name, F)) << name;
        ++files;
        const int set = F[0];
        auto at = [&](int col, int row) { return (col == 1 && row == 1) ? -1 : F[(row - 1) * 20 + col - 1]; };
        std::vector<int> sc, sr, customers;
        for (int row = 1; row <= 15; ++row)
            for (int col = 1; col <= 20; ++col)
                if (at(col, row) >= 100) {
                    sc.push_back(col);
                    sr.push_back(row);
                    customers.push_back(at(col, row) - 100);
                }
        // The mole comes from level 11 on, on every set but 12.
        if (level >= 11 && set != 12) customers.push_back(mole);
        spots += static_cast<int>(sc.size());

        for (const Display& d : kDisplays) {
            PlayArea area = playarea(d.width, d.height, m.toppanelh[panel_index(d.width)], m.pu, m.icon);
            std::vector<OrderBox> room(sc.size(), OrderBox{1, 1, 0, 0});
            for (size_t i = 0; i < sc.size(); ++i) {
                const std::string where = std::string(name) + " at " + d.name + ", spot at column " +
                                          std::to_string(sc[i]) + ", row " + std::to_string(sr[i]);
                for (int k : customers) {
                    OrderBox b = customer_box(m, k, sc[i], sr[i], d.width);
                    room[i] = boxunion(room[i], b);
                    const char* problem = playareaproblem(b, area);
                    EXPECT_EQ(problem, nullptr) << where << ": customer kind " << k << " " << box_text(b) << " lies "
                                                << (problem ? problem : "");
                    float feet = animalfeet(static_cast<float>(sr[i] * 48 + 10), m.animal[k]);
                    EXPECT_GE(feet, meadowtop) << where << ": customer kind " << k << " stands in the sky";
                    for (int row = 2; row <= 15; ++row)
                        for (int col = 2; col <= 20; ++col) {
                            int v = at(col, row);
                            if (v < 0 || v > 97) continue;
                            EXPECT_FALSE(boxesoverlap(b, cellframebox(col * 48, row * 48 - 20, d.width)))
                                << where << ": customer kind " << k << " " << box_text(b) << " covers the cell at column "
                                << col << ", row " << row << " or its frame";
                        }
                }
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(boxesoverlap(room[i], room[j]))
                        << where << ": its customers " << box_text(room[i]) << " stand on those of the spot at column "
                        << sc[j] << ", row " << sr[j] << " " << box_text(room[j]);
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_EQ(files, 264);
    EXPECT_GT(spots, 264);
}

#ifdef TILLBROOK_DATAGEN
// A landmark of a stage picture (a tree, the snowman, a hay roll...), as the
// data generator measures it from its drawing: the picture's opaque part of
// it, in the pixels of the picture `width` wide, ends included.
struct Landmark {
    int set, width, x0, y0, x1, y1;
    std::string name;
};

std::vector<Landmark> landmarks()
{
    std::vector<Landmark> all;
    const std::string cmd = std::string("'") + TILLBROOK_DATAGEN + "' --landmarks";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return all;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        Landmark l;
        char name[64] = "";
        if (std::sscanf(line, "%d %d %d %d %d %d %63[^\n]", &l.set, &l.width, &l.x0, &l.y0, &l.x1, &l.y1, name) == 7) {
            l.name = name;
            all.push_back(l);
        }
    }
    pclose(p);
    return all;
}

// No customer drawn over a landmark of the background that stands nearer
// than itself (its foot lower on the screen than the customer's feet): the
// game draws the customers over the background, so a goat over the snowman
// in front of it seems to stand on the snowman, with its order on its belly,
// and a sheep over the apple tree its carrots on the trunk. Nor in front of
// one farther off whose top shows above the customer's own: a pumpkin peeking
// out above a goat seems to sit on its back, a pine to grow out of a horse.
// The landmarks lie
// where the game draws the stage picture, centred on the screen: the wide
// picture at 1366 and 1280, the narrow one at 1024 and in the window.
TEST_F(BoardOrderBoxes, NoCustomerStandsOverALandmarkOfItsBackground)
{
    const Measured m = measure();
    const std::vector<Landmark> marks = landmarks();
    // The landmarks the boards were once made without: level 117's snowman,
    // the hay field's rolls, the orchard's apple trees.
    auto has = [&](int set, int width, const std::string& name) {
        for (const Landmark& l : marks)
            if (l.set == set && l.width == width && l.name == name) return true;
        return false;
    };
    for (int w : {1366, 1024}) {
        EXPECT_TRUE(has(12, w, "snowman")) << w;
        EXPECT_TRUE(has(11, w, "hay roll")) << w;
        EXPECT_TRUE(has(1, w, "tree")) << w;
    }
    // Each lies on its picture, over ground that the picture draws.
    for (const Landmark& l : marks) {
        ASSERT_TRUE(l.x0 >= 0 && l.x1 < l.width && l.x0 <= l.x1 && l.y0 >= 0 && l.y1 < 768 && l.y0 <= l.y1)
            << l.name << " on set " << l.set;
    }

    // Where the game draws the stage picture of each set at each width: its
    // centre on the screen's centre.
    float dx[13][4];
    for (int set = 1; set <= 12; ++set)
        for (int i = 0; i < 4; ++i) {
            const int pw = kDisplays[i].width >= 1280 ? 1366 : 1024;
            TImage pic = LoadImage(kData + "bg/bg" + std::to_string(set) + "/1-" + std::to_string(pw) + ".png");
            ASSERT_TRUE(pic) << set << " " << pw;
            dx[set][i] = static_cast<float>(kDisplays[i].width / 2 - ImageWidth(pic) / 2);
        }

    int files = 0, checked = 0;
    for (const auto& [level, name] : board_names()) {
        int F[boardfileints];
        ASSERT_TRUE(readboardints(kData + name, F)) << name;
        ++files;
        const int set = F[0];
        ASSERT_TRUE(set >= 1 && set <= 12) << name;
        std::vector<int> sc, sr, customers;
        for (int row = 1; row <= 15; ++row)
            for (int col = 1; col <= 20; ++col) {
                int v = (col == 1 && row == 1) ? -1 : F[(row - 1) * 20 + col - 1];
                if (v >= 100) {
                    sc.push_back(col);
                    sr.push_back(row);
                    customers.push_back(v - 100);
                }
            }
        if (level >= 11 && set != 12) customers.push_back(mole);
        for (int di = 0; di < 4; ++di) {
            const Display& d = kDisplays[di];
            const int pw = d.width >= 1280 ? 1366 : 1024;
            for (size_t i = 0; i < sc.size(); ++i)
                for (int k : customers) {
                    OrderBox b = customer_box(m, k, sc[i], sr[i], d.width);
                    float feet = animalfeet(static_cast<float>(sr[i] * 48 + 10), m.animal[k]);
                    for (const Landmark& l : marks) {
                        if (l.set != set || l.width != pw) continue;
                        ++checked;
                        OrderBox lb{l.x0 + dx[set][di], static_cast<float>(l.y0), l.x1 + 1 + dx[set][di],
                                    static_cast<float>(l.y1 + 1)};
                        if (static_cast<float>(l.y1 + 1) <= feet) {
                            // Farther off: the customer stands in front of it.
                            OrderBox pic = picture_box(m, k, sc[i], sr[i], d.width);
                            EXPECT_FALSE(static_cast<float>(l.y0) < pic.y0 && boxesoverlap(pic, lb))
                                << name << " at " << d.name << ", spot at column " << sc[i] << ", row " << sr[i]
                                << ": the top of the " << l.name << " " << box_text(lb)
                                << " shows above customer kind " << k << " " << box_text(pic);
                            continue;
                        }
                        EXPECT_FALSE(boxesoverlap(b, lb))
                            << name << " at " << d.name << ", spot at column " << sc[i] << ", row " << sr[i]
                            << ": customer kind " << k << " " << box_text(b) << " stands over the " << l.name << " "
                            << box_text(lb);
                    }
                }
        }
        if (HasFailure()) return;
    }
    EXPECT_EQ(files, 264);
    EXPECT_GT(checked, 264 * 4);
}
#endif

// The power-up characters stand in the bottom corners of the game screen,
// their charge icons stacked beside them; a landmark of the stage picture
// there would peek out behind them (a watering can behind the dog, a tree
// crown over the pig's head) or seem to carry them (the pig on a hay roll).
// So no landmark of a picture that a board plays on, the low ones (rocks,
// mushrooms) among them, reaches into the box round a side's characters and
// their icons at any display; the landmarks are those the generator lists
// (review/stage-pieces.txt: set, picture width, box, name).
TEST_F(BoardOrderBoxes, NoLandmarkStandsInThePowerUpCharactersCorners)
{
    const Measured m = measure();
    for (int n = 1; n <= 4; ++n) ASSERT_LE(m.pu[n].x0, m.pu[n].x1) << "power-up " << n << " shows nothing";
    std::set<int> sets;
    for (const auto& [level, name] : board_names()) {
        int F[boardfileints];
        ASSERT_TRUE(readboardints(kData + name, F)) << name;
        sets.insert(F[0]);
    }
    std::ifstream f(std::string(TILLBROOK_BUILD_DIR) + "/review/stage-pieces.txt");
    ASSERT_TRUE(f.good()) << "the generator wrote no list of landmarks";
    int set = 0, pw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, checked = 0;
    std::string name;
    while (f >> set >> pw >> x0 >> y0 >> x1 >> y1 && std::getline(f, name)) {
        if (!sets.count(set)) continue;
        for (const Display& d : kDisplays) {
            if ((d.width >= 1280 ? 1366 : 1024) != pw) continue;
            const float dx = static_cast<float>(d.width / 2 - pw / 2);
            const OrderBox lb{x0 + dx, static_cast<float>(y0), x1 + 1 + dx, static_cast<float>(y1 + 1)};
            const PlayArea area = playarea(d.width, d.height, m.toppanelh[panel_index(d.width)], m.pu, m.icon);
            OrderBox corner[2] = {{1, 1, 0, 0}, {1, 1, 0, 0}};
            for (int i = 0; i < area.nblocked; ++i) {
                OrderBox& c = corner[area.blocked[i].x0 < d.width / 2 ? 0 : 1];
                c = boxunion(c, area.blocked[i]);
            }
            ++checked;
            for (const OrderBox& c : corner)
                EXPECT_FALSE(boxesoverlap(lb, c)) << "set " << set << ", the" << name << " " << box_text(lb) << " at "
                                                  << d.name << " lies in the power-up corner " << box_text(c);
        }
    }
    EXPECT_GT(checked, 4 * static_cast<int>(sets.size()));
}

// The meadow line holds for the pictures: every stage picture behind a board
// is solid at every column from it down, so feet at or below it stand on
// the ground, never in the sky.
TEST_F(BoardOrderBoxes, TheStagePicturesAreGroundFromTheMeadowLineDown)
{
    for (int set = 1; set <= 12; ++set)
        for (int w : {1366, 1024}) {
            const std::string path = kData + "bg/bg" + std::to_string(set) + "/1-" + std::to_string(w) + ".png";
            TImage im = LoadImage(path);
            ASSERT_TRUE(im) << path;
            TPixmap p = LockImage(im, 0, 1, 0);
            int sky = 0;
            for (int x = 0; x < p.width; ++x)
                for (int y = static_cast<int>(meadowtop); y < p.height; ++y)
                    if (p.pixels[y * p.pitch + x * 4 + 3] == 0) ++sky;
            EXPECT_EQ(sky, 0) << path << ": sky shows through below y " << meadowtop;
        }
}

// The numbers of the "orderboxes" array of the runner's state.
std::vector<std::vector<int>> order_boxes(const std::string& state)
{
    std::vector<std::vector<int>> boxes;
    size_t at = state.find("\"orderboxes\": [");
    if (at == std::string::npos) return boxes;
    const char* s = state.c_str() + at + 15;
    while (*s == ' ' || *s == ',') ++s;
    while (*s == '[') {
        std::vector<int> b;
        ++s;
        for (int i = 0; i < 4; ++i) {
            char* end = nullptr;
            b.push_back(static_cast<int>(std::strtol(s, &end, 10)));
            s = end;
            while (*s == ',' || *s == ' ') ++s;
        }
        if (*s == ']') ++s;
        boxes.push_back(b);
        while (*s == ' ' || *s == ',') ++s;
    }
    return boxes;
}

TEST_F(BoardOrderBoxes, TheRunnersStateGivesTheBoxesOfTheOrdersShownInThePlayArea)
{
    const Measured m = measure();
    const std::string tmp = make_temp_dir();
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", tmp + "/data");
    // Level 35 at 1024 wide: sheep and lambs on both sides of a wide board
    // and below it.
    RunResult r = run_headless(tmp, tmp + "/xdg", "--seed 1 --level 35 --autoplay --frames 700 --display 1024x768");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    ASSERT_EQ(state_value(r.state, "show"), 12);
    std::vector<std::vector<int>> boxes = order_boxes(r.state);
    ASSERT_GE(boxes.size(), 2u) << r.state;
    EXPECT_LE(static_cast<double>(boxes.size()), state_value(r.state, "orders"));
    PlayArea area = playarea(1024, 768, m.toppanelh[2], m.pu, m.icon);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::vector<int>& b = boxes[i];
        ASSERT_EQ(b.size(), 4u);
        EXPECT_LT(b[0], b[2]);
        EXPECT_LT(b[1], b[3]);
        // Whole pixels taken outward: a pixel more each way than the drawn box.
        OrderBox inner{b[0] + 1.0f, b[1] + 1.0f, b[2] - 1.0f, b[3] - 1.0f};
        EXPECT_EQ(playareaproblem(inner, area), nullptr) << box_text(inner);
        for (size_t j = 0; j < i; ++j) {
            OrderBox other{boxes[j][0] + 1.0f, boxes[j][1] + 1.0f, boxes[j][2] - 1.0f, boxes[j][3] - 1.0f};
            EXPECT_FALSE(boxesoverlap(inner, other)) << box_text(inner) << " and " << box_text(other);
        }
    }
    std::filesystem::remove_all(tmp);
}

}  // namespace
