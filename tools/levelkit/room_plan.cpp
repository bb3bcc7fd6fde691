// Room plan construction helpers.
#include "levelkit/room_plan.h"

namespace skel::levelkit {

RoomPlan MakeRoom(int x, int z, int xSize, int zSize, int8_t floor, int8_t ceiling,
                  Material floorMaterial, Material wallMaterial, Material ceilingMaterial) {
  RoomPlan room;
  room.x = x;
  room.z = z;
  room.xSize = xSize;
  room.zSize = zSize;
  // The sectors are sized before any At call, since At indexes i * zSize + j without a check.
  room.sectors.resize(static_cast<size_t>(xSize) * zSize);
  for (int i = 0; i < xSize; ++i) {
    for (int j = 0; j < zSize; ++j) {
      SectorPlan& s = room.At(i, j);
      // Only the outer ring becomes solid; wall sectors still get the same heights and materials
      // as the interior.
      s.wall = room.Border(i, j);
      s.floor = floor;
      s.ceiling = ceiling;
      s.floorMaterial = floorMaterial;
      s.wallMaterial = wallMaterial;
      s.ceilingMaterial = ceilingMaterial;
    }
  }
  return room;
}

}  // namespace skel::levelkit
