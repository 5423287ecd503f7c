#pragma once

namespace Veltric {

// The kind of a turn, which picks the story tables, the action points and the new-turn phase.
struct TurnKind {
  static bool IsSummerTurn(int turn);
  static bool IsWinterTurn(int turn);
  static bool IsTermTurn(int turn) { return !IsSummerTurn(turn) && !IsWinterTurn(turn); }
  // One of the three summer flags of the slot in play is set (absent flags count as false).
  static bool SummerActivityRuns();
};

}  // namespace Veltric
