#pragma once

#include <string>

#include "sdk/share/ShareProvider.h"

namespace sdk {

// The stand-in: puts the title and the text on the clipboard, for the player to paste where
// they like, and reports its configured code (0, success, by default) on the next frame.
class LocalShareProvider final : public ShareProvider {
 public:
  struct Behaviour {
    int resultCode = 0;
  };

  explicit LocalShareProvider(engine::App& app) : app_(app) {}

  void Share(const std::string& title, const std::string& content, const std::string& appId,
             std::function<void(int code)> result) override;

  Behaviour behaviour;
  int shares() const { return shares_; }

 private:
  engine::App& app_;
  int shares_ = 0;
};

}  // namespace sdk
