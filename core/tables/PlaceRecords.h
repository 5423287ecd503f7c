#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Records of the hub's place menus, scene defaults and dialogue animations.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// An entry of a hub place menu; its id is the trigger point of its events.
struct FunctionListData {
  int ID = 0;
  std::string name;
  int isFirstPage = 0;
  std::vector<std::string> subFunctionID;
  int initialLock = 0;
  int cost = 0;
  std::string iconName;

  void ReadData(std::string_view str);
};

// Default music and background of a scene id.
struct DefData {
  int id = 0;
  std::string scenes;
  std::string music;
  std::string background;

  void ReadData(std::string_view str);
};

// A skeletal animation played by dialogue.
struct AniMationData {
  int ID = 0;
  std::string animationName;
  std::string folderName;
  std::string aniName;
  float duration = 0.0f;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
