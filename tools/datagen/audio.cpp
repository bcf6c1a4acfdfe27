// The synthesis kit of audio.h: oscillators, filters, envelopes, the peak
// normaliser and the Ogg Vorbis and WAV writers used by sounds.cpp and
// music.cpp.
#include "audio.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace audio {

// Returns the polynomial correction for a step at phase 0 of a signal whose phase runs 0..1 and
// advances dt per sample; it is non-zero only within dt of the wrap. For example, t = 0 gives -1,
// t = 1 - dt gives 0, and outside both windows the result is 0.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Osc::sine(double f, double rate) {
    double v = std::sin(kTwoPi * phase);
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}

double Osc::saw(double f, double rate) {
    // Capping dt at 0.5 keeps the two correction windows, t < dt and t > 1 - dt, from overlapping
    // at very high pitches. The naive ramp 2·phase - 1 runs -1..1 and jumps at the wrap, which is
    // the only edge the correction smooths.
    double dt = std::min(f / rate, 0.5);
    double v = 2.0 * phase - 1.0 - poly_blep(phase, dt);
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}

double Osc::pulse(double f, double rate, double width) {
    double dt = std::min(f / rate, 0.5);
    double v = phase < width ? 1.0 : -1.0;
    v += poly_blep(phase, dt);
    // The falling edge sits at phase == width, so the phase is shifted and wrapped back into 0..1
    // to let the same correction apply there with the opposite sign.
    double t2 = phase - width;
    t2 -= std::floor(t2);
    v -= poly_blep(t2, dt);
    v -= 2.0 * width - 1.0;   // no DC, whatever the width
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}

double Osc::tri(double f, double rate) {
    // The wave is continuous, rising -1..1 over the first half and falling back over the second,
    // so it has no jump and gets no correction.
    double v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}

namespace {
struct Rbj {
    double cs, alpha;
    // The clamp keeps the angle w below pi, so sin and cos stay meaningful at any requested
    // frequency; at rate 44100 the top is 19845 Hz. A lower q gives a larger alpha and a wider,
    // softer response.
    Rbj(double f, double q, double rate) {
        f = std::clamp(f, 10.0, rate * 0.45);
        double w = kTwoPi * f / rate;
        cs = std::cos(w);
        alpha = std::sin(w) / (2.0 * q);
    }
};
}  // namespace

void Biquad::lowpass(double f, double q, double rate) {
    Rbj r(f, q, rate);
    // All coefficients are divided by a0, so the leading feedback term is 1 and only b0..b2, a1
    // and a2 are stored.
    double a0 = 1.0 + r.alpha;
    b0 = (1.0 - r.cs) * 0.5 / a0;
    b1 = (1.0 - r.cs) / a0;
    b2 = b0;
    a1 = -2.0 * r.cs / a0;
    a2 = (1.0 - r.alpha) / a0;
}

void Biquad::highpass(double f, double q, double rate) {
    Rbj r(f, q, rate);
    double a0 = 1.0 + r.alpha;
    b0 = (1.0 + r.cs) * 0.5 / a0;
    b1 = -(1.0 + r.cs) / a0;
    b2 = b0;
    a1 = -2.0 * r.cs / a0;
    a2 = (1.0 - r.alpha) / a0;
}

void Biquad::bandpass(double f, double q, double rate) {
    Rbj r(f, q, rate);
    double a0 = 1.0 + r.alpha;
    // With b0 = alpha and b2 = -alpha, the gain at the centre frequency is 1 whatever q is.
    b0 = r.alpha / a0;
    b1 = 0.0;
    b2 = -r.alpha / a0;
    a1 = -2.0 * r.cs / a0;
    a2 = (1.0 - r.alpha) / a0;
}

// The envelope rises linearly to 1 at `attack`, then falls exponentially, to about 0.37 one
// `decay` after the peak. An attack of 0 skips the rise without dividing by zero.
double env_ad(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double env_ahr(double t, double attack, double hold, double release, double dur) {
    if (t < 0.0 || t >= dur) return 0.0;
    double a = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // Release starts at whichever comes later, the end of attack plus hold or dur - release. With
    // 0.01, 0.1, 0.2 and dur 0.5 it starts at 0.3, so t = 0.4 gives 0.5.
    double rel_start = std::max(attack + hold, dur - release);
    double r = t > rel_start ? std::max(0.0, (dur - t) / (dur - rel_start)) : 1.0;
    return a * r;
}

double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    // The curve 3x² - 2x³ has zero slope at both ends.
    return x * x * (3.0 - 2.0 * x);
}

double lerp(double a, double b, double x) { return a + (b - a) * x; }

// MIDI 69 gives 440 Hz, and each step of 12 doubles it, so 57 gives 220 Hz.
double mtof(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The mean is removed first, and the buffer is then scaled so its largest magnitude equals `peak`;
// a near-silent buffer is only centred. A peak of 0.9 with a largest value of 0.45 gives a gain of
// 2.
void normalise(std::vector<float>& buf, double peak) {
    if (buf.empty()) return;
    double mean = 0.0;
    for (float v : buf) mean += v;
    mean /= double(buf.size());
    double m = 0.0;
    for (float& v : buf) {
        v = float(v - mean);
        m = std::max(m, double(std::fabs(v)));
    }
    if (m <= 1e-12) return;
    double g = peak / m;
    for (float& v : buf) v = float(v * g);
}

// Both ramps are linear over interleaved frames and each is clamped to the buffer's length. The
// last frame is multiplied by 0, and on short buffers the two ramps can overlap and multiply.
void edge_fades(std::vector<float>& buf, int channels, int rate, double in_s, double out_s) {
    size_t frames = buf.size() / size_t(channels);
    size_t nin = std::min(frames, size_t(in_s * rate));
    size_t nout = std::min(frames, size_t(out_s * rate));
    for (size_t i = 0; i < nin; ++i)
        for (int c = 0; c < channels; ++c) buf[i * channels + c] *= float(double(i) / double(nin));
    for (size_t i = 0; i < nout; ++i) {
        size_t k = frames - 1 - i;
        for (int c = 0; c < channels; ++c) buf[k * channels + c] *= float(double(i) / double(nout));
    }
}

bool encode_ogg(const std::vector<float>& pcm, int channels, int rate, float quality,
                int serial, std::vector<unsigned char>& out) {
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Failure here returns false with an empty output, having freed only what was set up so far.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tillbrook datagen");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);

    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    auto put_page = [&out](const ogg_page& og) {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };

    ogg_packet header, header_comm, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    ogg_page og;
    // The audio must start on a fresh page, so flush the headers fully.
    while (ogg_stream_flush(&os, &og) != 0) put_page(og);

    const size_t frames = pcm.size() / size_t(channels);
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // pos never passes frames, so this never underflows; empty PCM reaches end of stream on
        // the first pass.
        size_t n = std::min(chunk, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);   // end of stream
        } else {
            // The encoder takes one buffer per channel, so the interleaved samples are split
            // channel by channel.
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = pcm[(pos + i) * size_t(channels) + size_t(c)];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Once the end-of-stream page is out, no further pages are taken.
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    put_page(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0) {
            // Whatever is still held goes out on a last page.
            while (ogg_stream_flush(&os, &og) != 0) put_page(og);
            eos = true;
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Success means at least one page was written.
    return !out.empty();
}

namespace {
void put_u32(std::vector<unsigned char>& v, uint32_t x) {
    // Bytes go out least significant first, as WAV requires.
    for (int i = 0; i < 4; ++i) v.push_back((unsigned char)((x >> (8 * i)) & 0xFF));
}
void put_u16(std::vector<unsigned char>& v, uint16_t x) {
    v.push_back((unsigned char)(x & 0xFF));
    v.push_back((unsigned char)(x >> 8));
}
void put_tag(std::vector<unsigned char>& v, const char* t) { v.insert(v.end(), t, t + 4); }
}  // namespace

void encode_wav(const std::vector<float>& pcm, int channels, int rate, std::vector<unsigned char>& out) {
    out.clear();
    // Each sample becomes two bytes, and the RIFF size counts the 36 header bytes after it plus
    // the data.
    uint32_t data_bytes = uint32_t(pcm.size() * 2);
    put_tag(out, "RIFF");
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);   // PCM
    put_u16(out, uint16_t(channels));
    put_u32(out, uint32_t(rate));
    put_u32(out, uint32_t(rate * channels * 2));
    put_u16(out, uint16_t(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    out.reserve(out.size() + data_bytes);
    for (float f : pcm) {
        // Samples are clamped and rounded to ±32767, so 1.0 and -1.0 map symmetrically.
        double v = std::clamp(double(f), -1.0, 1.0) * 32767.0;
        int s = int(std::lround(v));
        put_u16(out, uint16_t(int16_t(s)));
    }
}

}  // namespace audio
