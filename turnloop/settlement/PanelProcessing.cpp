/*
 * Settles one game turn on screen: it applies the passive effects, collects text lines for them
 * and reveals the lines one by one. State passes through the save store: InitGamIng runs steps
 * that mostly load, change and save the role themselves, so their order counts and a copy kept
 * across steps goes stale. On the trip turns a second trip stage runs later in a coroutine. A done
 * flag keeps a reopened panel from applying the effects again. The continue button appears after
 * the reveal, resets the per-turn values, saves the next turn and announces it.
 */
#include "turnloop/settlement/PanelProcessing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "campus/summer/RestaurantBusiness.h"
#include "campus/summer/SummerRecords.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/RoleInfo.h"
#include "core/state/ShuChongType.h"
#include "core/state/StatuesType.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "turnloop/settlement/ProcessHistroy.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using engine::text::Format;

GameManager& Gm() { return GameManager::Instance(); }
engine::Bus& Bus() { return engine::App::Current().bus(); }

bool IsOdd(int turn) { return turn % 2 != 0; }
bool Holds(const RoleInfo& role, int talentId) { return std::ranges::find(role.TeZiList, talentId) != role.TeZiList.end(); }

// The talent's value, or none (logged) when the talent table lacks the row.
std::optional<float> TalentValue(int talentId) {
  // An id without a row gives an empty optional, so callers skip the talent instead of applying a
  // zero.
  const TalentData* talent = ToolsUtil::GetTalentDataById(talentId);
  if (!talent) engine::Log::Error("settlement: talent ", talentId, " has no row in the talent table");
  return talent ? std::optional<float>(talent->values) : std::nullopt;
}

// Truncated toward zero and kept inside int64; NaN gives 0.
std::int64_t TruncToInt64(float value) {
  // NaN has to go first: both range tests below are false for it, and converting it to an integer
  // is undefined behaviour.
  if (std::isnan(value)) return 0;
  // Floats just under 2^63 are 2^39 apart, so this literal is stored as 2^63 itself, and each
  // float below it fits the final cast.
  constexpr float kLimit = 9.2233720e18f;  // just below 2^63
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

// Rounds up: a third gives 33.3 and shows as 34, while a quarter stays 25.
int Percent(float share) { return ClampToInt(double{std::ceil(share * 100.0f)}); }

// A uniform pick among the characters that pass; none when nobody does.
template <class Pred>
const NpcData* PickNpc(Pred pass) {
  // The candidates point into the GameManager's npcList, so the result is borrowed and holds only
  // while that list is unchanged.
  std::vector<const NpcData*> candidates;
  for (const NpcData& npc : Gm().npcList)
    if (pass(npc)) candidates.push_back(&npc);
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---------------------------------------------------------------- opening

void PanelProcessing::OnInit() {
  // The pointer form of any_cast gives null for an empty any or another type instead of throwing,
  // so the panel also opens without open data.
  const auto* given = std::any_cast<PanelProcessingData>(&openData());
  data_ = given ? *given : PanelProcessingData{};
  GoScroll = Bind<engine::ScrollRect>("GoScroll");
  TransContent = BindObject("GoScroll/Viewport/TransContent");
  ChatItem = BindObject("GoScroll/Viewport/TransContent/ChatItem");
  TextProcess = Bind<engine::Text>("Frame/TextProcess");
  GoBlack = BindObject("GoBlack");
  SprFillProcess = Bind<engine::Image>("Frame/GoBgProcess/SprFillProcess");
  TxtFillProcess = Bind<engine::Text>("Frame/GoBgProcess/TxtFillProcess");
  GoWhite = Bind<engine::Button>("GoWhite");

  GoWhite->gameObject()->SetActive(false);
  GoWhite->onClick.AddListener([this] { OnClickProcessEnd(); });
  TextProcess->SetText("");
  // ChatItem serves only as the template that InstanceItem clones; each clone is switched on by
  // itself.
  ChatItem->SetActive(false);
  // With the flag set the effects are already in the save, so only the report runs. The lines are
  // not kept with the flag, so a newly built panel has none and shows kCalmLine.
  if (ToolsUtil::LoadDataOr<bool>(K::save_keyTurnProcessDone, false))
    StartRoutine(ShowProcess());
  else
    InitGamIng();
}

void PanelProcessing::StartRoutine(engine::Coroutine routine) {
  // Owned by the panel, so closing the screen stops the reveal and the second trip stage.
  engine::App::Current().coroutines().Start(std::move(routine), this);
}

// ---------------------------------------------------------------- the turn's effects

void PanelProcessing::InitGamIng() {
  const int turn = ToolsUtil::LoadRole().CurrentTurn;
  Happenings(turn);
  RoleInfo role = ToolsUtil::LoadRole();
  TalentEffects(role);
  PerkEffects(role);
  // LoanInstalment and later steps load their own copy of the role. Without this save they would
  // work on, and write back, a role without the talent and perk changes.
  ToolsUtil::SaveRole(role);
  Bus().Send(EventRoleInfoChange{});
  LoanInstalment();
  RestaurantRound();
  TaoHuaStatus();
  Gm().CurrentClassId = -1;
  StatusCountdown();
  EquippedItems();
  // The trip's stages belong to the trip: a role without it gets no escape lines and no record.
  const bool tripTurn = turn == 46 || turn == 47;
  if (tripTurn && ToolsUtil::LoadDataOr<bool>(K::save_keySumerrDuJiaStatue, false)) {
    ToolsUtil::SaveData(K::save_keyTurnHaveYuPuSha, 3);
    // First of two stages. WaitSummer runs the second, sets the done flag and starts the report,
    // so this path must return before the common ending below.
    CalSumer2Data();
    StartRoutine(WaitSummer());
    return;
  }
  FinishEffects();
  StartRoutine(ShowProcess());
}

void PanelProcessing::FinishEffects() {
  // Set after the last effect. If it were set earlier, a panel reopened in between would go
  // straight to the report and the remaining effects would be lost.
  ToolsUtil::SaveData(K::save_keyTurnProcessDone, true);
  Bus().Send(EventRoleInfoChange{});
}

// A row with eventTurn 0 may happen in any turn, other rows only in their own. Happenings add text
// lines and change no role values.
void PanelProcessing::Happenings(int turn) {
  std::vector<const ProcessingEventData*> happened;
  for (const ProcessingEventData& row : Gm().processingData) {
    if (row.eventTurn != turn && row.eventTurn != 0) continue;
    // Rolls are 0 to 99, so a rate of 30 passes on 0 to 29; 0 never passes and 100 always does.
    if (engine::Random::Range(0, 100) < row.eventRate) happened.push_back(&row);
  }
  for (const ProcessingEventData* row : happened)
    if (std::optional<std::string> line = HappeningLine(*row)) processStrList.push_back(std::move(*line));
}

// Type 1 names one character, types 2 to 4 name two. Another type, an isTargetedEvent that does
// not fit the type, or a lack of matching characters gives no line.
std::optional<std::string> PanelProcessing::HappeningLine(const ProcessingEventData& row) const {
  const std::string pattern = row.textFront + row.eventText;
  auto sameGroup = [](int age, int job) {
    return [age, job](const NpcData& npc) { return npc.ageType == age && npc.jobType == job; };
  };
  if (row.type == 1) {
    if (row.isTargetedEvent != 0) return std::nullopt;
    const NpcData* a = PickNpc(sameGroup(row.ageType, row.jobType));
    if (!a) return std::nullopt;
    return Format(pattern, a->classs, a->name);
  }
  if (row.type < 2 || row.type > 4) return std::nullopt;
  const NpcData* a = PickNpc(sameGroup(row.ageType, row.jobType));
  if (!a || row.isTargetedEvent != 1) return std::nullopt;
  // The second character shares the first one's age and job group but must have another ID, or one
  // person could fill both places. Character is tested before isLoveEvent, so a row with both set
  // asks for a currentLover and ignores gender.
  const NpcData* b = PickNpc([&](const NpcData& npc) {
    if (!sameGroup(a->ageType, a->jobType)(npc) || npc.ID == a->ID) return false;
    if (row.Character != 0) return npc.currentLover != 0;
    if (row.isLoveEvent == 1) return npc.gender == (a->gender == 1 ? 0 : 1);
    return true;
  });
  if (!b) return std::nullopt;
  return Format(pattern, a->classs, a->name, b->classs, b->name);
}

// Works on the caller's role and leaves saving it to InitGamIng. Talents 36, 37 and 49 act on odd
// turns only, the kBoosts rows on every turn.
void PanelProcessing::TalentEffects(RoleInfo& role) {
  const bool odd = IsOdd(role.CurrentTurn);
  // Talents 36 and 37 take a share of the purse, computed in 32-bit floats as the rules give it.
  auto loseCoins = [&](int talentId, const char* line) {
    const std::optional<float> value = TalentValue(talentId);
    if (!value) return false;
    // The share is added, so a loss needs a negative value: -50 with 301 coins gives -150.5, cut
    // to -150, which leaves 151 coins and reports 150.
    const float share = *value / 100.0f * static_cast<float>(role.Coins);
    const std::int64_t change = TruncToInt64(share);
    role.Coins = SaturatingAdd(role.Coins, change);
    // The smallest int64 has no positive counterpart and llabs would overflow on it, so the
    // largest int64 stands in.
    const std::int64_t lost = change == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                                  : std::llabs(change);
    processStrList.push_back(Format(line, lost));
    DayTaskManager::Instance().CheckTaskPro(DayTaskType::CostCoins, ClampToInt(lost));
    return true;
  };
  if (odd && Holds(role, 36))
    loseCoins(36, "由于天赋<color=#ff3535>丢三落四</color>，损失了<color=#ff3535>{0}</color>的金钱");
  // When both talents are held, this share is taken from what talent 36 has left. Friendship rises
  // only if loseCoins found the talent's row.
  if (odd && Holds(role, 37) &&
      loseCoins(37, "由于天赋<color=#ff3535>千金散尽</color>，损失了<color=#ff3535>{0}</color>的金钱，所有朋友的友好度提升了！"))
    ToolsUtil::AddAllHaoGanDu(1);
  if (odd && Holds(role, 49)) {
    processStrList.push_back("由于天赋<color=#ff3535>梦中之人</color>，所有朋友的友好度提升了！");
    ToolsUtil::AddAllHaoGanDu(1);
  }
  struct Boost {
    int talentId;
    // The member pointer names the RoleInfo field to change, so one loop serves both stats.
    int RoleInfo::*stat;
    const char* line;
  };
  static constexpr std::array<Boost, 5> kBoosts{{
      {68, &RoleInfo::Motivation, "由于天赋<color=#ff3535>精力充沛</color>，动力提高了<color=#ff3535>{0}</color>点！"},
      {98, &RoleInfo::Pressure, "由于天赋<color=#ff3535>开心</color>，压力降低了<color=#ff3535>{0}</color>点！"},
      {99, &RoleInfo::Pressure, "由于天赋<color=#ff3535>乐天一派</color>，压力降低了<color=#ff3535>{0}</color>点！"},
      {100, &RoleInfo::Motivation, "由于天赋<color=#ff3535>昂扬</color>，动力恢复了<color=#ff3535>{0}</color>点！"},
      {101, &RoleInfo::Motivation, "由于天赋<color=#ff3535>孜孜不倦</color>，动力恢复了<color=#ff3535>{0}</color>点！"},
  }};
  for (const Boost& boost : kBoosts) {
    if (!Holds(role, boost.talentId)) continue;
    const std::optional<float> value = TalentValue(boost.talentId);
    if (!value) continue;
    // Rounds toward the positive side: 2.3 adds 3, -2.3 adds -2. A Pressure row lowers the stat
    // only through a negative value.
    const int amount = ClampToInt(double{std::ceil(*value)});
    role.*boost.stat = SaturatingAdd(role.*boost.stat, amount);
    processStrList.push_back(Format(boost.line, std::llabs(std::int64_t{amount})));
  }
}

// These three bonuses are silent: they add no report line. As with TalentEffects, the caller saves
// the role.
void PanelProcessing::PerkEffects(RoleInfo& role) {
  role.Pressure = SaturatingAdd(role.Pressure, ToolsUtil::CheckShuChongVal(ShuChongType::LTYP));
  role.Motivation = SaturatingAdd(role.Motivation, ToolsUtil::CheckShuChongVal(ShuChongType::ZZBJ));
  role.Fatigue = SaturatingAdd(role.Fatigue, ToolsUtil::CheckShuChongVal(ShuChongType::HRRM));
}

void PanelProcessing::LoanInstalment() {
  RoleInfo role = ToolsUtil::LoadRole();
  const int takenIn = ToolsUtil::LoadDataOr<int>(K::save_KeyRoleDaiKuanTurn, 0);
  const int left = ToolsUtil::LoadDataOr<int>(K::save_KeyRoleHuanKCount, 0);
  const std::int64_t since = std::int64_t{role.CurrentTurn} - takenIn;
  // A loan taken in turn 4 is paid in turns 10, 16, 22 and so on while instalments are left. The
  // test for 0 exempts the turn of the loan itself, since 0 % 6 is 0 too.
  if (left < 1 || since == 0 || since % 6 != 0) return;
  const int instalment = ToolsUtil::LoadDataOr<int>(K::save_KeyRoleDaiKuanEveryMoney, 0);
  // The last instalment also clears the stored total; the count then reaches 0 and stops further
  // payments.
  if (left == 1) ToolsUtil::SaveData(K::save_KeyRoleDaiKuanTotalMoney, 0);
  ToolsUtil::SaveData(K::save_KeyRoleHuanKCount, left - 1);
  // Widened before the minus sign, because negating the smallest int would overflow.
  role.Coins = SaturatingAdd(role.Coins, -std::int64_t{instalment});
  ToolsUtil::SaveRole(role);
  processStrList.push_back(Format("偿还了{0}元银行贷款", instalment));
}

void PanelProcessing::RestaurantRound() {
  const int turn = ToolsUtil::LoadRole().CurrentTurn;
  if (!ToolsUtil::LoadDataOr<bool>(K::save_keySumerrDaGongStatue, false) || turn < 21 || turn > 23) return;
  ToolsUtil::SaveData(K::save_keyTurnHaveHongBao, 1);
  ToolsUtil::SaveData(K::save_keyTurnHaveZhaoCaiMao, 1);
  const RestaurantRoundReport round = RestaurantBusiness::Run();
  processStrList.push_back(Format("本回合收入{0}元。", round.income));
  processStrList.push_back(Format("支付了服务员薪水{0}元。", round.waiterPay));
  processStrList.push_back(Format("支付了大厨薪水{0}元。", round.chefPay));
  processStrList.push_back(Format("评价变为{0}", round.rating));
  processStrList.push_back(Format("由于评价的变动,人均消费变成{0}元。", round.renJun));
}

void PanelProcessing::TaoHuaStatus() {
  if (!ToolsUtil::bContainerStue(StatuesType::TaoHua)) return;
  RoleInfo role = ToolsUtil::LoadRole();
  // Clamping follows the change, so 90 becomes 100 and not 110. It also pulls in values that
  // talents and perks left outside 0 to 100.
  role.Motivation = std::clamp(SaturatingAdd(role.Motivation, 20), 0, 100);
  role.Fatigue = std::clamp(SaturatingAdd(role.Fatigue, -20), 0, 100);
  role.Pressure = std::clamp(SaturatingAdd(role.Pressure, -20), 0, 100);
  ToolsUtil::SaveRole(role);
}

void PanelProcessing::StatusCountdown() {
  auto statuses = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
  // Entries at 1 go before the rest are lowered, so no status is stored with 0 turns: counts of 1
  // and 3 leave a single 2.
  std::erase_if(statuses, [](const auto& entry) { return entry.second <= 1; });
  for (auto& entry : statuses) --entry.second;
  ToolsUtil::SaveData(K::save_keyPlayerStatues, statuses);
  Bus().Send(EventUpdatePlayerState{});
}

void PanelProcessing::EquippedItems() {
  const RoleInfo role = ToolsUtil::LoadRole();
  // The loop runs over a loaded copy. Saving that copy afterwards would overwrite any role change
  // made while the items were applied.
  for (const ItemData_SO& slot : role.equpiList) {
    if (slot.itemId == 0) continue;
    const BagConfigData* item = BagManager::Instance().GetItemConfigById(slot.itemId);
    if (item && item->turnedOrImmediate == 1) ToolsUtil::CheckItemAddProp(*item, false);
  }
}

// ---------------------------------------------------------------- the survival trip

void PanelProcessing::CalSumer2Data() {
  // One trip stage, which loads the trip and saves it at the end. It runs twice in a trip turn, so
  // one turn can use up 10 units each of food and water.
  SummerLVData trip = ToolsUtil::LoadDataOr<SummerLVData>(K::save_keySumerrLvYou, {});
  auto say = [this](std::string line) { processStrList.push_back(std::move(line)); };
  say("开始逃生。");
  // The shortest dig is half of TieChan, rounded up: 7 gives 3.5 and so 4.
  const int shortest = ClampToInt(double{std::ceil(static_cast<float>(trip.TieChan) * 0.5f)});
  const int dug = engine::Random::Range(shortest, trip.TieChan);
  trip.Distances = SaturatingAdd(trip.Distances, dug);
  say(Format("向前挖掘了{0}米。", dug));

  // Common penalty for a shortage. The field may drop below 0 here; the clamps before the save
  // bring it back.
  auto fall = [&](int& field, const char* line) {
    say(line);
    trip.isNoAttr = true;
    field = SaturatingAdd(field, -15);
  };
  // State 2 needs 1 to 4 bottles. With 2 in stock, a need of 3 uses none and costs 15 JingShen.
  // Enough bottles set state 0, which the switch below leaves without a change.
  if (trip.TDStaue == 2) {
    if (trip.KangSS < 1) {
      fall(trip.JingShen, "抗生素不足，精神大幅度下降了。");
    } else if (const int bottles = engine::Random::Range(1, 5); bottles > trip.KangSS) {
      fall(trip.JingShen, "抗生素不足，精神大幅度下降了。");
    } else {
      say(Format("有人生病了，消耗了{0}瓶抗生素。", bottles));
      trip.TDStaue = 0;
      trip.KangSS -= bottles;
    }
  }
  // All or nothing: a stock of 4 stays untouched and JiE drops by 15 instead. Water follows the
  // same rule.
  if (trip.Food >= 5) {
    say("消耗了5单位的食物。");
    trip.Food -= 5;
  } else {
    fall(trip.JiE, "食物不足，饥饿值大幅度下降了。");
  }
  if (trip.Water >= 5) {
    say("消耗了5单位的清水。");
    trip.Water -= 5;
  } else {
    fall(trip.KouKe, "清水不足，口渴大幅度下降了。");
  }
  switch (trip.TDStaue) {
    case 1:
      say("状态不错，团队精神提升了！");
      trip.JingShen = SaturatingAdd(trip.JingShen, 10);
      break;
    case 3:
      say("状态不佳，团队精神小幅下降了。");
      trip.JingShen = SaturatingAdd(trip.JingShen, -5);
      break;
    case 4:
      say("状态沮丧，团队精神下降了。");
      trip.JingShen = SaturatingAdd(trip.JingShen, -10);
      break;
    default:
      break;
  }
  // On half of the rolls the state steps down, and from 0 it wraps to 4. This comes after the
  // switch, so the new state first counts in the next stage.
  if (engine::Random::Range(0, 100) < 50) trip.TDStaue = trip.TDStaue <= 0 ? 4 : trip.TDStaue - 1;
  // The floor of 0 is what TripFailed looks for: 10 less 15 is stored as 0.
  trip.JingShen = std::clamp(trip.JingShen, 0, 100);
  trip.JiE = std::clamp(trip.JiE, 0, 100);
  trip.KouKe = std::clamp(trip.KouKe, 0, 100);
  say("休息片刻。");
  ToolsUtil::SaveData(K::save_keySumerrLvYou, trip);
}

engine::Coroutine PanelProcessing::WaitSummer() {
  co_await engine::WaitForSeconds(kRevealStep);
  CalSumer2Data();
  // The done flag waits for the second stage, and the report comes last because ShowProcess fixes
  // the number of lines when it starts.
  FinishEffects();
  co_await ShowProcess();
}

// ---------------------------------------------------------------- the report

void PanelProcessing::InstanceItem(const std::string& str) {
  engine::GameObject* item = gameObject()->scene().Instantiate(*ChatItem, TransContent);
  if (engine::GameObject* text = item->Find("TextProcess"))
    if (auto* label = text->GetComponent<engine::Text>()) label->SetText(str);
  item->SetActive(true);
}

void PanelProcessing::ScrollToBottom() { GoScroll->SetVerticalNormalizedPosition(0.0f); }

engine::Coroutine PanelProcessing::ShowProcess() {
  GoBlack->SetActive(true);
  // The log is read once, extended line by line and written back after the last line. The calm
  // line is for display only and is not logged.
  auto log = ToolsUtil::LoadDataOr<std::vector<ProcessHistroy>>(K::save_keyHisStroyProcess, {});
  const RoleInfo role = ToolsUtil::LoadRole();
  if (processStrList.empty()) {
    InstanceItem(kCalmLine);
    SprFillProcess->fillAmount = 1.0f;
    TxtFillProcess->SetText("100%");
    ScrollToBottom();
    ToolsUtil::SaveData(K::save_keyHisStroyProcess, log);
    co_await engine::WaitForSeconds(kRevealStep);
  } else {
    // The count is fixed here, so processStrList must not shrink during the waits.
    // OnClickProcessEnd clears it, but its button stays hidden until the reveal ends.
    const size_t n = processStrList.size();
    for (size_t i = 0; i < n; ++i) {
      InstanceItem(processStrList[i]);
      // Counts the lines before this one: with 4 lines the bar reads 0, 25, 50 and 75%.
      const float share = static_cast<float>(i) / static_cast<float>(n);
      SprFillProcess->fillAmount = share;
      TxtFillProcess->SetText(Format("{0}%", Percent(share)));
      co_await engine::WaitForSeconds(kRevealStep);
      ScrollToBottom();
      log.push_back({role.CurrentXueQi, role.CurrentMonth, processStrList[i]});
    }
    ScrollToBottom();
    ToolsUtil::SaveData(K::save_keyHisStroyProcess, log);
    co_await engine::WaitForSeconds(kRevealStep);
  }
  GoBlack->SetActive(false);
  GoWhite->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- continue

bool PanelProcessing::TripFailed() const {
  const int turn = ToolsUtil::LoadRole().CurrentTurn;
  if (!ToolsUtil::LoadDataOr<bool>(K::save_keySumerrDuJiaStatue, false) || turn < 46 || turn > 48) return false;
  const SummerLVData trip = ToolsUtil::LoadDataOr<SummerLVData>(K::save_keySumerrLvYou, {});
  const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {});
  // Once the failure event is in the done list, this returns false and the continue button moves
  // the turn on as usual.
  if (std::ranges::find(done, kTripFailEvent) != done.end()) return false;
  return trip.JiE <= 0 || trip.KouKe <= 0 || trip.JingShen <= 0;
}

void PanelProcessing::OnClickProcessEnd() {
  // Must come before the turn changes, since ResetAllData works out the next turn from the saved
  // role. Loading the role afterwards keeps anything it saved from being overwritten.
  ResetAllData();
  ToolsUtil::PlayClickSound("btnClick");
  RoleInfo role = ToolsUtil::LoadRole();
  processStrList.clear();
  // With the button hidden, a second click cannot step the turn again.
  GoWhite->gameObject()->SetActive(false);
  if (TripFailed()) {
    // The trip's end moves the turn on; until then it stays in the settlement phase.
    ToolsUtil::LeadToEventById(kTripFailEvent);
    if (isOpen()) Close();
    return;
  }
  role.CurrentClassStatues = 1;
  role.CurrentTurn = SaturatingAdd(role.CurrentTurn, 1);
  // Tested on the new turn number, because the phase set here is the one the next turn starts
  // with.
  const bool holiday = TurnKind::IsSummerTurn(role.CurrentTurn) || TurnKind::IsWinterTurn(role.CurrentTurn);
  role.GameTypeStaues = static_cast<int>(holiday ? GameTypeStaue::DormBefore : GameTypeStaue::MainType);
  // Saved before the sends: the next turn's phases run inside them and load the role from the
  // store.
  ToolsUtil::SaveRole(role);
  Bus().Send(EventUpdateTurn{});
  Bus().Send(EventCheck{});
  // The next turn's first phases ran inside that send and may have closed every panel already.
  if (isOpen()) Close();
}

void PanelProcessing::ResetAllData() {
  ToolsUtil::SaveData(K::save_keyTurnHaveFood, 0);
  ToolsUtil::SaveData(K::save_keyHaveMap, 0);
  ToolsUtil::SaveData(K::save_keyMapCount, 0);
  // A running count that grows by one with each call, unlike the resets around it.
  ToolsUtil::SaveData(K::save_keyChatMonCount, SaturatingAdd(ToolsUtil::LoadDataOr<int>(K::save_keyChatMonCount, 0), 1));
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, false);
  ToolsUtil::SaveData(K::save_keyYueHuiNpcId, 0);
  ToolsUtil::SaveData(K::save_keyYueHuiEnterMap, false);
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGua, false);
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGuaNpcId, -1);
  ToolsUtil::SaveData(K::save_keyNewChatId, std::vector<int>{});
  ToolsUtil::SaveData(K::save_keyPlayerTaoKe, false);
  ToolsUtil::DeleteKey(K::save_keySummerLiHuiData);
  ToolsUtil::SaveData(K::save_keyTurnKeHuDaYe, 1);
  ToolsUtil::SaveData(K::save_keyTurnCheckChat, false);
  // CheckStatueEvent sets this flag so that its rolls happen once a turn; clearing it allows the
  // next turn's check.
  ToolsUtil::SaveData(K::save_keyTurnCheckStatues, false);
  ToolsUtil::DeleteKey(K::save_keySendGiftNpcId);
  ToolsUtil::DeleteKey(K::save_keyXianLiaoID);
  // Sun is listed twice: twice as likely as cloud, rain or snow.
  static constexpr std::array<int, 5> kWeathers{0, 0, 2, 1, 3};
  ToolsUtil::SaveData(K::save_keyWeather, kWeathers[static_cast<size_t>(engine::Random::Range(0, 5))]);
  Gm().CurrentFoodId = 0;
  // The saved role still holds the old turn. From turn 5, next is 6, so both the three-turn and
  // the six-turn resets run.
  const int next = SaturatingAdd(ToolsUtil::LoadRole().CurrentTurn, 1);
  if (next % 3 == 0) ToolsUtil::SaveData(K::save_keyCakeHaveDone, std::vector<int>{});
  if (next % 6 == 0) {
    ToolsUtil::SaveData(K::save_keyMarkHaveDone, std::vector<int>{});
    ToolsUtil::SaveData(K::save_keyBookHaveDone, std::vector<int>{});
    for (const char* key : {K::save_keyBookShowStore, K::save_keyMarkListOne, K::save_keyMarkListTwo, K::save_keyMarkListThree})
      ToolsUtil::DeleteKey(key);
    // The count starts at 1 without a stored key, then runs 2, 3, 0, 1 and so on.
    const int count = ToolsUtil::IsExist(K::save_keyMarkCount) ? SaturatingAdd(ToolsUtil::LoadDataOr<int>(K::save_keyMarkCount, 0), 1) : 1;
    ToolsUtil::SaveData(K::save_keyMarkCount, count > 3 ? 0 : count);
    ToolsUtil::SaveData(K::save_keyMarkTimeDone, 1);
  }
  ToolsUtil::CheckTaskTimer();
}

}  // namespace Veltric
