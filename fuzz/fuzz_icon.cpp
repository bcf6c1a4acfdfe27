// Fuzz target: the window icon's reader (.ico with a PNG or a 32-bit DIB entry).
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietReports();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (I_DecodeIcon(data, size, rgba, w, h) && rgba.size() != size_t(w) * size_t(h) * 4)
        __builtin_trap();
    return 0;
}
