#pragma once

#include "engine/app/App.h"
#include "engine/prefs/Preferences.h"

namespace engine {

// The App's one Preferences object, in its data directory. Everything that keeps preferences
// (the game, the audio player) goes through this one: a second object on the same file would
// write back its own older copy over the first one's changes.
class AppPreferences : public AppService {
 public:
  explicit AppPreferences(App& app) : prefs_(app.options().dataDir) {}

  static Preferences& Get() { return App::Current().Service<AppPreferences>().prefs(); }
  Preferences& prefs() { return prefs_; }

 private:
  Preferences prefs_;
};

}  // namespace engine
