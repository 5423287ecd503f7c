/*
 * Runs four independent checks over the loaded tables and reports the first problem as a failed
 * Status with a message naming the row. The checks read the settings, the college list, the
 * talents with their items, and the player stats, so all of those must be loaded before Check is
 * called. Nothing is changed or repaired.
 */
#include "startup/rolecreate/RoleCreateTables.h"

#include <algorithm>
#include <string>

#include "campus/bag/BagManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/tables/DataType.h"
#include "core/tables/IdxTables.h"
#include "core/tables/StaticDataManager.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "startup/rolecreate/AttributeRoll.h"
#include "startup/rolecreate/TalentRoll.h"

namespace Veltric {

namespace {

engine::Status Bad(const std::string& message) {
  return engine::Status::Fail(engine::ErrorCode::BadValue, "角色创建配置错误: " + message);
}

// The loop proves that all four rows exist, which is why the lookups after it dereference without
// a null test.
engine::Status CheckSettings() {
  for (int id : {RoleCreateTables::kSettingTotal, RoleCreateTables::kSettingCap, RoleCreateTables::kSettingVideoPoints,
                 RoleCreateTables::kSettingPoolCap}) {
    const SettingData* row = ToolsUtil::GetSettingDataById(id);
    if (!row) return Bad("Config/setting 缺少第" + std::to_string(id) + "行");
    // Written as a negated comparison so that NaN fails too; a plain "less than zero" test would
    // let it through.
    if (!(row->values >= 0)) return Bad("Config/setting 第" + std::to_string(id) + "行不能为负数");
  }
  // The cast drops the fraction before the range test: 100.5 counts as 100 and is refused, while
  // 500.9 counts as 500 and passes.
  const int total = static_cast<int>(ToolsUtil::GetSettingDataById(RoleCreateTables::kSettingTotal)->values);
  if (total <= AttributeRoll::kMinTotal || total > AttributeRoll::kMaxTotal)
    return Bad("Config/setting 第0行（初始属性总点数）须大于100且不超过500，现为" + std::to_string(total));
  const int cap = static_cast<int>(ToolsUtil::GetSettingDataById(RoleCreateTables::kSettingCap)->values);
  // A cap below the base plus the largest part could not hold a single attribute's highest roll.
  if (cap < AttributeRoll::kBase + AttributeRoll::kMaxPart)
    return Bad("Config/setting 第2行（单项上限）不能低于100，现为" + std::to_string(cap));
  return engine::Status::Ok();
}

engine::Status CheckColleges() {
  const auto* rows = StaticDataManager::Instance().GetTable(DataType::CollageList);
  if (!rows || rows->empty()) return Bad("Config/collageList 没有学院");
  for (std::size_t i = 0; i < rows->size(); ++i) {
    // Blank lines are skipped but still counted: if row 1 is blank, the college after it must have
    // id 2.
    if (engine::text::Trim((*rows)[i]).empty()) continue;  // a blank line is no college
    const auto cells = StaticDataManager::CSVstrToArry((*rows)[i]);
    const std::string where = "Config/collageList 第" + std::to_string(i + 1) + "个学院";
    if (cells.size() < 3 || cells[IdxTableCollageList::name].empty()) return Bad(where + "缺少名称或难度");
    // An id that does not parse gives an empty optional, which is unequal to any position, so it
    // is refused here as well.
    if (engine::text::ParseInt(cells[IdxTableCollageList::id]) != static_cast<int>(i))
      return Bad(where + "的ID须等于它的位置" + std::to_string(i));
    const auto difficulty = engine::text::ParseInt(cells[IdxTableCollageList::diffculty]);
    if (!difficulty || *difficulty < 0 || *difficulty > 2) return Bad(where + "的难度须为0、1或2");
  }
  return engine::Status::Ok();
}

engine::Status CheckTalents() {
  const auto& talents = GameManager::Instance().talentList;
  auto count = [&](int group) {
    return std::count_if(talents.begin(), talents.end(), [group](const TalentData& t) { return t.group == group; });
  };
  if (count(TalentRoll::kGroupA) == 0 || count(TalentRoll::kGroupB) == 0)
    return Bad("Config/talent 须至少各有一个第1组和第2组的特质");
  // In the leanest roll only groups 1 and 2 give a card each, so group 0 must supply the other 10
  // - 2 = 8.
  if (count(TalentRoll::kGroupFill) < TalentRoll::kCards - 2)
    return Bad("Config/talent 第0组至少需要" + std::to_string(TalentRoll::kCards - 2) + "个特质");
  for (int id : RoleCreateTables::kBonusTalents)
    if (!ToolsUtil::GetTalentDataById(id)) return Bad("Config/talent 缺少特质" + std::to_string(id));
  for (int id : RoleCreateTables::kItemTalents) {
    const TalentData* t = ToolsUtil::GetTalentDataById(id);
    if (!t) return Bad("Config/talent 缺少特质" + std::to_string(id));
    // Uses the same cast as the commit's GiveTalentItems, so the id checked is the id handed out.
    if (!BagManager::Instance().GetItemConfigById(static_cast<int>(t->values)))
      return Bad("Config/talent 特质" + std::to_string(id) + "的物品" + std::to_string(static_cast<int>(t->values)) +
                 "不在物品表中");
  }
  return engine::Status::Ok();
}

// StatStart in the commit turns a missing row into 0 without a word, so the gap has to be caught
// here.
engine::Status CheckStats() {
  for (int id : RoleCreateTables::kStartStats)
    if (!ToolsUtil::GetPlayerStauesById(id)) return Bad("Config/playerStats 缺少第" + std::to_string(id) + "项");
  return engine::Status::Ok();
}

}  // namespace

engine::Status RoleCreateTables::Check() {
  // Stops at the first failure, so one run reports one problem even if several tables are bad.
  for (auto check : {CheckSettings, CheckColleges, CheckTalents, CheckStats})
    if (engine::Status status = check(); !status) return status;
  return engine::Status::Ok();
}

}  // namespace Veltric
