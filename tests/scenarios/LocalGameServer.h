#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tools/devserver/GameApi.h"

namespace Veltric::testing {

// The local game server on a free port of 127.0.0.1, keeping its data in its own folder.
// `now` gives the server a clock (Unix seconds) other than the system's, for runs on a virtual one.
struct LocalGameServer {
  engine::testing::TempDir folder;
  devserver::ServerData data{folder.path()};
  devserver::DevServer server;
  std::unique_ptr<devserver::GameApi> api;

  explicit LocalGameServer(const std::string& key, std::function<std::int64_t()> now = {}) {
    std::string error;
    if (!data.Load(error)) throw std::runtime_error(error);
    devserver::GameApi::Config config;
    config.signingKey = key;
    config.now = std::move(now);
    api = std::make_unique<devserver::GameApi>(config, data);
    api->RegisterOn(server);
    if (!server.Start(0)) throw std::runtime_error("no free port");
  }
  std::string url() const { return server.BaseUrl(); }
};

}  // namespace Veltric::testing
