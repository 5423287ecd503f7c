/*
 * Checks which addresses SystemBrowser accepts and how it starts the opener program, then that
 * ScreenSleep keeps its setting without a window. The browser and sleep objects are reached
 * through static Get() calls, with a Harness alive in each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/app/ScreenSleep.h"
#include "engine/app/SystemBrowser.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;

TEST(SystemBrowserTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool web;
  };
  // The scheme is matched without regard to case, and something must follow it. Spaces and line
  // breaks are refused, as is anything before the scheme.
  const Case cases[] = {
      {"https://example.com/privacy.html", true},
      {"http://127.0.0.1:8765/sdk_list.html", true},
      {"HTTPS://Example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://x", false},
      {"https://", false},
      {"https://a b", false},
      {"https://a\n--help", false},
      {"", false},
  };
  engine::testing::Harness h;
  auto& browser = engine::SystemBrowser::Get();
  EXPECT_EQ(browser.command(), "");  // headless starts nothing
  for (const Case& c : cases) {
    EXPECT_EQ(engine::SystemBrowser::IsWebUrl(c.url), c.web) << c.url;
    // Open reports true for an accepted address even though the empty command starts no program.
    EXPECT_EQ(browser.Open(c.url), c.web) << c.url;
  }
  // The refused addresses later in the list leave the last accepted one in place.
  EXPECT_EQ(browser.lastOpened(), "HTTPS://Example.com");
}

TEST(SystemBrowserTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  engine::testing::Harness h;
  fs::path dir = h.dataDir();
  fs::path script = dir / "opener.sh";
  fs::path out = dir / "args.txt";
  {
    // The script writes to a temporary name and then renames it, so once args.txt exists it is
    // complete.
    std::ofstream s(script);
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\nmv \"" << out.string()
      << ".tmp\" \"" << out.string() << "\"\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  auto& browser = engine::SystemBrowser::Get();
  browser.SetCommand(script.string());
  // If a shell read this address, the $(...) part would create the file pwned.
  const std::string url = "https://example.com/a?x=1&y=$(touch${IFS}" + (dir / "pwned").string() + ");`id`'\"";
  ASSERT_TRUE(browser.Open(url));

  // Open does not wait for the program, so the test polls for its output for up to 10 s.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  h.Step();  // the finished opener is collected

  browser.SetCommand((dir / "no-such-opener").string());
  EXPECT_FALSE(browser.Open("https://example.com"));
}

TEST(ScreenSleepTest, SettingIsKeptHeadless) {
  engine::testing::Harness h;
  auto& sleep = engine::ScreenSleep::Get();
  EXPECT_FALSE(sleep.neverSleep());
  sleep.SetNeverSleep(true);
  EXPECT_TRUE(sleep.neverSleep());
}

}  // namespace
