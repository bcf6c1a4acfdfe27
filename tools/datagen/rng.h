// The generator's seeded random numbers (xorshift64*): small, fast and the
// same sequence on every machine, so a rebuild writes the same bytes. The
// pictures (art::Rng) and the sounds (audio::Rng) each seed it their own
// way; nothing here reads a clock or a global random source.
#pragma once

#include <cstdint>

struct XorShiftRng {
    uint64_t s;   // never 0
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }   // [0, 1)
    double range(double a, double b) { return a + (b - a) * uni(); }          // [a, b)
};
