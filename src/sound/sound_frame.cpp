// UpdateSoundSources, the sound frame of each logic tick: the ambient slots
// forget their source, the level's sound sources ask for their effects (the
// nearest source of a looped effect wins its slot), and every playing slot
// is then re-levelled from where its source is, or stopped.
#include <algorithm>
#include <cstddef>
#include <functional>

#include "items/effects.h"
#include "items/items.h"
#include "level/level_data.h"
#include "sound/sample_bank.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"

namespace skel {

namespace {

bool InPool(const void* source, const void* pool, size_t bytes) {
  if (pool == nullptr) return false;
  const auto* first = static_cast<const char*>(pool);
  const auto* at = static_cast<const char*>(source);
  return std::less_equal<const char*>()(first, at) && std::less<const char*>()(at, first + bytes);
}

// Items and effects move while they sound: a source in either pool is its
// position there, read again each tick.
const Vec3* LivePosition(const void* source) {
  if (source == nullptr) return nullptr;
  const bool live = InPool(source, items, sizeof(GameItem) * kMaxItems) ||
                    InPool(source, effects, sizeof(EffectItem) * kMaxEffects);
  return live ? static_cast<const Vec3*>(source) : nullptr;
}

int32_t DriverVolume(int32_t volume) { return std::min(volume * masterVolume / 64, kMaxSampleVolume); }

void BeginSoundFrame() {
  for (int i = 0; i < ambientCount; ++i) soundSlots[i].distance = UINT32_MAX;
}

void PlaySoundSources() {
  const bool flipped = soundHooks.mapFlipped != nullptr && soundHooks.mapFlipped() != 0;
  const uint16_t plays = flipped ? kSoundSourceFlipped : kSoundSourceUnflipped;
  for (int32_t i = 0; i < soundSourceCount; ++i) {
    const SoundSource& source = soundSources[i];
    if (!(source.flags & plays)) continue;
    PlayEffectSoundFrom(source.effect, Vec3{source.x, source.y, source.z}, &source, 0);
  }
}

void UpdateLooped(SoundSlot& slot) {
  if (slot.distance == UINT32_MAX || slot.handle < 0) {
    ClearSoundSlot(slot);
    return;
  }
  SetSampleVolume(slot.handle, DriverVolume(slot.volume));
  SetSamplePan(slot.handle, DriverPan(slot.pan));
}

void UpdateOneShot(SoundSlot& slot) {
  if (!IsSamplePlaying(slot.handle)) {
    slot = SoundSlot{};
    return;
  }
  if (slot.flags & kSlotNoPosition) return;
  if (const Vec3* live = LivePosition(slot.position)) slot.origin = *live;
  const int16_t index = slot.effect >= 0 && slot.effect < kEffectNumbers ? sampleMap[slot.effect] : int16_t{-1};
  if (index < 0 || index >= sampleInfoCount) {
    ClearSoundSlot(slot);
    return;
  }
  const SampleInfo& info = sampleInfos[index];
  HeardSource heard;
  if (!HearSource(slot.origin, info.volume, info.flags, heard) || heard.volume <= 0) {
    ClearSoundSlot(slot);
    return;
  }
  slot.volume = static_cast<int16_t>(heard.volume);
  slot.pan = heard.pan;
  SetSampleVolume(slot.handle, DriverVolume(slot.volume));
  SetSamplePan(slot.handle, DriverPan(slot.pan));
}

void EndSoundFrame() {
  for (SoundSlot& slot : soundSlots) {
    if (!(slot.flags & kSlotInUse)) continue;
    if (slot.flags & kSlotLooped) {
      UpdateLooped(slot);
    } else {
      UpdateOneShot(slot);
    }
  }
}

}  // namespace

void UpdateSoundSources() {
  if (soundEnabled) {
    RefreshListener();
    BeginSoundFrame();
    PlaySoundSources();
  }
  if (soundHooks.continuingFlipEffect != nullptr) soundHooks.continuingFlipEffect();
  if (soundEnabled) EndSoundFrame();
}

}  // namespace skel
