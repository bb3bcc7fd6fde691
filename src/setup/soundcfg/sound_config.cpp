// hmiset.cfg: the reader (the DIGITAL section's four keys, checked), the
// writer's exact 12-line text, and the BLASTER variable fallback. Everything
// read is outside input: a value that is not a number or not a setting any
// card has leaves no sound card and a message, never a crash.
#include "setup/soundcfg/sound_config.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "setup/soundcfg/sound_cards.h"

namespace skel {

// Shared result of every read: ReadConfigFile clears it to no device first, the file or the
// BLASTER values then fill it, and a damaged file puts it back to no device.
SoundKitSettings soundKit;

namespace {

// The device identifier ParseBlasterValue stores for any non-null BLASTER value.
constexpr int32_t kBlasterDevice = 0xE016;
// Upper bounds InRange applies to DevicePort, DeviceDMA and DeviceIRQ; -1 is accepted besides
// them.
constexpr int32_t kMaxPort = 0xFFFF;
constexpr int32_t kMaxDma = 7;
constexpr int32_t kMaxIrq = 15;

// Strips blanks at both ends and a trailing carriage return, so lines saved with CRLF endings
// still compare equal to the key names and to "[DIGITAL]".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Decimal or 0x hexadecimal, as the writer leaves them; hexadecimal values
// are 32-bit patterns (0xffffffff is -1). False for anything else.
bool ParseNumber(std::string_view text, int32_t& value) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // At most 10 digits keep v within int64 for both bases: 9999999999 and 0xFFFFFFFFFF both fit,
  // and the range checks below reject them. "0x" alone is not taken as hexadecimal and fails on
  // the 'x'.
  if (text.empty() || text.size() > 10) return false;
  int64_t v = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    v = v * base + digit;
  }
  if (base == 16) {
    // A minus sign before 0x is refused; "0xffffffff" gives v = 4294967295, which the unsigned
    // cast turns into -1, the none value the writer leaves.
    if (negative || v > 0xFFFFFFFFLL) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// The value text of `key` in section DIGITAL; false when the key is absent.
bool FindDigitalKey(std::string_view file, std::string_view key, std::string_view& value,
                    bool& sawSection) {
  bool inDigital = false;
  // Each call scans the whole image from the start, so the keys may stand in any order inside the
  // section; a later [DIGITAL] header opens the section again and any other header closes it.
  while (!file.empty()) {
    const size_t end = file.find('\n');
    std::string_view line = Trim(file.substr(0, end));
    // A last line without a newline gives npos, which consumes the rest of the image.
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    if (!line.empty() && line.front() == '[') {
      // The header must match exactly after trimming, so letter case and inner spaces matter;
      // sawSection stays true once any scan has seen it.
      inDigital = line == "[DIGITAL]";
      sawSection = sawSection || inDigital;
      continue;
    }
    if (!inDigital) continue;
    const size_t equals = line.find('=');
    // Lines without '=' are skipped, and the first line whose trimmed key matches wins.
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) continue;
    value = Trim(line.substr(equals + 1));
    return true;
  }
  return false;
}

// -1 is the none value written for a card without the setting; any other value must lie in
// 0..maximum, so IRQ 16 or DMA 8 fails.
bool InRange(int32_t value, int32_t maximum) { return value == -1 || (value >= 0 && value <= maximum); }

// hmiset.cfg from the current folder into soundKit; kMissing when absent.
SoundConfigResult ReadConfigFile() {
  soundKit = SoundKitSettings{};
  FILE* file = std::fopen(kSoundConfigFile, "rb");
  if (file == nullptr) return SoundConfigResult::kMissing;
  char text[kMaxSoundConfigBytes + 1];
  // Asks for one byte more than the limit: a count of 4097 means the file is longer than
  // kMaxSoundConfigBytes, found without reading all of it.
  const size_t length = std::fread(text, 1, sizeof text, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  char message[kSoundConfigMessageSize];
  SoundConfigResult result;
  if (failed) {
    std::snprintf(message, sizeof message, "%s cannot be read", kSoundConfigFile);
    result = SoundConfigResult::kDamaged;
  } else if (length > kMaxSoundConfigBytes) {
    std::snprintf(message, sizeof message, "%s is longer than a sound configuration", kSoundConfigFile);
    result = SoundConfigResult::kDamaged;
  } else {
    result = ParseSoundConfig(text, length, soundKit, message);
  }
  // Every damage path, from the read or from the parse, ends with no device and one stderr line;
  // the branch that chose kDamaged filled the message.
  if (result == SoundConfigResult::kDamaged) {
    soundKit = SoundKitSettings{};
    std::fprintf(stderr, "%s; no sound card assumed.\n", message);
  }
  return result;
}

}  // namespace

SoundConfigResult ParseSoundConfig(const char* text, size_t length, SoundKitSettings& out,
                                   char (&message)[kSoundConfigMessageSize]) {
  message[0] = '\0';
  // Reset before any check so every kDamaged return leaves out at no device; values collect in the
  // local read and reach out only on success.
  out = SoundKitSettings{};
  // A null text is taken as an empty image, which then fails on the missing section.
  const std::string_view file(text, text != nullptr ? length : 0);
  // An embedded NUL byte marks a binary file.
  if (file.find('\0') != std::string_view::npos) {
    std::snprintf(message, sizeof message, "%s is not a text file", kSoundConfigFile);
    return SoundConfigResult::kDamaged;
  }
  struct Key {
    const char* name;
    int32_t SoundKitSettings::*field;
    int32_t maximum;  // 0: a device identifier, checked against the card table
  };
  // Order matters: a missing key stops the loop, so a file with DeviceID but no DevicePort keeps
  // the default port, DMA and IRQ.
  static constexpr Key kKeys[] = {
      {"DeviceID", &SoundKitSettings::deviceId, 0},
      {"DevicePort", &SoundKitSettings::port, kMaxPort},
      {"DeviceDMA", &SoundKitSettings::dma, kMaxDma},
      {"DeviceIRQ", &SoundKitSettings::irq, kMaxIrq},
  };
  SoundKitSettings read;
  bool sawSection = false;
  for (const Key& key : kKeys) {
    std::string_view valueText;
    if (!FindDigitalKey(file, key.name, valueText, sawSection)) break;
    int32_t value = 0;
    // A device identifier must be kNoDevice or belong to a table row above 0, so row 0's own
    // identifier is refused; the other keys go through InRange.
    const bool known = ParseNumber(valueText, value) &&
                       (key.maximum == 0 ? value == kNoDevice || FindCardRow(value) > 0
                                         : InRange(value, key.maximum));
    if (!known) {
      // The value text is not NUL-terminated, so %.*s prints it by length, cut to 24 characters to
      // fit the message.
      std::snprintf(message, sizeof message, "%s: %s = %.*s is not a setting of any sound card",
                    kSoundConfigFile, key.name, static_cast<int>(valueText.size() > 24 ? 24 : valueText.size()),
                    valueText.data());
      return SoundConfigResult::kDamaged;
    }
    read.*key.field = value;
  }
  // With no section the first key is not found and the loop breaks at once; this check turns that
  // into damage instead of an empty read.
  if (!sawSection) {
    std::snprintf(message, sizeof message, "%s has no [DIGITAL] section", kSoundConfigFile);
    return SoundConfigResult::kDamaged;
  }
  out = read;
  return SoundConfigResult::kRead;
}

size_t FormatSoundConfig(char* out, size_t capacity, const char* cardName, int32_t deviceId,
                         int32_t port, int32_t dma, int32_t irq, bool hasPort, bool hasDma,
                         bool hasIrq) {
  // Absent settings are written as -1 for IRQ and DMA and 0xffffffff for the port, which
  // ParseNumber reads back as -1 and InRange accepts; the MIDI section is always the same text.
  const int n = std::snprintf(
      out, capacity,
      "\n[DIGITAL]\nDeviceName  = %s\nDeviceIRQ   = %d\nDeviceDMA   = %d\nDevicePort  = 0x%x\n"
      "DeviceID    = 0x%x\n\n[MIDI]\nDeviceName  = No MIDI Device\nDevicePort  = 0xffffffff\n"
      "DeviceID    = 0xffffffff\n",
      cardName, hasIrq ? irq : -1, hasDma ? dma : -1,
      hasPort ? static_cast<unsigned>(port) : 0xffffffffU, static_cast<unsigned>(deviceId));
  // snprintf returns the length it needed, so a result of capacity or more means the text was cut,
  // and 0 is returned.
  if (n < 0 || static_cast<size_t>(n) >= capacity) return 0;
  return static_cast<size_t>(n);
}

bool ParseBlasterValue(const char* value, SoundKitSettings& out) {
  if (value == nullptr) return false;
  // The fields start from out's own values, so any that sscanf leaves unmatched are kept.
  unsigned port = static_cast<unsigned>(out.port);
  int irq = out.irq;
  int dma = out.dma;
  // Fields out of this order leave the rest as they were.
  std::sscanf(value, " A%4x I%2d D%2d", &port, &irq, &dma);
  out.port = static_cast<int32_t>(port);
  out.irq = irq;
  out.dma = dma;
  // Set for any non-null value, even one where no field matched.
  out.deviceId = kBlasterDevice;
  return true;
}

void ReadBlasterVariable() {
  const char* value = std::getenv("BLASTER");
  if (value == nullptr) value = std::getenv("blaster");
  ParseBlasterValue(value, soundKit);
}

SoundConfigResult ReadSoundConfig() {
  const SoundConfigResult result = ReadConfigFile();
  // Only a missing file falls back to BLASTER; a damaged file stays at no device.
  if (result == SoundConfigResult::kMissing) ReadBlasterVariable();
  return result;
}

int ReadGameSoundConfig() {
  // BLASTER is never consulted here, and a file read without a DeviceID key, or with DeviceID -1,
  // counts as no card.
  return ReadConfigFile() == SoundConfigResult::kRead && soundKit.deviceId != kNoDevice ? 1 : 0;
}

}  // namespace skel
