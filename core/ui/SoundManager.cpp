/*
 * Loads clips through the asset store for the audio player, and keeps volumes and switches in the
 * preferences. The setters apply a value at once and then store it; Init reads the same keys back
 * and applies them to the three channels. A clip that cannot be loaded is logged and the play call
 * ends there.
 */
#include "core/ui/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/prefs/Preferences.h"

namespace Veltric {

engine::AudioPlayer& SoundManager::Audio() { return app_.Service<engine::AudioPlayer>(); }

// The asset store keeps the clip cached.
engine::AudioClipPtr SoundManager::Clip(const std::string& path) {
  auto clip = app_.Service<engine::AssetStore>().LoadAudio(path);
  if (!clip) engine::Log::Error("sound not found: ", path);
  return clip;
}

void SoundManager::PlayMusic(const std::string& soundName) {
  if (soundName == currentMusic_) return;
  // Set before the load, so repeated requests for a missing track neither load nor log again.
  currentMusic_ = soundName;
  if (auto clip = Clip(soundName)) Audio().PlayMusic(clip);
}

void SoundManager::PlaySound(const std::string& soundName) {
  if (auto clip = Clip(soundName)) Audio().PlaySound(clip);
}

void SoundManager::PlayVoice(const std::string& soundName) {
  if (auto clip = Clip(soundName)) Audio().PlayVoice(clip);
}

void SoundManager::SetValue(engine::AudioChannel channel, const char* key, float val) {
  Audio().SetVolume(channel, val);
  if (!app_.Service<engine::Preferences>().SetFloat(key, val)) engine::Log::Error("cannot store ", key);
}

void SoundManager::SetSwitch(engine::AudioChannel channel, const char* key, bool isOn) {
  Audio().SetOn(channel, isOn);
  // Stored as the float 1 or 0, which Init tests with > 0: after SetBMusic(false) the stored 0
  // reads as off, while MusicValue keeps its volume.
  if (!app_.Service<engine::Preferences>().SetFloat(key, isOn ? 1.0f : 0.0f)) engine::Log::Error("cannot store ", key);
}

void SoundManager::Init() {
  auto& prefs = app_.Service<engine::Preferences>();
  struct Channel {
    engine::AudioChannel channel;
    const char* value;
    const char* on;
  };
  for (const Channel& c : {Channel{engine::AudioChannel::Music, kMusicValue, kMusicSwitch},
                           Channel{engine::AudioChannel::Sound, kSoundValue, kSoundSwitch},
                           Channel{engine::AudioChannel::Voice, kVoiceValue, kVoiceSwitch}}) {
    Audio().SetVolume(c.channel, prefs.GetFloat(c.value, 1.0f));
    Audio().SetOn(c.channel, prefs.GetFloat(c.on, 1.0f) > 0);
  }
}

}  // namespace Veltric
