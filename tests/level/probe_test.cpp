// Loading level files from disk with fatal errors caught (skeltool check and
// info): a sound file loads, a refused one and a fatal one are told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "level/level_fixture.h"
#include "level/level_probe.h"
#include "levelkit/level_writer.h"
#include "shell/memory.h"
#include "support/scratch.h"
#include "world/rooms.h"

namespace skel {
namespace {

std::string WriteTemp(const levelkit::LevelDesc& level, const char* name) {
  const std::string path = (test::TestScratchDir() / name).string();
  std::string error;
  EXPECT_TRUE(levelkit::WriteLevelFile(level, path, error)) << error;
  return path;
}

TEST(LevelProbe, TellsLoadedRefusedAndFatalApart) {
  if (poolBase == nullptr) AcquirePool();
  levelkit::LevelDesc level = test::MinimalLevel();
  const std::string sound = WriteTemp(level, "skel_probe_sound.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(sound.c_str(), 2), LevelLoadOutcome::kLoaded) << messageBuffer;
  EXPECT_EQ(roomCount, 1);

  level.boxes.clear();
  const std::string refused = WriteTemp(level, "skel_probe_refused.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(refused.c_str(), 2), LevelLoadOutcome::kRefused);
  EXPECT_STREQ(messageBuffer, "LoadBoxes(): Unable to load boxes");

  level.version = 33;
  const std::string fatal = WriteTemp(level, "skel_probe_fatal.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(fatal.c_str(), 2), LevelLoadOutcome::kFatal);
  EXPECT_EQ(std::string(messageBuffer),
            "Level 2 (" + fatal + ") is version 33 (this game code is version 32)");

  std::filesystem::remove_all(test::TestScratchDir());
}

}  // namespace
}  // namespace skel
