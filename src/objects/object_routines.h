// Declarations of every object-table routine this library provides; the
// registration table and the tests use them.
#pragma once

#include <cstdint>

#include "items/items.h"

namespace skel {

// Declares the routines that register_objects.cpp places in the object type table, in three
// signatures. Setup and tick routines take an item number. Height routines take the item, a point
// and an int16_t height pointer. Touch routines take the item number, the player item and a
// CollisionProbe, which is only forward-declared since it is used by pointer. A routine reaches
// the game through its table entry; the three block checks and the two resets have no entry.
struct CollisionProbe;

// Doors, trapdoors, drawbridge and bridges.
void DoorSetup(int16_t itemNumber);
void DoorTick(int16_t itemNumber);
void TrapdoorTick(int16_t itemNumber);
void TrapdoorFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void TrapdoorCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void DrawbridgeFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void DrawbridgeCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void DrawbridgeTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void FlatBridgeFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void FlatBridgeCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void TiltedBridge1FloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void TiltedBridge1CeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void TiltedBridge2FloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void TiltedBridge2CeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);

// Switches, keyholes and puzzle holes.
void SwitchTick(int16_t itemNumber);
void WallSwitchTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void UnderwaterSwitchTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void KeyholeTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void PuzzleHoleTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
// Forgets the refusal position (level start).
void ResetRefusalMemory();

// Pick-ups and the other scripted objects.
// Forgets the count of a burst under way (level start).
void ResetArtefactCounter();
// PickUpTouch acts on land and under water only; at any other water status it just turns the item
// to face the player.
void PickUpTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void PedestalPickUpTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void ArtefactHolderTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
// TransmuterTouch kills a standing, not-falling player within 512 units on x and z of the item
// before any key check.
void TransmuterTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void HiddenItemSetup(int16_t itemNumber);
// ThreeStageTick steps through states 1, 2 and 3 and removes the item on reaching 3.
void ThreeStageTick(int16_t itemNumber);
// ShootableArtefactTick keeps its burst count in file-level state that ResetArtefactCounter
// clears.
void ShootableArtefactTick(int16_t itemNumber);

// Blocks.
void PushableBlockSetup(int16_t itemNumber);
void PushableBlockTick(int16_t itemNumber);
void PushableBlockTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
int BlockIsFree(const GameItem* block, int32_t height);
int CanPushBlock(const GameItem* block, int32_t height, int quadrant);
int CanPullBlock(const GameItem* block, int32_t height, int quadrant);
void RollingBlockSetup(int16_t itemNumber);
void RollingBlockTick(int16_t itemNumber);

// Traps.
void CrumblingTileTick(int16_t itemNumber);
void CrumblingTileFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void CrumblingTileCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
void SwingingBladeTick(int16_t itemNumber);
void SlammingJawsTick(int16_t itemNumber);
void FallingCeilingTick(int16_t itemNumber);
void SpikesTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void RollingBoulderSetup(int16_t itemNumber);
void RollingBoulderTick(int16_t itemNumber);
void RollingBoulderTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void DartEmitterTick(int16_t itemNumber);
void DartTick(int16_t itemNumber);
void FallingSwordSetup(int16_t itemNumber);
void FallingSwordTick(int16_t itemNumber);
void FallingSwordTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
// HammerSetup must run for HammerTick to move the head. HammerHandleTouch pushes at all times,
// while HammerHeadTouch stops pushing in the strike state.
void HammerSetup(int16_t itemNumber);
void HammerTick(int16_t itemNumber);
void HammerHandleTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void HammerHeadTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
// LightningSetup allocates the state that LightningTick and LightningTouch read; both return at
// once while the item's data is null.
void LightningSetup(int16_t itemNumber);
void LightningTick(int16_t itemNumber);
void LightningTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void FlameEmitterTick(int16_t itemNumber);
void LavaEmitterTick(int16_t itemNumber);
void LavaWedgeTick(int16_t itemNumber);
void StatueSetup(int16_t itemNumber);
void StatueTick(int16_t itemNumber);
void PodSetup(int16_t itemNumber);
void PodTick(int16_t itemNumber);
void MovingCabinTick(int16_t itemNumber);
void EarthquakeTick(int16_t itemNumber);

}  // namespace skel
