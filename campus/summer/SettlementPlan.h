#pragma once

#include <array>
#include <string>
#include <vector>

#include "campus/summer/SummerRecords.h"

namespace Veltric {

struct SettlementGoal {
  bool reached = false;
  std::string text;  // the goal's line, or "????" when missed
};

// What a summer settlement shows and grants, before illness scaling and any video doubling.
// Every goal adds the same amount to each of the five study attributes.
struct SettlementPlan {
  std::array<SettlementGoal, 4> goals;
  int coins = 0;
  int shuchong = 0;
  int attribute = 0;
  int itemId = 0;
  int score = 0;
  std::string grade;  // "C" to "SSS", or empty
  std::string title;
};

// The goals, grades and titles of the three summer settlements.
class SettlementPlans {
 public:
  static constexpr const char* kMissed = "????";

  // The restaurant job, graded by its total score after the last business round.
  static SettlementPlan Restaurant(const HuoGuoDianData& shop, const std::vector<int>& done);
  // The survival trip, graded by its goal points.
  static SettlementPlan Trip(const SummerLVData& trip, const std::vector<int>& done, const std::vector<int>& switches);
  // The bank internship, graded by the sum of its four meeting scores.
  static SettlementPlan Internship(const ShiXiData& job, const std::vector<int>& done,
                                   const std::vector<int>& operations, int meetingTotal);

  static std::string RestaurantGrade(int zongFen);
  static std::string TripGrade(int score);
  static std::string InternshipGrade(int score);
};

}  // namespace Veltric
