// The portal walk: from the camera's room through every portal that faces the
// camera, cutting each portal's screen rectangle to the rectangle of the room
// it is seen from, and listing every room reached in DrawList.
#include <algorithm>

#include "math/matrix.h"
#include "render3d/draw_rooms.h"

namespace skel {

int16_t DrawList[kDrawListSize];
int32_t drawListCount = 0;
int32_t cameraUnderwater = 0;

void ResetRoomBounds() {
  for (int r = 0; r < roomCount; ++r) {
    RoomData& room = rooms[r];
    room.left = static_cast<int16_t>(viewWindow.xMax);
    room.right = 0;
    room.top = static_cast<int16_t>(viewWindow.yMax);
    room.bottom = 0;
    room.boundActive = 0;
  }
}

namespace {

// TranslateWorld sets the whole translation from the camera, so one scratch
// matrix serves every level of the walk: a chain of portals deeper than the
// matrix stack is walked like any other.
void WalkRoom(int16_t room) {
  const RoomData& r = rooms[room];
  for (int i = 0; i < r.portalCount; ++i) {
    const Portal& portal = r.portals[i];
    if (portal.room < 0 || portal.room >= roomCount) continue;
    TranslateWorld(r.x, r.y, r.z);
    if (ClipPortal(portal, portal.room, room)) WalkRoom(portal.room);
  }
}

}  // namespace

void WalkPortals(int16_t room) {
  PushMatrix();
  WalkRoom(room);
  PopMatrix();
}

int ClipPortal(const Portal& portal, int16_t adjoining, int16_t parent) {
  const RoomData& from = rooms[parent];
  const PortalVertex& c0 = portal.corners[0];
  // A portal whose plane holds the camera counts as facing away.
  const int64_t facing =
      int64_t{portal.normal.x} * (from.x + c0.x - ViewMatrix.m[3]) +
      int64_t{portal.normal.y} * (from.y + c0.y - ViewMatrix.m[7]) +
      int64_t{portal.normal.z} * (from.z + c0.z - ViewMatrix.m[11]);
  if (facing >= 0) return 0;

  const int32_t* m = matrixStack.top->m;
  int32_t left = from.right, right = from.left, top = from.bottom, bottom = from.top;
  int64_t viewX[4], viewY[4], viewZ[4];
  int behind = 0, far = 0;
  for (int k = 0; k < 4; ++k) {
    const PortalVertex& c = portal.corners[k];
    // 64-bit sums: a portal corner far from the camera must not wrap around.
    const int64_t x = int64_t{m[0]} * c.x + int64_t{m[1]} * c.y + int64_t{m[2]} * c.z + m[3];
    const int64_t y = int64_t{m[4]} * c.x + int64_t{m[5]} * c.y + int64_t{m[6]} * c.z + m[7];
    const int64_t z = int64_t{m[8]} * c.x + int64_t{m[9]} * c.y + int64_t{m[10]} * c.z + m[11];
    viewX[k] = x;
    viewY[k] = y;
    viewZ[k] = z;
    if (z <= 0) {
      ++behind;
      continue;
    }
    if (z > viewWindow.farZ) ++far;
    const int64_t d = z / viewWindow.focalLength;
    int32_t sx, sy;
    if (d != 0) {
      sx = static_cast<int32_t>(std::clamp<int64_t>(x / d + viewWindow.centreX, -kScreenLimit, kScreenLimit));
      sy = static_cast<int32_t>(std::clamp<int64_t>(y / d + viewWindow.centreY, -kScreenLimit, kScreenLimit));
    } else {
      sx = x < 0 ? viewWindow.clipLeft : viewWindow.clipRight;
      sy = y < 0 ? viewWindow.clipTop : viewWindow.clipBottom;
    }
    left = std::min(left, sx);
    right = std::max(right, sx);
    top = std::min(top, sy);
    bottom = std::max(bottom, sy);
  }
  if (behind == 4 || far == 4) return 0;

  if (behind > 0) {
    // Edges that cross the camera plane open the rectangle towards the side
    // they pass on.
    for (int k = 0; k < 4; ++k) {
      const int a = (k + 3) & 3, b = k;
      if ((viewZ[a] < 0) == (viewZ[b] < 0)) continue;
      if (viewX[a] < 0 && viewX[b] < 0) {
        left = 0;
      } else if (viewX[a] > 0 && viewX[b] > 0) {
        right = viewWindow.xMax;
      } else {
        left = 0;
        right = viewWindow.xMax;
      }
      if (viewY[a] < 0 && viewY[b] < 0) {
        top = 0;
      } else if (viewY[a] > 0 && viewY[b] > 0) {
        bottom = viewWindow.yMax;
      } else {
        top = 0;
        bottom = viewWindow.yMax;
      }
    }
  }

  left = std::max<int32_t>(left, from.left);
  right = std::min<int32_t>(right, from.right);
  top = std::max<int32_t>(top, from.top);
  bottom = std::min<int32_t>(bottom, from.bottom);
  if (left >= right || top >= bottom) return 0;

  RoomData& to = rooms[adjoining];
  if (!to.boundActive) {
    // A full list ends the walk here rather than writing past it.
    if (drawListCount >= kDrawListSize) return 0;
    DrawList[drawListCount++] = adjoining;
    to.boundActive = 1;
  }
  to.left = static_cast<int16_t>(std::min<int32_t>(to.left, left));
  to.top = static_cast<int16_t>(std::min<int32_t>(to.top, top));
  to.right = static_cast<int16_t>(std::max<int32_t>(to.right, right));
  to.bottom = static_cast<int16_t>(std::max<int32_t>(to.bottom, bottom));
  return 1;
}

}  // namespace skel
