/*
 * Remembers the wanted setting, then switches SDL's screen saver to match it, provided video is
 * initialised.
 */
#include "engine/app/ScreenSleep.h"

#include <SDL.h>

namespace engine {

void ScreenSleep::SetNeverSleep(bool neverSleep) {
  neverSleep_ = neverSleep;
  Apply();
}

void ScreenSleep::Apply() const {
  if (headless_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (neverSleep_)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
