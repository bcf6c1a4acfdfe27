// The sky behind every scene (data/bg/day, data/bg/night): the day sky, the
// far-hills layer of the menu screens, the sun, three clouds, the sun's
// rotating glow and the night sky.
//
// The day and night skies are opaque and drawn whole, so they are written as
// JPEG (the loader falls back to ".jpg" when no ".png" exists); everything
// drawn over them keeps PNG alpha. Both skies are 1366 wide (the widest
// screen) and 300 high, centred at y 125, so they reach down to y 275, below
// the horizon of every stage picture.
#include <cmath>
#include <string>

#include "datagen.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

const int SKY_W = 1366, SKY_H = 300;

void day_sky(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    fill_vgrad(c.cr, 0, c.h, hex(0x6cc2ee), hex(0xdff3fd));
    // a soft brighter band near the horizon
    cairo_rectangle(c.cr, 0, c.h * 0.55, c.w, c.h * 0.45);
    fill_vgrad(c.cr, c.h * 0.55, c.h, hex(0xffffff), hex(0xfff6dc), 0.0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c.h * 0.5, 0, c.h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.86, 0.45);
    cairo_set_source(c.cr, g);
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
}

void night_sky(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    fill_vgrad(c.cr, 0, c.h, hex(0x16233f), hex(0x3e5482));
    // the moon sits low at the right, below the game's top panel and beside
    // the board on every screen width
    double mx = 1150, my = 150;
    Rng rng(1201);
    for (int i = 0; i < 150; ++i) {
        double x = rng.range(0, c.w), y = rng.range(0, c.h * 0.85);
        if (std::hypot(x - mx, y - my) < 60) continue;
        double r = rng.uni() < 0.12 ? rng.range(1.4, 2.0) : rng.range(0.6, 1.1);
        double a = rng.range(0.5, 1.0) * (1 - y / c.h * 0.6);
        if (r > 1.3) {
            glow(c.cr, x, y, r * 5, hex(0xfff4c0), 0.35 * a);
            star(c.cr, x, y, r * 3, r * 0.7, 4, -90, 0);
            flat(c.cr, hex(0xfff8e0), a);
        } else {
            circle(c.cr, x, y, r);
            flat(c.cr, hex(0xf4f0ff), a);
        }
    }
    // crescent moon
    glow(c.cr, mx, my, 90, hex(0xfff2c0), 0.25);
    cairo_push_group(c.cr);
    circle(c.cr, mx, my, 34);
    body_lined(c.cr, hex(0xfbeeb6), hex(0xd8c27a), 2, 5);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    circle(c.cr, mx + 17, my - 10, 30);
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(c.cr);
    cairo_paint(c.cr);
}

// Layer 2: a hazy range of far hills that peeks over the farm's horizon on
// the menu screens (it rises with the sun on the loading screen).
void far_hills(Canvas& c) {
    for (int layer = 0; layer < 2; ++layer) {
        double base = 112 + layer * 14;
        cairo_move_to(c.cr, 0, c.h);
        for (int x = 0; x <= c.w; x += 8) {
            double y = base - 14 * std::sin(x * 0.006 + layer * 2.1) - 9 * std::sin(x * 0.017 + 1.3 + layer) -
                       6 * std::sin(x * 0.041 + layer * 4);
            cairo_line_to(c.cr, x, y);
        }
        cairo_line_to(c.cr, c.w, c.h);
        cairo_close_path(c.cr);
        Rgb col = layer ? hex(0x9cc8b4) : hex(0xb4d6d8);
        fill_vgrad(c.cr, base - 40, c.h, col, mix(col, hex(0xe6f6ff), 0.3), 1.0);
    }
    // fade the bottom out so no hard edge shows under a low horizon
    fade_out_below(c.cr, c.h - 30, c.h);
}

void sun(Canvas& c) {
    double x = c.w / 2.0, y = c.h / 2.0;
    glow(c.cr, x, y, 70, hex(0xfff0a0), 0.6);
    circle(c.cr, x, y, 50);
    fill_radial(c.cr, x - 14, y - 16, 66, hex(0xfff6c8), 1, hex(0xffc534), 1);
    circle(c.cr, x, y, 50);
    line(c.cr, hex(0xf7a82a), 3, 0.9);
    circle(c.cr, x, y, 43);
    line(c.cr, hex(0xffffff), 2, 0.25);
}

void sunglow(Canvas& c) {
    double x = c.w / 2.0, y = c.h / 2.0;
    // soft rays: alternating long and short wedges that fade outward
    cairo_push_group(c.cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * kPi / 16, len = (i % 2 ? 0.72 : 1.0) * 124, half = 0.085;
        cairo_move_to(c.cr, x, y);
        cairo_line_to(c.cr, x + len * std::cos(a - half), y + len * std::sin(a - half));
        cairo_line_to(c.cr, x + len * std::cos(a + half), y + len * std::sin(a + half));
        cairo_close_path(c.cr);
    }
    source(c.cr, hex(0xfff0a0));
    cairo_fill(c.cr);
    cairo_pop_group_to_source(c.cr);
    cairo_pattern_t* mask = cairo_pattern_create_radial(x, y, 0, x, y, 126);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(mask, 0.4, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(c.cr, mask);
    cairo_pattern_destroy(mask);
    glow(c.cr, x, y, 110, hex(0xfff6c0), 0.75);
}

void cloud_pic(Canvas& c, uint64_t seed, int puffs) {
    Rng rng(seed);
    cloud(c.cr, 6, 6, c.w - 12, c.h - 12, rng, puffs);
    body_lined(c.cr, hex(0xffffff), hex(0xb9d3e6), 2.5, 6);
    // a cool underside, fading in toward the bottom
    cairo_save(c.cr);
    Rng again(seed);
    cloud(c.cr, 6, 6, c.w - 12, c.h - 12, again, puffs);
    cairo_clip(c.cr);
    cairo_rectangle(c.cr, 0, c.h * 0.45, c.w, c.h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c.h * 0.45, 0, c.h - 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.86, 0.92, 0.97, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.76, 0.85, 0.93, 0.9);
    cairo_set_source(c.cr, g);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    cairo_restore(c.cr);
}

}  // namespace

bool gen_sky(const std::string& out) {
    const std::string day = out + "/data/bg/day/";
    bool ok = true;
    {
        Canvas c(SKY_W, SKY_H);
        day_sky(c);
        ok = save_jpeg(c, day + "1.jpg") && ok;
    }
    {
        Canvas c(SKY_W, 160);
        far_hills(c);
        ok = save_png(c, day + "2.png") && ok;
    }
    {
        Canvas c(150, 150);
        sun(c);
        ok = save_png(c, day + "3.png") && ok;
    }
    const int cw[3] = {300, 240, 340}, ch[3] = {130, 108, 140}, puffs[3] = {5, 4, 6};
    for (int i = 0; i < 3; ++i) {
        Canvas c(cw[i], ch[i]);
        cloud_pic(c, 400 + i, puffs[i]);
        ok = save_png(c, day + std::to_string(4 + i) + ".png") && ok;
    }
    {
        Canvas c(256, 256);
        sunglow(c);
        ok = save_png(c, day + "sunglow.png") && ok;
    }
    {
        Canvas c(SKY_W, SKY_H);
        night_sky(c);
        ok = save_jpeg(c, out + "/data/bg/night/1.jpg") && ok;
    }
    return ok;
}

}  // namespace pics
