// One save of a ~100 KB document through the save store against a plain write+fsync of the
// same bytes. The "ratio" counter is save time / plain write time, measured in the same run.
// A second benchmark saves one integer into a file that holds ~100 KB and into an empty file.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchFiles.h"
#include "engine/save/DurableFile.h"
#include "engine/save/SaveStore.h"

namespace {

struct Entry {
  int id = 0;
  int month = 0;
  std::string text;
  std::vector<int> values;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Entry, id, month, text, values)
};

// About 100 KB once written: a history log, the game's largest kind of saved value.
std::vector<Entry> HundredKilobytes() {
  std::vector<Entry> entries;
  for (int i = 0; i < 1000; ++i) {
    entries.push_back({i, i % 12 + 1, "第" + std::to_string(i) + "回合：学习成绩提高了一点", {i, i * 2, i * 3, 7, 8}});
  }
  return entries;
}

void BM_SaveVersusPlainWrite(benchmark::State& state) {
  const std::filesystem::path dir = MakeTempDir();
  engine::SaveStore store(dir);
  const std::vector<Entry> entries = HundredKilobytes();
  if (!store.Save("history", entries, "university1")) std::abort();
  std::string bytes, error;
  if (engine::DurableFile::Read(store.PathOf("university1"), bytes, error) != engine::DurableFile::ReadOutcome::Read)
    std::abort();

  using Clock = std::chrono::steady_clock;
  Clock::duration saving{}, writing{};
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    if (!store.Save("history", entries, "university1")) std::abort();
    Clock::time_point middle = Clock::now();
    PlainWriteAndSync(dir / "plain.bin", bytes);
    writing += Clock::now() - middle;
    saving += middle - start;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["save_us"] = std::chrono::duration<double, std::micro>(saving).count() / iterations;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(writing).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(saving) / std::chrono::duration<double>(writing);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveVersusPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneIntegerIntoFullVersusEmptyFile(benchmark::State& state) {
  const std::filesystem::path dir = MakeTempDir();
  engine::SaveStore store(dir);
  if (!store.Save("history", HundredKilobytes(), "university1")) std::abort();
  using Clock = std::chrono::steady_clock;
  Clock::duration full{}, empty{};
  int turn = 0;
  for (auto _ : state) {
    ++turn;
    Clock::time_point start = Clock::now();
    if (!store.Save("turn", turn, "university1")) std::abort();
    Clock::time_point middle = Clock::now();
    if (!store.Save("turn", turn, "university2")) std::abort();
    empty += Clock::now() - middle;
    full += middle - start;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["full_us"] = std::chrono::duration<double, std::micro>(full).count() / iterations;
  state.counters["empty_us"] = std::chrono::duration<double, std::micro>(empty).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(full) / std::chrono::duration<double>(empty);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OneIntegerIntoFullVersusEmptyFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
