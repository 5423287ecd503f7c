#pragma once

#include <string>

#include "engine/app/App.h"

namespace engine {

// The system clipboard. Without a window (headless, or before video is up) the text is only
// kept here, where text() reads it back.
class Clipboard : public AppService {
 public:
  explicit Clipboard(App& app) : headless_(app.options().headless) {}
  static Clipboard& Get() { return App::Current().Service<Clipboard>(); }

  void SetText(const std::string& utf8);
  const std::string& text() const { return text_; }

 private:
  bool headless_;
  std::string text_;
};

}  // namespace engine
