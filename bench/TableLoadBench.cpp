// Loading every shipped table, scaled up to a realistic size, against the floor of reading
// the same bytes and splitting them into lines. The "ratio" counter is load time / floor time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/TableLoader.h"
#include "core/tables/TableRegistry.h"
#include "engine/testing/Harness.h"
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

void BM_LoadAllTables(benchmark::State& state) {
  engine::testing::Harness harness;  // the tables load into the App's services
  const Veltric::TextSource source = MemorySource();
  for (auto _ : state) {
    Veltric::TableLoadResult result = Veltric::TableLoader::InItFile(source);
    if (!result.ok) state.SkipWithError(result.message.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLines(benchmark::State& state) {
  const Veltric::TextSource source = MemorySource();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(source));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

// Both measured in the same run, alternating, so the ratio is not skewed by machine drift.
void BM_LoadToSplitRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::testing::Harness harness;  // the tables load into the App's services
  const Veltric::TextSource source = MemorySource();
  double loadSeconds = 0;
  double splitSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    Veltric::TableLoadResult result = Veltric::TableLoader::InItFile(source);
    auto middle = Clock::now();
    benchmark::DoNotOptimize(ReadAndSplit(source));
    auto end = Clock::now();
    if (!result.ok) state.SkipWithError(result.message.c_str());
    loadSeconds += std::chrono::duration<double>(middle - start).count();
    splitSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["ratio"] = splitSeconds > 0 ? loadSeconds / splitSeconds : 0;
  state.counters["MB"] = static_cast<double>(TotalBytes()) / (1 << 20);
}
BENCHMARK(BM_LoadToSplitRatio)->Unit(benchmark::kMillisecond);

}  // namespace
