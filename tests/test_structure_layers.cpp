// The layer rule holds on the whole source tree, and the check really fails,
// naming the file and the include, when a lower layer reaches up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/files.h"
#include "support/layers.h"

namespace fs = std::filesystem;

TEST(Layers, NoFileOfSrcIncludesAHigherLayer)
{
    // layerviolations returns one message per offending file; they are joined so a failure lists
    // them all.
    const auto v = layerviolations(fs::path(TILLBROOK_SOURCE_DIR) / "src");
    std::string all;
    for (const auto& s : v) all += s + "\n";
    EXPECT_TRUE(v.empty()) << all;
}

TEST(Layers, APlantedIncludeUpwardIsNamed)
{
    const std::string root = make_temp_dir("layers");
    ASSERT_FALSE(root.empty());
    const fs::path src = fs::path(root) / "src";
    fs::copy(fs::path(TILLBROOK_SOURCE_DIR) / "src", src, fs::copy_options::recursive);
    // The untouched copy must already pass, so every message found later comes from the planted
    // line.
    ASSERT_TRUE(layerviolations(src).empty());

    struct Plant {
        const char* file;
        const char* include;
        const char* expected;
    };
    const Plant plants[] = {
        {"frame/fader.cpp", "frontend/menu.h", "frame/fader.cpp: includes \"frontend/menu.h\" (layer 3 above layer 1)"},
        {"text/fonter.h", "match3/game.h", "text/fonter.h: includes \"match3/game.h\" (layer 2 above layer 1)"},
        {"platform/i_video.cpp", "frame/drawings.h",
         "platform/i_video.cpp: includes \"frame/drawings.h\" (layer 1 above layer 0)"},
        {"farm/effects.cpp", "screens.h", "farm/effects.cpp: includes \"screens.h\" (layer 4 above layer 2)"},
        {"match3/game.cpp", "gui/widget.h", "match3/game.cpp: includes \"gui/widget.h\" of a folder that has no layer"},
    };
    // Each plant saves the file to keep, appends one include, looks for the expected message among
    // all violations, then restores the file and removes gui, so the next plant starts from a
    // clean tree.
    for (const auto& p : plants) {
        const fs::path f = src / p.file;
        const fs::path keep = fs::path(root) / "keep";
        fs::copy_file(f, keep, fs::copy_options::overwrite_existing);
        // Only the last plant's include names gui/widget.h, which gets a one-line header in a new
        // gui folder.
        if (std::string(p.include) == "gui/widget.h") {
            fs::create_directories(src / "gui");
            std::ofstream(src / "gui/widget.h") << "#pragma once\n";
        }
        std::ofstream(f, std::ios::app) << "\n#include \"" << p.include << "\"\n";
        const auto v = layerviolations(src);
        bool named = false;
        for (const auto& s : v) named = named || s == p.expected;
        EXPECT_TRUE(named) << p.file << " <- " << p.include << "; got " << (v.empty() ? "nothing" : v[0]);
        fs::copy_file(keep, f, fs::copy_options::overwrite_existing);
        fs::remove_all(src / "gui");
    }
    // A file in a folder of its own that is not a layer is named too.
    fs::create_directories(src / "extras");
    std::ofstream(src / "extras/odd.cpp") << "int odd;\n";
    const auto v = layerviolations(src);
    // With every plant undone, the unlayered extras folder must be the single violation.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], "extras/odd.cpp: folder \"extras\" has no layer");
    fs::remove_all(root);
}
