// Fuzz target: a board file through the readers' checks, both views of the
// grid and the level statistics taken from it, from memory.
#include "fuzz_support.h"

#include "match3/boardfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietReports();
    TStream s = I_MemoryStream(data, size);
    int F[boardfileints];
    std::string why;
    if (!readboardintsfrom(s, F, why))
        return 0;
    boardgridfrom(F);
    statisticsgridfrom(F);
    takeboardstatistics(1, 1);
    return 0;
}
