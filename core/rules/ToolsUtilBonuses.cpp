#include <algorithm>
#include <cmath>

#include "campus/daily/DayTaskManager.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/tables/CellNumbers.h"
#include "core/state/ConstValue.h"
#include "core/state/ConstVaible.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/ShuChongType.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

using V = ConstVaible;

void CapStudyAttributes(RoleInfo& role) {
  for (int* v : {&role.Emotion, &role.Expression, &role.KnowLedge, &role.Logic, &role.Memorization})
    *v = std::min(*v, ConstValue::MaxFiveProgress);
}

// One effect pair of an item; sign is +1 to add, -1 to take back.
void ApplyItemPair(RoleInfo& role, int id, int b, bool reduce) {
  const int sign = reduce ? -1 : 1;
  switch (id) {
    case V::QingGanType: role.Emotion += sign * ToolsUtil::IllnessScaled(b); break;
    case V::BiaoDaType: role.Expression += sign * ToolsUtil::IllnessScaled(b); break;
    case V::ZhiShiType: role.KnowLedge += sign * ToolsUtil::IllnessScaled(b); break;
    case V::LuoJiType: role.Logic += sign * ToolsUtil::IllnessScaled(b); break;
    case V::JiYiType: role.Memorization += sign * ToolsUtil::IllnessScaled(b); break;
    case V::MingWangType: role.MingWangVal += sign * b; break;
    case V::XingXiangType: role.XingXiangVal += sign * b; break;
    case V::QingShangType: role.QingShangVal += sign * b; break;
    case V::PiLaoType: role.Fatigue += sign * b; break;
    case V::DongLiType: role.Motivation += sign * b; break;
    case V::YaLiType: role.Pressure += sign * b; break;
    case V::MoneyType:
      role.Coins += sign * b;
      DayTaskManager::Instance().CheckTaskPro(reduce ? DayTaskType::CostCoins : DayTaskType::GetCoins, b);
      break;
    default: break;
  }
}

// Study attribute a bookworm perk type raises; `last` ends the scan after the first learned perk.
struct PerkAttribute {
  int type;
  int RoleInfo::*field;
  bool last;
};

const PerkAttribute* PerkAttributeOf(int type) {
  static const PerkAttribute kAttributes[] = {{ShuChongType::RQSH, &RoleInfo::Emotion, true},
                                              {ShuChongType::KRXH, &RoleInfo::Expression, false},
                                              {ShuChongType::XSZM, &RoleInfo::Logic, false},
                                              {ShuChongType::GMBW, &RoleInfo::Memorization, false},
                                              {ShuChongType::XFWC, &RoleInfo::KnowLedge, false}};
  for (const PerkAttribute& a : kAttributes)
    if (a.type == type) return &a;
  return nullptr;
}

}  // namespace

void ToolsUtil::CheckItemAddProp(const BagConfigData& item, bool reduce) {
  if (item.prop.empty() || item.prop.front().empty()) return;
  for (size_t i = 0; i < item.prop.size(); ++i) {
    RoleInfo role = LoadRole();
    const std::optional<int> id = ParseCellInt(item.prop[i]);
    const std::optional<int> b = ParseCellInt(i < item.effect.size() ? item.effect[i] : std::string());
    if (!id || !b) {
      engine::Log::Error("item ", item.ID, ": effect pair ", i + 1, " is not a pair of whole numbers; the rest is skipped");
      return;
    }
    ApplyItemPair(role, *id, *b, reduce);
    CapStudyAttributes(role);
    SaveRole(role);
    engine::App::Current().bus().Send(EventRoleInfoChange{});
  }
}

void ToolsUtil::CheckTianFuById(int talentId) {
  static const int kListed[] = {21, 51, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
  if (std::find(std::begin(kListed), std::end(kListed), talentId) == std::end(kListed)) return;
  const TalentData* row = GetTalentDataById(talentId);
  if (!row) {
    engine::Log::Error("talent ", talentId, " has no row in the talent table; no start bonus");
    return;
  }
  const int c = static_cast<int>(std::ceil(row->values));
  RoleInfo role = LoadRole();
  switch (talentId) {
    case 21:
      for (int* v : {&role.Emotion, &role.Expression, &role.KnowLedge, &role.Logic, &role.Memorization}) *v += c;
      break;
    case 51: role.XingXiangVal += c; break;
    case 54: case 55: role.Logic += c; break;
    case 56: case 57: role.Memorization += c; break;
    case 58: case 59: role.KnowLedge += c; break;
    case 60: case 61: role.Expression += c; break;
    case 62: case 63: role.Emotion += c; break;
    default: break;
  }
  CapStudyAttributes(role);
  SaveRole(role);
}

int ToolsUtil::CheckShuChongVal(int type) {
  const auto perks = LoadDataOr<std::vector<ShuChongConfig>>(FileSaveConstKey::save_keyRoleShuChongConfig, {});
  int result = 0;
  const PerkAttribute* attribute = PerkAttributeOf(type);
  for (const ShuChongConfig& perk : perks) {
    if (perk.type != type || perk.level == 0) continue;
    result = perk.effxt;
    if (type == ShuChongType::KCCZ) {
      RoleInfo role = LoadRole();
      role.Coins += result;
      SaveRole(role);
      return result;
    }
    if (!attribute) return result;  // a perk read only for its value
    RoleInfo role = LoadRole();
    role.*(attribute->field) += result;
    SaveRole(role);
    if (attribute->last) return result;
  }
  return result;
}

}  // namespace Veltric
