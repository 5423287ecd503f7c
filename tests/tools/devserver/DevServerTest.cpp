#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <httplib.h>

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

}  // namespace
}  // namespace devserver
