/*
 * Turns a slot's stored role record and its playthrough count into display strings for the title
 * screen. It only reads, so it can be called at any time to test whether a slot is filled.
 */
#include "startup/title/SlotSummary.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Format.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// A year outside the word table, negative or too large, gives an empty word instead of an
// out-of-range read.
std::string YearWord(int year) {
  const auto& words = ConstValue::XueQiStr;
  return year >= 0 && static_cast<std::size_t>(year) < words.size() ? words[static_cast<std::size_t>(year)] : "";
}

}  // namespace

int SlotSummary::PassCount(int slot) {
  return ToolsUtil::LoadCommonOr<int>(K::save_keyPassCount + std::to_string(slot), 1);
}

std::optional<SlotSummary> SlotSummary::Of(int slot) {
  if (!ToolsUtil::ISExistFile(slot) || !ToolsUtil::IsExistRoleKey(slot)) return std::nullopt;
  const RoleInfo role = ToolsUtil::LoadDataById<RoleInfo>(K::save_keyRoleInfo, slot);
  SlotSummary s;
  s.name = role.FirstName + role.LastName;
  s.school = role.UniversityName + "大学";
  s.college = role.XueYuan + "学院";
  s.state = role.isEnd ? "已毕业" : "就读中:" + engine::text::Format("大学{0}年级", YearWord(role.CurrentXueQi));
  // The count includes the playthrough in progress: an absent key reads as 1 and shows 0
  // graduations, a stored 3 shows 2.
  s.graduations = "毕业次数：" + std::to_string(PassCount(slot) - 1);
  s.head = role.roleHead;
  return s;
}

}  // namespace Veltric
