// Every file the game reads from its data folder, at start-up and on
// entering each screen, is listed in the data manifest, so the generator is
// told to make everything the game needs. The game's paths are all spelled
// datapath + "folder/file"; the check compares them in that one spelling.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/frame_support.h"

namespace {

std::vector<std::string> reads;
void record_read(const std::string& path) { reads.push_back(path); }

std::string lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::set<std::string> manifest_paths()
{
    std::set<std::string> out;
    std::ifstream in(std::string(TILLBROOK_SOURCE_DIR) + "/tools/datagen/manifest.txt");
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        out.insert(lower(l));
    }
    return out;
}

using DataManifestTest = GameOnDataTest;

TEST_F(DataManifestTest, EveryFileTheScreensReadIsInTheManifest)
{
    reads.clear();
    SetReadHook(record_read);
    if (!start_on_data()) {
        SetReadHook(nullptr);
        GTEST_SKIP() << "no generated data";
    }
    frames(20);   // the first intro page
    struct Visit {
        int screen, param;
    };
    // Each screen entered through its fade (the loading screen and a story
    // scene may move on by themselves).
    for (const Visit v : {Visit{loadd, 0}, Visit{menu, 0}}) {
        fadeout(v.screen, v.param, 0);
        frames(40);
    }
    playlevel(3);
    frames(80);
    EXPECT_EQ(show, game);
    for (const Visit v : {Visit{adventuremap, 0}, Visit{trophyroom, 0}, Visit{story, 1}, Visit{menu, 0}}) {
        fadeout(v.screen, v.param, 0);
        frames(40);
    }
    SetReadHook(nullptr);

    const std::set<std::string> listed = manifest_paths();
    ASSERT_GT(listed.size(), 500u);
    int data_reads = 0;
    std::set<std::string> missing;
    for (const std::string& p : reads) {
        if (lower(p).rfind("data", 0) != 0) continue;   // the per-user folder, the icon
        ++data_reads;
        EXPECT_EQ(p.find('\\'), std::string::npos) << p << ": one spelling, datapath + \"folder/file\"";
        if (!listed.count(lower(p))) missing.insert(p);
    }
    EXPECT_GT(data_reads, 300);
    std::string all;
    for (const auto& m : missing) all += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << "read but not in tools/datagen/manifest.txt:\n" << all;
}

}  // namespace
