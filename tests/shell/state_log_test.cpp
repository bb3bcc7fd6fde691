// The state hash: every part the log promises moves it, and it depends on
// values only (not on where the records live).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "camera/camera.h"
#include "game/state_log.h"
#include "items/effects.h"
#include "items/items.h"
#include "level/level_data.h"
#include "player/player.h"
#include "shell/random.h"
#include "world/triggers.h"

namespace skel {
namespace {

struct World {
  std::vector<GameItem> items = std::vector<GameItem>(kMaxItems);
  std::vector<EffectItem> effects = std::vector<EffectItem>(kMaxEffects);
  FixedCamera cameras[2];
};

// A small fixed state: two items, one active effect, the player aiming at
// item 1 and the camera looking at it.
void Baseline(World& w) {
  w = World{};
  items = w.items.data();
  effects = w.effects.data();
  levelItemCount = 2;
  w.items[0].pose.pos = {1024, 0, 2048};
  w.items[1].objectType = 7;
  w.items[1].hitPoints = 6;
  firstActiveItem = kNone;
  firstActiveEffect = 5;
  firstFreeEffect = 0;
  w.effects[5].objectType = kSparkleType;
  playerInfo = PlayerInfo{};
  playerInfo.target = &w.items[1];
  camera = CameraInfo{};
  SeedControlRandom(3);
  SeedEffectRandom(4);
  ResetTriggers();  // also forgets the camera's requests
  camera.item = &w.items[1];
  fixedCameras = w.cameras;
  fixedCameraCount = 2;
}

// The globals point into a World: let go of them before it goes.
void Clear() {
  items = nullptr;
  effects = nullptr;
  firstActiveEffect = kNone;
  fixedCameras = nullptr;
  fixedCameraCount = 0;
  levelItemCount = 0;
  playerInfo = PlayerInfo{};
  camera = CameraInfo{};
}

TEST(StateHash, EveryPartMovesIt) {
  World w;
  Baseline(w);
  const uint64_t base = GameStateHash();
  struct Case {
    const char* name;
    std::function<void(World&)> change;
  };
  const Case cases[] = {
      {"item position", [](World& w) { w.items[0].pose.pos.z += 1; }},
      {"item rotation", [](World& w) { w.items[0].pose.yRot = 16384; }},
      {"item animation", [](World& w) { w.items[1].anim = 3; }},
      {"item frame", [](World& w) { w.items[1].frame = 9; }},
      {"item state", [](World& w) { w.items[1].currentState = 2; }},
      {"item hit points", [](World& w) { w.items[1].hitPoints = 5; }},
      {"item flags", [](World& w) { w.items[1].flags = kItemOneShot; }},
      {"item status", [](World& w) { w.items[1].status = kItemActive; }},
      {"an item past the level's", [](World& w) { w.items[200].room = 3; }},
      {"active effect", [](World& w) { w.effects[5].counter = 1; }},
      {"effect list", [](World&) { firstActiveEffect = kNone; }},
      {"player air", [](World&) { playerInfo.air = 17; }},
      {"player target", [](World& w) { playerInfo.target = &w.items[0]; }},
      {"player arm", [](World&) { playerInfo.rightArm.frameNumber = 4; }},
      {"camera position", [](World&) { camera.pos.x = 5; }},
      {"camera item", [](World&) { camera.item = nullptr; }},
      {"logic generator", [](World&) { ControlRandom(); }},
      {"effect generator", [](World&) { EffectRandom(); }},
      {"flip map", [](World&) { flipStatus = 1; }},
      {"flip slot", [](World&) { flipSlots[3] = 0x3e00; }},
      {"music trigger", [](World&) { musicTriggers[2] = 0x100; }},
      {"fixed camera used", [](World& w) { w.cameras[1].flags = kCameraUsed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(w);
    EXPECT_NE(GameStateHash(), base);
    Baseline(w);
    EXPECT_EQ(GameStateHash(), base);
  }
  // An effect on the free list is not state: its leftovers do not count.
  w.effects[7].counter = 99;
  EXPECT_EQ(GameStateHash(), base);
  Clear();
}

TEST(StateHash, PointersCountByItemNumber) {
  World a, b;
  Baseline(a);
  const uint64_t first = GameStateHash();
  Baseline(b);  // the same state in other records
  EXPECT_NE(a.items.data(), b.items.data());
  EXPECT_EQ(GameStateHash(), first);
  Clear();
}

}  // namespace
}  // namespace skel
