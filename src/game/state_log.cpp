// The state hash: each record's fields come from its own Visit...State list.
#include "game/state_log.h"

#include "camera/camera.h"
#include "core/state_hash.h"
#include "game/game_loop.h"
#include "host/host.h"
#include "items/effects.h"
#include "items/items.h"
#include "level/level_data.h"
#include "player/player.h"
#include "shell/random.h"
#include "world/triggers.h"

namespace skel {

namespace {

uint32_t logicTicks = 0;

}  // namespace

uint64_t GameStateHash() {
  StateHash hash;
  for (int i = 0; items != nullptr && i < kMaxItems; ++i) VisitItemState(items[i], hash);
  hash(levelItemCount, nextFreeItem, firstActiveItem, firstActiveEffect, firstFreeEffect);
  for (int16_t e = firstActiveEffect; effects != nullptr && e != kNone; e = effects[e].activeLink) {
    VisitEffectState(effects[e], hash);
  }
  VisitPlayerState(playerInfo, hash);
  VisitCameraState(camera, hash);
  hash(ControlRandomState(), EffectRandomState());
  VisitTriggerState(hash);
  for (int32_t i = 0; fixedCameras != nullptr && i < fixedCameraCount; ++i) hash(fixedCameras[i].flags);
  return hash.Value();
}

void LogLogicTick() {
  ++logicTicks;
  if (host::StateLogOpen()) host::LogState(logicTicks, currentLevel, GameStateHash());
}

}  // namespace skel
