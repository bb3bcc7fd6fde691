// The state hash: each record's fields come from its own Visit...State list;
// the finished level's statistics line and the developer trace.
#include "game/state_log.h"

#include <cstdio>

#include "camera/camera.h"
#include "core/state_hash.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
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

namespace {

// "tick T clock C room R at X Y Z angle A anim N frame F state S health H
// kills K pickups P secrets S flip F", C being the clock an input script
// counts in, F the flip map's status: enough to write a walkthrough against.
void TracePlayer() {
  char line[256];
  if (PlayerItem == nullptr) {
    std::snprintf(line, sizeof line, "tick %u clock %u level %d no player", logicTicks, host::Ticks(), currentLevel);
  } else {
    const GameItem& p = *PlayerItem;
    std::snprintf(line, sizeof line,
                  "tick %u clock %u room %d at %d %d %d angle %d anim %d frame %d state %d health %d kills %u "
                  "pickups %d secrets %d flip %d",
                  logicTicks, host::Ticks(), p.room, p.pose.pos.x, p.pose.pos.y, p.pose.pos.z, static_cast<int>(p.pose.yRot), p.anim,
                  p.frame, p.currentState, p.hitPoints, savedGame.kills, savedGame.pickups,
                  CountSecrets(savedGame.secrets), static_cast<int>(flipStatus));
  }
  host::Trace(line);
}

}  // namespace

void LogLogicTick() {
  ++logicTicks;
  if (host::StateLogOpen()) host::LogState(logicTicks, currentLevel, GameStateHash());
  const uint32_t every = host::TraceEvery();
  if (every != 0 && logicTicks % every == 0) TracePlayer();
}

void LogLevelStatistics(int level) {
  char line[128];
  std::snprintf(line, sizeof line, "stats %d time %u kills %u pickups %d secrets %d", level, savedGame.timer,
                savedGame.kills, savedGame.pickups, CountSecrets(savedGame.secrets));
  host::LogStateLine(line);
}

}  // namespace skel
