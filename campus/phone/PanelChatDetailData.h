#pragma once

#include "core/tables/PeopleRecords.h"

namespace Veltric {

// Open data of a conversation: the character and its affection when the conversation opened
// (the date invitation's chance is taken from it).
struct PanelChatDetailData {
  const NpcData* npc = nullptr;
  int haoGanDu = 0;
};

}  // namespace Veltric
