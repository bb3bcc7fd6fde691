// The ring's motions: each animated quantity moves by a fixed step per tick
// and lands exactly on its target on the last one; and the rotation from one
// object to the next, 24 ticks per step.
#include "frontend/ring.h"

namespace skel {

namespace {

// Target and step of one quantity over the motion's ticks.
void Aim(const RingMotion& m, int32_t now, int32_t target, int32_t& targetOut, int32_t& rateOut) {
  targetOut = target;
  // Integer division truncates, and RingTick lands on the target on the last tick: from 0 to 100
  // over 16 ticks the rate is 6, so 15 steps reach 90 and the last tick sets 100; with no ticks
  // the rate is 0.
  rateOut = m.count > 0 ? (target - now) / m.count : 0;
}

// The shorter way round from one angle to another.
int32_t AngleDifference(int32_t from, int32_t to) { return static_cast<int16_t>(to - from); }

InventoryObject* FrontObject(RingState& s) {
  // With no valid front object, the pose parts of a motion are skipped.
  if (!s.list || s.current < 0 || s.current >= s.count) return nullptr;
  return s.list->objects[s.current];
}

}  // namespace

void SetRingList(RingState& state, InventoryList* list, int32_t type, int32_t count) {
  state.list = list;
  state.type = type;
  // A count of at least 1 keeps angleStep from dividing by zero, and a stored current beyond the
  // count falls back to object 0; 8 objects give an angleStep of 8192.
  state.count = count > 0 ? count : 1;
  state.current = list->current < state.count ? list->current : 0;
  state.targetObject = state.current;
  state.angleStep = 0x10000 / state.count;
  state.rotating = false;
}

// With 4 objects and current 1 this gives 0xC000 - 0x4000 = 0x8000.
int32_t RingFacing(const RingState& state) { return kRingFacing - state.current * state.angleStep; }

void SetupMotion(RingState& state, int32_t status, int32_t target, int32_t ticks) {
  RingMotion& m = state.motion;
  // After the reset every rate is 0 and every target is the present value, so a quantity no setter
  // touches ends where it started.
  m = RingMotion{};
  m.count = ticks;
  m.status = status;
  m.statusTarget = target;
  m.radiusTarget = state.radius;
  m.cameraYTarget = state.camera.y;
  m.pitchTarget = state.cameraPitch;
  m.rotateTarget = state.ringRotation;
  if (const InventoryObject* o = FrontObject(state)) {
    m.tiltTarget = o->tilt;
    m.xRotTarget = o->xRot;
    m.yTransTarget = o->yTrans;
    m.zTransTarget = o->zTrans;
  }
}

void MotionRadius(RingState& state, int32_t target) {
  Aim(state.motion, state.radius, target, state.motion.radiusTarget, state.motion.radiusRate);
}

void MotionCameraY(RingState& state, int32_t target) {
  Aim(state.motion, state.camera.y, target, state.motion.cameraYTarget, state.motion.cameraYRate);
}

void MotionPitch(RingState& state, int32_t target) {
  Aim(state.motion, state.cameraPitch, target, state.motion.pitchTarget, state.motion.pitchRate);
}

void MotionRotation(RingState& state, int32_t start, int32_t turn) {
  RingMotion& m = state.motion;
  // The ring jumps to start at once; a turn of -0x8000 over 24 ticks steps by -1365 and lands
  // exactly on start - 0x8000.
  state.ringRotation = start;
  m.rotateTarget = start + turn;
  m.rotateRate = m.count > 0 ? turn / m.count : 0;
}

void MotionRotationTo(RingState& state, int32_t target) {
  RingMotion& m = state.motion;
  // The rotation is not wrapped: from 0xF000 towards 0x1000 the difference wraps to +0x2000, so
  // the target becomes 0x11000.
  m.rotateTarget = state.ringRotation + AngleDifference(state.ringRotation, target);
  m.rotateRate = m.count > 0 ? (m.rotateTarget - state.ringRotation) / m.count : 0;
}

void MotionFrontPose(RingState& state, const InventoryObject& object, bool selected) {
  RingMotion& m = state.motion;
  // With selected false every pose part heads back to 0, which is how a deselect puts the object
  // back on the ring.
  Aim(m, object.tilt, selected ? object.tiltSelected : 0, m.tiltTarget, m.tiltRate);
  Aim(m, object.xRot, selected ? object.xRotSelected : 0, m.xRotTarget, m.xRotRate);
  Aim(m, object.yTrans, selected ? object.yTransSelected : 0, m.yTransTarget, m.yTransRate);
  Aim(m, object.zTrans, selected ? object.zTransSelected : 0, m.zTransTarget, m.zTransRate);
}

void RingTick(RingState& state) {
  RingMotion& m = state.motion;
  if (m.count > 0) {
    // The pose steps always go to the object at the front on this tick.
    InventoryObject* o = FrontObject(state);
    if (--m.count == 0) {
      state.radius = m.radiusTarget;
      state.camera.y = m.cameraYTarget;
      state.cameraPitch = m.pitchTarget;
      state.ringRotation = m.rotateTarget;
      if (o) {
        o->tilt = static_cast<int16_t>(m.tiltTarget);
        o->xRot = static_cast<int16_t>(m.xRotTarget);
        o->yTrans = m.yTransTarget;
        o->zTrans = m.zTransTarget;
      }
      // The status changes only on the landing tick, so a caller polling it sees the motion finish
      // once.
      m.status = m.statusTarget;
    } else {
      state.radius += m.radiusRate;
      state.camera.y += m.cameraYRate;
      state.cameraPitch += m.pitchRate;
      state.ringRotation += m.rotateRate;
      if (o) {
        o->tilt = static_cast<int16_t>(o->tilt + m.tiltRate);
        o->xRot = static_cast<int16_t>(o->xRot + m.xRotRate);
        o->yTrans += m.yTransRate;
        o->zTrans += m.zTransRate;
      }
    }
  }
  // After 23 steps the 24th tick snaps to RingFacing, which drops the truncation drift: 8 objects
  // turning +1 step by -341 for 23 ticks, then the snap.
  if (state.rotating && --state.rotateCount <= 0) {
    state.current = state.targetObject;
    state.ringRotation = RingFacing(state);
    state.rotating = false;
  } else if (state.rotating) {
    state.ringRotation += state.rotateRate;
  }
}

void RotateRing(RingState& state, int32_t direction) {
  state.rotating = true;
  // Adding count before the modulo keeps the index non-negative: object 0 turning -1 among 8 goes
  // to 7.
  state.targetObject = (state.current + direction + state.count) % state.count;
  state.rotateCount = kRingRotateTicks;
  state.rotateRate = -direction * state.angleStep / kRingRotateTicks;
}

bool AnimateInventoryObject(InventoryObject& object) {
  if (object.frame == object.goalFrame) return false;
  if (object.animCount > 0) {
    --object.animCount;
    return true;
  }
  // With animSpeed 3 the object steps once and then waits two ticks, so it moves one frame every
  // three ticks; the frame wraps at both ends.
  object.animCount = static_cast<int16_t>(object.animSpeed > 0 ? object.animSpeed - 1 : 0);
  int32_t frame = object.frame + object.animDirection;
  if (frame >= object.frames) frame = 0;
  if (frame < 0) frame = object.frames > 0 ? object.frames - 1 : 0;
  object.frame = static_cast<int16_t>(frame);
  return true;
}

}  // namespace skel
