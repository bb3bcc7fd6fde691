// The viewer tests' level (see view_fixture.h).
#include "levelview/view_fixture.h"

#include <gtest/gtest.h>

#include "content/assets.h"
#include "content/creature_models.h"
#include "items/objects.h"
#include "levelkit/level_writer.h"
#include "levelkit/room_builder.h"
#include "support/scratch.h"

namespace skel::test {

using namespace levelkit;

LevelDesc ViewFixture() {
  LevelDesc level;
  std::string error;
  const MaterialTiles tiles = content::StartLevel(level);
  content::VexaTiles outfit;
  EXPECT_TRUE(content::AddPlayerModel(level, outfit, error)) << error;
  EXPECT_TRUE(content::AddCreatureModels(level, {Wolf}, error)) << error;
  // Per the header, room 0 covers sectors x 0..5 and room 1 starts at x 4. The door at (5, 2) is
  // in room 0's wall column, which lies over room 1's open column 5.
  RoomPlan a = MakeRoom(0, 0, 6, 6, 0, -10, Material::kStone, Material::kBrick, Material::kRock);
  a.At(5, 2).door = true;
  a.At(kPadI, kPadJ).triggerType = 1;               // a pad
  a.At(kPadI, kPadJ).triggerWords = {0x3e00, 7 << 10};  // ending the level
  RoomPlan b = MakeRoom(4, 0, 6, 6, 0, -10, Material::kSand, Material::kStone, Material::kRock);
  b.At(kPlainI, kPlainJ).triggerType = 0;        // a plain trigger
  b.At(kPlainI, kPlainJ).triggerWords = {0x3e00, 1};  // activating the wolf
  EXPECT_TRUE(BuildRooms({a, b}, tiles, level, error)) << error;
  // 1 * 1024 + 512 is the centre of sector 1. The second item, at x 8704 and z 3584, is at the
  // centre of sector (8, 3), inside room 1's open columns 5..8.
  level.items.push_back({0, 0, 1 * 1024 + 512, 0, 1 * 1024 + 512, 0, -1, 0});
  level.items.push_back({7, 1, 8 * 1024 + 512, 0, 3 * 1024 + 512, -16384, -1, 0});
  // Gives sounds to the two effects listed in kFixtureEffects.
  content::AddSounds(level, {{kFixtureEffects[0], SoundShape::kStep, 10000},
                             {kFixtureEffects[1], SoundShape::kShot, 20000}});
  // Comes after all rooms, items and sounds have been added.
  EXPECT_TRUE(content::FinishLevel(level, error)) << error;
  return level;
}

std::filesystem::path WriteFixture(const std::string& name, const LevelDesc& level) {
  // The folder is created first so that the write has somewhere to go. Because EXPECT is used, the
  // path is returned even when the write fails, and the caller's load then reports the error.
  std::filesystem::create_directories(TestScratchDir());
  const std::filesystem::path path = TestScratchDir() / name;
  std::string error;
  EXPECT_TRUE(WriteLevelFile(level, path.string(), error)) << error;
  return path;
}

}  // namespace skel::test
