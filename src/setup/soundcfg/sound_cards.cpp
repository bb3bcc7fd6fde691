// The sound card table and its look-ups.
#include "setup/soundcfg/sound_cards.h"

#include <iterator>

namespace skel {

namespace {

// Every list ends with kListEnd, which ListLength counts up to; the values themselves are never
// scanned for it.
constexpr int16_t kSbPorts[] = {0x210, 0x220, 0x230, 0x240, 0x250, 0x260, kListEnd};
constexpr int16_t kSbDma[] = {1, kListEnd};
constexpr int16_t kSbIrq[] = {2, 3, 5, 7, kListEnd};
constexpr int16_t kSbProPorts[] = {0x220, 0x240, kListEnd};
constexpr int16_t kDma013[] = {0, 1, 3, kListEnd};
constexpr int16_t kIrq25710[] = {2, 5, 7, 10, kListEnd};
constexpr int16_t kSb16Ports[] = {0x220, 0x240, 0x260, 0x280, kListEnd};
constexpr int16_t kScapePorts[] = {0x320, 0x330, 0x340, 0x350, kListEnd};
constexpr int16_t kMssPorts[] = {0x530, 0x604, 0xE80, 0xF40, kListEnd};
constexpr int16_t kPasPorts[] = {0x388, kListEnd};
constexpr int16_t kPasDma[] = {0, 1, 3, 5, 6, 7, kListEnd};
constexpr int16_t kDma13567[] = {1, 3, 5, 6, 7, kListEnd};
constexpr int16_t kIrqWide[] = {2, 3, 5, 7, 11, 12, 15, kListEnd};
constexpr int16_t kRapPorts[] = {0x220, 0x230, 0x240, 0x250, 0x320, 0x330, 0x340, 0x350, kListEnd};
constexpr int16_t kRapDma[] = {5, kListEnd};
constexpr int16_t kPort38C[] = {0x38C, kListEnd};
constexpr int16_t kJammerPorts[] = {0x530, 0x640, 0xE80, 0xF40, kListEnd};

}  // namespace

const SoundCard kSoundCards[] = {
    /*  0 */ {"No Sound Card", -1, nullptr, nullptr, nullptr},
    /*  1 */ {"Sound Blaster", 0xE000, kSbPorts, kSbDma, kSbIrq},
    /*  2 */ {"Sound Blaster Pro", 0xE001, kSbProPorts, kDma013, kIrq25710},
    /*  3 */ {"Sound Blaster 16/AWE32", 0xE016, kSb16Ports, kDma013, kIrq25710},
    /*  4 */ {"Ensoniq SoundScape", 0xE01E, kScapePorts, kDma013, nullptr},
    /*  5 */ {"Microsoft Sound System", 0xE00C, kMssPorts, kDma013, nullptr},
    /*  6 */ {"Pro Audio Spectrum 16", 0xE005, kPasPorts, kPasDma, nullptr},
    /*  7 */ {"Gravis UltraSound", 0xE024, kSbPorts, kDma13567, kIrqWide},
    /*  8 */ {"Gravis UltraSound Max", 0xE028, kSbPorts, kDma13567, kIrqWide},
    /*  9 */ {"ESS AudioDrive", 0xE01A, kSbPorts, kDma13567, kIrqWide},
    /* 10 */ {"Roland RAP-10", 0xE021, kRapPorts, kRapDma, nullptr},
    /* 11 */ {"Adlib Gold", 0xE007, kPort38C, kDma013, nullptr},
    /* 12 */ {"NewMedia .WAVJammer", 0xE02C, kJammerPorts, nullptr, nullptr},
    /* 13 */ {"I/O Magic Tempo", 0xE030, kPort38C, nullptr, nullptr},
};
static_assert(std::size(kSoundCards) == kCardRows);

// Row 11 is never detected, only chosen by hand.
const int kDetectionOrder[] = {6, 8, 4, 5, 3, 2, 1, 7, 9, 10, 12, 13};
// Row 0, "No Sound Card", is left out as well, so 12 of the 14 rows are tried.
static_assert(std::size(kDetectionOrder) == kDetectionRows);

// Row 0's id is -1, but -1 is answered before the loop, so FindCardRow never returns row 0; an
// unknown id also gives -1, and 0xE016 gives 3.
int FindCardRow(int32_t deviceId) {
  if (deviceId == -1) return -1;
  for (int row = 0; row < kCardRows; ++row) {
    if (kSoundCards[row].deviceId == deviceId) return row;
  }
  return -1;
}

// A null list counts as empty, so LineValue refuses every cursor on it; kSbIrq gives 4.
int ListLength(const int16_t* list) {
  int n = 0;
  if (list != nullptr) {
    while (list[n] != kListEnd) ++n;
  }
  return n;
}

}  // namespace skel
