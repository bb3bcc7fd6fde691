// Feeds arbitrary bytes to the settings.dat reader, in both programs. Every
// field read must be one the game can use as an index or a size, and what is
// read must write out and read back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/keys.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/settings.h"

namespace {

void CheckUsable() {
  using namespace skel;
  if (musicVolume < 0 || soundVolume < 0) std::abort();
  if (detailLevel < 0 || detailLevel > 2 || (userResolution != 0 && userResolution != 1)) std::abort();
  if (!(userScreenSize >= kMinScreenSize && userScreenSize <= kMaxScreenSize)) std::abort();
  for (int i = 0; i < kActionCount; ++i) {
    if (!ValidKeyCode(keyLayout[kUserLayout][i])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace skel;
  // The last byte's low bit picks the program: the defaults differ.
  program = size > 0 && (data[size - 1] & 1) ? Program::kSkelfx : Program::kSkel;
  ResetSettings();
  // An exact-size copy, so reading past what was given is caught.
  const std::vector<uint8_t> file(data, data + size);
  ReadSettingsBytes(file.data(), file.size());
  CheckUsable();
  uint8_t written[kSettingsFileSize];
  WriteSettingsBytes(written);
  ResetSettings();
  ReadSettingsBytes(written, sizeof written);
  CheckUsable();
  uint8_t again[kSettingsFileSize];
  WriteSettingsBytes(again);
  if (std::memcmp(written, again, sizeof again) != 0) std::abort();
  return 0;
}
