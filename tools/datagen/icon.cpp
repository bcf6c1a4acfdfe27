// The window icon: icon32.ico beside the programs, a small red barn on a tuft
// of grass, drawn with cairo at 32 x 32 and stored as an ICO file whose one
// entry is a PNG (the game's icon reader takes entry 0 as PNG or 32-bit DIB).
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "datagen.h"

namespace {

constexpr int kSize = 32;

void rgb(cairo_t* cr, uint32_t hex, double a = 1.0) {
    cairo_set_source_rgba(cr, ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, a);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -1.5708, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5708);
    cairo_arc(cr, x + r, y + h - r, r, 1.5708, 3.14159);
    cairo_arc(cr, x + r, y + r, r, 3.14159, 4.71239);
    cairo_close_path(cr);
}

void draw_barn(cairo_t* cr) {
    const uint32_t outline = 0x3b2a1e;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // Grass mound under the barn.
    cairo_save(cr);
    cairo_translate(cr, 16, 28.5);
    cairo_scale(cr, 15, 3.2);
    cairo_arc(cr, 0, 0, 1, 0, 6.28319);
    cairo_restore(cr);
    rgb(cr, 0x5aa83a);
    cairo_fill_preserve(cr);
    rgb(cr, 0x3f7f2a);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // Walls: a house shape with a gambrel roof line.
    cairo_move_to(cr, 5.5, 28);
    cairo_line_to(cr, 5.5, 14);
    cairo_line_to(cr, 9, 8);
    cairo_line_to(cr, 16, 3.5);
    cairo_line_to(cr, 23, 8);
    cairo_line_to(cr, 26.5, 14);
    cairo_line_to(cr, 26.5, 28);
    cairo_close_path(cr);
    cairo_pattern_t* wall = cairo_pattern_create_linear(6, 4, 26, 28);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0xe0 / 255.0, 0x4a / 255.0, 0x3a / 255.0);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0xa8 / 255.0, 0x2a / 255.0, 0x22 / 255.0);
    cairo_set_source(cr, wall);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wall);
    rgb(cr, outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // Roof edge: a dark band along the gambrel line.
    cairo_move_to(cr, 4, 15.5);
    cairo_line_to(cr, 8.5, 7.5);
    cairo_line_to(cr, 16, 2.5);
    cairo_line_to(cr, 23.5, 7.5);
    cairo_line_to(cr, 28, 15.5);
    rgb(cr, 0x7a4e24);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    rgb(cr, 0xfff6dc);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    // Hay-loft window with hay showing.
    rounded_rect(cr, 13.5, 9, 5, 4.5, 0.8);
    rgb(cr, 0xf2c230);
    cairo_fill_preserve(cr);
    rgb(cr, 0xfff6dc);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // Big door: cream frame with a cross brace.
    cairo_rectangle(cr, 11, 18, 10, 10);
    rgb(cr, 0x8e2620);
    cairo_fill_preserve(cr);
    rgb(cr, 0xfff6dc);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 11.6, 18.6);
    cairo_line_to(cr, 20.4, 27.4);
    cairo_move_to(cr, 20.4, 18.6);
    cairo_line_to(cr, 11.6, 27.4);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // A tuft of grass in front of the door corners.
    rgb(cr, 0x7cc24a);
    for (double x : {6.5, 25.5}) {
        cairo_move_to(cr, x - 2, 29);
        cairo_line_to(cr, x - 1, 25.5);
        cairo_line_to(cr, x, 28);
        cairo_line_to(cr, x + 1, 25);
        cairo_line_to(cr, x + 2, 29);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* v = static_cast<std::vector<unsigned char>*>(closure);
    v->insert(v->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void put_u16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back((unsigned char)(x & 0xFF));
    v.push_back((unsigned char)((x >> 8) & 0xFF));
}
void put_u32(std::vector<unsigned char>& v, uint32_t x) {
    put_u16(v, x & 0xFFFF);
    put_u16(v, x >> 16);
}

}  // namespace

bool gen_icon(const std::string& out) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    draw_barn(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(s);

    std::vector<unsigned char> png;
    ok = ok && cairo_surface_write_to_png_stream(s, append_bytes, &png) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok || png.empty()) {
        std::fprintf(stderr, "datagen: the icon could not be drawn\n");
        return false;
    }

    // ICONDIR, one ICONDIRENTRY, then the PNG.
    std::vector<unsigned char> ico;
    put_u16(ico, 0);   // reserved
    put_u16(ico, 1);   // type: icon
    put_u16(ico, 1);   // one image
    ico.push_back(kSize);
    ico.push_back(kSize);
    ico.push_back(0);   // no palette
    ico.push_back(0);   // reserved
    put_u16(ico, 1);    // planes
    put_u16(ico, 32);   // bits per pixel
    put_u32(ico, uint32_t(png.size()));
    put_u32(ico, 6 + 16);
    ico.insert(ico.end(), png.begin(), png.end());
    return write_file(out + "/icon32.ico", ico.data(), ico.size());
}
