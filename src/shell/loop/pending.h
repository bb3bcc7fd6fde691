// Stand-ins for the subsystems the request loop calls that do not exist yet:
// player control, camera, triggers and flip maps, creatures, sound
// and music, the inventory ring, option pages and saved games.
// Each keeps the name and the contract the loop relies on and does the least
// that lets the loop run; the comment on each says which subsystem completes
// it. Nothing else in the shell reaches past this header into those parts.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "player/player.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"
#include "world/triggers.h"

namespace skel {

// Registers the object-table routines below (player and cut-scene set-up).
void RegisterPendingRoutines();

// ---- Camera -------------------------------------------------------------------------
constexpr uint8_t kCameraCinematic = 4;
struct CinematicOrigin {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  Angle yRot = 0;
};
// The camera completes this record.
struct CameraInfo {
  uint8_t mode = 0;
  int32_t underwater = 0;
  int16_t room = 0;
  CinematicOrigin cinematicOrigin;
  int16_t cutSceneNumber = 0;
  int16_t cinematicFrame = 0;
};
extern CameraInfo camera;  // the camera completes it
void ResetCamera();        // the camera completes it
void UpdateCamera();       // the camera completes it

// ---- Sound and music --------------------------------------------------------------------------
// Built: sound/sound_effects.h, sound/sound_kit.h and sound/music.h (included above).
// Sets the sound frame's hooks to the stand-ins here (camera, flip map).
void ConnectSoundStandIns();

// ---- Inventory ring ----------------------------------------------------------------------------
enum RingMode : int32_t {
  kRingGame = 0,
  kRingTitle = 1,
  kRingSave = 3,
  kRingLoad = 4,
  kRingDeath = 5,
};
constexpr int16_t kPassportObject = 71;
constexpr int16_t kTrainingPhotoObject = 73;
extern int16_t inventoryChosen;              // the ring completes it (-1 none)
int32_t RunInventoryRing(int32_t mode);      // the ring completes it
void PrepareInventory();                     // the ring completes it
void GiveInventoryItem(int16_t objectType);  // the ring completes it
int32_t InventoryCount(int16_t objectType);  // the ring completes it

// ---- Option pages -------------------------------------------------------------------------------
extern int32_t passportPage;  // option pages complete it: 0 load, 1 new game or save, 2 exit
extern int32_t passportSlot;  // option pages complete it: the slot chosen

// ---- Saved games ---------------------------------------------------------------------------------
void ScanSaveSlots();          // saved games complete it
int ReadSaveSlot(int32_t slot);   // saved games complete it: into the saved-game buffer
void BuildSaveBuffer();           // saved games complete it: the level into the buffer
int WriteSaveSlot(int32_t slot);  // saved games complete it: the buffer into the slot file
void ApplySaveBuffer();        // saved games complete it

}  // namespace skel
