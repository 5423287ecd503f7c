#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/VariableElement.h"
#include "core/tables/EventRecords.h"

namespace Veltric {

// The saved effects of a dialogue line's columns and commands: switches, unlocked places,
// summer activities, items, effect entries, the random number and the special-switch log.
// PanelTalk applies them at their steps of a line; what steers the dialogue itself stays there.
class DialogueCommands {
 public:
  // Entries of a command cell in order: none when its first element is empty. An entry that does
  // not read is left out with a log line naming the event, the line and the column.
  static std::vector<VariableElement> Entries(const std::vector<std::string>& cell, const EventConfigData& line,
                                              const char* column, bool decimals = false);
  // The first entry, when the cell is not empty and it reads.
  static std::optional<VariableElement> FirstEntry(const std::vector<std::string>& cell, const EventConfigData& line);

  // switchOpen: kept once in both switch lists; switches 14071 to 14073 count for the quest.
  static void OpenSwitch(int switchId);
  // unlockOption (0 = none); the list is saved either way.
  static void UnlockPlace(int placeId);
  // Command 29: the place is locked again.
  static void CloseUnLock(int placeId);
  // Command 35: starts summer activity v (1 restaurant, 2 trip, 3 internship) with fresh records.
  static void StartSummerActivity(int v);
  // Command 50: GameManager.RandomNumEvent in [0, v) (0 for v <= 0).
  static void RollRandomNum(int v);
  // itemReward: that many single items into the bag.
  static void GiveItems(const EventConfigData& line);
  // propReward: each effect entry in order, then one EventRoleInfoChange.
  static void ApplyEffects(const EventConfigData& line);
  // A special switch reached by an event, with the role's calendar of now.
  static void RecordSpecialSwitch(int switchId, int eventId);
};

}  // namespace Veltric
