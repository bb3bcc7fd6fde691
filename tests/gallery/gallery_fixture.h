// What the gallery's object tests share: the gallery level loaded as the
// game loads a level, the player put where a case needs her, and the
// game's ticks run with the input a case gives.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/gallery.h"
#include "creatures/creature_slots.h"
#include "game/game_loop.h"
#include "items/effects.h"
#include "items/objects.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "support/gallery_level.h"
#include "support/play_level.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel::test {

constexpr int32_t kHallFrontZ = content::kGalleryHallSouth * 1024 + 512;  // the hall row before the object alcoves
constexpr int32_t kHallMiddleZ = kHallFrontZ + 1024;                      // triggers nothing
constexpr int16_t kFacingBack = -32768;                                   // toward the alcoves' back walls

inline int16_t First(int16_t type, int nth = 0) {
  for (int16_t i = 0; i < levelItemCount; ++i) {
    if (items[i].objectType == type && nth-- == 0) return i;
  }
  return kNone;
}

inline int32_t FloorAt(int32_t x, int32_t z) {
  int16_t room = DryRoomAt({x, 0, z});
  const FloorCell* cell = FindFloorCell(x, -256, z, &room);
  return GetHeight(cell, x, -256, z);
}

inline void Tick(int32_t input, int count = 1) {
  for (int t = 0; t < count; ++t) {
    RunActiveControls();
    inputBits = input;
    PlayerControl();
  }
}

class GalleryObjectsTest : public ::testing::Test {
 protected:
  bool Load() {
    bytes_ = GalleryBytes();
    return LoadLevelForPlay(bytes_, "gallery.qlv", kNewGameLevel);
  }

  // Puts her at the point facing yRot, in the given room (the dry room
  // there when none), then sets her up as the level start does.
  bool PlaceHer(const Vec3& pos, int16_t yRot, int16_t room = kNone) {
    const int16_t player = First(Player);
    if (player == kNone) return false;
    const bool started = StartPlayAt(player, pos, yRot, room == kNone ? DryRoomAt(pos) : room);
    SeedControlRandom(1);
    SeedEffectRandom(1);
    return started;
  }

  // Moves her within her room, as if she had walked there.
  static void MoveHer(int32_t z) {
    PlayerItem->pose.pos.z = z;
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace skel::test
