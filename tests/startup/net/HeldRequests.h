#pragma once

#include <string>
#include <utility>
#include <vector>

#include "startup/net/HttpManager.h"

namespace Veltric::testing {

// A fake game server for the client: every request is held, in order, until the test answers it.
struct HeldRequests {
  struct Pending {
    std::string url;
    HttpManager::Done done;
  };
  std::vector<Pending> sent;

  explicit HeldRequests(HttpManager& http) {
    http.SetTransport([this](const std::string& url, HttpManager::Done done) { sent.push_back({url, std::move(done)}); });
  }
  HeldRequests(const HeldRequests&) = delete;
  HeldRequests& operator=(const HeldRequests&) = delete;

  // The held requests whose path is `path`.
  std::vector<Pending*> To(const std::string& path) {
    std::vector<Pending*> found;
    for (Pending& p : sent)
      if (p.url.find(path + "?") != std::string::npos) found.push_back(&p);
    return found;
  }
};

}  // namespace Veltric::testing
