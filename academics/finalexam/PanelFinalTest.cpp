/*
 * Runs the exam as a chain of tests: BeginNewTest resets skills and points, StartCountdown arms
 * the clock and the spawner, Tick or a hand-in ends the test through OverTest, and ShowBottom
 * moves on to the next course. After the last test, or a forced end, OverTest averages the scores
 * and opens the results panel, whose CloseFinalTest message closes this one. gameStart is true
 * only while a test runs, and the hand-in, the video offer and the first three skills depend on
 * it. Pausing works through the time scale, so whatever leaves a pause has to set it back to 1.
 */
#include "academics/finalexam/PanelFinalTest.h"

#include "academics/finalexam/PanelFinalOver.h"
#include "academics/finalexam/PanelJiaoJuan.h"
#include "academics/minigame/LittleGameButtle.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/ShuChongType.h"
#include "core/state/UIEventID.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Numbers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

constexpr const char* kTick = "FinalTest.waitCountDown";
constexpr const char* kSlowTick = "FinalTest.waitPengZhuangSpeed";
constexpr const char* kSpawner = "FinalTest.StartCorDownObj";
constexpr const char* kRulePages[] = {"GoStepOne", "GoStepTwo", "GoStepThree", "GoStepFour", "GoStepFive"};
constexpr int kMaxAngle = 60;  // the turn is refused beyond it, so the launcher stops at 70

engine::App& App() { return engine::App::Current(); }
engine::PanelManager& Panels() { return App().Service<engine::PanelManager>(); }
engine::Timers& Timers() { return App().timers(); }
bool HasTalent(const RoleInfo& role, int id) {
  for (int t : role.TeZiList)
    if (t == id) return true;
  return false;
}
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Resets the id too, because 0 stands for "nothing running"; a second Cancel on the same id then
// does nothing.
void Cancel(uint64_t& id) {
  if (id) Timers().Cancel(id);
  id = 0;
}
// Turns an object by degrees about a world point, its position and its angle together.
void RotateAbout(engine::GameObject* o, engine::Vec3 pivot, float degrees) {
  engine::RectTransform& t = o->transform();
  const engine::Vec3 p = t.position();
  const float r = degrees * 3.14159265f / 180.f;
  const float dx = p.x - pivot.x, dy = p.y - pivot.y;
  t.SetPosition({pivot.x + dx * std::cos(r) - dy * std::sin(r), pivot.y + dx * std::sin(r) + dy * std::cos(r), p.z});
  t.localEulerAngles.z += degrees;
}

}  // namespace

// Takes a 0-based index, while currentIndex counts from 1, hence the "currentIndex - 1" in the
// callers. Null when the role has fewer courses; callers then use course id 0 and progress 0.
const CoursePro* PanelFinalTest::Course(int index) const {
  return index >= 0 && index < static_cast<int>(role.CurrentCourse.size()) ? &role.CurrentCourse[index] : nullptr;
}

void PanelFinalTest::OnInit() {
  // Loaded once, so talents and course progress stay as they were at opening for all the tests.
  role = ToolsUtil::LoadRole();
  ListenUIMessage(UIEventID::CloseFinalTest);
  ListenUIMessage(UIEventID::CloseGamePause);
  engine::Bus& bus = App().bus();
  bus.Register(this, &PanelFinalTest::OnTargetEnter);
  bus.Register(this, &PanelFinalTest::OnHitWall);
  bus.Register(this, &PanelFinalTest::OnRecyClePool);
  bus.Register(this, &PanelFinalTest::OnFinalTestOver);
  bus.Send(EventChangeMusicAnBg{kMusicAndBackground});
  HideEffects();
  Show(W("GoTeach"), false);
  Show(W("GoSpine"), false);
  Bind<engine::Image>("FillPro")->fillAmount = 0;
  Bind<engine::Image>("YuanPan")->fillAmount = 0;

  auto* mask = W("mask");
  auto* trigger = mask->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = mask->AddComponent<engine::EventTrigger>();
  trigger->AddListener(engine::EventTrigger::Type::PointerDown, [this](engine::PointerEventData&) { OnPointerDown(); });
  trigger->AddListener(engine::EventTrigger::Type::PointerUp, [this](engine::PointerEventData&) { OnPointerUp(); });
  trigger->AddListener(engine::EventTrigger::Type::PointerClick, [this](engine::PointerEventData&) { OnPointerClick(); });

  // The bonuses are added once per opening and must be in before a countdown copies totalTimer.
  // BindSkills adds 6 for talent 30; with talent 67 as well and no other bonus the total is 46 + 6
  // + 11 = 63.
  totalTimer += ToolsUtil::CheckShuChongVal(ShuChongType::SJGL);
  BindSkills();
  if (HasTalent(role, FinalExamRules::kLongTimeTalent)) totalTimer += 11;

  auto button = [this](const char* name, std::function<void()> fn) {
    Bind<engine::Button>(name)->onClick.AddListener(std::move(fn));
  };
  button("BtnPause", [this] { OnPause(); });
  button("BtnLeftMove", [this] { Aim(+1); });
  button("BtnRightMove", [this] { Aim(-1); });
  button("BtnContinue", [this] { OnContinue(); });
  button("BtnRule", [this] { OnClickRule(); });
  button("BtnRule", [this] { OnBtnRule(); });
  button("BtnPauseRule", [this] { OnBtnRule(); });
  button("BtnJiaoJuan", [this] { OnJiaoJuan(); });
  button("BtnTimeBack", [this] { OnTimeBack(); });
  button("GoRule", [this] { RuleStep(); });
  keyListener_ = App().Service<engine::EventSystem>().AddKeyListener(this, [this](engine::Key k) { OnKey(k); });
  Show(W("GoRule"), false);
  // GoRule is hidden at this point: the call only prepares the first page and leaves ruleStepIndex
  // at 2.
  RuleStep();

  auto* store = W("TransConten");
  pool_ = store->GetComponent<ObjectPoolManager>();
  if (!pool_) pool_ = store->AddComponent<ObjectPoolManager>();
  pool_->recovery = store;
  weapon = FinalExamRules::WeaponOf(role);
  W("qianBi")->transform().localScale = {weapon.qianbiInitSize, weapon.qianbiInitSize, weapon.qianbiInitSize};
  attackCD = weapon.attackSpd;
  Show(W("TimeStart"), false);
  BeginNewTest();
}

void PanelFinalTest::BindSkills() {
  for (int i = 0; i < 6; ++i) {
    SkillSlot& s = skilList[i];
    const std::string path = "skill/Skill" + std::to_string(i + 1);
    s.root = W(path.c_str());
    s.fillMask = Bind<engine::Image>(path + "/FillMask");
    s.text = Bind<engine::Text>(path + "/Text");
    s.txtTime = BindObject(path + "/TxtTime");
    s.owned = HasTalent(role, talentList[i]);
    // The mask doubles as the skill's state: OnSkill accepts a slot only at exactly 0, so 1 means
    // used up or not owned.
    s.fillMask->fillAmount = s.owned ? 0.f : 1.f;
    const TalentData* talent = s.owned ? ToolsUtil::GetTalentDataById(talentList[i]) : nullptr;
    s.text->SetText(s.owned ? (talent ? talent->name : "") : "???");
    Show(s.txtTime, false);
    if (auto* b = s.root->GetComponent<engine::Button>()) b->onClick.AddListener([this, i] { OnSkill(i); });
    if (i >= 3) OnSkill(i);  // the lasting talents act when the exam opens
  }
}

void PanelFinalTest::OnClose() {
  StopAll();
  // StopAll leaves the overload_ sequence alone, so closing has to cancel it separately.
  Cancel(overload_);
  engine::Bus& bus = App().bus();
  bus.Unregister(this, &PanelFinalTest::OnTargetEnter);
  bus.Unregister(this, &PanelFinalTest::OnHitWall);
  bus.Unregister(this, &PanelFinalTest::OnRecyClePool);
  bus.Unregister(this, &PanelFinalTest::OnFinalTestOver);
  App().Service<engine::EventSystem>().RemoveKeyListener(keyListener_);
  // Never leave the game paused behind the exam.
  engine::Time::SetTimeScale(1);
}

void PanelFinalTest::OnUIMessage(int id) {
  if (id == UIEventID::CloseGamePause) {
    Show(W("PauseBg"), false);
  } else if (id == UIEventID::CloseFinalTest) {
    StopAll();
    Close();
  }
}

// ---- The flow of the tests ----

void PanelFinalTest::BeginNewTest() {
  for (int i = 0; i < 6; ++i) {
    SkillSlot& s = skilList[i];
    // Makes the first three skills usable again for each test. The lasting ones are masked, since
    // their buttons also call OnSkill and a click would otherwise add, for example, another 6
    // seconds for talent 30.
    s.fillMask->fillAmount = (s.owned && i < 3) ? 0.f : 1.f;
    Show(s.txtTime, false);
  }
  pengzhuangLeftTime = 10;
  bAddPzSpeed = false;
  const CoursePro* course = Course(currentIndex - 1);
  // Course progress gives a head start: progress 500 starts the test at (1000 + 4) / 5 = 200
  // points.
  currentJifen = FinalExamRules::StartPoints(course ? course->CourseProgress : 0);
  UpdateJiFenShow();
  Show(W("GoRule"), false);
  // The first test waits under the pause screen with time stopped. isPauseOpen = false records
  // that its countdown is still owed; OnContinue or the end of the rule pages starts it.
  // Restarting the first test by video comes through here as well.
  if (currentIndex == 1) {
    Show(W("PauseBg"), true);
    engine::Time::SetTimeScale(0);
    isPauseOpen = false;
  } else {
    StartCountdown();
  }
}

void PanelFinalTest::StartCountdown() {
  // Drops a countdown that is still pending, so that two of them can't both start the clock and
  // the spawner.
  Cancel(countdown_);
  Cancel(countdownTail_);
  Show(W("TimeStart"), true);
  countdown_ = Timers().Delay(3.5, [this] {
    countdown_ = 0;
    // The first tick comes without delay and already takes a second off, so a total of 46 is first
    // shown as 45s.
    currentLeaftTime = totalTimer;
    Timers().Start(kTick, {.interval = 1, .firstDelay = 0, .owner = this}, [this] { Tick(); });
    Show(W("TimeStart"), false);
    gameStart = true;
    Timers().Start(kSpawner, {.interval = 2, .firstDelay = 0, .owner = this}, [this] { Spawn(); });
    countdownTail_ = Timers().Delay(1, [this] {
      countdownTail_ = 0;
      HideEffects();
    }, this);
  }, this);
}

void PanelFinalTest::Tick() {
  --currentLeaftTime;
  Bind<engine::Text>("TxtTimes")->SetText(engine::text::FormatInt(currentLeaftTime) + "s");
  // Zero or less ends the test, so a time change that overshoots below zero is caught here too.
  if (currentLeaftTime > 0) return;
  Timers().Stop(kTick);
  Bind<engine::Text>("TxtTimes")->SetText("0s");
  if (gameStart) OverTest(false);
}

void PanelFinalTest::ChangeTime(int seconds) {
  currentLeaftTime += seconds;
  // Restarting ticks at once, so the change itself costs a second.
  Timers().Start(kTick, {.interval = 1, .firstDelay = 0, .owner = this}, [this] { Tick(); });
}

void PanelFinalTest::OverTest(bool forced) {
  // Kept because gameStart is cleared below, before the last-test check needs the old value.
  const bool wasRunning = gameStart;
  const CoursePro* course = Course(currentIndex - 1);
  testScore.push_back(GradedScore(course ? course->CourseId : 0, currentJifen));
  // With one record per test so far, the size of testScore is also the index of the next course. A
  // forced end during the first test has one record, so courses 1 and 2 are filled in with their
  // skip points.
  if (forced)
    for (int i = static_cast<int>(testScore.size()); i < kTests; ++i) {
      const CoursePro* rest = Course(i);
      testScore.push_back(GradedScore(rest ? rest->CourseId : 0, FinalExamRules::SkipPoints(rest ? rest->CourseProgress : 0)));
    }
  gameStart = false;  // effects still on their way change nothing now
  // The hand-in dialog never outlives the test it was opened for.
  if (Panels().IsOpen<PanelJiaoJuan>()) Panels().Close<PanelJiaoJuan>();
  HideEffects();
  ShowEffect(W("TimeEnd"));
  ReturnAllTargets();
  if ((wasRunning && currentIndex >= kTests) || forced) {
    int sum = 0;
    for (const FinalTestScore& s : testScore) {
      if (s.scores >= 41 && s.scores <= 50) DayTaskManager::Instance().CheckTaskPro(DayTaskType::CourseA, 1);
      sum += s.scores;
    }
    // Needs the complete sum, hence a second loop: 200 + 260 + 340 = 800 gives (800 + 2) / 3 = 267
    // in each record.
    for (FinalTestScore& s : testScore) s.avgScore = FinalExamRules::Average(sum);
    StopAll();
    // Set before the results open, so a late hand-in message is refused from then on.
    finished_ = true;
    OpenResults();
    return;
  }
  // Must come before ShowBottom, which starts the banner_ delay that StopAll would cancel.
  StopAll();
  ShowBottom();
}

void PanelFinalTest::OpenResults() {
  auto opened = Panels().Open<PanelFinalOver>(PanelFinalOverData{testScore}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("final exam: ", opened.error());
}

void PanelFinalTest::ShowBottom() {
  Cancel(banner_);
  // The index moves on before the banner shows, so the name displayed and the BeginNewTest two
  // seconds later both refer to the next course.
  ++currentIndex;
  if (currentIndex <= kTests) {
    const CoursePro* next = Course(currentIndex - 1);
    const CourseElectiveData* row = next ? ToolsUtil::GetCourseDataById(next->CourseId) : nullptr;
    Bind<engine::Text>("TxtTeachWord")->SetText(std::string("下一门是") + (row ? row->CourseName : ""));
    Show(W("GoTeach"), true);
  }
  banner_ = Timers().Delay(2, [this] {
    banner_ = 0;
    Show(W("GoTeach"), false);
    HideEffects();
    if (currentIndex <= kTests) BeginNewTest();
  }, this);
}

// Ends the running state as well as the timers. Calling it repeatedly is fine, as happens when a
// close message is followed by OnClose.
void PanelFinalTest::StopAll() {
  Timers().Stop(kTick);
  Timers().Stop(kSlowTick);
  Timers().Stop(kSpawner);
  Cancel(banner_);
  Cancel(countdown_);
  Cancel(countdownTail_);
  Cancel(hideEffect_);
  gameStart = false;
}

void PanelFinalTest::UpdateJiFenShow() {
  const GradeBand& band = BandOf(currentJifen);
  const int a = currentJifen - band.floor;
  // The bar shows progress inside the band: 300 points are 40/80 in C, half full. The open top
  // band has width 0 and is measured against itself, so 600 points read 160/160 and the bar is
  // full.
  const int b = band.width > 0 ? band.width : a;
  totalScore = b;
  Bind<engine::Text>("TxtLeftLevel")->SetText(band.grade);
  Bind<engine::Text>("TxtRightLevel")->SetText(band.next);
  Bind<engine::Text>("TxtPro")->SetText("分数:" + engine::text::FormatInt(a) + "/" + engine::text::FormatInt(b));
  Bind<engine::Image>("FillPro")->fillAmount = b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 1.f;
}

// ---- Buttons, keys and messages ----

void PanelFinalTest::OnSkill(int slot) {
  SkillSlot& s = skilList[slot];
  if (!s.owned || s.fillMask->fillAmount != 0.f) return;
  const int talent = talentList[slot];
  // The first three skills need a running test. The lasting ones are exempt, because BindSkills
  // applies them before any test has started.
  if (slot < 3 && !gameStart) return;
  ToolsUtil::PlayClickSound();
  switch (talent) {
    case 33:
      // Empties the gauge and lifts the overload at once; the mask then blocks the skill until
      // BeginNewTest clears it.
      overLoadBar = 0;
      isOverLoading = false;
      s.fillMask->fillAmount = 1;
      break;
    case 34:
      bAddPzSpeed = true;
      Timers().Start(kSlowTick, {.interval = 1, .firstDelay = 0, .owner = this}, [this] { SlowTick(); });
      break;
    case 35:
      s.fillMask->fillAmount = 1;
      CollectAll();
      break;
    case 30: totalTimer += 6; break;
    case 31: bBadEffct = true; break;
    case 32:
      bAddQuanZhong = true;
      Timers().Start(kSpawner, {.interval = 2, .firstDelay = 0, .owner = this}, [this] { Spawn(); });
      break;
    default: break;
  }
}

void PanelFinalTest::SlowTick() {
  SkillSlot& s = skilList[1];
  // Counts from 10 down to 0 in eleven ticks over ten seconds, while the mask fills from 0 to 1.
  // The tick at 0 ends the effect and leaves the skill used up for this test.
  const int n = pengzhuangLeftTime;
  auto* label = s.txtTime->GetComponent<engine::Text>();
  if (label) label->SetText(engine::text::FormatInt(n) + "s");
  Show(s.txtTime, true);
  s.fillMask->fillAmount = static_cast<float>(10 - n) / 10.f;
  if (n <= 0) {
    Timers().Stop(kSlowTick);
    Show(s.txtTime, false);
    s.fillMask->fillAmount = 1;
    bAddPzSpeed = false;
  }
  pengzhuangLeftTime = n - 1;
}

void PanelFinalTest::Aim(int step) {
  if (step > 0 ? qianbiAndLockerangle > kMaxAngle : qianbiAndLockerangle < -kMaxAngle) return;
  ToolsUtil::PlayClickSound();
  // Both objects turn about the same centre and so stay lined up. qianbiAndLockerangle is the sum
  // the limit check reads, so it has to change with them.
  const engine::Vec3 pivot = W("YuanPan")->transform().position();
  RotateAbout(W("qianBi"), pivot, 10.f * step);
  RotateAbout(W("locker"), pivot, 10.f * step);
  qianbiAndLockerangle += 10 * step;
}

void PanelFinalTest::OnPause() {
  ToolsUtil::PlayClickSound();
  Show(W("PauseBg"), true);
  engine::Time::SetTimeScale(0);
}

void PanelFinalTest::OnContinue() {
  ToolsUtil::PlayClickSound();
  Show(W("PauseBg"), false);
  engine::Time::SetTimeScale(1);
  // Only the first continue of a waiting first test starts the countdown; later ones just let time
  // run on.
  if (!isPauseOpen) {
    StartCountdown();
    isPauseOpen = true;
  }
}

void PanelFinalTest::OnClickRule() {
  ToolsUtil::PlayClickSound();
  Show(W("PauseBg"), false);
  engine::Time::SetTimeScale(0);
  Show(W("GoRule"), true);
}

void PanelFinalTest::OnBtnRule() {
  ToolsUtil::PlayClickSound();
  // RuleStep shows the page at the current index and then advances it, so starting from 1 shows
  // the first page and leaves 2 for the next step.
  ruleStepIndex = 1;
  RuleStep();
  Show(W("GoRule"), true);
  Show(W("PauseBg"), false);
  engine::Time::SetTimeScale(0);
}

void PanelFinalTest::RuleStep() {
  // Five steps show pages 1 to 5; the sixth closes the rules and resumes the exam, or starts the
  // countdown if it is still owed.
  if (ruleStepIndex > 5) {
    engine::Time::SetTimeScale(1);
    Show(W("GoRule"), false);
    Show(W("PauseBg"), false);
    if (!isPauseOpen) {
      StartCountdown();
      isPauseOpen = true;
    }
  } else {
    for (int i = 0; i < 5; ++i) Show(W(kRulePages[i]), i + 1 == ruleStepIndex);
  }
  ++ruleStepIndex;
}

void PanelFinalTest::OnJiaoJuan() {
  if (!gameStart) return;
  ToolsUtil::PlayClickSound();
  auto opened = Panels().Open<PanelJiaoJuan>(PanelJiaoJuanData{}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("final exam: ", opened.error());
}

void PanelFinalTest::OnTimeBack() {
  if (!gameStart) return;
  ToolsUtil::PlayClickSound();
  // The reward can arrive after this method has returned, so the callback carries a Ref it can
  // test and the number of the test it was offered for.
  engine::Ref<PanelFinalTest> self(this);
  const int test = currentIndex;
  PanelSmallVideoData offer{"<color=#333333>是否看一段视频重新开始考试</color>", [self, test] {
                              // A reward after the test ended, or after the exam closed, does nothing.
                              if (self && self->isOpen() && self->gameStart && self->currentIndex == test)
                                self->RestartByVideo();
                            },
                            "视频重新开始考试"};
  auto opened = Panels().Open<PanelSmallVideo>(std::move(offer), engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("final exam: ", opened.error());
}

void PanelFinalTest::RestartByVideo() {
  Show(W("PauseBg"), false);
  engine::Time::SetTimeScale(1);
  // The same test starts over: currentIndex and testScore stay unchanged, and the points of the
  // abandoned try are replaced by BeginNewTest. That call comes last because for the first test it
  // stops time again, after the time scale was set to 1 above.
  StopAll();
  ReturnAllTargets();
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  BeginNewTest();
}

void PanelFinalTest::OnKey(engine::Key key) {
  // A dialog over the exam keeps the keys from it.
  if (Panels().IsOpen<PanelJiaoJuan>() || Panels().IsOpen<PanelFinalOver>() || Panels().IsOpen<PanelSmallVideo>() ||
      Panels().IsOpen<PanelAlert>())
    return;
  const bool rules = W("GoRule")->activeSelf();
  const bool paused = W("PauseBg")->activeSelf();
  switch (key) {
    case engine::Key::Left: Aim(+1); break;
    case engine::Key::Right: Aim(-1); break;
    case engine::Key::Space:
    case engine::Key::Enter:
      // The rule pages take precedence over the pause screen, and firing is left for when neither
      // is showing.
      if (rules) RuleStep();
      else if (paused) OnContinue();
      else OnPointerClick();
      break;
    case engine::Key::Escape:
      // Escape does not leave the rule pages; Space or Enter steps through them.
      if (rules) break;
      if (paused) OnContinue();
      else OnPause();
      break;
    default: break;
  }
}

void PanelFinalTest::OnFinalTestOver(const EventFinalTestOver& e) {
  // A hand-in that arrives when no test runs (after a time-out, under the results) does nothing.
  if (!gameStart || finished_) return;
  // The message can come while the exam is paused, so time and the pause screen are restored
  // before the test is closed.
  engine::Time::SetTimeScale(1);
  Show(W("PauseBg"), false);
  ReturnAllTargets();
  if (e.bSkip) {
    const CoursePro* course = Course(currentIndex - 1);
    // Skipping replaces the points earned so far: progress 500 leaves (500 + 4) / 5 = 100, half of
    // what the test started with. The forced end then scores the remaining courses by the same
    // formula.
    currentJifen = FinalExamRules::SkipPoints(course ? course->CourseProgress : 0);
    UpdateJiFenShow();
    OverTest(true);
  } else if (e.overTest) {
    OverTest(false);
  }
}

}  // namespace Veltric
