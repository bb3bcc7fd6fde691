// The checks of the floor data: every sector's list starts and ends inside
// the floor data with known functions, names rooms that exist, and (once the
// cameras and items are read) its trigger actions name items, cameras, flip
// slots, flip effects, tracks and secrets that exist. Also the sectors' boxes.
#include "items/anim.h"
#include "items/items.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel {
namespace {

constexpr int kFlipSlots = 10;
constexpr int kMusicTracks = 64;
constexpr int kSecrets = 16;
constexpr uint16_t kParameterMask = 0x3ff;

enum TriggerType { kTriggerSwitch = 2, kTriggerKey = 3, kTriggerPickup = 4 };
enum TriggerAction {
  kActionItem = 0, kActionCamera, kActionCurrent, kActionFlipMap, kActionFlipOn, kActionFlipOff,
  kActionLookAt, kActionEndLevel, kActionMusic, kActionFlipEffect, kActionSecret,
};

// A cursor over the floor data; reading past its end yields end words and
// sets pastEnd.
struct FloorWalk {
  int32_t at;
  bool parameters;  // also check what the trigger actions name
  bool pastEnd = false;
  uint16_t Word() {
    if (at >= floorDataCount) {
      pastEnd = true;
      return kFloorEnd;
    }
    return floorData[at++];
  }
};

int CheckAction(int32_t at, int kind, int parameter) {
  int limit = 0;
  switch (kind) {
    case kActionItem:
    case kActionLookAt: limit = levelItemCount; break;
    case kActionCamera:
    case kActionCurrent: limit = fixedCameraCount; break;
    case kActionFlipMap:
    case kActionFlipOn:
    case kActionFlipOff: limit = kFlipSlots; break;
    case kActionMusic: limit = kMusicTracks; break;
    case kActionFlipEffect: limit = kFlipEffectCount; break;
    case kActionSecret: limit = kSecrets; break;
    default: return 1;
  }
  if (parameter >= limit) {
    return Refuse("LoadItems(): trigger action at floor data word %d (kind %d) names %d of %d", at, kind,
                  parameter, limit);
  }
  // A camera record a camera action shows is placed in its room; a current's
  // record holds a strength in that word instead.
  if (kind == kActionCamera) {
    const int16_t room = fixedCameras[parameter].room;
    if (room < 0 || room >= roomCount) {
      return Refuse("LoadItems(): camera %d (shown by floor data word %d) is in room %d of %d", parameter, at,
                    room, roomCount);
    }
  }
  return 1;
}

// The setup word, the trigger's own item for switch, key and pick-up
// triggers, then actions up to the one with the end bit (for a camera
// action, its extra word carries it).
int WalkTrigger(FloorWalk& w, uint16_t function) {
  const int type = (function >> 8) & 0x3f;
  w.Word();
  if (type == kTriggerSwitch || type == kTriggerKey || type == kTriggerPickup) {
    const uint16_t item = w.Word();
    if (w.parameters && !w.pastEnd && (item & kParameterMask) >= levelItemCount) {
      return Refuse("LoadItems(): trigger at floor data word %d names item %d of %d", w.at - 1,
                    item & kParameterMask, levelItemCount);
    }
  }
  for (;;) {
    uint16_t word = w.Word();
    if (w.pastEnd) return 1;
    const int kind = (word >> 10) & 15;
    if (w.parameters && !CheckAction(w.at - 1, kind, word & kParameterMask)) return 0;
    if (kind == kActionCamera) word = w.Word();
    if (word & kFloorEnd) return 1;
  }
}

// Walks one sector's list; returns 0 with a message when it is unsound.
int WalkList(int room, int cell, int32_t start, bool parameters) {
  FloorWalk w{start, parameters};
  for (;;) {
    const uint16_t function = w.Word();
    switch (function & kFloorFunctionMask) {
      case kFloorPortal: {
        const uint16_t to = w.Word();
        if (!w.pastEnd && to >= roomCount) {
          return Refuse("LoadRoom(): sector %d of room %d opens into room %d of %d", cell, room, to,
                        roomCount);
        }
        break;
      }
      case kFloorSlope:
      case kCeilingSlope: w.Word(); break;
      case kFloorTrigger:
        if (!WalkTrigger(w, function)) return 0;
        break;
      case kFloorDeadly: break;
      default:
        if (w.pastEnd) break;
        return Refuse("LoadRoom(): sector %d of room %d has floor data function %d at word %d", cell, room,
                      function & kFloorFunctionMask, w.at - 1);
    }
    if (w.pastEnd) {
      return Refuse("LoadRoom(): floor data of sector %d of room %d runs past the %d words", cell, room,
                    floorDataCount);
    }
    if (function & kFloorEnd) return 1;
  }
}

int WalkAllLists(bool parameters) {
  for (int n = 0; n < roomCount; ++n) {
    const RoomData& r = rooms[n];
    for (int i = 0; i < r.xSectors * r.zSectors; ++i) {
      const uint16_t start = r.cells[i].floorIndex;
      if (start == 0) continue;
      if (!WalkList(n, i, start, parameters)) return 0;
    }
  }
  return 1;
}

}  // namespace

int CheckFloorData() { return WalkAllLists(false); }

int CheckTriggers() { return WalkAllLists(true); }

int CheckRoomBoxes() {
  for (int n = 0; n < roomCount; ++n) {
    const RoomData& r = rooms[n];
    for (int i = 0; i < r.xSectors * r.zSectors; ++i) {
      const int16_t box = r.cells[i].box;
      if (box != kNone && (box < 0 || box >= boxCount)) {
        return Refuse("LoadBoxes(): sector %d of room %d names box %d of %d", i, n, box, boxCount);
      }
    }
  }
  return 1;
}

}  // namespace skel
