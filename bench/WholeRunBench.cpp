// A whole life played by the scripted player, from the first start to the gallery, on the
// virtual clock against the local game server: its wall time, the cost of a turn, the number of
// durable saves and the ratio of the wall time to its floor. The floor is that number of saves
// times one plain write + fsync of the role file's final bytes: each save is on disk when it
// returns, so no run can cost less.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bench/BenchFiles.h"
#include "core/rules/ToolsUtil.h"
#include "engine/prefs/PrivateSettingsFile.h"
#include "engine/save/AlternatingFile.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/StartGame.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"
#include "tests/scenarios/LocalGameServer.h"
#include "tests/scenarios/ScriptedPlayer.h"
#include "turnloop/ending/PanelTuJian.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_WholeLife(benchmark::State& state) {
  for (auto _ : state) {
    engine::testing::TempDir dataDir;
    const std::string key =
        engine::PrivateSettingsFile::EnsureHexSecret(dataDir.path() / Veltric::GameSettings::kFileName, "signingKey").value();
    Veltric::testing::GameHarness h{engine::testing::HarnessOptions{.dataDir = dataDir.path().string()}};
    Veltric::testing::LocalGameServer server{key, [&h] { return h.wall().NowUtcMs() / 1000; }};
    engine::testing::UiDriver ui{h};
    Veltric::testing::ScriptedPlayer player{h, ui};
    int saves = 0;
    engine::SaveStore& store = h.app().Service<engine::SaveStore>();
    store.SetWriter([&saves](const std::filesystem::path& path, std::string_view bytes) {
      ++saves;
      return engine::AlternatingFile::DiskWriter(path, bytes);
    });
    if (!h.app().Service<Veltric::GameSettings>().OverrideServer(server.url())) throw std::runtime_error("server");

    const Clock::time_point start = Clock::now();
    Veltric::StartGame::Boot(h.app());
    auto& panels = h.app().Service<engine::PanelManager>();
    if (!player.PlayUntil([&] { return panels.IsOpen<Veltric::PanelTuJian>(); }, 6 * 3600)) {
      state.SkipWithError(player.why().c_str());
      return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();

    // The floor: one plain durable write of the role file as it ended, times the saves made.
    const std::string role = ReadFile(store.PathOf(Veltric::ToolsUtil::RoleFile(1)));
    constexpr int kWrites = 50;
    const Clock::time_point plainStart = Clock::now();
    for (int i = 0; i < kWrites; ++i) PlainWriteAndSync(dataDir.path() / "plain.bin", role);
    const double plain = std::chrono::duration<double>(Clock::now() - plainStart).count() / kWrites;
    const double turns = Veltric::ToolsUtil::LoadRole().CurrentTurn;

    state.counters["wall_s"] = wall;
    state.counters["turn_ms"] = wall / turns * 1000;
    state.counters["saves"] = saves;
    state.counters["role_bytes"] = static_cast<double>(role.size());
    state.counters["floor_s"] = saves * plain;
    state.counters["floor_ratio"] = wall / (saves * plain);
  }
}

}  // namespace

BENCHMARK(BM_WholeLife)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
