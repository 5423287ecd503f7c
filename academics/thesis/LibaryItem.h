#pragma once

#include "academics/thesis/MaterialCardView.h"
#include "academics/thesis/ThesisMaterialRecords.h"
#include "engine/scene/Component.h"

namespace Veltric {

// A row of the material list: its material's card and a highlight; a tap selects it.
class LibaryItem : public engine::Component {
 public:
  MatChaLunData curData;
  int Index = 0;

  void Init(const MatChaLunData& material);
  void OnClickSel();
  // Shows or hides the highlight; sends the selection when send is true.
  void SetSel(bool show, bool send);

 protected:
  void Awake() override { Wire(); }

 private:
  bool wired_ = false;
  MaterialCardView card_;
  engine::GameObject* GoSel = nullptr;

  void Wire();
};

// The study room's row: the same as the library's.
class ZiXiRoomItem : public LibaryItem {};

}  // namespace Veltric
