/*
 * Keeps the last text set and hands it to SDL as well once video is up.
 */
#include "engine/app/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

void Clipboard::SetText(const std::string& utf8) {
  text_ = utf8;
  if (headless_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::Warn("clipboard: ", SDL_GetError());
}

}  // namespace engine
