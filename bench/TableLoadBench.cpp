// Loading every shipped table, scaled up to a realistic size, against the floor of reading
// the same bytes and splitting them into lines: once into the empty tables of a fresh App (what
// start-up does) and once more over tables already loaded (the old ones are dropped on commit).
// The loader parses the tables side by side; a load on one thread is measured too. The ratio
// counters are load time / floor time, measured side by side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/TableLoader.h"
#include "core/tables/TableRegistry.h"
#include "engine/app/App.h"
#include "engine/text/Strings.h"

namespace {

constexpr size_t kTargetBytes = 5u << 20;

std::string ReadAsset(const std::string& path) {
  std::ifstream in(std::string(UNIVERSITY_SOURCE_DIR) + "/assets/" + path + ".csv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped tables with their rows repeated until all of them together reach ~5 MB.
const std::map<std::string, std::string>& ScaledTables() {
  static const std::map<std::string, std::string> tables = [] {
    // Split each shipped table into its header lines and its non-empty rows.
    std::map<std::string, std::pair<std::string, std::string>> shipped;
    size_t rowBytes = 0;
    for (const Veltric::TableRegistration& entry : Veltric::TableRegistry::Entries()) {
      std::vector<std::string> lines = engine::text::Split(ReadAsset(entry.path), '\n');
      auto& [headers, rows] = shipped[entry.path];
      for (size_t i = 0; i < lines.size(); ++i) {
        if (i < 3) {
          headers += lines[i] + "\n";
        } else if (!lines[i].empty()) {
          rows += lines[i] + "\n";
        }
      }
      rowBytes += rows.size();
    }
    const size_t repeat = rowBytes == 0 ? 1 : kTargetBytes / rowBytes + 1;
    std::map<std::string, std::string> scaled;
    for (const auto& [path, parts] : shipped) {
      std::string out = parts.first;
      // The college list is looked up by id and stays as shipped.
      const size_t times = path == "Config/collageList" ? 1 : repeat;
      for (size_t i = 0; i < times; ++i) out += parts.second;
      scaled[path] = std::move(out);
    }
    return scaled;
  }();
  return tables;
}

size_t TotalBytes() {
  size_t total = 0;
  for (const auto& [path, text] : ScaledTables()) total += text.size();
  return total;
}

Veltric::TextSource MemorySource() {
  return [](const std::string& path) -> std::optional<std::string> {
    auto it = ScaledTables().find(path);
    if (it == ScaledTables().end()) return std::nullopt;
    return it->second;
  };
}

size_t ReadAndSplit(const Veltric::TextSource& source) {
  size_t lines = 0;
  for (const Veltric::TableRegistration& entry : Veltric::TableRegistry::Entries()) {
    std::optional<std::string> text = source(entry.path);
    std::vector<std::string> split = engine::text::Split(*text, '\n');
    lines += split.size();
    benchmark::DoNotOptimize(split.data());
  }
  return lines;
}

// A fresh App, so the table store and the record lists start empty.
std::unique_ptr<engine::App> FreshApp() {
  engine::AppOptions options;
  options.headless = true;
  auto app = std::make_unique<engine::App>(options);
  return app;
}

// threads 0 is the loader's default, one per hardware thread.
bool Load(benchmark::State& state, const Veltric::TextSource& source, size_t threads = 0) {
  engine::Status status = Veltric::TableLoader::InItFile(source, threads);
  if (!status.ok()) state.SkipWithError(status.message().c_str());
  return status.ok();
}

// The argument is the number of threads (0: the loader's default).
void BM_LoadIntoEmptyTables(benchmark::State& state) {
  const Veltric::TextSource source = MemorySource();
  const auto threads = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::App> app = FreshApp();
    state.ResumeTiming();
    if (!Load(state, source, threads)) break;
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_LoadIntoEmptyTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReloadTables(benchmark::State& state) {
  const Veltric::TextSource source = MemorySource();
  std::unique_ptr<engine::App> app = FreshApp();
  if (!Load(state, source)) return;
  for (auto _ : state) {
    if (!Load(state, source)) break;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ReloadTables)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLines(benchmark::State& state) {
  const Veltric::TextSource source = MemorySource();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(source));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

// The four measured in the same iteration, in turn, so the ratios are not skewed by machine
// drift: a load into a fresh App, a second load into the same App, a load on one thread into
// another fresh App, the read and split.
void BM_LoadToSplitRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
  };
  const Veltric::TextSource source = MemorySource();
  double emptySeconds = 0;
  double reloadSeconds = 0;
  double oneThreadSeconds = 0;
  double splitSeconds = 0;
  for (auto _ : state) {
    std::unique_ptr<engine::App> app = FreshApp();
    const auto start = Clock::now();
    const bool loaded = Load(state, source);
    const auto afterEmpty = Clock::now();
    const bool reloaded = loaded && Load(state, source);
    const auto afterReload = Clock::now();
    app = FreshApp();
    const auto beforeOneThread = Clock::now();
    const bool oneThread = reloaded && Load(state, source, 1);
    const auto afterOneThread = Clock::now();
    benchmark::DoNotOptimize(ReadAndSplit(source));
    const auto end = Clock::now();
    if (!oneThread) break;
    emptySeconds += seconds(start, afterEmpty);
    reloadSeconds += seconds(afterEmpty, afterReload);
    oneThreadSeconds += seconds(beforeOneThread, afterOneThread);
    splitSeconds += seconds(afterOneThread, end);
  }
  state.counters["empty_ratio"] = splitSeconds > 0 ? emptySeconds / splitSeconds : 0;
  state.counters["reload_ratio"] = splitSeconds > 0 ? reloadSeconds / splitSeconds : 0;
  state.counters["one_thread_empty_ratio"] = splitSeconds > 0 ? oneThreadSeconds / splitSeconds : 0;
  state.counters["MB"] = static_cast<double>(TotalBytes()) / (1 << 20);
}
BENCHMARK(BM_LoadToSplitRatio)->Unit(benchmark::kMillisecond);

}  // namespace
