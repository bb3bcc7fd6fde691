// The hidden gesture watcher. The gesture: step back, stand, step back again,
// stand, turn on the spot more than one and a half turns, stand, then jump: a
// forward jump finishes the level, a back jump hands out every weapon.
// Nothing in ordinary play strings these together.
#include "game/game_loop.h"
#include "game/subsystems.h"

namespace skel {

namespace {

// Player animation states the gesture is made of.
constexpr int16_t kStateJumpForward = 3;
constexpr int16_t kStateStand = 2;
constexpr int16_t kStateTurnRight = 6;
constexpr int16_t kStateTurnLeft = 7;
constexpr int16_t kStateJumpPrepare = 15;
constexpr int16_t kStateWalkBack = 16;
constexpr int16_t kStateJumpBack = 25;
constexpr int32_t kTurnNeeded = 0x18000;  // one and a half turns

// States 0..3: the expected changes before the turn.
constexpr int16_t kOpening[] = {kStateWalkBack, kStateStand, kStateWalkBack, kStateStand};

constexpr int16_t kShotgunItem = 100;
constexpr int16_t kMagnumsItem = 101;
constexpr int16_t kUzisItem = 102;
constexpr int32_t kRewardSound = 7;

struct Watcher {
  int state = 0;
  int16_t lastAnim = -1;
  Angle lastYRot = 0;
  int32_t turned = 0;
};
Watcher watcher;

bool IsTurning(int16_t anim) { return anim == kStateTurnLeft || anim == kStateTurnRight; }

}  // namespace

void ResetCheatWatcher() { watcher = Watcher{}; }

CheatResult CheatStep(int16_t anim, Angle yRot, int16_t fallSpeed) {
  const bool changed = anim != watcher.lastAnim;
  const Angle previousYRot = watcher.lastYRot;
  watcher.lastAnim = anim;
  watcher.lastYRot = yRot;
  switch (watcher.state) {
    case 0: case 1: case 2: case 3:
      if (!changed) return CheatResult::kNone;
      watcher.state = anim == kOpening[watcher.state] ? watcher.state + 1 : (anim == kOpening[0] ? 1 : 0);
      return CheatResult::kNone;
    case 4:  // waiting for the turn to begin
      if (!changed) return CheatResult::kNone;
      watcher.state = IsTurning(anim) ? 5 : 0;
      watcher.turned = 0;
      return CheatResult::kNone;
    case 5:  // turning: the wrapped change of facing adds up
      if (!IsTurning(anim)) {
        watcher.state = 0;
        return CheatResult::kNone;
      }
      watcher.turned += static_cast<Angle>(yRot - previousYRot);
      if (watcher.turned > kTurnNeeded || watcher.turned < -kTurnNeeded) watcher.state = 6;
      return CheatResult::kNone;
    case 6:  // still turning, until she stands
      if (!changed) return CheatResult::kNone;
      watcher.state = anim == kStateStand ? 7 : (IsTurning(anim) ? 6 : 0);
      return CheatResult::kNone;
    case 7:
      if (!changed) return CheatResult::kNone;
      watcher.state = anim == kStateJumpPrepare ? 8 : 0;
      return CheatResult::kNone;
    default:  // 8: in the air, the kind of jump picks the reward
      if (fallSpeed < 1) {
        if (changed && anim != kStateJumpPrepare && anim != kStateJumpForward && anim != kStateJumpBack) {
          watcher.state = 0;
        }
        return CheatResult::kNone;
      }
      watcher.state = 0;
      if (anim == kStateJumpForward) return CheatResult::kCompleteLevel;
      if (anim == kStateJumpBack) return CheatResult::kAllWeapons;
      return CheatResult::kNone;
  }
}

void CheatWatcher() {
  if (currentLevel == kTrainingLevel || PlayerItem == nullptr) return;
  const GameItem& player = *PlayerItem;
  switch (CheatStep(player.currentState, player.pose.yRot, player.verticalSpeed)) {
    case CheatResult::kCompleteLevel:
      levelComplete = 1;
      break;
    case CheatResult::kAllWeapons:
      GiveInventoryItem(kShotgunItem);
      GiveInventoryItem(kMagnumsItem);
      GiveInventoryItem(kUzisItem);
      playerInfo.shotgun.ammo = 500;
      playerInfo.magnums.ammo = 500;
      playerInfo.uzis.ammo = 5000;
      PlayEffectSound(kRewardSound, nullptr, 2);
      break;
    case CheatResult::kNone:
      break;
  }
}

}  // namespace skel
