// Positional sound effects: the 24 playback slots, the up to 8 ambient slots
// of looped effects that follow their nearest source, volume from the
// distance to the listener and pan from the bearing, and the per-tick sound
// frame over the level's sound sources. Effect numbers index the level's
// sample map; its infos say how each effect plays.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

constexpr int kSoundSlots = 24;
constexpr int kAmbientSlots = 8;
constexpr int kEffectNumbers = 256;

// Sample info flags.
constexpr uint16_t kSampleModeMask = 3;
constexpr uint16_t kSampleNoPan = 0x1000;
constexpr uint16_t kSampleRandomPitch = 0x2000;
constexpr uint16_t kSampleRandomVolume = 0x4000;
enum SampleMode : uint16_t {
  kSampleWait = 0,     // one-shot, not restarted while the same source plays it
  kSampleRestart = 1,  // one-shot, restarted
  kSampleLooped = 2,   // looped ambient
  kSampleNever = 3,
};

// Slot flags.
constexpr uint16_t kSlotInUse = 1;
constexpr uint16_t kSlotLooped = 2;
constexpr uint16_t kSlotFoundAgain = 4;
constexpr uint16_t kSlotNoPosition = 8;

struct SoundSlot {
  int32_t handle = -1;
  // The source: an identity compared between requests. When it is the
  // position of an item or an effect it is read again every tick (they move
  // while they sound); any other source is heard from `origin`, where it
  // last asked.
  const void* position = nullptr;
  Vec3 origin;
  uint32_t distance = UINT32_MAX;  // squared, this tick (ambient slots)
  int16_t volume = 0;              // before the master volume
  int16_t pan = 0;                 // bearing relative to the listener's facing
  int16_t effect = -1;
  uint16_t flags = 0;
};
extern SoundSlot soundSlots[kSoundSlots];
extern int16_t ambientEffects[kAmbientSlots];
extern int32_t ambientCount;  // the first ambientCount slots are the ambient slots

// Where sounds are heard from: distances from the camera's target, bearings
// from the player's position and facing (with her torso and head turn), the
// camera's room for the water test.
struct SoundListener {
  Vec3 target;
  Vec3 player;
  Angle facing = 0;
  int16_t room = -1;
};
extern SoundListener soundListener;

// What the sound frame needs from the subsystems above it; each is skipped
// while empty. The request loop connects them at start-up: `listen` to the
// camera, the other two to the flip map.
struct SoundHooks {
  void (*listen)(SoundListener& listener) = nullptr;
  int (*mapFlipped)() = nullptr;
  void (*continuingFlipEffect)() = nullptr;
};
extern SoundHooks soundHooks;

// `where`: 0 only while the camera is in a dry room, 1 only in a water room,
// 2 always. Returns 1 when the request was handled (started, updated or
// already playing), 0 when nothing plays.
int PlayEffectSound(int32_t effect, const Vec3* position, int32_t where);
// The same for a source whose identity is not its position (a level's sound
// source record): `source` decides whether two requests come from one source.
int PlayEffectSoundFrom(int32_t effect, const Vec3& at, const void* source, int32_t where);
// The animation engine's sound routine: an animation command plays its
// sound at the item with its room's flags as `where`.
void PlayAnimationSound(int16_t sound, const Vec3* position, uint16_t flags);
// With a position: that effect from that source, or every effect from it with
// effect -1. Without: every slot playing that effect.
void StopEffectSound(int32_t effect, const Vec3* position);
void StopAmbientSounds();
// Level start: master volume, empty slots, the ambient list (fatal when it
// cannot be built).
void mn_reset_sound_effects();
// The ambient list from the level's sample tables: null, or why the level
// cannot start (a sample info with a negative volume, more looped effects
// than kAmbientSlots). skeltool check asks it too.
const char* BuildAmbientList();
// Once per logic tick: the level's sound sources, the continuing flip effect,
// and the update of every playing slot.
void UpdateSoundSources();

// Internal to the sound frame. ClearSoundSlot stops a slot's sample and
// empties it; RefreshListener fills the listener through its hook.
// HearSource gives the squared distance, the volume (info volume less 4 per
// unit of distance, at most 32767) and the pan of a source; false when it is
// more than 8192 units away on an axis.
struct HeardSource {
  uint32_t distance = 0;
  int32_t volume = 0;
  Angle pan = 0;
};
void ClearSoundSlot(SoundSlot& slot);
void RefreshListener();
bool HearSource(const Vec3& at, int32_t infoVolume, uint16_t infoFlags, HeardSource& heard);

}  // namespace skel
