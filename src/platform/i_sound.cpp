// Sound: loading, channels and the software mixer.
//
// Every sound is decoded whole when it is loaded (Ogg Vorbis through
// vorbisfile, WAV through SDL) and converted once to the mixer's own format,
// 16-bit stereo at 44100 Hz, so the audio callback does nothing but add
// samples. The game talks to channels from the main thread only; what it does
// to a channel changes a main-thread copy of the channel's state, and
// SoundCommit (once a frame, from WaitTimer) hands all of a frame's changes to
// the mixer in one go under the device lock. That is why the volume and pan
// that the game sets right after PlaySound apply from the very first sample.
// The mixer in turn only flags a non-looping sound that reached its end;
// ChannelPlaying reads that flag, and the next commit ends the channel.
//
// Without an audio device (headless runs, or when no device could be opened)
// everything works the same but nothing is heard: each SoundCommit then mixes
// 20 ms (882 frames) into a scratch buffer, so a channel's position moves by
// exactly that much per frame and a non-looping sound stops counting as
// playing once its length has passed. Runs are therefore the same every time.
//
// At most I_SOUND_VOICES channels are in the mixer at once. When a new channel
// needs a place and none is free, the channel of a non-looping sound that
// started first gives up its place; looping sounds (the music) keep theirs.
#include "platform/i_sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/i_file.h"
#include "platform/i_internal.h"
#include "platform/i_system.h"

struct SoundData {
    std::vector<int16_t> pcm;   // interleaved stereo at I_SOUND_RATE
    size_t frames = 0;
    bool loop = false;
};

enum ChannelState { CH_FRESH, CH_PLAYING, CH_PAUSED, CH_STOPPED };

// The main thread's copy of a channel. Only the main thread touches it.
struct ChannelData {
    TSound sound;
    ChannelState state = CH_FRESH;
    float volume = 1.0f;
    float pan = 0.0f;
    int voice = -1;   // the mixer slot it has, -1 while it has none
};

// One place in the mixer. The audio callback reads and advances it while it
// holds the device lock; SoundCommit changes it under the same lock. Only
// `finished` is read without the lock (by ChannelPlaying).
struct Voice {
    const SoundData* sound = nullptr;   // null: the slot is free
    size_t pos = 0;                     // next frame to play
    bool running = false;               // false while paused
    float gain_l = 0.0f, gain_r = 0.0f;
    uint64_t started = 0;               // start order, for giving up places
    ChannelData* owner = nullptr;       // main thread only
    std::atomic<bool> finished{false};  // set by the mixer at a non-looping end
};

static Voice voices[I_SOUND_VOICES];
// Channels the mixer has (or is about to get) a place for. Holding them here
// keeps an effect playing after the game has dropped its handle, and keeps the
// sound alive while a voice points at it.
static std::vector<TChannel> live_channels;
static uint64_t start_counter = 0;
static SDL_AudioDeviceID device = 0;
static bool audio_subsystem = false;

// ---- mixer --------------------------------------------------------------------

void I_SoundMix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    for (Voice& v : voices) {
        if (!v.sound || !v.running || v.finished.load(std::memory_order_relaxed)) continue;
        const SoundData& s = *v.sound;
        if (s.frames == 0) {   // nothing to play, and nothing to loop over
            v.finished.store(true);
            continue;
        }
        const float gl = v.gain_l * (1.0f / 32768.0f);
        const float gr = v.gain_r * (1.0f / 32768.0f);
        size_t done = 0;
        while (done < static_cast<size_t>(frames)) {
            const size_t n = std::min(static_cast<size_t>(frames) - done, s.frames - v.pos);
            const int16_t* src = s.pcm.data() + 2 * v.pos;
            float* dst = out + 2 * done;
            for (size_t k = 0; k < n; ++k) {
                dst[2 * k] += src[2 * k] * gl;
                dst[2 * k + 1] += src[2 * k + 1] * gr;
            }
            done += n;
            v.pos += n;
            if (v.pos >= s.frames) {
                if (s.loop) {
                    v.pos = 0;
                } else {
                    v.finished.store(true);
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

static void AudioCallback(void*, Uint8* stream, int len) {
    I_SoundMix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

// ---- device -------------------------------------------------------------------

void I_SoundShutdown() {
    if (device) SDL_CloseAudioDevice(device);   // the callback no longer runs after this
    device = 0;
    if (audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem = false;
    for (TChannel& ch : live_channels) {
        ch->voice = -1;
        ch->state = CH_STOPPED;
    }
    for (Voice& v : voices) {
        v.sound = nullptr;
        v.owner = nullptr;
        v.running = false;
        v.pos = 0;
        v.finished.store(false);
    }
    live_channels.clear();
}

void I_SoundInit(bool headless) {
    I_SoundShutdown();
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatformReport("sound", std::string("no audio: ") + SDL_GetError());
        return;
    }
    audio_subsystem = true;
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = I_SOUND_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // callback always mixes this one format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        PlatformReport("sound", std::string("no audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_subsystem = false;
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

bool SoundDeviceOpen() { return device != 0; }

// ---- decoding -----------------------------------------------------------------

// Sample rates a sound file may have. Outside them a tiny file could ask the
// resampler for hours of audio (1 Hz) or overflow its size arithmetic (MHz).
enum { kMinRate = 8000, kMaxRate = 192000 };

// The longest sound decoded, in seconds: effects are short, music (the
// looping sounds) plays for minutes.
static int MaxSeconds(int flags) { return (flags & SOUND_LOOP) ? 600 : 60; }

static bool RateUsable(long rate, std::string& why) {
    if (rate >= kMinRate && rate <= kMaxRate) return true;
    why = "sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(int(kMinRate)) + ".." +
          std::to_string(int(kMaxRate));
    return false;
}

static std::string TooLong(int max_seconds) {
    return "longer than " + std::to_string(max_seconds / 60) + (max_seconds >= 120 ? " minutes" : " minute");
}

// Converts PCM of any layout SDL knows to the mixer's format. SDL's stream
// keeps back the last few frames of a resampled stream even when flushed, so
// silence goes in after the sound and the result is cut to the exact length.
static bool ConvertToMixer(const uint8_t* data, size_t bytes, SDL_AudioFormat fmt, int channels,
                           int rate, int max_seconds, std::vector<int16_t>& out, std::string& why) {
    if (channels < 1 || channels > 8) {
        why = "unusable audio format";
        return false;
    }
    if (!RateUsable(rate, why)) return false;
    const size_t frame_bytes = SDL_AUDIO_BITSIZE(fmt) / 8 * static_cast<size_t>(channels);
    if (frame_bytes == 0) {
        why = "unusable audio format";
        return false;
    }
    const size_t in_frames = bytes / frame_bytes;
    if (in_frames > static_cast<size_t>(max_seconds) * static_cast<size_t>(rate)) {
        why = TooLong(max_seconds);
        return false;
    }
    if (fmt == AUDIO_S16SYS && channels == 2 && rate == I_SOUND_RATE) {
        out.assign(reinterpret_cast<const int16_t*>(data),
                   reinterpret_cast<const int16_t*>(data) + in_frames * 2);
        return true;
    }
    const size_t want_frames = static_cast<size_t>(
        (static_cast<uint64_t>(in_frames) * I_SOUND_RATE + static_cast<uint64_t>(rate) / 2) /
        static_cast<uint64_t>(rate));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2, I_SOUND_RATE);
    if (!stream) {
        why = std::string("cannot convert: ") + SDL_GetError();
        return false;
    }
    // Silence in the source format: 0 for signed samples, the mid value for
    // unsigned. A quarter second and 4096 frames of output, whatever the rate.
    const size_t pad_out = I_SOUND_RATE / 4 + 4096;
    const size_t pad_in = (pad_out * static_cast<size_t>(rate) + I_SOUND_RATE - 1) / I_SOUND_RATE + 16;
    const size_t pad_bytes = pad_in * frame_bytes;
    std::vector<uint8_t> pad(pad_bytes, 0);
    if (!SDL_AUDIO_ISSIGNED(fmt)) {
        if (SDL_AUDIO_BITSIZE(fmt) == 8) {
            std::fill(pad.begin(), pad.end(), 0x80);
        } else {
            const bool big = SDL_AUDIO_ISBIGENDIAN(fmt);
            for (size_t i = 0; i + 1 < pad.size(); i += 2) pad[i + (big ? 0 : 1)] = 0x80;
        }
    }
    bool ok = true;
    const size_t chunk = 1 << 20;
    for (size_t off = 0; ok && off < in_frames * frame_bytes; off += chunk) {
        const size_t n = std::min(chunk, in_frames * frame_bytes - off);
        ok = SDL_AudioStreamPut(stream, data + off, static_cast<int>(n)) == 0;
    }
    ok = ok && SDL_AudioStreamPut(stream, pad.data(), static_cast<int>(pad.size())) == 0;
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (!ok) {
        why = std::string("cannot convert: ") + SDL_GetError();
        SDL_FreeAudioStream(stream);
        return false;
    }
    // Room for the sound and a little more; whatever the padding adds beyond is dropped.
    out.assign((want_frames + 4096) * 2, 0);
    size_t got = 0;   // bytes
    for (;;) {
        const size_t room = out.size() * sizeof(int16_t) - got;
        if (room == 0) break;
        const int n = SDL_AudioStreamGet(stream, reinterpret_cast<uint8_t*>(out.data()) + got,
                                         static_cast<int>(std::min(room, chunk)));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    SDL_FreeAudioStream(stream);
    out.resize(want_frames * 2, 0);   // cut the padding off (or, never expected, fill up)
    return true;
}

// Walks the Ogg pages: the file must be whole pages up to a last one that ends
// the stream. vorbisfile alone would play a cut-off file as a shorter sound.
static bool OggPagesWhole(const std::vector<uint8_t>& b, std::string& why) {
    size_t off = 0;
    bool any = false;
    bool last_ends = false;
    while (off + 4 <= b.size() && std::memcmp(&b[off], "OggS", 4) == 0) {
        if (off + 27 > b.size() || off + 27 + b[off + 26] > b.size()) break;
        const size_t segs = b[off + 26];
        size_t body = 0;
        for (size_t i = 0; i < segs; ++i) body += b[off + 27 + i];
        if (off + 27 + segs + body > b.size()) break;
        last_ends = (b[off + 5] & 0x04) != 0;
        any = true;
        off += 27 + segs + body;
    }
    if (any && last_ends) return true;
    why = "Ogg file is truncated or damaged";
    return false;
}

struct MemReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

static size_t MemRead(void* ptr, size_t size, size_t nmemb, void* src) {
    MemReader* r = static_cast<MemReader*>(src);
    if (size == 0) return 0;
    const size_t n = std::min(nmemb, (r->size - r->pos) / size);
    std::memcpy(ptr, r->data + r->pos, n * size);
    r->pos += n * size;
    return n;
}

static int MemSeek(void* src, ogg_int64_t offset, int whence) {
    MemReader* r = static_cast<MemReader*>(src);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r->size);
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r->size)) return -1;
    r->pos = static_cast<size_t>(to);
    return 0;
}

static long MemTell(void* src) { return static_cast<long>(static_cast<MemReader*>(src)->pos); }

static bool DecodeOgg(const std::vector<uint8_t>& bytes, int max_seconds, std::vector<int16_t>& out,
                      std::string& why) {
    if (!OggPagesWhole(bytes, why)) return false;
    MemReader reader{bytes.data(), bytes.size(), 0};
    ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) {   // cleans up after itself
        why = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    const int channels = vi ? vi->channels : 0;
    const long rate = vi ? vi->rate : 0;
    std::vector<int16_t> raw;
    bool ok = channels > 0 && channels <= 8;
    if (!ok) why = "unusable Ogg Vorbis stream";
    ok = ok && RateUsable(rate, why);
    // Samples beyond this many make the sound too long (checked as they come,
    // so a long stream is never decoded whole).
    const size_t max_samples = static_cast<size_t>(max_seconds) * static_cast<size_t>(rate) *
                               static_cast<size_t>(channels > 0 ? channels : 1);
    char buf[16384];
    const int big = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    while (ok) {
        int section = 0;
        const long n = ov_read(&vf, buf, sizeof buf, big, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            why = "damaged Ogg Vorbis data";
            ok = false;
            break;
        }
        const vorbis_info* si = ov_info(&vf, section);
        if (!si || si->channels != channels || si->rate != rate) {
            why = "Ogg Vorbis stream changes its format midway";
            ok = false;
            break;
        }
        const int16_t* s = reinterpret_cast<const int16_t*>(buf);
        raw.insert(raw.end(), s, s + n / 2);
        if (raw.size() > max_samples) {
            why = TooLong(max_seconds);
            ok = false;
        }
    }
    ov_clear(&vf);
    if (!ok) return false;
    return ConvertToMixer(reinterpret_cast<const uint8_t*>(raw.data()), raw.size() * 2,
                          AUDIO_S16SYS, channels, static_cast<int>(rate), max_seconds, out, why);
}

// SDL sets aside what a chunk declares before it finds the file shorter (a
// 5 KB file declaring 4 GB of samples): every chunk must lie within the file.
static bool WavChunksWhole(const std::vector<uint8_t>& b, std::string& why) {
    size_t off = 12;
    while (off + 8 <= b.size()) {
        const uint32_t len = uint32_t(b[off + 4]) | uint32_t(b[off + 5]) << 8 | uint32_t(b[off + 6]) << 16 |
                             uint32_t(b[off + 7]) << 24;
        if (len > b.size() - off - 8) {
            why = "WAV file is truncated or damaged";
            return false;
        }
        off += 8 + static_cast<size_t>(len) + (len & 1);
    }
    return true;
}

static bool DecodeWav(const std::vector<uint8_t>& bytes, int max_seconds, std::vector<int16_t>& out,
                      std::string& why) {
    if (!WavChunksWhole(bytes, why)) return false;
    // A WAV file whose data ends early is refused rather than played cut off.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wav_format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav_format, &buf, &len)) {
        why = std::string("WAV file not readable: ") + SDL_GetError();
        return false;
    }
    const bool ok =
        ConvertToMixer(buf, len, wav_format.format, wav_format.channels, wav_format.freq, max_seconds, out, why);
    SDL_FreeWAV(buf);
    return ok;
}

bool I_DecodeSound(const std::vector<uint8_t>& bytes, int flags, std::vector<int16_t>& pcm, std::string& why) {
    pcm.clear();
    bool ok = false;
    try {
        if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
            ok = DecodeOgg(bytes, MaxSeconds(flags), pcm, why);
        } else if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
                   std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
            ok = DecodeWav(bytes, MaxSeconds(flags), pcm, why);
        } else {
            why = "neither Ogg Vorbis nor WAV";
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        why = "too big to decode";
    }
    if (!ok) pcm.clear();
    return ok;
}

TSound LoadSound(const std::string& path, int flags) {
    std::vector<uint8_t> bytes;
    std::string why;
    auto sound = std::make_shared<SoundData>();
    sound->loop = (flags & SOUND_LOOP) != 0;
    // why says what kept the file from being read or decoded.
    const bool ok = I_ReadWholeFile(path, bytes, why, I_MAX_MEDIA_BYTES) && I_DecodeSound(bytes, flags, sound->pcm, why);
    if (!ok) {
        PlatformReport("sound not loaded", path + ": " + why);
        return nullptr;
    }
    sound->frames = sound->pcm.size() / 2;
    return sound;
}

size_t I_SoundFrames(const TSound& sound) { return sound ? sound->frames : 0; }

const int16_t* I_SoundSamples(const TSound& sound) {
    return sound && !sound->pcm.empty() ? sound->pcm.data() : nullptr;
}

// ---- channels -------------------------------------------------------------------

// Takes notice of a sound the mixer played to its end.
static void CatchUp(ChannelData& c) {
    if (c.voice >= 0 && voices[c.voice].finished.load()) c.state = CH_STOPPED;
}

static TChannel NewLiveChannel(const TSound& sound, ChannelState state) {
    if (!sound) return nullptr;
    auto ch = std::make_shared<ChannelData>();
    ch->sound = sound;
    ch->state = state;
    live_channels.push_back(ch);
    return ch;
}

TChannel AllocChannel() { return std::make_shared<ChannelData>(); }
TChannel PlaySound(const TSound& sound) { return NewLiveChannel(sound, CH_PLAYING); }
TChannel CueSound(const TSound& sound) { return NewLiveChannel(sound, CH_PAUSED); }

void ResumeChannel(const TChannel& ch) {
    if (!ch) return;
    CatchUp(*ch);
    if (ch->state == CH_PAUSED) ch->state = CH_PLAYING;
}

void PauseChannel(const TChannel& ch) {
    if (!ch) return;
    CatchUp(*ch);
    if (ch->state == CH_PLAYING) ch->state = CH_PAUSED;
}

void StopChannel(const TChannel& ch) {
    if (!ch) return;
    ch->state = CH_STOPPED;
}

int ChannelPlaying(const TChannel& ch) {
    if (!ch) return 0;
    CatchUp(*ch);
    return ch->state == CH_PLAYING ? 1 : 0;
}

// A value that is not a number counts as 0 rather than reaching the mixer.
static float Clamped(float v, float lo, float hi) {
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, lo, hi);
}

void SetChannelVolume(const TChannel& ch, float v) {
    if (!ch) return;
    CatchUp(*ch);
    if (ch->state == CH_STOPPED) return;
    ch->volume = Clamped(v, 0.0f, 1.0f);
}

void SetChannelPan(const TChannel& ch, float p) {
    if (!ch) return;
    CatchUp(*ch);
    if (ch->state == CH_STOPPED) return;
    ch->pan = Clamped(p, -1.0f, 1.0f);
}

float ChannelVolume(const TChannel& ch) { return ch ? ch->volume : 0.0f; }
float ChannelPan(const TChannel& ch) { return ch ? ch->pan : 0.0f; }

// ---- commit ------------------------------------------------------------------------

static void ReleaseVoice(ChannelData& c) {
    if (c.voice < 0) return;
    Voice& v = voices[c.voice];
    v.sound = nullptr;
    v.owner = nullptr;
    v.running = false;
    v.finished.store(false);
    c.voice = -1;
}

// A free mixer slot, else the one of the non-looping sound that started first
// (its channel ends); -1 when every slot holds a looping sound.
static int TakeVoice(ChannelData& c) {
    int pick = -1;
    for (int i = 0; i < I_SOUND_VOICES; ++i) {
        if (!voices[i].sound) {
            pick = i;
            break;
        }
    }
    if (pick < 0) {
        for (int i = 0; i < I_SOUND_VOICES; ++i) {
            if (voices[i].sound->loop) continue;
            if (pick < 0 || voices[i].started < voices[pick].started) pick = i;
        }
        if (pick < 0) return -1;
        ChannelData* loser = voices[pick].owner;
        ReleaseVoice(*loser);
        loser->state = CH_STOPPED;
    }
    Voice& v = voices[pick];
    v.sound = c.sound.get();
    v.pos = 0;
    v.running = false;
    v.finished.store(false);
    v.started = ++start_counter;
    v.owner = &c;
    c.voice = pick;
    return pick;
}

void SoundCommit() {
    if (!device) {
        // Nobody listens: move every playing channel on by one frame's worth.
        static float scratch[2 * I_SOUND_HEADLESS_FRAMES];
        I_SoundMix(scratch, I_SOUND_HEADLESS_FRAMES);
    }
    // Dropped channels are let go after the lock, outside the mixer's way.
    // Both lists keep their room from frame to frame, so a commit allocates
    // nothing once the game has run a while.
    static std::vector<TChannel> before;
    before.swap(live_channels);
    if (device) SDL_LockAudioDevice(device);
    for (TChannel& ch : before) {
        ChannelData& c = *ch;
        CatchUp(c);
        // A paused channel that the game no longer holds can never go on.
        if (c.state == CH_PAUSED && ch.use_count() == 1) c.state = CH_STOPPED;
        if (c.state != CH_STOPPED && c.voice < 0 && TakeVoice(c) < 0) c.state = CH_STOPPED;
        if (c.state == CH_STOPPED) {
            ReleaseVoice(c);
            continue;
        }
        Voice& v = voices[c.voice];
        v.running = c.state == CH_PLAYING;
        v.gain_l = c.volume * (1.0f - std::max(c.pan, 0.0f));
        v.gain_r = c.volume * (1.0f + std::min(c.pan, 0.0f));
        live_channels.push_back(ch);
    }
    if (device) SDL_UnlockAudioDevice(device);
    before.clear();
}
