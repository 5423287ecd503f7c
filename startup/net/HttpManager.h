#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/EventsStartup.h"
#include "engine/app/App.h"
#include "engine/net/HttpResponse.h"

namespace Veltric {

// The reward action of a rewarded video.
using BackFunc = std::function<void()>;

// The game's one client of its game server: signed GETs, one per call, no retry; answers come
// back as bus messages, an alert, a toast or a callback. Every request has the engine's connect
// and total time-outs; a time-out is a transport failure like any other, and every transport
// failure is fatal (EventCommonHttpCode, which the boot object turns into "OK quits").
// The signing key is never logged; URLs are logged without their query.
class HttpManager : public engine::AppService {
 public:
  using Done = std::function<void(const engine::HttpResponse&)>;
  // Sends one GET and calls `done` once on the main loop.
  using Transport = std::function<void(const std::string& url, Done done)>;
  using Params = std::vector<std::pair<std::string, std::string>>;

  // Server values are outside input: these bound what a gift answer can grant.
  static constexpr int kMinGiftCount = 1;
  static constexpr int kMaxGiftCount = 9999;
  // Bookworm-point products, which are not bag items.
  static constexpr int kGiftBookwormBig = 99;
  static constexpr int kGiftBookwormSmall = 98;

  // A gift product the game can grant: a count from kMinGiftCount to kMaxGiftCount of a
  // bookworm product or a bag item with a row. Anything else is logged and skipped.
  static bool GrantableGift(std::int64_t itemId, std::int64_t count);

  explicit HttpManager(engine::App& app);
  static HttpManager& Instance() { return engine::App::Current().Service<HttpManager>(); }

  std::string serverUrl;
  std::string userId;
  std::string packId;
  std::string md5Key;

  // Tests hand in a fake server; the game uses the engine's HTTP client.
  void SetTransport(Transport transport) { transport_ = std::move(transport); }

  void DoHttpRequestGetUserLogin();
  // The answer's EventCreateRole carries the id returned here, so a caller can tell answers apart.
  int DoHttpRequestGetCreateRoleCallBack(const std::string& name);
  void DoHttpRequestGetGiftCode(const std::string& code);
  void DoHttpRequestGetActivityCallBack();
  void DoHttpRequestGetVideoClickCallBack(const std::string& positionDesc, BackFunc func);
  void DoHttpRequestGetVideoDownCallBack(const std::string& positionDesc);
  void DoHttpRequestPostRealName(const std::string& name, const std::string& cardId);
  // The same identity-card request, with the card first.
  void DoHttpRequestGetUserLogin(const std::string& iDCard, const std::string& name);
  // The ad callback ("/v1/ad/callback") is never reported: this starts nothing.
  void DoHttpRequestGetVideoCallBack(const std::string& positionDesc);
  // An unsigned GET of the empty address; answers EventGetTimeHttp with the body (Code 0) or
  // Code -1 after a transport failure, which is not fatal here.
  void DoHttpRequestGetTime();
  // A task that waits one frame and ends: sends nothing, changes nothing.
  void DoHttpRequestGetServerUrl();

  // serverUrl + path + "?package_id=..&time=..&sign=..&user_id=.." + "&name=value" for each
  // parameter; every value percent-encoded as UTF-8. `time` is read once by the caller, so the
  // query and the signature carry the same second.
  std::string BuildUrl(const std::string& path, const Params& params, std::int64_t time) const;
  std::string Sign(std::int64_t time) const;

  int inFlight() const { return inFlight_; }

 private:
  engine::App& app_;
  Transport transport_;
  int inFlight_ = 0;
  int createRoleRequests_ = 0;

  void Send(const std::string& path, const Params& params, Done done);
  void Get(const std::string& url, Done done);
};

}  // namespace Veltric
