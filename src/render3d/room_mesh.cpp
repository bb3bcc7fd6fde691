// Drawing one room: its geometry (vertices transformed once and shared by all
// its faces, darkened with distance, wobbled and shimmered for the underwater
// view), then the items, static meshes and effects standing in it, all
// clipped to the screen rectangle the room is seen through.
#include <algorithm>

#include "items/objects.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "items/effects.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"

namespace skel {

namespace {

constexpr int32_t kFarDistance = 20480;

// Transforms the room's vertices into VertexBuffer.
void TransformRoomVertices(const int16_t* v, int count) {
  const ViewWindow& w = viewWindow;
  for (int k = 0; k < count; ++k, v += 4) {
    ProjectedVertex& out = VertexBuffer[k];
    const int32_t stored = v[3];
    int32_t shade = stored;
    TransformToView(v[0], v[1], v[2], out);
    if (out.viewZ < w.nearZ) {
      out.clip = kClipBehind;
    } else {
      uint16_t clip = 0;
      const int32_t distance = out.viewZ >> 14;
      if (distance > kFarDistance) {
        clip = kClipFar;
        shade = kMaxShade;
      } else if (distance > kDepthCueStart) {
        shade = stored + (distance - kDepthCueStart);
        // Under the shimmer the cap comes after the shimmer is added.
        if (!waterShadeFlag) shade = std::min(shade, kMaxShade);
      }
      ProjectToScreen(out);
      if (wibbleFlag) {
        out.screenX += wibbleOffset[(out.screenY + wibblePhase) & 31];
        out.screenY += wibbleOffset[(out.screenX + wibblePhase) & 31];
      }
      out.clip = static_cast<uint16_t>(clip | ClipToWindow(out));
    }
    if (waterShadeFlag) {
      shade += shimmerShade[(shimmerPhase[(count - k) & 31] + wibblePhase) & 31];
      shade = std::clamp(shade, 0, kMaxShade);
    }
    out.shade = static_cast<int16_t>(shade);
  }
}

void DrawStaticMeshes(const RoomData& room) {
  for (int i = 0; i < room.staticCount; ++i) {
    const RoomStaticMesh& instance = room.statics[i];
    if (instance.staticType < 0 || instance.staticType >= kStaticTypeCount) continue;
    const StaticInfo& info = staticInfos[instance.staticType];
    if (!(info.flags & kStaticDrawn)) continue;
    PushMatrix();
    TranslateWorld(instance.x, instance.y, instance.z);
    RotateY(instance.yRot);
    const int visible = GetBoundsVisibility(info.visibility);
    if (visible != 0) {
      LightStaticMesh(instance.shade);
      DrawMesh(MeshPointer(info.meshNumber), visible);
    }
    PopMatrix();
  }
}

}  // namespace

void DrawRoomMesh(const int16_t* mesh, int32_t words) {
  if (!mesh || words < 1) return;
  const int16_t* end = mesh + words;
  // The rectangle names its last column and row; the fills stop short of the
  // right and bottom bounds, so the bounds lie one pixel beyond them.
  polyClip = {static_cast<float>(viewWindow.clipLeft), static_cast<float>(viewWindow.clipRight + 1),
              static_cast<float>(viewWindow.clipTop), static_cast<float>(viewWindow.clipBottom + 1)};
  const int vertexCount = mesh[0];
  // A room the vertex buffer cannot hold, or whose lists run past its words,
  // is not drawn rather than read or written out of bounds.
  if (vertexCount < 0 || vertexCount > kVertexBufferSize || 1 + 4 * vertexCount >= words) return;
  TransformRoomVertices(mesh + 1, vertexCount);
  const int16_t* p = mesh + 1 + 4 * vertexCount;
  const int quadCount = *p++;
  if (quadCount < 0 || p + 5 * quadCount >= end) return;
  p = InsertRoomQuads(p, quadCount);
  const int triangleCount = *p++;
  if (triangleCount < 0 || p + 4 * triangleCount >= end) return;
  p = InsertRoomTriangles(p, triangleCount);
  const int spriteCount = *p++;
  if (spriteCount < 0 || p + 2 * spriteCount > end) return;
  InsertRoomSprites(p, spriteCount);
}

void EmitRoom(int16_t roomNumber) {
  RoomData& room = rooms[roomNumber];
  if (room.flags & kRoomWater) {
    EnterUnderwaterView(cameraUnderwater);
  } else {
    LeaveUnderwaterView(cameraUnderwater);
  }
  room.boundActive = 0;
  PushMatrix();
  TranslateWorld(room.x, room.y, room.z);
  viewWindow.clipLeft = room.left;
  viewWindow.clipRight = room.right;
  viewWindow.clipTop = room.top;
  viewWindow.clipBottom = room.bottom;

  DrawRoomMesh(room.mesh, room.meshWords);

  for (int16_t n = room.firstItem; n != kNone && items; n = items[n].roomLink) {
    GameItem& item = items[n];
    if ((item.status & kItemStatusMask) == kItemStatusMask) continue;  // invisible
    if (item.objectType < 0 || item.objectType >= kObjectTypeCount) continue;
    if (const DrawRoutine draw = objects[item.objectType].draw) draw(&item);
  }
  DrawStaticMeshes(room);
  for (int16_t n = room.firstEffect; n != kNone && effects; n = effects[n].roomLink) RenderEffect(effects[n]);

  PopMatrix();
  room.left = static_cast<int16_t>(viewWindow.xMax);
  room.right = 0;
  room.top = static_cast<int16_t>(viewWindow.yMax);
  room.bottom = 0;
}

}  // namespace skel
