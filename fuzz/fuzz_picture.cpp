// Fuzz target: PNG and JPEG decoding from memory, the whole of what LoadImage
// does with a picture file once it has its bytes.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietReports();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool alpha = false;
    std::string why;
    if (I_DecodePicture(data, size, rgba, w, h, alpha, why) && rgba.size() != size_t(w) * size_t(h) * 4)
        __builtin_trap();
    return 0;
}
