// The trigger and flip-map state of the running level (flip status and
// slots, the continuing flip effect, the music trigger words, the camera
// requests) and the hooks into the subsystems above the world, each doing
// nothing (creatures: granting every slot) until start-up connects it.
#include "world/triggers.h"

#include "camera/camera.h"

namespace skel {

namespace {

void NoAmbientSounds() {}
void NoFire(GameItem*) {}
void NoFloorShift(int16_t, int32_t) {}
int GrantSlot(GameItem*, int) { return 1; }
void NoCurrent(const Vec3&, int16_t, int32_t) {}

}  // namespace

int32_t flipStatus = 0;
int32_t flipSlots[kFlipSlots] = {};
int32_t continuingFlipEffect = -1;
int32_t flipEffectTimer = 0;
uint16_t musicTriggers[kMusicTracks] = {};
int32_t musicEndCounter = 0;

void ResetTriggers() {
  flipStatus = 0;
  for (int32_t& slot : flipSlots) slot = 0;
  continuingFlipEffect = -1;
  flipEffectTimer = 0;
  for (uint16_t& word : musicTriggers) word = 0;
  musicEndCounter = 0;
  // The camera's requests name items of the level before.
  camera.number = camera.last = kNone;
  camera.timer = 0;
  camera.speed = 1;
  camera.item = camera.lastItem = nullptr;
  camera.bounce = 0;
}

void (*stopAmbientSoundsHook)() = NoAmbientSounds;
void (*setPlayerOnFireHook)(GameItem*) = NoFire;
void (*shiftFloorUnderItemHook)(int16_t, int32_t) = NoFloorShift;
int (*unpauseBaddieHook)(GameItem*, int) = GrantSlot;
void (*setPlayerCurrentHook)(const Vec3&, int16_t, int32_t) = NoCurrent;

}  // namespace skel
