/*
 * Exercises HttpClient over real sockets against a server on the loopback address, with one
 * handler for each behaviour under test: slow, silent, oversized, chunked or damaged answers.
 * Requests are started with Get or GetImage, and callbacks arrive only through Poll, which
 * PollUntil calls in a loop as a game's frames would. Fetch wraps that into a blocking call for
 * tests that care only about the answer. An answer ends in one of three ways: success, an HTTP
 * error that has a status and body, or a network error with status 0 and a reason.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "tests/engine/assets/TestImages.h"
#include "tests/tools/devserver/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Generous limits: a loaded CI machine must not turn a slow answer into a network error.
const HttpOptions kOptions{10.0, 20.0};

// A loopback port with nobody listening: bound once to get a free number, then closed.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 from the zeroed struct, which asks the system to choose a free one.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  // Reads back the port the system chose. The address keeps it after the socket is closed.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// The letters depend on the position alone, so two calls give equal bodies. The i / 4096 term
// shifts the pattern from block to block, so a lost or swapped block is less likely to go
// unnoticed.
std::string LargeBody() {
  std::string body(5 * 1024 * 1024, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  return body;
}

// A picture over the default answer limit (noise hardly compresses) but within the image limit.
const std::string& NoisePng() {
  static const std::string png = [] {
    // 1100 x 1100 pixels of 4 bytes are 4,840,000 bytes, above the default limit of 4 MiB
    // (4,194,304).
    const int side = 1100;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t state = 12345;
    for (auto& byte : rgba) {
      // The seed is fixed, so the picture is the same in each run. The top byte is used because
      // the low bits of such a generator repeat after short periods.
      state = state * 1664525u + 1013904223u;
      byte = static_cast<std::uint8_t>(state >> 24);
    }
    return testing::EncodePng(side, side, rgba);
  }();
  return png;
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Handle("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello world", "text/plain");
    });
    server_.Handle("/status", [](const httplib::Request& request, httplib::Response& response) {
      // The test picks the status through the query, so one handler serves all codes.
      response.status = std::stoi(request.get_param_value("code"));
      response.set_content("status body", "text/plain");
    });
    server_.Handle("/hang", [this](const httplib::Request&, httplib::Response& response) {
      // Far longer than the limits the timeout test sets, so the client has to give up first.
      server_.Hold(3s);
      response.set_content("too late", "text/plain");
    });
    server_.Handle("/slow", [this](const httplib::Request&, httplib::Response& response) {
      server_.Hold(300ms);
      response.set_content("late", "text/plain");
    });
    server_.Handle("/large", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(LargeBody(), "application/octet-stream");
    });
    // 1 MiB in chunks: no Content-Length tells the client the size in advance.
    server_.Handle("/chunked", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        // Sixteen chunks of 64 KiB reach 1 MiB; the next call ends the body.
        if (offset >= 1024 * 1024) {
          sink.done();
          return true;
        }
        std::string chunk(64 * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Announces 3 GiB, then sends nothing: only a client that trusts the header waits.
    server_.Handle("/announces-3gib", [this](const httplib::Request&, httplib::Response& response) {
      // The shift is done in size_t, as 3 << 30 does not fit in a 32-bit int.
      response.set_content_provider(std::size_t{3} << 30, "application/octet-stream",
                                    [this](std::size_t, std::size_t, httplib::DataSink&) {
                                      server_.Hold(3s);
                                      // Returning false makes httplib abandon the answer instead
                                      // of asking for more data.
                                      return false;
                                    });
    });
    server_.Handle("/noise.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(NoisePng(), "image/png");
    });
    server_.Handle("/picture.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(testing::EncodePng(6, 4, testing::GradientRgba(6, 4)), "image/png");
    });
    server_.Handle("/broken.png", [](const httplib::Request&, httplib::Response& response) {
      std::string png = testing::EncodePng(6, 4, testing::GradientRgba(6, 4));
      // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the end of the pixel
      // data. The header stays whole, and the fault shows only while decoding.
      response.set_content(png.substr(0, png.size() - 20), "image/png");
    });
    // Handlers are registered before the server starts. A failure here is fatal, so GoogleTest
    // skips the test body.
    ASSERT_TRUE(server_.Start());
  }

  // Polls the way the frame loop does until `done` holds or 10 s pass; returns the polls made.
  int PollUntil(const std::function<bool()>& done) {
    int polls = 0;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is checked before the first poll, so one that already holds returns 0 without
    // touching the client.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      client_.Poll();
      ++polls;
      std::this_thread::sleep_for(1ms);
    }
    return polls;
  }

  HttpResponse Fetch(const std::string& url, HttpOptions options = kOptions) {
    std::optional<HttpResponse> got;
    client_.Get(url, options, [&](const HttpResponse& response) { got = response; });
    PollUntil([&] { return got.has_value(); });
    // An EXPECT, because ASSERT can only be used in functions that return void. On a timeout the
    // caller receives a default response.
    EXPECT_TRUE(got) << "no answer for " << url;
    return got.value_or(HttpResponse{});
  }

  devserver::LoopbackServer server_;
  HttpClient client_;  // declared last: destroyed before the server
};

TEST_F(HttpClientTest, SuccessCarriesStatusAndBody) {
  HttpResponse response = Fetch(server_.Url("/hello"));
  EXPECT_FALSE(response.isNetworkError) << response.error;
  EXPECT_FALSE(response.isHttpError);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello world");
}

TEST_F(HttpClientTest, StatusFrom400IsAnHttpErrorWithItsBody) {
  // 302 arrives as is: redirects are not followed.
  const std::pair<long, bool> cases[] = {{201, false}, {302, false}, {400, true}, {404, true}, {500, true}};
  for (auto [status, isHttpError] : cases) {
    HttpResponse response = Fetch(server_.Url("/status?code=" + std::to_string(status)));
    EXPECT_FALSE(response.isNetworkError) << status << ": " << response.error;
    EXPECT_EQ(response.isHttpError, isHttpError) << status;
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "status body") << status;
  }
}

// None of these gets as far as an HTTP answer, so the status stays 0 and isHttpError stays false:
// the two error flags are never set together. The file URL has to fail like the others instead of
// returning a local file's content.
TEST_F(HttpClientTest, TransportFailuresAreNetworkErrors) {
  const std::pair<const char*, std::string> cases[] = {
      {"connection refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello"},
      {"file scheme", "file:///etc/hostname"},
      {"malformed", "http://[::1/hello"},
  };
  for (const auto& [name, url] : cases) {
    HttpResponse response = Fetch(url);
    EXPECT_TRUE(response.isNetworkError) << name;
    EXPECT_FALSE(response.isHttpError) << name;
    EXPECT_EQ(response.status, 0) << name;
    EXPECT_TRUE(response.body.empty()) << name;
    EXPECT_FALSE(response.error.empty()) << name;
  }
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOutAsNetworkError) {
  HttpResponse response = Fetch(server_.Url("/hang"), HttpOptions{1.0, 0.5});
  EXPECT_TRUE(response.isNetworkError);
  EXPECT_FALSE(response.isHttpError);
  EXPECT_EQ(response.status, 0);
  // The first letter is left out so that both "Timed out" and "timed out" match.
  EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, LargeBodyArrivesWholeWithinItsRequestsLimit) {
  HttpOptions options = kOptions;
  options.maxBodyBytes = 8 * 1024 * 1024;
  HttpResponse response = Fetch(server_.Url("/large"), options);
  EXPECT_FALSE(response.isNetworkError) << response.error;
  EXPECT_EQ(response.body.size(), 5u * 1024 * 1024);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of 5 MiB.
  EXPECT_TRUE(response.body == LargeBody());
}

// The limit must hold in two situations: when the header announces the size, and when a chunked
// body grows past it with no size known beforehand. Whatever has arrived by then is dropped, so no
// partial body reaches the caller.
TEST_F(HttpClientTest, AnswersOverTheLimitEndAsNetworkErrors) {
  struct Case {
    const char* name;
    const char* path;
    std::size_t limit;  // 0: the default
  };
  const Case cases[] = {
      {"Content-Length over the default", "/large", 0},                 // 5 MiB announced, 4 MiB allowed
      {"Content-Length of 3 GiB, nothing sent", "/announces-3gib", 0},  // refused on the header alone
      {"chunked body over the request's limit", "/chunked", 64 * 1024},
  };
  for (const Case& c : cases) {
    HttpOptions options = kOptions;
    options.maxBodyBytes = c.limit;
    HttpResponse response = Fetch(server_.Url(c.path), options);
    // Works out the limit that the message must name: 4194304 for the first two cases and 65536
    // for the chunked one.
    std::size_t limit = c.limit ? c.limit : kDefaultMaxBodyBytes;
    EXPECT_TRUE(response.isNetworkError) << c.name;
    EXPECT_EQ(response.status, 0) << c.name;
    EXPECT_TRUE(response.body.empty()) << c.name;
    EXPECT_EQ(response.error, "answer larger than the limit of " + std::to_string(limit) + " bytes") << c.name;
  }
  // The client goes on serving requests.
  EXPECT_EQ(Fetch(server_.Url("/hello")).body, "hello world");
}

TEST_F(HttpClientTest, ImagesHaveALargerLimitOfTheirOwn) {
  // Guards the test itself: if the picture fitted the default limit, the download below would
  // prove nothing.
  ASSERT_GT(NoisePng().size(), kDefaultMaxBodyBytes);
  auto download = [&](HttpOptions options) {
    std::optional<ImageResult> got;
    client_.GetImage(server_.Url("/noise.png"), options, [&](const ImageResult& r) { got = r; });
    PollUntil([&] { return got.has_value(); });
    return got.value_or(ImageResult{});
  };
  ImageResult image = download(kOptions);
  EXPECT_TRUE(image.Ok()) << image.error;
  HttpOptions small = kOptions;
  // A limit set on the request replaces the larger image limit, so the same picture is now
  // refused.
  small.maxBodyBytes = 1024 * 1024;
  image = download(small);
  EXPECT_FALSE(image.Ok());
  EXPECT_EQ(image.error, "answer larger than the limit of 1048576 bytes");
}

TEST_F(HttpClientTest, FramesKeepTickingWhileARequestIsOpen) {
  std::optional<HttpResponse> got;
  HttpRequestId id = client_.Get(server_.Url("/slow"), kOptions, [&](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got) << "a callback must never run inside Get";
  EXPECT_TRUE(client_.IsPending(id));
  // The handler holds its answer for 300 ms and PollUntil sleeps about 1 ms per round, so a Poll
  // that blocked until the answer came would show up as a single frame.
  int frames = PollUntil([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  EXPECT_GT(frames, 1);
  EXPECT_EQ(got->body, "late");
  EXPECT_FALSE(client_.IsPending(id));
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  int calls = 0;
  HttpRequestId cancelled = client_.Get(server_.Url("/slow"), kOptions, [&](const HttpResponse&) { ++calls; });
  // A second request to the same slow handler, sent after the first. By the time it answers, the
  // cancelled one would normally have answered too, which gives the zero count below its meaning.
  std::optional<HttpResponse> other;
  client_.Get(server_.Url("/slow"), kOptions, [&](const HttpResponse& r) { other = r; });
  client_.Poll();
  EXPECT_TRUE(client_.Cancel(cancelled));
  // Cancelling an id that is no longer pending reports false.
  EXPECT_FALSE(client_.Cancel(cancelled));
  PollUntil([&] { return other.has_value(); });
  ASSERT_TRUE(other);
  EXPECT_EQ(other->body, "late");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsOpenRequestsSilently) {
  int calls = 0;
  {
    HttpClient client;
    client.Get(server_.Url("/slow"), kOptions, [&](const HttpResponse&) { ++calls; });
    client.Poll();
    // Never polled, so the client is destroyed with one request already under way and another just
    // queued. Neither may call back.
    client.Get(server_.Url("/hello"), kOptions, [&](const HttpResponse&) { ++calls; });
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayCancelTheOtherRequestAndStartTheNext) {
  // Whichever of two requests finishes first cancels the other (possibly finished in the
  // same poll, callback not yet run) and chains a third one.
  std::vector<std::string> calls;
  HttpRequestId a = 0, b = 0;
  auto onFirst = [&](const char* name, HttpRequestId& other) {
    // The name is copied because it is a parameter of onFirst, which has returned long before the
    // callback runs. The other id stays a reference to a or b in the test body.
    return [&, name](const HttpResponse&) {
      calls.push_back(name);
      client_.Cancel(other);
      client_.Get(server_.Url("/status?code=201"), kOptions, [&](const HttpResponse& r) { calls.push_back(r.body); });
    };
  };
  // b is still 0 at this point; the callback reads it through the reference only when it runs,
  // after the next line has filled it in.
  a = client_.Get(server_.Url("/hello"), kOptions, onFirst("a", b));
  b = client_.Get(server_.Url("/hello"), kOptions, onFirst("b", a));
  PollUntil([&] { return calls.size() >= 2 && client_.PendingCount() == 0; });
  // Extra polls give a callback that was wrongly kept the chance to run before the count is
  // checked.
  for (int i = 0; i < 20; ++i) client_.Poll();
  // One entry from the winner and one from the chained request; a third would mean the cancelled
  // request still called back.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], "status body");
}

TEST_F(HttpClientTest, LogLinesNeverCarryTheQuery) {
  std::vector<std::string> lines;
  client_.SetLog([&](const std::string& line) { lines.push_back(line); });
  Fetch(server_.Url("/hello?sign=0123secret&user_id=42"));
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_NE(line.find("/hello"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find('?'), std::string::npos) << line;
  }
  // User name, password, query and fragment are dropped, while scheme, host, port and path stay.
  EXPECT_EQ(HttpClient::UrlForLog("https://user:pw@example.org:8443/v1/a?sign=x#top"), "https://example.org:8443/v1/a");
  EXPECT_EQ(HttpClient::UrlForLog("http://host?k=v"), "http://host");
  // An "@" after the first slash of the path belongs to the path, so it must not be taken for the
  // end of a user name.
  EXPECT_EQ(HttpClient::UrlForLog("http://host/a@b?k=v"), "http://host/a@b");
}

TEST_F(HttpClientTest, ImageDownloadDecodesPixels) {
  std::optional<ImageResult> got;
  client_.GetImage(server_.Url("/picture.png"), kOptions, [&](const ImageResult& r) { got = r; });
  PollUntil([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  ASSERT_TRUE(got->Ok()) << got->error;
  EXPECT_EQ(got->image->width, 6);
  EXPECT_EQ(got->image->height, 4);
  EXPECT_EQ(got->image->rgba, testing::GradientRgba(6, 4));
  // The encoded bytes are not handed over along with the decoded pixels.
  EXPECT_TRUE(got->response.body.empty());
}

// Covers failures at each stage: damaged pixel data, a good answer that is no picture, an HTTP
// error status and a refused connection. Callers can rely on Ok() and the error text without
// knowing which stage failed.
TEST_F(HttpClientTest, ImageDownloadFailuresGiveNoImage) {
  const std::pair<const char*, std::string> cases[] = {
      {"corrupt image", server_.Url("/broken.png")},
      {"not an image", server_.Url("/hello")},
      {"http error", server_.Url("/status?code=404")},
      {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/picture.png"},
  };
  for (const auto& [name, url] : cases) {
    std::optional<ImageResult> got;
    client_.GetImage(url, kOptions, [&](const ImageResult& r) { got = r; });
    PollUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got) << name;
    EXPECT_FALSE(got->Ok()) << name;
    EXPECT_FALSE(got->error.empty()) << name;
  }
}

}  // namespace
}  // namespace engine
