/*
 * Turns a turn number into a study year by testing inclusive upper bounds in rising order: 48
 * fails the first test, passes the second and gives 2.
 */
#include "core/state/RoleInfo.h"

namespace Veltric {

int RoleInfo::StudyYearOfTurn(int turn) {
  if (turn <= 24) return 1;
  if (turn <= 48) return 2;
  if (turn <= 72) return 3;
  return 4;
}

}  // namespace Veltric
