#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/rules/ToolsUtil.h"
#include "engine/prefs/PrivateSettingsFile.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/StartGame.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"
#include "tests/scenarios/LocalGameServer.h"
#include "tests/scenarios/ScriptedPlayer.h"
#include "turnloop/ending/PanelTuJian.h"

namespace Veltric::testing {

// One life from an empty data folder: the game started against the local game server (its
// clock the run's own), played by the scripted player from consent to the gallery.
struct ScriptedLife {
  engine::testing::TempDir dataDir;
  std::string key = engine::PrivateSettingsFile::EnsureHexSecret(dataDir.path() / GameSettings::kFileName, "signingKey").value();
  GameHarness h;
  LocalGameServer server{key, [this] { return h.wall().NowUtcMs() / 1000; }};
  engine::testing::UiDriver ui{h};
  ScriptedPlayer player{h, ui};

  explicit ScriptedLife(bool window = false) : h(Options(dataDir, window)) {
    if (!h.app().Service<GameSettings>().OverrideServer(server.url()))
      throw std::runtime_error("the local server's address is refused: " + server.url());
    StartGame::Boot(h.app());
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  bool PlayToTheGallery() {
    return player.PlayUntil([this] { return panels().IsOpen<PanelTuJian>(); }, kBudgetSeconds);
  }
  // Both copies of the role's save file, as they lie on disk.
  std::string RoleFileBytes() {
    const std::filesystem::path path = h.app().Service<engine::SaveStore>().PathOf(ToolsUtil::RoleFile(1));
    std::string bytes;
    for (const auto& copy : {path, std::filesystem::path(path.string() + ".alt")})
      bytes += "[" + copy.filename().string() + "]" + ReadBytes(copy);
    return bytes;
  }
  static std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Saw(const std::string& screen) const { return std::ranges::find(player.seen(), screen) != player.seen().end(); }

  static engine::testing::HarnessOptions Options(const engine::testing::TempDir& dir, bool window) {
    return {.dataDir = dir.path().string(), .window = window};
  }
  static constexpr double kBudgetSeconds = 6 * 3600;  // game time; a life takes about an hour and a half
};

}  // namespace Veltric::testing
