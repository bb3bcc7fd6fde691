// CollideStaticMeshes: the player's cylinder against the collision boxes of
// the static meshes in the rooms it may touch (the start room and the rooms
// at the corners of its box), turned by the mesh's quarter turn.
#include <cstdlib>

#include "items/objects.h"
#include "level/level_data.h"
#include "player/collision.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int kMaxTouchedRooms = 9;  // the start room and one per corner
constexpr int32_t kRoomMargin = 50;

struct Box {
  int32_t minX, maxX, minY, maxY, minZ, maxZ;
};

// The static type's collision box turned by the mesh's y rotation (quarter
// turns only; any other rotation counts as none) and placed at the mesh.
Box PlacedBox(const RoomStaticMesh& mesh, const StaticInfo& info) {
  const int16_t* b = info.collision;
  int32_t minX = b[0], maxX = b[1], minZ = b[4], maxZ = b[5];
  switch (static_cast<uint16_t>(mesh.yRot)) {
    case 0x4000: minX = b[4]; maxX = b[5]; minZ = -b[1]; maxZ = -b[0]; break;
    case 0x8000: minX = -b[1]; maxX = -b[0]; minZ = -b[5]; maxZ = -b[4]; break;
    case 0xc000: minX = -b[5]; maxX = -b[4]; minZ = b[0]; maxZ = b[1]; break;
    default: break;
  }
  return {mesh.x + minX, mesh.x + maxX, mesh.y + b[2], mesh.y + b[3], mesh.z + minZ, mesh.z + maxZ};
}

int Touched(int16_t* list, int count, int16_t room) {
  for (int i = 0; i < count; ++i) {
    if (list[i] == room) return count;
  }
  if (count == kMaxTouchedRooms) return count;
  list[count] = room;
  return count + 1;
}

// Sets the shift and type for the first overlapping box.
void React(CollisionProbe* probe, const Box& box, int32_t x, int32_t z) {
  const int32_t r = probe->radius;
  const int32_t pushMinX = (x + r) - box.minX;
  const int32_t pushMaxX = box.maxX - (x - r);
  const int32_t sx = pushMinX < pushMaxX ? -pushMinX : pushMaxX;
  const int32_t pushMinZ = (z + r) - box.minZ;
  const int32_t pushMaxZ = box.maxZ - (z - r);
  const int32_t sz = pushMinZ < pushMaxZ ? -pushMinZ : pushMaxZ;
  CollisionProbe& p = *probe;
  const uint16_t quadrant = p.quadrant & 3;
  // Quadrants 2 and 3 face the other way: left and right exchange.
  const bool mirrored = quadrant >= 2;
  const uint16_t positiveSide = mirrored ? kCollideRight : kCollideLeft;
  const uint16_t negativeSide = mirrored ? kCollideLeft : kCollideRight;
  if ((quadrant & 1) == 0) {
    if (std::abs(sx) > r) {
      p.shift.z = sz;
      p.shift.x = p.oldPos.x - x;
      p.collisionType = kCollideFront;
    } else if (sx != 0) {
      p.collisionType = sx > 0 ? positiveSide : negativeSide;
      p.shift.x = sx;
      p.shift.z = 0;
    }
  } else {
    if (std::abs(sz) > r) {
      p.shift.x = sx;
      p.shift.z = p.oldPos.z - z;
      p.collisionType = kCollideFront;
    } else if (sz != 0) {
      p.collisionType = sz > 0 ? negativeSide : positiveSide;
      p.shift.z = sz;
      p.shift.x = 0;
    }
  }
  p.hitStatic = 1;
}

}  // namespace

int CollideStaticMeshes(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room, int32_t height) {
  probe->hitStatic = 0;
  if (rooms == nullptr || room < 0 || room >= roomCount) return 0;
  int16_t list[kMaxTouchedRooms];
  int count = 0;
  count = Touched(list, count, room);
  const int32_t reach = probe->radius + kRoomMargin;
  const int32_t tops[2] = {y, y - (height + kRoomMargin)};
  for (int32_t cy : tops) {
    for (int corner = 0; corner < 4; ++corner) {
      const int32_t cx = x + ((corner & 1) ? reach : -reach);
      const int32_t cz = z + ((corner & 2) ? reach : -reach);
      int16_t found = room;
      FindFloorCell(cx, cy, cz, &found);
      count = Touched(list, count, found);
    }
  }

  const int32_t r = probe->radius;
  for (int i = 0; i < count; ++i) {
    const RoomData& data = rooms[list[i]];
    for (int m = 0; m < data.staticCount && data.statics != nullptr; ++m) {
      const RoomStaticMesh& mesh = data.statics[m];
      if (mesh.staticType < 0 || mesh.staticType >= kStaticTypeCount) continue;
      const StaticInfo& info = staticInfos[mesh.staticType];
      if (info.flags & kStaticNoCollision) continue;
      const Box box = PlacedBox(mesh, info);
      if (box.minX < x + r && box.maxX > x - r && box.minY < y && box.maxY > y - height && box.minZ < z + r &&
          box.maxZ > z - r) {
        React(probe, box, x, z);
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace skel
