/*
 * Drives the chain of phases within a turn. A phase request picks story rows from the table for
 * that phase and season, puts them in the GameManager's queue and sends EventCheckHaveDone. That
 * handler opens the dialogue while rows remain; after that, AdvancePhase saves the role's next
 * phase and sends EventCheck. Handlers run inside the sends, so state has to be stored before each
 * one, and requests can nest. Endings use their own lists and finish at the title screen, and two
 * further handlers open activity screens and settle a meal.
 */
#include "turnloop/story/MonoGloalEventHandle.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/StatuesType.h"
#include "core/ui/PanelConf.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/ScreenRoutes.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/dialogue/PanelTalkData.h"
#include "turnloop/story/PendingScreens.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using G = GamePhase;

MonoGloalEventHandle*& Live() {
  // Null before Awake and again after OnDestroy, so Instance() can return null.
  static MonoGloalEventHandle* instance = nullptr;
  return instance;
}

GameManager& Gm() { return GameManager::Instance(); }
engine::Bus& Bus() { return engine::App::Current().bus(); }
engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

struct StoryTable {
  // These refer to the GameManager's own tables, so a StoryTable is for immediate use;
  // OnCheckEventData copies the rows before filtering them.
  const std::vector<EventCommonData>& events;
  const std::vector<EventConfigData>& lines;
};

// The story table of a phase type (0 to 4) in a turn; vacations use their after-dorm table for 0 and 1.
StoryTable TableFor(int type, int turn) {
  GameManager& gm = Gm();
  const bool summer = TurnKind::IsSummerTurn(turn), winter = TurnKind::IsWinterTurn(turn);
  // Must come before the table choice: in a vacation, types 0 and 1 turn into DormEnd and so reach
  // the last return of their season's branch.
  if ((summer || winter) && (type == G::MainType || type == G::ClassType)) type = G::DormEnd;
  if (winter) {
    if (type == G::DormBefore) return {gm.event_BWinter_Data, gm.event_BWinter_Config};
    if (type == G::DormIng) return {gm.event_MWinter_Data, gm.event_MWinter_Config};
    return {gm.event_AWinter_Data, gm.event_AWinter_Config};
  }
  if (summer && TurnKind::SummerActivityRuns()) {
    if (type == G::DormBefore) return {gm.event_BSummerDG_Data, gm.event_BSummerDG_Config};
    if (type == G::DormIng) return {gm.event_MSummerDG_Data, gm.event_MSummerDG_Config};
    return {gm.event_ASummerDG_Data, gm.event_ASummerDG_Config};
  }
  if (summer) {
    if (type == G::DormBefore) return {gm.event_BSummer_Data, gm.event_BSummer_Config};
    if (type == G::DormIng) return {gm.event_MSummer_Data, gm.event_MSummer_Config};
    return {gm.event_ASummer_Data, gm.event_ASummer_Config};
  }
  switch (type) {
    case G::MainType: return {gm.event_M_Data, gm.event_M_Config};
    case G::ClassType: return {gm.event_C_Data, gm.event_C_Config};
    case G::DormBefore: return {gm.event_B_Data, gm.event_B_Config};
    case G::DormIng: return {gm.event_D_Data, gm.event_D_Config};
    default: return {gm.event_A_Data, gm.event_A_Config};
  }
}

// A talent's value when the role holds the talent, else 0.
float TalentValue(const RoleInfo& role, int talentId) {
  // Zero is neutral in the sums that use this, so a talent that is not held and one without a
  // table row both change nothing.
  if (!Contains(role.TeZiList, talentId)) return 0;
  const TalentData* talent = ToolsUtil::GetTalentDataById(talentId);
  return talent ? talent->values : 0;
}

void ClearQueue() {
  // Resets the normal queue with its indexes; the two ending lists are left alone.
  GameManager& gm = Gm();
  gm.CurrentPlayIndex = 0;
  gm.CurrentConfigData.clear();
  gm.CurrentPlayEventList.clear();
  gm.CurrentEventData.clear();
  gm.CurrentPlayDiago = 0;
  gm.GameStatues = 0;
  gm.CurrentEventPointId = 0;
}

void OpenTalk(bool isEndData) {
  std::any data;
  // Ending dialogues carry PanelTalkData{true}, normal ones an empty any. A failed open is only
  // logged, and the queue and phase stay as they are.
  if (isEndData) data = PanelTalkData{true};
  if (auto opened = Panels().Open<PanelTalk>(std::move(data), engine::PanelManager::kCommon); !opened)
    engine::Log::Error("story: the dialogue cannot open: ", opened.status().message());
}

const EventCommonData* FirstWithId(const std::vector<EventCommonData>& rows, int id) {
  // The result points into rows and is valid only while that vector is unchanged.
  auto it = std::ranges::find_if(rows, [id](const EventCommonData& e) { return e.eventID == id; });
  return it == rows.end() ? nullptr : &*it;
}

// Layout path of each system type's activity screen (index = type).
constexpr std::array<const char*, 19> kSystemScreens = {
    nullptr,
    PanelConf::PanelSelectCourse,
    PanelConf::PanelMidRank,
    PanelConf::PanelFinalTest,
    PanelConf::PanelSelfStudy,
    PanelConf::PanelCake,
    PanelConf::PanelSchoolMart,
    PanelConf::PanelBook,
    PanelConf::PanelBank,  // loan tab
    PanelConf::PanelBank,  // deposit tab
    PanelConf::PanelCake,
    PanelConf::PanelDaGongCal,
    PanelConf::PanelSummerCal,
    PanelConf::PanelLibiary,
    PanelConf::PanelZiXiRoom,
    PanelConf::PanelLunWenKaiTi,
    PanelConf::PanelFinalCal,
    PanelConf::PanelLiHui,
    PanelConf::PanelShiXiCal,
};

}  // namespace

MonoGloalEventHandle* MonoGloalEventHandle::Instance() { return Live(); }

void MonoGloalEventHandle::Awake() {
  Live() = this;
  engine::Bus& bus = Bus();
  bus.Register(this, &MonoGloalEventHandle::OnEventBySystem);
  bus.Register(this, &MonoGloalEventHandle::OnEventHaveDone);
  bus.Register(this, &MonoGloalEventHandle::OnEventCheckSystem);
  bus.Register(this, &MonoGloalEventHandle::OnEventCheckShare);
}

void MonoGloalEventHandle::OnDestroy() {
  // Only the current instance clears the pointer, so destroying an older one leaves a newer one in
  // place.
  if (Live() == this) Live() = nullptr;
  // The bus was given this object's address, so each handler registered in Awake needs its match
  // here, or an event could reach a destroyed object.
  engine::Bus& bus = Bus();
  bus.Unregister(this, &MonoGloalEventHandle::OnEventBySystem);
  bus.Unregister(this, &MonoGloalEventHandle::OnEventHaveDone);
  bus.Unregister(this, &MonoGloalEventHandle::OnEventCheckSystem);
  bus.Unregister(this, &MonoGloalEventHandle::OnEventCheckShare);
}

void MonoGloalEventHandle::OnEventBySystem(const EventBySystem& e) {
  // Requests nest: MainType can lead to ClassType while its own request is still open. requesting_
  // holds the open types, and asking for one of them again would recurse without end. Only the
  // type is compared, not the turn.
  if (Contains(requesting_, e.type)) {
    engine::Log::Error("story: phase ", e.type, " of turn ", e.turn,
                       " asked for itself again before its request ended; the chain stops here");
    return;
  }
  requesting_.push_back(e.type);
  // Popped however the request ends, a failed save included, so the phase can be asked for again.
  struct Pop {
    std::vector<int>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{requesting_};
  switch (e.type) {
    case G::MainType:
    case G::DormBefore:
    case G::DormEnd:
      OnCheckEventData(e.type, e.turn, 0, false);
      break;
    case G::ClassType:
      // Turns in either list have no class check and play straight from the class story table.
      // Other turns hand the decision to the handler of EventCheckClassStatue.
      if (Contains(ConstValue::SpecialNoClass, e.turn) || Contains(ConstValue::forceZiXin, e.turn))
        OnCheckEventData(G::ClassType, e.turn, 0, false);
      else
        Bus().Send(EventCheckClassStatue{});
      break;
    case G::DormIng:
      // Free time passes its pointId on, so rows depend on the chosen point; the other calls here
      // select rows with triggerPoint 0.
      OnCheckEventData(G::DormIng, e.turn, e.pointId, false);
      break;
    case G::CheckStatues:
      // A set flag means this turn's check has been made, so the phase goes on to DormIng without
      // rolling again.
      if (ToolsUtil::LoadDataOr<bool>(K::save_keyTurnCheckStatues, false)) {
        RoleInfo role = ToolsUtil::LoadRole();
        role.GameTypeStaues = G::DormIng;
        ToolsUtil::SaveRole(role);
        Bus().Send(EventCheck{});
      } else {
        CheckStatueEvent(G::CheckStatues);
      }
      break;
    default:
      break;
  }
}

int MonoGloalEventHandle::DrawByWeight(const std::vector<EventCommonData>& survivors) {
  std::vector<int> weights;
  weights.reserve(survivors.size());
  // Weights keep the survivors' order, so the returned index fits both lists.
  for (const EventCommonData& e : survivors) weights.push_back(e.eventWeight);
  return DrawByWeight(weights);
}

// Returns an index into weights, or -1 for an empty list. Weights 2, 3 and 5 sum to 10: a roll of
// 0 or 1 gives index 0, 2 to 4 gives 1, and 5 to 9 gives 2.
int MonoGloalEventHandle::DrawByWeight(const std::vector<int>& weights) {
  if (weights.empty()) return -1;
  const int count = static_cast<int>(weights.size());
  // Summed in 64 bits so that large weights cannot overflow; the roll below caps the sum at
  // INT_MAX because Range takes an int.
  std::int64_t sum = 0;
  int weighted = 0, lastWeighted = -1;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    if (weights[i] >= 1) ++weighted, lastWeighted = i;
  }
  // Without any weight each row is equally likely; the weighted roll would have an empty range
  // here.
  if (sum == 0) return engine::Random::Range(0, count);
  if (weighted == 1) return lastWeighted;
  const std::int64_t r = engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(sum, INT_MAX)));
  std::int64_t below = 0;  // c[i]
  for (int i = 0; i + 1 < count; ++i) {
    below += weights[i];
    // Tests the spans from the second row on. A roll below the first weight matches none of them
    // and falls through to index 0.
    if (below <= r && r < below + weights[i + 1]) return i + 1;
  }
  return 0;
}

void MonoGloalEventHandle::OnCheckEventData(int type, int turn, int pointID, bool isClassEvent) {
  Bus().Send(EventCheckMusicBg{});
  if (TurnKind::IsWinterTurn(turn)) Bus().Send(EventBgChange{.bgName = "bg_6"});
  const StoryTable table = TableFor(type, turn);
  // Copied because the filters below erase rows, and the tables are needed again in later turns.
  std::vector<EventCommonData> candidates = table.events;
  std::vector<EventConfigData> lines = table.lines;
  const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});

  std::erase_if(candidates, [pointID](const EventCommonData& e) { return e.triggerPoint != pointID; });
  // Taken before the done, time and requirement filters. It becomes CurrentEventData, while the
  // queue holds only the rows chosen to play.
  const std::vector<EventCommonData> pointRows = candidates;
  // A value of 1 always stays, 0 stays until its id is in the done list, and any other value is
  // dropped.
  std::erase_if(candidates, [&done](const EventCommonData& e) {
    if (e.isRepeatable == 1) return false;
    return e.isRepeatable != 0 || Contains(done, e.eventID);
  });
  // Both ends count: a row from 5 to 8 can play in turns 5, 6, 7 and 8.
  std::erase_if(candidates, [turn](const EventCommonData& e) { return turn < e.startTime || turn > e.endTime; });
  // A malformed requirement is reported by the rules; the selection then counts as empty, so
  // the phase still moves on.
  auto holding = ToolsUtil::CheckVarible(candidates);
  candidates = holding ? std::move(holding).value() : std::vector<EventCommonData>{};

  std::vector<EventCommonData> mains, chances;
  // Main rows all play, in table order, and shut out the chance rows. Only without a main row do
  // the chance rows roll, and then the weights pick one winner.
  for (const EventCommonData& e : candidates) (e.isMain == 1 ? mains : chances).push_back(e);
  std::vector<EventCommonData> queue;
  if (!mains.empty()) {
    queue = std::move(mains);
  } else {
    std::vector<EventCommonData> survivors;
    // Rolls are 0 to 99 and an equal roll passes, so a possibility of 30 passes on 31 of the 100
    // rolls.
    for (const EventCommonData& e : chances)
      if (e.eventPossiblity >= engine::Random::Range(0, 100)) survivors.push_back(e);
    if (int chosen = DrawByWeight(survivors); chosen >= 0) queue.push_back(survivors[chosen]);
    // A class event with nothing to play stops here, leaving the queue untouched and sending no
    // EventCheckHaveDone.
    if (isClassEvent && queue.empty()) {
      if (Gm().classEndData) PendingScreens::ClassEnd();
      return;
    }
  }
  // An emptied queue counts as nothing played, which lets AdvancePhase leave the phase instead of
  // repeating it.
  if (ReplaysTurnZero(turn, type, queue)) queue.clear();
  OnCheckEventTalk(std::move(queue), std::move(lines), pointRows, type, pointID);
}

void MonoGloalEventHandle::CheckStatueEvent(int type) {
  // Saved before any roll, so a repeated request in the same turn cannot roll again.
  ToolsUtil::SaveData(K::save_keyTurnCheckStatues, true);
  std::vector<EventCommonData> events = Gm().event_O_Data;
  std::vector<EventConfigData> lines = Gm().event_O_Config;
  const RoleInfo role = ToolsUtil::LoadRole();
  auto held = [](int status) { return ToolsUtil::bContainerStue(status); };
  std::vector<int> wanted;

  if (ToolsUtil::LoadDataOr<bool>(K::save_keyPlayerTaoKe, false)) {
    const int r = engine::Random::Range(0, 100);
    // Talents 52 and 53 add to a base of 30. Without them, rolls 0 to 30 pass. The first status
    // found held then decides which row is wanted.
    const float chance = 30 + TalentValue(role, 52) + TalentValue(role, 53);
    if (chance >= static_cast<float>(r))
      wanted.push_back(held(StatuesType::DianMIng) ? 23002 : held(StatuesType::ZhuShi) ? 23003 : 23001);
  }
  if (role.Fatigue >= 100) {
    const int r = engine::Random::Range(0, 100);
    const float chance = 80 + TalentValue(role, 1) + TalentValue(role, 2) + TalentValue(role, 3);
    // Talents 4 and 5 lengthen a ShengBing status already held, whatever the roll below gives. The
    // sum is rounded up, so 1.2 adds 2 to the count that StatusCountdown lowers.
    const float extra = 0 + TalentValue(role, 4) + TalentValue(role, 5);
    auto statuses = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
    if (auto ill = statuses.find(StatuesType::ShengBing); ill != statuses.end()) {
      ill->second += static_cast<int>(std::ceil(extra));
      ToolsUtil::SaveData(K::save_keyPlayerStatues, statuses);
      Bus().Send(EventUpdatePlayerState{});
    }
    if (chance >= static_cast<float>(r))
      wanted.push_back(held(StatuesType::ShengBing) ? 23005 : held(StatuesType::ZHongBing) ? 23006 : 23004);
  }
  if (role.Pressure >= 100)
    wanted.push_back(held(StatuesType::XiaoChen) ? 23008 : held(StatuesType::JuSang) ? 23009 : 23007);
  if (role.Motivation <= 0)
    wanted.push_back(held(StatuesType::DongLiBuZu) ? 23011 : held(StatuesType::YanXue) ? 23012 : 23010);
  if (role.Motivation >= 100) wanted.push_back(23013);

  std::vector<EventCommonData> queue;
  // The queue follows table order, not the order of wanted, and an id without a row is passed
  // over.
  for (const EventCommonData& e : events)
    if (Contains(wanted, e.eventID)) queue.push_back(e);
  OnCheckEventTalk(std::move(queue), std::move(lines), std::move(events), type, 0);
}

void MonoGloalEventHandle::OnCheckEventTalk(std::vector<EventCommonData> canPlayList,
                                            std::vector<EventConfigData> listConfig,
                                            std::vector<EventCommonData> allevent, int type, int pointId) {
  // All fields are filled before the send, since OnEventHaveDone reads them inside it. An empty
  // canPlayList therefore goes straight on to AdvancePhase(false).
  GameManager& gm = Gm();
  gm.CurrentPlayIndex = 0;
  gm.CurrentPlayDiago = 0;
  gm.CurrentConfigData = std::move(listConfig);
  gm.CurrentPlayEventList = std::move(canPlayList);
  gm.CurrentEventData = std::move(allevent);
  gm.GameStatues = type;
  gm.CurrentEventPointId = pointId;
  Bus().Send(EventCheckHaveDone{false});
}

void MonoGloalEventHandle::OnCheckEndEventTalk(std::vector<EventEndAllData> canPlayList,
                                               std::vector<EventConfigData> listConfig,
                                               std::vector<EventEndAllData> allevent) {
  // Ending rows have their own type and lists. The dialogue is opened directly here;
  // OnEventHaveDone takes over with the next EventCheckHaveDone that has isEndData set.
  GameManager& gm = Gm();
  gm.CurrentPlayIndex = 0;
  gm.CurrentPlayDiago = 0;
  gm.CurrentConfigData = std::move(listConfig);
  gm.CurrentEndPlayEventList = std::move(canPlayList);
  gm.CurrentEndEventData = std::move(allevent);
  gm.GameStatues = 0;
  gm.CurrentEventPointId = 0;
  OpenTalk(true);
}

void MonoGloalEventHandle::OnEventHaveDone(const EventCheckHaveDone& e) {
  GameManager& gm = Gm();
  if (e.isEndData) {
    if (gm.CurrentPlayIndex < static_cast<int>(gm.CurrentEndPlayEventList.size()))
      OpenTalk(true);
    else
      FinishEnding();
    return;
  }
  // Noted before ClearQueue empties the list, because AdvancePhase needs to know whether the phase
  // had anything to play.
  const bool played = !gm.CurrentPlayEventList.empty();
  if (played && gm.CurrentPlayIndex < static_cast<int>(gm.CurrentPlayEventList.size())) {
    OpenTalk(false);
    return;
  }
  if (played) {
    // Has to precede ClearQueue, which wipes both GameStatues and the list that RememberTurnZero
    // reads.
    RememberTurnZero(gm.GameStatues);
    ClearQueue();
  }
  AdvancePhase(played);
}

// A usual term turn runs MainType, ClassType, DormBefore, CheckStatues, DormIng, DormEnd, GamIng.
// This method makes one step from the saved phase, except out of DormIng, where it returns without
// saving or sending.
void MonoGloalEventHandle::AdvancePhase(bool played) {
  RoleInfo role = ToolsUtil::LoadRole();
  const int phase = role.GameTypeStaues;
  if (played && role.CurrentTurn == 0 && phase != G::MainType && phase != G::DormEnd) {
    // Turn 0 runs the phase again; its next selection skips what was just played.
    Bus().Send(EventCheck{});
    return;
  }
  switch (phase) {
    case G::MainType:
      // On turn 0 a played main story goes past the class phase.
      role.GameTypeStaues = played && role.CurrentTurn == 0 ? G::DormBefore : G::ClassType;
      break;
    case G::ClassType:
      // The phase stays ClassType when nothing was played and classEndData is set.
      if (played || !Gm().classEndData) role.GameTypeStaues = G::DormBefore;
      break;
    case G::DormBefore:
      role.GameTypeStaues = G::CheckStatues;
      // The || binds tighter than the ?:, so either condition alone gives 8.
      role.LingPai = role.CurrentXueQi > 3 || TurnKind::SummerActivityRuns() ? 8 : 5;
      break;
    case G::DormIng:
      return;  // free time ends with sleep
    case G::DormEnd:
      role.GameTypeStaues = G::GamIng;
      break;
    case G::GamIng:
      role.GameTypeStaues = TurnKind::IsTermTurn(role.CurrentTurn) ? G::MainType : G::DormBefore;
      // The hub steps its calendar during this send; the copy saved below predates that step,
      // so the step does not persist and the settlement's continue stays the one calendar step.
      Bus().Send(EventUpdateTurn{});
      break;
    case G::CheckStatues:
      role.GameTypeStaues = G::DormIng;
      break;
    default:
      break;
  }
  // The record of played rows covers a single phase, so a step to another one drops it.
  if (role.GameTypeStaues != phase) turnZero_ = {};
  // Handlers of EventCheck load the role from the store, so the new phase must be there first.
  ToolsUtil::SaveRole(role);
  Bus().Send(EventCheck{});
}

void MonoGloalEventHandle::RememberTurnZero(int phase) {
  if (ToolsUtil::LoadRole().CurrentTurn != 0) return;
  const int slot = Gm().CurrentRoleId;
  // A new slot or phase starts an empty set; further queues played in the same phase add to it.
  if (turnZero_.slot != slot || turnZero_.phase != phase) turnZero_ = {slot, phase, {}};
  for (const EventCommonData& e : Gm().CurrentPlayEventList) turnZero_.played.insert(e.eventID);
}

// Turn 0 asks for DormBefore and similar phases again after each played queue, so a row that stays
// selectable would repeat for ever. One already played id anywhere in the queue is enough to
// return true.
bool MonoGloalEventHandle::ReplaysTurnZero(int turn, int type, const std::vector<EventCommonData>& queue) {
  if (turn != 0) return false;
  const int slot = Gm().CurrentRoleId;
  if (turnZero_.slot != slot || turnZero_.phase != type) {
    turnZero_ = {slot, type, {}};
    return false;
  }
  for (const EventCommonData& e : queue) {
    if (turnZero_.played.contains(e.eventID)) {
      engine::Log::Error("story: event ", e.eventID, " would play again in phase ", type,
                         " of turn 0, which repeats the phase without end; the phase ends here");
      return true;
    }
  }
  return false;
}

void MonoGloalEventHandle::FinishEnding() {
  GameManager& gm = Gm();
  ClearQueue();
  const std::string countKey = std::string(K::save_keyPassCount) + std::to_string(gm.CurrentRoleId);
  const int stored = ToolsUtil::LoadCommonOr<int>(countKey, 1);
  // Passes count from 1: without a stored key the first ending saves 2, and a stored 2 becomes 3.
  // The key ends in the role id, so each role slot has its own count.
  ToolsUtil::SaveCommon(countKey, ToolsUtil::Store().KeyExists(countKey) ? stored + 1 : 2);
  RoleInfo role = ToolsUtil::LoadRole();
  role.isEnd = true;
  ToolsUtil::SaveRole(role);
  gm.tempRoleId = gm.CurrentRoleId;
  // Closing comes first, or it would take down the title screen as well.
  Panels().CloseAll();
  ScreenRoutes::Get().OpenTitle();
}

void MonoGloalEventHandle::OnEventCheckSystem(const EventCheckSystem& e) {
  // Entry 0 has no screen, so valid types are 1 to 18. Types 8 and 9 share a layout, which is why
  // the type is passed on with the path.
  if (e.type < 1 || e.type >= static_cast<int>(kSystemScreens.size())) return;
  PendingScreens::Activity(e.type, kSystemScreens[e.type]);
}

void MonoGloalEventHandle::OnEventCheckShare(const EventCheckShare&) {
  std::vector<EventCommonData> events = Gm().event_D_Data;
  std::vector<EventConfigData> lines = Gm().event_D_Config;
  // Only rows at trigger point 12 can be queued, though the whole table goes on as
  // CurrentEventData.
  std::vector<EventCommonData> pool;
  for (const EventCommonData& e : events)
    if (e.triggerPoint == 12) pool.push_back(e);
  const RoleInfo role = ToolsUtil::LoadRole();
  std::vector<EventCommonData> queue;

  // Rolls 0 to 10 pass, so on term turns this is 11 of 100.
  if (TurnKind::IsTermTurn(role.CurrentTurn) && engine::Random::Range(0, 100) <= 10)
    if (const EventCommonData* spilt = FirstWithId(pool, 14016)) queue.push_back(*spilt);

  const auto& dishes = Gm().foodDetailData;
  auto dish = std::ranges::find_if(dishes, [](const FoodDetailData& f) { return f.ID == GameManager::Instance().CurrentFoodId; });
  float chance = dish == dishes.end() ? 0.0f : static_cast<float>(dish->possibility);
  // The talent value acts as a percentage: a possibility of 40 with a value of 50 gives 20.
  // Without a table row the chance stays unchanged.
  if (Contains(role.TeZiList, 70))
    if (const TalentData* talent = ToolsUtil::GetTalentDataById(70)) chance *= talent->values / 100;

  if (chance >= static_cast<float>(engine::Random::Range(0, 100))) {
    // 14015 plays alone; after a queued 14016 the follow-up is 14017 instead.
    const int next = queue.empty() ? 14015 : 14017;
    if (const EventCommonData* row = FirstWithId(pool, next)) queue.push_back(*row);
    // Queued under the role's current phase. During DormIng, AdvancePhase returns at once when the
    // dialogue is over, so free time goes on.
    OnCheckEventTalk(std::move(queue), std::move(lines), std::move(events), role.GameTypeStaues, 0);
  } else if (dish != dishes.end()) {
    PendingScreens::FoodEnd(dish->ID);
  } else {
    // The meal result needs a dish: without one there is nothing to show.
    engine::Log::Error("take-away: no dish with id ", Gm().CurrentFoodId, "; no meal result is shown");
  }
}

}  // namespace Veltric
