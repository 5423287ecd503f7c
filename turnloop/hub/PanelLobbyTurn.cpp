// The hub's phase dispatcher, the lesson loop, the calendar step and the end-of-turn buttons.
#include <algorithm>

#include "academics/lessons/CoursePro.h"
#include "academics/lessons/PanelClass.h"
#include "academics/lessons/PanelClassData.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/settlement/PanelProcessing.h"
#include "turnloop/settlement/PanelProcessingData.h"
#include "turnloop/story/PendingScreens.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using G = GamePhase;

engine::Bus& Bus() { return engine::App::Current().bus(); }

bool Holds(const RoleInfo& role, int talent) {
  return std::ranges::find(role.TeZiList, talent) != role.TeZiList.end();
}

}  // namespace

// Summer takes precedence over winter, and an unknown phase gives an empty text. Callers append
// the turn number themselves, so the lesson phase in turn 12 reads "上课阶段12".
std::string PanelLobby::PhaseText(int phase, int turn) {
  const bool summer = TurnKind::IsSummerTurn(turn), winter = TurnKind::IsWinterTurn(turn);
  auto pick = [&](const char* s, const char* w, const char* t) { return std::string(summer ? s : winter ? w : t); };
  switch (phase) {
    case G::MainType: return pick("暑假中主线", "寒假中主线", "主线任务");
    case G::ClassType: return "上课阶段";
    case G::DormBefore: return pick("暑假前", "寒假前", "宿舍前");
    case G::DormIng: return pick("暑假中", "寒假中", "宿舍中");
    case G::DormEnd: return pick("暑假后", "寒假后", "宿舍后");
    case G::GamIng: return "进行中";
    case G::CheckStatues: return "检测状态";
    default: return "";
  }
}

// ---------------------------------------------------------------- the dispatcher

void PanelLobby::CheckEventByStaues() {
  const RoleInfo role = ToolsUtil::LoadRole();
  const int turn = role.CurrentTurn;
  // Each flag is dropped on the first turn of a new XueQi value (25, 49, 73). This comes before
  // the bottom bar and music are refreshed, so that they no longer see the finished summer's
  // choice.
  if (turn == 25) ToolsUtil::SaveData(K::save_keySumerrDaGongStatue, false);
  if (turn == 49) ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, false);
  if (turn == 73) ToolsUtil::SaveData(K::save_keySumerrShiXiStatue, false);
  UpdateBottomState();
  OnEventCheckMusicBg();
  TxtJieduan->SetText("");
  const std::string phaseText = PhaseText(role.GameTypeStaues, turn) + std::to_string(turn);

  switch (role.GameTypeStaues) {
    case G::MainType:
      DrawNpcOfTurn();
      break;
    case G::ClassType:
      break;
    case G::DormBefore:
      InitWeather();
      ToolsUtil::SaveData(K::save_keyTurnProcessDone, false);
      if (!ToolsUtil::LoadDataOr<bool>(K::save_keyTurnCheckChat, false)) CheckChatMsg();
      break;
    case G::DormIng: {
      TxtJieduan->SetText(phaseText);
      // The menu is rebuilt before the phase event goes out, so its buttons are in place when the
      // event's handlers run.
      Bus().Send(EventUpdateButtonState{false});
      const int point = currentPointId;
      Bus().Send(EventBySystem{G::DormIng, turn, point});
      // Cleared after sending so that a later dispatch in this phase carries point 0 instead of
      // repeating the last chosen entry.
      currentPointId = 0;
      if (isOpen()) InitClassStautes();
      return;
    }
    case G::DormEnd:
    case G::CheckStatues:
      break;
    case G::GamIng:
      TxtJieduan->SetText(phaseText);
      // The last turn leads to the final screen instead of the ordinary settlement. Neither path
      // sends a phase event.
      if (turn == ConstValue::MaxTurnEnd) {
        PendingScreens::Screen(PanelConf::PanelFinalCal);
      } else if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelProcessing>(
                     PanelProcessingData{}, engine::PanelManager::kCommon);
                 !opened) {
        engine::Log::Error("hub: the settlement cannot open: ", opened.status().message());
      }
      if (isOpen()) InitClassStautes();
      return;
    default:
      InitClassStautes();
      return;
  }
  RequestPhase(role.GameTypeStaues, turn);
}

void PanelLobby::RequestPhase(int type, int turn) {
  TxtJieduan->SetText(PhaseText(type, turn) + std::to_string(turn));
  Bus().Send(EventBySystem{type, turn, 0});
  // The chain may have ended the run and closed the hub.
  if (isOpen()) InitClassStautes();
}

// Runs before RequestPhase so that handlers of the main phase find this draw in GameManager. If
// the id has no row, the name is empty but the id is still stored.
void PanelLobby::DrawNpcOfTurn() {
  GameManager& gm = GameManager::Instance();
  const int id = engine::Random::Range(26, 40);
  const NpcData* npc = ToolsUtil::GetNpcDataById(id);
  gm.RandomNpcName = npc ? npc->name : "";
  gm.RandomNpcID = id;
}

void PanelLobby::OnCheckEvent(const EventCheck&) {
  InitClassStautes();
  CheckEventByStaues();
  // The dispatcher can close the hub, so its widgets are touched only if it is still open.
  if (isOpen()) RefreshBattery();
}

void PanelLobby::OnEventCheckByTriigerId(const EventCheckByTriigerId& e) {
  // The dispatcher takes the point from this member, not from an argument, so it must be set
  // first.
  currentPointId = e.pointId;
  CheckEventByStaues();
}

// ---------------------------------------------------------------- lessons

void PanelLobby::OnCheckClassStatue(const EventCheckClassStatue&) {
  RoleInfo role = ToolsUtil::LoadRole();
  if (currentCourseJie < 4) {
    role.CurrentClassStatues = 1;
    if (!ToolsUtil::SaveRole(role)) return;
    StartClass();
    return;
  }
  role.CurrentClassStatues = 2;
  role.GameTypeStaues = G::DormBefore;
  // Saved before the counter is reset: if saving fails, the counter stays at 4 and the next call
  // tries the ending again instead of starting a lesson.
  if (!ToolsUtil::SaveRole(role)) return;
  currentCourseJie = 1;
  ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
  CheckEventByStaues();
}

// Opens the lesson that the saved index points to in the current timetable. A missing lesson or
// course row ends the turn's lessons through OnCheckClassStatue, so bad data does not leave the
// turn stuck.
void PanelLobby::StartClass() {
  currentCourseJie = ToolsUtil::LoadDataOr<int>(K::save_keyCurrentLessonJie, currentCourseJie);
  const RoleInfo role = ToolsUtil::LoadRole();
  if (role.CurrentCourse.empty()) {
    TxtJieduan->SetText("error no Course");
    return;
  }
  // Months 8 to 12 and 1 use the S timetable, months 2 to 7 the X one: month 9 and month 1 share a
  // timetable, month 3 has the other.
  const char* key = role.CurrentMonth < 2 || role.CurrentMonth > 7 ? K::save_keyCurrentPaiKeS : K::save_keyCurrentPaiKeX;
  int index = ToolsUtil::LoadDataOr<int>(K::save_keyCurrentLesson, 1);
  if (index > ConstValue::MaxTotalClassCount) {
    ToolsUtil::SaveData(K::save_keyCurrentLesson, 1);
    index = 1;
  }
  const auto timetable = ToolsUtil::LoadDataOr<std::vector<CoursePro>>(key, {});
  // The saved index counts from 1, so 0 is as invalid as one past the end; the lookup below
  // subtracts 1.
  if (index < 1 || index > static_cast<int>(timetable.size())) {
    // A lesson the timetable does not have: the lessons of this turn end and the turn goes on.
    engine::Log::Error("hub: lesson ", index, " is not in the timetable ", key, " of ", timetable.size(),
                       " lessons; the lessons of this turn end");
    // The value 4 sends OnCheckClassStatue into its ending branch. A lower value would make it
    // call StartClass again, which would fail on the same data and recurse without end.
    currentCourseJie = 4;
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
    OnCheckClassStatue({});
    return;
  }
  const CoursePro& entry = timetable[index - 1];
  const CourseElectiveData* course = ToolsUtil::GetCourseDataById(entry.CourseId);
  if (!course) {
    engine::Log::Error("hub: lesson ", index, " is of course ", entry.CourseId, ", which has no row; the lessons of this turn end");
    currentCourseJie = 4;
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
    OnCheckClassStatue({});
    return;
  }
  // Status 1 means lessons are running. OnCheckClassStatue sets it before calling here; with
  // another status nothing opens.
  if (role.CurrentClassStatues != 1) return;
  // Set before the screen opens, so code run during the opening already sees this lesson's course.
  GameManager::Instance().CurrentClassId = course->ID;
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelClass>(
      PanelClassData{currentCourseJie, course->CourseName, course, course->courseConversation}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("hub: the lesson cannot open: ", opened.status().message());
}

void PanelLobby::OnEventEndSelectCouser(const EventEndSelectCouser&) {
  RoleInfo role = ToolsUtil::LoadRole();
  // Turn 1 gets 2, the value that also marks finished lessons; later turns get 1, which lets
  // StartClass open a lesson.
  role.CurrentClassStatues = role.CurrentTurn == 1 ? 2 : 1;
  currentCourseJie = 1;
  ToolsUtil::SaveData(K::save_keyCurrentLessonJie, currentCourseJie);
  if (!ToolsUtil::SaveRole(role)) return;
  InitClassStautes();
  CheckEventByStaues();
}

// ---------------------------------------------------------------- calendar

void PanelLobby::OnEventUpdateTurn(const EventUpdateTurn&) {
  RoleInfo role = ToolsUtil::LoadRole();
  const int turn = role.CurrentTurn;
  // Turns 1 to 24 give 1, 25 to 48 give 2, 49 to 72 give 3, and later turns 4.
  role.CurrentXueQi = turn <= 24 ? 1 : turn <= 48 ? 2 : turn <= 72 ? 3 : 4;
  if (role.CurrentDays == 2) {
    role.CurrentMonth = role.CurrentMonth == 12 ? 1 : role.CurrentMonth + 1;
    role.CurrentDays = 1;
  } else {
    role.CurrentDays += 1;
  }
  // Tests the new date: both halves of month 1 and the second half of month 2 set the lesson index
  // back to 1; the first half of month 2 leaves it alone.
  if (role.CurrentMonth == 1 || (role.CurrentMonth == 2 && role.CurrentDays == 2))
    ToolsUtil::SaveData(K::save_keyCurrentLesson, 1);
  ToolsUtil::SaveRole(role);
  InitClassStautes();
}

// Works in two steps told apart by the phase. Outside GamIng it jumps to the settlement of turn
// 48, in the second half of month 8. Called again during that settlement, it starts turn 49 in
// month 9. The date and term are written directly, so they must agree with the rules in
// OnEventUpdateTurn.
void PanelLobby::SumeerEndCal() {
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.GameTypeStaues == G::GamIng) {
    role.CurrentTurn = 49;
    role.CurrentXueQi = 3;
    role.CurrentMonth = 9;
    role.CurrentDays = 1;
    role.GameTypeStaues = G::MainType;
  } else {
    role.GameTypeStaues = G::GamIng;
    role.CurrentTurn = 48;
    role.CurrentXueQi = 2;
    role.CurrentMonth = 8;
    role.CurrentDays = 2;
  }
  if (!ToolsUtil::SaveRole(role)) return;
  InitClassStautes();
  CheckEventByStaues();
}

// ---------------------------------------------------------------- end of the turn

void PanelLobby::OnClickSleep() {
  ToolsUtil::PlayClickSound();
  engine::Ref<engine::Component> alive(this);
  ToolsUtil::ShowConfirm("是否结束当前回合", true, [this, alive] {
    if (!alive) return;
    RoleInfo role = ToolsUtil::LoadRole();
    if (Holds(role, 50)) {
      if (const TalentData* talent = ToolsUtil::GetTalentDataById(50)) {
        // The cast drops any fraction. The role is saved here because SleepCallBack loads it
        // afresh and would otherwise lose the added fatigue.
        role.Fatigue += static_cast<int>(talent->values);
        ToolsUtil::SaveRole(role);
        Bus().Send(EventRoleInfoChange{});
      }
    }
    const bool mapVisited = ToolsUtil::LoadDataOr<bool>(K::save_keyYueHuiEnterMap, false);
    // An agreed date that has not led to the map yet plays its talk first, and the turn ends from
    // the talk's callback.
    if (ToolsUtil::LoadDataOr<bool>(K::save_keyChatYueHuiSucess, false) && !mapVisited) {
      PendingScreens::DateTalk([this, alive] {
        if (alive) SleepCallBack();
      });
      return;
    }
    SleepCallBack();
  });
}

void PanelLobby::SleepCallBack() {
  RoleInfo role = ToolsUtil::LoadRole();
  // Only the phase changes here; the dispatcher then requests the DormEnd phase, and the turn
  // number is left as it is.
  role.GameTypeStaues = G::DormEnd;
  if (!ToolsUtil::SaveRole(role)) return;
  InitClassStautes();
  CheckEventByStaues();
}

void PanelLobby::OnClickTaoSheng() {
  ToolsUtil::PlayClickSound();
  // In release mode, with at least 1 action point left, the story event plays and the turn is not
  // ended here. Otherwise the turn ends at once, without the confirmation that OnClickSleep asks
  // for.
  if (GameManager::Instance().IsProdect && ToolsUtil::LoadRole().LingPai >= 1) {
    ToolsUtil::LeadToEventById(31072);
    return;
  }
  SleepCallBack();
}

}  // namespace Veltric
