/*
 * Runs the pieces of the mini-game against the real pool, tweens, physics and message bus. A piece
 * is taken from the pool by template name, given its index and shape, and started by Init or
 * InitSelfStudy, which set its look and movement. Relays turn collider contacts into messages,
 * which the fixture records as text in the order sent, and HandBack returns a piece to the pool
 * after a short delay. The tests move objects by hand and then step the app, since contacts are
 * reported only when physics runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/minigame/LittleGameButtle.h"
#include "academics/minigame/LittleGameCollier.h"
#include "academics/minigame/LittleGameTargetClo.h"
#include "core/state/EventsAcademics.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

using engine::GameObject;

// A play area with a pool of the shipped target templates and the messages the relays send.
class MiniGamePiecesTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    area = h.app().scene().Create("Area", h.app().Service<engine::UiRoot>().common());
    pool = area->AddComponent<ObjectPoolManager>();
    pool->recovery = area;
    auto& bus = h.app().bus();
    bus.Listen<EventHitWall>([this](const EventHitWall& e) { sent.push_back("hit " + std::to_string(e.index)); });
    bus.Listen<EventRecyClePool>([this](const EventRecyClePool& e) {
      // The active flag is written down as the message arrives, so "hidden" proves that the relay
      // switched the piece off before sending, not some time later.
      sent.push_back("recycle " + std::to_string(e.shape) + (e.go->activeSelf() ? " active" : " hidden"));
      recycled.push_back(e.go);
    });
    bus.Listen<EventTargetEnterColler>([this](const EventTargetEnterColler& e) {
      // A collider's object may have no parent to report, so a null is recorded as "none".
      sent.push_back("enter " + e.go->tag() + " of " + (e.parentGo ? e.parentGo->name() : "none"));
    });
    bus.Listen<EventTargetColler>([this](const EventTargetColler& e) { sent.push_back("stay " + e.go->tag()); });
  }
  // The time scale is static and outlives the test; left at 0 by a test that stops early, it would
  // freeze the tweens of the next one.
  void TearDown() override { engine::Time::SetTimeScale(1); }

  LittleGameButtle* Take(const std::string& templ, engine::Vec3 at, int index, int shape) {
    GameObject* t = ToolsUtil::LoadGameObject(templ);
    EXPECT_NE(t, nullptr) << templ;
    GameObject* go = pool->GetObject(*t, at);
    auto* piece = go->GetComponent<LittleGameButtle>();
    // Index and Shape have to be set before Init, which picks the label, colour and path from the
    // index. A pooled piece may still hold the values of its last use.
    piece->Index = index;
    piece->Shape = shape;
    return piece;
  }
  // A box given a parent moves with it, which lets a test carry a shot's tip by moving the shot
  // alone.
  GameObject* Box(const std::string& name, const std::string& tag, engine::Vec2 at, engine::Vec2 size,
                  GameObject* parent = nullptr) {
    GameObject* o = h.app().scene().Create(name, parent ? parent : area);
    o->SetTag(tag);
    o->transform().anchoredPosition = at;
    o->transform().sizeDelta = size;
    o->AddComponent<engine::BoxCollider2D>();
    return o;
  }
  static int Tweens(GameObject* go) { return engine::TweenManager::Get().ActiveCount(go); }

  GameObject* area = nullptr;
  ObjectPoolManager* pool = nullptr;
  std::vector<std::string> sent;
  std::vector<GameObject*> recycled;
};

struct TargetCase {
  const char* name;
  int index;
  bool slowed;
  const char* label;
  Color32 color;
  float duration;  // 0: no movement
  engine::Vec2 end;
};

class TargetInitTest : public MiniGamePiecesTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetInitTest, LabelColourAndCrossing) {
  const TargetCase& c = GetParam();
  // Kind 5 crosses from right to left, so it starts on the right; the other kinds start on the
  // left.
  const engine::Vec3 start{c.index == 5 ? 380.f : -365.f, -160, 0};
  LittleGameButtle* piece = Take("LingXing", start, c.index, 1);
  // Leaves the piece as an earlier use might have: no label reference, few hit points, the effect
  // showing and the bar hidden and partly empty. Init has to restore every one of these, or a
  // reused piece would carry them into its next round.
  piece->txtName = nullptr;
  piece->hitPoint = 12;
  piece->gameObject()->Find("Spine")->SetActive(true);
  piece->gameObject()->Find("bg/bar")->SetActive(false);
  piece->BarFill()->fillAmount = 0.3f;
  piece->Init(c.slowed);

  EXPECT_EQ(piece->hitPoint, 5000);
  EXPECT_FLOAT_EQ(piece->BarFill()->fillAmount, 1);
  EXPECT_FALSE(piece->spine->activeSelf());
  EXPECT_TRUE(piece->goBar->activeSelf());
  EXPECT_EQ(piece->txtName->text(), c.label);
  // The image tint runs from 0 to 1 and the table from 0 to 255, hence the scaling and the small
  // tolerance.
  const engine::Color tint = piece->SprIcon->color;
  EXPECT_NEAR(tint.r * 255, c.color.r, 0.01);
  EXPECT_NEAR(tint.g * 255, c.color.g, 0.01);
  EXPECT_NEAR(tint.b * 255, c.color.b, 0.01);
  GameObject* go = piece->gameObject();
  if (c.duration == 0) {
    EXPECT_EQ(Tweens(go), 0);
    h.RunFor(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, start.x);
    return;
  }
  // Checks on both sides of the end pin the duration: a 10 s crossing must still run at 9.8 s and
  // be over at 10.2 s.
  h.RunFor(c.duration - 0.2);
  EXPECT_GT(Tweens(go), 0) << "still crossing just before its time";
  h.RunFor(0.4);
  EXPECT_EQ(Tweens(go), 0);
  EXPECT_NEAR(go->transform().localPosition().x, c.end.x, 0.01);
  EXPECT_NEAR(go->transform().localPosition().y, c.end.y, 0.01);
}

// Kinds 0 and 7 lie just outside the range 1 to 6 and must neither change colour nor move. Slowed
// times are written out because the ratio varies: 10 becomes 15, but 6 becomes 8. The names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TargetInitTest,
    ::testing::Values(TargetCase{"Kind0KeepsLook", 0, false, "", {255, 255, 255, 255}, 0, {}},
                      TargetCase{"Kind1", 1, false, "灵感", {241, 101, 82, 255}, 10, {650, -160}},
                      TargetCase{"Kind1Slowed", 1, true, "灵感", {241, 101, 82, 255}, 15, {650, -160}},
                      TargetCase{"Kind2", 2, false, "灵感+", {91, 179, 119, 255}, 10, {650, -160}},
                      TargetCase{"Kind3", 3, false, "灵感++", {35, 118, 210, 255}, 8, {650, -160}},
                      TargetCase{"Kind3Slowed", 3, true, "灵感++", {35, 118, 210, 255}, 12, {650, -160}},
                      TargetCase{"Kind4Path", 4, false, "迸发", {178, 90, 177, 255}, 10, {660, -160}},
                      TargetCase{"Kind5Left", 5, false, "集中", {189, 169, 5, 255}, 6, {-650, -160}},
                      TargetCase{"Kind5Slowed", 5, true, "集中", {189, 169, 5, 255}, 8, {-650, -160}},
                      TargetCase{"Kind6", 6, false, "纷乱", {70, 184, 188, 255}, 10, {650, -160}},
                      TargetCase{"Kind7KeepsLook", 7, true, "", {255, 255, 255, 255}, 0, {}}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(MiniGamePiecesTest, SelfStudyItemsFallTheirLabelsAndTheRedSkill) {
  EditRole([](RoleInfo& r) {
    r.CurrentCourse = {{Gm().courseElectiveData[0].ID, 0, 0, 0}, {Gm().courseElectiveData[1].ID, 0, 0, 0},
                       {Gm().courseElectiveData[2].ID, 0, 0, 0}};
  });
  // Draws of the colour: 1 for the first item, 4 for the red one (which still draws).
  engine::ScriptedRandom script({1, 4, 0, 0, 0, 0, 0});
  LittleGameButtle* plain = Take("Circle", {0, 0, 0}, 2, 2);
  plain->InitSelfStudy(30, false, false);
  LittleGameButtle* red = Take("Circle", {200, 0, 0}, 4, 2);
  red->InitSelfStudy(30, true, true);
  // The red item uses up a draw although its colour is fixed at 3, so the 4 drawn for it has no
  // effect. For the plain item the draw of 1 picks the role's second course, whose short name
  // becomes the label.
  EXPECT_EQ(script.draws().size(), 2u);
  EXPECT_EQ(plain->GetColcorIndex(), 1);
  EXPECT_EQ(red->GetColcorIndex(), 3);
  EXPECT_EQ(plain->txtName->text(), Gm().courseElectiveData[1].shortName);
  EXPECT_EQ(red->txtName->text(), "全体+");
  EXPECT_FALSE(plain->goBar->activeSelf());
  for (auto [index, label] : {std::pair{5, "全体-"}, std::pair{6, "时间+"}}) {
    LittleGameButtle* p = Take("Circle", {0, 0, 0}, index, 0);
    p->InitSelfStudy(0, false, false);
    EXPECT_EQ(p->txtName->text(), label);
  }

  // 8 s to the bottom, 16 s with the slow fall; time scale 0 stops both where they are.
  h.RunFor(4);
  // Half of the 8 s fall of 1100 is 550. The tolerance of 6 is about 0.04 s of falling, which
  // allows for whole frames. The slow item has covered 8.1 of its 16 s at the end, about 557.
  EXPECT_NEAR(plain->transform().localPosition().y, -550, 6);
  engine::Time::SetTimeScale(0);
  h.RunFor(5);
  EXPECT_NEAR(plain->transform().localPosition().y, -550, 6);
  engine::Time::SetTimeScale(1);
  h.RunFor(4.1);
  EXPECT_FLOAT_EQ(plain->transform().localPosition().y, -1100);
  EXPECT_NEAR(red->transform().localPosition().y, -1100.0 * 8.1 / 16, 6);
}

TEST_F(MiniGamePiecesTest, HitAnimationByShape) {
  // Shapes 0 to 5 each have an animation. With -1 and 6, just outside, the effect object must stay
  // hidden and no animation may start.
  for (int shape : {0, 3, 5, -1, 6}) {
    LittleGameButtle* piece = Take("WuJiao", {0, 0, 0}, 1, shape);
    piece->Init(false);
    piece->PlaySpine();
    const bool known = shape >= 0 && shape <= 5;
    EXPECT_EQ(piece->spine->activeSelf(), known) << shape;
    auto* skeleton = piece->spine->GetComponent<engine::SkeletonGraphic>();
    const char* names[] = {"hit_triangle", "hit_rhombus", "hit_circle", "hit_square", "hit_hexagon", "hit_star"};
    EXPECT_EQ(skeleton->CurrentAnimation(), known ? names[shape] : "") << shape;
    piece->HideSpine();
    EXPECT_FALSE(piece->spine->activeSelf());
  }
}

TEST_F(MiniGamePiecesTest, RelaysReportWallsAndTargets) {
  // A target crossing a wall and then a box of another tag; a shot whose relay child meets both.
  LittleGameButtle* piece = Take("FangKuan", {0, 0, 0}, 3, 3);
  piece->Init(false);
  GameObject* wall = Box("RightWall", "Wall", {900, 0}, {100, 2000});
  Box("Cloud", "Decor", {-900, 0}, {100, 2000});
  // The crossing tween would otherwise overwrite the positions that moveTo sets.
  piece->tweer->Kill();

  auto moveTo = [&](float x) {
    piece->transform().SetLocalPosition({x, 0, 0});
    h.Step(0.021);
  };
  moveTo(-900);  // another tag: nothing on entry or exit
  moveTo(0);
  EXPECT_TRUE(sent.empty());
  // The wall covers 850 to 950, so the piece touches it here and reports one hit. Moving on to 900
  // stays inside and adds nothing; leaving for 2000 sends the recycle message.
  moveTo(880);
  EXPECT_EQ(sent, (std::vector<std::string>{"hit 3"}));
  moveTo(900);
  moveTo(2000);
  EXPECT_EQ(sent, (std::vector<std::string>{"hit 3", "recycle 3 hidden"}));
  EXPECT_FALSE(piece->gameObject()->activeSelf());

  sent.clear();
  GameObject* shot = h.app().scene().Create("qianBi", area);
  GameObject* tip = Box("Tip", "Untagged", {0, 0}, {20, 20}, shot);
  tip->AddComponent<LittleGameTargetClo>();
  GameObject* target = Box("Target", "Shape", {0, 0}, {50, 50});
  // The first step reports the entry and the second, with nothing moved, reports the stay.
  h.Step(0.021);
  h.Step(0.021);
  // The tip follows its parent from the target to the wall. Entering the wall is reported, while
  // leaving the target sends nothing.
  shot->transform().anchoredPosition = {900, 0};
  h.Step(0.021);
  EXPECT_EQ(sent, (std::vector<std::string>{"enter Shape of qianBi", "stay Shape", "enter Wall of qianBi"}));
  (void)wall;
  (void)target;
}

// The double hand-backs: every way a piece can be returned twice leaves it queued once, and a
// piece on its way back is neither hit nor reported again.
TEST_F(MiniGamePiecesTest, APieceIsHandedBackOnce) {
  GameObject* wall = Box("Wall", "Wall", {600, 0}, {40, 2000});
  const std::string name = "Circle";
  auto queued = [&] { return pool->QueuedCount(name); };
  // The pool's first take makes five copies: four wait in the queue.
  LittleGameButtle* caught = Take(name, {560, 0, 0}, 1, 2);
  caught->Init(false);
  h.Step(0.021);
  ASSERT_EQ(sent, (std::vector<std::string>{"hit 1"}));
  // Counted while the piece is out, so each later return must bring the queue to exactly one more
  // than this, however many times it was asked for.
  const size_t before = queued();

  // Caught while it touches the wall, then it moves out of the wall within its 0.1 s.
  caught->HandBack(*pool);
  EXPECT_TRUE(caught->IsReturning());
  EXPECT_EQ(Tweens(caught->gameObject()), 0) << "the movement stops with the catch";
  // For a piece in play this jump would be a wall exit and send a recycle message, leading to a
  // second return.
  caught->transform().SetLocalPosition({2000, 0, 0});
  h.Step(0.021);
  // The end-of-test sweep and a second catch of the same piece.
  caught->HandBack(*pool);
  pool->PutObject(caught->gameObject(), 0.1f);
  // Runs past the 0.1 s delays, so that all three requested returns have had their chance to queue
  // the piece.
  h.RunFor(0.3);
  EXPECT_EQ(sent, (std::vector<std::string>{"hit 1"})) << "no wall exit from a returning piece";
  EXPECT_EQ(queued(), before + 1);

  // A killed target cannot be hit: a shot over it meets nothing once it is returning.
  sent.clear();
  LittleGameButtle* killed = Take(name, {0, 0, 0}, 2, 2);
  killed->Init(false);
  // Returned before any physics step, so the shot placed over it must find no collider to enter.
  killed->HandBack(*pool);
  GameObject* shot = h.app().scene().Create("qianBi", area);
  Box("Tip", "Untagged", {0, 0}, {20, 20}, shot)->AddComponent<LittleGameTargetClo>();
  h.Step(0.021);
  EXPECT_EQ(sent, std::vector<std::string>{});
  h.RunFor(0.2);
  EXPECT_EQ(queued(), before + 1);

  // A piece that left the wall is hidden by its relay; the receiver's hand-back and a sweep
  // queue it once.
  sent.clear();
  recycled.clear();
  LittleGameButtle* leaving = Take(name, {600, 0, 0}, 3, 2);
  leaving->Init(false);
  leaving->tweer->Kill();
  // This step registers the contact with the wall; without it the jump to 2000 would not count as
  // leaving.
  h.Step(0.021);
  leaving->transform().SetLocalPosition({2000, 0, 0});
  h.Step(0.021);
  ASSERT_EQ(recycled.size(), 1u);
  leaving->HandBack(*pool);
  leaving->HandBack(*pool);
  h.RunFor(0.2);
  EXPECT_EQ(queued(), before + 1);

  // Reused, a piece moves again with one tween and its colliders on.
  LittleGameButtle* again = Take(name, {0, 0, 0}, 1, 2);
  again->Init(false);
  // A second Init without a return in between has to replace the first tween. Two running at once
  // would both drive the position.
  again->Init(true);
  EXPECT_FALSE(again->IsReturning());
  EXPECT_EQ(Tweens(again->gameObject()), 1);
  EXPECT_TRUE(again->gameObject()->GetComponent<engine::Collider2D>()->enabled());
  (void)wall;
}

TEST_F(MiniGamePiecesTest, ADestroyedPieceLeavesNoTween) {
  LittleGameButtle* piece = Take("LiuJiao", {-380, -300, 0}, 6, 4);
  piece->Init(false);
  // The handle is copied first, because the piece cannot be read once it is destroyed.
  engine::TweenHandle tween = piece->tweer;
  ASSERT_TRUE(tween->IsActive());
  h.app().scene().Destroy(piece->gameObject());
  h.Step();
  EXPECT_FALSE(tween->IsActive());
  // This test starts a single tween, so an empty manager shows that it was removed and not merely
  // stopped.
  EXPECT_EQ(engine::TweenManager::Get().size(), 0u);
}

}  // namespace
}  // namespace Veltric::testing
