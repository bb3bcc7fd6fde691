// LoadRoom: the room array with each room's geometry, portals, sector grid,
// lights and static meshes, then the level's floor data.
#include <cstddef>
#include <cstdint>
#include <span>

#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_loader.h"
#include "math/view.h"
#include "shell/memory.h"
#include "world/rooms.h"

namespace skel {
namespace {

constexpr const char* kLoader = "LoadRoom";
// Portals are 32 bytes in the file and in memory, so ReadRecords copies each one whole.
constexpr int kPortalFileBytes = 32;
constexpr int kCellFileBytes = 8;
// A light is 18 file bytes: x, y and z at 4 each, intensity 2, falloff 4. It is read field by
// field because the in-memory layout of RoomLight is not asserted.
constexpr int kLightFileBytes = 18;
// A static mesh is 18 file bytes: three 4-byte coordinates, then rotation, shade and type at 2
// each.
constexpr int kStaticFileBytes = 18;

// Floor cells and portals are stored in memory exactly as in the file (16-bit
// and 8-bit fields, little-endian, no padding), so each list is one block read.
static_assert(sizeof(FloorCell) == kCellFileBytes && offsetof(FloorCell, box) == 2 &&
              offsetof(FloorCell, roomBelow) == 4 && offsetof(FloorCell, ceiling) == 7);
static_assert(sizeof(Portal) == kPortalFileBytes && offsetof(Portal, normal) == 2 &&
              offsetof(Portal, corners) == 8 && sizeof(PortalVertex) == 6);

// roomCount is set before any room is read, so portals, sectors and flips may name rooms later in
// the file.
bool RoomNumberOk(int32_t room) { return room >= 0 && room < roomCount; }

int ReadPortals(LevelReader& file, RoomData& r, int n) {
  const int count = file.U16();
  if (count == 0) return 1;
  // The count is stored in int16_t, so anything above 32767 is refused rather than truncated.
  if (count > INT16_MAX) return Refuse("LoadRoom(): room %d has %d portals", n, count);
  if (!CountFits(file, kLoader, "portals", count, kPortalFileBytes)) return 0;
  r.portals = ReadRecords<Portal>(file, count, kRoomDoorLabel);
  r.portalCount = int16_t(count);
  // After a short read the room numbers are left unchecked; the EndedEarly check in ReadRoom
  // refuses the file.
  if (file.failed()) return 1;
  for (int i = 0; i < count; ++i) {
    if (!RoomNumberOk(r.portals[i].room)) {
      return Refuse("LoadRoom(): portal %d of room %d leads to room %d of %d", i, n, r.portals[i].room,
                    roomCount);
    }
  }
  return 1;
}

int ReadCells(LevelReader& file, RoomData& r, int n) {
  const int zs = file.U16();
  const int xs = file.U16();
  if (zs < 1 || xs < 1 || zs > INT16_MAX || xs > INT16_MAX) {
    return Refuse("LoadRoom(): room %d has a grid of %d x %d sectors", n, xs, zs);
  }
  // The limits keep the product in range: 32767 × 32767 = 1073676289, below 2^31.
  const int32_t cellCount = zs * xs;
  if (!CountFits(file, kLoader, "floor cells", cellCount, kCellFileBytes)) return 0;
  r.zSectors = int16_t(zs);
  r.xSectors = int16_t(xs);
  r.cells = ReadRecords<FloorCell>(file, cellCount, kRoomFloorLabel);
  if (file.failed()) return 1;
  for (int32_t i = 0; i < cellCount; ++i) {
    const FloorCell& c = r.cells[i];
    // kNoRoom marks a sector with no room below or above; any other value must name a real room.
    if ((c.roomBelow != kNoRoom && !RoomNumberOk(c.roomBelow)) ||
        (c.roomAbove != kNoRoom && !RoomNumberOk(c.roomAbove))) {
      return Refuse("LoadRoom(): sector %d of room %d names rooms %d below and %d above of %d", i, n,
                    c.roomBelow, c.roomAbove, roomCount);
    }
  }
  return 1;
}

int ReadLightsAndStatics(LevelReader& file, RoomData& r, int n) {
  const int lights = file.U16();
  if (lights > INT16_MAX) return Refuse("LoadRoom(): room %d has %d lights", n, lights);
  if (lights > 0) {
    if (!CountFits(file, kLoader, "room lights", lights, kLightFileBytes)) return 0;
    r.lights = TakeRecords<RoomLight>(lights, kRoomLightsLabel);
    r.lightCount = int16_t(lights);
    for (RoomLight& l : std::span(r.lights, lights)) {
      l.x = file.S32();
      l.y = file.S32();
      l.z = file.S32();
      l.intensity = file.S16();
      l.falloff = file.S32();
    }
  }
  const int statics = file.U16();
  if (statics > INT16_MAX) return Refuse("LoadRoom(): room %d has %d static meshes", n, statics);
  if (statics > 0) {
    if (!CountFits(file, kLoader, "static meshes", statics, kStaticFileBytes)) return 0;
    r.statics = TakeRecords<RoomStaticMesh>(statics, kRoomStaticMeshInfosLabel);
    r.staticCount = int16_t(statics);
    for (int i = 0; i < statics; ++i) {
      RoomStaticMesh& m = r.statics[i];
      m.x = file.S32();
      m.y = file.S32();
      m.z = file.S32();
      m.yRot = file.S16();
      m.shade = file.S16();
      m.staticType = file.S16();
      // The type is judged only when the read succeeded, so a short file is reported as ended
      // early, not as a bad type.
      if (!file.failed() && (m.staticType < 0 || m.staticType >= kStaticTypeCount)) {
        return Refuse("LoadRoom(): static mesh %d of room %d has static type %d (0..%d)", i, n,
                      m.staticType, kStaticTypeCount - 1);
      }
    }
  }
  return 1;
}

int ReadRoom(LevelReader& file, RoomData& r, int n) {
  r.x = file.S32();
  // The file gives no y for a room, so it is always 0.
  r.y = 0;
  r.z = file.S32();
  r.yLimits[0] = file.S32();
  r.yLimits[1] = file.S32();
  const int32_t meshWords = file.S32();
  if (!CountFits(file, kLoader, "room mesh words", meshWords, 2)) return 0;
  // The mesh words are stored raw here; CheckMeshes walks them later, once the object and sprite
  // textures are known.
  r.mesh = static_cast<int16_t*>(TakeBlock(int64_t{meshWords} * 2, kRoomMeshLabel));
  r.meshWords = meshWords;
  ReadPoolTop(file, r.mesh, int64_t{meshWords} * 2);
  if (!ReadPortals(file, r, n) || !ReadCells(file, r, n)) return 0;
  r.ambient = file.S16();
  if (!ReadLightsAndStatics(file, r, n)) return 0;
  r.flipRoom = file.S16();
  r.flags = file.U16();
  if (EndedEarly(file, kLoader)) return 0;
  // kNone means the room has no flip room.
  if (r.flipRoom != kNone && !RoomNumberOk(r.flipRoom)) {
    return Refuse("LoadRoom(): room %d flips to room %d of %d", n, r.flipRoom, roomCount);
  }
  // Between frames every room holds the empty screen rectangle.
  r.left = int16_t(viewWindow.xMax);
  r.top = int16_t(viewWindow.yMax);
  r.right = 0;
  r.bottom = 0;
  r.boundActive = 0;
  // No items or effects are linked into the room yet.
  r.firstItem = kNone;
  r.firstEffect = kNone;
  return 1;
}

}  // namespace

int LoadRoom(LevelReader& file) {
  const int count = file.U16();
  if (EndedEarly(file, kLoader)) return 0;
  // The count is a 16-bit word, so it is never negative; only the upper limit needs checking.
  if (count > kMaxRooms) return Refuse("LoadRoom(): Too many rooms");
  rooms = TakeRecords<RoomData>(count, kRoomInfosLabel);
  roomCount = int16_t(count);
  for (int n = 0; n < count; ++n) {
    if (!ReadRoom(file, rooms[n], n)) return 0;
  }
  const int32_t words = file.S32();
  if (!CountFits(file, kLoader, "floor data words", words, 2)) return 0;
  floorData = static_cast<uint16_t*>(TakeBlock(int64_t{words} * 2, kFloorDataLabel));
  floorDataCount = words;
  ReadPoolTop(file, floorData, int64_t{words} * 2);
  return EndedEarly(file, kLoader) ? 0 : 1;
}

}  // namespace skel
