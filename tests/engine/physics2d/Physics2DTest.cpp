/*
 * Checks which enter, stay and exit calls two overlapping colliders receive, including when a
 * callback hides or destroys one of them in the middle of a step. Piece puts a collider and a
 * Recorder on a new object, FixedStep advances the engine, and the tests compare the recorded
 * entries with the expected order. A Recorder can also run a reaction inside the callback, which
 * is how the tests change the scene during delivery. The last test runs a table of placements to
 * check the overlap geometry itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Collider2D;
using engine::GameObject;

// Records what its object is told, as "enter:Wall"; an optional reaction runs inside the call.
struct Recorder : engine::Component, engine::ITriggerHandler {
  // Outlives the recorder, so a test can read what a destroyed object was told.
  std::shared_ptr<std::vector<std::string>> told = std::make_shared<std::vector<std::string>>();
  // A shorthand for the shared list. It must stay declared after told, because members are
  // initialized in declaration order and this one dereferences told.
  std::vector<std::string>& log = *told;
  std::function<void(const std::string&, Collider2D&)> react;

  // The entry is written before the reaction runs, so a call is on record even when its reaction
  // hides or destroys an object.
  void Note(const char* kind, Collider2D& other) {
    log.push_back(std::string(kind) + ":" + other.gameObject()->tag());
    if (react) react(kind, other);
  }
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;

  // The boxes made here behave as 100 units wide around their position: two of them 50 apart
  // overlap, two of them 100 apart only touch.
  Recorder* Piece(const std::string& tag, engine::Vec2 at, bool circle = false) {
    GameObject* go = h.app().scene().Create(tag);
    go->SetTag(tag);
    go->transform().anchoredPosition = at;
    if (circle)
      go->AddComponent<engine::CircleCollider2D>();
    else
      go->AddComponent<engine::BoxCollider2D>();
    return go->AddComponent<Recorder>();
  }
  // One call makes one physics step: the first test gets one enter and two stays out of three
  // calls.
  void FixedStep() { h.Step(0.02); }
};

TEST_F(Physics2DTest, EnterFiresOnceThenStayThenExitWhenApart) {
  Recorder* piece = Piece("Shape", {0, 0});
  Recorder* wall = Piece("Wall", {50, 0});
  for (int i = 0; i < 3; ++i) FixedStep();
  EXPECT_EQ(piece->log, (std::vector<std::string>{"enter:Wall", "stay:Wall", "stay:Wall"}));
  EXPECT_EQ(wall->log, (std::vector<std::string>{"enter:Shape", "stay:Shape", "stay:Shape"}));
  // The centres are now 250 apart, far more than the 100 at which two boxes lose contact.
  piece->transform().anchoredPosition = {-200, 0};
  // The second step shows that the exit is not repeated while the two stay apart.
  FixedStep();
  FixedStep();
  EXPECT_EQ(piece->Count("exit:Wall"), 1);
  EXPECT_EQ(piece->Count("enter:Wall"), 1);
  EXPECT_EQ(h.app().Service<engine::Physics2D>().contactCount(), 0u);
}

TEST_F(Physics2DTest, DeactivatedInsideACallbackEndsTheContactForItsPartner) {
  Recorder* piece = Piece("Shape", {0, 0});
  Recorder* wall = Piece("Wall", {50, 0});
  // The zone overlaps the piece but not the wall, which is exactly 100 away, so each of the two
  // has the piece as its only partner.
  Recorder* zone = Piece("Zone", {-50, 0});
  // Leaving the wall, the piece hides itself at once, as a pooled piece does.
  piece->react = [&](const std::string& kind, Collider2D& other) {
    if (kind == "exit" && other.gameObject()->tag() == "Wall") piece->gameObject()->SetActive(false);
  };
  FixedStep();
  EXPECT_EQ(zone->Count("enter:Shape"), 1);
  wall->transform().anchoredPosition = {500, 0};
  FixedStep();
  FixedStep();
  FixedStep();
  // No stay appears in between: the piece was already hidden when the zone's contact had its turn,
  // so the zone gets an exit instead.
  EXPECT_EQ(zone->log, (std::vector<std::string>{"enter:Shape", "exit:Shape"}));
  EXPECT_EQ(wall->log, (std::vector<std::string>{"enter:Shape", "exit:Shape"}));
  // Nothing reaches the hidden piece after it hid itself.
  EXPECT_EQ(piece->log, (std::vector<std::string>{"enter:Wall", "enter:Zone", "exit:Wall"}));

  // Shown again in place: a fresh contact.
  piece->gameObject()->SetActive(true);
  FixedStep();
  EXPECT_EQ(zone->Count("enter:Shape"), 2);
}

TEST_F(Physics2DTest, HiddenBeforeItsTurnInTheSameStepIsNeverHalfTold) {
  Recorder* piece = Piece("Shape", {0, 0});
  Recorder* wall = Piece("Wall", {50, 0});
  // Hides the piece on its very first call, which is the enter for the wall.
  piece->react = [&](const std::string&, Collider2D&) { piece->gameObject()->SetActive(false); };
  FixedStep();
  FixedStep();
  // The wall's turn came after the piece hid: no enter, so no exit either.
  EXPECT_TRUE(wall->log.empty());
  EXPECT_EQ(piece->log, (std::vector<std::string>{"enter:Wall"}));
}

TEST_F(Physics2DTest, NoCallbackReachesADestroyedObject) {
  Recorder* shot = Piece("Shot", {0, 0}, true);
  Recorder* target = Piece("Shape", {40, 0});
  Recorder* other = Piece("Shape", {-40, 0});
  // Turns false once the target is gone, which shows that Destroy really took effect and the logs
  // are not empty for some other reason.
  engine::Ref<Recorder> targetRef(target);
  // Copies of the shared pointers keep both logs readable after their recorders are destroyed.
  auto targetTold = target->told, otherTold = other->told;
  shot->react = [&](const std::string& kind, Collider2D& hit) {
    // Limited to enter, because the exits that follow concern objects already destroyed.
    if (kind == "enter") h.app().scene().Destroy(hit.gameObject());
  };
  FixedStep();
  // Both targets were hit in one step; each was destroyed before its own turn came.
  EXPECT_EQ(shot->Count("enter:Shape"), 2);
  // The two targets are 80 apart and so overlap each other as well; the empty logs show that this
  // contact was not reported either.
  EXPECT_TRUE(targetTold->empty());
  EXPECT_TRUE(otherTold->empty());
  FixedStep();
  FixedStep();
  EXPECT_FALSE(targetRef);
  EXPECT_EQ(shot->Count("exit:Shape"), 2);  // the survivor hears of both exits
  EXPECT_EQ(shot->Count("stay:Shape"), 0);
}

TEST_F(Physics2DTest, DestroyedBetweenStepsGivesThePartnerItsExit) {
  Recorder* piece = Piece("Shape", {0, 0});
  Recorder* wall = Piece("Wall", {50, 0});
  FixedStep();
  h.app().scene().Destroy(piece->gameObject());
  h.Step(0.001);  // end of frame removes it before the next fixed step
  EXPECT_EQ(wall->Count("exit:Shape"), 1);
  // The exit was already delivered when the object was removed, so this step must not add a second
  // one.
  FixedStep();
  EXPECT_EQ(wall->Count("exit:Shape"), 1);
}

TEST_F(Physics2DTest, ShapesFollowRectScaleAndOffset) {
  struct Case {
    const char* name;
    // Receives a at the origin and b on the same spot, and moves or alters them before the first
    // step sees either.
    std::function<void(GameObject*, GameObject*)> place;
    bool touching;
  };
  const Case cases[] = {
      {"boxes apart", [](GameObject*, GameObject* b) { b->transform().anchoredPosition = {150, 0}; }, false},
      {"scaled box reaches", [](GameObject* a, GameObject* b) {
         b->transform().anchoredPosition = {150, 0};
         // Half of 100 x 2.2 is 110, so a reaches x = 110 and passes b's left edge at 150 - 50 =
         // 100.
         a->transform().localScale = {2.2f, 1, 1};
       }, true},
      {"offset moves it", [](GameObject* a, GameObject* b) {
         b->transform().anchoredPosition = {150, 0};
         // The offset shifts a's right edge from 50 to 110, again past b's left edge at 100.
         a->GetComponent<engine::BoxCollider2D>()->offset = {60, 0};
       }, true},
      {"only touching", [](GameObject*, GameObject* b) { b->transform().anchoredPosition = {100, 0}; }, false},
      {"circle near corner", [](GameObject* a, GameObject* b) {
         // The box has to be switched off: it reaches (50, 50), so it would overlap b's corner at
         // (40, 40) and hide the circle's result.
         a->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
         auto* c = a->AddComponent<engine::CircleCollider2D>();
         c->radius = 50;
         b->transform().anchoredPosition = {90, 90};  // corner at (40, 40): 56.6 away
       }, false},
      {"circle on edge", [](GameObject* a, GameObject* b) {
         a->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
         a->AddComponent<engine::CircleCollider2D>()->radius = 50;
         // The left edge of b is at 95 - 50 = 45, inside the radius of 50.
         b->transform().anchoredPosition = {95, 0};
       }, true},
      {"body not simulated", [](GameObject* a, GameObject*) { a->AddComponent<engine::Rigidbody2D>()->simulated = false; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder* a = Piece("A", {0, 0});
    Recorder* b = Piece("B", {0, 0});
    c.place(a->gameObject(), b->gameObject());
    FixedStep();
    EXPECT_EQ(a->Count("enter:B"), c.touching ? 1 : 0);
    // Both pieces go and a short frame removes them, so that the next case starts without leftover
    // colliders at the origin.
    h.app().scene().Destroy(a->gameObject());
    h.app().scene().Destroy(b->gameObject());
    h.Step(0.001);
  }
}

}  // namespace
