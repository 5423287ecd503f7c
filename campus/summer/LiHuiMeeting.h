#pragma once

#include <array>
#include <map>

#include "campus/summer/LiHuiData.h"

namespace Veltric {

// One colleague's figures at a meeting, as the table shows them.
struct LiHuiColleague {
  const char* cunKuan;
  const char* openCard;
  const char* etc;
  const char* shouKuan;
  const char* points;
};

// One of the four performance meetings of the bank internship (turns 69 to 72).
struct LiHuiMeetingRow {
  int turn;
  int number;  // 1 to 4, the key of the saved score map
  const char* title;
  const char* bonus;
  std::array<int, 4> factors;  // deposits, credit cards, ETC cards, payment codes
  std::array<LiHuiColleague, 4> colleagues;
};

class LiHuiMeeting {
 public:
  // The meeting held on a turn, or none.
  static const LiHuiMeetingRow* OfTurn(int turn);
  // The meeting's points for these sales; every sum saturates at the 32-bit range.
  static int Points(const LiHuiMeetingRow& meeting, const LiHuiData& sales);
  // Points of the turn's meeting, 0 on a turn without one.
  static int PointsOfTurn(int turn, const LiHuiData& sales);
  // Sum of the four saved meeting scores; missing meetings count 0.
  static int Total(const std::map<int, int>& scores);
  static const std::array<LiHuiMeetingRow, 4>& All();
};

}  // namespace Veltric
