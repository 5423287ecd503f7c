#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs work(i) for every i in [0, count) on up to `threads` threads, the calling one among
// them, and returns once every call ended. 0 threads means one per hardware thread. Indices
// are handed out in increasing order, so a caller puts its longest jobs first. The calls run
// concurrently: each must touch only its own data. An exception that leaves a call is
// rethrown here once all ended (that of the lowest index when several threw); a thread that
// cannot be started leaves its share to the others.
void ParallelFor(size_t count, size_t threads, const std::function<void(size_t)>& work);

}  // namespace engine
