#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/EventRecords.h"
#include "core/tables/PeopleRecords.h"
#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "turnloop/dialogue/PanelTalkData.h"

namespace Veltric {

class CamerShake;

// The dialogue player: plays the queued story event (or ending) at GameManager.CurrentPlayIndex
// line by line from GameManager.CurrentPlayDiago, with speaker, portraits, typed text, choices,
// branches, toasts and each line's effects and commands, then closes; the story-event service
// opens a fresh panel for the next queued event. Taps, auto-play and UI messages advance it.
class PanelTalk : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelTalk;
  static constexpr float kLettersPerSecond = 30;  // UTF-16 units typed per second
  static constexpr float kAutoPlayInterval = 0.1f;
  static constexpr int kResumeLine = 6;  // where the restaurant settlement resumes a hidden dialogue

  void ShowTalkByID(int index);
  void StartType(const EventConfigData& configData);
  void PlayWord();
  void OnClickBg();
  void CheckVarible();
  void OnClickChat(int chatId, int eventId);
  void SaveEvent();
  void ChangeRole(const EventConfigData& configData, const NameListData* playerData);
  void PlayAniMation(int id);
  void ShowOrHideAllUI(bool isShow);
  void StopAutoPlay(bool isClear);
  void OnValueToggleChange(bool isOn);
  void CheckKongXueEnd();

  bool isEndData() const { return data_.isEndData; }
  bool hidden() const { return hidden_; }
  bool typing() const { return _TypewritingTween && _TypewritingTween->IsActive(); }
  bool videoGatePending() const { return isPlayVideo; }

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnBeforeDestroy() override;
  void OnUIMessage(int id) override;

 private:
  PanelTalkData data_;
  engine::Button* Bg = nullptr;
  engine::GameObject* GoContent = nullptr;
  engine::Button* BtnContinue = nullptr;
  engine::Toggle* ToggleSkip = nullptr;
  engine::Text* CurrText = nullptr;
  engine::Text* TxtLeftName = nullptr;
  engine::Text* TxtRightName = nullptr;
  engine::Image* SprLeftRole = nullptr;
  engine::Image* SprRightRole = nullptr;
  engine::Image* SprLeftFace = nullptr;
  engine::Image* SprRightFace = nullptr;
  engine::GameObject* Item_Tran = nullptr;
  engine::GameObject* GoAniNode = nullptr;
  engine::GameObject* GoSpineNode = nullptr;

  std::vector<std::vector<EventConfigData>> talks;
  std::vector<EventConfigData> currentData;
  std::vector<EventCommonData>* playEventList = nullptr;
  std::vector<EventEndAllData>* playEndEventList = nullptr;
  std::vector<EventConfigData> allConfigData;
  std::optional<std::vector<std::string>> currentNextId;
  engine::TweenHandle _TypewritingTween;
  std::string curChatStr;
  bool isChatIng = false;
  std::vector<engine::GameObject*> chatListObj;
  std::optional<EventConfigData> needCheckConfigData;
  bool isHaveAniSpine = false;
  int aniSpineIndex = -1;
  bool isOpenSpecialPoint = false;
  int speCialNum = -1;
  bool isPlayVideo = false;
  std::optional<std::vector<std::string>> playVideoNextId;
  int curSwitchOpen = 0;
  std::string corAutoPlay;          // name of the auto-play timer
  std::uint64_t corPlayAni = 0;     // the animation hide call
  CamerShake* shakeCamera = nullptr;

  int eventId_ = 0;  // the event this panel plays, fixed when it opens
  bool hidden_ = false;
  bool confirmOpen_ = false;   // the development-mode offer is asked once at a time
  size_t branchDepth_ = 0;      // text-less branches played within one step

  void InitAllEvent();
  int CurrentEventId() const;
  int EventIdAt(int index) const;
  void PlayAt(int position);
  void EndEvent();
  void EndBrokenEvent(const std::string& why);
  void ShowText(const std::string& text);
  void ShowSpeaker(const EventConfigData& line, const RoleInfo& role);
  void ShowNamePlates();
  void ShowChoice(const EventConfigData& line);
  void ClearOptions();
  void ApplyLineEffectsOne(const EventConfigData& line);
  void InsertFirstEntryEvent(const EventConfigData& line);
  void InsertEvent(int eventId);
  // Step 12 of a line; false when the line procedure ends there (a video gate, a closed panel).
  bool FirstEntryCommands(const EventConfigData& line);
  void StepCursor(const EventConfigData& line);
  void PlayWaitingAnimation();
  void StartAutoPlay();
  void OfferVideo(const std::string& reason);
  void VideoGranted(bool countQuest);
  void LaunchActivity();
  int GetIndexByChatId(int chatId) const;
  const EventConfigData* GetConfigByChatId(int chatId) const;
  std::string LineText(const EventConfigData& line, const RoleInfo& role) const;
};

}  // namespace Veltric
