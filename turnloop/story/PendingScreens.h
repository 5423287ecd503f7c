#pragma once

#include <functional>
#include <string>

namespace Veltric {

// The screens the story and the hub ask for (activities, the lesson result, the meal result, the
// ending screen, the date talk). Each opens the real screen; where one cannot open (nobody
// registered it, or it refuses), a line is logged and the run goes on as the screen's end would
// make it, so no phase waits on a screen that never opens.
class PendingScreens {
 public:
  // An activity of a system type: the screen registered for it opens; for a type without one
  // (or one that fails to open), the dialogue that launched it is closed (type 11 had only
  // hidden it), the hub's bottom menu comes back and the play queue goes on.
  static void Activity(int systemType, const std::string& layoutPath);
  // The lesson result with the parked result; a parked result that names no lesson is used up
  // and the lesson loop goes on.
  static void ClassEnd();
  // The meal result of a take-away dish; the delivery talk's end goes on by itself.
  static void FoodEnd(int dishId);
  // The ending screen with a forced ending; the play queue goes on.
  static void GameEnd(int eventId);
  // A screen the hub opens from its buttons and menu: the registered one, else a log line;
  // nothing follows from it.
  static void Screen(const std::string& layoutPath);
  // The date talk of the agreed date; without one it can show, its ending action runs at once.
  static void DateTalk(const std::function<void()>& action);

 private:
  static void NotBuilt(const std::string& layoutPath, const std::string& what);
  static void ContinueQueue();
};

}  // namespace Veltric
