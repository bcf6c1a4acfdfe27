// What the fuzz targets share: the platform's in-memory decoders and streams,
// and a diagnostic hook that keeps the reports of damaged inputs quiet.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/i_internal.h"
#include "platform/platform.h"

inline void IgnoreReport(const std::string&, const std::string&) {}

inline void QuietReports()
{
    SetDiagnosticHook(IgnoreReport);
}

// The scratch folder of this process, removed when it exits (a crash keeps
// it, beside the finding).
inline std::string& ScratchFolder()
{
    static std::string folder;
    return folder;
}

inline void RemoveScratchFolder()
{
    std::error_code ec;
    if (!ScratchFolder().empty())
        std::filesystem::remove_all(ScratchFolder(), ec);
}

// A new empty folder for a target's files: in /dev/shm when it exists, so
// that writing an input costs no disk. One a process.
inline std::string MakeScratchFolder(const std::string& what)
{
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::string name = std::string(base) + "/tillbrook-fuzz-" + what + "-XXXXXX";
        if (mkdtemp(&name[0])) {
            ScratchFolder() = name;
            std::atexit(RemoveScratchFolder);
            return name;
        }
    }
    std::abort();
}

inline bool WriteWhole(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool wrote = size == 0 || std::fwrite(data, 1, size, f) == size;
    const bool closed = std::fclose(f) == 0;
    return wrote && closed;
}

// Starts the platform headless on a scratch folder that serves as both the
// game's folder and the per-user one, with the reports kept quiet.
inline void StartPlatformIn(const std::string& folder)
{
    PlatformConfig c;
    c.headless = true;
    c.base_dir = folder;
    c.user_base = folder;
    if (!PlatformInit(c))
        std::abort();
    QuietReports();
}
