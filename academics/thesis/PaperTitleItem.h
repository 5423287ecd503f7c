#pragma once

#include "core/tables/StudyRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric {

// A title card of the proposal, coloured by its type; a tap selects it. A card without a
// title is hidden by its panel and ignores taps.
class PaperTitleItem : public engine::Component {
 public:
  int index = 0;
  bool isSel = false;
  const PaperTitle* paperData = nullptr;

  void Init(const PaperTitle& title);
  // Shows or hides the mark; a selection tells the panel (EventPaperTitleSeld).
  void SetSel(bool sel);
  void OnClickSel();

 protected:
  void Awake() override { Wire(); }

 private:
  bool wired_ = false;
  engine::Text* TxtTitle = nullptr;
  engine::GameObject* GoSel = nullptr;
  engine::Image* SprImage = nullptr;

  void Wire();
};

}  // namespace Veltric
