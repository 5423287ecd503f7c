/*
 * Turns the cells of a dialogue line into changes of the saved game. Text cells go through Entries
 * or FirstEntry, which drop what does not parse, and the resulting id and value pairs drive the
 * commands. The functions hold no state of their own: list commands load a saved list, change it
 * and save it back, so later calls see the result. Effects also go out on the app's bus, and the
 * random number is kept in GameManager.
 */
#include "turnloop/dialogue/DialogueCommands.h"

#include <algorithm>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "campus/summer/SummerRecords.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "turnloop/dialogue/FinnalSpeEvent.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

std::vector<int> LoadList(const char* key) { return ToolsUtil::LoadDataOr<std::vector<int>>(key, {}); }

// Keeps the list free of duplicates and in order of first arrival. It is saved even when the id
// was already there.
void AddOnce(const char* key, int id) {
  std::vector<int> list = LoadList(key);
  if (!Contains(list, id)) list.push_back(id);
  ToolsUtil::SaveData(key, list);
}

// A setting row's value without its fraction (0 for a missing row, with a log line).
float Setting(int id) {
  // The row lookup can give null; the summer record then starts with 0 for that field instead of
  // failing.
  const SettingData* row = ToolsUtil::GetSettingDataById(id);
  if (!row) engine::Log::Error("setting row ", id, " is missing; the summer record takes 0");
  return row ? row->values : 0;
}
int WholeSetting(int id) { return VariableElement::WholeAmount(Setting(id)); }

}  // namespace

std::vector<VariableElement> DialogueCommands::Entries(const std::vector<std::string>& cell,
                                                       const EventConfigData& line, const char* column,
                                                       bool decimals) {
  std::vector<VariableElement> entries;
  // An empty first element means an empty cell, even if later elements hold text.
  if (cell.empty() || cell.front().empty()) return entries;
  for (const std::string& text : cell) {
    // ParseEffect is for entries whose amount may have decimals, read through amount; the other
    // columns use ParseRequirement and the whole-number value.
    auto entry = decimals ? VariableElement::ParseEffect(text) : VariableElement::ParseRequirement(text);
    if (entry)
      entries.push_back(*entry);
    else
      engine::Log::Error("event ", line.eventID, " line ", line.ID, ": ", column, " entry \"", text,
                         "\" does not read; it is left out");
  }
  return entries;
}

std::optional<VariableElement> DialogueCommands::FirstEntry(const std::vector<std::string>& cell,
                                                            const EventConfigData& line) {
  if (cell.empty() || cell.front().empty()) return std::nullopt;
  // Just the front element is parsed. If it does not read, the result is empty; the second entry
  // does not move up to take its place.
  auto entries = Entries({cell.front()}, line, "addEvent");
  if (entries.empty()) return std::nullopt;
  return entries.front();
}

void DialogueCommands::OpenSwitch(int switchId) {
  AddOnce(K::save_keyEventOperator, switchId);
  // The quest is told on each call with one of these ids, also when the switch is already in the
  // lists.
  if (switchId == 14071 || switchId == 14072 || switchId == 14073)
    DayTaskManager::Instance().CheckTaskPro(DayTaskType::JiangXueJin, 1);
  AddOnce(K::save_keySwitchOpen, switchId);
}

void DialogueCommands::UnlockPlace(int placeId) {
  std::vector<int> places = LoadList(K::save_keyUnLockAdress);
  if (placeId != 0 && !Contains(places, placeId)) places.push_back(placeId);
  ToolsUtil::SaveData(K::save_keyUnLockAdress, places);
}

void DialogueCommands::CloseUnLock(int placeId) {
  std::vector<int> places = LoadList(K::save_keyUnLockAdress);
  // Erasing a place that is not in the list changes nothing.
  std::erase(places, placeId);
  ToolsUtil::SaveData(K::save_keyUnLockAdress, places);
}

void DialogueCommands::StartSummerActivity(int v) {
  // The number is recorded for any v, but only 1 to 3 create a record. Starting the same activity
  // again overwrites its record with the starting values.
  AddOnce(K::save_keyAllSumerrStatue, v);
  if (v == 1) {
    // PingJia is the one field that takes the unrounded setting; the others go through
    // WholeSetting.
    HuoGuoDianData job{.RenQi = WholeSetting(15), .RenJun = WholeSetting(16), .ZiJin = WholeSetting(17),
                       .GuiMo = WholeSetting(18), .PingJia = Setting(19), .FuWuYuan = WholeSetting(20),
                       .DaChu = WholeSetting(21), .ZongFen = WholeSetting(22), .ZhuangTai = 0};
    ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, job);
    ToolsUtil::SaveData(K::save_keySumerrDaGongStatue, true);
  } else if (v == 2) {
    SummerLVData trip{.JingShen = WholeSetting(23), .KouKe = WholeSetting(24), .JiE = WholeSetting(25),
                      .Food = WholeSetting(26), .Water = WholeSetting(27), .Tools = WholeSetting(28),
                      .KangSS = WholeSetting(29), .Fires = WholeSetting(30), .TDStaue = WholeSetting(31),
                      .TieChan = WholeSetting(32), .Distances = 0, .isNoAttr = false};
    ToolsUtil::SaveData(K::save_keySumerrLvYou, trip);
    ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, true);
  } else if (v == 3) {
    ToolsUtil::SaveData(K::save_keySumerrShiXi, ShiXiData{});
    ToolsUtil::SaveData(K::save_keySumerrShiXiStatue, true);
  }
}

void DialogueCommands::RollRandomNum(int v) { GameManager::Instance().RandomNumEvent = engine::Random::Range(0, v); }

void DialogueCommands::GiveItems(const EventConfigData& line) {
  for (const VariableElement& e : Entries(line.itemReward, line, "itemReward"))
    BagManager::Instance().AddItemByID(e.id, e.value, -1);
}

void DialogueCommands::ApplyEffects(const EventConfigData& line) {
  const auto entries = Entries(line.propReward, line, "propReward", true);
  for (const VariableElement& e : entries) ToolsUtil::AddPropReward(e.id, e.amount);
  // Sent once after the last entry, so listeners refresh with the whole line applied. A line
  // without readable effects sends nothing.
  if (!entries.empty()) engine::App::Current().bus().Send(EventRoleInfoChange{});
}

void DialogueCommands::RecordSpecialSwitch(int switchId, int eventId) {
  if (switchId == 0 || !Contains(ConstValue::finalSpeEvent, switchId)) return;
  const RoleInfo role = ToolsUtil::LoadRole();
  auto log = ToolsUtil::LoadDataOr<std::vector<FinnalSpeEvent>>(K::save_keyFinalSpeTask, {});
  // The values fill FinnalSpeEvent by position and are all int, so reordering its fields would mix
  // them up without a compile error. Reaching the same switch twice adds two entries.
  log.push_back({role.CurrentTurn, role.CurrentXueQi, role.CurrentMonth, role.CurrentDays, eventId, switchId});
  ToolsUtil::SaveData(K::save_keyFinalSpeTask, log);
}

}  // namespace Veltric
