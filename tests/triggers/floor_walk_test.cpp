// Triggers reached the way the player's control reaches them: the floor
// query under her finds the sector's entry, and that entry is run. Also
// the camera pre-scan that keeps a fixed shot alive while she stays on it,
// and the item effects of animation commands.
#include "camera/camera.h"
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using FloorWalkTest = TriggerTest;

const uint16_t* TriggerUnder(int32_t x, int32_t z) {
  int16_t room = 0;
  const FloorCell* cell = FindFloorCell(x, 0, z, &room);
  GetHeight(cell, x, 0, z);
  return lastTriggerData;
}

TEST_F(FloorWalkTest, SteppingOnATriggerSectorActivatesTheItem) {
  // Sector (2, 3): a floor slope, then a pad trigger opening the door.
  const std::vector<uint16_t> list{kFloorSlope, 0x0001,
                                   static_cast<uint16_t>(kFloorEnd | (kTriggerPad << 8) | kFloorTrigger), kAllCode,
                                   Last(Action(kActionItem, kDoorItem))};
  const uint16_t* at = Add(list);
  rooms[0].cells[2 * rooms[0].zSectors + 3].floorIndex = static_cast<uint16_t>(at - floorData);

  EXPECT_EQ(TriggerUnder(At(0, 1, 512), At(0, 1, 512)), nullptr);
  const uint16_t* data = TriggerUnder(At(0, 2, 512), At(0, 3, 512));
  ASSERT_EQ(data, at + 2) << "the trigger entry after the slope";
  Item(kPlayerItem).floorY = 0;
  Item(kPlayerItem).pose.pos.y = -100;
  ProcessTriggers(data, 0);
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusInactive) << "a pad waits for her feet";
  Item(kPlayerItem).pose.pos.y = 0;
  ProcessTriggers(data, 0);
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);
}

TEST_F(FloorWalkTest, FixedShotStaysWhileThePlayerStaysOnItsTrigger) {
  const auto entry = Trigger(kTriggerPlain, 0, {Action(kActionCamera, 0), Last(2)});
  Fire(entry);
  EXPECT_EQ(camera.mode, 1);
  EXPECT_EQ(camera.timer, 60);

  // The camera's update: the shot was used, the one-tick requests cleared.
  camera.last = camera.number;
  camera.number = kNone;
  camera.timer = 30;
  camera.mode = 0;
  Fire(entry);
  EXPECT_EQ(camera.mode, 1) << "the pre-scan keeps the shot";
  EXPECT_EQ(camera.number, 0);
  EXPECT_EQ(camera.timer, 30) << "the timer is not restarted";

  // Once its time has run out the shot is given up.
  camera.number = kNone;
  camera.timer = -1;
  camera.mode = 0;
  Fire(entry);
  EXPECT_EQ(camera.mode, 0);
  EXPECT_EQ(camera.timer, -1);
}

TEST_F(FloorWalkTest, LookAtNamesTheCameraTargetOnlyWithAFixedShot) {
  Fire(Trigger(kTriggerPlain, 0, {Action(kActionCamera, 0), 2, Last(Action(kActionLookAt, kWolfItem))}));
  EXPECT_EQ(camera.item, &Item(kWolfItem));

  // Without a camera action: a target already looked at, and not the last
  // one, is dropped.
  camera = CameraInfo{};
  Item(kWolfItem).status |= kItemLookedAt;
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionLookAt, kWolfItem))}));
  EXPECT_EQ(camera.item, nullptr);
  camera.lastItem = &Item(kWolfItem);
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionLookAt, kWolfItem))}));
  EXPECT_EQ(camera.item, &Item(kWolfItem));
}

TEST_F(FloorWalkTest, StandUpEffectPutsThePlayerInHerStandingAnimation) {
  std::vector<AnimData> anims(12);
  skel::anims = anims.data();
  animCount = static_cast<int32_t>(anims.size());
  InstallFlipEffects();
  camera.mode = 3;
  flipEffects[2](&Item(kPlayerItem));
  const GameItem& player = Item(kPlayerItem);
  EXPECT_EQ(player.anim, 11);
  EXPECT_EQ(player.frame, 185);
  EXPECT_EQ(player.currentState, 2);
  EXPECT_EQ(player.targetState, 2);
  EXPECT_EQ(camera.mode, 0);
  skel::anims = nullptr;
  animCount = 0;
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
}

TEST_F(FloorWalkTest, HandMeshesSwapWithThePistolModel) {
  int16_t meshes[32] = {};
  std::vector<int16_t*> pointers(32);
  for (size_t i = 0; i < pointers.size(); ++i) pointers[i] = &meshes[i];
  meshPointers = pointers.data();
  meshPointerCount = static_cast<int32_t>(pointers.size());
  objects[Player].firstMesh = 0;
  objects[PistolsAnimation].firstMesh = 15;
  InstallFlipEffects();
  flipEffects[14](&Item(kPlayerItem));
  EXPECT_EQ(meshPointers[4], &meshes[19]);
  EXPECT_EQ(meshPointers[19], &meshes[4]);
  EXPECT_EQ(meshPointers[10], &meshes[25]);
  EXPECT_EQ(meshPointers[25], &meshes[10]);
  EXPECT_EQ(meshPointers[1], &meshes[1]);

  objects[PistolsAnimation].firstMesh = 25;  // its mesh 10 lies past the pointers
  flipEffects[14](&Item(kPlayerItem));
  EXPECT_EQ(meshPointers[4], &meshes[19]) << "nothing is swapped when one mesh is missing";
  EXPECT_EQ(meshPointers[29], &meshes[29]);
  meshPointers = nullptr;
  meshPointerCount = 0;
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
}

}  // namespace
}  // namespace skel::test
