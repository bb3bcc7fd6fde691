// The tick routines of the effect types that live on their own: sprite
// sequences that play out, sprays that drift along their heading, bubbles
// that rise to the surface and the boss's growing chain of fire.
#include "items/effects.h"
#include "items/objects.h"
#include "items/routines.h"
#include "math/math.h"
#include "shell/random.h"
#include "world/floor.h"

namespace skel {

namespace {

void MoveAlongHeading(EffectItem& fx) {
  fx.pose.pos.x += fx.speed * FixedSin(fx.pose.yRot) >> 14;
  fx.pose.pos.z += fx.speed * FixedCos(fx.pose.yRot) >> 14;
}

// Steps the sprite sequence; true when the effect was freed at its end.
bool StepSequence(int16_t number) {
  EffectItem& fx = effects[number];
  --fx.frame;
  if (!EffectSequenceEnded(fx)) return false;
  FreeEffect(number);
  return true;
}

void ExplosionTick(int16_t number) {
  EffectItem& fx = effects[number];
  fx.counter = static_cast<int16_t>(fx.counter ^ 1);
  if (fx.counter == 0) StepSequence(number);
}

void SplashTick(int16_t number) {
  if (!StepSequence(number)) MoveAlongHeading(effects[number]);
}

void BubbleTick(int16_t number) {
  EffectItem& fx = effects[number];
  fx.pose.yRot = static_cast<Angle>(fx.pose.yRot + 1638);
  fx.pose.xRot = static_cast<Angle>(fx.pose.xRot + 2366);
  const int32_t x = fx.pose.pos.x + (FixedSin(fx.pose.yRot) * 11 >> 14);
  const int32_t y = fx.pose.pos.y - fx.speed;
  const int32_t z = fx.pose.pos.z + (FixedCos(fx.pose.xRot) * 8 >> 14);
  int16_t room = fx.room;
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  const int32_t ceiling = cell != nullptr && (rooms[room].flags & kRoomWater) ? GetCeiling(cell, x, y, z) : kNoHeight;
  // Surfaced, or met a ceiling.
  if (ceiling == kNoHeight || y <= ceiling) {
    FreeEffect(number);
    return;
  }
  if (room != fx.room) MoveEffectToRoom(number, room);
  fx.pose.pos = {x, y, z};
}

void BloodTick(int16_t number) {
  EffectItem& fx = effects[number];
  MoveAlongHeading(fx);
  if (++fx.counter < 4) return;
  fx.counter = 0;
  StepSequence(number);
}

void DartPuffTick(int16_t number) {
  EffectItem& fx = effects[number];
  if (++fx.counter < 3) return;
  fx.counter = 0;
  StepSequence(number);
}

void RicochetTick(int16_t number) {
  if (effects[number].counter-- == 1) FreeEffect(number);
}

void SparkleTick(int16_t number) { StepSequence(number); }

void GunFlashTick(int16_t number) {
  EffectItem& fx = effects[number];
  if (fx.counter-- == 1) {
    FreeEffect(number);
    return;
  }
  fx.pose.zRot = static_cast<Angle>(ControlRandom());
}

// A point in open space: inside the world, below the ceiling and above the
// floor of its sector. `room` becomes the room found there.
bool InOpenSpace(int32_t x, int32_t y, int32_t z, int16_t& room) {
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  return cell != nullptr && y < GetHeight(cell, x, y, z) && y > GetCeiling(cell, x, y, z);
}

void BossMissileTick(int16_t number) {
  if (StepSequence(number)) return;
  const EffectItem fx = effects[number];
  if (fx.frame != -1) return;
  const int32_t x = fx.pose.pos.x + (fx.speed * FixedSin(fx.pose.yRot) >> 14);
  const int32_t z = fx.pose.pos.z + (fx.speed * FixedCos(fx.pose.yRot) >> 14);
  int16_t room = fx.room;
  if (!InOpenSpace(x, fx.pose.pos.y, z, room)) return;
  const int16_t next = NewEffect(room);
  if (next == kNone) return;
  EffectItem& grown = effects[next];
  grown.objectType = kBossMissileType;
  grown.pose = fx.pose;
  grown.pose.pos.x = x;
  grown.pose.pos.z = z;
  grown.speed = fx.speed;
  grown.frame = 0;
}

}  // namespace

void RegisterEffectRoutines() {
  RegisterRoutine(Routine::ExplosionTick, ExplosionTick);
  RegisterRoutine(Routine::SplashTick, SplashTick);
  RegisterRoutine(Routine::BubbleTick, BubbleTick);
  RegisterRoutine(Routine::BloodTick, BloodTick);
  RegisterRoutine(Routine::DartPuffTick, DartPuffTick);
  RegisterRoutine(Routine::RicochetTick, RicochetTick);
  RegisterRoutine(Routine::SparkleTick, SparkleTick);
  RegisterRoutine(Routine::GunFlashTick, GunFlashTick);
  RegisterRoutine(Routine::BossMissileTick, BossMissileTick);
  RegisterHazardRoutines();
}

}  // namespace skel
