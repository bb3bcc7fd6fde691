// The per-frame animation step: AdvanceAnimation with its state changes and
// animation commands, MoveItemLocal, and PlainAnimationTick for types that
// only play their animation. Also holds the level's animation arrays.
#include "items/anim.h"
#include "items/items.h"
#include "math/math.h"
#include "world/rooms.h"

namespace skel {

// These point into the level's pool. They stay null with zero counts until the loader sets them,
// and every reader checks indices against the counts.
AnimData* anims = nullptr;
int32_t animCount = 0;
StateChange* animChanges = nullptr;
int32_t animChangeCount = 0;
AnimRange* animRanges = nullptr;
int32_t animRangeCount = 0;
int16_t* animCommands = nullptr;
int32_t animCommandCount = 0;
int32_t* boneData = nullptr;
int32_t boneDataCount = 0;
int16_t* frameData = nullptr;
int32_t frameDataCount = 0;

// The pool memory is only forgotten here, not freed.
void ResetAnimationTables() {
  anims = nullptr;
  animCount = 0;
  animChanges = nullptr;
  animChangeCount = 0;
  animRanges = nullptr;
  animRangeCount = 0;
  animCommands = nullptr;
  animCommandCount = 0;
  boneData = nullptr;
  boneDataCount = 0;
  frameData = nullptr;
  frameDataCount = 0;
}

EffectSoundRoutine playEffectSound = nullptr;
FlipEffectRoutine flipEffects[kFlipEffectCount] = {};

namespace {

// While falling, vertical speed gains 6 per frame below 128 and 1 per frame from then on. For
// example, starting from 0 it reaches 132 on the 22nd frame and then climbs by 1.
constexpr int16_t kFallAcceleration = 6;
constexpr int16_t kFallSlowAcceleration = 1;
constexpr int16_t kFallFastSpeed = 128;

// The item's own end command: an item that ends on a deactivate command
// leaves the active list.
void ItemEndCommand(GameItem* item, int16_t opcode) {
  // Jump and hands-free are ignored for plain items.
  if (opcode == kCommandDeactivate) SetItemStatus(*item, kStatusDeactivated);
}

}  // namespace

const AnimData* AnimOf(const GameItem* item) {
  if (anims == nullptr || item->anim < 0 || item->anim >= animCount) return nullptr;
  return &anims[item->anim];
}

// The operand words of each command are consumed so that the next opcode lines up. Sound and
// flip-effect operands are skipped because RunFrameCommands handles them. A short read stops the
// walk.
void RunEndCommands(GameItem* item, const AnimData* anim, EndCommandRoutine own) {
  CommandReader list(anim->firstCommand);
  int16_t op[3] = {0, 0, 0};
  for (int c = 0; c < anim->commandCount; ++c) {
    int16_t opcode = 0;
    if (!list.Read(&opcode)) return;
    switch (opcode) {
      case kCommandMove:
        if (!(list.Read(&op[0]) && list.Read(&op[1]) && list.Read(&op[2]))) return;
        MoveItemLocal(item, op[0], op[1], op[2]);
        break;
      case kCommandJump:
        if (!(list.Read(&op[0]) && list.Read(&op[1]))) return;
        item->verticalSpeed = op[0];
        item->speed = op[1];
        // Setting the falling flag makes AdvanceAnimation apply gravity and stop taking speed from
        // the animation.
        item->status |= kItemFalling;
        own(item, opcode);
        break;
      case kCommandHandsFree:
      case kCommandDeactivate:
        own(item, opcode);
        break;
      case kCommandSound:
      case kCommandFlipEffect:
        if (!list.Skip(2)) return;
        break;
      default:
        break;
    }
  }
}

// This mirrors RunEndCommands: move and jump operands are skipped, so only frame-timed commands
// act.
void RunFrameCommands(GameItem* item, const AnimData* anim) {
  CommandReader list(anim->firstCommand);
  int16_t frame = 0;
  int16_t number = 0;
  for (int c = 0; c < anim->commandCount; ++c) {
    int16_t opcode = 0;
    if (!list.Read(&opcode)) return;
    switch (opcode) {
      case kCommandMove:
        if (!list.Skip(3)) return;
        break;
      case kCommandJump:
        if (!list.Skip(2)) return;
        break;
      case kCommandSound:
        if (!(list.Read(&frame) && list.Read(&number))) return;
        // The command's frame is compared with the item's absolute frame after this step's
        // advance.
        if (item->frame == frame && playEffectSound != nullptr) {
          // An item whose room is outside the table passes flags 0.
          uint16_t roomFlags = (item->room >= 0 && item->room < roomCount) ? rooms[item->room].flags : 0;
          playEffectSound(number, &item->pose.pos, roomFlags);
        }
        break;
      case kCommandFlipEffect:
        if (!(list.Read(&frame) && list.Read(&number))) return;
        // An effect number outside the table does nothing.
        if (item->frame == frame && number >= 0 && number < kFlipEffectCount && flipEffects[number] != nullptr) {
          flipEffects[number](item);
        }
        break;
      default:
        break;
    }
  }
}

// The dx and dz offsets are rotated by the item's heading with the fixed-point sine and cosine,
// then shifted down by kW2VShift. dy is added unrotated.
void MoveItemLocal(GameItem* item, int32_t dx, int32_t dy, int32_t dz) {
  int32_t s = FixedSin(item->pose.yRot);
  int32_t c = FixedCos(item->pose.yRot);
  item->pose.pos.x += (c * dx + s * dz) >> kW2VShift;
  item->pose.pos.z += (c * dz - s * dx) >> kW2VShift;
  item->pose.pos.y += dy;
}

// Returns 1 after switching anim and frame when a change toward targetState has a range covering
// the current frame, and the first such range wins. A change index outside the table ends the
// search with 0. A range index outside the table moves on to the next change.
int FindStateChange(GameItem* item, const AnimData* anim) {
  if (item->currentState == item->targetState) return 0;
  for (int c = 0; c < anim->changeCount; ++c) {
    int32_t ci = anim->firstChange + c;
    if (animChanges == nullptr || ci < 0 || ci >= animChangeCount) return 0;
    const StateChange& change = animChanges[ci];
    if (change.wantedState != item->targetState) continue;
    for (int r = 0; r < change.rangeCount; ++r) {
      int32_t ri = change.firstRange + r;
      if (animRanges == nullptr || ri < 0 || ri >= animRangeCount) break;
      const AnimRange& range = animRanges[ri];
      if (item->frame >= range.lowFrame && item->frame <= range.highFrame) {
        item->anim = range.linkAnim;
        item->frame = range.linkFrame;
        return 1;
      }
    }
  }
  return 0;
}

void AdvanceAnimation(GameItem* item) {
  const AnimData* anim = AnimOf(item);
  if (anim == nullptr) return;
  // The per-frame mesh touches and the hit flag are cleared before the step.
  item->touchedMeshes = 0;
  item->status &= ~kItemHit;
  // The frame is incremented first, so both the ranges and the end test see the new frame.
  ++item->frame;

  if (anim->changeCount > 0 && FindStateChange(item, anim)) {
    // This is fetched again because FindStateChange switched item->anim.
    anim = AnimOf(item);
    if (anim == nullptr) return;
    item->currentState = anim->state;
    // viaState is cleared once the item has reached it.
    if (item->viaState == item->currentState) item->viaState = 0;
  }

  if (item->frame > anim->lastFrame) {
    // End commands run on the finishing animation before the switch to nextAnim.
    RunEndCommands(item, anim, ItemEndCommand);
    item->anim = anim->nextAnim;
    item->frame = anim->nextFrame;
    anim = AnimOf(item);
    if (anim == nullptr) return;
    item->currentState = anim->state;
    // targetState is reset as well, which drops any wish that no range granted.
    item->targetState = anim->state;
    if (item->viaState == item->currentState) item->viaState = 0;
  }

  // Frame commands use the animation and frame as they stand after any switch above.
  RunFrameCommands(item, anim);

  if (item->status & kItemFalling) {
    item->verticalSpeed += item->verticalSpeed < kFallFastSpeed ? kFallAcceleration : kFallSlowAcceleration;
    item->pose.pos.y += item->verticalSpeed;
  } else {
    // 16.16 speed curve; wide arithmetic so a long animation cannot overflow.
    int64_t speed = anim->speed;
    // For example, speed 0x20000 and speedChange 0x8000 at four frames past firstFrame give
    // 0x40000, which is speed 4.
    if (anim->speedChange != 0) speed += static_cast<int64_t>(item->frame - anim->firstFrame) * anim->speedChange;
    item->speed = static_cast<int16_t>(static_cast<int32_t>(speed) >> 16);
  }

  // While falling, the horizontal step uses the speed the jump set.
  item->pose.pos.x += (FixedSin(item->pose.yRot) * item->speed) >> kW2VShift;
  item->pose.pos.z += (FixedCos(item->pose.yRot) * item->speed) >> kW2VShift;
}

void PlainAnimationTick(int16_t itemNumber) {
  AdvanceAnimation(&items[itemNumber]);
}

}  // namespace skel
