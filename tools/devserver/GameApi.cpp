/*
 * Answers the client's GET requests by checking them, passing the work to ServerData and wrapping
 * the result as JSON. The API routes go through Signed(), which runs CheckSignature() first and
 * calls the endpoint only when that returns no refusal. The banner and the HTML pages are
 * registered directly and need no signature. The handlers keep a pointer to this object, and it
 * refers to the ServerData without owning it, so both must outlive the server's handling of
 * requests.
 */
#include "tools/devserver/GameApi.h"

#include <chrono>
#include <cstdio>

#include "engine/save/DurableFile.h"
#include "engine/text/Md5.h"

namespace devserver {

namespace {

using json = nlohmann::json;
// These limits count bytes, not characters: at three UTF-8 bytes per Chinese character, 64 bytes
// hold 21 of them. A text of exactly the limit is accepted.
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxPositionBytes = 256;
constexpr std::size_t kMaxCodeBytes = 64;

// Takes decimal digits only, so a sign, a space or an empty text fails, and `out` is written only
// on success. Twelve digits stay below 10^12, so neither the sum here nor the caller's subtraction
// can overflow 64 bits.
bool ParseSeconds(const std::string& text, std::int64_t& out) {
  if (text.empty() || text.size() > 12) return false;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

// Compares without stopping at the first difference.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned diff = 0;
  // Differing bits pile up in diff, so one unequal byte anywhere leaves it nonzero: 'a' against
  // 'b' is 0x61 ^ 0x62 = 3.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// A printf format that takes the title twice and then the text. A literal percent sign added to
// the markup must be doubled.
const char* kPage = R"(<!DOCTYPE html><html lang="zh"><head><meta charset="utf-8"><title>%s</title></head>
<body><h1>%s</h1><p>%s</p></body></html>
)";

std::string Page(const char* title, const char* text) {
  // snprintf cuts the page at 2047 bytes plus the terminator, so a longer text needs a bigger
  // buffer.
  char buffer[2048];
  std::snprintf(buffer, sizeof buffer, kPage, title, title, text);
  return buffer;
}

}  // namespace

GameApi::GameApi(Config config, ServerData& data) : config_(std::move(config)), data_(data) {}

std::string GameApi::Accept(const json& data) { return json{{"errno", 1}, {"msg", "ok"}, {"data", data}}.dump(); }
std::string GameApi::Refuse(const std::string& msg) { return json{{"errno", kRefused}, {"msg", msg}}.dump(); }

std::int64_t GameApi::Now() const {
  if (config_.now) return config_.now();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The checks run from package to form to age to signature, and the first that fails picks the
// message. user_id must be present but may be empty, which is how a client without an id reaches
// the login.
std::string GameApi::CheckSignature(const httplib::Request& request) const {
  const std::string pack = request.get_param_value("package_id");
  const std::string time = request.get_param_value("time");
  const std::string sign = request.get_param_value("sign");
  std::int64_t seconds = 0;
  if (pack != config_.packId) return "未知的游戏包";
  if (!ParseSeconds(time, seconds) || !request.has_param("user_id")) return "请求参数错误";
  // Positive when the client's clock is ahead. With 300 seconds allowed, a time 300 seconds off in
  // either direction passes and 301 is refused.
  std::int64_t skew = seconds - Now();
  if (skew > config_.allowedSkewSeconds || -skew > config_.allowedSkewSeconds) return "请求已过期,请检查设备时间";
  // The signed text is package id, time as sent and key, joined without separators. With no key
  // configured, every request is refused.
  if (config_.signingKey.empty() || !SameText(sign, engine::text::Md5Hex(pack + time + config_.signingKey)))
    return "签名错误";
  return {};
}

DevServer::Handler GameApi::Signed(Endpoint endpoint) const {
  return [this, endpoint = std::move(endpoint)](const httplib::Request& request, httplib::Response& response) {
    std::string refusal = CheckSignature(request);
    // A refusal travels as an ordinary JSON answer with errno 0, not as an HTTP error status.
    response.set_content(refusal.empty() ? endpoint(request) : Refuse(refusal), "application/json; charset=utf-8");
  };
}

void GameApi::RegisterOn(DevServer& server) {
  server.Handle("/v1/user/login", Signed([this](const httplib::Request& r) {
    // The answered id can differ from the one sent: an empty or unknown id gets a new user.
    std::string id = data_.Login(r.get_param_value("user_id"));
    return Accept({{"user_id", id}, {"need_real_name", config_.needRealName}, {"t", Now()}});
  }));
  server.Handle("/v2/role/create", Signed([this](const httplib::Request& r) {
    const std::string user = r.get_param_value("role_id");
    const std::string name = r.get_param_value("role_name");
    if (name.empty() || name.size() > kMaxNameBytes) return Refuse("角色名不合法");
    // The comparison comes first, so a mismatch stores nothing. An unknown user gets the same
    // message.
    if (user != r.get_param_value("user_id") || !data_.AddRole(user, name)) return Refuse("用户不存在,请重新登录");
    return Accept(json::object());
  }));
  server.Handle("/v1/user/giftcode", Signed([this](const httplib::Request& r) {
    const std::string code = r.get_param_value("code");
    if (code.empty() || code.size() > kMaxCodeBytes) return Refuse("兑换码无效");
    std::vector<ServerData::Gift> gifts;
    switch (data_.RedeemCode(r.get_param_value("user_id"), code, gifts)) {
      case ServerData::Redeem::Unknown:
        return Refuse("兑换码无效");
      case ServerData::Redeem::AlreadyUsed:
        return Refuse("兑换码已使用");
      case ServerData::Redeem::Granted:
        break;
    }
    // Starts as an array so that a code without gifts answers [] instead of null.
    json list = json::array();
    for (const auto& g : gifts) list.push_back({{"product", g.product}, {"num", g.num}});
    return Accept(list);
  }));
  server.Handle("/v1/activity", Signed([](const httplib::Request& r) {
    // Built from the Host header, so the links lead back to the address and port the client used.
    std::string base = "http://" + r.get_header_value("Host");
    return Accept(json::array({{{"img_url", base + "/static/banner.png"}, {"jump_url", base + "/activity.html"}}}));
  }));
  // The client never sends the ad callback today; it is answered like the two reports.
  struct AdPath {
    const char* path;
    const char* kind;
  };
  static constexpr AdPath kAdPaths[] = {
      {"/v1/ad/behavior/click", "click"}, {"/v1/ad/behavior/reward", "reward"}, {"/v1/ad/callback", "callback"}};
  for (const AdPath& ad : kAdPaths) {
    server.Handle(ad.path, Signed([this, kind = ad.kind](const httplib::Request& r) {
      const std::string position = r.get_param_value("position");
      if (position.empty() || position.size() > kMaxPositionBytes) return Refuse("广告位置错误");
      data_.RecordAd({r.get_param_value("user_id"), kind, position, Now()});
      return Accept(json::object());
    }));
  }
  // The identity card is checked for form only and never stored or logged.
  server.Handle("/v1/user/setidcard", Signed([](const httplib::Request& r) {
    if (r.get_param_value("id_card").empty() || r.get_param_value("true_name").empty()) return Refuse("实名信息不完整");
    // This msg sits inside "data", beside can_entry_game. The outer msg is still "ok".
    return Accept({{"can_entry_game", 1}, {"msg", "实名认证成功"}});
  }));

  // The file is read on each request, so a replaced banner shows without a restart. No configured
  // file and a failed read both answer 404.
  server.Handle("/static/banner.png", [this](const httplib::Request&, httplib::Response& response) {
    std::string bytes, error;
    if (config_.bannerFile.empty() ||
        engine::DurableFile::Read(config_.bannerFile, bytes, error) != engine::DurableFile::ReadOutcome::Read) {
      response.status = 404;
      return;
    }
    response.set_content(bytes, "image/png");
  });
  struct PageText {
    const char* path;
    const char* title;
    const char* text;
  };
  static constexpr PageText kPages[] = {
      {"/sdk_list.html", "第三方SDK目录", "本游戏使用的第三方服务：商店平台登录与防沉迷、激励视频广告。"},
      {"/protocol.html", "用户协议", "欢迎来到大学生活。使用本游戏即表示您同意遵守本协议。"},
      {"/privacy.html", "隐私政策", "我们只保存游戏所需的用户编号与角色名，不收集其他个人信息。"},
      {"/activity.html", "校园活动", "新学期活动进行中，欢迎参加！"},
  };
  for (const PageText& page : kPages) {
    std::string html = Page(page.title, page.text);
    // The page is rendered once at registration. The handler holds its own copy because `html`
    // ends with this loop pass.
    server.Handle(page.path, [html](const httplib::Request&, httplib::Response& response) {
      response.set_content(html, "text/html; charset=utf-8");
    });
  }
}

}  // namespace devserver
