// The ape: thumps and leaps about while the player keeps away, steps aside
// with quarter turns, attacks up close and vaults up ledges it runs into.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/anim.h"
#include "items/objects.h"
#include "shell/random.h"

namespace skel {

namespace {

// Mesh mask handed to BiteOnce for the attack state. Ranges below are squared, so they are
// compared straight against distanceSquared.
constexpr uint32_t kApeTouch = 0xff00;
constexpr BitePoint kApeBitePoint{0, -19, 75, 15};
constexpr int16_t kApeTurn = 910;
constexpr int16_t kApeDamage = 200;
constexpr int16_t kApeDeathAnim = 7;
constexpr int32_t kTwoDeaths = 16384;
constexpr int32_t kNearRange2 = 4194304;  // 2048 squared
constexpr int32_t kAttackRange2 = 184900; // 430 squared
constexpr int32_t kVaultRise = 384;
constexpr int32_t kVaultBackOff = 75;
constexpr Angle kQuarter = 16384;

// Creature flags.
constexpr uint16_t kApeRoused = 1;    // hurt or near: no more idling
constexpr uint16_t kApeTurnedRight = 2;
constexpr uint16_t kApeTurnedLeft = 4;

// Bands of one control random draw choose the move. Below 160 is a jump, 160-319 and 320-479 the
// two warnings, 480-751 a sidestep, and anything higher a run. For example, r = 500 falls in the
// sidestep band and is even, so it gives a run to the right.
void Idle(GameItem* item) {
  const int32_t r = ControlRandom();
  if (r < 160) {
    item->targetState = kApeJump;
  } else if (r < 320) {
    item->targetState = kApeWarning;
  } else if (r < 480) {
    item->targetState = kApeWarning2;
  } else if (r < 752) {
    item->targetState = (r & 1) != 0 ? kApeRunLeft : kApeRunRight;
  } else {
    item->targetState = kApeRun;
  }
}

// Chooses the next state from the current one. Close needs both the bite-range test and a distance
// under 430 squared.
void ApeStates(GameItem* item, CreatureData& c, const SensedTarget& s) {
  const bool close = s.inBiteRange && s.distanceSquared < kAttackRange2;
  switch (item->currentState) {
    case kApeStop:
      // A queued via state wins over everything. Next comes an attack when close, then idle play
      // while neither roused nor escaping, and otherwise a run.
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (close) {
        item->targetState = kApeAttack;
      } else if ((c.flags & kApeRoused) == 0 && c.mood != kMoodEscape) {
        Idle(item);
      } else {
        item->targetState = kApeRun;
      }
      break;
    case kApeRun:
      c.maxTurn = kApeTurn;
      // An unroused ape stops its run whenever a random draw falls below 160, so runs end at
      // random even with the player far off.
      if (close || ((c.flags & kApeRoused) == 0 && ControlRandom() < 160)) item->targetState = kApeStop;
      break;
    case kApeAttack:
      BiteOnce(item, kApeTouch, kApeBitePoint, kApeDamage, kApeStop);
      break;
    case kApeRunLeft:
      // The heading swings a quarter turn so the move this frame goes sideways. The flag keeps a
      // second turn from stacking on one not yet given back by UndoQuarterTurn.
      if ((c.flags & kApeTurnedLeft) == 0) {
        item->pose.yRot = static_cast<Angle>(item->pose.yRot - kQuarter);
        c.flags |= kApeTurnedLeft;
      }
      item->targetState = kApeStop;
      break;
    case kApeRunRight:
      if ((c.flags & kApeTurnedRight) == 0) {
        item->pose.yRot = static_cast<Angle>(item->pose.yRot + kQuarter);
        c.flags |= kApeTurnedRight;
      }
      item->targetState = kApeStop;
      break;
    case kApeWarning:
    case kApeWarning2:
    case kApeJump:
      item->targetState = kApeStop;
      break;
    default:
      break;
  }
}

// The heading a quarter turn borrowed for the move is given back.
void UndoQuarterTurn(GameItem* item, CreatureData& c) {
  // Right is checked first, so one call gives back at most one turn; if both flags were set, a
  // second call would clear the left one.
  if ((c.flags & kApeTurnedRight) != 0) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot - kQuarter);
    c.flags &= static_cast<uint16_t>(~kApeTurnedRight);
  } else if ((c.flags & kApeTurnedLeft) != 0) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + kQuarter);
    c.flags &= static_cast<uint16_t>(~kApeTurnedLeft);
  }
}

// A rise of more than 384 over exactly one sector edge: face the edge, stand
// back 75 short of it at the old height and vault.
void ApeVault(GameItem* item, const Vec3& old) {
  // Only a drop in y of more than 384 between the old and new position counts.
  if (old.y - item->pose.pos.y <= kVaultRise) return;
  // Shifting by 10 gives the 1024-unit sector each position lies in.
  const int32_t oldX = old.x >> 10, oldZ = old.z >> 10;
  const int32_t newX = item->pose.pos.x >> 10, newZ = item->pose.pos.z >> 10;
  // Leaves unless exactly one sector index changed: no crossing, or a diagonal one, gives no
  // vault.
  if ((oldX != newX) == (oldZ != newZ)) return;
  // Example: old x 5000 (sector 4) and new x 5200 (sector 5) give a quarter-turn heading and x = 5
  // * 1024 - 75 = 5045.
  if (newX > oldX) {
    item->pose.yRot = 16384;
    item->pose.pos.x = (newX << 10) - kVaultBackOff;
  } else if (newX < oldX) {
    item->pose.yRot = static_cast<Angle>(49152);
    item->pose.pos.x = (oldX << 10) + kVaultBackOff;
  } else if (newZ > oldZ) {
    item->pose.yRot = 0;
    item->pose.pos.z = (newZ << 10) - kVaultBackOff;
  } else {
    item->pose.yRot = static_cast<Angle>(32768);
    item->pose.pos.z = (oldZ << 10) + kVaultBackOff;
  }
  // The vault animation starts from the height the ape had before the move.
  item->pose.pos.y = old.y;
  StartTypeAnimation(item, kApeVaultAnim, kApeVault);
  item->targetState = kApeVault;
}

}  // namespace

void ApeTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData& c = *CreatureOf(item);
  int16_t angle = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    angle = SenseAndTurn(item, &s, 0, &head);
    // Roused is only ever set here, so once hit or within 2048 the ape never idles again.
    if ((item->status & kItemHit) != 0 || s.distanceSquared < kNearRange2) c.flags |= kApeRoused;
    // At stop, any quarter turn still held is given back before the next state is chosen.
    if (item->currentState == kApeStop) UndoQuarterTurn(item, c);
    ApeStates(item, c, s);
  } else {
    StartDeath(item, kApeDeathAnim, kTwoDeaths, kApeDeath);
  }
  TurnCreatureHead(item, head);
  const Vec3 old = item->pose.pos;
  // When the move reports false, the undo below is skipped and a held quarter turn waits for a
  // later frame.
  if (!MoveCreature(itemNumber, angle, 0)) return;
  UndoQuarterTurn(item, c);
  // The vault test is skipped while already vaulting or dead.
  if (item->currentState != kApeVault && item->hitPoints > 0) ApeVault(item, old);
}

}  // namespace skel
