// The sound card set-up: choosing a card and its settings, detection, the
// test sound and writing hmiset.cfg. There is no card hardware to probe here:
// detection asks the host whether it has audio, and when it has, that audio
// answers as the one card found, a Sound Blaster 16 at its usual settings.
#include <cstdio>

#include "host/host.h"
#include "level/level_data.h"
#include "setup/setup.h"
#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/timer.h"
#include "sound/sample_bank.h"
#include "sound/sound_kit.h"

namespace skel {

namespace {

constexpr int kHostCardRow = 3;
constexpr int32_t kHostCardPort = 0x220;
constexpr int32_t kHostCardDma = 1;
constexpr int32_t kHostCardIrq = 5;
constexpr int32_t kTestEffect = 205;
constexpr int32_t kTestVolume = 0x7FFF;
constexpr int32_t kUnchangedPitch = 100;
// A sample longer than this is cut short rather than hold the menus forever.
constexpr int32_t kMaxTestTicks = 30 * host::kTicksPerSecond;

}  // namespace

void SelectCard(int32_t row, int32_t port, int32_t dma, int32_t irq) {
  if (row < 0 || row >= kCardRows) row = 0;
  soundKit.deviceId = kSoundCards[row].deviceId;
  if (row != 0) {
    soundKit.port = port;
    soundKit.dma = dma;
    soundKit.irq = irq;
  }
}

void GetCardLists() {
  int row = FindCardRow(soundKit.deviceId);
  if (row < 0) {
    row = 0;
    soundKit.deviceId = kNoDevice;
  }
  portList = kSoundCards[row].ports;
  dmaList = kSoundCards[row].dmas;
  irqList = kSoundCards[row].irqs;
}

int DetectCard(int32_t row) {
  if (!host::AudioPresent()) return 0;
  if (row != kHostCardRow) return 0;
  soundKit.port = kHostCardPort;
  soundKit.dma = kHostCardDma;
  soundKit.irq = kHostCardIrq;
  soundKit.deviceId = kSoundCards[row].deviceId;
  return 1;
}

int AutoDetectCard() {
  soundKit.deviceId = kNoDevice;
  for (int row : kDetectionOrder) {
    if (DetectCard(row)) return 1;
  }
  return 0;
}

int32_t TestSampleNumber() {
  if (!samplesLoaded || sampleInfos == nullptr) return -1;
  const int32_t info = sampleMap[kTestEffect];
  if (info < 0 || info >= sampleInfoCount) return -1;
  return sampleInfos[info].sample;
}

void TestCard(int32_t sample) {
  if (soundKit.deviceId == kNoDevice || !host::AudioPresent()) return;
  if (sample < 0 || sample >= sampleDescriptorCount) return;
  const int32_t handle = StartSample(sample, kTestVolume, kUnchangedPitch, kCentrePan);
  if (handle < 0) return;
  // No frames are drawn while the sample plays.
  const int32_t start = ReadTickCount();
  while (IsSamplePlaying(handle) && !host::QuitRequested() && ReadTickCount() - start < kMaxTestTicks) {
    WaitTimerTick();
  }
  StopSample(handle);
}

int WriteSoundConfig() {
  const int row = cardIndex >= 0 && cardIndex < kCardRows ? cardIndex : 0;
  const SoundCard& card = kSoundCards[row];
  char text[kMaxSoundConfigBytes];
  const size_t length =
      FormatSoundConfig(text, sizeof text, card.name, soundKit.deviceId, cardPort, cardDma, cardIrq,
                        card.ports != nullptr, card.dmas != nullptr, card.irqs != nullptr);
  if (length == 0) return 0;
  // Installing, the file belongs inside the base folder; the sound set-up
  // alone writes it where the program was started, as the installed copy is.
  if (setupMode != kSoundSetupOnly && !InsideBase(kSoundConfigFile)) {
    std::fprintf(stderr, "%s leads outside %s: not written\n", kSoundConfigFile, setupPaths.base.c_str());
    return 0;
  }
  if (!host::WriteFileAtomic(kSoundConfigFile, text, length)) {
    std::fprintf(stderr, "Cannot write %s\n", kSoundConfigFile);
    return 0;
  }
  return 1;
}

}  // namespace skel
