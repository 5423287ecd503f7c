#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/RoleInfo.h"
#include "engine/assets/Sprite.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace Veltric {

// A save that did not reach the disk, or a load of an absent key or of another type.
class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

// The game's rules engine and per-slot save store, one process-wide utility. Its parts live in
// files by concern: ToolsUtilSave, ToolsUtilLookups, ToolsUtilRequirements, ToolsUtilEffects,
// ToolsUtilBonuses, and the daily resets in campus/DailyResets.
class ToolsUtil {
 public:
  ToolsUtil() = delete;

  // ---- Save store: role keys are key + slot in the file "university" + slot. ----
  static engine::SaveStore& Store();
  static std::string RoleFile(int slot);
  static std::string SlotKey(const std::string& key, int slot);
  static int CurrentSlot() { return GameManager::Instance().CurrentRoleId; }

  template <class T>
  static void SaveData(const std::string& key, const T& value) {
    Check(Store().Save(SlotKey(key, CurrentSlot()), value, RoleFile(CurrentSlot())));
  }
  // Throws SaveStoreError for an absent key: readers of optional keys test IsExist first.
  template <class T>
  static T LoadData(const std::string& key) {
    return LoadDataById<T>(key, CurrentSlot());
  }
  // IsExist, then LoadData, else the reader's default.
  template <class T>
  static T LoadDataOr(const std::string& key, T fallback) {
    if (!IsExist(key)) return fallback;
    return LoadData<T>(key);
  }
  static bool IsExist(const std::string& key);
  static void DeleteKey(const std::string& key);

  template <class T>
  static T LoadDataById(const std::string& key, int slot) {
    engine::Result<T> loaded = Store().Load<T>(SlotKey(key, slot), RoleFile(slot));
    if (!loaded) throw SaveStoreError(loaded.error());
    return std::move(loaded).value();
  }
  static bool IsExistRoleKey(int slot);
  static bool ISExistFile(int slot);
  static void DeleteFileById(int slot);
  static void SaveEventId(int id);

  // The shared default file, for the device-wide values.
  template <class T>
  static void SaveCommon(const std::string& key, const T& value) {
    Check(Store().Save(key, value));
  }
  template <class T>
  static T LoadCommonOr(const std::string& key, T fallback) {
    if (!Store().KeyExists(key)) return fallback;
    engine::Result<T> loaded = Store().Load<T>(key);
    if (!loaded) throw SaveStoreError(loaded.error());
    return std::move(loaded).value();
  }

  static RoleInfo LoadRole();
  static void SaveRole(const RoleInfo& role);

  // ---- Lookups: first match in table order, or null. ----
  static const CourseElectiveData* GetCourseDataById(int id);
  static const TalentData* GetTalentDataById(int id);
  static const SkipClassData* GetSkipClassDataById(int id);
  static const SettingData* GetSettingDataById(int id);
  static const PlayerStaueData* GetPlayerStauesById(int id);
  static const StatuesData* GetStatuesDataById(int id);
  static const PaperData* GetPaperDataById(int id);
  static const NameListData* GetNameByCharacterId(int id);
  static const FunctionListData* GetFuncDataById(const std::vector<FunctionListData>& list, int id);
  static const AniMationData* GetAniDataById(int id);
  static const NpcData* GetNpcDataById(int id);
  static const HobbyData* GetHobbyDataById(int id);
  static const GiftData* GetGiftDataById(int id);
  static const DefData* GetDefDataById(int id);
  static const DayTaskData* GetDayTaskDataById(int id);

  static const ShuChongData* GetShuChongData(int type, int level);
  static std::vector<BagConfigData> GetItemDataByType(int shop);
  static const BankData* GetBankData();
  static int GetHaoGanVal(int npcId);
  static int GetYouHaoDu(int colleagueId);
  static const PaperData* GetPaperDataById(int group, int level);
  static Color32 GetColorById(int materialId);
  static std::string GetStrByLevel(int level);
  static std::string GetXingZuoByDate(int month, int day);
  static int GetRandomItemIdByPrice(int price);

  // ---- Requirement strings. A malformed element that evaluation reaches is a format error
  // (engine::ErrorCode::Format, logged with the cell): the caller's step ends with no result.
  // Elements after the first failing one are not read. ----
  static engine::Result<bool> MatchVal(const std::vector<std::string>& cell);
  static engine::Result<bool> EndMatchVal(const std::vector<std::string>& cell);
  // For callers that only want yes or no: a format error reads as no.
  static bool isMatchVal(const std::vector<std::string>& cell);
  static bool isEndMatchVal(const std::vector<std::string>& cell);
  // The rows whose cell is empty or holds, in order; a format error in any row gives no rows.
  static engine::Result<std::vector<EventCommonData>> CheckVarible(const std::vector<EventCommonData>& rows);
  static engine::Result<std::vector<EventEndAllData>> CheckEndVarible(const std::vector<EventEndAllData>& rows);

  // ---- Effects ----
  static void AddPropReward(int id, float value);
  // Every entry of an effect cell in order, through AddPropReward; a malformed entry anywhere
  // is a format error (logged with the cell) and nothing of the cell is applied.
  static engine::Status AddPropRewards(const std::vector<std::string>& cell);
  static void CheckHaoGanDu(int id, int amount);
  static void AddAllHaoGanDu(int amount, bool unused = false, int unusedToo = 0);
  static void UpdateStatues(int id, int turns);
  static bool bContainerStue(int status);
  // ceil(x * 0.8) while ill, then ceil(x * 0.5) while seriously ill, in 32-bit floats.
  static int IllnessScaled(int amount);

  // ---- Item, talent and perk bonuses ----
  // The item's effect pairs, each on a freshly loaded role, saved and announced; a malformed
  // pair anywhere is a format error (logged) and no pair is applied.
  static engine::Status ItemAddProp(const BagConfigData& item, bool reduce);
  // ItemAddProp for callers that go on either way (the error is logged).
  static void CheckItemAddProp(const BagConfigData& item, bool reduce);
  static void CheckTianFuById(int talentId);
  static int CheckShuChongVal(int type);

  // ---- Daily resets (campus/DailyResets.cpp) ----
  static void CheckCommonTimer();
  static void CheckTaskTimer();

  // ---- Resources, sound and pop-ups ----
  // (core/ToolsUtilResources.cpp, core/ToolsUtilPopups.cpp; caches per App in ResourceCache)
  using Action = std::function<void()>;

  // Sprite of "Atlas/<atlasName>", cached by atlas and name; a sprite the atlas lacks is
  // remembered as blank, a missing atlas changes nothing and is not remembered.
  static void SetSprite(engine::Image* uiImage, const std::string& atlasName, const std::string& spriteName,
                        bool isNative = false);
  static std::shared_ptr<engine::Sprite> SetSprite(const std::string& atlasName, const std::string& spiteName);
  // Background image "MainBg/<name>" on a raw image, cached by name.
  static void SetTexture(engine::RawImage* uiImage, const std::string& spriteName, bool isNative = false);
  // Plays on the skeleton already assigned to the object's skeleton graphic.
  static void PlaySpineAnim(engine::GameObject* go, const std::string& aniName = "animation", bool isLoop = true);
  // Loads the skeleton data at spineName first.
  static void PlaySpineAnim(engine::GameObject* go, const std::string& spineName, const std::string& aniName,
                            bool isLoop = true);
  // Keeps (go, "folder", "anim") from binding the literal to the bool of the first form.
  static void PlaySpineAnim(engine::GameObject* go, const std::string& spineName, const char* aniName,
                            bool isLoop = true) {
    PlaySpineAnim(go, spineName, std::string(aniName), isLoop);
  }
  // The template "Prefab/<name>" (an inactive object kept by the cache), or null; callers copy it.
  static engine::GameObject* LoadGameObject(const std::string& name);
  // Releases everything loaded (at exit); nothing is loaded after that.
  static void ResUnLoad();

  static std::vector<int> GetRandomSequence(int total, int count);
  static bool IsContainEnglish(const std::string& str);
  // ASCII and full-width digits.
  static bool IsContainNumber(const std::string& str);
  static void AddEventTrigger(engine::GameObject* insObject, engine::EventTrigger::Type eventType,
                              engine::EventTrigger::Listener myFunction);
  static void SetScaleByScreen(engine::GameObject* go);

  static void PlayClickSound(const std::string& soundName = "btnClick");
  static void PlayKilledSound(const std::string& soundName = "sfx_25");

  // A request made while the dialog or a toast shows waits for it to close; none is dropped.
  static void ShowConfirm(const std::string& str, bool isShowSure = false, Action actionOk = {},
                          Action actionCancel = {});
  static void Alert(const std::string& msg, Action actionOk = {});
  static void ShowLowTip(const std::string& msg, int type = 1, Action callBacks = {});

 private:
  static void Check(const engine::Status& status) {
    if (!status) throw SaveStoreError(status.message());
  }
};

}  // namespace Veltric
