// Feeds arbitrary bytes to the installation note reader, as either setup
// program reads it. A note it takes must name a folder of letters inside the
// base folder, and nothing past the note may be read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "setup/setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace skel;
  setupPaths.base = "/base";
  // The last byte's low bit picks the program: vortanix's note names the game program.
  setupVariant = size > 0 && (data[size - 1] & 1) ? &kVortanixVariant : &kInstallVariant;
  // An exact-size copy, so reading past the note is caught.
  const std::vector<char> note(data, data + size);
  char word[kInstallPathSize];
  if (!ParseInstallNote(note.data(), note.size(), word)) return 0;
  if (std::memchr(word, '\0', sizeof word) == nullptr || !IsCompleteInstallPath(word)) std::abort();
  const std::string folder = HostFolder(word);
  if (folder.rfind("/base/", 0) != 0) std::abort();
  for (size_t i = 6; i < folder.size(); ++i) {
    const char c = folder[i];
    if (!(c >= 'A' && c <= 'Z') && c != '/') std::abort();
  }
  return 0;
}
