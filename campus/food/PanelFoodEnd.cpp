/*
 * Shows what a meal changes and applies it at the same time. OpenForDish passes the dish's table
 * row as the panel's open data; OnInit takes it back out and fills the panel. For each reward cell
 * the matching attribute row shows the old value, the gain and the sum, and the gain is added to
 * the role. Everything is granted during opening, so the done button merely closes.
 */
#include "campus/food/PanelFoodEnd.h"

#include "campus/food/FoodOrder.h"
#include "core/rules/ToolsUtil.h"
#include "core/rules/VariableElement.h"
#include "core/state/EventsStory.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

// Ties a reward id to the role attribute it raises. The position in kRows decides which Att row
// shows it, so reordering entries moves values under other widgets.
struct AttRow {
  int id;
  int RoleInfo::*field;
};

// Att1 to Att8.
constexpr AttRow kRows[] = {{15, &RoleInfo::KnowLedge},    {14, &RoleInfo::Expression}, {17, &RoleInfo::Memorization},
                            {16, &RoleInfo::Logic},        {13, &RoleInfo::Emotion},    {10, &RoleInfo::XingXiangVal},
                            {11, &RoleInfo::QingShangVal}, {12, &RoleInfo::MingWangVal}};

}  // namespace

// Returns false, after logging, when the dish has no row or the panel can't be opened; no reward
// is applied by this class in the first case.
bool PanelFoodEnd::OpenForDish(int dishId) {
  const FoodDetailData* dish = FoodOrder::getDetailById(dishId);
  if (!dish) {
    engine::Log::Error("meal result: dish ", dishId, " has no row");
    return false;
  }
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelFoodEnd>(PanelFoodEndData{*dish},
                                                                                          engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("meal result: ", opened.error());
  return static_cast<bool>(opened);
}

void PanelFoodEnd::OnInit() {
  // The pointer form of any_cast gives null on a missing or different type instead of throwing,
  // and the panel then falls back to empty data.
  const auto* given = std::any_cast<PanelFoodEndData>(&openData());
  data_ = given ? *given : PanelFoodEndData{};
  Bind<engine::Button>("BtnDone")->onClick.AddListener([this] { OnClickClose(); });
  // All eight rows start hidden; only those a reward cell names are shown again.
  for (int row = 1; row <= 8; ++row) BindObject("Att" + std::to_string(row))->SetActive(false);
  InItUIMessage();
}

void PanelFoodEnd::InItUIMessage() {
  // The values before the meal, from one load.
  const RoleInfo before = ToolsUtil::LoadRole();
  auto& bus = engine::App::Current().bus();
  const auto rewards = VariableElement::ParseEffectCell(data_.foodDetail.reward);
  if (!rewards) engine::Log::Error("meal result: ", rewards.error());
  if (rewards && !rewards->empty()) {
    for (const VariableElement& cell : *rewards) {
      for (int row = 0; row < 8; ++row) {
        // With Logic at 40, a cell of id 16 and amount 5 matches the fourth entry, so Att4 shows
        // 40, a gain of 5 and 45.
        if (kRows[row].id != cell.id) continue;
        const std::string n = std::to_string(row + 1);
        const int current = before.*kRows[row].field;
        BindObject("Att" + n)->SetActive(true);
        Bind<engine::Text>("TxtAtt" + n + "CurVal")->SetText(engine::text::FormatInt(current));
        Bind<engine::Text>("TxtAtt" + n + "Add")->SetText("+" + engine::text::FormatFloat(cell.amount));
        Bind<engine::Text>("TxtAtt" + n + "EndVal")
            ->SetText(engine::text::FormatFloat(cell.amount + static_cast<float>(current)));
      }
      // Stands outside the row search, so a cell whose id has no row is still applied, just not
      // shown.
      ToolsUtil::AddPropReward(cell.id, cell.amount);
    }
    bus.Send(EventRoleInfoChange{});
  }
  // The effect cell is applied separately from the rewards and gets no row here. Listeners are
  // told only if applying it succeeded.
  if (!VariableElement::IsEmptyCell(data_.foodDetail.effect) && ToolsUtil::AddPropRewards(data_.foodDetail.effect).ok())
    bus.Send(EventRoleInfoChange{});
}

void PanelFoodEnd::OnClickClose() {
  ToolsUtil::PlayClickSound();
  Close();
}

}  // namespace Veltric
