// Skeletal items: the key-frame pair around the item's frame, culling by the
// frame's box, lighting, then the mesh tree walked bone by bone (pop, push,
// offset, key-frame rotation, extra head and neck turns), each shown mesh
// drawn, blended between the key frames when the item is between them. Also
// the variants the object table names for doors, blocks, the skateboarder
// and the player's double.
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/model_walk.h"

namespace skel {

namespace {

// The extra-rotation list of creatures; none reads as zeros.
struct ExtraAngles {
  const int16_t* next;
  int32_t Take() { return next ? *next++ : 0; }
};

// Mesh 0 and the bone tree of an object, on the walk's stacks.
void DrawSkeleton(const ObjectClass& object, const GameItem& item, ModelWalk& walk) {
  BeginWalk(walk);
  const int16_t* f = walk.frame0;
  const int16_t* g = walk.frame1 ? walk.frame1 : f;
  TranslateLocal(f[6], f[7], f[8]);
  if (walk.frame1) TranslateMatrixLocal(*interpolationTop, g[6], g[7], g[8]);
  WalkRotateMesh(walk, 0);
  if (item.shownMeshes & 1) WalkDraw(walk, MeshPointer(object.firstMesh));
  ExtraAngles extra{static_cast<const int16_t*>(item.data)};
  for (int i = 1; i < object.meshCount; ++i) {
    const int32_t* bone = BoneFor(object.firstBone, i);
    if (!bone) break;
    WalkBone(walk, bone, i);
    if (bone[0] & kBoneRotateY) WalkRotateY(walk, extra.Take());
    if (bone[0] & kBoneRotateX) WalkRotateX(walk, extra.Take());
    if (bone[0] & kBoneRotateZ) WalkRotateZ(walk, extra.Take());
    if (i < 32 && (item.shownMeshes >> i) & 1) WalkDraw(walk, MeshPointer(object.firstMesh + i));
  }
}

}  // namespace

void DrawNothing(GameItem*) {}

void DrawModelKeyFrame(int16_t type, const int16_t* frame) {
  if (type < 0 || type >= kObjectTypeCount || !frame || objects[type].meshCount <= 0) return;
  GameItem shown;
  shown.shownMeshes = ~0u;
  ModelWalk walk;
  walk.frame0 = frame;
  walk.clip = 1;
  const Matrix3x4* entry = matrixStack.top;
  DrawSkeleton(objects[type], shown, walk);
  while (matrixStack.top > entry) PopMatrix();
}

void DrawAnimatedModel(GameItem* item) {
  if (item->objectType < 0 || item->objectType >= kObjectTypeCount) return;
  const ObjectClass& object = objects[item->objectType];
  if (object.meshCount <= 0 || !anims) return;
  int16_t* frames[2] = {nullptr, nullptr};
  int32_t rate = 1;
  const int32_t fraction = GetKeyFrames(item, &frames[0], &frames[1], &rate);
  if (!frames[0]) return;
  if (object.shadow != 0) DrawShadow(object.shadow, frames[0], item);
  const Matrix3x4* entry = matrixStack.top;
  PushMatrix();
  TranslateWorld(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  ModelWalk walk;
  walk.clip = GetBoundsVisibility(frames[0]);
  if (walk.clip != 0) {
    CalculateItemLight(item, frames[0]);
    walk.frame0 = frames[0];
    if (fraction != 0) {
      walk.frame1 = frames[1];
      interpolationFraction = fraction;
      interpolationRate = rate;
    }
    DrawSkeleton(object, *item, walk);
  }
  // Pops left open by the bone flags are closed here.
  while (matrixStack.top > entry) PopMatrix();
}

void DrawAnimatedModelUnclipped(GameItem* item) {
  ViewWindow& w = viewWindow;
  const int32_t left = w.clipLeft, top = w.clipTop, right = w.clipRight, bottom = w.clipBottom;
  w.clipLeft = 0;
  w.clipTop = 0;
  w.clipRight = w.xMax;
  w.clipBottom = w.yMax;
  DrawAnimatedModel(item);
  w.clipLeft = left;
  w.clipTop = top;
  w.clipRight = right;
  w.clipBottom = bottom;
}

void DrawPushableBlock(GameItem* item) {
  if (GetItemStatus(*item) == kStatusActive) {
    DrawAnimatedModelUnclipped(item);
  } else {
    DrawAnimatedModel(item);
  }
}

void DrawSkateboarder(GameItem* item) {
  DrawAnimatedModel(item);
  const int16_t anim = item->anim, frame = item->frame, type = item->objectType;
  item->anim = static_cast<int16_t>(objects[Skateboard].firstAnim + (anim - objects[Skateboarder].firstAnim));
  item->objectType = Skateboard;
  if (item->anim >= 0 && item->anim < animCount) DrawAnimatedModel(item);
  item->objectType = type;
  item->anim = anim;
  item->frame = frame;
}

void DrawPlayerDouble(GameItem* item) {
  const int16_t* saved[kPlayerMeshes];
  for (int i = 0; i < kPlayerMeshes; ++i) {
    saved[i] = playerDraw.meshes[i];
    playerDraw.meshes[i] = MeshPointer(objects[PlayerDouble].firstMesh + i);
  }
  DrawPlayer(item);
  for (int i = 0; i < kPlayerMeshes; ++i) playerDraw.meshes[i] = saved[i];
}

}  // namespace skel
