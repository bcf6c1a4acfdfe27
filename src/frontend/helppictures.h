// The help illustrations: the small 3 x 3 boards that teach the rules of
// the board, and the picture above the help dialog's text panel for every
// topic and sub-page.
#pragma once

// One board illustration, the middle cell centred at (x, y), the cells 48
// pixels apart. Per cell 1..9 in reading order (index 0 unused): a the item
// kind (0 none), b 1 = marked, k the background (0 none, 1 moss, 2..9 a
// glow ring of that colour). p[1..12] the hint arrow (1..4, 0 none) on each
// of the twelve inner edges, row edges first: 1|2, 2|3, then 1-4, 2-5, 3-6,
// then 4|5, 5|6, then 4-7, 5-8, 6-9, then 7|8, 8|9. c the cell (1..9) under
// the mouse pointer, any other value none. Always 0.
int drawneuner(int x, int y, const int a[10], const int b[10], const int k[10], const int p[13], int c);

// The picture of topic t (1..14) on sub-page s, drawn at the current alpha
// about the screen's middle; nothing for a topic or sub-page without one.
// Leaves scale 1, rotation 0, alpha blending and the alpha it found.
int drawhelppicture(int t, int s);
