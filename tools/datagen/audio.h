// Small synthesis kit shared by the sound effects and the music: a seeded
// noise source, oscillators, envelopes, filters, peak normalising, and the
// two writers (Ogg Vorbis through libvorbisenc, 16-bit PCM WAV).
//
// Everything here is plain arithmetic on float buffers with no hidden state
// or clock, so the same calls give the same bytes on every run.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rng.h"

namespace audio {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Seeded per sound, so that each sound stays the same when another one changes.
struct Rng : XorShiftRng {
    explicit Rng(uint64_t seed) : XorShiftRng{seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull} {
        if (s == 0) s = 1;
    }
    double bi() { return uni() * 2.0 - 1.0; }   // [-1, 1)
};

// Band-limited sawtooth and pulse by polyBLEP: cheap and without the hard
// aliasing of naive waves, good sources for the formant voices.
double poly_blep(double t, double dt);

struct Osc {
    double phase = 0.0;   // 0..1
    // Advances by f / rate and returns the wave chosen.
    double sine(double f, double rate);
    double saw(double f, double rate);
    double pulse(double f, double rate, double width);
    double tri(double f, double rate);
};

// RBJ biquad; coefficients may be recomputed while running.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void lowpass(double f, double q, double rate);
    void highpass(double f, double q, double rate);
    void bandpass(double f, double q, double rate);   // 0 dB peak gain
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

// One-pole smoother / low-pass.
struct OnePole {
    double y = 0.0;
    double run(double x, double f, double rate) {
        double a = 1.0 - std::exp(-kTwoPi * f / rate);
        y += a * (x - y);
        return y;
    }
};

// Attack / decay shapes, t in seconds.
double env_ad(double t, double attack, double decay);             // linear rise, exponential fall (decay = time constant)
double env_ahr(double t, double attack, double hold, double release, double dur);   // rise, hold, linear release ending at dur
double smoothstep(double x);
double lerp(double a, double b, double x);
double mtof(double midi);   // MIDI note number to Hz

// Scales the buffer so its largest magnitude equals `peak` (about -3 dBFS by
// default); a silent buffer stays silent. Also removes DC offset first.
void normalise(std::vector<float>& buf, double peak = 0.7079);
// Short linear fades at both ends so no sound starts or stops with a click.
void edge_fades(std::vector<float>& buf, int channels, int rate, double in_s, double out_s);

// Encodes interleaved float samples (-1..1) as Ogg Vorbis, VBR at `quality`
// (-0.1..1), with the fixed stream serial number given. False on failure.
bool encode_ogg(const std::vector<float>& pcm, int channels, int rate, float quality,
                int serial, std::vector<unsigned char>& out);
// 16-bit PCM WAV of interleaved float samples.
void encode_wav(const std::vector<float>& pcm, int channels, int rate, std::vector<unsigned char>& out);

}  // namespace audio
