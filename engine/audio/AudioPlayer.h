#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class Preferences;

enum class AudioChannel { Music = 0, Sound = 1, Voice = 2 };

// The game's audio: one looping music track, overlapping one-shot sounds, one voice clip.
// Each channel has a volume (0..1) and an on/off switch that the player keeps in the device
// preferences itself and reads back when it is made. Music asked for while its switch is off
// becomes the current track without playing; switching music on plays it (a paused track goes
// on where it was). The state is the same whether a device exists or not.
class AudioPlayer : public AppService {
 public:
  // The device backend, or the silent one when headless or when no device opens.
  explicit AudioPlayer(App& app);
  // For tests: a given backend, preferences kept in `prefs` (may be null: not kept).
  AudioPlayer(std::unique_ptr<AudioBackend> backend, Preferences* prefs);

  static AudioPlayer& Get() { return App::Current().Service<AudioPlayer>(); }

  // Replaces the current track (also when it is the same clip), looping.
  void PlayMusic(AudioClipPtr clip);
  void StopMusic();
  // False when the channel is off or the clip was not given.
  bool PlaySound(AudioClipPtr clip);
  bool PlayVoice(AudioClipPtr clip);

  // Clamped to 0..1; a volume of 0 leaves the channel on. Not a number: ignored.
  void SetVolume(AudioChannel channel, float volume);
  float Volume(AudioChannel channel) const { return volume_[Index(channel)]; }
  void SetOn(AudioChannel channel, bool on);
  bool IsOn(AudioChannel channel) const { return on_[Index(channel)]; }

  // The current track's name (empty when none), and whether it is sounding now.
  const std::string& currentMusic() const { return musicName_; }
  bool musicPlaying() const { return musicState_ == MusicState::Playing; }
  int soundsPlayed() const { return soundsPlayed_; }
  const std::string& lastSound() const { return lastSound_; }
  const std::string& lastVoice() const { return voiceName_; }
  const char* backendName() const { return backend_->name(); }

  // Preference keys of the channel's volume and switch.
  static std::string VolumeKey(AudioChannel channel);
  static std::string SwitchKey(AudioChannel channel);

 private:
  enum class MusicState { None, Waiting, Playing, Paused };

  std::unique_ptr<AudioBackend> backend_;
  Preferences* prefs_ = nullptr;
  std::array<float, 3> volume_{1, 1, 1};
  std::array<bool, 3> on_{true, true, true};
  AudioClipPtr music_;
  std::string musicName_;
  MusicState musicState_ = MusicState::None;
  int soundsPlayed_ = 0;
  std::string lastSound_;
  std::string voiceName_;

  static size_t Index(AudioChannel c) { return static_cast<size_t>(c); }
  void LoadSettings();
  void ApplyVolume(AudioChannel channel);
  void StartCurrentMusic();
};

}  // namespace engine
