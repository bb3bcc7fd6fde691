// The checks of the animation arrays and model records: every index into the
// changes, ranges, commands, animations, mesh pointers, bones and frames lies
// inside what the file held, so the animation engine and the model drawer
// never read outside them.
#include <algorithm>
#include <cstdint>

#include "items/anim.h"
#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"

namespace skel {
namespace {

// Sound commands must name an effect number from 0 to 255.
constexpr int kEffectCount = 256;  // sound effect numbers

bool AnimOk(int32_t a) { return a >= 0 && a < animCount; }
// Inclusive at both ends: an animation with frames 10..20 accepts 10 and 20.
bool FrameIn(const AnimData& a, int32_t frame) { return frame >= a.firstFrame && frame <= a.lastFrame; }

// Walks the commands of one animation inside the command array.
int CheckCommands(int n, const AnimData& a) {
  // Each command is an opcode word followed by its operands: three for a move, two for a jump,
  // sound or flip effect, none otherwise. A command count of zero or less skips the loop and
  // passes.
  int32_t at = a.firstCommand;
  for (int c = 0; c < a.commandCount; ++c) {
    if (at < 0 || at >= animCommandCount) {
      return Refuse("LoadObjects(): command %d of animation %d lies outside the %d command words", c, n,
                    animCommandCount);
    }
    const int16_t op = animCommands[at++];
    const int operands = op == kCommandMove ? 3 : (op == kCommandJump || op == kCommandSound ||
                                                   op == kCommandFlipEffect) ? 2 : 0;
    // Checks that every operand fits before any is read, so a command cut short at the end of the
    // array is refused.
    if (at + operands > animCommandCount) {
      return Refuse("LoadObjects(): command %d of animation %d runs past the %d command words", c, n,
                    animCommandCount);
    }
    // The effect number is the second operand word. For example, a sound opcode at word 100 leaves
    // at = 101, reads the number from word 102, and moves on to 103.
    const int16_t arg = operands == 2 ? animCommands[at + 1] : 0;
    if (op == kCommandSound && (arg < 0 || arg >= kEffectCount)) {
      return Refuse("LoadObjects(): animation %d plays sound effect %d (0..%d)", n, arg, kEffectCount - 1);
    }
    if (op == kCommandFlipEffect && (arg < 0 || arg >= kFlipEffectCount)) {
      return Refuse("LoadObjects(): animation %d runs flip effect %d (0..%d)", n, arg, kFlipEffectCount - 1);
    }
    at += operands;
  }
  return 1;
}

int CheckChanges(int n, const AnimData& a) {
  // A zero count passes when firstChange is not negative and no further than the end of the array.
  // The ranges are checked the same way before they are indexed.
  if (a.changeCount < 0 || a.firstChange < 0 || a.firstChange + a.changeCount > animChangeCount) {
    return Refuse("LoadObjects(): animation %d has state changes %d..%d of %d", n, a.firstChange,
                  a.firstChange + a.changeCount - 1, animChangeCount);
  }
  for (int c = a.firstChange; c < a.firstChange + a.changeCount; ++c) {
    const StateChange& s = animChanges[c];
    if (s.rangeCount < 0 || s.firstRange < 0 || s.firstRange + s.rangeCount > animRangeCount) {
      return Refuse("LoadObjects(): state change %d has ranges %d..%d of %d", c, s.firstRange,
                    s.firstRange + s.rangeCount - 1, animRangeCount);
    }
    for (int r = s.firstRange; r < s.firstRange + s.rangeCount; ++r) {
      const AnimRange& range = animRanges[r];
      // AnimOk runs first, so anims[] is never indexed with a bad link.
      if (!AnimOk(range.linkAnim) || !FrameIn(anims[range.linkAnim], range.linkFrame)) {
        return Refuse("LoadObjects(): range %d links to frame %d of animation %d of %d", r,
                      range.linkFrame, range.linkAnim, animCount);
      }
    }
  }
  return 1;
}

// Key frames an animation can reach (the second of a pair is read whenever
// the frame falls between two key frames).
int32_t KeyFramesNeeded(const AnimData& a) {
  // Divides by frameRate, so it depends on LinkAnimations refusing rates below 1. For example,
  // span 20 at rate 8 gives 2 + 1 + 1 = 4 key frames, while span 16 gives 3.
  const int32_t span = a.lastFrame - a.firstFrame;
  return span / a.frameRate + 1 + (span % a.frameRate != 0 ? 1 : 0);
}

}  // namespace

int LinkAnimations() {
  for (int n = 0; n < animCount; ++n) {
    AnimData& a = anims[n];
    // Until this point frames holds the file's byte offset and not a pointer. The offset must be
    // even (16-bit words) and inside frameData; offset 40 becomes frameData + 20.
    const uint32_t offset = uint32_t(reinterpret_cast<uintptr_t>(a.frames));
    if (offset % 2 != 0 || int64_t{offset / 2} >= frameDataCount) {
      return Refuse("LoadObjects(): animation %d starts at frame byte %u of %d", n, offset,
                    frameDataCount * 2);
    }
    a.frames = frameData + offset / 2;
  }
  // Runs only after every animation has been linked, since later checks and CheckModelFrames
  // measure a.frames against frameData.
  for (int n = 0; n < animCount; ++n) {
    const AnimData& a = anims[n];
    if (a.frameRate < 1 || a.lastFrame < a.firstFrame) {
      return Refuse("LoadObjects(): animation %d has frames %d..%d at rate %d", n, a.firstFrame,
                    a.lastFrame, a.frameRate);
    }
    if (!AnimOk(a.nextAnim) || !FrameIn(anims[a.nextAnim], a.nextFrame)) {
      return Refuse("LoadObjects(): animation %d goes on to frame %d of animation %d of %d", n,
                    a.nextFrame, a.nextAnim, animCount);
    }
    // The state changes are checked before the commands; the first refusal stops the whole check.
    if (!CheckChanges(n, a) || !CheckCommands(n, a)) return 0;
  }
  return 1;
}

int CheckModel(int index, int type, int16_t meshCount, int16_t firstMesh, int32_t firstBone,
               int32_t frameOffset, int16_t firstAnim) {
  // At least one mesh is required, and the pointers firstMesh..firstMesh+meshCount-1 must lie
  // inside the mesh pointer array.
  if (meshCount < 1 || firstMesh < 0 || firstMesh + meshCount > meshPointerCount) {
    return Refuse("LoadObjects(): model %d (type %d) uses meshes %d..%d of %d", index, type, firstMesh,
                  firstMesh + meshCount - 1, meshPointerCount);
  }
  // Four bone words for each mesh after the first. For example, 3 meshes at firstBone 100 need
  // words 100..107. The sum is taken in 64 bits so it cannot overflow.
  if (firstBone < 0 || int64_t{firstBone} + 4 * (meshCount - 1) > boneDataCount) {
    return Refuse("LoadObjects(): model %d (type %d) uses bone values %d..%lld of %d", index, type,
                  firstBone, static_cast<long long>(firstBone + 4LL * (meshCount - 1) - 1), boneDataCount);
  }
  // The key frame header plus two words per mesh.
  const int32_t frameWords = kKeyFrameHeader + 2 * meshCount;
  if (frameOffset < 0 || frameOffset % 2 != 0 || int64_t{frameOffset / 2} + frameWords > frameDataCount) {
    return Refuse("LoadObjects(): model %d (type %d) has its key frame at byte %d of %d", index, type,
                  frameOffset, frameDataCount * 2);
  }
  // The first animation must exist; the only exception is a level with no animations, where 0 is
  // allowed.
  if (firstAnim < 0 || (firstAnim >= animCount && !(animCount == 0 && firstAnim == 0))) {
    return Refuse("LoadObjects(): model %d (type %d) starts at animation %d of %d", index, type,
                  firstAnim, animCount);
  }
  return 1;
}

int CheckModelFrames() {
  // The animations of a model run from its first animation up to the next
  // model's; models sharing a first animation are checked at the smallest
  // key frame size among them.
  struct Owner {
    int16_t firstAnim;
    int16_t meshCount;
  };
  Owner owners[kObjectTypeCount];
  int ownerCount = 0;
  for (const ObjectClass& o : objects) {
    // Sprite sequences (meshCount of zero or less) and models whose first animation lies beyond
    // the array are left out.
    if ((o.flags & kObjectLoaded) && o.meshCount > 0 && o.firstAnim < animCount) {
      owners[ownerCount++] = {o.firstAnim, o.meshCount};
    }
  }
  // Sorting by mesh count within a shared first animation puts the smallest key frame size first
  // in each group.
  std::sort(owners, owners + ownerCount, [](const Owner& a, const Owner& b) {
    return a.firstAnim != b.firstAnim ? a.firstAnim < b.firstAnim : a.meshCount < b.meshCount;
  });
  for (int i = 0; i < ownerCount; ++i) {
    // Only the first entry of each group is checked, since it has the smallest mesh count.
    if (i > 0 && owners[i].firstAnim == owners[i - 1].firstAnim) continue;
    // Example: owners at animation 0 with 15 and 1 meshes, and at 30 with 10 meshes. Animations
    // 0..29 are checked at 1 mesh, and 30 up to animCount at 10 meshes.
    int end = animCount;
    for (int j = i + 1; j < ownerCount; ++j) {
      if (owners[j].firstAnim != owners[i].firstAnim) {
        end = owners[j].firstAnim;
        break;
      }
    }
    const int32_t frameWords = kKeyFrameHeader + 2 * owners[i].meshCount;
    for (int n = owners[i].firstAnim; n < end; ++n) {
      const AnimData& a = anims[n];
      // The word just past the last reachable key frame. It may equal frameDataCount but must not
      // exceed it.
      const int64_t last = (a.frames - frameData) + int64_t{KeyFramesNeeded(a)} * frameWords;
      if (last > frameDataCount) {
        return Refuse("LoadObjects(): key frames of animation %d run to word %lld of %d", n,
                      static_cast<long long>(last), frameDataCount);
      }
    }
  }
  return 1;
}

}  // namespace skel
