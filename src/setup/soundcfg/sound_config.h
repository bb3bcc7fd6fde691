// The sound configuration: the sound kit's current device and its settings
// record (port, DMA channel, IRQ), the file "hmiset.cfg" that holds them
// between runs, and the BLASTER environment variable that stands in when the
// file is missing. The setup programs write the file; the setup programs and
// the games read it at start.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skel {

constexpr const char* kSoundConfigFile = "hmiset.cfg";
constexpr int32_t kNoDevice = -1;
// hmiset.cfg is a dozen short lines; anything past this is not ours.
constexpr size_t kMaxSoundConfigBytes = 4096;
constexpr size_t kSoundConfigMessageSize = 160;

// The kit's current device identifier and settings record.
struct SoundKitSettings {
  int32_t deviceId = kNoDevice;
  int32_t port = 0;
  int32_t dma = 0;
  int32_t irq = 0;
};
extern SoundKitSettings soundKit;

enum class SoundConfigResult {
  kRead,     // the file was read (values up to the first missing key)
  kMissing,  // no file: the BLASTER variable was tried
  kDamaged,  // unreadable or nonsense: no sound card, reason in the message
};

// Reads the DIGITAL section of a configuration image: DeviceID, DevicePort,
// DeviceDMA, DeviceIRQ in this order, stopping at the first missing key
// (values read before it stay). A value that is not a number, a device
// identifier no card has, or a file without the section is damage: `out`
// goes back to no card and `message` says why.
SoundConfigResult ParseSoundConfig(const char* text, size_t length, SoundKitSettings& out,
                                   char (&message)[kSoundConfigMessageSize]);

// The 12 lines of hmiset.cfg for a card name and the values to write;
// a card without a port, DMA or IRQ list writes the "none" value for it.
// Returns the length, or 0 when `out` is too small.
size_t FormatSoundConfig(char* out, size_t capacity, const char* cardName, int32_t deviceId,
                         int32_t port, int32_t dma, int32_t irq, bool hasPort, bool hasDma,
                         bool hasIrq);

// Parses "A%x I%d D%d" into `out` (port, IRQ, DMA) with the Sound Blaster 16
// identifier; fields that do not parse keep their values. False for null.
bool ParseBlasterValue(const char* value, SoundKitSettings& out);
// BLASTER, else blaster; nothing changes when neither is set.
void ReadBlasterVariable();

// At start: no device, then hmiset.cfg from the current directory into
// soundKit, or the BLASTER variable when there is none. Damage is reported
// on stderr and leaves no sound card; never fatal.
SoundConfigResult ReadSoundConfig();

// The games' reading at sound start: hmiset.cfg alone (no BLASTER fallback)
// into soundKit. 1 when it names a sound card; 0 for a missing or damaged
// file (damage reported on stderr) or DeviceID -1: the game then plays no sound.
int ReadGameSoundConfig();

}  // namespace skel
