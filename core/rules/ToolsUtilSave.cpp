#include <algorithm>

#include "core/state/FileSaveConstKey.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"

namespace Veltric {

namespace {

void AppendOnce(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

engine::SaveStore& ToolsUtil::Store() { return engine::App::Current().Service<engine::SaveStore>(); }

std::string ToolsUtil::RoleFile(int slot) { return "university" + std::to_string(slot); }

std::string ToolsUtil::SlotKey(const std::string& key, int slot) { return key + std::to_string(slot); }

bool ToolsUtil::IsExist(const std::string& key) {
  return Store().KeyExists(SlotKey(key, CurrentSlot()), RoleFile(CurrentSlot()));
}

void ToolsUtil::DeleteKey(const std::string& key) {
  Check(Store().DeleteKey(SlotKey(key, CurrentSlot()), RoleFile(CurrentSlot())));
}

bool ToolsUtil::IsExistRoleKey(int slot) {
  return Store().KeyExists(SlotKey(FileSaveConstKey::save_keyRoleInfo, slot), RoleFile(slot));
}

bool ToolsUtil::ISExistFile(int slot) { return Store().FileExists(RoleFile(slot)); }

void ToolsUtil::DeleteFileById(int slot) { Check(Store().DeleteFile(RoleFile(slot))); }

void ToolsUtil::SaveEventId(int id) {
  auto all = LoadDataOr<std::vector<int>>(FileSaveConstKey::save_keyEventAllDone, {});
  auto stage = LoadDataOr<std::vector<int>>(FileSaveConstKey::save_keyHaveDoneStage, {});
  AppendOnce(all, id);
  AppendOnce(stage, id);
  SaveData(FileSaveConstKey::save_keyHaveDoneStage, stage);
  SaveData(FileSaveConstKey::save_keyEventAllDone, all);
}

RoleInfo ToolsUtil::LoadRole() { return LoadData<RoleInfo>(FileSaveConstKey::save_keyRoleInfo); }

void ToolsUtil::SaveRole(const RoleInfo& role) { SaveData(FileSaveConstKey::save_keyRoleInfo, role); }

}  // namespace Veltric
