#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "academics/selfstudy/PanelSelfStudy.h"
#include "engine/testing/UiDriver.h"

namespace Veltric::testing {

// Plays the self-study as a player would: turns each lane's wheel (by its button) to the lowest
// item falling in that lane. `game` is the layout path of the panel, ending in "/".
inline void AimWheels(engine::testing::UiDriver& ui, engine::testing::Harness& h, const std::string& game) {
  engine::GameObject* content = h.Find(game + "TransConten");
  const auto* panel = h.Find(game.substr(0, game.size() - 1))->GetComponent<PanelSelfStudy>();
  std::map<int, LittleGameButtle*> lowest;
  for (size_t i = 0; i < content->childCount(); ++i) {
    engine::GameObject* go = content->child(i);
    if (!go->activeSelf()) continue;
    auto* p = go->GetComponent<LittleGameButtle>();
    if (!lowest.count(p->lineIndex) ||
        go->transform().localPosition().y < lowest[p->lineIndex]->gameObject()->transform().localPosition().y)
      lowest[p->lineIndex] = p;
  }
  for (auto [lane, p] : lowest) {
    const std::string n = std::to_string(lane + 1);
    for (int turns = 0; turns < 6 && !panel->rules().Matches(lane, p->GetColcorIndex(), p->Shape); ++turns)
      ASSERT_TRUE(ui.Tap(game + "Wheels/Wheel" + n + "/BtnLeft" + n));
  }
}

}  // namespace Veltric::testing
