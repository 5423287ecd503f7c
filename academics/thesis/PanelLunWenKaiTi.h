#pragma once

#include <array>
#include <string_view>

#include "academics/thesis/ProposalRules.h"
#include "core/state/EventsAcademics.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

class PaperTitleItem;

struct PanelLunWenKaiTiData {};

// The thesis proposal: nine title cards of the player's college, two layouts of three slots
// that take cards of given colours, the targets they add up to, free and video redraws, and
// the confirmation that saves the thesis and hands the turn back.
class PanelLunWenKaiTi : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLunWenKaiTi;
  static constexpr int kCards = 9;
  static constexpr int kFreeRefreshes = 3;
  static constexpr int kDoneEvent = 12043;

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;

 private:
  // Slot n (1 to 6): its add and delete buttons, the type it takes, its display and text.
  struct Slot {
    engine::Button* add = nullptr;
    engine::Button* del = nullptr;
    int type = 0;
    engine::GameObject* display = nullptr;
    engine::Text* text = nullptr;
    const PaperTitle* title = nullptr;
    int cardIndex = -1;
  };

  int style = 1;
  std::array<PaperTitleItem*, kCards> paperTitleList{};
  std::array<Slot, 6> slots_{};
  const PaperTitle* currentSel = nullptr;
  int currentSelIndex = -1;
  ProposalTotals totals_;
  int ruleStepIndex = 1;

  engine::GameObject *GoTitle1 = nullptr, *GoTitle2 = nullptr, *GoLeftSel = nullptr, *GoRightSel = nullptr;
  engine::Text *TxtTitleD = nullptr, *TxtYuanXi = nullptr, *TxtChaC = nullptr, *TxtTitleDesc = nullptr;
  engine::Text *TxtLWenLD = nullptr, *TxtLWenLJ = nullptr, *TxtLWenLZ = nullptr, *TxtLWenChaC = nullptr;
  engine::Text *TxtLWenDesc = nullptr, *TxtLWenPJ = nullptr, *TxtLeafCount = nullptr;
  engine::ScrollRect* ScorLZXQ = nullptr;
  engine::GameObject *BtnDisFressh = nullptr, *GoRule = nullptr;
  std::array<engine::GameObject*, 3> rulePages_{};

  void BindWidgets();
  void WireButtons();
  void RandomTitle();
  void OnTitleSelected(const EventPaperTitleSeld& e);
  void SetStyle(int s);
  // Slots 1 to 3 belong to layout 1, 4 to 6 to layout 2.
  Slot& SlotOf(int n) { return slots_[n - 1]; }
  int FirstSlotOfStyle() const { return style == 2 ? 4 : 1; }
  void OnClickAdd(int n);
  void OnClickDel(int n);
  void UpdateRightTotal(bool recompute);
  void ResetAll();
  void ClearSelection();
  void OnClickFresh();
  void OnClickVideo();
  void OnClickDone();
  void ActionOk();
  void RuleStep();
  int FreeCount() const;
};

}  // namespace Veltric
