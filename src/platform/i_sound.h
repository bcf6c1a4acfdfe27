// Sound effects and music.
//
// One software mixer over SDL audio. Sounds are decoded whole at load
// (Ogg Vorbis, WAV) into 16-bit PCM. Every call is safe with null and without
// an audio device: channels then keep their state but nothing is heard.
// Changes made to a channel during a frame reach the mixer together, so the
// volume and pan set right after PlaySound apply from its first sample.
#pragma once

#include <memory>
#include <string>

struct SoundData;
using TSound = std::shared_ptr<SoundData>;
struct ChannelData;
using TChannel = std::shared_ptr<ChannelData>;

enum SoundFlags { SOUND_PLAIN = 0, SOUND_LOOP = 1 };

TSound LoadSound(const std::string& path, int flags = SOUND_PLAIN);   // null on failure
TChannel AllocChannel();                    // a channel that has never played
TChannel PlaySound(const TSound& sound);    // a new playing channel; null for null
TChannel CueSound(const TSound& sound);     // a new paused channel at the start
void ResumeChannel(const TChannel& ch);     // nothing on a stopped channel
void PauseChannel(const TChannel& ch);
void StopChannel(const TChannel& ch);       // for good
int ChannelPlaying(const TChannel& ch);     // 0 when paused, stopped or finished
void SetChannelVolume(const TChannel& ch, float v);   // clamped to 0..1
void SetChannelPan(const TChannel& ch, float p);      // clamped to -1..1
float ChannelVolume(const TChannel& ch);
float ChannelPan(const TChannel& ch);

// Hands the frame's channel changes to the mixer; WaitTimer calls it.
void SoundCommit();
// True when sound reaches a real device.
bool SoundDeviceOpen();
