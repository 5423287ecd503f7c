/*
 * Keeps users, their roles and redeemed codes, the ad reports and the gift codes in memory, and
 * mirrors them to two JSON files in one folder. Load() fills the maps at startup; after that each
 * change to users or reports rewrites the whole users file. The methods that read or change the
 * maps take mutex_ themselves, except UsersJson() and SaveUsers(), which rely on the caller
 * holding it. The mutex is not recursive, so a locked method must not call another locking one.
 */
#include "tools/devserver/ServerData.h"

#include <cstdio>

#include "engine/save/DurableFile.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// Has three outcomes: nullopt for a failed read or bad content, a null value for an absent file,
// and otherwise an object. Load() treats an absent file as a first start, not as an error.
std::optional<json> ReadJson(const std::filesystem::path& path, std::string& error) {
  std::string bytes;
  auto outcome = engine::DurableFile::Read(path, bytes, error);
  if (outcome == engine::DurableFile::ReadOutcome::Absent) return json();
  if (outcome == engine::DurableFile::ReadOutcome::Failed) return std::nullopt;
  // With exceptions off, bad syntax gives a discarded value. Other JSON such as [] is refused too,
  // because value() in Load() throws on anything but an object.
  json doc = json::parse(bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path.string() + " is not a JSON object";
    return std::nullopt;
  }
  return doc;
}

bool Write(const std::filesystem::path& path, const json& doc) {
  std::string error;
  if (engine::DurableFile::Replace(path, doc.dump(2) + "\n", error)) return true;
  std::fprintf(stderr, "devserver: %s\n", error.c_str());
  return false;
}

// Writes the layout that Load() reads back, for example {"codes": {"QIAOKELI": [{"product": 11,
// "num": 3}]}}. Key names must change in both places together.
json GiftsJson(const std::map<std::string, std::vector<ServerData::Gift>>& codes) {
  json out = json::object();
  for (const auto& [code, gifts] : codes) {
    json list = json::array();
    for (const auto& g : gifts) list.push_back({{"product", g.product}, {"num", g.num}});
    out[code] = list;
  }
  return json{{"codes", out}};
}

}  // namespace

// The built-in codes hold until Load() finds a gift code file or SetGiftCodes() replaces them.
ServerData::ServerData(std::filesystem::path folder) : folder_(std::move(folder)), giftCodes_(DefaultGiftCodes()) {}

std::map<std::string, std::vector<ServerData::Gift>> ServerData::DefaultGiftCodes() {
  // 99 and 98 are bookworm points; 10 and 11 are bag items of the item table.
  return {{"DAXUE2027", {{99, 1}}}, {"XUEBA", {{98, 2}, {10, 1}}}, {"QIAOKELI", {{11, 3}}}};
}

// Without a folder everything stays in memory and loading succeeds at once. When bad data makes it
// return false, the maps may already hold the entries read before it.
bool ServerData::Load(std::string& error) {
  if (folder_.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    error = "cannot create " + folder_.string() + ": " + ec.message();
    return false;
  }
  auto users = ReadJson(folder_ / kUsersFile, error);
  auto codes = ReadJson(folder_ / kGiftCodesFile, error);
  // Tests for nullopt only. A null document, meaning an absent file, passes and is handled below.
  if (!users || !codes) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  try {
    if (!users->is_null()) {
      // A missing key keeps the default, but a key of the wrong type throws and ends in the catch
      // below.
      nextUserId_ = users->value("nextUserId", nextUserId_);
      // Needs a name of its own: items() only refers to the object, so calling it on a temporary
      // would leave the loop with a dangling reference.
      const json list = users->value("users", json::object());
      for (const auto& [id, u] : list.items()) {
        User user;
        user.roles = u.value("roles", std::vector<std::string>());
        for (const auto& c : u.value("usedCodes", std::vector<std::string>())) user.usedCodes.insert(c);
        users_[id] = std::move(user);
      }
      const json reports = users->value("adReports", json::array());
      for (const auto& r : reports)
        adReports_.push_back({r.value("userId", ""), r.value("kind", ""), r.value("position", ""), r.value("time", std::int64_t{0})});
    }
    // On a first start the built-in codes are written out. The users file has no such step and
    // first appears with the first save.
    if (codes->is_null()) {
      if (!Write(folder_ / kGiftCodesFile, GiftsJson(giftCodes_))) {
        error = "cannot write " + (folder_ / kGiftCodesFile).string();
        return false;
      }
    } else {
      // The file replaces the built-in codes entirely rather than adding to them. Since an entry
      // is created by its first gift, a code with an empty list is not offered.
      giftCodes_.clear();
      const json offered = codes->value("codes", json::object());
      for (const auto& [code, list] : offered.items())
        for (const auto& g : list) giftCodes_[code].push_back({g.at("product").get<int>(), g.at("num").get<int>()});
    }
  } catch (const json::exception& e) {
    error = "bad data in " + folder_.string() + ": " + e.what();
    return false;
  }
  return true;
}

json ServerData::UsersJson() const {
  json users = json::object();
  for (const auto& [id, u] : users_)
    users[id] = {{"roles", u.roles}, {"usedCodes", std::vector<std::string>(u.usedCodes.begin(), u.usedCodes.end())}};
  json reports = json::array();
  for (const auto& r : adReports_)
    reports.push_back({{"userId", r.userId}, {"kind", r.kind}, {"position", r.position}, {"time", r.time}});
  return json{{"nextUserId", nextUserId_}, {"users", users}, {"adReports", reports}};
}

// A failed write is only logged and the change stays in memory. Every save writes the full
// document, so the next successful one includes it.
void ServerData::SaveUsers() {
  if (!folder_.empty()) Write(folder_ / kUsersFile, UsersJson());
}

std::string ServerData::Login(const std::string& userId) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!userId.empty() && users_.count(userId)) return userId;
  // With nextUserId_ at 5 the new user is "5" and the counter moves to 6. The counter is saved
  // along with the users, so a restart does not hand out the same id again.
  std::string id = std::to_string(nextUserId_++);
  users_[id] = User{};
  SaveUsers();
  return id;
}

bool ServerData::KnownUser(const std::string& userId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return users_.count(userId) != 0;
}

bool ServerData::AddRole(const std::string& userId, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = users_.find(userId);
  if (it == users_.end()) return false;
  // Names are appended without a duplicate check, so the same name sent twice is listed twice.
  it->second.roles.push_back(name);
  SaveUsers();
  return true;
}

std::vector<std::string> ServerData::Roles(const std::string& userId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = users_.find(userId);
  return it == users_.end() ? std::vector<std::string>{} : it->second.roles;
}

// An unknown user gives the same result as an unknown code. `gifts` is filled only when Granted is
// returned.
ServerData::Redeem ServerData::RedeemCode(const std::string& userId, const std::string& code, std::vector<Gift>& gifts) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = giftCodes_.find(code);
  auto user = users_.find(userId);
  if (found == giftCodes_.end() || user == users_.end()) return Redeem::Unknown;
  // insert() tests and marks in one step, under the lock, so of two simultaneous requests by a
  // user for one code just one is granted.
  if (!user->second.usedCodes.insert(code).second) return Redeem::AlreadyUsed;
  SaveUsers();
  gifts = found->second;
  return Redeem::Granted;
}

void ServerData::RecordAd(AdReport report) {
  std::lock_guard<std::mutex> lock(mutex_);
  adReports_.push_back(std::move(report));
  SaveUsers();
}

std::vector<ServerData::AdReport> ServerData::AdReports() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns a copy, so the caller can read it after the lock is released.
  return adReports_;
}

// Changes memory only: the gift code file keeps its content. Codes that users have already
// redeemed stay marked, even if the new set offers them again.
void ServerData::SetGiftCodes(std::map<std::string, std::vector<Gift>> codes) {
  std::lock_guard<std::mutex> lock(mutex_);
  giftCodes_ = std::move(codes);
}

}  // namespace devserver
