// Tests of the sound unit: decoding real Ogg Vorbis and WAV files, refusing
// broken ones, the channel state rules, and the mixer's output. The unit runs
// without an audio device here, so channels move on 20 ms per SoundCommit and
// the mixer is driven by hand through I_SoundMix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/i_internal.h"
#include "platform/i_sound.h"
#include "platform/i_system.h"

namespace {

// Builds the path of a checked-in sound fixture from the source-directory macro, so the tests find
// the files wherever they are run from.
std::string Fixture(const std::string& name) {
    return std::string(TILLBROOK_SOURCE_DIR) + "/tests/fixtures/sound/" + name;
}

// Returns the whole file as bytes. A missing or unreadable file gives an empty vector, which is
// why the broken-file test asserts that both fixtures exceed 1000 bytes before cutting them.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Truncates on open, so the one temporary path reused across cases never keeps bytes from a longer
// earlier write.
void WriteBytes(const std::string& path, const char* data, size_t n) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data, static_cast<std::streamsize>(n));
}

const double kPi = 3.14159265358979323846;

// Every diagnostic the unit raises while the hook is set is collected here as a (type, text) pair,
// so tests can count reports and check their wording.
std::vector<std::pair<std::string, std::string>> reports;
void CaptureReport(const std::string& typ, const std::string& value) {
    reports.emplace_back(typ, value);
}

// Each test starts the sound unit fresh and captures its reports. TearDown clears the hook before
// shutdown, so nothing raised during shutdown lands in the shared vector.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        I_SoundInit(true);
        reports.clear();
        SetDiagnosticHook(CaptureReport);
    }
    void TearDown() override {
        SetDiagnosticHook(nullptr);
        I_SoundShutdown();
    }
};

// 16-bit stereo at 44100 Hz, 0.25 s: loaded without any conversion.
const char* kStereoWav = "tone-s16-stereo-44k.wav";
// 0.25 s at 44100 Hz. It is also the expected length after loading, because this file needs no
// resampling.
const size_t kStereoWavFrames = 11025;

// Prefills the buffer with 123.0f rather than zero. A test that expects 0.0f therefore proves the
// mixer wrote silence, not that it left the buffer untouched.
std::vector<float> Mix(int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 123.0f);
    I_SoundMix(out.data(), frames);
    return out;
}

// Samples are interleaved stereo (side 0 left, 1 right). Dividing by 32768 puts them on the same
// float scale as the mixer's output, so the two can be compared directly.
float Sample(const TSound& s, size_t frame, int side) {
    return I_SoundSamples(s)[2 * frame + side] / 32768.0f;
}

// ---- loading -----------------------------------------------------------------

struct LoadCase {
    const char* file;
    size_t frames;       // expected length at the mixer's rate
    bool mono;           // both sides carry the same signal
    double left_hz;      // frequency of the left side's sine
    double amplitude;    // its peak, as a fraction of full scale
};

// The expected lengths show the resampling to I_SOUND_RATE. For example, 4410 frames at 22050 Hz
// become 8820, and 14400 at 48000 Hz become 14400 × 44100 / 48000 = 13230.
TEST_F(Sound, LoadsRealFilesAtTheMixerRate) {
    const LoadCase cases[] = {
        {"tone-s16-stereo-44k.wav", 11025, false, 440, 0.6},
        {"tone-u8-mono-22k.wav", 8820, true, 440, 0.6},   // 4410 frames at 22050 Hz
        {"tone-mono-22k.ogg", 22050, true, 440, 0.5},     // oggenc, 11025 frames at 22050 Hz
        {"tone-stereo-48k.ogg", 13230, false, 440, 0.5},  // oggenc, 14400 frames at 48000 Hz
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.file);
        TSound s = LoadSound(Fixture(c.file));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(I_SoundFrames(s), c.frames);
        const int16_t* pcm = I_SoundSamples(s);
        ASSERT_NE(pcm, nullptr);
        // Pitch kept: a sine of f Hz crosses zero upwards f times a second.
        int ups = 0;
        int peak = 0;
        bool sides_equal = true;
        for (size_t i = 1; i < c.frames; ++i) {
            if (pcm[2 * (i - 1)] < 0 && pcm[2 * i] >= 0) ++ups;
            peak = std::max(peak, std::abs(static_cast<int>(pcm[2 * i])));
            // Any frame whose two sides differ marks the sound as stereo. Mono files must come out
            // with the same value duplicated into both sides.
            if (pcm[2 * i] != pcm[2 * i + 1]) sides_equal = false;
        }
        const double seconds = static_cast<double>(c.frames) / I_SOUND_RATE;
        EXPECT_NEAR(ups, c.left_hz * seconds, 2.0);
        EXPECT_NEAR(peak / 32767.0, c.amplitude, 0.05);
        EXPECT_EQ(sides_equal, c.mono);
    }
    // A successful load must raise no diagnostic at all.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Sound, PlainWavKeepsItsSamplesExactly) {
    TSound s = LoadSound(Fixture(kStereoWav));
    ASSERT_NE(s, nullptr);
    // Checks a few frames, including the last. Each stored sample must equal the rounded sine the
    // fixture was written from: 440 Hz on the left and 660 Hz on the right, both at 0.6 of full
    // scale.
    for (size_t i : {size_t(1), size_t(100), size_t(5000), kStereoWavFrames - 1}) {
        const double t = static_cast<double>(i) / 44100;
        EXPECT_EQ(I_SoundSamples(s)[2 * i], std::lround(32767 * 0.6 * std::sin(2 * kPi * 440 * t)));
        EXPECT_EQ(I_SoundSamples(s)[2 * i + 1], std::lround(32767 * 0.6 * std::sin(2 * kPi * 660 * t)));
    }
}

// A mono 8-bit WAV of `frames` samples of silence at `rate` Hz.
std::string SilentWav(uint32_t rate, uint32_t frames) {
    // Writes the standard 44-byte PCM header, with all fields little-endian, followed by the data.
    // The data size sits at byte offset 40, which the broken-file test overwrites.
    std::string w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { w += char(v & 0xFF); w += char(v >> 8); };
    w += "RIFF";
    // The RIFF size counts everything after its own field: the remaining 36 header bytes plus one
    // byte per mono 8-bit frame.
    u32(36 + frames);
    w += "WAVEfmt ";
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(rate);
    u32(rate);       // bytes a second
    // Block align is 1 byte: one channel of 8 bits.
    u16(1);
    u16(8);
    w += "data";
    u32(frames);
    // In unsigned 8-bit PCM, 0x80 is the zero level, so the data is silence.
    w.append(frames, char(0x80));
    return w;
}

// The table gives the accepted sample-rate range as 8000 to 192000 Hz. An effect may last 60 s but
// not 61 s, while looping music may take 61 s and is refused at 601 s.
TEST_F(Sound, RatesAndLengthsAreBounded) {
    // A 1 Hz file of 16 samples would be resampled to over an hour of audio,
    // a rate of several MHz overflows the resampler's size arithmetic; a
    // sound may last a minute, music (looping) ten.
    struct Case {
        const char* what;
        uint32_t rate, frames;
        bool plain, loop;   // loads as an effect, as music
    };
    const Case cases[] = {
        {"1 Hz", 1, 16, false, false},
        {"7999 Hz", 7999, 100, false, false},
        {"8000 Hz", 8000, 100, true, true},
        {"192000 Hz", 192000, 100, true, true},
        {"192001 Hz", 192001, 100, false, false},
        {"4.2 MHz", 4200000, 44, false, false},
        {"61 s at 8 kHz", 8000, 61 * 8000, false, true},
        {"60 s at 8 kHz", 8000, 60 * 8000, true, true},
        {"601 s at 8 kHz", 8000, 601 * 8000, false, false},
    };
    const std::string path = ::testing::TempDir() + "tillbrook-rate.wav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string wav = SilentWav(c.rate, c.frames);
        WriteBytes(path, wav.data(), wav.size());
        // Index 0 of modes is the SOUND_PLAIN result and index 1 the SOUND_LOOP result, matching
        // the loop counter.
        const bool modes[2] = {c.plain, c.loop};
        for (int loop = 0; loop < 2; ++loop) {
            reports.clear();
            TSound s = LoadSound(path, loop ? SOUND_LOOP : SOUND_PLAIN);
            EXPECT_EQ(s != nullptr, modes[loop]) << (loop ? "music" : "effect");
            if (s) {
                // The loaded length must follow the rate ratio. For example, 100 frames at 8000 Hz
                // should give 100 × 44100 / 8000 = 551.25 frames, accepted within one frame.
                const double want = double(c.frames) * I_SOUND_RATE / c.rate;
                EXPECT_NEAR(double(I_SoundFrames(s)), want, 1.0);
            } else {
                // A refusal must produce exactly one report, and it must carry this type string.
                ASSERT_EQ(reports.size(), 1u);
                EXPECT_EQ(reports[0].first, "sound not loaded");
            }
        }
    }
    std::remove(path.c_str());
}

TEST_F(Sound, BrokenFilesGiveNullAndAReport) {
    const std::string dir = ::testing::TempDir();
    const std::vector<char> ogg = ReadBytes(Fixture("tone-mono-22k.ogg"));
    const std::vector<char> wav = ReadBytes(Fixture(kStereoWav));
    ASSERT_GT(ogg.size(), 1000u);
    ASSERT_GT(wav.size(), 1000u);
    struct Broken {
        const char* name;
        const char* data;
        size_t size;
    };
    const char text[] = "this is not a sound at all\r\n";
    const char fake[] = "OggS but nothing after";
    // A few hundred bytes whose data chunk declares 4 GB.
    std::string huge = SilentWav(22050, 300);
    const char four_gb[4] = {'\x3a', '\x11', '\x00', '\xfd'};
    // Overwrites only the four bytes of the data chunk's size field, so the header claims far more
    // data than the few hundred bytes that follow.
    huge.replace(40, 4, four_gb, 4);
    const Broken cases[] = {
        {"sound-text.ogg", text, sizeof text - 1},
        {"sound-empty.ogg", text, 0},
        {"sound-fake.ogg", fake, sizeof fake - 1},
        {"sound-cut-header.ogg", ogg.data(), 40},
        {"sound-cut-half.ogg", ogg.data(), ogg.size() / 2},
        {"sound-cut-last-byte.ogg", ogg.data(), ogg.size() - 1},
        {"sound-cut-half.wav", wav.data(), wav.size() / 2},
        {"sound-text.wav", text, sizeof text - 1},
        {"sound-4gb-chunk.wav", huge.data(), huge.size()},
    };
    for (const Broken& b : cases) {
        SCOPED_TRACE(b.name);
        const std::string path = dir + b.name;
        WriteBytes(path, b.data, b.size);
        reports.clear();
        // Each broken file is tried in both modes, so exactly two reports are expected. The first
        // must name the path so the failing file can be found.
        EXPECT_EQ(LoadSound(path, SOUND_PLAIN), nullptr);
        EXPECT_EQ(LoadSound(path, SOUND_LOOP), nullptr);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].first, "sound not loaded");
        EXPECT_NE(reports[0].second.find(path), std::string::npos);
        std::remove(path.c_str());
    }
    reports.clear();
    // A missing file also yields null and exactly one report.
    EXPECT_EQ(LoadSound(dir + "sound-no-such-file.ogg"), nullptr);
    EXPECT_EQ(reports.size(), 1u);
    // A folder is no sound either.
    EXPECT_EQ(LoadSound(dir), nullptr);
}

// ---- channel states ------------------------------------------------------------

TEST_F(Sound, ResumePlaysPauseHaltsAndStopEndsTheChannelForGood) {
    TSound s = LoadSound(Fixture(kStereoWav));
    ASSERT_NE(s, nullptr);
    TChannel ch = CueSound(s);
    ASSERT_NE(ch, nullptr);
    struct Step {
        void (*op)(const TChannel&);
        const char* name;
        int playing;
    };
    // A null op only checks the starting state. Once StopChannel has run, neither resume nor pause
    // can bring the channel back.
    const Step steps[] = {
        {nullptr, "cued", 0},
        {ResumeChannel, "resume", 1},
        {PauseChannel, "pause", 0},
        {ResumeChannel, "resume again", 1},
        {ResumeChannel, "resume while playing", 1},
        {StopChannel, "stop", 0},
        {ResumeChannel, "resume after stop", 0},
        {PauseChannel, "pause after stop", 0},
        {ResumeChannel, "resume after pause after stop", 0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        // Each state is read twice, before and after SoundCommit, so the answer does not depend on
        // whether the mixer has seen the change yet.
        if (st.op) st.op(ch);
        EXPECT_EQ(ChannelPlaying(ch), st.playing);
        SoundCommit();   // the same after the mixer has the change
        EXPECT_EQ(ChannelPlaying(ch), st.playing);
    }
}

TEST_F(Sound, PlaySoundPlaysAndAllocChannelNever) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel played = PlaySound(s);
    EXPECT_EQ(ChannelPlaying(played), 1);   // at once, before the commit
    // A channel with no sound never plays, even after resume and commit. It still accepts a
    // volume, and stopping it leaves the other channel playing.
    TChannel fresh = AllocChannel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(ChannelPlaying(fresh), 0);
    ResumeChannel(fresh);                   // nothing to resume
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(fresh), 0);
    SetChannelVolume(fresh, 0.25f);
    EXPECT_FLOAT_EQ(ChannelVolume(fresh), 0.25f);
    StopChannel(fresh);
    EXPECT_EQ(ChannelPlaying(fresh), 0);
    EXPECT_EQ(ChannelPlaying(played), 1);
}

TEST_F(Sound, VolumeAndPanClamp) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel ch = PlaySound(s);
    EXPECT_FLOAT_EQ(ChannelVolume(ch), 1.0f);
    EXPECT_FLOAT_EQ(ChannelPan(ch), 0.0f);
    // Volume clamps to [0, 1], pan clamps to [-1, 1], and NaN becomes 0 for both.
    const std::pair<float, float> volumes[] = {
        {1.5f, 1.0f}, {-0.0625f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {NAN, 0.0f}};
    for (const auto& v : volumes) {
        SetChannelVolume(ch, v.first);
        EXPECT_FLOAT_EQ(ChannelVolume(ch), v.second) << v.first;
    }
    const std::pair<float, float> pans[] = {
        {-2.0f, -1.0f}, {2.0f, 1.0f}, {0.58f, 0.58f}, {-0.58f, -0.58f}, {NAN, 0.0f}};
    for (const auto& p : pans) {
        SetChannelPan(ch, p.first);
        EXPECT_FLOAT_EQ(ChannelPan(ch), p.second) << p.first;
    }
}

TEST_F(Sound, StoppedChannelIgnoresVolumeAndPan) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel ch = PlaySound(s);
    SetChannelVolume(ch, 0.5f);
    SetChannelPan(ch, 0.25f);
    StopChannel(ch);
    SetChannelVolume(ch, 0.75f);
    SetChannelPan(ch, -0.75f);
    // Settings made after the stop are dropped, so the getters still return the values held at the
    // stop.
    EXPECT_FLOAT_EQ(ChannelVolume(ch), 0.5f);
    EXPECT_FLOAT_EQ(ChannelPan(ch), 0.25f);
}

TEST_F(Sound, NullIsANoOpEverywhere) {
    EXPECT_EQ(PlaySound(nullptr), nullptr);
    EXPECT_EQ(CueSound(nullptr), nullptr);
    // A default-constructed handle stands for no channel. Every call on it must do nothing, read
    // as 0 and raise no report.
    TChannel none;
    ResumeChannel(none);
    PauseChannel(none);
    StopChannel(none);
    SetChannelVolume(none, 0.5f);
    SetChannelPan(none, 0.5f);
    EXPECT_EQ(ChannelPlaying(none), 0);
    EXPECT_EQ(ChannelVolume(none), 0.0f);
    EXPECT_EQ(ChannelPan(none), 0.0f);
    EXPECT_EQ(I_SoundFrames(nullptr), 0u);
    EXPECT_EQ(I_SoundSamples(nullptr), nullptr);
    SoundCommit();
    EXPECT_FALSE(SoundDeviceOpen());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Sound, HeadlessChannelsEndAfterTheSoundsLength) {
    TSound once = LoadSound(Fixture(kStereoWav), SOUND_PLAIN);
    TSound loop = LoadSound(Fixture(kStereoWav), SOUND_LOOP);
    TChannel a = PlaySound(once);
    TChannel b = PlaySound(loop);
    SoundCommit();   // both start here, at frame 0
    // 11025 frames: 12 commits of 882 reach 10584, the 13th passes the end.
    const int enough = static_cast<int>((kStereoWavFrames + I_SOUND_HEADLESS_FRAMES - 1) /
                                        I_SOUND_HEADLESS_FRAMES);
    ASSERT_EQ(enough, 13);
    for (int i = 1; i < enough; ++i) SoundCommit();
    EXPECT_EQ(ChannelPlaying(a), 1);
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(a), 0);
    ResumeChannel(a);   // a finished channel is stopped for good
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(a), 0);
    // 100 more commits is 2 s, far past the 0.25 s sound, so only looping keeps channel b playing.
    for (int i = 0; i < 100; ++i) SoundCommit();
    EXPECT_EQ(ChannelPlaying(b), 1);
}

TEST_F(Sound, PausedChannelDoesNotMoveOn) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel ch = PlaySound(s);
    SoundCommit();
    PauseChannel(ch);
    SoundCommit();
    // 51 commits is about 1 s, four times the sound's length. If paused time were counted, the
    // channel would have ended before the resume.
    for (int i = 0; i < 50; ++i) SoundCommit();   // far past the sound's length
    ResumeChannel(ch);
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(ch), 1);
}

// ---- mixer ------------------------------------------------------------------------

TEST_F(Sound, VolumeAndPanApplyFromTheFirstSample) {
    TSound s = LoadSound(Fixture(kStereoWav));
    ASSERT_NE(s, nullptr);
    TChannel ch = PlaySound(s);
    SetChannelVolume(ch, 0.5f);
    SetChannelPan(ch, 1.0f);
    // Until the frame's changes are handed over the mixer knows nothing of it.
    for (float v : Mix(64)) EXPECT_EQ(v, 0.0f);
    SoundCommit();
    const int n = 256;
    std::vector<float> out = Mix(n);
    // Guards against a silent sample at the start. Otherwise a zero right side would pass
    // trivially.
    ASSERT_NE(Sample(s, 1, 1), 0.0f);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(out[2 * i], 0.0f) << "left, frame " << i;
        // Pan 1.0 is fully right: the left gain is 0, and the right side carries the sample at the
        // volume of 0.5.
        ASSERT_FLOAT_EQ(out[2 * i + 1], 0.5f * Sample(s, i, 1)) << "right, frame " << i;
    }
}

TEST_F(Sound, BalancePanLaw) {
    TSound s = LoadSound(Fixture(kStereoWav));
    struct Case {
        float pan, left_gain, right_gain;
    };
    // Balance law: a positive pan scales only the left by 1 − pan, and a negative pan scales only
    // the right by 1 + pan. For example, −0.25 gives the right side 0.75.
    const Case cases[] = {{0.0f, 1.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, {-0.25f, 1.0f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        // The unit is restarted for each case, so the previous case's channel is not summed into
        // this mix.
        I_SoundInit(true);
        TChannel ch = PlaySound(s);
        SetChannelPan(ch, c.pan);
        SoundCommit();
        std::vector<float> out = Mix(32);
        for (int i = 0; i < 32; ++i) {
            ASSERT_FLOAT_EQ(out[2 * i], c.left_gain * Sample(s, i, 0));
            ASSERT_FLOAT_EQ(out[2 * i + 1], c.right_gain * Sample(s, i, 1));
        }
    }
}

TEST_F(Sound, EffectPlaysOnAfterItsHandleIsDropped) {
    TSound s = LoadSound(Fixture(kStereoWav));
    { PlaySound(s); }
    SoundCommit();
    std::vector<float> out = Mix(16);
    EXPECT_FLOAT_EQ(out[2 * 5], Sample(s, 5, 0));
    EXPECT_NE(out[2 * 5], 0.0f);
}

TEST_F(Sound, PauseKeepsThePosition) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel ch = PlaySound(s);
    SoundCommit();
    Mix(1000);
    PauseChannel(ch);
    // The pause reaches the mixer at this commit, which first moves the
    // channel on by the 20 ms that passed while it was still playing.
    SoundCommit();
    // The channel had mixed 1000 frames, then the commit that delivered the pause moved it on by a
    // further 882. It should therefore resume at frame 1882.
    const size_t at = 1000 + I_SOUND_HEADLESS_FRAMES;
    // While paused, the whole mix is silence.
    for (float v : Mix(500)) ASSERT_EQ(v, 0.0f);
    SoundCommit();
    ResumeChannel(ch);
    SoundCommit();
    std::vector<float> out = Mix(10);
    for (size_t k = 0; k < 10; ++k) ASSERT_FLOAT_EQ(out[2 * k], Sample(s, at + k, 0)) << k;
}

TEST_F(Sound, StopSilencesAtTheNextCommit) {
    // A looping sound cannot end by itself, so only the stop can explain the silence.
    TSound s = LoadSound(Fixture(kStereoWav), SOUND_LOOP);
    TChannel ch = PlaySound(s);
    SoundCommit();
    Mix(100);
    StopChannel(ch);
    SoundCommit();
    for (float v : Mix(200)) ASSERT_EQ(v, 0.0f);
}

TEST_F(Sound, LoopingSoundWrapsToItsStart) {
    TSound s = LoadSound(Fixture(kStereoWav), SOUND_LOOP);
    TChannel ch = PlaySound(s);
    SoundCommit();
    const int n = static_cast<int>(kStereoWavFrames) + 10;
    std::vector<float> out = Mix(n);
    for (int k = 0; k < 10; ++k) {
        // Frame 11025 of the output must equal frame 0 of the sound, and so on. The last frame
        // before the wrap is checked too, so the loop neither skips nor repeats a frame.
        ASSERT_FLOAT_EQ(out[2 * (kStereoWavFrames + k)], Sample(s, k, 0)) << k;
        ASSERT_FLOAT_EQ(out[2 * (kStereoWavFrames - 1)], Sample(s, kStereoWavFrames - 1, 0));
    }
    EXPECT_EQ(ChannelPlaying(ch), 1);
}

TEST_F(Sound, NonLoopingSoundEndsInsideAMixAndLeavesSilence) {
    TSound s = LoadSound(Fixture(kStereoWav));
    TChannel ch = PlaySound(s);
    SoundCommit();
    std::vector<float> out = Mix(static_cast<int>(kStereoWavFrames) + 100);
    // The mixer ends the channel itself when the data runs out, so ChannelPlaying reports the end
    // without waiting for a commit.
    EXPECT_EQ(ChannelPlaying(ch), 0);   // seen at once, before any commit
    EXPECT_FLOAT_EQ(out[2 * (kStereoWavFrames - 1)], Sample(s, kStereoWavFrames - 1, 0));
    // Every value past the sound's last stereo frame must be exactly zero.
    for (size_t i = 2 * kStereoWavFrames; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f);
}

TEST_F(Sound, SumIsClampedNotWrapped) {
    TSound s = LoadSound(Fixture(kStereoWav));   // peaks at 0.6: two of them reach 1.2
    PlaySound(s);
    PlaySound(s);
    SoundCommit();
    const int n = 2000;
    std::vector<float> out = Mix(n);
    float top = 0.0f;
    for (int i = 0; i < n; ++i) {
        for (int side = 0; side < 2; ++side) {
            const float sum = 2.0f * Sample(s, i, side);
            const float got = out[2 * i + side];
            // Two copies add to twice each sample. With peaks of 0.6 the sum reaches 1.2, so the
            // output must saturate at ±1 rather than wrap.
            ASSERT_FLOAT_EQ(got, std::max(-1.0f, std::min(1.0f, sum)));
            top = std::max(top, std::fabs(got));
        }
    }
    // The peak landing exactly on 1.0 shows that the clamp was actually reached.
    EXPECT_EQ(top, 1.0f);
}

TEST_F(Sound, OldestEffectsGiveWayMusicNever) {
    TSound music = LoadSound(Fixture(kStereoWav), SOUND_LOOP);
    TSound effect = LoadSound(Fixture(kStereoWav), SOUND_PLAIN);
    TChannel music_ch = CueSound(music);
    ResumeChannel(music_ch);
    SoundCommit();
    // I_SOUND_VOICES is 64 here, since the existing comment says 70 start.
    const int effects = I_SOUND_VOICES + 6;   // 70 start in one frame
    std::vector<TChannel> ch;
    for (int i = 0; i < effects; ++i) ch.push_back(PlaySound(effect));
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(music_ch), 1);
    // The music keeps one voice, leaving 63 for effects, so the oldest 70 − 63 = 7 effects are
    // stopped.
    const int dropped = effects - (I_SOUND_VOICES - 1);
    for (int i = 0; i < effects; ++i) EXPECT_EQ(ChannelPlaying(ch[i]), i < dropped ? 0 : 1) << i;
    // A later effect still finds a place: the oldest effect gives way again.
    TChannel late = PlaySound(effect);
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(late), 1);
    EXPECT_EQ(ChannelPlaying(music_ch), 1);
}

TEST_F(Sound, PausedChannelsTheGameLetGoFreeTheirPlaces) {
    TSound loop = LoadSound(Fixture(kStereoWav), SOUND_LOOP);
    // Cued looping channels whose handles are dropped at once take every voice. A new sound can
    // only play if such paused, unreferenced channels give their places up.
    for (int i = 0; i < I_SOUND_VOICES; ++i) CueSound(loop);   // handles dropped at once
    SoundCommit();
    TChannel ch = PlaySound(loop);
    SoundCommit();
    EXPECT_EQ(ChannelPlaying(ch), 1);
}

}  // namespace
