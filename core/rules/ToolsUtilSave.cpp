/*
 * Maps save slots to files and keys, and wraps the SaveStore calls for existence checks, deletes
 * and the role record. Both the file name and the key carry the slot number. Deletes pass their
 * status through Reported, which logs a failure and shows the player a dialog. SaveEventId keeps
 * the lists of finished events, which the event rules in the requirement checks read.
 */
#include <algorithm>
#include <cstdint>

#include "core/state/FileSaveConstKey.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

void AppendOnce(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// One dialog per frame for failed saves: a step that saves several keys on a refusing disk
// tells the player once.
class SaveFailureNotice : public engine::AppService {
 public:
  explicit SaveFailureNotice(engine::App&) {}
  void Show() {
    const std::int64_t frame = engine::Time::frameCount();
    // Later failures in the same frame are still logged by Reported, but open no second dialog.
    if (frame == shownInFrame_) return;
    shownInFrame_ = frame;
    ToolsUtil::Alert(ToolsUtil::kSaveFailedText);
  }

 private:
  // Starts at -1 so that a failure in frame 0 is shown as well.
  std::int64_t shownInFrame_ = -1;
};

}  // namespace

engine::SaveStore& ToolsUtil::Store() { return engine::App::Current().Service<engine::SaveStore>(); }

// Slot 2 gives university2.
std::string ToolsUtil::RoleFile(int slot) { return "university" + std::to_string(slot); }

std::string ToolsUtil::SlotKey(const std::string& key, int slot) { return key + std::to_string(slot); }

bool ToolsUtil::IsExist(const std::string& key) {
  return Store().KeyExists(SlotKey(key, CurrentSlot()), RoleFile(CurrentSlot()));
}

SaveOutcome ToolsUtil::Reported(engine::Status status) {
  if (!status) {
    engine::Log::Error("save failed: ", status.message());
    engine::App::Current().Service<SaveFailureNotice>().Show();
  }
  // The status is handed back after the notice, so the caller can still react to the failure.
  return status;
}

void ToolsUtil::LogLoadFailure(const engine::Status& status) {
  engine::Log::Error("load failed, using the default: ", status.message());
}

SaveOutcome ToolsUtil::DeleteKey(const std::string& key) {
  return Reported(Store().DeleteKey(SlotKey(key, CurrentSlot()), RoleFile(CurrentSlot())));
}

bool ToolsUtil::IsExistRoleKey(int slot) {
  return Store().KeyExists(SlotKey(FileSaveConstKey::save_keyRoleInfo, slot), RoleFile(slot));
}

bool ToolsUtil::ISExistFile(int slot) { return Store().FileExists(RoleFile(slot)); }

SaveOutcome ToolsUtil::DeleteFileById(int slot) { return Reported(Store().DeleteFile(RoleFile(slot))); }

void ToolsUtil::SaveEventId(int id) {
  auto all = LoadDataOr<std::vector<int>>(FileSaveConstKey::save_keyEventAllDone, {});
  auto stage = LoadDataOr<std::vector<int>>(FileSaveConstKey::save_keyHaveDoneStage, {});
  // An id already in a list is not added again, so saving the same event twice leaves both lists
  // unchanged.
  AppendOnce(all, id);
  AppendOnce(stage, id);
  SaveData(FileSaveConstKey::save_keyHaveDoneStage, stage);
  SaveData(FileSaveConstKey::save_keyEventAllDone, all);
}

RoleInfo ToolsUtil::LoadRole() { return LoadData<RoleInfo>(FileSaveConstKey::save_keyRoleInfo); }

std::shared_ptr<const RoleInfo> ToolsUtil::SharedRole() {
  const int slot = CurrentSlot();
  auto shared = Store().LoadShared<RoleInfo>(SlotKey(FileSaveConstKey::save_keyRoleInfo, slot), RoleFile(slot));
  // Moves the pointer out of the result, so callers share one read-only role; LoadRole returns a
  // RoleInfo by value instead.
  if (shared) return std::move(shared).value();
  LogLoadFailure(shared.status());
  // A failed load yields a default role, never null, so Evaluate can dereference the result
  // without a test.
  return std::make_shared<const RoleInfo>();
}

SaveOutcome ToolsUtil::SaveRole(const RoleInfo& role) { return SaveData(FileSaveConstKey::save_keyRoleInfo, role); }

}  // namespace Veltric
