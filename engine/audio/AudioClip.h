#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// An encoded sound (.ogg or .wav bytes) with the asset path it came from.
struct AudioClip {
  std::string name;
  std::vector<unsigned char> bytes;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
