// The level the trigger tests run in, built in code and installed into the
// world's globals.
//
// Room 0, origin (0, 0), 6 x 6 sectors, floor 0, ceiling -8 clicks; its flip
// room is room 1 (same place, floor -2). Room 2 beside them holds nothing.
// Items (no level file): 0 the player in room 0 standing on her floor,
// 1 a door, 2 a wolf (a creature), 3 a wall switch, 4 a keyhole, 5 a
// pick-up, 6 a pushable block, all in room 0.
// Triggers are floor-data lists the tests append and run through
// ProcessTriggers; two fixed cameras.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "triggers/loop_fakes.h"
#include "world/fixture.h"
#include "world/triggers.h"

namespace skel::test {

enum FixtureItem : int16_t {
  kPlayerItem = 0, kDoorItem, kWolfItem, kSwitchItem, kKeyholeItem, kPickupItem, kBlockItem,
  kFixtureItems,
};

constexpr uint16_t kAllCode = kCodeBits;

// A trigger action word; Last marks the end of the list.
constexpr uint16_t Action(uint16_t kind, uint16_t parameter) {
  return static_cast<uint16_t>((kind << 10) | (parameter & 0x3ff));
}
constexpr uint16_t Last(uint16_t word) { return static_cast<uint16_t>(word | kFloorEnd); }

// A trigger entry: function word, setup word, then the words given (the own
// item of a switch, key or pick-up trigger first, then the actions, the last
// one already marked with Last).
inline std::vector<uint16_t> Trigger(uint16_t type, uint16_t setup, std::initializer_list<uint16_t> words) {
  std::vector<uint16_t> entry{static_cast<uint16_t>(kFloorEnd | (type << 8) | kFloorTrigger), setup};
  entry.insert(entry.end(), words);
  return entry;
}

void TickRoutine(int16_t);

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Appends words to the floor data; returns the address of the first.
  const uint16_t* Add(const std::vector<uint16_t>& words);
  // Appends and runs a trigger entry.
  void Fire(const std::vector<uint16_t>& words, int heavy = 0) { ProcessTriggers(Add(words), heavy); }

  GameItem& Item(int16_t n) { return items[n]; }

  // The hooks as they were, put back after each test.
  struct Hooks {
    void (*stopAmbientSounds)();
    void (*setPlayerOnFire)(GameItem*);
    void (*shiftFloorUnderItem)(int16_t, int32_t);
    int (*unpauseBaddie)(GameItem*, int);
    void (*setPlayerCurrent)(const Vec3&, int16_t, int32_t);
  } hooks_{};

  LevelDesc level_;
  std::unique_ptr<InstalledLevel> installed_;
  std::vector<uint16_t> floor_;
  std::vector<FixedCamera> cameras_;
};

}  // namespace skel::test
