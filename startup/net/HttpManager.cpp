/*
 * Builds signed request URLs, sends them through a replaceable transport and turns the answers
 * into bus events, alerts, toasts or a callback. A signed call goes through Send, BuildUrl and
 * Get; its handler first asks Arrived whether the transport worked, then Read for the JSON body
 * and its errno, and then looks at the data its endpoint needs. The login handler fills in userId,
 * which BuildUrl adds to each later signed request, so login has to come before calls that need a
 * user. serverUrl, packId and md5Key must be set before the first signed request.
 */
#include "startup/net/HttpManager.h"

#include <limits>

#include "campus/bag/BagManager.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/SystemBrowser.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/JsonReader.h"
#include "engine/net/Network.h"
#include "engine/prefs/Preferences.h"
#include "engine/tasks/Coroutine.h"
#include "engine/text/PercentEncoding.h"
#include "startup/net/MD5Util.h"

namespace Veltric {

namespace {

constexpr const char* kUserIdPref = "universityUserId";

constexpr const char* kLoginError = "http login error";
constexpr const char* kCreateRoleError = "http createRole error";
constexpr const char* kGiftCodeError = "http giftcode error";
constexpr const char* kActivityError = "http activityCode error";
constexpr const char* kAdError = "http ad error";
constexpr const char* kRealNameError = "http RealName error";

engine::Bus& Bus() { return engine::App::Current().bus(); }

void Fatal(int code, const std::string& message) { Bus().Send(EventCommonHttpCode{code, message}); }

// Clamps instead of casting blindly: 3000000000 becomes 2147483647 rather than wrapping to a
// negative number.
int ToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A read answer: the document and its "errno".
struct Answer {
  engine::JsonReader doc;
  std::int64_t errnoValue;
  // An errno of 1 is the one success value; any other, 0 included, counts as a refusal.
  bool accepted() const { return errnoValue == 1; }
};

// False for a transport failure, after sending the fatal message with the endpoint's text.
bool Arrived(const engine::HttpResponse& r, const char* transportText) {
  // Callers return at once on false, because the fatal event has already been sent and the body is
  // not worth parsing.
  if (!r.isNetworkError && !r.isHttpError) return true;
  engine::Log::Warn("http: ", transportText, " (", r.isNetworkError ? r.error : "status " + std::to_string(r.status), ")");
  Fatal(-1, transportText);
  return false;
}

// The answer, or nothing (logged) when the body is not JSON or has no integer "errno".
std::optional<Answer> Read(const engine::HttpResponse& r, const char* endpoint) {
  auto doc = engine::JsonReader::Parse(r.body);
  if (!doc) {
    engine::Log::Warn("http: ", endpoint, ": unreadable answer: ", doc.error());
    return std::nullopt;
  }
  auto code = doc->Int("errno");
  if (!code) {
    engine::Log::Warn("http: ", endpoint, ": unreadable answer: ", code.error());
    return std::nullopt;
  }
  return Answer{doc.value(), code.value()};
}

// The login's "user_id" as text: a string as is, an integer as its digits; nothing else.
std::optional<std::string> UserIdText(const engine::JsonReader& data) {
  auto it = data.Json().find("user_id");
  if (it == data.Json().end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // Dumping a JSON integer gives its bare digits, so 12345 becomes "12345". Strings take the
  // branch above because dump would wrap them in quotes.
  if (it->is_number_integer()) return it->dump();
  return std::nullopt;
}

// Every failure path ends in a fatal event, and userId stays untouched until user_id,
// need_real_name and t have all been read. A refusal passes on the server's own errno and msg;
// without a msg it falls back to -1 and the general login text.
void HandleLogin(HttpManager& http, const engine::HttpResponse& r) {
  if (!Arrived(r, kLoginError)) return;
  // An answer the client cannot read ends the road like a transport failure: a run never hangs.
  auto answer = Read(r, "login");
  if (!answer) return Fatal(-1, kLoginError);
  if (!answer->accepted()) {
    auto msg = answer->doc.Text("msg");
    if (!msg) return Fatal(-1, kLoginError);
    return Fatal(ToInt(answer->errnoValue), msg.value());
  }
  auto data = answer->doc.Object("data");
  if (!data) return Fatal(-1, kLoginError);
  auto id = UserIdText(data.value());
  auto needRealName = data->Int("need_real_name");
  auto serverTime = data->Int("t");
  if (!id || !needRealName || !serverTime) {
    engine::Log::Warn("http: login: the answer's data lacks user_id, need_real_name or t");
    return Fatal(-1, kLoginError);
  }
  // Set before EventHttpLogin is sent, so a request that a listener starts already carries the new
  // id. A failure to store the id is logged and the login still goes on.
  http.userId = *id;
  if (!engine::App::Current().Service<engine::Preferences>().SetString(kUserIdPref, http.userId))
    engine::Log::Error("http: the user id could not be stored in the preferences");
  Bus().Send(EventHttpLogin{ToInt(needRealName.value()), http.userId, serverTime.value()});
}

void HandleCreateRole(const engine::HttpResponse& r, int requestId) {
  if (!Arrived(r, kCreateRoleError)) return;
  // Every readable or unreadable non-success still answers the slider, so it never sticks.
  auto answer = Read(r, "createRole");
  // Success takes both errno 1 and a "data" member. An accepted answer without data falls through
  // to the false event below, with no alert.
  if (answer && answer->accepted() && answer->doc.Has("data")) return Bus().Send(EventCreateRole{true, requestId});
  if (answer && !answer->accepted()) {
    if (auto msg = answer->doc.Text("msg")) ToolsUtil::Alert(msg.value());
  }
  Bus().Send(EventCreateRole{false, requestId});
}

// Bag items must exist; the bookworm products are granted by the hub itself.
bool KnownGiftProduct(int id) {
  return id == HttpManager::kGiftBookwormBig || id == HttpManager::kGiftBookwormSmall ||
         BagManager::Instance().GetItemConfigById(id) != nullptr;
}

}  // namespace

bool HttpManager::GrantableGift(std::int64_t itemId, std::int64_t count) {
  // The range is tested before the cast, and the order matters: 4294967297 narrowed to a 32-bit
  // int would become 1 and could match an unrelated item. A negative or oversized id never reaches
  // the table lookup.
  if (itemId < 0 || itemId > std::numeric_limits<int>::max() || !KnownGiftProduct(static_cast<int>(itemId))) {
    engine::Log::Warn("giftcode: item ", itemId, " is not in the item table; skipped");
    return false;
  }
  // Both ends are allowed: counts of 1 and 9999 pass, while 0 and 10000 are skipped.
  if (count < kMinGiftCount || count > kMaxGiftCount) {
    engine::Log::Warn("giftcode: item ", itemId, " with count ", count, " is outside ", kMinGiftCount, " to ",
                      kMaxGiftCount, "; skipped");
    return false;
  }
  return true;
}

namespace {

// Collects the whole list before sending one event. An unreadable element drops the entire answer,
// including items already collected, whereas a readable item that cannot be granted is skipped
// alone. With product 98 count 1 followed by product 98 count 0, the event holds just the first.
void HandleGiftCode(const engine::HttpResponse& r) {
  if (!Arrived(r, kGiftCodeError)) return;
  auto answer = Read(r, "giftcode");
  if (!answer) return;
  if (!answer->accepted()) {
    if (auto msg = answer->doc.Text("msg")) ToolsUtil::Alert(msg.value());
    return;
  }
  auto data = answer->doc.Array("data");
  if (!data) return engine::Log::Warn("http: giftcode: ", data.error());
  std::vector<GiftCodeItem> items;
  for (std::size_t i = 0; i < data->Size(); ++i) {
    auto element = data->Object(i);
    // When the element is not an object, its error status is copied into both results, so the
    // single test below covers a bad element and a bad member alike.
    auto product = element ? element->Int("product") : engine::Result<std::int64_t>(element.status());
    auto num = element ? element->Int("num") : engine::Result<std::int64_t>(element.status());
    if (!product || !num) {
      // One unreadable element ends the handling of the answer, as a missing member does.
      engine::Log::Warn("http: giftcode: ", product ? num.error() : product.error());
      return;
    }
    if (!HttpManager::GrantableGift(product.value(), num.value())) continue;
    items.push_back(GiftCodeItem{ToInt(product.value()), ToInt(num.value())});
  }
  // A list in which nothing could be granted sends no event, so listeners never receive an empty
  // one.
  if (!items.empty()) Bus().Send(EventGiftCode{std::move(items)});
}

// An empty address passes, since it means there is no picture or link rather than a bad one.
bool IsWebOrEmpty(const std::string& url) { return url.empty() || engine::SystemBrowser::IsWebUrl(url); }

void HandleActivity(const engine::HttpResponse& r) {
  if (!Arrived(r, kActivityError)) return;
  auto answer = Read(r, "activity");
  if (!answer) return;
  if (!answer->accepted()) {
    if (auto msg = answer->doc.Text("msg")) ToolsUtil::Alert(msg.value());
    return;
  }
  auto data = answer->doc.Array("data");
  if (!data) return engine::Log::Warn("http: activity: ", data.error());
  std::vector<ActivityItem> items;
  for (std::size_t i = 0; i < data->Size(); ++i) {
    auto element = data->Object(i);
    if (!element) return engine::Log::Warn("http: activity: ", element.error());
    auto img = element->Json().find("img_url");
    auto jump = element->Json().find("jump_url");
    // Each end() test stands before its is_string() test because an end iterator must not be
    // dereferenced. One element without both texts drops the whole answer.
    if (img == element->Json().end() || !img->is_string() || jump == element->Json().end() || !jump->is_string())
      return engine::Log::Warn("http: activity: element ", i, " lacks img_url or jump_url as text");
    ActivityItem item{img->get<std::string>(), jump->get<std::string>()};
    // A picture or a link is only ever fetched or opened over http or https.
    if (!IsWebOrEmpty(item.imgUrl)) {
      // Just the bad address is blanked and the item stays in the list, so a valid link survives a
      // rejected picture and the other way round.
      engine::Log::Warn("http: activity: a picture address that is not http or https is ignored");
      item.imgUrl.clear();
    }
    if (!IsWebOrEmpty(item.jumpUrl)) {
      engine::Log::Warn("http: activity: a link that is not http or https is ignored");
      item.jumpUrl.clear();
    }
    items.push_back(std::move(item));
  }
  if (!items.empty()) Bus().Send(EventActivitytCode{std::move(items)});
}

void HandleVideoClick(const engine::HttpResponse& r, const BackFunc& func) {
  if (!Arrived(r, kAdError)) return;
  auto answer = Read(r, "ad click");
  if (!answer) return;
  if (answer->accepted()) {
    // The callback runs on errno 1 alone, and calling an empty std::function would throw, hence
    // the test.
    if (func) func();
    return;
  }
  if (auto msg = answer->doc.Text("msg")) ToolsUtil::ShowLowTip(msg.value(), 1);
}

void HandleRealName(const engine::HttpResponse& r) {
  if (!Arrived(r, kRealNameError)) return;
  auto answer = Read(r, "setidcard");
  if (!answer) return;
  if (!answer->accepted()) {
    if (auto msg = answer->doc.Text("msg")) ToolsUtil::Alert(msg.value());
    return;
  }
  auto data = answer->doc.Object("data");
  // If "data" is missing, its error is carried into both results, so the one check below handles
  // it together with a missing can_entry_game or msg. The event's last field is true for a
  // can_entry_game of 1 and false for any other number.
  auto canEnter = data ? data->Int("can_entry_game") : engine::Result<std::int64_t>(data.status());
  auto msg = data ? data->Text("msg") : engine::Result<std::string>(data.status());
  if (!canEnter || !msg) return engine::Log::Warn("http: setidcard: unreadable data");
  Bus().Send(EventRealNameHttp{1, msg.value(), canEnter.value() == 1});
}

engine::Coroutine WaitOneFrame() { co_await engine::NextFrame(); }

}  // namespace

HttpManager::HttpManager(engine::App& app) : app_(app) {
  // The default transport; SetTransport replaces it, and Get calls whichever is in place.
  transport_ = [this](const std::string& url, Done done) {
    app_.Service<engine::Network>().client().Get(url, engine::HttpOptions{}, std::move(done));
  };
}

// The three parts are joined with no separator, in this order: packId "p1", time 100 and key "k"
// hash the text "p1100k". Changing the order or adding a separator changes every signature.
std::string HttpManager::Sign(std::int64_t time) const { return MD5Util::md5(packId + std::to_string(time) + md5Key); }

std::string HttpManager::BuildUrl(const std::string& path, const Params& params, std::int64_t time) const {
  using engine::text::PercentEncode;
  std::string url = serverUrl + path + "?package_id=" + PercentEncode(packId) +
                    "&time=" + PercentEncode(std::to_string(time)) + "&sign=" + PercentEncode(Sign(time)) +
                    "&user_id=" + PercentEncode(userId);
  // Names go in unencoded, so they must already be fit for a URL; values are encoded, so a code of
  // "a&b" becomes "&code=a%26b" and cannot split into a second parameter.
  for (const auto& [name, value] : params) url += "&" + name + "=" + PercentEncode(value);
  return url;
}

void HttpManager::Send(const std::string& path, const Params& params, Done done) {
  Get(BuildUrl(path, params, TimeUtilTool::Instance().GetTimeStamp()), std::move(done));
}

void HttpManager::Get(const std::string& url, Done done) {
  engine::Log::Info("http: GET ", engine::HttpClient::UrlForLog(url));
  // Raised before the transport is called, so the count stays right even if the transport answers
  // at once. It is lowered again before done runs, so a handler that reads the count or starts
  // another request no longer sees the finished one.
  ++inFlight_;
  transport_(url, [this, done = std::move(done)](const engine::HttpResponse& r) {
    --inFlight_;
    done(r);
  });
}

void HttpManager::DoHttpRequestGetUserLogin() {
  Send("/v1/user/login", {}, [this](const engine::HttpResponse& r) { HandleLogin(*this, r); });
}

int HttpManager::DoHttpRequestGetCreateRoleCallBack(const std::string& name) {
  // The counter rises first, so the first id is 1. The lambda keeps its own copy, which lets an
  // earlier answer still carry its own id after a later request has been sent.
  const int requestId = ++createRoleRequests_;
  Send("/v2/role/create", {{"role_id", userId}, {"role_name", name}, {"check_repeat", "0"}},
       [requestId](const engine::HttpResponse& r) { HandleCreateRole(r, requestId); });
  return requestId;
}

void HttpManager::DoHttpRequestGetGiftCode(const std::string& code) {
  Send("/v1/user/giftcode", {{"code", code}}, HandleGiftCode);
}

void HttpManager::DoHttpRequestGetActivityCallBack() { Send("/v1/activity", {}, HandleActivity); }

void HttpManager::DoHttpRequestGetVideoClickCallBack(const std::string& positionDesc, BackFunc func) {
  Send("/v1/ad/behavior/click", {{"position", positionDesc}},
       [func = std::move(func)](const engine::HttpResponse& r) { HandleVideoClick(r, func); });
}

void HttpManager::DoHttpRequestGetVideoDownCallBack(const std::string& positionDesc) {
  Send("/v1/ad/behavior/reward", {{"position", positionDesc}}, [](const engine::HttpResponse& r) {
    // The answer is read just so that an unreadable one is logged; its errno changes nothing, and
    // a transport failure is still fatal.
    if (Arrived(r, kAdError)) (void)Read(r, "ad reward");
  });
}

void HttpManager::DoHttpRequestPostRealName(const std::string& name, const std::string& cardId) {
  Send("/v1/user/setidcard", {{"id_card", cardId}, {"true_name", name}}, HandleRealName);
}

void HttpManager::DoHttpRequestGetUserLogin(const std::string& iDCard, const std::string& name) {
  // The arguments swap places here: this overload takes the card first, the request it calls takes
  // the name first.
  DoHttpRequestPostRealName(name, iDCard);
}

void HttpManager::DoHttpRequestGetVideoCallBack(const std::string&) {}

void HttpManager::DoHttpRequestGetTime() {
  Get("", [](const engine::HttpResponse& r) {
    // Checked by hand instead of through Arrived, which would send the fatal event. Either way one
    // EventGetTimeHttp goes out, so a listener gets an answer after a failure too.
    if (r.isNetworkError || r.isHttpError) {
      engine::Log::Warn("http: time: ", r.isNetworkError ? r.error : "status " + std::to_string(r.status));
      return Bus().Send(EventGetTimeHttp{-1, ""});
    }
    Bus().Send(EventGetTimeHttp{0, r.body});
  });
}

void HttpManager::DoHttpRequestGetServerUrl() { app_.coroutines().Start(WaitOneFrame()); }

}  // namespace Veltric
