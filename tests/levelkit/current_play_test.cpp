// A water current, with the subsystems connected as the game connects them
// at start-up: the current's floor trigger gives the player her target and
// strength, her control carries her toward the current's point while she is
// in it, and the strength is gone once she has left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/assets.h"
#include "levelkit/level_writer.h"
#include "levelkit/room_builder.h"
#include "player/player.h"
#include "shell/input.h"
#include "support/play_level.h"
#include "world/triggers.h"

namespace skel::test {
namespace {

using namespace levelkit;

constexpr uint16_t kAllCodeBits = 0x3e00;
constexpr int kLastCurrentSector = 8;  // sectors 1..8 along x carry the current
constexpr int kTargetSector = 10;
constexpr int16_t kStrengthWord = 5;   // six units a tick each
constexpr int32_t kSwimY = 1024;

int32_t Centre(int sector) { return sector * 1024 + 512; }

// One long water room, twelve sectors along x; the current's trigger lies
// under sectors 1..8 and its point in sector 10.
bool BuildCurrentLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = content::StartLevel(level);
  content::VexaTiles outfit;
  if (!content::AddPlayerModel(level, outfit, error)) return false;
  RoomPlan water = MakeRoom(0, 0, 12, 5, 8, -8, Material::kWater0, Material::kMetal, Material::kRock);
  water.water = true;
  water.Fill(1, 1, kLastCurrentSector, 3, [](SectorPlan& s) {
    s.triggerType = kTriggerPlain;
    s.triggerWords = {kAllCodeBits, static_cast<uint16_t>(kActionCurrent << 10 | 0)};
  });
  if (!BuildRooms({water}, tiles, level, error)) return false;
  level.items.push_back({0, 0, Centre(1), kSwimY, Centre(2), 16384, -1, 0});
  if (!content::FinishLevel(level, error)) return false;
  // The current's record: its point, its strength and, as its flags value,
  // the box its point lies in.
  const RoomDesc& room = level.rooms[0];
  const uint16_t box = room.cells[static_cast<size_t>(kTargetSector) * room.zSectors + 2].box;
  level.cameras.push_back({Centre(kTargetSector), kSwimY, Centre(2), kStrengthWord, box});
  return true;
}

TEST(WaterCurrentTest, CarriesHerTowardItsPointWhileSheIsInIt) {
  LevelDesc level;
  std::string error;
  ASSERT_TRUE(BuildCurrentLevel(level, error)) << error;
  std::vector<uint8_t> bytes = WriteLevel(level);
  ASSERT_TRUE(LoadLevelForPlay(bytes, "current.qlv", 1));
  PreparePlayer();
  ASSERT_NE(PlayerItem, nullptr);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder);
  const CameraDesc& record = level.cameras[0];

  inputBits = 0;
  const Vec3 start = PlayerItem->pose.pos;
  PlayerControl();
  EXPECT_EQ(playerInfo.route.target, (Vec3{record.x, record.y, record.z})) << "the trigger under her";
  EXPECT_EQ(playerInfo.route.wantedBox, static_cast<int16_t>(record.flags));
  EXPECT_EQ(playerInfo.currentStrength, kStrengthWord * 6);

  for (int tick = 0; tick < 400; ++tick) PlayerControl();
  const Vec3 carried = PlayerItem->pose.pos;
  EXPECT_GE(carried.x, (kLastCurrentSector + 1) * 1024) << "carried out of the current's sectors";
  EXPECT_LT(carried.x, record.x) << "left where the current ends";
  EXPECT_EQ(carried.z, start.z);
  EXPECT_EQ(playerInfo.currentStrength, 0) << "out of the current, nothing sets it again";
  for (int tick = 0; tick < 30; ++tick) PlayerControl();
  EXPECT_EQ(PlayerItem->pose.pos.x, carried.x) << "no longer carried";
}

}  // namespace
}  // namespace skel::test
