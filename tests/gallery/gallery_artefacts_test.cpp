// The gallery's artefacts, statue, pods and scripted machines in play: the
// artefacts are taken from the floor and from their pedestal into the
// inventory, the one in its holder is lifted (and stays), an empty holder
// stands solid in her way, the shootable one bursts when shot; stepping onto the hall row before their alcoves breaks
// the statue and opens the pods, each freeing its creature, steps the
// three-stage object through its stages until it is gone, and sets the lava
// wedge flowing until it burns her; each pull or push of the lever beside
// the cabin sends it down a stage, until it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "camera/camera.h"
#include "frontend/inventory.h"
#include "gallery/gallery_fixture.h"
#include "game/saved_game.h"
#include "items/anim.h"
#include "items/objects.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/input.h"
#include "world/rooms.h"

namespace skel::test {
namespace {

constexpr int16_t kArtefactInventory = 150;
constexpr int16_t kFlameType = 178;
constexpr int16_t kExplosionType = 151;
constexpr int kFrameOffsetY = 7;      // a key frame: its box, then the offset of its first mesh
constexpr int32_t kStageDepth = 1024;  // how far the cabin goes down at each stage

bool Killed(const GameItem& item) { return (item.flags & kItemKilled) != 0; }

int CountEffects(int16_t type) {
  int n = 0;
  for (int16_t i = firstActiveEffect, guard = 0; i != kNone && guard < kMaxEffects; i = effects[i].activeLink, ++guard) {
    n += effects[i].objectType == type ? 1 : 0;
  }
  return n;
}

// ---- Pick-ups ------------------------------------------------------------------

struct PickupCase {
  const char* name;
  int16_t type;
  int32_t before;  // how far before it (toward the hall) she stands
};

const PickupCase kPickups[] = {
    {"artefact_on_the_floor", Artefact2, 200},
    {"artefact_on_its_pedestal", Artefact1, 300},
};

class GalleryPickupTest : public GalleryObjectsTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(GalleryPickupTest, IsTakenIntoTheInventory) {
  const PickupCase& c = GetParam();
  ASSERT_TRUE(Load());
  const int16_t n = First(c.type);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& pickup = items[n];
  ASSERT_TRUE(PlaceHer({pickup.pose.pos.x, 0, pickup.pose.pos.z + c.before}, kFacingBack));
  ASSERT_EQ(InventoryCount(c.type), 0);
  const int32_t pickupsBefore = savedGame.pickups;
  for (int t = 0; t < 200 && InventoryCount(c.type) == 0; ++t) Tick(t < 5 ? InputAction : 0);
  EXPECT_EQ(InventoryCount(kArtefactInventory), 1) << "it is not in the inventory";
  EXPECT_EQ(GetItemStatus(pickup), kStatusInvisible) << "it is still lying there";
  EXPECT_EQ(savedGame.pickups, pickupsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryArtefactPickup, GalleryPickupTest, ::testing::ValuesIn(kPickups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryObjectsTest, ArtefactInItsHolderIsLiftedAndStays) {
  ASSERT_TRUE(Load());
  const int16_t n = First(Artefact4);
  ASSERT_NE(n, kNone);
  GameItem& artefact = items[n];
  ASSERT_TRUE(PlaceHer({artefact.pose.pos.x, 0, artefact.pose.pos.z + 500}, kFacingBack));
  Tick(InputAction, 3);
  const int16_t extra = static_cast<int16_t>(objects[PlayerExtra].firstAnim);
  EXPECT_EQ(PlayerItem->anim, extra) << "she does not lift it";
  EXPECT_EQ(camera.mode, kCameraCinematic) << "the view is not the scripted one";
  Tick(0, 120);
  EXPECT_EQ(InventoryCount(kArtefactInventory), 0) << "the holder's artefact was taken";
  EXPECT_NE(GetItemStatus(artefact), kStatusInvisible) << "it no longer sits in its holder";
  EXPECT_FALSE(Killed(artefact));
}

TEST_F(GalleryObjectsTest, EmptyHolderStopsHerAsSheRunsAtIt) {
  ASSERT_TRUE(Load());
  // The holder alone, not the one that carries the artefact.
  auto carries = [](const GameItem& holder) {
    for (int16_t i = 0; i < levelItemCount; ++i) {
      if (items[i].objectType == Artefact4 && items[i].pose.pos.x == holder.pose.pos.x) return true;
    }
    return false;
  };
  int16_t n = kNone;
  for (int16_t i = 0; i < levelItemCount && n == kNone; ++i) {
    if (items[i].objectType == ArtefactHolder && !carries(items[i])) n = i;
  }
  ASSERT_NE(n, kNone);
  const GameItem& holder = items[n];
  ASSERT_TRUE(PlaceHer({holder.pose.pos.x, 0, kHallFrontZ}, kFacingBack));
  constexpr int32_t kHalfDepth = 300;  // the altar's front face from its middle
  Tick(InputForward, 150);
  EXPECT_GT(PlayerItem->pose.pos.z, holder.pose.pos.z + kHalfDepth) << "she ran into it";
  EXPECT_LT(PlayerItem->pose.pos.z, holder.pose.pos.z + 1024) << "she never reached it";
}

TEST_F(GalleryObjectsTest, ShootableArtefactBurstsWhenShot) {
  ASSERT_TRUE(Load());
  const int16_t n = First(Artefact3);
  ASSERT_NE(n, kNone);
  GameItem& artefact = items[n];
  ASSERT_TRUE(PlaceHer({artefact.pose.pos.x, 0, kHallMiddleZ}, kFacingBack));
  Tick(0, 30);
  EXPECT_GT(artefact.hitPoints, 0);
  EXPECT_EQ(artefact.status & kItemActive, 0) << "it was switched on before she came";
  MoveHer(kHallFrontZ);
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  bool burst = false;
  for (int t = 0; t < 900 && (artefact.hitPoints > 0 || (artefact.status & kItemActive) != 0); ++t) {
    Tick(artefact.hitPoints > 0 ? InputAction : 0);
    burst |= CountEffects(kExplosionType) > 0;
  }
  EXPECT_LE(artefact.hitPoints, 0) << "her shots did not break it";
  EXPECT_TRUE(burst) << "it did not burst";
  EXPECT_EQ(GetItemStatus(artefact), kStatusInvisible);
  EXPECT_EQ(artefact.status & kItemActive, 0) << "its bursting never ended";
}

// A burst that was under way when the level was left does not carry over:
// an artefact that is already broken when it first ticks (as a saved game
// can bring it back) bursts from the start, whatever happened before.
TEST_F(GalleryObjectsTest, ALevelStartForgetsABurstUnderWay) {
  ASSERT_TRUE(Load());
  GameItem* artefact = &items[First(Artefact3)];
  ASSERT_TRUE(PlaceHer({artefact->pose.pos.x, 0, kHallFrontZ}, kFacingBack));
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  for (int t = 0; t < 900 && artefact->hitPoints > 0; ++t) Tick(InputAction);
  ASSERT_LE(artefact->hitPoints, 0);
  Tick(0, 35);
  ASSERT_NE(artefact->status & kItemActive, 0) << "the burst is over already";

  ASSERT_TRUE(Load());
  artefact = &items[First(Artefact3)];
  ASSERT_TRUE(PlaceHer({artefact->pose.pos.x, 0, kHallMiddleZ}, kFacingBack));
  artefact->hitPoints = 0;
  MoveHer(kHallFrontZ);
  Tick(0, 3);
  EXPECT_EQ(GetItemStatus(*artefact), kStatusInvisible) << "it did not burst";
  EXPECT_EQ(artefact->hitPoints, kNoHitPoints);
}

// ---- Switched on from the hall -----------------------------------------------------

// What becomes of the object once she steps onto the row before its alcove.
enum class Outcome { kReleases, kSteps, kBurns };

struct MachineCase {
  const char* name;
  int16_t type;
  Outcome outcome;
  int16_t creature;    // kReleases: the type it frees
  const char* stages;  // kSteps: the states it passes through before it is gone
};

const MachineCase kMachines[] = {
    {"centaur_statue", CentaurStatue, Outcome::kReleases, Centaur, ""},
    {"mutant_pod", MutantPod, Outcome::kReleases, WingedMutant, ""},
    {"big_mutant_pod", BigMutantPod, Outcome::kReleases, GiantMutant, ""},
    {"three_stage_object", ThreeStageObject, Outcome::kSteps, kNone, "1 2 3"},
    {"lava_wedge", LavaWedge, Outcome::kBurns, kNone, ""},
};

// The creature set up with the object, standing where it stands.
int16_t Companion(const GameItem& object, int16_t type) {
  for (int16_t i = 0; i < levelItemCount; ++i) {
    const GameItem& c = items[i];
    if (&c != &object && c.objectType == type && c.pose.pos.x == object.pose.pos.x &&
        c.pose.pos.z == object.pose.pos.z) {
      return i;
    }
  }
  return kNone;
}

class GalleryMachineTest : public GalleryObjectsTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(GalleryMachineTest, WaitsThenDoesWhatItIsForOnceSheComes) {
  const MachineCase& c = GetParam();
  ASSERT_TRUE(Load());
  const int16_t n = First(c.type);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& object = items[n];
  const int16_t freed = c.creature == kNone ? kNone : Companion(object, c.creature);
  if (c.outcome == Outcome::kReleases) {
    ASSERT_NE(freed, kNone) << "it holds no creature";
  }
  ASSERT_TRUE(PlaceHer({object.pose.pos.x, 0, kHallMiddleZ}, kFacingBack));
  const Vec3 start = object.pose.pos;
  const int16_t startState = object.currentState;
  Tick(0, 60);
  EXPECT_EQ(object.status & kItemActive, 0) << "it started before she came";
  EXPECT_EQ(object.currentState, startState);
  EXPECT_FALSE(Killed(object));
  if (freed != kNone) {
    EXPECT_EQ(items[freed].status & kItemActive, 0) << "its creature is out before she came";
  }

  MoveHer(kHallFrontZ);
  int16_t lastState = object.currentState;
  std::string states = std::to_string(lastState);
  for (int t = 0; t < 900 && !Killed(object) && PlayerItem->hitPoints > 0; ++t) {
    Tick(0);
    if (freed != kNone && (items[freed].status & kItemActive) != 0) break;
    if (object.currentState != lastState) {
      lastState = object.currentState;
      states += " " + std::to_string(lastState);
    }
  }
  switch (c.outcome) {
    case Outcome::kReleases:
      EXPECT_NE(items[freed].status & kItemActive, 0) << "its creature was not freed";
      EXPECT_EQ(GetItemStatus(items[freed]), kStatusActive) << "its creature is not out";
      break;
    case Outcome::kSteps:
      EXPECT_EQ(states, c.stages) << "it did not step through its stages";
      EXPECT_TRUE(Killed(object)) << "it never went";
      break;
    case Outcome::kBurns:
      EXPECT_GT(object.pose.pos.z, start.z + 1024) << "it did not flow toward her";
      EXPECT_LT(PlayerItem->hitPoints, 0) << "it did not burn her";
      EXPECT_GT(CountEffects(kFlameType), 0) << "she is not on fire";
      break;
  }
}

// The states an item passes through, noted as they change.
class StateTrail {
 public:
  explicit StateTrail(const GameItem& item) : item_(item), last_(item.currentState), trail_(std::to_string(last_)) {}
  void Note() {
    if (item_.currentState == last_) return;
    last_ = item_.currentState;
    trail_ += " " + std::to_string(last_);
  }
  const std::string& Trail() const { return trail_; }

 private:
  const GameItem& item_;
  int16_t last_;
  std::string trail_;
};

TEST_F(GalleryObjectsTest, CabinGoesDownAStageAtEachUseOfItsLever) {
  ASSERT_TRUE(Load());
  const int16_t n = First(MovingCabin);
  ASSERT_NE(n, kNone);
  GameItem& cabin = items[n];
  int16_t lever = kNone;
  for (int16_t i = 0; i < levelItemCount; ++i) {
    const Vec3& p = items[i].pose.pos;
    if (items[i].objectType == WallSwitch && p.x == cabin.pose.pos.x - 1024 && p.z == cabin.pose.pos.z + 2048) lever = i;
  }
  ASSERT_NE(lever, kNone) << "no lever beside the cabin";
  const Vec3 at = items[lever].pose.pos;
  ASSERT_TRUE(PlaceHer({at.x, 0, at.z - 400}, items[lever].pose.yRot));
  StateTrail trail(cabin);
  int32_t deepest = 0;  // how far below its place it is drawn, from its key frame's offset
  auto run = [&](int32_t input, int ticks) {
    for (int t = 0; t < ticks && !Killed(cabin); ++t) {
      Tick(input);
      trail.Note();
      if (const int16_t* frame = GetNearestKeyFrame(&cabin)) deepest = std::max<int32_t>(deepest, frame[kFrameOffsetY]);
    }
  };
  run(0, 60);
  EXPECT_EQ(trail.Trail(), "0") << "it moved before she used the lever";
  for (int use = 0; use < 3; ++use) {
    SCOPED_TRACE("use " + std::to_string(use + 1));
    run(InputAction, 5);
    run(0, 150);
    EXPECT_EQ(items[lever].currentState, use % 2 == 0 ? 1 : 0) << "the lever was not used";
  }
  run(0, 300);
  EXPECT_EQ(trail.Trail(), "0 1 2 3 4") << "it did not go down stage by stage";
  EXPECT_EQ(deepest, 3 * kStageDepth) << "it was not drawn going down three stages";
  EXPECT_TRUE(Killed(cabin)) << "it never went";
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, GalleryMachineTest, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skel::test
