// Headless frames of a UI of 100, 1,000 and 5,000 objects (a quarter of them labels) nested 1, 4
// and 16 deep, measured side by side in one run. Prints, as counters of BM_FrameRatios, for whole
// frames (component updates, fixed steps, layouts, draw list) and, prefixed ui_, for the UI's
// part alone (layouts and draw list):
//   budget_pct_1000    a 1,000-object frame (depth 4, nothing changed) in % of the 33 ms budget
//   changed_pct_1000   the same with every object changed (moved, renamed, tinted before the clock
//                      starts: the frame is timed, not the game code that made the changes)
//   count_5000_1000    5,000 over 1,000 objects, every object changed, depth 4 (linear: about 5)
//   depth_16_1         depth 16 over depth 1, 1,000 objects, every object changed
//   depth_16_1_still   the same with nothing changed
//   still_over_changed a frame where nothing changed over one where everything did (1,000, depth 4)
// Each figure is the lowest median over a few rounds, so other work on the machine counts less.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;

constexpr double kBudgetSeconds = 1.0 / 30;

// count objects in chains of `depth` nested objects under the common layer; every fourth is a label.
struct Ui {
  GameObject* holder = nullptr;
  std::vector<GameObject*> objects;
  std::vector<Text*> labels;
  std::vector<Image*> images;
  bool flip = false;

  Ui(engine::testing::Harness& h, int count, int depth) {
    holder = h.app().scene().Create("Bench", h.app().Service<engine::UiRoot>().common());
    GameObject* parent = holder;
    for (int i = 0; i < count; ++i) {
      if (i % depth == 0) parent = holder;
      GameObject* o = h.app().scene().Create("Item" + std::to_string(i), parent);
      o->transform().sizeDelta = {120, 40};
      o->transform().anchoredPosition = {static_cast<float>(i % 13), static_cast<float>(i % 7)};
      if (i % 4 == 0) {
        Text* t = o->AddComponent<Text>();
        t->fontSize = 20;
        t->SetText("第" + std::to_string(i) + "项 item");
        labels.push_back(t);
      } else {
        images.push_back(o->AddComponent<Image>());
      }
      objects.push_back(o);
      parent = o;
    }
  }
  // Moves every object, renames every label and tints every image.
  void ChangeAll() {
    flip = !flip;
    float dx = flip ? 1.0f : -1.0f;
    for (GameObject* o : objects) o->transform().anchoredPosition.x += dx;
    for (Text* t : labels) t->SetText(flip ? "改变了 changed" : "第二次 again");
    for (Image* img : images) img->color = flip ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
  }
};

// A whole headless frame (uiOnly false) or the UI's part of it: layouts and the draw list.
double MedianFrameSeconds(engine::testing::Harness& h, Ui& ui, bool change, bool uiOnly, int frames) {
  std::vector<double> times;
  auto& root = h.app().Service<engine::UiRoot>();
  for (int i = 0; i < frames; ++i) {
    if (change) ui.ChangeAll();  // the game's work, not the frame's: outside the timing
    auto t0 = std::chrono::steady_clock::now();
    if (uiOnly)
      root.Rebuild();
    else
      h.Step();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
  return times[frames / 2];
}

struct Figures {
  double still = 1e9, changed = 1e9;
};
using Table = std::map<std::pair<int, int>, Figures>;  // by (count, depth)

void Report(benchmark::State& state, const std::string& prefix, Table& figures) {
  auto& c = state.counters;
  const Figures& base = figures[{1000, 4}];
  c[prefix + "budget_pct_1000"] = 100 * base.still / kBudgetSeconds;
  c[prefix + "changed_pct_1000"] = 100 * base.changed / kBudgetSeconds;
  c[prefix + "count_5000_1000"] = figures[{5000, 4}].changed / base.changed;
  c[prefix + "count_5000_1000_still"] = figures[{5000, 4}].still / base.still;
  c[prefix + "depth_16_1"] = figures[{1000, 16}].changed / figures[{1000, 1}].changed;
  c[prefix + "depth_16_1_still"] = figures[{1000, 16}].still / figures[{1000, 1}].still;
  c[prefix + "still_over_changed"] = base.still / base.changed;
  for (auto& [key, f] : figures) {
    std::string name = std::to_string(key.first) + "x" + std::to_string(key.second);
    c[prefix + "us_still_" + name] = f.still * 1e6;
    c[prefix + "us_changed_" + name] = f.changed * 1e6;
  }
}

void BM_FrameRatios(benchmark::State& state) {
  Table frame, ui;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round)
      for (int count : {100, 1000, 5000})
        for (int depth : {1, 4, 16}) {
          engine::testing::Harness h;
          Ui objects(h, count, depth);
          for (int i = 0; i < 4; ++i) {  // glyphs into the atlas, meshes built
            objects.ChangeAll();
            h.Step();
          }
          h.Step();
          int frames = count >= 5000 ? 15 : 41;
          for (bool uiOnly : {false, true}) {
            Figures& f = (uiOnly ? ui : frame)[{count, depth}];
            f.still = std::min(f.still, MedianFrameSeconds(h, objects, false, uiOnly, frames));
            f.changed = std::min(f.changed, MedianFrameSeconds(h, objects, true, uiOnly, frames));
          }
        }
  }
  Report(state, "", frame);
  Report(state, "ui_", ui);
}
BENCHMARK(BM_FrameRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
