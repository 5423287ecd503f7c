/*
 * Runs the hub screen: it shows the stored role, calendar, weather and statuses, and reacts to UI
 * messages and bus events. OnInit binds the widgets, seeds missing save keys, draws everything
 * once and only then lets the dispatcher act. Handlers mostly reload the role from the save
 * instead of keeping a copy, so a change must be saved before its event is sent. The bottom bar
 * goes through SetBottomPos, which derives button visibility from the role's phase. Background
 * changes end in SetBackground, which keeps texture, remembered name and save in step.
 */
#include "turnloop/hub/PanelLobby.h"

#include <map>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/UIEventID.h"
#include "core/ui/PanelGetAward.h"
#include "core/ui/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PanelManager.h"
#include "startup/net/HttpManager.h"
#include "turnloop/story/PendingScreens.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using UI = UIEventID;
constexpr int kDormIng = GamePhase::DormIng;
constexpr int kClassType = GamePhase::ClassType;
constexpr float kBarMove = 0.5f;

engine::Bus& Bus() { return engine::App::Current().bus(); }
bool Flag(const char* key) { return ToolsUtil::LoadDataOr<bool>(key, false); }

// A bar's fill; a missing row or a maximum of 0 (refused when the tables load) shows empty.
float Fill(int value, int row) {
  const PlayerStaueData* stat = ToolsUtil::GetPlayerStauesById(row);
  if (!stat || stat->numberMax <= 0) return 0;
  // The cast keeps the fraction: 30 of 100 gives 0.3 instead of 0.
  return static_cast<float>(value) / static_cast<float>(stat->numberMax);
}

// An entry of a calendar list, or empty text for a value outside it.
const std::string& Entry(const std::vector<std::string>& list, int index) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void PanelLobby::OnInit() {
  // OnUIMessage has a case for each id listed here; a new message needs both.
  for (int id : {UI::RoleInfoChange, UI::CurrentCourseClassAdd, UI::UpdateLingPaiUI, UI::HideBottomBtn,
                 UI::ShowBottomBtn, UI::Summer2EndCal, UI::CheckChangeBg})
    ListenUIMessage(id);
  DayTaskManager::Instance().Init();
  ToolsUtil::CheckTaskTimer();
  // Comes before everything that touches a widget, since the pointers are unset until then.
  BindWidgets();
  // The resting positions are taken before SetBottomPos moves anything. Later targets are computed
  // from them, so repeated moves do not add up.
  bottomNodePos = GoNodeBottom->transform().localPosition();
  btnPhonePos = BtnPhone->gameObject()->transform().localPosition();

  // Seeds the unlock list from the rows that start unlocked, only while the key is missing. Later
  // openings keep what the role has unlocked since.
  if (!ToolsUtil::IsExist(K::save_keyUnLockAdress)) {
    std::vector<int> unlocked;
    for (const FunctionListData& row : GameManager::Instance().functionListData)
      if (row.initialLock == 0) unlocked.push_back(row.ID);
    ToolsUtil::SaveData(K::save_keyUnLockAdress, unlocked);
  }
  // Without a stored value the member's initial value stays, and the save below writes it so the
  // key exists from here on.
  if (ToolsUtil::IsExist(K::save_keyCurrentLessonJie))
    currentCourseJie = ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie);
  ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
  TxtJieduan->gameObject()->SetActive(!GameManager::Instance().IsProdect);

  WireButtons();
  const RoleInfo role = ToolsUtil::LoadRole();
  ToolsUtil::SetSprite(SprHead->gameObject()->GetComponent<engine::Image>(), ConstValue::HeadIcon, role.roleHead);
  if (!ToolsUtil::IsExist(K::save_keyCurrentLesson)) ToolsUtil::SaveData(K::save_keyCurrentLesson, 1);
  GoIconRed->SetActive(false);

  // Goes through SetBackground so that bgName_ is set too; later background requests are compared
  // with it.
  const std::string bg = ToolsUtil::LoadDataOr<std::string>(K::save_keyLastBgName, "bg_2");
  SetBackground(bg);

  ShowIconStatue();
  InitWeather();
  InitRoleInfo();
  InitClassStautes();
  // Registered once the widgets are bound and filled, but before the dispatcher runs, so that
  // events sent during the dispatch already reach this hub.
  RegisterBus();
  RefreshBattery();
  CheckEventByStaues();
  // The dispatcher can end the run (an ending closes every panel); a closed hub builds no menu.
  if (isOpen()) Bus().Send(EventUpdateButtonState{false});
}

void PanelLobby::BindWidgets() {
  maskbg = Bind<engine::RawImage>("maskbg");
  GoSpineTans = BindObject("GoSpineTans");
  zhuanchang2 = BindObject("zhuanchang2");
  TxtClass = Bind<engine::Text>("TxtClass");
  TxtMonth = Bind<engine::Text>("TxtMonth");
  TxtStatues = Bind<engine::Text>("TxtStatues");
  TxtJieduan = Bind<engine::Text>("TxtJieduan");
  WSun = BindObject("WSun");
  WRain = BindObject("WRain");
  WCloud = BindObject("WCloud");
  WSnow = BindObject("WSnow");
  SprHead = Bind<engine::Button>("SprHead");
  TxtPlayerName = Bind<engine::Text>("TxtPlayerName");
  TxtPlayerCoin = Bind<engine::Text>("TxtPlayerCoin");
  BtnAddCoin = Bind<engine::Button>("BtnAddCoin");
  SprDongLiFill = Bind<engine::Image>("SprDongLiFill");
  SprYaLiFill = Bind<engine::Image>("SprYaLiFill");
  SprPiBeiiFill = Bind<engine::Image>("SprPiBeiiFill");
  lightPress = BindObject("lightPress");
  lightPiBei = BindObject("lightPiBei");
  // Entry n - 1 holds the icon of status n, an order ShowIconStatue relies on. Clearing first
  // keeps that true if binding runs again.
  IconStat.clear();
  for (int n = 1; n <= 12; ++n) IconStat.push_back(BindObject("IconStat" + std::to_string(n)));
  GoStauesTip = BindObject("GoStauesTip");
  TxtStatueName = Bind<engine::Text>("TxtStatueName");
  TxtStatueDesc = Bind<engine::Text>("TxtStatueDesc");
  TxtStatueTurn = Bind<engine::Text>("TxtStatueTurn");
  TxtStatueAttr = Bind<engine::Text>("TxtStatueAttr");
  GoNodeBottom = BindObject("GoNodeBottom");
  BtnPhone = Bind<engine::Button>("BtnPhone");
  GoPhoneUp = BindObject("GoPhoneUp");
  GoPhoneDown = BindObject("GoPhoneDown");
  ContentList = BindObject("ContentList");
  BtnItem = BindObject("BtnItem");
  GoDown = BindObject("GoDown");
  BtnSleep = Bind<engine::Button>("BtnSleep");
  BtnTaoSheng = Bind<engine::Button>("BtnTaoSheng");
  SimpleMenu = BindObject("SimpleMenu");
  BtnSimpleClass = Bind<engine::Button>("BtnSimpleClass");
  BtnSimpleSetting = Bind<engine::Button>("BtnSimpleSetting");
  GoBattery = BindObject("GoBattery");
  TxtBattery = Bind<engine::Text>("TxtBattery");
  GoFiveBat = BindObject("GoFiveBat");
  GoEightBat = BindObject("GoEightBat");
  BtnTool = Bind<engine::Button>("BtnTool");
  GoSummer = BindObject("GoSummer");
  BtnOpenSummer = Bind<engine::Button>("BtnOpenSummer");
  GoDaGong = BindObject("GoDaGong");
  BtnOpenDaGong = Bind<engine::Button>("BtnOpenDaGong");
  GoShiXi = BindObject("GoShiXi");
  BtnOpenShiXi = Bind<engine::Button>("BtnOpenShiXi");
  GoIconRed = BindObject("GoIconRed");
}

void PanelLobby::WireButtons() {
  // Wraps an action with the click sound. The action is moved into the listener, which lives on
  // after this helper is gone. BtnTool, BtnSleep and BtnTaoSheng are wired directly and play no
  // sound from here.
  auto clicked = [this](engine::Button* button, std::function<void()> action) {
    button->onClick.AddListener([action = std::move(action)] {
      ToolsUtil::PlayClickSound();
      action();
    });
  };
  BtnTool->onClick.AddListener([this] { OpenScreen(PanelConf::PanelTools); });
  for (engine::GameObject* o : {lightPress, lightPiBei, GoSpineTans}) o->SetActive(false);
  // The coin video belongs to the passive rewards, which are not part of the hub yet.
  clicked(BtnAddCoin, [] { PendingScreens::Screen(PanelConf::PanelSmallVideo); });
  GoStauesTip->SetActive(false);
  BtnTaoSheng->gameObject()->SetActive(false);
  ToolsUtil::SetScaleByScreen(zhuanchang2);
  clicked(BtnSimpleClass, [this] { OpenScreen(PanelConf::PanelKeChengBiao); });
  clicked(BtnSimpleSetting, [this] { OpenScreen(PanelConf::PanelSetting); });
  BtnSleep->onClick.AddListener([this] { OnClickSleep(); });
  BtnTaoSheng->onClick.AddListener([this] { OnClickTaoSheng(); });
  // Toggles between the two raised positions. In NoLevel a tap does nothing, so the player cannot
  // bring back a bar the game has hidden.
  clicked(BtnPhone, [this] {
    if (bottomType == BottomType::OneLevel)
      SetBottomPos(BottomType::TwoLevel);
    else if (bottomType == BottomType::TwoLevel)
      SetBottomPos(BottomType::OneLevel);
  });
  // Hidden until the state is known: RefreshBattery picks one of the two gauges, and SetBottomPos
  // shows the battery and the summer entries.
  for (engine::GameObject* o : {BtnItem, GoBattery, GoFiveBat, GoEightBat, GoSummer, GoDaGong, GoShiXi}) o->SetActive(false);
  clicked(BtnOpenSummer, [this] { OpenScreen(PanelConf::PanelSummer); });
  clicked(BtnOpenDaGong, [this] { OpenScreen(PanelConf::PanelDaGongEnd); });
  clicked(BtnOpenShiXi, [this] { OpenScreen(PanelConf::PanelShiXi); });
  // The head button is dead while bPlayABGni is set, which OnEventBgChange does for the length of
  // a transition.
  clicked(SprHead, [this] {
    if (!GameManager::Instance().bPlayABGni) OpenScreen(PanelConf::PanelPerson);
  });
}

// The screens the hub's buttons open belong to other parts of the game, which register them.
void PanelLobby::OpenScreen(const char* layoutPath) { PendingScreens::Screen(layoutPath); }

// Each registration needs its counterpart in UnregisterBus, or the bus would keep a handler for a
// closed hub.
void PanelLobby::RegisterBus() {
  engine::Bus& bus = Bus();
  bus.Register(this, &PanelLobby::OnRefrshRoleInfo);
  bus.Register(this, &PanelLobby::OnCheckClassStatue);
  bus.Register(this, &PanelLobby::OnCheckEvent);
  bus.Register(this, &PanelLobby::OnEventUpdateTurn);
  bus.Register(this, &PanelLobby::OnEventEndSelectCouser);
  bus.Register(this, &PanelLobby::OnEventBgChange);
  bus.Register(this, &PanelLobby::OnEventUpdateButtonState);
  bus.Register(this, &PanelLobby::OnEventCheckByTriigerId);
  bus.Register(this, &PanelLobby::OnEventReturnMap);
  bus.Register(this, &PanelLobby::OnEventButtonDown);
  bus.Register(this, &PanelLobby::OnEventButtonUp);
  bus.Register(this, &PanelLobby::OnEventUpdatePlayerState);
  bus.Register(this, &PanelLobby::OnUpdateLingPaiUI);
  bus.Register(this, &PanelLobby::OnEventChangeMusicAnBg);
  bus.Register(this, &PanelLobby::OnEventCheckMusicBg);
  bus.Register(this, &PanelLobby::OnEventGiftCode);
  bus.Register(this, &PanelLobby::OnEventVideoError);
}

void PanelLobby::UnregisterBus() {
  engine::Bus& bus = Bus();
  bus.Unregister(this, &PanelLobby::OnRefrshRoleInfo);
  bus.Unregister(this, &PanelLobby::OnCheckClassStatue);
  bus.Unregister(this, &PanelLobby::OnCheckEvent);
  bus.Unregister(this, &PanelLobby::OnEventUpdateTurn);
  bus.Unregister(this, &PanelLobby::OnEventEndSelectCouser);
  bus.Unregister(this, &PanelLobby::OnEventBgChange);
  bus.Unregister(this, &PanelLobby::OnEventUpdateButtonState);
  bus.Unregister(this, &PanelLobby::OnEventCheckByTriigerId);
  bus.Unregister(this, &PanelLobby::OnEventReturnMap);
  bus.Unregister(this, &PanelLobby::OnEventButtonDown);
  bus.Unregister(this, &PanelLobby::OnEventButtonUp);
  bus.Unregister(this, &PanelLobby::OnEventUpdatePlayerState);
  bus.Unregister(this, &PanelLobby::OnUpdateLingPaiUI);
  bus.Unregister(this, &PanelLobby::OnEventChangeMusicAnBg);
  bus.Unregister(this, &PanelLobby::OnEventCheckMusicBg);
  bus.Unregister(this, &PanelLobby::OnEventGiftCode);
  bus.Unregister(this, &PanelLobby::OnEventVideoError);
}

void PanelLobby::OnClose() {
  UnregisterBus();
  // A transition that is still playing must not leave the head button locked.
  GameManager::Instance().bPlayABGni = false;
}

void PanelLobby::OnUIMessage(int id) {
  switch (id) {
    case UI::RoleInfoChange:
      InitRoleInfo();
      break;
    case UI::CurrentCourseClassAdd:
      // Saved at once, so a hub opened later continues from the same number.
      ++currentCourseJie;
      ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
      break;
    case UI::UpdateLingPaiUI:
      RefreshBattery();
      break;
    case UI::HideBottomBtn: {
      // SetBottomPos sets the menu and the end button from the phase, so the two flags below
      // record that state and not what was visible before the message. In the dorm phase
      // isActiveSimple becomes false and isActiveSleep true.
      SetBottomPos(BottomType::NoLevel);
      isActiveSimple = SimpleMenu->activeSelf();
      SimpleMenu->SetActive(false);
      engine::GameObject* end = EndTurnButton()->gameObject();
      isActiveSleep = end->activeSelf();
      end->SetActive(false);
      break;
    }
    case UI::ShowBottomBtn:
      // While classEndData is held the bar stays where it is, but the buttons below are still
      // restored.
      if (!GameManager::Instance().classEndData) SetBottomPos(BottomType::OneLevel);
      // Runs after SetBottomPos so that the remembered flags have the last word. TripTurn is asked
      // again, and at most one of the two end buttons is shown.
      BtnTaoSheng->gameObject()->SetActive(TripTurn() && isActiveSleep);
      BtnSleep->gameObject()->SetActive(!TripTurn() && isActiveSleep);
      SimpleMenu->SetActive(isActiveSimple);
      break;
    case UI::Summer2EndCal:
      SumeerEndCal();
      break;
    case UI::CheckChangeBg:
      // Outside the dorm phase the message is ignored and the current music and background stay.
      if (ToolsUtil::LoadRole().GameTypeStaues == kDormIng) OnEventCheckMusicBg();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- role, battery, statuses, weather

void PanelLobby::InitRoleInfo() {
  const RoleInfo role = ToolsUtil::LoadRole();
  TxtPlayerName->SetText(role.FirstName + role.LastName);
  TxtPlayerCoin->SetText(std::to_string(role.Coins));
  // The second argument is the status row that supplies the bar's maximum.
  SprDongLiFill->fillAmount = Fill(role.Motivation, 2);
  SprYaLiFill->fillAmount = Fill(role.Pressure, 3);
  SprPiBeiiFill->fillAmount = Fill(role.Fatigue, 4);
  // The warning lights compare the raw value, not the bar's fill: 80 is still dark, 81 lights up.
  lightPress->SetActive(role.Pressure > 80);
  lightPiBei->SetActive(role.Fatigue > 80);
}

void PanelLobby::RefreshBattery() {
  const RoleInfo role = ToolsUtil::LoadRole();
  // The larger gauge applies from CurrentXueQi 4 on, or while a summer activity runs.
  const bool eight = role.CurrentXueQi > 3 || TurnKind::SummerActivityRuns();
  GoEightBat->SetActive(eight);
  GoFiveBat->SetActive(!eight);
  engine::GameObject* gauge = eight ? GoEightBat : GoFiveBat;
  TxtBattery->SetText(std::to_string(role.LingPai));
  // Slots count from 0, so 3 lights GoFill0 to GoFill2. A value above the slot count lights them
  // all, while the text still shows the real number.
  for (int i = 0; i < (eight ? 8 : 5); ++i)
    if (engine::GameObject* slot = gauge->Find("GoFill" + std::to_string(i))) slot->SetActive(i < role.LingPai);
}

void PanelLobby::ShowIconStatue() {
  const auto statuses = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
  // Having an entry is enough to show the icon; the remaining turns are not looked at here.
  for (int n = 1; n <= 12; ++n) IconStat[n - 1]->SetActive(statuses.contains(n));
}

void PanelLobby::InitWeather() {
  // With no stored weather the sun shows. A value outside 0..3 hides all four.
  const int weather = ToolsUtil::LoadDataOr<int>(K::save_keyWeather, 0);
  WSun->SetActive(weather == 0);
  WRain->SetActive(weather == 1);
  WCloud->SetActive(weather == 2);
  WSnow->SetActive(weather == 3);
}

void PanelLobby::OnRefrshRoleInfo(const EventRoleInfoChange&) { InitRoleInfo(); }
void PanelLobby::OnUpdateLingPaiUI(const UpdateLingPaiUI&) { RefreshBattery(); }
void PanelLobby::OnEventUpdatePlayerState(const EventUpdatePlayerState&) { ShowIconStatue(); }

void PanelLobby::OnEventButtonDown(const EventButtonDown& e) {
  // The event is shared by other kinds of button, so the type is checked before the tip moves.
  if (e.downType != static_cast<int>(CommonButtonDownType::LobbyIconStatue) || !e.go) return;
  // The single tip object is hung under the pressed icon, which makes the offset below relative to
  // that icon.
  GoStauesTip->SetParent(e.go, false);
  GoStauesTip->transform().SetLocalPosition({230, 25, 0});
  GoStauesTip->SetActive(true);
  const StatuesData* status = ToolsUtil::GetStatuesDataById(e.Index);
  // An unknown status clears the texts, so the tip does not keep those of the icon pressed before.
  TxtStatueName->SetText(status ? status->name : "");
  TxtStatueDesc->SetText(status ? status->intro : "");
  TxtStatueAttr->SetText("");
  const auto statuses = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
  const auto left = statuses.find(e.Index);
  // A status the role does not hold shows 0 turns.
  TxtStatueTurn->SetText(std::to_string(left == statuses.end() ? 0 : left->second) + "回合");
}

void PanelLobby::OnEventButtonUp(const EventButtonUp& e) {
  if (e.downType == static_cast<int>(CommonButtonDownType::LobbyIconStatue)) GoStauesTip->SetActive(false);
}

void PanelLobby::OnEventVideoError(const EventVideoError&) { ToolsUtil::ShowLowTip("拉取广告失败，请稍后再试", 1); }

void PanelLobby::OnEventGiftCode(const EventGiftCode& e) {
  std::vector<int> ids;
  for (const GiftCodeItem& item : e.itemList) {
    // Outside input: a bad count or an unknown item is left out, the rest is granted.
    if (!HttpManager::GrantableGift(item.itemId, item.itemCount)) continue;
    // Collects accepted items only; this list is what the award pop-up shows.
    ids.push_back(item.itemId);
    if (item.itemId == 99 || item.itemId == 98) {
      // Items 99 and 98 are paid as shared bookworm points and never enter the bag. Three of item
      // 98 add 3 * 200 = 600.
      const int per = item.itemId == 99 ? 1000 : 200;
      const int held = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
      ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, held + per * item.itemCount);
    } else {
      BagManager::Instance().AddItemByID(item.itemId, item.itemCount, -1);
    }
  }
  // When every item was refused, no empty award list opens.
  if (ids.empty()) return;
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  if (auto opened = panels.Open<PanelGetAward>(PanelGetAwardData{ids}, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("hub: the award list cannot open: ", opened.status().message());
}

// ---------------------------------------------------------------- calendar texts

void PanelLobby::InitClassStautes() {
  const RoleInfo role = ToolsUtil::LoadRole();
  TxtClass->SetText("大学<color=#ff3f3f>" + Entry(ConstValue::XueQiStr, role.CurrentXueQi) + "</color>年级");
  // Empty for a month outside the list; the month suffix is then dropped as well.
  const std::string& month = Entry(ConstValue::MonthStr, role.CurrentMonth);
  TxtMonth->SetText((month.empty() ? "" : month + "月") + Entry(ConstValue::DaySStr, role.CurrentDays));
  // Holidays are tested before the phase, so a holiday turn never reads as class or after-class
  // time.
  if (TurnKind::IsSummerTurn(role.CurrentTurn))
    TxtStatues->SetText("暑假中");
  else if (TurnKind::IsWinterTurn(role.CurrentTurn))
    TxtStatues->SetText("寒假中");
  else
    TxtStatues->SetText(role.GameTypeStaues == kClassType ? "上课阶段" : "课后时间");
}

// ---------------------------------------------------------------- bottom bar

bool PanelLobby::TripTurn() const {
  const int turn = ToolsUtil::LoadRole().CurrentTurn;
  // The flag alone is not enough: turns 46 to 48 count, both ends included. On turn 45 the
  // ordinary sleep button still applies.
  return Flag(K::save_keySumerrDuJiaStatue) && turn >= 46 && turn <= 48;
}

engine::Button* PanelLobby::EndTurnButton() const { return TripTurn() ? BtnTaoSheng : BtnSleep; }

void PanelLobby::UpdateBottomState() {
  // The dorm phase raises the bar to its first level, and every other phase lowers it.
  SetBottomPos(ToolsUtil::LoadRole().GameTypeStaues == kDormIng ? BottomType::OneLevel : BottomType::NoLevel);
}

void PanelLobby::SetBottomPos(BottomType type) {
  // Remembered for the phone button, which decides its next step from it.
  bottomType = type;
  GoPhoneDown->SetActive(type == BottomType::TwoLevel);
  GoPhoneUp->SetActive(type == BottomType::OneLevel);
  ContentList->SetActive(type != BottomType::NoLevel);
  auto& tweens = engine::TweenManager::Get();
  engine::GameObject* phone = BtnPhone->gameObject();
  // Offsets start from the resting height. With a resting y of 100 the targets are 100 for
  // OneLevel, 350 for TwoLevel and -150 for NoLevel.
  const float y = type == BottomType::OneLevel ? bottomNodePos.y
                  : type == BottomType::TwoLevel ? bottomNodePos.y + 250
                                                 : bottomNodePos.y - 250;
  tweens.MoveLocalY(GoNodeBottom, y, kBarMove);
  // The phone button jumps to its place while the bar glides. It is lowered by 200 only in
  // NoLevel.
  phone->transform().SetLocalPosition(type == BottomType::NoLevel
                                          ? engine::Vec3{btnPhonePos.x, btnPhonePos.y - 200, btnPhonePos.z}
                                          : btnPhonePos);

  const RoleInfo role = ToolsUtil::LoadRole();
  const bool dorm = role.GameTypeStaues == kDormIng;
  // Visibility from here on follows the saved phase, not the requested level. A caller that wants
  // other buttons hidden or shown must do so after this call, as the hide and show messages do.
  SimpleMenu->SetActive(role.GameTypeStaues == kClassType);
  GoBattery->SetActive(dorm);
  const bool trip = TripTurn();
  BtnTaoSheng->gameObject()->SetActive(trip && dorm);
  BtnSleep->gameObject()->SetActive(!trip && dorm);
  // Each summer entry is touched only while its flag is set; otherwise it keeps the state it had,
  // hidden since WireButtons.
  if (Flag(K::save_keySumerrDaGongStatue)) GoDaGong->SetActive(dorm);
  if (Flag(K::save_keySumerrDuJiaStatue)) GoSummer->SetActive(dorm);
  if (Flag(K::save_keySumerrShiXiStatue)) GoShiXi->SetActive(dorm);
  if (dorm && type != BottomType::NoLevel) {
    // Both end buttons are moved, visible or not, so the one in use is in place if the turn
    // switches between them.
    const float x = type == BottomType::OneLevel ? 358 : 1000;
    tweens.MoveLocalX(BtnSleep->gameObject(), x, kBarMove);
    tweens.MoveLocalX(BtnTaoSheng->gameObject(), x, kBarMove);
  }
}

// ---------------------------------------------------------------- music and background

int PanelLobby::MusicBgRowFor(int phase, int turn, bool hotPot, bool trip, bool internship) {
  // Maps phase and turn to a row id for CheckMusicAndBg. Phases 0 and 1 have fixed rows whatever
  // the turn; a phase outside 0..4 gives 0, which the caller takes as no change.
  if (phase == 0) return 2;
  if (phase == 1) return 3;
  if (phase < 2 || phase > 4) return 0;
  // Phases 2, 3 and 4 become columns 0, 1 and 2.
  const int column = phase - 2;  // before, in, after the dorm
  auto pick = [column](int before, int in, int after) { return column == 0 ? before : column == 1 ? in : after; };
  if (TurnKind::IsSummerTurn(turn)) {
    // The activities are tested before the general summer rows, which would otherwise hide them.
    // Turn 22 in phase 3 gives 14 with hotPot set and 9 without it.
    if (hotPot && turn >= 21 && turn <= 24) return pick(13, 14, 15);
    // The trip's first turn has rows of its own, although TripTurn starts one turn later.
    if (trip && turn == 45) return pick(17, 16, 17);
    if (trip && turn >= 46 && turn <= 48) return pick(19, 18, 19);
    if (internship && turn >= 69 && turn <= 72) return pick(20, 21, 22);
    return pick(8, 9, 10);
  }
  // Winter turns share the general summer rows.
  if (TurnKind::IsWinterTurn(turn)) return pick(8, 9, 10);
  return pick(4, 5, 6);
}

void PanelLobby::OnEventCheckMusicBg(const EventCheckMusicBg&) {
  const RoleInfo role = ToolsUtil::LoadRole();
  const int row = MusicBgRowFor(role.GameTypeStaues, role.CurrentTurn, Flag(K::save_keySumerrDaGongStatue),
                                Flag(K::save_keySumerrDuJiaStatue), Flag(K::save_keySumerrShiXiStatue));
  if (row != 0) CheckMusicAndBg(row);
}

void PanelLobby::OnEventChangeMusicAnBg(const EventChangeMusicAnBg& e) { CheckMusicAndBg(e.id); }

void PanelLobby::CheckMusicAndBg(int id) {
  // An unknown id leaves music and background as they are.
  const DefData* row = ToolsUtil::GetDefDataById(id);
  if (!row) return;
  // The two cells are independent: an empty one keeps what is playing or shown.
  if (!row->music.empty()) SoundManager::Instance().PlayMusic(ConstValue::MusicSoundPath + row->music);
  // Skipping an unchanged name avoids setting the texture and writing the save again.
  if (!row->background.empty() && row->background != bgName_) SetBackground(row->background);
}

void PanelLobby::SetBackground(const std::string& name) {
  // Texture, bgName_ and saved name change together here. Setting the texture elsewhere would make
  // the comparisons with bgName_ wrong and restore an old picture on the next opening.
  ToolsUtil::SetTexture(maskbg, name);
  bgName_ = name;
  ToolsUtil::SaveData(K::save_keyLastBgName, name);
}

void PanelLobby::OnEventBgChange(const EventBgChange& e) {
  GameManager& gm = GameManager::Instance();
  // With isZhuangChang set the transition plays even if the background stays the same, and the
  // head button is not locked here. Without it, a default request or an unchanged name ends here;
  // otherwise the button is locked until the transition is over.
  if (!e.isZhuangChang) {
    if (e.isDefault == 1 || e.bgName == bgName_) return;
    gm.bPlayABGni = true;
  }
  engine::App& app = engine::App::Current();
  app.Service<engine::PanelManager>().SendUIMessage(UI::HideTalkAll);
  GoSpineTans->SetActive(true);
  // Owned by the hub, so both end with it.
  app.timers().Delay(1.4, [this] {
    // Fires 1.4 seconds in: the effect goes first, then listeners learn that the transition ended,
    // and last the head button is released.
    GoSpineTans->SetActive(false);
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UI::ZhuangChangEnd);
    GameManager::Instance().bPlayABGni = false;
  }, this);
  // The picture changes at 1.0 seconds, while the effect is still active until 1.4. The name is
  // copied because the event reference is not valid that long. An empty name plays the effect
  // alone.
  if (!e.bgName.empty()) app.timers().Delay(1.0, [this, name = e.bgName] { SetBackground(name); }, this);
}

}  // namespace Veltric
