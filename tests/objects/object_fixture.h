// The objects tests' level: room 0 (origin 0, 6 x 6 sectors, floor 0,
// ceiling -2048) and room 1 beside it (origin x 4096, same size), joined by
// portal cells at room 0's column 5 and room 1's column 0, row 2. Room 0's
// cells use box 0 (not blockable), room 1's box 1 (blockable). The player is
// item 0 in room 0. Room 0's sector (3, 1) carries a trigger entry whose
// item action a test can point at an item (NameItemInFloor). Animations can be installed from a small table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/anim.h"
#include "items/routines.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "world/collide.h"
#include "world/fixture.h"

namespace skel::test {

constexpr int16_t kPortalRow = 2;
constexpr int32_t kRoom1X = 4 * kSectorSize;

// A sector's centre in world units.
constexpr int32_t Centre(int sector) { return sector * kSectorSize + 512; }

// One animation of the table: state, frames, the next animation, and an
// optional change to a wanted state (from any frame, to linkAnim's first
// frame); deactivate adds the deactivate command at its end.
struct AnimRow {
  int16_t state;
  int16_t firstFrame;
  int16_t lastFrame;
  int16_t nextAnim;
  int32_t speed = 0;
  int16_t wantedState = -1;
  int16_t linkAnim = 0;
  bool deactivate = false;
};

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new item set up in the pool (no type routine runs).
  int16_t Place(int16_t type, int16_t room, int32_t x, int32_t y, int32_t z, Angle yRot = 0);
  // Installs the rows as the level's animations; every key frame has the
  // box +-400 across, 800 high above the origin, and no meshes.
  void InstallAnims(const std::vector<AnimRow>& rows);
  // Every item's spheres become one sphere of radius 500 at its origin, so
  // items whose boxes meet also touch.
  void TouchEverything();
  // Points the item action of sector (3, 1)'s trigger entry at the item.
  void NameItemInFloor(int16_t itemNumber);
  FloorCell& Cell(int16_t room, int i, int j) { return rooms[room].cells[i * rooms[room].zSectors + j]; }
  GameItem& Item(int16_t n) { return items[n]; }
  GameItem& PlayerRef() { return items[player_]; }
  int CountEffects(int16_t type) const;

  int16_t player_ = kNone;
  LevelDesc level_;
  std::unique_ptr<InstalledLevel> installed_;
  std::vector<PathBox> boxes_;
  std::vector<EffectItem> effects_;
  std::vector<AnimData> anims_;
  std::vector<StateChange> changes_;
  std::vector<AnimRange> ranges_;
  std::vector<int16_t> commands_;
  std::vector<int16_t> keyFrames_;
  uint16_t floorItemWord_ = 0;
  CollideHooks savedHooks_;
};

}  // namespace skel::test
