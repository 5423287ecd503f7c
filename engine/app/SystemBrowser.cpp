/*
 * Checks an address, starts the opener program on it without waiting, and collects the finished
 * child processes later. Open records the pid of each opener it starts, and a system run at the
 * end of every frame polls that list through Reap. The destructor removes the system first, since
 * its callback holds this object.
 */
#include "engine/app/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

namespace {

// prefix must be in lower case, because only s is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

SystemBrowser::SystemBrowser(App& app) : app_(app), command_(app.options().headless ? "" : "xdg-open") {
  // Openers finish on their own; collect them so none is left a zombie.
  systemId_ = app_.AddSystem(App::Phase::EndOfFrame, [this] { Reap(); });
}

SystemBrowser::~SystemBrowser() {
  app_.RemoveSystem(systemId_);
  Reap();
}

bool SystemBrowser::IsWebUrl(std::string_view url) {
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() <= rest) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool SystemBrowser::Open(const std::string& url) {
  if (!IsWebUrl(url)) {
    Log::Warn("browser: not a web address, not opened");
    return false;
  }
  // Noted before the start, so it is set even when the opener then fails.
  lastOpened_ = url;
  if (command_.empty()) return true;
  std::string program = command_;
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    Log::Error("browser: cannot start ", command_, ": ", std::strerror(err));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void SystemBrowser::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    // With WNOHANG a child still running gives 0 and stays listed; an error drops the pid too.
    return r == pid || r < 0;
  });
}

}  // namespace engine
