/*
 * Runs the title screen on top of the save store: OnInit binds and wires the widgets, subscribes
 * to network events, sets the red dots and opens the promotion pop-up. The slot list is filled
 * from SlotSummary each time it is shown. Picking a filled slot makes it current, rolls its share
 * flag over and leads to the lobby, or to the comic if that role has ended; an empty slot leads to
 * the comic. Gift codes pass through the shared file: OnEventGiftCode stores the items, and
 * GrantPendingGifts puts them into the bag once a slot is entered.
 */
#include "startup/title/PanelLogin.h"

#include <algorithm>
#include <vector>

#include "campus/bag/BagManager.h"
#include "campus/daily/GameDay.h"
#include "core/rules/Saturating.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "core/ui/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/comic/PanelManHua.h"
#include "startup/consent/PanelTiP.h"
#include "startup/net/HttpManager.h"
#include "startup/promo/PanelPaiFace.h"
#include "startup/settings/GameSettings.h"
#include "core/ui/ScreenDirectory.h"
#include "startup/settings/PanelSetting.h"
#include "startup/title/SlotSummary.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using Ui = UIEventID::PanelEvents;

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

// A failed open is logged and goes no further, so callers that have already closed the title
// screen get no result to act on.
template <class T, class Data>
void OpenCommon(Data data, const char* what) {
  auto opened = Panels().Open<T>(std::move(data), engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("title: ", what, ": ", opened.error());
}

constexpr int kBookwormBigPoints = 1000;
constexpr int kBookwormSmallPoints = 200;
constexpr int kDevBookwormPoints = 1000;

}  // namespace

// A missing count reads as 1, so the dot shows until a count of 0 has been stored.
bool PanelLogin::ShuChongRed() { return ToolsUtil::LoadCommonOr<int>(K::save_keyShuChongVideoCount, 1) > 0; }

// The dot shows while an unlocked ending has not been claimed: unlocked {3, 7} with claimed {3}
// leaves 7, so true. With nothing unlocked it is false, whatever has been claimed.
bool PanelLogin::TuJianRed() {
  const auto unlocked = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonAllLockEnd, {});
  const auto claimed = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonEndAward, {});
  return std::any_of(unlocked.begin(), unlocked.end(),
                     [&](int id) { return std::find(claimed.begin(), claimed.end(), id) == claimed.end(); });
}

bool PanelLogin::SignRed() { return !ToolsUtil::LoadCommonOr<bool>(K::save_keyHaveSignDay, false); }

// The reads name the slot but the SaveData calls do not; OnClickGame makes the slot current before
// it calls this.
void PanelLogin::RollOverShare(int slot) {
  const TimeInfo now = TimeUtilTool::Instance().GetSystemTime();
  const std::string file = ToolsUtil::RoleFile(slot);
  auto& store = ToolsUtil::Store();
  const std::string mark = ToolsUtil::SlotKey(K::save_keyLastTimeEveryPerson, slot);
  if (!store.KeyExists(mark, file)) {
    ToolsUtil::SaveData(K::save_keyLastTimeEveryPerson, now);  // first mark: the next game day rolls over
    return;
  }
  const TimeInfo last = ToolsUtil::LoadDataById<TimeInfo>(K::save_keyLastTimeEveryPerson, slot);
  // On the same game day neither the mark nor the flag is touched, so entering a slot repeatedly
  // does not reset the share flag.
  if (!GameDay::IsNewDay(last, now)) return;
  ToolsUtil::SaveData(K::save_keyLastTimeEveryPerson, now);
  ToolsUtil::SaveData(K::save_keyNewHaveShare, false);
}

void PanelLogin::GrantPendingGifts() {
  auto pending = ToolsUtil::LoadCommonOr<std::vector<GiftCodeItem>>(K::save_keyPendingGiftItems, {});
  // With no current slot there is no bag to fill, so the items stay in the shared file for a later
  // entry.
  if (pending.empty() || ToolsUtil::CurrentSlot() == 0) return;
  // Cleared first: a failure half-way never grants an item twice.
  if (!ToolsUtil::SaveCommon(K::save_keyPendingGiftItems, std::vector<GiftCodeItem>{})) return;
  // The items were checked when they were stored, but they come back from a file, so each one is
  // checked again before it reaches the bag.
  for (const GiftCodeItem& item : pending)
    if (HttpManager::GrantableGift(item.itemId, item.itemCount))
      BagManager::Instance().AddItemByID(item.itemId, item.itemCount, -1);
}

void PanelLogin::OnInit() {
  for (int id : {Ui::UpdateSCRedPoint, Ui::UpdateTJRedPoint, Ui::UpdateSignRedPoint}) ListenUIMessage(id);
  BindWidgets();
  WireButtons();
  GoSelectPanel->SetActive(false);
  const bool prodect = GameManager::Instance().IsProdect;
  // Developer controls exist only where the settings enable developer mode.
  const bool developer = GameSettings::Get().developerMode();
  BtnAddShuChon->gameObject()->SetActive(developer);
  ToggleDeBug->gameObject()->SetActive(developer);
  // The toggle shows the inverse of IsProdect. Its handler is already wired by now, so the value
  // is set without notifying; otherwise opening the screen would run OnToggleDebug.
  ToggleDeBug->SetIsOnWithoutNotify(!prodect);
  BtnContinue->gameObject()->SetActive(true);
  SoundManager::Instance().PlayMusic(ConstValue::MusicSoundPath + kMusic);
  auto& bus = engine::App::Current().bus();
  bus.Register<EventGetTimeHttp>(this, &PanelLogin::OnEventGetTimeHttp);
  bus.Register<EventRealNameHttp>(this, &PanelLogin::OnEventRealNameHttp);
  bus.Register<EventGiftCode>(this, &PanelLogin::OnEventGiftCode);
  // Tells Unregister that there are subscriptions to remove.
  registered_ = true;
  ShowRedDots();
  OpenCommon<PanelPaiFace>(PanelPaiFaceData{}, "the promotion pop-up");
}

void PanelLogin::BindWidgets() {
  BtnContinue = Bind<engine::Button>("BtnContinue");
  BtnExit = Bind<engine::Button>("BtnExit");
  BtnSetting = Bind<engine::Button>("BtnSetting");
  BtnShuChong = Bind<engine::Button>("BtnShuChong");
  GoSCRed = BindObject("GoSCRed");
  BtnTuJian = Bind<engine::Button>("BtnTuJian");
  GoTJRed = BindObject("GoTJRed");
  BtnSign = Bind<engine::Button>("BtnSign");
  GoSignRed = BindObject("GoSignRed");
  BtnAge = Bind<engine::Button>("BtnAge");
  ToggleDeBug = Bind<engine::Toggle>("ToggleDeBug");
  BtnAddShuChon = Bind<engine::Button>("BtnAddShuChon");
  GoSelectPanel = BindObject("GoSelectPanel");
  BtnCloseSelPanel = Bind<engine::Button>("BtnCloseSelPanel");
  // Slots and widget names count from 1, the array from 0: n = 1 fills slots_[0] from
  // "BtnPerson1", "SprHead1" and so on. The layout must hold a full set of names for each slot up
  // to kSlots.
  for (int n = 1; n <= kSlots; ++n) {
    Slot& s = slots_[static_cast<std::size_t>(n - 1)];
    const std::string i = std::to_string(n);
    s.BtnPerson = Bind<engine::Button>("BtnPerson" + i);
    s.SprHead = Bind<engine::Image>("SprHead" + i);
    s.TxtName = Bind<engine::Text>("TxtName" + i);
    s.TxtSchool = Bind<engine::Text>("TxtSchool" + i);
    s.TxtZuanYe = Bind<engine::Text>("TxtZuanYe" + i);
    s.TxtNianJi = Bind<engine::Text>("TxtNianJi" + i);
    s.TxtBiYe = Bind<engine::Text>("TxtBiYe" + i);
    s.BtnClose = Bind<engine::Button>("BtnClose" + i);
    s.BtnNewGame = Bind<engine::Button>("BtnNewGame" + i);
  }
}

void PanelLogin::WireButtons() {
  // Gives each button wired through it the same guard and click sound before its own action. The
  // action is captured by value because the listener outlives this call.
  auto click = [this](engine::Button* b, auto action) {
    b->onClick.AddListener([this, action] {
      if (!isOpen()) return;
      ToolsUtil::PlayClickSound();
      action();
    });
  };
  click(BtnContinue, [this] {
    // The rows are refreshed before the list becomes visible, so it does not appear with old
    // contents.
    ShowSelectPanel();
    GoSelectPanel->SetActive(true);
  });
  click(BtnExit, [] { engine::App::Current().Quit(); });
  for (int n = 1; n <= kSlots; ++n) {
    Slot& s = slots_[static_cast<std::size_t>(n - 1)];
    click(s.BtnPerson, [this, n] { OnClickGame(n); });
    click(s.BtnNewGame, [this, n] { OnClickNewGame(n); });
    click(s.BtnClose, [this, n] { OnClickDelete(n); });
  }
  click(BtnSetting, [] { OpenCommon<PanelSetting>(PanelSettingData{}, "settings"); });
  click(BtnShuChong, [this] { OpenOver(PanelConf::PanelShuChong, "the bookworm perks"); });
  click(BtnTuJian, [this] { OpenOver(PanelConf::PanelTuJian, "the endings gallery"); });
  click(BtnAge, [] { OpenCommon<PanelTiP>(PanelTiPData{}, "the age notice"); });
  click(BtnCloseSelPanel, [this] { GoSelectPanel->SetActive(false); });
  click(BtnSign, [this] { OpenOver(PanelConf::PanelSignDay, "the sign-in"); });
  ToggleDeBug->onValueChanged.AddListener([this](bool on) { OnToggleDebug(on); });
  // Wired without the click helper, so OnClickAddShuChong does its own isOpen check.
  BtnAddShuChon->onClick.AddListener([this] { OnClickAddShuChong(); });
}

void PanelLogin::OpenOver(std::string_view path, const char* what) {
  const ScreenDirectory& screens = ScreenDirectory::Get();
  // Screens that campus life and the gallery register; without one the button only says so.
  if (!screens.HasScreen(path)) return engine::Log::Error("title: ", what, " (", path, ") is not part of this build");
  const engine::Status opened = screens.OpenScreen(path);
  if (!opened.ok()) engine::Log::Error("title: ", what, ": ", opened.message());
}

void PanelLogin::ShowRedDots() {
  GoSCRed->SetActive(ShuChongRed());
  GoTJRed->SetActive(TuJianRed());
  GoSignRed->SetActive(SignRed());
}

// Recomputes just the dot the message names, from the stored data; the message itself carries no
// value.
void PanelLogin::OnUIMessage(int id) {
  if (id == Ui::UpdateSCRedPoint) GoSCRed->SetActive(ShuChongRed());
  if (id == Ui::UpdateTJRedPoint) GoTJRed->SetActive(TuJianRed());
  if (id == Ui::UpdateSignRedPoint) GoSignRed->SetActive(SignRed());
}

void PanelLogin::ShowSelectPanel() {
  for (int n = 1; n <= kSlots; ++n) {
    Slot& s = slots_[static_cast<std::size_t>(n - 1)];
    const std::optional<SlotSummary> summary = SlotSummary::Of(n);
    if (summary) {
      s.TxtName->SetText(summary->name);
      s.TxtSchool->SetText(summary->school);
      s.TxtZuanYe->SetText(summary->college);
      s.TxtNianJi->SetText(summary->state);
      s.TxtBiYe->SetText(summary->graduations);
      ToolsUtil::SetSprite(s.SprHead, ConstValue::HeadIcon, summary->head);
    }
    // Exactly one of the two buttons is active per slot: play for a filled one, new game for an
    // empty one. The texts of an empty slot are not cleared, so they keep what they last showed.
    s.BtnPerson->gameObject()->SetActive(summary.has_value());
    s.BtnNewGame->gameObject()->SetActive(!summary.has_value());
  }
}

void PanelLogin::OnClickGame(int slot) {
  if (!SlotSummary::Of(slot)) return;  // only a filled slot is played
  GameManager& gm = GameManager::Instance();
  // The slot must be current before the steps below, as RollOverShare saves without naming a slot
  // and GrantPendingGifts does nothing while the current slot is 0.
  gm.CurrentRoleId = slot;
  gm.tempRoleId = slot;
  RollOverShare(slot);
  const bool ended = ToolsUtil::LoadRole().isEnd;
  Close();
  // An ended role goes to the comic before gifts are granted, so pending items wait for a slot
  // that is still being played.
  if (ended) return OpenCommon<PanelManHua>(PanelManHuaData{}, "the opening comic");
  GrantPendingGifts();
  ScreenRoutes::Get().OpenLobby();
}

void PanelLogin::OnClickNewGame(int slot) {
  // Only tempRoleId changes here; CurrentRoleId keeps its value, as the new role does not exist
  // yet.
  GameManager::Instance().tempRoleId = slot;
  Close();
  OpenCommon<PanelManHua>(PanelManHuaData{}, "the opening comic");
}

void PanelLogin::OnClickDelete(int slot) {
  // The answer comes through a callback, when this screen may already be gone or closed. The
  // callback therefore holds a Ref and tests it before refreshing the list; the deletion itself
  // does not depend on the screen.
  engine::Ref<PanelLogin> self(this);
  ToolsUtil::ShowConfirm(kDeleteText, true, [self, slot] {
    if (!ToolsUtil::DeleteFileById(slot)) return;  // the file stays; the player was told
    // The playthrough count sits in the shared file, so deleting the slot's own file does not
    // remove it. Without this step a new role in the slot would inherit the old count; with the
    // key gone, SlotSummary falls back to 1 and shows 0 graduations.
    const std::string count = FileSaveConstKey::save_keyPassCount + std::to_string(slot);
    if (ToolsUtil::Store().KeyExists(count)) {
      if (engine::Status removed = ToolsUtil::Store().DeleteKey(count); !removed)
        engine::Log::Error("title: ", count, ": ", removed.message());
    }
    if (self && self->isOpen()) self->ShowSelectPanel();
    // 0 means that no slot is current, which is also what GrantPendingGifts tests for.
    GameManager::Instance().CurrentRoleId = 0;
  });
}

void PanelLogin::OnToggleDebug(bool isOn) {
  GameManager& gm = GameManager::Instance();
  gm.IsProdect = !isOn;
  // Sets the toggle from the stored flag without notifying, so this handler does not trigger
  // itself.
  ToggleDeBug->SetIsOnWithoutNotify(!gm.IsProdect);
}

void PanelLogin::OnClickAddShuChong() {
  if (!isOpen()) return;
  const int points = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
  // The sum saturates, so repeated clicks cannot wrap the total round to a negative number.
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, SaturatingAdd(points, kDevBookwormPoints));
  ToolsUtil::ShowLowTip("书虫添加成功", 1);
}

void PanelLogin::OnEventGetTimeHttp(const EventGetTimeHttp& e) {
  if (e.Code == 0) GameManager::Instance().serverTime = 0;
}

void PanelLogin::OnEventRealNameHttp(const EventRealNameHttp& e) {
  if (e.Code == 0) GameManager::Instance().isRealName = true;
}

// Splits the gift in two: bookworm points belong to the shared file and count at once, while other
// items need a bag and so wait for a slot. Items that GrantableGift refuses are skipped. Two big
// and three small bookworm gifts give 2 * 1000 + 3 * 200 = 2600 points.
void PanelLogin::OnEventGiftCode(const EventGiftCode& e) {
  // Summed in 64 bits, since a count times 1000 can exceed an int; SaturatingAdd then brings the
  // total back into range.
  std::int64_t points = 0;
  // Starts from the items still waiting from earlier codes, so a second code adds to them instead
  // of replacing them.
  auto pending = ToolsUtil::LoadCommonOr<std::vector<GiftCodeItem>>(K::save_keyPendingGiftItems, {});
  for (const GiftCodeItem& item : e.itemList) {
    if (!HttpManager::GrantableGift(item.itemId, item.itemCount)) continue;
    if (item.itemId == HttpManager::kGiftBookwormBig) points += std::int64_t{kBookwormBigPoints} * item.itemCount;
    else if (item.itemId == HttpManager::kGiftBookwormSmall) points += std::int64_t{kBookwormSmallPoints} * item.itemCount;
    else pending.push_back(item);
  }
  if (points > 0) {
    const int had = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
    ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, SaturatingAdd(had, points));
  }
  ToolsUtil::SaveCommon(K::save_keyPendingGiftItems, pending);
  // The longer message appears whenever items are waiting, including those of earlier codes.
  ToolsUtil::ShowLowTip(pending.empty() ? "兑换成功" : "兑换成功，物品将在进入游戏后放入背包", 1);
}

void PanelLogin::Unregister() {
  // The flag makes a repeated call harmless and skips the bus if OnInit never got as far as
  // subscribing.
  if (!registered_) return;
  registered_ = false;
  auto& bus = engine::App::Current().bus();
  bus.Unregister<EventGetTimeHttp>(this, &PanelLogin::OnEventGetTimeHttp);
  bus.Unregister<EventRealNameHttp>(this, &PanelLogin::OnEventRealNameHttp);
  bus.Unregister<EventGiftCode>(this, &PanelLogin::OnEventGiftCode);
}

void PanelLogin::OnClose() { Unregister(); }

}  // namespace Veltric
