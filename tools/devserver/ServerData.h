#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

// What the local game server keeps in its data folder: users with their role names and the
// gift codes they used, the ad reports (users.json), and the gift codes on offer
// (giftcodes.json, written with a few working codes when absent). Every change is on disk
// before the answer goes out. Safe to use from the server's handler threads.
class ServerData {
 public:
  struct Gift {
    int product = 0;
    int num = 0;
  };
  struct AdReport {
    std::string userId;
    std::string kind;  // "click", "reward" or "callback"
    std::string position;
    std::int64_t time = 0;
  };

  static constexpr const char* kUsersFile = "users.json";
  static constexpr const char* kGiftCodesFile = "giftcodes.json";

  // An empty folder keeps everything in memory only (tests that need no disk).
  explicit ServerData(std::filesystem::path folder);
  // Reads both files; false with `error` when one is unreadable (nothing is overwritten).
  bool Load(std::string& error);

  // A known id stays; an empty or unknown one gets a new id.
  std::string Login(const std::string& userId);
  bool KnownUser(const std::string& userId) const;
  bool AddRole(const std::string& userId, const std::string& name);
  std::vector<std::string> Roles(const std::string& userId) const;

  enum class Redeem { Granted, Unknown, AlreadyUsed };
  Redeem RedeemCode(const std::string& userId, const std::string& code, std::vector<Gift>& gifts);
  void RecordAd(AdReport report);
  std::vector<AdReport> AdReports() const;

  // Replaces the codes on offer (tests).
  void SetGiftCodes(std::map<std::string, std::vector<Gift>> codes);
  static std::map<std::string, std::vector<Gift>> DefaultGiftCodes();

 private:
  struct User {
    std::vector<std::string> roles;
    std::set<std::string> usedCodes;
  };

  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  std::int64_t nextUserId_ = 10001;
  std::map<std::string, User> users_;
  std::vector<AdReport> adReports_;
  std::map<std::string, std::vector<Gift>> giftCodes_;

  void SaveUsers();  // under mutex_
  nlohmann::json UsersJson() const;
};

}  // namespace devserver
