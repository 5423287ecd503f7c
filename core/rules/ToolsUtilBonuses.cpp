/*
 * Applies the bonuses of items, talents and perks to the saved role. The methods load the role of
 * the current slot, change fields with SaturatingAdd and save it again, so the save is the state
 * they share and a repeated call applies its change once more. ItemAddProp parses all pairs before
 * it touches the role and sends EventRoleInfoChange after each one; the talent and perk methods
 * save without sending it.
 */
#include <algorithm>
#include <cmath>

#include "campus/daily/DayTaskManager.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/state/ConstValue.h"
#include "core/state/ConstVaible.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/ShuChongType.h"
#include "core/rules/ItemPropPairs.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

using V = ConstVaible;

// Sets only the upper limit; no lower one is applied here.
void CapStudyAttributes(RoleInfo& role) {
  for (int* v : {&role.Emotion, &role.Expression, &role.KnowLedge, &role.Logic, &role.Memorization})
    *v = std::min(*v, ConstValue::MaxFiveProgress);
}

// One effect pair of an item, added or (reduce) taken back.
void ApplyItemPair(RoleInfo& role, int id, int b, bool reduce) {
  auto add = [reduce](auto& field, int amount) {
    // Widened before the sign flips, because negating the smallest int would overflow in 32 bits.
    field = SaturatingAdd(field, reduce ? -std::int64_t{amount} : std::int64_t{amount});
  };
  switch (id) {
    // Study amounts are scaled before the sign is applied, so adding and taking back a pair in the
    // same health use the same size: 7 with only ShengBing present is 6 both ways.
    case V::QingGanType: add(role.Emotion, ToolsUtil::IllnessScaled(b)); break;
    case V::BiaoDaType: add(role.Expression, ToolsUtil::IllnessScaled(b)); break;
    case V::ZhiShiType: add(role.KnowLedge, ToolsUtil::IllnessScaled(b)); break;
    case V::LuoJiType: add(role.Logic, ToolsUtil::IllnessScaled(b)); break;
    case V::JiYiType: add(role.Memorization, ToolsUtil::IllnessScaled(b)); break;
    case V::MingWangType: add(role.MingWangVal, b); break;
    case V::XingXiangType: add(role.XingXiangVal, b); break;
    case V::QingShangType: add(role.QingShangVal, b); break;
    case V::PiLaoType: add(role.Fatigue, b); break;
    case V::DongLiType: add(role.Motivation, b); break;
    case V::YaLiType: add(role.Pressure, b); break;
    case V::MoneyType:
      add(role.Coins, b);
      // The task gets b as given in both directions; the task type alone tells spending from
      // earning.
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

// Null means that the type raises no study attribute. The table is static, so the returned pointer
// stays valid after the call.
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

engine::Status ToolsUtil::ItemAddProp(const BagConfigData& item, bool reduce) {
  const engine::Result<std::vector<ItemPropPair>> pairs = ItemPropPairs::Parse(item);
  if (!pairs) {
    engine::Log::Error(pairs.error(), "; no pair is applied");
    return pairs.status();
  }
  for (const ItemPropPair& pair : *pairs) {
    // Loaded again for each pair, so that a pair builds on what the one before it saved.
    RoleInfo role = LoadRole();
    ApplyItemPair(role, pair.id, pair.amount, reduce);
    CapStudyAttributes(role);
    SaveRole(role);
    engine::App::Current().bus().Send(EventRoleInfoChange{});
  }
  return engine::Status::Ok();
}

void ToolsUtil::CheckItemAddProp(const BagConfigData& item, bool reduce) { (void)ItemAddProp(item, reduce); }

void ToolsUtil::CheckTianFuById(int talentId) {
  static const int kListed[] = {21, 51, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
  // Other talents leave before the table lookup, so they neither log an error nor save the role.
  if (std::find(std::begin(kListed), std::end(kListed), talentId) == std::end(kListed)) return;
  const TalentData* row = GetTalentDataById(talentId);
  if (!row) {
    engine::Log::Error("talent ", talentId, " has no row in the talent table; no start bonus");
    return;
  }
  // Rounded up: a table value of 2.5 adds 3, and -2.5 adds -2.
  const int c = ClampToInt(std::ceil(double{row->values}));
  RoleInfo role = LoadRole();
  auto add = [c](int& field) { field = SaturatingAdd(field, c); };
  switch (talentId) {
    case 21:
      for (int* v : {&role.Emotion, &role.Expression, &role.KnowLedge, &role.Logic, &role.Memorization}) add(*v);
      break;
    case 51: add(role.XingXiangVal); break;
    case 54: case 55: add(role.Logic); break;
    case 56: case 57: add(role.Memorization); break;
    case 58: case 59: add(role.KnowLedge); break;
    case 60: case 61: add(role.Expression); break;
    case 62: case 63: add(role.Emotion); break;
    default: break;
  }
  CapStudyAttributes(role);
  SaveRole(role);
}

// Returns the value of the last perk it handled, or 0 when no perk of the type is learned. It is
// not a plain read: for KCCZ and the types with a study attribute, each call raises the saved role
// again.
int ToolsUtil::CheckShuChongVal(int type) {
  const auto perks = LoadDataOr<std::vector<ShuChongConfig>>(FileSaveConstKey::save_keyRoleShuChongConfig, {});
  int result = 0;
  const PerkAttribute* attribute = PerkAttributeOf(type);
  for (const ShuChongConfig& perk : perks) {
    if (perk.type != type || perk.level == 0) continue;
    result = perk.effxt;
    if (type == ShuChongType::KCCZ) {
      RoleInfo role = LoadRole();
      role.Coins = SaturatingAdd(role.Coins, result);
      SaveRole(role);
      return result;
    }
    if (!attribute) return result;  // a perk read only for its value
    RoleInfo role = LoadRole();
    int& field = role.*(attribute->field);
    field = SaturatingAdd(field, result);
    SaveRole(role);
    // Without this flag the scan goes on and further matches are added too: two learned KRXH perks
    // of 2 and 3 raise Expression by 5, and the call returns 3.
    if (attribute->last) return result;
  }
  return result;
}

}  // namespace Veltric
