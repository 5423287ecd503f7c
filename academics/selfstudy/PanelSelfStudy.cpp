/*
 * Runs the self-study mini-game: pieces fall in three lanes and the player turns a wheel per lane
 * to match them. OnInit binds and prepares the panel, BeginRun resets a run, and LaunchStart
 * starts countdown and spawners after a delay. Contacts come back over the bus, rules_ judges
 * them, and the piece goes to the pool. gameStart is the shared gate: only while it is set can a
 * run end or start over. EndRun, reached by time-out, hand-in or skip, passes the scores to the
 * result panel.
 */
#include "academics/selfstudy/PanelSelfStudy.h"

#include "academics/lessons/LessonRules.h"
#include "academics/selfstudy/PanelEndSelfStudy.h"
#include "academics/selfstudy/PanelSelftOver.h"
#include "academics/minigame/LittleGameTargetClo.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/ShuChongType.h"
#include "core/state/UIEventID.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/text/Numbers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

constexpr const char* kCountdown = "SelfStudy.Countdown";
// The position equals the LittleGameEffct value, as ShowEffect compares the two. Position 0 is no
// effect, so the loops over effects_ start at 1.
constexpr const char* kEffectNames[] = {"", "TimeEnd", "Good", "Cool", "Miss", "Perfect"};
constexpr const char* kRulePages[] = {"GoStepOne", "GoStepTwo", "GoStepThree", "GoStepFour", "GoStepFive"};

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }
engine::Timers& Timers() { return engine::App::Current().timers(); }
std::string Seconds(int s) { return engine::text::FormatInt(s) + "s"; }
std::string SpawnerName(int lane) { return "SelfStudy.Spawn" + std::to_string(lane + 1); }
std::string SkillTimerName(int talent) { return "SelfStudy.Skill" + std::to_string(talent); }

// A skill's counter and its full length in seconds.
struct SkillClock {
  int* counter;
  int full;
};

}  // namespace

// ---- Opening ----

void PanelSelfStudy::OnInit() {
  // This copy of the role serves the whole panel; skills, courses and success rates do not see
  // later saves.
  role = ToolsUtil::LoadRole();
  ListenUIMessage(UIEventID::CloseGamePause);
  ListenUIMessage(UIEventID::CloseFinalTest);
  auto& app = engine::App::Current();
  app.bus().Register(this, &PanelSelfStudy::OnEventTargetEnterColler);
  app.bus().Register(this, &PanelSelfStudy::OnEventRecyClePool);
  app.bus().Register(this, &PanelSelfStudy::OnEventFinalTestOver);
  BindWidgets();
  HideEffects();
  app.bus().Send(EventChangeMusicAnBg{kMusicRow});

  // Added once per opening, before BeginRun; LaunchStart copies totalTimer into the countdown of
  // each run.
  totalTimer += ToolsUtil::CheckShuChongVal(ShuChongType::SJGL);
  ShowCourses();
  PauseBg->SetActive(false);
  GoRule->SetActive(false);
  SetRule(SelfStudyRules::kColourRule);
  TxtTeachWord->SetText(kColourWords);
  GoTeach->SetActive(true);
  TimeStart->SetActive(false);
  InitSkills();
  BindButtons();
  auto& input = app.Service<engine::EventSystem>();
  keyListener_ = input.AddKeyListener(this, [this](engine::Key k) { OnShortcutKey(k); });
  textListener_ = input.AddTextListener(this, [this](const std::string& t) { OnShortcutText(t); });

  PrepareZones();
  pool_ = gameObject()->GetComponent<ObjectPoolManager>();
  if (!pool_) pool_ = gameObject()->AddComponent<ObjectPoolManager>();
  pool_->recovery = TransConten;
  BeginRun();
}

void PanelSelfStudy::BindWidgets() {
  TransConten = BindObject("TransConten");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    colourWheels_[i] = BindObject("TransCircle" + n + "2");
    colourTargets_[i] = BindObject("Traget" + n + "2");
    shapeWheels_[i] = BindObject("TransCircle" + n);
    shapeTargets_[i] = BindObject("Traget" + n);
    scoreTexts_[i] = Bind<engine::Text>("TxtScore" + n);
  }
  for (size_t i = 0; i < skilList.size(); ++i) skilList[i] = BindObject("skill/Skill" + std::to_string(i + 1));
  for (size_t i = 0; i < rulePages_.size(); ++i) rulePages_[i] = BindObject(kRulePages[i]);
  for (size_t i = 1; i < effects_.size(); ++i) effects_[i] = BindObject(kEffectNames[i]);
  TxtTimes = Bind<engine::Text>("TxtTimes");
  GoTeach = BindObject("GoTeach");
  TxtTeachWord = Bind<engine::Text>("TxtTeachWord");
  TimeStart = BindObject("TimeStart");
  PauseBg = BindObject("PauseBg");
  GoRule = BindObject("GoRule");
}

// The catch zones and the wall get their triggers here, so the layout needs no physics of its own.
void PanelSelfStudy::PrepareZones() {
  for (int lane = 0; lane < 3; ++lane) {
    engine::GameObject* zone = BindObject("Zones/Zone" + std::to_string(lane + 1));
    if (!zone->GetComponent<engine::Collider2D>()) zone->AddComponent<engine::BoxCollider2D>();
    if (!zone->GetComponent<LittleGameTargetClo>()) zone->AddComponent<LittleGameTargetClo>();
  }
  // The wall needs only a collider, since the pieces carry the relay that reports it. That relay
  // tests for the tag Wall, which the layout has to supply.
  engine::GameObject* wall = BindObject("Zones/Wall");
  if (!wall->GetComponent<engine::Collider2D>()) wall->AddComponent<engine::BoxCollider2D>();
}

void PanelSelfStudy::ShowCourses() {
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const CourseElectiveData* row =
        i < role.CurrentCourse.size() ? ToolsUtil::GetCourseDataById(role.CurrentCourse[i].CourseId) : nullptr;
    if (!row) continue;
    ToolsUtil::SetSprite(Bind<engine::Image>("Course" + n), ConstValue::ClassIcon, row->CourseImage);
    Bind<engine::Text>("TxtCorName" + n)->SetText(row->shortName);
  }
}

// Slots 3 to 5 are used at once, here, and then masked. ResetSkills keeps them masked, so a bonus
// such as the 10 extra seconds of talent 81 is not added again on a restart. A mask of 0 means
// ready, 1 means locked or spent.
void PanelSelfStudy::InitSkills() {
  for (int slot = 0; slot < 6; ++slot) {
    const int talent = talentList[slot];
    const bool owned = LessonRules::HasTalent(role, talent);
    const TalentData* row = ToolsUtil::GetTalentDataById(talent);
    Bind<engine::Text>("skill/Skill" + std::to_string(slot + 1) + "/Text")->SetText(owned && row ? row->name : "???");
    SlotMask(slot)->fillAmount = owned ? 0.0f : 1.0f;
    SlotTime(slot)->gameObject()->SetActive(false);
    skilList[slot]->GetComponent<engine::Button>()->onClick.AddListener(
        [this, talent, owned, slot] { OnSkill(talent, owned, slot); });
    if (slot >= 3) {
      // Has to come between the two mask writes: OnSkill refuses a slot whose mask is not 0.
      OnSkill(talent, owned, slot);
      SlotMask(slot)->fillAmount = 1.0f;
    }
  }
}

void PanelSelfStudy::BindButtons() {
  for (int lane = 0; lane < 3; ++lane) {
    const std::string n = std::to_string(lane + 1);
    Bind<engine::Button>("BtnLeft" + n)->onClick.AddListener([this, lane] { TurnWheel(lane, SelfStudyRules::kTurnStep); });
    Bind<engine::Button>("BtnRight" + n)->onClick.AddListener([this, lane] { TurnWheel(lane, -SelfStudyRules::kTurnStep); });
    Bind<engine::Button>("BtnRevert" + n)->onClick.AddListener([this, lane] { TurnWheel(lane, -SelfStudyRules::kTurnStep); });
  }
  Bind<engine::Button>("BtnPause")->onClick.AddListener([this] { OnClickPause(); });
  Bind<engine::Button>("BtnContinue")->onClick.AddListener([this] { OnClickContinue(); });
  Bind<engine::Button>("BtnRule")->onClick.AddListener([this] { OnClickRule(); });
  Bind<engine::Button>("BtnPauseRule")->onClick.AddListener([this] { OnClickRule(); });
  Bind<engine::Button>("BtnJiaoJuan")->onClick.AddListener([this] { OnClickJiaoJuan(); });
  Bind<engine::Button>("BtnTimeBack")->onClick.AddListener([this] { OnClickTimeBack(); });
  Bind<engine::Button>("GoRule")->onClick.AddListener([this] { OnClickNextRule(); });
}

// ---- A run ----

void PanelSelfStudy::BeginRun() {
  ResetSkills();
  // Never reset: every restart makes each lane a little slower.
  for (float& interval : randomLineTime) interval = interval + engine::Random::Range(0.0f, 1.0f);
  ShowScores();
  // While isAlertAuto is set the run waits behind the pause overlay with time stopped. isPauseOpen
  // is cleared so that leaving the overlay or the rules launches the start; a later BeginRun finds
  // isAlertAuto cleared and launches by itself.
  if (isAlertAuto) {
    PauseBg->SetActive(true);
    engine::Time::SetTimeScale(0);
    isAlertAuto = false;
    isPauseOpen = false;
    return;
  }
  TimeStart->SetActive(true);
  LaunchStart();
}

void PanelSelfStudy::ResetSkills() {
  rules_.ResetScores();
  for (int slot = 0; slot < 6; ++slot) {
    const bool owned = LessonRules::HasTalent(role, talentList[slot]);
    SlotMask(slot)->fillAmount = owned && slot < 3 ? 0.0f : 1.0f;
    SlotTime(slot)->gameObject()->SetActive(false);
  }
  BeginRed = bIsCircle = bIsAddDownSpeed = false;
  // The counters go back to 20, 20 and 10 seconds, the full lengths SkillTick divides by; the two
  // sets of numbers must agree.
  moveLeftTime = 20;
  circleLeafTime = 20;
  donwTimer = 10;
}

// startStep_ holds first the start delay and then the one-second hide, so one Cancel stops
// whichever is pending. Cancelling first keeps a repeated launch from leaving two starts pending.
void PanelSelfStudy::LaunchStart() {
  Cancel(startStep_);
  startStep_ = Timers().Delay(kStartSeconds, [this] {
    currentLeaftTime = totalTimer;
    StartCountdown();
    TimeStart->SetActive(false);
    gameStart = true;
    StartSpawners();
    startStep_ = Timers().Delay(1.0, [this] {
      startStep_ = 0;
      HideEffects();
    }, this);
  }, this);
}

void PanelSelfStudy::StartCountdown() {
  Timers().Start(kCountdown, {.interval = 1, .repeat = -1, .firstDelay = 0, .owner = this}, [this] { Tick(); });
}

void PanelSelfStudy::Tick() {
  // The second is taken off before it is shown: with a totalTimer of 60, the first tick shows 59s.
  currentLeaftTime = currentLeaftTime - 1;
  TxtTimes->SetText(Seconds(currentLeaftTime));
  // Tested for equality, so the switch comes on the tick that lands on this second. If a time
  // bonus lifts the counter back above it, the same step runs again and sets the same rule.
  if (currentLeaftTime == SelfStudyRules::kShapeRuleSecond) {
    TxtTeachWord->SetText(kSwitchWords);
    SetRule(SelfStudyRules::kShapeRule);
    Cancel(teacherStep_);
    teacherStep_ = Timers().Delay(2.0, [this] {
      teacherStep_ = 0;
      TxtTeachWord->SetText(kShapeWords);
    }, this);
  }
  if (currentLeaftTime <= 0) {
    Timers().Stop(kCountdown);
    TxtTimes->SetText("0s");
    if (gameStart) EndRun();
  }
}

void PanelSelfStudy::SetRule(int rule) {
  rules_.SetRule(rule);
  const bool colour = rule == SelfStudyRules::kColourRule;
  auto& tweens = engine::TweenManager::Get();
  for (int lane = 0; lane < 3; ++lane) {
    colourWheels_[lane]->SetActive(colour);
    colourTargets_[lane]->SetActive(colour);
    shapeWheels_[lane]->SetActive(!colour);
    shapeTargets_[lane]->SetActive(!colour);
    engine::GameObject* wheel = colour ? colourWheels_[lane] : shapeWheels_[lane];
    // A tween still running would carry the wheel away from the angle set on the next line.
    tweens.Kill(wheel);
    wheel->transform().localEulerAngles.z = static_cast<float>(rules_.angle(lane));
  }
}

void PanelSelfStudy::TurnWheel(int lane, int step) {
  ToolsUtil::PlayClickSound();
  // rules_ has the new angle at once; the tween only shows it over xuanZuangTime. Catch is given
  // nothing of the wheel object, so a wheel still turning on screen does not affect the result.
  const int angle = rules_.Turn(lane, step);
  engine::GameObject* wheel = rules_.rule() == SelfStudyRules::kColourRule ? colourWheels_[lane] : shapeWheels_[lane];
  auto& tweens = engine::TweenManager::Get();
  tweens.Kill(wheel);
  tweens.RotateZ(wheel, static_cast<float>(angle), xuanZuangTime);
}

// Each lane has its own named timer and interval. There is no first delay, so a start drops a
// piece in each lane right away; that also happens when the skill of talent 85 begins and ends.
void PanelSelfStudy::StartSpawners() {
  StopSpawners();
  for (int lane = 0; lane < 3; ++lane)
    Timers().Start(SpawnerName(lane), {.interval = randomLineTime[lane], .repeat = -1, .firstDelay = 0, .owner = this},
                   [this, lane] { Spawn(lane); });
}

void PanelSelfStudy::StopSpawners() {
  for (int lane = 0; lane < 3; ++lane) Timers().Stop(SpawnerName(lane));
}

void PanelSelfStudy::Spawn(int lane) {
  // Both numbers are drawn even when the shape is fixed, so the random sequence does not depend on
  // the rule or the skill.
  const int r = engine::Random::Range(0, 100);
  const int s = engine::Random::Range(0, 6);
  const int shape = bIsCircle || rules_.rule() == SelfStudyRules::kColourRule ? SelfStudyRules::kCircle : s;
  const engine::GameObject* model = ToolsUtil::LoadGameObject(kShapeTemplates[shape]);
  if (!model) {
    engine::Log::Error("self-study: no item template Prefab/", kShapeTemplates[shape]);
    return;
  }
  engine::GameObject* go = pool_->GetObject(*model, {kLaneX[lane], 0, 0});
  auto* piece = go->GetComponent<LittleGameButtle>();
  if (!piece) {
    engine::Log::Error("self-study: Prefab/", kShapeTemplates[shape], " has no piece");
    pool_->PutObject(go, 0);
    return;
  }
  // Index has to be set before InitSelfStudy, which reads it for the label; Shape and lineIndex
  // are read when the piece is caught.
  piece->Index = SelfStudyRules::KindByDraw(r);
  piece->Shape = shape;
  piece->lineIndex = lane;
  piece->InitSelfStudy(currentLeaftTime, BeginRed, bIsAddDownSpeed);
}

void PanelSelfStudy::ShowScores() {
  for (int i = 0; i < 3; ++i) scoreTexts_[i]->SetText(engine::text::FormatInt(rules_.score(i)));
}

// ---- Pieces ----

bool PanelSelfStudy::IsPiece(const engine::GameObject* go) const {
  // Zones report whatever they meet, walls included, so both the parent and the component are
  // checked before anything is treated as a piece of this game.
  return go && TransConten && go->parent() == TransConten && go->GetComponent<LittleGameButtle>();
}

void PanelSelfStudy::OnEventTargetEnterColler(const EventTargetEnterColler& e) {
  if (!IsPiece(e.go) || !pool_) return;
  auto* piece = e.go->GetComponent<LittleGameButtle>();
  if (piece->IsReturning()) return;
  // The roll is passed as a callback, so the rules decide whether and for which course it is made.
  const SelfStudyCatch c = rules_.Catch(piece->Index, piece->lineIndex, piece->GetColcorIndex(), piece->Shape,
                                        [this](int course) { return Roll(course); });
  // A mismatch or a failed roll clears the feedback; both cases still reach HandBack, so a piece
  // gets one try at a zone.
  if (!c.matched || !c.rollPassed) {
    HideEffects();
  } else if (c.effect != LittleGameEffct::None) {
    ShowEffect(c.effect);
  }
  if (c.addsTime) {
    // StartCountdown begins with a tick, so one second of the bonus is already taken off when the
    // new time is shown.
    currentLeaftTime = currentLeaftTime + SelfStudyRules::kTimeBonus;
    StartCountdown();
  }
  ShowScores();
  // Caught: it meets nothing more (no wall either) while it waits to go back.
  piece->HandBack(*pool_, kReturnDelay);
}

bool PanelSelfStudy::Roll(int course) {
  // The cast turns a negative index into a huge one, which fails the size check too. Without a row
  // the rate is worked out from a default course record.
  const CourseElectiveData* row = static_cast<size_t>(course) < role.CurrentCourse.size()
                                      ? ToolsUtil::GetCourseDataById(role.CurrentCourse[course].CourseId)
                                      : nullptr;
  const float rate = SelfStudyRules::SuccessRate(row ? *row : CourseElectiveData{}, role,
                                                 ToolsUtil::CheckShuChongVal(ShuChongType::DLSZ));
  return SelfStudyRules::RollPasses(engine::Random::Value(), rate);
}

void PanelSelfStudy::OnEventRecyClePool(const EventRecyClePool& e) {
  // The sender has already hidden the piece; here it only goes back, without points.
  if (IsPiece(e.go) && pool_) e.go->GetComponent<LittleGameButtle>()->HandBack(*pool_, kReturnDelay);
}

// ---- Skills ----

engine::Image* PanelSelfStudy::SlotMask(int slot) const {
  return skilList[slot]->Find("FillMask")->GetComponent<engine::Image>();
}

engine::Text* PanelSelfStudy::SlotTime(int slot) const {
  return skilList[slot]->Find("TxtTime")->GetComponent<engine::Text>();
}

// Called by the buttons, by keys 1 to 3 and once by InitSkills. Timed skills need a running game.
// The mask is both display and state: anything but exactly 0 refuses the call, which keeps spent
// and unowned skills out.
void PanelSelfStudy::OnSkill(int talent, bool owned, int slot) {
  const bool timed = talent == 83 || talent == 84 || talent == 85;
  if (timed && !gameStart) return;
  if (!owned || SlotMask(slot)->fillAmount != 0.0f) return;
  switch (talent) {
    case 80:
      SlotMask(slot)->fillAmount = 1.0f;
      addValues = 1.1f;
      break;
    case 81:
      SlotMask(slot)->fillAmount = 1.0f;
      totalTimer += 10;
      break;
    case 82:
      SlotMask(slot)->fillAmount = 1.0f;
      xuanZuangTime = 0.1f;
      break;
    case 83:
      ToolsUtil::PlayClickSound();
      // This flag and the two below are read when a piece spawns, so pieces already falling keep
      // their colour, shape and speed.
      BeginRed = true;
      StartSkillTimer(talent);
      break;
    case 84:
      ToolsUtil::PlayClickSound();
      bIsCircle = true;
      StartSkillTimer(talent);
      break;
    case 85:
      ToolsUtil::PlayClickSound();
      bIsAddDownSpeed = true;
      StartSkillTimer(talent);
      StartSpawners();
      break;
    default:
      break;
  }
}

void PanelSelfStudy::StartSkillTimer(int talent) {
  Timers().Start(SkillTimerName(talent), {.interval = 1, .repeat = -1, .firstDelay = 0, .owner = this},
                 [this, talent] { SkillTick(talent); });
}

void PanelSelfStudy::SkillTick(int talent) {
  // The timed skills 83 to 85 must sit in slots 0 to 2 in this order.
  const int slot = talent - 83;
  const SkillClock clock = talent == 83 ? SkillClock{&moveLeftTime, 20}
                           : talent == 84 ? SkillClock{&circleLeafTime, 20}
                                          : SkillClock{&donwTimer, 10};
  engine::Text* time = SlotTime(slot);
  time->gameObject()->SetActive(true);
  time->SetText(Seconds(*clock.counter));
  // Fills up as time runs out: with 5 of 20 seconds left it is 15 / 20 = 0.75.
  SlotMask(slot)->fillAmount = static_cast<float>(clock.full - *clock.counter) / static_cast<float>(clock.full);
  if (*clock.counter <= 0) {
    Timers().Stop(SkillTimerName(talent));
    time->gameObject()->SetActive(false);
    // A full mask marks the skill as spent until ResetSkills empties it for the next run.
    SlotMask(slot)->fillAmount = 1.0f;
    if (talent == 83) BeginRed = false;
    if (talent == 84) bIsCircle = false;
    if (talent == 85) {
      bIsAddDownSpeed = false;
      StartSpawners();
    }
  }
  *clock.counter = *clock.counter - 1;
}

// ---- Feedback ----

void PanelSelfStudy::ShowEffect(LittleGameEffct effect, bool withHide) {
  for (size_t i = 1; i < effects_.size(); ++i) effects_[i]->SetActive(static_cast<int>(i) == static_cast<int>(effect));
  if (!withHide) return;
  // An earlier hide still pending would cut the new effect short.
  Cancel(hideStep_);
  hideStep_ = Timers().Delay(1.0, [this] {
    hideStep_ = 0;
    HideEffects();
  }, this);
}

void PanelSelfStudy::HideEffects() {
  for (size_t i = 1; i < effects_.size(); ++i)
    if (effects_[i]) effects_[i]->SetActive(false);
}

// 0 means no step is pending. Callbacks that finish put their step back to 0, so an id that has
// already fired is not cancelled later.
void PanelSelfStudy::Cancel(std::uint64_t& step) {
  if (step == 0) return;
  Timers().Cancel(step);
  step = 0;
}

// ---- Pause, rules, hand-in and restart ----

void PanelSelfStudy::OnClickPause() {
  ToolsUtil::PlayClickSound();
  PauseBg->SetActive(true);
  engine::Time::SetTimeScale(0);
}

void PanelSelfStudy::OnClickContinue() {
  ToolsUtil::PlayClickSound();
  PauseBg->SetActive(false);
  engine::Time::SetTimeScale(1);
  // False as long as the opening pause has not been left: then continuing also launches the start.
  // Later pauses only resume.
  if (!isPauseOpen) {
    TimeStart->SetActive(true);
    LaunchStart();
    isPauseOpen = true;
  }
}

void PanelSelfStudy::OnClickRule() {
  ToolsUtil::PlayClickSound();
  ruleStepIndex = 1;
  OnClickNextRule();
  GoRule->SetActive(true);
  PauseBg->SetActive(false);
  engine::Time::SetTimeScale(0);
}

void PanelSelfStudy::OnClickNextRule() {
  // The index is one ahead of the page shown, so 6 means page five was showing and this click
  // closes the rules. Play resumes from here even if the rules were opened from the pause overlay.
  if (ruleStepIndex >= 6) {
    for (engine::GameObject* page : rulePages_) page->SetActive(false);
    engine::Time::SetTimeScale(1);
    GoRule->SetActive(false);
    PauseBg->SetActive(false);
    if (!isPauseOpen) {
      TimeStart->SetActive(true);
      LaunchStart();
      isPauseOpen = true;
    }
    return;
  }
  for (int i = 0; i < 5; ++i) rulePages_[i]->SetActive(i + 1 == ruleStepIndex);
  ++ruleStepIndex;
}

void PanelSelfStudy::OnClickJiaoJuan() {
  if (!gameStart) return;
  if (auto opened = Panels().Open<PanelEndSelfStudy>(PanelEndSelfStudyData{}, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("self-study hand-in: ", opened.error());
}

void PanelSelfStudy::OnClickTimeBack() {
  if (!gameStart) return;
  ToolsUtil::PlayClickSound();
  engine::Ref<PanelSelfStudy> self(this);
  PanelSmallVideoData offer{kRestartOffer, [self] {
                              if (self) self->OnRestartReward();
                            },
                            kRestartReason};
  if (auto opened = Panels().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("self-study restart offer: ", opened.error());
}

void PanelSelfStudy::OnRestartReward() {
  // A reward that comes once the run is over (timed out, handed in, closed) restarts nothing.
  if (!isOpen() || !gameStart) return;
  PauseBg->SetActive(false);
  engine::Time::SetTimeScale(1);
  TxtTeachWord->SetText(kColourWords);
  SetRule(SelfStudyRules::kColourRule);
  // The old run's timers stop and its pieces are marked as returning before BeginRun resets the
  // scores, so none of them can be caught in the new run.
  StopGame();
  SweepPieces();
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  BeginRun();
}

void PanelSelfStudy::OnEventFinalTestOver(const EventFinalTestOver& e) {
  // A hand-in or skip that arrives once the run is over does nothing.
  if (!gameStart) return;
  engine::Time::SetTimeScale(1);
  PauseBg->SetActive(false);
  // A skip wins over a hand-in and replaces the points by a draw from 80 to 120 per course; a
  // hand-in keeps them. The addValues factor in EndRun applies to both.
  if (e.bSkip) {
    for (int i = 0; i < 3; ++i) rules_.SetScore(i, engine::Random::Range(80, 120));
    EndRun();
  } else if (e.overTest) {
    EndRun();
  }
}

void PanelSelfStudy::OnUIMessage(int id) {
  if (id == UIEventID::CloseGamePause) PauseBg->SetActive(false);
  if (id == UIEventID::CloseFinalTest) Close();
}

// ---- Keyboard ----

bool PanelSelfStudy::TakesShortcuts() const {
  // With the result, hand-in or video panel open, a key must not turn wheels or resume the game
  // underneath.
  auto& panels = Panels();
  return isOpen() && !panels.IsOpen<PanelSelftOver>() && !panels.IsOpen<PanelEndSelfStudy>() &&
         !panels.IsOpen<PanelSmallVideo>();
}

void PanelSelfStudy::OnShortcutText(const std::string& text) {
  if (!TakesShortcuts() || text.size() != 1) return;
  const char c = text[0];
  if (c == 'p' || c == 'P') {
    TogglePause();
    return;
  }
  // P comes before this test because it has to work while paused; wheels and skills do not.
  if (PauseBg->activeSelf() || GoRule->activeSelf()) return;
  static constexpr char kLeft[] = "qwe", kRight[] = "asd";
  for (int lane = 0; lane < 3; ++lane) {
    // In ASCII a capital is 32 below its small letter: q is 113, Q is 81.
    if (c == kLeft[lane] || c == kLeft[lane] - 32) TurnWheel(lane, SelfStudyRules::kTurnStep);
    if (c == kRight[lane] || c == kRight[lane] - 32) TurnWheel(lane, -SelfStudyRules::kTurnStep);
  }
  if (c >= '1' && c <= '3') {
    const int slot = c - '1';
    OnSkill(talentList[slot], LessonRules::HasTalent(role, talentList[slot]), slot);
  }
}

void PanelSelfStudy::OnShortcutKey(engine::Key key) {
  if (!TakesShortcuts()) return;
  if (key == engine::Key::Escape || key == engine::Key::Space) TogglePause();
  if (key == engine::Key::Enter && GoRule->activeSelf()) OnClickNextRule();
}

void PanelSelfStudy::TogglePause() {
  if (GoRule->activeSelf()) {
    OnClickNextRule();
  } else if (PauseBg->activeSelf()) {
    OnClickContinue();
  } else {
    OnClickPause();
  }
}

// ---- End ----

void PanelSelfStudy::SweepPieces() {
  if (!pool_ || !TransConten) return;
  // Collected first, because handing a piece back may change the children being walked.
  std::vector<engine::GameObject*> active;
  for (size_t i = 0; i < TransConten->childCount(); ++i)
    if (engine::GameObject* child = TransConten->child(i); child->activeSelf()) active.push_back(child);
  for (engine::GameObject* go : active) {
    if (auto* piece = go->GetComponent<LittleGameButtle>())
      piece->HandBack(*pool_, kReturnDelay);
    else
      pool_->PutObject(go, kReturnDelay);
  }
}

// Both callers check gameStart first and StopGame clears it, so a run gives one result.
void PanelSelfStudy::EndRun() {
  // The hand-in dialog and a video offer belong to the run: they never outlive it.
  Panels().Close<PanelEndSelfStudy>();
  Panels().Close<PanelSmallVideo>();
  // StopGame below cancels a pending hide, so TimeEnd stays up.
  ShowEffect(LittleGameEffct::TimeEnd);
  SweepPieces();
  StopSpawners();
  // addValues is the factor talent 80 sets: with 1.1 a score of 100 becomes 110.
  const PanelSelftOverData result{addValues * static_cast<float>(rules_.score(0)),
                                  addValues * static_cast<float>(rules_.score(1)),
                                  addValues * static_cast<float>(rules_.score(2))};
  StopGame();
  if (auto opened = Panels().Open<PanelSelftOver>(result, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("self-study result: ", opened.error());
}

// Called at a restart, at the end of a run and on closing; after EndRun the call from OnClose
// finds the steps at 0 already.
void PanelSelfStudy::StopGame() {
  Timers().Stop(kCountdown);
  for (int talent : {83, 84, 85}) Timers().Stop(SkillTimerName(talent));
  StopSpawners();
  Cancel(startStep_);
  Cancel(hideStep_);
  Cancel(teacherStep_);
  gameStart = false;
}

void PanelSelfStudy::OnClose() {
  StopGame();
  auto& app = engine::App::Current();
  // The bus handlers and input listeners added in OnInit are taken back here; one added there
  // needs its line here too.
  app.bus().Unregister(this, &PanelSelfStudy::OnEventTargetEnterColler);
  app.bus().Unregister(this, &PanelSelfStudy::OnEventRecyClePool);
  app.bus().Unregister(this, &PanelSelfStudy::OnEventFinalTestOver);
  app.Service<engine::EventSystem>().RemoveKeyListener(keyListener_);
  app.Service<engine::EventSystem>().RemoveTextListener(textListener_);
  // A game closed while paused must not leave the rest of the game frozen.
  engine::Time::SetTimeScale(1);
}

}  // namespace Veltric
