// The object-table registration of every door, switch, pick-up, block and
// trap routine, and the trigger hooks these types fill.
#include "objects/objects.h"
#include "objects/object_routines.h"

#include "items/routines.h"
#include "world/collide.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Three constant arrays pair each Routine id with its function, one array per routine signature.
// Each entry therefore keeps its own function type when RegisterObjectRoutines hands it to
// RegisterRoutine. The arrays are walked item, height, then touch, and afterwards the two trigger
// hooks are pointed at ShiftFloorUnderItem and SetPlayerOnFire.
struct ItemEntry {
  Routine id;
  ItemRoutine routine;
};
// Height routines take the item, a point and a height pointer, so they need their own entry type.
struct HeightEntry {
  Routine id;
  HeightRoutine routine;
};
struct TouchEntry {
  Routine id;
  TouchRoutine routine;
};

// Holds 35 entries of setup and tick routines. A routine without an entry here is never called
// through the table, even when declared; adding one takes a Routine id and an entry of the
// matching signature.
constexpr ItemEntry kItemRoutines[] = {
    {Routine::DoorSetup, DoorSetup},
    {Routine::DoorTick, DoorTick},
    {Routine::TrapdoorTick, TrapdoorTick},
    {Routine::TriggeredAnimationTick, TriggeredAnimationTick},
    {Routine::SwitchTick, SwitchTick},
    {Routine::HiddenItemSetup, HiddenItemSetup},
    {Routine::ThreeStageTick, ThreeStageTick},
    {Routine::ShootableArtefactTick, ShootableArtefactTick},
    {Routine::PushableBlockSetup, PushableBlockSetup},
    {Routine::PushableBlockTick, PushableBlockTick},
    {Routine::RollingBlockSetup, RollingBlockSetup},
    {Routine::RollingBlockTick, RollingBlockTick},
    {Routine::CrumblingTileTick, CrumblingTileTick},
    {Routine::SwingingBladeTick, SwingingBladeTick},
    {Routine::SlammingJawsTick, SlammingJawsTick},
    {Routine::FallingCeilingTick, FallingCeilingTick},
    {Routine::RollingBoulderSetup, RollingBoulderSetup},
    {Routine::RollingBoulderTick, RollingBoulderTick},
    {Routine::DartEmitterTick, DartEmitterTick},
    {Routine::DartTick, DartTick},
    {Routine::FallingSwordSetup, FallingSwordSetup},
    {Routine::FallingSwordTick, FallingSwordTick},
    {Routine::HammerSetup, HammerSetup},
    {Routine::HammerTick, HammerTick},
    {Routine::LightningSetup, LightningSetup},
    {Routine::LightningTick, LightningTick},
    {Routine::FlameEmitterTick, FlameEmitterTick},
    {Routine::LavaEmitterTick, LavaEmitterTick},
    {Routine::LavaWedgeTick, LavaWedgeTick},
    {Routine::StatueSetup, StatueSetup},
    {Routine::StatueTick, StatueTick},
    {Routine::PodSetup, PodSetup},
    {Routine::PodTick, PodTick},
    {Routine::MovingCabinTick, MovingCabinTick},
    {Routine::EarthquakeTick, EarthquakeTick},
};

constexpr HeightEntry kHeightRoutines[] = {
    {Routine::TrapdoorFloorHeight, TrapdoorFloorHeight},
    {Routine::TrapdoorCeilingHeight, TrapdoorCeilingHeight},
    {Routine::DrawbridgeFloorHeight, DrawbridgeFloorHeight},
    {Routine::DrawbridgeCeilingHeight, DrawbridgeCeilingHeight},
    {Routine::FlatBridgeFloorHeight, FlatBridgeFloorHeight},
    {Routine::FlatBridgeCeilingHeight, FlatBridgeCeilingHeight},
    {Routine::TiltedBridge1FloorHeight, TiltedBridge1FloorHeight},
    {Routine::TiltedBridge1CeilingHeight, TiltedBridge1CeilingHeight},
    {Routine::TiltedBridge2FloorHeight, TiltedBridge2FloorHeight},
    {Routine::TiltedBridge2CeilingHeight, TiltedBridge2CeilingHeight},
    {Routine::CrumblingTileFloorHeight, CrumblingTileFloorHeight},
    {Routine::CrumblingTileCeilingHeight, CrumblingTileCeilingHeight},
};

// Both hammer parts are listed: the handle always pushes, while the head does not push during its
// strike.
constexpr TouchEntry kTouchRoutines[] = {
    {Routine::DrawbridgeTouch, DrawbridgeTouch},
    {Routine::WallSwitchTouch, WallSwitchTouch},
    {Routine::UnderwaterSwitchTouch, UnderwaterSwitchTouch},
    {Routine::KeyholeTouch, KeyholeTouch},
    {Routine::PuzzleHoleTouch, PuzzleHoleTouch},
    {Routine::PickUpTouch, PickUpTouch},
    {Routine::PedestalPickUpTouch, PedestalPickUpTouch},
    {Routine::ArtefactHolderTouch, ArtefactHolderTouch},
    {Routine::TransmuterTouch, TransmuterTouch},
    {Routine::PushableBlockTouch, PushableBlockTouch},
    {Routine::SpikesTouch, SpikesTouch},
    {Routine::RollingBoulderTouch, RollingBoulderTouch},
    {Routine::FallingSwordTouch, FallingSwordTouch},
    {Routine::HammerHandleTouch, HammerHandleTouch},
    {Routine::HammerHeadTouch, HammerHeadTouch},
    {Routine::LightningTouch, LightningTouch},
};

}  // namespace

void RegisterObjectRoutines() {
  // RegisterRoutine is called once per entry, with that entry's function type.
  for (const ItemEntry& entry : kItemRoutines) RegisterRoutine(entry.id, entry.routine);
  for (const HeightEntry& entry : kHeightRoutines) RegisterRoutine(entry.id, entry.routine);
  for (const TouchEntry& entry : kTouchRoutines) RegisterRoutine(entry.id, entry.routine);
  // Each hook is a single pointer set by plain assignment, so the last assignment wins.
  shiftFloorUnderItemHook = ShiftFloorUnderItem;
  setPlayerOnFireHook = SetPlayerOnFire;
}

void ResetObjectState() {
  ResetRefusalMemory();
  ResetArtefactCounter();
}

}  // namespace skel
