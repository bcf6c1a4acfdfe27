// The story screen (text field, speech arrow, the farmer in three moods)
// and the two splash pages shown at start-up (the team page and the title
// page), both full-screen pictures drawn on their own black screen.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

void story(const std::string& out, int& fails) {
    {   // Text field, about 750 x 130, its bottom at the screen's bottom.
        Canvas c(800, 132);
        artpieces::plank(c.cr, 3, 3, 794, 126, 20, pal::wood, 950);
        artpieces::sheet(c.cr, 19, 10, 762, 112, 12);   // lines run from 32 to 764
        // A tab under "Continue" (right-aligned at 764, 27 px below the
        // middle), written at half strength until the pointer is on it: a
        // near-white face in a wooden rim, so that its brown letters still
        // read dark on it.
        round_rect(c.cr, 678, 88, 96, 28, 10);
        body_lined(c.cr, pal::wood_dark, pal::outline, 1.5);
        round_rect(c.cr, 681, 91, 90, 22, 8);
        flat(c.cr, hex(0xfffcf4));
        artpieces::save(c, out, "data/story/storytextfield.png", fails);
    }
    {   // Speech tail for a speaker on the left (mirrored for the right).
        // The scene centres it 70 px beside the middle of the text field and
        // 83 px above the field's centre; the farmer of every story stands
        // 380 px out from the middle with his soles 148 px below his centre.
        // So the tail sits far out in a wide, mostly clear picture: its base
        // under the field's top rim, its tip 260 px out from the centre,
        // just below his boots. The field stands 85 px right of the middle
        // on the narrow screen, so the tip meets one boot there and the
        // other on the wide screens. The whole tail, outline and all, lies
        // inside the picture.
        const int W = 600, H = 176;
        const double cx = W / 2.0, cy = H / 2.0;
        Canvas c(W, H);
        cairo_move_to(c.cr, cx - 222, cy + 34);
        cairo_curve_to(c.cr, cx - 230, cy + 8, cx - 244, cy - 16, cx - 260, cy - 32);
        cairo_curve_to(c.cr, cx - 230, cy - 16, cx - 196, cy + 6, cx - 168, cy + 34);
        cairo_close_path(c.cr);
        body_lined(c.cr, pal::parchment, darken(pal::parchment_dark, 0.3), 2);
        artpieces::save(c, out, "data/story/arrow.png", fails);
    }
    for (int m = 1; m <= 3; ++m) {
        Canvas c(240, 304);
        artpieces::farmer(c.cr, 120, 300, 296, m);
        if (m == 3) {
            // Only the mole's story makes the farmer angry: the mole peeks
            // out of its mound between his boots while he fumes. It stays
            // inside his own outline, so that wherever he stands on the farm
            // the mound is on his ground and never on a building beside him.
            cairo_save(c.cr);
            cairo_translate(c.cr, 120, 303);
            cairo_scale(c.cr, 1.2, 1.2);
            draw_mole(c.cr, 2, 1);
            cairo_restore(c.cr);
        }
        artpieces::save(c, out, "data/story/farmer" + std::to_string(m) + ".png", fails);
    }
}

void landscape(cairo_t* cr, double w, double h, uint64_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill_vgrad(cr, 0, h, pal::sky_day_top, pal::sky_day_bottom);
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        cloud(cr, rng.range(0, w - 200), rng.range(30, 220), rng.range(140, 240), rng.range(50, 80), rng, 5);
        flat(cr, hex(0xffffff), 0.9);
    }
    // The hills run on past the picture's edges, so their outline and the
    // light and dark bands along their edges fall outside it and the grass
    // meets the edges of the screen.
    const double over = 40;
    cairo_move_to(cr, -over, h * 0.62);
    cairo_line_to(cr, 0, h * 0.62);
    cairo_curve_to(cr, w * 0.25, h * 0.5, w * 0.55, h * 0.66, w, h * 0.56);
    cairo_line_to(cr, w + over, h * 0.56);
    cairo_line_to(cr, w + over, h + over);
    cairo_line_to(cr, -over, h + over);
    cairo_close_path(cr);
    body(cr, pal::grass_light, 3, 14);
    cairo_move_to(cr, -over, h * 0.78);
    cairo_line_to(cr, 0, h * 0.78);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.82, w, h * 0.74);
    cairo_line_to(cr, w + over, h * 0.74);
    cairo_line_to(cr, w + over, h + over);
    cairo_line_to(cr, -over, h + over);
    cairo_close_path(cr);
    body(cr, pal::grass, 3, 14);
}

void splash(const std::string& out, int& fails) {
    const int W = 1366, H = 768;
    {   // Team page: a farm sign held up by the farmer on a sunny hill.
        Canvas c(W, H);
        cairo_t* cr = c.cr;
        landscape(cr, W, H, 960);
        for (int s = -1; s <= 1; s += 2) {
            round_rect(cr, W / 2 + s * 240 - 12, 400, 24, 210, 6);
            body(cr, pal::wood_dark, 2.5);
        }
        artpieces::plank(cr, W / 2 - 330, 230, 660, 190, 30, pal::wood, 961);
        art::text(cr, "Tillbrook Farm Team", W / 2, 318, 54, pal::cream, pal::outline, 5);
        art::text(cr, "presents", W / 2, 380, 34, pal::cream, pal::outline, 3.5);
        artpieces::farmer(cr, 300, 700, 300, 4);
        artpieces::tuft(cr, 1000, 700, 80, 50, 962);
        artpieces::tuft(cr, 1120, 720, 90, 60, 963);
        artpieces::save(c, out, "data/branding/tillbrook-team.png", fails, true);
    }
    {   // Title page: the game's name over the farm.
        Canvas c(W, H);
        cairo_t* cr = c.cr;
        landscape(cr, W, H, 970);
        // A red barn on the hill, with a roof, trim and a hayloft. The page
        // is drawn centred, so width 1024 shows only columns 171 to 1195:
        // the barn and the sun stand inside them.
        const double bx = 1045, by = 540, hw = 100;
        const Rgb red = hex(0xc8453a), trim = hex(0xfbf6ec), roof = hex(0x6b3a2e);
        ellipse(cr, bx + 8, by + 4, hw * 1.25, 16);
        flat(cr, hex(0x2f5a1e), 0.3);
        // walls: a gambrel gable over a box
        cairo_move_to(cr, bx - hw, by);
        cairo_line_to(cr, bx - hw, by - 120);
        cairo_line_to(cr, bx - hw * 0.62, by - 185);
        cairo_line_to(cr, bx, by - 215);
        cairo_line_to(cr, bx + hw * 0.62, by - 185);
        cairo_line_to(cr, bx + hw, by - 120);
        cairo_line_to(cr, bx + hw, by);
        cairo_close_path(cr);
        body(cr, red, 3, 10);
        cairo_save(cr);
        cairo_move_to(cr, bx - hw, by);
        cairo_line_to(cr, bx - hw, by - 120);
        cairo_line_to(cr, bx - hw * 0.62, by - 185);
        cairo_line_to(cr, bx, by - 215);
        cairo_line_to(cr, bx + hw * 0.62, by - 185);
        cairo_line_to(cr, bx + hw, by - 120);
        cairo_line_to(cr, bx + hw, by);
        cairo_close_path(cr);
        cairo_clip(cr);
        for (double px = bx - hw + 16; px < bx + hw; px += 16) {
            cairo_move_to(cr, px, by - 220);
            cairo_line_to(cr, px, by);
            line(cr, darken(red, 0.3), 1.5, 0.5);
        }
        cairo_restore(cr);
        // the roof: a dark band along the gambrel, with white trim
        cairo_move_to(cr, bx - hw - 14, by - 112);
        cairo_line_to(cr, bx - hw * 0.64, by - 190);
        cairo_line_to(cr, bx, by - 222);
        cairo_line_to(cr, bx + hw * 0.64, by - 190);
        cairo_line_to(cr, bx + hw + 14, by - 112);
        stroke_lined(cr, roof, 16, 2.5);
        cairo_move_to(cr, bx - hw - 10, by - 112);
        cairo_line_to(cr, bx - hw * 0.64, by - 190);
        cairo_line_to(cr, bx, by - 222);
        cairo_line_to(cr, bx + hw * 0.64, by - 190);
        cairo_line_to(cr, bx + hw + 10, by - 112);
        line(cr, trim, 4);
        // corner trim
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, bx + s * (hw - 3), by - 2);
            cairo_line_to(cr, bx + s * (hw - 3), by - 118);
            line(cr, trim, 5);
        }
        // the hayloft: a small door with hay peeking out
        round_rect(cr, bx - 22, by - 172, 44, 40, 3);
        body_lined(cr, hex(0x4a2a22), trim, 3);
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, bx - 16 + i * 8, by - 132);
            cairo_line_to(cr, bx - 19 + i * 9, by - 146);
            line(cr, hex(0xf2cf5a), 3);
        }
        // the big door, its cross braces kept inside its frame
        round_rect(cr, bx - 40, by - 90, 80, 90, 4);
        body(cr, trim, 2.5);
        cairo_save(cr);
        cairo_rectangle(cr, bx - 36, by - 86, 72, 82);
        cairo_clip(cr);
        cairo_move_to(cr, bx - 36, by - 86);
        cairo_line_to(cr, bx + 36, by - 4);
        cairo_move_to(cr, bx + 36, by - 86);
        cairo_line_to(cr, bx - 36, by - 4);
        line(cr, red, 6);
        cairo_restore(cr);
        round_rect(cr, bx - 40, by - 90, 80, 90, 4);
        line(cr, line_of(trim), 2.5);
        // a window either side of the door
        for (int s = -1; s <= 1; s += 2) {
            round_rect(cr, bx + s * 70 - 13, by - 100, 26, 24, 3);
            body_lined(cr, hex(0x9ad0ee), trim, 3);
        }
        art::glow(cr, 300, 140, 120, hex(0xfff2a0), 0.8);
        circle(cr, 300, 140, 50);
        body(cr, pal::yellow, 3);
        art::text(cr, "Tillbrook", W / 2, 300, 150, hex(0xffd84a), pal::outline, 9);
        art::text(cr, "a match-three farm story", W / 2, 380, 40, pal::cream, pal::outline, 4);
        artpieces::save(c, out, "data/branding/tillbrook-title.png", fails, true);
    }
}

}  // namespace

int gen_story(const std::string& out) {
    int fails = 0;
    story(out, fails);
    splash(out, fails);
    return fails;
}

}  // namespace pics2
