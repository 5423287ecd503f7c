/*
 * Finds rows of the configuration tables that GameManager holds in memory, and turns ids, levels,
 * dates and prices into rows, colours and texts. The lookups by id go through FindFirst and return
 * a pointer into the table itself, or null when no row matches. GetBankData, GetHaoGanVal and
 * GetYouHaoDu also read saved data at call time. The ConstValue lists decide which material
 * belongs to which group, both for papers and for colours.
 */
#include <algorithm>
#include <map>

#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/rules/ToolsUtil.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

// field is a pointer to the member to compare, so one scan serves tables keyed by ID as well as by
// id. The first of several rows with the same id wins. The result points into rows and dangles
// once that vector reallocates or is destroyed.
template <class Row, class Field>
const Row* FindFirst(const std::vector<Row>& rows, Field field, int id) {
  for (const Row& row : rows)
    if (row.*field == id) return &row;
  return nullptr;
}

GameManager& Gm() { return GameManager::Instance(); }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Thesis material groups by the group numbers of the thesis screens.
const std::vector<int>* MaterialGroup(int number) {
  // Group 2 gives luoJi, for instance. An unknown number gives null, which the caller must test
  // before use.
  switch (number) {
    case 0: return &ConstValue::qingGan;
    case 1: return &ConstValue::biaoDa;
    case 2: return &ConstValue::luoJi;
    case 3: return &ConstValue::jiYi;
    case 4: return &ConstValue::zhishi;
    case 5: return &ConstValue::wanNeng;
    case 6: return &ConstValue::jinDian;
    default: return nullptr;
  }
}

}  // namespace

const CourseElectiveData* ToolsUtil::GetCourseDataById(int id) { return FindFirst(Gm().courseElectiveData, &CourseElectiveData::ID, id); }
const TalentData* ToolsUtil::GetTalentDataById(int id) { return FindFirst(Gm().talentList, &TalentData::ID, id); }
const SkipClassData* ToolsUtil::GetSkipClassDataById(int id) { return FindFirst(Gm().skipDataList, &SkipClassData::ID, id); }
const SettingData* ToolsUtil::GetSettingDataById(int id) { return FindFirst(Gm().settingListData, &SettingData::id, id); }
const PlayerStaueData* ToolsUtil::GetPlayerStauesById(int id) { return FindFirst(Gm().playerStaueListData, &PlayerStaueData::id, id); }
const StatuesData* ToolsUtil::GetStatuesDataById(int id) { return FindFirst(Gm().statuesData, &StatuesData::id, id); }
const PaperData* ToolsUtil::GetPaperDataById(int id) { return FindFirst(Gm().paperDescData, &PaperData::id, id); }
const NameListData* ToolsUtil::GetNameByCharacterId(int id) { return FindFirst(Gm().nameListData, &NameListData::ID, id); }
// Searches the caller's list instead of a GameManager table, so the pointer lives no longer than
// that list.
const FunctionListData* ToolsUtil::GetFuncDataById(const std::vector<FunctionListData>& list, int id) { return FindFirst(list, &FunctionListData::ID, id); }
const AniMationData* ToolsUtil::GetAniDataById(int id) { return FindFirst(Gm().animationData, &AniMationData::ID, id); }
const NpcData* ToolsUtil::GetNpcDataById(int id) { return FindFirst(Gm().npcList, &NpcData::ID, id); }
const HobbyData* ToolsUtil::GetHobbyDataById(int id) { return FindFirst(Gm().hobbyDataList, &HobbyData::ID, id); }
const GiftData* ToolsUtil::GetGiftDataById(int id) { return FindFirst(Gm().giftListData, &GiftData::ID, id); }
const DefData* ToolsUtil::GetDefDataById(int id) { return FindFirst(Gm().defData, &DefData::id, id); }
const DayTaskData* ToolsUtil::GetDayTaskDataById(int id) { return FindFirst(Gm().dayTaskData, &DayTaskData::id, id); }

const ShuChongData* ToolsUtil::GetShuChongData(int type, int level) {
  for (const ShuChongData& row : Gm().shuChongData)
    if (row.type == type && row.currentLevel == level) return &row;
  return nullptr;
}

std::vector<BagConfigData> ToolsUtil::GetItemDataByType(int shop) {
  // The rows are copied, so a caller may change them without touching the table.
  std::vector<BagConfigData> items;
  for (const BagConfigData& row : Gm().itemDataList)
    if (row.storeType == shop) items.push_back(row);
  return items;
}

const BankData* ToolsUtil::GetBankData() {
  const int turn = LoadRole().CurrentTurn;
  // Both ends count: a row from turn 1 to turn 5 still covers turn 5. Where ranges overlap, the
  // earlier row wins.
  for (const BankData& row : Gm().bankData)
    if (row.startTurn <= turn && turn <= row.EndTurn) return &row;
  return nullptr;
}

int ToolsUtil::GetHaoGanVal(int npcId) {
  const auto map = LoadDataOr<std::map<int, int>>(FileSaveConstKey::save_keyHaoGanDuNpc, {});
  auto it = map.find(npcId);
  // An npc without an entry counts as 0, so a threshold of 0 or less holds for it.
  return it == map.end() ? 0 : it->second;
}

int ToolsUtil::GetYouHaoDu(int colleagueId) {
  const auto map = LoadDataOr<std::map<int, int>>(FileSaveConstKey::save_keySummerYouHaoDu, {});
  auto it = map.find(colleagueId);
  return it == map.end() ? 0 : it->second;
}

const PaperData* ToolsUtil::GetPaperDataById(int group, int level) {
  const std::vector<int>* ids = MaterialGroup(group);
  if (!ids) return nullptr;
  // A row must pass both tests, because a group spans several ids and the level picks among them.
  for (const PaperData& row : Gm().paperDescData)
    if (Contains(*ids, row.id) && row.level == level) return &row;
  return nullptr;
}

Color32 ToolsUtil::GetColorById(int materialId) {
  // The order matters for an id found in several lists: the first test that hits sets the colour.
  // Ids in no list end up with the same white as these two groups.
  if (Contains(ConstValue::jinDian, materialId) || Contains(ConstValue::wanNeng, materialId)) return {255, 255, 255, 255};
  if (Contains(ConstValue::luoJi, materialId)) return {245, 101, 101, 255};
  if (Contains(ConstValue::qingGan, materialId)) return {152, 100, 241, 255};
  if (Contains(ConstValue::jiYi, materialId)) return {120, 238, 117, 255};
  if (Contains(ConstValue::biaoDa, materialId)) return {242, 177, 102, 255};
  if (Contains(ConstValue::zhishi, materialId)) return {91, 212, 230, 255};
  return {255, 255, 255, 255};
}

std::string ToolsUtil::GetStrByLevel(int level) {
  static const char* const kLetters[] = {"E", "D", "C", "B", "A", "S"};
  // Guards the array access below: 0 gives E, 5 gives S, and a level outside that range gives an
  // empty text.
  if (level < 0 || level > 5) return {};
  return kLetters[level];
}

std::string ToolsUtil::GetXingZuoByDate(int month, int day) {
  // First day of the sign that starts in each month; before it, the previous month's sign.
  struct Start {
    int day;
    const char* sign;
    const char* before;
  };
  static const Start kStarts[12] = {
      {20, "水瓶座", "摩羯座"}, {19, "双鱼座", "水瓶座"}, {21, "白羊座", "双鱼座"},
      {20, "金牛座", "白羊座"}, {21, "双子座", "金牛座"}, {22, "巨蟹座", "双子座"},
      {23, "狮子座", "巨蟹座"}, {23, "处女座", "狮子座"}, {23, "天秤座", "处女座"},
      {24, "天蝎座", "天秤座"}, {23, "射手座", "天蝎座"}, {22, "摩羯座", "射手座"},
  };
  if (month < 1 || month > 12) return "白羊座";
  const Start& s = kStarts[month - 1];
  // March starts its sign on day 21, so 3/20 gives 双鱼座 and 3/21 gives 白羊座. The day itself is not
  // range-checked.
  return day >= s.day ? s.sign : s.before;
}

int ToolsUtil::GetRandomItemIdByPrice(int price) {
  std::vector<int> candidates;
  // The price is an inclusive upper limit, and rows of type 0 are never candidates.
  for (const BagConfigData& row : Gm().itemDataList)
    if (row.type != 0 && row.values <= price) candidates.push_back(row.ID);
  // With no candidate the first table row is returned whatever its price or type, and 0 when the
  // table is empty.
  if (candidates.empty()) return Gm().itemDataList.empty() ? 0 : Gm().itemDataList.front().ID;
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Veltric
