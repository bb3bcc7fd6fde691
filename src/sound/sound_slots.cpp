// The slot table and its lifecycle: emptied at each level start with the
// ambient list built from the level's looped effects, and the stop routines
// that end effects by source, by number or all ambient ones.
#include <cstdio>

#include "items/anim.h"
#include "level/level_data.h"
#include "shell/memory.h"
#include "shell/settings.h"
#include "sound/sample_bank.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"

namespace skel {

SoundSlot soundSlots[kSoundSlots];
int16_t ambientEffects[kAmbientSlots];
int32_t ambientCount = 0;
SoundListener soundListener;
SoundHooks soundHooks;

const char* BuildAmbientList() {
  // The message is returned in a static buffer, so it stays valid after return but is overwritten
  // by the next failing call.
  static char why[kMessageBufferSize];
  // This is reset before the checks, so a failed build keeps only the effects added before the
  // failure. Without sample infos, there are no ambient slots and no error.
  ambientCount = 0;
  if (sampleInfos == nullptr) return nullptr;
  // Effects are scanned in number order, so ambient slot i holds the i-th looped effect, and a
  // ninth looped effect fails the build.
  for (int effect = 0; effect < kEffectNumbers; ++effect) {
    const int16_t index = sampleMap[effect];
    if (index < 0 || index >= sampleInfoCount) continue;
    const SampleInfo& info = sampleInfos[index];
    // The volume check covers every mapped effect, looped or not, because it runs before the mode
    // test.
    if (info.volume < 0) {
      std::snprintf(why, sizeof why, "sample info for effect %d has incorrect volume(%d)", effect, info.volume);
      return why;
    }
    if ((info.flags & kSampleModeMask) != kSampleLooped) continue;
    if (ambientCount == kAmbientSlots) return "Ran out of ambient fx slots in mn_reset_sound_effects()";
    ambientEffects[ambientCount++] = static_cast<int16_t>(effect);
  }
  return nullptr;
}

// An empty slot's handle of -1 makes StopSample do nothing. The default slot has flags 0, so the
// slot becomes free.
void ClearSoundSlot(SoundSlot& slot) {
  StopSample(slot.handle);
  slot = SoundSlot{};
}

// The animation flags pass straight through as PlayEffectSound's `where`.
void PlayAnimationSound(int16_t sound, const Vec3* position, uint16_t flags) {
  PlayEffectSound(sound, position, flags);
}

// While sound is disabled, nothing here runs and the previous ambient list stays. Emptying the
// slots does not stop their samples, so StopAllSounds must follow it.
void mn_reset_sound_effects() {
  if (!soundEnabled) return;
  masterVolume = soundMasterLevel;
  for (SoundSlot& slot : soundSlots) slot = SoundSlot{};
  StopAllSounds();
  if (const char* why = BuildAmbientList()) FatalError("%s", why);
}

void StopEffectSound(int32_t effect, const Vec3* position) {
  for (SoundSlot& slot : soundSlots) {
    if (!(slot.flags & kSlotInUse)) continue;
    const bool match = position != nullptr ? slot.position == position && (effect == -1 || slot.effect == effect)
                                           : slot.effect == effect;
    if (match) ClearSoundSlot(slot);
  }
}

// Only the first ambientCount slots are ambient, so later slots are left playing.
void StopAmbientSounds() {
  for (int i = 0; i < ambientCount; ++i) {
    if (soundSlots[i].flags & kSlotInUse) ClearSoundSlot(soundSlots[i]);
  }
}

}  // namespace skel
