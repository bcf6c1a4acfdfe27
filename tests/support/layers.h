// The layer rule of src/: each folder is a layer, and a file may include
// only headers of its own layer or of a lower one, so that a low file reads
// without the layers above it. The game is still one library and the low
// layers do not build alone: state of a higher layer that a lower one reads,
// and the few calls that must go up, are declared in the low state headers
// (frame/framestat.h, match3/playstat.h) and defined by their owners above;
// running a screen or a popup body goes by number through the tables of the
// wiring file.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Layer of each folder below src/, lowest first; files directly in src/ (the
// wiring file and the mains) are the top layer.
inline int srclayer(const std::string& folder)
{
    static const std::map<std::string, int> layers = {
        {"platform", 0}, {"frame", 1}, {"text", 1}, {"match3", 2}, {"farm", 2}, {"frontend", 3}, {"", 4}};
    auto it = layers.find(folder);
    return it == layers.end() ? -1 : it->second;
}

// The folder part of a path relative to src/ ("frame/fader.h" -> "frame").
inline std::string srcfolder(const std::string& rel)
{
    auto slash = rel.find('/');
    return slash == std::string::npos ? "" : rel.substr(0, slash);
}

// Every broken rule in the tree below `src`, one line each:
// "file: includes \"header\" (layer a above layer b)", or a file in a folder
// that has no layer.
inline std::vector<std::string> layerviolations(const std::filesystem::path& src)
{
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    if (!fs::is_directory(src)) {
        out.push_back(src.string() + ": no such folder");
        return out;
    }
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string rel = fs::relative(e.path(), src).generic_string();
        const int own = srclayer(srcfolder(rel));
        if (own < 0) {
            out.push_back(rel + ": folder \"" + srcfolder(rel) + "\" has no layer");
            continue;
        }
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            auto p = line.find_first_not_of(" \t");
            if (p == std::string::npos || line.compare(p, 1, "#") != 0) continue;
            p = line.find_first_not_of(" \t", p + 1);
            if (p == std::string::npos || line.compare(p, 7, "include") != 0) continue;
            auto q1 = line.find('"', p);
            if (q1 == std::string::npos) continue;   // <system> headers
            auto q2 = line.find('"', q1 + 1);
            if (q2 == std::string::npos) continue;
            const std::string inc = line.substr(q1 + 1, q2 - q1 - 1);
            // A name without a folder is a header beside the file itself, or
            // one directly in src/ (the top layer).
            std::string folder = srcfolder(inc);
            if (inc.find('/') == std::string::npos && fs::exists(e.path().parent_path() / inc))
                folder = srcfolder(rel);
            const int theirs = srclayer(folder);
            if (theirs < 0 && inc.find('/') != std::string::npos && !fs::exists(src / inc)) continue;
            if (theirs < 0)
                out.push_back(rel + ": includes \"" + inc + "\" of a folder that has no layer");
            else if (theirs > own)
                out.push_back(rel + ": includes \"" + inc + "\" (layer " + std::to_string(theirs) + " above layer " +
                              std::to_string(own) + ")");
        }
    }
    return out;
}
