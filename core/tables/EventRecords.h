#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Story-event and ending records.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// One story event of an events table.
struct EventCommonData {
  int eventID = 0;
  std::string eventName;
  int eventPossiblity = 0;
  int eventWeight = 0;
  std::vector<std::string> requiredVariables;
  int startTime = 0;
  int endTime = 0;
  int isMain = 0;
  int isRepeatable = 0;
  int triggerPoint = 0;

  void ReadData(std::string_view str);
};

// One dialogue line of an event or ending.
struct EventConfigData {
  int eventID = 0;
  std::string eventName;
  int ID = 0;
  int optionType = 0;
  std::vector<std::string> requiredVariables;
  std::vector<std::string> nextID;
  int Character = 0;
  std::vector<std::string> dialogueInfo;
  int characterFaceID = 0;
  int characterPosition = 0;
  int holdCharacterPhoto = 0;
  int speicalEffect = 0;
  std::string music;
  std::string sfx;
  std::string showImage;
  std::string backGround;
  std::vector<std::string> itemReward;
  std::vector<std::string> propReward;
  int switchOpen = 0;
  int unlockOption = 0;
  std::vector<std::string> addEvent;

  void ReadData(std::string_view str);
};

// One career or life ending; its lines share its eventID.
struct EventEndAllData {
  int eventID = 0;
  std::string eventName;
  int eventWeight = 0;
  std::vector<std::string> requiredVariables;
  int level = 0;
  int levelMax = 0;
  std::string intro;

  void ReadData(std::string_view str);
};

// A special event listed in the graduation report.
struct SpecialEventData {
  int eventID = 0;
  std::string eventName;
  int turn = 0;
  int shuchongReward = 0;
  int switchOpen = 0;

  void ReadData(std::string_view str);
};

// A random event of the end-of-turn settlement.
struct ProcessingEventData {
  int eventID = 0;
  std::string eventName;
  int eventTurn = 0;
  int eventRate = 0;
  std::string textFront;
  std::string eventText;
  int ageType = 0;
  int jobType = 0;
  int isTargetedEvent = 0;
  int isLoveEvent = 0;
  int Character = 0;
  int targetAge = 0;
  int targetJob = 0;
  int type = 0;

  void ReadData(std::string_view str);
};

// Talent events; loaded with the other tables, read by nothing.
struct TalentProcessedEventData {
  int ID = 0;
  std::string info;
  std::vector<int> requiredTalent;
  std::vector<int> Num;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
