/*
 * Decides whether a cell of requirement texts holds for the current role, and filters table rows
 * by that answer. MatchVal and EndMatchVal both run Evaluate, which parses each text into an id
 * and a value and asks FullRule or EndRule. Both rules try CommonRule first; FullRule then goes on
 * to its own ids and saved records. All texts of a cell must hold, and a text that cannot be
 * parsed ends the evaluation with an error. isMatchVal and isEndMatchVal turn that error into
 * false, while CheckVarible and CheckEndVarible pass it on.
 */
#include <algorithm>
#include <map>

#include "academics/finalexam/FinalTestScore.h"
#include "academics/thesis/LunWenData.h"
#include "campus/summer/LiHuiData.h"
#include "campus/summer/LiHuiMeeting.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/ConstVaible.h"
#include "core/state/FileSaveConstKey.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/rules/VariableElement.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using V = ConstVaible;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::vector<int> IntList(const char* key) { return ToolsUtil::LoadDataOr<std::vector<int>>(key, {}); }

template <class Record>
Record SavedRecord(const char* key) {
  return ToolsUtil::LoadDataOr<Record>(key, Record{});
}

// Progress of current course `index`; a role without that course fails the element.
bool CourseAtLeast(const RoleInfo& role, size_t index, int v) {
  if (index >= role.CurrentCourse.size()) return false;
  return role.CurrentCourse[index].CourseProgress >= v;
}

bool HasItem(const RoleInfo& role, int v) {
  // A slot with itemId 0 is passed over, so a requirement for item 0 never holds. One slot with
  // the id is enough.
  for (const ItemData_SO& slot : role.BagDataList)
    if (slot.itemId != 0 && slot.itemId == v) return true;
  return false;
}

bool HasCourseId(const RoleInfo& role, int v) {
  for (const CoursePro& c : role.allCoursePro)
    if (c.CourseId == v) return true;
  return false;
}

int MeetingPerformance(const RoleInfo& role) {
  return LiHuiMeeting::PointsOfTurn(role.CurrentTurn, SavedRecord<LiHuiData>(K::save_keySummerLiHuiData));
}

int TotalPerformance() {
  return LiHuiMeeting::Total(ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keySummerTotalYeJI, {}));
}

// Grades the chosen thesis and stores the grade; fails when no thesis is chosen.
bool ThesisGradeIs(int v) {
  if (!ToolsUtil::IsExist(K::save_keyLunWenTitleData)) return false;
  const LunWenData thesis = ToolsUtil::LoadData<LunWenData>(K::save_keyLunWenTitleData);
  // The first operand makes the whole sum 64 bits wide. Two parts of 2,000,000,000 already add up
  // to more than an int can hold, so the clamp has to come after the addition.
  const int achieved = ClampToInt(std::int64_t{ToolsUtil::LoadDataOr<int>(K::save_keyLunChongYingPro, 0)} +
                                  ToolsUtil::LoadDataOr<int>(K::save_keyLunWanShanPro, 0) +
                                  ToolsUtil::LoadDataOr<int>(K::save_keyLunXinFuPro, 0));
  const int target = ClampToInt(std::int64_t{thesis.lunDianPoint} + thesis.lunJuPoint + thesis.lunZhengPoint);
  // Grade 2 stands unless achieved exceeds target. With a target of 100 and a limit of 2, for
  // example, 150 gives a ratio of 1.5 and grade 1, while 250 gives 2.5 and grade 0.
  int grade = 2;
  if (achieved > target) {
    const SettingData* limit = ToolsUtil::GetSettingDataById(35);
    if (!limit) {
      engine::Log::Error("requirement LunWenLevel: setting row 35 is missing");
      // Leaves before the save below, so a missing row does not overwrite a grade stored earlier.
      return false;
    }
    const float ratio = static_cast<float>(achieved) / static_cast<float>(target);
    grade = ratio <= limit->values ? 1 : 0;
  }
  // Checking this requirement writes to the save, even when the grade differs from v. Evaluate
  // stops at the first text that fails, so the grade is stored only if the texts before this one
  // hold.
  ToolsUtil::SaveData(K::save_keyLunWenYouXiu, grade);
  return grade == v;
}

// The rules both evaluators share.
std::optional<bool> CommonRule(int id, int v, const RoleInfo& role) {
  switch (id) {
    case V::PlayerZM:
      // A slot without a stored count is taken as 1, so a requirement of 1 holds from the start.
      return ToolsUtil::LoadCommonOr<int>(ToolsUtil::SlotKey(K::save_keyPassCount, ToolsUtil::CurrentSlot()), 1) >= v;
    case V::HaveTianFu: return Contains(role.TeZiList, v);
    case V::DoneEvent: return Contains(IntList(K::save_keyEventAllDone), v);
    case V::SwitchOpen: return Contains(IntList(K::save_keySwitchOpen), v);
    case V::ItemType: return HasItem(role, v);
    case V::MoneyType: return role.Coins >= v;
    case V::XingXiangType: return role.XingXiangVal >= v;
    case V::QingShangType: return role.QingShangVal >= v;
    case V::MingWangType: return role.MingWangVal >= v;
    case V::QingGanType: return role.Emotion >= v;
    case V::BiaoDaType: return role.Expression >= v;
    case V::ZhiShiType: return role.KnowLedge >= v;
    case V::LuoJiType: return role.Logic >= v;
    case V::JiYiType: return role.Memorization >= v;
    case V::HaveCourseId: return HasCourseId(role, v);
    case V::NoHaveDoneEvent: return !Contains(IntList(K::save_keyEventAllDone), v);
    case V::ConiterXueYuan: return role.XueYuanId == v;
    default: break;
  }
  // The npc id is the distance from AffectionBase: the id AffectionBase + 7 asks for npc 7.
  if (V::AffectionIds.Contains(id)) return ToolsUtil::GetHaoGanVal(id - V::AffectionBase) >= v;
  // Means that no shared rule knows the id, which differs from false: FullRule keeps looking, and
  // EndRule lets the requirement hold.
  return std::nullopt;
}

bool FullRule(int id, int v, const RoleInfo& role) {
  // The condition tests whether CommonRule gave an answer, not whether that answer is true; a
  // false is returned here as well.
  if (std::optional<bool> common = CommonRule(id, v, role)) return *common;
  switch (id) {
    case V::DongLiType: return role.Motivation >= v;
    case V::YaLiType: return role.Pressure >= v;
    case V::PiLaoType: return role.Fatigue >= v;
    case V::CouseOneType: return CourseAtLeast(role, 0, v);
    case V::CouseTwoType: return CourseAtLeast(role, 1, v);
    case V::CouseThreeType: return CourseAtLeast(role, 2, v);
    case V::LunWenType: return role.LunWenProgress >= v;
    case V::QZPaiMingType: return ToolsUtil::LoadDataOr<int>(K::save_KeyRoleMidRank, 0) >= v;
    case V::QMScoreType: {
      const auto scores = ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyCurrentFinalTestScore, {});
      // Only the first stored score counts, and an empty list is compared as 0.
      return (scores.empty() ? 0 : scores.front().avgScore) >= v;
    }
    case V::YiYuanType: return role.PlayerYSatue == v;
    case V::WihLoveEvent: return ToolsUtil::LoadDataOr<int>(K::save_keyYueHuiNpcId, 0) == v;
    case V::CurrentCourseType: {
      const int classId = GameManager::Instance().CurrentClassId;
      // -1 stands for no current class and fails the requirement, as does a class id without a
      // course row.
      if (classId == -1) return false;
      const CourseElectiveData* course = ToolsUtil::GetCourseDataById(classId);
      return course && course->CourseInSpecific == v;
    }
    case V::DaGongStatue: return Contains(IntList(K::save_keyAllSumerrStatue), v);
    case V::LunWenLevel: return ThesisGradeIs(v);
    case V::RandomNumEvent: return GameManager::Instance().RandomNumEvent >= v;
    case V::CurrentTurnYeJi: return MeetingPerformance(role) >= v;
    case V::TotalYeJi: return TotalPerformance() >= v;
    default: break;
  }
  if (V::RestaurantIds.Contains(id)) {
    const auto d = SavedRecord<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
    // PingJia is compared as a float, so it is handled before the int table below.
    if (id == V::HGDPinJIa) return d.PingJia >= static_cast<float>(v);
    // The offset from HGDRenQi is the index, so this order must follow the ids. The 0 fills offset
    // 4 and keeps FuWuYuan at 5; without it the later fields would shift by one.
    const int fields[] = {d.RenQi, d.RenJun, d.ZiJin, d.GuiMo, 0, d.FuWuYuan, d.DaChu, d.ZongFen, d.ZhuangTai};
    return fields[id - V::HGDRenQi] >= v;
  }
  if (V::TripIds.Contains(id)) {
    const auto d = SavedRecord<SummerLVData>(K::save_keySumerrLvYou);
    // The one trip field that must equal v; the others only have to reach it.
    if (id == V::TTStatue) return d.TDStaue == v;
    // Indexed by the offset from JingShen in the same way, with a 0 filling offset 8 so that
    // TieChan stays at 9.
    const int fields[] = {d.JingShen, d.KouKe, d.JiE, d.Food, d.Water, d.Tools, d.KangSS, d.Fires, 0, d.TieChan, d.Distances};
    return fields[id - V::JingShen] >= v;
  }
  if (id == V::ZhiSHiCB) return SavedRecord<ShiXiData>(K::save_keySumerrShiXi).ZhiShi >= v;
  if (id == V::JiaoJINL) return SavedRecord<ShiXiData>(K::save_keySumerrShiXi).JiaoJi >= v;
  // The whole id is the key into the saved map here, with no base subtracted as for affection.
  if (V::ColleagueIds.Contains(id)) return ToolsUtil::GetYouHaoDu(id) >= v;
  return true;  // ids without a rule hold
}

// Ids that only FullRule knows count as true here. LunWenLevel, for one, neither fails an ending
// nor stores a grade through this path.
bool EndRule(int id, int v, const RoleInfo& role) { return CommonRule(id, v, role).value_or(true); }

template <class Rule>
engine::Result<bool> Evaluate(const std::vector<std::string>& cell, Rule rule) {
  const std::shared_ptr<const RoleInfo> shared = ToolsUtil::SharedRole();  // one decoded copy, not one per call
  // The reference stays valid because shared keeps the role alive until the function returns.
  const RoleInfo& role = *shared;
  for (const std::string& text : cell) {
    const engine::Result<VariableElement> element = VariableElement::ParseRequirement(text);
    if (!element) {
      engine::Status error = VariableElement::RequirementCellError(cell, element.status());
      engine::Log::Error(error.message());
      return error;
    }
    // The first false ends the loop, so a malformed text further on is not parsed or reported. A
    // cell without texts holds.
    if (!rule(element->id, element->value, role)) return false;
  }
  return true;
}

template <class Row>
engine::Result<std::vector<Row>> Filter(const std::vector<Row>& rows,
                                        engine::Result<bool> (*match)(const std::vector<std::string>&)) {
  std::vector<Row> kept;
  for (const Row& row : rows) {
    // Rows without a requirement are kept without asking match.
    if (VariableElement::IsEmptyCell(row.requiredVariables)) {
      kept.push_back(row);
      continue;
    }
    const engine::Result<bool> holds = match(row.requiredVariables);
    // One malformed cell fails the whole call; the rows kept so far are dropped and the caller
    // gets the status.
    if (!holds) return holds.status();
    if (*holds) kept.push_back(row);
  }
  return kept;
}

}  // namespace

engine::Result<bool> ToolsUtil::MatchVal(const std::vector<std::string>& cell) { return Evaluate(cell, FullRule); }

engine::Result<bool> ToolsUtil::EndMatchVal(const std::vector<std::string>& cell) { return Evaluate(cell, EndRule); }

bool ToolsUtil::isMatchVal(const std::vector<std::string>& cell) {
  const engine::Result<bool> holds = MatchVal(cell);
  // An error counts as not matching. Evaluate has already logged it, so nothing more is reported
  // here.
  return holds.ok() && *holds;
}

bool ToolsUtil::isEndMatchVal(const std::vector<std::string>& cell) {
  const engine::Result<bool> holds = EndMatchVal(cell);
  return holds.ok() && *holds;
}

engine::Result<std::vector<EventCommonData>> ToolsUtil::CheckVarible(const std::vector<EventCommonData>& rows) {
  return Filter(rows, &MatchVal);
}

engine::Result<std::vector<EventEndAllData>> ToolsUtil::CheckEndVarible(const std::vector<EventEndAllData>& rows) {
  return Filter(rows, &EndMatchVal);
}

}  // namespace Veltric
