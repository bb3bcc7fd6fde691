// A scratch directory per test and process, so parallel runs (and several
// build trees testing at once) never share files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace skel::test {

inline std::filesystem::path ScratchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("skel_" + name + "_" + std::to_string(getpid()));
}

}  // namespace skel::test
