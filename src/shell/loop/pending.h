// Stand-ins for the subsystems the request loop calls that do not exist yet:
// player control, camera, triggers and flip maps, effects, creatures, sound
// and music, the inventory ring, option pages, on-screen text and saved games.
// Each keeps the name and the contract the loop relies on and does the least
// that lets the loop run; the comment on each says which subsystem completes
// it. Nothing else in the shell reaches past this header into those parts.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"

namespace skel {

// Registers the object-table routines below (player and cut-scene set-up).
void RegisterPendingRoutines();

// ---- Player -------------------------------------------------------------------
// Player control completes this record and its routines.
struct PlayerInfo {
  int16_t itemNumber = kNone;
  int16_t gunStatus = 0;
  int16_t gunType = 0;
  int16_t deathCount = 0;
  int32_t pistolAmmo = 0;
  int32_t magnumAmmo = 0;
  int32_t uziAmmo = 0;
  int32_t shotgunAmmo = 0;
};
extern PlayerInfo playerInfo;       // player control completes it
extern GameItem* PlayerItem;        // player control completes it (set by PlayerSetup)
void PreparePlayer();               // player control completes it: start-of-level set-up
void PlayerControl();               // player control completes it: the per-tick control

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

// ---- Triggers and flip maps ---------------------------------------------------------------
constexpr int kFlipSlots = 10;
constexpr int kMusicTracks = 64;
extern int32_t flipStatus;                    // triggers complete it
extern int32_t flipSlots[kFlipSlots];         // triggers complete it
extern uint16_t musicTriggers[kMusicTracks];  // triggers complete it
extern int32_t continuingFlipEffect;          // triggers complete it (-1 none)
extern int32_t flipEffectTimer;               // triggers complete it
void ToggleAlternateRooms();                  // triggers complete it: flips the map

// ---- Effects ---------------------------------------------------------------------------------
constexpr int kMaxEffects = 100;
// The effects subsystem completes this record.
struct EffectItem {
  Pose pose;
  int16_t room = 0;
  int16_t objectType = 0;
  int16_t nextInRoom = kNone;
  int16_t nextActive = kNone;
};
extern EffectItem* effects;        // the effects subsystem completes it ("Effects_Array")
extern int16_t firstActiveEffect;  // the effects subsystem completes it
void ResetEffectPool();            // the effects subsystem completes it

// ---- Creatures ----------------------------------------------------------------------------
void InitialiseCreatureSlots();  // creature behaviour completes it ("Creature Data", "Creature LOT")

// ---- Sound and music --------------------------------------------------------------------------
extern int32_t currentTrack;          // music completes it
void PlayMusic(int32_t track);        // music completes it
void StopMusic();                     // music completes it
void ServiceMusic();                  // music completes it
void SetMusicVolume(int32_t volume);  // music completes it
void StopAllSounds();                 // sound effects complete it
void mn_reset_sound_effects();        // sound effects complete it
void UpdateSoundSources();            // sound effects complete it
int PlayEffectSound(int32_t effect, const Vec3* position, int32_t where);  // sound effects complete it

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

// ---- Text and status bars ------------------------------------------------------------------------
struct TextString;
TextString* TextCreate(int32_t x, int32_t y, int32_t z, const char* text);  // text completes it
void TextRemove(TextString* string);                             // text completes it
void TextRemoveAll();                                            // text completes it
void TextFlash(TextString* string, int on, int32_t rate);        // text completes it
void TextCentreX(TextString* string, int on);                    // text completes it
void TextCentreY(TextString* string, int on);                    // text completes it
void DrawTexts();                                                // text completes it
void ClearPickupIcons();                                         // text completes it
void ClearAmmoText();                                            // text completes it
extern int32_t healthBarTimer;                                   // text completes it

// ---- Saved games ---------------------------------------------------------------------------------
void ScanSaveSlots();          // saved games complete it
int ReadSaveSlot(int32_t slot);   // saved games complete it: into the saved-game buffer
void BuildSaveBuffer();           // saved games complete it: the level into the buffer
int WriteSaveSlot(int32_t slot);  // saved games complete it: the buffer into the slot file
void ApplySaveBuffer();        // saved games complete it

}  // namespace skel
