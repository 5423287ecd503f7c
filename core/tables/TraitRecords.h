#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Records of the player's traits: talents, statuses and bookworm perks.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// A talent.
struct TalentData {
  int ID = 0;
  std::string name;
  std::string info;
  int group = 0;
  int rarity = 0;
  float values = 0.0f;

  void ReadData(std::string_view str);
};

// A player status (a StatuesType id).
struct StatuesData {
  int id = 0;
  std::string name;
  std::string intro;
  std::string image;
  int values = 0;

  void ReadData(std::string_view str);
};

// One level of one bookworm perk.
struct ShuChongData {
  int ID = 0;
  int type = 0;
  std::string name;
  std::string info;
  int currentLevel = 0;
  int maxLevel = 0;
  int values = 0;
  int cost = 0;
  int dateType = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
