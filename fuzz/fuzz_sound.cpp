// Fuzz target: Ogg Vorbis and WAV decoding from memory and the conversion to
// the mixer's format, as LoadSound does. The first byte chooses an effect or
// music (music may be longer); the rest is the file.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietReports();
    if (size < 1)
        return 0;
    const int flags = (data[0] & 1) ? SOUND_LOOP : SOUND_PLAIN;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    std::vector<int16_t> pcm;
    std::string why;
    if (I_DecodeSound(bytes, flags, pcm, why) && pcm.size() % 2 != 0)
        __builtin_trap();
    return 0;
}
