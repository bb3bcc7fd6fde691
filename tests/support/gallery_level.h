// The gallery level's bytes, built once per test program the way the sample
// game writes gallery.qlv.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "content/gallery.h"
#include "levelkit/level_writer.h"

namespace skel::test {

inline const std::vector<uint8_t>& GalleryBytes() {
  static const std::vector<uint8_t> bytes = [] {
    levelkit::LevelDesc level;
    std::string error;
    if (!content::BuildGalleryLevel(level, error)) throw std::runtime_error(error);
    return levelkit::WriteLevel(level);
  }();
  return bytes;
}

}  // namespace skel::test
