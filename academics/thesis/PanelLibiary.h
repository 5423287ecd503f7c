#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "academics/thesis/MaterialCardView.h"
#include "academics/thesis/MaterialDetailView.h"
#include "academics/thesis/MaterialList.h"
#include "academics/thesis/ThesisProgress.h"
#include "core/state/EventsAcademics.h"
#include "core/ui/PanelConf.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelLibiaryData {};

// The library: three searches a visit, each drawing three material cards (a precise search by
// video draws the advanced ones); fetching puts the cards into the capped material store, whose
// rows can be browsed and deleted. The store is saved when the library closes.
class PanelLibiary : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLibiary;
  static constexpr int kSearches = 3;

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnBeforeDestroy() override;

 private:
  struct Card {
    engine::Button* button = nullptr;
    MaterialCardView view;
    engine::GameObject* frame = nullptr;
    engine::GameObject* line = nullptr;
  };

  int XingDongLis = kSearches;
  int maxLibCount = 10;
  std::vector<MatChaLunData> matchData;
  MaterialList list_;
  std::optional<MatChaLunData> selData;
  int curentIndex = -1;
  bool selIsCard_ = false;
  int ruleStepIndex = 1;
  bool saved_ = false;

  std::array<Card, 3> cards_{};
  MaterialDetailView detail_;
  engine::GameObject *bottomNode = nullptr, *BtnDelSelZl = nullptr, *GoAniBg = nullptr, *GoRule = nullptr;
  engine::Text* TxtLingPai = nullptr;
  engine::Image* SprFill = nullptr;
  engine::Text* TxtFillDesc = nullptr;
  std::array<engine::GameObject*, 3> rulePages_{};
  engine::CoroutineHandle reveal_;
  ThesisProgress fetch_;

  void BindWidgets();
  void WireButtons();
  void ShowSearches();
  void OnClickSearch();
  void OnClickPrecise();
  void Searched(bool precise);
  void ClearCards();
  void ShowCards();
  engine::Coroutine Reveal();
  void OnClickCard(int n);
  void OnItemSelected(const EventLibaryItemSel& e);
  void OnClickFetch();
  void Fetched();
  void OnClickDelete();
  void RuleStep();
  void SaveStore();
  void OnClickClose();
};

}  // namespace Veltric
