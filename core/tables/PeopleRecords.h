#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Records of the characters: speakers, character sheets, hobbies, gifts and chats.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// A speaker of dialogue; pic -1 means no portrait.
struct NameListData {
  int ID = 0;
  std::string name;
  int pic = 0;

  void ReadData(std::string_view str);
};

// A non-player character.
struct NpcData {
  int ID = 0;
  std::string name;
  std::string info;
  int value = 0;
  int friendList = 0;
  std::string birthday;
  std::string Constellation;
  int bloodType = 0;
  std::string tall;
  std::string preferItem;
  int gender = 0;
  int ageType = 0;
  int jobType = 0;
  int canLove = 0;
  int currentLover = 0;
  std::string classs;

  void ReadData(std::string_view str);
};

// Hobbies and favourite gift kinds of a character.
struct HobbyData {
  int ID = 0;
  std::string name;
  std::vector<std::string> hobby;
  int gender = 0;
  std::vector<std::string> hobbyId;

  void ReadData(std::string_view str);
};

// Gift and date replies of a character.
struct GiftData {
  int ID = 0;
  std::string name;
  int rate = 0;
  std::string takeGiftHappy;
  std::string takeGiftNormal;
  std::string rejectGift;
  int dataRate = 0;
  std::string acceptDate;
  std::string rekectDate;
  std::string comingForDate;
  std::string missDate;
  std::string askFordating;
  std::string alreadySend;

  void ReadData(std::string_view str);
};

// A phone-chat script (started by the player, or sent by a character).
struct ChatData {
  int ID = 0;
  std::vector<int> name;
  std::vector<int> teller;
  std::vector<std::string> chatInfo;
  int speicalEvent = 0;
  int giftPrice = 0;
  int rate = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
