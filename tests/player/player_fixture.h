// A player in a small world built in code: rooms from levelkit descriptions
// installed into the world globals, a synthetic player animation set with
// the animation numbers, frames and state changes the player code forces,
// and a tick that drives the input word.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/anim.h"
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states.h"
#include "world/fixture.h"

namespace skel::test {

// Speeds (units per frame) of the synthetic cycles.
constexpr int32_t kWalkSpeed = 12;
constexpr int32_t kRunSpeed = 40;
constexpr int32_t kSlideSpeed = 30;

// The animation tables the player reads, owned by the fixture.
class PlayerAnimations {
 public:
  PlayerAnimations();
  ~PlayerAnimations();
  PlayerAnimations(const PlayerAnimations&) = delete;
  PlayerAnimations& operator=(const PlayerAnimations&) = delete;

 private:
  std::vector<AnimData> anims_;
  std::vector<StateChange> changes_;
  std::vector<AnimRange> ranges_;
  std::vector<int16_t> commands_;
  std::vector<int16_t> frames_;
};

class PlayerWorld {
 public:
  explicit PlayerWorld(const LevelDesc& level);
  ~PlayerWorld();
  PlayerWorld(const PlayerWorld&) = delete;
  PlayerWorld& operator=(const PlayerWorld&) = delete;

  // Places the player at the centre of sector (i, j) of `room`, standing on
  // its floor, facing yRot, and prepares her as a level start does.
  GameItem& Spawn(int16_t room, int i, int j, Angle yRot);
  void Tick(int32_t input, int count = 1);
  GameItem& player() { return *PlayerItem; }

 private:
  InstalledLevel level_;
  PlayerAnimations animations_;
};

// A walled room of xSectors x zSectors at the origin with the given floor
// and ceiling (clicks) inside.
LevelDesc OneRoom(uint16_t xSectors, uint16_t zSectors, int8_t floor = 0, int8_t ceiling = -16);

// Sounds the player asked for, in order.
extern std::vector<int16_t> soundsPlayed;

}  // namespace skel::test
