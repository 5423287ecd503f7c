#pragma once

#include <vector>

namespace Veltric {

// The phone messages characters send unprompted once a turn, before the free time, and the
// mother's pocket money on its fixed turns. Writes the histories and the unread list.
class PassiveMessages {
 public:
  // Generates this turn's messages; returns the characters written to (the new unread list).
  static std::vector<int> Generate();
};

}  // namespace Veltric
