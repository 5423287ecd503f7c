/*
 * Runs a coroutine that awaits two HTTP requests in a row against a loopback server, while the
 * test steps the engine frame by frame until both bodies have arrived.
 */
#include "engine/net/Network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/testing/Harness.h"
#include "tests/tools/devserver/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// The url is taken by value so that the coroutine keeps its own copy across both awaits; bodies is
// a plain pointer and must outlive the coroutine.
engine::Coroutine FetchTwice(engine::Network& net, std::string url, std::vector<std::string>* bodies) {
  engine::HttpResponse first = co_await net.Get(url);
  bodies->push_back(first.body);
  engine::HttpResponse second = co_await net.Get(url);
  bodies->push_back(second.body);
}

TEST(NetworkTest, CoroutineAwaitsAnswersWhileFramesKeepTicking) {
  devserver::LoopbackServer server;
  server.Handle("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
  ASSERT_TRUE(server.Start());
  engine::testing::Harness h;
  auto& net = h.app().Service<engine::Network>();
  std::vector<std::string> bodies;
  h.app().coroutines().Start(FetchTwice(net, server.Url("/hello"), &bodies));

  int frames = 0;
  // Bounds the wait: if an answer stays away, the body check fails instead of the test hanging.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (bodies.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    h.Step();
    ++frames;
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"hi", "hi"}));
  EXPECT_GT(frames, 2);  // the loop ran while the requests were open
}

}  // namespace
