// One frame of a loaded level, drawn outside the game loop: the loading
// (with fatal errors turned into messages), the default camera behind the
// player and the PNG of the result.
#include "render3d/level_view.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "host/png_capture.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "level/level_probe.h"
#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/sprites.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "sound/sample_bank.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel {

namespace {

constexpr int32_t kChaseDistance = 1536;
// A fixed seed, so each view's random effects repeat.
constexpr int32_t kEffectSeed = 0xD371F947;

// The loader's fatal errors become exceptions that LoadCatching turns into the error text.
[[noreturn]] void ThrowFatal(const char* message) { throw std::runtime_error(message); }

bool InsideRoom(const RoomData& r, const Vec3& p) {
  // The y limits may come in either order. Y is inclusive at both ends, while x and z exclude the
  // far edge, so a point on a shared wall belongs to one room only.
  const int32_t top = std::min(r.yLimits[0], r.yLimits[1]), bottom = std::max(r.yLimits[0], r.yLimits[1]);
  return p.x >= r.x && p.x < r.x + r.xSectors * kSectorSize && p.z >= r.z &&
         p.z < r.z + r.zSectors * kSectorSize && p.y >= top && p.y <= bottom;
}

// Every look starts from the same state, so views repeat pixel for pixel.
void PrepareLoadedView() {
  SeedEffectRandom(kEffectSeed);
  InitWaterTables();
  wibblePhase = 0;
  textureCycleTicks = 0;
  ResetPaletteState();
  SetBoltColours();
  GameItem* player = nullptr;
  // Takes the first Player item. With none, DefaultCamera falls back to room 0.
  for (int i = 0; i < levelItemCount && items; ++i) {
    if (items[i].objectType == Player) {
      player = &items[i];
      break;
    }
  }
  ResetPlayerDraw(player);
}

// Runs one load with fatal errors turned into the message.
template <typename Load>
bool LoadCatching(Load&& load, bool sounds, std::string& error) {
  SetFatalHandler(ThrowFatal);
  soundEnabled = sounds ? 1 : 0;
  bool loaded = false;
  try {
    // The pool is acquired once and kept for later loads.
    if (!poolBase) AcquirePool();
    RegisterDrawRoutines();
    // Only a return of 1 counts as loaded. Any other value takes its text from messageBuffer.
    loaded = load() == 1;
    if (!loaded) error = messageBuffer;
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (loaded) PrepareLoadedView();
  return loaded;
}

}  // namespace

bool LoadLevelForView(const std::string& path, std::string& error) {
  // An unreadable path fails before any loader state is touched.
  if (const char* reason = UnreadableReason(path.c_str())) {
    error = reason;
    return false;
  }
  return LoadCatching([&] { return S_LoadLevel(path.c_str(), 2); }, false, error);
}

bool LoadLevelBytesForView(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error,
                           bool sounds) {
  // The copy gives fmemopen writable storage. The length passed is the original size, so empty
  // input opens a zero-length stream.
  std::vector<uint8_t> copy = bytes;
  if (copy.empty()) copy.push_back(0);  // fmemopen wants a buffer even for no bytes
  std::FILE* file = fmemopen(copy.data(), bytes.size(), "rb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  const bool loaded = LoadCatching(
      [&] {
        // The pool is reset inside the try, so each byte load starts from an empty pool.
        ResetPool();
        return LoadLevelFromFile(file, name.c_str(), 2);
      },
      sounds, error);
  // The stream is closed whether or not the load succeeded.
  std::fclose(file);
  return loaded;
}

int16_t RoomHolding(const Vec3& point) {
  for (int r = 0; r < roomCount; ++r) {
    // The first room whose box holds the point is used only as a start: RoomAt then refines it
    // through the floor cells.
    if (InsideRoom(rooms[r], point)) return RoomAt(point, static_cast<int16_t>(r));
  }
  return kNone;
}

int16_t RoomAt(const Vec3& point, int16_t room) {
  // An invalid hint is replaced by the first room containing the point, or room 0.
  if (room < 0 || room >= roomCount) {
    room = 0;
    for (int r = 0; r < roomCount; ++r) {
      if (InsideRoom(rooms[r], point)) {
        room = static_cast<int16_t>(r);
        break;
      }
    }
  }
  // With no rooms there is nothing for FindFloorCell to search.
  if (roomCount == 0) return 0;
  FindFloorCell(point.x, point.y, point.z, &room);
  return room;
}

ViewCamera RoomCamera(int16_t room) {
  ViewCamera c;
  if (room < 0 || room >= roomCount) return c;
  const RoomData& r = rooms[room];
  // This is the centre of the room's box. The target is one sector along +z, at the same height.
  c.position = {r.x + r.xSectors * kSectorSize / 2, (r.yLimits[0] + r.yLimits[1]) / 2,
                r.z + r.zSectors * kSectorSize / 2};
  c.target = {c.position.x, c.position.y, c.position.z + kSectorSize};
  c.room = room;
  return c;
}

ViewCamera DefaultCamera() {
  const GameItem* player = playerDraw.item;
  if (!player) return RoomCamera(0);
  // Where the chase camera settles at level start: 1536 units behind her
  // three quarters of the way up, looking at her upper body.
  ViewCamera c;
  const Pose& p = player->pose;
  c.target = {p.pos.x, p.pos.y - 768, p.pos.z};
  const int32_t s = FixedSin(p.yRot), co = FixedCos(p.yRot);
  const int32_t distance = (FixedCos(-3000) * kChaseDistance) >> 14;
  c.position = {c.target.x - ((s * distance) >> 14),
                c.target.y - ((FixedSin(3000) * kChaseDistance) >> 14),
                c.target.z - ((co * distance) >> 14)};
  // The search starts from the player's room, since the camera may sit beyond a portal.
  c.room = RoomAt(c.position, player->room);
  return c;
}

void UseViewFrame(ViewFrame& frame, int32_t width, int32_t height) {
  frame.width = width;
  frame.height = height;
  SetViewWindow(0, 0, width, height, 10, 20480, 80, width, frame.pixels);
  // Room rectangles are sized to the new window before the next walk.
  ResetRoomBounds();
}

void DrawViewFrame(const ViewCamera& camera) {
  AimView(camera.position.x, camera.position.y, camera.position.z, camera.target.x, camera.target.y,
          camera.target.z, 0);
  // DrawScene does not present the frame, so the pixels stay in frame.pixels for WriteViewPng.
  DrawScene(camera.room);
}

bool WriteViewPng(const ViewFrame& frame, const std::string& path, std::string& error) {
  // Uses the palette of the last view drawn: the water palette if that view was underwater.
  return host::WritePalettePng(path, frame.pixels, frame.width, frame.height, ViewPalette(), error);
}

}  // namespace skel
