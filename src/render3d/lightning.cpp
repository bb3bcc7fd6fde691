// The lightning emitter: its own mesh and, while a strike is shown, a bolt of
// eight jittering segments from the emitter to the target with two branches,
// each segment a screen-space ribbon in the bolt colour with a centre line.
#include <algorithm>

#include "items/anim.h"
#include "items/objects.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/sprites.h"
#include "shell/random.h"

namespace skel {

int32_t boltColour = 0;
int32_t boltCentreColour = 0;

void SetBoltColours() {
  boltColour = FindNearestColour(0, 0, 255);
  boltCentreColour = FindNearestColour(255, 255, 255);
}

namespace {

constexpr int kBoltSegments = 8;
constexpr int32_t kOffScreen = 16000;

Vec3 TopTranslation() {
  const int32_t* m = matrixStack.top->m;
  return {m[3], m[7], m[11]};
}

// The view-space point of a world position, on a freshly pushed matrix.
Vec3 ViewPoint(const Vec3& world) {
  PushMatrix();
  TranslateWorld(world.x, world.y, world.z);
  const Vec3 point = TopTranslation();
  PopMatrix();
  return point;
}

int32_t Jitter() { return EffectRandom() * 32 - 524288; }

// n segments from start to end; x and z displacements add up along the bolt,
// each y displacement moves only its own joint and the last joint has none.
void DrawBolt(const Vec3& start, const Vec3& end, int n, Vec3* jitter, Vec3* points, int32_t width) {
  const Vec3 step{(end.x - start.x) / n, (end.y - start.y) / n, (end.z - start.z) / n};
  int32_t cx = start.x, cz = start.z, line = start.y;
  for (int i = 0; i < n; ++i) {
    jitter[i].x += Jitter();
    jitter[i].y += Jitter();
    jitter[i].z += Jitter();
    if (i == n - 1) jitter[i].y = 0;
    const Vec3 e{cx + step.x + jitter[i].x, line + step.y + jitter[i].y, cz + step.z + jitter[i].z};
    const int32_t sy = i == 0 ? line : line + jitter[i - 1].y;
    DrawBoltSegment(cx, sy, cz, e.x, e.y, e.z, width);
    if (points) points[i] = e;
    cx = e.x;
    cz = e.z;
    line += step.y;
  }
}

}  // namespace

void DrawLightning(GameItem* item) {
  const ObjectClass& object = objects[item->objectType];
  if (!anims) return;
  int16_t* frames[2] = {nullptr, nullptr};
  int32_t rate = 1;
  GetKeyFrames(item, &frames[0], &frames[1], &rate);
  if (!frames[0]) return;
  PushMatrix();
  TranslateWorld(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  const int clip = GetBoundsVisibility(frames[0]);
  if (clip == 0) {
    PopMatrix();
    return;
  }
  CalculateItemLight(item, frames[0]);
  TranslateLocal(frames[0][6], frames[0][7], frames[0][8]);
  const Vec3 start = TopTranslation();
  DrawMesh(MeshPointer(object.firstMesh), clip);
  PopMatrix();

  auto* s = static_cast<LightningState*>(item->data);
  if (!s || !s->active) return;
  DrawBolt(start, ViewPoint(s->target), kBoltSegments, s->jitter, s->points, viewWindow.width / 6);
  for (int k = 0; k < 2; ++k) {
    const int j = std::clamp(s->branchStart[k], 0, kBoltSegments - 1);
    DrawBolt(s->points[j], ViewPoint(s->branchTarget[k]), kBoltSegments - j, s->branchJitter[k],
             nullptr, viewWindow.width / 16);
  }
}

void DrawBoltSegment(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                     int32_t width) {
  const ViewWindow& w = viewWindow;
  if (z1 < w.nearZ || z1 > w.farZ || z2 < w.nearZ || z2 > w.farZ) return;
  const int32_t d1 = std::max(1, z1 / w.focalLength), d2 = std::max(1, z2 / w.focalLength);
  const int32_t sx1 = x1 / d1 + w.centreX, sy1 = y1 / d1 + w.centreY;
  const int32_t sx2 = x2 / d2 + w.centreX, sy2 = y2 / d2 + w.centreY;
  const int32_t sw1 = static_cast<int32_t>(int64_t{width} * 16384 / d1);
  const int32_t sw2 = static_cast<int32_t>(int64_t{width} * 16384 / d2);
  if (boardFaces) {
    boardFaces->beam(sx1, sy1, z1, sw1, sx2, sy2, z2, sw2);
    return;
  }
  const int32_t minX = std::min(sx1, sx2), maxX = std::max(sx1, sx2);
  const int32_t minY = std::min(sy1, sy2), maxY = std::max(sy1, sy2);
  if (maxX < w.clipLeft || minX > w.clipRight || maxY < w.clipTop || minY > w.clipBottom) return;
  if (maxX >= kOffScreen || minX <= -kOffScreen || maxY >= kOffScreen || minY <= -kOffScreen) return;
  const int32_t key = std::max(z1, z2);
  ScreenPoint quad[4];
  if (sy1 < sy2) {
    quad[0] = {sx1, sy1, 0};
    quad[1] = {sx1 + sw1, sy1, 0};
    quad[2] = {sx2 + sw2, sy2, 0};
    quad[3] = {sx2, sy2, 0};
  } else {
    quad[0] = {sx2, sy2, 0};
    quad[1] = {sx2 + sw2, sy2, 0};
    quad[2] = {sx1 + sw1, sy1, 0};
    quad[3] = {sx1, sy1, 0};
  }
  InsertColourPolygon(quad, 4, boltColour, key);
  QueueLine(sx1 + sw1 / 2, sy1, sx2 + sw2 / 2, sy2, key - 2, boltCentreColour);
}

}  // namespace skel
