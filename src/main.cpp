// The game's entry: the real display, audio device and clock.
#include "frame/tillbrook.h"

int main()
{
    PlatformConfig config;
    return tillbrook_main(config);
}
