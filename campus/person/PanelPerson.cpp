/*
 * Runs the character screen with its three tabs: profile with talents and attributes, the bag with
 * its equipment, and courses with the thesis. OnInit fills the profile and course tabs once from a
 * loaded role; the bag is refreshed each time its tab is chosen. Bag selections arrive as bus
 * events and are kept in currentSelEvent and selectedHolder, which the sell and use buttons then
 * act on. A sale announces the changed role on the bus, and the panel reloads its own copy from
 * that event. Restarting goes through a rewarded video and ends in role creation.
 */
#include "campus/person/PanelPerson.h"

#include <cmath>
#include <cstdlib>

#include "academics/thesis/LunWenData.h"
#include "campus/bag/BagContainer.h"
#include "campus/bag/BagItemHolder.h"
#include "campus/bag/BagManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/tables/CellNumbers.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameEnums.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/rolecreate/PanelRoleCreate.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr size_t kTalentSlots = 10;

std::string ItemKindName(int type) {
  switch (type) {
    case 1: return "消耗品";
    case 2: return "上衣";
    case 3: return "裤子";
    case 4: return "装备";
    case 5: return "帽子";
    default: return "物品";
  }
}

std::string Num(std::int64_t v) { return engine::text::FormatInt(v); }

}  // namespace

// The bar follows a square root, so low values still show: 250 gives sqrt(25) * 0.1 = 0.5, and
// 1000 gives a full 1.0. The value must not be negative, since the root would not be a number.
float PanelPerson::AttributeFill(int value) {
  const float tenth = static_cast<float>(value) / 10.0f;
  return static_cast<float>(std::sqrt(static_cast<double>(tenth)) * 0.1);
}

// The two thesis types order the same three titles differently; any other type gives an empty
// name.
std::string PanelPerson::ThesisName(const LunWenData& t) {
  if (t.type == 1) return t.PData1.title + "和" + t.PData2.title + "--以" + t.PLiZi.title + "为例";
  if (t.type == 2) return t.PData1.title + "--以" + t.PLiZi.title + "为例,论" + t.PData2.title;
  return "";
}

void PanelPerson::OnInit() {
  BindButtons();
  Show("GoTipCourse", false);
  ToolsUtil::SetScaleByScreen(BindObject("bg"));
  engine::Bus& bus = engine::App::Current().bus();
  // Each registration here has its counterpart in OnClose; a new one must be added in both places,
  // or the bus would keep a handler for a closed panel.
  bus.Register(this, &PanelPerson::OnEventShowBagTip);
  bus.Register(this, &PanelPerson::OnFreshBagList);
  bus.Register(this, &PanelPerson::OnEventSetFirstBag);
  bus.Register(this, &PanelPerson::OnEventRoleInfoChange);
  bus.Register(this, &PanelPerson::OnEventButtonDown);
  bus.Register(this, &PanelPerson::OnEventButtonUp);
  Show("GoTip", false);
  // Both views must be bound before the bag tab can be shown, because SetStyle refreshes them
  // through these pointers.
  bagView = Bind<BagContainer>("BagView");
  equipView = Bind<BagContainer>("GoTopBag");

  engine::GameObject* talents = BindObject("GoTianFu");
  tianFu.clear();
  for (size_t i = 0; i < kTalentSlots; ++i) {
    engine::GameObject* slot = talents->Find("Item" + std::to_string(i));
    // A slot that the layout lacks is skipped, so tianFu is a packed list and talents are matched
    // to positions in it, not to the numbers in the names.
    if (!slot) continue;
    slot->SetActive(false);
    tianFu.push_back(slot);
  }
  Show("GoTianTip", false);

  role = ToolsUtil::LoadRole();
  InitProfile();
  InitTalentsAndAttributes();
  InitCourses();
  // Comes last, as it shows one tab and hides the parts of the others that were filled above.
  SetStyle(PanelPersonType::Person);
}

void PanelPerson::OnClose() {
  engine::Bus& bus = engine::App::Current().bus();
  bus.Unregister(this, &PanelPerson::OnEventShowBagTip);
  bus.Unregister(this, &PanelPerson::OnFreshBagList);
  bus.Unregister(this, &PanelPerson::OnEventSetFirstBag);
  bus.Unregister(this, &PanelPerson::OnEventRoleInfoChange);
  bus.Unregister(this, &PanelPerson::OnEventButtonDown);
  bus.Unregister(this, &PanelPerson::OnEventButtonUp);
}

void PanelPerson::BindButtons() {
  auto click = [this](const char* name, std::function<void()> fn) {
    // The handler is moved into the listener, which outlives this helper and the function that
    // contains it.
    Bind<engine::Button>(name)->onClick.AddListener([fn = std::move(fn)] {
      ToolsUtil::PlayClickSound();
      fn();
    });
  };
  click("BtnOnePerson", [this] { SetStyle(PanelPersonType::Person); });
  click("BtnBag", [this] { SetStyle(PanelPersonType::Bag); });
  click("BtnKeCheng", [this] {
    // Without courses the tab stays closed, which matters because InitCourses returns early in
    // that case and leaves its labels and the thesis part unfilled.
    if (ToolsUtil::SharedRole()->CurrentCourse.empty()) ToolsUtil::ShowLowTip(kNoCourses, 1);
    else SetStyle(PanelPersonType::KeCheng);
  });
  click("BtnSellItem", [this] { OnClickSell(); });
  click("BtnUseItem", [this] { OnClickUse(); });
  click("BtnClose", [this] { Close(); });
  click("BtnResetBuild", [this] { OnClickRestart(); });
}

void PanelPerson::InitProfile() {
  Txt("TxtName")->SetText(role.FirstName + role.LastName);
  Txt("TxtMonth")->SetText(Num(role.BirtyMonth));
  Txt("TxtDay")->SetText(Num(role.BirtyDay));
  const auto& blood = ConstValue::BloodStr;
  // The stored number is an index into the names; one outside the list shows an empty text instead
  // of reading past the end.
  Txt("TxtBlood")->SetText(role.BloodType >= 0 && static_cast<size_t>(role.BloodType) < blood.size() ? blood[static_cast<size_t>(role.BloodType)] : "");
  Txt("TxtMaior")->SetText(role.XueYuan);
  Txt("TxtUniversity")->SetText(role.UniversityName + "大学");
  Txt("TxtXingZuo")->SetText(ToolsUtil::GetXingZuoByDate(role.BirtyMonth, role.BirtyDay));
  Txt("TxtQingShang")->SetText(Num(role.QingShangVal));
  Txt("TxtXingXiang")->SetText(Num(role.XingXiangVal));
  Txt("TxtMingWang")->SetText(Num(role.MingWangVal));
  ToolsUtil::SetSprite(Bind<engine::Image>("person"), ConstValue::RoleImageAtlas, "c_0", true);
  ToolsUtil::SetSprite(Bind<engine::Image>("SprFace"), ConstValue::RoleImageFaceAtlas, "c_0_0", true);
}

void PanelPerson::InitTalentsAndAttributes() {
  // Loads the role again, so the talents and attributes shown come from the save and not from an
  // older copy.
  role = ToolsUtil::LoadRole();
  for (size_t i = 0; i < tianFu.size(); ++i) {
    engine::GameObject* slot = tianFu[i];
    auto* button = slot->GetComponent<engine::Button>();
    // This method runs again after every role change; without the removal each run would add
    // another click handler to the same slot.
    if (button) button->onClick.RemoveAllListeners();
    // Null covers both a slot beyond the end of the talent list and an id without a table row;
    // either way the slot is hidden.
    const TalentData* talent = i < role.TeZiList.size() ? ToolsUtil::GetTalentDataById(role.TeZiList[i]) : nullptr;
    slot->SetActive(talent != nullptr);
    if (!talent) continue;
    slot->Find("GoColorZs")->SetActive(talent->rarity == 1);
    slot->Find("GoColorYellow")->SetActive(talent->rarity == 2);
    slot->Find("TxtValue")->GetComponent<engine::Text>()->SetText(talent->name);
    slot->Find("GoSelect")->SetActive(false);
    if (button) button->onClick.AddListener([this, i] { ShowTalent(i); });
  }
  // The order fixes which value goes to which numbered widget: KnowLedge fills TxtAtt1Val and
  // SprFill1, Memorization fills number 5.
  const int values[] = {role.KnowLedge, role.Logic, role.Emotion, role.Expression, role.Memorization};
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k + 1);
    Txt("TxtAtt" + n + "Val")->SetText(Num(values[k]));
    Bind<engine::Image>("SprFill" + n)->fillAmount = AttributeFill(values[k]);
  }
}

// Looks the talent up at click time, so a list that has become shorter since the listener was
// added ends in a return and not in a bad index.
void PanelPerson::ShowTalent(size_t slot) {
  const auto role_ = ToolsUtil::SharedRole();
  if (slot >= role_->TeZiList.size()) return;
  const TalentData* talent = ToolsUtil::GetTalentDataById(role_->TeZiList[slot]);
  if (!talent) return;
  Txt("TxtTianTip")->SetText(talent->info);
  Show("GoTianTip", true);
  // Marks the clicked slot and clears the others, so one talent at most is highlighted.
  for (size_t i = 0; i < tianFu.size(); ++i) tianFu[i]->Find("GoSelect")->SetActive(i == slot);
}

void PanelPerson::InitCourses() {
  if (role.CurrentCourse.empty()) return;
  // The layout is addressed with numbers 1 to 3, so the first three courses are shown and further
  // ones are left out.
  for (size_t k = 0; k < 3 && k < role.CurrentCourse.size(); ++k) {
    const CoursePro& c = role.CurrentCourse[k];
    const std::string n = std::to_string(k + 1);
    Txt("TextShuLian" + n)->SetText("熟练度:" + Num(c.CourseProgress));
    // Progress is measured against 1000: 250 fills a quarter of the bar.
    Bind<engine::Image>("SprCourseFill" + n)->fillAmount = static_cast<float>(c.CourseProgress) / 1000.0f;
    if (const CourseElectiveData* d = ToolsUtil::GetCourseDataById(c.CourseId)) {
      Txt("TextCourseNam" + n)->SetText(d->shortName);
      ToolsUtil::SetSprite(Bind<engine::Image>("SprCour" + n), ConstValue::ClassIcon, d->CourseImage, false);
    }
  }
  InitThesis();
}

// The thesis part is open when a title has been saved and CurrentXueQi is at least 4. The early
// return keeps LoadData from being called for a title that does not exist; the progress values
// default to 0.
void PanelPerson::InitThesis() {
  Show("GoTopLock", false);
  const bool open = ToolsUtil::IsExist(K::save_keyLunWenTitleData) && role.CurrentXueQi >= 4;
  Show("GoLunWen", open);
  Show("GoBomLock", !open);
  if (!open) return;
  const LunWenData t = ToolsUtil::LoadData<LunWenData>(K::save_keyLunWenTitleData);
  Txt("TxtLunName")->SetText(ThesisName(t));
  auto pro = [](const char* key) { return ToolsUtil::LoadDataOr<int>(key, 0); };
  const float chaChong = ToolsUtil::LoadDataOr<float>(K::save_keyLunChaChongPro, 0.0f);
  // Each line pairs the progress stored under its own key with the target held in the thesis data,
  // such as 3/8.
  Txt("TxtChaChong")->SetText(engine::text::FormatFloat(chaChong) + "/" + Num(t.ChaChong));
  Txt("TxtChongYing")->SetText(Num(pro(K::save_keyLunChongYingPro)) + "/" + Num(t.lunDianPoint));
  Txt("TxtXinFu")->SetText(Num(pro(K::save_keyLunXinFuPro)) + "/" + Num(t.lunZhengPoint));
  Txt("TxtWanShan")->SetText(Num(pro(K::save_keyLunWanShanPro)) + "/" + Num(t.lunJuPoint));
  Txt("TxtTotalJD")->SetText(Num(pro(K::save_keyLunTotalPro)) + "/10");
}

void PanelPerson::SetStyle(PanelPersonType type) {
  selectType = static_cast<int>(type);
  const char* buttons[] = {"BtnOnePerson", "BtnBag", "BtnKeCheng"};
  // The enum value doubles as the index into buttons, so the array must keep the order of
  // PanelPersonType.
  for (int i = 0; i < 3; ++i) BindObject(buttons[i])->Find("GoSelect")->SetActive(i == selectType);
  Show("Panel1", type == PanelPersonType::Person);
  Show("Panel2", type == PanelPersonType::Bag);
  Show("Panel3", type == PanelPersonType::KeCheng);
  Show("GoInfo", type != PanelPersonType::Bag);
  Show("GoTopBag", type == PanelPersonType::Bag);
  // The other tabs were filled earlier and need nothing more. The bag is refreshed before the
  // first entry is selected, so the selection is made on current contents.
  if (type != PanelPersonType::Bag) return;
  RefreshBags();
  bagView->SetFirstSelect();
}

void PanelPerson::RefreshBags() {
  bagView->RefreshUI();
  equipView->RefreshUI();
}

void PanelPerson::OnEventShowBagTip(const EventShowBagTip& e) {
  // A hide request also drops the selection, after which the sell and use buttons do nothing.
  if (!e.isShow) {
    currentSelEvent.reset();
    Show("GoTip", false);
    if (engine::GameObject* frame = BagManager::Instance().currentSelect.get()) frame->SetActive(false);
    return;
  }
  const BagConfigData* r = BagManager::Instance().GetItemConfigById(e.itemId);
  // An item without a config row leaves the present tip and selection as they were.
  if (!r) return;
  currentSelEvent = e;
  // The holder is kept besides the event because using an item goes through the holder, while
  // selling needs the id and index.
  selectedHolder = e.itemHolder;
  ToolsUtil::SetSprite(Bind<engine::Image>("SprItemTip"), ConstValue::ItemIconAtlas, r->image, true);
  Txt("TxtItemTipName")->SetText(r->name);
  Txt("TxtItemTipDesc")->SetText(r->intro);
  // Shows the sale price, a fifth of the value rounded down: 99 reads Y19. It must match the sum
  // paid in OnClickSell. Items worth nothing show no price.
  Txt("TxtItemTipValues")->SetText(r->values <= 0 ? "" : "Y" + Num(r->values / 5));
  Txt("TxtItemTipType")->SetText(ItemKindName(r->type));
  Txt("TxtItemTipAddAttr")->SetText(BagManager::Instance().GetPorp(*r, true));
  Show("GoTip", true);
}

void PanelPerson::OnFreshBagList(const FreshBagList&) {
  RefreshBags();
  Show("GoTip", false);
  if (engine::GameObject* frame = BagManager::Instance().currentSelect.get()) frame->SetActive(false);
}

void PanelPerson::OnEventSetFirstBag(const EventSetFirstBag&) { bagView->SetFirstSelect(); }

// Refreshes what comes from the role on the profile tab; the course tab keeps what it got in
// OnInit.
void PanelPerson::OnEventRoleInfoChange(const EventRoleInfoChange&) {
  role = ToolsUtil::LoadRole();
  InitProfile();
  InitTalentsAndAttributes();
}

void PanelPerson::OnEventButtonDown(const EventButtonDown& e) {
  // The same event serves other kinds of buttons, so the type is checked first. Index counts from
  // 1 and is lowered by one for the course list below.
  if (e.downType != static_cast<int>(CommonButtonDownType::PersonCourse) || e.Index < 1 || e.Index > 3 || !e.go) return;
  const auto current = ToolsUtil::SharedRole();
  if (static_cast<size_t>(e.Index) > current->CurrentCourse.size()) return;
  const CourseElectiveData* d = ToolsUtil::GetCourseDataById(current->CurrentCourse[static_cast<size_t>(e.Index - 1)].CourseId);
  if (!d) return;
  Txt("TxtTipName")->SetText(d->CourseName + (d->starCourse == 1 ? "*" : ""));
  if (d->CourseLevel >= 0 && d->CourseLevel <= 2) {
    const char* levels[] = {"易", "中", "难"};
    Txt("TxtTipNanDu")->SetText(levels[d->CourseLevel]);
  }
  Txt("TxtTipZhishi")->SetText(Num(d->r_kno));
  Txt("TxtTipBiaoDa")->SetText(Num(d->r_exp));
  Txt("TxtTipJiYi")->SetText(Num(d->r_mem));
  Txt("TxtTipQingGan")->SetText(Num(d->R_emo));
  Txt("TxtTipLuoJi")->SetText(Num(d->r_log));
  std::string needs;
  // An empty first entry stands for no prerequisites. In the loop, an id that is not a number or
  // has no course row is left out of the text.
  if (!d->PreviousCourse.empty() && !d->PreviousCourse.front().empty())
    for (const std::string& id : d->PreviousCourse)
      if (const auto n = ParseCellInt(id))
        if (const CourseElectiveData* p = ToolsUtil::GetCourseDataById(*n)) needs += p->CourseName + "  ";
  Txt("TxtTipXuQiu")->SetText(needs);
  engine::GameObject* tip = BindObject("GoTipCourse");
  // One tip object serves all three courses, so it is moved beside the pressed button. The
  // position is reset after the move because it is relative to the new parent, and being the last
  // sibling puts it after the others there.
  tip->SetParent(e.go->parent(), false);
  tip->transform().SetLocalPosition({0, 0, 0});
  tip->SetActive(true);
  tip->SetAsLastSibling();
}

void PanelPerson::OnEventButtonUp(const EventButtonUp& e) {
  if (e.downType == static_cast<int>(CommonButtonDownType::PersonCourse)) Show("GoTipCourse", false);
}

void PanelPerson::OnClickSell() {
  if (!currentSelEvent) return;
  const BagConfigData* r = BagManager::Instance().GetItemConfigById(currentSelEvent->itemId);
  if (!r) return;
  // Copied now because the answer comes later, when another item may be selected; the sale then
  // still concerns the item named in the question.
  const int id = r->ID, values = r->values, slot = currentSelEvent->Index;
  engine::Ref<PanelPerson> self(this);
  ToolsUtil::ShowConfirm(engine::text::Format("确定要将{0}出售吗？", r->name), true, [self, id, values, slot] {
    if (!self) return;
    // Worthless items are turned down after the confirmation, and nothing is removed or paid.
    if (values <= 0) {
      ToolsUtil::ShowLowTip(kCannotSell, 2);
    } else {
      BagManager::Instance().RemoveBagItemById(id, slot);
      // The role is loaded after the removal, so a role change stored by that step would not be
      // overwritten by the save below.
      RoleInfo sold = ToolsUtil::LoadRole();
      // A value of 50 adds 10 coins.
      sold.Coins += values / 5;
      ToolsUtil::SaveRole(sold);
      // Sent after the save, since OnEventRoleInfoChange reloads the role from storage.
      engine::App::Current().bus().Send(EventRoleInfoChange{});
      self->RefreshBags();
      self->bagView->SetFirstSelect();
    }
    self->currentSelEvent.reset();
  });
}

void PanelPerson::OnClickUse() {
  if (!currentSelEvent || !selectedHolder) return;
  const BagConfigData* r = BagManager::Instance().GetItemConfigById(currentSelEvent->itemId);
  if (!r) return;
  // Type 0 is refused before any question is asked, and the selection is dropped.
  if (r->type == 0) {
    ToolsUtil::ShowLowTip(kCannotUse, 2);
    currentSelEvent.reset();
    return;
  }
  engine::Ref<PanelPerson> self(this);
  // A separate reference keeps the target fixed, even if selectedHolder changes while the question
  // is open. Both it and the panel are checked again before use.
  engine::Ref<BagItemHolder> target = selectedHolder;
  ToolsUtil::ShowConfirm(engine::text::Format("确定要使用{0}吗？", r->name), true, [self, target] {
    if (!self || !target) return;
    target->UseItem();
    self->currentSelEvent.reset();
  });
}

void PanelPerson::OnClickRestart() {
  engine::Ref<PanelPerson> self(this);
  // The restart runs from the video's callback, and just when this panel still exists at that
  // point. If the video panel fails to open, the failure is logged and the role is untouched.
  PanelSmallVideoData offer{kRestartOffer, [self] { if (self) RestartLife(); }, kRestartReason};
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("restart offer: ", opened.status().message());
}

// Uses no member of the panel, because CloseAll closes this screen along with the rest and the
// remaining work runs later from posted callbacks.
void PanelPerson::RestartLife() {
  engine::App& app = engine::App::Current();
  app.Service<engine::PanelManager>().CloseAll();
  // Closed screens run their destroy hooks at the end of this frame; the slot's file goes only
  // after that, so no hook can write a partial role back into it.
  app.Post([&app] {
    // Queued from inside the first callback, so the deletion comes one posted step later than a
    // single Post would place it.
    app.Post([&app] {
      GameManager& game = GameManager::Instance();
      const int slot = game.CurrentRoleId;
      ToolsUtil::DeleteFileById(slot);
      // Keeps the slot number for role creation, which is opened next with default data.
      game.tempRoleId = slot;
      auto opened = app.Service<engine::PanelManager>().Open<PanelRoleCreate>(PanelRoleCreateData{}, engine::PanelManager::kCommon);
      if (!opened) engine::Log::Error("restart: role creation did not open: ", opened.status().message());
    });
  });
}

}  // namespace Veltric
