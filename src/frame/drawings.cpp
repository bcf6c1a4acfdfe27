// Pictures and drawing. Every picture of the game is loaded through LoadIm or
// LoadAnimIm and nearly every draw goes through sdrawimage, so that a missing
// file is never fatal: it loads as null, is reported once, and drawing it does
// nothing. The helpers that set and reset the drawing state keep the screen
// tint of the fader in force, so a running fade darkens everything drawn.
#include "frame/drawings.h"

#include "frame/bugreport.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"

// The platform's loader says in one line which picture was not loaded and
// why (through the diagnostic hook); a second line here would only repeat
// its name.
TImage LoadIm(const std::string& ThePath) { return LoadImage(ThePath, DEFAULT_IMAGE_FLAGS); }

TImage LoadAnimIm(const std::string& ThePath, int w, int h, int c)
{
    return LoadAnimImage(ThePath, w, h, c, DEFAULT_IMAGE_FLAGS);
}

bool can_open(const std::string& path)
{
    TStream s = ReadFile(path);
    if (!s) return false;
    CloseFile(s);
    return true;
}

TImage LoadImPngJpg(const std::string& base)
{
    if (can_open(base + ".png")) return LoadImage(base + ".png", DEFAULT_IMAGE_FLAGS);
    if (can_open(base + ".jpg")) return LoadImage(base + ".jpg", DEFAULT_IMAGE_FLAGS);
    return nullptr;
}

void sdrawimage(const TImage& image, float x, float y)
{
    if (!image) {
        protokoll("drawimage", "error");
        return;
    }
    DrawImage(image, x, y, 0);
}

bool sdrawimage_check(const TImage& image, float x, float y)
{
    if (!image) return false;
    float sx = 1.0f, sy = 1.0f;
    GetScale(sx, sy);
    const int hw = static_cast<int>(static_cast<float>(ImageWidth(image) / 2) * sx);
    const int hh = static_cast<int>(static_cast<float>(ImageHeight(image) / 2) * sy);
    // Rotation is not taken into account.
    if (!(x + hw > 0 && x - hw < width && y + hh > 0 && y - hh < height)) return false;
    DrawImage(image, x, y, 0);
    return true;
}

void setdrawingoptions(float rot, float scx, float scy, int blendmode, float alpha)
{
    SetBlend(blendmode);
    SetAlpha(alpha);
    SetScale(scx, scy);
    SetRotation(rot);
}

void restore_drawingoptions()
{
    SetBlend(ALPHABLEND);
    SetScale(1.0f, 1.0f);
    SetAlpha(1.0f);
    SetViewport(0, 0, width, height);
    SetRotation(0.0f);
    SetColor(fadecolor, fadecolor, fadecolor);
}
