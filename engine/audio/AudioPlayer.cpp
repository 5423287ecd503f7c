/*
 * Keeps the volume, switch and current-track state of three channels and passes the resulting
 * calls to one backend, either a device or the silent one. Construction reads the preferences and
 * then pushes the volumes to the backend; later changes update memory first, then reach the
 * backend and the preferences. Music is a small state machine moved by PlayMusic, StopMusic and
 * SetOn, while sounds and voices are dropped when their switch is off.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/prefs/Preferences.h"

namespace engine {

namespace {

// These names go into the preference keys, so renaming one would leave a player's stored setting
// unread.
const char* ChannelName(AudioChannel c) {
  switch (c) {
    case AudioChannel::Music: return "Music";
    case AudioChannel::Sound: return "Sound";
    case AudioChannel::Voice: return "Voice";
  }
  return "";
}

constexpr AudioChannel kChannels[] = {AudioChannel::Music, AudioChannel::Sound, AudioChannel::Voice};

// Headless runs never try to open a device, and a failed Open falls through to the silent backend,
// so the result is never null.
std::unique_ptr<AudioBackend> DeviceOrSilent(const App& app) {
  if (!app.options().headless)
    if (auto device = SdlAudioBackend::Open()) return device;
  Log::Info("audio: silent");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioPlayer::AudioPlayer(App& app)
    : AudioPlayer(DeviceOrSilent(app), &app.Service<Preferences>()) {}

AudioPlayer::AudioPlayer(std::unique_ptr<AudioBackend> backend, Preferences* prefs)
    : backend_(std::move(backend)), prefs_(prefs) {
  LoadSettings();
  for (AudioChannel c : kChannels) ApplyVolume(c);
}

std::string AudioPlayer::VolumeKey(AudioChannel channel) { return std::string("engine.audio.") + ChannelName(channel) + "Volume"; }
std::string AudioPlayer::SwitchKey(AudioChannel channel) { return std::string("engine.audio.") + ChannelName(channel) + "On"; }

void AudioPlayer::LoadSettings() {
  if (!prefs_) return;
  for (AudioChannel c : kChannels) {
    // A stored value outside the range is pulled in, so 1.7 loads as 1.0.
    volume_[Index(c)] = std::clamp(prefs_->GetFloat(VolumeKey(c), 1.0f), 0.0f, 1.0f);
    on_[Index(c)] = prefs_->GetFloat(SwitchKey(c), 1.0f) > 0;
  }
}

void AudioPlayer::ApplyVolume(AudioChannel channel) {
  float v = volume_[Index(channel)];
  switch (channel) {
    case AudioChannel::Music: backend_->SetMusicVolume(v); break;
    case AudioChannel::Sound: backend_->SetEffectVolume(v); break;
    case AudioChannel::Voice: backend_->SetVoiceVolume(v); break;
  }
}

void AudioPlayer::StartCurrentMusic() {
  backend_->StartMusic(music_, Volume(AudioChannel::Music));
  musicState_ = MusicState::Playing;
}

void AudioPlayer::PlayMusic(AudioClipPtr clip) {
  if (!clip) {
    Log::Error("audio: music clip missing");
    return;
  }
  music_ = std::move(clip);
  musicName_ = music_->name;
  if (IsOn(AudioChannel::Music)) {
    StartCurrentMusic();
  } else {
    backend_->StopMusic();  // a paused old track must not come back instead
    // Waiting holds on to the clip so that SetOn can start it from the beginning later.
    musicState_ = MusicState::Waiting;
  }
}

void AudioPlayer::StopMusic() {
  backend_->StopMusic();
  music_.reset();
  musicName_.clear();
  musicState_ = MusicState::None;
}

bool AudioPlayer::PlaySound(AudioClipPtr clip) {
  if (!clip || !IsOn(AudioChannel::Sound)) return false;
  backend_->PlayEffect(clip, Volume(AudioChannel::Sound));
  ++soundsPlayed_;
  lastSound_ = clip->name;
  return true;
}

bool AudioPlayer::PlayVoice(AudioClipPtr clip) {
  if (!clip || !IsOn(AudioChannel::Voice)) return false;
  backend_->PlayVoice(clip, Volume(AudioChannel::Voice));
  voiceName_ = clip->name;
  return true;
}

void AudioPlayer::SetVolume(AudioChannel channel, float volume) {
  // Checked before the clamp, since std::clamp lets a NaN through and it would then be stored.
  if (!std::isfinite(volume)) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  volume_[Index(channel)] = volume;
  ApplyVolume(channel);
  if (prefs_ && !prefs_->SetFloat(VolumeKey(channel), volume))
    Log::Error("audio: volume not kept: ", prefs_->LastError());
}

void AudioPlayer::SetOn(AudioChannel channel, bool on) {
  bool was = IsOn(channel);
  on_[Index(channel)] = on;
  if (prefs_ && !prefs_->SetFloat(SwitchKey(channel), on ? 1.0f : 0.0f))
    Log::Error("audio: switch not kept: ", prefs_->LastError());
  // The switch is stored even when unchanged, but the backend is left alone, so a repeated call
  // does not disturb what is playing.
  if (was == on) return;
  switch (channel) {
    case AudioChannel::Music:
      // With no track the state is None, which matches no branch, so flipping the switch only
      // records it.
      if (!on && musicState_ == MusicState::Playing) {
        backend_->PauseMusic();
        musicState_ = MusicState::Paused;
      } else if (on && musicState_ == MusicState::Paused) {
        backend_->ResumeMusic();
        musicState_ = MusicState::Playing;
      } else if (on && musicState_ == MusicState::Waiting) {
        StartCurrentMusic();
      }
      break;
    case AudioChannel::Sound:
      // Switching back on does not replay what was cut off.
      if (!on) backend_->StopEffects();
      break;
    case AudioChannel::Voice:
      if (!on) backend_->StopVoice();
      break;
  }
}

}  // namespace engine
