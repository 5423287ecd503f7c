#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Records of the numeric settings and the player's start values.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// A numeric setting read by id.
struct SettingData {
  int id = 0;
  std::string name;
  std::string info;
  float values = 0.0f;

  void ReadData(std::string_view str);
};

// Start value and maximum of one player stat.
struct PlayerStaueData {
  int id = 0;
  std::string variable;
  std::string info;
  int number = 0;
  int numberMax = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
