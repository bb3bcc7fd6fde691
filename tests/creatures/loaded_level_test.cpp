// The sample level 2 written and read back by the level loader: a creature
// woken beside the player finds, frame by frame, a route to every box of
// its zone through the tables the loader filled.
#include <gtest/gtest.h>

#include <string>

#include "content/game.h"
#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "level/level_data.h"
#include "world/loaded_level.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

LevelDesc Level2() {
  LevelDesc level;
  std::string error;
  EXPECT_TRUE(content::BuildLevel(test::kLevelSources, content::kPlayableLevel, level, error)) << error;
  return level;
}

int16_t FindPlayer() {
  for (int16_t i = 0; i < levelItemCount; ++i) {
    if (items[i].objectType == Player) return i;
  }
  return kNone;
}

TEST(LoadedLevelTest, CreatureFindsARouteToEveryBoxOfItsZone) {
  LoadedLevel loaded(Level2());
  ASSERT_TRUE(loaded.Loaded()) << loaded.Message();
  const int16_t player = FindPlayer();
  ASSERT_NE(player, kNone);
  InitialiseCreatureSlots();
  const int16_t number = AllocateItem();
  ASSERT_NE(number, kNone);
  GameItem& wolf = items[number];
  wolf.objectType = Wolf;
  wolf.room = items[player].room;
  wolf.pose = items[player].pose;
  ASSERT_EQ(UnpauseBaddie(&wolf, 0), 1);
  ASSERT_NE(wolf.box, kNone);
  RouteData& route = CreatureOf(&wolf)->route;
  ASSERT_GT(route.zoneBoxCount, 1);
  const int frames = boxCount / kSearchStepsPerFrame + 2;
  for (int k = 0; k < route.zoneBoxCount; ++k) {
    const int16_t box = route.nodes[k].zoneBox;
    SCOPED_TRACE("box " + std::to_string(box));
    PickPointInBox(route, box);
    // Frame by frame until the search has spread over the whole zone.
    Vec3 point;
    int result = ComputeSteeringTarget(&point, &wolf, route);
    for (int f = 1; f < frames && route.queueHead != kNone; ++f) result = ComputeSteeringTarget(&point, &wolf, route);
    ASSERT_EQ(route.queueHead, kNone);
    if (box == wolf.box) {
      EXPECT_EQ(result, kReachesTarget);
      continue;
    }
    EXPECT_NE(result, kNoPath);
    int16_t b = wolf.box;
    for (int step = 0; step < boxCount && b != box && b != kNone; ++step) b = route.nodes[b].exitBox;
    EXPECT_EQ(b, box) << "the exit boxes lead to the target";
  }
}

}  // namespace
}  // namespace skel::test
