#pragma once

#include <optional>
#include <string>

#include "engine/assets/ImageData.h"

namespace engine {

// Limits of one request. A value of 0 or less leaves that limit to libcurl's default
// (300 s to connect, no total limit).
struct HttpOptions {
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
};

// The outcome of one GET. At most one of the two flags is set:
// - isNetworkError: no complete answer arrived (refused, DNS, TLS, time-out, bad URL);
//   status is 0, body is empty and error says why;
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
