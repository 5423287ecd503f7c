#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace devserver {
namespace {

TEST(DevServerTest, ServesRoutesOnAFreeLoopbackPortAndStops) {
  DevServer server;
  server.Handle("/v1/ping.json", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content("pong " + request.get_param_value("n"), "text/plain");
  });
  ASSERT_TRUE(server.Start(0));
  ASSERT_GT(server.Port(), 0);
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()));

  httplib::Client client("127.0.0.1", server.Port());
  auto answer = client.Get("/v1/ping.json?n=7");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "pong 7");
  // The route is an exact path: '.' is not a wildcard.
  auto other = client.Get("/v1/pingxjson");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);

  server.Stop();
  server.Stop();
  EXPECT_FALSE(server.Running());
  EXPECT_FALSE(httplib::Client("127.0.0.1", server.Port()).Get("/v1/ping.json"));
}

TEST(DevServerTest, RefusesAPortThatIsTaken) {
  DevServer first;
  ASSERT_TRUE(first.Start(0));
  DevServer second;
  EXPECT_FALSE(second.Start(first.Port()));
  EXPECT_FALSE(second.Running());
}

// A client socket connected to the server on 127.0.0.1, closed when it goes.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    timeval wait{5, 0};  // no read in these tests blocks longer
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
  }
  ~RawClient() { close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  bool Send(const std::string& bytes) { return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }
  // The next bytes the server sends; "" once it has closed the connection.
  std::string Receive() {
    char buffer[4096];
    ssize_t n = recv(fd_, buffer, sizeof(buffer), 0);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(DevServerTest, SlowClientsCannotTakeAllItsThreads) {
  DevServer server;
  server.Handle("/v1/ping.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("pong", "text/plain");
  });
  ASSERT_TRUE(server.Start(0));
  // More stalled clients than the server has threads, each with half a request header.
  std::vector<std::unique_ptr<RawClient>> stalled;
  for (int i = 0; i < 20; ++i) {
    stalled.push_back(std::make_unique<RawClient>(server.Port()));
    ASSERT_TRUE(stalled.back()->connected());
    ASSERT_TRUE(stalled.back()->Send("GET /v1/ping.json HTTP/1.1\r\nHost: 127.0."));
  }
  auto start = std::chrono::steady_clock::now();
  httplib::Client client("127.0.0.1", server.Port());
  client.set_read_timeout(10, 0);
  auto answer = client.Get("/v1/ping.json");
  auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->body, "pong");
  // Within the header deadline and some slack, well before the stalled reads would time out.
  EXPECT_LT(waited, DevServer::kHeaderDeadline + std::chrono::milliseconds(1500));
  // The stalled connections were closed without an answer.
  for (auto& c : stalled) EXPECT_EQ(c->Receive(), "");
}

TEST(DevServerTest, RequestBodiesOverTheLimitAreRefused) {
  DevServer server;
  ASSERT_TRUE(server.Start(0));
  RawClient client(server.Port());
  ASSERT_TRUE(client.connected());
  ASSERT_TRUE(client.Send("POST /v1/report.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                          std::to_string(DevServer::kMaxBodyBytes + 1) + "\r\n\r\n"));
  // The whole body, so the server skips it and answers at once rather than after its read timeout.
  ASSERT_TRUE(client.Send(std::string(DevServer::kMaxBodyBytes + 1, 'x')));
  std::string answer = client.Receive();
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
}

}  // namespace
}  // namespace devserver
