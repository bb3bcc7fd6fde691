// Matching doors and openings between room plans, and the corner heights of
// sloped sectors (the same rules the floor queries apply to the floor data).
#include <algorithm>
#include <cstdio>

#include "levelkit/room_builder.h"

namespace skel::levelkit {

namespace {

// Highest ceiling corner and lowest floor corner of a sector.
void SectorSpan(const SectorPlan& s, int32_t& top, int32_t& bottom) {
  // Y grows downwards, so the highest ceiling point is the smallest ceiling corner and the lowest
  // floor point is the largest floor corner. Both start at the int16 extremes so the first corner
  // replaces them.
  top = 32767;
  bottom = -32768;
  for (int c = 0; c < 4; ++c) {
    // c & 1 is cx and c >> 1 is cz, so c = 0..3 visits (0,0), (1,0), (0,1) and (1,1).
    top = std::min(top, CeilingCornerY(s, c & 1, c >> 1));
    bottom = std::max(bottom, FloorCornerY(s, c & 1, c >> 1));
  }
}

// The room other than `self` with an open sector at world sector (wx, wz)
// whose height range overlaps [top, bottom] (world y, exclusive).
int OpenRoomAt(const std::vector<RoomPlan>& plans, int self, int wx, int wz, int32_t top, int32_t bottom,
               int& i, int& j) {
  for (size_t r = 0; r < plans.size(); ++r) {
    if (static_cast<int>(r) == self) continue;
    const RoomPlan& p = plans[r];
    // i and j are outputs. On a match they hold the sector's indices in room r; on -1 they hold
    // whatever the last room tried left in them.
    i = wx - p.x;
    j = wz - p.z;
    if (i < 0 || j < 0 || i >= p.xSize || j >= p.zSize) continue;
    const SectorPlan& s = p.At(i, j);
    if (s.wall) continue;
    int32_t sTop, sBottom;
    SectorSpan(s, sTop, sBottom);
    // This is a strict overlap test of the two y ranges. With [top, bottom] = [-1024, 256] and a
    // sector spanning [-4096, 0], -4096 < 256 and -1024 < 0, so it matches.
    if (sTop < bottom && top < sBottom) return static_cast<int>(r);
  }
  return -1;
}

std::string Where(int room, int i, int j) {
  char text[64];
  std::snprintf(text, sizeof text, "room %d sector (%d, %d)", room, i, j);
  return text;
}

}  // namespace

int32_t FloorCornerY(const SectorPlan& s, int cx, int cz) {
  int32_t y = s.floor * 256;
  const int fz = cz * 1024, fx = cx * 1024;
  // A positive slope lowers the low-z edge by slope * 256 and leaves the high edge at floor * 256;
  // a negative slope lowers the high edge instead. Example: floor 2 with floorSlopeZ 3 gives 1280
  // at cz = 0 and 512 at cz = 1.
  y += s.floorSlopeZ > 0 ? s.floorSlopeZ * (1024 - fz) / 4 : -s.floorSlopeZ * fz / 4;
  y += s.floorSlopeX > 0 ? s.floorSlopeX * (1024 - fx) / 4 : -s.floorSlopeX * fx / 4;
  return y;
}

int32_t CeilingCornerY(const SectorPlan& s, int cx, int cz) {
  int32_t y = s.ceiling * 256;
  const int fz = cz * 1024, fx = cx * 1024;
  // Every term added here is zero or negative, so corners only rise above ceiling * 256, by at
  // most slope * 256. Example: ceiling -16 with ceilingSlopeX 2 gives -4096 at cx = 0 and -4608 at
  // cx = 1.
  y += s.ceilingSlopeZ < 0 ? s.ceilingSlopeZ * fz / 4 : -s.ceilingSlopeZ * (1024 - fz) / 4;
  y += s.ceilingSlopeX >= 0 ? -s.ceilingSlopeX * fx / 4 : s.ceilingSlopeX * (1024 - fx) / 4;
  return y;
}

bool LinkRooms(const std::vector<RoomPlan>& plans, RoomLinks& links, std::string& error, PlanFault* fault) {
  const int count = static_cast<int>(plans.size());
  // All three tables are rebuilt from scratch with one -1 per sector, so links from an earlier
  // call never survive.
  links.portal.assign(count, {});
  links.below.assign(count, {});
  links.above.assign(count, {});
  for (int r = 0; r < count; ++r) {
    const size_t n = plans[r].sectors.size();
    links.portal[r].assign(n, -1);
    links.below[r].assign(n, -1);
    links.above[r].assign(n, -1);
  }
  for (int r = 0; r < count; ++r) {
    const RoomPlan& a = plans[r];
    for (int i = 0; i < a.xSize; ++i) {
      for (int j = 0; j < a.zSize; ++j) {
        const SectorPlan& s = a.At(i, j);
        if (s.door) {
          // A corner has no single inward neighbour, so it cannot hold a door.
          const bool corner = (i == 0 || i == a.xSize - 1) && (j == 0 || j == a.zSize - 1);
          if (!s.wall || !a.Border(i, j) || corner) {
            error = "door not on a border wall in " + Where(r, i, j);
            if (fault != nullptr) *fault = {r, i, j};
            return false;
          }
          // The sector just inside this door gives the height of the way through.
          const int di = i == 0 ? 1 : i == a.xSize - 1 ? -1 : 0;
          const int dj = j == 0 ? 1 : j == a.zSize - 1 ? -1 : 0;
          int32_t top, bottom;
          SectorSpan(a.At(i + di, j + dj), top, bottom);
          int bi, bj;
          // The door's own world sector is searched, since the neighbour's last open column lies
          // under this border wall.
          const int b = OpenRoomAt(plans, r, a.x + i, a.z + j, top, bottom, bi, bj);
          if (b < 0) {
            error = "door leads nowhere in " + Where(r, i, j);
            if (fault != nullptr) *fault = {r, i, j};
            return false;
          }
          links.portal[r][static_cast<size_t>(i) * a.zSize + j] = b;
          // The sector just inside this door must be a border wall of the
          // other room: it becomes that room's door back.
          const RoomPlan& pb = plans[b];
          // This is the inner sector's world position in room b's indices. A door at i = 5 of a
          // 6-wide room at x = 0 has di = -1 and world x 4, so mi = 0 for a room b at x = 4.
          const int mi = a.x + i + di - pb.x, mj = a.z + j + dj - pb.z;
          if (mi < 0 || mj < 0 || mi >= pb.xSize || mj >= pb.zSize || !pb.At(mi, mj).wall ||
              !pb.Border(mi, mj)) {
            error = "rooms do not share a wall at the door in " + Where(r, i, j);
            if (fault != nullptr) *fault = {r, i, j};
            return false;
          }
          // Room b's matching wall gets the portal back here, whether or not its own plan marks it
          // as a door.
          links.portal[b][static_cast<size_t>(mi) * pb.zSize + mj] = r;
        }
        if (s.openBelow && !s.wall) {
          int bi, bj;
          int b = -1;
          for (int k = 0; k < count; ++k) {
            if (k == r) continue;
            const RoomPlan& p = plans[k];
            bi = a.x + i - p.x;
            bj = a.z + j - p.z;
            if (bi < 0 || bj < 0 || bi >= p.xSize || bj >= p.zSize) continue;
            const SectorPlan& under = p.At(bi, bj);
            // Only a flat floor over a flat ceiling at exactly the same click height counts, and
            // the first such room by index wins.
            if (!under.wall && under.ceiling == s.floor && under.ceilingSlopeX == 0 &&
                under.ceilingSlopeZ == 0 && s.floorSlopeX == 0 && s.floorSlopeZ == 0) {
              b = k;
              break;
            }
          }
          if (b < 0) {
            error = "opening without a room beneath in " + Where(r, i, j);
            if (fault != nullptr) *fault = {r, i, j};
            return false;
          }
          links.below[r][static_cast<size_t>(i) * a.zSize + j] = b;
          // bi and bj still hold room b's indices, because the search breaks right after the
          // match.
          links.above[b][static_cast<size_t>(bi) * plans[b].zSize + bj] = r;
        }
      }
    }
  }
  return true;
}

}  // namespace skel::levelkit
