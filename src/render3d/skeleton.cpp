// Skeleton queries for the game logic: the bounding sphere of every mesh of
// an item at its nearest key frame, and the world position of a point fixed
// to one of its meshes. They walk the same bone tree as the drawing.
#include "items/anim.h"
#include "items/objects.h"
#include "render3d/draw_objects.h"
#include "render3d/model_walk.h"

namespace skel {

namespace {

// Identity rotation, zero translation, on a fresh stack entry.
void PushZeroIdentity() {
  PushIdentity();
  int32_t* m = matrixStack.top->m;
  m[3] = m[7] = m[11] = 0;
}

Vec3 TopTranslation() {
  const int32_t* m = matrixStack.top->m;
  return {m[3] >> 14, m[7] >> 14, m[11] >> 14};
}

// The bone steps of mesh i (pop, push, offset, key-frame rotation, extra turns).
void BoneStep(const ModelWalk& walk, const int32_t* bone, int i, const int16_t*& extra) {
  WalkBone(walk, bone, i);
  auto take = [&extra]() -> int32_t { return extra ? *extra++ : 0; };
  if (bone[0] & kBoneRotateY) RotateY(take());
  if (bone[0] & kBoneRotateX) RotateX(take());
  if (bone[0] & kBoneRotateZ) RotateZ(take());
}

}  // namespace

int CollectBodySpheres(const GameItem* item, BodySphere* spheres, int worldSpace) {
  const ObjectClass& object = objects[item->objectType];
  const int16_t* frame = anims ? GetNearestKeyFrame(item) : nullptr;
  if (object.meshCount <= 0 || !frame) return 0;
  const Matrix3x4* entry = matrixStack.top;
  Vec3 base{};
  if (worldSpace) {
    PushZeroIdentity();
    base = item->pose.pos;
  } else {
    PushMatrix();
    TranslateWorld(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  }
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  ModelWalk walk;
  walk.frame0 = frame;
  BeginWalk(walk);
  TranslateLocal(frame[6], frame[7], frame[8]);
  RotatePackedAngles(PackedRotation(frame, 0));
  const int16_t* extra = static_cast<const int16_t*>(item->data);
  const int count = object.meshCount < kMaxBodySpheres ? object.meshCount : kMaxBodySpheres;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      const int32_t* bone = BoneFor(object.firstBone, i);
      if (!bone) break;
      BoneStep(walk, bone, i, extra);
    }
    const int16_t* mesh = MeshPointer(object.firstMesh + i);
    PushMatrix();
    if (mesh) TranslateLocal(mesh[0], mesh[1], mesh[2]);
    const Vec3 centre = TopTranslation();
    spheres[i] = {base.x + centre.x, base.y + centre.y, base.z + centre.z, mesh ? mesh[3] : 0};
    PopMatrix();
  }
  while (matrixStack.top > entry) PopMatrix();
  return count;
}

void JointWorldPosition(const GameItem* item, Vec3* vec, int joint) {
  const ObjectClass& object = objects[item->objectType];
  const int16_t* frame = anims ? GetNearestKeyFrame(item) : nullptr;
  if (!frame) {
    *vec = item->pose.pos;
    return;
  }
  const Matrix3x4* entry = matrixStack.top;
  PushZeroIdentity();
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  ModelWalk walk;
  walk.frame0 = frame;
  BeginWalk(walk);
  TranslateLocal(frame[6], frame[7], frame[8]);
  RotatePackedAngles(PackedRotation(frame, 0));
  const int16_t* extra = static_cast<const int16_t*>(item->data);
  for (int i = 1; i <= joint && i < object.meshCount; ++i) {
    const int32_t* bone = BoneFor(object.firstBone, i);
    if (!bone) break;
    BoneStep(walk, bone, i, extra);
  }
  TranslateLocal(vec->x, vec->y, vec->z);
  const Vec3 offset = TopTranslation();
  *vec = {item->pose.pos.x + offset.x, item->pose.pos.y + offset.y, item->pose.pos.z + offset.z};
  while (matrixStack.top > entry) PopMatrix();
}

}  // namespace skel
