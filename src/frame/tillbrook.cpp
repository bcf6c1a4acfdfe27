// The program: start-up in its fixed order and the 50 Hz frame loop.
#include "frame/tillbrook.h"

int tillbrook_main(const PlatformConfig& config)
{
    if (!PlatformInit(config)) return 1;
    PlatformShutdown();
    return 0;
}
