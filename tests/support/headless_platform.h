// A headless platform for tests: started fresh for each test and shut down
// after it, with every diagnostic report collected instead of printed; in
// the default folder, in a given one, or on the generated data.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

inline std::vector<std::string>& collected_reports()
{
    static std::vector<std::string> reports;
    return reports;
}

inline void collect_report(const std::string& typ, const std::string& value)
{
    collected_reports().push_back(typ + ": " + value);
}

// Starts the headless platform; desktop_w/h > 0 pretend that desktop size.
inline bool start_headless_platform(int desktop_w = 0, int desktop_h = 0)
{
    collected_reports().clear();
    SetDiagnosticHook(collect_report);
    PlatformConfig config;
    config.headless = true;
    config.desktop_w = desktop_w;
    config.desktop_h = desktop_h;
    return PlatformInit(config);
}

// Starts the headless platform with its working folder at base_dir (where
// "data\" is looked for).
inline bool start_headless_platform_in(const std::string& base_dir)
{
    collected_reports().clear();
    SetDiagnosticHook(collect_report);
    PlatformConfig config;
    config.headless = true;
    config.base_dir = base_dir;
    return PlatformInit(config);
}

// The headless platform working in the build folder, on the generated data.
class HeadlessOnData : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_headless_platform_in(TILLBROOK_BUILD_DIR)); }
    void TearDown() override
    {
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
    }
};

// The game's own window: a real 800 x 600 window showing a 1024 x 768 virtual screen.
class HeadlessWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start_headless_platform());
        ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
        SetVirtualResolution(1024, 768);
    }
    void TearDown() override
    {
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
    }
};
