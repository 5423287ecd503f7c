#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "academics/minigame/LittleGameButtle.h"
#include "academics/selfstudy/SelfStudyRules.h"
#include "core/state/EventsAcademics.h"
#include "core/state/GameEnums.h"
#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Veltric {

class ObjectPoolManager;

// Open data of the self-study; it carries nothing.
struct PanelSelfStudyData {};

// The self-study mini-game: items fall down three lanes onto three wheels the player turns; an
// item teaches when its lane's wheel shows its colour (its shape once 45 s are left). Hand-in,
// time-out or a skip by video open the result; a restart by video plays the run again. Pauses
// by the global time scale. Mouse and keyboard: Q W E / A S D turn the wheels, 1 2 3 the skills,
// Space, P or Esc pause and continue, Enter or Space turn the rule pages.
class PanelSelfStudy : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSelfStudy;
  static constexpr int kMusicRow = 12;
  static constexpr double kStartSeconds = 3.5;
  static constexpr float kReturnDelay = 0.1f;
  static constexpr const char* kColourWords = "将转盘转至对应的<color=#ff3535>颜色</color>来获取知识吧。";
  static constexpr const char* kShapeWords = "将转盘转至对应的<color=#ff3535>形状</color>来获取知识吧。";
  static constexpr const char* kSwitchWords = "换种解题思路……";
  static constexpr const char* kRestartOffer = "<color=#333333>是否看一段视频重新开始自习</color>";
  static constexpr const char* kRestartReason = "视频重新开始自习";
  static constexpr std::array<int, 6> talentList{83, 84, 85, 80, 81, 82};
  static constexpr std::array<const char*, 6> kShapeTemplates{"SanJiao", "LingXing", "Circle", "FangKuan", "LiuJiao", "WuJiao"};
  static constexpr std::array<float, 3> kLaneX{-330.0f, 0.0f, 330.0f};

  // State read by the tests and the result.
  const SelfStudyRules& rules() const { return rules_; }
  int currentLeaftTime = 0;
  int totalTimer = 91;
  float xuanZuangTime = 0.2f;
  float addValues = 1.0f;
  bool gameStart = false;
  bool BeginRed = false;
  bool bIsCircle = false;
  bool bIsAddDownSpeed = false;
  std::array<float, 3> randomLineTime{5.0f, 5.0f, 5.0f};

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;

 private:
  SelfStudyRules rules_;
  RoleInfo role;
  ObjectPoolManager* pool_ = nullptr;
  engine::GameObject* TransConten = nullptr;
  std::array<engine::GameObject*, 3> colourWheels_{}, shapeWheels_{}, colourTargets_{}, shapeTargets_{};
  std::array<engine::Text*, 3> scoreTexts_{};
  std::array<engine::GameObject*, 6> skilList{};
  std::array<engine::GameObject*, 5> rulePages_{};
  std::array<engine::GameObject*, 6> effects_{};  // by LittleGameEffct; None has none
  engine::Text* TxtTimes = nullptr;
  engine::Text* TxtTeachWord = nullptr;
  engine::GameObject* GoTeach = nullptr;
  engine::GameObject* TimeStart = nullptr;
  engine::GameObject* PauseBg = nullptr;
  engine::GameObject* GoRule = nullptr;

  int moveLeftTime = 20;
  int circleLeafTime = 20;
  int donwTimer = 10;
  bool isAlertAuto = true;
  bool isPauseOpen = true;
  int ruleStepIndex = 1;
  std::uint64_t startStep_ = 0, hideStep_ = 0, teacherStep_ = 0;
  int keyListener_ = 0;
  int textListener_ = 0;

  void BindWidgets();
  void BindButtons();
  void PrepareZones();
  void ShowCourses();
  void InitSkills();

  void BeginRun();
  void ResetSkills();
  void LaunchStart();
  void StartCountdown();
  void Tick();
  void SetRule(int rule);
  void TurnWheel(int lane, int step);
  void StartSpawners();
  void StopSpawners();
  void Spawn(int lane);
  void ShowScores();

  void OnEventTargetEnterColler(const EventTargetEnterColler& e);
  void OnEventRecyClePool(const EventRecyClePool& e);
  void OnEventFinalTestOver(const EventFinalTestOver& e);
  bool Roll(int course);
  bool IsPiece(const engine::GameObject* go) const;

  void OnSkill(int talent, bool owned, int slot);
  void StartSkillTimer(int talent);
  void SkillTick(int talent);
  engine::Image* SlotMask(int slot) const;
  engine::Text* SlotTime(int slot) const;

  void ShowEffect(LittleGameEffct effect, bool withHide = true);
  void HideEffects();
  void Cancel(std::uint64_t& step);

  void OnClickPause();
  void OnClickContinue();
  void OnClickRule();
  void OnClickNextRule();
  void OnClickJiaoJuan();
  void OnClickTimeBack();
  void OnRestartReward();
  void OnShortcutText(const std::string& text);
  void OnShortcutKey(engine::Key key);
  bool TakesShortcuts() const;
  void TogglePause();

  void SweepPieces();
  void EndRun();
  void StopGame();
};

}  // namespace Veltric
