/*
 * Decides which catalogue courses a role can be offered and whether it may take one. Eligible
 * filters the catalogue by year level, courses already taken and college flags, and Draw cuts each
 * resulting list to a random handful. The lists hold pointers to the catalogue's own rows, so the
 * catalogue must outlive them and must not be reallocated meanwhile. ShuffledPositions is shared:
 * CourseCommit uses it to pick colours.
 */
#include "academics/courses/CourseCandidates.h"

#include <algorithm>
#include <numeric>

#include "core/rules/ToolsUtil.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Numbers.h"

namespace Veltric {

int CourseCandidates::YearLevel(int turn) {
  if (turn <= 24) return 0;
  if (turn <= 47) return 1;
  if (turn >= 49 && turn <= 71) return 2;
  // Turn 48 fails all three tests and lands here, as does 72 or later; Eligible then returns two
  // empty lists.
  return kNoLevel;
}

bool CourseCandidates::IsCompulsory(const CourseElectiveData& course, int college) {
  switch (college) {
    case 0: return course.comp_em == 1;
    case 1: return course.comp_edu == 1;
    case 2: return course.comp_hum == 1;
    case 3: return course.comp_cs == 1;
    case 4: return course.comp_sci == 1;
    // A college outside 0 to 4 has no compulsory courses, so its list stays empty; IsElective
    // follows the same rule.
    default: return false;
  }
}

bool CourseCandidates::IsElective(const CourseElectiveData& course, int college) {
  switch (college) {
    case 0: return course.sele_em == 1;
    case 1: return course.sele_edu == 1;
    case 2: return course.sele_hum == 1;
    case 3: return course.sele_cs == 1;
    case 4: return course.sele_sci == 1;
    default: return false;
  }
}

bool CourseCandidates::HasTaken(const RoleInfo& role, int courseId) {
  return std::any_of(role.allCoursePro.begin(), role.allCoursePro.end(),
                     [courseId](const CoursePro& c) { return c.CourseId == courseId; });
}

CourseCandidateLists CourseCandidates::Eligible(const RoleInfo& role, const std::vector<CourseElectiveData>& catalogue) {
  CourseCandidateLists lists;
  const int level = YearLevel(role.CurrentTurn);
  if (level == kNoLevel) return lists;
  for (const CourseElectiveData& course : catalogue) {
    if (course.CourseLevel != level || HasTaken(role, course.ID)) continue;
    if (IsCompulsory(course, role.XueYuanId)) lists.compulsory.push_back(&course);
    // The two tests are independent: a course flagged both ways for a college enters both lists,
    // and CourseSlots::Confirm later refuses it in a second slot.
    if (IsElective(course, role.XueYuanId)) lists.elective.push_back(&course);
  }
  return lists;
}

std::vector<int> CourseCandidates::ShuffledPositions(int n) {
  std::vector<std::pair<engine::Uuid, int>> keyed;
  for (int i = 0; i < n; ++i) keyed.emplace_back(engine::Random::NewId(), i);
  // Sorting by the random ids shuffles the positions paired with them; the low half decides only
  // when the high halves are equal.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first.high != b.first.high ? a.first.high < b.first.high : a.first.low < b.first.low;
  });
  std::vector<int> order;
  for (const auto& [key, position] : keyed) order.push_back(position);
  return order;
}

namespace {

// Picks up to count rows in random order without repeats: of 7 rows and a count of 5, the first 5
// shuffled positions are used; of 3 rows, all 3 are returned.
std::vector<const CourseElectiveData*> Take(const std::vector<const CourseElectiveData*>& rows, int count) {
  std::vector<const CourseElectiveData*> taken;
  for (int position : CourseCandidates::ShuffledPositions(static_cast<int>(rows.size()))) {
    if (static_cast<int>(taken.size()) == count) break;
    taken.push_back(rows[position]);
  }
  return taken;
}

}  // namespace

CourseCandidateLists CourseCandidates::Draw(const RoleInfo& role, const std::vector<CourseElectiveData>& catalogue) {
  CourseCandidateLists eligible = Eligible(role, catalogue);
  return {Take(eligible.compulsory, kCompulsoryRows), Take(eligible.elective, kElectiveRows)};
}

bool CourseCandidates::PrerequisitesHeld(const CourseElectiveData& course, const RoleInfo& role) {
  // An empty first element also means that there are no prerequisites, whatever follows it.
  if (course.PreviousCourse.empty() || course.PreviousCourse.front().empty()) return true;
  for (const std::string& element : course.PreviousCourse) {
    std::optional<int> id = engine::text::ParseInt(element);
    if (!id || !ToolsUtil::GetCourseDataById(*id)) {
      engine::Log::Error("course ", course.ID, ": prerequisite '", element, "' is no course of the catalogue");
      return false;
    }
    if (!HasTaken(role, *id)) return false;
  }
  return true;
}

}  // namespace Veltric
