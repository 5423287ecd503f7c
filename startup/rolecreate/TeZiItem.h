#pragma once

#include <string>

#include "core/tables/TraitRecords.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One talent card of role creation: the talent's name over a frame of its rarity, a lock
// overlay, the selection mark, and a short reveal before the name shows. Tapping it sends
// EventTeZiItemSelect with its index.
class TeZiItem : public engine::Component {
 public:
  static constexpr double kRevealSeconds = 0.5;
  static constexpr const char* kRevealSpine = "Animation/Spines/TeZiReveal";

  int mIndex = 0;
  bool isLock = false;
  std::string info;
  std::string name;
  int teZiId = -1;

  // Finds the card's widgets, hides the marks and wires the tap; the page calls it once.
  void Setup(int index);
  void InitInfo(int index, const TalentData& talent);
  void SetLock(bool locked);
  void SetSelected(bool selected);

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TeZiItem>(*this); }

 private:
  engine::Text* TxtValue = nullptr;
  engine::GameObject* GoColorZs = nullptr;
  engine::GameObject* GoColorYellow = nullptr;
  engine::GameObject* GoColorBlack = nullptr;
  engine::GameObject* GoSelect = nullptr;
  engine::GameObject* GoSpine = nullptr;
  engine::CoroutineHandle corShow;

  engine::Coroutine Reveal();
};

}  // namespace Veltric
