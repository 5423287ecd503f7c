#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/ServerData.h"

namespace devserver {

// The game-server API the client speaks: signed GETs answered with {"errno", "msg", "data"}.
// A request whose package id, time or signature does not check out is refused with errno 0 and
// a message, the way the client shows any refusal; the key is never logged or answered.
class GameApi {
 public:
  struct Config {
    std::string packId = "1001";
    std::string signingKey;
    std::int64_t allowedSkewSeconds = 300;  // older or newer signatures are stale
    int needRealName = 0;                   // what the login answers
    std::string bannerFile;                 // PNG served at /static/banner.png
    std::function<std::int64_t()> now;      // Unix seconds; null: the system clock
  };

  static constexpr int kRefused = 0;

  GameApi(Config config, ServerData& data);
  // Adds every route to the server (before it starts).
  void RegisterOn(DevServer& server);

  // "errno" 1 with the data, or the refusal.
  static std::string Accept(const nlohmann::json& data);
  static std::string Refuse(const std::string& msg);

 private:
  Config config_;
  ServerData& data_;

  std::int64_t Now() const;
  // Empty when the request is signed and fresh; otherwise the refusal's message.
  std::string CheckSignature(const httplib::Request& request) const;
  using Endpoint = std::function<std::string(const httplib::Request&)>;
  DevServer::Handler Signed(Endpoint endpoint) const;
};

}  // namespace devserver
