#pragma once

#include <string>

#include "engine/app/App.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Coroutine.h"

namespace engine {

// The App's HTTP client, polled once per frame right before posted completions run.
// Coroutines await answers: `HttpResponse r = co_await net.Get(url);`.
class Network final : public AppService {
 public:
  explicit Network(App& app);
  ~Network() override;

  HttpClient& client() { return client_; }

  // The answer arrives on the main loop; a coroutine stopped meanwhile simply never reads it.
  Completion<HttpResponse> Get(const std::string& url, const HttpOptions& options = {});
  Completion<ImageResult> GetImage(const std::string& url, const HttpOptions& options = {});

 private:
  App& app_;
  HttpClient client_;
  int system_ = 0;
};

}  // namespace engine
