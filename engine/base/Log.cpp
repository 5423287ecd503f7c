/*
 * Holds the one logging switch and writes each finished line to stderr with its level in brackets.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_enabled = true;
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }

void Log::Write(const char* level, const std::string& line) {
  std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}

}  // namespace engine
