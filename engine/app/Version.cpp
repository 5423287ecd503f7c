/*
 * Returns the text of the UNIVERSITY_VERSION macro, fixed at compile time.
 */
#include "engine/app/Version.h"

namespace engine {

const char* VersionText() { return UNIVERSITY_VERSION; }

}  // namespace engine
