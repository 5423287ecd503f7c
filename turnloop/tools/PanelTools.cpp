/*
 * Wires each button of the test panel to a direct edit of saved data. Every edit loads the stored
 * value, changes it and saves it back, so the panel keeps no copy of its own. Typed fields are
 * parsed first, and input that is not a number ends the handler before anything is saved or
 * closed.
 */
#include "turnloop/tools/PanelTools.h"

#include <algorithm>
#include <vector>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/text/Numbers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// Adding and removing an event treat these two saved lists alike, so a key added here is covered
// by both.
constexpr const char* kDoneLists[] = {K::save_keyEventAllDone, K::save_keyHaveDoneStage};
// Both ends are accepted: 1001 and 1999 pass, 1000 and 2000 are refused.
constexpr int kFirstNpcAffection = 1001, kLastNpcAffection = 1999;

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
struct AddButton {
  const char* name;
  void (*change)(RoleInfo&);
};

// The "add" buttons: no cap, as a tester wants to push past the game's limits.
const AddButton kAddButtons[] = {
    {"BtnAddMoney", [](RoleInfo& r) { r.Coins = SaturatingAdd(r.Coins, 2000); }},
    {"BtnAddQingGan", [](RoleInfo& r) { r.Emotion = SaturatingAdd(r.Emotion, 10); }},
    {"BtnAddBiaoDa", [](RoleInfo& r) { r.Expression = SaturatingAdd(r.Expression, 10); }},
    {"BtnAddLuoJi", [](RoleInfo& r) { r.Logic = SaturatingAdd(r.Logic, 10); }},
    {"BtnAddZhiShi", [](RoleInfo& r) { r.KnowLedge = SaturatingAdd(r.KnowLedge, 10); }},
    {"BtnAddJiYi", [](RoleInfo& r) { r.Memorization = SaturatingAdd(r.Memorization, 10); }},
    {"BtnAddMingWang", [](RoleInfo& r) { r.MingWangVal = SaturatingAdd(r.MingWangVal, 10); }},
    {"BtnAddQingShang", [](RoleInfo& r) { r.QingShangVal = SaturatingAdd(r.QingShangVal, 10); }},
    {"BtnAddXingXinag", [](RoleInfo& r) { r.XingXiangVal = SaturatingAdd(r.XingXiangVal, 10); }},
};

}  // namespace

// The listeners capture the panel itself, not the local helper, which is gone once this returns.
void PanelTools::OnInit() {
  auto click = [this](const char* name, std::function<void()> fn) { Bind<engine::Button>(name)->onClick.AddListener(std::move(fn)); };
  for (const AddButton& b : kAddButtons) click(b.name, [this, change = b.change] { AddToRole(change); });
  // Action points skip AddToRole because their display is told through a UI message instead of the
  // role event.
  click("BtnAddXingDong", [] {
    RoleInfo role = ToolsUtil::LoadRole();
    role.LingPai = SaturatingAdd(role.LingPai, 10);
    ToolsUtil::SaveRole(role);
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateLingPaiUI);
  });
  click("BtnWuWeiAlll", [this] {
    // This sets the five attributes instead of adding to them, so a value of 1200 drops to 1000.
    AddToRole([](RoleInfo& r) { r.Emotion = r.Expression = r.KnowLedge = r.Logic = r.Memorization = 1000; });
    Toast(kSuccess);
  });
  click("BtnTurn", [this] { OnClickTurn(); });
  click("BtnAddEvent", [this] { OnClickAddEvent(); });
  click("BtnRemoveEvent", [this] { OnClickRemoveEvent(); });
  click("BtnAddHaoGanDu", [this] { OnClickAddHaoGanDu(); });
  click("BtnClose", [this] { Close(); });
}

std::optional<int> PanelTools::Typed(const char* field) {
  return engine::text::ParseInt(Bind<engine::InputField>(field)->text());
}

// The role is saved before the event is sent, so a listener that loads it again gets the changed
// values.
void PanelTools::AddToRole(void (*change)(RoleInfo&)) {
  RoleInfo role = ToolsUtil::LoadRole();
  change(role);
  ToolsUtil::SaveRole(role);
  engine::App::Current().bus().Send(EventRoleInfoChange{});
}

void PanelTools::Toast(const std::string& text) { ToolsUtil::ShowLowTip(text, 1); }

// Out-of-range input is pulled to the nearest limit, not refused: 0 stays 0, and MaxTurnEnd + 5
// becomes MaxTurnEnd.
void PanelTools::OnClickTurn() {
  const std::optional<int> turn = Typed("InPutNum");
  if (!turn) return;
  RoleInfo role = ToolsUtil::LoadRole();
  // A turn outside the run would break the calendar and never reach graduation.
  role.CurrentTurn = std::clamp(*turn, 0, ConstValue::MaxTurnEnd);
  ToolsUtil::SaveRole(role);
  Close();
  Toast("修改成功，下个事件检测生效");
}

// Each list is checked separately, so an id found in only one is still added to the other. An id
// already in both changes nothing and still shows success.
void PanelTools::OnClickAddEvent() {
  const std::optional<int> id = Typed("InPutNumAdd");
  if (!id) return;
  for (const char* key : kDoneLists) {
    auto list = ToolsUtil::LoadDataOr<std::vector<int>>(key, {});
    if (std::ranges::find(list, *id) != list.end()) continue;
    list.push_back(*id);
    ToolsUtil::SaveData(key, list);
  }
  Close();
  Toast(kSuccess);
}

void PanelTools::OnClickRemoveEvent() {
  const std::optional<int> id = Typed("InPutNumReduce");
  if (!id) return;
  bool removed = false;
  for (const char* key : kDoneLists) {
    auto list = ToolsUtil::LoadDataOr<std::vector<int>>(key, {});
    auto it = std::ranges::find(list, *id);
    if (it == list.end()) continue;
    // Only the first match goes: removing 5 from {5, 7, 5} leaves {7, 5}.
    list.erase(it);
    ToolsUtil::SaveData(key, list);
    removed = true;
  }
  Close();
  Toast(removed ? kSuccess : kInvalid);
}

// Both fields must parse before the id range is tested. The panel stays open afterwards, so
// several roles can be changed in a row.
void PanelTools::OnClickAddHaoGanDu() {
  const std::optional<int> id = Typed("InPutRoleId");
  const std::optional<int> amount = Typed("InPutVal");
  if (!id || !amount) return;
  if (*id < kFirstNpcAffection || *id > kLastNpcAffection) return Toast(kInvalid);
  ToolsUtil::CheckHaoGanDu(*id, *amount);
  Toast("添加成功");
}

}  // namespace Veltric
