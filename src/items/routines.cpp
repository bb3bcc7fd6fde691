// The registry of routine addresses behind the object type table's routine
// ids: one slot per id and routine kind, filled at start-up.
#include "items/routines.h"

#include "items/anim.h"

namespace skel {

namespace {

// One slot per Routine value including None; Valid keeps None out, so slot 0 is never written or
// read.
constexpr int kRoutineCount = static_cast<int>(Routine::Count);

// Four parallel tables, one per routine kind; an id registered under one kind leaves the other
// three slots for that id empty.
ItemRoutine itemRoutines[kRoutineCount];
HeightRoutine heightRoutines[kRoutineCount];
DrawRoutine drawRoutines[kRoutineCount];
TouchRoutine touchRoutines[kRoutineCount];

int Index(Routine id) { return static_cast<int>(id); }
// Rejects None and anything at or past Count, so registering such an id is ignored and looking it
// up yields nullptr.
bool Valid(Routine id) { return id > Routine::None && id < Routine::Count; }

}  // namespace

// After a reset, RegisteredItemRoutine still falls back to PlainAnimationTick.
void ResetRoutines() {
  for (int i = 0; i < kRoutineCount; ++i) {
    itemRoutines[i] = nullptr;
    heightRoutines[i] = nullptr;
    drawRoutines[i] = nullptr;
    touchRoutines[i] = nullptr;
  }
}

void RegisterRoutine(Routine id, ItemRoutine routine) {
  if (Valid(id)) itemRoutines[Index(id)] = routine;
}
void RegisterRoutine(Routine id, HeightRoutine routine) {
  if (Valid(id)) heightRoutines[Index(id)] = routine;
}
void RegisterRoutine(Routine id, DrawRoutine routine) {
  if (Valid(id)) drawRoutines[Index(id)] = routine;
}
void RegisterRoutine(Routine id, TouchRoutine routine) {
  if (Valid(id)) touchRoutines[Index(id)] = routine;
}

ItemRoutine RegisteredItemRoutine(Routine id) {
  if (!Valid(id)) return nullptr;
  // A registered address wins, so registering under PlainAnimationTick overrides the item code's
  // own routine.
  if (itemRoutines[Index(id)] != nullptr) return itemRoutines[Index(id)];
  // The item code's own routine needs no registration.
  return id == Routine::PlainAnimationTick ? PlainAnimationTick : nullptr;
}
// The height, draw and touch kinds have no built-in fallback; an unregistered id gives nullptr.
HeightRoutine RegisteredHeightRoutine(Routine id) { return Valid(id) ? heightRoutines[Index(id)] : nullptr; }
DrawRoutine RegisteredDrawRoutine(Routine id) { return Valid(id) ? drawRoutines[Index(id)] : nullptr; }
TouchRoutine RegisteredTouchRoutine(Routine id) { return Valid(id) ? touchRoutines[Index(id)] : nullptr; }

}  // namespace skel
