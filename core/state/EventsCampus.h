#pragma once

// Messages of the campus screens: shops, bag, perks and chats. Records are referenced.

namespace Veltric {

struct BagConfigData;
struct ChatDetailItem;
class BagItemHolder;
class ShuChongItem;

struct EventBookSelect {
  const BagConfigData* configData = nullptr;
  int selectIndex = 0;
};
struct EventCakeSelect {
  const BagConfigData* configData = nullptr;
  int selectIndex = 0;
};
struct EventMarkSelect {
  const BagConfigData* configData = nullptr;
  int selectIndex = 0;
};
struct EventCacalTotalPrice {};
struct EventSenfGiftWord {
  const ChatDetailItem* chatItem = nullptr;
};
struct EventShowBagTip {
  bool isShow = false;
  int Index = 0;  // slot
  int itemId = 0;
  BagItemHolder* itemHolder = nullptr;
};
struct EventShuChongChange {
  bool isAdd = false;  // true = buy
  int vals = 0;        // cost of the level
  ShuChongItem* item = nullptr;
};
struct FreshBagList {};
// The character sheet handles it; nothing sends it.
struct EventSetFirstBag {};

}  // namespace Veltric
