/*
 * Keeps one conversation per character under its own save key and rewrites the whole list on a
 * change. Store and MarkClaimed each load, alter and save, holding nothing in memory between
 * calls. A line's time serves as its identity, which is why Append guards the order.
 */
#include "campus/phone/ChatHistory.h"

#include "core/rules/TimeUtilTool.h"
#include "core/state/FileSaveConstKey.h"

namespace Veltric {

std::string ChatHistory::Key(int npcId) {
  return std::string(FileSaveConstKey::save_keyChatHisStory) + "_Chat" + std::to_string(npcId) + "_";
}

std::vector<ChatDetailItem> ChatHistory::Load(int npcId) {
  return ToolsUtil::LoadDataOr<std::vector<ChatDetailItem>>(Key(npcId), {});
}

SaveOutcome ChatHistory::Save(int npcId, const std::vector<ChatDetailItem>& lines) {
  return ToolsUtil::SaveData(Key(npcId), lines);
}

void ChatHistory::Append(std::vector<ChatDetailItem>& lines, ChatDetailItem line, bool trim) {
  // After a last line of 1500, a new line stamped 1500 or 1200 becomes 1501, even if the clock was
  // set back.
  if (!lines.empty() && line.time <= lines.back().time) line.time = lines.back().time + 1;
  lines.push_back(std::move(line));
  if (trim && lines.size() > static_cast<size_t>(kKeep)) lines.erase(lines.begin());
}

ChatDetailItem ChatHistory::Store(int npcId, ChatDetailItem line) {
  std::vector<ChatDetailItem> lines = Load(npcId);
  line.turn = ToolsUtil::SharedRole()->CurrentTurn;
  Append(lines, std::move(line), true);
  Save(npcId, lines);
  return lines.back();
}

std::optional<ChatDetailItem> ChatHistory::MarkClaimed(int npcId, std::int64_t time) {
  std::vector<ChatDetailItem> lines = Load(npcId);
  for (ChatDetailItem& line : lines) {
    if (line.time != time || !line.isGift || !line.giftStaues) continue;
    const ChatDetailItem claimable = line;
    line.giftStaues = false;
    // A failed save yields none, so a caller that grants only on a value gives nothing for it.
    if (!Save(npcId, lines)) return std::nullopt;
    return claimable;
  }
  return std::nullopt;
}

std::string ChatHistory::Shown(const std::string& words, const RoleInfo& role) {
  const std::string name = role.FirstName + role.LastName;
  std::string out = words;
  // The search resumes behind the inserted name, so a name containing "{0}" cannot loop forever.
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + name.size()))
    out.replace(at, 3, name);
  return out;
}

std::int64_t ChatHistory::Now() { return TimeUtilTool::Instance().GetTimeStampMillSecond(); }

}  // namespace Veltric
