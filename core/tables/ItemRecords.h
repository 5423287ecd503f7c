#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Veltric {

// Records of items, take-away food and bank rates.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// An item or shop good.
struct BagConfigData {
  int ID = 0;
  std::string name;
  std::string intro;
  std::string image;
  int type = 0;
  std::vector<std::string> prop;
  std::vector<std::string> effect;
  int turnedOrImmediate = 0;
  int values = 0;
  int giftType = 0;
  int friendshipGain = 0;
  int storeType = 0;

  void ReadData(std::string_view str);
  // The bookstore and the supermarket keep their stock as whole records.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BagConfigData, ID, name, intro, image, type, prop, effect,
                                              turnedOrImmediate, values, giftType, friendshipGain, storeType)
};

// A take-away restaurant.
struct FoodListData {
  int ID = 0;
  std::string name;
  float rate = 0.0f;
  std::string imageID;
  std::string distance;
  int perppl = 0;
  int turn = 0;
  int talentRequirement = 0;
  std::vector<int> foodList;

  void ReadData(std::string_view str);
};

// A take-away dish.
struct FoodDetailData {
  int ID = 0;
  std::string name;
  std::string imageID;
  int price = 0;
  std::string intro;
  std::vector<std::string> reward;
  std::vector<std::string> effect;
  std::string rate;
  int possibility = 0;

  void ReadData(std::string_view str);
};

// Bank rates for a window of turns; a loan rate of 0 or less is not offered.
struct BankData {
  int startTurn = 0;
  int EndTurn = 0;
  float saveRate = 0.0f;
  float loanRate6m = 0.0f;
  float loanRate12m = 0.0f;
  float loanRate24m = 0.0f;
  int loadLimit = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
