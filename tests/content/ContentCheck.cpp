/*
 * Cross-checks the loaded game tables against each other and against the assets, and gathers each
 * broken reference as a defect with its table, line and column. Run goes through story and ending
 * tables first, then people, items, places, defaults, animations and courses; the checks share the
 * defects_ list and write to it through Defect. Records carry no line numbers, so each check
 * builds a LineMap from the table's text and looks a record up by its index in the loaded vector.
 * The tables must therefore hold their records in file order, with none dropped or added.
 * FindPhaseGaps stands apart: it needs the lists alone and reports turns in which a phase has no
 * event to play.
 */
#include "tests/content/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "core/rules/VariableElement.h"
#include "core/state/ConstValue.h"
#include "core/state/ConstVaible.h"
#include "core/tables/TableRowParser.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric::testing {

namespace {

using V = ConstVaible;

// Upper bound of the activity numbers that a SystemType command may carry: 1 and 18 pass, 0 and 19
// are reported.
constexpr int kSystemTypes = 18;

// Accepts a cell only if the number fills it to the last character. "12" and "-3" parse; "",
// "12a", " 12", "+12" and a number too large for int all give nullopt, so callers report them just
// like a reference to a missing row.
std::optional<int> ToInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// An empty cell may arrive as no elements or as one empty string, and both count as empty. Two
// empty strings do not: such a cell goes on to the element checks. A false result also means the
// cell has a front().
bool EmptyCell(const std::vector<std::string>& cell) { return cell.empty() || (cell.size() == 1 && cell.front().empty()); }

// Works for row types with an ID field. Event and ending rows are keyed by eventID, so they are
// searched with their own lambdas.
template <class Rows, class Id>
bool AnyWithId(const Rows& rows, Id id) {
  return std::ranges::any_of(rows, [id](const auto& row) { return row.ID == id; });
}

}  // namespace

std::string ContentDefect::Text() const {
  std::ostringstream out;
  out << table << " line " << line << " column " << column << ": " << message;
  return out.str();
}

std::string PhaseGap::Text() const {
  return "turn " + std::to_string(turn) + ", " + phase + ": no event of " + table + " can play";
}

// Walks the turns in order, picks the phases that the kind of turn has, and asks each phase's own
// table for one event that can play. Gaps come out by turn, then by phase. One turn can give
// several gaps, because an event in one table does not cover for another.
std::vector<PhaseGap> FindPhaseGaps(const GameConfigLists& t) {
  struct Phase {
    const char* name;
    const char* table;
    // Points into the caller's lists, so the phase lists can be rebuilt for each turn without
    // copying tables.
    const std::vector<EventCommonData>* events;
  };
  std::vector<PhaseGap> gaps;
  // Both ends of the range count: startTime 5 and endTime 8 cover turns 5, 6, 7 and 8. Events with
  // another triggerPoint or with isRepeatable 2 do not fill a phase. The event's requiredVariables
  // are not consulted, so a phase counts as covered even if its one event has further conditions.
  auto check = [&gaps](int turn, const Phase& phase) {
    const bool playable = std::ranges::any_of(*phase.events, [turn](const EventCommonData& e) {
      return e.triggerPoint == 0 && e.isRepeatable != 2 && e.startTime <= turn && turn <= e.endTime;
    });
    if (!playable) gaps.push_back({turn, phase.name, phase.table});
  };
  // Turns count from 1, and 91 is included. The winter test comes first, then summer; turns that
  // neither claims use the ordinary tables.
  for (int turn = 1; turn <= 91; ++turn) {
    std::vector<Phase> phases;
    if (TurnKind::IsWinterTurn(turn)) {
      phases = {{"before the dorm", "Config/winterVacation/event_b4winterVacation", &t.event_BWinter_Data},
                {"after the dorm", "Config/winterVacation/event_afterwinterVacation", &t.event_AWinter_Data}};
    } else if (TurnKind::IsSummerTurn(turn)) {
      // The plain summer tables and the summer activity tables are demanded separately on each
      // summer turn, so a turn without events in either can yield four gaps.
      phases = {{"before the dorm", "Config/summerVacation/event_b4summerVacation", &t.event_BSummer_Data},
                {"after the dorm", "Config/summerVacation/event_aftersummerVacation", &t.event_ASummer_Data},
                {"before the dorm, summer activity", "Config/s1event/event_s1before", &t.event_BSummerDG_Data},
                {"after the dorm, summer activity", "Config/s1event/event_s1after", &t.event_ASummerDG_Data}};
    } else {
      phases = {{"main", "Config/Event/event_m", &t.event_M_Data},
                {"before the dorm", "Config/Event/event_b", &t.event_B_Data},
                {"after the dorm", "Config/Event/event_a", &t.event_A_Data}};
      // The lessons table is demanded only on turns found in one of these two lists. On other
      // ordinary turns a lack of event_c events is no gap.
      const bool noLessons = std::ranges::find(ConstValue::SpecialNoClass, turn) != ConstValue::SpecialNoClass.end() ||
                             std::ranges::find(ConstValue::forceZiXin, turn) != ConstValue::forceZiXin.end();
      if (noLessons) phases.push_back({"lessons", "Config/Event/event_c", &t.event_C_Data});
    }
    for (const Phase& phase : phases) check(turn, phase);
  }
  return gaps;
}

// The line of each record: the n-th non-blank row after the headers, as the loader skips blank rows.
class ContentCheck::LineMap {
 public:
  LineMap(const TextSource& text, const std::string& table) {
    const std::optional<std::string> body = text(table);
    if (!body) return;
    std::string_view rest(*body);
    int line = 0;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      // On a last line without a newline, end is npos and substr takes all that is left; the npos
      // test below must then end the loop before end + 1 is used.
      const std::string_view row = rest.substr(0, end);
      ++line;
      // The first three lines are headers. The blank test has to agree with the loader's: one row
      // judged differently would shift the line number of each record after it.
      if (line > 3 && !IsBlankTableRow(row)) lines_.push_back(line);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  // Gives 0 for a record beyond the map, so a defect is still reported, only without a usable
  // line.
  int operator[](size_t record) const { return record < lines_.size() ? lines_[record] : 0; }

 private:
  // Indexed by record, holding line numbers counted from 1 in rising order.
  std::vector<int> lines_;
};

// An event table and its line table, each as a path for messages and LineMap plus the loaded rows.
// The rows are references, so a pair must not outlive the lists it was built from.
struct ContentCheck::StoryPair {
  const char* events;
  const char* lines;
  const std::vector<EventCommonData>& eventRows;
  const std::vector<EventConfigData>& lineRows;
};

// The three callbacks are the way to anything outside the loaded lists: text gives a table's raw
// text or nothing, exists answers for an asset path, and skeletons lists the animation names of a
// skeleton path, with an empty list taken as a missing skeleton.
ContentCheck::ContentCheck(const GameConfigLists& tables, TextSource text, AssetExists exists,
                           SkeletonAnimations skeletons)
    : tables_(tables), text_(std::move(text)), exists_(std::move(exists)), skeletons_(std::move(skeletons)) {}

// Clears the earlier results first, so a second run does not repeat them. Defects keep the order
// in which the checks found them, with no sorting or merging: an asset missing for three rows
// appears three times.
std::vector<ContentDefect> ContentCheck::Run() {
  defects_.clear();
  const GameConfigLists& t = tables_;
  // Path and rows must belong together. A path set beside the wrong list would still run, but its
  // defects would carry the wrong table name and line numbers.
  const StoryPair pairs[] = {
      {"Config/Event/event_a", "Config/Event/event_a_config", t.event_A_Data, t.event_A_Config},
      {"Config/Event/event_b", "Config/Event/event_b_config", t.event_B_Data, t.event_B_Config},
      {"Config/Event/event_c", "Config/Event/event_c_config", t.event_C_Data, t.event_C_Config},
      {"Config/Event/event_d", "Config/Event/event_d_config", t.event_D_Data, t.event_D_Config},
      {"Config/Event/event_m", "Config/Event/event_m_config", t.event_M_Data, t.event_M_Config},
      {"Config/Event/event_o", "Config/Event/event_o_config", t.event_O_Data, t.event_O_Config},
      {"Config/summerVacation/event_b4summerVacation", "Config/summerVacation/event_b4summerVacation_config",
       t.event_BSummer_Data, t.event_BSummer_Config},
      {"Config/summerVacation/event_summerVacation", "Config/summerVacation/event_summerVacation_config",
       t.event_MSummer_Data, t.event_MSummer_Config},
      {"Config/summerVacation/event_aftersummerVacation", "Config/summerVacation/event_aftersummerVacation_config",
       t.event_ASummer_Data, t.event_ASummer_Config},
      {"Config/winterVacation/event_b4winterVacation", "Config/winterVacation/event_b4winterVacation_config",
       t.event_BWinter_Data, t.event_BWinter_Config},
      {"Config/winterVacation/event_winterVacation", "Config/winterVacation/event_winterVacation_config",
       t.event_MWinter_Data, t.event_MWinter_Config},
      {"Config/winterVacation/event_afterwinterVacation", "Config/winterVacation/event_afterwinterVacation_config",
       t.event_AWinter_Data, t.event_AWinter_Config},
      {"Config/s1event/event_s1before", "Config/s1event/event_s1before_config", t.event_BSummerDG_Data,
       t.event_BSummerDG_Config},
      {"Config/s1event/event_s1", "Config/s1event/event_s1_config", t.event_MSummerDG_Data, t.event_MSummerDG_Config},
      {"Config/s1event/event_s1after", "Config/s1event/event_s1after_config", t.event_ASummerDG_Data,
       t.event_ASummerDG_Config},
  };
  for (const StoryPair& pair : pairs) CheckStoryPair(pair);
  // The letters in paths and members differ here: "ending" goes with the A lists and "ending_a"
  // with the P lists.
  CheckEndings("Config/ending/ending", t.event_End_AData, "Config/ending/ending_config", t.event_End_AConfig);
  CheckEndings("Config/ending/ending_a", t.event_End_PData, "Config/ending/ending_a_config", t.event_End_PConfig);
  CheckPeople();
  CheckItems();
  CheckPlaces();
  CheckDefaults();
  CheckAnimations();
  CheckCourses();
  return defects_;
}

// ---------------------------------------------------------------- story

void ContentCheck::CheckStoryPair(const StoryPair& pair) {
  // Checks the pair in both directions, events without lines and lines without an event, then the
  // content of each line. Each table has its own LineMap, because event and line records are
  // counted separately.
  const LineMap eventMap(text_, pair.events), lineMap(text_, pair.lines);
  for (size_t i = 0; i < pair.eventRows.size(); ++i) {
    const EventCommonData& e = pair.eventRows[i];
    if (std::ranges::none_of(pair.lineRows, [&e](const EventConfigData& l) { return l.eventID == e.eventID; }))
      Defect(pair.events, eventMap[i], "eventID", "event " + std::to_string(e.eventID) + " has no lines in " + pair.lines);
    CheckRequirementIds(pair.events, eventMap[i], "requiredVariables", e.requiredVariables);
  }
  // An inserted event is looked up in this pair's event table alone; the same id in another story
  // table does not count. The lambda refers to pair, so it is good only during this call.
  const auto insertable = [&pair](int id) {
    return std::ranges::any_of(pair.eventRows, [id](const EventCommonData& e) { return e.eventID == id; });
  };
  for (size_t i = 0; i < pair.lineRows.size(); ++i) {
    const int eventId = pair.lineRows[i].eventID;
    if (!insertable(eventId))
      Defect(pair.lines, lineMap[i], "eventID", "line of event " + std::to_string(eventId) + ", which " + pair.events + " lacks");
    // Gathers the event's lines in table order, even if other events' lines stand between them.
    // That order matters: a plain line's nextID is an index into this list. Lines whose event is
    // missing are gathered and checked too.
    std::vector<EventConfigData> eventLines;
    for (const EventConfigData& l : pair.lineRows)
      if (l.eventID == eventId) eventLines.push_back(l);
    CheckLine(pair.lines, lineMap[i], pair.lineRows[i], eventLines, insertable);
  }
}

// Does for endings what CheckStoryPair does for events, with rows of another type. An InsertEvent
// command in an ending's lines must therefore name an ending of the same table.
void ContentCheck::CheckEndings(const char* events, const std::vector<EventEndAllData>& rows, const char* lines,
                                const std::vector<EventConfigData>& config) {
  const LineMap eventMap(text_, events), lineMap(text_, lines);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (std::ranges::none_of(config, [&](const EventConfigData& l) { return l.eventID == rows[i].eventID; }))
      Defect(events, eventMap[i], "eventID", "ending " + std::to_string(rows[i].eventID) + " has no lines in " + lines);
    CheckRequirementIds(events, eventMap[i], "requiredVariables", rows[i].requiredVariables);
  }
  const auto insertable = [&rows](int id) {
    return std::ranges::any_of(rows, [id](const EventEndAllData& e) { return e.eventID == id; });
  };
  for (size_t i = 0; i < config.size(); ++i) {
    if (!insertable(config[i].eventID))
      Defect(lines, lineMap[i], "eventID", "line of ending " + std::to_string(config[i].eventID) + ", which " + events + " lacks");
    std::vector<EventConfigData> eventLines;
    for (const EventConfigData& l : config)
      if (l.eventID == config[i].eventID) eventLines.push_back(l);
    CheckLine(lines, lineMap[i], config[i], eventLines, insertable);
  }
}

// A line's next line: a position in its event for a plain line, line ids for options and branches.
void ContentCheck::CheckLine(const char* table, int line, const EventConfigData& row,
                             const std::vector<EventConfigData>& eventLines,
                             const std::function<bool(int)>& insertable) {
  // Line ids are matched within the event only, so an id that exists under another event is still
  // a defect.
  const auto hasLineId = [&eventLines](int id) { return AnyWithId(eventLines, id); };
  const std::string where = "event " + std::to_string(row.eventID) + " line " + std::to_string(row.ID) + ": ";
  // Take an event whose lines have the ids 10, 20 and 30. An option or branch reaches the last
  // line with "30", while a plain line reaches it with "2", its position counted from 0. Mixing
  // the two up is what this split catches.
  if (row.optionType == 1 || row.optionType == 2) {
    if (EmptyCell(row.nextID)) Defect(table, line, "nextID", where + "a choice or branch names no lines");
    // An empty cell was reported just above, so the loop gets an empty list instead; otherwise the
    // same cell would be reported again as the line id "".
    for (const std::string& id : EmptyCell(row.nextID) ? std::vector<std::string>{} : row.nextID) {
      const std::optional<int> target = ToInt(id);
      if (!target || !hasLineId(*target))
        Defect(table, line, "nextID", where + "\"" + id + "\" is not a line id of the event");
    }
    // Each option needs a target: three options with two targets are a defect, while spare targets
    // pass. A cell of one empty string counts as one target here, so with two options it is
    // reported both as empty and as too short.
    if (row.optionType == 1 && row.nextID.size() < row.dialogueInfo.size())
      Defect(table, line, "nextID", where + std::to_string(row.dialogueInfo.size()) + " options but " +
                                         std::to_string(row.nextID.size()) + " targets");
  } else if (!EmptyCell(row.nextID)) {
    // A plain line may leave nextID empty, but otherwise needs exactly one number from 0 to the
    // line count less one. With three lines "2" passes and "3" does not. Two values give nullopt
    // and are reported, with only the first quoted.
    const std::optional<int> position = row.nextID.size() == 1 ? ToInt(row.nextID.front()) : std::nullopt;
    if (!position || *position < 0 || *position >= static_cast<int>(eventLines.size()))
      Defect(table, line, "nextID", where + "next line position \"" + row.nextID.front() + "\" is outside its " +
                                         std::to_string(eventLines.size()) + " lines");
  }
  CheckRequirementIds(table, line, "requiredVariables", row.requiredVariables);
  CheckCommands(table, line, row, insertable);

  if (!AnyWithId(tables_.nameListData, row.Character))
    Defect(table, line, "Character", where + "speaker " + std::to_string(row.Character) + " has no name row");
  if (!row.music.empty()) Asset(table, line, "music", ConstValue::MusicSoundPath + row.music);
  if (!row.sfx.empty()) Asset(table, line, "sfx", ConstValue::EffctSoundPath + row.sfx);
  if (!row.backGround.empty()) Asset(table, line, "backGround", ConstValue::BgImagePath + row.backGround);
  // A speaker without a name row was reported above and is skipped here, and a negative pic means
  // no face is looked for. With pic 5 and characterFaceID 2 the asset name ends in "/c_5_2".
  if (const NameListData* speaker = FindName(row.Character); speaker && speaker->pic >= 0)
    Asset(table, line, "characterFaceID",
          "Atlas/" + ConstValue::RoleImageFaceAtlas + "/c_" + std::to_string(speaker->pic) + "_" +
              std::to_string(row.characterFaceID));
  // In a reward the element's id is the item itself, so that is what gets looked up. Elements that
  // do not parse are passed over.
  if (!EmptyCell(row.itemReward))
    for (const std::string& text : row.itemReward) {
      const auto reward = VariableElement::ParseRequirement(text);
      if (reward && !HasItem(reward->id))
        Defect(table, line, "itemReward", where + "item " + std::to_string(reward->id) + " has no item row");
    }
  // 0 stands for no unlock; other values may name a place in one of the six place lists.
  if (row.unlockOption != 0 && !HasPlace(row.unlockOption))
    Defect(table, line, "unlockOption", where + "place " + std::to_string(row.unlockOption) + " has no function row");
}

// The commands of a line that name other rows: inserted events, activities, endings, animations.
void ContentCheck::CheckCommands(const char* table, int line, const EventConfigData& row,
                                 const std::function<bool(int)>& insertable) {
  // Each element is a command: its id selects the kind and its value names the target row, so the
  // table to search depends on the id.
  if (EmptyCell(row.addEvent)) return;
  const std::string where = "event " + std::to_string(row.eventID) + " line " + std::to_string(row.ID) + ": ";
  for (const std::string& text : row.addEvent) {
    const auto command = VariableElement::ParseRequirement(text);
    if (!command) continue;  // the load's cell check reports malformed cells
    const int v = command->value;
    switch (command->id) {
      case V::InsertEvent:
        // A value of 0 is accepted without a lookup; other values must be in the event table that
        // this line table belongs to.
        if (v != 0 && !insertable(v)) Defect(table, line, "addEvent", where + "inserted event " + std::to_string(v) + " is not in its table");
        break;
      case V::SystemType:
        if (v < 1 || v > kSystemTypes) Defect(table, line, "addEvent", where + "system type " + std::to_string(v) + " is not an activity");
        break;
      case V::PlayGameEnd:
        // Either ending table will do here, unlike an inserted event, which is tied to one table.
        if (!HasEnding(v)) Defect(table, line, "addEvent", where + "ending " + std::to_string(v) + " has no ending row");
        break;
      case V::PlayAnimation:
        if (!AnyWithId(tables_.animationData, v))
          Defect(table, line, "addEvent", where + "animation " + std::to_string(v) + " has no animation row");
        break;
      case V::CloseUnLock:
        if (!HasPlace(v)) Defect(table, line, "addEvent", where + "place " + std::to_string(v) + " has no function row");
        break;
      // Other commands are let through unchecked. A new command that names a row needs its own
      // case above to be covered.
      default:
        break;
    }
  }
}

// Requirement elements that name a row: a course the role must have.
void ContentCheck::CheckRequirementIds(const char* table, int line, const char* column,
                                       const std::vector<std::string>& cell) {
  // Shared by events, endings and lines, hence the column argument. Here the element's id is the
  // kind of requirement and its value the course, the reverse of itemReward, where the id is the
  // item. Elements of other kinds and those that do not parse are ignored.
  if (EmptyCell(cell)) return;
  for (const std::string& text : cell) {
    const auto element = VariableElement::ParseRequirement(text);
    if (element && element->id == V::HaveCourseId && !AnyWithId(tables_.courseElectiveData, element->value))
      Defect(table, line, column, "course " + std::to_string(element->value) + " has no course row");
  }
}

// ---------------------------------------------------------------- other tables

void ContentCheck::CheckPeople() {
  const char* table = "Config/nameList";
  const LineMap map(text_, table);
  for (size_t i = 0; i < tables_.nameListData.size(); ++i) {
    const NameListData& row = tables_.nameListData[i];
    // A negative pic means the person has no picture. This asks for the portrait alone, such as
    // "/c_5"; the faces, with their second number, are checked from the lines that use them.
    if (row.pic >= 0) Asset(table, map[i], "pic", "Atlas/" + ConstValue::RoleImageAtlas + "/c_" + std::to_string(row.pic));
  }
}

void ContentCheck::CheckItems() {
  const char* table = "Config/item";
  const LineMap map(text_, table);
  for (size_t i = 0; i < tables_.itemDataList.size(); ++i)
    if (!tables_.itemDataList[i].image.empty())
      Asset(table, map[i], "image", "Atlas/" + ConstValue::ItemIconAtlas + "/" + tables_.itemDataList[i].image);
}

void ContentCheck::CheckPlaces() {
  const GameConfigLists& t = tables_;
  // The same six lists that HasPlace searches. A new place table has to be added in both, or its
  // rows go unchecked or references to them are reported as missing.
  const std::pair<const char*, const std::vector<FunctionListData>*> lists[] = {
      {"Config/Function/function", &t.functionListData},
      {"Config/Function/summerwinterFunction", &t.SumOrWinfunctionListData},
      {"Config/Function/s1_eventFunction", &t.S1EventfunctionListData},
      {"Config/Function/s2_eventFunction_s", &t.S2EventfunctionListData_S},
      {"Config/Function/s2_eventFunction_p", &t.S2EventfunctionListData_P},
      {"Config/Function/s3_eventFunction", &t.S3EventfunctionListData},
  };
  for (const auto& [table, rows] : lists) {
    const LineMap map(text_, table);
    for (size_t i = 0; i < rows->size(); ++i) {
      const FunctionListData& row = (*rows)[i];
      if (!row.iconName.empty()) Asset(table, map[i], "iconName", "Atlas/" + ConstValue::IconAdressAtlas + "/" + row.iconName);
      if (EmptyCell(row.subFunctionID)) continue;
      // A sub-place must be in the same list as its parent, which is stricter than HasPlace. Text
      // that is not a whole number is reported in the same way as an unknown id.
      for (const std::string& sub : row.subFunctionID) {
        const std::optional<int> id = ToInt(sub);
        if (!id || !AnyWithId(*rows, *id))
          Defect(table, map[i], "subFunctionID", "sub-place \"" + sub + "\" is not a row of the table");
      }
    }
  }
}

void ContentCheck::CheckDefaults() {
  const char* table = "Config/def";
  const LineMap map(text_, table);
  for (size_t i = 0; i < tables_.defData.size(); ++i) {
    const DefData& row = tables_.defData[i];
    if (!row.music.empty()) Asset(table, map[i], "music", ConstValue::MusicSoundPath + row.music);
    if (!row.background.empty()) Asset(table, map[i], "background", ConstValue::BgImagePath + row.background);
  }
}

void ContentCheck::CheckAnimations() {
  const char* table = "Config/animations";
  const LineMap map(text_, table);
  for (size_t i = 0; i < tables_.animationData.size(); ++i) {
    const AniMationData& row = tables_.animationData[i];
    const std::string path = ConstValue::SpinePath + row.folderName + "/skeleton";
    // Gives at most one defect for a row: without names the folder is reported, and the animation
    // name is compared only when the skeleton gave some. The path carries no file extension.
    const std::vector<std::string> names = skeletons_(path);
    if (names.empty())
      Defect(table, map[i], "folderName", "names " + path + ", which is not among the assets");
    else if (std::ranges::find(names, row.aniName) == names.end())
      Defect(table, map[i], "aniName", path + " has no animation \"" + row.aniName + "\"");
  }
}

void ContentCheck::CheckCourses() {
  const char* table = "Config/courseElective";
  const LineMap map(text_, table);
  for (size_t i = 0; i < tables_.courseElectiveData.size(); ++i) {
    const CourseElectiveData& row = tables_.courseElectiveData[i];
    if (!row.CourseImage.empty())
      Asset(table, map[i], "CourseImage", "Atlas/" + ConstValue::ClassIcon + "/" + row.CourseImage);
    if (EmptyCell(row.PreviousCourse)) continue;
    // Asks only that the earlier course exists; it may stand above or below this row in the table.
    for (const std::string& previous : row.PreviousCourse) {
      const std::optional<int> id = ToInt(previous);
      if (!id || !AnyWithId(tables_.courseElectiveData, *id))
        Defect(table, map[i], "PreviousCourse", "earlier course \"" + previous + "\" has no course row");
    }
  }
}

// Returns the first row with the id, or null if there is none. The pointer leads into nameListData
// and holds only while that vector is unchanged.
const NameListData* ContentCheck::FindName(int id) const {
  auto it = std::ranges::find_if(tables_.nameListData, [id](const NameListData& n) { return n.ID == id; });
  return it == tables_.nameListData.end() ? nullptr : &*it;
}

bool ContentCheck::HasEnding(int id) const {
  auto in = [id](const std::vector<EventEndAllData>& rows) {
    return std::ranges::any_of(rows, [id](const EventEndAllData& e) { return e.eventID == id; });
  };
  return in(tables_.event_End_AData) || in(tables_.event_End_PData);
}

bool ContentCheck::HasItem(int id) const { return AnyWithId(tables_.itemDataList, id); }

bool ContentCheck::HasPlace(int id) const {
  const GameConfigLists& t = tables_;
  // Loops over addresses, since a braced list of the vectors themselves would copy all six on each
  // call.
  for (const auto* list : {&t.functionListData, &t.SumOrWinfunctionListData, &t.S1EventfunctionListData,
                           &t.S2EventfunctionListData_S, &t.S2EventfunctionListData_P, &t.S3EventfunctionListData})
    if (AnyWithId(*list, id)) return true;
  return false;
}

// The path goes into the message in full, as prefix, atlas and name were joined by the caller.
// Callers first rule out empty names and negative numbers, because a bare prefix would be looked
// up like any other path.
void ContentCheck::Asset(const char* table, int line, const char* column, const std::string& path) {
  if (!exists_(path)) Defect(table, line, column, "names " + path + ", which is not among the assets");
}

// The one place where defects_ grows. The braces fill ContentDefect by position, so its fields
// must stay in the order table, line, column, message.
void ContentCheck::Defect(const char* table, int line, const char* column, std::string message) {
  defects_.push_back({table, line, column, std::move(message)});
}

}  // namespace Veltric::testing
