// Places in a level source: a sector of a room or a position in units, and
// the room that holds a point.
#include <algorithm>

#include "levelkit/room_builder.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

namespace {

// The sector of the plan under world (x, z), or nullptr outside the grid.
const levelkit::SectorPlan* SectorAt(const levelkit::RoomPlan& plan, int32_t x, int32_t z) {
  // The shift floors the world coordinate to a sector, and plan.x and plan.z are in sectors. For
  // example, x = 5632 gives sector 5, and with plan.x = 3 that is i = 2. Anything off the grid
  // gives nullptr.
  const int i = (x >> 10) - plan.x, j = (z >> 10) - plan.z;
  if (i < 0 || j < 0 || i >= plan.xSize || j >= plan.zSize) return nullptr;
  return &plan.At(i, j);
}

bool OpenAt(const levelkit::RoomPlan& plan, int32_t x, int32_t z) {
  const levelkit::SectorPlan* s = SectorAt(plan, x, z);
  // Walls and doors both count as closed, because a door's sector also has wall set.
  return s != nullptr && !s->wall;
}

// Between the lowest ceiling corner and the lowest floor corner of the sector.
bool HeightFits(const levelkit::SectorPlan& s, int32_t y) {
  // Corner c maps to (c & 1, c >> 1), which covers (0,0), (1,0), (0,1) and (1,1). It takes the
  // smallest ceiling y and the largest floor y, so it accepts y anywhere within the widest span
  // the four corners allow.
  int32_t top = levelkit::CeilingCornerY(s, 0, 0), bottom = levelkit::FloorCornerY(s, 0, 0);
  for (int c = 1; c < 4; ++c) {
    top = std::min(top, levelkit::CeilingCornerY(s, c & 1, c >> 1));
    bottom = std::max(bottom, levelkit::FloorCornerY(s, c & 1, c >> 1));
  }
  return y >= top && y <= bottom;
}

int32_t CentreFloor(const levelkit::SectorPlan& s) {
  int32_t sum = 0;
  // The integer average of the four floor corners, truncated toward zero. For example, corners 0,
  // 0, -256 and -256 give -128.
  for (int c = 0; c < 4; ++c) sum += levelkit::FloorCornerY(s, c & 1, c >> 1);
  return sum / 4;
}

}  // namespace

// Returns the first room with that name, or -1. ReadRoom rejects duplicate names, so at most one
// room matches.
int FindRoom(const SourceLevel& source, std::string_view name) {
  for (size_t r = 0; r < source.rooms.size(); ++r) {
    if (source.rooms[r].name == name) return static_cast<int>(r);
  }
  return -1;
}

// Fills `place` from either 'sector' or 'position'. When `inside` names the thing being placed, it
// also checks that the point is in a room and fills place.room if none was given.
bool ReadPlace(SourceReader& reader, const toml::table& table, const SourceLevel& source, int impliedRoom,
               const char* inside, Place& place) {
  place.room = impliedRoom;
  // The 'room' key is read only when the caller has no room of its own to imply.
  if (const toml::node* roomNode = table.get("room"); roomNode != nullptr && impliedRoom < 0) {
    std::string name;
    if (!reader.String(table, "room", name)) return false;
    place.room = FindRoom(source, name);
    if (place.room < 0) return reader.Fail(*roomNode, "no room named '" + name + "'");
  }
  const toml::node* sector = table.get("sector");
  const toml::node* position = table.get("position");
  if (sector != nullptr && position != nullptr) {
    return reader.Fail(*position, "give either 'sector' or 'position', not both");
  }
  if (sector == nullptr && position == nullptr) return reader.Fail(table, "missing key 'sector' or 'position'");
  const toml::node& where = sector != nullptr ? *sector : *position;
  const toml::array* values = where.as_array();
  const size_t count = sector != nullptr ? 2 : 3;
  if (values == nullptr || values->size() != count) {
    return reader.Fail(where, sector != nullptr ? "'sector' must be [i, j]" : "'position' must be [x, y, z]");
  }
  if (sector != nullptr) {
    if (place.room < 0) return reader.Fail(where, "'sector' counts from a room's corner: name the room with 'room'");
    const levelkit::RoomPlan& plan = source.rooms[place.room].plan;
    int64_t i = 0, j = 0;
    if (!reader.Element((*values)[0], "the sector's i", 0, plan.xSize - 1, i) ||
        !reader.Element((*values)[1], "the sector's j", 0, plan.zSize - 1, j)) {
      return false;
    }
    // Gives the centre of the sector in world units. For example, plan.x = 3 and i = 2 give 5 *
    // kSector + kSector / 2.
    place.x = static_cast<int32_t>((plan.x + i) * kSector + kSector / 2);
    place.z = static_cast<int32_t>((plan.z + j) * kSector + kSector / 2);
    int64_t y = CentreFloor(plan.At(static_cast<int>(i), static_cast<int>(j)));
    // y starts at the sector's average floor height, and an explicit 'y' key overrides it.
    if (!reader.Int(table, "y", -32768 * kClick, 32767 * kClick, y)) return false;
    place.y = static_cast<int32_t>(y);
  } else {
    // A 'position' already carries its own y, so a separate 'y' would be ambiguous and is refused.
    if (table.get("y") != nullptr) return reader.Fail(*table.get("y"), "'y' goes with 'sector'; 'position' holds y");
    int64_t v[3];
    for (size_t k = 0; k < 3; ++k) {
      if (!reader.Element((*values)[k], "a coordinate", -(int64_t{1} << 30), int64_t{1} << 30, v[k])) return false;
    }
    place.x = static_cast<int32_t>(v[0]);
    place.y = static_cast<int32_t>(v[1]);
    place.z = static_cast<int32_t>(v[2]);
  }
  // With no `inside` name there is no check, so a light may be placed in a wall or beyond the
  // grid.
  if (inside == nullptr) return true;
  if (place.room >= 0) {
    // With a known room, only the sector is checked, not the height.
    if (OpenAt(source.rooms[place.room].plan, place.x, place.z)) return true;
    return reader.Fail(where, std::string("the ") + inside + " is outside room '" + source.rooms[place.room].name +
                                  "' (in a wall or beyond its edge)");
  }
  // Rooms are tried in source order and the first fit wins. A fit means an open sector whose
  // corner span holds y.
  for (size_t r = 0; r < source.rooms.size(); ++r) {
    // A flipped room stands where its room is: a place belongs to the room.
    const bool flipped = std::any_of(source.rooms.begin(), source.rooms.end(),
                                     [&](const SourceRoom& room) { return room.flip == source.rooms[r].name; });
    if (flipped) continue;
    const levelkit::SectorPlan* s = SectorAt(source.rooms[r].plan, place.x, place.z);
    if (s != nullptr && !s->wall && HeightFits(*s, place.y)) {
      place.room = static_cast<int>(r);
      return true;
    }
  }
  return reader.Fail(where, std::string("the ") + inside + " is outside every room");
}

}  // namespace skel::levelsrc
