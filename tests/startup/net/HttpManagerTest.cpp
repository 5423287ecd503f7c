/*
 * Checks the game's HTTP client from both ends: the exact URL each call sends, and what the game
 * sees for each kind of answer. The fixture fixes the clock, package id and key, so the signature
 * is a known constant, and swaps the network for a server that holds requests. Listeners turn each
 * bus event into a line of text in `seen`, and Answer completes the one held request and adds any
 * alert or toast. Two tables of cases, one for URLs and one for answers, run on top of this,
 * followed by tests of timing and of requests that send nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/GameHarness.h"
#include "tests/engine/save/TempDir.h"
#include "engine/text/Md5.h"
#include "engine/ui/PanelManager.h"
#include "startup/net/HttpManager.h"
#include "startup/net/MD5Util.h"
#include "tests/startup/net/HeldRequests.h"

namespace Veltric {
namespace {

// The key, kTime and the package id "1001" set in SetUp all go into kSign. Changing any of them
// means computing the digest again, or every signed URL below stops matching.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr std::int64_t kTime = 1700000000;
constexpr const char* kSign = "a77b2e8544867cf8119e6adcc1db4dc2";  // md5("1001" + kTime + kKey)

struct Md5Case {
  const char* name;
  std::string input;
  const char* digest;
  friend void PrintTo(const Md5Case& c, std::ostream* os) { *os << c.name; }
};

class Md5Vectors : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5Vectors, HashesUtf8BytesAsLowercaseHex) { EXPECT_EQ(MD5Util::md5(GetParam().input), GetParam().digest); }

// The lambda at the end makes each case's name the suffix of its test, so names must be unique and
// hold only letters, digits or underscores. The last case ties kSign to its three parts, so a
// wrong constant shows up here and not only as a wrong URL.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321AndSignature, Md5Vectors,
    ::testing::Values(
        Md5Case{"Empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        Md5Case{"A", "a", "0cc175b9c0f1b6a831c399e269772661"},
        Md5Case{"Abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        Md5Case{"MessageDigest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        Md5Case{"Alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        Md5Case{"AlphaNumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
        Md5Case{"Digits", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                "57edf4a22be3c955ac49da2e2107b67a"},
        Md5Case{"Signature", std::string("1001") + "1700000000" + kKey, kSign}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Md5File, HashesTheFilesBytesOrSaysWhyNot) {
  engine::testing::TempDir dir;
  const std::string file = (dir.path() / "abc.bin").string();
  // The stream is a temporary that dies at the end of this statement, which flushes and closes the
  // file before it is hashed.
  std::ofstream(file, std::ios::binary) << "abc";
  auto digest = MD5Util::md5file(file);
  ASSERT_TRUE(digest) << digest.error();
  EXPECT_EQ(digest.value(), "900150983cd24fb0d6963f7d28e17f72");
  auto missing = MD5Util::md5file((dir.path() / "none").string());
  ASSERT_FALSE(missing);
  // rfind with position 0 matches at the very start or not at all, so this tests a prefix and
  // leaves the reason that follows open.
  EXPECT_EQ(missing.error().rfind("md5file() fail, error:", 0), 0u) << missing.error();
}

// The client against a fake server: requests are held until the test answers them.
struct HttpFixture : ::testing::Test {
  Veltric::testing::GameHarness h;
  // The order of these members matters: `http` refers to a service inside `h`, and `held` installs
  // its transport on `http`.
  HttpManager& http = h.app().Service<HttpManager>();
  Veltric::testing::HeldRequests held{http};
  std::vector<std::string> seen;  // what the game saw, in order

  void SetUp() override {
    // The item table that gift answers are checked against. The cases below expect item 99 to pass
    // although it is not listed here, while the unlisted 777 is dropped.
    GameManager::Instance().itemDataList = {BagConfigData{.ID = 10}, BagConfigData{.ID = 11}};
    // The wall clock counts milliseconds and the URL carries seconds, so this gives
    // time=1700000000.
    h.wall().SetNowUtcMs(kTime * 1000);
    http.serverUrl = "http://127.0.0.1:8765";
    http.packId = "1001";
    http.md5Key = kKey;
    // Each listener writes one line with the event's kind and fields, so a single comparison
    // covers content, order and number. An event that should not have come appears as an extra
    // line and fails the case.
    auto& bus = h.app().bus();
    bus.Listen<EventCommonHttpCode>([this](const auto& e) { seen.push_back("fatal " + std::to_string(e.code) + " " + e.message); });
    bus.Listen<EventHttpLogin>([this](const auto& e) {
      seen.push_back("login " + e.userId + " " + std::to_string(e.need_real_name) + " " + std::to_string(e.time));
    });
    bus.Listen<EventCreateRole>([this](const auto& e) { seen.push_back(std::string("createRole ") + (e.bSucess ? "true" : "false")); });
    bus.Listen<EventGiftCode>([this](const auto& e) {
      // Two items of counts 2 and 1 come out as "gift 99x2 10x1". An event with an empty list
      // would still leave a bare "gift", so it can be told from no event at all.
      std::string s = "gift";
      for (const auto& i : e.itemList) s += " " + std::to_string(i.itemId) + "x" + std::to_string(i.itemCount);
      seen.push_back(s);
    });
    bus.Listen<EventActivitytCode>([this](const auto& e) {
      std::string s = "activity";
      for (const auto& i : e.itemList) s += " [" + i.imgUrl + "|" + i.jumpUrl + "]";
      seen.push_back(s);
    });
    bus.Listen<EventRealNameHttp>([this](const auto& e) {
      seen.push_back("realName " + std::to_string(e.Code) + " " + e.message + " " + (e.bCanEnterGame ? "true" : "false"));
    });
    bus.Listen<EventGetTimeHttp>([this](const auto& e) { seen.push_back("time " + std::to_string(e.Code) + " " + e.httpStr); });
  }

  // Completes the single outstanding request. It is moved out and the list cleared before `done`
  // runs, because the callback may send a new request, which would grow the list under a reference
  // into it or be wiped by a later clear.
  void Answer(const engine::HttpResponse& response) {
    ASSERT_EQ(held.sent.size(), 1u);
    auto pending = std::move(held.sent.back());
    held.sent.clear();
    pending.done(response);
    auto& panels = h.app().Service<engine::PanelManager>();
    // Panels are looked up after the callback has returned, so their lines follow all event lines,
    // whichever came first: a refused role gives "createRole false" and then the alert.
    if (auto* alert = panels.Get<PanelAlert>()) seen.push_back("alert " + alert->data().str);
    if (auto* toast = panels.Get<PanelToast>()) seen.push_back("toast " + toast->data().str);
  }
};

// ---- The URL builder ----

struct UrlCase {
  const char* name;
  std::string userId;
  // Must send exactly one request, since the test checks the count before it compares the URL.
  std::function<void(HttpManager&)> start;
  std::string expected;
  friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }
};

class UrlBuilder : public HttpFixture, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(UrlBuilder, SignsWithTheSameSecondAndEncodesEveryValue) {
  // Set before the request starts, because the id becomes part of the URL at that point. An empty
  // id still leaves "&user_id=" in place, as the first login expects.
  http.userId = GetParam().userId;
  GetParam().start(http);
  ASSERT_EQ(held.sent.size(), 1u);
  EXPECT_EQ(held.sent[0].url, GetParam().expected);
}

// Ends right after "user_id=", so each case appends its own id and then the endpoint's own
// parameters in the order they are sent.
const std::string kQuery = std::string("?package_id=1001&time=1700000000&sign=") + kSign + "&user_id=";

// Values are encoded byte by byte as UTF-8: 张 becomes %E5%BC%A0, and "&=#+ " becomes
// %26%3D%23%2B%20, with the space as %20 and not as a plus sign. Letters, digits and - _ . ~ stay
// as they are. The last case expects a wholly empty URL, without even the common query.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, UrlBuilder,
    ::testing::Values(
        UrlCase{"FirstLoginHasAnEmptyUserId", "", [](HttpManager& m) { m.DoHttpRequestGetUserLogin(); },
                "http://127.0.0.1:8765/v1/user/login" + kQuery},
        UrlCase{"RoleNameInChineseAsUtf8", "10001",
                [](HttpManager& m) { m.DoHttpRequestGetCreateRoleCallBack("张三"); },
                "http://127.0.0.1:8765/v2/role/create" + kQuery +
                    "10001&role_id=10001&role_name=%E5%BC%A0%E4%B8%89&check_repeat=0"},
        UrlCase{"ReservedCharactersInAGiftCode", "10001", [](HttpManager& m) { m.DoHttpRequestGetGiftCode("&=#+ "); },
                "http://127.0.0.1:8765/v1/user/giftcode" + kQuery + "10001&code=%26%3D%23%2B%20"},
        UrlCase{"UnreservedCharactersStay", "u-1_2.3~", [](HttpManager& m) {
                  // An empty action will do, as this test never answers the request and compares
                  // only its URL.
                  m.DoHttpRequestGetVideoClickCallBack("a-b_c.d~e", {});
                },
                "http://127.0.0.1:8765/v1/ad/behavior/click" + kQuery + "u-1_2.3~&position=a-b_c.d~e"},
        UrlCase{"RewardReportCarriesThePosition", "7", [](HttpManager& m) {
                  m.DoHttpRequestGetVideoDownCallBack("锦官");
                },
                "http://127.0.0.1:8765/v1/ad/behavior/reward" + kQuery + "7&position=%E9%94%A6%E5%AE%98"},
        UrlCase{"ActivityHasNoParameters", "7", [](HttpManager& m) { m.DoHttpRequestGetActivityCallBack(); },
                "http://127.0.0.1:8765/v1/activity" + kQuery + "7"},
        UrlCase{"IdentityCardOrder", "7", [](HttpManager& m) { m.DoHttpRequestPostRealName("李四", "1234"); },
                "http://127.0.0.1:8765/v1/user/setidcard" + kQuery + "7&id_card=1234&true_name=%E6%9D%8E%E5%9B%9B"},
        UrlCase{"IdentityCardOverloadTakesTheCardFirst", "7",
                [](HttpManager& m) { m.DoHttpRequestGetUserLogin("1234", "李四"); },
                "http://127.0.0.1:8765/v1/user/setidcard" + kQuery + "7&id_card=1234&true_name=%E6%9D%8E%E5%9B%9B"},
        UrlCase{"TimeRequestIsTheEmptyAddressUnsigned", "7", [](HttpManager& m) { m.DoHttpRequestGetTime(); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpFixture, TimeAndSignatureAreReadFromOneClockReading) {
  // Just before a second turns: both values must still name the same second.
  for (std::int64_t ms : {kTime * 1000 + 499, kTime * 1000 + 500, kTime * 1000 + 999}) {
    // The offsets lie on both sides of the half second. If one value were rounded and the other
    // cut off, 500 ms would give 1700000001 for one and 1700000000 for the other, and the
    // signature would not fit the time beside it.
    h.wall().SetNowUtcMs(ms);
    // Drops the previous round's request so that at(0) is the one sent at this reading.
    held.sent.clear();
    http.DoHttpRequestGetUserLogin();
    const std::string& url = held.sent.at(0).url;
    auto value = [&](const std::string& name) {
      // Skips the name and its "=", then reads up to the next "&". That works for both values
      // because another parameter follows each of them.
      auto at = url.find(name + "=") + name.size() + 1;
      return url.substr(at, url.find('&', at) - at);
    };
    // Recomputed from the time found in the URL and not compared with kSign: what matters is that
    // the two values agree, whichever second they name.
    EXPECT_EQ(value("sign"), engine::text::Md5Hex("1001" + value("time") + kKey)) << url;
  }
}

// ---- Answers ----

engine::HttpResponse Network() { return {.isNetworkError = true, .error = "refused"}; }
// Unlike Network() this one carries a status and a body. At each endpoint tested with both
// failures the expected result is the same, so the body must not be shown to the player.
engine::HttpResponse Status500() { return {.isHttpError = true, .status = 500, .body = "oops"}; }
engine::HttpResponse Body(std::string body) { return {.status = 200, .body = std::move(body)}; }

struct AnswerCase {
  const char* name;
  std::function<void(HttpManager&, int& callbacks)> start;
  engine::HttpResponse response;
  std::vector<std::string> expected;
  // Defaults to 0, so a case has to name a count only when its action should run.
  int callbacks = 0;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class Answers : public HttpFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, AreHandledAsTheEndpointSays) {
  // Declared ahead of the request because the click action keeps a reference to it and runs during
  // Answer.
  int callbacks = 0;
  GetParam().start(http, callbacks);
  Answer(GetParam().response);
  EXPECT_EQ(seen, GetParam().expected);
  EXPECT_EQ(callbacks, GetParam().callbacks);
  // The count has to return to zero on every path, including failed transport and bodies that
  // cannot be parsed.
  EXPECT_EQ(http.inFlight(), 0);
}

// These wrappers give every endpoint the one signature that AnswerCase::start needs. Only Click
// uses the counter; the others leave it unnamed and so expect 0.
void Login(HttpManager& m, int&) { m.DoHttpRequestGetUserLogin(); }
void CreateRole(HttpManager& m, int&) { m.DoHttpRequestGetCreateRoleCallBack("张三"); }
void Gift(HttpManager& m, int&) { m.DoHttpRequestGetGiftCode("DAXUE"); }
void Activity(HttpManager& m, int&) { m.DoHttpRequestGetActivityCallBack(); }
void Click(HttpManager& m, int& n) { m.DoHttpRequestGetVideoClickCallBack("幸运转盘", [&n] { ++n; }); }
void Reward(HttpManager& m, int&) { m.DoHttpRequestGetVideoDownCallBack("幸运转盘"); }
void RealName(HttpManager& m, int&) { m.DoHttpRequestPostRealName("李四", "1234"); }
// Reaches the identity card endpoint through the login overload, which takes the card before the
// name, the reverse of RealName above.
void RealNameCardFirst(HttpManager& m, int&) { m.DoHttpRequestGetUserLogin("1234", "李四"); }
void Time(HttpManager& m, int&) { m.DoHttpRequestGetTime(); }

// One body, handled differently by endpoint: role, gift, activity and identity card calls show it
// as an alert, the click report as a toast, the reward report shows nothing, and the time request
// passes it on as plain text.
const std::string kRefusal = R"({"errno":0,"msg":"服务器维护中"})";

// An empty expected list means no event, alert or toast at all. Bad values are dropped piece by
// piece: of four gifts, unknown 777 and the counts 10000 and 0 go, leaving "gift 10x9999", while a
// refused address is blanked but its entry stays as "[|]". A wrong JSON type instead yields no
// event, or the endpoint's failure result for login and role creation. A login refusal keeps its
// own code, such as 1003, only when a message comes with it; errno 5 alone becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, Answers,
    ::testing::Values(
        // Login: every failure ends the road with a message; nothing may hang it.
        AnswerCase{"LoginTransport", Login, Network(), {"fatal -1 http login error"}},
        AnswerCase{"LoginHttp500", Login, Status500(), {"fatal -1 http login error"}},
        AnswerCase{"LoginOkStringId", Login,
                   Body(R"({"errno":1,"data":{"user_id":"abc","need_real_name":0,"t":1700000100}})"),
                   {"login abc 0 1700000100"}},
        AnswerCase{"LoginOkIntegerIdAndTimeAfter2038", Login,
                   Body(R"({"errno":1,"data":{"user_id":12345,"need_real_name":1,"t":4102444800}})"),
                   {"login 12345 1 4102444800"}},
        AnswerCase{"LoginRefusedWithMessage", Login, Body(R"({"errno":1003,"msg":"账号被封禁"})"), {"fatal 1003 账号被封禁"}},
        AnswerCase{"LoginNotJson", Login, Body("<html>"), {"fatal -1 http login error"}},
        AnswerCase{"LoginErrnoAsText", Login, Body(R"({"errno":"1","data":{}})"), {"fatal -1 http login error"}},
        AnswerCase{"LoginUserIdFloat", Login,
                   Body(R"({"errno":1,"data":{"user_id":1.5,"need_real_name":0,"t":1}})"), {"fatal -1 http login error"}},
        AnswerCase{"LoginUserIdNull", Login,
                   Body(R"({"errno":1,"data":{"user_id":null,"need_real_name":0,"t":1}})"), {"fatal -1 http login error"}},
        AnswerCase{"LoginMissingTime", Login, Body(R"({"errno":1,"data":{"user_id":"a","need_real_name":0}})"),
                   {"fatal -1 http login error"}},
        AnswerCase{"LoginRefusedWithoutMessage", Login, Body(R"({"errno":5})"), {"fatal -1 http login error"}},
        // Role registration: the slider always hears back unless the transport failed.
        AnswerCase{"CreateRoleTransport", CreateRole, Network(), {"fatal -1 http createRole error"}},
        AnswerCase{"CreateRoleHttp500", CreateRole, Status500(), {"fatal -1 http createRole error"}},
        AnswerCase{"CreateRoleOk", CreateRole, Body(R"({"errno":1,"msg":"ok","data":{}})"), {"createRole true"}},
        AnswerCase{"CreateRoleRefused", CreateRole, Body(kRefusal), {"createRole false", "alert 服务器维护中"}},
        AnswerCase{"CreateRoleRefusedWithoutMessage", CreateRole, Body(R"({"errno":0})"), {"createRole false"}},
        AnswerCase{"CreateRoleNotJson", CreateRole, Body("nope"), {"createRole false"}},
        AnswerCase{"CreateRoleOkWithoutData", CreateRole, Body(R"({"errno":1})"), {"createRole false"}},
        AnswerCase{"CreateRoleErrnoAsText", CreateRole, Body(R"({"errno":"1","data":{}})"), {"createRole false"}},
        // Gift codes: server values are bounded and checked against the item table.
        AnswerCase{"GiftTransport", Gift, Network(), {"fatal -1 http giftcode error"}},
        AnswerCase{"GiftHttp500", Gift, Status500(), {"fatal -1 http giftcode error"}},
        AnswerCase{"GiftOk", Gift, Body(R"({"errno":1,"data":[{"product":99,"num":2},{"product":10,"num":1}]})"),
                   {"gift 99x2 10x1"}},
        AnswerCase{"GiftEmptyListSendsNothing", Gift, Body(R"({"errno":1,"data":[]})"), {}},
        AnswerCase{"GiftUnknownItemsAndCountsOutside1To9999Skipped", Gift,
                   Body(R"({"errno":1,"data":[{"product":777,"num":1},{"product":11,"num":10000},{"product":10,"num":0},{"product":10,"num":9999}]})"),
                   {"gift 10x9999"}},
        AnswerCase{"GiftRefused", Gift, Body(kRefusal), {"alert 服务器维护中"}},
        AnswerCase{"GiftNotJson", Gift, Body("]"), {}},
        AnswerCase{"GiftMistypedNum", Gift, Body(R"({"errno":1,"data":[{"product":10,"num":"1"}]})"), {}},
        // Activity: only http and https addresses are kept.
        AnswerCase{"ActivityTransport", Activity, Network(), {"fatal -1 http activityCode error"}},
        AnswerCase{"ActivityHttp500", Activity, Status500(), {"fatal -1 http activityCode error"}},
        AnswerCase{"ActivityOk", Activity,
                   Body(R"({"errno":1,"data":[{"img_url":"http://a/b.png","jump_url":"https://c"},{"img_url":"","jump_url":""}]})"),
                   {"activity [http://a/b.png|https://c] [|]"}},
        AnswerCase{"ActivityUnsafeAddressesIgnored", Activity,
                   Body(R"j({"errno":1,"data":[{"img_url":"file:///etc/passwd","jump_url":"javascript:alert(1)"}]})j"),
                   {"activity [|]"}},
        AnswerCase{"ActivityRefused", Activity, Body(kRefusal), {"alert 服务器维护中"}},
        AnswerCase{"ActivityNotJson", Activity, Body("x"), {}},
        AnswerCase{"ActivityMistypedMember", Activity, Body(R"({"errno":1,"data":[{"img_url":3,"jump_url":""}]})"), {}},
        // Ad reports.
        AnswerCase{"ClickTransport", Click, Network(), {"fatal -1 http ad error"}},
        AnswerCase{"ClickHttp500", Click, Status500(), {"fatal -1 http ad error"}},
        AnswerCase{"ClickOkRunsTheActionOnce", Click, Body(R"({"errno":1,"data":{}})"), {}, 1},
        AnswerCase{"ClickRefusedShowsAToast", Click, Body(kRefusal), {"toast 服务器维护中"}},
        AnswerCase{"ClickNotJson", Click, Body("{"), {}},
        AnswerCase{"ClickErrnoFloat", Click, Body(R"({"errno":1.0})"), {}},
        AnswerCase{"RewardTransport", Reward, Network(), {"fatal -1 http ad error"}},
        AnswerCase{"RewardHttp500", Reward, Status500(), {"fatal -1 http ad error"}},
        AnswerCase{"RewardOk", Reward, Body(R"({"errno":1})"), {}},
        AnswerCase{"RewardRefused", Reward, Body(kRefusal), {}},
        AnswerCase{"RewardNotJson", Reward, Body("<html>"), {}},
        AnswerCase{"RewardErrnoAsText", Reward, Body(R"({"errno":"1"})"), {}},
        // Identity card (no road opens its form).
        AnswerCase{"RealNameTransport", RealName, Network(), {"fatal -1 http RealName error"}},
        AnswerCase{"RealNameHttp500", RealName, Status500(), {"fatal -1 http RealName error"}},
        AnswerCase{"RealNameOk", RealName, Body(R"({"errno":1,"data":{"can_entry_game":1,"msg":"好"}})"),
                   {"realName 1 好 true"}},
        AnswerCase{"RealNameOkButNotAllowed", RealName, Body(R"({"errno":1,"data":{"can_entry_game":0,"msg":"未成年"}})"),
                   {"realName 1 未成年 false"}},
        AnswerCase{"RealNameRefused", RealName, Body(kRefusal), {"alert 服务器维护中"}},
        AnswerCase{"RealNameNotJson", RealName, Body("<html>"), {}},
        AnswerCase{"RealNameMistyped", RealName, Body(R"({"errno":1,"data":{"can_entry_game":"1","msg":"好"}})"), {}},
        AnswerCase{"RealNameCardFirstTransport", RealNameCardFirst, Network(), {"fatal -1 http RealName error"}},
        AnswerCase{"RealNameCardFirstOk", RealNameCardFirst,
                   Body(R"({"errno":1,"data":{"can_entry_game":1,"msg":"好"}})"), {"realName 1 好 true"}},
        // The time request hands over the body as it comes; its failure is not fatal.
        AnswerCase{"TimeTransport", Time, Network(), {"time -1 "}},
        AnswerCase{"TimeHttp500", Time, Status500(), {"time -1 "}},
        AnswerCase{"TimeOk", Time, Body("1700000000"), {"time 0 1700000000"}},
        AnswerCase{"TimeRefusalIsJustABody", Time, Body(kRefusal), {"time 0 " + kRefusal}},
        AnswerCase{"TimeNotJson", Time, Body("<html>"), {"time 0 <html>"}},
        AnswerCase{"TimeMistypedJson", Time, Body(R"({"errno":"1"})"), {R"(time 0 {"errno":"1"})"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpFixture, TheAdCallbackAndTheServerUrlRequestSendNothing) {
  // Counted first because the app may have routines of its own running; only the difference of one
  // matters, and it must be gone after a single Step.
  std::size_t routines = h.app().coroutines().Count();
  http.DoHttpRequestGetVideoCallBack("幸运转盘");
  http.DoHttpRequestGetServerUrl();
  EXPECT_TRUE(held.sent.empty());
  EXPECT_EQ(http.inFlight(), 0);
  // The server-URL request is a task of one frame.
  EXPECT_EQ(h.app().coroutines().Count(), routines + 1);
  h.Step();
  EXPECT_EQ(h.app().coroutines().Count(), routines);
  EXPECT_TRUE(held.sent.empty());
  EXPECT_TRUE(seen.empty());
}

// Through the engine's own client: the empty address fails as a transport error, not fatally.
TEST(HttpTimeRequest, TheEmptyAddressAnswersCodeMinusOne) {
  // No HeldRequests here, so the request takes the client's regular transport and its answer has
  // to be waited for by running frames.
  Veltric::testing::GameHarness h;
  std::vector<int> codes;
  h.app().bus().Listen<EventGetTimeHttp>([&](const EventGetTimeHttp& e) { codes.push_back(e.Code); });
  // 99 marks the fatal event. Both listeners write to one list, so finding just -1 shows that the
  // failure arrived as a time answer and no fatal event had come by then.
  h.app().bus().Listen<EventCommonHttpCode>([&](const EventCommonHttpCode&) { codes.push_back(99); });
  h.app().Service<HttpManager>().DoHttpRequestGetTime();
  ASSERT_TRUE(h.RunUntil([&] { return !codes.empty(); }, 1));
  EXPECT_EQ(codes, std::vector<int>{-1});
}

TEST_F(HttpFixture, AnAcceptedLoginStoresTheIdBeforeItsMessageAndSendsItAfterwards) {
  std::string storedWhenSent;
  h.app().bus().Listen<EventHttpLogin>([&](const EventHttpLogin&) {
    // Read while the event is being delivered, since a look after Answer could not tell whether
    // the id was stored before or after the message went out.
    storedWhenSent = h.app().Service<engine::Preferences>().GetString("universityUserId");
  });
  http.DoHttpRequestGetUserLogin();
  // The id is a JSON integer here, yet it has to end up as the text "10001" both in the
  // preferences and in the client.
  Answer(Body(R"({"errno":1,"data":{"user_id":10001,"need_real_name":0,"t":1700000000}})"));
  EXPECT_EQ(storedWhenSent, "10001");
  EXPECT_EQ(http.userId, "10001");
  http.DoHttpRequestGetCreateRoleCallBack("王五");
  // Answer emptied the list, so at(0) is the role request. The closing "&" makes the match exact:
  // an id such as 100010 would not pass.
  EXPECT_NE(held.sent.at(0).url.find("&user_id=10001&role_id=10001&"), std::string::npos);
}

}  // namespace
}  // namespace Veltric
