// Fonts and text output. For now a stand-in: no font is loaded and textout
// draws nothing, so that the screens that write texts run without them.
#include "text/fonter.h"

void loadfonts() {}

void schriftentod() {}

void textout(const String& s, float x, float y, int align, int size)
{
    (void)s;
    (void)x;
    (void)y;
    (void)align;
    (void)size;
}
