// PlayEffectSound: the sample info of an effect, its volume and pan from
// where the listener is, the random pitch, volume and alternative sample,
// and the slot it plays in (one-shot slots by source, ambient slots by the
// nearest source this tick).
#include <algorithm>

#include "level/level_data.h"
#include "math/math.h"
#include "shell/random.h"
#include "sound/sample_bank.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"
#include "world/rooms.h"

namespace skel {

namespace {

constexpr int32_t kHearingBox = 8192;  // farther on any axis is not heard
constexpr int32_t kAlternativesShift = 2;
constexpr int32_t kAlternativesMask = 15;

bool ListenerInWater() {
  const int16_t room = soundListener.room;
  return room >= 0 && room < roomCount && rooms != nullptr && (rooms[room].flags & kRoomWater) != 0;
}

// The sample info of an effect; null when the level has none for it (or its
// map entry points past the infos).
const SampleInfo* InfoOf(int32_t effect) {
  if (effect < 0 || effect >= kEffectNumbers || sampleInfos == nullptr) return nullptr;
  const int16_t index = sampleMap[effect];
  if (index < 0 || index >= sampleInfoCount) return nullptr;
  return &sampleInfos[index];
}

bool SameSlotSource(const SoundSlot& slot, int32_t effect, const void* source) {
  return (slot.flags & kSlotInUse) && slot.effect == effect && slot.position == source;
}

// One-shot slots: the slot already playing this effect from this source
// (marked found again), else the highest free one.
SoundSlot* OneShotSlot(int32_t effect, const void* source) {
  SoundSlot* free = nullptr;
  for (int i = ambientCount; i < kSoundSlots; ++i) {
    SoundSlot& slot = soundSlots[i];
    if (SameSlotSource(slot, effect, source)) {
      slot.flags |= kSlotFoundAgain;
      return &slot;
    }
    if (slot.flags == 0) free = &slot;
  }
  return free;
}

// The ambient slot of a looped effect, when it is free or this source is
// nearer than the one that holds it this tick.
SoundSlot* AmbientSlot(int32_t effect, uint32_t distance) {
  for (int i = 0; i < ambientCount; ++i) {
    if (ambientEffects[i] != effect) continue;
    SoundSlot& slot = soundSlots[i];
    return slot.flags == 0 || distance < slot.distance ? &slot : nullptr;
  }
  return nullptr;
}

// A handle the driver gave out again belongs to the newest sample only.
void ClearDuplicateHandles(const SoundSlot& owner) {
  for (SoundSlot& slot : soundSlots) {
    if (&slot != &owner && slot.handle == owner.handle) slot.handle = -1;
  }
}

void FillOneShot(SoundSlot& slot, int32_t handle, int32_t effect, const void* source, const Vec3& at,
                 const HeardSource& heard, bool positioned) {
  slot.handle = handle;
  ClearDuplicateHandles(slot);
  slot.position = source;
  slot.origin = at;
  slot.volume = static_cast<int16_t>(heard.volume);
  slot.pan = heard.pan;
  slot.effect = static_cast<int16_t>(effect);
  slot.flags = positioned ? kSlotInUse : kSlotInUse | kSlotNoPosition;
}

int PlayOneShot(uint16_t mode, int32_t sample, int32_t pitch, int32_t effect, const void* source, const Vec3& at,
                const HeardSource& heard, bool positioned) {
  SoundSlot* slot = OneShotSlot(effect, source);
  if (slot == nullptr) return 0;
  const int32_t pan = DriverPan(heard.pan);
  if (slot->flags & kSlotFoundAgain) {
    slot->flags &= static_cast<uint16_t>(~kSlotFoundAgain);
    if (mode == kSampleWait) return 1;
    StopSample(slot->handle);
  }
  const int32_t handle = StartSample(sample, heard.volume, pitch, pan);
  if (handle < 0) {
    // A restart the driver refused leaves nothing playing in the slot.
    if (slot->flags != 0) ClearSoundSlot(*slot);
    return 0;
  }
  FillOneShot(*slot, handle, effect, source, at, heard, positioned);
  return 1;
}

int PlayAmbient(int32_t sample, int32_t pitch, int32_t effect, const void* source, const Vec3& at,
                const HeardSource& heard) {
  SoundSlot* slot = AmbientSlot(effect, heard.distance);
  if (slot == nullptr) return 0;
  slot->position = source;
  slot->origin = at;
  if (slot->flags & kSlotLooped) {
    if (heard.volume > 0) {
      slot->distance = heard.distance;
      slot->pan = heard.pan;
      slot->volume = static_cast<int16_t>(heard.volume);
    } else {
      slot->distance = UINT32_MAX;
      slot->volume = 0;
    }
    return 1;
  }
  if (heard.volume <= 0) {
    slot->distance = UINT32_MAX;
    return 1;
  }
  const int32_t handle = StartLoopedSample(sample, heard.volume, pitch, DriverPan(heard.pan));
  if (handle < 0) {
    ClearSoundSlot(*slot);
    return 0;
  }
  slot->handle = handle;
  ClearDuplicateHandles(*slot);
  slot->distance = heard.distance;
  slot->effect = static_cast<int16_t>(effect);
  slot->pan = heard.pan;
  slot->volume = static_cast<int16_t>(heard.volume);
  slot->flags = kSlotInUse | kSlotLooped;
  return 1;
}

int Play(int32_t effect, const Vec3* at, const void* source, int32_t where) {
  if (!soundEnabled) return 0;
  RefreshListener();
  if (where != 2 && (where & 1) != (ListenerInWater() ? 1 : 0)) return 0;
  const SampleInfo* info = InfoOf(effect);
  if (info == nullptr) return 0;
  if (info->chance != 0 && EffectRandom() > info->chance) return 0;
  const auto mode = static_cast<uint16_t>(info->flags & kSampleModeMask);

  HeardSource heard;
  if (at == nullptr) {
    heard.volume = info->volume;
  } else if (!HearSource(*at, info->volume, info->flags, heard)) {
    return 0;
  }
  if (info->flags & kSampleRandomVolume) heard.volume -= EffectRandom() * 8192 / 32768;
  if (heard.volume <= 0 && mode != kSampleLooped) return 0;

  int32_t pitch = 100;
  if (info->flags & kSampleRandomPitch) pitch = EffectRandom() * 10 / 16384 + 90;
  int32_t sample = info->sample;
  const int32_t alternatives = (info->flags >> kAlternativesShift) & kAlternativesMask;
  if (alternatives != 1) sample += EffectRandom() * alternatives / 32768;
  heard.volume = std::min(heard.volume, kMaxSampleVolume);

  const Vec3 origin = at != nullptr ? *at : Vec3{};
  switch (mode) {
    case kSampleWait:
    case kSampleRestart:
      return PlayOneShot(mode, sample, pitch, effect, source, origin, heard, at != nullptr);
    case kSampleLooped:
      return PlayAmbient(sample, pitch, effect, source, origin, heard);
    default:
      return 1;
  }
}

}  // namespace

void RefreshListener() {
  if (soundHooks.listen != nullptr) soundHooks.listen(soundListener);
}

bool HearSource(const Vec3& at, int32_t infoVolume, uint16_t infoFlags, HeardSource& heard) {
  const SoundListener& l = soundListener;
  const int32_t dx = at.x - l.target.x;
  const int32_t dy = at.y - l.target.y;
  const int32_t dz = at.z - l.target.z;
  for (const int32_t d : {dx, dy, dz}) {
    if (d < -kHearingBox || d > kHearingBox) return false;
  }
  heard.distance = static_cast<uint32_t>(dx * dx + dy * dy + dz * dz);
  heard.volume = std::min(infoVolume - 4 * static_cast<int32_t>(IntSqrt(heard.distance)), kMaxSampleVolume);
  heard.pan = 0;
  // A source where she stands (her steps, her guns) has no bearing from
  // her: it is heard centred, whichever way she faces.
  const int32_t px = at.x - l.player.x;
  const int32_t pz = at.z - l.player.z;
  if (heard.distance != 0 && (px != 0 || pz != 0) && !(infoFlags & kSampleNoPan)) {
    heard.pan = static_cast<Angle>(ArcTan(pz, px) - l.facing);
  }
  return true;
}

int PlayEffectSound(int32_t effect, const Vec3* position, int32_t where) {
  return Play(effect, position, position, where);
}

int PlayEffectSoundFrom(int32_t effect, const Vec3& at, const void* source, int32_t where) {
  return Play(effect, &at, source, where);
}

}  // namespace skel
