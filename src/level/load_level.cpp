// S_LoadLevel: resets the pool and the level's tables, checks the version and
// runs the section loaders (and the checks that span sections) in file order.
#include "level/level_loader.h"

#include <memory>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "raster/textures.h"
#include "shell/memory.h"
#include "world/rooms.h"

namespace skel {
namespace {

using SectionLoader = int (*)(LevelReader& file);

int SkipUnused(LevelReader& file) {
  file.S32();
  return EndedEarly(file, "S_LoadLevel") ? 0 : 1;
}

// The checks that span sections run as soon as their inputs are read.
int FloorDataStep(LevelReader&) { return CheckFloorData(); }
int MeshStep(LevelReader&) { return CheckMeshes(); }
int RoomBoxStep(LevelReader&) { return CheckRoomBoxes(); }
int TriggerStep(LevelReader&) { return CheckTriggers(); }

constexpr SectionLoader kSections[] = {
    LoadTexturePages, SkipUnused,       LoadRoom,     FloorDataStep, LoadObjects,
    LoadSprites,      MeshStep,         LoadPalette,  LoadCameras,   LoadSoundSources,
    LoadBoxes,        RoomBoxStep,      LoadAnimatedTextures,        LoadItems,
    TriggerStep,      LoadShadeTable,   LoadCinematic, LoadDemo,     LoadSamples,
};

// Forgets the previous level's tables: the pool they pointed into is reset.
void ForgetLevelTables() {
  ResetLevelData();
  for (StaticSource& source : staticTypeSource) source = kStaticUndefined;
  // The texture tables are bounded by their counts; entries past them are
  // overwritten by the next load.
  objectTextureCount = 0;
  spriteTextureCount = 0;
  texturePageCount = 0;
  for (uint8_t*& page : texturePages) page = nullptr;
  rooms = nullptr;
  roomCount = 0;
  floorData = nullptr;
  floorDataCount = 0;
  ResetAnimationTables();
  items = nullptr;
  levelItemCount = 0;
  // Models of the previous level point into the reset pool (the game's level
  // preparation clears these flags too, before the load).
  for (ObjectClass& o : objects) o.flags &= uint16_t(~kObjectLoaded);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

int LoadLevelFromFile(std::FILE* file, const char* path, int level) {
  ResetPool();
  ForgetLevelTables();
  LevelReader reader(file);
  const int32_t version = reader.S32();
  if (EndedEarly(reader, "S_LoadLevel")) {
    reader.Sync();
    return 0;
  }
  if (version != kLevelVersion) {
    FatalError("Level %d (%s) is version %d (this game code is version %d)", level, path, version,
               kLevelVersion);
  }
  for (SectionLoader load : kSections) {
    if (!load(reader)) {
      reader.Sync();
      return 0;
    }
  }
  reader.Sync();
  return 1;
}

int S_LoadLevel(const char* path, int level) {
  ResetPool();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
  if (!file) FatalError("S_LoadLevel(): Could not open %s", path);
  return LoadLevelFromFile(file.get(), path, level);
}

}  // namespace skel
