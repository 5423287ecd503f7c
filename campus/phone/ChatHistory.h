#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "campus/phone/ChatDetailItem.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

// A character's saved phone conversation, oldest line first. Lines are stamped with strictly
// increasing times within a history, so a time names one line (a gift claims only its own).
class ChatHistory {
 public:
  static constexpr int kKeep = 10;  // lines kept after a trimming append

  static std::string Key(int npcId);
  static std::vector<ChatDetailItem> Load(int npcId);
  static SaveOutcome Save(int npcId, const std::vector<ChatDetailItem>& lines);

  // Appends a line, moving its time past the last line's when they collide; with trim, drops
  // the oldest line when the list then holds more than kKeep.
  static void Append(std::vector<ChatDetailItem>& lines, ChatDetailItem line, bool trim);
  // Loads, appends with trimming, saves; the line's turn is the current turn. Returns the line as stored.
  static ChatDetailItem Store(int npcId, ChatDetailItem line);

  // Marks the still claimable gift line of that time as claimed and saves it; the line as it was
  // when it could be claimed, or none when no such line is left (claimed already or trimmed).
  static std::optional<ChatDetailItem> MarkClaimed(int npcId, std::int64_t time);

  // The words as shown: every "{0}" becomes the player's first and last name.
  static std::string Shown(const std::string& words, const RoleInfo& role);
  // Now on the device clock, in milliseconds since 1970 UTC.
  static std::int64_t Now();
};

}  // namespace Veltric
