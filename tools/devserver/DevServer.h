#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

#include "tools/devserver/HeaderDeadline.h"

namespace devserver {

// The local game server: plain HTTP on 127.0.0.1 only, its accept loop on a thread of
// its own. Routes are added before Start(); the game-server endpoints are registered by
// RegisterGameRoutes(). Slow or greedy clients cannot take it over: request bodies over
// kMaxBodyBytes are refused (413), and a connection whose request headers are not in after
// kHeaderDeadline is closed. One request per connection keeps that deadline simple.
class DevServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr std::chrono::milliseconds kHeaderDeadline{2000};

  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // `dataFile` is where users, roles and gift codes will be kept (JSON); may be empty.
  explicit DevServer(std::string dataFile = {});
  // Stops the server if it still runs.
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Adds a GET route for an exact path. Call before Start().
  void Handle(const std::string& path, Handler handler);

  // Binds 127.0.0.1 on `port` (0: any free port) and starts serving. False when the port
  // cannot be bound or the server already runs.
  bool Start(int port = 0);
  // Stops accepting, waits for handlers in progress, joins the thread. Safe to call twice.
  void Stop();

  bool Running() const { return thread_.joinable(); }
  // The bound port; 0 before Start().
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  const std::string& DataFile() const { return dataFile_; }

 private:
  // The game-server API (login, roles, gift codes, activity, ad reports) goes here.
  void RegisterGameRoutes();

  std::string dataFile_;
  httplib::Server server_;
  HeaderDeadline headerDeadline_{kHeaderDeadline};
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> loopEnded_{false};
};

}  // namespace devserver
