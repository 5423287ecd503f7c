/*
 * Sends signed HTTP requests to a GameApi behind a loopback server and checks the JSON answers,
 * where errno 1 means accepted and 0 refused with a msg, along with what ServerData has recorded.
 * Start builds the data, the API and the server in that order, and Call signs and sends one
 * request. A second Start rebuilds all three on the same folder, so whatever survives it was read
 * back from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/text/Md5.h"
#include "engine/text/PercentEncoding.h"
#include "tests/engine/save/TempDir.h"
#include "tools/devserver/GameApi.h"

namespace devserver {
namespace {

constexpr const char* kKey = "00112233445566778899aabbccddeeff";
// Fixed time used by both sides, as the server's clock and as the default request time, so the
// limits of the time window can be hit to the second.
constexpr std::int64_t kNow = 1800000000;

// A server with its data folder, restartable on the same folder.
struct GameApiTest : ::testing::Test {
  // Declared first and therefore destroyed last, after the three objects that work on the folder.
  engine::testing::TempDir folder;
  std::unique_ptr<ServerData> data;
  std::unique_ptr<DevServer> server;
  std::unique_ptr<GameApi> api;

  void SetUp() override { Start(); }
  void Start() {
    // Taken down from the outside in: the server carries the routes api registered, and api was
    // given *data, which is replaced next.
    server.reset();
    api.reset();
    data = std::make_unique<ServerData>(folder.path());
    std::string error;
    ASSERT_TRUE(data->Load(error)) << error;
    GameApi::Config config;
    config.signingKey = kKey;
    config.now = [] { return kNow; };
    config.bannerFile = std::string(UNIVERSITY_SOURCE_DIR) + "/tools/devserver/static/banner.png";
    api = std::make_unique<GameApi>(config, *data);
    server = std::make_unique<DevServer>();
    api->RegisterOn(*server);
    // Port 0 lets the system pick a free port, which can differ after each Start; Call therefore
    // asks for Port() every time.
    ASSERT_TRUE(server->Start(0));
  }

  // GET path with a signature made of pack, time and key; extra is "&name=value..." (encoded here).
  nlohmann::json Call(const std::string& path, const std::string& userId, std::vector<std::pair<std::string, std::string>> extra = {},
                      std::int64_t time = kNow, const std::string& key = kKey, const std::string& pack = "1001") {
    std::string t = std::to_string(time);
    // The signature is the MD5 of package, time and key joined without separators, "1001" and
    // "1800000000" and then the key by default. The path, user_id and extra are not part of it.
    std::string url = path + "?package_id=" + pack + "&time=" + t + "&sign=" + engine::text::Md5Hex(pack + t + key) +
                      "&user_id=" + engine::text::PercentEncode(userId);
    // Only the values are encoded, so names must be plain. A value such as "张三&=#" still arrives
    // as one parameter.
    for (auto& [name, value] : extra) url += "&" + name + "=" + engine::text::PercentEncode(value);
    auto answer = httplib::Client("127.0.0.1", server->Port()).Get(url);
    // A failed request becomes JSON null, and a body that doesn't parse becomes a discarded value
    // instead of an exception; is_object() is false for both.
    if (!answer) return nullptr;
    return nlohmann::json::parse(answer->body, nullptr, false);
  }
};

struct RefusalCase {
  const char* name;
  std::int64_t time;
  std::string key;
  std::string pack;
  const char* msg;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class SignatureRefusal : public GameApiTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SignatureRefusal, IsAnErrnoWithAMessageTheClientShows) {
  const RefusalCase& c = GetParam();
  auto answer = Call("/v1/user/login", "", {}, c.time, c.key, c.pack);
  ASSERT_TRUE(answer.is_object());
  EXPECT_EQ(answer["errno"], 0);
  EXPECT_EQ(answer["msg"], c.msg);
  EXPECT_FALSE(answer.contains("data"));
  EXPECT_EQ(answer.dump().find(kKey), std::string::npos);
}

// Each row spoils one input and leaves the others valid. Call signs with the time and package it
// is given, so the Stale, FromTheFuture and OtherPackage rows carry a matching signature and are
// refused for their own reason.
INSTANTIATE_TEST_SUITE_P(
    Login, SignatureRefusal,
    ::testing::Values(RefusalCase{"WrongKey", kNow, "ffffffffffffffffffffffffffffffff", "1001", "签名错误"},
                      RefusalCase{"Stale", kNow - 301, kKey, "1001", "请求已过期,请检查设备时间"},
                      RefusalCase{"FromTheFuture", kNow + 301, kKey, "1001", "请求已过期,请检查设备时间"},
                      RefusalCase{"OtherPackage", kNow, kKey, "2002", "未知的游戏包"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window includes both ends: 300 seconds off is accepted either way, while the table above has
// 301 refused.
TEST_F(GameApiTest, EdgeOfTheTimeWindowIsAccepted) {
  EXPECT_EQ(Call("/v1/user/login", "", {}, kNow - 300)["errno"], 1);
  EXPECT_EQ(Call("/v1/user/login", "", {}, kNow + 300)["errno"], 1);
}

TEST_F(GameApiTest, UserIdsAndRolesAreKeptAcrossRestarts) {
  // An empty user id asks the server to issue one, which the later calls use.
  auto first = Call("/v1/user/login", "");
  ASSERT_EQ(first["errno"], 1);
  std::string id = first["data"]["user_id"];
  EXPECT_EQ(first["data"]["need_real_name"], 0);
  EXPECT_EQ(first["data"]["t"], kNow);
  // The role name holds the characters that separate parts of a URL, to show that it is stored
  // whole.
  EXPECT_EQ(Call("/v2/role/create", id, {{"role_id", id}, {"role_name", "张三&=#"}, {"check_repeat", "0"}})["errno"], 1);

  Start();
  EXPECT_EQ(Call("/v1/user/login", id)["data"]["user_id"], id);
  EXPECT_EQ(data->Roles(id), std::vector<std::string>{"张三&=#"});
  // Login answers an unknown id with a different one instead of refusing it; creating a role for
  // an unknown user, below, is refused.
  EXPECT_NE(Call("/v1/user/login", "unknown")["data"]["user_id"], id);
  auto stranger = Call("/v2/role/create", "nobody", {{"role_id", "nobody"}, {"role_name", "李四"}, {"check_repeat", "0"}});
  EXPECT_EQ(stranger["errno"], 0);
  EXPECT_TRUE(stranger["msg"].is_string());
}

TEST_F(GameApiTest, GiftCodesFromTheDataFolderGrantOncePerUser) {
  std::string id = Call("/v1/user/login", "")["data"]["user_id"];
  // The test writes no code file itself; the one it looks for at the end was put into the folder
  // by the objects Start built.
  auto granted = Call("/v1/user/giftcode", id, {{"code", "DAXUE2027"}});
  ASSERT_EQ(granted["errno"], 1);
  EXPECT_EQ(granted["data"], nlohmann::json::parse(R"([{"product":99,"num":1}])"));
  // A used code and an unknown code get different messages, and the first depends on the grant
  // just made to this user.
  EXPECT_EQ(Call("/v1/user/giftcode", id, {{"code", "DAXUE2027"}})["msg"], "兑换码已使用");
  EXPECT_EQ(Call("/v1/user/giftcode", id, {{"code", "NOPE"}})["msg"], "兑换码无效");
  EXPECT_TRUE(std::filesystem::exists(folder.path() / ServerData::kGiftCodesFile));
}

TEST_F(GameApiTest, ActivityPointsAtABannerItServesAndAdReportsAreRecordedInOrder) {
  std::string id = Call("/v1/user/login", "")["data"]["user_id"];
  auto activity = Call("/v1/activity", id);
  ASSERT_EQ(activity["errno"], 1);
  std::string img = activity["data"][0]["img_url"];
  // The image address has to carry the port picked in Start, so it's built here from the running
  // server.
  std::string prefix = "http://127.0.0.1:" + std::to_string(server->Port());
  ASSERT_EQ(img, prefix + "/static/banner.png");
  auto banner = httplib::Client("127.0.0.1", server->Port()).Get("/static/banner.png");
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->status, 200);
  // A PNG file has the letters PNG in its second to fourth bytes, after one byte that isn't text.
  EXPECT_EQ(banner->body.substr(1, 3), "PNG");

  EXPECT_EQ(Call("/v1/ad/behavior/click", id, {{"position", "幸运转盘"}})["errno"], 1);
  EXPECT_EQ(Call("/v1/ad/behavior/reward", id, {{"position", "幸运转盘"}})["errno"], 1);
  EXPECT_EQ(Call("/v1/ad/behavior/click", id, {{"position", ""}})["errno"], 0);
  EXPECT_EQ(Call("/v1/ad/callback", id, {{"position", "幸运转盘"}})["errno"], 1);
  EXPECT_EQ(Call("/v1/ad/callback", id, {{"position", "幸运转盘"}}, kNow, "ffffffffffffffffffffffffffffffff")["msg"], "签名错误");
  auto reports = data->AdReports();
  // Of the five calls, the one with an empty position and the one signed with another key leave no
  // record, so three remain in the order sent.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].kind, "click");
  EXPECT_EQ(reports[1].kind, "reward");
  EXPECT_EQ(reports[1].position, "幸运转盘");
  EXPECT_EQ(reports[1].userId, id);
  EXPECT_EQ(reports[2].kind, "callback");
}

// An accepted card has its message inside data, next to can_entry_game, while a refusal puts msg
// at the top level beside errno.
TEST_F(GameApiTest, IdentityCardAnswersTheMembersTheClientReads) {
  std::string id = Call("/v1/user/login", "")["data"]["user_id"];
  auto ok = Call("/v1/user/setidcard", id, {{"id_card", "110101199001011234"}, {"true_name", "李四"}});
  ASSERT_EQ(ok["errno"], 1);
  EXPECT_EQ(ok["data"]["can_entry_game"], 1);
  EXPECT_TRUE(ok["data"]["msg"].is_string());
  auto incomplete = Call("/v1/user/setidcard", id, {{"id_card", ""}, {"true_name", "李四"}});
  EXPECT_EQ(incomplete["errno"], 0);
  EXPECT_TRUE(incomplete["msg"].is_string());
  // An expired request gets the same message here as at login.
  auto stale = Call("/v1/user/setidcard", id, {{"id_card", "1"}, {"true_name", "李四"}}, kNow - 301);
  EXPECT_EQ(stale["msg"], "请求已过期,请检查设备时间");
}

}  // namespace
}  // namespace devserver
