#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "academics/thesis/MaterialCardView.h"
#include "academics/thesis/MaterialDetailView.h"
#include "academics/thesis/MaterialList.h"
#include "academics/thesis/ThesisProgress.h"
#include "academics/thesis/ThesisWriting.h"
#include "core/state/EventsAcademics.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelZiXiRoomData {};

// The study room: the material store as a list, organising (three materials merged into one of
// a higher grade) and writing (materials placed into the thesis's ten paragraphs), three actions
// a visit shared by both. Its work is saved when it closes and restored when it opens; the
// thesis totals it saves are what the rules engine and the graduation report grade.
class PanelZiXiRoom : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelZiXiRoom;
  static constexpr int kActions = 3;

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnBeforeDestroy() override;

 private:
  struct MergeSlot {
    engine::GameObject* circle = nullptr;
    MaterialCardView view;
    std::optional<MatChaLunData> material;
  };
  struct WritingSlotView {
    engine::GameObject* circle = nullptr;
    MaterialCardView view;
  };

  int style = 1;
  int lingPai = kActions;
  int maxLibCount = 10;
  MaterialList list_;
  std::optional<MatChaLunData> selData;
  int curentIndex = -1;
  std::array<MergeSlot, 3> merge_{};
  std::optional<MatChaLunData> heChengData;
  int ruleStepIndex = 1;
  MatChaLunDataAllAdd writing_;
  ThesisTotals totals_;
  int curAddIndex = 0;
  bool saved_ = false;

  engine::GameObject *GoZiLiao = nullptr, *GoLunWen = nullptr, *GoLeftSel = nullptr, *GoRightSel = nullptr;
  engine::GameObject *GoAward = nullptr, *GoAniBg = nullptr, *GoRule = nullptr, *bottomNode = nullptr;
  MaterialCardView award_;
  MaterialDetailView detail_;
  engine::Text* TxtLingPai = nullptr;
  engine::Image* SprFill = nullptr;
  engine::Text* TxtFillDesc = nullptr;
  std::array<engine::GameObject*, 5> rulePages_{};
  std::array<WritingSlotView, ThesisWriting::kSlots> slotViews_{};
  engine::Image *SprFillPro = nullptr, *SprCCFillPro = nullptr, *SprCYFillPro = nullptr, *SprWSFillPro = nullptr,
                *SprXFFillPro = nullptr;
  engine::Text *TxtPro = nullptr, *TxtCCPro = nullptr, *TxtCYPro = nullptr, *TxtWSPro = nullptr, *TxtXFPro = nullptr;
  ThesisProgress organising_, writingSequence_;

  // Opening, tabs, list and selection (PanelZiXiRoom.cpp).
  void BindWidgets();
  void WireButtons();
  void ShowTab(int tab);
  void ShowActions();
  void OnItemSelected(const EventLibaryItemSel& e);
  void RemoveSelectedRow();
  void OnClickDelete();
  void RuleStep();
  void SaveRoom();
  void OnClickClose();
  void Ask(const std::string& text, std::function<void()> ok);

  // Organising.
  void ShowMergeSlot(int n);
  void OnClickMergeAdd(int n);
  void OnClickMergeDel(int n);
  void OnClickOrganise();
  void Organised();
  void OnClickAward();

  // Writing (PanelZiXiRoomWriting.cpp).
  void BindWriting();
  void ClearWriting();
  void RestoreWriting();
  void ShowWritingSlot(int s);
  void OnClickWriteAdd(int s);
  void Place(int s);
  void Written();
  void OnClickWriteDel(int s);
  void UpdateTotals();
};

}  // namespace Veltric
