// InitialiseObjectTable: defaults, creature and trap rows, registered and
// missing routines, the copies of type 20, bone marks, and what it must not
// touch.
#include <gtest/gtest.h>

#include "items/routines.h"
#include "shell/program.h"
#include "world/fixture.h"

namespace skel::test {
namespace {

// The stubs are never called: the tests only compare the function pointers that
// InitialiseObjectTable copies from the routine registry into each row, so each registered routine
// needs a function of its own.
void WolfSetupStub(int16_t) {}
void WolfTickStub(int16_t) {}
void CreatureSetupStub(int16_t) {}
void WingedTickStub(int16_t) {}
void WinglessSetupStub(int16_t) {}
void DoorSetupStub(int16_t) {}
void DoorTickStub(int16_t) {}
void CreatureTouchStub(int16_t, GameItem*, CollisionProbe*) {}
void DoorTouchStub(int16_t, GameItem*, CollisionProbe*) {}
void DrawModelStub(GameItem*) {}
void DrawUnclippedStub(GameItem*) {}
void DrawNothingStub(GameItem*) {}
void BridgeFloorStub(GameItem*, int32_t, int32_t, int32_t, int16_t*) {}

class ObjectTable : public ::testing::Test {
 protected:
  // The table and the registry are emptied before registering, so each test starts from an
  // all-zero table with exactly these routines. Routines left out here, such as the bear's tick
  // and the flat bridge's ceiling height, come back as null, which later tests depend on.
  ObjectTable() {
    ClearObjectTable();
    ResetRoutines();
    RegisterRoutine(Routine::WolfSetup, WolfSetupStub);
    RegisterRoutine(Routine::WolfTick, WolfTickStub);
    RegisterRoutine(Routine::CreatureSetup, CreatureSetupStub);
    RegisterRoutine(Routine::WingedMutantTick, WingedTickStub);
    RegisterRoutine(Routine::WinglessMutantSetup, WinglessSetupStub);
    RegisterRoutine(Routine::DoorSetup, DoorSetupStub);
    RegisterRoutine(Routine::DoorTick, DoorTickStub);
    RegisterRoutine(Routine::CreatureTouch, CreatureTouchStub);
    RegisterRoutine(Routine::DoorTouch, DoorTouchStub);
    RegisterRoutine(Routine::DrawAnimatedModel, DrawModelStub);
    RegisterRoutine(Routine::DrawAnimatedModelUnclipped, DrawUnclippedStub);
    RegisterRoutine(Routine::DrawNothing, DrawNothingStub);
    RegisterRoutine(Routine::FlatBridgeFloorHeight, BridgeFloorStub);
  }
  // The bone pointer is detached because a test may point it at a local vector that dies with that
  // test. The program's own routine table and the registry are reset so the next test starts
  // empty.
  ~ObjectTable() override {
    ResetRoutines();
    ClearObjectTable();
    boneData = nullptr;
    boneDataCount = 0;
  }

  // Marks a type as present in the level by setting its loaded bit, mesh count and first bone.
  // Other fields keep whatever the test or the cleared table left.
  void Load(int16_t type, int16_t meshCount = 1, int32_t firstBone = 0) {
    objects[type].flags |= kObjectLoaded;
    objects[type].meshCount = meshCount;
    objects[type].firstBone = firstBone;
  }
};

// Without Load, only the defaults reach the wolf's row: the shared draw routine, radius 10 and no
// hit points. No set-up, tick or touch routine is written, and the flags stay 0.
TEST_F(ObjectTable, CreatureNotInTheLevelKeepsTheDefaults) {
  InitialiseObjectTable();
  const ObjectClass& wolf = objects[Wolf];
  EXPECT_EQ(wolf.setup, nullptr);
  EXPECT_EQ(wolf.tick, nullptr);
  EXPECT_EQ(wolf.touch, nullptr);
  EXPECT_EQ(wolf.draw, DrawModelStub);
  EXPECT_EQ(wolf.hitPoints, kNoHitPoints);
  EXPECT_EQ(wolf.radius, 10);
  EXPECT_EQ(wolf.flags, 0);
}

// After Load, the wolf's own row is applied on top of the defaults. The flags become 0x3f, which
// is the loaded bit from Load plus the bits the row ORs in.
TEST_F(ObjectTable, LoadedCreatureGetsItsRow) {
  Load(Wolf);
  InitialiseObjectTable();
  const ObjectClass& wolf = objects[Wolf];
  EXPECT_EQ(wolf.setup, WolfSetupStub);
  EXPECT_EQ(wolf.tick, WolfTickStub);
  EXPECT_EQ(wolf.touch, CreatureTouchStub);
  EXPECT_EQ(wolf.draw, DrawModelStub);
  EXPECT_EQ(wolf.hitPoints, 6);
  EXPECT_EQ(wolf.frontOffset, 375);
  EXPECT_EQ(wolf.radius, 341);
  EXPECT_EQ(wolf.retargetChance, 8192);
  EXPECT_EQ(wolf.shadow, 128);
  EXPECT_EQ(wolf.flags, 0x3f);
}

// The bear is loaded, but its tick routine was never registered, so the slot stays null and
// nothing fails. Its set-up routine and its 20 hit points are still written.
TEST_F(ObjectTable, RoutineNotBuiltYetLeavesItsSlotEmpty) {
  Load(Bear);
  Load(Tyrant);
  InitialiseObjectTable();
  EXPECT_EQ(objects[Bear].tick, nullptr);
  EXPECT_EQ(objects[Bear].setup, CreatureSetupStub);
  EXPECT_EQ(objects[Bear].hitPoints, 20);
  EXPECT_EQ(objects[Tyrant].draw, DrawUnclippedStub);
}

// The player's rows are written even though nothing is loaded. The values preset here show that
// the flags are ORed into what is already there (0xc0 survives) and that retargetChance is never
// written for the player.
TEST_F(ObjectTable, PlayerRowsAreSetUpWhetherOrNotLoaded) {
  objects[Player].retargetChance = 77;
  objects[Player].flags = 0xc0;
  InitialiseObjectTable();
  const ObjectClass& player = objects[Player];
  EXPECT_EQ(player.draw, DrawNothingStub);
  EXPECT_EQ(player.touch, nullptr);
  EXPECT_EQ(player.hitPoints, 1000);
  EXPECT_EQ(player.shadow, 160);
  EXPECT_EQ(player.retargetChance, 77) << "never written for the player";
  EXPECT_EQ(player.flags, 0xc0 | 0x3c) << "not loaded, not a creature";
  EXPECT_EQ(objects[PlayerExtra].tick, PlainAnimationTick) << "the item code's own routine";
  EXPECT_EQ(objects[PlayerDouble].flags, kObjectSavePosition | kObjectSaveHitPoints | kObjectSaveFlags);

  // A second call under the other program setting gives PlayerDouble fewer flags than the first
  // call did. So each call recomputes those save flags instead of adding to the last result. The
  // program setting is restored before the check.
  program = Program::kSkelfx;
  InitialiseObjectTable();
  program = Program::kSkel;
  EXPECT_EQ(objects[PlayerDouble].flags, kObjectSavePosition | kObjectSaveHitPoints) << "skelfx saves less";
}

// Default set-up clears only bits 0x3e of each row's flags: 0xff & ~0x3e = 0xc1. It leaves
// retargetChance and meshCount untouched. Key1 then gains kObjectSaveFlags from its own row.
TEST_F(ObjectTable, DefaultsClearOnlyTheSetUpFlags) {
  objects[Key1].flags = 0xff;
  objects[25].flags = 0xff;
  objects[25].retargetChance = 5;
  objects[25].meshCount = 3;
  InitialiseObjectTable();
  EXPECT_EQ(objects[25].flags, 0xc1);
  EXPECT_EQ(objects[25].retargetChance, 5);
  EXPECT_EQ(objects[25].meshCount, 3);
  EXPECT_EQ(objects[Key1].flags, 0xc1 | kObjectSaveFlags);
}

// These trap and object rows are written without Load. FlatBridge gets only the floor routine that
// the fixture registered.
TEST_F(ObjectTable, TrapAndObjectRows) {
  InitialiseObjectTable();
  const ObjectClass& door = objects[Door3];
  EXPECT_EQ(door.setup, DoorSetupStub);
  EXPECT_EQ(door.tick, DoorTickStub);
  EXPECT_EQ(door.touch, DoorTouchStub);
  EXPECT_EQ(door.draw, DrawUnclippedStub);
  EXPECT_EQ(door.flags, kObjectSaveFlags | kObjectSaveAnimation);
  EXPECT_EQ(objects[FlatBridge].floorHeight, BridgeFloorStub);
  EXPECT_EQ(objects[FlatBridge].ceilingHeight, nullptr) << "not registered";
  EXPECT_EQ(objects[Artefact3].hitPoints, 5);
  EXPECT_EQ(objects[FallingSword].shadow, 256);
  EXPECT_EQ(objects[CutsceneActor4].tick, PlainAnimationTick);
  EXPECT_EQ(objects[CameraTarget].draw, DrawNothingStub);
  // Only set up when loaded.
  EXPECT_EQ(objects[Drawbridge].flags, 0);
  EXPECT_EQ(objects[Drawbridge].hitPoints, kNoHitPoints);
  // BodyPart's row forces meshCount to 0 and sets the loaded bit even though Load was never
  // called, so the 7 planted here must be overwritten.
  objects[BodyPart].meshCount = 7;
  InitialiseObjectTable();
  EXPECT_EQ(objects[BodyPart].meshCount, 0);
  EXPECT_TRUE(objects[BodyPart].flags & kObjectLoaded);
}

// A loaded copy takes type 20's meshes, bones and animations, which replace its own 3, 900 and 99.
// Its tick comes from the winged mutant, but its set-up routine and retargetChance of 8192 are its
// own, written after the copy.
TEST_F(ObjectTable, MutantCopiesTakeTypeTwentysRecord) {
  Load(WingedMutant, 21, 40);
  Load(ShootingMutant, 3, 900);
  objects[ShootingMutant].firstAnim = 99;
  InitialiseObjectTable();
  const ObjectClass& copy = objects[ShootingMutant];
  EXPECT_EQ(copy.meshCount, 21);
  EXPECT_EQ(copy.firstBone, 40);
  EXPECT_EQ(copy.firstAnim, objects[WingedMutant].firstAnim);
  EXPECT_EQ(copy.tick, WingedTickStub);
  EXPECT_EQ(copy.setup, WinglessSetupStub);
  EXPECT_EQ(copy.retargetChance, 8192);
  EXPECT_EQ(objects[WingedMutant].retargetChance, 32767);
  // WalkingMutant was never loaded, so no copy is made and its row stays at the defaults.
  EXPECT_EQ(objects[WalkingMutant].flags, 0) << "not loaded: no copy";
}

// Type 20 is not loaded here, so the copy takes type 20's default record. This even wipes the
// loaded bit that Load set on WalkingMutant (flags 0) and gives meshCount 0 and a null tick. The
// copy's own set-up routine and retargetChance are still written.
TEST_F(ObjectTable, CopyWithoutTypeTwentyTakesItsDefaults) {
  Load(WalkingMutant, 5, 8);
  InitialiseObjectTable();
  const ObjectClass& copy = objects[WalkingMutant];
  EXPECT_EQ(copy.flags, 0) << "type 20's flags, loaded bit and all";
  EXPECT_EQ(copy.meshCount, 0);
  EXPECT_EQ(copy.tick, nullptr);
  EXPECT_EQ(copy.setup, WinglessSetupStub);
  EXPECT_EQ(copy.retargetChance, 8192);
}

// Bone k of a model is the word at firstBone + 4 * k. For the wolf, bone 2 is word 4 + 8 = 12,
// which already holds kBonePush. For the centaur, bone 10 is word 100 + 40 = 140. For the bear,
// bone 13 would be word 190 + 52 = 242, past the 200 words, so nothing is written for it.
TEST_F(ObjectTable, BoneMarksAreOredOnceIntoLoadedModels) {
  std::vector<int32_t> bones(200, 0);
  boneData = bones.data();
  boneDataCount = static_cast<int32_t>(bones.size());
  bones[4 + 2 * 4] = kBonePush;
  Load(Wolf, 15, 4);
  Load(Centaur, 14, 100);
  Load(Bear, 18, 190);  // bone 13 lies past the end of the bone data
  InitialiseObjectTable();
  // Marks are ORed in, so a second call leaves every marked word as it was.
  InitialiseObjectTable();
  EXPECT_EQ(bones[4 + 2 * 4], kBonePush | kBoneRotateY);
  EXPECT_EQ(bones[100 + 10 * 4], kBoneRotateY | kBoneRotateX);
  // Counting the non-zero words shows that nothing else was written, the bear's skipped bone
  // included.
  int marked = 0;
  for (int32_t word : bones) marked += word != 0;
  EXPECT_EQ(marked, 2) << "only the wolf's and the centaur's marks";
}

}  // namespace
}  // namespace skel::test
