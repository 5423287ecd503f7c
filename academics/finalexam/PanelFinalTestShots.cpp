// The shooting half of the final exam: firing and the overload gauge, the spawner, and what
// a pencil or a target meets.
#include "academics/finalexam/PanelFinalTest.h"

#include "academics/finalexam/QianBiMove.h"
#include "academics/minigame/LittleGameButtle.h"
#include "core/rules/ToolsUtil.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace Veltric {

namespace {

// Spawn indexes this list with the shape number it draws from 0 to 5, so the order matters:
// kCircle (2) has to stay the index of "Circle", and a seventh name would need a wider draw.
constexpr const char* kTemplates[] = {"SanJiao", "LingXing", "Circle", "FangKuan", "LiuJiao", "WuJiao"};
constexpr const char* kEffects[] = {"Cool", "Good", "Perfect", "TimeEnd", "Miss"};
constexpr const char* kPencil = "qianBi";
constexpr int kCircle = 2;
constexpr float kFullGauge = 100, kAfterOverload = 80;

engine::App& App() { return engine::App::Current(); }

}  // namespace

// Runs the cooldown, then the gauge, then held fire. When the gauge reaches 100, firing locks for
// overLoadingLast and the gauge stands still; the timer then sets it to 80, so the next lock needs
// another 20. The lock test comes before the decline because a click can push the gauge past 100
// (95 + 10 = 105), a value the decline's range check would skip.
void PanelFinalTest::Update() {
  const float dt = engine::Time::deltaTime();
  attackCD -= dt;
  if (overLoadBar >= kFullGauge && !isOverLoading) {
    isOverLoading = true;
    if (overload_) App().timers().Cancel(overload_);
    overload_ = App().timers().Delay(overLoadingLast, [this] {
      overload_ = 0;
      isOverLoading = false;
      overLoadBar = kAfterOverload;
    }, this);
    return;
  }
  if (isOverLoading) return;
  // A gauge below 0 stays there until the next rise.
  if (overLoadBar >= 0 && overLoadBar <= kFullGauge) {
    overLoadBar -= weapon.overLoadDecline * dt;
    Bind<engine::Image>("YuanPan")->fillAmount = overLoadBar / overLoadBarMaxinum;
  }
  if (isPress) {
    // Holding adds 10 per attackSpd seconds, the same as one click per shot: with attackSpd 0.5
    // the gauge rises by 20 a second, less the decline applied above.
    overLoadBar += 10.f / weapon.attackSpd * dt;
    if (attackCD <= 0) Shoot();
  }
}

void PanelFinalTest::OnPointerDown() {
  if (gameStart) isPress = true;
}

void PanelFinalTest::OnPointerUp() { isPress = false; }

// A press that Update has already turned into a shot leaves attackCD above 0, so the click that
// ends it is refused here and does not fire twice. A tap that begins and ends between two updates
// still gets its shot from this method.
void PanelFinalTest::OnPointerClick() {
  if (!gameStart || attackCD > 0 || isOverLoading) return;
  Shoot();
  overLoadBar += 10;
  Bind<engine::Image>("YuanPan")->fillAmount = overLoadBar / overLoadBarMaxinum;
}

void PanelFinalTest::Shoot() {
  engine::GameObject* templ = ToolsUtil::LoadGameObject(kPencil);
  if (!templ) {
    engine::Log::Error("final exam: no template Prefab/", kPencil);
    // The cooldown starts even without a template; otherwise a held press would try again and log
    // the error on every update.
    attackCD = weapon.attackSpd;
    return;
  }
  engine::GameObject* launcher = W("qianBi");
  // The parent matters: OnTargetEnter accepts a pencil only when it is a child of "Operator".
  engine::GameObject* pencil = App().scene().Instantiate(*templ, W("Operator"));
  pencil->SetName(kPencil);
  pencil->transform().SetPosition(launcher->transform().position());
  pencil->transform().localEulerAngles = {0, 0, static_cast<float>(qianbiAndLockerangle)};
  if (auto* move = pencil->GetComponent<QianBiMove>()) move->isStartMove = true;
  engine::Ref<engine::GameObject> ref(pencil);
  // projectileSpeed is used as the pencil's lifetime, the delay before it is destroyed; the flight
  // speed is QianBiMove's moveSpeed. The reference is tested because a hit or a wall may have
  // destroyed the pencil first.
  App().timers().Delay(weapon.projectileSpeed, [ref] {
    if (ref) ref->scene().Destroy(ref.get());
  }, this);
  launcher->transform().localScale = {weapon.qianbiInitSize, weapon.qianbiInitSize, weapon.qianbiInitSize};
  attackCD = weapon.attackSpd;
}

void PanelFinalTest::Spawn() {
  // The upper bound is exclusive: the roll is 0 to 99, or 0 to 104 with bAddQuanZhong, and KindOf
  // gets the same flag so that it knows which range applies.
  const int roll = engine::Random::Range(0, bAddQuanZhong ? 105 : 100);
  int shape = engine::Random::Range(0, 6);
  const int kind = FinalExamRules::KindOf(roll, bAddQuanZhong);
  engine::Vec3 at;
  // Kind 4 is always a circle at one fixed place, whatever shape was drawn. The others start at a
  // random height from -670 to -157, and kind 5 has a start column of its own.
  if (kind == 4) {
    shape = kCircle;
    at = {-365, -160, 0};
  } else {
    const float y = static_cast<float>(engine::Random::Range(-670, -156));
    at = {static_cast<float>(kind == 5 ? FinalExamRules::kCatchUpSpawnX : FinalExamRules::kTargetSpawnX), y, 0};
  }
  engine::GameObject* templ = ToolsUtil::LoadGameObject(kTemplates[shape]);
  if (!templ || !pool_) {
    engine::Log::Error("final exam: no template Prefab/", kTemplates[shape]);
    return;
  }
  engine::GameObject* go = pool_->GetObject(*templ, at);
  auto* target = go->GetComponent<LittleGameButtle>();
  if (!target) return;
  // A pooled object may still carry the values of its last use, so kind and shape are written on
  // each spawn.
  target->Index = kind;
  target->Shape = shape;
  target->Init(bAddPzSpeed);
}

void PanelFinalTest::OnTargetEnter(const EventTargetEnterColler& e) {
  engine::GameObject* pencil = e.parentGo;
  // A pencil waiting for destruction can still report contacts. Refusing it here limits one pencil
  // to one hit, even when it touches two targets at once.
  if (!e.go || !pencil || pencil->destroyPending() || !pencil->IsChildOf(W("Operator"))) return;
  if (e.go->tag() == "Wall") {
    App().scene().Destroy(pencil);
  } else if (e.go->tag() == "Shape") {
    auto* target = e.go->GetComponent<LittleGameButtle>();
    // A target on its way back, or one met after the test ended, takes no hit.
    if (target && !target->IsReturning() && gameStart) Hit(*target);
    App().scene().Destroy(pencil);
  }
}

void PanelFinalTest::Hit(LittleGameButtle& target) {
  target.PlaySpine();
  // The damage loses its fraction: 2.9 takes 2 points, and anything below 1 takes none.
  target.hitPoint -= static_cast<int>(weapon.attackDMG);
  if (engine::Image* fill = target.BarFill())
    fill->fillAmount = static_cast<float>(target.hitPoint) / static_cast<float>(LittleGameButtle::kHitPoints);
  if (target.hitPoint <= 0) KilledTarget(target);
}

void PanelFinalTest::KilledTarget(LittleGameButtle& target) {
  // Kind and position are read before ReturnTarget, which gives the target back to the pool for
  // reuse.
  const int kind = target.Index;
  engine::GameObject* boom = W("GoSpine");
  boom->transform().SetPosition(target.transform().position());
  ReturnTarget(target);  // before the effect, which may end the test and sweep the targets
  boom->SetActive(true);
  if (!boom->GetComponent<engine::SkeletonGraphic>()) boom->AddComponent<engine::SkeletonGraphic>();
  ToolsUtil::PlaySpineAnim(boom, LittleGameButtle::kHitSkeleton, "boom", false);
  ToolsUtil::PlayKilledSound();
  if (!ApplyKind(kind)) return;
  if (kind == 6) {
    pengzhuagnCount = 0;
  } else {
    // The streak picks the praise: the first kill shows "Cool", the second "Good", the third and
    // later ones "Perfect". Killing kind 6 or a call to OnHitWall with another index starts it
    // again.
    const char* effect = pengzhuagnCount == 0 ? "Cool" : pengzhuagnCount == 1 ? "Good" : "Perfect";
    HideEffects();
    ShowEffect(W(effect));
    ++pengzhuagnCount;
  }
  RestartHideEffect();
}

// Applies what a target of this kind is worth and returns whether the test is still running.
// gameStart is read again at the end because ChangeTime can end the test; KilledTarget then shows
// no praise and starts no timer.
bool PanelFinalTest::ApplyKind(int kind) {
  if (!gameStart) return false;
  switch (kind) {
    case 1: currentJifen += 6; break;
    case 2: currentJifen += 8; break;
    case 3: currentJifen += 10; break;
    case 4: currentJifen = FinalExamRules::Boosted(currentJifen); break;
    case 5: ChangeTime(5); break;
    case 6:
      // bBadEffct cancels just the time penalty of kind 6; KilledTarget still resets the streak.
      if (!bBadEffct) ChangeTime(-5);
      break;
    default: break;
  }
  if (kind >= 1 && kind <= 4) UpdateJiFenShow();
  return gameStart;
}

// Takes every active target as if it had been shot, but without praise or a change to the streak.
// Kind 6 is included, so its time penalty counts too.
void PanelFinalTest::CollectAll() {
  for (LittleGameButtle* target : ActiveTargets()) {
    if (!gameStart) return;  // a collected target ended the test: the rest are swept with it
    const int kind = target->Index;
    ReturnTarget(*target);
    ApplyKind(kind);
  }
}

void PanelFinalTest::OnHitWall(const EventHitWall& e) {
  if (e.index == 6) return;
  HideEffects();
  pengzhuagnCount = 0;
  RestartHideEffect();
}

void PanelFinalTest::OnRecyClePool(const EventRecyClePool& e) {
  // Objects outside "TransConten" are not targets of this panel and are left alone.
  if (!e.go || !e.go->IsChildOf(W("TransConten"))) return;
  if (auto* target = e.go->GetComponent<LittleGameButtle>()) ReturnTarget(*target);
}

void PanelFinalTest::ReturnTarget(LittleGameButtle& target) {
  // Several paths can return the same target (a kill, a recycle event, a sweep). This check makes
  // the later calls do nothing, so it is handed back once.
  if (target.IsReturning()) return;
  target.HideSpine();
  target.HandBack(*pool_, 0.1f);
}

// Builds a separate list so that callers can return targets while they loop without disturbing the
// walk over the children. Inactive targets and those already on their way back are left out.
std::vector<LittleGameButtle*> PanelFinalTest::ActiveTargets() {
  std::vector<LittleGameButtle*> out;
  engine::GameObject* store = W("TransConten");
  for (size_t i = 0; i < store->childCount(); ++i) {
    engine::GameObject* c = store->child(i);
    auto* t = c->activeSelf() ? c->GetComponent<LittleGameButtle>() : nullptr;
    if (t && !t->IsReturning()) out.push_back(t);
  }
  return out;
}

void PanelFinalTest::ReturnAllTargets() {
  for (LittleGameButtle* target : ActiveTargets()) ReturnTarget(*target);
}

void PanelFinalTest::ShowEffect(engine::GameObject* effect) {
  if (effect) effect->SetActive(true);
}

void PanelFinalTest::HideEffects() {
  for (const char* name : kEffects) W(name)->SetActive(false);
}

void PanelFinalTest::RestartHideEffect() {
  // Cancelling the older timer gives the newest effect its full second: with kills at 0 s and 0.6
  // s the effects go at 1.6 s, not at 1 s.
  if (hideEffect_) App().timers().Cancel(hideEffect_);
  hideEffect_ = App().timers().Delay(1, [this] {
    hideEffect_ = 0;
    HideEffects();
  }, this);
}

}  // namespace Veltric
