// What the seed writers share: the seed folder named by their one argument,
// and numbered seed files written into it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace skel::fuzz {

// The folder of `program DIR`, created; empty (after a message) on a wrong
// call or a folder that cannot be made.
inline std::string SeedFolder(int argc, char** argv, const char* program) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", program);
    return {};
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::fprintf(stderr, "%s: %s: %s\n", program, argv[1], error.message().c_str());
    return {};
  }
  return argv[1];
}

// Writes DIR/seedN.EXT; false (after a message) when it cannot.
inline bool WriteSeed(const std::string& dir, int index, const char* extension, const void* data, size_t size) {
  const std::string path = dir + "/seed" + std::to_string(index) + "." + extension;
  FILE* out = std::fopen(path.c_str(), "wb");
  const bool written = out != nullptr && std::fwrite(data, 1, size, out) == size;
  if (out != nullptr && std::fclose(out) != 0) return false;
  if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return written;
}

}  // namespace skel::fuzz
