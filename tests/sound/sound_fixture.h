// A headless host (channels play and end with the virtual clock) and a small
// sample bank built in code: effect e plays sample info e, every sample is a
// one-second 8-bit mono WAVE image at 11025 Hz. The listener stands at the
// origin facing +z, the master volume is 32.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host.h"
#include "level/level_data.h"
#include "shell/memory.h"
#include "shell/settings.h"
#include "sound/sample_bank.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"
#include "support/scratch.h"
#include "world/rooms.h"

namespace skel::test {

constexpr int kTestSamples = 4;
constexpr int kSampleRate = 11025;

// A canonical 8-bit mono WAVE image whose audio (the data size less the header's 44
// bytes, as the sample bank takes it) lasts `frames` frames.
inline std::vector<uint8_t> WaveImage(uint32_t frames) {
  const uint32_t dataBytes = frames + kWaveHeaderBytes;
  std::vector<uint8_t> out(kWaveHeaderBytes + dataBytes, 0x80);
  auto put = [&](int at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(&out[0], "RIFF", 4);
  put(4, 36 + dataBytes, 4);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);  // PCM
  put(22, 1, 2);  // mono
  put(24, kSampleRate, 4);
  put(28, kSampleRate, 4);
  put(32, 1, 2);
  put(34, 8, 2);
  std::memcpy(&out[36], "data", 4);
  put(40, dataBytes, 4);
  return out;
}

[[noreturn]] inline void ThrowFatal(const char* message) { throw std::string(message); }

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SKEL_VIDEO", "headless", 1);
    for (const char* name : {"SKEL_AUDIO", "SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_WINDOW", "SKEL_SCALE"}) unsetenv(name);
    std::string error;
    ASSERT_TRUE(host::Start("sound test", error)) << error;
    SetFatalHandler(ThrowFatal);
    ResetLevelData();
    images_.assign(kTestSamples, WaveImage(kSampleRate));
    SampleListEntry list[kTestSamples];
    for (int i = 0; i < kTestSamples; ++i) list[i].sample = images_[i].data();
    RegisterSampleBank(list, kTestSamples, 0);
    infos_.assign(kEffectNumbers, SampleInfo{});
    sampleInfos = infos_.data();
    sampleInfoCount = kEffectNumbers;
    soundEnabled = 1;
    soundHooks = SoundHooks{};
    soundListener = SoundListener{};
    soundMasterLevel = 32;
    rooms = nullptr;
    roomCount = 0;
  }

  void TearDown() override {
    StopAllSounds();
    host::Stop();
    ResetLevelData();
    rooms = nullptr;
    roomCount = 0;
  }

  // Effect `effect` plays sample `sample` at `volume` with `flags`.
  void Define(int effect, int16_t volume, uint16_t flags = 0, int16_t sample = 0, int16_t chance = 0) {
    infos_[effect] = SampleInfo{sample, volume, chance, flags};
    sampleMap[effect] = static_cast<int16_t>(effect);
  }

  // Builds the slots and ambient list for the effects defined so far.
  void Reset() { mn_reset_sound_effects(); }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) host::WaitTick();
  }

  // The one slot playing `effect`, or null.
  static const SoundSlot* SlotOf(int effect) {
    for (const SoundSlot& slot : soundSlots) {
      if ((slot.flags & kSlotInUse) && slot.effect == effect) return &slot;
    }
    return nullptr;
  }

  std::vector<SampleInfo> infos_;

 private:
  std::vector<std::vector<uint8_t>> images_;
};

}  // namespace skel::test
