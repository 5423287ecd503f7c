#include "engine/events/Bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"

namespace {

struct Ping {
  int depth = 0;
};

struct Recorder {
  engine::Bus* bus = nullptr;
  std::vector<std::string>* log = nullptr;
  std::string name;
  Recorder* victim = nullptr;     // unregistered by this handler
  Recorder* newcomer = nullptr;   // registered by this handler
  void OnPing(const Ping&) {
    log->push_back(name);
    if (victim) bus->Unregister<Ping>(victim, &Recorder::OnPing);
    if (newcomer) bus->Register<Ping>(newcomer, &Recorder::OnPing);
  }
};

TEST(BusTest, HandlersChangedDuringASendFollowTheSnapshotRules) {
  engine::Bus bus;
  std::vector<std::string> log;
  Recorder a{&bus, &log, "a"}, b{&bus, &log, "b"}, late{&bus, &log, "late"};
  a.victim = &b;
  a.newcomer = &late;
  bus.Register<Ping>(&a, &Recorder::OnPing);
  bus.Register<Ping>(&b, &Recorder::OnPing);

  bus.Send(Ping{});
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // b removed before its turn, late not called

  log.clear();
  a.newcomer = nullptr;
  bus.Send(Ping{});
  EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

struct Nester {
  engine::Bus* bus;
  std::vector<int> seen;
  void OnPing(Ping& p) {
    seen.push_back(p.depth);
    if (p.depth < 50) bus->Send(Ping{p.depth + 1});
  }
};

TEST(BusTest, NestedSendsOfTheSameClassRunToDepth) {
  engine::Bus bus;
  Nester n{&bus, {}};
  bus.Register<Ping>(&n, &Nester::OnPing);
  bus.Send(Ping{0});
  ASSERT_EQ(n.seen.size(), 51u);
  EXPECT_EQ(n.seen.back(), 50);
}

struct Listener : engine::Component {
  int calls = 0;
  void OnPing(const Ping&) { ++calls; }
};

TEST(BusTest, HandlersOfADestroyedComponentAreDropped) {
  engine::testing::Harness h;
  auto* go = h.app().scene().Create("listener");
  auto* l = go->AddComponent<Listener>();
  h.app().bus().Register<Ping>(l, &Listener::OnPing);
  h.app().bus().Send(Ping{});
  EXPECT_EQ(l->calls, 1);
  h.app().scene().Destroy(go);
  h.Step();
  h.app().bus().Send(Ping{});  // would touch freed memory without the safety net
  EXPECT_EQ(h.app().bus().HandlerCount<Ping>(), 0u);
}

TEST(BusTest, UnregisterMatchesOwnerAndMethod) {
  engine::Bus bus;
  std::vector<std::string> log;
  Recorder a{&bus, &log, "a"};
  int listened = 0;
  int id = bus.Listen<Ping>([&](const Ping&) { ++listened; });
  bus.Register<Ping>(&a, &Recorder::OnPing);
  bus.Unregister<Ping>(&a, &Recorder::OnPing);
  bus.Send(Ping{});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(listened, 1);
  bus.Unlisten<Ping>(id);
  bus.Send(Ping{});
  EXPECT_EQ(listened, 1);
}

// A handler that, inside a nested send, removes one not yet called by the outer send and adds a
// new one: the outer send skips the removed one and calls neither its newcomer nor the nested one's.
struct Chain {
  engine::Bus* bus;
  std::vector<std::string>* log;
  std::string name;
  Chain* victim = nullptr;
  Chain* newcomer = nullptr;
  void OnPing(const Ping& p) {
    log->push_back(name + std::to_string(p.depth));
    if (p.depth == 0 && victim) bus->Send(Ping{1});
    if (p.depth == 1 && victim) bus->Unregister<Ping>(victim, &Chain::OnPing);
    if (p.depth == 1 && newcomer) bus->Register<Ping>(newcomer, &Chain::OnPing);
  }
};

TEST(BusTest, ChangesInsideANestedSendFollowTheRulesInTheOuterOne) {
  engine::Bus bus;
  std::vector<std::string> log;
  Chain a{&bus, &log, "a"}, b{&bus, &log, "b"}, c{&bus, &log, "c"}, late{&bus, &log, "late"};
  a.victim = &c;
  a.newcomer = &late;
  for (Chain* h : {&a, &b, &c}) bus.Register<Ping>(h, &Chain::OnPing);
  bus.Send(Ping{0});
  // a0 sends depth 1: a1 removes c and adds late; b1 runs, c1 is skipped, late is not called by
  // either send; back in the outer send b0 runs and c0 is skipped.
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 3u);
  log.clear();
  a.victim = a.newcomer = nullptr;
  bus.Send(Ping{2});
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "late2"}));
}

struct SelfRemover {
  engine::Bus* bus;
  int calls = 0;
  void OnPing(const Ping&) {
    ++calls;
    bus->Unregister<Ping>(this, &SelfRemover::OnPing);
    bus->Register<Ping>(this, &SelfRemover::OnPing);  // back at the end: not called by this send
  }
};

TEST(BusTest, AHandlerMayRemoveAndAddItselfWhileItRuns) {
  engine::Bus bus;
  SelfRemover s{&bus};
  bus.Register<Ping>(&s, &SelfRemover::OnPing);
  bus.Send(Ping{});
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
  bus.Send(Ping{});
  EXPECT_EQ(s.calls, 2);
}

}  // namespace
