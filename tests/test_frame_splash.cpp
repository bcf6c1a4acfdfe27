// The intro pages fill the screen edge to edge at every width: no black bar
// where the picture stops short, and no strip along an edge where the
// picture's own drawing stops before the edge (a hill's outline or shading
// running down the side of the picture).
#include "support/frame_support.h"

namespace {

using SplashTest = FrameTest;

// Share of the lines along one edge of a picture whose edge pixel is black,
// or differs by more than 24 in some colour from the pixel 24 further in
// (past any band of shading).
// A strip or a bar shows on most lines; a drawing that merely crosses the
// edge, on a few.
struct EdgeLook {
    double black = 0, differs = 0;
};

EdgeLook look_at_edge(const TPixmap& p, int edge)
{
    const int along = edge < 2 ? p.height : p.width;   // 0 left, 1 right, 2 top, 3 bottom
    EdgeLook e;
    for (int i = 0; i < along; ++i) {
        int x = 0, y = 0, xi = 0, yi = 0;
        if (edge == 0) x = 0, y = i, xi = 24, yi = i;
        if (edge == 1) x = p.width - 1, y = i, xi = p.width - 25, yi = i;
        if (edge == 2) x = i, y = 0, xi = i, yi = 24;
        if (edge == 3) x = i, y = p.height - 1, xi = i, yi = p.height - 25;
        const uint8_t* a = p.pixels + y * p.pitch + x * 4;
        const uint8_t* b = p.pixels + yi * p.pitch + xi * 4;
        if (a[0] < 8 && a[1] < 8 && a[2] < 8) e.black += 1;
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
        if (d > 24) e.differs += 1;
    }
    e.black /= along;
    e.differs /= along;
    return e;
}

TEST_F(SplashTest, TheFirstIntroPageFillsTheScreenEdgeToEdgeAtEachWidth)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/branding/splashconfig.txt")) GTEST_SKIP() << "no generated data";
    std::filesystem::create_directory_symlink(build + "/data", run + "/data");
    start_platform();
    const char* edges[] = {"left", "right", "top", "bottom"};
    for (int w : {1366, 1280, 1024}) {
        SCOPED_TRACE(w);
        const std::string shot = root + "/intro-" + std::to_string(w) + ".png";
        // Page 1 is at full brightness from frame 16 on.
        const RunResult r = run_headless(run, xdg, "--seed 1 --frames 20 --display " + std::to_string(w) +
                                                       "x768 --shot 20:'" + shot + "'");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        TImage img = LoadImage(shot, 0);
        ASSERT_TRUE(img);
        ASSERT_EQ(ImageWidth(img), w);
        ASSERT_EQ(ImageHeight(img), 768);
        TPixmap p = LockImage(img, 0, 1, 0);
        ASSERT_TRUE(p.pixels);
        for (int edge = 0; edge < 4; ++edge) {
            const EdgeLook e = look_at_edge(p, edge);
            EXPECT_EQ(e.black, 0) << edges[edge] << " edge has black";
            EXPECT_LT(e.differs, 0.05) << "a strip runs along the " << edges[edge] << " edge";
        }
        UnlockImage(img, 0);
    }
}

}  // namespace
