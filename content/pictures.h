// The full-screen pictures of the sample game, 640 x 480 on the master
// palette: the title backdrop, the setup background, the end screen and
// three credit screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::content {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

struct Picture {
  std::string name;             // without extension, e.g. "titleh"
  std::vector<uint8_t> pixels;  // kPictureWidth * kPictureHeight palette indices
};

std::vector<Picture> DrawPictures();

}  // namespace skel::content
