#pragma once

namespace Veltric {

// How the town's screens hand back to the turn flow once they have saved and closed.
class CampusReturn {
 public:
  // The activity's usual end: a phase other than free time moves on to before-dorm, the role
  // is saved, then the hub runs its phase dispatcher (EventCheck).
  static void ToTurn();
  // A shop or the bank in town: back to the city map, or in a vacation turn to the turn flow.
  static void ToMapOrTurn();
};

}  // namespace Veltric
