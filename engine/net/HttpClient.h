#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace engine {

// Names one request of an HttpClient; 0 never names a request.
using HttpRequestId = std::uint64_t;

// HTTP GET on libcurl's multi interface, driven by Poll() from the frame loop: nothing
// here blocks and nothing runs on another thread. Completion callbacks run inside Poll()
// on the caller's thread, never inside Get(). A callback may start or cancel requests;
// it must not destroy the client.
// TLS peers and host names are verified; only http and https are allowed; redirects are
// not followed. Logged URLs never carry their query (secrets ride there), bodies are never logged.
// An answer body over the request's limit (HttpOptions::maxBodyBytes) ends the request as a
// network error, so a hostile or broken server cannot fill the memory.
class HttpClient {
 public:
  using ResponseCallback = std::function<void(const HttpResponse&)>;
  using ImageCallback = std::function<void(const ImageResult&)>;
  using LogSink = std::function<void(const std::string& line)>;

  HttpClient();
  // Cancels every open request without calling its callback.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; `done` runs exactly once from a later Poll() unless the request is cancelled.
  HttpRequestId Get(const std::string& url, const HttpOptions& options, ResponseCallback done);
  // Starts a GET whose answer is decoded to RGBA pixels.
  HttpRequestId GetImage(const std::string& url, const HttpOptions& options, ImageCallback done);
  // Drops an open request; its callback will not run. False when the id is not open.
  bool Cancel(HttpRequestId id);

  // Advances every transfer without waiting and runs the callbacks of those that finished.
  // Call once per frame. Calls made from inside a callback return at once.
  void Poll();

  bool IsPending(HttpRequestId id) const { return requests_.count(id) != 0; }
  std::size_t PendingCount() const { return requests_.size(); }

  // Receives one line per request start and end; no sink means no logging.
  void SetLog(LogSink sink) { log_ = std::move(sink); }
  // The URL without query, fragment or user info, fit for a log line.
  static std::string UrlForLog(const std::string& url);

 private:
  struct Request;

  // libcurl's write callback: keeps the body up to the request's limit.
  static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* request);

  bool Attach(Request& request, const std::string& url, const HttpOptions& options);
  void Finish(Request& request, int curlCode);
  void FailEarly(Request& request, const std::string& error);
  void Detach(Request& request);
  void Log(const std::string& line) const;

  void* multi_ = nullptr;  // CURLM*, kept opaque so curl stays out of game headers
  std::map<HttpRequestId, std::unique_ptr<Request>> requests_;
  std::vector<HttpRequestId> finished_;  // completion order, callbacks not yet run
  HttpRequestId nextId_ = 1;
  bool polling_ = false;
  LogSink log_;
};

}  // namespace engine
