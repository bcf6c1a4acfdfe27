// The bonus tasks of the farm scene: the bee hive with its three colour
// halos and the bees, the sky sheep, the birds and the scarecrow, the apple
// tree with its apples, and the eggs as they age toward hatching.
//
// The hive, the scarecrow, the sky sheep and the eggs are clicked with a
// pixel-exact test, so they are solid inside their outline and clear around
// it. The tree's crown covers the seven places where apples grow.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

// One full turn in radians; the looping animations step through it as kTau * (f - 1) / 4, so their
// four frames make one even cycle.
const double kTau = 2 * kPi;

// Draws the skep on its stand and saves it, then draws three separate halo pictures on a larger
// canvas; all of them report through the same fails counter.
void hive(const std::string& out, int& fails) {
    Canvas c(84, 96);
    cairo_t* cr = c.cr;
    // Stand.
    round_rect(cr, 14, 82, 56, 10, 3);
    body(cr, pal::wood_dark, 1.8);
    // Skep: stacked straw rings, widest at the bottom.
    const Rgb straw = hex(0xe8b84a);
    for (int i = 0; i < 5; ++i) {
        // Each ring is 16 tall and centred on y, and the rings are spaced 13 apart so neighbours
        // overlap by 3. Ring 0 is 66 wide at y 74; ring 4 is 30 wide at y 22, just under the cap.
        double w = 66 - i * 9, y = 74 - i * 13;
        round_rect(cr, 42 - w / 2, y - 8, w, 16, 8);
        // Odd rings get plain straw and even rings a slightly darker straw, so rings 0, 2 and 4
        // are the darker ones.
        body(cr, i % 2 ? straw : darken(straw, 0.06), 1.8);
    }
    ellipse(cr, 42, 12, 12, 7);
    body(cr, straw, 1.8);
    // Entrance.
    ellipse(cr, 42, 72, 9, 6);
    body(cr, hex(0x4a3020), 1.5);
    artpieces::save(c, out, "data/animals/hive.png", fails);

    // Halos in the colours of the bee markers (sparks 4, 1 and 3).
    const int glow_of[4] = {0, 4, 1, 3};
    for (int n = 1; n <= 3; ++n) {
        Canvas h(130, 140);
        // The glow is centred on the 130 x 140 canvas with radius 64, so it clears the left and
        // right edges by 1 px.
        art::glow(h.cr, 65, 70, 64, glow_colour(glow_of[n]), 0.9);
        artpieces::save(h, out, "data/animals/hiveshadow" + std::to_string(n) + ".png", fails);
    }
}

void bees(const std::string& out, int& fails) {
    for (int f = 1; f <= 4; ++f) {
        Canvas c(36, 32);
        cairo_t* cr = c.cr;
        // flap and bob are a quarter cycle apart. Frame 1 has flap 0 and bob 1, frame 2 has flap 1
        // and bob 0, frame 3 has flap 0 and bob -1, frame 4 has flap -1 and bob 0.
        double flap = std::sin(kTau * (f - 1) / 4);
        double bob = std::cos(kTau * (f - 1) / 4) * 1.0;
        // Wings behind and in front, beating.
        for (int w = 0; w < 2; ++w) {
            cairo_save(cr);
            cairo_translate(cr, 19 + w * 3, 12 + bob);
            // The wing ellipse is centred 7 px above the translated origin, so the rotation swings
            // it about its base. For the back wing in frame 2 the angle is -0.5 - 0.6 = -1.1 rad.
            cairo_rotate(cr, -0.5 - flap * 0.6 + w * 0.3);
            ellipse(cr, 0, -7, 4.5, 8);
            body_lined(cr, hex(0xdaf0ff), hex(0x6a8aa0), 1.0);
            cairo_restore(cr);
        }
        ellipse(cr, 19, 19 + bob, 10, 7.5);
        body(cr, hex(0xf7c830), 1.4);
        cairo_save(cr);
        ellipse(cr, 19, 19 + bob, 10, 7.5);
        // The clip keeps the 24-px-tall stripe rectangles inside the body outline. The restore
        // after the stripes removes the clip again.
        cairo_clip(cr);
        for (int s = 0; s < 2; ++s) {
            cairo_rectangle(cr, 18 + s * 6, 8 + bob, 3, 24);
            flat(cr, hex(0x3b2a1e));
        }
        cairo_restore(cr);
        circle(cr, 9, 17 + bob, 5.5);
        body(cr, hex(0x4a3a2a), 1.2);
        eye(cr, 7.5, 16 + bob, 1.8, -0.8, 0);
        // A short stroke out of the right end of the body, opposite the head.
        cairo_move_to(cr, 29, 19 + bob);
        cairo_line_to(cr, 33, 20 + bob);
        line(cr, pal::outline, 1.4);
        artpieces::save(c, out, "data/animals/bee" + std::to_string(f) + ".png", fails);
    }
}

void skysheep(const std::string& out, int& fails) {
    for (int f = 1; f <= 4; ++f) {
        Canvas c(150, 104);
        cairo_t* cr = c.cr;
        double p = kTau * (f - 1) / 4;
        // Legs: little cloud wisps that paddle.
        for (int i = 0; i < 4; ++i) {
            // The legs stand at x 48, 66, 84 and 102. Each leg's sway is a quarter turn behind the
            // one before, so they paddle out of step by up to 4 px.
            double x = 48 + i * 18, sw = std::sin(p + i * kPi / 2) * 4;
            ellipse(cr, x + sw, 84, 6, 9);
            body_lined(cr, hex(0xeef6ff), hex(0x8aa8c8), 1.6);
        }
        // Cloud body.
        cairo_new_path(cr);
        ellipse(cr, 82, 56, 46, 24);
        for (int i = 0; i < 10; ++i) {
            // The puffs sit on a 42 x 21 ring just inside the 46 x 24 body and alternate between
            // radius 14 and 17. The p * 0.1 term turns the ring a little each frame, by up to
            // about 0.47 rad in frame 4.
            double a = kTau * i / 10 + p * 0.1;
            circle(cr, 82 + std::cos(a) * 42, 56 + std::sin(a) * 21, 14 + (i % 2) * 3);
        }
        body_lined(cr, hex(0xffffff), hex(0x8aa8c8), 1.8, 6);
        // Head and face (facing left).
        double hy = 48 + std::sin(p) * 1.5;
        ellipse(cr, 32, hy, 16, 13);
        body_lined(cr, hex(0xdde8f6), hex(0x8aa8c8), 1.8);
        ellipse(cr, 44, hy - 10, 8, 4, -30);
        body_lined(cr, hex(0xdde8f6), hex(0x8aa8c8), 1.4);
        for (int i = 0; i < 3; ++i) {
            circle(cr, 28 + i * 7, hy - 12, 6);
            body_lined(cr, hex(0xffffff), hex(0x8aa8c8), 1.4);
        }
        eye(cr, 25, hy - 1, 3, -0.7, 0);
        circle(cr, 22, hy + 6, 2);
        flat(cr, hex(0xf4a0b0), 0.8);
        artpieces::save(c, out, "data/animals/skysheep" + std::to_string(f) + ".png", fails);
    }
}

void birds(const std::string& out, int& fails) {
    const Rgb blue = hex(0x4a7ad8);
    for (int f = 1; f <= 4; ++f) {
        Canvas c(44, 36);
        cairo_t* cr = c.cr;
        // Wing angles in radians for up, middle, down and middle again, so the four frames loop
        // smoothly.
        static const double wing[4] = {-1.0, -0.2, 0.7, -0.2};
        double w = wing[f - 1];
        // Far wing.
        cairo_save(cr);
        cairo_translate(cr, 24, 17);
        // The far wing follows 0.9 of the near wing's angle with a fixed 0.3 offset. It is drawn
        // first so the body covers its root.
        cairo_rotate(cr, w * 0.9 + 0.3);
        ellipse(cr, 2, -9, 5, 10);
        body(cr, darken(blue, 0.2), 1.2);
        cairo_restore(cr);
        // Body and tail.
        cairo_move_to(cr, 30, 18);
        cairo_line_to(cr, 42, 14);
        cairo_line_to(cr, 41, 22);
        cairo_close_path(cr);
        body(cr, blue, 1.2);
        ellipse(cr, 22, 19, 11, 7);
        body(cr, blue, 1.4);
        ellipse(cr, 20, 22, 7, 3.5);
        flat(cr, hex(0xf2e6c8));
        circle(cr, 11, 15, 6);
        body(cr, blue, 1.4);
        cairo_move_to(cr, 6, 13);
        cairo_line_to(cr, 1, 16);
        cairo_line_to(cr, 6, 18);
        cairo_close_path(cr);
        body(cr, hex(0xf5a623), 0.8);
        eye(cr, 10, 13.5, 1.8, -0.8, 0);
        // Near wing.
        cairo_save(cr);
        cairo_translate(cr, 22, 17);
        cairo_rotate(cr, w);
        ellipse(cr, 2, -9, 5.5, 11);
        body(cr, lighten(blue, 0.1), 1.2);
        cairo_restore(cr);
        artpieces::save(c, out, "data/animals/bird1-" + std::to_string(f) + ".png", fails);
    }
    // One ground shadow serves every bird frame.
    Canvas s(34, 12);
    ground_shadow(s.cr, 17, 6, 15, 4, 0.3);
    artpieces::save(s, out, "data/animals/bird-shadow.png", fails);
}

void scarecrow(const std::string& out, int& fails) {
    for (int f = 1; f <= 4; ++f) {
        Canvas c(110, 156);
        cairo_t* cr = c.cr;
        // Frame 1 rests; 2..4 flap the arms and jump a little to scare.
        static const double arm[4] = {0, -0.35, 0.3, -0.15};
        static const double jump[4] = {0, -6, -2, -4};
        double a = arm[f - 1], j = jump[f - 1];
        // Pole.
        round_rect(cr, 51, 60 + j, 8, 92 - j, 3);
        body(cr, pal::wood_dark, 1.8);
        // The soil patch is not shifted by j, so it stays on the ground while the figure jumps.
        ellipse(cr, 55, 150, 20, 5);
        flat(cr, pal::soil_dark, 0.7);
        // Arms: a stick with sleeves; straw sticks out of the cuffs.
        cairo_save(cr);
        cairo_translate(cr, 55, 66 + j);
        cairo_rotate(cr, a);
        round_rect(cr, -50, -4, 100, 8, 3);
        body(cr, pal::wood, 1.6);
        for (int s = -1; s <= 1; s += 2) {
            // The left sleeve (s = -1) covers -40..-8 and the right one 8..40, leaving the stick
            // bare in the middle.
            round_rect(cr, s > 0 ? 8 : -40, -8, 32, 16, 6);
            body(cr, hex(0x5a8ad0), 1.6);
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, s * 40, -4 + k * 2.5);
                // The straw runs from the cuff end at s * 40 out to s * 49, or to s * 52 for odd
                // k, so the tufts come out ragged.
                cairo_line_to(cr, s * (49 + k % 2 * 3), -6 + k * 4);
                line(cr, hex(0xe8c050), 2.2);
            }
        }
        cairo_restore(cr);
        // Coat.
        cairo_move_to(cr, 40, 60 + j);
        cairo_line_to(cr, 70, 60 + j);
        cairo_line_to(cr, 76, 116 + j);
        cairo_line_to(cr, 34, 116 + j);
        cairo_close_path(cr);
        body(cr, hex(0xc8553a), 1.8);
        for (int k = 0; k < 3; ++k) {
            circle(cr, 55, 72 + k * 13 + j, 2.2);
            flat(cr, pal::gold);
        }
        round_rect(cr, 38, 82 + j, 10, 10, 2);
        body(cr, hex(0x7ab04a), 1.2);
        // Head: a sack with a stitched face.
        circle(cr, 55, 44 + j, 17);
        body(cr, hex(0xe8d29a), 1.8);
        eye(cr, 49, 42 + j, 3, -0.2, 0);
        eye(cr, 61, 42 + j, 3, -0.2, 0);
        cairo_move_to(cr, 47, 52 + j);
        // In frames 2 to 4 the control points drop from 55 to 58, so the stitched mouth sags
        // deeper while the scarecrow scares.
        cairo_curve_to(cr, 51, f > 1 ? 58 + j : 55 + j, 59, f > 1 ? 58 + j : 55 + j, 63, 52 + j);
        line(cr, pal::outline, 1.6);
        // Hat.
        ellipse(cr, 55, 30 + j, 28, 6);
        body(cr, hex(0x8a6a3a), 1.8);
        cairo_move_to(cr, 41, 30 + j);
        cairo_curve_to(cr, 41, 8 + j, 69, 8 + j, 69, 30 + j);
        cairo_close_path(cr);
        body(cr, hex(0x8a6a3a), 1.8);
        cairo_move_to(cr, 42, 26 + j);
        cairo_line_to(cr, 68, 26 + j);
        line(cr, hex(0xc8353a), 3);
        artpieces::save(c, out, "data/animals/scarecrow" + std::to_string(f) + ".png", fails);
    }
}

// Apple trees: 200 x 190, ground line near the bottom; the crown covers
// x 42..153, y 33..93 from the top-left corner (the apple places).
void trees(const std::string& out, int& fails) {
    for (int t = 1; t <= 2; ++t) {
        Canvas c(200, 190);
        cairo_t* cr = c.cr;
        // A fixed seed per tree, from which the leaf blobs, the leaf arcs and (for the second
        // tree) the blossom draw their places and sizes.
        Rng rng(900 + t);
        ground_shadow(cr, 100, 178, 70, 9, 0.3);
        // Trunk with two branches.
        cairo_move_to(cr, 88, 180);
        cairo_curve_to(cr, 92, 150, 90, 120, 84, 92);
        cairo_line_to(cr, 112, 92);
        cairo_curve_to(cr, 108, 120, 108, 150, 114, 180);
        cairo_close_path(cr);
        body(cr, hex(0x8a5a32), 2);
        // Crown: big round leaf clusters.
        cairo_new_path(cr);
        const double cl[][3] = {{98, 62, 48}, {56, 70, 30}, {144, 70, 30}, {70, 38, 30}, {126, 38, 30},
                                {98, 26, 26}, {60, 96, 22}, {136, 96, 22}, {98, 98, 26}};
        // Every cluster is moved 4 px down. The second tree's clusters are drawn 5% smaller.
        for (auto& k : cl) circle(cr, k[0] + (t == 2 ? 0 : 0), k[1] + 4, k[2] * (t == 2 ? 0.95 : 1));
        body(cr, t == 1 ? pal::grass : hex(0x4f9a38), 2.2, 9);
        for (int i = 0; i < 16; ++i) {
            circle(cr, rng.range(50, 150), rng.range(24, 104), rng.range(4, 9));
            flat(cr, pal::grass_light, 0.55);
        }
        for (int i = 0; i < 10; ++i) {
            // The arcs run from 0.3 to 2.6 rad. Since cairo's y axis points down, this is the
            // lower part of each circle.
            cairo_arc(cr, rng.range(50, 150), rng.range(30, 104), rng.range(6, 10), 0.3, 2.6);
            line(cr, pal::grass_dark, 1.5, 0.6);
        }
        if (t == 2) {
            // The second tree carries blossom instead of fruit places.
            for (int i = 0; i < 14; ++i) {
                // The blossom dots are drawn after the leaf detail, so they stay on top.
                circle(cr, rng.range(50, 150), rng.range(24, 104), 3);
                flat(cr, hex(0xfbe0ea));
            }
        }
        artpieces::save(c, out, "data/animals/tree" + std::to_string(t) + ".png", fails);
    }
}

void apples(const std::string& out, int& fails) {
    // Red and golden, both clear against the green crown and the grass.
    const Rgb col[3] = {{}, hex(0xe0342c), hex(0xf4b62a)};
    for (int k = 1; k <= 2; ++k)
        for (int s = 1; s <= 2; ++s) {
            Canvas c(22, 24);
            cairo_t* cr = c.cr;
            bool hanging = s == 1;
            // The hanging stalk is drawn before the body, so the body covers its lower end and it
            // rises to the top edge.
            if (hanging) {
                cairo_move_to(cr, 11, 8);
                cairo_line_to(cr, 11, 1.5);
                line(cr, hex(0x6b4226), 1.8);
            }
            cairo_move_to(cr, 11, 8);
            // Four curves meet at the notch at (11, 8), giving the apple its two rounded lobes.
            cairo_curve_to(cr, 5, 3, 1, 8, 2, 14);
            cairo_curve_to(cr, 3, 21, 8, 23, 11, 21);
            cairo_curve_to(cr, 14, 23, 19, 21, 20, 14);
            cairo_curve_to(cr, 21, 8, 17, 3, 11, 8);
            cairo_close_path(cr);
            body(cr, col[k], 1.4);
            shine(cr, 7, 11, 2.5, 1.6, 0.85);
            // The lying apple's short, tilted stem is drawn after the body, so it shows on top of
            // it.
            if (!hanging) {
                cairo_move_to(cr, 11, 8);
                cairo_line_to(cr, 12.5, 4);
                line(cr, hex(0x6b4226), 1.6);
            }
            leaf(cr, 11.5, 6, 17.5, 3, 4);
            body(cr, pal::leaf, 0.9);
            artpieces::save(c, out, "data/animals/apple" + std::to_string(k) + std::to_string(s) + ".png", fails);
        }
}

void eggs(const std::string& out, int& fails) {
    for (int n = 1; n <= 4; ++n) {
        Canvas c(26, 32);
        cairo_t* cr = c.cr;
        // The egg tilts by 0, 0, 0.06 and 0.12 rad as it ages.
        double wob = n == 4 ? 0.12 : (n == 3 ? 0.06 : 0);
        // The origin moves to the centre of the 26 x 32 canvas. The shell spans -14..14, so it
        // sits at y 3..31 on the canvas.
        cairo_translate(cr, 13, 17);
        cairo_rotate(cr, wob);
        cairo_move_to(cr, 0, -14);
        cairo_curve_to(cr, 8, -14, 11, 2, 10, 6);
        cairo_curve_to(cr, 9, 13, 4, 14, 0, 14);
        cairo_curve_to(cr, -4, 14, -9, 13, -10, 6);
        cairo_curve_to(cr, -11, 2, -8, -14, 0, -14);
        cairo_close_path(cr);
        body(cr, hex(0xfaf0dc), 1.5);
        shine(cr, -4, -6, 2.4, 3.6, 0.9, -20);
        // Cracks grow with age.
        if (n >= 2) {
            cairo_move_to(cr, -9, -1);
            cairo_line_to(cr, -5, -4);
            cairo_line_to(cr, -2, 0);
            if (n >= 3) {
                cairo_line_to(cr, 2, -4);
                cairo_line_to(cr, 5, 0);
            }
            if (n >= 4) cairo_line_to(cr, 9, -3);
            line(cr, pal::outline, 1.2);
        }
        if (n == 4) {
            // A beak peeks through.
            cairo_move_to(cr, -2, -2);
            cairo_line_to(cr, 1, -7);
            cairo_line_to(cr, 3, -2);
            cairo_close_path(cr);
            body(cr, hex(0xf5a623), 0.8);
        }
        artpieces::save(c, out, "data/animals/egg" + std::to_string(n) + ".png", fails);
    }
}

}  // namespace

// Runs every generator in turn with one shared counter and returns the total they added up.
int gen_tasks(const std::string& out) {
    int fails = 0;
    hive(out, fails);
    bees(out, fails);
    skysheep(out, fails);
    birds(out, fails);
    scarecrow(out, fails);
    trees(out, fails);
    apples(out, fails);
    eggs(out, fails);
    return fails;
}

}  // namespace pics2
