/*
 * Lays out a term as a sequence of course entries in which neighbours should differ. Build first
 * tries random timetables from Generate and accepts one only if it reaches the full size; if every
 * attempt falls short, Place builds one by a fixed rule. Both take their number of entries per
 * course from Copies, where the first course, the compulsory one in CourseCommit, gets the most.
 */
#include "academics/courses/TimetableGenerator.h"

#include "engine/base/Log.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

// A pool entry remembers its slot: the copies are counted per slot.
struct PoolEntry {
  int slot = 0;
  CoursePro course;
};

}  // namespace

// The counts add up to 21 for a size of 19 or more and to 18 below that.
std::array<int, 3> TimetableGenerator::Copies(int size) {
  if (size >= 19) return {9, 6, 6};
  return {8, 5, 5};
}

std::vector<CoursePro> TimetableGenerator::Generate(int size, const std::vector<CoursePro>& courses) {
  const std::array<int, 3> copies = Copies(size);
  std::vector<PoolEntry> shuffled;
  for (int slot = 0; slot < 3 && slot < static_cast<int>(courses.size()); ++slot) {
    for (int c = 0; c < copies[slot]; ++c) {
      const PoolEntry entry{slot, courses[slot]};
      const int at = engine::Random::Range(0, static_cast<int>(shuffled.size()));
      shuffled.insert(shuffled.begin() + at, entry);
    }
  }

  std::vector<CoursePro> timetable;
  std::array<int, 3> placed{};
  // A rejected draw still uses up one of kDraws. That ends the loop when only copies of the last
  // placed course remain, and the result is then too short.
  for (int draw = 0; draw < kDraws && static_cast<int>(timetable.size()) < size && !shuffled.empty(); ++draw) {
    const int pick = engine::Random::Range(0, static_cast<int>(shuffled.size()));
    const PoolEntry& entry = shuffled[pick];
    if (placed[entry.slot] >= copies[entry.slot]) continue;
    if (!timetable.empty() && timetable.back().CourseId == entry.course.CourseId) continue;
    timetable.push_back(entry.course);
    // entry refers into the pool, so it must not be used after the erase below.
    ++placed[entry.slot];
    shuffled.erase(shuffled.begin() + pick);
  }
  return timetable;
}

// Greedy and without randomness; size only selects the copy counts, and all copies are placed.
std::vector<CoursePro> TimetableGenerator::Place(int size, const std::vector<CoursePro>& courses) {
  const std::array<int, 3> copies = Copies(size);
  std::array<int, 3> left{};
  for (int slot = 0; slot < 3 && slot < static_cast<int>(courses.size()); ++slot) left[slot] = copies[slot];

  // Copies left per course id: two slots may hold the same course.
  auto leftOfCourse = [&](int slot) {
    int sum = 0;
    for (int other = 0; other < 3; ++other)
      if (left[other] > 0 && courses[other].CourseId == courses[slot].CourseId) sum += left[other];
    return sum;
  };

  std::vector<CoursePro> timetable;
  while (true) {
    int best = -1;
    bool bestDiffers = false;
    for (int slot = 0; slot < 3; ++slot) {
      if (left[slot] == 0) continue;
      const bool differs = timetable.empty() || timetable.back().CourseId != courses[slot].CourseId;
      // A course different from the last one wins first, then the one with more copies left; ties
      // keep the lower slot. With three different courses and 8, 5 and 5 copies, it starts with
      // slots 0, 1, 0. A repeat is taken only when nothing else is left.
      if (best < 0 || (differs && !bestDiffers) ||
          (differs == bestDiffers && leftOfCourse(slot) > leftOfCourse(best))) {
        best = slot;
        bestDiffers = differs;
      }
    }
    if (best < 0) break;
    timetable.push_back(courses[best]);
    --left[best];
  }
  return timetable;
}

std::vector<CoursePro> TimetableGenerator::Build(int size, const std::vector<CoursePro>& courses) {
  if (courses.size() < 3) {
    engine::Log::Error("timetable: ", courses.size(), " current courses, three needed");
    return {};
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::vector<CoursePro> timetable = Generate(size, courses);
    if (static_cast<int>(timetable.size()) == size) return timetable;
  }
  engine::Log::Warn("timetable: no random timetable of ", size, " after ", kAttempts, " attempts; placing instead");
  return Place(size, courses);
}

}  // namespace Veltric
