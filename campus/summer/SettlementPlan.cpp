/*
 * Turns a summer activity's saved record and its lists of ids into the goals, rewards, grade and
 * title of a settlement. Each of the three builders passes its goals through Mark, which adds a
 * reached goal's reward to the running plan, and then grades the total. For the trip that order
 * matters, because its grade reads the points the goals have just added. Nothing here loads or
 * saves: the results depend on the arguments alone.
 */
#include "campus/summer/SettlementPlan.h"

#include <algorithm>

namespace Veltric {

namespace {

struct Reward {
  const char* text;
  int coins;
  int shuchong;
  int attribute;
  int itemId;  // 0: none; otherwise it replaces the item so far
  int score;
};

bool Has(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// A null reward means the goal was missed and adds nothing. The order of calls matters for the
// item, since a later one replaces an earlier one: a restaurant score above 400000 swaps item 68
// for 73.
void Mark(SettlementPlan& plan, size_t goal, const Reward* reward) {
  if (!reward) {
    plan.goals[goal] = {false, SettlementPlans::kMissed};
    return;
  }
  plan.goals[goal] = {true, reward->text};
  plan.coins += reward->coins;
  plan.shuchong += reward->shuchong;
  plan.attribute += reward->attribute;
  if (reward->itemId > 0) plan.itemId = reward->itemId;
  plan.score += reward->score;
}

// Upper bounds (inclusive) of the grades from "C" up; above the last bound the grade is "SSS".
std::string GradeByBounds(int value, const std::array<int, 5>& bounds) {
  static const char* kGrades[] = {"C", "B", "A", "S", "SS", "SSS"};
  if (value < 0) return "";
  // The first bound not below the value decides, so the bounds must ascend: a restaurant score of
  // 100000 is "C", 100001 is "B", and 1000001 passes every bound.
  for (size_t i = 0; i < bounds.size(); ++i)
    if (value <= bounds[i]) return kGrades[i];
  return kGrades[5];
}

}  // namespace

std::string SettlementPlans::RestaurantGrade(int zongFen) {
  return GradeByBounds(zongFen, {100000, 200000, 300000, 400000, 1000000});
}

std::string SettlementPlans::TripGrade(int score) {
  static const char* kGrades[] = {"", "C", "B", "A", "S", "SS", "SSS"};
  // Zero points and values outside 0 to 6 give no grade. The best trip earns 3 for the escape and
  // 1 for each other goal, which is 6.
  return score >= 0 && score <= 6 ? kGrades[score] : "";
}

std::string SettlementPlans::InternshipGrade(int score) { return GradeByBounds(score, {300, 400, 500, 600, 700}); }

SettlementPlan SettlementPlans::Restaurant(const HuoGuoDianData& shop, const std::vector<int>& done) {
  static const Reward kFinished{"完成火锅店事件", 1600, 80, 25, 68, 0};
  static const Reward kRatedS{"评价达到S", 400, 60, 15, 73, 0};
  static const Reward kSecret{"发现刘老板的秘密", 200, 20, 10, 0, 0};
  static const Reward kRecipe{"获得“翡翠珍珠白玉汤”菜谱", 200, 0, 5, 0, 0};
  SettlementPlan plan;
  Mark(plan, 0, &kFinished);
  Mark(plan, 1, shop.ZongFen > 400000 ? &kRatedS : nullptr);
  Mark(plan, 2, Has(done, 31014) ? &kSecret : nullptr);
  Mark(plan, 3, Has(done, 31024) ? &kRecipe : nullptr);
  plan.grade = RestaurantGrade(shop.ZongFen);
  // The score outranks the secret, so 1500001 or more takes the first title even when the secret
  // was found.
  plan.title = shop.ZongFen >= 1500001 ? "大展宏图" : plan.goals[2].reached ? "真相大白" : "初试身手";
  return plan;
}

SettlementPlan SettlementPlans::Trip(const SummerLVData& trip, const std::vector<int>& done,
                                     const std::vector<int>& switches) {
  static const Reward kBarely{"逃出生天", 400, 20, 10, 0, 1};
  static const Reward kEscaped{"逃出生天", 1600, 80, 25, 0, 2};
  static const Reward kBest{"逃出生天", 1600, 80, 25, 0, 3};
  static const Reward kDug{"向前挖掘了50米", 400, 20, 0, 75, 1};
  static const Reward kSupplied{"食物、清水和药品一直保持充足", 200, 20, 10, 0, 1};
  static const Reward kRelic{"找到“貔貅明器”", 800, 60, 10, 0, 1};
  SettlementPlan plan;
  // The first match wins: with 31039 and 31069 both done, the escape pays 1 point, not 3.
  const Reward* escape = Has(done, 31039) ? &kBarely : Has(done, 33011) ? &kEscaped : Has(done, 31069) ? &kBest : nullptr;
  Mark(plan, 0, escape);
  Mark(plan, 1, trip.Distances >= 50 ? &kDug : nullptr);
  Mark(plan, 2, !trip.isNoAttr ? &kSupplied : nullptr);
  Mark(plan, 3, Has(switches, 31069) ? &kRelic : nullptr);
  plan.grade = TripGrade(plan.score);
  plan.title = "逃出生天";
  return plan;
}

SettlementPlan SettlementPlans::Internship(const ShiXiData& job, const std::vector<int>& done,
                                           const std::vector<int>& operations, int meetingTotal) {
  static const Reward kFinished{"完成在锦官银行的实习", 600, 40, 20, 84, 0};
  static const Reward kBeatZhou{"总业绩超过周小末", 1000, 20, 10, 0, 0};
  static const Reward kTrade{"完成贸易公司事件", 400, 20, 5, 0, 0};
  static const Reward kAreas{"完成所有区域的业绩", 1000, 80, 20, 0, 0};
  SettlementPlan plan;
  // This job's rewards carry 0 points, so the grade rests on the meeting total alone.
  plan.score = meetingTotal;
  const bool allAreas = std::min({job.ShiMin, job.XinShi, job.DaXue, job.LaoCheng, job.GaoXin}) >= 100;
  Mark(plan, 0, &kFinished);
  Mark(plan, 1, Has(operations, 33019) || meetingTotal >= 524 ? &kBeatZhou : nullptr);
  Mark(plan, 2, Has(done, 31106) ? &kTrade : nullptr);
  Mark(plan, 3, allAreas ? &kAreas : nullptr);
  plan.grade = InternshipGrade(plan.score);
  plan.title = "职场人生";
  return plan;
}

}  // namespace Veltric
