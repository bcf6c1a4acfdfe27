// Each stage plays where its island on the map stands: the generated board
// files of a stage's levels all name the background set of the stage's place,
// and the stage's name in the generated game texts tells of that place. The
// sets 2, 3 and 9 stay unplayed (the map has no preview backdrop for 2 and 9,
// and 3 read one place later is a moss code), every other set is played.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

const std::string kData = std::string(TILLBROOK_BUILD_DIR) + "/data/";

struct Stage {
    int set;
    const char* name;
};

// 1 orchard meadow, 4 pine hills, 5 vegetable garden, 6 windmill meadow,
// 7 flower and bee garden, 8 vineyard, 10 autumn wood, 11 hay field,
// 12 the edge of winter.
const Stage kStages[13] = {
    {0, ""},
    {1, "Sunny Meadow"},   {4, "Pine Hollow"},   {5, "Pumpkin Patch"}, {7, "Bee Meadow"},
    {11, "Harvest Fields"}, {6, "Windy Heights"}, {7, "Flower Garden"}, {8, "Berry Slopes"},
    {1, "Apple Orchard"},  {10, "Autumn Wood"},  {11, "Haystack Lane"}, {12, "Frosty Edge"},
};

int boards_of(int level)
{
    int m = level % 10;
    return (m == 7 || m == 8 || m == 9 || m == 0) ? 1 : 3;
}

// The background number of a board file (its first little-endian int), or -1.
int background_of(int level, int board)
{
    char name[64];
    snprintf(name, sizeof name, "levelz/board-%03d-%d.lvl", level, board);
    std::ifstream in(kData + name, std::ios::binary);
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return -1;
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24);
}

TEST(StagePlaces, EveryBoardOfAStagePlaysOnItsIslandsPlace)
{
    std::set<int> played;
    for (int level = 1; level <= 120; ++level) {
        const int stage = (level - 1) / 10 + 1;
        for (int t = 1; t <= boards_of(level); ++t) {
            const int set = background_of(level, t);
            if (set < 0) GTEST_SKIP() << "board files not generated";
            EXPECT_EQ(set, kStages[stage].set) << "level " << level << " board " << t;
            played.insert(set);
        }
    }
    EXPECT_EQ(played, (std::set<int>{1, 4, 5, 6, 7, 8, 10, 11, 12}));
}

TEST(StagePlaces, EachStageIsNamedForItsPlace)
{
    std::ifstream in(kData + "texts/gametexts.txt");
    if (!in) GTEST_SKIP() << "texts not generated";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int stage = 1; stage <= 12; ++stage) {
        std::string key = "stage " + std::to_string(stage);
        key.resize(13, ' ');
        EXPECT_NE(text.find(key + kStages[stage].name + "\r\n"), std::string::npos) << key << kStages[stage].name;
    }
}

}  // namespace
