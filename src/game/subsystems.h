// The request loop's view of the subsystems below it, and the one place
// where they are connected to each other at start-up: the routine slots and
// hooks through which a lower subsystem reaches one above it (the player's
// sounds, triggers, camera and inventory; the triggers' creatures and player;
// the sound frame's listener; the creatures' camera).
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

// Registers every object-table routine (drawing, effects, collision, objects,
// creatures, the player, the camera) and fills every cross-subsystem hook.
// Runs once at start-up, before any level loads.
void ConnectSubsystems();
// Stops the program, naming the hook, when start-up left one of the hooks
// between the subsystems as it was when the program started.
void CheckSubsystemsConnected();

}  // namespace skel
