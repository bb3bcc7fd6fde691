// skeltool check on files written by the level writer: it refuses what the
// loader refuses and also what level start refuses after a good load (sample
// infos with a negative volume, more looped effects than the ambient slots),
// naming the record; and it accepts what the game plays, such as a current's
// record that holds a strength where a camera's holds its room.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "level/level_fixture.h"
#include "levelkit/level_writer.h"
#include "sound/sound_effects.h"
#include "support/run_command.h"
#include "support/scratch.h"

namespace skel {
namespace {

using levelkit::LevelDesc;

using ToolRun = test::CommandRun;

ToolRun Check(const LevelDesc& level) {
  const std::string path = (test::TestScratchDir() / "level.qlv").string();
  std::string error;
  EXPECT_TRUE(levelkit::WriteLevelFile(level, path, error)) << error;
  return test::RunCommand("'" + std::string(SKEL_BIN_DIR) + "/skeltool' check '" + path + "' 2>&1");
}

// Effects 10 and up play the level's one sample info.
void LoopedEffects(LevelDesc& l, int count) {
  l.sampleInfos[0].flags = kSampleLooped;
  for (int e = 10; e < 10 + count; ++e) l.sampleMap[e] = 0;
}

TEST(CheckTool, RefusesWhatTheGameRefusesAndAcceptsWhatItPlays) {
  struct Case {
    const char* name;
    std::function<void(LevelDesc&)> change;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"the minimal level", [](LevelDesc&) {}, 0, ": sound ("},
      {"a current's record with a strength of 40",
       [](LevelDesc& l) { l.floorData[5] = 0x8800; l.cameras[0].room = 40; }, 0, ": sound ("},
      {"eight looped effects", [](LevelDesc& l) { LoopedEffects(l, 8); }, 0, ": sound ("},
      {"nine looped effects", [](LevelDesc& l) { LoopedEffects(l, 9); }, 1,
       ": fatal at level start: Ran out of ambient fx slots in mn_reset_sound_effects()\n"},
      {"a sample info with a negative volume", [](LevelDesc& l) { l.sampleInfos[0].volume = -1; }, 1,
       ": fatal at level start: sample info for effect 10 has incorrect volume(-1)\n"},
      {"a camera shown in a missing room",
       [](LevelDesc& l) { l.floorData[5] = 0x0400; l.floorData.push_back(0x8000); l.cameras[0].room = 2; }, 1,
       ": LoadItems(): camera 0 (shown by floor data word 5) is in room 2 of 1\n"},
      {"the demo starting in a missing room", [](LevelDesc& l) { l.demo[24] = 3; }, 1,
       ": LoadDemo(): the demo starts in room 3 of 1\n"},
      {"an object texture with attribute 3", [](LevelDesc& l) { l.objectTextures[0].attribute = 3; }, 1,
       ": LoadObjects(): object texture 0 has attribute 3 (0 or 1)\n"},
      {"a rat model without the mesh its set-up turns", [](LevelDesc& l) { l.models.push_back({16, 2, 0, 0, 0, 0}); },
       1, ": LoadObjects(): the model of type 16 has 2 meshes but its set-up turns mesh 2\n"},
      {"a skateboarder model with the mesh its set-up turns",
       [](LevelDesc& l) { l.models.push_back({30, 2, 0, 0, 0, 0}); }, 0, ": sound ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc l = test::MinimalLevel();
    c.change(l);
    const ToolRun run = Check(l);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  std::filesystem::remove_all(test::TestScratchDir());
}

}  // namespace
}  // namespace skel
