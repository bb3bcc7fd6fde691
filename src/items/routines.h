// Names for every routine the object type table refers to, and the place
// where the subsystems that own them register their addresses at start-up.
// The table rows name routines by these ids, so the item code does not link
// against the creature, trap, player or drawing code above it;
// InitialiseObjectTable copies what is registered and leaves the rest empty.
#pragma once

#include <cstdint>

#include "items/objects.h"

namespace skel {

enum class Routine : uint8_t {
  None,
  // setup
  PlayerSetup, PlayerDoubleSetup, WolfSetup, CreatureSetup, WinglessMutantSetup,
  MummySetup, SkateboarderSetup, Gunman4Setup, RollingBoulderSetup, FallingSwordSetup,
  HammerSetup, LightningSetup, PushableBlockSetup, RollingBlockSetup, DoorSetup,
  CutsceneLeadSetup, CutsceneActorSetup, HiddenItemSetup, StatueSetup, PodSetup,
  // tick
  PlainAnimationTick, PlayerDoubleTick, WolfTick, BearTick, BatTick, CrocodileTick,
  WaterCrocodileTick, BigCatTick, ApeTick, RatTick, WaterRatTick, TyrantTick, RaptorTick,
  WingedMutantTick, CentaurTick, MummyTick, Gunman1Tick, Gunman2Tick, SkateboarderTick,
  Gunman3Tick, Gunman4Tick, FlyingBossTick, GiantMutantTick,
  CrumblingTileTick, SwingingBladeTick, RollingBoulderTick, DartTick, DartEmitterTick,
  TriggeredAnimationTick, SlammingJawsTick, FallingSwordTick, HammerTick, LightningTick,
  PushableBlockTick, RollingBlockTick, FallingCeilingTick, SwitchTick, DoorTick,
  TrapdoorTick, CutsceneActorTick, ShootableArtefactTick, StatueTick, MovingCabinTick,
  PodTick, LavaEmitterTick, FlameEmitterTick, LavaWedgeTick, ThreeStageTick, EarthquakeTick,
  ExplosionTick, SplashTick, BubbleTick, BloodTick, DartPuffTick, RicochetTick,
  SparkleTick, GunFlashTick, BodyPartTick, WaterfallMistTick, BossMissileTick,
  MutantMissileTick, LavaParticleTick, FlameTick,
  // floorHeight / ceilingHeight
  CrumblingTileFloorHeight, CrumblingTileCeilingHeight, DrawbridgeFloorHeight,
  DrawbridgeCeilingHeight, TrapdoorFloorHeight, TrapdoorCeilingHeight,
  FlatBridgeFloorHeight, FlatBridgeCeilingHeight, TiltedBridge1FloorHeight,
  TiltedBridge1CeilingHeight, TiltedBridge2FloorHeight, TiltedBridge2CeilingHeight,
  // touch
  CreatureTouch, SolidTouch, HarmfulTouch, SpikesTouch, RollingBoulderTouch,
  FallingSwordTouch, DrawbridgeTouch, HammerHandleTouch, HammerHeadTouch, LightningTouch,
  PushableBlockTouch, WallSwitchTouch, UnderwaterSwitchTouch, DoorTouch, PickUpTouch,
  PuzzleHoleTouch, TransmuterTouch, KeyholeTouch, PedestalPickUpTouch, ArtefactHolderTouch,
  // draw
  DrawAnimatedModel, DrawAnimatedModelUnclipped, DrawNothing, DrawPlayerDouble,
  DrawSkateboarder, DrawPushableBlock, DrawLightning, DrawSpriteObject,
  Count
};

// Registers a routine's address under its id; the routine's kind must match
// the slot the table uses it for, or the slot stays empty. Takes effect at
// the next InitialiseObjectTable.
void RegisterRoutine(Routine id, ItemRoutine routine);
void RegisterRoutine(Routine id, HeightRoutine routine);
void RegisterRoutine(Routine id, DrawRoutine routine);
void RegisterRoutine(Routine id, TouchRoutine routine);
// Forgets every registration (for tests); the item code's own routines stay.
void ResetRoutines();

// Stops the program, naming the object type, when a routine the object type
// table uses was never registered (its slot would silently stay empty).
void CheckObjectRoutines();

ItemRoutine RegisteredItemRoutine(Routine id);
HeightRoutine RegisteredHeightRoutine(Routine id);
DrawRoutine RegisteredDrawRoutine(Routine id);
TouchRoutine RegisteredTouchRoutine(Routine id);

}  // namespace skel
