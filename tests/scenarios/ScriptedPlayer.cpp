/*
 * Drives a running game by tapping its widgets until a condition holds. PlayUntil loops in steps
 * of kThink: PlayOnce runs the rule of the topmost screen, AwaitAnswers gives network requests
 * time to finish, then the game clock moves on. The tap helpers look widgets up by name and record
 * the taps that worked. When a limit is passed or a screen has no rule, StuckReport turns that
 * record and the open screens into the text of why_.
 */
#include "tests/scenarios/ScriptedPlayer.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "core/rules/ToolsUtil.h"
#include "engine/net/Network.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"

namespace Veltric::testing {

namespace {

constexpr double kThink = 0.2;        // game seconds between two actions
constexpr double kPatience = 60.0;    // game seconds without an action before the run counts as stuck
constexpr double kTurnPatience = 900.0;  // game seconds in one turn before it counts as going round
constexpr size_t kRecent = 12;

// An object without a Selectable passes as long as it is active, so plain images can be targets
// too.
bool Usable(engine::GameObject* object) {
  if (!object || !object->activeInHierarchy() || object->destroyPending()) return false;
  auto* button = object->GetComponent<engine::Selectable>();
  return !button || button->IsInteractable();
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::testing::Harness& h, engine::testing::UiDriver& ui) : h_(h), ui_(ui) {
  AddRules();
}

std::vector<std::string> ScriptedPlayer::OpenScreens() const {
  std::vector<std::string> out;
  auto& root = h_.app().Service<engine::UiRoot>();
  for (engine::GameObject* layer : {root.pop(), root.common()}) {
    if (!layer) continue;
    // Last child first, as later siblings count as lying on top. The test comes before the
    // decrement, so the unsigned index visits 1, 0 for two children and nothing for an empty
    // layer.
    for (size_t i = layer->childCount(); i-- > 0;) {
      engine::GameObject* screen = layer->child(i);
      if (screen->activeInHierarchy() && !screen->destroyPending()) out.push_back(layer->name() + "/" + screen->name());
    }
  }
  return out;
}

engine::GameObject* ScriptedPlayer::FindUsable(engine::GameObject* under, const std::string& name) {
  if (!under->activeInHierarchy() || under->destroyPending()) return nullptr;
  // A match that is not usable does not end the search: its children and then its siblings are
  // still tried, depth first.
  if (under->name() == name && Usable(under)) return under;
  for (size_t i = 0; i < under->childCount(); ++i)
    if (engine::GameObject* found = FindUsable(under->child(i), name)) return found;
  return nullptr;
}

engine::GameObject* ScriptedPlayer::Named(const std::string& screen, const std::string& name) const {
  engine::GameObject* root = h_.app().scene().Find("UIRoot/" + screen);
  return root ? FindUsable(root, name) : nullptr;
}

bool ScriptedPlayer::Tap(const std::string& screen, const std::string& name) { return TapObject(Named(screen, name)); }

bool ScriptedPlayer::TapObject(engine::GameObject* target) {
  if (!target || !ui_.Tap(target->Path())) return false;
  ++counts_.taps;
  recent_.push_back(target->Path());
  if (recent_.size() > kRecent) recent_.erase(recent_.begin());
  return true;
}

bool ScriptedPlayer::TapFirst(const std::string& screen, const std::vector<std::string>& names) {
  // any_of stops at the first tap that works, so names go in order of preference and at most one
  // is tapped.
  return std::ranges::any_of(names, [&](const std::string& n) { return Tap(screen, n); });
}

bool ScriptedPlayer::PlayOnce() {
  // Both paths through the body return on the first pass, so a lower screen is not played while
  // another covers it.
  for (const std::string& screen : OpenScreens()) {
    auto rule = std::ranges::find(rules_, screen, &Rule::screen);
    if (rule == rules_.end()) {
      why_ = StuckReport(screen);
      // Separates this false from that of a known screen with nothing to do yet, which PlayUntil
      // puts up with for kPatience.
      unknownOnTop_ = true;
      return false;
    }
    if (std::ranges::find(seen_, screen) == seen_.end()) seen_.push_back(screen);
    // Pop-ups come and go over a screen without starting it over.
    const bool popUp = screen.starts_with("Pop/");
    engine::GameObject* object = h_.app().scene().Find("UIRoot/" + screen);
    // Compares objects, not names, so a screen that is closed and built anew starts its count
    // again.
    if (!popUp && object != top_) top_ = object, actionsOnTop_ = 0;
    if (beforeEach) beforeEach(screen);
    const bool acted = rule->play();
    if (acted && !popUp) ++actionsOnTop_;
    return acted;
  }
  why_ = "no screen open";
  return false;
}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, double budgetSeconds) {
  double spent = 0, idle = 0, inTurn = 0;
  int turn = -1;
  while (!done()) {
    const int now = TurnNow();
    // Time before a role exists counts as turn 0, so the 900 s limit, about 4500 steps of 0.2 s,
    // covers those screens as well.
    inTurn = now == turn ? inTurn + kThink : 0;
    turn = now;
    if (inTurn > kTurnPatience) {
      why_ = "turn " + std::to_string(turn) + " does not end; open: " + StuckReport("");
      return false;
    }
    if (spent > budgetSeconds) {
      why_ = "out of time; open: " + StuckReport("");
      return false;
    }
    if (h_.app().quitRequested()) {
      why_ = "the game quit";
      return done();
    }
    why_.clear();
    unknownOnTop_ = false;
    const bool acted = PlayOnce();
    if (unknownOnTop_) return false;
    // Any action resets the wait, so it takes about 300 idle steps in a row to give up.
    idle = acted ? 0 : idle + kThink;
    if (idle > kPatience) {
      why_ = "nothing to do for a minute; open: " + StuckReport("");
      return false;
    }
    AwaitAnswers();
    h_.RunFor(kThink);
    spent += kThink;
  }
  return true;
}

void ScriptedPlayer::AwaitAnswers() {
  engine::HttpClient& client = h_.app().Service<engine::Network>().client();
  // Measured in real time, since the game clock stands still here. After ten seconds the run goes
  // on even with requests pending.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (client.PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int ScriptedPlayer::TurnNow() const {
  if (!ToolsUtil::ISExistFile(1)) return 0;
  const std::shared_ptr<const RoleInfo> role = ToolsUtil::SharedRole();  // read, not copied
  return role ? role->CurrentTurn : 0;
}

std::string ScriptedPlayer::StuckReport(const std::string& screen) const {
  std::ostringstream out;
  out << "\n  last taps:";
  for (const std::string& tap : recent_) out << "\n    " << tap;
  out << "\n  open: ";
  if (!screen.empty()) out << "no rule for " << screen << "; ";
  const std::vector<std::string> open = OpenScreens();
  for (const std::string& name : open) out << name << " ";
  // A screen passed in wins, then the topmost open one; with neither, the button list is left out.
  const std::string top = !screen.empty() ? screen : open.empty() ? "" : open.front();
  if (!top.empty()) {
    out << "\n  its usable buttons:";
    std::vector<engine::Selectable*> buttons;
    if (engine::GameObject* object = h_.app().scene().Find("UIRoot/" + top)) {
      object->GetComponentsInChildren(buttons);
      for (engine::Selectable* b : buttons)
        if (b->IsInteractable()) out << "\n    " << b->gameObject()->Path();
    }
  }
  return out.str();
}

}  // namespace Veltric::testing
