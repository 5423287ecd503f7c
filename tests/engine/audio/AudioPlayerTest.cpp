/*
 * Tests the audio player's rules on a fake device that logs each call, its saved settings on a
 * real preferences file, and the SDL backend on SDL's dummy driver. The first group compares the
 * whole call log, so an extra or missing device call fails as surely as a wrong state. Only the
 * SDL test needs real sound data, which ToneWav builds in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioClipPtr;

// The single default byte is no playable sound; it is enough for the fake backend, which uses only
// the clip's name.
AudioClipPtr Clip(const std::string& name, std::vector<unsigned char> bytes = {1}) {
  return std::make_shared<AudioClip>(AudioClip{name, std::move(bytes)});
}

// A 16-bit mono PCM WAV of a short tone.
std::vector<unsigned char> ToneWav(double seconds) {
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::vector<unsigned char> out;
  // WAV numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and is written
  // as 22 56 00 00.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i))); };
  // Copies exactly four characters and leaves out the terminating zero.
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk
  // and 8 of the data header make 36. One second has 22050 samples of 2 bytes, giving 44136.
  u32(36 + samples * 2);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, followed by bytes per sample frame and bits per sample; the three must agree
  // with the rate and the mono 16-bit format.
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
  return out;
}

// Records what the player asks of the device.
struct FakeBackend : engine::SilentAudioBackend {
  // Owned by the test, because the backend itself is moved into the player. The vector is declared
  // before the player and so outlives it.
  std::vector<std::string>* calls;
  explicit FakeBackend(std::vector<std::string>* c) : calls(c) {}
  bool StartMusic(const AudioClipPtr& clip, float) override {
    calls->push_back("start " + clip->name);
    return true;
  }
  void PauseMusic() override { calls->push_back("pause"); }
  void ResumeMusic() override { calls->push_back("resume"); }
  void StopMusic() override { calls->push_back("stop"); }
  bool PlayEffect(const AudioClipPtr& clip, float volume) override {
    // to_string(0.0f) gives "0.000000"; its first three characters keep one decimal, "0.0".
    calls->push_back("effect " + clip->name + " " + std::to_string(volume).substr(0, 3));
    return true;
  }
};

TEST(AudioPlayerTest, MusicFollowsItsSwitch) {
  std::vector<std::string> calls;
  engine::AudioPlayer player(std::make_unique<FakeBackend>(&calls), nullptr);
  player.PlayMusic(Clip("Sound/music/title"));
  EXPECT_TRUE(player.musicPlaying());
  player.SetOn(AudioChannel::Music, false);
  EXPECT_FALSE(player.musicPlaying());
  EXPECT_EQ(player.currentMusic(), "Sound/music/title");
  player.SetOn(AudioChannel::Music, true);  // goes on where it was
  EXPECT_TRUE(player.musicPlaying());

  player.SetOn(AudioChannel::Music, false);
  // With the switch off, the paused title is stopped at once but the new clip is not started. Its
  // "start" enters the log only when the switch goes on again, which is why "stop" and "start"
  // follow the second "pause" with no "resume".
  player.PlayMusic(Clip("Sound/music/hub"));  // becomes current, does not play
  EXPECT_EQ(player.currentMusic(), "Sound/music/hub");
  EXPECT_FALSE(player.musicPlaying());
  player.SetOn(AudioChannel::Music, true);
  EXPECT_TRUE(player.musicPlaying());
  player.StopMusic();
  EXPECT_EQ(player.currentMusic(), "");
  EXPECT_FALSE(player.musicPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"start Sound/music/title", "pause", "resume", "pause", "stop",
                                             "start Sound/music/hub", "stop"}));
}

TEST(AudioPlayerTest, VolumesClampAndZeroStillPlays) {
  std::vector<std::string> calls;
  engine::AudioPlayer player(std::make_unique<FakeBackend>(&calls), nullptr);
  struct Case {
    float in, out;
  };
  // NaN needs its own case: it compares false with both bounds, so a plain clamp would let it
  // through. Being last, it also leaves the volume at 0 for the sounds below.
  for (Case c : {Case{0.3f, 0.3f}, Case{1.7f, 1.0f}, Case{-2.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    player.SetVolume(AudioChannel::Sound, c.in);
    EXPECT_EQ(player.Volume(AudioChannel::Sound), c.out) << c.in;
  }
  EXPECT_TRUE(player.PlaySound(Clip("btnClick")));  // volume 0 leaves the channel on
  EXPECT_TRUE(player.PlaySound(Clip("btnClick")));  // overlapping
  player.SetOn(AudioChannel::Sound, false);
  EXPECT_FALSE(player.PlaySound(Clip("sfx_25")));
  // The sound refused while the channel was off is neither counted nor remembered as the last one.
  EXPECT_EQ(player.soundsPlayed(), 2);
  EXPECT_EQ(player.lastSound(), "btnClick");
  EXPECT_EQ(calls, (std::vector<std::string>{"effect btnClick 0.0", "effect btnClick 0.0"}));
}

TEST(AudioPlayerTest, KeepsVolumesAndSwitchesInThePreferences) {
  engine::testing::Harness h;
  auto& player = engine::AudioPlayer::Get();
  EXPECT_STREQ(player.backendName(), "silent");  // headless
  EXPECT_EQ(player.Volume(AudioChannel::Music), 1.0f);
  EXPECT_TRUE(player.IsOn(AudioChannel::Voice));
  player.SetVolume(AudioChannel::Music, 0.25f);
  player.SetVolume(AudioChannel::Voice, 0.0f);
  player.SetOn(AudioChannel::Sound, false);
  // Another key of the game survives the player's writes.
  engine::App::Current().Service<engine::Preferences>().SetString("universityUserId", "u1");
  // Makes the player save once more after the foreign key was set; a player that wrote back only
  // its own values would lose that key here.
  player.SetVolume(AudioChannel::Music, 0.5f);

  // The next start (a fresh read of the file) has them back.
  engine::Preferences fromDisk(h.dataDir());
  // Declared after fromDisk, which it points to, so it is destroyed first.
  engine::AudioPlayer next(std::make_unique<engine::SilentAudioBackend>(), &fromDisk);
  EXPECT_EQ(next.Volume(AudioChannel::Music), 0.5f);
  // A volume of 0 and a switched-off channel are stored separately: Voice comes back silent but
  // still on.
  EXPECT_EQ(next.Volume(AudioChannel::Voice), 0.0f);
  EXPECT_TRUE(next.IsOn(AudioChannel::Voice));
  EXPECT_FALSE(next.IsOn(AudioChannel::Sound));
  EXPECT_EQ(fromDisk.GetString("universityUserId"), "u1");
}

TEST(AudioPlayerTest, SdlBackendPlaysOnTheDummyDriver) {
  // Must come before Open, since SDL picks its driver from the environment when audio starts up.
  // The 1 replaces a value that is already set.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = engine::SdlAudioBackend::Open();
  if (!device) GTEST_SKIP() << "no SDL audio driver";
  // One second is long enough for both effects to be still playing when they are counted.
  auto tone = Clip("tone", ToneWav(1.0));
  device->SetEffectVolume(0.5f);
  EXPECT_TRUE(device->StartMusic(tone, 0.5f));
  EXPECT_TRUE(device->MusicPlaying());
  device->PauseMusic();
  EXPECT_FALSE(device->MusicPlaying());
  device->ResumeMusic();
  EXPECT_TRUE(device->MusicPlaying());
  EXPECT_TRUE(device->PlayEffect(tone, 0.5f));
  EXPECT_TRUE(device->PlayEffect(tone, 0.5f));
  // Music is playing too, but only the effects are counted.
  EXPECT_EQ(device->EffectsPlaying(), 2);
  EXPECT_TRUE(device->PlayVoice(tone, 1.0f));
  // Bytes that are no sound fail cleanly.
  EXPECT_FALSE(device->PlayEffect(Clip("junk", {'n', 'o', 'p', 'e'}), 1.0f));
  EXPECT_FALSE(device->StartMusic(Clip("junk", {'n', 'o', 'p', 'e'}), 1.0f));
  // The tone was playing before the failed start, so a start that fails must also leave the
  // earlier music stopped.
  EXPECT_FALSE(device->MusicPlaying());
  device->StopEffects();
  EXPECT_EQ(device->EffectsPlaying(), 0);
}

}  // namespace
