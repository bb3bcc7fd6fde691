// A room with two items for the collision tests: the player (item 0) and a
// box-shaped item (item 1), each with one key frame whose box the test sets,
// and the collision hooks pointed at recorders the test controls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "items/anim.h"
#include "math/math.h"
#include "world/collide.h"
#include "world/fixture.h"

namespace skel::test {

// The player's key-frame box: 200 wide and deep, 762 tall above the feet.
constexpr int16_t kPlayerBox[6] = {-100, 100, -762, 0, -100, 100};

struct ProbeCall {
  Vec3 at;
  int16_t room;
  int32_t height;
  Angle facing;
  int32_t badPos;
  int32_t badNeg;
  int32_t badCeiling;
};

struct SoundCall {
  int16_t sound;
  Vec3 at;
};

// What the hooks saw, and the answers they give.
struct CollideRecord {
  std::vector<ProbeCall> probes;
  std::vector<int32_t> roomUpdates;
  std::vector<SoundCall> sounds;
  int32_t wallBelowX = INT32_MIN;  // the probe reports a wall for positions with x below this
  std::vector<BodySphere> itemSpheres;
  std::vector<BodySphere> playerSpheres;
};
inline CollideRecord* collideRecord = nullptr;

class CollideTest : public ::testing::Test {
 protected:
  CollideTest() : world_(Room()) {
    ClearObjectTable();
    savedAnims_ = anims;
    savedAnimCount_ = animCount;
    savedSound_ = playEffectSound;
    savedHooks_ = collideHooks;
    anims = animStore_;
    animCount = 2;
    SetPlayerBox(kPlayerBox);
    SetItemBox({-512, 512, -1024, 0, -256, 256});
    animStore_[0].frames = playerFrame_;
    animStore_[1].frames = itemFrame_;

    player_ = &items[0];
    item_ = &items[1];
    *player_ = GameItem{};
    player_->objectType = Player;
    player_->anim = 0;
    player_->room = 0;
    player_->pose.pos = {2048, 0, 2048};
    *item_ = GameItem{};
    item_->objectType = Door1;
    item_->anim = 1;
    item_->room = 0;
    item_->pose.pos = {4096, 0, 4096};

    collideRecord = &record_;
    playEffectSound = RecordSound;
    collideHooks = CollideHooks{};
    collideHooks.collectBodySpheres = Spheres;
    collideHooks.probeCollision = Probe;
    collideHooks.updatePlayerRoom = UpdateRoom;
    collideHooks.playerInfo = &info_;
    collideHooks.playerItem = &player_;

    probe_.radius = 100;
    probe_.flags = kItemPush;
  }

  ~CollideTest() override {
    anims = savedAnims_;
    animCount = savedAnimCount_;
    playEffectSound = savedSound_;
    collideHooks = savedHooks_;
    collideRecord = nullptr;
    ClearObjectTable();
  }

  static LevelDesc Room() {
    LevelDesc level;
    level.rooms.push_back(MakeRoom(0, 0, 8, 8, 0, -8));
    return level;
  }

  void SetPlayerBox(std::initializer_list<int16_t> box) { std::copy(box.begin(), box.end(), playerFrame_); }
  void SetPlayerBox(const int16_t (&box)[6]) { std::copy(box, box + 6, playerFrame_); }
  void SetItemBox(std::initializer_list<int16_t> box) { std::copy(box.begin(), box.end(), itemFrame_); }

  // The player placed at a point in the item's local frame (item turned by
  // a multiple of a quarter turn, so the conversion is exact).
  void PlacePlayerLocal(int32_t lx, int32_t lz) {
    const int32_t c = FixedCos(item_->pose.yRot) / kFixedOne;
    const int32_t s = FixedSin(item_->pose.yRot) / kFixedOne;
    player_->pose.pos.x = item_->pose.pos.x + c * lx + s * lz;
    player_->pose.pos.z = item_->pose.pos.z + c * lz - s * lx;
  }

  static int Spheres(const GameItem* item, BodySphere* spheres, int) {
    const std::vector<BodySphere>& list =
        item->objectType == Player ? collideRecord->playerSpheres : collideRecord->itemSpheres;
    for (size_t i = 0; i < list.size(); ++i) spheres[i] = list[i];
    return static_cast<int>(list.size());
  }

  static void Probe(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room, int32_t height) {
    collideRecord->probes.push_back(
        {{x, y, z}, room, height, probe->facing, probe->badPos, probe->badNeg, probe->badCeiling});
    probe->collisionType = x < collideRecord->wallBelowX ? kCollideFront : kCollideNone;
  }

  static void UpdateRoom(GameItem*, int32_t offset) { collideRecord->roomUpdates.push_back(offset); }

  static void RecordSound(int16_t sound, const Vec3* at, uint16_t) { collideRecord->sounds.push_back({sound, *at}); }

  InstalledLevel world_;
  GameItem* player_ = nullptr;
  GameItem* item_ = nullptr;
  PlayerInfo info_;
  CollisionProbe probe_;
  CollideRecord record_;

 private:
  AnimData animStore_[2];
  int16_t playerFrame_[kKeyFrameHeader] = {};
  int16_t itemFrame_[kKeyFrameHeader] = {};
  AnimData* savedAnims_ = nullptr;
  int32_t savedAnimCount_ = 0;
  EffectSoundRoutine savedSound_ = nullptr;
  CollideHooks savedHooks_;
};

}  // namespace skel::test
