#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/assets/ImageData.h"

namespace engine {

// Answer bodies kept at most when a request sets no limit of its own: server answers are
// small JSON, pictures are larger.
inline constexpr std::size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kDefaultMaxImageBytes = 32 * 1024 * 1024;

// Limits of one request. A time-out of 0 or less leaves that limit to libcurl's default
// (300 s to connect, no total limit); a body limit of 0 takes the default above.
struct HttpOptions {
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
  std::size_t maxBodyBytes = 0;
};

// The outcome of one GET. At most one of the two flags is set:
// - isNetworkError: no complete answer arrived (refused, DNS, TLS, time-out, bad URL, a body
//   over the request's limit, or a Content-Length announcing one); status is 0, body is
//   empty and error says why;
// - isHttpError: an answer arrived with status 400 or above; body holds it.
struct HttpResponse {
  bool isNetworkError = false;
  bool isHttpError = false;
  long status = 0;
  std::string body;
  std::string error;
};

// The outcome of an image download. `image` is set only when a successful answer
// decoded as PNG or JPEG; otherwise `error` says why. The response body is dropped.
struct ImageResult {
  HttpResponse response;
  std::optional<ImageData> image;
  std::string error;

  bool Ok() const { return image.has_value(); }
};

}  // namespace engine
