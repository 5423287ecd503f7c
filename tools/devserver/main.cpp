// The local game server for play:
// `devserver [--port N] [--data DIR] [--settings FILE] [--banner PNG] [--real-name]`.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>

#include "engine/prefs/PrivateSettingsFile.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/GameApi.h"
#include "tools/devserver/ServerData.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: devserver [--port N] [--data DIR] [--settings FILE] [--banner PNG] [--real-name]\n"
               "  --data DIR       users, roles, used gift codes and ad reports; the gift codes on offer\n"
               "  --settings FILE  the game's settings file: its signing key (made when absent) and pack id\n"
               "  --banner PNG     the activity banner served at /static/banner.png\n"
               "  --real-name      the login asks for the play-time check\n");
}

// strtol stops at the first character it cannot use, so end == text catches empty or non-numeric
// text and *end catches a tail as in "80x". A number too big for long comes back as LONG_MAX and
// fails the 65535 test. On failure port keeps its old value; 0 is accepted.
bool ParsePort(const char* text, int& port) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  std::string dataDir, settingsFile, banner;
  bool realName = false;
  // An option that takes a value matches only when another argument follows; as the last word it
  // falls through to the usage text and exit code 2. ++i steps over the value, so it is not read
  // as an option itself. A repeated option overwrites the earlier value.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      if (!ParsePort(argv[++i], port)) {
        std::fprintf(stderr, "devserver: bad port \"%s\"\n", argv[i]);
        return 2;
      }
    } else if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--settings" && i + 1 < argc) {
      settingsFile = argv[++i];
    } else if (arg == "--banner" && i + 1 < argc) {
      banner = argv[++i];
    } else if (arg == "--real-name") {
      realName = true;
    } else {
      Usage();
      return 2;
    }
  }

  // Block the stop signals before the server thread starts so it inherits the mask and
  // only this thread receives them, in sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A stop signal that arrives during start-up from here on stays pending until sigwait takes it,
  // so it is not lost.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  devserver::GameApi::Config config;
  config.bannerFile = banner;
  config.needRealName = realName ? 1 : 0;
  if (!settingsFile.empty()) {
    // The key is shared with the game through its settings file; it is never printed.
    auto key = engine::PrivateSettingsFile::EnsureHexSecret(settingsFile, "signingKey");
    if (!key) {
      std::fprintf(stderr, "devserver: %s\n", key.error().c_str());
      return 1;
    }
    config.signingKey = key.value();
    auto settings = engine::PrivateSettingsFile::Read(settingsFile);
    // A missing or non-string packId is not an error: config keeps its default.
    if (settings && settings->contains("packId") && (*settings)["packId"].is_string())
      config.packId = (*settings)["packId"].get<std::string>();
  } else {
    std::fprintf(stderr, "devserver: no --settings: every signed request will be refused\n");
  }
  devserver::ServerData data(dataDir);
  std::string error;
  // Loading comes before Start, so no request is answered from half-read data.
  if (!data.Load(error)) {
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return 1;
  }

  devserver::DevServer server;
  devserver::GameApi api(config, data);
  api.RegisterOn(server);
  if (!server.Start(port)) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("devserver listening on %s\n", server.BaseUrl().c_str());
  // stdout is fully buffered when it is a pipe; without the flush a script waiting for this line
  // would not see it in time.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  std::printf("devserver: stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
  // Locals are destroyed in reverse order, api before server, so the server is stopped here while
  // api and data still exist.
  server.Stop();
  return 0;
}
