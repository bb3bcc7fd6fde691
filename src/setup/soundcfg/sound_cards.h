// The sound card table: the 14 rows the set-up offers (row 0 is "No Sound
// Card"), each with the kit's device identifier and its port, DMA and IRQ
// choices, and the order in which detection tries them.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kCardRows = 14;
constexpr int16_t kListEnd = -1;

struct SoundCard {
  const char* name;
  int32_t deviceId;
  const int16_t* ports;  // each list ends with kListEnd; null: no such setting
  const int16_t* dmas;
  const int16_t* irqs;
};
extern const SoundCard kSoundCards[kCardRows];

constexpr int kDetectionRows = 12;
extern const int kDetectionOrder[kDetectionRows];

// The row of a device identifier, or -1 when no row has it (kNoDevice included).
int FindCardRow(int32_t deviceId);
// Values before the list's end (0 for a missing list).
int ListLength(const int16_t* list);

}  // namespace skel
