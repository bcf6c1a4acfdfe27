// Fuzz target: the stream reads every small game file goes through (lines of
// texts and settings, little-endian records and length-prefixed names), over
// a stream that holds the input in memory.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietReports();
    // As the text and settings readers do: lines until the end.
    TStream lines = I_MemoryStream(data, size);
    for (int i = 0; i < 2000 && !Eof(lines); ++i)
        ReadLine(lines);
    ReadLine(lines);
    // As the profile and best-times readers do: ints and names of a read length.
    TStream records = I_MemoryStream(data, size);
    while (!ReadShort(records)) {
        const int n = ReadInt(records);
        ReadString(records, n % 4096);
    }
    return 0;
}
