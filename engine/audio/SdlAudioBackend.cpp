/*
 * Drives SDL_mixer: Open brings up the audio subsystem and the device, and the destructor takes
 * them down once nothing uses the loaded data. Music streams from the clip's bytes, so the clip,
 * its reader and the mixer's music object are held together until StopMusic. Effects and voices
 * are decoded whole, once per clip, and stay in a cache that is emptied only at destruction.
 * Channel 0 carries the voice and the other fifteen carry effects, so stopping one kind or
 * changing its volume does not touch the other.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 16;
constexpr int kVoiceChannel = 0;  // reserved: effects never take it

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4 and so 38.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn("audio: no audio subsystem: ", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; a missing OGG one shows at load
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log::Warn("audio: no audio device: ", Mix_GetError());
    // Undoes the steps already taken, since no object exists yet whose destructor would do it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // Reserves the first channel, so that asking for channel -1 in PlayEffect never picks the
  // voice's.
  Mix_ReserveChannels(kVoiceChannel + 1);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback ends before the chunks are freed, and they are freed before the mixer closes.
  Mix_HaltChannel(-1);
  StopMusic();
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::StartMusic(const AudioClipPtr& clip, float volume) {
  StopMusic();
  if (!clip || clip->bytes.empty()) return false;
  // The mixer streams music from the reader; we close it ourselves after the music, as some
  // mixer versions do not free it when loading fails.
  musicRw_ = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
  music_ = musicRw_ ? Mix_LoadMUS_RW(musicRw_, 0) : nullptr;
  if (!music_) {
    // Closes the reader even though no music was loaded from it.
    StopMusic();
    Log::Error("audio: cannot decode music ", clip->name, ": ", Mix_GetError());
    return false;
  }
  musicClip_ = clip;
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(music_, -1) != 0) {
    Log::Error("audio: cannot play music ", clip->name, ": ", Mix_GetError());
    return false;
  }
  return true;
}

void SdlAudioBackend::PauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::ResumeMusic() { Mix_ResumeMusic(); }

void SdlAudioBackend::StopMusic() {
  Mix_HaltMusic();
  // The music object goes before its reader, and the reader before the clip whose bytes it reads.
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  if (musicRw_) SDL_RWclose(musicRw_);
  musicRw_ = nullptr;
  musicClip_.reset();
}

void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClipPtr& clip) {
  if (!clip || clip->bytes.empty()) return nullptr;
  // Keyed by address, so two separate clips with equal bytes are decoded twice.
  auto found = chunks_.find(clip.get());
  if (found != chunks_.end()) return found->second.chunk;
  SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;  // decoded whole: the reader can go
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    Log::Error("audio: cannot decode sound ", clip->name, ": ", Mix_GetError());
    return nullptr;
  }
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

bool SdlAudioBackend::PlayEffect(const AudioClipPtr& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return false;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    Log::Info("audio: every effect channel is busy, ", clip->name, " skipped");
    return false;
  }
  // Set after the start because the mixer picks the channel, and that channel may still have an
  // older level.
  Mix_Volume(channel, MixVolume(volume));
  return true;
}

void SdlAudioBackend::StopEffects() {
  for (int ch = kVoiceChannel + 1; ch < kChannels; ++ch) Mix_HaltChannel(ch);
}

void SdlAudioBackend::SetEffectVolume(float volume) {
  for (int ch = kVoiceChannel + 1; ch < kChannels; ++ch) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioBackend::PlayVoice(const AudioClipPtr& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return false;
  Mix_HaltChannel(kVoiceChannel);
  Mix_Volume(kVoiceChannel, MixVolume(volume));
  return Mix_PlayChannel(kVoiceChannel, chunk, 0) == kVoiceChannel;
}

void SdlAudioBackend::StopVoice() { Mix_HaltChannel(kVoiceChannel); }
void SdlAudioBackend::SetVoiceVolume(float volume) { Mix_Volume(kVoiceChannel, MixVolume(volume)); }

bool SdlAudioBackend::MusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

int SdlAudioBackend::EffectsPlaying() const {
  int n = 0;
  for (int ch = kVoiceChannel + 1; ch < kChannels; ++ch) n += Mix_Playing(ch) ? 1 : 0;
  return n;
}

}  // namespace engine
