// The music: four looping Ogg Vorbis pieces (title, the two game tunes, the
// story) and the looping win jingle as WAV, all written into data/music/.
//
// Each piece is written down here as a chord per bar and a melody in a small
// note language, and played by a few synthesized instruments: a mallet lead
// with a soft flute under it (or a celesta in the story), a plucked string
// strumming the chords, a round bass, light drums, a pad and a little reverb.
//
// The pieces loop, so they are rendered on a circle: every note tail and the
// reverb's echo that runs past the end is folded back onto the start. The
// last sample therefore flows straight into the first with no click and no
// gap, exactly as if the piece had been played twice in a row.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio.h"
#include "datagen.h"

using namespace audio;

namespace {

constexpr int R = 44100;

// A stereo buffer on a circle of `frames` samples.
struct Loop {
    long frames;
    std::vector<float> l, r;
    explicit Loop(long n) : frames(n), l(size_t(n), 0.0f), r(size_t(n), 0.0f) {}
    void add(long i, double v, const double g[2]) {
        i %= frames;
        if (i < 0) i += frames;
        l[size_t(i)] += float(v * g[0]);
        r[size_t(i)] += float(v * g[1]);
    }
};

// Left and right gains of a pan position -1..1 (constant power, unity at centre).
struct Pan {
    double g[2];
    explicit Pan(double pan) {
        double a = (pan + 1.0) * kPi * 0.25;
        g[0] = std::cos(a) * 1.41421356;
        g[1] = std::sin(a) * 1.41421356;
    }
};

// A sum of exponentially decaying sine partials, computed by rotating
// complex phasors (one multiply per partial and sample instead of a sine and
// an exponential), after a short linear attack.
struct Partial {
    double f, amp, tau;
};

void ring(Loop& o, long at, const Partial* parts, int count, double attack, double seconds, double vel, const Pan& pan) {
    double zr[8], zi[8], cr[8], ci[8];
    count = std::min(count, 8);
    for (int k = 0; k < count; ++k) {
        double d = std::exp(-1.0 / (parts[k].tau * R));
        double w = kTwoPi * parts[k].f / R;
        cr[k] = d * std::cos(w);
        ci[k] = d * std::sin(w);
        zr[k] = parts[k].amp;
        zi[k] = 0.0;
    }
    long n = long(seconds * R);
    long na = std::max(1L, long(attack * R));
    for (long i = 0; i < n; ++i) {
        double v = 0;
        for (int k = 0; k < count; ++k) {
            v += zi[k];
            double nr = zr[k] * cr[k] - zi[k] * ci[k];
            zi[k] = zr[k] * ci[k] + zi[k] * cr[k];
            zr[k] = nr;
        }
        if (i < na) v *= double(i) / double(na);
        o.add(at + i, v * vel, pan.g);
    }
}

// --- Instruments: each adds one note at sample position `at` ---------------

// Mallet (marimba-like) strike.
void inst_mallet(Loop& o, long at, double f, double vel, double pan) {
    double decay = std::clamp(0.9 - f / 2500.0, 0.25, 0.8);
    const Partial p[3] = {{f, 1.0, decay}, {f * 3.99, 0.3, decay * 0.12}, {f * 9.1, 0.08, decay * 0.04}};
    ring(o, at, p, 3, 0.002, decay * 5, vel, Pan(pan));
}

// Celesta / music box: bright strike, long pure tail.
void inst_celesta(Loop& o, long at, double f, double vel, double pan) {
    const Partial p[3] = {{f, 1.0, 0.9}, {2 * f, 0.25, 0.3}, {4.2 * f, 0.08, 0.08}};
    ring(o, at, p, 3, 0.002, 4.0, vel, Pan(pan));
}

// Soft flute that sustains under the lead for the note's length.
void inst_flute(Loop& o, Rng& rng, long at, double f, double len, double vel, double pan) {
    long n = long((len + 0.12) * R);
    Pan pn(pan);
    OnePole breath;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        double vib = t > 0.15 ? 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, (t - 0.15) * 4) : 0.0;
        double ph = kTwoPi * f * t * (1.0 + vib);
        double v = std::sin(ph) + 0.18 * std::sin(2 * ph) + 0.05 * std::sin(3 * ph);
        v += breath.run(rng.bi(), 2500, R) * 0.15;
        double e = env_ahr(t, 0.06, 0.0, 0.12, len + 0.12);
        o.add(at + i, v * e * vel, pn.g);
    }
}

// Brass-like lead for the jingle: a sawtooth that opens and settles.
void inst_brass(Loop& o, long at, double f, double len, double vel, double pan) {
    Osc a, b;
    Biquad lp;
    Pan pn(pan);
    long n = long((len + 0.1) * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        if ((i & 15) == 0) lp.lowpass(f * (2.0 + 5.0 * env_ad(t, 0.03, 0.25)), 0.8, R);
        double v = 0.5 * (a.saw(f, R) + b.saw(f * 1.004, R));
        double e = env_ahr(t, 0.025, 0.0, 0.1, len + 0.1);
        o.add(at + i, lp.run(v) * e * vel, pn.g);
    }
}

// Plucked string (Karplus-Strong): a burst of noise in a tuned delay line.
void inst_pluck(Loop& o, Rng& rng, long at, double f, double vel, double pan, double seconds) {
    int period = std::max(2, int(std::lround(R / f)));
    std::vector<double> line(static_cast<size_t>(period));
    double prev = 0;
    for (int k = 0; k < period; ++k) {   // slightly soft excitation
        double x = rng.bi();
        prev = 0.5 * prev + 0.5 * x;
        line[size_t(k)] = prev;
    }
    long n = long(seconds * R);
    Pan pn(pan);
    int p = 0;
    double last = 0;
    for (long i = 0; i < n; ++i) {
        double x = line[size_t(p)];
        int q = (p + 1) % period;
        double y = 0.996 * 0.5 * (x + line[size_t(q)]);
        line[size_t(p)] = y;
        p = q;
        double out = 0.6 * x + 0.4 * last;   // gentle tone
        last = x;
        double fade = i > n - 2000 ? double(n - i) / 2000.0 : 1.0;
        o.add(at + i, out * vel * fade, pn.g);
    }
}

// Round bass: sine with a touch of second harmonic, plucked envelope.
void inst_bass(Loop& o, long at, double f, double len, double vel) {
    const Pan centre(0.0);
    long n = long((len + 0.05) * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        double v = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t) * env_ad(t, 0.005, 0.1);
        double e = env_ad(t, 0.006, 0.5) * env_ahr(t, 0.0, 0.0, 0.05, len + 0.05);
        o.add(at + i, v * e * vel, centre.g);
    }
}

// Warm pad for the story: detuned triangles, slow swell.
void inst_pad(Loop& o, long at, double f, double len, double vel, double pan) {
    Osc a, b;
    OnePole lp;
    Pan pn(pan);
    long n = long((len + 0.4) * R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        double v = a.tri(f * 0.997, R) + b.tri(f * 1.003, R);
        double e = env_ahr(t, 0.35, 0.0, 0.45, len + 0.4);
        o.add(at + i, lp.run(v, 1800, R) * e * vel, pn.g);
    }
}

void drum_kick(Loop& o, long at, double vel) {
    const Pan centre(0.0);
    long n = long(0.35 * R);
    double ph = 0;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        double f = 48 + 90 * std::exp(-t / 0.025);
        ph += kTwoPi * f / R;
        o.add(at + i, std::sin(ph) * env_ad(t, 0.001, 0.09) * vel, centre.g);
    }
}

void drum_snare(Loop& o, Rng& rng, long at, double vel) {
    const Pan left(-0.1);
    long n = long(0.25 * R);
    Biquad bp;
    bp.bandpass(1800, 0.8, R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        double v = bp.run(rng.bi()) * env_ad(t, 0.001, 0.05) * 1.6 + std::sin(kTwoPi * 190 * t) * env_ad(t, 0.001, 0.03) * 0.5;
        o.add(at + i, v * vel, left.g);
    }
}

void drum_shaker(Loop& o, Rng& rng, long at, double vel) {
    const Pan right(0.45);
    long n = long(0.08 * R);
    Biquad hp;
    hp.highpass(6000, 0.7, R);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / R;
        o.add(at + i, hp.run(rng.bi()) * env_ahr(t, 0.008, 0.0, 0.06, 0.08) * vel, right.g);
    }
}

// --- Reverb on the circle ----------------------------------------------------

// A small Schroeder reverb (four combs, two all-passes per side). It first
// runs over the last seconds of the piece, so that the echo of the end is
// already sounding when the start is processed: the loop stays seamless.
struct Reverb {
    struct Comb {
        std::vector<float> b;
        size_t p = 0;
        double fb, damp, s = 0;
        Comb(int n, double fb_, double damp_) : b(size_t(n), 0.0f), fb(fb_), damp(damp_) {}
        double run(double x) {
            double y = b[p];
            s = y * (1 - damp) + s * damp;
            b[p] = float(x + s * fb);
            if (++p == b.size()) p = 0;
            return y;
        }
    };
    struct AllPass {
        std::vector<float> b;
        size_t p = 0;
        explicit AllPass(int n) : b(size_t(n), 0.0f) {}
        double run(double x) {
            double y = b[p];
            b[p] = float(x + y * 0.5);
            if (++p == b.size()) p = 0;
            return y - x;
        }
    };
    std::vector<Comb> combs;
    std::vector<AllPass> aps;
    explicit Reverb(int spread) {
        const int c[] = {1116, 1188, 1277, 1356};
        const int a[] = {556, 441};
        for (int n : c) combs.emplace_back(n + spread, 0.78, 0.3);
        for (int n : a) aps.emplace_back(n + spread);
    }
    double run(double x) {
        double y = 0;
        for (auto& c : combs) y += c.run(x);
        y *= 0.25;
        for (auto& ap : aps) y = ap.run(y);
        return y;
    }
};

void reverb(Loop& o, double wet) {
    Reverb rl(0), rr(23);
    long warm = std::min(o.frames, long(4.0 * R));
    for (long i = o.frames - warm; i < o.frames; ++i) {
        rl.run(o.l[size_t(i)]);
        rr.run(o.r[size_t(i)]);
    }
    std::vector<float> wl(size_t(o.frames)), wr(size_t(o.frames));
    for (long i = 0; i < o.frames; ++i) {
        wl[size_t(i)] = float(rl.run(o.l[size_t(i)]));
        wr[size_t(i)] = float(rr.run(o.r[size_t(i)]));
    }
    for (long i = 0; i < o.frames; ++i) {
        o.l[size_t(i)] += float(wet * wl[size_t(i)]);
        o.r[size_t(i)] += float(wet * wr[size_t(i)]);
    }
}

// --- The written music ------------------------------------------------------

struct Note {
    double start;   // in eighths from the start of the piece
    double len;     // in eighths
    int midi;       // -1: rest
};

struct Chord {
    double start, len;   // in eighths
    int root;            // pitch class 0..11
    bool minor, seventh;
};

int pitch_class(const char*& s) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    int pc = base[*s - 'A'];
    ++s;
    if (*s == '#') { ++pc; ++s; }
    else if (*s == 'b') { --pc; ++s; }
    return (pc + 12) % 12;
}

// Melody: bars separated by '|', notes as NAME[#|b]OCTAVE:EIGHTHS or R:EIGHTHS.
// Every bar must fill exactly eight eighths.
bool parse_melody(const char* text, int bars, std::vector<Note>& out) {
    int bar = 0;
    double pos = 0, in_bar = 0;
    const char* s = text;
    while (*s) {
        while (*s == ' ') ++s;
        if (!*s) break;
        if (*s == '|') {
            if (in_bar != 8) return false;
            ++bar;
            in_bar = 0;
            ++s;
            continue;
        }
        int midi = -1;
        if (*s == 'R') {
            ++s;
        } else if (*s >= 'A' && *s <= 'G') {
            int pc = pitch_class(s);
            if (*s < '0' || *s > '9') return false;
            int oct = *s++ - '0';
            midi = 12 * (oct + 1) + pc;
            // B#/Cb cross the octave line; our tunes use neither.
        } else {
            return false;
        }
        if (*s++ != ':') return false;
        double len = std::strtod(s, const_cast<char**>(&s));
        if (len <= 0) return false;
        out.push_back({pos, len, midi});
        pos += len;
        in_bar += len;
    }
    if (in_bar != 8) return false;
    return bar + 1 == bars;
}

// Chords: one word per bar, two chords in a bar joined by ','.
bool parse_chords(const char* text, int bars, std::vector<Chord>& out) {
    int bar = 0;
    const char* s = text;
    while (*s) {
        while (*s == ' ') ++s;
        if (!*s) break;
        std::vector<Chord> in_bar;
        while (*s && *s != ' ') {
            if (*s < 'A' || *s > 'G') return false;
            Chord c{};
            c.root = pitch_class(s);
            if (*s == 'm') { c.minor = true; ++s; }
            if (*s == '7') { c.seventh = true; ++s; }
            in_bar.push_back(c);
            if (*s == ',') ++s;
        }
        double each = 8.0 / double(in_bar.size());
        for (size_t k = 0; k < in_bar.size(); ++k) {
            in_bar[k].start = bar * 8 + each * double(k);
            in_bar[k].len = each;
            out.push_back(in_bar[k]);
        }
        ++bar;
    }
    return bar == bars;
}

std::vector<int> chord_tones(const Chord& c) {
    std::vector<int> t = {0, c.minor ? 3 : 4, 7};
    if (c.seventh) t.push_back(10);
    for (int& x : t) x = (x + c.root) % 12;
    return t;
}

// The chord's tones voiced within [lo, lo + 12).
std::vector<int> voicing(const Chord& c, int lo) {
    std::vector<int> v;
    for (int pc : chord_tones(c)) {
        int m = lo + ((pc - lo) % 12 + 12) % 12;
        v.push_back(m);
    }
    std::sort(v.begin(), v.end());
    return v;
}

enum LeadKind { LEAD_MALLET, LEAD_CELESTA, LEAD_BRASS };

struct Piece {
    const char* file;
    double bpm;
    int bars;
    const char* chords;
    const char* melody;
    LeadKind lead;
    double flute;           // level of the sustaining flute under the lead
    bool drums;
    bool strum;             // plucked chords on the off-beats (else broken chords)
    bool pad;
    bool glock_second_half;
    int bass_octave;        // MIDI note of the lowest bass C
};

const Piece kPieces[] = {
    {"title.ogg", 108, 16,
     "C Am F G C Am Dm,G C F G Em Am F G C G7",
     "E5:2 G5:2 C6:3 B5:1 | A5:2 G5:2 E5:4 | F5:2 A5:2 C6:2 A5:2 | G5:6 R:2 |"
     "E5:2 G5:2 C6:3 D6:1 | E6:2 D6:2 C6:2 A5:2 | D6:2 C6:1 B5:1 A5:2 B5:2 | C6:6 R:2 |"
     "A5:1 A5:1 C6:2 A5:2 F5:2 | G5:1 G5:1 B5:2 D6:4 | E6:2 D6:2 B5:2 G5:2 | A5:2 C6:2 E6:4 |"
     "F6:2 E6:2 D6:2 C6:2 | D6:2 C6:2 B5:2 G5:2 | C6:2 G5:2 E5:2 G5:2 | F5:2 D5:2 B4:1 C5:1 D5:2",
     LEAD_MALLET, 0.22, true, true, false, true, 36},
    {"game1.ogg", 116, 16,
     "G G C D G Em C,D G C D Bm Em C D G D7",
     "G5:1 R:1 B5:1 D6:1 B5:2 G5:2 | A5:1 B5:1 A5:1 G5:1 E5:2 D5:2 | E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 | F#5:2 A5:2 D6:4 |"
     "G5:1 R:1 B5:1 D6:1 B5:2 G5:2 | G5:1 A5:1 B5:1 G5:1 E5:4 | E5:2 G5:2 F#5:2 A5:2 | G5:4 R:2 D5:2 |"
     "E5:1 E5:1 G5:2 C6:2 E5:2 | F#5:1 F#5:1 A5:2 D6:2 F#5:2 | F#5:2 B5:2 D6:2 B5:2 | E6:2 D6:2 B5:4 |"
     "C6:2 B5:2 A5:2 G5:2 | A5:2 B5:1 A5:1 F#5:2 D5:2 | G5:2 B5:2 D6:2 G6:2 | F#6:2 E6:1 D6:1 C6:2 A5:2",
     LEAD_MALLET, 0.12, true, true, false, true, 38},
    {"game2.ogg", 126, 20,
     "F C Dm Bb,C F C Bb C Dm Am Bb F Gm C F C Bb C F C7",
     "C5:1 F5:1 A5:1 C6:1 A5:2 F5:2 | G5:1 E5:1 C5:2 G5:2 R:2 | A5:1 F5:1 D5:2 A5:2 F5:2 | Bb5:2 A5:2 G5:2 E5:2 |"
     "C5:1 F5:1 A5:1 C6:1 D6:2 C6:2 | Bb5:1 A5:1 G5:2 E5:2 C5:2 | D5:2 F5:2 Bb5:2 D6:2 | C6:4 R:2 C5:2 |"
     "D5:1 E5:1 F5:1 A5:1 D6:4 | C6:1 A5:1 G5:1 E5:1 A5:4 | Bb5:2 D6:2 F6:2 D6:2 | C6:2 A5:2 F5:4 |"
     "G5:1 A5:1 Bb5:2 D6:2 Bb5:2 | C6:2 Bb5:1 A5:1 G5:2 E5:2 | F5:2 A5:2 C6:2 F6:2 | E6:2 C6:2 G5:4 |"
     "D6:1 C6:1 Bb5:1 A5:1 Bb5:2 D6:2 | E6:2 D6:1 C6:1 G5:4 | F6:2 C6:2 A5:2 F5:2 | G5:2 Bb5:2 A5:1 G5:1 E5:2",
     LEAD_MALLET, 0.15, true, true, false, true, 41},
    {"story.ogg", 88, 12,
     "D Bm G A D Bm Em A G A Bm,G A",
     "F#5:4 A5:2 D6:2 | C#6:2 B5:2 F#5:4 | G5:2 B5:2 D6:2 B5:2 | A5:6 R:2 |"
     "F#5:2 A5:2 D6:2 E6:2 | F#6:4 D6:2 B5:2 | G5:2 B5:2 E6:2 D6:2 | C#6:6 R:2 |"
     "B5:2 D6:2 G6:2 D6:2 | A5:2 C#6:2 E6:4 | D6:2 C#6:2 B5:2 G5:2 | A5:2 E5:2 C#5:2 E5:2",
     LEAD_CELESTA, 0.35, false, false, true, false, 38},
};

// The win jingle: a short fanfare that loops while the win screen waits.
const Piece kJingle = {"win.wav", 140, 4, "C C F G,C",
                       "G4:1 C5:1 E5:1 G5:3 E5:1 G5:1 | C6:6 R:2 | A5:2 C6:2 F6:2 E6:1 D6:1 | D6:2 B5:2 C6:4",
                       LEAD_BRASS, 0.0, true, true, false, false, 36};

bool render(const Piece& p, uint64_t seed, std::unique_ptr<Loop>& result) {
    std::vector<Note> melody;
    std::vector<Chord> chords;
    if (!parse_melody(p.melody, p.bars, melody) || !parse_chords(p.chords, p.bars, chords)) {
        std::fprintf(stderr, "datagen: the score of %s does not parse\n", p.file);
        return false;
    }
    const double eighth = 30.0 / p.bpm;   // seconds
    const long frames = long(std::lround(p.bars * 8 * eighth * R));
    auto at = [&](double eighths) { return long(std::lround(eighths * eighth * R)); };

    auto o = std::make_unique<Loop>(frames);
    Rng rng(seed);
    auto human = [&](double eighths) { return at(eighths) + long(rng.bi() * 0.004 * R); };

    // Lead.
    const double half = p.bars * 4.0;
    for (const Note& n : melody) {
        if (n.midi < 0) continue;
        double f = mtof(n.midi);
        double vel = 0.42 * (std::fmod(n.start, 2.0) == 0 ? 1.0 : 0.85) * (0.95 + 0.05 * rng.uni());
        long s = human(n.start);
        double len = n.len * eighth;
        switch (p.lead) {
            case LEAD_MALLET: inst_mallet(*o, s, f, vel, 0.1); break;
            case LEAD_CELESTA: inst_celesta(*o, s, f, vel * 0.9, 0.1); break;
            case LEAD_BRASS:
                inst_brass(*o, s, f, len * 0.92, vel * 0.8, 0.05);
                inst_mallet(*o, s, f, vel * 0.5, -0.1);
                break;
        }
        if (p.flute > 0) inst_flute(*o, rng, s, f, len * 0.95, vel * p.flute * 2.0, -0.05);
        if (p.glock_second_half && n.start >= half) inst_celesta(*o, s, f * 2, vel * 0.18, -0.35);
    }

    // Chords, bass and drums, chord by chord.
    for (const Chord& c : chords) {
        int root = p.bass_octave + ((c.root - p.bass_octave % 12) % 12 + 12) % 12;
        int fifth = root + 7;
        std::vector<int> v = voicing(c, 60);
        double beats = c.len / 2;   // quarter notes in this chord
        for (int b = 0; b < int(beats); ++b) {
            double pos = c.start + 2 * b;
            int beat_in_bar = int(std::fmod(pos, 8.0) / 2.0);
            // Bass: root on the strong beats, fifth between.
            int bn = (beat_in_bar % 2 == 0) ? root : fifth;
            if (p.lead == LEAD_CELESTA) {
                if (b == 0) inst_bass(*o, human(pos), mtof(root), c.len * eighth * 0.95, 0.4);
            } else {
                inst_bass(*o, human(pos), mtof(bn), eighth * 1.6, 0.45);
                if (beat_in_bar == 3) inst_bass(*o, human(pos + 1), mtof(root + 12), eighth * 0.8, 0.3);
            }
            // Harmony.
            if (p.strum) {
                // Off-beat strum, strings a few milliseconds apart.
                long s = human(pos + 1);
                for (size_t k = 0; k < v.size(); ++k)
                    inst_pluck(*o, rng, s + long(k * 0.012 * R), mtof(v[k]), 0.22, -0.35, 0.7);
            } else {
                // Broken chord in eighths, low to high and back.
                static const int order[4] = {0, 1, 2, 1};
                for (int e = 0; e < 2; ++e) {
                    int k = order[(b * 2 + e) % 4];
                    inst_pluck(*o, rng, human(pos + e), mtof(v[size_t(k) % v.size()] - 12 + (e ? 12 : 0)), 0.2, -0.3, 1.2);
                }
            }
            // Drums.
            if (p.drums) {
                if (beat_in_bar % 2 == 0) drum_kick(*o, at(pos), 0.45);
                else drum_snare(*o, rng, at(pos), 0.16);
                drum_shaker(*o, rng, human(pos), 0.05);
                drum_shaker(*o, rng, human(pos + 1), 0.08);
            } else if (p.lead == LEAD_CELESTA) {
                drum_shaker(*o, rng, human(pos + 1), 0.035);
            }
        }
        if (p.pad) {
            for (int m : voicing(c, 55)) inst_pad(*o, at(c.start), mtof(m), c.len * eighth, 0.06, 0.3);
        }
    }

    reverb(*o, p.lead == LEAD_CELESTA ? 0.32 : 0.2);
    result = std::move(o);
    return true;
}

std::vector<float> interleave(const Loop& o) {
    std::vector<float> v(size_t(o.frames) * 2);
    for (long i = 0; i < o.frames; ++i) {
        v[size_t(i) * 2] = o.l[size_t(i)];
        v[size_t(i) * 2 + 1] = o.r[size_t(i)];
    }
    return v;
}

bool make_piece(const Piece& p, int index, std::vector<unsigned char>& bytes) {
    std::unique_ptr<Loop> o;
    if (!render(p, 77 + uint64_t(index) * 104729, o)) return false;
    std::vector<float> pcm = interleave(*o);
    o.reset();
    for (float x : pcm)
        if (!std::isfinite(x)) return false;
    // No DC removal here: it is already near zero and a shift would not
    // change the loop, but scaling alone keeps the seam exact.
    double peak = 0;
    for (float x : pcm) peak = std::max(peak, double(std::fabs(x)));
    if (peak <= 0) return false;
    double g = 0.7079 / peak;
    for (float& x : pcm) x = float(x * g);
    if (std::strstr(p.file, ".wav")) {
        encode_wav(pcm, 2, R, bytes);
        return true;
    }
    return encode_ogg(pcm, 2, R, 0.3f, 0x4D550000 + index, bytes);
}

}  // namespace

bool gen_music(const std::string& out) {
    const int count = int(sizeof(kPieces) / sizeof(kPieces[0]));
    std::vector<std::vector<unsigned char>> bytes(size_t(count) + 1);
    std::vector<char> ok(size_t(count) + 1, 0);
    // One thread per piece: encoding is the slow part, and each piece is
    // independent of the others.
    std::vector<std::thread> pool;
    for (int i = 0; i < count; ++i)
        pool.emplace_back([&, i] { ok[size_t(i)] = make_piece(kPieces[i], i, bytes[size_t(i)]); });
    ok[size_t(count)] = make_piece(kJingle, count, bytes[size_t(count)]);
    for (auto& t : pool) t.join();

    bool all = true;
    for (int i = 0; i <= count; ++i) {
        const char* name = i < count ? kPieces[i].file : kJingle.file;
        if (!ok[size_t(i)]) {
            std::fprintf(stderr, "datagen: music %s could not be made\n", name);
            all = false;
            continue;
        }
        all = write_file(out + "/data/music/" + name, bytes[size_t(i)].data(), bytes[size_t(i)].size()) && all;
    }
    return all;
}
