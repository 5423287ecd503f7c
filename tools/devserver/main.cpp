// The local game server for play: `devserver [--port N] [--data FILE]`.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>

#include "tools/devserver/DevServer.h"

namespace {

void Usage() { std::fprintf(stderr, "usage: devserver [--port N] [--data FILE]\n"); }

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
  std::string dataFile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      if (!ParsePort(argv[++i], port)) {
        std::fprintf(stderr, "devserver: bad port \"%s\"\n", argv[i]);
        return 2;
      }
    } else if (arg == "--data" && i + 1 < argc) {
      dataFile = argv[++i];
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
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  devserver::DevServer server(dataFile);
  if (!server.Start(port)) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("devserver listening on %s\n", server.BaseUrl().c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  std::printf("devserver: stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
  server.Stop();
  return 0;
}
