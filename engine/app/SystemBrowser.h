#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/app/App.h"

namespace engine {

// Opens web pages in the system browser. Only http:// and https:// addresses are opened, and the
// opener program is started directly with the address as its one argument: no shell ever reads it.
// Headless, pages are only noted (lastOpened), unless a test sets a command.
class SystemBrowser : public AppService {
 public:
  explicit SystemBrowser(App& app);
  ~SystemBrowser() override;

  static SystemBrowser& Get() { return App::Current().Service<SystemBrowser>(); }
  // http or https (either case), something after "//", no spaces or control characters.
  static bool IsWebUrl(std::string_view url);

  // False for any other address, or when the opener cannot be started.
  bool Open(const std::string& url);
  // The opener program, looked up on PATH unless it holds a '/'; empty starts nothing.
  void SetCommand(std::string program) { command_ = std::move(program); }
  const std::string& command() const { return command_; }
  const std::string& lastOpened() const { return lastOpened_; }

 private:
  App& app_;
  int systemId_;
  std::string command_;
  std::string lastOpened_;
  std::vector<pid_t> children_;  // openers not yet reaped

  void Reap();
};

}  // namespace engine
