// Room records from plans: floor cells and floor data per sector, portals
// (merged runs of door edges, rectangles of openings), and the room mesh.
// Every face faces into its own sector; where two open sectors meet, each
// side draws only the wall part that faces it, so nothing is drawn twice.
#include "levelkit/room_builder.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "levelkit/grid_rects.h"

namespace skel::levelkit {

namespace {

// A room-relative point, 1024 units per sector, with y growing downwards: floors have larger y
// than ceilings, and up is -y.
struct P3 {
  int32_t x, y, z;
};

// Direction of a sector edge: the step to the neighbour and the corners of
// this sector (cx, cz) on the edge, then the neighbour's matching corners.
struct EdgeDir {
  int di, dj;
  int corners[2][2];
  int neighbourCorners[2][2];
};
// The order is +x, -x, +z, -z. Opening::dir stores this index, and portal normals are derived from
// it.
constexpr EdgeDir kEdges[] = {
    {1, 0, {{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}},
    {-1, 0, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}},
    {0, 1, {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}},
    {0, -1, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}},
};

// Collects one room's geometry. Face, Wall and Plate add polygons that share vertices by exact
// coordinates, and Emit writes the whole mesh once every face is in.
class RoomMesher {
 public:
  RoomMesher(LevelDesc& level, const MaterialTiles& tiles, const RoomPlan& plan)
      : level_(level), tiles_(tiles), plan_(plan) {}

  // Adds a polygon of 3 or 4 points (room-relative) seen from the side
  // `facing` points to; uv(point, u, v) gives each corner's tile fraction in
  // 1/1024.
  template <typename UV>
  void Face(std::vector<P3> pts, P3 facing, Material material, UV&& uv) {
    // Reverses this copy so its winding agrees with `facing`. The uv callback receives points, not
    // positions in the list, so the reordering does not disturb it.
    if (Backwards(pts, facing)) std::reverse(pts.begin(), pts.end());
    const TileRef& tile = tiles_[material];
    ObjectTextureDesc t;
    t.attribute = tile.attribute;
    t.page = tile.page;
    std::vector<uint16_t> face;
    for (size_t k = 0; k < pts.size(); ++k) {
      int u = 0, v = 0;
      uv(pts[k], u, v);
      t.uv[k][0] = TileCoord(tile.x, u, 1024);
      t.uv[k][1] = TileCoord(tile.y, v, 1024);
      face.push_back(Vertex(pts[k]));
    }
    // Each face is stored as its corner vertex indices followed by one object texture index.
    face.push_back(AddObjectTexture(level_, t));
    (pts.size() == 4 ? quads_ : triangles_).push_back(face);
  }

  // A wall strip along an edge from a to b (x, z room-relative) between the
  // heights top[k] and bottom[k] at each end, facing `facing`.
  void Wall(P3 a, P3 b, const int32_t top[2], const int32_t bottom[2], P3 facing, Material m) {
    // Heights grow downwards, so top >= bottom at both ends means the strip has no height.
    if (top[0] >= bottom[0] && top[1] >= bottom[1]) return;
    const bool flat = top[0] == top[1] && bottom[0] == bottom[1];
    // Edges are axis-aligned, so this is the distance from `a` along the edge (0..1024), and it
    // becomes u.
    auto along = [&](const P3& p) {
      return std::abs(p.x - a.x) + std::abs(p.z - a.z);
    };
    if (flat) {
      // Cut at every 1024 so each piece maps onto one tile height.
      int32_t y = top[0];
      while (y < bottom[0]) {
        // Rounds y down to a multiple of 1024, negatives included. For example, y = -300 gives
        // band -1024, so that piece runs to 0 with v from 724 to 1024.
        const int32_t band = y - (((y % 1024) + 1024) % 1024);
        const int32_t end = std::min(bottom[0], band + 1024);
        const int32_t t2[2] = {y, y}, b2[2] = {end, end};
        Strip(a, b, t2, b2, facing, m, band, along);
        y = end;
      }
      return;
    }
    // Sloped: bands of 1024 that follow the top line, so a texture runs
    // along the slope instead of stretching.
    for (int32_t k = 0; top[0] + k < bottom[0] || top[1] + k < bottom[1]; k += 1024) {
      int32_t t2[2], b2[2];
      for (int e = 0; e < 2; ++e) {
        t2[e] = std::min(top[e] + k, bottom[e]);
        b2[e] = std::min(top[e] + k + 1024, bottom[e]);
      }
      SlantedStrip(a, b, t2, b2, facing, m, along);
    }
  }

  // A plate keeps its texture's corners on its own corners whichever way
  // round they have to be listed.
  void Plate(const RoomPlate& plate) {
    std::vector<P3> pts;
    ObjectTextureDesc t = plate.texture;
    for (const auto& c : plate.corners) pts.push_back({c[0], c[1], c[2]});
    if (Backwards(pts, {plate.facing[0], plate.facing[1], plate.facing[2]})) {
      std::reverse(pts.begin(), pts.end());
      // The uv array is reversed together with the corners, so each texture corner stays on its
      // own point.
      std::reverse(std::begin(t.uv), std::end(t.uv));
    }
    std::vector<uint16_t> face;
    for (const P3& p : pts) face.push_back(Vertex(p));
    face.push_back(AddObjectTexture(level_, t));
    quads_.push_back(face);
  }

  // Word layout: the vertex count, then x, y, z and shade per vertex; then the quad count and the
  // quads; then the triangle count and the triangles. Coordinates are truncated to 16 bits.
  void Emit(RoomDesc& room) {
    std::vector<uint16_t>& w = room.meshWords;
    w.push_back(static_cast<uint16_t>(vertices_.size()));
    for (const auto& v : vertices_) {
      w.push_back(static_cast<uint16_t>(v.x));
      w.push_back(static_cast<uint16_t>(v.y));
      w.push_back(static_cast<uint16_t>(v.z));
      w.push_back(static_cast<uint16_t>(Shade(v)));
    }
    for (const auto* list : {&quads_, &triangles_}) {
      w.push_back(static_cast<uint16_t>(list->size()));
      for (const auto& f : *list) w.insert(w.end(), f.begin(), f.end());
    }
    w.push_back(0);  // no room sprites
  }

 private:
  template <typename Along>
  void Strip(P3 a, P3 b, const int32_t top[2], const int32_t bottom[2], P3 facing, Material m,
             int32_t band, Along&& along) {
    std::vector<P3> pts;
    pts.push_back({a.x, top[0], a.z});
    pts.push_back({b.x, top[1], b.z});
    // A bottom corner is kept only where that end has height, so a strip that closes to a point
    // becomes a triangle. One with fewer than three points is dropped.
    if (bottom[1] > top[1]) pts.push_back({b.x, bottom[1], b.z});
    if (bottom[0] > top[0]) pts.push_back({a.x, bottom[0], a.z});
    if (pts.size() < 3) return;
    Face(pts, facing, m, [&](const P3& p, int& u, int& v) {
      u = along(p);
      // v is the offset within the band Wall chose, so a piece ending mid-band stops short of the
      // tile's bottom.
      v = p.y - band;
    });
  }

  // A strip whose texture rows run parallel to its top edge.
  template <typename Along>
  void SlantedStrip(P3 a, P3 b, const int32_t top[2], const int32_t bottom[2], P3 facing, Material m,
                    Along&& along) {
    std::vector<P3> pts;
    std::vector<int> rows;
    pts.push_back({a.x, top[0], a.z});
    rows.push_back(0);
    pts.push_back({b.x, top[1], b.z});
    rows.push_back(0);
    if (bottom[1] > top[1]) {
      pts.push_back({b.x, bottom[1], b.z});
      rows.push_back(bottom[1] - top[1]);
    }
    if (bottom[0] > top[0]) {
      pts.push_back({a.x, bottom[0], a.z});
      rows.push_back(bottom[0] - top[0]);
    }
    if (pts.size() < 3) return;
    Face(pts, facing, m, [&](const P3& p, int& u, int& v) {
      u = along(p);
      // v is the point's depth below the top line at its own end. It is looked up by coordinates
      // in this function's own list, which Face's reordering of its copy does not change.
      const size_t k = static_cast<size_t>(std::find_if(pts.begin(), pts.end(), [&](const P3& q) {
                                             return q.x == p.x && q.y == p.y && q.z == p.z;
                                           }) - pts.begin());
      v = rows[k];
    });
  }

  // Newell normal of the order; faces are drawn from the side opposite it.
  static bool Backwards(const std::vector<P3>& pts, P3 facing) {
    // Newell's sum of the polygon normal, in 64 bits. A positive dot product with `facing` means
    // the listed order is the wrong way round for drawing.
    int64_t nx = 0, ny = 0, nz = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
      const P3& a = pts[k];
      const P3& b = pts[(k + 1) % pts.size()];
      nx += int64_t(a.y - b.y) * (a.z + b.z);
      ny += int64_t(a.z - b.z) * (a.x + b.x);
      nz += int64_t(a.x - b.x) * (a.y + b.y);
    }
    return nx * facing.x + ny * facing.y + nz * facing.z > 0;
  }

  // Identical coordinates always map to one 16-bit index, shared by every face of the room.
  uint16_t Vertex(const P3& p) {
    const auto key = std::make_tuple(p.x, p.y, p.z);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    const auto n = static_cast<uint16_t>(vertices_.size());
    index_.emplace(key, n);
    vertices_.push_back(p);
    return n;
  }

  // Room ambient brightened by the strongest light, with the light falloff
  // the object lighting uses.
  int32_t Shade(const P3& v) const {
    int64_t best = 0;
    const int64_t wx = int64_t(plan_.x) * 1024 + v.x, wz = int64_t(plan_.z) * 1024 + v.z;
    for (const RoomLightDesc& l : plan_.lights) {
      const int64_t dx = wx - l.x, dy = v.y - l.y, dz = wz - l.z;
      const int64_t d2 = dx * dx + dy * dy + dz * dz;
      // Each light gives intensity * f / (d²/4096 + f), with f = falloff²/4096. That is full
      // intensity at the light and half at distance falloff: falloff 4096 gives f = 4096, and d =
      // 4096 gives d²/4096 = 4096. Lights whose f rounds to 0 are skipped.
      const int64_t f = (int64_t(l.falloff) * l.falloff) >> 12;
      if (f == 0) continue;
      best = std::max(best, int64_t(l.intensity) * f / ((d2 >> 12) + f));
    }
    // Only the strongest light counts. It is subtracted from the ambient value, and the result is
    // clamped to 0..8191.
    return static_cast<int32_t>(std::clamp<int64_t>(plan_.ambient - best, 0, 8191));
  }

  LevelDesc& level_;
  const MaterialTiles& tiles_;
  const RoomPlan& plan_;
  std::map<std::tuple<int32_t, int32_t, int32_t>, uint16_t> index_;
  std::vector<P3> vertices_;
  std::vector<std::vector<uint16_t>> quads_, triangles_;
};

// The see-through part of an open sector's edge into the room beyond a portal wall sector.
// BuildRooms merges these into door portals.
struct Opening {
  int dir;         // index into kEdges
  int room;        // room beyond
  int32_t line;    // x (dirs 0, 1) or z (dirs 2, 3) of the edge, room-relative
  int32_t a0, a1;  // extent along the edge
  int32_t top, bottom;
};

uint16_t FloorDataList(LevelDesc& level, std::map<std::vector<uint16_t>, uint16_t>& lists,
                       std::vector<uint16_t> words, const std::vector<size_t>& functionAt) {
  if (words.empty()) return 0;
  // The last function header gets the end bit. Identical lists, compared with that bit set, are
  // stored once and share an index. `words` is a copy, so the caller's vector is unchanged.
  words[functionAt.back()] |= 0x8000;
  auto it = lists.find(words);
  if (it != lists.end()) return it->second;
  const auto index = static_cast<uint16_t>(level.floorData.size());
  level.floorData.insert(level.floorData.end(), words.begin(), words.end());
  lists.emplace(words, index);
  return index;
}

int16_t SlopeWord(int8_t xs, int8_t zs) {
  // The z slope goes in the high byte and x in the low, each as a two's complement byte; xs = -2,
  // zs = 1 gives 0x01FE.
  return static_cast<int16_t>((static_cast<uint8_t>(zs) << 8) | static_cast<uint8_t>(xs));
}

}  // namespace

bool BuildRooms(const std::vector<RoomPlan>& plans, const MaterialTiles& tiles, LevelDesc& level,
                std::string& error, PlanFault* fault) {
  RoomLinks links;
  // For each room and sector index, links gives the room beyond a portal wall sector and the rooms
  // below and above, or -1 where there is none.
  if (!LinkRooms(plans, links, error, fault)) return false;
  if (level.floorData.empty()) level.floorData.push_back(0);  // index 0 means "no floor data"
  std::map<std::vector<uint16_t>, uint16_t> lists;

  for (size_t r = 0; r < plans.size(); ++r) {
    const RoomPlan& plan = plans[r];
    // Sizes are checked before any sector is read; the fault then names the room only.
    if (plan.xSize < 3 || plan.zSize < 3 || plan.xSize > kMaxRoomSectors || plan.zSize > kMaxRoomSectors) {
      error = "room " + std::to_string(r) + " has a bad size";
      if (fault != nullptr) *fault = {static_cast<int>(r), -1, -1};
      return false;
    }
    RoomDesc room;
    room.x = plan.x * 1024;
    room.z = plan.z * 1024;
    room.xSectors = static_cast<uint16_t>(plan.xSize);
    room.zSectors = static_cast<uint16_t>(plan.zSize);
    room.ambient = plan.ambient;
    room.lights = plan.lights;
    room.statics = plan.statics;
    room.flags = plan.water ? 1 : 0;
    // lowest ends as the largest floor y of any open sector corner and highest as the smallest
    // ceiling y. With no open sector, both keep these starting values.
    int32_t lowest = -32768, highest = 32767;
    RoomMesher mesher(level, tiles, plan);
    std::vector<Opening> openings;

    // x-major order: sector (i, j) is at i * zSize + j, the same order in which cells are pushed
    // below, so cells and link arrays share indices.
    auto sectorIndex = [&](int i, int j) { return static_cast<size_t>(i) * plan.zSize + j; };
    for (int i = 0; i < plan.xSize; ++i) {
      for (int j = 0; j < plan.zSize; ++j) {
        const SectorPlan& s = plan.At(i, j);
        const size_t si = sectorIndex(i, j);
        FloorCellDesc cell;
        std::vector<uint16_t> words;
        std::vector<size_t> functionAt;
        // A wall sector still gets a cell, with no box. If it leads through a portal, its floor
        // data is function 1 followed by the room beyond.
        if (s.wall) {
          cell.floor = cell.ceiling = kWallClicks;
          cell.box = 0xFFFF;
          if (links.portal[r][si] >= 0) {
            functionAt.push_back(words.size());
            words.push_back(1);
            words.push_back(static_cast<uint16_t>(links.portal[r][si]));
          }
        } else {
          // The ceiling must lie strictly above the floor (smaller y); equal heights are rejected.
          if (s.ceiling >= s.floor) {
            error = "room " + std::to_string(r) + " has a sector with its ceiling below its floor";
            if (fault != nullptr) *fault = {static_cast<int>(r), i, j};
            return false;
          }
          cell.floor = s.floor;
          cell.ceiling = s.ceiling;
          if (links.below[r][si] >= 0) cell.roomBelow = static_cast<uint8_t>(links.below[r][si]);
          if (links.above[r][si] >= 0) cell.roomAbove = static_cast<uint8_t>(links.above[r][si]);
          if (s.floorSlopeX || s.floorSlopeZ) {
            functionAt.push_back(words.size());
            words.push_back(2);
            words.push_back(static_cast<uint16_t>(SlopeWord(s.floorSlopeX, s.floorSlopeZ)));
          }
          if (s.ceilingSlopeX || s.ceilingSlopeZ) {
            functionAt.push_back(words.size());
            words.push_back(3);
            words.push_back(static_cast<uint16_t>(SlopeWord(s.ceilingSlopeX, s.ceilingSlopeZ)));
          }
          if (s.triggerType >= 0) {
            if (s.triggerWords.size() < 2) {
              error = "room " + std::to_string(r) + " has a trigger without actions";
              return false;
            }
            functionAt.push_back(words.size());
            // Function 4 goes in the low byte and the trigger type's low six bits in bits 8..13.
            // The actions follow, and their last word gets the end bit.
            words.push_back(static_cast<uint16_t>(4 | (s.triggerType & 63) << 8));
            words.insert(words.end(), s.triggerWords.begin(), s.triggerWords.end());
            words.back() |= 0x8000;
          }
        }
        cell.floorIndex = FloorDataList(level, lists, words, functionAt);
        room.cells.push_back(cell);
        if (s.wall) continue;

        // Floor and ceiling.
        const int32_t x0 = i * 1024, z0 = j * 1024, x1 = x0 + 1024, z1 = z0 + 1024;
        auto corner = [&](int cx, int cz, bool ceiling) {
          return P3{cx ? x1 : x0, ceiling ? CeilingCornerY(s, cx, cz) : FloorCornerY(s, cx, cz),
                    cz ? z1 : z0};
        };
        for (int cx = 0; cx < 2; ++cx) {
          for (int cz = 0; cz < 2; ++cz) {
            lowest = std::max(lowest, FloorCornerY(s, cx, cz));
            highest = std::min(highest, CeilingCornerY(s, cx, cz));
          }
        }
        // No floor face is drawn over an opening to the room below, and no ceiling face under an
        // opening to the room above. The floor faces up (-y) with v measured back from the far z
        // edge; the ceiling faces down.
        if (links.below[r][si] < 0) {
          mesher.Face({corner(0, 1, false), corner(1, 1, false), corner(1, 0, false), corner(0, 0, false)},
                      {0, -1, 0}, s.floorMaterial, [&](const P3& p, int& u, int& v) {
                        u = p.x - x0;
                        v = z1 - p.z;
                      });
        }
        if (links.above[r][si] < 0) {
          mesher.Face({corner(0, 0, true), corner(1, 0, true), corner(1, 1, true), corner(0, 1, true)},
                      {0, 1, 0}, s.ceilingMaterial, [&](const P3& p, int& u, int& v) {
                        u = p.x - x0;
                        v = p.z - z0;
                      });
        }

        // Walls and openings on the four edges.
        for (int d = 0; d < 4; ++d) {
          const EdgeDir& e = kEdges[d];
          const int ni = i + e.di, nj = j + e.dj;
          // Walls belong to this sector, so they face back into it, against the step to the
          // neighbour.
          const P3 facing{-e.di, 0, -e.dj};
          const P3 a = corner(e.corners[0][0], e.corners[0][1], false);
          const P3 b = corner(e.corners[1][0], e.corners[1][1], false);
          int32_t f[2], c[2];
          for (int k = 0; k < 2; ++k) {
            f[k] = FloorCornerY(s, e.corners[k][0], e.corners[k][1]);
            c[k] = CeilingCornerY(s, e.corners[k][0], e.corners[k][1]);
          }
          const SectorPlan* n = nullptr;
          int beyond = -1;
          // The neighbour is an open sector of this room, or the sector at the same world position
          // in the room beyond a portal wall. Otherwise the whole edge from ceiling to floor is
          // solid wall, in the wall sector's own material when it sets ownWalls.
          const SectorPlan& ns = plan.At(ni, nj);
          if (!ns.wall) {
            n = &ns;
          } else if (links.portal[r][sectorIndex(ni, nj)] >= 0) {
            beyond = links.portal[r][sectorIndex(ni, nj)];
            const RoomPlan& pb = plans[beyond];
            n = &pb.At(plan.x + ni - pb.x, plan.z + nj - pb.z);
          }
          if (n == nullptr) {
            mesher.Wall(a, b, c, f, facing, ns.wall && ns.ownWalls ? ns.wallMaterial : s.wallMaterial);
            continue;
          }
          int32_t nf[2], nc[2], top[2], bottom[2];
          for (int k = 0; k < 2; ++k) {
            nf[k] = FloorCornerY(*n, e.neighbourCorners[k][0], e.neighbourCorners[k][1]);
            nc[k] = CeilingCornerY(*n, e.neighbourCorners[k][0], e.neighbourCorners[k][1]);
          }
          // The step up to the neighbour's floor, then the drop of its ceiling.
          for (int k = 0; k < 2; ++k) {
            // The lower wall runs from this floor up to the neighbour's, capped at this ceiling.
            // Where the neighbour's floor is lower, top equals the floor and nothing is drawn. For
            // example, f = 0, nf = -256 and c = -1024 give top -256, a 256-high step.
            top[k] = std::max(std::min(nf[k], f[k]), c[k]);
            bottom[k] = f[k];
          }
          mesher.Wall(a, b, top, bottom, facing, s.wallMaterial);
          for (int k = 0; k < 2; ++k) {
            top[k] = c[k];
            // The upper wall runs from this ceiling down to the neighbour's, capped at this floor;
            // it is empty where the neighbour's ceiling is higher.
            bottom[k] = std::min(std::max(nc[k], c[k]), f[k]);
          }
          mesher.Wall(a, b, top, bottom, facing, s.wallMaterial);
          if (beyond >= 0) {
            Opening o;
            o.dir = d;
            o.room = beyond;
            o.line = e.di ? a.x : a.z;
            o.a0 = e.di ? std::min(a.z, b.z) : std::min(a.x, b.x);
            o.a1 = e.di ? std::max(a.z, b.z) : std::max(a.x, b.x);
            // At each end, the gap runs from the lower ceiling to the higher floor. The opening is
            // the rectangle covering both ends' gaps, and it is dropped when it has no height.
            o.top = std::min(std::max(c[0], nc[0]), std::max(c[1], nc[1]));
            o.bottom = std::max(std::min(f[0], nf[0]), std::min(f[1], nf[1]));
            if (o.top < o.bottom) openings.push_back(o);
          }
        }
      }
    }

    // Door portals: runs of openings along one edge line into one room.
    std::sort(openings.begin(), openings.end(), [](const Opening& p, const Opening& q) {
      // Sorting puts edges on one line into one room next to each other, in order along the line.
      // One pass then merges touching runs (a1 == a0) and widens the height to cover both.
      return std::tie(p.dir, p.line, p.room, p.a0) < std::tie(q.dir, q.line, q.room, q.a0);
    });
    std::vector<Opening> merged;
    for (const Opening& o : openings) {
      if (!merged.empty()) {
        Opening& m = merged.back();
        if (m.dir == o.dir && m.line == o.line && m.room == o.room && m.a1 == o.a0) {
          m.a1 = o.a1;
          m.top = std::min(m.top, o.top);
          m.bottom = std::max(m.bottom, o.bottom);
          continue;
        }
      }
      merged.push_back(o);
    }
    for (const Opening& o : merged) {
      const EdgeDir& e = kEdges[o.dir];
      PortalDesc p;
      p.room = static_cast<int16_t>(o.room);
      p.normal[0] = static_cast<int16_t>(-e.di);
      p.normal[2] = static_cast<int16_t>(-e.dj);
      // Corners run along the edge at the top, then back at the bottom, in the plane x = line or z
      // = line; the normal points into this room.
      const int32_t pts[4][2] = {{o.a0, o.top}, {o.a1, o.top}, {o.a1, o.bottom}, {o.a0, o.bottom}};
      for (int k = 0; k < 4; ++k) {
        p.corners[k][0] = static_cast<int16_t>(e.di ? o.line : pts[k][0]);
        p.corners[k][1] = static_cast<int16_t>(pts[k][1]);
        p.corners[k][2] = static_cast<int16_t>(e.di ? pts[k][0] : o.line);
      }
      room.portals.push_back(p);
    }

    // Openings to the rooms above and below: rectangles of equal link and height.
    for (int up = 0; up < 2; ++up) {
      const auto& link = up ? links.above[r] : links.below[r];
      const auto rects = GreedyRects(plan.xSize, plan.zSize, [&](int i, int j) -> int64_t {
        const int other = link[sectorIndex(i, j)];
        if (other < 0) return -1;
        const SectorPlan& s = plan.At(i, j);
        // The key is room * 1024 + height + 512, so sectors share a rectangle only when both the
        // link and the height are equal. Room 3 at height -4 gives 3580, which decodes to room 3
        // and y = (508 - 512) * 256 = -1024. Heights must stay within -512..511 to decode.
        return int64_t(other) * 1024 + (up ? s.ceiling : s.floor) + 512;
      });
      for (const GridRect& g : rects) {
        PortalDesc p;
        p.room = static_cast<int16_t>(g.key / 1024);
        const int32_t y = static_cast<int32_t>(g.key % 1024 - 512) * 256;
        // Ceiling openings face +y and floor openings -y; both point into this room, since y grows
        // downwards.
        p.normal[1] = static_cast<int16_t>(up ? 1 : -1);
        const int32_t x0 = g.i0 * 1024, x1 = (g.i1 + 1) * 1024, z0 = g.j0 * 1024, z1 = (g.j1 + 1) * 1024;
        const int32_t pts[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
        for (int k = 0; k < 4; ++k) {
          p.corners[k][0] = static_cast<int16_t>(pts[k][0]);
          p.corners[k][1] = static_cast<int16_t>(y);
          p.corners[k][2] = static_cast<int16_t>(pts[k][1]);
        }
        room.portals.push_back(p);
      }
    }
    // The limit counts door and vertical portals together.
    if (room.portals.size() > 19) {
      error = "room " + std::to_string(r) + " has more than 19 portals";
      if (fault != nullptr) *fault = {static_cast<int>(r), -1, -1};
      return false;
    }
    room.yLimits[0] = lowest;
    room.yLimits[1] = highest;
    // Plates are added last. Emit must follow every face, since it writes the collected lists
    // once.
    for (const RoomPlate& plate : plan.plates) mesher.Plate(plate);
    mesher.Emit(room);
    level.rooms.push_back(std::move(room));
  }
  return true;
}

}  // namespace skel::levelkit
