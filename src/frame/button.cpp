// The image button. A button is a picture with a centred label, drawn by one
// call a frame from whichever screen or popup owns it; it keeps no state of
// its own. Its hit box is the picture's whole box, not its visible pixels.
// The first button that sees a click takes it (clears fireleft), so of two
// overlapping buttons only the one drawn first is clicked. While a popup is
// up the screen's buttons behind it neither react nor light up and are drawn
// at half the tint; a button given a layer that never occurs is how a
// disabled button looks.
#include "frame/button.h"

#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "text/fonter.h"

int butt3(float x, float y, int a, int l, const String& s)
{
    int c = 0, g = 0, b = 0;
    GetColor(c, g, b);
    const float al = GetAlpha();

    const TImage image = (a >= 0 && a <= 20) ? ddbutt3[a] : TImage();
    const int hw = ImageWidth(image) / 2;
    const int hh = ImageHeight(image) / 2;

    int result = 0;
    if (layer == l && fade == in && pause_ == -1) {
        if (x - hw < mx && mx < x + hw && y - hh < my && my < y + hh) {
            result = 2;
            if (fireleft == 1) {
                result = 3;
                fireleft = 0;
                PlayS(soundbutton1, static_cast<int>(x));
            }
            if (ingameshow == popoptions && leftdown == 1 && a == 5) result = 4;
        }
    }

    SetScale(1.0f, 1.0f);
    if (l == layer) SetColor(c, c, c);
    else SetColor(static_cast<int>(c * 0.5f), static_cast<int>(c * 0.5f), static_cast<int>(c * 0.5f));

    int font = 1;
    float labeldy = -10.0f;
    if (a == 1) font = 3;
    if (a == 6) {
        font = 6;
        labeldy = -6.0f;
    }
    sdrawimage_check(image, x, y);
    if (!s.empty()) textout(s, x - 2, y + labeldy, 3, font);
    if (result > 0) {
        SetBlend(LIGHTBLEND);
        SetAlpha(al * 0.15f);
        sdrawimage_check(image, x, y);
        if (!s.empty()) textout(s, x - 2, y + labeldy, 3, font);
        SetBlend(ALPHABLEND);
    }

    SetColor(c, c, c);
    SetAlpha(al);
    return result;
}
