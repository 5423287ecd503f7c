#pragma once

#include <vector>

#include "core/tables/ItemRecords.h"

namespace Veltric {

// Ordering one take-away meal a turn: who delivers, the talent's refund, the saved turn flag
// and the delivery story event, which the story service follows with the meal result.
class FoodOrder {
 public:
  static constexpr int kDelivered = 14013;
  static constexpr int kSpilt = 14014;
  static constexpr int kDeliveryPoint = 12;

  // The first dish with that id, or null.
  static const FoodDetailData* getDetailById(int id);
  // The restaurants the role may order from at this turn, in table order.
  static std::vector<const FoodListData*> OpenRestaurants();
  // Whether an order can be placed now: none yet this turn, the dish and both delivery events
  // in the tables. A refusal is logged; nothing may be charged for it.
  static bool CanOrder(int dishId);
  // Records the order (the dish of the turn, the turn flag, the refund of talent 71) and
  // returns the delivery event to play.
  static int Record(const FoodDetailData& dish);
  // Plays the delivery event through the story service.
  static void Play(int eventId);
};

}  // namespace Veltric
