// Reading what the recorder notes in a recording.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace skel::test {

// The "# play" lines of the first play in a recording, up to its end note.
inline std::vector<std::string> FirstPlay(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("# play ", 0) != 0) continue;
    lines.push_back(line);
    if (line.find(" end ") != std::string::npos) break;
  }
  return lines;
}

}  // namespace skel::test
