// The small level the saved-game fuzzer and its seed writer restore into:
// two rooms, a player, a creature and a door, each type saving every group.
#pragma once

#include <memory>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "player/player.h"
#include "world/fixture.h"
#include "world/triggers.h"

namespace skel::fuzz {

class SaveLevel {
 public:
  SaveLevel() {
    const uint16_t all = kObjectLoaded | kObjectSavePosition | kObjectSaveAnimation | kObjectSaveHitPoints |
                         kObjectSaveFlags;
    objects[Player].flags = all;
    objects[Wolf].flags = all | kObjectCreature;
    objects[Wolf].tick = [](int16_t) {};
    objects[Door1].flags = all;
    for (int i = 0; i < 4; ++i) {
      anims_[i].firstFrame = static_cast<int16_t>(i * 10);
      anims_[i].lastFrame = static_cast<int16_t>(i * 10 + 9);
    }
    anims = anims_;
    animCount = 4;
    fixedCameras = cameras_;
    fixedCameraCount = 2;
  }

  // The level as freshly loaded.
  void Load() {
    level_.reset();
    levelkit::LevelDesc desc;
    desc.rooms.push_back(test::MakeRoom(0, 0, 4, 4, 0, -8));
    desc.rooms.push_back(test::MakeRoom(4096, 0, 4, 4, 0, -8));
    level_ = std::make_unique<test::InstalledLevel>(desc);
    for (int16_t type : {Player, Wolf, Door1}) {
      const int16_t n = AllocateItem();
      items[n].objectType = type;
      items[n].pose.pos = {1536, 0, 1536};
      SetUpItem(n);
    }
    levelItemCount = 3;
    ResetTriggers();
    cameras_[0] = FixedCamera{};
    cameras_[1] = FixedCamera{};
    playerInfo = PlayerInfo{};
    playerInfo.itemNumber = 0;
    PlayerItem = &items[0];
  }

 private:
  AnimData anims_[4];
  FixedCamera cameras_[2];
  std::unique_ptr<test::InstalledLevel> level_;
};

}  // namespace skel::fuzz
