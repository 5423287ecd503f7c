/*
 * Runs the role creation form and gathers its entries into a RoleInfo when Next is clicked. OnInit
 * binds the widgets first, because the setup steps after it use them. The panel owns the pool of
 * free points: a row changes its own value and sends a message, OnUIMessage counts it, and
 * ShowPool copies the new count to the rows. A form that passes its checks is stored in
 * GameManager's CreateRoleTemp and the second page is shown; the ReturnRoleCreate message brings
 * the first page back.
 */
#include "startup/rolecreate/PanelRoleCreate.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "core/tables/DataType.h"
#include "core/tables/IdxTables.h"
#include "core/tables/StaticDataManager.h"
#include "core/ui/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/rolecreate/Birthday.h"
#include "startup/rolecreate/GoXueYuanItem.h"
#include "startup/rolecreate/RoleCreateTables.h"
#include "startup/rolecreate/RoleNameCheck.h"
#include "startup/words/WordManager.h"

namespace Veltric {

namespace {

using Ui = UIEventID::PanelEvents;

// A missing row would read as 0; for the total that makes totalAttr -100, which Roll clamps to 1.
int Setting(int id) {
  const SettingData* row = ToolsUtil::GetSettingDataById(id);
  return row ? static_cast<int>(row->values) : 0;  // the rows are checked at load
}

// Wraps an action so that the click sound plays before it. The listener keeps the action, so
// whatever it captures has to stay valid after the setup method returns.
void Clicked(engine::Button* button, std::function<void()> action) {
  button->onClick.AddListener([action = std::move(action)] {
    ToolsUtil::PlayClickSound();
    action();
  });
}

}  // namespace

void PanelRoleCreate::OnInit() {
  for (int id : {Ui::ReturnRoleCreate, Ui::CreateRoleAddAttr, Ui::CreateRoleReduceAttr}) ListenUIMessage(id);
  BindWidgets();
  GoPanel1->SetActive(true);
  GoPanel2->SetActive(false);
  BtnNext->onClick.AddListener([this] { OnClickNext(); });
  SetupIdentity();
  SoundManager::Instance().PlayMusic(ConstValue::MusicSoundPath + "m_2");
  FillColleges();
  SetupBirthdayAndBlood();
  Clicked(BtnVideoAddAttr, [this] { OnClickVideoAddAttr(); });
  Clicked(BtnNV, [] { ToolsUtil::ShowLowTip("女主角正在紧张制作中，敬请期待", 1); });
  BtnNan->onClick.AddListener([] {});
  // The icon marks the current sex and the button offers the other one. For a male role that is
  // BtnNV, whose click only shows a tip.
  const bool male = roleSex == kMale;
  sexNanIcon->SetActive(male);
  BtnNV->gameObject()->SetActive(male);
  sexNvIcon->SetActive(!male);
  BtnNan->gameObject()->SetActive(!male);
  Clicked(BtnXueYuan, [this] { GoDownXueYuan->SetActive(true); });
  SetupAttributes();
}

// The strings are the widgets' names in the layout, so renaming one there needs the same change
// here.
void PanelRoleCreate::BindWidgets() {
  GoPanel1 = BindObject("GoPanel1");
  GoPanel2 = BindObject("GoPanel2");
  InputFirstName = Bind<engine::InputField>("InputFirstName");
  InputLastName = Bind<engine::InputField>("InputLastName");
  InputUnivery = Bind<engine::InputField>("InputUnivery");
  GoDisUniver = Bind<engine::Button>("GoDisUniver");
  TxtUnivert = Bind<engine::Text>("TxtUnivert");
  BtnXueYuan = Bind<engine::Button>("BtnXueYuan");
  TxtXueYuan = Bind<engine::Text>("TxtXueYuan");
  GoDownXueYuan = BindObject("GoDownXueYuan");
  GoXueYuanItem = BindObject("GoXueYuanItem");
  GoDisXueYuan = Bind<engine::Button>("GoDisXueYuan");
  TxtDisXueYuan = Bind<engine::Text>("TxtDisXueYuan");
  InputMonth = Bind<engine::InputField>("InputMonth");
  InputDay = Bind<engine::InputField>("InputDay");
  BtnBlood = Bind<engine::Button>("BtnBlood");
  TxtBlood = Bind<engine::Text>("TxtBlood");
  GoDownBlood = BindObject("GoDownBlood");
  sexNanIcon = BindObject("sexNanIcon");
  sexNvIcon = BindObject("sexNvIcon");
  BtnNan = Bind<engine::Button>("BtnNan");
  BtnNV = Bind<engine::Button>("BtnNV");
  GoAttr = BindObject("GoAttr");
  TxtAttr = Bind<engine::Text>("TxtAttr");
  BtnRandom = Bind<engine::Button>("BtnRandom");
  BtnVideoAddAttr = Bind<engine::Button>("BtnVideoAddAttr");
  TxtAddAttr = Bind<engine::Text>("TxtAddAttr");
  BtnNext = Bind<engine::Button>("BtnNext");
}

void PanelRoleCreate::SetupIdentity() {
  // The count is saved per role id and taken as 1 when nothing is stored, so a new role gets the
  // fixed university and college. From 2 on, the input field and the drop-down button replace
  // them.
  const int passCount = ToolsUtil::LoadCommonOr<int>(
      FileSaveConstKey::save_keyPassCount + std::to_string(GameManager::Instance().tempRoleId), 1);
  const bool first = passCount < 2;
  GoDisUniver->gameObject()->SetActive(first);
  GoDisXueYuan->gameObject()->SetActive(first);
  InputUnivery->gameObject()->SetActive(!first);
  BtnXueYuan->gameObject()->SetActive(!first);
  Clicked(GoDisUniver, [] { ToolsUtil::ShowLowTip("一周目无法改名", 2); });
  Clicked(GoDisXueYuan, [] { ToolsUtil::ShowLowTip("一周目无法选择其他专业", 2); });
  TxtUnivert->SetText(kUniversity);
  // Filled even while the field is hidden, because OnClickNext reads the university from this
  // field in both cases.
  InputUnivery->SetTextWithoutNotify(kUniversity);
  // This object is the template that FillColleges copies; it stays inactive itself, so each copy
  // has to be activated.
  GoXueYuanItem->SetActive(false);
  GoDownXueYuan->SetActive(false);
}

void PanelRoleCreate::FillColleges() {
  const auto* rows = StaticDataManager::Instance().GetTable(DataType::CollageList);
  if (!rows) return;
  // Ids equal positions (checked at load), so the default, id 0, is also row 0.
  bool defaultShown = false;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    // Skipped lines still advance `i`, so a row's position remains its index in the table.
    if (engine::text::Trim((*rows)[i]).empty()) continue;
    const auto cells = StaticDataManager::CSVstrToArry((*rows)[i]);
    // One test guards the three cells read below, provided name and id stand before diffculty in
    // the line.
    if (cells.size() <= IdxTableCollageList::diffculty) continue;
    const std::string name = cells[IdxTableCollageList::name];
    // An id that does not parse is an empty result, which never equals 0, so it cannot become the
    // default.
    if (!defaultShown && engine::text::ParseInt(cells[IdxTableCollageList::id]) == 0) {
      defaultShown = true;
      TxtDisXueYuan->SetText(name);
      TxtXueYuan->SetText(name);
    }
    engine::GameObject* row = engine::App::Current().scene().Instantiate(*GoXueYuanItem, GoDownXueYuan);
    row->SetActive(true);
    // The qualified name is needed because the member GoXueYuanItem hides the class of the same
    // name here. A difficulty that does not parse falls back to 0, the easy icon.
    if (auto* item = row->GetComponent<Veltric::GoXueYuanItem>())
      item->Show(name, engine::text::ParseInt(cells[IdxTableCollageList::diffculty]).value_or(0));
    if (auto* button = row->GetComponent<engine::Button>()) {
      const int position = static_cast<int>(i);
      // Position and name are captured by copy, since both locals are gone by the time the row is
      // clicked.
      Clicked(button, [this, position, name] { SelectXueYuan(position, name); });
    }
  }
}

// OnClickNext stores the label's text and currentXueYuan side by side, so the two must change
// together.
void PanelRoleCreate::SelectXueYuan(int position, const std::string& name) {
  GoDownXueYuan->SetActive(false);
  currentXueYuan = position;
  TxtXueYuan->SetText(name);
}

void PanelRoleCreate::SetupBirthdayAndBlood() {
  InputMonth->SetTextWithoutNotify("1");
  InputDay->SetTextWithoutNotify("1");
  TxtBlood->SetText(ConstValue::BloodStr[0]);
  InputMonth->onValueChanged.AddListener([this](const std::string&) { OnMonthChanged(); });
  InputDay->onValueChanged.AddListener([this](const std::string&) { OnDayChanged(); });
  Clicked(BtnBlood, [this] { GoDownBlood->SetActive(true); });
  // The widgets count from 1 and the stored type from 0: BloodItem3 selects blood 2.
  for (int i = 0; i < 4; ++i) {
    auto* item = Bind<engine::Button>("BloodItem" + std::to_string(i + 1));
    Clicked(item, [this, i] { SelectBlood(i); });
  }
}

// `blood` goes straight in as the index into BloodStr, so it must lie within that table; the four
// buttons pass 0 to 3.
void PanelRoleCreate::SelectBlood(int blood) {
  GoDownBlood->SetActive(false);
  currentBlood = blood;
  TxtBlood->SetText(ConstValue::BloodStr[static_cast<std::size_t>(blood)]);
}

// Corrects the month and then a day that no longer fits: with day 31, entering month 4 turns the
// day into 30, and month 15 becomes 12. Text that does not parse, such as an empty field, is left
// alone so the player can go on typing. The corrections are written without notification, so they
// do not set off the change listeners again.
void PanelRoleCreate::OnMonthChanged() {
  auto month = engine::text::ParseInt(InputMonth->text());
  if (!month) return;
  const int clamped = Birthday::ClampMonth(*month);
  if (clamped != *month) InputMonth->SetTextWithoutNotify(std::to_string(clamped));
  auto day = engine::text::ParseInt(InputDay->text());
  if (day && *day > Birthday::DaysIn(clamped)) InputDay->SetTextWithoutNotify(std::to_string(Birthday::DaysIn(clamped)));
}

// With month 2, day 35 becomes 28 and day 0 becomes 1. While the month cannot be read there is no
// limit to apply, so the day stays as typed.
void PanelRoleCreate::OnDayChanged() {
  auto month = engine::text::ParseInt(InputMonth->text());
  auto day = engine::text::ParseInt(InputDay->text());
  if (!month || !day) return;
  const int clamped = Birthday::ClampDay(*month, *day);
  if (clamped != *day) InputDay->SetTextWithoutNotify(std::to_string(clamped));
}

void PanelRoleCreate::SetupAttributes() {
  // Roll adds kBase to each of the five values, so that 100 is taken off first: a setting of 300
  // leaves 200 points to split.
  totalAttr = Setting(RoleCreateTables::kSettingTotal) - AttributeRoll::kMinTotal;
  inItMax = Setting(RoleCreateTables::kSettingCap);
  videoPoint = Setting(RoleCreateTables::kSettingVideoPoints);
  addmaxPoint = Setting(RoleCreateTables::kSettingPoolCap);
  currentCanPoint = videoPoint;
  std::size_t found = 0;
  for (std::size_t i = 0; i < GoAttr->childCount() && found < createAttrItems.size(); ++i) {
    auto* row = GoAttr->child(i)->GetComponent<CreateAttrItem>();
    if (!row) continue;
    // The cap is set before Setup, which already draws the bar against it.
    row->MaxValue = inItMax;
    row->canUsePoint = currentCanPoint;
    row->Setup();
    createAttrItems[found++] = row;
  }
  // RandomAttr and ShowPool use all five pointers without a null test, so a layout with fewer rows
  // has to stop here.
  if (found != createAttrItems.size())
    throw engine::MissingWidgetError(std::string(kLayout) + ": GoAttr needs five CreateAttrItem rows");
  RandomAttr();
  Clicked(BtnRandom, [this] { RandomAttr(); });
  ShowPool();
  TxtAddAttr->SetText("属性+" + std::to_string(videoPoint));
}

// A new roll replaces each value and its floor, so points already spent return to the pool. With
// videoPoint 10 and haveVideoPoint 20, the pool starts again at 30 however much of it was used.
void PanelRoleCreate::RandomAttr() {
  const auto values = AttributeRoll::Roll(totalAttr);
  for (std::size_t i = 0; i < values.size(); ++i) createAttrItems[i]->SetRolled(values[i]);
  currentCanPoint = videoPoint + haveVideoPoint;
  ShowPool();
}

// Each row checks its own copy of the pool before it adds a point. A change to currentCanPoint
// therefore has to be followed by this call, or the rows would go on spending against the old
// number.
void PanelRoleCreate::ShowPool() {
  TxtAttr->SetText(std::to_string(currentCanPoint));
  for (CreateAttrItem* row : createAttrItems) row->canUsePoint = currentCanPoint;
}

void PanelRoleCreate::OnUIMessage(int id) {
  // Only the pages switch; the entries, rolled values and pool stay as they were.
  if (id == Ui::ReturnRoleCreate) {
    GoPanel1->SetActive(true);
    GoPanel2->SetActive(false);
    return;
  }
  // The row has already changed its value when the message arrives, so only the pool is counted
  // here: with 3 free points, one step up in a row leaves 2.
  if (id == Ui::CreateRoleAddAttr) ++currentCanPoint;
  if (id == Ui::CreateRoleReduceAttr) --currentCanPoint;
  ShowPool();
}

void PanelRoleCreate::OnClickVideoAddAttr() {
  // With each row at its cap, further points could not be spent, so no video is offered.
  const bool allAtCap = std::all_of(createAttrItems.begin(), createAttrItems.end(),
                                    [](const CreateAttrItem* r) { return r->attrValues >= r->MaxValue; });
  if (allAtCap || currentCanPoint >= addmaxPoint) return ToolsUtil::Alert("到达最大限制");
  // The reward can arrive after this panel has closed or gone, so the callback holds a Ref and
  // tests it before adding points.
  engine::Ref<PanelRoleCreate> self(this);
  PanelSmallVideoData offer{"<color=#333333>观看视频获得</color><color=#ff3f3f>可分配点数</color>",
                            [self] {
                              if (!self || !self->isOpen()) return;
                              self->currentCanPoint += self->videoPoint;
                              // Kept apart from the pool so that RandomAttr, which resets the
                              // pool, can give the earned points back.
                              self->haveVideoPoint += self->videoPoint;
                              self->ShowPool();
                            },
                            "视频可分配点数"};
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(
      std::move(offer), engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("role creation: the video offer: ", opened.error());
}

void PanelRoleCreate::OnClickNext() {
  ToolsUtil::PlayClickSound();
  RoleNameCheck::Entries entries{RoleNameCheck::Trim(InputFirstName->text()), RoleNameCheck::Trim(InputLastName->text()),
                                 RoleNameCheck::Trim(InputUnivery->text()), TxtXueYuan->text()};
  // An empty string means that the entries passed; otherwise the first failure is shown and the
  // form stays on this page.
  const std::string failure = RoleNameCheck::FirstFailure(
      entries, GameManager::Instance().IsProdect,
      [](const std::string& text) { return WordManager::Instance().BoolCheckAndReplace(text); });
  if (!failure.empty()) return ToolsUtil::Alert(failure);
  // A birthday field that holds no whole number: nothing happens until it does.
  auto month = engine::text::ParseInt(InputMonth->text());
  auto day = engine::text::ParseInt(InputDay->text());
  if (!month || !day) return;

  RoleInfo role;
  // The names come from `entries`, so the role holds the trimmed text that was checked and not the
  // raw input.
  role.FirstName = entries.surname;
  role.LastName = entries.givenName;
  role.UniversityName = entries.university;
  role.BirtyMonth = Birthday::ClampMonth(*month);
  // Clamped again because the field can still hold a bad day: a 0 typed while the month is empty
  // stays, since OnMonthChanged lowers only days that are too high. It becomes 1 here.
  role.BirtyDay = Birthday::ClampDay(*month, *day);
  role.BloodType = currentBlood;
  role.XueYuan = TxtXueYuan->text();
  role.XueYuanId = currentXueYuan;
  // The indexes follow the order of the rows under GoAttr, so moving a row in the layout would
  // store its value under another attribute.
  role.KnowLedge = createAttrItems[0]->attrValues;
  role.Expression = createAttrItems[1]->attrValues;
  role.Memorization = createAttrItems[2]->attrValues;
  role.Logic = createAttrItems[3]->attrValues;
  role.Emotion = createAttrItems[4]->attrValues;
  role.RoleSex = roleSex;
  role.roleHead = roleHead;
  // Each Next that passes replaces the whole stored role, so going back and changing an entry
  // leaves nothing of the earlier one.
  GameManager::Instance().CreateRoleTemp = role;
  GoPanel1->SetActive(false);
  GoPanel2->SetActive(true);
}

}  // namespace Veltric
