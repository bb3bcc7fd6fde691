// Long runs of pseudo-random input over a room with steps, a pit, a slope
// and a pool: she never leaves the room or ends a tick inside a wall, and
// the same seed gives the same run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "player/player_fixture.h"
#include "shell/input.h"

namespace skel::test {
namespace {

constexpr uint16_t kSide = 10;

// Room 0: 10 x 10, floor 0, ceiling -12 clicks, with steps of one to
// three clicks, a pit of six, a steep slope and an opening into room 1, a
// pool below, at (7, 7).
LevelDesc Playground() {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, kSide, kSide, 0, -12));
  level.rooms.push_back(MakeRoom(0, 0, kSide, kSide, 8, 0));
  level.rooms[1].flags = kRoomWater;
  CellOf(level, 0, 2, 5).floor = -1;
  CellOf(level, 0, 3, 5).floor = -2;
  CellOf(level, 0, 4, 5).floor = -3;
  CellOf(level, 0, 5, 2).floor = 6;
  CellOf(level, 0, 6, 2).floor = 6;
  CellOf(level, 0, 2, 2).floorIndex = AddFloorList(level, {0x8002, 0x0300});
  CellOf(level, 0, 2, 3).floor = 3;
  CellOf(level, 0, 7, 7).roomBelow = 1;
  CellOf(level, 1, 7, 7).roomAbove = 0;
  return level;
}

uint32_t NextRandom(uint32_t* state) {
  *state = *state * 1103515245u + 12345u;
  return *state >> 16;
}

constexpr int32_t kKeys[] = {InputForward, InputBack, InputLeft,     InputRight,     InputJump,
                             InputAction,  InputWalk, InputStepLeft, InputStepRight, InputRoll};

struct RunResult {
  std::vector<Pose> trace;
  bool inside = true;
  std::string where;
};

RunResult Wander(uint32_t seed, int ticks) {
  PlayerWorld world(Playground());
  GameItem& player = world.Spawn(0, 4, 3, 0);
  RunResult result;
  uint32_t state = seed;
  int32_t input = 0;
  for (int t = 0; t < ticks; ++t) {
    if (NextRandom(&state) % 8 == 0) {
      input = 0;
      for (int32_t key : kKeys) {
        if (NextRandom(&state) % 4 == 0) input |= key;
      }
    }
    world.Tick(input);
    result.trace.push_back(player.pose);
    const Vec3 p = player.pose.pos;
    int16_t room = player.room;
    const FloorCell* cell = FindFloorCell(p.x, p.y, p.z, &room);
    const bool inRoom = p.x >= kSectorSize && p.x < (kSide - 1) * kSectorSize && p.z >= kSectorSize &&
                        p.z < (kSide - 1) * kSectorSize;
    if (result.inside && (!inRoom || GetHeight(cell, p.x, p.y, p.z) == kNoFloor)) {
      result.inside = false;
      result.where = "tick " + std::to_string(t) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) +
                     ", " + std::to_string(p.z) + " state " + std::to_string(player.currentState);
    }
  }
  return result;
}

TEST(PlayerSoak, StaysInsideTheWorld) {
  std::set<std::pair<int32_t, int32_t>> visited;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const RunResult run = Wander(seed, 5000);
    EXPECT_TRUE(run.inside) << run.where;
    for (const Pose& p : run.trace) visited.insert({p.pos.x >> 10, p.pos.z >> 10});
  }
  EXPECT_GE(visited.size(), 30u) << "the runs cover most of the room";
}

TEST(PlayerSoak, TheSameSeedGivesTheSameRun) {
  const RunResult first = Wander(11, 2000);
  const RunResult second = Wander(11, 2000);
  ASSERT_EQ(first.trace.size(), second.trace.size());
  for (size_t t = 0; t < first.trace.size(); ++t) {
    ASSERT_EQ(first.trace[t], second.trace[t]) << "tick " << t;
  }
}

}  // namespace
}  // namespace skel::test
