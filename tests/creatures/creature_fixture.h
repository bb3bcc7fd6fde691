// Fixture of the behaviour and type tests: a level built from room plans
// with its navigation, the player, one creature of a chosen type with a
// small animation set made in code (one looping animation per state, every
// state reachable from every other, death animations that end with the
// deactivate command), the effect pool and the AI slots.
#pragma once

#include <cstdint>
#include <vector>

#include "creatures/behaviour.h"
#include "creatures/nav_fixture.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"

namespace skel::test {

// Animation firstAnim + offset plays state at speed units per frame; a
// death animation ends by deactivating the item.
struct AnimSpec {
  int16_t offset;
  int16_t state;
  int16_t speed;
  bool death = false;
};

constexpr int16_t kAnimLength = 12;  // frames of every test animation

class CreatureWorld {
 public:
  // tick: the type's routine, so the item can join the active list.
  CreatureWorld(const LevelDesc& level, int16_t type, const std::vector<AnimSpec>& specs, ItemRoutine tick);
  ~CreatureWorld();
  CreatureWorld(const CreatureWorld&) = delete;
  CreatureWorld& operator=(const CreatureWorld&) = delete;

  // Places the player and the creature (which gets its slot and is active)
  // at sector centres of room 0.
  GameItem& PlacePlayer(int i, int j);
  GameItem& PlaceCreature(int i, int j, Angle heading, int16_t state);
  // Puts the creature into the animation of a state at its first frame.
  void SetState(int16_t state);

  GameItem& Player() const { return items[player]; }
  GameItem& Creature() const { return items[creature]; }
  CreatureData& Data() const { return *CreatureOf(&items[creature]); }
  // Object types of the active effects.
  std::vector<int16_t> EffectTypes() const;

  NavWorld world;
  int16_t player = kNone;
  int16_t creature = kNone;

 private:
  int16_t type_;
  std::vector<AnimData> anims_;
  std::vector<StateChange> changes_;
  std::vector<AnimRange> ranges_;
  std::vector<int16_t> commands_;
  std::vector<int16_t> frames_;
  std::vector<EffectItem> effects_;
};

}  // namespace skel::test
