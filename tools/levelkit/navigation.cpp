// Boxes, overlaps and zones (see navigation.h).
#include "levelkit/navigation.h"

#include <algorithm>
#include <set>

#include "levelkit/grid_rects.h"

namespace skel::levelkit {

namespace {

const FloorCellDesc& Cell(const LevelDesc& level, int room, int i, int j) {
  const RoomDesc& r = level.rooms[room];
  // Cells are stored x-major: sector (i, j) is at i*zSectors+j.
  return r.cells[static_cast<size_t>(i) * r.zSectors + j];
}

// The room a wall cell's floor data leads to, -1 for none.
int PortalOf(const LevelDesc& level, const FloorCellDesc& cell) {
  // Index 0 means the cell has no floor data. Otherwise entries are read from floorIndex on.
  if (cell.floorIndex == 0) return -1;
  size_t k = cell.floorIndex;
  for (;;) {
    if (k >= level.floorData.size()) return -1;
    const uint16_t fn = level.floorData[k];
    // A low byte of 1 is tested before the end bit, so a portal in the last entry is still found.
    if ((fn & 0xff) == 1) return k + 1 < level.floorData.size() ? level.floorData[k + 1] : -1;
    // Entries with low byte 2 or 3 are skipped two words at a time. Any other entry, or the end
    // bit, ends the search without a portal.
    if ((fn & 0x8000) || ((fn & 0xff) != 2 && (fn & 0xff) != 3)) return -1;
    k += 2;
  }
}

// A sector is walkable when it is not floor -127 and has no room below it (255).
bool Walkable(const FloorCellDesc& c) { return c.floor != -127 && c.roomBelow == 255; }

}  // namespace

bool FloorSectorAt(const LevelDesc& level, int room, int wx, int wz, SectorRef& out) {
  // Follows portals through walls and drops through openings until a walkable sector is reached.
  // The 64-step guard makes a cycle of portals end in false.
  for (int guard = 0; guard < 64; ++guard) {
    if (room < 0 || room >= static_cast<int>(level.rooms.size())) return false;
    const RoomDesc& r = level.rooms[room];
    // Room positions are converted to sector units by dividing by 1024.
    const int i = wx - r.x / 1024, j = wz - r.z / 1024;
    if (i < 0 || j < 0 || i >= r.xSectors || j >= r.zSectors) return false;
    const FloorCellDesc& c = Cell(level, room, i, j);
    if (c.floor == -127) {
      const int next = PortalOf(level, c);
      if (next < 0) return false;
      room = next;
      continue;
    }
    if (c.roomBelow != 255) {
      room = c.roomBelow;
      continue;
    }
    out = {room, i, j};
    return true;
  }
  return false;
}

std::vector<std::pair<int, int>> BoxNeighbours(const LevelDesc& level) {
  std::set<std::pair<int, int>> pairs;
  constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int r = 0; r < static_cast<int>(level.rooms.size()); ++r) {
    const RoomDesc& room = level.rooms[r];
    for (int i = 0; i < room.xSectors; ++i) {
      for (int j = 0; j < room.zSectors; ++j) {
        const FloorCellDesc& c = Cell(level, r, i, j);
        if (!Walkable(c)) continue;
        for (const auto& s : kSteps) {
          SectorRef n;
          if (!FloorSectorAt(level, r, room.x / 1024 + i + s[0], room.z / 1024 + j + s[1], n)) continue;
          // Boxes are paired whatever their heights differ by; ZonesFor applies the height limit.
          // The set removes duplicates and keeps the pairs sorted, smaller box first.
          const int a = c.box, b = Cell(level, n.room, n.i, n.j).box;
          if (a != b) pairs.insert({std::min(a, b), std::max(a, b)});
        }
      }
    }
  }
  return {pairs.begin(), pairs.end()};
}

std::vector<uint16_t> ZonesFor(const LevelDesc& level, int step) {
  const int count = static_cast<int>(level.boxes.size());
  std::vector<int> parent(count);
  for (int i = 0; i < count; ++i) parent[i] = i;
  // This is a union-find with path halving.
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const auto& [a, b] : BoxNeighbours(level)) {
    const int d = std::abs(level.boxes[a].floorY - level.boxes[b].floorY);
    // A step of -1 joins every neighbour pair.
    if (step >= 0 && d > step) continue;
    const int ra = find(a), rb = find(b);
    if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
  }
  std::vector<uint16_t> zones(count);
  std::vector<int> number(count, -1);
  int next = 0;
  for (int i = 0; i < count; ++i) {
    const int root = find(i);
    // Zones are numbered by their lowest box. For example, boxes 0, 1, 2 with only 1–2 joined give
    // zones 0, 1, 1.
    if (number[root] < 0) number[root] = next++;
    zones[i] = static_cast<uint16_t>(number[root]);
  }
  return zones;
}

bool BuildNavigation(LevelDesc& level, std::string& error) {
  // Boxes have to be stamped into the cells before BoxNeighbours reads cell.box.
  level.boxes.clear();
  level.overlaps.clear();
  // Boxes: per room, rectangles of walkable sectors with the same floor and slope.
  for (int r = 0; r < static_cast<int>(level.rooms.size()); ++r) {
    RoomDesc& room = level.rooms[r];
    const auto rects = GreedyRects(room.xSectors, room.zSectors, [&](int i, int j) -> int64_t {
      const FloorCellDesc& c = Cell(level, r, i, j);
      if (!Walkable(c)) return -1;
      // Sloped sectors get a box each: their floor differs across the box.
      const int64_t key = c.floorIndex ? (int64_t(c.floorIndex) << 16) + (int64_t(i) << 8) + j : 0;
      return (key << 8) + (c.floor + 128);
    });
    for (const GridRect& g : rects) {
      if (level.boxes.size() >= 0x3fff) {
        error = "too many navigation boxes";
        return false;
      }
      BoxDesc b;
      b.xMin = room.x + g.i0 * 1024;
      // Maxima are inclusive: a box one sector wide spans x .. x+1023.
      b.xMax = room.x + (g.i1 + 1) * 1024 - 1;
      b.zMin = room.z + g.j0 * 1024;
      b.zMax = room.z + (g.j1 + 1) * 1024 - 1;
      // Every cell in the rectangle has the same key, so any one of them gives the floor.
      b.floorY = static_cast<int16_t>(Cell(level, r, g.i0, g.j0).floor * 256);
      const auto index = static_cast<uint16_t>(level.boxes.size());
      level.boxes.push_back(b);
      for (int i = g.i0; i <= g.i1; ++i)
        for (int j = g.j0; j <= g.j1; ++j) room.cells[static_cast<size_t>(i) * room.zSectors + j].box = index;
    }
  }
  if (level.boxes.empty()) {
    error = "the level has no open floor for a navigation box";
    return false;
  }
  // Sectors over an opening name the box of the floor beneath.
  for (int r = 0; r < static_cast<int>(level.rooms.size()); ++r) {
    RoomDesc& room = level.rooms[r];
    for (int i = 0; i < room.xSectors; ++i) {
      for (int j = 0; j < room.zSectors; ++j) {
        FloorCellDesc& c = room.cells[static_cast<size_t>(i) * room.zSectors + j];
        // Only non-wall sectors that have a room below them are handled here.
        if (c.floor == -127 || c.roomBelow == 255) continue;
        SectorRef n;
        if (!FloorSectorAt(level, r, room.x / 1024 + i, room.z / 1024 + j, n)) {
          error = "an opening in room " + std::to_string(r) + " has no floor beneath";
          return false;
        }
        c.box = Cell(level, n.room, n.i, n.j).box;
      }
    }
  }
  // Overlap lists; a box with no neighbour lists itself so its list still ends.
  const auto pairs = BoxNeighbours(level);
  std::vector<std::vector<int>> lists(level.boxes.size());
  for (const auto& [a, b] : pairs) {
    lists[a].push_back(b);
    lists[b].push_back(a);
  }
  for (size_t b = 0; b < level.boxes.size(); ++b) {
    std::sort(lists[b].begin(), lists[b].end());
    if (lists[b].empty()) lists[b].push_back(static_cast<int>(b));
    // The check runs before each list starts, so every start index fits in 14 bits.
    if (level.overlaps.size() > 0x3fff) {
      error = "overlap list too long";
      return false;
    }
    level.boxes[b].overlapWord = static_cast<uint16_t>(level.overlaps.size());
    for (size_t k = 0; k < lists[b].size(); ++k) {
      // The end bit 0x8000 marks the last entry of each box's list.
      level.overlaps.push_back(static_cast<uint16_t>(lists[b][k] | (k + 1 == lists[b].size() ? 0x8000 : 0)));
    }
  }
  const auto ground = ZonesFor(level, kWalkStep);
  const auto ground2 = ZonesFor(level, kClimbStep);
  const auto fly = ZonesFor(level, -1);
  // The flip zones are copies of the normal ones.
  level.zones[kGroundZone] = level.zones[kFlipGroundZone] = ground;
  level.zones[kGround2Zone] = level.zones[kFlipGround2Zone] = ground2;
  level.zones[kFlyZone] = level.zones[kFlipFlyZone] = fly;
  return true;
}

}  // namespace skel::levelkit
