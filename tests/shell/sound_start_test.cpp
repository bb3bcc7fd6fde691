// The platform start's sound step: the game has sound only when hmiset.cfg in
// its folder names a card, the no-sound option bit is clear and the host has
// audio; disc audio follows its own option bit. Start-up turns the sound
// effects off when no card started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_loop.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/sound_start.h"
#include "sound/sample_bank.h"
#include "support/scratch.h"

namespace skel {
namespace {

// What the set-up writes for the card it finds when the host has audio.
std::string CardConfig() {
  char text[512];
  const size_t n = FormatSoundConfig(text, sizeof text, "Sound Blaster 16/AWE32", 0xE016, 0x220, 1, 5, true,
                                     true, true);
  return std::string(text, n);
}

std::string NoCardConfig() {
  char text[512];
  const size_t n = FormatSoundConfig(text, sizeof text, "No Sound Card", kNoDevice, 0, 0, 0, false, false, false);
  return std::string(text, n);
}

// Runs each test in a folder of its own holding the configuration (or none).
class SoundStart : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::TestScratchDir();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    setenv("SKEL_VIDEO", "headless", 1);
    for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE"}) unsetenv(name);
  }
  void TearDown() override {
    StopPlatform();
    unsetenv("SKEL_AUDIO");
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static void WriteConfig(const std::string& text) {
    std::ofstream(kSoundConfigFile, std::ios::binary) << text;
  }
  std::filesystem::path dir_, old_;
};

TEST_F(SoundStart, CardAndDiscAudioFromTheFileTheOptionsAndTheHost) {
  struct Case {
    const char* name;
    const char* config;  // null: no file
    const char* audio;   // SKEL_AUDIO
    int options;
    bool sound, disc;
  };
  const std::string card = CardConfig();
  const std::string none = NoCardConfig();
  const Case cases[] = {
      {"no file", nullptr, "headless", 0x11, false, false},
      {"no sound card", none.c_str(), "headless", 0x11, false, false},
      {"a card", card.c_str(), "headless", 0x11, true, false},
      {"a card, no-sound bit", card.c_str(), "headless", 0x13, false, false},
      {"a card, host without audio", card.c_str(), "none", 0x11, false, false},
      {"damaged file", "[DIGITAL]\nDeviceID = lots\n", "headless", 0x11, false, false},
      {"disc audio without a card", nullptr, "headless", 0x05, false, true},
      {"disc audio and a card", card.c_str(), "headless", 0x05, true, true},
      {"disc audio, host without audio", card.c_str(), "none", 0x05, false, false},
      {"disc audio, no-sound bit", card.c_str(), "headless", 0x07, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(kSoundConfigFile);
    if (c.config != nullptr) WriteConfig(c.config);
    setenv("SKEL_AUDIO", c.audio, 1);
    screen.width = 320;
    screen.height = 200;
    StartPlatform(screen, c.options);
    EXPECT_EQ(SoundAvailable(), c.sound);
    EXPECT_EQ(DiscAudioAvailable(), c.disc);
    StopPlatform();
    EXPECT_FALSE(SoundAvailable());
    EXPECT_FALSE(DiscAudioAvailable());
  }
}

// Without a configuration file the game plays no sound effects at all, even
// on a host that has audio.
TEST_F(SoundStart, StartUpTurnsSoundEffectsOffWithoutACard) {
  for (const bool withCard : {false, true}) {
    SCOPED_TRACE(withCard ? "a card" : "no file");
    std::filesystem::remove(kSoundConfigFile);
    if (withCard) WriteConfig(CardConfig());
    setenv("SKEL_AUDIO", "headless", 1);
    soundEnabled = 1;
    hiResFlag = 0;
    StartupSystem();
    EXPECT_EQ(soundEnabled, withCard ? 1 : 0);
    StopPlatform();
  }
  soundEnabled = 1;
}

}  // namespace
}  // namespace skel
