// The overlay: boxes first, then trigger sectors over them, then portals and
// the item markers with their names on top, so the rarer marks stay visible.
// Only what belongs to the rooms drawn this frame is marked: the marks have
// no depth test, and a whole level's would cover the picture.
#include "levelview/overlay.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "items/items.h"
#include "level/level_data.h"
#include "levelkit/object_names.h"
#include "levelkit/palette.h"
#include "levelview/screen_draw.h"
#include "render3d/draw_rooms.h"
#include "world/floor.h"
#include "world/floor_reader.h"
#include "world/rooms.h"

namespace skel::levelview {

namespace {

struct Rgb {  // 6-bit components, as the palette holds them
  uint8_t r, g, b;
};

// Indexed by trigger kind: plain, pad, switch, key, pick-up, heavy, anti-pad,
// combat, dummy, deadly floor.
constexpr Rgb kTriggerRgb[] = {
    {63, 63, 0}, {63, 34, 0}, {0, 63, 0},   {13, 34, 33}, {19, 19, 63},
    {39, 24, 9}, {63, 29, 49}, {63, 0, 0}, {39, 39, 39}, {49, 0, 63},
};
static_assert(std::size(kTriggerRgb) == kTriggerKinds);

constexpr Rgb kZoneRgb[] = {
    {40, 63, 40}, {40, 40, 63}, {40, 63, 63}, {63, 63, 40}, {63, 40, 63}, {63, 40, 40},
};
static_assert(std::size(kZoneRgb) == std::size(OverlayColours{}.zone));

constexpr int32_t kHatchStep = 128;  // world units between a trigger sector's hatch lines
constexpr int32_t kLift = 16;        // marks sit this far above the floor, clear of it
constexpr int32_t kItemMark = 128;   // half the size of an item's cross

void DrawTriggerSector(ViewFrame& frame, const RoomData& r, int32_t i, int32_t j, uint8_t colour) {
  const int32_t x0 = r.x + i * kSectorSize, z0 = r.z + j * kSectorSize;
  FloorCell* cell = &r.cells[i * r.zSectors + j];
  // Heights are read at points inside the sector: its far edges belong to the next one.
  auto at = [&](int32_t x, int32_t z) {
    const int32_t cx = std::min(x, x0 + kSectorSize - 1), cz = std::min(z, z0 + kSectorSize - 1);
    return Vec3{x, GetHeight(cell, cx, 0, cz) - kLift, z};
  };
  const int32_t x1 = x0 + kSectorSize, z1 = z0 + kSectorSize;
  DrawWorldLine(frame, at(x0, z0), at(x1, z0), colour);
  DrawWorldLine(frame, at(x1, z0), at(x1, z1), colour);
  DrawWorldLine(frame, at(x1, z1), at(x0, z1), colour);
  DrawWorldLine(frame, at(x0, z1), at(x0, z0), colour);
  for (int32_t d = kHatchStep; d < 2 * kSectorSize; d += kHatchStep) {
    // Diagonal hatching from the low x, low z corner's edges.
    const Vec3 a = d <= kSectorSize ? at(x0 + d, z0) : at(x1, z0 + d - kSectorSize);
    const Vec3 b = d <= kSectorSize ? at(x0, z0 + d) : at(x0 + d - kSectorSize, z1);
    DrawWorldLine(frame, a, b, colour);
  }
}

// The boxes under the cells of the rooms drawn this frame.
std::vector<bool> SeenBoxes() {
  std::vector<bool> seen(static_cast<size_t>(boxCount), false);
  for (int32_t k = 0; k < drawListCount; ++k) {
    const RoomData& r = rooms[DrawList[k]];
    for (int32_t c = 0; c < r.xSectors * r.zSectors; ++c) {
      const int16_t box = r.cells[c].box;
      if (box >= 0 && box < boxCount) seen[box] = true;
    }
  }
  return seen;
}

void DrawBoxes(ViewFrame& frame, const OverlayColours& colours) {
  const int16_t* zones = groundZone[0];
  const std::vector<bool> seen = SeenBoxes();
  for (int32_t b = 0; b < boxCount; ++b) {
    if (!seen[b]) continue;
    const PathBox& box = boxes[b];
    const int zone = zones ? zones[b] : 0;
    const uint8_t colour = colours.zone[(zone < 0 ? -zone : zone) % std::size(colours.zone)];
    const int32_t y = box.floorY - kLift;
    // Drawn one unit inside the box, so neighbours' edges stay apart.
    const Vec3 a{box.xMin + 32, y, box.zMin + 32}, c{box.xMax - 32, y, box.zMax - 32};
    DrawWorldLine(frame, a, {c.x, y, a.z}, colour);
    DrawWorldLine(frame, {c.x, y, a.z}, c, colour);
    DrawWorldLine(frame, c, {a.x, y, c.z}, colour);
    DrawWorldLine(frame, {a.x, y, c.z}, a, colour);
  }
}

void DrawPortals(ViewFrame& frame, uint8_t colour) {
  for (int32_t k = 0; k < drawListCount; ++k) {
    const RoomData& room = rooms[DrawList[k]];
    for (int p = 0; p < room.portalCount; ++p) {
      const PortalVertex* c = room.portals[p].corners;
      for (int k = 0; k < 4; ++k) {
        const PortalVertex& u = c[k];
        const PortalVertex& v = c[(k + 1) % 4];
        DrawWorldLine(frame, {room.x + u.x, u.y, room.z + u.z}, {room.x + v.x, v.y, room.z + v.z}, colour);
      }
    }
  }
}

void DrawItems(ViewFrame& frame, const OverlayColours& colours, const bool* seenRooms) {
  for (int i = 0; i < levelItemCount && items; ++i) {
    const GameItem& item = items[i];
    if (item.room < 0 || item.room >= roomCount || !seenRooms[item.room]) continue;
    const Vec3 p = item.pose.pos;
    DrawWorldLine(frame, {p.x - kItemMark, p.y, p.z}, {p.x + kItemMark, p.y, p.z}, colours.item);
    DrawWorldLine(frame, {p.x, p.y, p.z - kItemMark}, {p.x, p.y, p.z + kItemMark}, colours.item);
    DrawWorldLine(frame, {p.x, p.y - 2 * kItemMark, p.z}, p, colours.item);
    int32_t x = 0, y = 0;
    if (!ProjectWorldPoint({p.x, p.y - 2 * kItemMark, p.z}, x, y)) continue;
    const char* name = levelkit::ObjectTypeName(item.objectType);
    char label[64];
    std::snprintf(label, sizeof label, "%d %s", i, name ? name : "?");
    DrawToolText(frame, x - ToolTextWidth(label) / 2, y - kTextHeight, label, colours.text, colours.shadow);
  }
}

}  // namespace

OverlayColours PickOverlayColours(const uint8_t viewPalette[768]) {
  levelkit::Palette palette;
  std::copy(viewPalette, viewPalette + palette.size(), palette.begin());
  // Colour 0 is left out: it is the transparent one in textures.
  auto Nearest = [&](int r, int g, int b) { return levelkit::NearestColour(palette, r, g, b); };
  OverlayColours c{};
  for (int k = 0; k < kTriggerKinds; ++k) {
    c.trigger[k] = Nearest(kTriggerRgb[k].r, kTriggerRgb[k].g, kTriggerRgb[k].b);
  }
  for (size_t z = 0; z < std::size(kZoneRgb); ++z) {
    c.zone[z] = Nearest(kZoneRgb[z].r, kZoneRgb[z].g, kZoneRgb[z].b);
  }
  c.portal = Nearest(0, 63, 63);
  c.item = Nearest(63, 63, 63);
  c.text = c.item;
  c.shadow = levelkit::NearestColour(palette, 0, 0, 0, true);
  c.warning = Nearest(63, 16, 16);
  return c;
}

int CellTriggerKind(int16_t room, int32_t i, int32_t j) {
  const RoomData& r = rooms[room];
  const FloorCell& cell = r.cells[i * r.zSectors + j];
  // GetHeight walks the floor under the cell and notes its trigger entry.
  GetHeight(&cell, r.x + i * kSectorSize + kSectorSize / 2, 0, r.z + j * kSectorSize + kSectorSize / 2);
  if (lastTriggerData == nullptr) return -1;
  const uint16_t word = *lastTriggerData;
  if (FloorFunctionOf(word) == kFloorDeadly) return kDeadlyFloorKind;
  const int kind = (word >> 8) & 0x3f;
  return kind < kDeadlyFloorKind ? kind : -1;
}

void DrawLevelOverlay(ViewFrame& frame) {
  const OverlayColours colours = PickOverlayColours(ViewPalette());
  DrawBoxes(frame, colours);
  bool seenRooms[kMaxRooms] = {};
  for (int32_t k = 0; k < drawListCount; ++k) {
    const int16_t r = DrawList[k];
    seenRooms[r] = true;
    const RoomData& room = rooms[r];
    for (int32_t i = 0; i < room.xSectors; ++i) {
      for (int32_t j = 0; j < room.zSectors; ++j) {
        // A cell over a room below holds no floor of its own.
        if (room.cells[i * room.zSectors + j].roomBelow != kNoRoom) continue;
        const int kind = CellTriggerKind(r, i, j);
        if (kind >= 0) DrawTriggerSector(frame, room, i, j, colours.trigger[kind]);
      }
    }
  }
  DrawPortals(frame, colours.portal);
  DrawItems(frame, colours, seenRooms);
}

}  // namespace skel::levelview
