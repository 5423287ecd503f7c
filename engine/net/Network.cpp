/*
 * Polls an HttpClient from the App's AfterUpdate phase and turns its callbacks into Completions,
 * which are set when Poll() delivers the answer.
 */
#include "engine/net/Network.h"

#include "engine/base/Log.h"

namespace engine {

Network::Network(App& app) : app_(app) {
  system_ = app_.AddSystem(App::Phase::AfterUpdate, [this] { client_.Poll(); });
  client_.SetLog([](const std::string& line) { Log::Info(line); });
}

// The system's lambda uses client_, so it must go before the members are destroyed.
Network::~Network() { app_.RemoveSystem(system_); }

Completion<HttpResponse> Network::Get(const std::string& url, const HttpOptions& options) {
  Completion<HttpResponse> answer;
  client_.Get(url, options, [answer](const HttpResponse& r) { answer.Set(r); });
  return answer;
}

Completion<ImageResult> Network::GetImage(const std::string& url, const HttpOptions& options) {
  Completion<ImageResult> answer;
  client_.GetImage(url, options, [answer](const ImageResult& r) { answer.Set(r); });
  return answer;
}

}  // namespace engine
