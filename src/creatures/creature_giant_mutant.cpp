// The giant mutant: violent; turns on the spot in lurches timed by its
// animation, slams a strong player, grabs and kills a weak one, and when
// killed blows apart and sets off the heavy triggers under it.
#include <cstdint>
#include <cstdlib>

#include "camera/camera.h"
#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "items/anim.h"
#include "items/effects.h"
#include "math/math.h"
#include "player/player.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Runs the giant mutant by hand rather than through a brain. Each frame it senses, chooses a
// violent mood, and works out g, the angle from its facing to the steering target. It then picks
// states from g and from the player's distance and health. Turns are fixed lurches on chosen
// frames, while slams and grabs land through touched-mesh masks. creature.flags holds either the
// frame a turn began or a slam's hit-once latch, and it is cleared whenever the mutant stands.
// Death and falling never reach MoveCreature.
constexpr uint32_t kArmsTouch = 0x3ff8000;
constexpr uint32_t kBodyTouch = 0x3fffff0;
constexpr uint32_t kAllMeshes = 0xffffffff;
constexpr int16_t kTouchDamage = 5;
constexpr int16_t kSlamDamage = 500;
constexpr int16_t kStrongPlayer = 500;
constexpr int16_t kWalkTurn = 546;
constexpr int16_t kDeathAnim = 13;
constexpr int16_t kExplosionDamage = 250;
constexpr int16_t kDeathSound = 171;
constexpr int32_t kReachRange2 = 6760000;  // 2600 squared
constexpr int32_t kGrabRange2 = 5062499;
constexpr int32_t kTurnLimit = 8190;
constexpr int32_t kLandingBounce = 500;
constexpr int32_t kGripCameraDistance = 2048;

// Seizes the player and pulls the camera back to 2048, following centred, for the kill.
void Grip(GameItem* item) {
  SeizePlayer(item, 0);
  camera.flags = kCameraFollowCentre;
  camera.targetDistance = kGripCameraDistance;
}

void Die(int16_t itemNumber, GameItem* item) {
  // The first dead frame only switches the animation; later frames advance it.
  if (item->currentState != kGiantDeath) {
    StartTypeAnimation(item, kDeathAnim, kGiantDeath);
    return;
  }
  AdvanceAnimation(item);
  if (GetItemStatus(*item) != kStatusDeactivated) return;
  PlayEffectSound(kDeathSound, &item->pose.pos, 0);
  ExplodeItem(itemNumber, kAllMeshes, kExplosionDamage);
  int16_t room = item->room;
  const FloorCell* cell = FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  // The height itself is discarded; the call is made for lastTriggerData, which the next line
  // reads.
  GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  ProcessTriggers(lastTriggerData, 1);
  ReleaseAISlot(item);
  RemoveItem(itemNumber);
}

// Frames since the turning state began, counted from the frame it noted.
int32_t FramesInState(GameItem* item, CreatureData& creature) {
  // A zero in flags means the turn has just begun, so the current frame is stored as its start.
  if (creature.flags == 0) creature.flags = static_cast<uint16_t>(item->frame);
  return item->frame - static_cast<int16_t>(creature.flags);
}

}  // namespace

void GiantMutantTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  if (item->hitPoints <= 0) {
    Die(itemNumber, item);
    return;
  }
  SensedTarget s;
  SenseTarget(item, &s);
  ChooseMood(item, &s, 1);
  GameItem* player = TargetPlayer();
  // Any touched mesh costs the player 5 each frame, on top of any attack.
  if (item->touchedMeshes != 0) HurtPlayer(kTouchDamage);
  // Cast to int16 so the difference wraps into a signed half turn.
  const int32_t g = static_cast<int16_t>(
      ArcTan(creature->target.z - item->pose.pos.z, creature->target.x - item->pose.pos.x) - item->pose.yRot);
  const bool playerAlive = player != nullptr && player->hitPoints > 0;
  switch (item->currentState) {
    case kGiantStop:
      if (!playerAlive) break;
      creature->flags = 0;
      // Turns right from 8191 and left from -8191; anything in between counts as facing the
      // target.
      if (g >= kTurnLimit + 1) {
        item->targetState = kGiantTurnRight;
      } else if (g < -kTurnLimit) {
        item->targetState = kGiantTurnLeft;
      } else if (s.distanceSquared < kReachRange2 && player->hitPoints > kStrongPlayer) {
        // Only a player above 500 hit points is slammed; draws above 16383 choose the second slam.
        item->targetState = ControlRandom() > 16383 ? kGiantSlam2 : kGiantSlam1;
      } else if (s.distanceSquared <= kGrabRange2) {
        item->targetState = kGiantGrab;
      } else {
        item->targetState = kGiantWalk;
      }
      break;
    case kGiantTurnLeft: {
      const int32_t f = FramesInState(item, *creature);
      // Started at frame 100, it turns on frames 114 to 122: nine steps of 1638, or 14742 in all.
      if (f >= 14 && f <= 22) item->pose.yRot = static_cast<Angle>(item->pose.yRot - 1638);
      if (g >= -kTurnLimit + 1) item->targetState = kGiantStop;
      break;
    }
    case kGiantTurnRight: {
      const int32_t f = FramesInState(item, *creature);
      // Frames 17 to 22 after the start: six steps of 2548, or 15288 in all.
      if (f >= 17 && f <= 22) item->pose.yRot = static_cast<Angle>(item->pose.yRot + 2548);
      if (g < kTurnLimit) item->targetState = kGiantStop;
      break;
    }
    case kGiantSlam1:
    case kGiantSlam2:
      // flags was cleared at stop, so each slam hurts at most once. The first slam tests the arm
      // meshes, the second the body meshes.
      if (creature->flags == 0 && Touches(item, item->currentState == kGiantSlam1 ? kArmsTouch : kBodyTouch)) {
        HurtPlayer(kSlamDamage);
        creature->flags = 1;
      }
      break;
    case kGiantGrab:
      // A dead player also moves the grab on to the kill state.
      if (Touches(item, kArmsTouch) || !playerAlive) {
        item->targetState = kGiantKill;
        Grip(item);
      }
      break;
    case kGiantKill:
      Grip(item);
      break;
    case kGiantWalk:
      // Turns at most 546 per frame while walking, or the whole remainder when it is smaller.
      if (g > kWalkTurn) {
        item->pose.yRot = static_cast<Angle>(item->pose.yRot + kWalkTurn);
      } else if (g < -kWalkTurn) {
        item->pose.yRot = static_cast<Angle>(item->pose.yRot - kWalkTurn);
      } else {
        item->pose.yRot = static_cast<Angle>(item->pose.yRot + g);
      }
      // Stops to turn when off by more than 8190, or once within 2600.
      if (std::abs(g) > kTurnLimit || s.distanceSquared < kReachRange2) item->targetState = kGiantStop;
      break;
    case kGiantDrop:
      item->targetState = kGiantFall;
      item->status |= kItemFalling;
      break;
    default:
      break;
  }
  if (item->currentState == kGiantFall) {
    AdvanceAnimation(item);
    // On landing it is placed on the floor, the camera bounces 500, the falling status is cleared
    // and it stands again.
    if (item->pose.pos.y > item->floorY) {
      item->targetState = kGiantStop;
      item->pose.pos.y = item->floorY;
      camera.bounce = kLandingBounce;
      item->status &= static_cast<uint16_t>(~kItemFalling);
    }
    return;
  }
  MoveCreature(itemNumber, 0, 0);
}

}  // namespace skel
