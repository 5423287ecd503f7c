/*
 * Shares by copying the text to the clipboard and posting the configured result code; the app id
 * is not used.
 */
#include "sdk/share/LocalShareProvider.h"

#include "engine/app/Clipboard.h"

namespace sdk {

Share::Share(engine::App& app) : provider_(std::make_unique<LocalShareProvider>(app)) {}
Share::~Share() = default;

void LocalShareProvider::Share(const std::string& title, const std::string& content, const std::string&,
                               std::function<void(int code)> result) {
  ++shares_;
  app_.Service<engine::Clipboard>().SetText(title + "\n" + content);
  // Copied now, so later changes to behaviour do not affect this share.
  const int code = behaviour.resultCode;
  app_.Post([result = std::move(result), code] {
    if (result) result(code);
  });
}

}  // namespace sdk
