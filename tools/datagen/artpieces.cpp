// More drawing kit (see artpieces.h): panels, medals, the farmer figure and
// grass tufts shared by the farm-scene, front-end, map and story pictures.
#include "artpieces.h"

#include <cmath>
#include <cstdio>

namespace artpieces {

using namespace art;

void save(const Canvas& c, const std::string& out, const std::string& rel, int& fails, bool opaque) {
    if (!save_png(c, out + "/" + rel, opaque)) {
        std::fprintf(stderr, "datagen: scene pictures: cannot write %s\n", rel.c_str());
        ++fails;
    }
}

void plank(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, uint64_t seed, double band) {
    Rng rng(seed);
    round_rect(cr, x, y, w, h, r);
    // The outline grows with the board up to 3 px, so big panels keep the
    // same soft rim as buttons.
    body_lined(cr, base, pal::outline, std::min(3.0, std::max(1.5, std::min(w, h) * 0.03)),
               band > 0 ? band : std::min(h, w) * 0.12);
    // Grain: a few soft lines running along the board, clipped to it.
    cairo_save(cr);
    round_rect(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, r - 2));
    cairo_clip(cr);
    int lines = std::max(2, int(h / 9));
    for (int i = 0; i < lines; ++i) {
        double gy = y + h * (i + 0.5 + rng.range(-0.25, 0.25)) / lines;
        double amp = rng.range(0.5, 2.0);
        cairo_move_to(cr, x, gy);
        for (double gx = x; gx <= x + w + 8; gx += 8)
            cairo_line_to(cr, gx, gy + amp * std::sin((gx - x) * 0.05 + i * 1.7));
        line(cr, darken(base, 0.22), std::max(1.0, h * 0.02), 0.45);
    }
    // A knot or two.
    for (int k = 0; k < int(w / 160) + 1; ++k) {
        double kx = x + rng.range(w * 0.15, w * 0.85), ky = y + rng.range(h * 0.3, h * 0.7);
        ellipse(cr, kx, ky, std::min(9.0, h * 0.12), std::min(4.0, h * 0.06));
        line(cr, darken(base, 0.3), 1.2, 0.5);
    }
    cairo_restore(cr);
}

void sheet(cairo_t* cr, double x, double y, double w, double h, double r) {
    round_rect(cr, x, y, w, h, r);
    body_lined(cr, pal::parchment, darken(pal::parchment_dark, 0.25), 1.5, std::min(w, h) * 0.05);
    round_rect(cr, x + 6, y + 6, w - 12, h - 12, std::max(0.0, r - 4));
    line(cr, pal::parchment_dark, 2, 0.8);
}

void dialog(cairo_t* cr, double x, double y, double w, double h, double border, uint64_t seed) {
    // Everything is even on all four sides: the popups are drawn centred and
    // place their buttons and fields by the centre, so the cream panel must
    // be centred too. A soft shadow ring all round, 4 px wide, keeps the
    // frame's outline inside the picture.
    const double halo = 4;
    for (int k = 0; k < 3; ++k) {
        round_rect(cr, x + k, y + k, w - 2 * k, h - 2 * k, border + 10 - k);
        flat(cr, pal::outline, 0.07);
    }
    const double fx = x + halo, fy = y + halo, fw = w - 2 * halo, fh = h - 2 * halo;
    const double px = fx + border, py = fy + border, pw = fw - 2 * border, ph = fh - 2 * border;
    // The wooden frame: one flat colour, so no rail is darker than another.
    round_rect(cr, fx, fy, fw, fh, border + 6);
    source(cr, pal::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    flat(cr, pal::wood);
    // Grain along each rail, the whole length: across on the top and bottom
    // rails, down the sides, meeting in mitres at the corners.
    Rng rng(seed);
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        const double ox[4] = {fx, fx + fw, fx + fw, fx}, oy[4] = {fy, fy, fy + fh, fy + fh};
        const double ix[4] = {px, px + pw, px + pw, px}, iy[4] = {py, py, py + ph, py + ph};
        const int a = side, b = (side + 1) % 4;
        cairo_move_to(cr, ox[a], oy[a]);
        cairo_line_to(cr, ox[b], oy[b]);
        cairo_line_to(cr, ix[b], iy[b]);
        cairo_line_to(cr, ix[a], iy[a]);
        cairo_close_path(cr);
        cairo_clip(cr);
        round_rect(cr, fx + 2, fy + 2, fw - 4, fh - 4, border + 4);
        cairo_clip(cr);
        const bool across = side % 2 == 0;
        const double len = across ? fw : fh;
        const double r0 = side == 0 ? fy : side == 1 ? px + pw : side == 2 ? py + ph : fx;
        const int lines = std::max(3, int(border / 4));
        for (int i = 0; i < lines; ++i) {
            const double g = r0 + border * (i + 0.5 + rng.range(-0.2, 0.2)) / lines;
            const double amp = rng.range(0.4, 1.2), ph0 = rng.range(0, 6);
            for (double t = 0; t <= len + 8; t += 6) {
                const double off = g + amp * std::sin(t * 0.04 + ph0);
                const double gx = across ? fx + t : off, gy = across ? off : fy + t;
                if (t == 0) cairo_move_to(cr, gx, gy);
                else cairo_line_to(cr, gx, gy);
            }
            line(cr, darken(pal::wood, 0.22), 1.2, 0.5);
        }
        // A knot now and then.
        for (int k = 0; k < int(len / 220) + 1; ++k) {
            const double t = rng.range(len * 0.2, len * 0.8), c = r0 + border * rng.range(0.35, 0.65);
            if (across) ellipse(cr, fx + t, c, std::min(8.0, border * 0.4), std::min(3.5, border * 0.18));
            else ellipse(cr, c, fy + t, std::min(3.5, border * 0.18), std::min(8.0, border * 0.4));
            line(cr, darken(pal::wood, 0.3), 1.1, 0.5);
        }
        cairo_restore(cr);
    }
    // Mitre joints and a light edge just inside the outline.
    for (int k = 0; k < 4; ++k) {
        const double ox = k % 2 ? fx + fw : fx, oy = k / 2 ? fy + fh : fy;
        const double ix = k % 2 ? px + pw : px, iy = k / 2 ? py + ph : py;
        cairo_move_to(cr, ox + (ix - ox) * 0.25, oy + (iy - oy) * 0.25);
        cairo_line_to(cr, ix, iy);
        line(cr, darken(pal::wood, 0.35), 1.2, 0.6);
    }
    round_rect(cr, fx + 3, fy + 3, fw - 6, fh - 6, border + 3);
    line(cr, pal::cream, 1.5, 0.35);
    // The cream panel, one even colour, with a ruled line 6 px inside.
    round_rect(cr, px, py, pw, ph, 10);
    source(cr, darken(pal::wood, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    flat(cr, pal::parchment);
    round_rect(cr, px + 6, py + 6, pw - 12, ph - 12, 6);
    line(cr, pal::parchment_dark, 2, 0.8);
    // A nail in each corner of the frame.
    for (double a : {fx + border * 0.5, fx + fw - border * 0.5})
        for (double b : {fy + border * 0.5, fy + fh - border * 0.5}) {
            circle(cr, a, b, std::max(2.5, border * 0.16));
            body(cr, pal::stone, 1);
        }
}

void medal(cairo_t* cr, double x, double y, double r, Rgb c) {
    circle(cr, x, y, r);
    body(cr, c, std::max(1.0, r * 0.08));
    circle(cr, x, y, r * 0.72);
    line(cr, darken(c, 0.25), std::max(1.0, r * 0.08), 0.8);
    shine(cr, x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.16, 0.8);
}

void farmer(cairo_t* cr, double x, double y, double h, int mood) {
    const double u = h / 100.0;
    const Rgb skin = hex(0xf2c29a), shirt = hex(0xd8453a), denim = hex(0x3f6fb4),
              boot = hex(0x6b4226), straw = hex(0xf0cf6a), hair = hex(0xa0643a);
    const double lw = std::max(1.5, u * 0.9);
    // Boots and legs.
    for (int s = -1; s <= 1; s += 2) {
        round_rect(cr, x + s * 9 * u - 5 * u, y - 40 * u, 10 * u, 36 * u, 3 * u);
        body(cr, denim, lw);
        ellipse(cr, x + s * 9 * u - 2 * u, y - 4 * u, 9 * u, 5 * u);
        body(cr, boot, lw);
    }
    // Arms behind the body on the far side for the waving pose.
    auto arm = [&](double sx, double sy, double ex, double ey) {
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        stroke_lined(cr, shirt, 9 * u, lw);
        circle(cr, ex, ey, 4.6 * u);
        body(cr, skin, lw);
    };
    // Torso: shirt, then the bib of the dungarees.
    round_rect(cr, x - 17 * u, y - 66 * u, 34 * u, 32 * u, 9 * u);
    body(cr, shirt, lw);
    // Checks on the shirt.
    cairo_save(cr);
    round_rect(cr, x - 17 * u, y - 66 * u, 34 * u, 32 * u, 9 * u);
    cairo_clip(cr);
    for (double cx = x - 16 * u; cx < x + 17 * u; cx += 7 * u) {
        cairo_move_to(cr, cx, y - 66 * u);
        cairo_line_to(cr, cx, y - 30 * u);
        line(cr, darken(shirt, 0.35), 1.6 * u, 0.5);
    }
    for (double cy = y - 64 * u; cy < y - 30 * u; cy += 7 * u) {
        cairo_move_to(cr, x - 17 * u, cy);
        cairo_line_to(cr, x + 17 * u, cy);
        line(cr, darken(shirt, 0.35), 1.6 * u, 0.5);
    }
    cairo_restore(cr);
    round_rect(cr, x - 14 * u, y - 54 * u, 28 * u, 20 * u, 4 * u);
    body(cr, denim, lw);
    round_rect(cr, x - 18 * u, y - 42 * u, 36 * u, 8 * u, 3 * u);
    body(cr, denim, lw);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, x + s * 10 * u, y - 51 * u, 1.8 * u);
        flat(cr, pal::gold);
    }
    if (mood == 4) {
        arm(x + 15 * u, y - 60 * u, x + 21 * u, y - 38 * u);
        arm(x - 15 * u, y - 60 * u, x - 26 * u, y - 98 * u);
    } else if (mood == 3) {
        // Fists on the hips.
        arm(x + 15 * u, y - 60 * u, x + 24 * u, y - 44 * u);
        arm(x - 15 * u, y - 60 * u, x - 24 * u, y - 44 * u);
    } else if (mood == 2) {
        arm(x + 15 * u, y - 60 * u, x + 20 * u, y - 40 * u);
        arm(x - 15 * u, y - 60 * u, x - 12 * u, y - 47 * u);   // hand on the belly
    } else {
        arm(x + 15 * u, y - 60 * u, x + 21 * u, y - 38 * u);
        arm(x - 15 * u, y - 60 * u, x - 21 * u, y - 38 * u);
    }
    // Head.
    double hx = x, hy = y - 76 * u;
    ellipse(cr, hx - 11.5 * u, hy + 1 * u, 3 * u, 4 * u);
    body(cr, skin, lw);
    ellipse(cr, hx + 11.5 * u, hy + 1 * u, 3 * u, 4 * u);
    body(cr, skin, lw);
    circle(cr, hx, hy, 12 * u);
    body(cr, mood == 3 ? mix(skin, hex(0xe0604a), 0.35) : skin, lw);
    // Side hair under the hat and a grey-brown moustache.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, hx + s * 9 * u, hy - 6 * u, 4 * u, 3 * u);
        flat(cr, hair);
    }
    // Cheeks.
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, hx + s * 6.5 * u, hy + 3.5 * u, 2.6 * u);
        flat(cr, hex(0xf08a7a), 0.6);
    }
    // Eyes.
    if (mood == 2) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_arc(cr, hx + s * 4.5 * u, hy - 1 * u, 2.2 * u, kPi * 1.1, kPi * 1.9);
            line(cr, pal::outline, 1.3 * u);
        }
    } else {
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, hx + s * 4.5 * u, hy - 1.5 * u, 1.5 * u, 2.1 * u);
            flat(cr, hex(0x2a1d14));
        }
    }
    // Nose and moustache.
    circle(cr, hx, hy + 1.8 * u, 2.6 * u);
    body(cr, mix(skin, hex(0xe08a6a), 0.4), lw * 0.6);
    ellipse(cr, hx - 3 * u, hy + 5 * u, 3.5 * u, 1.6 * u, -10);
    flat(cr, hair);
    ellipse(cr, hx + 3 * u, hy + 5 * u, 3.5 * u, 1.6 * u, 10);
    flat(cr, hair);
    // Mouth.
    if (mood == 2) {
        cairo_move_to(cr, hx - 4 * u, hy + 6.5 * u);
        cairo_curve_to(cr, hx - 3 * u, hy + 11.5 * u, hx + 3 * u, hy + 11.5 * u, hx + 4 * u, hy + 6.5 * u);
        cairo_close_path(cr);
        body(cr, hex(0x9a2a2a), lw * 0.6);
    } else if (mood == 3) {
        cairo_move_to(cr, hx - 3.5 * u, hy + 9 * u);
        cairo_curve_to(cr, hx - 1 * u, hy + 7 * u, hx + 1 * u, hy + 7 * u, hx + 3.5 * u, hy + 9 * u);
        line(cr, pal::outline, 1.3 * u);
    } else {
        cairo_move_to(cr, hx - 3 * u, hy + 7.5 * u);
        cairo_curve_to(cr, hx - 1 * u, hy + 9.5 * u, hx + 1 * u, hy + 9.5 * u, hx + 3 * u, hy + 7.5 * u);
        line(cr, pal::outline, 1.3 * u);
    }
    // Straw hat with a red band.
    ellipse(cr, hx, hy - 9 * u, 21 * u, 5 * u);
    body(cr, straw, lw);
    cairo_move_to(cr, hx - 11 * u, hy - 9 * u);
    cairo_curve_to(cr, hx - 11 * u, hy - 24 * u, hx + 11 * u, hy - 24 * u, hx + 11 * u, hy - 9 * u);
    cairo_close_path(cr);
    body(cr, straw, lw);
    cairo_move_to(cr, hx - 10.8 * u, hy - 12 * u);
    cairo_line_to(cr, hx + 10.8 * u, hy - 12 * u);
    line(cr, hex(0xc8352c), 3 * u);
    // Angry brows, drawn over the brim's shadow so they read.
    if (mood == 3) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, hx + s * 7.5 * u, hy - 5.6 * u);
            cairo_line_to(cr, hx + s * 2 * u, hy - 3.4 * u);
            line(cr, hex(0x6b4a32), 2.2 * u);
        }
    }
}

void tuft(cairo_t* cr, double x, double y, double w, double h, uint64_t seed) {
    Rng rng(seed);
    int blades = 7;
    for (int i = 0; i < blades; ++i) {
        double bx = x - w / 2 + w * (i + 0.5) / blades;
        double tip_x = bx + rng.range(-w * 0.18, w * 0.18);
        double tip_y = y - h * rng.range(0.55, 1.0);
        Rgb c = i % 3 == 0 ? pal::grass_light : (i % 3 == 1 ? pal::grass : pal::grass_dark);
        double bw = w / blades * 0.9;
        cairo_move_to(cr, bx - bw, y);
        cairo_curve_to(cr, bx - bw * 0.5, y - h * 0.5, tip_x, tip_y + h * 0.2, tip_x, tip_y);
        cairo_curve_to(cr, tip_x, tip_y + h * 0.2, bx + bw * 0.5, y - h * 0.5, bx + bw, y);
        cairo_close_path(cr);
        body(cr, c, 1.2);
    }
}

}  // namespace artpieces
