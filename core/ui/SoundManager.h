#pragma once

#include <string>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"

namespace Veltric {

// The game's one way to the audio player: music by path (not restarted when asked for again),
// one-shot sound effects, voice clips, and the volumes chosen on the settings screen.
// One per App; the audio player itself keeps the volumes and switches across runs.
class SoundManager : public engine::AppService {
 public:
  static constexpr const char* kMusicValue = "MusicValue";
  static constexpr const char* kSoundValue = "SoundValue";
  static constexpr const char* kVoiceValue = "VoiceValue";
  // The switches have keys of their own, so that turning a channel off keeps its volume.
  static constexpr const char* kMusicSwitch = "MusicSwitch";
  static constexpr const char* kSoundSwitch = "SoundSwitch";
  static constexpr const char* kVoiceSwitch = "VoiceSwitch";

  explicit SoundManager(engine::App& app) : app_(app) {}
  static SoundManager& Instance() { return engine::App::Current().Service<SoundManager>(); }

  void PlayMusic(const std::string& soundName);
  void PlaySound(const std::string& soundName);
  void PlayVoice(const std::string& soundName);

  void SetMusicValue(float val) { SetValue(engine::AudioChannel::Music, kMusicValue, val); }
  void SetSoundValue(float val) { SetValue(engine::AudioChannel::Sound, kSoundValue, val); }
  void SetVoiceValue(float val) { SetValue(engine::AudioChannel::Voice, kVoiceValue, val); }
  void SetBMusic(bool isOn) { SetSwitch(engine::AudioChannel::Music, kMusicSwitch, isOn); }
  void SetBSound(bool isOn) { SetSwitch(engine::AudioChannel::Sound, kSoundSwitch, isOn); }
  void SetBVoice(bool isOn) { SetSwitch(engine::AudioChannel::Voice, kVoiceSwitch, isOn); }
  // Volumes and switches from the game's own keys (default 1: full and on).
  void Init();

  const std::string& currentMusic() const { return currentMusic_; }

 private:
  engine::App& app_;
  std::string currentMusic_;

  engine::AudioPlayer& Audio();
  // Null (logged) when the asset is missing.
  engine::AudioClipPtr Clip(const std::string& path);
  void SetValue(engine::AudioChannel channel, const char* key, float val);
  void SetSwitch(engine::AudioChannel channel, const char* key, bool isOn);
};

}  // namespace Veltric
