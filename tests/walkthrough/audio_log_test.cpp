// The audio log of a short scripted run of level 2 (ledge.txt) on the rooms of
// the first, nine-room level 2 (tests/support/former_level2): her
// footsteps while she runs, the secret's jingle when she steps onto the
// ledge's secret, the pistols' shots once she fires. Sample numbers come from
// the level's own sound map.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/level_data.h"
#include "level/level_loader.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

constexpr int kFootstepEffect = 0;
constexpr int kPistolEffect = 8;
constexpr int kSecretEffect = 173;

struct Start {
  uint32_t tick;
  int sample;
};

// The level's first sample of each effect.
bool SamplesOf(const std::string& path, const std::vector<int>& effects, std::vector<int>& samples) {
  if (poolBase == nullptr) AcquirePool();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot read " << path;
    return false;
  }
  soundEnabled = 1;  // the loader reads the sound map only for a game with sound
  const int loaded = LoadLevelFromFile(file, "level2.qlv", 2);
  std::fclose(file);
  if (loaded != 1) return false;
  for (int effect : effects) {
    const int16_t info = sampleMap[effect];
    if (info < 0 || info >= sampleInfoCount) {
      ADD_FAILURE() << "level 2 has no sound for effect " << effect;
      return false;
    }
    samples.push_back(sampleInfos[info].sample);
  }
  return true;
}

std::vector<Start> Starts(const std::filesystem::path& log) {
  std::ifstream file(log);
  std::vector<Start> starts;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    uint32_t tick = 0;
    std::string channel, start, sample;
    int number = 0, value = 0;
    if (words >> tick >> channel >> number >> start >> sample >> value && start == "start") starts.push_back({tick, value});
  }
  return starts;
}

int Count(const std::vector<Start>& starts, int sample, uint32_t from, uint32_t to) {
  int n = 0;
  for (const Start& s : starts) n += s.sample == sample && s.tick >= from && s.tick < to;
  return n;
}

TEST(AudioLog, ShortRunPlaysStepsTheSecretAndShots) {
  // The sample game's files, with the first level 2 built in place of its own.
  const std::filesystem::path dir = TestScratchDir();
  std::filesystem::create_directory(dir / "data");
  for (const auto& entry : std::filesystem::directory_iterator(SKEL_DATA_DIR)) {
    if (entry.path().filename() != "level2.qlv") {
      std::filesystem::create_symlink(entry.path(), dir / "data" / entry.path().filename());
    }
  }
  const std::string level = (dir / "data" / "level2.qlv").string();
  const std::string build = "'" + std::string(SKEL_BIN_DIR) + "/skeltool' build '" + SKEL_SOURCE_DIR +
                            "/tests/support/former_level2/level2.toml' '" + level + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0) << build;
  std::vector<int> samples;
  ASSERT_TRUE(SamplesOf(level, {kFootstepEffect, kSecretEffect, kPistolEffect}, samples)) << messageBuffer;
  const int footstep = samples[0], secret = samples[1], pistol = samples[2];

  // A sound card, as the set-up writes it: without one the game plays nothing.
  char config[512];
  const size_t length = FormatSoundConfig(config, sizeof config, "Sound Blaster 16/AWE32", 0xE016, 0x220, 1, 5, true,
                                          true, true);
  std::ofstream(dir / "hmiset.cfg", std::ios::binary).write(config, static_cast<std::streamsize>(length));
  // Music at 10: the secret's jingle is a music cue, silent with music off.
  std::ofstream(dir / "settings.dat", std::ios::binary) << '\x0a' << '\x00';
  const std::filesystem::path log = dir / "audio.log";
  const std::string command = "cd '" + dir.string() + "' && SKEL_VIDEO=headless SKEL_AUDIO=headless SKEL_SCRIPT='" +
                              SKEL_SOURCE_DIR + "/tests/walkthrough/ledge.txt' SKEL_AUDIO_LOG='" + log.string() +
                              "' '" + SKEL_BIN_DIR + "/skel' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::vector<Start> starts = Starts(log);

  // Running from tick 400 to 830: a step every 22 ticks or so.
  EXPECT_GE(Count(starts, footstep, 400, 840), 15);
  EXPECT_EQ(Count(starts, footstep, 200, 400), 0) << "no steps in the level before she moves";
  // Onto the secret between the climb and the ring: the jingle, once.
  EXPECT_EQ(Count(starts, secret, 1300, 1590), 1);
  // No shot before the trigger is pulled at 1900, several after.
  EXPECT_EQ(Count(starts, pistol, 0, 1900), 0);
  EXPECT_GE(Count(starts, pistol, 1900, 2100), 3);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::test
