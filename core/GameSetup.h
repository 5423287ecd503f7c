#pragma once

#include "engine/app/App.h"
#include "engine/base/Status.h"

namespace Veltric {

class ScreenDirectory;

// The game's set-up on a fresh App, shared by the executable and the tests: the layout
// components, the game's services, then the configuration tables.
class GameSetup {
 public:
  // Components and services; enough for a test that writes its own table rows.
  static void Prepare(engine::App& app);
  // Every configuration table from the App's assets; on failure the message names the table
  // and nothing was loaded.
  static engine::Status LoadTables(engine::App& app);

 private:
  // Each part of the game names the screens it owns, so the story, the hub and the title screen
  // can open them by layout path or system type.
  static void RegisterScreens(ScreenDirectory& screens);
};

}  // namespace Veltric
