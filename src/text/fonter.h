// The bitmap fonts: glyph lists and per-font tables, the letter queue, text
// output and measuring, and the rising coloured score numbers.
#pragma once

#include "platform/platform.h"

// ---- glyph lists and font tables ----

const int lettmax = 1500;   // highest character code the font tables cover

// The glyph list filled last (`l`, `w`, `maxunibuch`) is declared in
// text/glyphlist.h, which only its few readers include.

// Per font (0..7) and character code (0..1500): the glyph cell (0 = none),
// its width, and the advance (width - 2, or width - 1 in fonts 3 and 4).
extern int letterzeiger[8][1501];
extern int letterw[8][1501];    // exported for the tests
extern int letterw2[8][1501];   // exported for the tests
// Cell size of each font's strip, as given to initfont; exported for the tests.
extern int fontcellw[8];
extern int fontcellh[8];
// The strip of each font; entries 0 and 5 stay empty. Exported for the tests.
extern TImage ddfont[8];
// Digit sheets of the rising score numbers: small (30 x 30) and big (40 x 40);
// exported for the tests.
extern TImage ddcolornumbers;
extern TImage ddcolornumbersbig;

// The letter queue every text is laid out into and drawn from (slots 1..200).
const int buchmax = 200;
extern int buch[201];     // character code; -1 = free slot (exported for the tests)

// Fill l, w and maxunibuch with the size-16, -20 or -24 glyph list.
void buchstaben_comicstrip_16();
void buchstaben_comicstrip_20();
void buchstaben_comicstrip_24();
// Builds the tables of font nr from the glyph list filled last; dx, dy are
// the cell size of its strip.
void initfont(int nr, int dx, int dy);
// The font tables of all six fonts, without loading any picture (the first
// half of loadfonts; the data generator measures texts with it).
void buildfonttables();
// The whole font set-up (start-up, once): tables, strips and digit sheets.
void loadfonts();
// Frees every queue slot.
void schriftentod();
// Frees queue slot i.
void buchtod(int i);

// ---- text output ----

// Draws s in font `size` (1, 2, 3, 4, 6, 7) with the current drawing state;
// x is the left edge (align 1), the right edge (2) or the centre (3); y lies
// 4 pixels below the top of the glyph cells.
void textout(const String& s, float x, float y, int align, int size);
// Width of s in font gr: the sum of its characters' advances.
int textbreite(const String& s, int gr);
// Advance of the single character s in font gr.
int breiten(const String& s, int gr);
// As textout, and a link: 0 the pointer is not over it (drawn at half
// alpha), 2 over it, 3 over it in the frame of a click (the click is left
// for the caller to take).
int activetextout(const String& s, int x, float y, int align, int size);
// As textout, but only the first beepcount characters, placed where they
// stand in the whole text (dialogue typed letter by letter).
void textout_beeptext(const String& s, float x, float y, int align, int size, int beepcount);
// Queues the one character s at (x, y - 4) in font gr; returns its advance.
int instbuch(float x, float y, int f, const String& s, int gr);
// Draws every queued letter and empties the queue.
void outss();

// ---- rising score numbers (slots 1..20) ----

// Exported for the tests; no other file reads these.
extern int cnn[21];     // value shown; 0 = free slot
extern int cnx[21];     // x of the anchor point
extern float cny[21];   // y of the anchor point now
extern float cnzy[21];  // y it rises to: start - 100, but at least 20
extern int cna[21];     // colour row 1..9
extern int cnr[21];     // age in frames
extern int cns[21];     // 1 small digits, 2 big digits

// Starts a rising number n at (x, y) in colour row a, size 1 small or 2 big.
void inst_color_numbers(int n, int x, float y, int a, int size);
// Moves, draws, ages and ends the rising numbers (game screen, once a frame).
void draw_color_numbers();
// The number n with its coin for the anchor (x, y), small or big digits.
void colornumbersout(int n, int x, int y, int a);
void colornumbersout_big(int n, int x, int y, int a);
