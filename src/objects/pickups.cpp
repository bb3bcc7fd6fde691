// Pick-ups on land and under water, the pedestal artefact and its holder,
// the transmuter that takes the lead bar (or turns the player to gold), and
// the hidden, three-stage and shootable-artefact objects.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "camera/camera.h"
#include "frontend/bars.h"
#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "game/saved_game.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/random.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Collected and used objects share one pattern in their touch routines. The item turns to face the
// player, and the code tests that she is inside its InteractionBounds. Then it either collects on
// a set frame of a pick-up already playing, or on Action with free hands while standing aligns her
// and starts one. Collect hands the item over, hides it and unlinks it. Both artefact stands play
// a cinematic, but only the pedestal collects. A dead shootable artefact gives a 90-tick burst of
// explosions.
constexpr InteractionBounds kLandBounds{-256, 256, -100, 100, -256, 100, -1820, 1820, 0, 0, 0, 0};
constexpr InteractionBounds kWaterBounds{-512, 512, -512, 512, -512, 512, -8190, 8190, -8190, 8190, -8190, 8190};
constexpr InteractionBounds kPedestalBounds{-256, 256, 540, 740, -350, -200, -1820, 1820, 0, 0, 0, 0};
constexpr InteractionBounds kHolderBounds{-256, 256, 206, 306, -862, -200, -1820, 1820, 0, 0, 0, 0};
constexpr InteractionBounds kTransmuterBounds{-700, 700, 284, 996, -700, 700, -1820, 1820, -5460, 5460, -1820, 1820};
constexpr Vec3 kLandSpot{0, 0, -100};
constexpr Vec3 kWaterSpot{0, -200, -350};
constexpr Vec3 kPedestalSpot{0, 640, -310};
constexpr Vec3 kHolderSpot{0, 280, -407};
// These are absolute frame numbers compared with player->frame, unlike the pedestal's offset from
// its animation's first frame.
constexpr int16_t kLandCollectFrame = 3443;
constexpr int16_t kWaterCollectFrame = 2970;
constexpr int16_t kPedestalCollectOffset = 44;
constexpr Angle kWaterPickupTilt = -4550;
constexpr int kShotgunBackMesh = 7;
constexpr int16_t kLeadBarInventory = 127;
constexpr int32_t kTransmuterReach = 512;
constexpr int kArtefactBurstFrames = 90;
constexpr int16_t kExplosionSound = 104;

// Counts the current burst's ticks outside any item.
int32_t artefactCounter = 0;

void Collect(int16_t itemNumber, GameItem* item) {
  // Collected already: the player's collision pass may still hold it this tick.
  if (GetItemStatus(*item) == kStatusInvisible) return;
  // On land the shotgun also appears on her back: mesh 7 of the shotgun model is copied into her
  // slot 7 when it lies inside meshPointers.
  if (playerInfo.waterStatus == kWaterStatusLand && item->objectType == ShotgunPickup) {
    const int32_t mesh = objects[ShotgunAnimation].firstMesh + kShotgunBackMesh;
    if (meshPointers != nullptr && mesh >= 0 && mesh < meshPointerCount) {
      playerInfo.meshes[kShotgunBackMesh] = meshPointers[mesh];
    }
  }
  ShowPickupIcon(item->objectType);
  GiveInventoryItem(item->objectType);
  SetItemStatus(*item, kStatusInvisible);
  UnlinkItemFromRoom(itemNumber);
  ++savedGame.pickups;
}

// The player's first frame of an animation of the extra model.
void StartExtraAnimation(GameItem* player, int16_t offset) {
  // The offset counts from the extra model's first animation. Out of range, the player's animation
  // is left as it was, while callers still set their states.
  const int32_t anim = objects[PlayerExtra].firstAnim + offset;
  if (anims == nullptr || anim < 0 || anim >= animCount) return;
  player->anim = static_cast<int16_t>(anim);
  player->frame = anims[anim].firstFrame;
}

void StartCinematic(const GameItem* player, Angle turn) {
  camera.mode = kCameraCinematic;
  camera.cinematicFrame = 0;
  camera.cinematicOrigin = {player->pose.pos.x, player->pose.pos.y, player->pose.pos.z,
                            static_cast<Angle>(player->pose.yRot + turn)};
}

// The pedestal and the holder: the player lifts the artefact in a scripted
// view; returns true when she is already doing so.
bool ArtefactStart(GameItem* item, GameItem* player, const InteractionBounds& bounds, const Vec3& spot,
                   Angle turn) {
  // The item copies the player's heading before the bounds test. Starting the lift returns false,
  // so the pedestal never tests its collect frame on the tick the lift begins.
  item->pose.xRot = 0;
  item->pose.yRot = player->pose.yRot;
  item->pose.zRot = 0;
  if (!PlayerInInteractionBounds(&bounds, item, player)) return false;
  if (player->currentState == PickUp) return true;
  if (!ActionPressed() || !HandsFree() || PlayerFalling() || player->currentState != Stand) return false;
  AlignPlayerToItem(&spot, item, player);
  StartExtraAnimation(player, 0);
  player->currentState = PickUp;
  player->targetState = PickUp;
  StartCinematic(player, turn);
  playerInfo.gunStatus = kGunStatusBusy;
  return false;
}

}  // namespace

void PickUpTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  item->pose.yRot = player->pose.yRot;
  item->pose.zRot = 0;
  if (playerInfo.waterStatus == kWaterStatusLand) {
    item->pose.xRot = 0;
    if (!PlayerInInteractionBounds(&kLandBounds, item, player)) return;
    if (player->currentState == PickUp) {
      // A second touch on the collect frame finds the item invisible, and Collect returns.
      if (player->frame == kLandCollectFrame) Collect(itemNumber, item);
      return;
    }
    if (!ActionPressed() || !HandsFree() || PlayerFalling() || player->currentState != Stand) return;
    AlignPlayerToItem(&kLandSpot, item, player);
    PlayInteraction(player, PickUp, Stand);
    playerInfo.gunStatus = kGunStatusBusy;
  } else if (playerInfo.waterStatus == kWaterStatusUnder) {
    item->pose.xRot = kWaterPickupTilt;
    if (!PlayerInInteractionBounds(&kWaterBounds, item, player)) return;
    if (player->currentState == PickUp) {
      if (player->frame == kWaterCollectFrame) Collect(itemNumber, item);
      return;
    }
    // Under water there is no free-hands or falling test; she must be idling, and StepPlayerToItem
    // must succeed.
    if (!ActionPressed() || player->currentState != WaterIdle) return;
    if (StepPlayerToItem(&kWaterSpot, item, player)) PlayInteraction(player, PickUp, WaterIdle);
  }
}

void PedestalPickUpTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  if (!ArtefactStart(item, player, kPedestalBounds, kPedestalSpot, 0)) return;
  if (anims == nullptr || player->anim < 0 || player->anim >= animCount) return;
  // With firstFrame 1200 the pedestal collects at frame 1244.
  if (player->frame == anims[player->anim].firstFrame + kPedestalCollectOffset) Collect(itemNumber, item);
}

void ArtefactHolderTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // The holder only plays the lift; its result is ignored and nothing is collected.
  ArtefactStart(item, player, kHolderBounds, kHolderSpot, -16384);
}

void TransmuterTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const int32_t dx = player->pose.pos.x - item->pose.pos.x;
  const int32_t dz = player->pose.pos.z - item->pose.pos.z;
  // Proximity alone kills: within 511 units on x and z, standing and not falling, with no key
  // press needed.
  if (!PlayerFalling() && player->currentState == Stand && dx > -kTransmuterReach && dx < kTransmuterReach &&
      dz > -kTransmuterReach && dz < kTransmuterReach) {
    StartExtraAnimation(player, 1);
    player->currentState = TransformDeath;
    player->targetState = TransformDeath;
    player->hitPoints = -1;
    player->status &= static_cast<uint16_t>(~kItemFalling);
    playerInfo.gunStatus = kGunStatusBusy;
    playerInfo.gunType = kGunTypeNone;
    playerInfo.air = -1;
    StartCinematic(player, 0);
    return;
  }
  // Goes on when an item was picked from the inventory or Action is held.
  if (inventoryChosen == kNone && !ActionPressed()) return;
  if (!HandsFree() || PlayerFalling() || player->currentState != Stand) return;
  // Snaps the item to the nearest quarter turn of her heading: yRot 10000 gives 18192 & 0xc000 =
  // 16384.
  item->pose.yRot = static_cast<Angle>(((player->pose.yRot + 8192) & 0xc000));
  if (!PlayerInInteractionBounds(&kTransmuterBounds, item, player)) return;
  // With nothing chosen the key ring opens; only the lead bar makes the swap.
  if (inventoryChosen == kNone) RunInventoryRing(kRingUseKey);
  if (inventoryChosen != kLeadBarInventory) return;
  inventoryChosen = kNone;
  TakeInventoryItem(kLeadBarInventory);
  GiveInventoryItem(Puzzle1);
  StartExtraAnimation(player, 0);
  player->currentState = SparkleUse;
  player->targetState = SparkleUse;
  playerInfo.gunStatus = kGunStatusBusy;
}

void HiddenItemSetup(int16_t itemNumber) {
  if (GameItem* item = ObjectItem(itemNumber)) SetItemStatus(*item, kStatusInvisible);
}

// States 1 and 2 advance; reaching 3 removes the item without animating, and any other state only
// animates.
void ThreeStageTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  switch (item->currentState) {
    case 1: item->targetState = 2; break;
    case 2: item->targetState = 3; break;
    case 3: RemoveItem(itemNumber); return;
    default: break;
  }
  AdvanceAnimation(item);
}

void ResetArtefactCounter() { artefactCounter = 0; }

void ShootableArtefactTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // While the artefact is alive, the burst count restarts.
  if (item->hitPoints > 0) {
    artefactCounter = 0;
    AdvanceAnimation(item);
    return;
  }
  // On the first tick after death the item is hidden, its sector's triggers run and it is
  // unlinked, once per burst.
  if (artefactCounter == 0) {
    item->hitPoints = kNoHitPoints;
    SetItemStatus(*item, kStatusInvisible);
    int16_t room = 0;
    if (FloorCell* cell = FloorUnder(*item, &room)) {
      GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
      ProcessTriggers(lastTriggerData, 1);
    }
    UnlinkItemFromRoom(itemNumber);
  }
  // An explosion comes every 10 ticks, at counts 0 to 80, scattered by (r - 16384)/32 on x and z,
  // so r1 = 0 puts it 512 short on x. Its y is 500 less with a smaller jitter, and the camera
  // bounces each time.
  if (artefactCounter % 10 == 0) {
    const int16_t fx = NewEffect(item->room);
    if (fx != kNone) {
      EffectItem& e = effects[fx];
      const int32_t r1 = ControlRandom();
      const int32_t r2 = ControlRandom();
      const int32_t r3 = ControlRandom();
      e.pose.pos = {item->pose.pos.x + (r1 - 16384) / 32, item->pose.pos.y - 500 + (r2 - 16384) / 256,
                    item->pose.pos.z + (r3 - 16384) / 32};
      e.objectType = kExplosionType;
      e.speed = 0;
      e.frame = 0;
      e.counter = 0;
      SoundAt(kExplosionSound, e.pose.pos);
    }
    camera.bounce = -200;
  }
  if (++artefactCounter == kArtefactBurstFrames) StopTicking(itemNumber);
}

}  // namespace skel
