/*
 * Carries out effect entries, each an id with an amount, on the current slot's save.
 * AddPropRewards parses a whole cell and hands its entries in order to AddPropReward, which picks
 * the rule by id: role fields are saved with the role, while summer records, affection and
 * statuses go to helpers that load and save their own keys. No working copy passes between
 * entries, so each one starts from what the earlier ones saved. Statuses feed back into study
 * gains through IllnessScaled, and owned talents decide wages, some bonuses and the scaling of
 * affection.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "campus/daily/DayTaskManager.h"
#include "campus/summer/LiHuiData.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/ConstValue.h"
#include "core/state/ConstVaible.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/StatuesType.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/rules/VariableElement.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using V = ConstVaible;

template <class T>
void Send(T message) {
  engine::App::Current().bus().Send(std::move(message));
}

bool Owns(const RoleInfo& role, int talentId) {
  return std::find(role.TeZiList.begin(), role.TeZiList.end(), talentId) != role.TeZiList.end();
}

int ClampPercent(int v) { return std::clamp(v, 0, 100); }

// Usual end of a role effect. The three gauges are brought back into 0 to 100 here rather than
// where they change, so Motivation 95 plus 10 is saved as 100. The save comes before the message,
// so that a listener which reloads the role finds the new values.
void Finish(RoleInfo& role) {
  role.Motivation = ClampPercent(role.Motivation);
  role.Fatigue = ClampPercent(role.Fatigue);
  role.Pressure = ClampPercent(role.Pressure);
  ToolsUtil::SaveRole(role);
  Send(EventRoleInfoChange{});
}

// Null tells AddPropReward that the id is no study attribute and has to be matched by the later
// rules. The pointer leads into role and lasts only as long as that copy.
int* StudyAttribute(RoleInfo& role, int id) {
  switch (id) {
    case V::QingGanType: return &role.Emotion;
    case V::BiaoDaType: return &role.Expression;
    case V::ZhiShiType: return &role.KnowLedge;
    case V::LuoJiType: return &role.Logic;
    case V::JiYiType: return &role.Memorization;
    default: return nullptr;
  }
}

// Attribute that talent t raises by its own value (effect ids 41 to 49 and 51).
int* TalentBonusAttribute(RoleInfo& role, int talent) {
  switch (talent) {
    case 29: return &role.Logic;
    case 73: return &role.QingShangVal;
    case 74: return &role.MingWangVal;
    case 86: return &role.Expression;
    case 87: return &role.Memorization;
    case 88: return &role.Emotion;
    case 94: return &role.KnowLedge;
    case 77:
    case 64: return &role.Motivation;
    case 93: return &role.Pressure;
    default: return nullptr;
  }
}

// The last three digits of the amount select the talent: 2029 gives 29, which raises Logic. The
// size comes from the talent's row and is truncated, so 3.9 adds 3. A talent that the role lacks,
// or that has no attribute, changes nothing and logs nothing.
void ApplyTalentBonus(RoleInfo& role, int a) {
  const int talent = a % 1000;
  int* attribute = TalentBonusAttribute(role, talent);
  if (!attribute || !Owns(role, talent)) return;
  const TalentData* row = ToolsUtil::GetTalentDataById(talent);
  if (!row) {
    engine::Log::Error("talent bonus: talent ", talent, " has no row in the talent table");
    return;
  }
  *attribute = SaturatingAdd(*attribute, ClampToInt(double{row->values}));
}

// Job wage of a talent 38 to 41; false when the role owns none of them.
bool ApplyWage(RoleInfo& role, int a) {
  // The first owned talent in this order decides alone; if its row is missing, the later ones are
  // not tried.
  for (int talent : {38, 39, 40, 41}) {
    if (!Owns(role, talent)) continue;
    const TalentData* row = ToolsUtil::GetTalentDataById(talent);
    if (!row) {
      engine::Log::Error("job wage: talent ", talent, " has no row in the talent table");
      return false;
    }
    // The row value is a percentage of a, rounded up below: 50 with an amount of 75 gives 37.5 and
    // pays 38 coins.
    const float wage = row->values / 100.0f * static_cast<float>(a);
    role.Coins = SaturatingAdd(role.Coins, ClampToInt(std::ceil(wage)));
    return true;
  }
  return false;
}

void Add(int& field, int a) { field = SaturatingAdd(field, a); }
// The gauges of the trip and the internship end at 100.
void AddCapped(int& field, int a) { field = std::min(SaturatingAdd(field, a), 100); }

// Works on the stored record, or on a default one if none is stored yet, and saves it whole under
// its own key. The role is left alone and no message is sent. The trip, internship and bank sales
// helpers follow the same pattern.
void ApplyRestaurant(int id, int a, float value) {
  auto d = ToolsUtil::LoadDataOr<HuoGuoDianData>(K::save_keySumerrHuoGuoDian, {});
  switch (id) {
    case V::HGDRenQi: Add(d.RenQi, a); break;
    case V::HGDRenJun: Add(d.RenJun, a); break;
    case V::HGDZiJin: Add(d.ZiJin, a); break;
    case V::HGDGuiMo: Add(d.GuiMo, a); break;
    // The one field here that takes value as given instead of the whole amount a.
    case V::HGDPinJIa: d.PingJia += value; break;
    case V::HGDRFuWuYuan: Add(d.FuWuYuan, a); break;
    case V::HGDDaChu: Add(d.DaChu, a); break;
    case V::HGDZongFen: Add(d.ZongFen, a); break;
    // A state is replaced by the amount, while the counters above are added to.
    case V::HGDZhuangTai: d.ZhuangTai = a; break;
    default: break;
  }
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, d);
}

void ApplyTrip(int id, int a) {
  auto d = ToolsUtil::LoadDataOr<SummerLVData>(K::save_keySumerrLvYou, {});
  switch (id) {
    case V::JingShen: AddCapped(d.JingShen, a); break;
    case V::KouKe: AddCapped(d.KouKe, a); break;
    case V::JiE: AddCapped(d.JiE, a); break;
    case V::Food: Add(d.Food, a); break;
    case V::Water: Add(d.Water, a); break;
    case V::Tools: Add(d.Tools, a); break;
    case V::KSu: Add(d.KangSS, a); break;
    case V::Fires: Add(d.Fires, a); break;
    // Replaced as well: an amount of 2 leaves 2, whatever was stored before.
    case V::TTStatue: d.TDStaue = a; break;
    case V::TieChan: Add(d.TieChan, a); break;
    case V::DisTance: Add(d.Distances, a); break;
    default: break;
  }
  ToolsUtil::SaveData(K::save_keySumerrLvYou, d);
}

void ApplyInternship(int id, int a) {
  auto d = ToolsUtil::LoadDataOr<ShiXiData>(K::save_keySumerrShiXi, {});
  switch (id) {
    case V::ZhiSHiCB: Add(d.ZhiShi, a); break;
    case V::JiaoJINL: Add(d.JiaoJi, a); break;
    case V::ShiMinGC: AddCapped(d.ShiMin, a); break;
    case V::XinShiQ: AddCapped(d.XinShi, a); break;
    case V::DAXueCheng: AddCapped(d.DaXue, a); break;
    case V::LaoChengQ: AddCapped(d.LaoCheng, a); break;
    case V::GaoXinQ: AddCapped(d.GaoXin, a); break;
    default: break;
  }
  ToolsUtil::SaveData(K::save_keySumerrShiXi, d);
}

void ApplyColleague(int id, int a) {
  // An amount of 0 stands for JiaoJi from the internship record: with JiaoJi at 12 the entry adds
  // 12. The record is read at this moment, so a JiaoJINL entry earlier in the same cell already
  // counts.
  if (a == 0) a = ToolsUtil::LoadDataOr<ShiXiData>(K::save_keySumerrShiXi, {}).JiaoJi;
  auto map = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keySummerYouHaoDu, {});
  // Keyed by the effect id itself, with no base taken off as for affection; a new id starts at 0.
  map[id] = SaturatingAdd(map[id], a);
  ToolsUtil::SaveData(K::save_keySummerYouHaoDu, map);
}

void ApplyBankSales(int id, int a) {
  auto d = ToolsUtil::LoadDataOr<LiHuiData>(K::save_keySummerLiHuiData, {});
  switch (id) {
    case V::SXCunKuan: Add(d.CunKuan, a); break;
    case V::SXXinYongKa: Add(d.XinYongKa, a); break;
    case V::SXETC: Add(d.ETC, a); break;
    case V::SXShouKuanMa: Add(d.ShouKuanMa, a); break;
    default: break;
  }
  ToolsUtil::SaveData(K::save_keySummerLiHuiData, d);
}

// Characters with affection above 0 whose row allows it join the contact list once, in map order.
void UpdateFriendList(const std::map<int, int>& affection) {
  auto friends = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyFriendList, {});
  for (const auto& [npc, value] : affection) {
    if (value <= 0) continue;
    const NpcData* row = ToolsUtil::GetNpcDataById(npc);
    if (!row || row->friendList != 1) continue;
    // The list only grows here: a character whose affection falls back to 0 keeps the place.
    if (std::find(friends.begin(), friends.end(), npc) == friends.end()) friends.push_back(npc);
  }
  ToolsUtil::SaveData(K::save_keyFriendList, friends);
}

// Talent scaling of an affection change by the character's gender and job.
int ScaledAffection(const RoleInfo& role, const NpcData& npc, int x) {
  struct Rule {
    int talent, gender, job;
  };
  // The four gender and job pairs all differ, so at most one rule fits a character and factors
  // never pile up.
  static const Rule kRules[] = {{19, 1, 1}, {20, 0, 1}, {22, 0, 0}, {23, 1, 0}};
  int amount = x;
  for (const Rule& rule : kRules) {
    if (!Owns(role, rule.talent) || npc.gender != rule.gender || npc.jobType != rule.job) continue;
    const TalentData* row = ToolsUtil::GetTalentDataById(rule.talent);
    if (!row) continue;
    const float factor = row->values / 100.0f + 1.0f;
    // Computed from x and rounded up: a row value of 25 turns 10 into 12.5 and then 13, and a loss
    // of -10 into -12.
    amount = ClampToInt(std::ceil(factor * static_cast<float>(x)));
  }
  return amount;
}

}  // namespace

int ToolsUtil::IllnessScaled(int amount) {
  // Rounding up after each step keeps a small gain alive: 1 stays 1 even when both steps apply.
  // With ShengBing alone 7 gives 5.6 and then 6; with ZHongBing alone it gives 3.5 and then 4.
  // Negative amounts round toward 0.
  float a = static_cast<float>(amount);
  if (bContainerStue(StatuesType::ShengBing)) a = std::ceil(a * 0.8f);
  if (bContainerStue(StatuesType::ZHongBing)) a = std::ceil(a * 0.5f);
  return ClampToInt(double{a});
}

// The first matching rule ends the call: study attributes, then single ids, then the id sets in
// the order tested. An id put into two sets would therefore follow the earlier one.
void ToolsUtil::AddPropReward(int id, float value) {
  RoleInfo role = LoadRole();
  const int a = VariableElement::WholeAmount(value);
  if (int* study = StudyAttribute(role, id)) {
    *study = std::min(SaturatingAdd(*study, IllnessScaled(a)), ConstValue::MaxFiveProgress);
    return Finish(role);
  }
  switch (id) {
    case V::MoneyType:
      role.Coins = SaturatingAdd(role.Coins, a);
      DayTaskManager::Instance().CheckTaskPro(DayTaskType::GetCoins, a);
      return Finish(role);
    case V::DongLiType: role.Motivation = SaturatingAdd(role.Motivation, a); return Finish(role);
    case V::YaLiType: role.Pressure = SaturatingAdd(role.Pressure, a); return Finish(role);
    case V::PiLaoType: role.Fatigue = SaturatingAdd(role.Fatigue, a); return Finish(role);
    case V::XingXiangType: role.XingXiangVal = SaturatingAdd(role.XingXiangVal, a); return Finish(role);
    case V::QingShangType: role.QingShangVal = SaturatingAdd(role.QingShangVal, a); return Finish(role);
    case V::MingWangType: role.MingWangVal = SaturatingAdd(role.MingWangVal, a); return Finish(role);
    case V::CouseOneType:
    case V::CouseTwoType:
    case V::CouseThreeType: {
      // The distance from the first course id is the index into CurrentCourse, so the three ids
      // have to stay consecutive. An index past the end only logs a warning.
      const size_t index = static_cast<size_t>(id - V::CouseOneType);
      if (index < role.CurrentCourse.size()) {
        int& progress = role.CurrentCourse[index].CourseProgress;
        progress = std::min(SaturatingAdd(progress, a), ConstValue::MaxCourseProgress);
      } else {
        engine::Log::Warn("effect ", id, ": the role has no current course ", index + 1);
      }
      return Finish(role);
    }
    case V::LunWenType: role.LunWenProgress = SaturatingAdd(role.LunWenProgress, a); return Finish(role);
    // Set to the amount, not added to.
    case V::YiYuanType: role.PlayerYSatue = a; return Finish(role);
    // The amount goes to a key of its own; the role only passes through Finish.
    case V::WihLoveEvent: SaveData(K::save_keyYueHuiNpcId, a); return Finish(role);
    case V::XingDongLiChange:
      // This path skips the clamping in Finish and sends its own message in place of
      // EventRoleInfoChange.
      role.LingPai = SaturatingAdd(role.LingPai, a);
      SaveRole(role);
      return Send(UpdateLingPaiUI{});
    case V::CheckTianFuDaGongEffct:
      // Both outcomes save the role and send the same event, but only the one without a wage
      // clamps the gauges.
      if (!ApplyWage(role, a)) return Finish(role);
      SaveRole(role);
      return Send(EventRoleInfoChange{});
    case V::CheckTianFuAttAnimalEffct: ApplyTalentBonus(role, a); return Finish(role);
    default: break;
  }
  if (V::TalentBonusIds.Contains(id)) {
    ApplyTalentBonus(role, a);
    return Finish(role);
  }
  // From here to the status rule, the role loaded at the top is dropped unsaved, since these
  // helpers keep their results under other keys.
  if (V::RestaurantIds.Contains(id)) return ApplyRestaurant(id, a, value);
  if (V::TripIds.Contains(id)) return ApplyTrip(id, a);
  if (V::InternshipIds.Contains(id)) return ApplyInternship(id, a);
  if (V::ColleagueIds.Contains(id)) return ApplyColleague(id, a);
  if (V::BankSalesIds.Contains(id)) return ApplyBankSales(id, a);
  if (V::AffectionIds.Contains(id)) return CheckHaoGanDu(id, a);
  if (V::StatusIds.Contains(id)) return UpdateStatues(id, a);
  Finish(role);  // ids without a rule still save and tell the screens
}

engine::Status ToolsUtil::AddPropRewards(const std::vector<std::string>& cell) {
  const engine::Result<std::vector<VariableElement>> entries = VariableElement::ParseEffectCell(cell);
  if (!entries) {
    engine::Log::Error(entries.error(), "; nothing of it is applied");
    return entries.status();
  }
  // Order within the cell matters: if an entry first brings ShengBing, and ZHongBing is absent, a
  // later study gain of 7 counts as 6.
  for (const VariableElement& entry : *entries) AddPropReward(entry.id, entry.amount);
  return engine::Status::Ok();
}

void ToolsUtil::CheckHaoGanDu(int id, int amount) {
  auto affection = LoadDataOr<std::map<int, int>>(K::save_keyHaoGanDuNpc, {});
  // An id outside the affection set changes no value; the map is saved as it was and the friend
  // list is brought up to date.
  if (V::AffectionIds.Contains(id)) {
    const int character = id - V::AffectionBase;
    const NpcData* npc = GetNpcDataById(character);
    if (!npc) {
      engine::Log::Error("affection effect ", id, ": character ", character, " has no row; entry skipped");
      return;
    }
    const RoleInfo role = LoadRole();
    // Reached only after the row was found, so an unknown character gets no entry. A new one
    // starts at 0.
    int& value = affection[character];
    // The talent scaling comes before the clamp: affection 3 with a scaled loss of 10 ends at 0.
    value = std::clamp(SaturatingAdd(value, ScaledAffection(role, *npc, amount)), 0, ConstValue::MaxPlayerHaoGanDu);
  }
  SaveData(K::save_keyHaoGanDuNpc, affection);
  UpdateFriendList(affection);
}

void ToolsUtil::AddAllHaoGanDu(int amount, bool, int) {
  auto affection = LoadDataOr<std::map<int, int>>(K::save_keyHaoGanDuNpc, {});
  // Only characters already in the map are changed, and talents do not scale the amount.
  for (auto& entry : affection)
    entry.second = std::clamp(SaturatingAdd(entry.second, amount), 0, ConstValue::MaxPlayerHaoGanDu);
  SaveData(K::save_keyHaoGanDuNpc, affection);
  UpdateFriendList(affection);
}

void ToolsUtil::UpdateStatues(int id, int turns) {
  auto statuses = LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
  // The remainder turns the effect id into the bare status number, the key that the merges below
  // and bContainerStue look up.
  int& left = statuses[id % V::StatusBase];
  left = SaturatingAdd(left, turns);
  // Milder statuses fold into their stronger form when both are present.
  static const std::pair<int, int> kMerges[] = {{StatuesType::DongLiBuZu, StatuesType::YanXue},
                                                {StatuesType::DianMIng, StatuesType::ZhuShi},
                                                {StatuesType::XiaoChen, StatuesType::JuSang},
                                                {StatuesType::ShengBing, StatuesType::ZHongBing}};
  // No status appears in two pairs, so one merge cannot set off another and their order does not
  // matter.
  for (const auto& [first, second] : kMerges) {
    auto a = statuses.find(first);
    auto b = statuses.find(second);
    if (a == statuses.end() || b == statuses.end()) continue;
    // The turns add up: DongLiBuZu with 2 and YanXue with 3 become YanXue with 5. The erase leaves
    // b valid, but left may refer to the erased entry and must not be used after this loop.
    b->second = SaturatingAdd(b->second, a->second);
    statuses.erase(a);
  }
  SaveData(K::save_keyPlayerStatues, statuses);
  Send(EventUpdatePlayerState{});
}

// Presence of the key decides; the turns stored under it are not read.
bool ToolsUtil::bContainerStue(int status) {
  return LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {}).count(status) > 0;
}

}  // namespace Veltric
