#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tables/GameConfigLists.h"
#include "core/tables/TextSource.h"

namespace Veltric::testing {

// One broken reference of the content: where it is and what it names.
struct ContentDefect {
  std::string table;   // "Config/Event/event_m_config"
  int line = 0;        // counted from 1 with the three header lines, as in the loader's messages
  std::string column;  // the header name of the column
  std::string message;

  std::string Text() const;
};

// Checks that every id a table cell names resolves: story lines and their next lines, options
// and branches, inserted events, endings, activities, speakers and portraits, items, places,
// courses, backgrounds, sounds and animations. The tables are the parsed lists of a load; the
// raw texts give the line numbers, the asset check tells whether a file exists.
// A phase of a turn for which no event of its table could ever play there.
struct PhaseGap {
  int turn = 0;
  std::string phase;  // "main", "lessons", "before the dorm", "after the dorm"
  std::string table;

  std::string Text() const;
  bool operator==(const PhaseGap&) const = default;
};

// The phases of turns 1 to 91 with point-0 events (turn 0 plays its own main events, turn 92 is
// the graduation): each needs an event whose window holds the turn and that selection can pick
// (any repeat rule but "only when led to"), requirements aside since they depend on the run.
// Summer turns are checked with and without a summer activity; the lesson phase only on the
// turns without lessons.
std::vector<PhaseGap> FindPhaseGaps(const GameConfigLists& tables);

class ContentCheck {
 public:
  // True when an asset exists under this path without extension ("MainBg/bg_gate").
  using AssetExists = std::function<bool(const std::string& pathWithoutExtension)>;
  // The names of the animations a skeleton file holds; empty when there is no such file.
  using SkeletonAnimations = std::function<std::vector<std::string>(const std::string& path)>;

  ContentCheck(const GameConfigLists& tables, TextSource text, AssetExists exists, SkeletonAnimations skeletons);

  std::vector<ContentDefect> Run();

 private:
  struct StoryPair;
  class LineMap;

  void CheckStoryPair(const StoryPair& pair);
  void CheckEndings(const char* events, const std::vector<EventEndAllData>& rows, const char* lines,
                    const std::vector<EventConfigData>& config);
  void CheckLine(const char* table, int line, const EventConfigData& row, const std::vector<EventConfigData>& eventLines,
                 const std::function<bool(int)>& insertable);
  void CheckCommands(const char* table, int line, const EventConfigData& row, const std::function<bool(int)>& insertable);
  void CheckRequirementIds(const char* table, int line, const char* column, const std::vector<std::string>& cell);
  void CheckPeople();
  void CheckItems();
  void CheckPlaces();
  void CheckDefaults();
  void CheckAnimations();
  void CheckCourses();

  bool HasEnding(int id) const;
  bool HasItem(int id) const;
  bool HasPlace(int id) const;
  const NameListData* FindName(int id) const;
  void Asset(const char* table, int line, const char* column, const std::string& path);
  void Defect(const char* table, int line, const char* column, std::string message);

  const GameConfigLists& tables_;
  TextSource text_;
  AssetExists exists_;
  SkeletonAnimations skeletons_;
  std::vector<ContentDefect> defects_;
};

}  // namespace Veltric::testing
