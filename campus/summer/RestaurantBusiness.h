#pragma once

#include "campus/summer/SummerRecords.h"

namespace Veltric {

// What one business round of the summer restaurant did, for the end-of-turn report.
struct RestaurantRoundReport {
  int income = 0;
  int waiterPay = 0;
  int chefPay = 0;
  float rating = 0.0f;  // the rating after the round
  int renJun = 0;       // the average spend after the round
};

// One business round of the restaurant job: income, wages, rating, average spend and total score.
// The end-of-turn settlement runs it on turns 21 to 23, the restaurant result once more.
class RestaurantBusiness {
 public:
  // Steps the record in place; every sum saturates at the 32-bit range.
  static RestaurantRoundReport Advance(HuoGuoDianData& shop);
  // Loads the saved record (all zeros when absent), steps it and saves it.
  static RestaurantRoundReport Run();
};

}  // namespace Veltric
