// The 17 flip effects: short scripted moments started by animation commands
// (with the item that runs the animation) or by a trigger that flips the map
// (then continuing, called once a tick without an item and counting its own
// frames in flipEffectTimer). Effects that need an item do nothing without one.
#include <cstdlib>
#include <iterator>
#include <utility>

#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "math/view.h"
#include "shell/random.h"
#include "world/triggers.h"

namespace skel {

namespace {

constexpr int32_t kDry = 0;        // PlayEffectSound: only with the camera in a dry room
constexpr int32_t kUnderwater = 1;  // only with the camera in a water room
// The camera must be closer than this on every axis, exclusive, for a shake.
constexpr int32_t kShakeRange = 16384;
// Example: a camera 8192 away on one axis gives d = 67108864, d / 256 = 262144, and a bounce of
// 100 * 786432 / 1048576 = 75; at distance 0 the bounce is 100.
constexpr int32_t kShakeScale = 1048576;
constexpr int32_t kSweepFrames = 120;  // the sweeping sounds run frames 0..120

void Sound(int32_t effect) { PlayEffectSound(effect, nullptr, kDry); }
void SoundAt(int32_t effect, int32_t x, int32_t y, int32_t z) {
  const Vec3 at{x, y, z};
  PlayEffectSound(effect, &at, kDry);
}
// With -1 stored, RunContinuingFlipEffect stops calling the effect.
void EndEffect() { continuingFlipEffect = -1; }

// The continuing effect's frame, counted on for the next call.
int32_t NextFrame() { return flipEffectTimer++; }

void TurnAround(GameItem* item) {
  // A half turn; the Angle cast wraps the sum.
  if (item != nullptr) item->pose.yRot = static_cast<Angle>(item->pose.yRot + 32768);
}

void ShakeByDistance(GameItem* item) {
  if (item == nullptr) return;
  const int32_t dx = camera.pos.x - item->pose.pos.x;
  const int32_t dy = camera.pos.y - item->pose.pos.y;
  const int32_t dz = camera.pos.z - item->pose.pos.z;
  if (dx <= -kShakeRange || dx >= kShakeRange || dy <= -kShakeRange || dy >= kShakeRange ||
      dz <= -kShakeRange || dz >= kShakeRange) {
    return;
  }
  // Each axis is below 16384 here, so the sum of squares stays within 32 bits.
  const int32_t d = dx * dx + dy * dy + dz * dz;
  camera.bounce = 100 * (kShakeScale - d / 256) / kShakeScale;
}

void StandUp(GameItem* item) {
  constexpr int16_t kStandAnim = 11;
  constexpr int16_t kStandFrame = 185;
  constexpr int16_t kStateStand = 2;
  constexpr int32_t kNormalFieldOfView = 14560;
  // The stand animation must exist in the level before it is set.
  if (item == nullptr || kStandAnim >= animCount) return;
  item->anim = kStandAnim;
  item->frame = kStandFrame;
  item->currentState = kStateStand;
  item->targetState = kStateStand;
  camera.mode = kCameraChase;
  SetFieldOfView(kNormalFieldOfView);
}

void Bubbles(GameItem* item) {
  if (item == nullptr) return;
  // Scales the random value by 3/32768; a count of zero plays no sound and spawns nothing.
  const int count = EffectRandom() * 3 / 32768;
  if (count == 0) return;
  PlayEffectSound(37, &item->pose.pos, kUnderwater);
  SpawnBubbles(*item, count);
}

void LevelEnds(GameItem*) { levelComplete = 1; }

void Earthquake(GameItem*) {
  switch (NextFrame()) {
    case 0:
      Sound(99);
      camera.bounce = -250;
      break;
    case 3: Sound(147); break;
    case 20:
    case 50:
    case 70: Sound(70); break;
    case 35: Sound(99); break;
    default: break;
  }
  // The call that sees frame 104 leaves the timer at 105 and ends the effect.
  if (flipEffectTimer > 104) EndEffect();
}

void FloodSound(GameItem*) {
  const int32_t frame = NextFrame();
  if (PlayerItem != nullptr) {
    // The sound's y is offset by |frame - 30| * 100: 3000 at frame 0, 0 at frame 30, 9000 at frame
    // 120. The timer advances even without a player.
    SoundAt(81, PlayerItem->pose.pos.x, camera.target.y + std::abs(frame - 30) * 100,
            PlayerItem->pose.pos.z);
  }
  if (frame >= kSweepFrames) EndEffect();
}

void Sound117(GameItem*) {
  Sound(117);
  EndEffect();
}

void DelayedSound119(GameItem*) {
  // Calls before frame 5 only count; frame 5 plays the sound and ends the effect.
  if (NextFrame() != 5) return;
  Sound(119);
  EndEffect();
}

void RisingSound(GameItem*) {
  const int32_t frame = NextFrame();
  if (frame == 0) Sound(161);
  const RoomPoint& t = camera.target;
  // The offset grows by 100 a frame, reaching 12000 added to the target's y at frame 120.
  SoundAt(118, t.x, t.y + frame * 100, t.z);
  if (frame >= kSweepFrames) EndEffect();
}

void FallingSound(GameItem*) {
  const int32_t frame = NextFrame();
  const RoomPoint& t = camera.target;
  SoundAt(155, t.x, t.y + frame * 100, t.z);
  if (frame >= kSweepFrames) EndEffect();
}

void Thud(GameItem*) {
  Sound(170);
  camera.bounce = -75;
  EndEffect();
}

// Sets the gun status to 0.
void HandsFree(GameItem*) { playerInfo.gunStatus = 0; }

void FlipNow(GameItem*) { ToggleAlternateRooms(); }

// Meshes 4 and 10 of the item's model trade places with the pistols model's.
void SwapHandMeshes(GameItem* item) {
  if (item == nullptr || meshPointers == nullptr || item->objectType < 0 || item->objectType >= kObjectTypeCount) {
    return;
  }
  const ObjectClass& own = objects[item->objectType];
  const ObjectClass& pistols = objects[PistolsAnimation];
  constexpr int kHandMeshes[] = {4, 10};
  const auto inTable = [](int32_t mesh) { return mesh >= 0 && mesh < meshPointerCount; };
  for (int mesh : kHandMeshes) {
    // All four indices are checked before anything is swapped, so the swap happens fully or not at
    // all; a second call swaps them back.
    if (!inTable(own.firstMesh + mesh) || !inTable(pistols.firstMesh + mesh)) return;
  }
  for (int mesh : kHandMeshes) std::swap(meshPointers[own.firstMesh + mesh], meshPointers[pistols.firstMesh + mesh]);
}

void SplashCue(GameItem*) {
  const int32_t frame = NextFrame();
  if (frame == 0) Sound(173);
  // Frame 54 plays the second cue and ends the effect.
  if (frame == 54) {
    Sound(33);
    EndEffect();
  }
}

void FlickeringFlip(GameItem*) {
  // Five toggles in all, an odd count, so the map ends up flipped relative to where it started.
  switch (NextFrame()) {
    case 90:
    case 92:
    case 105:
    case 107: ToggleAlternateRooms(); break;
    case 126:
      ToggleAlternateRooms();
      EndEffect();
      break;
    default: break;
  }
}

// The index is the effect number stored in flipEffects and continuingFlipEffect.
constexpr FlipEffectRoutine kFlipEffects[] = {
    /*  0 */ TurnAround,
    /*  1 */ ShakeByDistance,
    /*  2 */ StandUp,
    /*  3 */ Bubbles,
    /*  4 */ LevelEnds,
    /*  5 */ Earthquake,
    /*  6 */ FloodSound,
    /*  7 */ Sound117,
    /*  8 */ DelayedSound119,
    /*  9 */ RisingSound,
    /* 10 */ FallingSound,
    /* 11 */ Thud,
    /* 12 */ HandsFree,
    /* 13 */ FlipNow,
    /* 14 */ SwapHandMeshes,
    /* 15 */ SplashCue,
    /* 16 */ FlickeringFlip,
};
// Keeps the table and kFlipEffectCount in step.
static_assert(std::size(kFlipEffects) == kFlipEffectCount);

}  // namespace

void InstallFlipEffects() {
  for (int i = 0; i < kFlipEffectCount; ++i) flipEffects[i] = kFlipEffects[i];
}

void RunContinuingFlipEffect() {
  // The range check skips -1 and any stray number; the null item makes effects that need one do
  // nothing.
  if (continuingFlipEffect >= 0 && continuingFlipEffect < kFlipEffectCount) kFlipEffects[continuingFlipEffect](nullptr);
}

}  // namespace skel
