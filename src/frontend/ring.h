// The inventory ring: its state and motions, the modal frame loop that is the
// in-game menu, the title menu and the death screen, and what it leaves for
// the caller (the chosen object, the passport's page and slot).
#pragma once

#include <cstdint>

#include "core/types.h"
#include "frontend/inventory.h"

namespace skel {

enum RingMode : int32_t {
  kRingGame = 0,
  kRingTitle = 1,
  kRingUseKey = 2,
  kRingSave = 3,
  kRingLoad = 4,
  kRingDeath = 5,
};
constexpr int16_t kPassportObject = 71;
constexpr int16_t kTrainingPhotoObject = 73;

enum RingStatus : int32_t {
  kRingOpening = 0, kRingOpen = 1, kRingMoving = 2, kRingMainToOptions = 3,
  kRingMainToItems = 4, kRingItemsToMain = 5, kRingOptionsToMain = 6, kRingSelecting = 7,
  kRingSelected = 8, kRingDeselecting = 9, kRingDeselect = 10, kRingClosingObject = 11,
  kRingExit = 12, kRingDone = 13,
};
enum RingType : int32_t { kMainRingType = 0, kOptionsRingType = 1, kItemsRingType = 2 };

constexpr int32_t kRingRadius = 688;
constexpr int32_t kRingCameraStartY = -1536;
constexpr int32_t kRingCameraY = -256;
constexpr int32_t kRingCameraZ = 896;
constexpr int32_t kRingTitlePitch = 1024;
constexpr int32_t kRingTurn = -0x8000;  // every motion turns half a turn
constexpr int32_t kRingFacing = 0xC000;  // ring rotation that brings object 0 to the front
constexpr int32_t kRingRotateTicks = 24;
constexpr int32_t kRingOpenTicks = 32;
constexpr int32_t kRingSwapTicks = 24;
constexpr int32_t kRingSelectTicks = 16;
constexpr int32_t kRingIdleFrames = 900;

struct RingMotion {
  int32_t count = 0;
  int32_t status = 0;
  int32_t statusTarget = 0;
  int32_t radiusTarget = 0, radiusRate = 0;
  int32_t cameraYTarget = 0, cameraYRate = 0;
  int32_t pitchTarget = 0, pitchRate = 0;
  int32_t rotateTarget = 0, rotateRate = 0;
  int32_t tiltTarget = 0, tiltRate = 0;
  int32_t xRotTarget = 0, xRotRate = 0;
  int32_t yTransTarget = 0, yTransRate = 0;
  int32_t zTransTarget = 0, zTransRate = 0;
};

struct RingState {
  InventoryList* list = nullptr;
  int32_t type = kMainRingType;
  int32_t count = 0;
  int32_t current = 0;
  int32_t targetObject = 0;
  int32_t angleStep = 0;  // 65536 / count
  bool rotating = false;
  int32_t rotateCount = 0;
  int32_t rotateRate = 0;
  int32_t radius = 0;
  int32_t cameraPitch = 0;
  Vec3 camera{0, kRingCameraStartY, kRingCameraZ};
  int32_t ringRotation = 0;  // taken modulo 65536 when drawn
  Vec3 light{-1536, 256, 1024};
  RingMotion motion;
};

extern RingState ring;
extern int32_t ringMode;
// The first frame's input of a key press (select, deselect, ...); pages clear it.
extern int32_t ringEdgeInput;
// Pages ask for a pause of this many ticks (the volume steps).
extern int32_t ringPauseTicks;
// Compass needle: angle and velocity of its spring towards north.
extern int32_t compassNeedle;
extern int32_t compassNeedleSpeed;

// Results for the caller: the object type chosen (-1 none), the passport's
// page (0 load, 1 save or new game, 2 exit) and slot.
extern int16_t inventoryChosen;
extern int32_t passportPage;
extern int32_t passportSlot;

// 0x100 when the idle timeout closed it, 1 for the passport or the photograph, else 0.
int32_t RunInventoryRing(int32_t mode);

// ---- The state machine's parts (ring_motion.cpp) -----------------------------------------
// Shows `list` (its first `count` objects) as ring `type`, starting at its current object.
void SetRingList(RingState& state, InventoryList* list, int32_t type, int32_t count);
// Ring rotation that brings the current object to the front.
int32_t RingFacing(const RingState& state);
// A motion of `ticks` from status `status` to `target`: every quantity aims at
// its present value until a setter below gives it another target.
void SetupMotion(RingState& state, int32_t status, int32_t target, int32_t ticks);
void MotionRadius(RingState& state, int32_t target);
void MotionCameraY(RingState& state, int32_t target);
void MotionPitch(RingState& state, int32_t target);
// The ring from `start` turning by `turn` over the motion.
void MotionRotation(RingState& state, int32_t start, int32_t turn);
// The ring the shorter way round to `target`.
void MotionRotationTo(RingState& state, int32_t target);
// The front object's tilt, x rotation, lift and distance to those of `object`
// at the front (`selected`) or back to 0.
void MotionFrontPose(RingState& state, const InventoryObject& object, bool selected);
// One tick of the motion and of the rotation between objects.
void RingTick(RingState& state);
// Starts turning to the next (+1) or previous (-1) object.
void RotateRing(RingState& state, int32_t direction);
// One tick of an object's frames towards its goal; false when it is there.
bool AnimateInventoryObject(InventoryObject& object);

// ---- Drawing and texts (ring_draw.cpp, ring_texts.cpp) ----------------------------------------
// Per tick: the spin of every object and the compass needle.
void SpinRingObjects(RingState& state, int32_t heldInput);
// Queues every object of the ring around the ring camera.
void DrawRingObjects(const RingState& state);
void ShowRingHeadline(const RingState& state);
void RemoveRingHeadline();
void ShowObjectTexts(const InventoryObject& object, int16_t quantity);
void RemoveObjectTexts();
// The label (removed by the passport pages).
void RemoveObjectLabel();

}  // namespace skel
