// skeltool info LEVEL: loads a level file and prints a readable summary of
// what it holds, down to the pool bytes each kind of data took.
#include <algorithm>
#include <span>
#include <cstdio>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "level/level_probe.h"
#include "raster/textures.h"
#include "shell/memory.h"
#include "skeltool/command.h"
#include "sound/sample_bank.h"
#include "world/rooms.h"

namespace skeltool {
namespace {

using namespace skel;

void PrintRooms() {
  // Each room adds its counts. A room counts as water when it has kRoomWater, and as flipping when
  // its flipRoom is not kNone.
  int portals = 0, sectors = 0, lights = 0, statics = 0, water = 0, flips = 0;
  for (const RoomData& r : std::span(rooms, roomCount)) {
    portals += r.portalCount;
    sectors += r.xSectors * r.zSectors;
    lights += r.lightCount;
    statics += r.staticCount;
    water += (r.flags & kRoomWater) ? 1 : 0;
    flips += r.flipRoom != kNone ? 1 : 0;
  }
  std::printf("rooms          %d (%d water, %d with a flip room)\n", roomCount, water, flips);
  std::printf("  portals      %d\n  sectors      %d\n  lights       %d\n  static meshes %d\n", portals,
              sectors, lights, statics);
  std::printf("floor data     %d words\n", floorDataCount);
}

// A model's animations run from its first animation up to the next model's.
int AnimationsOf(const ObjectClass& model) {
  // The end is the smallest firstAnim above this model's among loaded models with meshes, or
  // animCount when there is none. For firstAnim 10 with others at 4, 25 and 40, the end is 25,
  // giving 15 animations. Sprite sequences are left out of the search.
  int end = animCount;
  for (const ObjectClass& o : objects) {
    if ((o.flags & kObjectLoaded) && o.meshCount > 0 && o.firstAnim > model.firstAnim) {
      end = std::min<int>(end, o.firstAnim);
    }
  }
  // The max keeps the count at 0 when animCount is below the model's firstAnim.
  return std::max(0, end - model.firstAnim);
}

void PrintModels() {
  std::printf("meshes         %d pointers, %d words\n", meshPointerCount, meshWordCount);
  std::printf("animations     %d (%d state changes, %d ranges, %d command words)\n", animCount,
              animChangeCount, animRangeCount, animCommandCount);
  std::printf("bones          %d values\nframes         %d words\n", boneDataCount, frameDataCount);
  int models = 0, sequences = 0;
  for (const ObjectClass& o : objects) {
    if (!(o.flags & kObjectLoaded)) continue;
    // Any loaded type with no positive mesh count is counted as a sequence, so a loaded type whose
    // meshCount is 0 is counted here but not listed below.
    ++(o.meshCount > 0 ? models : sequences);
  }
  std::printf("models         %d\n", models);
  for (int t = 0; t < kObjectTypeCount; ++t) {
    const ObjectClass& o = objects[t];
    if ((o.flags & kObjectLoaded) && o.meshCount > 0) {
      std::printf("  type %3d     %d meshes from mesh %d, %d animations from %d\n", t, o.meshCount,
                  o.firstMesh, AnimationsOf(o), o.firstAnim);
    }
  }
  std::printf("sprite sequences %d\n", sequences);
  for (int t = 0; t < kObjectTypeCount; ++t) {
    const ObjectClass& o = objects[t];
    if ((o.flags & kObjectLoaded) && o.meshCount < 0) {
      // For sprite sequences meshCount holds the negated sprite count, so -meshCount is the number
      // of sprites.
      std::printf("  type %3d     %d sprites from %d\n", t, -o.meshCount, o.firstMesh);
    }
  }
}

void PrintTexturesAndPlaces() {
  std::printf("texture pages  %d\nobject textures %d\nsprite textures %d\n", texturePageCount,
              objectTextureCount, spriteTextureCount);
  std::printf("animated textures %d words\n", animatedTextureWordCount);
  std::printf("cameras        %d\nsound sources  %d\n", fixedCameraCount, soundSourceCount);
  std::printf("boxes          %d (%d overlap entries)\n", boxCount, overlapCount);
}

void PrintItems() {
  // Without an items array nothing is listed, whatever levelItemCount says.
  const int fileItems = items != nullptr ? levelItemCount : 0;
  std::printf("items          %d\n", fileItems);
  for (int i = 0; i < fileItems; ++i) {
    const GameItem& it = items[i];
    std::printf("  item %3d     type %3d in room %3d at %d %d %d\n", i, it.objectType, it.room,
                it.pose.pos.x, it.pose.pos.y, it.pose.pos.z);
  }
  std::printf("cinematic frames %d\ndemo           %d bytes\n", cinematicFrameCount, demoSize);
  int effects = 0;
  // An effect counts as present when its sampleMap entry is not negative.
  for (int16_t s : sampleMap) effects += s >= 0 ? 1 : 0;
  std::printf("samples        %d (%d infos for %d effects, %d bytes)\n", sampleCount, sampleInfoCount,
              effects, sampleDataSize);
}

void PrintPool() {
  std::printf("pool           %d of %d bytes\n", poolUsed, poolSize);
  // Only labels that took some pool bytes are listed.
  for (int label = 0; label < kPoolLabelCount; ++label) {
    if (poolUsedByLabel[label] != 0) {
      std::printf("  %-24s %8d\n", kPoolLabelNames[label], poolUsedByLabel[label]);
    }
  }
}

int InfoMain(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skeltool info LEVEL\n");
    return 2;
  }
  // The pool is acquired before loading, and sound is switched on so the load also reads the
  // sample sections. The exit codes are 2 for usage, 1 for a failed or fatal load, and 0 after
  // printing.
  AcquirePool();
  soundEnabled = 1;
  const LevelLoadOutcome outcome = LoadLevelCatchingFatal(argv[1], 0);
  if (outcome != LevelLoadOutcome::kLoaded) {
    std::fprintf(stderr, "%s: %s%s\n", argv[1], outcome == LevelLoadOutcome::kFatal ? "fatal: " : "",
                 messageBuffer);
    return 1;
  }
  std::printf("%s\n", argv[1]);
  PrintRooms();
  PrintModels();
  PrintTexturesAndPlaces();
  PrintItems();
  PrintPool();
  return 0;
}

}  // namespace
}  // namespace skeltool

SKELTOOL_COMMAND(info, "info", "LEVEL", "summarise a level file: rooms, models, items, samples, pool use",
                 skeltool::InfoMain);
