// Every creature of the generated gallery level under its own code, with
// the subsystems connected as the game connects them: the player steps onto
// the floor in front of its alcove (or swims into the front of its pool),
// which wakes it; it comes out and hurts her, and the water rat keeps to the
// surface while it does. Loaded again, she wakes it from the floor, steps
// back across the hall, draws her shotgun and fires until it dies, and its
// death animation plays out (or its body flies apart) until the creature code
// lets it go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gallery.h"
#include "creatures/creature_slots.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "player/player.h"
#include "shell/input.h"
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "sound/sample_bank.h"
#include "support/play_level.h"
#include "world/triggers.h"
#include "world/rooms.h"

namespace skel::test {
namespace {

struct GalleryCase {
  const char* name;
  int16_t type;
  int16_t deathState;  // kBlowsApart: it has no death animation, its body flies apart
  int32_t swimY;     // it bites only under water: she waits in its pool at this depth (0: on the floor)
  int32_t standOff;  // how far from the alcove she stands on the floor
  int16_t medipacks = 0;  // times she heals while she shoots it (the flying boss outlasts her alone)
};

constexpr int16_t kBlowsApart = -1;

const GalleryCase kCases[] = {
    {"wolf", Wolf, 11, 0, 512},
    {"bear", Bear, 9, 0, 512},
    {"lion", Lion, 5, 0, 512},
    {"lioness", Lioness, 5, 0, 512},
    {"panther", Panther, 5, 0, 512},
    {"rat", Rat, 5, 0, 512},
    {"water_rat", WaterRat, 3, 150, 512},  // just under the surface, where it swims
    {"crocodile", Crocodile, 7, 0, 512},
    {"water_crocodile", WaterCrocodile, 3, 1600, 512},
    {"raptor", Raptor, 5, 0, 512},
    {"tyrant", Tyrant, 5, 0, 512},
    {"bat", Bat, 5, 0, 512},
    {"winged_mutant", WingedMutant, kBlowsApart, 0, 512},
    {"flying_boss", FlyingBoss, 9, 0, 512, 3},
};

const std::vector<uint8_t>& GalleryBytes() {
  static const std::vector<uint8_t> bytes = [] {
    levelkit::LevelDesc level;
    std::string error;
    if (!content::BuildGalleryLevel(level, error)) throw std::runtime_error(error);
    return levelkit::WriteLevel(level);
  }();
  return bytes;
}

// The room without water whose sectors hold this point.
int16_t DryRoomAt(const Vec3& p) {
  for (int16_t r = 0; r < roomCount; ++r) {
    const RoomData& room = rooms[r];
    const bool inside = p.x >= room.x && p.x < room.x + room.xSectors * 1024 && p.z >= room.z &&
                        p.z < room.z + room.zSectors * 1024;
    if (inside && (room.flags & kRoomWater) == 0) return r;
  }
  return kNone;
}

constexpr int32_t kSurfaceY = 0;  // the pools' surface is level with the hall floor

int32_t Distance2(const Vec3& a, const Vec3& b) {
  const int64_t dx = a.x - b.x, dz = a.z - b.z;
  return static_cast<int32_t>(std::min<int64_t>(dx * dx + dz * dz, INT32_MAX));
}

class GalleryPlayTest : public ::testing::TestWithParam<GalleryCase> {
 protected:
  // Loads the gallery and puts her on the trigger in front of the creature's
  // alcove, facing it (or in its pool, over the trigger); returns the
  // creature's item number.
  int16_t LoadFacing(const GalleryCase& c, bool inPool) {
    const int16_t type = c.type;
    inPool = inPool && c.swimY > 0;
    bytes_ = GalleryBytes();
    if (!LoadLevelForPlay(bytes_, "gallery.qlv", kNewGameLevel)) return kNone;
    int16_t creature = kNone, player = kNone;
    for (int16_t i = 0; i < levelItemCount; ++i) {
      if (items[i].objectType == type) creature = i;
      if (items[i].objectType == Player) player = i;
    }
    if (creature == kNone || player == kNone) return kNone;
    // Placed before she is set up, so that she starts swimming in the pool.
    GameItem& her = items[player];
    const int32_t alcoveEdge = (content::kGalleryHallNorth + 1) * 1024;
    her.pose.pos = {items[creature].pose.pos.x, inPool ? c.swimY : 0,
                    inPool ? alcoveEdge + 512 : alcoveEdge - c.standOff};
    her.pose.yRot = 0;
    const int16_t room = inPool ? items[creature].room : DryRoomAt(her.pose.pos);
    if (her.room != room) MoveItemToRoom(player, room);
    PreparePlayer();
    effects = static_cast<EffectItem*>(game_malloc(kMaxEffects * sizeof(EffectItem), kEffectsArrayLabel));
    ResetEffectPool();
    InitialiseCreatureSlots();
    SeedControlRandom(1);
    SeedEffectRandom(1);
    return PlayerItem != nullptr ? creature : kNone;
  }

  // One logic tick of the game with this input.
  static void Tick(int32_t input) {
    RunActiveControls();
    inputBits = input;
    PlayerControl();
  }

 private:
  std::vector<uint8_t> bytes_;
};

TEST_P(GalleryPlayTest, WakesComesAndHurtsHer) {
  const GalleryCase& c = GetParam();
  const int16_t n = LoadFacing(c, true);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& creature = items[n];
  EXPECT_EQ(creature.data, nullptr) << "awake before she came";
  const Vec3 start = creature.pose.pos;
  const int16_t startState = creature.currentState;
  bool woke = false, changedState = false, sank = false;
  int32_t moved = 0;
  for (int t = 0; t < 900 && PlayerItem->hitPoints == 1000; ++t) {
    Tick(0);
    woke |= creature.data != nullptr;
    changedState |= creature.currentState != startState;
    moved = std::max(moved, Distance2(creature.pose.pos, start));
    sank |= c.type == WaterRat && creature.data != nullptr && creature.pose.pos.y > kSurfaceY + 32;
  }
  EXPECT_TRUE(woke) << "the floor in front of the alcove did not wake it";
  EXPECT_TRUE(changedState);
  EXPECT_GT(moved, 256 * 256) << "it never left its place";
  EXPECT_LT(PlayerItem->hitPoints, 1000) << "it never hurt her";
  EXPECT_FALSE(sank) << "the water rat left the surface";
}

TEST_P(GalleryPlayTest, DiesWhenShot) {
  const GalleryCase& c = GetParam();
  const int16_t n = LoadFacing(c, false);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& creature = items[n];
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  // Woken, it finds her at the far side of the hall, so that even the
  // tyrant meets her gun before its jaws.
  ASSERT_NE(creature.data, nullptr) << "the floor in front of the alcove did not wake it";
  PlayerItem->pose.pos.z = content::kGalleryHallSouth * 1024 + 512;
  bool died = false;
  // The flying boss rests invulnerable (kNoHitPoints) for a while halfway.
  auto standing = [&] { return creature.hitPoints > 0 || creature.hitPoints <= kNoHitPoints; };
  int medipacks = c.medipacks;
  for (int t = 0; t < 2400 && standing() && PlayerItem->hitPoints > 0; ++t) {
    if (PlayerItem->hitPoints < 300 && medipacks-- > 0) PlayerItem->hitPoints = 1000;
    Tick(InputAction);
  }
  EXPECT_FALSE(standing()) << "she never brought it down (she has " << PlayerItem->hitPoints << ")";
  EXPECT_GT(PlayerItem->hitPoints, 0) << "it killed her first";
  for (int t = 0; t < 300 && creature.data != nullptr; ++t) {
    Tick(0);
    died |= c.deathState == kBlowsApart ? (creature.flags & kItemKilled) != 0 : creature.currentState == c.deathState;
  }
  EXPECT_TRUE(died) << "it never played its death";
  EXPECT_EQ(creature.data, nullptr) << "the dead creature keeps its AI slot";
}

INSTANTIATE_TEST_SUITE_P(EveryCreature, GalleryPlayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skel::test
