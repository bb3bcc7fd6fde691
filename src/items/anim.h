// Animation data and the animation engine. The level loader takes the six
// arrays from the pool ("Anims", "Structs", "Ranges", "Commands", "Bones",
// "Frames"), fills them field by field, sets the counts and turns each
// animation's frame offset into its `frames` pointer. They live here, with
// the engine that reads them, so the item code links without the loader.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

struct GameItem;

struct AnimData {
  int16_t* frames = nullptr;  // first key frame of this animation in frameData
  int16_t frameRate = 1;      // game frames per key frame
  int16_t state = 0;
  int32_t speed = 0;          // 16.16, units per frame, at the first frame
  int32_t speedChange = 0;    // 16.16, added per frame
  int16_t firstFrame = 0;     // absolute frame numbers
  int16_t lastFrame = 0;
  int16_t nextAnim = 0;
  int16_t nextFrame = 0;
  int16_t changeCount = 0;
  int16_t firstChange = 0;    // into animChanges
  int16_t commandCount = 0;
  int16_t firstCommand = 0;   // word index into animCommands
};

// "Structs": the ranges that lead to wantedState.
struct StateChange {
  int16_t wantedState = 0;
  int16_t rangeCount = 0;
  int16_t firstRange = 0;
};

// "Ranges": frames lowFrame..highFrame (inclusive) may switch to linkAnim at linkFrame.
struct AnimRange {
  int16_t lowFrame = 0;
  int16_t highFrame = 0;
  int16_t linkAnim = 0;
  int16_t linkFrame = 0;
};

// Animation command opcodes and their operand words.
enum AnimCommand : int16_t {
  kCommandMove = 1,         // dx, dy, dz (end of animation)
  kCommandJump = 2,         // vertical speed, speed (end of animation)
  kCommandHandsFree = 3,    // end of animation; the player's step uses it
  kCommandDeactivate = 4,   // end of animation
  kCommandSound = 5,        // frame, sound (every frame)
  kCommandFlipEffect = 6,   // frame, effect (every frame)
};

// Key frame layout: 6 box words, 3 offset words, 1 unused, then 2 words per mesh.
constexpr int kKeyFrameHeader = 10;
enum KeyFrameBox : int { kBoxMinX, kBoxMaxX, kBoxMinY, kBoxMaxY, kBoxMinZ, kBoxMaxZ };

extern AnimData* anims;
extern int32_t animCount;
extern StateChange* animChanges;
extern int32_t animChangeCount;
extern AnimRange* animRanges;
extern int32_t animRangeCount;
extern int16_t* animCommands;
extern int32_t animCommandCount;
extern int32_t* boneData;  // per mesh after the first: flags, x, y, z
extern int32_t boneDataCount;
extern int16_t* frameData;
extern int32_t frameDataCount;
// Forgets the arrays above (they point into the pool of the last level).
void ResetAnimationTables();

// Sounds and flip effects started by animation commands. Empty slots do
// nothing; the sound and trigger code fill them, tests put recorders there.
using EffectSoundRoutine = void (*)(int16_t sound, const Vec3* position, uint16_t flags);
using FlipEffectRoutine = void (*)(GameItem* item);
constexpr int kFlipEffectCount = 17;
extern EffectSoundRoutine playEffectSound;
extern FlipEffectRoutine flipEffects[kFlipEffectCount];

// Reads an animation's command words without running off the array.
class CommandReader {
 public:
  explicit CommandReader(int16_t first) : pos_(first) {}
  bool Read(int16_t* word) {
    if (animCommands == nullptr || pos_ < 0 || pos_ >= animCommandCount) return false;
    *word = animCommands[pos_++];
    return true;
  }
  bool Skip(int words) {
    int16_t unused = 0;
    for (int i = 0; i < words; ++i) {
      if (!Read(&unused)) return false;
    }
    return true;
  }

 private:
  int32_t pos_;
};

// The item's animation, or null when its number is outside the table.
const AnimData* AnimOf(const GameItem* item);
// The end-of-animation commands: moves and jumps are the same for every
// item; own is told of each jump after it and of the commands without
// operands (hands free, deactivate), which each kind of item runs its way.
using EndCommandRoutine = void (*)(GameItem* item, int16_t opcode);
void RunEndCommands(GameItem* item, const AnimData* anim, EndCommandRoutine own);
// The sound and flip-effect commands of the animation that fall on the
// item's current frame; the end-of-animation commands are skipped.
void RunFrameCommands(GameItem* item, const AnimData* anim);
void AdvanceAnimation(GameItem* item);
int FindStateChange(GameItem* item, const AnimData* anim);
void MoveItemLocal(GameItem* item, int32_t dx, int32_t dy, int32_t dz);
// The tick of types that only play their animation.
void PlainAnimationTick(int16_t itemNumber);

// The key frames around the item's frame: returns the fraction between them
// (0: only first is meaningful) and the rate to divide it by.
int32_t GetKeyFrames(const GameItem* item, int16_t** first, int16_t** second, int32_t* rate);
int16_t* GetNearestKeyFrame(const GameItem* item);
// Six box values interpolated between the two key frames; the buffer is
// shared and overwritten by the next call.
int16_t* GetInterpolatedBounds(const GameItem* item);

}  // namespace skel
