// links: skel_creatures skel_content skel_levelkit skel_camera skel_mainloop
// Creature ticks in the sample level 2: eight wolves holding every AI slot
// chase a player who walks a square, one logic frame of all eight per
// iteration (sense, mood, route search, turn, animation and move).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "content/game.h"
#include "creatures/creature_slots.h"
#include "creatures/creatures.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "player/player.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "world/rooms.h"

namespace {

using namespace skel;

// Each wolf takes one creature slot, so eight wolves fill every slot that InitialiseCreatureSlots
// leaves free.
constexpr int kWolves = 8;

// Level 2's rooms and navigation with a wolf animation set, installed as the
// loader would leave them.
struct Level {
  levelkit::LevelDesc desc;
  std::vector<std::vector<FloorCell>> cells;
  std::vector<RoomData> roomStore;
  std::vector<uint16_t> floorStore;
  std::vector<PathBox> boxStore;
  std::array<std::vector<int16_t>, 6> zoneStore;
  // Sized to kMaxItems so that ResetItemPool(kMaxItems) and the globals that point at it stay
  // inside this vector.
  std::vector<GameItem> itemStore = std::vector<GameItem>(kMaxItems);
  std::vector<AnimData> animStore;
  std::vector<StateChange> changeStore;
  std::vector<AnimRange> rangeStore;
  // Two key frames, each kKeyFrameHeader + 2 words, zeroed except for the box values set in
  // InstallAnimations.
  std::vector<int16_t> frameStore = std::vector<int16_t>(2 * (kKeyFrameHeader + 2), 0);
  bool ok = false;

  // ok stays false when BuildLevel fails, and nothing is then installed into the globals.
  Level() {
    std::string error;
    if (!content::BuildLevel(SKEL_SOURCE_DIR "/content/levels", content::kPlayableLevel, desc, error)) return;
    InstallRooms();
    InstallNavigation();
    InstallAnimations();
    ok = true;
  }

  void InstallRooms() {
    floorStore = desc.floorData;
    // An empty floor list still gets one zero word, so floorData points at real storage.
    if (floorStore.empty()) floorStore.push_back(0);
    cells.resize(desc.rooms.size());
    roomStore.resize(desc.rooms.size());
    for (size_t r = 0; r < desc.rooms.size(); ++r) {
      const levelkit::RoomDesc& d = desc.rooms[r];
      for (const levelkit::FloorCellDesc& c : d.cells) {
        cells[r].push_back({c.floorIndex, static_cast<int16_t>(c.box), c.roomBelow, c.floor, c.roomAbove, c.ceiling});
      }
      RoomData& room = roomStore[r];
      room.x = d.x;
      room.z = d.z;
      room.xSectors = static_cast<int16_t>(d.xSectors);
      room.zSectors = static_cast<int16_t>(d.zSectors);
      // Rooms point into cells[r], so cells must not be resized after this loop or these pointers
      // would dangle.
      room.cells = cells[r].data();
      room.flipRoom = d.flipRoom;
      room.flags = d.flags;
    }
    // The globals now point into this object's vectors, so the Level must outlive every tick; it
    // is a function-local static.
    rooms = roomStore.data();
    roomCount = static_cast<int16_t>(roomStore.size());
    floorData = floorStore.data();
    floorDataCount = static_cast<int32_t>(floorStore.size());
  }

  void InstallNavigation() {
    for (const auto& b : desc.boxes) boxStore.push_back({b.zMin, b.zMax, b.xMin, b.xMax, b.floorY, b.overlapWord});
    for (size_t z = 0; z < zoneStore.size(); ++z) zoneStore[z].assign(desc.zones[z].begin(), desc.zones[z].end());
    boxes = boxStore.data();
    boxCount = static_cast<int32_t>(boxStore.size());
    overlaps = desc.overlaps.data();
    overlapCount = static_cast<int32_t>(desc.overlaps.size());
    // Slot 0 of each zone table takes the normal zones and slot 1 the flip ones, in the zone order
    // the level description uses.
    groundZone[0] = zoneStore[levelkit::kGroundZone].data();
    groundZone2[0] = zoneStore[levelkit::kGround2Zone].data();
    flyZone[0] = zoneStore[levelkit::kFlyZone].data();
    groundZone[1] = zoneStore[levelkit::kFlipGroundZone].data();
    groundZone2[1] = zoneStore[levelkit::kFlipGround2Zone].data();
    flyZone[1] = zoneStore[levelkit::kFlipFlyZone].data();
  }

  // One looping run animation for the wolf (state run, 40 units a frame).
  void InstallAnimations() {
    frameStore[kBoxMinY] = -400;
    // The second key frame starts kKeyFrameHeader + 2 words in, so both frames get the same box
    // floor.
    frameStore[kKeyFrameHeader + 2 + kBoxMinY] = -400;
    AnimData run;
    run.frames = frameStore.data();
    run.frameRate = 64;
    run.state = kWolfRun;
    // 40 shifted by 16 places 40 units in the upper half of the speed word, which is 2,621,440.
    run.speed = 40 << 16;
    run.lastFrame = 31;
    animStore.assign(1, run);
    anims = animStore.data();
    animCount = 1;
    frameData = frameStore.data();
    frameDataCount = static_cast<int32_t>(frameStore.size());
    objects[Wolf].meshCount = 1;
    objects[Wolf].radius = 341;
    objects[Wolf].retargetChance = 8192;
    objects[Wolf].tick = WolfTick;
    objects[Wolf].flags = kObjectLoaded | kObjectCreature;
    objects[Player].meshCount = 1;
  }

  // Fresh items: the player in room 0 and the wolves spread over its floor.
  void PlaceItems() {
    // The order matters: the pool first, then the item pool over itemStore, then the creature
    // slots, then a fixed seed so every run makes the same choices.
    AcquirePool();
    ResetPool();
    items = itemStore.data();
    ResetItemPool(kMaxItems);
    InitialiseCreatureSlots();
    SeedControlRandom(1);
    const levelkit::RoomDesc& room = desc.rooms[0];
    auto centre = [&room](int i, int j) {
      // Cells are stored x-major, so (i, j) is cell i * zSectors + j; the point is 512 units into
      // that sector, at its floor height in clicks times kClickSize.
      const auto& c = room.cells[static_cast<size_t>(i) * room.zSectors + j];
      return Vec3{room.x + i * kSectorSize + 512, c.floor * kClickSize, room.z + j * kSectorSize + 512};
    };
    const int16_t p = AllocateItem();
    items[p].objectType = Player;
    items[p].room = 0;
    items[p].pose.pos = centre(1, 1);
    items[p].hitPoints = 1000;
    // Each new item is pushed onto the head of room 0's item list.
    items[p].roomLink = rooms[0].firstItem;
    rooms[0].firstItem = p;
    PlayerItem = &items[p];
    for (int w = 0; w < kWolves; ++w) {
      const int16_t n = AllocateItem();
      GameItem& wolf = items[n];
      wolf.objectType = Wolf;
      wolf.room = 0;
      // Wolves stand on row zSectors - 2, in columns 1 + w % (xSectors - 2); with xSectors 6 the
      // columns are 1, 2, 3, 4, 1, 2, 3, 4, so pairs share a cell.
      wolf.pose.pos = centre(1 + w % (room.xSectors - 2), room.zSectors - 2);
      wolf.floorY = wolf.pose.pos.y;
      wolf.hitPoints = 6;
      wolf.currentState = wolf.targetState = kWolfRun;
      wolf.roomLink = rooms[0].firstItem;
      rooms[0].firstItem = n;
      ActivateItem(n);
      SetItemStatus(wolf, kStatusInvisible);
    }
  }
};

void BM_EightWolvesOneFrame(benchmark::State& state) {
  // Built once for the process; PlaceItems resets the items on each benchmark run.
  static Level level;
  if (!level.ok) {
    state.SkipWithError("level 2 could not be built");
    return;
  }
  level.PlaceItems();
  int frame = 0;
  for (auto _ : state) {
    // The player moves +16 in x for 64 frames, then -16 for 64, so it goes 1024 units out and
    // back.
    PlayerItem->pose.pos.x += (frame / 64) % 2 == 0 ? 16 : -16;
    for (int16_t n = firstActiveItem; n != kNone;) {
      // The next link is read before the tick, because a tick may unlink this item from the active
      // list.
      const int16_t next = items[n].activeLink;
      WolfTick(n);
      n = next;
    }
    ++frame;
    benchmark::DoNotOptimize(items[1].pose);
  }
}
BENCHMARK(BM_EightWolvesOneFrame);

}  // namespace
