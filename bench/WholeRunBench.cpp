// A whole life played by the scripted player, from the first start to the gallery, on the
// virtual clock against the local game server: its wall time, the cost of a turn, the number of
// durable saves and the ratio of the wall time to its floor. The floor is that number of saves
// times one plain write + fsync of the role file's final bytes: each save is on disk when it
// returns, so no run can cost less.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchFiles.h"
#include "core/rules/ToolsUtil.h"
#include "engine/save/AlternatingFile.h"
#include "engine/save/SaveStore.h"
#include "tests/scenarios/ScriptedLife.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_WholeLife(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Veltric::testing::ScriptedLife life;
    int saves = 0;
    engine::SaveStore& store = life.h.app().Service<engine::SaveStore>();
    store.SetWriter([&saves](const std::filesystem::path& path, std::string_view bytes) {
      ++saves;
      return engine::AlternatingFile::DiskWriter(path, bytes);
    });
    if (!life.PlayToTheGallery()) {
      state.SkipWithError(life.player.why().c_str());
      return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    // The floor: one plain durable write of the role file as it ended, times the saves made.
    const std::string role = Veltric::testing::ScriptedLife::ReadBytes(store.PathOf(Veltric::ToolsUtil::RoleFile(1)));
    constexpr int kWrites = 50;
    const Clock::time_point plainStart = Clock::now();
    for (int i = 0; i < kWrites; ++i) PlainWriteAndSync(life.dataDir.path() / "plain.bin", role);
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
