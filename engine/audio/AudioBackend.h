#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What actually makes the sound. Volumes are 0..1. Calls that play return false when the clip
// cannot be decoded or no voice is free; the player's state does not depend on it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // One looping track; a new one replaces the old.
  virtual bool StartMusic(const AudioClipPtr& clip, float volume) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // One-shot effects may overlap.
  virtual bool PlayEffect(const AudioClipPtr& clip, float volume) = 0;
  virtual void StopEffects() = 0;
  virtual void SetEffectVolume(float volume) = 0;

  // One voice clip at a time; a new one cuts the old.
  virtual bool PlayVoice(const AudioClipPtr& clip, float volume) = 0;
  virtual void StopVoice() = 0;
  virtual void SetVoiceVolume(float volume) = 0;
};

}  // namespace engine
