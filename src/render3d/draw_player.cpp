// The player's body: 15 meshes in a fixed tree (hips, two legs, torso turned
// by the torso angles, head turned by the head angles, two arms), the arms
// taking their rotations from the weapon's arm frames and, with the
// one-handed guns, aiming on their own; muzzle flashes at the hands; the
// hit reactions' frames.
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/model_walk.h"
#include "shell/random.h"

namespace skel {

// Shared by the player code, which writes it, and DrawBody, which reads it. DrawPlayerDouble swaps
// its meshes for one draw and then puts them back.
PlayerDrawState playerDraw;

namespace {

// Indexed by playerDraw.hitDirection; any direction of 4 or more uses the first entry.
constexpr int16_t kHitAnimations[4] = {125, 127, 126, 128};
// Gun statuses 2 through this value count as drawn; any other status leaves the arms on the body's
// frames.
constexpr int kGunReady = 4;

// Length of one key frame in 16-bit words: two per mesh plus the header. With 15 meshes that is 30
// + kKeyFrameHeader, so frame n starts n times this far from the first.
int32_t FrameWords(const GameItem& item) { return objects[item.objectType].meshCount * 2 + kKeyFrameHeader; }

// Mesh k after its parent: bone k - 1's offset, the frame's rotation k.
void Limb(const ModelWalk& walk, int32_t firstBone, int k, const int16_t* rotations) {
  if (const int32_t* bone = BoneFor(firstBone, k)) WalkTranslate(walk, bone[1], bone[2], bone[3]);
  // An arm frame, when given, supplies mesh k's rotation. Otherwise WalkRotateMesh uses the walk's
  // own key frames.
  if (rotations) {
    WalkRotatePacked(walk, PackedRotation(rotations, k));
  } else {
    WalkRotateMesh(walk, k);
  }
  WalkDraw(walk, playerDraw.meshes[k]);
}

const int16_t* ArmFrame(const ArmDrawState& arm, const GameItem& item) {
  // With no arm animation, callers fall back to the body's frames: AimedArm uses walk.frame0 and
  // Limb uses the walk's rotation.
  if (!arm.frameBase) return nullptr;
  return arm.frameBase + arm.frameNumber * FrameWords(item);
}

void DrawMuzzleFlash(int16_t gunType, int clip) {
  int32_t shade = 5120, offset = 155;
  if (gunType == 2) {
    shade = 4096;
  } else if (gunType == 3) {
    shade = 2560;
    offset = 180;
  }
  // Works on the top matrix in place, so the caller must leave the hand's matrix on top and pop it
  // afterwards.
  TranslateLocal(0, offset, 55);
  // A random roll each time the flash is drawn, so it never looks the same two frames running.
  RotateYXZ(0, -16380, static_cast<int16_t>(EffectRandom() * 2));
  LightStaticMesh(shade);
  DrawMesh(MeshPointer(objects[GunFlash].firstMesh), clip);
}

// A one-handed gun's arm: from the shoulder, turned by the aim on the item's
// own orientation (without hips and torso), then the arm frame's rotations.
void AimedArm(const ModelWalk& walk, int32_t firstBone, const ArmDrawState& arm, int first,
              const GameItem& item) {
  WalkPush(walk);
  if (const int32_t* bone = BoneFor(firstBone, first)) WalkTranslate(walk, bone[1], bone[2], bone[3]);
  if (walk.frame1) {
    BlendArmMatrix();
  } else {
    // With DrawBody's two pushes and WalkPush above, two entries below the top is the item's
    // position and pose matrix. Copying only its 3x3 part keeps the shoulder translation but drops
    // the hip and torso turns.
    int32_t* m = matrixStack.top->m;
    const int32_t* below = (matrixStack.top - 2)->m;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) m[r * 4 + c] = below[r * 4 + c];
  }
  RotateYXZ(arm.rotY, arm.rotX, arm.rotZ);
  // Once aimed, the arm is one key frame: the main stack alone draws it.
  ModelWalk armWalk;
  armWalk.clip = walk.clip;
  // With no arm frame, the shoulder takes the body's rotation for that mesh.
  armWalk.frame0 = ArmFrame(arm, item) ? ArmFrame(arm, item) : walk.frame0;
  armWalk.base = matrixStack.top;
  // The shoulder rotation is applied directly to the main stack, after the aim angles.
  RotatePackedAngles(PackedRotation(armWalk.frame0, first));
  DrawMesh(playerDraw.meshes[first], walk.clip);
  // The forearm and hand have no rotation frame, so they rotate from armWalk's single frame. The
  // hand's matrix is left on top for the caller.
  Limb(armWalk, firstBone, first + 1, nullptr);
  Limb(armWalk, firstBone, first + 2, nullptr);
}

void DrawBody(GameItem* item, const int16_t* frame0, const int16_t* frame1, const int16_t* box) {
  const ObjectClass& object = objects[item->objectType];
  const Matrix3x4* entry = matrixStack.top;
  // The shadow is queued before the visibility test, so it is drawn even when the body is culled.
  DrawShadow(object.shadow, box, item);
  PushMatrix();
  TranslateWorld(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  ModelWalk walk;
  walk.clip = GetBoundsVisibility(frame0);
  // Only the first push is open at this point.
  if (walk.clip == 0) {
    PopMatrix();
    return;
  }
  // The second push keeps the item-pose matrix one level down, which AimedArm reads.
  PushMatrix();
  CalculateItemLight(item, frame0);
  walk.frame0 = frame0;
  walk.frame1 = frame1;
  BeginWalk(walk);
  const int32_t bones = object.firstBone;
  TranslateLocal(frame0[6], frame0[7], frame0[8]);
  if (frame1) TranslateMatrixLocal(*interpolationTop, frame1[6], frame1[7], frame1[8]);
  WalkRotateMesh(walk, 0);
  WalkDraw(walk, playerDraw.meshes[0]);
  // leg takes the values 1 and 4: meshes 1 to 3, then 4 to 6. Each chain is pushed and popped so
  // the second leg starts again from the hips.
  for (int leg = 1; leg <= 4; leg += 3) {
    WalkPush(walk);
    for (int k = leg; k < leg + 3; ++k) Limb(walk, bones, k, nullptr);
    WalkPop(walk);
  }
  // Torso and head, each turned by the player's own angles.
  if (const int32_t* bone = BoneFor(bones, 7)) WalkTranslate(walk, bone[1], bone[2], bone[3]);
  WalkRotateMesh(walk, 7);
  WalkRotateYXZ(walk, playerDraw.torsoRot[0], playerDraw.torsoRot[1], playerDraw.torsoRot[2]);
  WalkDraw(walk, playerDraw.meshes[7]);
  // The head is pushed and popped so that both arms start from the torso.
  WalkPush(walk);
  if (const int32_t* bone = BoneFor(bones, 14)) WalkTranslate(walk, bone[1], bone[2], bone[3]);
  WalkRotateMesh(walk, 14);
  WalkRotateYXZ(walk, playerDraw.headRot[0], playerDraw.headRot[1], playerDraw.headRot[2]);
  WalkDraw(walk, playerDraw.meshes[14]);
  WalkPop(walk);

  const int16_t status = playerDraw.gunStatus;
  // For example, gunType 2 with gunStatus 3 gives mode 2. With gunStatus 1, mode is 0 whatever the
  // gun.
  const int mode = (status >= 2 && status <= kGunReady) ? playerDraw.gunType : 0;
  if (mode >= 1 && mode <= 3) {
    AimedArm(walk, bones, playerDraw.rightArm, 8, *item);
    // The right hand is saved before its pop, because the left arm reuses the same stack slot.
    Matrix3x4 rightHand = *matrixStack.top;
    WalkPop(walk);
    AimedArm(walk, bones, playerDraw.leftArm, 11, *item);
    if (playerDraw.leftArm.flashTimer) DrawMuzzleFlash(playerDraw.gunType, walk.clip);
    if (playerDraw.rightArm.flashTimer) {
      *matrixStack.top = rightHand;
      DrawMuzzleFlash(playerDraw.gunType, walk.clip);
    }
    WalkPop(walk);
  } else {
    // Mode 4 drives both arms from the weapon's arm frames. Any other mode uses the body's frames.
    const int16_t* right = mode == 4 ? ArmFrame(playerDraw.rightArm, *item) : nullptr;
    const int16_t* left = mode == 4 ? ArmFrame(playerDraw.leftArm, *item) : nullptr;
    WalkPush(walk);
    for (int k = 8; k <= 10; ++k) Limb(walk, bones, k, right);
    WalkPop(walk);
    WalkPush(walk);
    for (int k = 11; k <= 13; ++k) Limb(walk, bones, k, left);
    WalkPop(walk);
  }
  while (matrixStack.top > entry) PopMatrix();
}

}  // namespace

void ResetPlayerDraw(GameItem* item) {
  playerDraw = PlayerDrawState{};
  // The item may be null, in which case no player is drawn.
  playerDraw.item = item;
  for (int i = 0; i < kPlayerMeshes; ++i) playerDraw.meshes[i] = MeshPointer(objects[Player].firstMesh + i);
}

void DrawPlayer(GameItem* item) {
  if (item->objectType < 0 || item->objectType >= kObjectTypeCount) return;
  // DrawBody indexes meshes 0 to 14 without checking.
  if (objects[item->objectType].meshCount < kPlayerMeshes || !anims) return;
  ViewWindow& w = viewWindow;
  // The player is drawn against the whole window, and the current clip rectangle is restored
  // afterwards.
  const int32_t left = w.clipLeft, top = w.clipTop, right = w.clipRight, bottom = w.clipBottom;
  w.clipLeft = 0;
  w.clipTop = 0;
  w.clipRight = w.xMax;
  w.clipBottom = w.yMax;

  int16_t* frames[2] = {nullptr, nullptr};
  int32_t rate = 1;
  const int32_t fraction = GetKeyFrames(item, &frames[0], &frames[1], &rate);
  // A hit reaction overrides the animation and is never interpolated.
  if (playerDraw.hitDirection < 0 && fraction != 0) {
    interpolationFraction = fraction;
    interpolationRate = rate;
    DrawBody(item, frames[0], frames[1], GetInterpolatedBounds(item));
  } else if (playerDraw.hitDirection < 0) {
    DrawBody(item, frames[0], nullptr, frames[0]);
  } else {
    const int dir = playerDraw.hitDirection;
    const int16_t hitAnim = dir < 4 ? kHitAnimations[dir] : kHitAnimations[0];
    // A missing animation or frame table leaves the player undrawn for this frame.
    if (hitAnim < animCount && anims[hitAnim].frames) {
      const int16_t* frame = anims[hitAnim].frames + playerDraw.hitFrame * FrameWords(*item);
      DrawBody(item, frame, nullptr, frame);
    }
  }
  w.clipLeft = left;
  w.clipTop = top;
  w.clipRight = right;
  w.clipBottom = bottom;
}

}  // namespace skel
