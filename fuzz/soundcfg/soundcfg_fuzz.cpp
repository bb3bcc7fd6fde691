// Feeds arbitrary bytes to the hmiset.cfg reader and the BLASTER parser.
// The file is an exact-size copy, so reading past it is caught. A file that
// is read must hold only settings some card can have, and writing them back
// must read the same; a damaged one must leave no card and a reason.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"

namespace {

bool Plausible(int32_t value, int32_t maximum) { return value == -1 || (value >= 0 && value <= maximum); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace skel;
  std::vector<char> file(data, data + size);
  SoundKitSettings read{0x1234, 5, 6, 7};
  char message[kSoundConfigMessageSize];
  const SoundConfigResult result = ParseSoundConfig(file.data(), file.size(), read, message);
  if (std::memchr(message, '\0', sizeof message) == nullptr) std::abort();
  if (result == SoundConfigResult::kDamaged) {
    if (read.deviceId != kNoDevice || read.port != 0 || message[0] == '\0') std::abort();
  } else {
    if (read.deviceId != kNoDevice && FindCardRow(read.deviceId) <= 0) std::abort();
    if (!Plausible(read.port, 0xFFFF) || !Plausible(read.dma, 7) || !Plausible(read.irq, 15)) std::abort();
    char text[kMaxSoundConfigBytes];
    const size_t n = FormatSoundConfig(text, sizeof text, "Fuzzed", read.deviceId, read.port, read.dma,
                                       read.irq, true, true, true);
    SoundKitSettings again;
    if (n == 0 || ParseSoundConfig(text, n, again, message) != SoundConfigResult::kRead) std::abort();
    if (again.deviceId != read.deviceId) std::abort();
  }
  const std::string value(file.begin(), file.end());
  SoundKitSettings blaster;
  ParseBlasterValue(value.c_str(), blaster);
  return 0;
}
