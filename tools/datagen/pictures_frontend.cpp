// The front end: pointer masks, the main menu's bar, sign and decor, the
// three dialog frames, the options, check box and tick, the help dialog's
// panels and explanation marks, the player and score panels, the game-type
// selectors and signs, and the loading screen's bottom strips.
//
// Dialogs are parchment on a wooden frame; bars and signs are wood with
// grass at their feet. The pointer masks are never drawn: their opaque
// pixels are the area a click covers.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

const double kTau = 2 * kPi;

void masks(const std::string& out, int& fails) {
    // Small mask: a 5 x 5 round tip. Second mask: a 12 x 12 disc for the
    // moving targets. Third: a 10 x 10 disc, centred.
    const int size[3] = {5, 12, 10};
    const char* name[3] = {"coll", "coll2", "coll3"};
    for (int i = 0; i < 3; ++i) {
        Canvas c(size[i], size[i]);
        double r = size[i] / 2.0;
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
        circle(c.cr, r, r, r + (i == 0 ? 0.6 : 0.2));
        flat(c.cr, hex(0xffffff));
        artpieces::save(c, out, std::string("data/ui/") + name[i] + ".png", fails);
    }
}

// Left half of a bottom or top bar, w x h: a wooden beam with grass at its
// lower edge (bottom bars) or a hanging beam (top bars); the right half is
// the same picture mirrored.
void bar_half(Canvas& c, bool bottom, uint64_t seed) {
    cairo_t* cr = c.cr;
    double w = c.w, h = c.h;
    if (bottom) {
        // A low hill of grass along the bottom, rising softly from the
        // ground at the outer end (no cut edge where the picture starts),
        // then the beam on posts.
        cairo_move_to(cr, -4, h + 10);
        cairo_line_to(cr, 0, h + 2);
        cairo_curve_to(cr, 14, h - 6, 22, h * 0.6, 60, h * 0.52);
        cairo_curve_to(cr, w * 0.3, h * 0.42, w * 0.7, h * 0.5, w + 20, h * 0.46);
        cairo_line_to(cr, w + 20, h + 10);
        cairo_close_path(cr);
        body(cr, pal::grass, 2, 8);
        // The beam carries the bar buttons (50 px below the bar's top).
        artpieces::plank(cr, 8, h * 0.16, w + 30, h * 0.36, 10, pal::wood, seed);
        for (double px = 40; px < w; px += 210) {
            round_rect(cr, px, h * 0.08, 16, h * 0.56, 4);
            body(cr, pal::wood_dark, 1.8);
            circle(cr, px + 8, h * 0.16, 2.5);
            body(cr, pal::stone, 1);
        }
        Rng rng(seed);
        for (double tx = 20; tx < w; tx += rng.range(60, 110))
            artpieces::tuft(cr, tx, h - 2, 26, 20 + rng.range(0, 10), seed + int(tx));
    } else {
        artpieces::plank(cr, 6, 6, w + 30, h * 0.62, 14, pal::wood, seed);
        for (double px = 30; px < w; px += 230) {
            circle(cr, px, h * 0.35, 3);
            body(cr, pal::stone, 1);
        }
        // Leaves hanging along the beam.
        Rng rng(seed);
        for (double lx = 20; lx < w; lx += rng.range(45, 80)) {
            double ly = h * 0.62 + 2;
            leaf(cr, lx, ly, lx + rng.range(-8, 8), ly + rng.range(14, 26), 9);
            body(cr, pal::grass, 1.2);
        }
    }
}

void menu(const std::string& out, int& fails) {
    const int widths[3] = {1366, 1280, 1024}, inset[3] = {11, 12, 20};
    for (int i = 0; i < 3; ++i) {
        Canvas c(widths[i] / 2 - inset[i], 120);
        bar_half(c, true, 500 + i);
        artpieces::save(c, out, "data/ui/ui-menu-down-" + std::to_string(widths[i]) + ".png", fails);
    }
    {   // Welcome sign hanging from two ropes.
        Canvas c(380, 100);
        cairo_t* cr = c.cr;
        for (int s = 0; s < 2; ++s) {
            cairo_move_to(cr, 62 + s * 256, 0);
            cairo_line_to(cr, 70 + s * 240, 20);
            stroke_lined(cr, hex(0xd8b878), 4, 1.2);
        }
        // The greeting is written 13 px above the picture's centre.
        artpieces::plank(cr, 8, 12, 364, 76, 16, pal::wood, 510);
        round_rect(cr, 20, 22, 340, 56, 10);
        line(cr, pal::wood_deep, 2, 0.5);
        for (int s = 0; s < 2; ++s) {
            circle(cr, 70 + s * 240, 20, 3.5);
            body(cr, pal::stone, 1);
        }
        artpieces::save(c, out, "data/ui/welcomesign.png", fails);
    }
    {   // Clover.
        Canvas c(64, 64);
        cairo_t* cr = c.cr;
        cairo_move_to(cr, 32, 34);
        cairo_curve_to(cr, 34, 46, 40, 54, 46, 60);
        stroke_lined(cr, pal::grass_dark, 4, 1.2);
        for (int i = 0; i < 4; ++i) {
            double a = kTau * i / 4 + kPi / 4;
            cairo_save(cr);
            cairo_translate(cr, 32, 30);
            cairo_rotate(cr, a);
            art::heart(cr, 0, -11, 20, 20);
            cairo_restore(cr);
            body(cr, i == 0 ? pal::grass_light : pal::grass, 1.8);
        }
        shine(cr, 24, 20, 3, 2, 0.6);
        artpieces::save(c, out, "data/ui/clover.png", fails);
    }
    {   // Grass tufts. The power-up bar draws them at 0.8 of their size
        // beside each character's feet, 20 px above the bottom edge: gras1
        // left of the feet, gras2 mirrored right of them. Their tall blades
        // grow on the side toward the feet; the outer side, where the
        // characters' lowest charges stand above, keeps to short grass in
        // the picture's lower half.
        Canvas a(170, 64);
        for (int i = 0; i < 4; ++i) artpieces::tuft(a.cr, 14 + i * 21, 64, 28, 18 + (i % 2) * 4, 523 + i);
        artpieces::tuft(a.cr, 134, 64, 70, 58, 520);
        artpieces::tuft(a.cr, 108, 64, 40, 38, 521);
        artpieces::save(a, out, "data/ui/gras1.png", fails);
        Canvas b(150, 76);
        for (int i = 0; i < 4; ++i) artpieces::tuft(b.cr, 12 + i * 20, 76, 26, 22 + (i % 2) * 4, 527 + i);
        artpieces::tuft(b.cr, 118, 76, 62, 70, 522);
        circle(b.cr, 40, 62, 4);
        body(b.cr, hex(0xf7d23e), 1.2);
        circle(b.cr, 116, 22, 5);
        body(b.cr, hex(0xfbfbf6), 1.2);
        artpieces::save(b, out, "data/ui/gras2.png", fails);
    }
    {   // Header field: parchment in a thin wooden rim; text runs 160 px.
        Canvas c(184, 52);
        artpieces::plank(c.cr, 1, 1, 182, 50, 12, pal::wood_dark, 530);
        artpieces::sheet(c.cr, 6, 6, 172, 40, 8);
        artpieces::save(c, out, "data/ui/field.png", fails);
    }
    {   // Menu farmer: big, waving; his hat and raised hand fill the upper
        // left where the sparkles are tested; the bar hides his legs.
        Canvas c(360, 520);
        artpieces::farmer(c.cr, 175, 540, 480, 4);
        artpieces::save(c, out, "data/ui/menufarmer.png", fails);
    }
    {   // Chicken on the bar.
        // Drawn 40 px left of the sack's centre and as high, in front of the
        // bar: the tall picture puts its feet on the bar's beam.
        Canvas c(112, 240);
        cairo_t* cr = c.cr;
        cairo_translate(cr, 58, 232);
        cairo_scale(cr, 1.9, 1.9);
        // A simple hen, facing left.
        std::vector<Pt> pts = {{-12, -32}, {-4, -40}, {12, -38}, {19, -26}, {10, -13}, {-6, -14}, {-14, -23}};
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 17 + i * 2.5, -36 + i * 3, 4.5, 9, 25 + i * 15);
            body(cr, hex(0xfbf6ec), 1.6);
        }
        smooth_closed(cr, pts);
        body(cr, hex(0xfbf6ec), 1.6);
        for (int i = 0; i < 3; ++i) {
            circle(cr, -16 + i * 3.5, -47 - (i == 1 ? 1.5 : 0), 3);
            body(cr, hex(0xe0342c), 1.1);
        }
        circle(cr, -13, -39, 7.5);
        body(cr, hex(0xfbf6ec), 1.6);
        cairo_move_to(cr, -19, -42);
        cairo_line_to(cr, -26, -38);
        cairo_line_to(cr, -19, -35);
        cairo_close_path(cr);
        body(cr, hex(0xf5a623), 1);
        eye(cr, -15, -41, 2.3, -0.8, 0);
        for (int s = 0; s < 2; ++s) {
            cairo_move_to(cr, -2 + s * 8, -14);
            cairo_line_to(cr, -3 + s * 8, -2);
            line(cr, hex(0xf0a030), 2.4);
        }
        artpieces::save(c, out, "data/ui/menuchicken.png", fails);
    }
    {   // Grain sack.
        // Behind the bar: the sack reaches down behind its beam.
        Canvas c(150, 240);
        cairo_t* cr = c.cr;
        cairo_translate(cr, 0, 86);
        cairo_scale(cr, 1.55, 1.55);
        cairo_move_to(cr, 30, 22);
        cairo_curve_to(cr, 10, 40, 8, 80, 14, 96);
        cairo_line_to(cr, 82, 96);
        cairo_curve_to(cr, 88, 80, 86, 40, 66, 22);
        cairo_close_path(cr);
        body(cr, hex(0xd8c090), 2);
        // Open top with grain.
        ellipse(cr, 48, 22, 22, 8);
        body(cr, hex(0xc8a870), 1.8);
        Rng rng(540);
        for (int i = 0; i < 14; ++i) {
            ellipse(cr, 48 + rng.range(-15, 15), 21 + rng.range(-4, 3), 2.6, 1.7, rng.range(0, 180));
            body(cr, hex(0xf2c230), 0.6);
        }
        cairo_move_to(cr, 28, 60);
        cairo_line_to(cr, 68, 60);
        line(cr, darken(hex(0xd8c090), 0.3), 2, 0.6);
        artpieces::save(c, out, "data/ui/menugrain.png", fails);
    }
}

void dialogs(const std::string& out, int& fails) {
    struct D {
        const char* name;
        int w, h;
        double border;
    } ds[3] = {{"popupsmall", 400, 452, 18}, {"popupmedium", 560, 584, 20}, {"popupbig", 840, 656, 22}};
    // Sized so that the cream panel holds everything each popup places by
    // its centre: the small one the name field (320 wide) and the buttons
    // at y + 173; the medium one the manager's rows, the clipboard's check
    // box at (+227, -227), the stage popup's level strip and the buttons at
    // y + 238 (the options draw it 4 % taller); the big one the farmer at
    // x - 295, the guide animal's tokens and the buttons at y + 273.
    for (auto& d : ds) {
        Canvas c(d.w, d.h);
        artpieces::dialog(c.cr, 0, 0, d.w, d.h, d.border, 600 + d.w);
        artpieces::save(c, out, std::string("data/ui/") + d.name + ".png", fails);
    }
    {   // Slider track.
        Canvas c(304, 26);
        round_rect(c.cr, 2, 5, 300, 16, 8);
        body(c.cr, pal::wood_deep, 1.8);
        round_rect(c.cr, 8, 10, 288, 6, 3);
        flat(c.cr, pal::outline, 0.5);
        for (int i = 0; i <= 4; ++i) {
            cairo_move_to(c.cr, 12 + i * 70, 3);
            cairo_line_to(c.cr, 12 + i * 70, 7);
            line(c.cr, pal::outline, 1.5, 0.6);
        }
        artpieces::save(c, out, "data/ui/optionstrack.png", fails);
    }
    {   // Check box and tick.
        Canvas c(40, 40);
        round_rect(c.cr, 4, 4, 32, 32, 7);
        body(c.cr, pal::wood, 1.8);
        round_rect(c.cr, 9, 9, 22, 22, 4);
        body_lined(c.cr, pal::parchment, darken(pal::parchment_dark, 0.3), 1.2);
        artpieces::save(c, out, "data/ui/cb.png", fails);
        Canvas h(44, 40);
        cairo_move_to(h.cr, 9, 21);
        cairo_line_to(h.cr, 18, 31);
        cairo_line_to(h.cr, 37, 7);
        stroke_lined(h.cr, hex(0x4aa83a), 6, 1.8);
        artpieces::save(h, out, "data/ui/h.png", fails);
    }
    {   // Help arrow (before -> after).
        Canvas c(74, 46);
        round_poly(c.cr, {{6, 15}, {40, 15}, {40, 5}, {68, 23}, {40, 41}, {40, 31}, {6, 31}}, 3);
        body(c.cr, pal::orange, 2);
        artpieces::save(c, out, "data/ui/helparrow2.png", fails);
    }
    {   // Stone explanation: burst and cracks over the right board.
        Canvas c(150, 150);
        cairo_t* cr = c.cr;
        glow(cr, 75, 75, 72, hex(0xfff0b0), 0.55);
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 75, 75);
            cairo_rotate(cr, kTau * i / 8 + 0.2);
            cairo_move_to(cr, 22, -4);
            cairo_line_to(cr, 58, 0);
            cairo_line_to(cr, 22, 4);
            cairo_close_path(cr);
            flat(cr, hex(0xffe070), 0.8);
            cairo_restore(cr);
        }
        Rng rng(610);
        for (int i = 0; i < 5; ++i) {
            double a = kTau * i / 5 + 0.4;
            blob(cr, 75 + std::cos(a) * 30, 75 + std::sin(a) * 30, 8, 6, 0.3, rng, 6);
            body(cr, pal::stone, 1.5);
        }
        artpieces::save(c, out, "data/ui/helpstoneexpl.png", fails);
    }
    {   // Mole explanation: a "tap" ring with a star over the mole.
        Canvas c(110, 110);
        cairo_t* cr = c.cr;
        for (int i = 0; i < 3; ++i) {
            circle(cr, 55, 55, 18 + i * 14);
            line(cr, hex(0xfff6dc), 4, 0.9 - i * 0.25);
        }
        star(cr, 55, 55, 16, 7, 5, -90, 0.25);
        body(cr, pal::gold, 1.6);
        artpieces::save(c, out, "data/ui/helpmoleexpl.png", fails);
    }
    {   // Help text panel: narrow enough that the power-up tokens stacked
        // beside the guide animal (238 px right of the middle) stay in view.
        Canvas c(432, 234);
        artpieces::sheet(c.cr, 2, 2, 428, 230, 14);
        artpieces::save(c, out, "data/ui/helpdialog2.png", fails);
    }
    {   // Darkening tile: near black at 60 %, so the screen behind a popup
        // is dimmed and still seen (never pure black: a black key would eat it).
        Canvas c(200, 200);
        cairo_rectangle(c.cr, 0, 0, 200, 200);
        flat(c.cr, hex(0x0c0906), 0.6);
        artpieces::save(c, out, "data/ui/black.png", fails);
    }
    {   // Speech strips behind one help line: farmer, dog, cat, cock, pig.
        const uint32_t tint[6] = {0, 0xfff6dc, 0xf2dcc0, 0xe4e0f0, 0xfbe6c8, 0xfbdde2};
        for (int n = 1; n <= 5; ++n) {
            Canvas c(420, 24);
            round_rect(c.cr, 1, 1, 418, 22, 11);
            flat(c.cr, hex(tint[n]), 0.85);
            round_rect(c.cr, 1, 1, 418, 22, 11);
            line(c.cr, darken(hex(tint[n]), 0.3), 1.2, 0.8);
            artpieces::save(c, out, "data/ui/htf" + std::to_string(n) + ".png", fails);
        }
    }
}

void panels(const std::string& out, int& fails) {
    {   // High-score list: the column headings and eight ruled rows. The
        // list is drawn centred 28 px below the popup's middle; headings
        // stand 133 px above it and row r's texts 100 - 35 (r - 1) px above,
        // the last column ending 205 px right of it. The panel reaches 145
        // above (its rim holds the headings) and 243 right (the level column
        // clears its edge); each stripe is centred on its row's text, and
        // the panel is shaded evenly, with no darker band on any side.
        Canvas c(480, 346);
        cairo_t* cr = c.cr;
        round_rect(cr, 3, 3, 474, 340, 12);
        source(cr, darken(pal::parchment_dark, 0.25));
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        flat(cr, pal::parchment);
        round_rect(cr, 9, 9, 462, 328, 8);
        line(cr, pal::parchment_dark, 2, 0.8);
        // The headings (12 to 24 px down) are written before the list is
        // drawn: their band is left clear, so they show through on the
        // popup's own cream, inside the list's rim.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        round_rect(cr, 11, 11, 458, 20, 6);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (int r = 0; r < 8; ++r) {
            round_rect(cr, 14, 37 + r * 35, 452, 30, 8);
            flat(cr, r % 2 ? pal::parchment : pal::parchment_dark, 0.6);
        }
        artpieces::save(c, out, "data/ui/scores2.png", fails);
    }
    {   // Row highlight, centred on the manager's row: the name starts 232
        // px left of the centre and the points end 228 px right of it, so
        // the bar runs from 246 px left to 243 px right and both lie on its
        // straight part, clear of its tight rounded ends; its ends stay a
        // few pixels inside the player list's inner line on either side.
        Canvas c(500, 26);
        round_rect(c.cr, 4, 2, 489, 22, 6);
        body_lined(c.cr, hex(0xf7d86a), darken(hex(0xf7d86a), 0.35), 1.2);
        artpieces::save(c, out, "data/ui/bar.png", fails);
    }
    {   // Name entry.
        Canvas c(320, 46);
        artpieces::plank(c.cr, 1, 1, 318, 44, 12, pal::wood_dark, 700);
        round_rect(c.cr, 8, 7, 304, 32, 8);
        body_lined(c.cr, hex(0xfffaf0), pal::wood_deep, 1.2);
        artpieces::save(c, out, "data/ui/createplayer.png", fails);
    }
    {   // Player list, drawn 1 px left of the popup's centre, as wide as
        // the popup's cream allows. The current player's highlight (246 px
        // left to 243 px right of the centre, over the first row 116 px
        // above it and the twelfth 194 px below) lies on the plain sheet
        // with a few pixels to spare inside the thin inner line; the sheet
        // is one even colour, with no darker band along any side for the
        // highlight to run over.
        Canvas c(512, 334);
        cairo_t* cr = c.cr;
        round_rect(cr, 1, 1, 510, 332, 12);
        source(cr, darken(pal::parchment_dark, 0.25));
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        flat(cr, pal::parchment);
        round_rect(cr, 5, 5, 502, 324, 9);
        line(cr, pal::parchment_dark, 1.5, 0.8);
        for (int r = 0; r < 12; ++r) {
            cairo_move_to(cr, 16, 36 + r * 26);
            cairo_line_to(cr, 496, 36 + r * 26);
            line(cr, pal::parchment_dark, 1.5, 0.8);
        }
        artpieces::save(c, out, "data/ui/playermenu.png", fails);
    }
    // Game-type selectors: a panel with a little scene (calm meadow for the
    // casual game, a clock and running sheep for the action game); solid
    // everywhere inside, so the whole panel is the click area.
    for (int t = 1; t <= 2; ++t) {
        Canvas c(340, 380);
        cairo_t* cr = c.cr;
        artpieces::plank(cr, 4, 4, 332, 372, 20, t == 1 ? pal::wood : hex(0xb87a44), 720 + t, 16);
        round_rect(cr, 20, 20, 300, 340, 14);
        fill_vgrad(cr, 20, 360, pal::sky_day_top, pal::sky_day_bottom);
        // A parchment band behind the four description lines (140 to 80
        // pixels above the centre), then the meadow at the bottom.
        round_rect(cr, 34, 40, 272, 84, 10);
        flat(cr, pal::parchment, 0.85);
        round_rect(cr, 34, 40, 272, 84, 10);
        line(cr, pal::parchment_dark, 2);
        cairo_move_to(cr, 20, 290);
        cairo_curve_to(cr, 110, 270, 220, 280, 320, 268);
        cairo_line_to(cr, 320, 346);
        cairo_arc(cr, 306, 346, 14, 0, kPi / 2);
        cairo_line_to(cr, 34, 360);
        cairo_arc(cr, 34, 346, 14, kPi / 2, kPi);
        cairo_close_path(cr);
        body(cr, pal::grass, 1.6);
        if (t == 1) {
            circle(cr, 270, 230, 20);
            body(cr, pal::yellow, 1.6);
            artpieces::tuft(cr, 70, 330, 40, 26, 730);
            // A resting sheep.
            cairo_new_path(cr);
            for (int i = 0; i < 7; ++i) circle(cr, 150 + std::cos(i * 0.9) * 24, 316 + std::sin(i * 0.9) * 10, 13);
            body(cr, hex(0xfbf8f0), 1.6);
            ellipse(cr, 118, 310, 10, 8);
            body(cr, hex(0x4a4040), 1.4);
            eye(cr, 114, 308, 2.2, -0.8, 0);
        } else {
            // A clock.
            circle(cr, 250, 226, 26);
            body(cr, hex(0xfbfbf6), 2);
            cairo_move_to(cr, 250, 226);
            cairo_line_to(cr, 250, 208);
            cairo_move_to(cr, 250, 226);
            cairo_line_to(cr, 264, 232);
            line(cr, pal::outline, 2.5);
            // Speed lines and a running sheep.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 196, 300 + i * 10);
                cairo_line_to(cr, 226, 300 + i * 10);
                line(cr, hex(0xffffff), 3, 0.8);
            }
            cairo_new_path(cr);
            for (int i = 0; i < 7; ++i) circle(cr, 160 + std::cos(i * 0.9) * 22, 302 + std::sin(i * 0.9) * 10, 12);
            body(cr, hex(0xfbf8f0), 1.6);
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, 145 + i * 28, 314);
                cairo_line_to(cr, 138 + i * 34, 332);
                line(cr, hex(0x4a4040), 4);
            }
            ellipse(cr, 130, 296, 10, 8);
            body(cr, hex(0x4a4040), 1.4);
            eye(cr, 126, 294, 2.2, -0.8, 0);
        }
        artpieces::save(c, out, "data/ui/gametypeselector" + std::to_string(t) + ".png", fails);
    }
    // Game-type signs.
    for (int t = 1; t <= 2; ++t) {
        // Low enough that, drawn 170 px above the high-score popup's middle,
        // it clears the headline above it and the list below it.
        Canvas c(136, 44);
        artpieces::plank(c.cr, 2, 2, 132, 40, 11, t == 1 ? pal::wood : hex(0xb87a44), 740 + t);
        art::text(c.cr, t == 1 ? "Casual" : "Action", 68, 30, 22, pal::cream, pal::outline, 2.5);
        artpieces::save(c, out, std::string("data/texts/") + (t == 1 ? "casual-mode" : "action-mode") + ".png", fails);
    }
    {   // Help farmer.
        Canvas c(180, 300);
        artpieces::farmer(c.cr, 92, 296, 290, 1);
        artpieces::save(c, out, "data/characters/farmer1.png", fails);
    }
    // Loading-screen strips along the bottom edge.
    for (int w : {1366, 1024}) {
        Canvas c(w, 28);
        cairo_move_to(c.cr, 0, 12);
        for (int x = 0; x <= w; x += 24) cairo_line_to(c.cr, x, 10 + 4 * std::sin(x * 0.02));
        cairo_line_to(c.cr, w, 28);
        cairo_line_to(c.cr, 0, 28);
        cairo_close_path(c.cr);
        body(c.cr, pal::grass, 1.5, 4);
        artpieces::save(c, out, "data/ui/loadbgcorr" + std::to_string(w) + ".png", fails);
    }
}

}  // namespace

int gen_ui(const std::string& out) {
    int fails = 0;
    masks(out, fails);
    menu(out, fails);
    dialogs(out, fails);
    panels(out, fails);
    return fails;
}

}  // namespace pics2
