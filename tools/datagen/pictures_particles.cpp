// Particle pictures of the farm scene and the front end: soft sparks in the
// nine glow colours, dirt clods, wool flakes, feathers and egg shells, the
// bomb flare, sparkles, sound rings, the star, the cloud puff, the rainbow
// and the glow stars. Many of them are drawn again additively, so they fade
// to full transparency at their edges.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

const double kTau = 2 * kPi;

void sparks(const std::string& out, int& fails) {
    for (int n = 1; n <= 9; ++n) {
        Canvas c(64, 64);
        Rgb g = glow_colour(n);
        glow(c.cr, 32, 32, 31, g, 0.9);
        // A bright four-pointed core.
        star(c.cr, 32, 32, 16, 3.2, 4, -90, 0.2);
        fill_radial(c.cr, 32, 32, 16, lighten(g, 0.8), 1.0, g, 0.0);
        glow(c.cr, 32, 32, 8, lighten(g, 0.9), 1.0);
        artpieces::save(c, out, "data/effects/glb" + std::to_string(n) + ".png", fails);
    }
}

void dirt(const std::string& out, int& fails) {
    // 1-3 earth, 4-6 moss, 7 stone, 8 mole earth, 9 clay.
    const Rgb col[10] = {{}, pal::soil, pal::soil_dark, hex(0x9a6a3a), pal::moss, pal::moss_light,
                         hex(0x3f7f2a), pal::stone, hex(0x7a5030), hex(0xb0703a)};
    for (int n = 1; n <= 9; ++n) {
        Canvas c(28, 28);
        Rng rng(300 + n);
        blob(c.cr, 14, 14, 10, 8.5, 0.35, rng, 8);
        body(c.cr, col[n], 1.5);
        for (int i = 0; i < 3; ++i) {
            circle(c.cr, rng.range(9, 19), rng.range(9, 19), rng.range(1, 2));
            flat(c.cr, n == 7 ? pal::stone_crack : lighten(col[n], 0.35), 0.8);
        }
        artpieces::save(c, out, "data/effects/dirt" + std::to_string(n) + ".png", fails);
    }
}

void flakes(const std::string& out, int& fails) {
    for (int n = 1; n <= 2; ++n) {
        Canvas c(28, 24);
        Rng rng(400 + n);
        cairo_new_path(c.cr);
        for (int i = 0; i < 5; ++i)
            circle(c.cr, 8 + i * 3 + rng.range(-1, 1), 12 + rng.range(-4, 4), rng.range(4.5, 6.5));
        body(c.cr, hex(0xfbf8f0), 1.4, 3);
        artpieces::save(c, out, "data/effects/wolle" + std::to_string(n) + ".png", fails);
    }
    for (int n = 1; n <= 4; ++n) {
        bool small = n >= 3;
        const Rgb col = small ? hex(0xffd84a) : hex(0xfbf6ec);
        int w = small ? 18 : 30, h = small ? 12 : 18;
        Canvas c(w, h);
        cairo_t* cr = c.cr;
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_rotate(cr, n % 2 ? 0.25 : -0.3);
        double L = w * 0.42;
        cairo_move_to(cr, -L, 0);
        cairo_curve_to(cr, -L * 0.4, -h * 0.42, L * 0.6, -h * 0.3, L, 0);
        cairo_curve_to(cr, L * 0.6, h * 0.3, -L * 0.4, h * 0.38, -L, 0);
        cairo_close_path(cr);
        body(cr, col, 1.2);
        cairo_move_to(cr, -L - 1, 0);
        cairo_line_to(cr, L * 0.8, 0);
        line(cr, darken(col, 0.3), 1.0);
        artpieces::save(c, out, "data/effects/feather" + std::to_string(n) + ".png", fails);
    }
    for (int n = 1; n <= 2; ++n) {
        Canvas c(20, 16);
        cairo_t* cr = c.cr;
        cairo_move_to(cr, 2, 12);
        cairo_curve_to(cr, 3, 4, 10, 1, 18, 4);
        if (n == 1) {
            cairo_line_to(cr, 14, 7);
            cairo_line_to(cr, 16, 10);
            cairo_line_to(cr, 11, 11);
        } else {
            cairo_line_to(cr, 15, 9);
            cairo_line_to(cr, 10, 8);
            cairo_line_to(cr, 8, 13);
        }
        cairo_close_path(cr);
        body(cr, hex(0xfaf0dc), 1.2);
        artpieces::save(c, out, "data/effects/eggpiece" + std::to_string(n) + ".png", fails);
    }
}

void singles(const std::string& out, int& fails) {
    {   // Bomb flare: drawn additively, so bright centre and rays on clear.
        Canvas c(160, 160);
        glow(c.cr, 80, 80, 78, hex(0xffc860), 0.9);
        for (int i = 0; i < 12; ++i) {
            cairo_save(c.cr);
            cairo_translate(c.cr, 80, 80);
            cairo_rotate(c.cr, kTau * i / 12);
            cairo_move_to(c.cr, 0, -4);
            cairo_line_to(c.cr, i % 2 ? 56 : 76, 0);
            cairo_line_to(c.cr, 0, 4);
            cairo_close_path(c.cr);
            fill_radial(c.cr, 0, 0, 76, hex(0xfff6dc), 0.9, hex(0xffb040), 0);
            cairo_restore(c.cr);
        }
        glow(c.cr, 80, 80, 30, hex(0xffffff), 1.0);
        artpieces::save(c, out, "data/effects/bombflare.png", fails);
    }
    {   // Sparkle: a slim four-pointed twinkle.
        Canvas c(48, 48);
        glow(c.cr, 24, 24, 22, hex(0xfff2b0), 0.6);
        star(c.cr, 24, 24, 22, 3, 4, -90, 0.1);
        fill_radial(c.cr, 24, 24, 22, hex(0xffffff), 1.0, hex(0xffe070), 0.2);
        star(c.cr, 24, 24, 10, 2, 4, -45, 0.1);
        flat(c.cr, hex(0xffffff), 0.8);
        artpieces::save(c, out, "data/effects/sparkle.png", fails);
    }
    for (int k = 1; k <= 2; ++k) {   // Sound rings.
        Canvas c(64, 64);
        for (int i = 0; i < (k == 1 ? 1 : 2); ++i) {
            circle(c.cr, 32, 32, 28 - i * 9);
            line(c.cr, k == 1 ? hex(0xfff6dc) : hex(0xffe07a), k == 1 ? 4.5 : 3.5, 0.9 - i * 0.3);
        }
        circle(c.cr, 32, 32, 28);
        line(c.cr, pal::outline, 1.0, 0.35);
        artpieces::save(c, out, std::string("data/effects/sound") + (k == 1 ? "" : "2") + ".png", fails);
    }
    {   // Star.
        Canvas c(44, 44);
        star(c.cr, 22, 23, 19, 8.5, 5, -90, 0.25);
        body(c.cr, pal::gold, 1.8);
        shine(c.cr, 16, 17, 3, 2, 0.8);
        artpieces::save(c, out, "data/effects/star.png", fails);
    }
    {   // Cloud puff: drawn additively, white with a soft edge.
        Canvas c(96, 72);
        Rng rng(77);
        glow(c.cr, 48, 38, 40, hex(0xffffff), 0.5);
        cloud(c.cr, 14, 14, 68, 44, rng, 5);
        fill_radial(c.cr, 48, 36, 42, hex(0xffffff), 0.95, hex(0xe6f0ff), 0.55);
        artpieces::save(c, out, "data/effects/cloud.png", fails);
    }
    {   // Rainbow: its handle is the middle of its bottom edge; the same
        // size as the medal rainbows, so the win sequence can swap them.
        Canvas c(460, 232);
        const uint32_t bands[7] = {0xe8453a, 0xf39a2a, 0xf7d23e, 0x6ac24a, 0x3f9ad8, 0x4a5ab8, 0x8a4aa8};
        const double r0 = 226, bw = 13;
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(c.cr);
            cairo_arc(c.cr, 230, 232, r0 - bw * (i + 0.5), kPi, 2 * kPi);
            // Half strength: the game adds it onto the screen at three
            // times its size, over the animals, which must keep their colours.
            line(c.cr, hex(bands[i]), bw + 0.6, 0.5);
        }
        // Soft fringes inside and out.
        for (int side = 0; side < 2; ++side) {
            cairo_new_path(c.cr);
            cairo_arc(c.cr, 230, 232, side ? r0 + 2 : r0 - bw * 7 - 2, kPi, 2 * kPi);
            line(c.cr, hex(0xffffff), 4, 0.15);
        }
        // Its feet fade out (the bottom corners hold the power-up animals).
        fade_out_below(c.cr, 152, 232);
        // The loading screen writes its line of cream letters inside the
        // arch (70 to 50 px above the foot at 0.6 of the size), over the
        // farm's light path: a soft black shade there, drawn with the
        // rainbow's faint copy, gives the letters ground to stand out on.
        // Added onto the screen, as the win draws it, black adds nothing.
        cairo_save(c.cr);
        cairo_translate(c.cr, 230, 132);
        cairo_scale(c.cr, 1, 0.18);
        cairo_pattern_t* s = cairo_pattern_create_radial(0, 0, 0, 0, 0, 190);
        cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(s, 0.7, 0, 0, 0, 0.75);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
        cairo_set_source(c.cr, s);
        cairo_arc(c.cr, 0, 0, 190, 0, 2 * kPi);
        cairo_fill(c.cr);
        cairo_pattern_destroy(s);
        cairo_restore(c.cr);
        artpieces::save(c, out, "data/effects/rainbow.png", fails);
    }
    for (int k = 1; k <= 2; ++k) {   // Glow stars.
        Canvas c(64, 64);
        Rgb g = k == 1 ? hex(0xffd84a) : hex(0x9ad8ff);
        glow(c.cr, 32, 32, 31, g, 0.8);
        star(c.cr, 32, 32, 18, 8, 5, -90, 0.3);
        fill_radial(c.cr, 32, 30, 18, hex(0xffffff), 1.0, g, 0.9);
        artpieces::save(c, out, std::string("data/effects/glowstar") + (k == 1 ? "" : "2") + ".png", fails);
    }
}

}  // namespace

int gen_effects(const std::string& out) {
    int fails = 0;
    sparks(out, fails);
    dirt(out, fails);
    flakes(out, fails);
    singles(out, fails);
    return fails;
}

}  // namespace pics2
