// The small level the saved-game fuzzer and its seed writer restore into:
// two rooms holding the player, a door and one item of every kind whose
// restore has a fix-up of its own (pushable and rolling blocks, a puzzle
// hole, a pod, pick-ups, creatures whose death drops items), with the game's
// own object routines and hooks. It is set up once; Reset puts back all the
// restore can change, so a run neither loads nor writes anything.
#pragma once

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "creatures/creature_slots.h"
#include "creatures/creatures.h"
#include "frontend/inventory.h"
#include "frontend/savegame.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "objects/objects.h"
#include "player/player.h"
#include "render3d/draw_objects.h"
#include "shell/memory.h"
#include "world/collide.h"
#include "world/fixture.h"
#include "world/rooms.h"
#include "world/triggers.h"

namespace skel::fuzz {

class SaveLevel {
 public:
  SaveLevel() {
    AcquirePool();
    // As the game's start-up connects them.
    ConnectSubsystems();
    // Set-up routines start some items on a fixed frame of their first
    // animation (a wolf lying down): every animation is long enough.
    for (int i = 0; i < kAnimCount; ++i) {
      anims_[i].firstFrame = static_cast<int16_t>(i * 10);
      anims_[i].lastFrame = static_cast<int16_t>(i * 10 + kAnimFrames - 1);
    }
    anims = anims_;
    animCount = kAnimCount;
    for (int16_t type : kTypes) {
      objects[type].flags = kObjectLoaded;
      objects[type].firstAnim = 0;
    }
    InitialiseObjectTable();
    fixedCameras = cameras_;
    fixedCameraCount = 2;

    levelkit::LevelDesc desc;
    desc.rooms.push_back(test::MakeRoom(0, 0, 4, 4, 0, -8));
    desc.rooms.push_back(test::MakeRoom(4096, 0, 4, 4, 0, -8));
    level_ = std::make_unique<test::InstalledLevel>(desc);
    ResetTriggers();
    InitialiseCreatureSlots();
    playerInfo = PlayerInfo{};
    int32_t x = 512;
    for (int16_t type : kTypes) {
      const int16_t n = AllocateItem();
      items[n].objectType = type;
      items[n].room = 0;
      items[n].pose.pos = {x, 0, 1536};
      x += 128;
      SetUpItem(n);
    }
    // Set-up routines may have made companions: they count as level items.
    levelItemCount = nextFreeItem;
    playerInfo.itemNumber = 0;
    PlayerItem = &items[0];
    Keep();
  }

  // Back to the level as set up.
  void Reset() {
    for (const Kept& k : kept_) std::memcpy(k.at, k.bytes.data(), k.bytes.size());
  }

 private:
  static constexpr int kAnimCount = 256;  // more than any set-up routine starts one at
  static constexpr int kAnimFrames = 200;
  static constexpr int16_t kTypes[] = {Player,       Wolf,           Gunman1,           Gunman2, Gunman3,
                                       Gunman4,      Skateboarder,   PushableBlock1,    RollingBlock,
                                       Door1,        PuzzleHole1,    MutantPod,         PistolClipsPickup,
                                       Key1,         Artefact1};

  struct Kept {
    void* at;
    std::vector<uint8_t> bytes;
  };

  void Keep(void* at, size_t size) {
    const auto* p = static_cast<const uint8_t*>(at);
    kept_.push_back({at, std::vector<uint8_t>(p, p + size)});
  }

  // Everything a restore writes: items and their lists, rooms and their
  // floors, triggers and flips, cameras, the player, the AI slots, what the
// player carries and the saved game read last.
  void Keep() {
    Keep(items, sizeof(GameItem) * kMaxItems);
    Keep(&levelItemCount, sizeof levelItemCount);
    Keep(&nextFreeItem, sizeof nextFreeItem);
    Keep(&firstActiveItem, sizeof firstActiveItem);
    Keep(rooms, sizeof(RoomData) * static_cast<size_t>(roomCount));
    for (int16_t r = 0; r < roomCount; ++r) {
      Keep(rooms[r].cells, sizeof(FloorCell) * static_cast<size_t>(rooms[r].xSectors * rooms[r].zSectors));
    }
    Keep(floorData, sizeof(uint16_t) * static_cast<size_t>(floorDataCount));
    Keep(&flipStatus, sizeof flipStatus);
    Keep(flipSlots, sizeof flipSlots);
    Keep(&continuingFlipEffect, sizeof continuingFlipEffect);
    Keep(&flipEffectTimer, sizeof flipEffectTimer);
    Keep(musicTriggers, sizeof musicTriggers);
    Keep(cameras_, sizeof cameras_);
    Keep(&playerInfo, sizeof playerInfo);
    Keep(&PlayerItem, sizeof PlayerItem);
    Keep(creatureSlots, sizeof(CreatureData) * kCreatureSlots);
    Keep(&creatureSlotsUsed, sizeof creatureSlotsUsed);
    Keep(&mainRing, sizeof mainRing);
    Keep(&itemsRing, sizeof itemsRing);
    Keep(&savedGame, sizeof savedGame);
    Keep(saveBuffer, sizeof saveBuffer);
  }

  AnimData anims_[kAnimCount];
  FixedCamera cameras_[2];
  std::unique_ptr<test::InstalledLevel> level_;
  std::vector<Kept> kept_;
};

}  // namespace skel::fuzz
