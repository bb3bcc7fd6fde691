// The creatures' set-up routines and the registration of every creature
// routine with the object type table.
#include <cstdint>

#include "creatures/creatures.h"
#include "items/items.h"
#include "items/routines.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr int16_t kSkateboarderStartState = 2;
constexpr int16_t kGunman4StartState = 3;
constexpr uint32_t kWinglessMeshes = 0xffe07fff;  // meshes 15-20, the wings, hidden

// Pairs a routine id with the function RegisterRoutine stores for it.
struct ItemRegistration {
  Routine id;
  ItemRoutine routine;
};

// Walked in order by RegisterCreatureRoutines.
constexpr ItemRegistration kRegistrations[] = {
    {Routine::CreatureSetup, CreatureSetup},
    {Routine::WolfSetup, WolfSetup},
    {Routine::Gunman4Setup, Gunman4Setup},
    {Routine::SkateboarderSetup, SkateboarderSetup},
    {Routine::WolfTick, WolfTick},
    {Routine::BearTick, BearTick},
    {Routine::MummySetup, MummySetup},
    {Routine::WinglessMutantSetup, WinglessMutantSetup},
    {Routine::BatTick, BatTick},
    {Routine::FlyingBossTick, FlyingBossTick},
    {Routine::ApeTick, ApeTick},
    {Routine::WingedMutantTick, WingedMutantTick},
    {Routine::CentaurTick, CentaurTick},
    {Routine::TyrantTick, TyrantTick},
    {Routine::GiantMutantTick, GiantMutantTick},
    {Routine::BigCatTick, BigCatTick},
    {Routine::RaptorTick, RaptorTick},
    {Routine::RatTick, RatTick},
    {Routine::WaterRatTick, WaterRatTick},
    {Routine::CrocodileTick, CrocodileTick},
    {Routine::WaterCrocodileTick, WaterCrocodileTick},
    {Routine::Gunman1Tick, Gunman1Tick},
    {Routine::Gunman2Tick, Gunman2Tick},
    {Routine::Gunman3Tick, Gunman3Tick},
    {Routine::Gunman4Tick, Gunman4Tick},
    {Routine::SkateboarderTick, SkateboarderTick},
    {Routine::MummyTick, MummyTick},
};

}  // namespace

void CreatureSetup(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  // The yaw is shifted by half of ControlRandom() minus 16384; a roll of 0 turns it by -8192.
  item.pose.yRot = static_cast<Angle>(item.pose.yRot + (ControlRandom() - 16384) / 2);
  // A null data means no AI slot; UnpauseBaddie hands one out to items whose data is null.
  item.data = nullptr;
  item.status |= kItemCollidable;
}

void WolfSetup(int16_t itemNumber) {
  // The lying frame is set first; CreatureSetup leaves frame untouched.
  items[itemNumber].frame = kWolfLyingFrame;
  CreatureSetup(itemNumber);
}

void WinglessMutantSetup(int16_t itemNumber) {
  // The wing mask is applied after the shared set-up, which does not touch shownMeshes.
  CreatureSetup(itemNumber);
  items[itemNumber].shownMeshes = kWinglessMeshes;
}

void Gunman4Setup(int16_t itemNumber) {
  CreatureSetup(itemNumber);
  // The start state is written after the shared set-up, so it stands as the creature's state when
  // set-up ends.
  items[itemNumber].currentState = kGunman4StartState;
}

void SkateboarderSetup(int16_t itemNumber) {
  CreatureSetup(itemNumber);
  items[itemNumber].currentState = kSkateboarderStartState;
}

void RegisterCreatureRoutines() {
  // Each entry of kRegistrations goes to RegisterRoutine once per call.
  for (const ItemRegistration& r : kRegistrations) RegisterRoutine(r.id, r.routine);
}

}  // namespace skel
