/*
 * Hands out and takes back slots of the object table, reusing the latest released slot before
 * extending the arrays.
 */
#include "engine/scene/Object.h"

#include <cstdlib>
#include <new>

namespace engine {

namespace {

uint32_t* Grow(uint32_t* block, uint32_t capacity) {
  auto* grown = static_cast<uint32_t*>(std::realloc(block, sizeof(uint32_t) * capacity));
  if (!grown) throw std::bad_alloc();
  return grown;
}

}  // namespace

ObjectTable::Handle ObjectTable::Acquire() {
  if (freeCount_ > 0) {
    uint32_t slot = free_[--freeCount_];
    return {slot, generations_[slot]};
  }
  if (size_ == capacity_) {
    uint32_t capacity = capacity_ ? capacity_ * 2 : 1024;
    generations_ = Grow(generations_, capacity);
    // Kept as large as generations_, so Release has room even when every slot is free.
    free_ = Grow(free_, capacity);
    capacity_ = capacity;
  }
  generations_[size_] = 1;
  return {size_++, 1};
}

void ObjectTable::Release(Handle h) {
  if (!Alive(h)) return;
  uint32_t& g = generations_[h.slot];
  // Wraps to 1, because generation 0 marks a handle without an object.
  g = g + 1 == 0 ? 1 : g + 1;  // every handle to the old object now reads dead
  free_[freeCount_++] = h.slot;
}

}  // namespace engine
