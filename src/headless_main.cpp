// tillbrook-headless: the same game with no display or audio device and a
// virtual clock, driven by an input script.
#include "frame/tillbrook.h"

int main()
{
    PlatformConfig config;
    config.headless = true;
    return tillbrook_main(config);
}
