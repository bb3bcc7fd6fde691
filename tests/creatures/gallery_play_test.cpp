// Every creature of the generated gallery level under its own code, with
// the subsystems connected as the game connects them: the player steps onto
// the floor in front of its alcove (or swims into the front of its pool, or
// steps before the flying boss in its hall), which wakes it (one that fights
// from afar, she then leaves for a place out of its sight); it comes out
// (the ape vaulting out of its pit) and hurts her, and the water rat keeps
// to the surface while it does. Loaded again, she wakes it from the floor,
// steps back across the hall, draws her shotgun and fires, turning to keep
// it in front of her, until it dies, and its death animation plays out (or
// it blows apart, or, for gunman 2, it holds at its least hit points and
// flees until it vanishes) until the creature code lets it go. The mummy, no creature, stands and falls when shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/gallery.h"
#include "creatures/behaviour.h"
#include "creatures/creature_slots.h"
#include "creatures/creatures.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "math/math.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/input.h"
#include "game/game_loop.h"
#include "game/state_log.h"
#include "game/subsystems.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "support/gallery_level.h"
#include "support/play_level.h"
#include "world/triggers.h"
#include "world/rooms.h"

namespace skel::test {
namespace {

// How a creature's end looks: a death animation in this state, or none.
constexpr int16_t kBlowsApart = -1;  // killed, it explodes and leaves the level
constexpr int16_t kEndures = -2;     // it cannot be worn down below its least hit points; it flees
constexpr int16_t kGunman2LeastHitPoints = 40;

struct GalleryCase {
  const char* name;
  int16_t type;
  int16_t deathState;  // or kBlowsApart, kEndures
  int32_t swimY;     // it bites only under water: she waits in its pool at this depth (0: on the floor)
  int32_t standOff;  // how far from the alcove she stands on the floor
  bool hides = false;  // it fights from afar: once it is awake she steps out of its sight, so that it comes
  int16_t medipacks = 0;  // times she heals while she shoots it (the flying boss outlasts her alone)
  int16_t passes = 0;     // a state it must pass through on its way to her (the ape vaults out of its pit)
};

// Beside the alcove, in front of the wall that parts it from the one before
// (the one after, for the first alcove of a room): the wall hides her from
// the alcove's back, and nothing is triggered there.
constexpr int32_t kHideAside = 2300;
constexpr int32_t kFirstAlcoveMiddle = 2;  // sector column in its room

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
    {"ape", Ape, 5, 0, 512, false, 0, kApeVault},
    {"gunman1", Gunman1, 5, 0, 512, true},
    {"gunman2", Gunman2, kEndures, 0, 512, true},
    {"gunman3", Gunman3, 5, 0, 512, true},
    {"gunman4", Gunman4, 5, 0, 512, true, 1},  // its shotgun hits hard
    {"giant_mutant", GiantMutant, 10, 0, 512, true},
    {"centaur", Centaur, kBlowsApart, 0, 512, true},
    {"skateboarder", Skateboarder, 5, 0, 512, true},
    {"bat", Bat, 5, 0, 512},
    {"winged_mutant", WingedMutant, kBlowsApart, 0, 512},
    {"shooting_mutant", ShootingMutant, kBlowsApart, 0, 512, true},
    {"walking_mutant", WalkingMutant, kBlowsApart, 0, 512},
    {"flying_boss", FlyingBoss, 9, 0, 512, false, 8},
};

constexpr int32_t kSurfaceY = 0;  // the pools' surface is level with the hall floor

int32_t Distance2(const Vec3& a, const Vec3& b) {
  const int64_t dx = a.x - b.x, dz = a.z - b.z;
  return static_cast<int32_t>(std::min<int64_t>(dx * dx + dz * dz, INT32_MAX));
}

// As a player would, she turns toward a creature that is not in front of her.
int32_t TurnToward(const GameItem& creature) {
  const Vec3& her = PlayerItem->pose.pos;
  const auto off = static_cast<Angle>(ArcTan(creature.pose.pos.z - her.z, creature.pose.pos.x - her.x) -
                                      PlayerItem->pose.yRot);
  constexpr Angle kInFront = 4096;
  return off > kInFront ? InputRight : off < -kInFront ? InputLeft : 0;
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
      if (items[i].objectType == type && creature == kNone) creature = i;  // not a statue's or pod's creature
      if (items[i].objectType == Player) player = i;
    }
    if (creature == kNone || player == kNone) return kNone;
    // Placed before she is set up, so that she starts swimming in the pool.
    const int32_t alcoveEdge = (content::kGalleryHallNorth + 1) * 1024;
    const Vec3 at = {items[creature].pose.pos.x, inPool ? c.swimY : 0,
                     inPool ? alcoveEdge + 512 : alcoveEdge - c.standOff};
    const int16_t room = inPool ? items[creature].room : DryRoomAt(at);
    return StartPlayAt(player, at, 0, room) ? creature : kNone;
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
  if (c.hides) {
    Tick(0);
    ASSERT_NE(creature.data, nullptr) << "the floor in front of the alcove did not wake it";
    const bool first = (creature.pose.pos.x - rooms[creature.room].x) / 1024 == kFirstAlcoveMiddle;
    PlayerItem->pose.pos.x += first ? kHideAside : -kHideAside;
    const int16_t room = DryRoomAt(PlayerItem->pose.pos);
    if (PlayerItem->room != room) MoveItemToRoom(static_cast<int16_t>(PlayerItem - items), room);
  }
  bool woke = false, changedState = false, sank = false, passed = c.passes == 0;
  int32_t moved = 0;
  for (int t = 0; t < 900 && PlayerItem->hitPoints == 1000; ++t) {
    Tick(0);
    woke |= creature.data != nullptr;
    changedState |= creature.currentState != startState;
    passed |= creature.currentState == c.passes;
    moved = std::max(moved, Distance2(creature.pose.pos, start));
    sank |= c.type == WaterRat && creature.data != nullptr && creature.pose.pos.y > kSurfaceY + 32;
  }
  EXPECT_TRUE(woke) << "the floor in front of the alcove did not wake it";
  EXPECT_TRUE(changedState);
  EXPECT_GT(moved, 256 * 256) << "it never left its place";
  EXPECT_LT(PlayerItem->hitPoints, 1000) << "it never hurt her";
  EXPECT_FALSE(sank) << "the water rat left the surface";
  EXPECT_TRUE(passed) << "it never went through state " << c.passes;
}

TEST_P(GalleryPlayTest, DiesWhenShot) {
  const GalleryCase& c = GetParam();
  const int16_t n = LoadFacing(c, false);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& creature = items[n];
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  // Woken, it finds her across the hall, so that even the tyrant meets her
  // gun before its jaws; on the row past the hall's middle, since the row
  // before the object alcoves fires their traps.
  ASSERT_NE(creature.data, nullptr) << "the floor in front of the alcove did not wake it";
  PlayerItem->pose.pos.z = content::kGalleryHallSouth * 1024 + 1536;
  if (c.deathState == kEndures) {
    // Held at its least hit points it flees, and gone from sight long enough it is gone for good.
    int16_t least = creature.hitPoints;
    for (int t = 0; t < 1800 && (creature.flags & kItemKilled) == 0 && PlayerItem->hitPoints > 0; ++t) {
      RunActiveControls();  // its tick, where it holds; her shots come after
      if (creature.hitPoints > 0) least = std::min(least, creature.hitPoints);
      inputBits = InputAction;
      PlayerControl();
    }
    EXPECT_EQ(least, kGunman2LeastHitPoints) << "it was worn down below what it endures";
    EXPECT_NE(creature.flags & kItemKilled, 0) << "it never fled and vanished";
    EXPECT_GT(PlayerItem->hitPoints, 0) << "it killed her first";
    EXPECT_EQ(creature.data, nullptr) << "the vanished creature keeps its AI slot";
    return;
  }
  bool died = false;
  // The flying boss rests invulnerable (kNoHitPoints) for a while halfway.
  auto standing = [&] { return creature.hitPoints > 0 || creature.hitPoints <= kNoHitPoints; };
  int medipacks = c.medipacks;
  for (int t = 0; t < 2400 && standing() && PlayerItem->hitPoints > 0; ++t) {
    if (PlayerItem->hitPoints < 500 && medipacks-- > 0) PlayerItem->hitPoints = 1000;
    Tick(InputAction | TurnToward(creature));
  }
  EXPECT_FALSE(standing()) << "she never brought it down (she has " << PlayerItem->hitPoints << ")";
  EXPECT_GT(PlayerItem->hitPoints, 0) << "it killed her first";
  for (int t = 0; t < 300 && creature.data != nullptr; ++t) {
    Tick(0);
    died |= c.deathState == kBlowsApart ? (creature.flags & kItemKilled) != 0 : creature.currentState == c.deathState;
  }
  if (c.deathState == kBlowsApart) {
    EXPECT_NE(creature.flags & kItemKilled, 0) << "it never blew apart";
  } else {
    EXPECT_TRUE(died) << "it never played its death";
  }
  EXPECT_EQ(creature.data, nullptr) << "the dead creature keeps its AI slot";
}

// The mummy is no creature: it stands in its alcove with its loose
// wrappings hidden, and shot, it falls; the fall ends its part in the level.
class MummyGalleryTest : public GalleryPlayTest {};

TEST_F(MummyGalleryTest, StandsAndFallsWhenShot) {
  const GalleryCase c{"mummy", Mummy, kMummyFall, 0, 512};
  const int16_t n = LoadFacing(c, false);
  ASSERT_NE(n, kNone) << "no mummy in the gallery";
  GameItem& mummy = items[n];
  EXPECT_EQ(mummy.shownMeshes & 0x7800u, 0u) << "its loose wrappings show";
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  EXPECT_EQ(mummy.currentState, kMummyStand) << "it does not stand";
  PlayerItem->pose.pos.z = content::kGalleryHallSouth * 1024 + 512;  // off the trigger that switched it on
  bool fell = false;
  for (int t = 0; t < 900 && (mummy.status & kItemActive) != 0; ++t) {
    Tick(InputAction);
    fell |= mummy.currentState == kMummyFall;
  }
  EXPECT_TRUE(fell) << "it never fell";
  EXPECT_EQ(mummy.status & kItemActive, 0) << "its fall never ended";
  EXPECT_EQ(mummy.hitPoints, kNoHitPoints);
}

// A case plays the same whatever ran before it: the bear's first ticks
// after a fresh load and after another creature's play hash the same.
using OrderTest = GalleryPlayTest;
TEST_F(OrderTest, ACasePlaysTheSameAfterAnother) {
  const GalleryCase bear{"bear", Bear, 9, 0, 512};
  auto play = [&](const GalleryCase& c) {
    std::vector<uint64_t> hashes;
    if (LoadFacing(c, false) == kNone) return hashes;
    for (int t = 0; t < 120; ++t) {
      Tick(0);
      hashes.push_back(GameStateHash());
    }
    return hashes;
  };
  const std::vector<uint64_t> first = play(bear);
  ASSERT_EQ(first.size(), 120u) << "no bear in the gallery";
  ASSERT_EQ(play({"wolf", Wolf, 11, 0, 512}).size(), 120u);
  const std::vector<uint64_t> again = play(bear);
  const auto differs = std::mismatch(first.begin(), first.end(), again.begin(), again.end());
  EXPECT_EQ(differs.first, first.end()) << "the runs part at tick " << (differs.first - first.begin());
}

INSTANTIATE_TEST_SUITE_P(EveryCreature, GalleryPlayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A seizing creature (the tyrant's kill) plays her animation from the extra
// model and holds it; a level without that model keeps her in her own
// animations rather than jumping to whatever number the offset lands on.
using SeizeTest = GalleryPlayTest;
TEST_F(SeizeTest, PlaysTheExtraModelsAnimationOnlyWhenItIsLoaded) {
  for (const bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "extra model loaded" : "extra model missing");
    const int16_t n = LoadFacing({"tyrant", Tyrant, 5, 0, 512}, false);
    ASSERT_NE(n, kNone);
    ObjectClass& extra = objects[PlayerExtra];
    ASSERT_TRUE(extra.flags & kObjectLoaded) << "the gallery has no extra model";
    if (!loaded) extra.flags = static_cast<uint16_t>(extra.flags & ~kObjectLoaded);
    SeizePlayer(&items[n], kTyrantKillAnim);
    EXPECT_EQ(PlayerItem->currentState, Scripted);
    for (int t = 0; t < 200; ++t) Tick(0);
    if (loaded) {
      EXPECT_EQ(PlayerItem->anim, extra.firstAnim + kTyrantKillAnim) << "the kill did not hold her in its animation";
    } else {
      EXPECT_LT(PlayerItem->anim, extra.firstAnim) << "she left her own animations";
    }
  }
}

}  // namespace
}  // namespace skel::test
