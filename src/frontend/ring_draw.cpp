// Drawing the ring: the camera looks at the ring's centre from beyond its
// front object; every object stands at its place on the ring, turned to face
// outwards and tilted, and is drawn through the model walk of the object
// drawing with its frame and shown meshes. Also the per-tick spin of the
// objects and the compass needle's spring towards north.
#include "frontend/ring.h"
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "math/view.h"
#include "player/player.h"
#include "render3d/draw_objects.h"
#include "render3d/model_walk.h"
#include "shell/input.h"

namespace skel {

int32_t compassNeedle = 0;
int32_t compassNeedleSpeed = 0;

namespace {

constexpr int32_t kRingTargetY = -96;
constexpr int32_t kFrontLight = 4096;
constexpr int32_t kRingLight = 5120;
constexpr int16_t kSpin = 256;
constexpr int16_t kUnwindFront = 512;
constexpr int16_t kTurnToFront = 1024;
constexpr int kNeedleMesh = 3;

// Turns `angle` towards 0 by at most `step`.
int16_t Unwind(int16_t angle, int16_t step) {
  if (angle > 0) return static_cast<int16_t>(angle > step ? angle - step : 0);
  if (angle < 0) return static_cast<int16_t>(angle < -step ? angle + step : 0);
  return 0;
}

// The key frame `frame` of a model, or null when the level does not hold it:
// the frames run on from the model's first animation.
const int16_t* RingKeyFrame(int16_t type, int32_t frame) {
  if (type < 0 || type >= kObjectTypeCount) return nullptr;
  const ObjectClass& object = objects[type];
  if (!(object.flags & kObjectLoaded) || object.meshCount <= 0 || !object.modelFrames) return nullptr;
  int32_t available = 1;
  if (anims && object.firstAnim >= 0 && object.firstAnim < animCount) {
    const AnimData& anim = anims[object.firstAnim];
    if (anim.frames == object.modelFrames) available = anim.lastFrame - anim.firstFrame + 1;
  }
  if (frame < 0 || frame >= available) frame = 0;
  return object.modelFrames + frame * (kKeyFrameHeader + 2 * object.meshCount);
}

void DrawRingModel(const InventoryObject& item) {
  const int16_t* frame = RingKeyFrame(item.objectType, item.frame);
  if (!frame) return;
  const ObjectClass& object = objects[item.objectType];
  ModelWalk walk;
  walk.frame0 = frame;
  walk.clip = 1;
  BeginWalk(walk);
  WalkTranslate(walk, frame[6], frame[7], frame[8]);
  WalkRotateMesh(walk, 0);
  if (item.meshBits & 1) WalkDraw(walk, MeshPointer(object.firstMesh));
  for (int i = 1; i < object.meshCount && i < 32; ++i) {
    const int32_t* bone = BoneFor(object.firstBone, i);
    if (!bone) break;
    WalkBone(walk, bone, i);
    if (item.objectType == kInvCompass && i == kNeedleMesh) WalkRotateY(walk, compassNeedle);
    if ((item.meshBits >> i) & 1) WalkDraw(walk, MeshPointer(object.firstMesh + i));
  }
}

}  // namespace

void SpinRingObjects(RingState& state, int32_t heldInput) {
  if (!state.list) return;
  const int32_t status = state.motion.status;
  for (int i = 0; i < state.count; ++i) {
    InventoryObject& o = *state.list->objects[i];
    if (i != state.current) {
      o.yRot = Unwind(o.yRot, kSpin);
      continue;
    }
    if (state.rotating) {
      o.yRot = Unwind(o.yRot, kUnwindFront);
    } else if (status == kRingSelecting || status == kRingSelected) {
      const int16_t goal = static_cast<int16_t>(o.yRotSelected & ~(kTurnToFront - 1));
      const int16_t gap = static_cast<int16_t>(goal - o.yRot);
      if (gap > 0) o.yRot = static_cast<int16_t>(o.yRot + (gap > kTurnToFront ? kTurnToFront : gap));
      if (gap < 0) o.yRot = static_cast<int16_t>(o.yRot - (gap < -kTurnToFront ? kTurnToFront : -gap));
    } else if (status == kRingOpen &&
               (state.count == 1 || !(heldInput & (InputLeft | InputRight)))) {
      o.yRot = static_cast<int16_t>(o.yRot + kSpin);
    }
  }
  // The needle swings towards north as the player faces.
  const InventoryObject* compass = FindInventoryObject(kInvCompass);
  const int32_t facing = PlayerItem ? PlayerItem->pose.yRot : 0;
  const int32_t target = -(compass ? compass->yRot : 0) - facing;
  const int32_t gap = static_cast<int16_t>(target - compassNeedle);
  compassNeedleSpeed = gap / 50 + compassNeedleSpeed * 19 / 20;
  compassNeedle = static_cast<int16_t>(compassNeedle + compassNeedleSpeed);
}

void DrawRingObjects(const RingState& state) {
  // The last frame's room drawing may have narrowed the clip rectangle.
  ViewWindow& w = viewWindow;
  w.clipLeft = 0;
  w.clipTop = 0;
  w.clipRight = w.xMax;
  w.clipBottom = w.yMax;
  Angle angles[2];
  const int32_t cameraZ = kRingCameraZ + state.radius;
  GetVectorAngles(-state.camera.x, kRingTargetY - state.camera.y, -cameraZ, angles);
  Pose view;
  view.pos = {state.camera.x, state.camera.y, cameraZ};
  view.xRot = static_cast<Angle>(angles[1] + state.cameraPitch);
  view.yRot = angles[0];
  BuildViewMatrix(view);
  if (!state.list) return;
  lightDivisor = 0;
  for (int i = 0; i < state.count; ++i) {
    const InventoryObject& o = *state.list->objects[i];
    const bool front = i == state.current && !state.rotating && state.motion.status == kRingOpen;
    ambientShade = front ? kFrontLight : kRingLight;
    PushMatrix();
    TranslateWorld(0, 0, 0);  // the ring's centre is the world origin
    RotateY(state.ringRotation + i * state.angleStep);
    TranslateLocal(state.radius, 0, 0);
    RotateY(0x4000);
    RotateX(o.tilt);
    TranslateLocal(0, o.yTrans, o.zTrans);
    RotateYXZ(o.yRot, o.xRot, 0);
    DrawRingModel(o);
    PopMatrix();
  }
}

}  // namespace skel
