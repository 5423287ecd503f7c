#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "academics/finalexam/FinalExamRules.h"
#include "academics/finalexam/FinalTestScore.h"
#include "academics/finalexam/PanelFinalTestData.h"
#include "core/state/EventsAcademics.h"
#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Veltric {

class LittleGameButtle;
class ObjectPoolManager;

// The final exam of a study year: three timed tests, one per current course, in which the
// player turns a launcher and fires pencils at targets crossing the play area. The mouse fires
// (hold for automatic fire); the arrow keys turn the launcher, Space fires one pencil, Escape
// pauses. The three scores go to the results panel, which saves them and closes this one.
class PanelFinalTest : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelFinalTest;
  static constexpr int kMusicAndBackground = 11;
  static constexpr int kTests = 3;

  int totalTimer = FinalExamRules::kTestSeconds;
  int currentIndex = 1;
  int currentLeaftTime = 0;
  int currentJifen = 0;
  int totalScore = 0;
  bool gameStart = false;
  bool isPress = false;
  std::vector<FinalTestScore> testScore;
  RoleInfo role;
  static constexpr std::array<int, 6> talentList = {33, 34, 35, 30, 31, 32};
  bool bBadEffct = false;
  bool bAddQuanZhong = false;
  bool bAddPzSpeed = false;
  int pengzhuangLeftTime = 10;
  int pengzhuagnCount = 0;
  float overLoadBar = 0;
  bool isOverLoading = false;
  float overLoadingLast = 2;
  float overLoadBarMaxinum = 100;
  FinalExamWeapon weapon;
  float attackCD = 1;
  int qianbiAndLockerangle = 0;
  int ruleStepIndex = 1;
  bool isPauseOpen = true;

  // The exam is over and its results are showing.
  bool finished() const { return finished_; }

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;
  void Update() override;

 private:
  struct SkillSlot {
    engine::GameObject* root = nullptr;
    engine::Image* fillMask = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* txtTime = nullptr;
    bool owned = false;
  };
  std::array<SkillSlot, 6> skilList{};
  ObjectPoolManager* pool_ = nullptr;
  bool finished_ = false;
  int keyListener_ = 0;
  // The running timed sequences (0 when none).
  uint64_t countdown_ = 0, countdownTail_ = 0, banner_ = 0, hideEffect_ = 0, overload_ = 0;

  engine::GameObject* W(const char* name) { return BindObject(name); }
  const CoursePro* Course(int index) const;

  // Opening and the flow of the tests.
  void BindSkills();
  void BeginNewTest();
  void StartCountdown();
  void Tick();
  void ChangeTime(int seconds);
  void OverTest(bool forced);
  void ShowBottom();
  void StopAll();
  void UpdateJiFenShow();
  void OpenResults();

  // Buttons, keys and messages.
  void OnSkill(int slot);
  void SlowTick();
  void Aim(int step);
  void OnPause();
  void OnContinue();
  void OnClickRule();
  void OnBtnRule();
  void RuleStep();
  void OnJiaoJuan();
  void OnTimeBack();
  void RestartByVideo();
  void OnKey(engine::Key key);
  void OnFinalTestOver(const EventFinalTestOver& e);

  // Shooting and targets.
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerClick();
  void Shoot();
  void Spawn();
  void OnTargetEnter(const EventTargetEnterColler& e);
  void OnHitWall(const EventHitWall& e);
  void OnRecyClePool(const EventRecyClePool& e);
  void Hit(LittleGameButtle& target);
  void KilledTarget(LittleGameButtle& target);
  // Applies a target's kind; false when that ended the test.
  bool ApplyKind(int kind);
  void CollectAll();
  void ReturnTarget(LittleGameButtle& target);
  void ReturnAllTargets();
  std::vector<LittleGameButtle*> ActiveTargets();
  void ShowEffect(engine::GameObject* effect);
  void HideEffects();
  void RestartHideEffect();
};

}  // namespace Veltric
