/*
 * Runs HTTP GETs as curl easy handles on one multi handle and hands each outcome to its callback.
 * Get() attaches a Request and stores it in requests_; Poll() moves the transfers on, lets
 * Finish() turn ended ones into responses and queue their ids in finished_, then takes that queue
 * and runs the callbacks. A request that cannot start joins the same queue instead of calling back
 * from Get(). Ids may outlive their requests in finished_, so delivery skips those that requests_
 * no longer holds.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/assets/ImageDecode.h"

namespace engine {

// curl keeps raw pointers to this object and its errorBuffer, so its address must not change while
// easy is set; the unique_ptr in requests_ ensures that.
struct HttpClient::Request {
  HttpRequestId id = 0;
  CURL* easy = nullptr;  // null once finished or when it never started
  bool inMulti = false;
  std::string logUrl;
  std::string body;
  std::size_t maxBody = kDefaultMaxBodyBytes;
  bool tooLarge = false;  // the body went over maxBody and the transfer was stopped
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ResponseCallback done;
  HttpResponse response;
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0;  // 0 tells curl to use its default
  double ms = std::ceil(seconds * 1000.0);
  return ms > 2147483647.0 ? 2147483647L : static_cast<long>(ms);
}

}  // namespace

std::size_t HttpClient::AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* request = static_cast<Request*>(userData);
  std::size_t bytes = size * count;
  // The body never exceeds maxBody, so this subtraction cannot wrap, while adding the sizes could.
  // With a limit of 10 and 8 bytes held, 2 more fit and 3 end the transfer.
  if (bytes > request->maxBody - request->body.size()) {
    request->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  request->body.append(data, bytes);
  return bytes;
}

HttpClient::HttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Each easy handle must leave the multi handle before the multi handle is cleaned up.
  for (auto& [id, request] : requests_) Detach(*request);
  requests_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpRequestId HttpClient::Get(const std::string& url, const HttpOptions& options, ResponseCallback done) {
  auto request = std::make_unique<Request>();
  request->id = nextId_++;
  request->logUrl = UrlForLog(url);
  request->done = std::move(done);
  Log("GET " + request->logUrl);

  if (!Attach(*request, url, options)) FailEarly(*request, "cannot start the request");
  // Copied out first, because the next line moves the request away.
  HttpRequestId id = request->id;
  requests_.emplace(id, std::move(request));
  return id;
}

HttpRequestId HttpClient::GetImage(const std::string& url, const HttpOptions& options, ImageCallback done) {
  HttpOptions imageOptions = options;
  // Must be set here: a 0 passed on would make Attach() keep the smaller limit of plain answers.
  if (imageOptions.maxBodyBytes == 0) imageOptions.maxBodyBytes = kDefaultMaxImageBytes;
  return Get(url, imageOptions, [done = std::move(done)](const HttpResponse& response) {
    ImageResult result;
    // Everything but the body, which is decoded below and not kept.
    result.response = {response.isNetworkError, response.isHttpError, response.status, {}, response.error};
    if (response.isNetworkError) {
      result.error = response.error;
    } else if (response.isHttpError) {
      result.error = "HTTP status " + std::to_string(response.status);
    } else {
      result.image = DecodeImage(response.body, &result.error);
    }
    if (done) done(result);
  });
}

// May return false with the easy handle already created; FailEarly() then frees it through
// Detach().
bool HttpClient::Attach(Request& request, const std::string& url, const HttpOptions& options) {
  if (!multi_) return false;
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  request.easy = easy;
  if (options.maxBodyBytes > 0) request.maxBody = options.maxBodyBytes;

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in a game process
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  // Refuses at once an answer whose Content-Length is over the limit; AppendBody stops the others.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer);
  // Leads Poll() from a finished easy handle back to its Request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);

  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) return false;
  request.inMulti = true;
  return true;
}

void HttpClient::Poll() {
  if (polling_ || !multi_) return;
  polling_ = true;

  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Finish() frees the easy handle, which also ends the life of message, so the result code is
    // passed by value and message is not read again.
    if (request) Finish(*request, message->data.result);
  }

  // Callbacks may start or cancel requests, so look each one up again just before it runs.
  // Should a callback throw, the answers not yet delivered wait for the next Poll().
  std::vector<HttpRequestId> ready;
  // Ids queued by callbacks, such as a Get() that fails to start, go to the emptied finished_ and
  // wait for the next Poll(), so this loop has a fixed length.
  ready.swap(finished_);
  std::size_t next = 0;
  struct Restore {
    HttpClient& client;
    std::vector<HttpRequestId>& ready;
    std::size_t& next;
    ~Restore() {
      // After a full run next equals ready.size() and nothing goes back. If the second of three
      // callbacks throws, next is already 2, so only the third id returns, ahead of ids queued
      // meanwhile.
      client.finished_.insert(client.finished_.begin(), ready.begin() + static_cast<std::ptrdiff_t>(next), ready.end());
      client.polling_ = false;
    }
  } restore{*this, ready, next};

  while (next < ready.size()) {
    auto it = requests_.find(ready[next++]);
    if (it == requests_.end()) continue;
    // Taken out of the map before the callback runs: inside it the id is no longer pending,
    // Cancel() on it returns false, and the response stays alive until the call ends.
    std::unique_ptr<Request> request = std::move(it->second);
    requests_.erase(it);
    if (request->done) request->done(request->response);
  }
}

void HttpClient::Finish(Request& request, int curlCode) {
  HttpResponse& response = request.response;
  if (curlCode == CURLE_OK) {
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Redirects are not followed, so a 302 ends here as an answer with neither flag set.
    response.isHttpError = response.status >= 400;
    response.body = std::move(request.body);
    Log("GET " + request.logUrl + " -> " + std::to_string(response.status));
  } else if (request.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    response.isNetworkError = true;
    response.error = "answer larger than the limit of " + std::to_string(request.maxBody) + " bytes";
    Log("GET " + request.logUrl + " failed: " + response.error);
  } else {
    response.isNetworkError = true;
    // The buffer starts zeroed, so an empty first byte means curl left no detail and the general
    // text for the code is used.
    response.error = request.errorBuffer[0] ? std::string(request.errorBuffer)
                                            : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    Log("GET " + request.logUrl + " failed: " + response.error);
  }
  request.body.clear();
  // Comes after the status has been read, since that needs the easy handle.
  Detach(request);
  finished_.push_back(request.id);
}

void HttpClient::FailEarly(Request& request, const std::string& error) {
  Detach(request);
  request.response.isNetworkError = true;
  request.response.error = error;
  Log("GET " + request.logUrl + " failed: " + error);
  finished_.push_back(request.id);
}

// Also works on a request that has finished but not been delivered: Detach() then does nothing,
// and Poll() skips the id left in finished_.
bool HttpClient::Cancel(HttpRequestId id) {
  auto it = requests_.find(id);
  if (it == requests_.end()) return false;
  Detach(*it->second);
  Log("GET " + it->second->logUrl + " cancelled");
  requests_.erase(it);
  return true;
}

// Clearing easy makes a second call do nothing, so every path that ends a request can call this.
void HttpClient::Detach(Request& request) {
  if (!request.easy) return;
  if (request.inMulti) curl_multi_remove_handle(Multi(multi_), request.easy);
  curl_easy_cleanup(request.easy);
  request.easy = nullptr;
  request.inMulti = false;
}

void HttpClient::Log(const std::string& line) const {
  if (log_) log_(line);
}

std::string HttpClient::UrlForLog(const std::string& url) {
  // Cut first, so that a '/' or '@' inside the query cannot be taken for part of the host below.
  std::string out = url.substr(0, url.find_first_of("?#"));
  std::size_t scheme = out.find("://");
  if (scheme == std::string::npos) return out;
  std::size_t hostStart = scheme + 3;
  std::size_t hostEnd = out.find('/', hostStart);
  std::size_t at = out.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
  if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
  return out;
}

}  // namespace engine
