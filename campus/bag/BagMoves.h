#pragma once

namespace Veltric {

class BagManager;

// The three moves of dragging items between bag and equipment slots. Each loads the role once,
// writes the slot lists, saves, and only then takes back and adds the items' one-off effects.
// A move that does not apply changes nothing and returns false.
class BagMoves {
 public:
  explicit BagMoves(BagManager& bag) : bag_(bag) {}

  // Exchanges two bag slots; either may be empty, not both.
  bool SwapBag(int from, int to);
  // Wears the item of bag slot `from` in equipment slot `equip`, when the slot takes its kind;
  // the item worn there before goes into the bag slot.
  bool PutOn(int from, int equip);
  // Takes the item off equipment slot `equip` into bag slot `to`: into an empty slot, or in
  // exchange for an item of the same kind. An item of another kind there stops the move.
  bool TakeOff(int equip, int to);

  // Equipment slot that wears an item kind (Shirt 0, Pant 1, WEAPON 2), or -1.
  static int EquipSlotOf(int kind);

 private:
  BagManager& bag_;
};

}  // namespace Veltric
