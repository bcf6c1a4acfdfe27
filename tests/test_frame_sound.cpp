// Sound effects and music: the test sound, the effect table, once per frame,
// volume and pan, the music ramp and how the music follows the tint.
#include "support/frame_support.h"

#include <cmath>

namespace {

class SoundTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start_platform(1366, 768);
        width = 1366;
        height = 768;
        hwidth = 683;
        hheight = 384;
    }
    void put_sound(const std::string& name) { write_bytes(run + "/data/sound/" + name, tiny_wav()); }
};

TEST_F(SoundTest, WithoutTheTestSoundNoEffectIsLoaded)
{
    put_sound("coin.ogg");
    put_sound("bomb.ogg");
    testing::internal::CaptureStderr();
    initsound();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(soundpossible, 0);
    for (int i = 1; i <= 90; ++i) EXPECT_FALSE(sound[i]) << i;
    EXPECT_EQ(lines_with(log, "protokoll: sound not loaded: data/sound/click.ogg: cannot be opened"), 1) << log;
    EXPECT_EQ(lines_with(log, "click.ogg"), 1) << log;
    soundlaut = 280;
    const int before = soundsstarted;
    PlayS(soundcoin, 100);
    EXPECT_EQ(soundsstarted, before);
    EXPECT_EQ(soundplaying[soundcoin], 0);
}

TEST_F(SoundTest, TheTableLoadsEveryIdThatHasAFile)
{
    put_sound("click.ogg");
    put_sound("coin.ogg");
    put_sound("stone2.ogg");
    put_sound("selectPU.ogg");
    put_sound("chick2.ogg");
    write_bytes(run + "/data/sound/pucollect.ogg", "not a sound at all");
    testing::internal::CaptureStderr();
    initsound();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(soundpossible, 1);
    EXPECT_TRUE(sound[soundbutton1]);
    EXPECT_TRUE(sound[soundcoin]);
    EXPECT_TRUE(sound[soundstone]);
    EXPECT_TRUE(sound[soundselectPU]);
    EXPECT_TRUE(sound[soundchick2]);
    EXPECT_FALSE(sound[soundbomb]);
    EXPECT_FALSE(sound[soundpucollect]);
    // Each file that cannot be loaded is said in one line, with why.
    EXPECT_EQ(lines_with(log, "protokoll: sound not loaded: data/sound/bomb.ogg: cannot be opened"), 1) << log;
    EXPECT_EQ(lines_with(log, "protokoll: sound not loaded: data/sound/pucollect.ogg: neither Ogg Vorbis nor WAV"), 1)
        << log;
    EXPECT_EQ(lines_with(log, "data/sound/pucollect.ogg"), 1) << log;
    // Ids without a file are neither loaded nor reported.
    for (int id : {2, 27, 33, 46, 47, 48, 49, 78, 79, 80, 81, 90}) EXPECT_FALSE(sound[id]) << id;
    EXPECT_EQ(log.find("none"), std::string::npos);
    EXPECT_TRUE(musicchannel == nullptr || ChannelPlaying(musicchannel) == 0);
}

TEST_F(SoundTest, AnIdPlaysAtMostOncePerFrame)
{
    put_sound("click.ogg");
    put_sound("coin.ogg");
    initsound();
    soundlaut = 280;
    show = menu;
    const int before = soundsstarted;
    PlayS(soundcoin, 0);
    PlayS(soundcoin, 500);
    EXPECT_EQ(soundsstarted, before + 1);
    EXPECT_EQ(soundplaying[soundcoin], 1);
    ASSERT_TRUE(lastsoundchannel);
    EXPECT_NEAR(ChannelVolume(lastsoundchannel), 1.0f, 1e-5f);
    EXPECT_NEAR(ChannelPan(lastsoundchannel), -683 * 0.00085f, 1e-5f);
    sounds();
    EXPECT_EQ(soundplaying[soundcoin], 0);
    PlayS(soundcoin, 1366);
    EXPECT_EQ(soundsstarted, before + 2);
    EXPECT_NEAR(ChannelPan(lastsoundchannel), 683 * 0.00085f, 1e-5f);

    // On the intro pages the marks are not cleared.
    show = intro;
    sounds();
    PlayS(soundcoin, 0);
    EXPECT_EQ(soundsstarted, before + 2);

    // An id without a sound is silent and leaves no mark.
    PlayS(soundwarp, 0);
    EXPECT_EQ(soundplaying[soundwarp], 0);
    PlayS(0, 0);
    PlayS(91, 0);
    PlayS(-5, 0);
    EXPECT_EQ(soundsstarted, before + 2);
}

TEST_F(SoundTest, EffectVolumeAndTheSilentFloor)
{
    put_sound("click.ogg");
    put_sound("coin.ogg");
    initsound();
    show = menu;
    struct Case {
        int laut;
        bool plays;
    };
    for (Case c : {Case{0, false}, Case{10, false}, Case{11, true}, Case{140, true}, Case{280, true}}) {
        soundlaut = c.laut;
        sounds();
        const int before = soundsstarted;
        PlayS(soundcoin, hwidth);
        EXPECT_EQ(soundsstarted - before, c.plays ? 1 : 0) << c.laut;
        if (c.plays) {
            EXPECT_NEAR(ChannelVolume(lastsoundchannel), c.laut * 0.00357143f, 1e-6f) << c.laut;
            EXPECT_NEAR(ChannelPan(lastsoundchannel), 0.0f, 1e-6f);
        }
    }
}

TEST_F(SoundTest, MusicRampsFivePerFrame)
{
    show = menu;
    pause_ = -1;
    fadecolor = 256;
    struct Case {
        int from, target, settles;
    };
    const Case cases[] = {{0, 143, 140}, {280, 143, 140}, {0, 280, 280}, {280, 0, 0}, {100, 5, 0}, {0, 10, 10}};
    for (const Case& c : cases) {
        musiklaut = c.from;
        musiklautsoll = c.target;
        int previous = musiklaut;
        for (int i = 0; i < 100; ++i) {
            sounds();
            if (c.target >= 10) {
                EXPECT_LE(std::abs(musiklaut - previous), 5) << c.from << " -> " << c.target;
            }
            previous = musiklaut;
        }
        EXPECT_EQ(musiklaut, c.settles) << c.from << " -> " << c.target;
    }
    // A target below 10 silences the music at once.
    musiklaut = 200;
    musiklautsoll = 9;
    sounds();
    EXPECT_EQ(musiklaut, 0);
    // From 0 to 280: 5 a frame, reached exactly after 56 frames.
    musiklaut = 0;
    musiklautsoll = 280;
    for (int i = 1; i <= 56; ++i) {
        sounds();
        EXPECT_EQ(musiklaut, 5 * i);
    }
}

TEST_F(SoundTest, MusicFollowsTheTintExceptBetweenMenuAndMap)
{
    write_bytes(run + "/data/music/title.ogg", tiny_wav());
    pause_ = -1;
    musiklaut = musiklautsoll = 280;
    playmusic("/music/title.ogg");
    ASSERT_TRUE(musicchannel);
    EXPECT_EQ(ChannelPlaying(musicchannel), 0) << "cued paused";
    struct Case {
        int show, fadeshow, showalt, tint;
        float volume;
    };
    const Case cases[] = {
        {game, adventuremap, menu, 128, 0.5f},   {menu, adventuremap, menu, 128, 1.0f},
        {adventuremap, menu, game, 64, 1.0f},    {menu, trophyroom, adventuremap, 0, 1.0f},
        {adventuremap, game, menu, 0, 1.0f},     {adventuremap, story, menu, 64, 0.25f},
        {menu, game, loadd, 192, 0.75f},         {story, game, 0, -16, 0.0f},
    };
    for (const Case& c : cases) {
        show = c.show;
        fadeshow = c.fadeshow;
        showalt = c.showalt;
        fadecolor = c.tint;
        sounds();
        EXPECT_NEAR(ChannelVolume(musicchannel), c.volume, 1e-4f) << c.show << " " << c.fadeshow << " " << c.showalt;
    }
    EXPECT_EQ(ChannelPlaying(musicchannel), 1) << "resumed while the game runs";

    // Paused (by a suspend) the music waits; it resumes when the game runs again.
    PauseChannel(musicchannel);
    pause_ = 1;
    sounds();
    EXPECT_EQ(ChannelPlaying(musicchannel), 0);
    pause_ = -1;
    sounds();
    EXPECT_EQ(ChannelPlaying(musicchannel), 1);

    // A music file that cannot be loaded leaves the music silent.
    const TChannel old = musicchannel;
    playmusic("/music/missing.ogg");
    EXPECT_EQ(ChannelPlaying(old), 0);
    sounds();
    EXPECT_EQ(ChannelPlaying(musicchannel), 0);
    stopmusic();
}

TEST_F(SoundTest, TheFrameRunsTheMusicWorkFromFrame31)
{
    PlatformShutdown();
    start_game();
    show = -3;   // no screen: only the frame's own work runs
    musiklaut = 0;
    musiklautsoll = 280;
    for (int f = 1; f <= 30; ++f) oneframe();
    EXPECT_EQ(musiklaut, 0);
    oneframe();
    EXPECT_EQ(frame, 31);
    EXPECT_EQ(musiklaut, 5);
}

TEST_F(SoundTest, MusicRampsInTheRunner)
{
    // Without a splash configuration the loading screen runs from frame 1;
    // the menu is entered at the end of frame 276 (musiklaut 0, then 5 that
    // frame). The data folder holds nothing: the runner refuses to start
    // without one.
    std::filesystem::create_directories(run + "/data");
    for (int frames : {276, 279, 331, 349}) {
        const RunResult r = run_headless(run, xdg, "--frames " + std::to_string(frames));
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "show"), menu);
        EXPECT_EQ(state_value(r.state, "musiklaut"), std::min(280, 5 * (frames - 275))) << frames;
    }
}

}  // namespace
