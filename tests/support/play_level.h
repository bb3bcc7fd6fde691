// Loading a level's bytes for an in-process play test the way the game
// loads one: every subsystem connected, what the game resets before a level
// reset, the level read through the loader, its fatal errors made test
// failures; then the player placed and the play started (StartPlayAt).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "creatures/creature_slots.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "objects/objects.h"
#include "player/player.h"
#include "shell/random.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "world/rooms.h"
#include "world/triggers.h"

namespace skel::test {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] inline void ThrowFatal(const char* message) { throw FatalThrown(message); }

// True when the loader took the level; `bytes` must outlive the play.
inline bool LoadLevelForPlay(std::vector<uint8_t>& bytes, const char* name, int number) {
  if (poolBase == nullptr) AcquirePool();
  SetFatalHandler(ThrowFatal);
  ConnectSubsystems();
  ResetTriggers();
  ResetObjectState();
  for (ObjectClass& object : objects) object.flags &= static_cast<uint16_t>(~kObjectLoaded);
  playerInfo = PlayerInfo{};
  playerInfo.itemNumber = kNone;
  PlayerItem = nullptr;
  soundEnabled = 0;
  // Set-up routines draw from the generators while the level loads (a
  // creature's first heading), so a play seeded only afterwards would
  // depend on what ran before it.
  SeedControlRandom(1);
  SeedEffectRandom(1);
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot open the level's bytes";
    return false;
  }
  int loaded = 0;
  try {
    loaded = LoadLevelFromFile(file, name, number);
  } catch (const FatalThrown& e) {
    ADD_FAILURE() << "fatal: " << e.what();
  }
  std::fclose(file);
  soundEnabled = 1;
  EXPECT_EQ(loaded, 1) << messageBuffer;
  return loaded == 1;
}

// The room without water in which this point lies inside the border walls
// (rooms that meet overlap by their border columns), or kNone.
inline int16_t DryRoomAt(const Vec3& p) {
  for (int16_t r = 0; r < roomCount; ++r) {
    const RoomData& room = rooms[r];
    const bool inside = p.x >= room.x + 1024 && p.x < room.x + (room.xSectors - 1) * 1024 && p.z >= room.z + 1024 &&
                        p.z < room.z + (room.zSectors - 1) * 1024;
    if (inside && (room.flags & kRoomWater) == 0) return r;
  }
  return kNone;
}

// Puts the player item at pos facing yRot, in `room` (moved there when she
// lies elsewhere), and starts the play as a level start does: her set-up,
// the effect pool and the creature slots. False when she was not set up.
inline bool StartPlayAt(int16_t player, const Vec3& pos, int16_t yRot, int16_t room) {
  GameItem& her = items[player];
  her.pose.pos = pos;
  her.pose.yRot = yRot;
  if (her.room != room) MoveItemToRoom(player, room);
  PreparePlayer();
  effects = static_cast<EffectItem*>(game_malloc(kMaxEffects * sizeof(EffectItem), kEffectsArrayLabel));
  ResetEffectPool();
  InitialiseCreatureSlots();
  return PlayerItem != nullptr;
}

}  // namespace skel::test
