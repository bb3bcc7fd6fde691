// Triggers and the flip map: running a sector's trigger entry
// (ProcessTriggers), the switched state items read back (IsTriggered), the
// alternate rooms (ToggleAlternateRooms), the flip effects, the music
// triggers and the found secrets. Also the hooks into the subsystems above
// the world that these reach.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "world/floor_reader.h"

namespace skel {

constexpr int kFlipSlots = 10;
constexpr int kMusicTracks = 64;

// Trigger types, bits 8-13 of the trigger's function word.
enum TriggerType : uint16_t {
  kTriggerPlain = 0,
  kTriggerPad = 1,
  kTriggerSwitch = 2,
  kTriggerKey = 3,
  kTriggerPickup = 4,
  kTriggerHeavy = 5,
  kTriggerAntipad = 6,
  kTriggerCombat = 7,
  kTriggerDummy = 8,
};

// Action kinds after kActionItem (0) and kActionCamera (1).
constexpr uint16_t kActionCurrent = 2;
constexpr uint16_t kActionFlipMap = 3;
constexpr uint16_t kActionFlipOn = 4;
constexpr uint16_t kActionFlipOff = 5;
constexpr uint16_t kActionLookAt = 6;
constexpr uint16_t kActionEndLevel = 7;
constexpr uint16_t kActionMusic = 8;
constexpr uint16_t kActionFlipEffect = 9;
constexpr uint16_t kActionSecret = 10;

// Setup word: timer in bits 0-7 (seconds, 1 meaning one frame), one-shot in
// bit 8, code bits 9-13. Flip slots and music words use the same bits 8-13.
constexpr uint16_t kSetupTimerMask = 0xff;
constexpr uint16_t kSetupOneShot = 0x100;
constexpr uint16_t kCodeBits = 0x3e00;

// The setup word's timer in frames: seconds times 30, but 1 means one frame.
inline int16_t TimerFrames(uint16_t timer) {
  return static_cast<int16_t>(timer == 1 ? 1 : timer * 30);
}

// The setup word's code bits applied to a trigger word: a switch toggles
// them, an anti-pad clears them where it clears, other types set them.
inline uint32_t ApplyCodeBits(uint32_t word, uint16_t setup, uint16_t type, bool antipadClears) {
  const uint32_t code = setup & kCodeBits;
  if (type == kTriggerSwitch) return word ^ code;
  if (type == kTriggerAntipad && antipadClears) return word & ~code;
  return word | code;
}
inline bool CodeComplete(uint32_t word) { return (word & kCodeBits) == kCodeBits; }

// Fixed camera record flags bit 8: a once-only camera has been used.
constexpr uint16_t kCameraUsed = 0x100;

// Flip map state: 0 normal, 1 flipped; ten slots of code bits and a
// one-shot bit; the continuing flip effect (-1 none) and its frame counter.
extern int32_t flipStatus;
extern int32_t flipSlots[kFlipSlots];
extern int32_t continuingFlipEffect;
extern int32_t flipEffectTimer;

// Music triggers: per track its code bits and one-shot bit; the frame
// counter the last track's trigger uses to end the level.
extern uint16_t musicTriggers[kMusicTracks];
extern int32_t musicEndCounter;

// The flip map and the trigger words, for the state hash (the fixed cameras'
// used flags are hashed with the level's cameras).
template <typename Visit>
void VisitTriggerState(Visit&& visit) {
  visit(flipStatus, flipSlots, continuingFlipEffect, flipEffectTimer, musicTriggers, musicEndCounter);
}

// Level start: normal map, empty slots and music words, no continuing
// effect, no camera requests.
void ResetTriggers();

// Runs the trigger (or deadly floor) entry at data; heavy is 1 when an item
// other than the player presses the floor. Null data does nothing.
void ProcessTriggers(const uint16_t* data, int heavy);
// 1 while the item is switched on; counts down a timed item's timer.
int IsTriggered(GameItem* item);
// Swaps every room with a flip room for its alternate, and back the next time.
void ToggleAlternateRooms();
// Accept (1) or refuse (0) a trigger fired through its own item.
int SwitchTrigger(int16_t itemNumber, int16_t timer);
int KeyTrigger(int16_t itemNumber);
int PickupTrigger(int16_t itemNumber);

// The item action of a trigger: switches the item's code bits and
// activates it once they are complete.
void TriggerItem(int16_t itemNumber, uint16_t setup, uint16_t type);
// The music action of a trigger: track 2-63, with the trigger's setup word
// and type.
void MusicTrigger(int32_t track, uint16_t setup, uint16_t type);

// Puts the flip effects into the animation engine's table, where animation
// commands find them.
void InstallFlipEffects();
// Called once a tick from the sound step: runs the continuing flip effect.
void RunContinuingFlipEffect();

// Hooks into the subsystems above the world, set when the game starts
// (the request loop connects them); each does nothing until then.
extern void (*stopAmbientSoundsHook)();                        // sound: stop the playing slots
extern void (*setPlayerOnFireHook)(GameItem* player);          // traps: the lava death
extern void (*shiftFloorUnderItemHook)(int16_t itemNumber, int32_t delta);  // blocks
// Creatures: 1 when the creature holds an AI slot afterwards. The default
// grants every request, as if slots never ran out.
extern int (*unpauseBaddieHook)(GameItem* item, int force);
// Player: a water current acts on her this tick, carrying her toward
// `target`; `marker` (the record's flags value) tells one current from
// another, and she keeps it with the target.
extern void (*setPlayerCurrentHook)(const Vec3& target, int16_t marker, int32_t strength);

}  // namespace skel
