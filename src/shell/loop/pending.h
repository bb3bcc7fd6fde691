// Stand-ins for the subsystems the request loop calls that do not exist yet:
// player control, triggers and flip maps, creatures, sound
// and music, the inventory ring, option pages and saved games.
// Each keeps the name and the contract the loop relies on and does the least
// that lets the loop run; the comment on each says which subsystem completes
// it. Nothing else in the shell reaches past this header into those parts.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "frontend/ring.h"
#include "frontend/savegame.h"
#include "items/items.h"
#include "player/player.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"
#include "world/triggers.h"

namespace skel {

// Registers the object-table routines below (player and cut-scene set-up).
void RegisterPendingRoutines();

// ---- Sound and music --------------------------------------------------------------------------
// Built: sound/sound_effects.h, sound/sound_kit.h and sound/music.h (included above).
// Sets the sound frame's hooks to the stand-ins here (camera, flip map).
void ConnectSoundStandIns();

// ---- Inventory ring and option pages -----------------------------------------------------
// Built: frontend/ring.h (included above).

// ---- Saved games ---------------------------------------------------------------------------------
// Built: frontend/savegame.h (included above).

}  // namespace skel
