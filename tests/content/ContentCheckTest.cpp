/*
 * Runs ContentCheck over the shipped tables and expects no defect, then shows that the check can
 * find one: each BrokenCase appends a single bad row to a table's text and expects a defect at
 * that row. The fixture's Check() hands one text source to both the loader and ContentCheck, so
 * the parsed rows and the line numbers come from the same text. Pictures, sounds and skeletons are
 * looked up directly in the source tree. The last test gives FindPhaseGaps a hand-made table and
 * needs no loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/tables/TableLoader.h"
#include "engine/assets/AssetStore.h"
#include "tests/content/ContentCheck.h"
#include "tests/core/GameHarness.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(UNIVERSITY_SOURCE_DIR) / "assets";

// Tries the path with each extension in turn, so "MainBg/bg_gate" is first looked for as
// assets/MainBg/bg_gate.png. A folder of that name does not count.
bool AssetExists(const std::string& path) {
  for (const char* extension : {".png", ".wav", ".ogg", ".json"})
    if (fs::is_regular_file(kAssets / (path + extension))) return true;
  return false;
}

// An empty list stands alike for a missing file, broken JSON and a skeleton without named
// animations.
std::vector<std::string> SkeletonAnimations(const std::string& path) {
  std::ifstream in(kAssets / (path + ".json"));
  if (!in) return {};
  // The last argument turns parse exceptions off: broken JSON gives a discarded value, which is
  // not an object, so the condition below fails and the list stays empty.
  const nlohmann::json skeleton = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  // contains() has to come before the lookup, because operator[] on a const json must not be given
  // a missing key.
  if (skeleton.is_object() && skeleton.contains("animations") && skeleton["animations"].is_array())
    for (const nlohmann::json& animation : skeleton["animations"])
      if (animation.is_object() && animation.contains("name") && animation["name"].is_string())
        names.push_back(animation["name"]);
  return names;
}

// The shipped tables, some of them with rows added, loaded and checked.
class ContentCheckTest : public ::testing::Test {
 protected:
  // addedRows maps a table path to the text put after its last row; the files on disk are not
  // touched. The load fills GameManager, whose lists ContentCheck then reads, so it has to come
  // before the check.
  std::vector<ContentDefect> Check(const std::map<std::string, std::string>& addedRows = {}) {
    engine::AssetStore& assets = h.app().Service<engine::AssetStore>();
    // Captures by reference, so the source may only be called until Check() returns.
    const TextSource source = [&](const std::string& path) -> std::optional<std::string> {
      std::shared_ptr<const std::string> text = assets.LoadText(path);
      if (!text) return std::nullopt;
      std::string body = *text;
      if (auto added = addedRows.find(path); added != addedRows.end()) {
        // A text without a final newline gets one first; otherwise the added row would run on from
        // the last shipped row. LastLine() does the same, which keeps its count in step.
        if (!body.empty() && body.back() != '\n') body += '\n';
        body += added->second + "\n";
      }
      return body;
    };
    const engine::Status loaded = TableLoader::InItFile(source);
    // EXPECT and not ASSERT, since ASSERT needs a function returning void. The check therefore
    // still runs after a failed load.
    EXPECT_TRUE(loaded) << loaded.message();
    return ContentCheck(GameManager::Instance(), source, AssetExists, SkeletonAnimations).Run();
  }

  static std::string Lines(const std::vector<ContentDefect>& defects) {
    std::string text;
    for (const ContentDefect& d : defects) text += d.Text() + "\n";
    return text;
  }

  GameHarness h;
};

TEST_F(ContentCheckTest, EveryReferenceOfTheShippedContentResolves) {
  const std::vector<ContentDefect> defects = Check();
  EXPECT_TRUE(defects.empty()) << defects.size() << " broken references:\n" << Lines(defects);
}


// One broken reference of each kind, added as a row at the end of a shipped table: the check
// names that table, the row's line and the column.
struct BrokenCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::string table;
  std::string row;
  std::string column;
  // Only a piece of the expected message; the test searches for it inside the defect's text.
  std::string message;
  // Found by GoogleTest, which then prints a parameter by its name.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenReference : public ContentCheckTest, public ::testing::WithParamInterface<BrokenCase> {};

int LastLine(engine::AssetStore& assets, const std::string& table) {
  std::shared_ptr<const std::string> text = assets.LoadText(table);
  std::string body = text ? *text : std::string();
  if (!body.empty() && body.back() != '\n') body += '\n';
  return static_cast<int>(std::ranges::count(body, '\n')) + 1;
}

TEST_P(BrokenReference, IsReportedWithTableLineAndColumn) {
  const BrokenCase& c = GetParam();
  const int line = LastLine(h.app().Service<engine::AssetStore>(), c.table);
  const std::vector<ContentDefect> defects = Check({{c.table, c.row}});
  // A bad row may cause more than one defect, so the wanted one is searched for and others are
  // allowed.
  const auto found = std::ranges::find_if(defects, [&](const ContentDefect& d) {
    return d.table == c.table && d.line == line && d.column == c.column && d.message.find(c.message) != std::string::npos;
  });
  EXPECT_NE(found, defects.end()) << "expected " << c.table << " line " << line << " column " << c.column << ": "
                                  << c.message << "\ngot:\n" << Lines(defects);
}

constexpr const char* kLines = "Config/Event/event_m_config";
// A line of event 10001 (a shipped main event) with the given cells in place of the defaults.
std::string Line(const std::string& id, const std::string& type, const std::string& next, const std::string& speaker,
                 const std::string& extra = ",,0,0,0,0,,,,,,,0,0,") {
  // Cells go by position and are joined unescaped. A replacement for extra brings its own leading
  // comma and all the cells after the spoken text.
  return "10001,新生报到," + id + "," + type + ",," + next + "," + speaker + ",一句台词" + extra;
}

// Rows for another event or with another text are written out in full, since Line() fixes both.
// The option cases differ in what fails: in "1|977" only the second target is missing, while 甲|乙|丙
// makes three options for the single target 1.
INSTANTIATE_TEST_SUITE_P(
    ContentCheck, BrokenReference,
    ::testing::Values(
        BrokenCase{"EventWithoutLines", "Config/Event/event_m", "19999,无台词,100,1,,1,1,0,0,0", "eventID", "has no lines"},
        BrokenCase{"LineOfAMissingEvent", kLines, "19998,孤行,1,0,,,900,一句台词,0,0,0,0,,,,,,,0,0,", "eventID",
                   "lacks"},
        BrokenCase{"NextLineOutsideTheEvent", kLines, Line("91", "0", "99", "900"), "nextID", "outside its"},
        BrokenCase{"OptionToAMissingLine", kLines, Line("92", "1", "1|977", "900"), "nextID", "\"977\" is not a line id"},
        BrokenCase{"MoreOptionsThanTargets", kLines,
                   "10001,新生报到,93,1,,1,900,甲|乙|丙,0,0,0,0,,,,,,,0,0,", "nextID", "3 options but 1 targets"},
        BrokenCase{"BranchToAMissingLine", kLines, Line("94", "2", "955", "900"), "nextID", "\"955\" is not a line id"},
        BrokenCase{"SpeakerWithoutName", kLines, Line("95", "0", "", "777"), "Character", "speaker 777"},
        BrokenCase{"MissingPortraitFace", kLines, Line("96", "0", "", "201", ",9,0,0,0,,,,,,,0,0,"), "characterFaceID",
                   "PersonFace/c_"},
        BrokenCase{"MissingMusic", kLines, Line("97", "0", "", "900", ",0,0,0,0,no_such_song,,,,,,0,0,"), "music",
                   "Sound/music/no_such_song"},
        BrokenCase{"MissingSound", kLines, Line("98", "0", "", "900", ",0,0,0,0,,no_such_sfx,,,,,0,0,"), "sfx",
                   "Sound/effct/no_such_sfx"},
        BrokenCase{"MissingBackground", kLines, Line("99", "0", "", "900", ",0,0,0,0,,,,bg_nowhere,,,0,0,"),
                   "backGround", "MainBg/bg_nowhere"},
        BrokenCase{"MissingItem", kLines, Line("100", "0", "", "900", ",0,0,0,0,,,,,a_98765:b_1,,0,0,"), "itemReward",
                   "item 98765"},
        BrokenCase{"MissingPlace", kLines, Line("101", "0", "", "900", ",0,0,0,0,,,,,,,0,4321,"), "unlockOption",
                   "place 4321"},
        BrokenCase{"InsertedEventElsewhere", kLines, Line("102", "0", "", "900", ",0,0,0,0,,,,,,,0,0,a_25:b_88888"),
                   "addEvent", "inserted event 88888"},
        BrokenCase{"UnknownActivity", kLines, Line("103", "0", "", "900", ",0,0,0,0,,,,,,,0,0,a_26:b_19"), "addEvent",
                   "system type 19"},
        BrokenCase{"MissingEnding", kLines, Line("104", "0", "", "900", ",0,0,0,0,,,,,,,0,0,a_37:b_77777"), "addEvent",
                   "ending 77777"},
        BrokenCase{"MissingAnimation", kLines, Line("105", "0", "", "900", ",0,0,0,0,,,,,,,0,0,a_32:b_404"), "addEvent",
                   "animation 404"},
        BrokenCase{"MissingCourse", "Config/Event/event_m", "19997,选课,100,1,a_24:b_99999,1,1,0,0,0",
                   "requiredVariables", "course 99999"},
        BrokenCase{"MissingItemIcon", "Config/item", "9901,假物品,无,no_such_icon,0,,,0,0,0,0,0", "image",
                   "ItemIcon/no_such_icon"},
        BrokenCase{"MissingBodyPicture", "Config/nameList", "9902,路人,9902", "pic", "PersonBody/c_9902"},
        BrokenCase{"MissingAnimationFolder", "Config/animations", "9903,烟花,fireworks,play,1", "folderName",
                   "Spines/fireworks/skeleton"},
        BrokenCase{"MissingAnimationName", "Config/animations", "9904,庆祝,celebrate,dance,1", "aniName",
                   "no animation \"dance\""},
        BrokenCase{"MissingDefaultMusic", "Config/def", "99,无处,no_bgm,bg_2", "music", "Sound/music/no_bgm"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Veltric::testing

namespace Veltric::testing {
namespace {

// Sets just the id, the window from first to last turn, the repeat rule and the trigger point; the
// other fields keep their defaults.
EventCommonData PhaseEvent(int id, int from, int to, int repeat, int point) {
  EventCommonData e;
  e.eventID = id;
  e.startTime = from;
  e.endTime = to;
  e.isRepeatable = repeat;
  e.triggerPoint = point;
  return e;
}

// Only a point-0 event that selection can pick covers a phase, and only inside its window.
TEST(PhaseGaps, AnEventCoversItsPhaseInsideItsWindowOnly) {
  GameConfigLists t;
  // Event 1 covers turns 1 to 40. Events 2 and 3 span 41 to 91 but cover nothing: repeat rule 2
  // cannot be picked by selection, and point 7 is not point 0. Event 4 fills turn 60 alone.
  t.event_B_Data = {PhaseEvent(1, 1, 40, 1, 0), PhaseEvent(2, 41, 91, 2, 0), PhaseEvent(3, 41, 91, 1, 7),
                    PhaseEvent(4, 60, 60, 0, 0)};
  std::vector<int> expected, found;
  // Starts at 41 because event 1 leaves no gap before it.
  for (int turn = 41; turn <= 91; ++turn)
    if (TurnKind::IsTermTurn(turn) && turn != 60) expected.push_back(turn);
  // The other tables are empty and may report gaps of their own, hence the filter. Comparing
  // vectors also checks that the gaps come in turn order, one per turn.
  for (const PhaseGap& gap : FindPhaseGaps(t))
    if (gap.table == "Config/Event/event_b") found.push_back(gap.turn);
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace Veltric::testing
