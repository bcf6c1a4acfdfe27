// Fonts: the six font strips and the two digit sheets of the rising score
// numbers, drawn with FreeType and cairo from a friendly comic face.
//
// The glyph lists are the game's own fixed data (src/text/fonter.cpp): which
// character stands in which cell and how wide each glyph is. This file draws
// every glyph to exactly that width, so the strips and the game's tables can
// never disagree: a glyph's ink starts at the left edge of its cell (a narrow
// glyph that its width would have to stretch too far keeps a little room on
// its left) and reaches exactly the last column of its width. Each drawn
// glyph is measured back from its pixels and the part fails when one does not
// match its list. The widths in the lists were measured from these very
// faces and looks, so nearly every glyph is drawn at its natural shape; the
// few widths the game fixes differently are met by squeezing or widening the
// glyph a little.
//
// Looks: the two fonts of a size family share glyph list and outline width
// and differ only in colour. Button fonts (1, 3) and the small counter font
// (6) are cream with a dark brown outline; the text fonts (2, 7) are warm
// brown with a cream halo, so they read on parchment and on the farm alike;
// the headline font (4) runs from sunny yellow to orange under a dark
// outline. Characters the comic face lacks (the long s and Cyrillic) come from
// DejaVu Sans Bold scaled to the same capital height.
//
// Digit sheets: one row of frames per colour (see kDigitColours), the digits
// 0..9 centred in their cells and a minus sign, in the layout the game reads.
//
// Everything is drawn without hinting from fixed inputs, so every run writes
// the same bytes.
#include <cairo.h>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "datagen.h"
#include "text/fonter.h"
#include "text/glyphlist.h"

namespace {

const char* const kMainFaceFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
const char* const kFallbackFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Rgb {
    double r, g, b;
};

Rgb hex(uint32_t h) { return {((h >> 16) & 255) / 255.0, ((h >> 8) & 255) / 255.0, (h & 255) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

const Rgb kOutline = hex(0x3b2a1e);   // the game's common dark brown
const Rgb kCream = hex(0xfff6dc);

// ---------------------------------------------------------------------------
// Faces

struct Faces {
    FT_Library lib = nullptr;
    cairo_font_face_t* main = nullptr;
    cairo_font_face_t* fallback = nullptr;
    FT_Face main_ft = nullptr;
    FT_Face fallback_ft = nullptr;
    double fallback_scale = 1.0;   // face size factor: the fallback's capitals as tall as the main face's
};

const cairo_user_data_key_t kFaceKey = {};

void done_ft_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// A cairo face over a FreeType face; cairo frees the FreeType face when it
// lets the cairo face go.
cairo_font_face_t* open_face(FT_Library lib, const char* file, FT_Face* ft) {
    if (FT_New_Face(lib, file, 0, ft) != 0) {
        std::fprintf(stderr, "datagen: fonts: cannot open the face %s\n", file);
        return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(*ft, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    if (cairo_font_face_set_user_data(face, &kFaceKey, *ft, done_ft_face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(*ft);
        return nullptr;
    }
    return face;
}

// Extents of one glyph's outline (no stroke), in pixels from its origin.
struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x2 <= x1; }
};

// Adds the outline of glyph `index` at face size (em * sx, em * sy) with its
// origin at (x, y) to the current path.
void glyph_path(cairo_t* cr, cairo_font_face_t* face, unsigned index, double em, double sx, double sy, double x,
                double y) {
    cairo_set_font_face(cr, face);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, em * sx, em * sy);
    cairo_set_font_matrix(cr, &m);
    cairo_glyph_t g{index, x, y};
    cairo_glyph_path(cr, &g, 1);
}

Box glyph_box(cairo_font_face_t* face, unsigned index, double em) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    glyph_path(cr, face, index, em, 1.0, 1.0, 0.0, 0.0);
    Box b;
    cairo_path_extents(cr, &b.x1, &b.y1, &b.x2, &b.y2);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return b;
}

// The face and glyph that draw character `code`, and the size factor that
// goes with that face; false when neither face has it. The capital I comes
// from the plain face: the comic face's I has wide bars top and bottom, and
// pressed into the game's narrow width its stem thinned to a faint line, so
// "I'm" read as "!'m". The plain bar keeps a full stem at that width.
bool find_glyph(const Faces& f, int code, cairo_font_face_t** face, unsigned* index, double* scale) {
    unsigned i = code == 'I' ? 0 : FT_Get_Char_Index(f.main_ft, FT_ULong(code));
    if (i != 0) {
        *face = f.main;
        *index = i;
        *scale = 1.0;
        return true;
    }
    i = FT_Get_Char_Index(f.fallback_ft, FT_ULong(code));
    if (i == 0) return false;
    *face = f.fallback;
    *index = i;
    *scale = f.fallback_scale;
    return true;
}

bool open_faces(Faces& f) {
    if (FT_Init_FreeType(&f.lib) != 0) {
        std::fprintf(stderr, "datagen: fonts: FreeType did not start\n");
        return false;
    }
    f.main = open_face(f.lib, kMainFaceFile, &f.main_ft);
    f.fallback = open_face(f.lib, kFallbackFaceFile, &f.fallback_ft);
    if (!f.main || !f.fallback) return false;
    // Capital height of both faces, from the letter H.
    Box a = glyph_box(f.main, FT_Get_Char_Index(f.main_ft, 'H'), 100.0);
    Box b = glyph_box(f.fallback, FT_Get_Char_Index(f.fallback_ft, 'H'), 100.0);
    if (a.empty() || b.empty()) {
        std::fprintf(stderr, "datagen: fonts: a face has no letter H\n");
        return false;
    }
    f.fallback_scale = a.y1 / b.y1;
    return true;
}

// Cairo keeps its faces (and through them the FreeType faces) cached for the
// life of the process, so the FreeType library handle stays open too.
void close_faces(Faces& f) {
    if (f.main) cairo_font_face_destroy(f.main);
    if (f.fallback) cairo_font_face_destroy(f.fallback);
    f.main = f.fallback = nullptr;
}

// ---------------------------------------------------------------------------
// Font looks

// A size family: the face size and outline width of its glyphs, its cells
// and the row of its baseline in them. The baseline puts capitals about 4
// pixels below the top of the cell, where a text's y lies.
struct Family {
    int list;           // 16, 20 or 24: which glyph list
    int cellw, cellh;
    double em;          // face size in pixels
    double lw;          // outline width; half of it lies outside the letter
    double baseline;    // row of the baseline, from the top of the cell
};

const Family kFamily16 = {16, 20, 19, 15.0, 3.0, 15.0};
const Family kFamily20 = {20, 26, 26, 18.0, 3.0, 19.0};
const Family kFamily24 = {24, 28, 28, 20.0, 4.0, 21.0};

struct FontLook {
    int nr;              // font number of the game
    const char* file;    // below data/texts/
    const Family* family;
    Rgb top, bottom;     // letter colour at the capital height and at the baseline
    Rgb outline;
    double outline_alpha;
};

const FontLook kFonts[] = {
    {1, "fbuttonsmall.png", &kFamily20, kCream, hex(0xffe7a8), kOutline, 1.0},
    {2, "ftext.png", &kFamily20, hex(0x6b4226), hex(0x4a2e16), kCream, 0.9},
    {3, "fbuttonbig.png", &kFamily24, kCream, hex(0xffe0a0), kOutline, 1.0},
    {4, "fhead.png", &kFamily24, hex(0xffe45c), hex(0xf08a24), kOutline, 1.0},
    {6, "ftext3.png", &kFamily16, kCream, hex(0xffe7a8), kOutline, 1.0},
    {7, "ftext2.png", &kFamily16, hex(0x6b4226), hex(0x4a2e16), kCream, 0.9},
};

// Strips hold 20 cells to a row: 13 rows of 260 cells.
const int kStripColumns = 20;
const int kStripRows = 13;

// How far inside the last column of its width a glyph's ink ends; the
// search below moves it when the pixels disagree.
const double kEdgeInset = 0.3;
// A glyph narrower than its width is widened at most this much; the rest of
// the width stays free on its left.
const double kMaxWiden = 1.12;

// Fills the current path with a vertical gradient between two rows.
void fill_gradient(cairo_t* cr, Rgb top, Rgb bottom, double y_top, double y_bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Columns of a cell that hold ink (alpha above 0): first and one past the
// last; first >= end when the cell is empty.
void ink_columns(cairo_surface_t* s, int* first, int* end) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    *first = w;
    *end = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            *first = std::min(*first, x);
            *end = std::max(*end, x + 1);
        }
    }
}

void clear(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Draws character `code` into the cell surface of `cr` so that its ink runs
// from its left edge (or a little right of it) to exactly column width - 1.
// `cap` is the capital height of the family's face, for the gradient.
bool draw_glyph(cairo_t* cr, cairo_surface_t* cell, const Faces& faces, const FontLook& look, int code, int width,
                double cap) {
    const Family& fam = *look.family;
    cairo_font_face_t* face = nullptr;
    unsigned index = 0;
    double scale = 1.0;
    if (!find_glyph(faces, code, &face, &index, &scale)) {
        std::fprintf(stderr, "datagen: fonts: no face has character %d\n", code);
        return false;
    }
    const double em = fam.em * scale;
    const Box box = glyph_box(face, index, em);
    if (box.empty()) return true;   // nothing to draw (the space)
    const double lw = fam.lw;
    const double gw = box.x2 - box.x1;

    // Vertical: the glyph keeps its height unless it would leave the cell
    // (the ring of Å, deep descenders); then it is pressed a little about
    // the baseline.
    double sy = 1.0;
    const double room_up = fam.baseline - lw / 2 - 0.1;
    const double room_down = fam.cellh - 0.1 - lw / 2 - fam.baseline;
    if (-box.y1 > room_up) sy = std::min(sy, room_up / -box.y1);
    if (box.y2 > room_down) sy = std::min(sy, room_down / box.y2);

    // Horizontal: search for the right edge that makes the ink end exactly
    // in the last column of the width.
    double right = width - kEdgeInset;
    for (int attempt = 0; attempt < 12; ++attempt) {
        double sx = (right - lw) / gw;
        if (gw + lw < right) sx = std::min(sx, kMaxWiden);
        const double left = right - (sx * gw + lw);   // room left of the ink
        const double ox = left + lw / 2 - sx * box.x1;

        clear(cr);
        cairo_new_path(cr);
        glyph_path(cr, face, index, em, sx, sy, ox, fam.baseline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, lw);
        cairo_set_source_rgba(cr, look.outline.r, look.outline.g, look.outline.b, look.outline_alpha);
        cairo_stroke_preserve(cr);
        fill_gradient(cr, look.top, look.bottom, fam.baseline - cap, fam.baseline);

        int first = 0, end = 0;
        ink_columns(cell, &first, &end);
        if (end == width && first >= 0) return true;
        right += end > width ? -0.1 : 0.1;
    }
    std::fprintf(stderr, "datagen: fonts: %s: character %d does not fit its width %d\n", look.file, code, width);
    return false;
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* v = static_cast<std::vector<unsigned char>*>(closure);
    v->insert(v->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool save_png(cairo_surface_t* s, const std::string& path) {
    cairo_surface_flush(s);
    std::vector<unsigned char> png;
    if (cairo_surface_write_to_png_stream(s, append_bytes, &png) != CAIRO_STATUS_SUCCESS || png.empty()) {
        std::fprintf(stderr, "datagen: fonts: %s could not be encoded\n", path.c_str());
        return false;
    }
    return write_file(path, png.data(), png.size());
}

// Fills the glyph list of a size family (the game's own tables).
void fill_list(int list) {
    if (list == 16) buchstaben_comicstrip_16();
    else if (list == 20) buchstaben_comicstrip_20();
    else buchstaben_comicstrip_24();
}

bool draw_strip(const Faces& faces, const FontLook& look, const std::string& out) {
    const Family& fam = *look.family;
    fill_list(fam.list);
    const Box h = glyph_box(faces.main, FT_Get_Char_Index(faces.main_ft, 'H'), fam.em);
    const double cap = -h.y1;

    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kStripColumns * fam.cellw, kStripRows * fam.cellh);
    cairo_t* sheet_cr = cairo_create(sheet);
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fam.cellw, fam.cellh);
    cairo_t* cr = cairo_create(cell);

    bool ok = true;
    for (int j = 1; j <= maxunibuch && ok; ++j) {
        if (l[j].empty() || l[j][0] == u' ') continue;   // empty cells; the space is never drawn
        ok = draw_glyph(cr, cell, faces, look, int(l[j][0]), w[j], cap);
        cairo_set_source_surface(sheet_cr, cell, ((j - 1) % kStripColumns) * fam.cellw,
                                 ((j - 1) / kStripColumns) * fam.cellh);
        cairo_paint(sheet_cr);
    }
    ok = ok && cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_status(sheet_cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(cell);
    cairo_destroy(sheet_cr);
    ok = ok && save_png(sheet, out + "/data/texts/" + look.file);
    cairo_surface_destroy(sheet);
    return ok;
}

// ---------------------------------------------------------------------------
// Digit sheets

// Colour of each row 1..9. The glow pictures behind the numbers (glo1..glo9
// of the effects) are meant to match: 1 orange, 2 green, 3 pink, 4 gold,
// 5 sky blue, 6 bronze, 7 silver, 8 red (a failed order), 9 violet.
const uint32_t kDigitColours[10] = {0,        0xf08a24, 0x5cc23a, 0xf06ab0, 0xf2c230,
                                    0x4ab4f0, 0xc07a3a, 0xd8d8e0, 0xe03a2a, 0x9a5ae0};

struct DigitSheet {
    const char* file;
    int cell;           // square cells
    int columns;        // frames in a colour row (one sheet row)
    int frames;         // frames the game loads
    double em;          // face size
    double squeeze;     // horizontal scale of the digits, so they sit 12 (14) pixels apart
    double lw;
    bool minus;         // frame 12 of each row is the minus sign
};

const DigitSheet kSmallDigits = {"colornumbers.png", 30, 13, 108, 25.0, 0.76, 3.5, true};
const DigitSheet kBigDigits = {"colornumbersbig.png", 40, 12, 108, 32.0, 0.74, 4.0, false};

Rgb lighten(Rgb c, double t) { return mix(c, Rgb{1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, hex(0x3b2a1e), t); }

// One digit (0..9) or the minus sign (-1) of colour `rgb`, centred in the
// square cell at (x0, y0).
void draw_digit(cairo_t* cr, const Faces& faces, const DigitSheet& d, int digit, Rgb colour, double x0, double y0) {
    const Box h = glyph_box(faces.main, FT_Get_Char_Index(faces.main_ft, 'H'), d.em);
    const double cap = -h.y1;
    const double cx = x0 + d.cell / 2.0;
    const double cy = y0 + d.cell / 2.0;
    cairo_new_path(cr);
    if (digit >= 0) {
        const unsigned index = FT_Get_Char_Index(faces.main_ft, FT_ULong('0' + digit));
        const Box b = glyph_box(faces.main, index, d.em);
        const double ox = cx - d.squeeze * (b.x1 + b.x2) / 2;
        glyph_path(cr, faces.main, index, d.em, d.squeeze, 1.0, ox, cy + cap / 2);
    } else {
        const double bw = d.cell * 0.3, bh = d.em * 0.16, r = bh / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - bw / 2 + r, cy, r, M_PI / 2, 3 * M_PI / 2);
        cairo_arc(cr, cx + bw / 2 - r, cy, r, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, d.lw);
    cairo_set_source_rgb(cr, kOutline.r, kOutline.g, kOutline.b);
    cairo_stroke_preserve(cr);
    fill_gradient(cr, lighten(colour, 0.55), darken(colour, 0.12), cy - cap / 2, cy + cap / 2);
}

bool draw_digit_sheet(const Faces& faces, const DigitSheet& d, const std::string& out) {
    const int rows = (d.frames + d.columns - 1) / d.columns;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.columns * d.cell, rows * d.cell);
    cairo_t* cr = cairo_create(s);
    for (int frame = 0; frame < d.frames; ++frame) {
        const int row = frame / d.columns;   // colour row - 1
        const int k = frame % d.columns;     // 0..9 digits, 12 minus
        int digit;
        if (k <= 9) digit = k;
        else if (k == 12 && d.minus) digit = -1;
        else continue;
        const double x0 = k * d.cell, y0 = row * d.cell;
        cairo_save(cr);
        cairo_rectangle(cr, x0, y0, d.cell, d.cell);
        cairo_clip(cr);
        draw_digit(cr, faces, d, digit, hex(kDigitColours[row + 1]), x0, y0);
        cairo_restore(cr);
    }
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    ok = ok && save_png(s, out + "/data/texts/" + d.file);
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

bool gen_fonts(const std::string& out) {
    Faces faces;
    bool ok = open_faces(faces);
    for (const FontLook& look : kFonts) ok = ok && draw_strip(faces, look, out);
    ok = ok && draw_digit_sheet(faces, kSmallDigits, out);
    ok = ok && draw_digit_sheet(faces, kBigDigits, out);
    close_faces(faces);
    return ok;
}
