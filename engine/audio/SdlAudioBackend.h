#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

// SDL2_mixer on the default audio device: music on the music stream, effects on a pool of
// mixing channels, the voice on one reserved channel.
class SdlAudioBackend : public AudioBackend {
 public:
  // Null when there is no usable audio device.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  const char* name() const override { return "sdl"; }
  bool StartMusic(const AudioClipPtr& clip, float volume) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool PlayEffect(const AudioClipPtr& clip, float volume) override;
  void StopEffects() override;
  void SetEffectVolume(float volume) override;
  bool PlayVoice(const AudioClipPtr& clip, float volume) override;
  void StopVoice() override;
  void SetVoiceVolume(float volume) override;

  // The mixer's own view, for checks: music is playing (and not paused), effects sounding now.
  bool MusicPlaying() const;
  int EffectsPlaying() const;

 private:
  SdlAudioBackend() = default;
  Mix_Chunk* Chunk(const AudioClipPtr& clip);

  struct CachedChunk {
    AudioClipPtr clip;  // keeps the key's address from being reused
    Mix_Chunk* chunk = nullptr;
  };
  _Mix_Music* music_ = nullptr;
  SDL_RWops* musicRw_ = nullptr;
  AudioClipPtr musicClip_;  // the mixer streams music from these bytes
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
};

}  // namespace engine
