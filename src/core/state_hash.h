// The hash of the game state the state log writes each logic tick: 64-bit
// FNV-1a fed value by value. Records are never hashed as raw bytes, since
// their padding and their pointers are not state; each record lists its
// fields once, next to its definition, in a Visit...State function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/types.h"

namespace skel {

class StateHash {
 public:
  template <typename... T>
  void operator()(const T&... values) {
    (Add(values), ...);
  }
  uint64_t Value() const { return hash_; }

 private:
  template <typename T>
    requires std::is_integral_v<T>
  void Add(T value) {
    const auto bits = static_cast<uint64_t>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
      hash_ ^= static_cast<uint8_t>(bits >> (8 * i));
      hash_ *= 1099511628211ull;
    }
  }
  template <typename T, size_t N>
  void Add(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
  void Add(const Vec3& v) { (*this)(v.x, v.y, v.z); }
  void Add(const Pose& p) { (*this)(p.pos, p.xRot, p.yRot, p.zRot); }

  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace skel
