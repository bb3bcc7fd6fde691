// The effects that hurt the player, in a flat room with the player standing
// in its middle: body parts, the mutant bomb's blast, flames standing in the
// level, and items blown apart.
#include <gtest/gtest.h>

#include <vector>

#include "items/anim.h"
#include "items/effects.h"
#include "items/routines.h"
#include "player/player.h"
#include "world/collide.h"
#include "world/fixture.h"

namespace skel::test {
namespace {

// The room is MakeRoom(0, 0, 10, 10, …) and is 10 sectors across, so 5 sectors puts the player in
// its middle.
constexpr int32_t kCentre = 5 * kSectorSize;

class Hazards : public ::testing::Test {
 protected:
  // The routines are registered before InitialiseObjectTable. The effects pointer must reach
  // store_ before ResetEffectPool threads the pool through it.
  Hazards() : level_(Room()) {
    ClearObjectTable();
    ResetRoutines();
    RegisterEffectRoutines();
    InitialiseObjectTable();
    effects = store_.data();
    ResetEffectPool();
    // The player's one key frame: 762 tall, 100 round.
    frame_.assign(kKeyFrameHeader + 2, 0);
    // The player's collision box comes from the only key frame of the only animation.
    frame_[kBoxMinX] = -100;
    frame_[kBoxMaxX] = 100;
    frame_[kBoxMinY] = -762;
    frame_[kBoxMinZ] = -100;
    frame_[kBoxMaxZ] = 100;
    anim_.frames = frame_.data();
    anims = &anim_;
    animCount = 1;
    PlayerItem = &items[0];
    *PlayerItem = GameItem{};
    PlayerItem->pose.pos = {kCentre, 0, kCentre};
    PlayerItem->hitPoints = 1000;
    playerInfo = PlayerInfo{};
    // Collision code reaches the player through this pointer-to-pointer, so it is cleared in the
    // destructor before PlayerItem is nulled.
    collideHooks.playerItem = &PlayerItem;
  }
  ~Hazards() override {
    collideHooks.playerItem = nullptr;
    PlayerItem = nullptr;
    anims = nullptr;
    animCount = 0;
    effects = nullptr;
    firstActiveEffect = kNone;
    firstFreeEffect = kNone;
    ResetRoutines();
    ClearObjectTable();
  }
  static LevelDesc Room() {
    LevelDesc level;
    level.rooms.push_back(MakeRoom(0, 0, 10, 10, 0, -16));
    return level;
  }
  // Each new effect goes into room 0. Speed, vertical speed, frame and counter are zeroed, so a
  // body part made here starts with counter 0.
  static int16_t Make(int16_t type, Vec3 at) {
    const int16_t n = NewEffect(0);
    effects[n].objectType = type;
    effects[n].pose = Pose{at, 0, 0, 0};
    effects[n].speed = effects[n].verticalSpeed = effects[n].frame = effects[n].counter = 0;
    return n;
  }
  // An effect counts as alive while it is still linked in the active list.
  static bool Alive(int16_t n) {
    for (int16_t i = firstActiveEffect; i != kNone; i = effects[i].activeLink) {
      if (i == n) return true;
    }
    return false;
  }
  // The tick routine is looked up through the effect's current type. After an effect turns into an
  // explosion, the same call would run the explosion's routine.
  static void Tick(int16_t n) { objects[effects[n].objectType].tick(n); }

  InstalledLevel level_;
  std::vector<EffectItem> store_ = std::vector<EffectItem>(kMaxEffects);
  std::vector<int16_t> frame_;
  AnimData anim_;
};

// With counter 0 the part does no damage, and the player's hit points stay at 1000.
TEST_F(Hazards, HarmlessBodyPartVanishesOnTouchOrLanding) {
  // Falling onto the player: gone at the touch, no damage.
  const int16_t onPlayer = Make(kBodyPartType, {kCentre, -700, kCentre});
  for (int t = 0; t < 50 && Alive(onPlayer); ++t) Tick(onPlayer);
  EXPECT_FALSE(Alive(onPlayer));
  EXPECT_EQ(PlayerItem->hitPoints, 1000);

  // Far away: it falls to the floor and is gone, no explosion.
  const int16_t far = Make(kBodyPartType, {2 * kSectorSize, -2000, 2 * kSectorSize});
  int ticks = 0;
  for (; ticks < 100 && Alive(far); ++ticks) Tick(far);
  EXPECT_FALSE(Alive(far));
  EXPECT_GT(ticks, 10) << "it fell for a while first";
}

TEST_F(Hazards, DamagingBodyPartExplodesOnThePlayer) {
  const int16_t part = Make(kBodyPartType, {kCentre, -700, kCentre});
  // The counter is the damage: 1000 becomes 950. The hit count of 5 and hitSource pointing at the
  // part's own position are what the player's hit reaction reads.
  effects[part].counter = 50;
  for (int t = 0; t < 50 && effects[part].objectType == kBodyPartType; ++t) Tick(part);
  EXPECT_EQ(effects[part].objectType, kExplosionType);
  EXPECT_EQ(PlayerItem->hitPoints, 950);
  EXPECT_TRUE(PlayerItem->status & kItemHit);
  EXPECT_EQ(playerInfo.hitCount, 5);
  EXPECT_EQ(playerInfo.hitSource, &effects[part].pose.pos);
}

TEST_F(Hazards, BombBlastFallsOffWithDistance) {
  struct Case {
    int32_t dx;
    int16_t hitPoints;
  };
  // 100 x (1048576 - d^2) >> 20 from where the bomb went into the floor, 90
  // below the player's feet: d^2 = dx^2 + 8100.
  for (const Case c : {Case{0, 901}, Case{512, 926}, Case{1020, 1000}, Case{2000, 1000}}) {
    // Take dx = 512. d² = 262144 + 8100 = 270244, and 100 × 778332 >> 20 = 74, so 1000 − 74 = 926.
    // At dx = 1020, d² = 1048500, and the damage 100 × 76 >> 20 rounds down to 0.
    SCOPED_TRACE(c.dx);
    PlayerItem->hitPoints = 1000;
    const int16_t bomb = Make(kMutantBombType, {kCentre + c.dx, -10, kCentre});
    effects[bomb].speed = 100;
    effects[bomb].pose.xRot = -16384;  // straight down into the floor
    Tick(bomb);
    EXPECT_EQ(effects[bomb].objectType, kExplosionType);
    EXPECT_EQ(PlayerItem->hitPoints, c.hitPoints);
    // Each bomb is freed so the next case starts from the same pool slot.
    FreeEffect(bomb);
  }
}

TEST_F(Hazards, StandingFlameBurnsThenSetsThePlayerAlightOnce) {
  // The flame type is given a four-sprite sequence as a negative mesh count, the same way the
  // effect lifetime test does.
  objects[kFlameType].meshCount = -4;
  const int16_t flame = Make(kFlameType, {kCentre + 500, 0, kCentre});
  Tick(flame);
  EXPECT_EQ(PlayerItem->hitPoints, 997) << "3 a tick within 600";
  EXPECT_EQ(effects[flame].counter, 0) << "beyond 300: not caught";

  PlayerItem->pose.pos.x = kCentre + 300;
  Tick(flame);
  EXPECT_EQ(PlayerItem->hitPoints, 994);
  EXPECT_EQ(effects[flame].counter, 100);
  int burning = 0;
  // Catching fire adds exactly one extra active effect, marked by counter −1. A second tick within
  // range does not add another while the rest counter runs.
  for (int16_t i = firstActiveEffect; i != kNone; i = effects[i].activeLink) burning += effects[i].counter == -1;
  EXPECT_EQ(burning, 1);

  for (int t = 0; t < 100; ++t) Tick(flame);
  EXPECT_EQ(PlayerItem->hitPoints, 994) << "it rests for 100 ticks";
  Tick(flame);
  EXPECT_EQ(PlayerItem->hitPoints, 991);
}

TEST_F(Hazards, ExplodeItemThrowsOffTheMaskedMeshesOnly) {
  // The mask 0x5 throws meshes 0 and 2 of the shown 0x7, leaving 0x2. Each part's frame is
  // firstMesh plus the mesh index. The active list takes new effects at its head, so mesh 2 (22)
  // comes before mesh 0 (20).
  GameItem& item = items[5];
  item = GameItem{};
  item.objectType = Wolf;
  item.pose.pos = {kCentre, 0, kCentre};
  item.shownMeshes = 0x7;
  objects[Wolf].meshCount = 3;
  objects[Wolf].firstMesh = 20;
  EXPECT_EQ(ExplodeItem(5, 0x5, 7), 0);
  EXPECT_EQ(item.shownMeshes, 0x2u);
  std::vector<int16_t> meshes;
  for (int16_t i = firstActiveEffect; i != kNone; i = effects[i].activeLink) {
    EXPECT_EQ(effects[i].objectType, kBodyPartType);
    EXPECT_EQ(effects[i].counter, 7);
    EXPECT_LE(effects[i].verticalSpeed, 0) << "parts fly up";
    meshes.push_back(effects[i].frame);
  }
  EXPECT_EQ(meshes, (std::vector<int16_t>{22, 20}));
  // The second mask also covers mesh 1, the last one shown, and the call returns 1.
  EXPECT_EQ(ExplodeItem(5, 0xffffffff, 7), 1);
}

}  // namespace
}  // namespace skel::test
