/*
 * Checks the rules behind course selection without a panel: which courses are offered, how
 * timetables are generated, how the three slots accept or refuse a course, and what a commit
 * saves. The fixture replaces the course table with nine small rows, and tests take courses from
 * it by position. The timetable tests need no fixture; they seed the shared random generator so
 * that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "academics/courses/CourseCandidates.h"
#include "academics/courses/CourseCommit.h"
#include "academics/courses/CourseSlots.h"
#include "academics/courses/TimetableGenerator.h"
#include "core/state/DayTaskType.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

// A course row: id, level, prerequisite text, and which colleges (0 to 4) list it as
// compulsory or elective.
CourseElectiveData Course(int id, int level, std::set<int> comp, std::set<int> sele, std::string previous = "") {
  CourseElectiveData c;
  c.ID = id;
  c.CourseName = "课程" + std::to_string(id);
  c.shortName = std::to_string(id);
  c.CourseLevel = level;
  c.PreviousCourse = {previous};
  // The college number is the index into both arrays, in the order em, edu, hum, cs, sci, so
  // college 3 sets the cs flags.
  int* compFlags[] = {&c.comp_em, &c.comp_edu, &c.comp_hum, &c.comp_cs, &c.comp_sci};
  int* seleFlags[] = {&c.sele_em, &c.sele_edu, &c.sele_hum, &c.sele_cs, &c.sele_sci};
  for (int college : comp) *compFlags[college] = 1;
  for (int college : sele) *seleFlags[college] = 1;
  return c;
}

// Drops order and repeats, so a random draw can be compared with a fixed set, and the size of the
// set shows whether a course was drawn twice.
std::set<int> Ids(const std::vector<const CourseElectiveData*>& rows) {
  std::set<int> ids;
  for (const auto* r : rows) ids.insert(r->ID);
  return ids;
}

class CourseSelectionTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Other tests pick rows by position, so a row inserted in the middle would break them: cat[4]
    // is course 11, which requires 1, cat[6] is 13 and cat[7] is 21.
    Gm().courseElectiveData = {
        Course(1, 0, {0}, {1}),  Course(2, 0, {0, 1}, {}), Course(3, 0, {}, {0, 4}), Course(4, 0, {0}, {0}),
        Course(11, 1, {0}, {1}, "1"), Course(12, 1, {1}, {0}), Course(13, 1, {0}, {}, "99"),
        Course(21, 2, {0}, {}), Course(22, 2, {4}, {0}),
    };
  }
};

TEST_F(CourseSelectionTest, CandidatesByTurnAndCollege) {
  // The turn picks the level: 0 and 24 offer level 0, 25 and 47 level 1, 49 and 71 level 2. These
  // lists are shorter than the limits of five and ten, so the draw must return them whole. Course
  // 11 is offered at turn 25 although its prerequisite was not taken.
  struct Case {
    int turn, college;
    std::vector<int> taken;
    std::set<int> compulsory, elective;
  } cases[] = {
      {0, 0, {}, {1, 2, 4}, {3, 4}},      // a course flagged both ways is in both lists
      {24, 1, {}, {2}, {1}},
      {24, 0, {2}, {1, 4}, {3, 4}},       // a course taken before is never offered again
      {25, 0, {}, {11, 13}, {12}},
      {47, 1, {}, {12}, {11}},
      {48, 0, {}, {}, {}},                // turn 48 offers nothing
      {49, 0, {}, {21}, {22}},
      {71, 4, {}, {22}, {}},
      {72, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    RoleInfo role;
    role.CurrentTurn = c.turn;
    role.XueYuanId = c.college;
    for (int id : c.taken) role.allCoursePro.push_back(CoursePro{.CourseId = id});
    const CourseCandidateLists drawn = CourseCandidates::Draw(role, Gm().courseElectiveData);
    EXPECT_EQ(Ids(drawn.compulsory), c.compulsory) << "turn " << c.turn << " college " << c.college;
    EXPECT_EQ(Ids(drawn.elective), c.elective) << "turn " << c.turn << " college " << c.college;
  }
}

TEST_F(CourseSelectionTest, DrawKeepsAtMostFiveAndTen) {
  std::vector<CourseElectiveData> many;
  // 30 rows that are both compulsory and elective for college 2 give either list more than it may
  // hold.
  for (int i = 0; i < 30; ++i) many.push_back(Course(100 + i, 0, {2}, {2}));
  RoleInfo role;
  role.XueYuanId = 2;
  const CourseCandidateLists drawn = CourseCandidates::Draw(role, many);
  EXPECT_EQ(drawn.compulsory.size(), 5u);
  EXPECT_EQ(drawn.elective.size(), 10u);
  EXPECT_EQ(Ids(drawn.elective).size(), 10u);
}

// Copies per course id and whether any two neighbours are the same course.
void ExpectValid(const std::vector<CoursePro>& table, const std::vector<int>& ids, const std::array<int, 3>& copies,
                 const std::string& what) {
  // The count goes by course id, so the three ids must differ; one id in two slots would be
  // counted as the sum of both.
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(std::count_if(table.begin(), table.end(), [&](const CoursePro& c) { return c.CourseId == ids[slot]; }),
              copies[slot])
        << what;
  for (size_t i = 1; i < table.size(); ++i) EXPECT_NE(table[i].CourseId, table[i - 1].CourseId) << what << " at " << i;
}

TEST(TimetableGeneratorTest, FullTimetablesOverManySeeds) {
  const std::vector<CoursePro> courses = {{.CourseId = 7, .CourseColor = 2}, {.CourseId = 8, .CourseColor = 0},
                                          {.CourseId = 9, .CourseColor = 3}};
  for (int size : {TimetableGenerator::kFirstTerm, TimetableGenerator::kSecondTerm}) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
      engine::Random::Seed(seed);
      const std::vector<CoursePro> table = TimetableGenerator::Build(size, courses);
      const std::string what = "size " + std::to_string(size) + " seed " + std::to_string(seed);
      ASSERT_EQ(static_cast<int>(table.size()), size) << what;
      ExpectValid(table, {7, 8, 9}, TimetableGenerator::Copies(size), what);
      // The colour must travel with its course: 7 has 2, 8 has 0 and 9 has 3.
      EXPECT_EQ(table[0].CourseColor, table[0].CourseId == 7 ? 2 : table[0].CourseId == 8 ? 0 : 3) << what;
    }
  }
}

TEST(TimetableGeneratorTest, OneAttemptMayComeBackShortButPlacementIsAlwaysFull) {
  const std::vector<CoursePro> courses = {{.CourseId = 1}, {.CourseId = 2}, {.CourseId = 3}};
  int shortOnes = 0;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    // A single attempt may stop below 21 entries but must still keep neighbours apart. The short
    // ones are counted to prove that the case occurs within these 200 seeds.
    const auto table = TimetableGenerator::Generate(21, courses);
    EXPECT_LE(table.size(), 21u);
    for (size_t i = 1; i < table.size(); ++i) EXPECT_NE(table[i].CourseId, table[i - 1].CourseId);
    shortOnes += table.size() < 21 ? 1 : 0;
  }
  EXPECT_GT(shortOnes, 0);  // why the commit needs retries at all
  for (int size : {18, 21}) ExpectValid(TimetableGenerator::Place(size, courses), {1, 2, 3}, TimetableGenerator::Copies(size), "placed");
}

TEST(TimetableGeneratorTest, OneCourseInTwoSlotsStillEndsWithTheCopies) {
  // No timetable without neighbour repeats exists (15 of 21 are course 5): the generator ends.
  const std::vector<CoursePro> courses = {{.CourseId = 5}, {.CourseId = 5}, {.CourseId = 6}};
  engine::Random::Seed(3);
  // Keeping 15 copies apart would take at least 14 other entries and there are 6, so the checks
  // cover the length and the copies and leave out the neighbour rule.
  const auto table = TimetableGenerator::Build(21, courses);
  ASSERT_EQ(table.size(), 21u);
  EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const CoursePro& c) { return c.CourseId == 5; }), 15);
}

TEST_F(CourseSelectionTest, SlotStateMachine) {
  const auto& cat = Gm().courseElectiveData;
  const CourseElectiveData &c1 = cat[0], &c2 = cat[1], &c3 = cat[2], &c4 = cat[3], &needs1 = cat[4], &unknownPre = cat[6];
  RoleInfo role;
  CourseSlots s;
  using C = CourseSlots::Confirmed;
  EXPECT_EQ(s.Confirm(0, true, c1, role), C::Placed);
  EXPECT_EQ(s.Confirm(2, true, c2, role), C::Placed);  // another compulsory replaces it
  EXPECT_EQ(s.bixiuData, &c2);
  EXPECT_TRUE(s.IsMarked(true, 2));
  EXPECT_FALSE(s.IsMarked(true, 0));
  EXPECT_EQ(s.Confirm(0, false, c3, role), C::Placed);
  EXPECT_EQ(s.Confirm(1, false, c4, role), C::Placed);
  // Course 1 may come back as an elective because course 2 took its compulsory place. Course 4
  // gives up the second slot and its row loses the mark.
  EXPECT_EQ(s.Confirm(5, false, c1, role), C::Placed);  // both filled: the second slot is replaced
  EXPECT_EQ(s.xuanXiu1Data, &c3);
  EXPECT_EQ(s.xuanXiu2Data, &c1);
  EXPECT_EQ(s.xuanXiu2SedIndex, 5);
  EXPECT_FALSE(s.IsMarked(false, 1));
  EXPECT_TRUE(s.Complete());

  // Removing this elective resets its row index to -1, while removing the compulsory course
  // further down keeps the index, so an index alone does not tell whether that slot is filled.
  s.RemoveXuanXiu1();
  EXPECT_EQ(s.xuanXiu1SedIndex, -1);
  EXPECT_EQ(s.Confirm(1, false, c4, role), C::Placed);  // slot 1 is free again: it goes there
  EXPECT_EQ(s.xuanXiu1Data, &c4);

  s.RemoveBiXiu();
  EXPECT_EQ(s.bixiuSedIndex, 2);  // kept until the next confirmation
  EXPECT_FALSE(s.IsMarked(true, 2));
  EXPECT_FALSE(s.Complete());

  // Refusals change nothing.
  const CourseSlots before = s;
  EXPECT_EQ(s.Confirm(3, true, c4, role), C::AlreadyChosen);  // already an elective
  // Course 11 requires course 1, which sits in the second elective slot at this point. Being
  // chosen now does not count as taken; an entry in allCoursePro does, as the end of the test
  // shows.
  EXPECT_EQ(s.Confirm(3, true, needs1, role), C::MissingPrerequisite);
  EXPECT_EQ(s.Confirm(3, true, unknownPre, role), C::MissingPrerequisite);  // prerequisite 99 has no row
  EXPECT_EQ(s.bixiuData, before.bixiuData);
  EXPECT_EQ(s.xuanXiu1Data, before.xuanXiu1Data);
  role.allCoursePro.push_back(CoursePro{.CourseId = 1});
  EXPECT_EQ(s.Confirm(3, true, needs1, role), C::Placed);
}

TEST_F(CourseSelectionTest, CommitSavesCoursesTimetablesDoneEventAndPhase) {
  // Phases 0 and 1 move on to 2, while 2 and 3 stay. A doneEvent of 0 stands for a turn that
  // records none, such as 30.
  struct Case {
    int turn, phase;
    int doneEvent, phaseAfter;
  } cases[] = {{1, 0, 12001, 2}, {25, 1, 12032, 2}, {49, 3, 12034, 3}, {30, 2, 0, 2}};
  const auto& cat = Gm().courseElectiveData;
  for (const Case& c : cases) {
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = c.turn;
      r.GameTypeStaues = c.phase;
      // One course from before, so the commit must append its three and bring the list to four,
      // with course 21 last at index 3.
      r.allCoursePro = {CoursePro{.CourseId = 99}};
    });
    // The store lives through the loop; without this the event recorded for turn 1 would still be
    // in the list at turn 25.
    ToolsUtil::DeleteKey(K::save_keyEventAllDone);
    SetQuests({DayTaskInfo{.taskId = DayTaskType::CouseHard}});
    CourseCommit::Commit(cat[0], cat[2], cat[7]);  // the last one is of level 2

    const RoleInfo r = Role();
    ASSERT_EQ(r.CurrentCourse.size(), 3u);
    EXPECT_EQ(r.CurrentCourse[0].CourseId, 1);
    EXPECT_EQ(r.CurrentCourse[1].CourseId, 3);
    EXPECT_EQ(r.CurrentCourse[2].CourseId, 21);
    // Three different values in the set show that no two courses share a colour.
    std::set<int> colours;
    for (const CoursePro& p : r.CurrentCourse) {
      EXPECT_EQ(p.CourseProgress, 0);
      EXPECT_GE(p.CourseColor, 0);
      EXPECT_LE(p.CourseColor, 3);
      colours.insert(p.CourseColor);
    }
    EXPECT_EQ(colours.size(), 3u);
    ASSERT_EQ(r.allCoursePro.size(), 4u);
    EXPECT_EQ(r.allCoursePro[3].CourseId, 21);
    EXPECT_EQ(r.GameTypeStaues, c.phaseAfter) << "turn " << c.turn;
    EXPECT_EQ(ToolsUtil::LoadData<std::vector<CoursePro>>(K::save_keyCurrentPaiKeS).size(), 18u);
    EXPECT_EQ(ToolsUtil::LoadData<std::vector<CoursePro>>(K::save_keyCurrentPaiKeX).size(), 21u);
    const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {});
    EXPECT_EQ(done, c.doneEvent ? std::vector<int>{c.doneEvent} : std::vector<int>{}) << "turn " << c.turn;
    EXPECT_EQ(QuestProgress(DayTaskType::CouseHard), 1);
  }
}

}  // namespace
}  // namespace Veltric::testing
