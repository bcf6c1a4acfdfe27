// The pause overlay through the headless runner: the game is taken to the
// main menu, loses and regains the focus, and the screenshot of the paused
// frame must show the overlay's headline and text in the game's own fonts,
// glyph by glyph, wherever the generated strips are opaque.
#include "support/text_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

double json_number(const std::string& json, const std::string& key)
{
    const std::string k = "\"" + key + "\":";
    const size_t at = json.find(k);
    if (at == std::string::npos) return -1;
    return std::strtod(json.c_str() + at + k.size(), nullptr);
}

struct Match {
    int checked = 0;   // opaque glyph pixels looked at
    int equal = 0;     // of which the screenshot shows exactly
};

// Compares the opaque pixels of the glyphs of s (font f, centred on x, y) with
// the screenshot.
void compare_text(const TPixmap& shot, const String& s, int x, int y, int f, Match& m)
{
    const int d = textbreite(s, f);
    int pen = x - d / 2;
    for (char16_t ch : s) {
        const int z = ch <= lettmax ? letterzeiger[f][ch] : 0;
        if (z >= 1 && z <= 257) {
            TPixmap cell = LockImage(ddfont[f], z - 1, 1, 0);
            for (int cy = 0; cy < cell.height; ++cy)
                for (int cx = 0; cx < cell.width; ++cx) {
                    const uint8_t* g = cell.pixels + cy * cell.pitch + cx * 4;
                    if (g[3] != 255) continue;
                    const int sx = pen + cx, sy = y - 4 + cy;
                    if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
                    const uint8_t* p = shot.pixels + sy * shot.pitch + sx * 4;
                    ++m.checked;
                    if (p[0] == g[0] && p[1] == g[1] && p[2] == g[2]) ++m.equal;
                }
            UnlockImage(ddfont[f], z - 1);
        }
        pen += ch <= lettmax ? letterw2[f][ch] : 0;
    }
}

class TextPauseOverlayTest : public TextFixture {};

}  // namespace

TEST_F(TextPauseOverlayTest, ShowsItsTwoTextsInTheGamesFonts)
{
    // Skip the intro pages with Space, wait through the loading screen into the
    // menu, then lose and regain
    // the focus: the game pauses and shows the overlay until a click.
    const std::string script = root + "/pause.txt";
    const std::string shot = root + "/pause.png";
    const std::string state = root + "/state.json";
    std::string events;
    for (int f : {5, 40}) events += std::to_string(f) + " key space down\n" + std::to_string(f + 3) + " key space up\n";
    events += "450 focus lost\n460 focus gained\n";
    write_bytes(script, events);
    const std::string cmd = std::string("cd '") + TILLBROOK_BUILD_DIR + "' && XDG_DATA_HOME='" + root + "/xdg' '" +
                            TILLBROOK_HEADLESS + "' --frames 500 --seed 1 --input '" + script + "' --shot 490:'" +
                            shot + "' --state '" + state + "' > /dev/null 2> '" + root + "/stderr.txt'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << slurp(root + "/stderr.txt");
    const std::string json = slurp(state);
    ASSERT_EQ(json_number(json, "pause"), 1) << json;
    ASSERT_EQ(json_number(json, "show"), 0) << json;
    const int hw = static_cast<int>(json_number(json, "width")) / 2;
    const int hh = static_cast<int>(json_number(json, "height")) / 2;

    // The texts and fonts the game itself loads.
    SetDiagnosticHook(protokoll);
    PlatformConfig c;
    c.headless = true;
    c.base_dir = TILLBROOK_BUILD_DIR;
    c.user_base = root + "/xdg";
    ASSERT_TRUE(PlatformInit(c));
    load_menutexts();
    loadfonts();
    ASSERT_TRUE(ddfont[4] && ddfont[7]);
    const String headline = mentext(10, 1), text = mentext(10, 2);
    ASSERT_FALSE(headline.empty());
    ASSERT_FALSE(text.empty());

    AutoMidHandle(0);
    TImage picture = LoadImage(shot, 0);
    ASSERT_TRUE(picture);
    TPixmap p = LockImage(picture, 0, 1, 0);
    Match head, body;
    compare_text(p, headline, hw, hh - 90, 4, head);
    compare_text(p, text, hw, hh, 7, body);
    UnlockImage(picture, 0);

    // Neighbouring glyphs overlap by their outlines, so a few opaque pixels
    // of one glyph lie under the next.
    EXPECT_GT(head.checked, 100);
    EXPECT_GT(body.checked, 60);
    EXPECT_GE(head.equal, head.checked * 9 / 10) << head.equal << " of " << head.checked;
    EXPECT_GE(body.equal, body.checked * 9 / 10) << body.equal << " of " << body.checked;
}
