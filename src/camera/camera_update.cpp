// The per-tick camera: water ambience, the subject and its target height,
// the player turning her head toward a named item, and the chase, look,
// combat, fixed and cinematic moves. Requests last one tick: the update
// clears them at its end, except for a held fixed camera whose time has not
// run out.
#include <algorithm>

#include "camera/camera.h"
#include "items/anim.h"
#include "items/items.h"
#include "level/level_data.h"
#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "player/player.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "world/floor.h"

namespace skel {

// This is the one camera state that every function here reads and writes.
CameraInfo camera;

namespace {

constexpr int32_t kUnderwaterSound = 60;
// Measured at 182 units to the degree, the turn limit is 50 degrees, the tilt limit 85 degrees and
// the step 4 degrees.
constexpr Angle kHeadTurnLimit = 9100;
constexpr Angle kHeadTiltLimit = 15470;
constexpr Angle kHeadTurnStep = 728;
constexpr int32_t kCombatDistance = 2560;
constexpr int32_t kLookTargetOffset = 256;

bool ValidRoom(int16_t room) { return room >= 0 && room < roomCount; }

int32_t Sin(int32_t a) { return FixedSin(a); }
int32_t Cos(int32_t a) { return FixedCos(a); }

// The clamp runs in 32 bits before narrowing. A sum of 30000 + 10000 is clamped to the limit
// instead of wrapping to -25536.
Angle ClampAngle(int32_t value, int32_t limit) { return static_cast<Angle>(std::clamp(value, -limit, limit)); }

// Moves `angle` toward `goal` by at most `step`.
Angle TurnToward(Angle angle, int32_t goal, int32_t step) {
  // The difference is not wrapped, so the turn is at most step per call and lands exactly on goal
  // once it is within step.
  const int32_t delta = goal - angle;
  return static_cast<Angle>(angle + std::clamp(delta, -step, step));
}

void UpdateUnderwater() {
  if (!ValidRoom(camera.pos.room)) return;
  const bool wet = rooms[camera.pos.room].flags & kRoomWater;
  // camera.underwater records the last state, so the sound and music change only once per
  // crossing.
  if (wet && !camera.underwater) {
    PlayEffectSound(kUnderwaterSound, nullptr, 2);
    SetMusicVolume(0);
    camera.underwater = 1;
  } else if (!wet && camera.underwater) {
    StopEffectSound(kUnderwaterSound, nullptr);
    // The stored volume is rescaled; 10 gives 255. A volume of zero leaves the music silent.
    if (musicVolume != 0) SetMusicVolume(musicVolume * 25 + 5);
    camera.underwater = 0;
  }
}

// The box of the item's current key frame: min/max x, y, z.
const int16_t* FrameBox(const GameItem& item) {
  // This all-zero box lets callers read entries 0 to 5 even when the item has no key frame.
  static const int16_t kEmpty[6] = {0, 0, 0, 0, 0, 0};
  const int16_t* frame = GetNearestKeyFrame(&item);
  return frame != nullptr ? frame : kEmpty;
}

// The player turns her head (and torso) toward the named item.
void LookAtItem(const GameItem& player, GameItem& item, int32_t y) {
  const int16_t* box = FrameBox(item);
  const int32_t dx = item.pose.pos.x - player.pose.pos.x;
  const int32_t dz = item.pose.pos.z - player.pose.pos.z;
  // Entries 2 and 3 are the frame's y limits, so this gives the item's vertical middle.
  const int32_t itemMiddle = item.pose.pos.y + (box[2] + box[3]) / 2;
  const int32_t distance = static_cast<int32_t>(
      IntSqrt(static_cast<uint32_t>(std::min<int64_t>(int64_t{dx} * dx + int64_t{dz} * dz, UINT32_MAX))));
  // The bearing is wrapped to 16 bits before halving; 60000 becomes -5536, then -2768. It is
  // halved because head and torso each take this much, and AimWithHead adds both.
  const Angle turn = static_cast<Angle>(static_cast<Angle>(ArcTan(dz, dx) - player.pose.yRot) >> 1);
  const Angle tilt = static_cast<Angle>(static_cast<Angle>(ArcTan(distance, y - itemMiddle)) >> 1);
  // If the item is beyond the limits, the head is not turned and look mode is not requested.
  if (turn <= -kHeadTurnLimit || turn >= kHeadTurnLimit || tilt <= -kHeadTiltLimit || tilt >= kHeadTiltLimit) return;
  playerInfo.headRot[0] = TurnToward(playerInfo.headRot[0], turn, kHeadTurnStep);
  playerInfo.torsoRot[0] = playerInfo.headRot[0];
  playerInfo.headRot[1] = TurnToward(playerInfo.headRot[1], tilt, kHeadTurnStep);
  playerInfo.torsoRot[1] = playerInfo.headRot[1];
  // UpdateCamera tests the mode after this call, so look mode takes effect in the same tick.
  camera.mode = kCameraLook;
  item.status |= kItemLookedAt;
}

// The point `distance` behind the target along `angle`, raised by the
// elevation; horizontal part `horizontal`.
RoomPoint IdealBehind(Angle angle, Angle elevation, int32_t distance, int32_t horizontal) {
  RoomPoint ideal;
  // The sine and cosine products are scaled down by >> 14. With angle 0, the sine term is 0 and
  // the point lies straight back along z by horizontal.
  ideal.x = camera.target.x - (Sin(angle) * horizontal >> 14);
  ideal.z = camera.target.z - (Cos(angle) * horizontal >> 14);
  ideal.y = camera.target.y + (Sin(elevation) * distance >> 14);
  ideal.room = camera.pos.room;
  return ideal;
}

void UpdateChaseCamera(const GameItem& subject) {
  // ClearRequests zeroes targetElevation at the end of each tick, so this is normally the request
  // plus the subject's pitch.
  camera.targetElevation = ClampAngle(camera.targetElevation + subject.pose.xRot, kCameraMaxElevation);
  const int32_t d = Cos(camera.targetElevation) * camera.targetDistance >> 14;
  // ClipCameraToCircle reads this value as its squared radius.
  camera.targetSquare = d * d;
  RoomPoint ideal = IdealBehind(static_cast<Angle>(subject.pose.yRot + camera.targetAngle), camera.targetElevation,
                                camera.targetDistance, d);
  KeepCameraInBoxes(&ideal, ClipCameraToCircle);
  // A divisor of 12 moves the camera a twelfth of the way each tick, so 1200 units gives 100.
  // After a switch, FollowSubject sets the speed to 1.
  StepCamera(ideal, camera.itemTargetLast ? camera.speed : 12);
}

// The head and torso turns added to the player's own angles.
void AimWithHead(const GameItem& player) {
  camera.targetAngle = static_cast<Angle>(player.pose.yRot + playerInfo.headRot[0] + playerInfo.torsoRot[0]);
  camera.targetElevation = static_cast<Angle>(player.pose.xRot + playerInfo.headRot[1] + playerInfo.torsoRot[1]);
}

void UpdateLookCamera(const GameItem& player) {
  // The old horizontal target is kept so the new one can be eased toward by speed at the end.
  const int32_t oldX = camera.target.x, oldZ = camera.target.z;
  camera.target.x = player.pose.pos.x;
  camera.target.z = player.pose.pos.z;
  AimWithHead(player);
  camera.targetDistance = kCameraDistance;
  const int32_t d = Cos(camera.targetElevation) * kCameraDistance >> 14;
  // The target is shifted along the player's heading by an amount set by the elevation. If that
  // point is blocked, the target goes back to the player.
  camera.shift = -(Sin(camera.targetElevation) * 512 >> 14);
  camera.target.x += Sin(player.pose.yRot) * camera.shift >> 14;
  camera.target.z += Cos(player.pose.yRot) * camera.shift >> 14;
  if (CameraPointBlocked(camera.target.x, camera.target.y, camera.target.z, camera.target.room)) {
    camera.target.x = player.pose.pos.x;
    camera.target.z = player.pose.pos.z;
  }
  // This applies the vertical correction that ClampCameraToBox returns, using margin 306.
  camera.target.y += ClampCameraToBox(&camera.target, 306);
  RoomPoint ideal = IdealBehind(camera.targetAngle, camera.targetElevation, kCameraDistance, d);
  // Clipping along the line pulls the camera straight in, so targetSquare is not needed here.
  KeepCameraInBoxes(&ideal, ClipCameraToLine);
  // Zero is replaced by 1 so the divisions below cannot divide by zero.
  const int32_t speed = camera.speed != 0 ? camera.speed : 1;
  // At speed 4, the target moves a quarter of the way from its old place.
  camera.target.x = oldX + (camera.target.x - oldX) / speed;
  camera.target.z = oldZ + (camera.target.z - oldZ) / speed;
  StepCamera(ideal, camera.speed);
}

void UpdateCombatCamera(const GameItem& player) {
  camera.target.x = player.pose.pos.x;
  camera.target.z = player.pose.pos.z;
  // While the player has a locked target, the camera aims along her aiming angles; otherwise it
  // follows her head and torso.
  if (playerInfo.target != nullptr) {
    camera.targetAngle = static_cast<Angle>(player.pose.yRot + playerInfo.targetAngles[0]);
    camera.targetElevation = static_cast<Angle>(player.pose.xRot + playerInfo.targetAngles[1]);
  } else {
    AimWithHead(player);
  }
  camera.targetDistance = kCombatDistance;
  const int32_t d = Cos(camera.targetElevation) * kCombatDistance >> 14;
  camera.targetSquare = d * d;
  RoomPoint ideal = IdealBehind(camera.targetAngle, camera.targetElevation, kCombatDistance, d);
  KeepCameraInBoxes(&ideal, ClipCameraToCircle);
  StepCamera(ideal, camera.speed);
}

void UpdateFixedCamera() {
  // The ideal point starts at the current position, so an out-of-range camera number holds the
  // camera where it is.
  RoomPoint ideal = camera.pos;
  if (fixedCameras != nullptr && camera.number >= 0 && camera.number < fixedCameraCount) {
    const FixedCamera& fixed = fixedCameras[camera.number];
    ideal = {fixed.x, fixed.y, fixed.z, fixed.room};
  }
  if (!ValidRoom(ideal.room)) ideal.room = camera.target.room;
  // The copy leaves ideal untouched by the test; only the test's result is used here.
  RoomPoint seen = ideal;
  if (!LineOfSight(&camera.target, &seen)) ClampCameraToBox(&ideal, 256);
  camera.itemTargetLast = 1;
  StepCamera(ideal, camera.speed);
  // A timer at 2 reaches -1 on the second tick, and the held camera is released at the end of that
  // tick. A timer of 0 or below is left alone.
  if (camera.timer > 0 && --camera.timer == 0) camera.timer = -1;
}

void UpdateCinematicCamera() {
  if (cinematicFrames == nullptr || cinematicFrameCount <= 0) return;
  // The frame advances by one per tick and stays on the last frame.
  camera.cinematicFrame = static_cast<int16_t>(std::min(camera.cinematicFrame + 1, cinematicFrameCount - 1));
  const CinematicFrame& frame = cinematicFrames[camera.cinematicFrame];
  CinematicFramePoints(frame, camera.cinematicOrigin, &camera.target, &camera.pos);
  SetFieldOfView(frame.fov);
  AimView(camera.pos.x, camera.pos.y, camera.pos.z, camera.target.x, camera.target.y, camera.target.z, frame.roll);
  FindFloorCell(camera.pos.x, camera.pos.y, camera.pos.z, &camera.pos.room);
}

// Moves the target toward the subject for the chase and fixed modes.
void FollowSubject(const GameItem& subject, const int16_t* box, int32_t y, bool itemTarget) {
  camera.target.x = subject.pose.pos.x;
  camera.target.z = subject.pose.pos.z;
  // Entries 4 and 5 are the frame's z limits. The target moves along the subject's heading by
  // their middle.
  if (camera.flags == kCameraFollowCentre) {
    const int32_t centre = (box[4] + box[5]) / 2;
    camera.target.z += Cos(subject.pose.yRot) * centre >> 14;
    camera.target.x += Sin(subject.pose.yRot) * centre >> 14;
  }
  camera.target.room = subject.room;
  // If the subject changed between the player and an item, the height snaps and the speed is set
  // to 1.
  if (itemTarget != (camera.itemTargetLast != 0)) {
    // Switching between the player and an item: jump at once.
    camera.itemTargetLast = 1;
    camera.target.y = y;
    camera.speed = 1;
  } else {
    // The height eases a quarter of the way each tick, so 400 units away gives 100.
    camera.target.y += (y - camera.target.y) / 4;
    camera.itemTargetLast = 0;
  }
  int16_t room = camera.target.room;
  const FloorCell* cell = FindFloorCell(camera.target.x, camera.target.y, camera.target.z, &room);
  // A target below the floor clears, for the rest of the tick, the flag that UpdateCamera set.
  if (GetHeight(cell, camera.target.x, camera.target.y, camera.target.z) < camera.target.y) ignoreSteepSlopes = false;
}

void ClearRequests() {
  camera.mode = kCameraChase;
  // lastItem is copied before item is cleared.
  camera.lastItem = camera.item;
  camera.targetElevation = 0;
  camera.targetAngle = 0;
  camera.targetDistance = kCameraDistance;
  camera.number = kNone;
  camera.item = nullptr;
  camera.flags = 0;
  ignoreSteepSlopes = false;
}

}  // namespace

void CinematicFramePoints(const CinematicFrame& frame, const CinematicOrigin& origin, RoomPoint* target,
                          RoomPoint* position) {
  // Each offset is turned by the origin's yaw about the origin; y is not turned.
  const int32_t c = FixedCos(origin.yRot);
  const int32_t s = FixedSin(origin.yRot);
  auto place = [&](int32_t x, int32_t y, int32_t z, RoomPoint* out) {
    out->x = origin.x + ((x * c + z * s) >> 14);
    out->y = origin.y + y;
    out->z = origin.z + ((z * c - x * s) >> 14);
  };
  place(frame.targetX, frame.targetY, frame.targetZ, target);
  place(frame.cameraX, frame.cameraY, frame.cameraZ, position);
}

void ResetCamera() {
  if (PlayerItem != nullptr) {
    const Vec3& at = PlayerItem->pose.pos;
    // The target is 1024 units above the player's position, since y grows downwards.
    camera.target = {at.x, at.y - 1024, at.z, PlayerItem->room};
    camera.shift = at.y - 1024;
  }
  camera.pos = camera.target;
  // This keeps the position and the target from being the same point.
  camera.pos.z -= 100;
  camera.item = nullptr;
  camera.flags = 0;
  camera.bounce = 0;
  // An earlier play may have ended under a fixed camera: its item-target
  // jump and the angles a held camera kept must not move this play's first
  // view (nor, through the camera, the creatures that see from it).
  camera.itemTargetLast = 0;
  camera.targetAngle = 0;
  camera.targetElevation = 0;
  camera.frameCount = 1;
  camera.targetDistance = kCameraDistance;
  camera.number = kNone;
  camera.mode = kCameraChase;
  // One update runs at once, so the view is set before the first tick.
  UpdateCamera();
}

void UpdateCamera() {
  if (!ValidRoom(camera.pos.room)) camera.pos.room = camera.target.room;
  UpdateUnderwater();
  // The cinematic path needs no subject and does not clear the requests.
  if (camera.mode == kCameraCinematic) {
    UpdateCinematicCamera();
    return;
  }
  const bool fixedMode = camera.mode == kCameraFixed || camera.mode == kCameraFixedHeld;
  // An item becomes the subject only in a fixed mode; otherwise the player is followed.
  const bool itemTarget = camera.item != nullptr && fixedMode;
  const GameItem* subject = itemTarget ? camera.item : PlayerItem;
  // With no valid subject or room, the camera does not move this tick and the requests are
  // dropped.
  if (subject == nullptr || !ValidRoom(subject->room) || !ValidRoom(camera.pos.room)) {
    ClearRequests();
    return;
  }
  if (camera.flags != kCameraExactHeights) ignoreSteepSlopes = true;

  const int16_t* box = FrameBox(*subject);
  // The player's height is three quarters of the way up the frame. With box[2] = -762 and box[3] =
  // 0, y is 572 above the feet.
  const int32_t y = itemTarget ? subject->pose.pos.y + (box[2] + box[3]) / 2
                               : subject->pose.pos.y + box[3] + ((box[2] - box[3]) * 3 >> 2);

  if (camera.item != nullptr && !itemTarget) LookAtItem(*subject, *camera.item, y);

  if (camera.mode == kCameraLook || camera.mode == kCameraCombat) {
    camera.target.room = subject->room;
    if (camera.itemTargetLast) {
      camera.target.y = y - kLookTargetOffset;
      camera.speed = 1;
    } else {
      // The height eases a quarter of the way each tick, and speed later divides the camera's
      // move: 4 in look mode, 8 in combat mode.
      camera.target.y += (y - kLookTargetOffset - camera.target.y) >> 2;
      camera.speed = camera.mode == kCameraLook ? 4 : 8;
    }
    camera.itemTargetLast = 0;
    if (camera.mode == kCameraLook) {
      UpdateLookCamera(*subject);
    } else {
      UpdateCombatCamera(*subject);
    }
  } else {
    FollowSubject(*subject, box, y, itemTarget);
    // The kCameraChaseItem flag makes a fixed mode chase its item.
    if (camera.mode == kCameraChase || camera.flags == kCameraChaseItem) {
      UpdateChaseCamera(*subject);
    } else {
      UpdateFixedCamera();
    }
  }

  // FollowSubject compares against this value next tick to decide whether to snap.
  camera.itemTargetLast = itemTarget;
  camera.last = camera.number;
  // A held camera whose timer has not reached -1 keeps its mode, number and item for the next
  // tick.
  if (camera.mode == kCameraFixedHeld && camera.timer != -1) {
    ignoreSteepSlopes = false;
    return;
  }
  ClearRequests();
}

}  // namespace skel
