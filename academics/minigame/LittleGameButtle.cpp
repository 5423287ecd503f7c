/*
 * Sets up, moves, colours and retires the pieces of two mini-games, which go back to a pool and
 * are used again. Init and InitSelfStudy first call Reuse to undo what the last use left behind,
 * then bind the child widgets and start one tween, held in tweer. MarkReturning ends that use: it
 * raises returning_, which blocks a second hand-back until the next set-up. The caller has to set
 * Index before either set-up, because labels and paths depend on it.
 */
#include "academics/minigame/LittleGameButtle.h"

#include <vector>

#include "core/ui/ObjectPoolManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

// The final-exam kinds 1 to 6: label, palette entry and crossing times.
struct TargetKind {
  const char* label;
  int color;
  float normal, slowed;
};
// Read as kTargets[Index - 1]; color indexes colorList, and the two numbers are the normal and
// slowed tween times, so kind 3 takes 8 or 12.
constexpr TargetKind kTargets[] = {
    {"灵感", 3, 10, 15}, {"灵感+", 1, 10, 15}, {"灵感++", 0, 8, 12},
    {"迸发", 5, 10, 15}, {"集中", 2, 6, 8},    {"纷乱", 4, 10, 15},
};
// Indexed by Shape, so the order must match the shape numbers 0 to 5.
constexpr const char* kHitAnimations[] = {"hit_triangle", "hit_rhombus", "hit_circle",
                                          "hit_square",   "hit_hexagon", "hit_star"};
constexpr int kRed = 3;

engine::Color ToColor(const Color32& c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

}  // namespace

const std::array<Color32, 6> LittleGameButtle::colorList = {{
    {35, 118, 210, 255},
    {91, 179, 119, 255},
    {189, 169, 5, 255},
    {241, 101, 82, 255},
    {70, 184, 188, 255},
    {178, 90, 177, 255},
}};

void LittleGameButtle::BindWidgets() {
  engine::GameObject* self = gameObject();
  SprIcon = self->GetComponent<engine::Image>();
  goBar = self->Find("bg/bar");
  engine::GameObject* label = self->Find("TxtName");
  txtName = label ? label->GetComponent<engine::Text>() : nullptr;
  spine = self->Find("Spine");
}

// Walks the child order instead of names, so it works before BindWidgets has run but breaks if the
// first child changes.
engine::Image* LittleGameButtle::BarFill() const {
  engine::GameObject* self = gameObject();
  if (self->childCount() == 0 || self->child(0)->childCount() == 0) return nullptr;
  return self->child(0)->child(0)->GetComponent<engine::Image>();
}

// A piece from the pool may still hold a tween, and MarkReturning has switched its colliders off.
void LittleGameButtle::Reuse() {
  if (tweer) tweer->Kill();
  tweer.reset();
  returning_ = false;
  for (auto* c : gameObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(true);
}

void LittleGameButtle::SetColor(const Color32& c) {
  if (SprIcon) SprIcon->color = ToColor(c);
}

void LittleGameButtle::Init(bool bReduceSpeed) {
  Reuse();
  hitPoint = kHitPoints;
  if (engine::Image* fill = BarFill()) fill->fillAmount = 1;
  BindWidgets();
  if (spine) spine->SetActive(false);
  if (goBar) goBar->SetActive(true);
  // Outside 1 to 6 there is no table row: the piece keeps its old label and colour and does not
  // move.
  if (Index < 1 || Index > 6) return;
  const TargetKind& kind = kTargets[Index - 1];
  if (txtName) txtName->SetText(kind.label);
  SetColor(colorList[kind.color]);
  const float duration = bReduceSpeed ? kind.slowed : kind.normal;
  auto& tweens = engine::TweenManager::Get();
  // Kind 4 zigzags through five points, kind 5 crosses towards the left and the rest towards the
  // right.
  if (Index == 4)
    tweer = tweens.MoveLocalPath(gameObject(), {{-365, -160, 0}, {-230, -870, 0}, {43, -160, 0}, {244, -870, 0}, {660, -160, 0}},
                                 duration);
  else
    tweer = tweens.MoveLocalX(gameObject(), Index == 5 ? -650.f : 650.f, duration);
}

void LittleGameButtle::InitSelfStudy(int /*currentTime*/, bool isRed, bool isAddSpeed) {
  Reuse();
  BindWidgets();
  if (goBar) goBar->SetActive(false);
  // The draw is made even for a red piece, so the random sequence does not depend on the skill.
  const int drawn = engine::Random::Range(0, 6);
  colorIndex = isRed ? kRed : drawn;
  SetColor(colorList[colorIndex]);
  if (txtName) {
    if (Index >= 1 && Index <= 3) {
      const RoleInfo role = ToolsUtil::LoadRole();
      const size_t entry = static_cast<size_t>(Index - 1);
      const CourseElectiveData* course =
          entry < role.CurrentCourse.size() ? ToolsUtil::GetCourseDataById(role.CurrentCourse[entry].CourseId) : nullptr;
      // Without a course row the label keeps the text it already has.
      if (course) txtName->SetText(course->shortName);
    } else if (Index == 4) {
      txtName->SetText("全体+");
    } else if (Index == 5) {
      txtName->SetText("全体-");
    } else if (Index == 6) {
      txtName->SetText("时间+");
    }
  }
  // isAddSpeed doubles the tween time, 8 becoming 16 by default, so the fall takes longer.
  tweer = engine::TweenManager::Get().MoveLocalY(gameObject(), kFallTo, isAddSpeed ? downTime * 2 : downTime);
}

void LittleGameButtle::PlaySpine() {
  if (Shape < 0 || Shape > 5 || !spine) return;
  spine->SetActive(true);
  if (!spine->GetComponent<engine::SkeletonGraphic>()) spine->AddComponent<engine::SkeletonGraphic>();
  ToolsUtil::PlaySpineAnim(spine, kHitSkeleton, kHitAnimations[Shape], false);
}

void LittleGameButtle::HideSpine() {
  if (!spine) spine = gameObject()->Find("Spine");
  if (spine) spine->SetActive(false);
}

void LittleGameButtle::MarkReturning() {
  // Raised before the colliders go off, so a wall exit reported by switching them off is already
  // ignored.
  returning_ = true;
  for (auto* c : gameObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
  if (tweer) tweer->Kill();
  tweer.reset();
}

void LittleGameButtle::HandBack(ObjectPoolManager& pool, float delay) {
  if (returning_) return;
  MarkReturning();
  pool.PutObject(gameObject(), delay);
}

// Widget pointers, the tween and returning_ stay at their defaults: they belong to the source
// object, and the copy binds its own at set-up.
std::unique_ptr<engine::Component> LittleGameButtle::Clone() const {
  auto copy = std::make_unique<LittleGameButtle>();
  copy->Index = Index;
  copy->Shape = Shape;
  copy->lineIndex = lineIndex;
  copy->hitPoint = hitPoint;
  copy->downTime = downTime;
  copy->colorIndex = colorIndex;
  return copy;
}

void LittleGameButtle::OnDestroy() {
  if (tweer) tweer->Kill();
  tweer.reset();
}

}  // namespace Veltric
