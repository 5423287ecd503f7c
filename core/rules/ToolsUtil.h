#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/RoleInfo.h"
#include "engine/assets/Sprite.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace Veltric {

// The outcome of a save or delete in game code. Deliberately not [[nodiscard]]: a failure has
// already been logged and shown to the player, and the game goes on with the state it had (the
// store keeps the previous value, on disk and in memory), so most callers have nothing to add.
class SaveOutcome {
 public:
  SaveOutcome(engine::Status status) : status_(std::move(status)) {}  // NOLINT(google-explicit-constructor)
  bool ok() const { return status_.ok(); }
  explicit operator bool() const { return ok(); }
  const engine::Status& status() const { return status_; }

 private:
  engine::Status status_;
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

  static constexpr const char* kSaveFailedText = "存档保存失败，刚才的进度没有保存。请检查磁盘空间和存档文件夹的权限。";

  // ---- Save store: role keys are key + slot in the file "university" + slot. ----
  static engine::SaveStore& Store();
  static std::string RoleFile(int slot);
  static std::string SlotKey(const std::string& key, int slot);
  static int CurrentSlot() { return GameManager::Instance().CurrentRoleId; }

  // A failed save is logged and shown to the player in the common dialog (kSaveFailedText).
  template <class T>
  static SaveOutcome SaveData(const std::string& key, const T& value) {
    return Reported(Store().Save(SlotKey(key, CurrentSlot()), value, RoleFile(CurrentSlot())));
  }
  // Readers of optional keys test IsExist first. An absent key, or one of another type or with a
  // value that does not fit, is logged as an error and reads as T{}; nothing throws into a frame.
  template <class T>
  static T LoadData(const std::string& key) {
    return LoadDataById<T>(key, CurrentSlot());
  }
  // IsExist, then LoadData, else the reader's default (also when the stored value cannot be read).
  template <class T>
  static T LoadDataOr(const std::string& key, T fallback) {
    if (!IsExist(key)) return fallback;
    return Loaded(Store().Load<T>(SlotKey(key, CurrentSlot()), RoleFile(CurrentSlot())), std::move(fallback));
  }
  static bool IsExist(const std::string& key);
  static SaveOutcome DeleteKey(const std::string& key);

  template <class T>
  static T LoadDataById(const std::string& key, int slot) {
    return Loaded(Store().Load<T>(SlotKey(key, slot), RoleFile(slot)), T{});
  }
  static bool IsExistRoleKey(int slot);
  static bool ISExistFile(int slot);
  static SaveOutcome DeleteFileById(int slot);
  static void SaveEventId(int id);

  // The shared default file, for the device-wide values.
  template <class T>
  static SaveOutcome SaveCommon(const std::string& key, const T& value) {
    return Reported(Store().Save(key, value));
  }
  template <class T>
  static T LoadCommonOr(const std::string& key, T fallback) {
    if (!Store().KeyExists(key)) return fallback;
    return Loaded(Store().Load<T>(key), std::move(fallback));
  }

  static RoleInfo LoadRole();
  // The store's decoded role of the current slot, shared: for readers that only look at it.
  static std::shared_ptr<const RoleInfo> SharedRole();
  static SaveOutcome SaveRole(const RoleInfo& role);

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

  // ---- Story (core/rules/ToolsUtilStory.cpp) ----
  // Plays one free-time story event at once, without its requirements, window or done test; an
  // id the turn's table lacks is an empty queue, which moves the phase on.
  static void LeadToEventById(int eventId);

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

  // Counts today's share quest, runs funcBack at once, then shares the game's text through the
  // platform (startup/share); the plug-in's two failure codes only show a toast.
  static void ShareTaptap(Action funcBack = {});

  static void PlayClickSound(const std::string& soundName = "btnClick");
  static void PlayKilledSound(const std::string& soundName = "sfx_25");

  // A request made while the dialog or a toast shows waits for it to close; none is dropped.
  static void ShowConfirm(const std::string& str, bool isShowSure = false, Action actionOk = {},
                          Action actionCancel = {});
  static void Alert(const std::string& msg, Action actionOk = {});
  static void ShowLowTip(const std::string& msg, int type = 1, Action callBacks = {});

 private:
  // Logs a failed save and tells the player once per frame, however many saves the step made.
  static SaveOutcome Reported(engine::Status status);
  static void LogLoadFailure(const engine::Status& status);
  template <class T>
  static T Loaded(engine::Result<T> loaded, T fallback) {
    if (loaded) return std::move(loaded).value();
    LogLoadFailure(loaded.status());
    return fallback;
  }
};

}  // namespace Veltric
