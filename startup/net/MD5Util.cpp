/*
 * Hashes a string or a whole file to hex MD5 through the engine, turning a failed read into an Io
 * result.
 */
#include "startup/net/MD5Util.h"

#include "engine/save/DurableFile.h"
#include "engine/text/Md5.h"

namespace Veltric {

std::string MD5Util::md5(const std::string& source) { return engine::text::Md5Hex(source); }

engine::Result<std::string> MD5Util::md5file(const std::string& file) {
  std::string bytes, error;
  auto outcome = engine::DurableFile::Read(file, bytes, error);
  // Absent gets its own message; for other failures the text is whatever Read left in `error`.
  if (outcome == engine::DurableFile::ReadOutcome::Absent) error = file + " does not exist";
  if (outcome != engine::DurableFile::ReadOutcome::Read)
    return engine::Result<std::string>::Fail(engine::ErrorCode::Io, "md5file() fail, error:" + error);
  return engine::text::Md5Hex(bytes);
}

}  // namespace Veltric
