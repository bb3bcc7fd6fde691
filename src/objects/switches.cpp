// Wall and underwater switches, keyholes and puzzle holes: the player's side
// of using them (the other half is SwitchTrigger and KeyTrigger), the
// switch's tick that flips it back once its timer runs out, and the refusal
// sound that a used hole or a wrong object plays once per player position.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "items/anim.h"
#include "player/player.h"
#include "player/player_states.h"
#include "world/collide.h"
#include "world/triggers.h"

namespace skel {

namespace {

// This holds the same twelve values as kHoleBounds.
constexpr InteractionBounds kWallSwitchBounds{-200, 200, 0, 0, 312, 512, -1820, 1820, -5460, 5460, -1820, 1820};
constexpr InteractionBounds kUnderwaterSwitchBounds{-1024, 1024, -1024, 1024, -1024, 512,
                                                    -14560, 14560, -14560, 14560, -14560, 14560};
constexpr InteractionBounds kHoleBounds{-200, 200, 0, 0, 312, 512, -1820, 1820, -5460, 5460, -1820, 1820};
// Spot StepPlayerToItem moves the player to before she works an underwater switch.
constexpr Vec3 kUnderwaterSwitchSpot{0, 0, 108};
constexpr int16_t kRefusalSound = 2;
// Frame of the UsePuzzle animation at which PuzzleHoleTouch swaps the hole for its filled type.
constexpr int16_t kPuzzlePlacedFrame = 3372;

// What a keyhole or puzzle hole accepts and how the player uses it.
struct HoleKind {
  // Object type of the first hole in the group. A hole's offset from it selects which inventory
  // object fits.
  int16_t firstHole;
  // Inventory object that fits the first hole; the hole at offset k takes firstObject + k.
  int16_t firstObject;
  int16_t filledType;  // -1: the hole keeps its type
  // Position passed to AlignPlayerToItem before the use animation starts.
  Vec3 spot;
  // Player state played while using the hole.
  int16_t useState;
};
// Example: the hole two types past Keyhole1 accepts only object 135.
constexpr HoleKind kKeyholes{Keyhole1, 133, kNone, {0, 0, 362}, UseKey};
constexpr HoleKind kPuzzleHoles{PuzzleHole1, 114, PuzzleDone1, {0, 0, 327}, UsePuzzle};
// Each group has four hole types; other offsets never match an object.
constexpr int kHoleTypes = 4;

// Player position at the last refusal or successful use. Refuse stays silent while she has not
// moved from it.
Vec3 refusalPosition{0, 0, 0};

bool SamePosition(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Plays the refusal sound at most once per player position, so holding action in one spot does not
// repeat it.
void Refuse(const GameItem* player) {
  if (SamePosition(player->pose.pos, refusalPosition)) return;
  SoundAt(kRefusalSound, player->pose.pos);
  refusalPosition = player->pose.pos;
}

void HoleTouch(const HoleKind& kind, int16_t itemNumber, GameItem* player) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || player->currentState != Stand) return;
  // Goes on only when an inventory object is already chosen or action is pressed.
  if (inventoryChosen == kNone && !ActionPressed()) return;
  if (!HandsFree() || PlayerFalling()) return;
  if (!PlayerInInteractionBounds(&kHoleBounds, item, player)) return;
  // A hole that is not inactive, for example one already used, refuses.
  if (GetItemStatus(*item) != kStatusInactive) {
    Refuse(player);
    return;
  }
  if (inventoryChosen == kNone) {
    RunInventoryRing(kRingUseKey);
    // Closing the ring without a choice returns silently when the ring had items. An empty ring
    // falls through to the match test.
    if (inventoryChosen == kNone && itemsRing.count > 0) return;
    // Moves the remembered position one unit off her own, so a wrong choice made from the ring is
    // refused with sound even though she has not moved.
    if (inventoryChosen != kNone) refusalPosition.y = player->pose.pos.y - 1;
  }
  const int offset = item->objectType - kind.firstHole;
  bool accepted = false;
  if (offset >= 0 && offset < kHoleTypes && inventoryChosen == kind.firstObject + offset) {
    accepted = TakeInventoryItem(inventoryChosen) != 0;
  }
  // The choice is used up here whether or not it fitted.
  inventoryChosen = kNone;
  if (!accepted) {
    Refuse(player);
    return;
  }
  AlignPlayerToItem(&kind.spot, item, player);
  PlayInteraction(player, kind.useState, Stand);
  SetItemStatus(*item, kStatusActive);
  playerInfo.gunStatus = kGunStatusBusy;
  // Remembering this spot keeps later touches here silent while the hole is busy.
  refusalPosition = player->pose.pos;
}

}  // namespace

void ResetRefusalMemory() { refusalPosition = Vec3{0, 0, 0}; }

void SwitchTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // Sets every code bit on each tick; the trigger code reads them.
  item->flags |= kItemCodeBits;
  // Once the trigger stops, the switch is sent back to state 1 and its timer cleared.
  if (!IsTriggered(item)) {
    item->targetState = 1;
    item->timer = 0;
  }
  AdvanceAnimation(item);
}

void WallSwitchTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || !ActionPressed() || GetItemStatus(*item) != kStatusInactive) return;
  if (!HandsFree() || PlayerFalling() || player->currentState != Stand) return;
  if (!PlayerInInteractionBounds(&kWallSwitchBounds, item, player)) return;
  // Her yaw is snapped to the switch's before the animation plays.
  player->pose.yRot = item->pose.yRot;
  int16_t playerState = 0;
  // State 1 plays SwitchOn and sends the switch to 0; state 0 plays SwitchOff and sends it to 1.
  // Any other state means it is mid-move, so the touch is ignored.
  if (item->currentState == 1) {
    playerState = SwitchOn;
    item->targetState = 0;
  } else if (item->currentState == 0) {
    playerState = SwitchOff;
    item->targetState = 1;
  } else {
    return;
  }
  PlayInteraction(player, playerState, Stand);
  SetItemStatus(*item, kStatusActive);
  playerInfo.gunStatus = kGunStatusBusy;
  StartTicking(itemNumber);
  AdvanceAnimation(item);
}

void UnderwaterSwitchTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || !ActionPressed() || GetItemStatus(*item) != kStatusInactive) return;
  if (playerInfo.waterStatus != kWaterStatusUnder || player->currentState != WaterIdle) return;
  if (!PlayerInInteractionBounds(&kUnderwaterSwitchBounds, item, player)) return;
  if (item->currentState != 0 && item->currentState != 1) return;
  // Nothing happens until StepPlayerToItem reports her in place at kUnderwaterSwitchSpot.
  if (!StepPlayerToItem(&kUnderwaterSwitchSpot, item, player)) return;
  player->verticalSpeed = 0;
  PlayInteraction(player, SwitchOn, WaterIdle);
  playerInfo.gunStatus = kGunStatusBusy;
  SetItemStatus(*item, kStatusActive);
  item->targetState = item->currentState == 0 ? 1 : 0;
  StartTicking(itemNumber);
  AdvanceAnimation(item);
}

void KeyholeTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) { HoleTouch(kKeyholes, itemNumber, player); }

void PuzzleHoleTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // While she is placing the piece, the ring is not reopened. Only at kPuzzlePlacedFrame, still
  // inside the bounds, does the hole take filledType plus its offset; for example PuzzleHole1 + 2
  // becomes PuzzleDone1 + 2.
  if (player->currentState == UsePuzzle) {
    const int offset = item->objectType - kPuzzleHoles.firstHole;
    if (offset >= 0 && offset < kHoleTypes && player->frame == kPuzzlePlacedFrame &&
        PlayerInInteractionBounds(&kHoleBounds, item, player)) {
      item->objectType = static_cast<int16_t>(kPuzzleHoles.filledType + offset);
    }
    return;
  }
  HoleTouch(kPuzzleHoles, itemNumber, player);
}

}  // namespace skel
