#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device (tests, headless runs, a machine without sound): accepts everything, plays nothing.
class SilentAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  bool StartMusic(const AudioClipPtr&, float) override { return true; }
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  bool PlayEffect(const AudioClipPtr&, float) override { return true; }
  void StopEffects() override {}
  void SetEffectVolume(float) override {}
  bool PlayVoice(const AudioClipPtr&, float) override { return true; }
  void StopVoice() override {}
  void SetVoiceVolume(float) override {}
};

}  // namespace engine
