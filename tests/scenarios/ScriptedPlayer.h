#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"

namespace Veltric::testing {

// Plays a started game through its screens as a patient player would: it looks at the screens
// open from the top down and, for the first one it knows, does what that screen asks (the first
// option of a choice, a fixed plan in free time, lessons attended, mini-games played by input).
// Everything goes through taps, drags and keys on the real widgets.
class ScriptedPlayer {
 public:
  ScriptedPlayer(engine::testing::Harness& h, engine::testing::UiDriver& ui);

  // Plays until done() holds. False when the game stops moving (no known screen on top, or no
  // change for a long stretch of game time) or the budget of game seconds runs out; why() says
  // which screens were open.
  bool PlayUntil(const std::function<bool()>& done, double budgetSeconds);
  const std::string& why() const { return why_; }

  // Called with the screen about to be played, before each look at it (a test takes its
  // pictures there).
  std::function<void(const std::string& screen)> beforeEach;

  // What the run went through, for the test's checks and the benchmark's figures.
  struct Counts {
    int taps = 0, choices = 0, lessons = 0, miniGames = 0, exams = 0, turnsEnded = 0;
  };
  const Counts& counts() const { return counts_; }
  // The screens seen on top, in order of first sight.
  const std::vector<std::string>& seen() const { return seen_; }

  // The active screens, top first, as "Layer/Name".
  std::vector<std::string> OpenScreens() const;

 private:
  struct Rule {
    std::string screen;                     // "Common/PanelTalk"
    std::function<bool()> play;             // true when it did something
  };
  void AddRules();
  bool PlayRoleCreate();
  bool PlayTalk();
  bool PlayHub();
  bool PlayCourses();
  bool PlayExam();
  bool PlaySelfStudy();
  bool PlayProposal();
  bool PlayLibrary();
  bool PlayStudyRoom();
  bool Active(const std::string& screen, const std::string& name) const { return Named(screen, name) != nullptr; }
  bool PlayOnce();
  // Taps the first usable widget of that name under the screen ("Common/PanelTalk", "Bg").
  bool Tap(const std::string& screen, const std::string& name);
  bool TapFirst(const std::string& screen, const std::vector<std::string>& names);
  engine::GameObject* Named(const std::string& screen, const std::string& name) const;
  bool TapObject(engine::GameObject* target);
  // The first active widget of that name at or under `under` (an interactable one, for controls).
  static engine::GameObject* FindUsable(engine::GameObject* under, const std::string& name);
  std::string StuckReport(const std::string& screen) const;
  int TurnNow() const;
  // Waits (in real time) for the answers of the requests in flight, so they reach the game at the
  // same point of its own time in every run, however fast the server is.
  void AwaitAnswers();  // the turn of the role in play (slot 1), 0 before there is one

  engine::testing::Harness& h_;
  engine::testing::UiDriver& ui_;
  std::vector<Rule> rules_;
  Counts counts_;
  std::vector<std::string> seen_;
  std::string why_;
  bool unknownOnTop_ = false;  // a screen with no rule is on top: the run cannot go on
  std::vector<std::string> recent_;  // the last taps, for the report of a run that went round in circles
  bool firing_ = false;  // the exam's fire button held down
  int sweeps_ = 0;
  int compulsoryTried_ = 0, electiveTried_ = 0;  // the course rows tried so far
  int proposalCard_ = 0;  // the next card the thesis proposal tries
  engine::GameObject* top_ = nullptr;  // the screen played last, and the actions taken on it
  int actionsOnTop_ = 0;
  int waits_ = 0;  // steps spent waiting for the screen on top
  bool inStudyRoom_ = false;          // on the study room's writing page
  std::set<std::string> triedSlots_;  // its paragraph slots tried in this visit
  int planTurn_ = 0, planTaps_ = 0;  // free-time actions taken in this turn
  int studyTurn_ = -1;                // the last turn the study room was visited
};

}  // namespace Veltric::testing
