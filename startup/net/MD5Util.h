#pragma once

#include <string>

#include "engine/base/Status.h"

namespace Veltric {

// The request signature's hash.
class MD5Util {
 public:
  // MD5 of the UTF-8 bytes of `source` as 32 lowercase hex digits.
  static std::string md5(const std::string& source);
  // MD5 of a file's bytes; fails with "md5file() fail, error:" and the cause.
  static engine::Result<std::string> md5file(const std::string& file);
};

}  // namespace Veltric
