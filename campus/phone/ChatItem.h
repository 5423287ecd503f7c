#pragma once

#include "core/tables/PeopleRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One contact of the friend list: head, name, affection, the last line, its time and the
// unread mark. The row opens the conversation; the head opens the profile card.
class ChatItem : public engine::Component {
 public:
  // Fills the row for a character; a character without an NpcData row shows an empty row.
  void Init(int npcId);
  void OnClickEnter();
  void OnClickHead();

  int npcId() const { return npcId_; }

 private:
  int npcId_ = 0;
  const NpcData* npcData = nullptr;
  engine::Button* SprHead = nullptr;
  engine::Text* TxtHeart = nullptr;
  engine::Text* TxtName = nullptr;
  engine::Text* TxtDetail = nullptr;
  engine::Text* TxtTime = nullptr;
  engine::GameObject* messbg = nullptr;

  void Bind();
};

}  // namespace Veltric
