#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "tools/devserver/DevServer.h"

namespace devserver {

// A DevServer on a free loopback port for one test. Handlers that must keep a client
// waiting use Hold(), which the destructor interrupts so that stopping never waits out
// a sleeping handler.
class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer() {
    Release();
    server_.Stop();
  }

  void Handle(const std::string& path, DevServer::Handler handler) { server_.Handle(path, std::move(handler)); }
  bool Start() { return server_.Start(0); }
  std::string Url(const std::string& pathAndQuery) const { return server_.BaseUrl() + pathAndQuery; }
  DevServer& Server() { return server_; }

  // Blocks the calling handler for `limit` or until Release(), whichever comes first.
  void Hold(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, limit, [this] { return released_; });
  }
  // Wakes every held handler; later holds return at once.
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    wake_.notify_all();
  }

 private:
  DevServer server_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
};

}  // namespace devserver
