// The sound effects: every file of the game's sound table, synthesized here
// and written as mono Ogg Vorbis into data/sound/.
//
// Each effect is a short recipe over a few building blocks: tones with pitch
// and level curves, filtered noise, FM bells, mallet notes, and a small
// formant voice for the animal calls (a buzzing source through three vowel
// resonances, with vibrato, bleating tremolo and breath). Each recipe has its
// own seed, so changing one effect never changes another, and all of them are
// scaled to the same peak (about -3 dBFS) so none clips.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio.h"
#include "datagen.h"

using namespace audio;

namespace {

// Seconds become sample indices by multiplying by this rate and truncating, so 0.5 s is 22050
// samples and a start of 0.07 s is sample 3087.
constexpr int R = 44100;   // every effect is mono at this rate
using Buf = std::vector<float>;

// The length is truncated to whole samples, and every sample starts at zero so the building blocks
// can add into it.
Buf make(double seconds) { return Buf(size_t(seconds * R), 0.0f); }

// Adds rather than overwrites, so layered calls mix together; an index before the start or past
// the end is dropped, which trims any part that falls outside the buffer.
void put(Buf& b, long i, double v) {
    if (i >= 0 && i < long(b.size())) b[size_t(i)] += float(v);
}

// Picks which oscillator method tone calls for each sample.
enum Wave { SINE, TRI, SAW, SQUARE };

// A tone from t0 for dur seconds; freq(t) and amp(t) take the time since t0.
template <class F, class A>
void tone(Buf& b, double t0, double dur, Wave w, F freq, A amp) {
    // A new oscillator for each call, so every tone starts from the oscillator's initial state and
    // no two tones share it.
    Osc o;
    // The start is truncated to a sample, and both curves are evaluated at every sample with t
    // counted from the tone's own start.
    long i0 = long(t0 * R);
    long n = long(dur * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The frequency is read anew for each sample, so a freq curve that moves gives a
        // continuous glide rather than steps.
        double f = freq(t);
        double v = 0;
        switch (w) {
            case SINE: v = o.sine(f, R); break;
            case TRI: v = o.tri(f, R); break;
            case SAW: v = o.saw(f, R); break;
            // The square wave is the pulse oscillator at width 0.5.
            case SQUARE: v = o.pulse(f, R, 0.5); break;
        }
        // A tone that runs past the buffer is cut at its end by put.
        put(b, i0 + i, v * amp(t));
    }
}

// Chooses which biquad response both noise filters are set to.
enum Filter { LP, HP, BP };

// Filtered white noise; cutoff(t) and amp(t) take the time since t0.
template <class C, class A>
void noise(Buf& b, Rng& rng, double t0, double dur, Filter type, double q, C cutoff, A amp) {
    // Two filters with the same settings run in series, which gives a steeper slope than one
    // would.
    Biquad f1, f2;
    long i0 = long(t0 * R);
    long n = long(dur * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        // Coefficients are recomputed only every 16 samples (about 0.36 ms at 44100), so cutoff()
        // moves in small steps; the check also passes at i = 0, so both filters are set before
        // their first use.
        if ((i & 15) == 0) {
            double c = cutoff(t);
            switch (type) {
                case LP: f1.lowpass(c, q, R); f2.lowpass(c, q, R); break;
                case HP: f1.highpass(c, q, R); f2.highpass(c, q, R); break;
                case BP: f1.bandpass(c, q, R); f2.bandpass(c, q, R); break;
            }
        }
        // Each sample draws from the shared rng, so the order and count of noise calls in a recipe
        // fix every later random value it uses.
        double v = f2.run(f1.run(rng.bi()));
        put(b, i0 + i, v * amp(t));
    }
}

// FM bell: a sine carrier whose modulator at ratio x the pitch fades out
// faster than the note, so the strike is bright and the tail is pure.
void bell(Buf& b, double t0, double f, double amp, double decay, double ratio = 3.5,
          double index = 2.0, double dur = -1) {
    // By default the bell rings for six decay times but never past the buffer: decay 0.18 at t0
    // 0.14 in a 0.7 s buffer gives min(1.08, 0.56) = 0.56 s; a t0 past the end makes n negative
    // and the loop never runs.
    if (dur < 0) dur = std::min(decay * 6.0, double(b.size()) / R - t0);
    long i0 = long(t0 * R);
    long n = long(dur * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The level follows the decay, while the modulation index falls with a time constant of
        // 0.35 × decay: with decay 0.18 and index 1.0 it is about 0.37 after 0.063 s.
        double e = env_ad(t, 0.002, decay);
        double ie = index * std::exp(-t / (decay * 0.35));
        // Phase modulation of a sine carrier by a sine at ratio × f; once ie has died away only
        // the pure sine at f remains.
        double v = std::sin(kTwoPi * f * t + ie * std::sin(kTwoPi * f * ratio * t));
        put(b, i0 + i, v * e * amp);
    }
}

// A mallet note (marimba-like): the fundamental plus a quickly dying fourth
// partial and a tiny knock.
void mallet(Buf& b, double t0, double f, double amp, double decay) {
    long i0 = long(t0 * R);
    // Uses the same cap as bell: six decay times or the rest of the buffer, whichever is shorter.
    long n = long(std::min(decay * 6.0, double(b.size()) / R - t0) * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        // Three partials: the fundamental with the full decay, one at 3.99 × f dying at 0.18 of
        // the decay and a knock at 9.1 × f at 0.05 of it; for D5 (587.3 Hz) these sit near 2343 Hz
        // and 5344 Hz.
        double v = std::sin(kTwoPi * f * t) * env_ad(t, 0.002, decay) +
                   0.35 * std::sin(kTwoPi * f * 3.99 * t) * env_ad(t, 0.001, decay * 0.18) +
                   0.12 * std::sin(kTwoPi * f * 9.1 * t) * env_ad(t, 0.0005, decay * 0.05);
        put(b, i0 + i, v * amp);
    }
}

// A little bubble: a sine whose pitch jumps up while it fades.
void bubble(Buf& b, double t0, double f, double amp, double len) {
    // The pitch climbs linearly to 2.8 × f over len and stays there, so 440 Hz ends near 1232 Hz,
    // while the level decays over 0.35 of len.
    tone(b, t0, len, SINE,
         [=](double t) { return f * (1.0 + 1.8 * std::min(1.0, t / len)); },
         [=](double t) { return amp * env_ad(t, 0.003, len * 0.35); });
}

// A low thump: a sine falling in pitch, for stamps and explosions.
void thump(Buf& b, double t0, double f_hi, double f_lo, double amp, double decay) {
    // The tone lasts six decay times; its pitch falls from f_hi toward f_lo with a fixed 0.03 s
    // time constant, so 160 → 42 Hz is about 85 Hz after 0.03 s whatever the decay.
    tone(b, t0, decay * 6, SINE,
         [=](double t) { return f_lo + (f_hi - f_lo) * std::exp(-t / 0.03); },
         [=](double t) { return amp * env_ad(t, 0.002, decay); });
}

// A soft click: a very short band of noise plus a tick of tone.
void click(Buf& b, Rng& rng, double t0, double f, double amp) {
    // The noise band sits at 2.5 × f, so a 1400 Hz click gets a 3500 Hz burst, decaying over a few
    // milliseconds on top of the sine tick at f.
    noise(b, rng, t0, 0.03, BP, 1.2, [=](double) { return f * 2.5; },
          [=](double t) { return amp * 1.5 * env_ad(t, 0.0005, 0.004); });
    tone(b, t0, 0.05, SINE, [=](double) { return f; },
         [=](double t) { return amp * env_ad(t, 0.001, 0.012); });
}

// --- The formant voice of the animals ---------------------------------------

struct Formant {
    // Centre frequency and bandwidth in Hz, and the formant's weight in the mix.
    double f, bw, gain;
};
struct Vowel {
    Formant a[3];
};

// Three formants per sound; any letter not listed falls through to 'a'.
Vowel vowel(char c) {
    switch (c) {
        case 'a': return {{{800, 90, 1.0}, {1250, 110, 0.6}, {2600, 160, 0.25}}};
        case 'e': return {{{520, 80, 1.0}, {1850, 120, 0.55}, {2600, 160, 0.3}}};
        case 'i': return {{{320, 70, 1.0}, {2300, 130, 0.45}, {3100, 180, 0.3}}};
        case 'o': return {{{520, 80, 1.0}, {900, 90, 0.7}, {2500, 160, 0.15}}};
        case 'u': return {{{330, 70, 1.0}, {800, 90, 0.4}, {2300, 160, 0.08}}};
        case 'm': return {{{250, 60, 1.0}, {1000, 200, 0.08}, {2300, 250, 0.03}}};
        case 'n': return {{{300, 80, 1.0}, {1400, 200, 0.25}, {2600, 250, 0.15}}};   // nasal buzz
        case 'q': return {{{900, 150, 0.8}, {1500, 180, 1.0}, {2700, 250, 0.5}}};    // duck's quack
        default: return vowel('a');
    }
}

// Blends each field of the three formants with lerp at k; the callers move k from 0 at the first
// vowel toward 1 at the second.
Vowel mixv(const Vowel& x, const Vowel& y, double k) {
    Vowel v;
    for (int i = 0; i < 3; ++i) {
        v.a[i].f = lerp(x.a[i].f, y.a[i].f, k);
        v.a[i].bw = lerp(x.a[i].bw, y.a[i].bw, k);
        v.a[i].gain = lerp(x.a[i].gain, y.a[i].gain, k);
    }
    return v;
}

// Scales every formant frequency (smaller animals have smaller throats).
Vowel scalev(Vowel v, double s) {
    // Only the frequencies move; bandwidth and gain stay, and since voice sets q = f / bw, a
    // larger shift also narrows the band: 'a' at 1.2 puts F1 at 960 Hz with q about 10.7 instead
    // of 8.9.
    for (auto& f : v.a) f.f *= s;
    return v;
}

// Each recipe starts from these defaults and overrides only the fields it needs.
struct VoiceOpts {
    double breath = 0.05;       // share of noise in the source
    double jitter = 0.01;       // slow random pitch wander, fraction of f0
    // Any value above 0 switches voice from the sawtooth to the pulse oscillator.
    double pulse = 0.0;         // 0: sawtooth source; else pulse width (narrow = nasal)
    double vib_rate = 5.5, vib_depth = 0.0;     // vibrato (fraction of f0)
    // The rate is read only when trem_depth is above 0; with depth 0 both the level and pitch
    // wobble vanish.
    double trem_rate = 0.0, trem_depth = 0.0;   // bleat: level and pitch wobble together
    double direct = 0.08;       // a little of the raw source, low-passed, for body
    double shift = 1.0;         // formant scale
};

template <class F, class A, class V>
void voice(Buf& b, Rng& rng, double t0, double dur, F f0, A amp, V vow, const VoiceOpts& o) {
    // All filter and oscillator state is fresh per call, so each syllable or call starts clean and
    // never carries another's state.
    Osc osc;
    Biquad bp[3];
    OnePole wander, body, soften;
    Biquad breath_hp;
    // The breath noise is always high-passed at 600 Hz, whatever the vowel.
    breath_hp.highpass(600, 0.7, R);
    long i0 = long(t0 * R);
    long n = long(dur * R);
    // Holds the formant gains between the 32-sample updates.
    double g[3] = {0, 0, 0};
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The vowel and its band-pass settings are refreshed every 32 samples (about 0.73 ms),
        // including at i = 0 so the filters are set before first use; q is frequency over
        // bandwidth, so 800 Hz at 90 Hz bandwidth gives q ≈ 8.9.
        if ((i & 31) == 0) {
            Vowel v = scalev(vow(t), o.shift);
            for (int k = 0; k < 3; ++k) {
                bp[k].bandpass(v.a[k].f, v.a[k].f / v.a[k].bw, R);
                g[k] = v.a[k].gain;
            }
        }
        // With tremolo on, trem swings between 0 and 1 at trem_rate; with it off it is held at 1.
        double trem = o.trem_depth > 0 ? 0.5 + 0.5 * std::sin(kTwoPi * o.trem_rate * t) : 1.0;
        // Noise smoothed by the one-pole at 12 and scaled by 6 gives the slow wander that jitter
        // then scales.
        double w = wander.run(rng.bi(), 12.0, R) * 6.0;
        // The pitch combines vibrato, wander and the bleat's pitch wobble: with trem_depth 0.55
        // the last term moves the pitch by ±0.825 % in step with the level.
        double f = f0(t) * (1.0 + o.vib_depth * std::sin(kTwoPi * o.vib_rate * t) + o.jitter * w +
                            0.03 * o.trem_depth * (trem - 0.5));
        double src = o.pulse > 0 ? osc.pulse(f, R, o.pulse) : osc.saw(f, R);
        // The breath share replaces part of the source: breath 0.45 keeps 0.55 of the buzz and
        // adds high-passed noise at 0.9.
        src = src * (1.0 - o.breath) + breath_hp.run(rng.bi()) * o.breath * 2.0;
        double v = 0;
        // The three formants filter the same source in parallel and are summed by their gains.
        for (int k = 0; k < 3; ++k) v += bp[k].run(src) * g[k];
        v += body.run(src, 900.0, R) * o.direct;
        // The level swings between 1 − trem_depth and 1 of amp(t): at depth 0.55 it runs from 0.45
        // to 1.0.
        double level = amp(t) * (1.0 - o.trem_depth + o.trem_depth * trem);
        // The mix is softened at 6000 before the level is applied, then added into the buffer.
        put(b, i0 + i, soften.run(v, 6000.0, R) * level);   // keep the buzz mellow
    }
}

// Level curve for a call: quick rise, hold, gentle fall.
auto shape(double dur, double attack, double release) {
    // Captures by value, so the returned curve keeps its own dur, attack and release after shape
    // returns.
    return [=](double t) { return env_ahr(t, attack, 0.0, release, dur); };
}

// Vowel path a -> b -> c over the call.
auto glide3(char a, char b, char c, double dur) {
    // The three vowels are looked up once and copied into the returned lambda rather than on each
    // refresh.
    Vowel va = vowel(a), vb = vowel(b), vc = vowel(c);
    return [=](double t) {
        double x = t / dur;
        // The first half of the call blends a into b and the second half b into c, each eased by
        // smoothstep; a quarter of the way in, the blend is a → b at smoothstep(0.5).
        return x < 0.5 ? mixv(va, vb, smoothstep(x * 2)) : mixv(vb, vc, smoothstep(x * 2 - 1));
    };
}

// --- The recipes ------------------------------------------------------------

// Interface and game sounds.

Buf s_click(Rng& r) {
    // The noise click plus a brief triangle tick at 2100 Hz.
    Buf b = make(0.09);
    click(b, r, 0.0, 1400, 1.0);
    tone(b, 0.0, 0.06, TRI, [](double) { return 2100; }, [](double t) { return 0.25 * env_ad(t, 0.001, 0.01); });
    return b;
}

Buf s_gamebutt1(Rng& r) {
    Buf b = make(0.16);
    // A softer, lower click under the wooden knock.
    click(b, r, 0.0, 900, 0.6);
    mallet(b, 0.0, 587.3, 0.8, 0.04);   // a wooden knock on D5
    return b;
}

Buf s_select(Rng& r) {
    Buf b = make(0.25);
    click(b, r, 0.0, 1600, 0.3);
    mallet(b, 0.0, 880.0, 0.7, 0.05);
    // The second note enters 0.07 s after the first and a fifth higher, giving a rising two-note
    // confirm.
    mallet(b, 0.07, 1318.5, 0.7, 0.07);
    return b;
}

// f sets the bubble's pitch and the click sits at 1.5 × f; the table uses 880 Hz for mark1 and 660
// Hz for mark2.
Buf s_mark(Rng& r, double f) {
    Buf b = make(0.14);
    click(b, r, 0.0, f * 1.5, 0.25);
    bubble(b, 0.0, f, 0.8, 0.08);
    return b;
}

Buf s_whoosh(Rng& r, bool up) {
    double d = 0.26;
    Buf b = make(d);
    // Going up, the band centre rises quadratically from 500 to 4000 Hz; going down it falls by a
    // square root from 4000 to 500, so at mid-sweep up is at 1375 Hz and down at about 1525 Hz.
    noise(b, r, 0.0, d, BP, 1.8,
          [=](double t) { double x = t / d; return up ? 500 + 3500 * x * x : 4000 - 3500 * std::sqrt(x); },
          [=](double t) { return std::sin(kPi * t / d) * 0.9; });
    // An undertone gliding exponentially over a factor of three: 300 → 900 Hz up, 900 → 300 Hz
    // down.
    tone(b, 0.0, d, SINE,
         [=](double t) { double x = t / d; return up ? 300 * std::pow(3.0, x) : 900 * std::pow(1.0 / 3.0, x); },
         [=](double t) { return 0.22 * std::sin(kPi * t / d); });
    return b;
}

Buf s_coin(Rng&) {
    Buf b = make(0.5);
    // Each note is a square and a sine at the same pitch, the square fading a little sooner.
    auto note = [&](double t0, double f, double len) {
        tone(b, t0, len, SQUARE, [=](double) { return f; },
             [=](double t) { return 0.25 * env_ad(t, 0.002, len * 0.45); });
        tone(b, t0, len, SINE, [=](double) { return f; },
             [=](double t) { return 0.6 * env_ad(t, 0.002, len * 0.5); });
    };
    note(0.0, 987.8, 0.08);    // B5
    note(0.07, 1318.5, 0.42);  // E6
    // Soft low-pass so the square stays friendly.
    OnePole lp;
    // The low-pass runs in place over the whole buffer after both notes are written, its state
    // carried from sample to sample.
    for (float& v : b) v = float(lp.run(v, 6000, R));
    return b;
}

Buf s_hint(Rng& r) {
    Buf b = make(0.7);
    const double notes[] = {1568.0, 2093.0, 2637.0};   // G6 C7 E7
    // Three bells 0.07 s apart, each with ratio 2 and index 1.
    for (int i = 0; i < 3; ++i) bell(b, 0.07 * i, notes[i], 0.5, 0.18, 2.0, 1.0);
    // A faint high-passed hiss above 7000 Hz over the first half second.
    noise(b, r, 0.0, 0.5, HP, 0.7, [](double) { return 7000; },
          [](double t) { return 0.08 * env_ad(t, 0.05, 0.12); });
    return b;
}

Buf s_failure(Rng&) {
    Buf b = make(0.95);
    const double notes[] = {392.0, 370.0, 311.1};   // G4 F#4 Eb4, sliding down
    for (int i = 0; i < 3; ++i) {
        // Notes start at 0, 0.22 and 0.44 s; the last lasts 0.5 s and ends at 0.94, inside the
        // 0.95 s buffer.
        double len = i < 2 ? 0.2 : 0.5;
        double t0 = 0.22 * i;
        tone(b, t0, len, TRI,
             [=](double t) { return notes[i] * (1.0 + 0.02 * std::sin(kTwoPi * 6 * t)) * (i == 2 ? 1.0 - 0.08 * t : 1.0); },
             [=](double t) { return 0.8 * env_ahr(t, 0.01, 0.0, len * 0.6, len); });
    }
    return b;
}

Buf s_bomb(Rng& r) {
    Buf b = make(1.3);
    // The thump plus a noise burst whose low-pass cutoff falls from 5200 Hz toward 200 Hz with a
    // 0.12 s time constant.
    thump(b, 0.0, 160, 42, 1.0, 0.22);
    noise(b, r, 0.0, 1.3, LP, 0.8, [](double t) { return 200 + 5000 * std::exp(-t / 0.12); },
          [](double t) { return 1.6 * env_ad(t, 0.003, 0.25); });
    // Crackle: sparse sharp grains in the tail.
    for (int i = 0; i < 26; ++i) {
        // Twenty-six grains at random times between 0.03 and 0.63 s, each quieter the later it
        // starts: at 0.3 s its level is 0.25 / e ≈ 0.092.
        double t0 = 0.03 + r.uni() * 0.6;
        double a = 0.25 * std::exp(-t0 / 0.3);
        noise(b, r, t0, 0.02, HP, 0.7, [](double) { return 2500; },
              [=](double t) { return a * env_ad(t, 0.0005, 0.004); });
    }
    return b;
}

Buf s_explosion(Rng& r) {
    Buf b = make(0.7);
    // A higher, shorter thump and a faster-closing filter than the bomb, for a smaller blast.
    thump(b, 0.0, 220, 70, 0.7, 0.08);
    noise(b, r, 0.0, 0.7, LP, 0.9, [](double t) { return 300 + 7000 * std::exp(-t / 0.07); },
          [](double t) { return 1.4 * env_ad(t, 0.002, 0.12); });
    for (int i = 0; i < 14; ++i) {
        // Fourteen band-passed grains scattered over 0.02 to 0.32 s.
        double t0 = 0.02 + r.uni() * 0.3;
        noise(b, r, t0, 0.03, BP, 2.0, [](double) { return 1800; },
              [=](double t) { return 0.5 * env_ad(t, 0.0005, 0.006); });
    }
    return b;
}

Buf s_stone(Rng& r) {
    Buf b = make(0.4);
    // Rock cracking: a hard knock, then a few grainy fragments.
    noise(b, r, 0.0, 0.4, BP, 1.5, [](double t) { return 900 - 500 * std::min(1.0, t * 5); },
          [](double t) { return 1.5 * env_ad(t, 0.001, 0.05); });
    thump(b, 0.0, 200, 90, 0.5, 0.05);
    for (int i = 0; i < 8; ++i) {
        // Eight fragments roughly 35 ms apart with up to 20 ms random delay, each at its own
        // random pitch, their levels falling by exp(−0.3 i), so the eighth is about 0.12 of the
        // first.
        double t0 = 0.03 + 0.035 * i + r.uni() * 0.02;
        double f = r.range(1200, 2600);
        noise(b, r, t0, 0.03, BP, 4.0, [=](double) { return f; },
              [=](double t) { return 0.9 * std::exp(-i * 0.3) * env_ad(t, 0.0005, 0.006); });
    }
    return b;
}

Buf s_glass(Rng& r) {
    Buf b = make(0.7);
    // Moss sweeps away with a light glassy tinkle.
    const double f[] = {2637.0, 3136.0, 3951.1, 3520.0, 4186.0};
    // Five bells at 45 ms steps plus up to 10 ms random delay, their levels stepping down from
    // 0.45 to 0.25.
    for (int i = 0; i < 5; ++i) bell(b, 0.045 * i + r.uni() * 0.01, f[i], 0.45 - 0.05 * i, 0.12, 2.76, 0.8);
    noise(b, r, 0.0, 0.25, HP, 0.7, [](double) { return 5000; },
          [](double t) { return 0.15 * env_ad(t, 0.002, 0.05); });
    return b;
}

Buf s_stamping(Rng& r) {
    Buf b = make(0.35);
    // A heavy thump with a short dull burst of low-passed noise under it.
    thump(b, 0.0, 130, 45, 1.0, 0.07);
    noise(b, r, 0.0, 0.2, LP, 0.7, [](double) { return 900; },
          [](double t) { return 0.9 * env_ad(t, 0.001, 0.03); });
    return b;
}

Buf s_puhit(Rng& r) {
    Buf b = make(0.28);
    // A thump, a click and a short bright bell together on the hit.
    thump(b, 0.0, 240, 80, 0.8, 0.05);
    click(b, r, 0.0, 1200, 0.7);
    bell(b, 0.01, 784.0, 0.3, 0.06, 1.5, 1.5);
    return b;
}

Buf s_butt(Rng& r) {
    Buf b = make(0.2);
    bubble(b, 0.0, 440, 0.9, 0.1);
    // The noise band sweeps up from 2000 Hz at 20000 Hz per second, reaching 4400 Hz at 0.12 s,
    // under a half-sine swell.
    noise(b, r, 0.0, 0.12, BP, 2.0, [](double t) { return 2000 + 20000 * t; },
          [](double t) { return 0.25 * std::sin(kPi * std::min(1.0, t / 0.12)); });
    return b;
}

Buf s_takepu(Rng& r) {
    Buf b = make(0.3);
    // Two octaves up in 0.22 s: 500 → 2000 Hz.
    tone(b, 0.0, 0.22, TRI, [](double t) { return 500 * std::pow(4.0, t / 0.22); },
         [](double t) { return 0.7 * env_ahr(t, 0.01, 0.0, 0.1, 0.22); });
    // A noise band rising in step with the tone, 1500 → 6000 Hz.
    noise(b, r, 0.0, 0.22, BP, 3.0, [](double t) { return 1500 * std::pow(4.0, t / 0.22); },
          [](double t) { return 0.4 * std::sin(kPi * t / 0.22); });
    return b;
}

Buf s_puno(Rng&) {
    Buf b = make(0.4);
    // A soft "uh-uh": two low mallet notes going down.
    mallet(b, 0.0, 311.1, 0.8, 0.08);
    // The second note is lower and longer than the first.
    mallet(b, 0.12, 233.1, 0.9, 0.12);
    return b;
}

Buf s_puready(Rng& r) {
    Buf b = make(0.3);
    // Two bubbles a fifth apart, 0.05 s between them.
    bubble(b, 0.0, 520, 0.8, 0.07);
    bubble(b, 0.05, 780, 0.6, 0.07);
    bell(b, 0.03, 2093.0, 0.2, 0.06, 2.0, 0.6);
    noise(b, r, 0.0, 0.15, HP, 0.7, [](double) { return 6000; },
          [](double t) { return 0.06 * env_ad(t, 0.01, 0.04); });
    return b;
}

Buf s_match(Rng& r) {
    Buf b = make(0.4);
    // A click and a bubble under two bells a fourth apart, the second bell 0.04 s later.
    click(b, r, 0.0, 1500, 0.4);
    bubble(b, 0.0, 600, 0.6, 0.06);
    bell(b, 0.02, 1174.7, 0.5, 0.1, 2.0, 1.0);
    bell(b, 0.06, 1568.0, 0.45, 0.12, 2.0, 1.0);
    return b;
}

// Rising arpeggios of mallets and bells for collecting things.
Buf arpeggio(Rng& r, const std::vector<double>& notes, double step, double decay, double tail, bool sparkle) {
    // The buffer holds every step plus the tail: four notes at 0.06 s with a 0.3 s tail make 0.54
    // s; each note is a mallet plus a bell an octave up at a third of its level.
    Buf b = make(step * notes.size() + tail);
    for (size_t i = 0; i < notes.size(); ++i) {
        mallet(b, step * i, notes[i], 0.6, decay);
        bell(b, step * i, notes[i] * 2, 0.2, decay * 0.8, 2.0, 0.8);
    }
    if (sparkle)
        noise(b, r, 0.0, step * notes.size() + tail * 0.5, HP, 0.7, [](double) { return 7000; },
              [&](double t) { return 0.06 * (0.6 + 0.4 * std::sin(kTwoPi * 23 * t)) * env_ad(t, 0.05, 0.2); });
    return b;
}

// The interval, step and decay set each arpeggio's character; only the first has no sparkle.
Buf s_selectPU(Rng& r) { return arpeggio(r, {659.3, 987.8}, 0.08, 0.12, 0.3, false); }
Buf s_pucollect(Rng& r) { return arpeggio(r, {1046.5, 1318.5, 1568.0, 2093.0}, 0.06, 0.1, 0.3, true); }
Buf s_pucollect2(Rng& r) { return arpeggio(r, {880.0, 1108.7, 1318.5}, 0.07, 0.1, 0.3, true); }
Buf s_levelselection(Rng& r) { return arpeggio(r, {784.0, 1046.5, 1318.5, 1568.0, 2093.0}, 0.055, 0.14, 0.4, true); }

Buf s_pustart(Rng& r) {
    Buf b = make(0.8);
    // A noise swell rising three octaves (600 → 4800 Hz) in 0.35 s, overlapped by the bells from
    // 0.3 s.
    noise(b, r, 0.0, 0.35, BP, 2.0, [](double t) { return 600 * std::pow(8.0, t / 0.35); },
          [](double t) { return 0.5 * std::sin(kPi * t / 0.35); });
    bell(b, 0.3, 1046.5, 0.45, 0.25, 2.0, 1.2);
    bell(b, 0.3, 1568.0, 0.35, 0.25, 2.0, 1.2);
    bell(b, 0.3, 2093.0, 0.25, 0.2, 2.0, 1.0);
    return b;
}

Buf s_pufull(Rng& r) {
    Buf b = make(0.9);
    // A bright major chord that shimmers as it rings out.
    const double f[] = {1046.5, 1318.5, 1568.0, 2093.0};
    // A four-note chord with 15 ms between onsets.
    for (int i = 0; i < 4; ++i) bell(b, 0.015 * i, f[i], 0.35, 0.3, 2.0, 1.2);
    // A 4186 Hz sine whose level pulses at 12 Hz gives the shimmer.
    tone(b, 0.0, 0.9, SINE, [](double) { return 4186.0; },
         [](double t) { return 0.08 * (0.5 + 0.5 * std::sin(kTwoPi * 12 * t)) * env_ad(t, 0.05, 0.25); });
    noise(b, r, 0.0, 0.7, HP, 0.7, [](double) { return 8000; },
          [](double t) { return 0.05 * env_ad(t, 0.1, 0.2); });
    return b;
}

Buf s_bell1(Rng&) {
    Buf b = make(1.4);
    // A second bell an octave lower with a longer decay under the first.
    bell(b, 0.0, 1318.5, 0.7, 0.45, 1.4, 2.5);
    bell(b, 0.0, 659.3, 0.3, 0.6, 1.4, 1.5);
    return b;
}

Buf s_bgobjectappear(Rng& r) {
    Buf b = make(0.9);
    const double f[] = {1174.7, 1396.9, 1760.0, 2349.3, 2793.8};
    // Five bells rising 50 ms apart.
    for (int i = 0; i < 5; ++i) bell(b, 0.05 * i, f[i], 0.35, 0.16, 2.0, 0.8);
    noise(b, r, 0.0, 0.6, HP, 0.7, [](double t) { return 4000 + 6000 * t; },
          [](double t) { return 0.12 * env_ahr(t, 0.2, 0.0, 0.35, 0.6); });
    return b;
}

Buf s_logoappear(Rng& r) {
    Buf b = make(1.5);
    // A swelling whoosh that lands on a warm chord.
    noise(b, r, 0.0, 0.6, BP, 1.5, [](double t) { return 300 * std::pow(12.0, t / 0.6); },
          [](double t) { return 0.6 * smoothstep(t / 0.55) * (t < 0.55 ? 1.0 : std::max(0.0, 1 - (t - 0.55) / 0.05)); });
    const double f[] = {523.3, 659.3, 784.0, 1046.5};
    for (int i = 0; i < 4; ++i) {
        // The chord lands at 0.55 s, as the whoosh is cut, its notes 10 ms apart.
        mallet(b, 0.55 + 0.01 * i, f[i], 0.4, 0.35);
        bell(b, 0.55 + 0.01 * i, f[i] * 2, 0.15, 0.4, 2.0, 0.8);
    }
    noise(b, r, 0.55, 0.9, HP, 0.7, [](double) { return 7000; },
          [](double t) { return 0.07 * env_ad(t, 0.05, 0.3); });
    return b;
}

Buf s_loading(Rng& r) {
    Buf b = make(1.3);
    // A harp-like glissando up a major pentatonic scale.
    const double f[] = {392.0, 440.0, 523.3, 587.3, 659.3, 784.0, 880.0, 1046.5};
    // Eight notes 45 ms apart, growing slightly louder as they climb (0.4 up to 0.61).
    for (int i = 0; i < 8; ++i) mallet(b, 0.045 * i, f[i], 0.4 + 0.03 * i, 0.3);
    noise(b, r, 0.2, 0.9, HP, 0.7, [](double) { return 7500; },
          [](double t) { return 0.05 * env_ad(t, 0.1, 0.25); });
    return b;
}

Buf s_mo(Rng& r);   // below, with the cattle

Buf s_egg(Rng& r) {
    Buf b = make(0.45);
    // The shell cracks: three little cracks, each a cluster of ticks.
    for (int k = 0; k < 3; ++k) {
        // Cracks start at 0, 0.1 and 0.25 s, with 3, 5 and 7 ticks each and levels 0.6, 0.8 and
        // 1.0.
        double t0 = 0.1 * k + (k == 2 ? 0.05 : 0.0);
        int grains = 3 + k * 2;
        for (int i = 0; i < grains; ++i) {
            double tt = t0 + r.uni() * 0.025;
            double f = r.range(2500, 5000);
            noise(b, r, tt, 0.01, BP, 3.0, [=](double) { return f; },
                  [=](double t) { return (0.6 + 0.2 * k) * env_ad(t, 0.0003, 0.002); });
        }
        // Each crack also has a faint high knock at 1600, 1900 and 2200 Hz.
        mallet(b, t0, 1600 + 300 * k, 0.12, 0.02);
    }
    return b;
}

Buf s_bee(Rng& r) {
    double d = 1.2;
    Buf b = make(d);
    // A buzz that flies in, passes and leaves: level swells, pitch dips past.
    VoiceOpts o;
    o.breath = 0.15;
    o.jitter = 0.02;
    o.vib_rate = 28;   // wing beat
    o.vib_depth = 0.015;
    o.direct = 0.3;
    // The pitch falls from 230 to 205 Hz across the pass; the level is a half-sine swell with a 28
    // Hz ripple between 0.8 and 1.0, through one fixed vowel.
    voice(b, r, 0.0, d, [=](double t) { return 230 - 25 * smoothstep(t / d); },
          [=](double t) { double x = t / d; return std::sin(kPi * x) * (0.8 + 0.2 * std::sin(kTwoPi * 28 * t)); },
          [](double) { return Vowel{{{700, 250, 1.0}, {1600, 300, 0.6}, {3000, 400, 0.25}}}; }, o);
    return b;
}

Buf s_bird1(Rng& r) {
    Buf b = make(0.55);
    // Three quick chirps that sweep down, the last with a trill.
    for (int i = 0; i < 3; ++i) {
        double t0 = 0.12 * i;
        double len = i == 2 ? 0.16 : 0.07;
        // Chirps start at 0, 0.12 and 0.24 s from 4200, 4500 and 4800 Hz, each sweeping to 2800
        // Hz; only the third has a ±6 % trill at 40 Hz.
        double fs = 4200 + 300 * i, fe = 2800;
        tone(b, t0, len, SINE,
             [=](double t) { double x = t / len; return lerp(fs, fe, x) * (1 + (i == 2 ? 0.06 * std::sin(kTwoPi * 40 * t) : 0)); },
             [=](double t) { return 0.8 * std::sin(kPi * t / len); });
    }
    (void)r;
    return b;
}

Buf s_scarecrow1(Rng& r) {
    Buf b = make(0.8);
    // Straw rustles and a wooden rattle: the scarecrow shakes its arms.
    for (int i = 0; i < 6; ++i) {
        // Six rustles about 70 ms apart, each paired with a knock alternating 466.2 Hz (even i)
        // and 392 Hz (odd i).
        double t0 = 0.07 * i + r.uni() * 0.02;
        noise(b, r, t0, 0.12, BP, 1.2, [](double) { return 3200; },
              [=](double t) { return 0.5 * env_ad(t, 0.01, 0.03); });
        mallet(b, t0, i % 2 ? 392.0 : 466.2, 0.35, 0.03);
    }
    // A hollow "whoo" that shoos the birds.
    VoiceOpts o;
    o.breath = 0.45;
    o.direct = 0.1;
    // The whoo runs from 0.35 to 0.77 s, inside the 0.8 s buffer, sinking from 220 to about 186
    // Hz.
    voice(b, r, 0.35, 0.42, [](double t) { return 220 - 80 * t; }, shape(0.42, 0.06, 0.2),
          [](double) { return vowel('u'); }, o);
    return b;
}

// Animals.

Buf bleat(Rng& r, double dur, double f0, double trem_rate, double shift, double nasal, char v1, char v2) {
    // The buffer is 0.05 s longer than the call itself.
    Buf b = make(dur + 0.05);
    VoiceOpts o;
    o.breath = 0.08;
    o.jitter = 0.015;
    o.trem_rate = trem_rate;
    o.trem_depth = 0.55;
    o.shift = shift;
    o.pulse = nasal;
    // The pitch arches up to 8 % mid-call on top of a 10 % linear fall: 260 Hz over 0.75 s is
    // about 267 Hz at the middle.
    voice(b, r, 0.0, dur, [=](double t) { return f0 * (1.0 + 0.08 * std::sin(kPi * t / dur)) * (1.0 - 0.1 * t / dur); },
          shape(dur, 0.05, dur * 0.45),
          [=](double t) { return mixv(vowel(v1), vowel(v2), smoothstep(t / (dur * 0.4))); }, o);
    return b;
}

// n == 1 picks the first variant; any other n gives the second.
Buf s_sheep(Rng& r, int n) { return n == 1 ? bleat(r, 0.75, 260, 14, 1.0, 0.0, 'e', 'a') : bleat(r, 0.9, 230, 12, 0.95, 0.0, 'm', 'e'); }
Buf s_lamb(Rng& r, int n) { return n == 1 ? bleat(r, 0.55, 420, 16, 1.2, 0.0, 'e', 'a') : bleat(r, 0.45, 470, 18, 1.25, 0.0, 'm', 'e'); }
// The goats use a 0.25 pulse source for a nasal bleat, where the sheep and lambs use the sawtooth.
Buf s_goat(Rng& r, int n) { return n == 1 ? bleat(r, 0.7, 330, 20, 1.05, 0.25, 'e', 'e') : bleat(r, 0.6, 360, 22, 1.1, 0.25, 'n', 'a'); }
Buf s_goatling(Rng& r, int n) { return n == 1 ? bleat(r, 0.45, 560, 24, 1.25, 0.25, 'e', 'i') : bleat(r, 0.4, 620, 24, 1.3, 0.25, 'n', 'e'); }

Buf s_cloudsheep1(Rng& r) {
    // A soft, airy bleat from high in the sky, with a breeze around it.
    Buf b = make(1.1);
    VoiceOpts o;
    o.breath = 0.4;
    o.trem_rate = 10;
    o.trem_depth = 0.5;
    o.shift = 1.15;
    // The voice runs from 0.05 to 0.85 s, while the breeze covers the full 1.1 s.
    voice(b, r, 0.05, 0.8, [](double t) { return 380 + 40 * std::sin(kPi * t / 0.8); }, shape(0.8, 0.12, 0.4),
          [](double t) { return mixv(vowel('e'), vowel('a'), smoothstep(t / 0.4)); }, o);
    noise(b, r, 0.0, 1.1, BP, 0.8, [](double t) { return 800 + 600 * std::sin(kPi * t / 1.1); },
          [](double t) { return 0.15 * std::sin(kPi * t / 1.1); });
    // A faint high bell on the bleat's onset.
    bell(b, 0.05, 2093.0, 0.06, 0.3, 2.0, 0.5);
    return b;
}

Buf moo(Rng& r, double dur, double f0, double shift) {
    Buf b = make(dur + 0.05);
    VoiceOpts o;
    o.breath = 0.06;
    o.jitter = 0.012;
    o.vib_depth = 0.01;
    o.vib_rate = 4.5;
    o.shift = shift;
    o.direct = 0.25;
    // "Mm-ooo-uh": closed lips opening, a rise of pitch, then a sinking end.
    voice(b, r, 0.0, dur,
          [=](double t) { double x = t / dur; return f0 * (1.0 + 0.25 * std::sin(kPi * std::min(1.0, x * 1.4)) - 0.12 * x); },
          shape(dur, 0.12, dur * 0.35),
          [=](double t) {
              double x = t / dur;
              // Lips open from m to u in the first 20 %, then u becomes o over the next 50 %.
              if (x < 0.2) return mixv(vowel('m'), vowel('u'), smoothstep(x / 0.2));
              return mixv(vowel('u'), vowel('o'), smoothstep((x - 0.2) / 0.5));
          },
          o);
    return b;
}

// Adult cows are lower, longer and given smaller formant shifts than calves.
Buf s_cow(Rng& r, int n) { return n == 1 ? moo(r, 1.25, 115, 0.9) : moo(r, 1.0, 130, 0.92); }
Buf s_calf(Rng& r, int n) { return n == 1 ? moo(r, 0.8, 210, 1.1) : moo(r, 0.65, 240, 1.15); }
Buf s_mo(Rng& r) { return moo(r, 0.5, 150, 1.0); }

Buf whinny(Rng& r, double dur, double f_hi, double shift, bool snort) {
    // A snort adds 0.45 s of room after the call; without one the usual 0.05 s.
    Buf b = make(dur + (snort ? 0.45 : 0.05));
    VoiceOpts o;
    o.breath = 0.12;
    o.jitter = 0.02;
    o.vib_rate = 11;
    o.vib_depth = 0.07;
    o.shift = shift;
    // A high neigh that shakes and falls away.
    voice(b, r, 0.0, dur,
          [=](double t) { double x = t / dur; return f_hi * (x < 0.12 ? lerp(0.7, 1.0, x / 0.12) : lerp(1.0, 0.5, (x - 0.12) / 0.88)); },
          shape(dur, 0.04, dur * 0.4), [=](double t) { return mixv(vowel('i'), vowel('e'), t / dur); }, o);
    if (snort) {
        // A short snort through the nose after the call.
        noise(b, r, dur + 0.05, 0.35, BP, 1.0, [](double t) { return 600 + 400 * t; },
              [](double t) { return 0.9 * env_ahr(t, 0.01, 0.05, 0.25, 0.35) * (0.7 + 0.3 * std::sin(kTwoPi * 35 * t)); });
    }
    return b;
}

Buf s_horse(Rng& r, int n) { return n == 1 ? whinny(r, 1.1, 820, 1.0, false) : whinny(r, 0.7, 700, 0.95, true); }
Buf s_foal(Rng& r, int n) { return n == 1 ? whinny(r, 0.75, 1100, 1.2, false) : whinny(r, 0.55, 1250, 1.25, false); }

Buf grunts(Rng& r, int count, double f0, double len, double gap, double shift, double squeal) {
    // Room for count slots of one grunt plus its gap.
    Buf b = make(count * (len + gap) + 0.05);
    for (int k = 0; k < count; ++k) {
        VoiceOpts o;
        o.breath = 0.2;
        o.jitter = 0.06;   // rough
        o.pulse = 0.18;    // nasal
        o.shift = shift;
        o.direct = 0.2;
        // Each grunt is 10 % higher than the one before: 110, then 121 Hz.
        double fk = f0 * (1.0 + 0.1 * k);
        // Grunt k starts at k × (len + gap), its pitch arching up to (1 + squeal) × fk at its
        // middle.
        voice(b, r, k * (len + gap), len,
              [=](double t) { double x = t / len; return fk * (1.0 + squeal * std::sin(kPi * x)); },
              shape(len, 0.015, len * 0.5),
              [=](double t) { return mixv(vowel('n'), vowel('o'), smoothstep(t / len)); }, o);
    }
    return b;
}

Buf s_pigg(Rng& r, int n) { return n == 1 ? grunts(r, 2, 110, 0.17, 0.07, 1.0, 0.3) : grunts(r, 3, 100, 0.13, 0.06, 0.95, 0.25); }
// The second piglet call is a single long squeal with no gap.
Buf s_piglet(Rng& r, int n) { return n == 1 ? grunts(r, 2, 420, 0.14, 0.05, 1.3, 0.5) : grunts(r, 1, 520, 0.3, 0.0, 1.35, 0.7); }
Buf s_pig1(Rng& r) { return grunts(r, 2, 125, 0.15, 0.06, 1.0, 0.35); }
Buf s_pig2(Rng& r) { return grunts(r, 3, 150, 0.14, 0.05, 1.05, 0.5); }

Buf quack(Rng& r, int count, double f0) {
    // Quacks are spaced 0.22 s apart, with 0.24 s of buffer per quack.
    Buf b = make(count * 0.24 + 0.05);
    for (int k = 0; k < count; ++k) {
        VoiceOpts o;
        o.breath = 0.12;
        o.jitter = 0.03;
        o.pulse = 0.12;
        o.direct = 0.05;
        double len = 0.18;
        // Each quack falls 35 % in pitch over its 0.18 s.
        voice(b, r, k * 0.22, len, [=](double t) { return f0 * (1.0 - 0.35 * t / len); }, shape(len, 0.01, 0.08),
              [](double) { return vowel('q'); }, o);
    }
    return b;
}

Buf s_duck(Rng& r, int n) { return n == 1 ? quack(r, 1, 330) : quack(r, 2, 300); }

Buf clucks(Rng& r, int count, double f0, bool cackle) {
    // 0.13 s per cluck, plus 0.45 s for the cackle when there is one.
    double d = count * 0.13 + (cackle ? 0.45 : 0.05);
    Buf b = make(d);
    VoiceOpts o;
    o.breath = 0.1;
    o.jitter = 0.03;
    o.pulse = 0.25;
    o.shift = 1.2;
    for (int k = 0; k < count; ++k) {
        double len = 0.07;
        // Odd clucks are 6 % higher than even ones, for an alternating rhythm.
        double fk = f0 * (1.0 + 0.06 * (k % 2));
        voice(b, r, k * 0.13, len, [=](double t) { return fk * (1.0 - 0.2 * t / len); }, shape(len, 0.006, 0.04),
              [](double) { return vowel('o'); }, o);
    }
    if (cackle) {
        // "...ba-gawk!": a rising, longer call at the end.
        double t0 = count * 0.13;
        voice(b, r, t0, 0.08, [=](double) { return f0; }, shape(0.08, 0.006, 0.04), [](double) { return vowel('a'); }, o);
        voice(b, r, t0 + 0.1, 0.3, [=](double t) { return f0 * (1.3 + 0.4 * std::sin(kPi * t / 0.3)); }, shape(0.3, 0.01, 0.15),
              [](double t) { return mixv(vowel('a'), vowel('o'), t / 0.3); }, o);
    }
    return b;
}

Buf s_hen(Rng& r, int n) { return n == 1 ? clucks(r, 3, 380, false) : clucks(r, 2, 420, true); }

Buf peeps(Rng& r, int count, double f) {
    Buf b = make(count * 0.14 + 0.05);
    for (int k = 0; k < count; ++k) {
        double len = 0.09;
        // (k × 7) % 3 gives 0, 1, 2 for k = 0, 1, 2, so the peeps sit at f, 1.05 f and 1.1 f.
        double fk = f * (1.0 + 0.05 * ((k * 7) % 3));
        tone(b, k * 0.14 + r.uni() * 0.01, len, SINE, [=](double t) { return fk * (1.0 - 0.3 * t / len); },
             [=](double t) { return 0.8 * std::sin(kPi * t / len); });
        // A quiet octave overtone for each peep, at 0.12 level.
        tone(b, k * 0.14, len, SINE, [=](double t) { return 2 * fk * (1.0 - 0.3 * t / len); },
             [=](double t) { return 0.12 * std::sin(kPi * t / len); });
    }
    return b;
}

Buf s_chick(Rng& r, int n) { return n == 1 ? peeps(r, 3, 3600) : peeps(r, 2, 4000); }

Buf woof(Rng& r, int count, double f0) {
    Buf b = make(count * 0.24 + 0.1);
    for (int k = 0; k < count; ++k) {
        VoiceOpts o;
        o.breath = 0.25;
        o.jitter = 0.03;
        o.direct = 0.2;
        double len = 0.17;
        // The pitch rises up to 30 %, peaking a third of the way in and back to zero by two
        // thirds, all on a 30 % linear fall.
        voice(b, r, k * 0.24, len, [=](double t) { return f0 * (1.0 + 0.3 * std::sin(kPi * std::min(1.0, t / len * 1.5)) - 0.3 * t / len); },
              shape(len, 0.008, 0.09), [=](double t) { return mixv(vowel('u'), vowel('a'), smoothstep(t / (len * 0.4))); }, o);
    }
    return b;
}

Buf s_dog1(Rng& r) { return woof(r, 1, 280); }
Buf s_dog2(Rng& r) { return woof(r, 2, 300); }

Buf meow(Rng& r, double dur, double f0, double shift) {
    Buf b = make(dur + 0.05);
    VoiceOpts o;
    o.breath = 0.08;
    o.jitter = 0.01;
    o.vib_depth = 0.01;
    o.shift = shift;
    // "Mi-a-ow": a pitch arch with the vowels opening and closing.
    voice(b, r, 0.0, dur, [=](double t) { double x = t / dur; return f0 * (0.85 + 0.35 * std::sin(kPi * std::min(1.0, x * 1.2))); },
          shape(dur, 0.04, dur * 0.4), glide3('i', 'a', 'u', dur), o);
    return b;
}

Buf s_cat1(Rng& r) { return meow(r, 0.6, 520, 1.15); }
Buf s_cat2(Rng& r) { return meow(r, 0.7, 600, 1.2); }

Buf s_cat3(Rng& r) {
    // A short, grumpy "mrrp" with a hiss.
    Buf b = make(0.45);
    VoiceOpts o;
    o.breath = 0.15;
    o.trem_rate = 30;
    o.trem_depth = 0.6;
    o.shift = 1.1;
    // A fast 30 Hz tremolo at depth 0.6 gives the rolled "rrp" as the pitch rises from 380 to 424
    // Hz.
    voice(b, r, 0.0, 0.22, [](double t) { return 380 + 200 * t; }, shape(0.22, 0.02, 0.1),
          [](double t) { return mixv(vowel('m'), vowel('a'), t / 0.22); }, o);
    // The hiss starts at 0.2 s, just before the voice ends at 0.22 s.
    noise(b, r, 0.2, 0.22, HP, 0.7, [](double) { return 3500; },
          [](double t) { return 0.5 * env_ahr(t, 0.02, 0.05, 0.12, 0.22); });
    return b;
}

Buf s_cat4(Rng& r) {
    // The cat strikes: a swipe and a quick "mrow!".
    Buf b = make(0.55);
    // The swipe's band rises from 1500 to 5250 Hz over 0.15 s.
    noise(b, r, 0.0, 0.15, BP, 2.0, [](double t) { return 1500 + 25000 * t; },
          [](double t) { return 0.6 * std::sin(kPi * t / 0.15); });
    Buf m = meow(r, 0.35, 650, 1.2);
    // The meow is added from about 0.12 s on, stopping at whichever buffer ends first; its 0.4 s
    // fits, ending near 0.52 s, and it draws from r after the swipe does.
    for (size_t i = 0; i < m.size() && i + size_t(0.12 * R) < b.size(); ++i) b[i + size_t(0.12 * R)] += m[i];
    return b;
}

Buf crow(Rng& r, bool full) {
    // "Cock-a-doodle-doo": short syllables, then a long call that sinks.
    struct Syl { double len, f, k; char v; };
    // Each syllable has a length, a base pitch, a falling amount k for its end, and a vowel.
    std::vector<Syl> syl = full ? std::vector<Syl>{{0.11, 560, 0.0, 'a'}, {0.09, 620, 0.0, 'a'}, {0.18, 720, 0.1, 'u'}, {0.6, 760, 0.25, 'o'}}
                                : std::vector<Syl>{{0.1, 580, 0.0, 'a'}, {0.35, 700, 0.2, 'o'}};
    double total = 0;
    // Every syllable is followed by a 30 ms gap: the full crow is 0.98 s of syllables plus 0.12 s
    // of gaps, so a 1.15 s buffer.
    for (auto& s : syl) total += s.len + 0.03;
    Buf b = make(total + 0.05);
    VoiceOpts o;
    o.breath = 0.12;
    o.jitter = 0.02;
    o.pulse = 0.3;
    o.vib_rate = 7;
    o.vib_depth = 0.015;
    o.shift = 1.15;
    double t0 = 0;
    for (auto& s : syl) {
        // A gentle 8 % arch minus a k × x² drop, so the last full syllable ends at 0.75 × 760 =
        // 570 Hz.
        voice(b, r, t0, s.len, [=](double t) { double x = t / s.len; return s.f * (1.0 + 0.08 * std::sin(kPi * x) - s.k * x * x); },
              shape(s.len, 0.012, s.len * 0.4), [=](double) { return vowel(s.v); }, o);
        t0 += s.len + 0.03;
    }
    return b;
}

Buf s_cock1(Rng& r) { return crow(r, false); }
Buf s_cock2(Rng& r) { return crow(r, true); }

Buf s_foxbark(Rng& r) {
    // Two sharp, high yips.
    Buf b = make(0.5);
    for (int k = 0; k < 2; ++k) {
        VoiceOpts o;
        o.breath = 0.25;
        o.jitter = 0.04;
        o.pulse = 0.3;
        o.shift = 1.2;
        // Yips at 0 and 0.2 s, on 680 and 740 Hz, each arching up to 20 %.
        voice(b, r, k * 0.2, 0.12, [=](double t) { return (680 + 60 * k) * (1.0 + 0.2 * std::sin(kPi * t / 0.12)); },
              shape(0.12, 0.006, 0.06), [](double t) { return mixv(vowel('a'), vowel('o'), t / 0.12); }, o);
    }
    return b;
}

Buf s_foxhowl(Rng& r) {
    // A long, wavering howl rising and falling.
    double d = 1.3;
    Buf b = make(d + 0.05);
    VoiceOpts o;
    o.breath = 0.15;
    o.jitter = 0.015;
    o.vib_rate = 6;
    o.vib_depth = 0.025;
    o.shift = 1.05;
    o.direct = 0.15;
    // The pitch rises from 420 to 750 Hz, peaking at x ≈ 0.37 where x^0.7 is 0.5, and sinks back
    // to 420 by the end.
    voice(b, r, 0.0, d, [=](double t) { double x = t / d; return 420 + 330 * std::sin(kPi * std::pow(x, 0.7)); },
          shape(d, 0.15, 0.5), glide3('u', 'o', 'u', d), o);
    return b;
}

Buf s_foxattack(Rng& r) {
    // A snarl: a low, rough growl that breaks into a snap.
    Buf b = make(0.6);
    VoiceOpts o;
    o.breath = 0.35;
    o.jitter = 0.08;
    o.pulse = 0.2;
    o.trem_rate = 32;
    o.trem_depth = 0.6;
    // A low, rough growl rising from 140 to 161 Hz.
    voice(b, r, 0.0, 0.35, [](double t) { return 140 + 60 * t; }, shape(0.35, 0.03, 0.1),
          [](double) { return vowel('a'); }, o);
    // The snap's noise burst starts at 0.33 s, overlapping the growl's end at 0.35 s.
    noise(b, r, 0.33, 0.12, BP, 1.5, [](double) { return 2000; },
          [](double t) { return 0.9 * env_ad(t, 0.002, 0.025); });
    // A closing yelp with default options, a sawtooth with no tremolo, falling from 700 to 616 Hz.
    voice(b, r, 0.36, 0.12, [](double t) { return 700 * (1 - t); }, shape(0.12, 0.005, 0.06),
          [](double) { return vowel('a'); }, VoiceOpts{});
    return b;
}

Buf s_foxpant(Rng& r) {
    // Four breathy pants, in and out.
    Buf b = make(0.95);
    for (int k = 0; k < 4; ++k) {
        // Pants alternate 0.15 s at 1100 Hz and 0.12 s at 1400 Hz, 0.22 s apart, the even ones
        // louder.
        double len = k % 2 ? 0.12 : 0.15;
        noise(b, r, k * 0.22, len, BP, 1.2, [=](double) { return k % 2 ? 1400 : 1100; },
              [=](double t) { return (k % 2 ? 0.6 : 0.9) * std::sin(kPi * t / len); });
    }
    return b;
}

Buf s_molesqueak(Rng& r) {
    // Two small squeaks with a quick wobble.
    Buf b = make(0.35);
    for (int k = 0; k < 2; ++k) {
        double len = k ? 0.12 : 0.09;
        double f = k ? 2500 : 2200;
        // Each squeak arches up to 25 % in pitch with a ±3 % wobble at 45 Hz.
        tone(b, k * 0.13, len, SINE,
             [=](double t) { return f * (1.0 + 0.25 * std::sin(kPi * t / len)) * (1 + 0.03 * std::sin(kTwoPi * 45 * t)); },
             [=](double t) { return 0.8 * std::sin(kPi * t / len); });
        // A quiet octave overtone under each squeak.
        tone(b, k * 0.13, len, SINE, [=](double t) { return 2 * f * (1.0 + 0.25 * std::sin(kPi * t / len)); },
             [=](double t) { return 0.1 * std::sin(kPi * t / len); });
    }
    (void)r;
    return b;
}

// An output file name paired with the recipe that fills a buffer from the rng it is handed.
struct Effect {
    const char* file;
    std::function<Buf(Rng&)> make;
};

// Position in this list is each effect's index, which seeds its rng and feeds its encoding; adding
// at the end leaves the others' bytes unchanged, while inserting or reordering changes every
// effect after that point.
std::vector<Effect> effects() {
    return {
        {"selectPU.ogg", s_selectPU},
        {"mark1.ogg", [](Rng& r) { return s_mark(r, 880); }},
        {"mark2.ogg", [](Rng& r) { return s_mark(r, 660); }},
        {"turnup.ogg", [](Rng& r) { return s_whoosh(r, true); }},
        {"turndown.ogg", [](Rng& r) { return s_whoosh(r, false); }},
        {"foxhowl.ogg", s_foxhowl},
        {"coin.ogg", s_coin},
        {"hint.ogg", s_hint},
        {"failure.ogg", s_failure},
        {"gamebutt1.ogg", s_gamebutt1},
        {"mo.ogg", s_mo},
        {"click.ogg", s_click},
        {"bomb.ogg", s_bomb},
        {"bgobjectappear.ogg", s_bgobjectappear},
        {"pucollect.ogg", s_pucollect},
        {"mole-squeak.ogg", s_molesqueak},
        {"cloudsheep1.ogg", s_cloudsheep1},
        {"match.ogg", s_match},
        {"puready.ogg", s_puready},
        {"egg.ogg", s_egg},
        {"pucollect2.ogg", s_pucollect2},
        {"bird1.ogg", s_bird1},
        {"scarecrow1.ogg", s_scarecrow1},
        {"explosion.ogg", s_explosion},
        {"logoappear.ogg", s_logoappear},
        {"bell1.ogg", s_bell1},
        {"puhit.ogg", s_puhit},
        {"takepu.ogg", s_takepu},
        {"bee.ogg", s_bee},
        {"levelselection.ogg", s_levelselection},
        {"pustart.ogg", s_pustart},
        {"stone2.ogg", s_stone},
        {"butt.ogg", s_butt},
        {"fox-attack.ogg", s_foxattack},
        {"fox-pant.ogg", s_foxpant},
        {"fox-bark.ogg", s_foxbark},
        {"glass.ogg", s_glass},
        {"loading.ogg", s_loading},
        {"cat4.ogg", s_cat4},
        {"cock2.ogg", s_cock2},
        {"pufull.ogg", s_pufull},
        {"puno.ogg", s_puno},
        {"select.ogg", s_select},
        {"dog1.ogg", s_dog1},
        {"cat1.ogg", s_cat1},
        {"cock1.ogg", s_cock1},
        {"pig1.ogg", s_pig1},
        {"dog2.ogg", s_dog2},
        {"pig2.ogg", s_pig2},
        {"stamping.ogg", s_stamping},
        {"cat2.ogg", s_cat2},
        {"cat3.ogg", s_cat3},
        {"sheep1.ogg", [](Rng& r) { return s_sheep(r, 1); }},
        {"sheep2.ogg", [](Rng& r) { return s_sheep(r, 2); }},
        {"lamb1.ogg", [](Rng& r) { return s_lamb(r, 1); }},
        {"lamb2.ogg", [](Rng& r) { return s_lamb(r, 2); }},
        {"duck1.ogg", [](Rng& r) { return s_duck(r, 1); }},
        {"duck2.ogg", [](Rng& r) { return s_duck(r, 2); }},
        {"goat1.ogg", [](Rng& r) { return s_goat(r, 1); }},
        {"goat2.ogg", [](Rng& r) { return s_goat(r, 2); }},
        {"goatling1.ogg", [](Rng& r) { return s_goatling(r, 1); }},
        {"goatling2.ogg", [](Rng& r) { return s_goatling(r, 2); }},
        {"horse1.ogg", [](Rng& r) { return s_horse(r, 1); }},
        {"horse2.ogg", [](Rng& r) { return s_horse(r, 2); }},
        {"cow1.ogg", [](Rng& r) { return s_cow(r, 1); }},
        {"cow2.ogg", [](Rng& r) { return s_cow(r, 2); }},
        {"pigg1.ogg", [](Rng& r) { return s_pigg(r, 1); }},
        {"pigg2.ogg", [](Rng& r) { return s_pigg(r, 2); }},
        {"piglet1.ogg", [](Rng& r) { return s_piglet(r, 1); }},
        {"piglet2.ogg", [](Rng& r) { return s_piglet(r, 2); }},
        {"calf1.ogg", [](Rng& r) { return s_calf(r, 1); }},
        {"calf2.ogg", [](Rng& r) { return s_calf(r, 2); }},
        {"foal1.ogg", [](Rng& r) { return s_foal(r, 1); }},
        {"foal2.ogg", [](Rng& r) { return s_foal(r, 2); }},
        {"hen1.ogg", [](Rng& r) { return s_hen(r, 1); }},
        {"hen2.ogg", [](Rng& r) { return s_hen(r, 2); }},
        {"chick1.ogg", [](Rng& r) { return s_chick(r, 1); }},
        {"chick2.ogg", [](Rng& r) { return s_chick(r, 2); }},
    };
}

// One effect, from recipe to encoded bytes.
bool render(const Effect& e, size_t index, std::vector<unsigned char>& ogg) {
    // The seed depends only on the index: 1000 for index 0, 8919 for index 1.
    Rng rng(1000 + index * 7919);
    Buf b = e.make(rng);
    // A single non-finite sample rejects the effect: nothing is encoded and the caller reports it.
    for (float v : b)
        if (!std::isfinite(v)) return false;
    // Scaled to the shared peak before the fades so every file ends up at the same level.
    normalise(b);
    edge_fades(b, 1, R, 0.001, 0.01);
    // Mono at R, with the 0.4 setting and a per-file value built from the index; returns false if
    // encoding fails.
    return encode_ogg(b, 1, R, 0.4f, int(0x53440000 + index), ogg);
}

}  // namespace

bool gen_sounds(const std::string& out) {
    const std::vector<Effect> list = effects();
    std::vector<std::vector<unsigned char>> files(list.size());
    // char rather than bool, since vector<bool> packs bits and threads writing neighbouring
    // entries would touch the same byte; char entries are separate objects.
    std::vector<char> ok(list.size(), 0);

    // The effects are independent, so a few threads share them; each result
    // depends only on its own recipe and seed.
    std::atomic<size_t> next{0};
    // Between one and four threads; hardware_concurrency may return 0, and the max then keeps one.
    unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // next++ is atomic, so each index is claimed by exactly one worker, which writes only
            // ok[i] and files[i]; a worker stops once its claimed index is past the end.
            for (size_t i = next++; i < list.size(); i = next++) ok[i] = render(list[i], i, files[i]);
        });
    // All workers are joined before any result is read.
    for (auto& t : pool) t.join();

    bool all = true;
    for (size_t i = 0; i < list.size(); ++i) {
        // A failed effect is reported and skipped so the others are still written.
        if (!ok[i]) {
            std::fprintf(stderr, "datagen: sound %s could not be made\n", list[i].file);
            all = false;
            continue;
        }
        // write_file comes first in the && so every file is attempted even after an earlier
        // failure.
        all = write_file(out + "/data/sound/" + list[i].file, files[i].data(), files[i].size()) && all;
    }
    // True only if every effect rendered and every file was written.
    return all;
}
