// The stand-ins of pending.h. Each does the least that keeps the request loop
// running: the player is found and left where the level put her, the camera
// looks from her room, the inventory ring shows the still behind it and
// answers select (new game) or deselect (exit), saved games are not read or
// written.
#include "shell/loop/pending.h"

#include <cstring>

#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "frontend/text.h"
#include "host/host.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "player/player_hooks.h"
#include "render3d/draw_objects.h"
#include "render3d/level_view.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/loop/game_loop.h"
#include "shell/loop/saved_game.h"
#include "shell/memory.h"
#include "shell/show_frame.h"
#include "shell/timer.h"

namespace skel {

namespace {

// ---- Player: her hooks into the stand-ins below and the drawing -------------
void SyncPlayerDraw(const PlayerInfo& info) {
  for (int i = 0; i < 3; ++i) {
    playerDraw.headRot[i] = info.headRot[i];
    playerDraw.torsoRot[i] = info.torsoRot[i];
  }
  playerDraw.gunStatus = info.gunStatus;
  playerDraw.gunType = info.gunType;
  playerDraw.hitDirection = info.hitDirection;
  playerDraw.hitFrame = info.hitFrame;
}

// The player's route data for water currents ("Creature LOT" nodes, one
// per box), made anew at each level start.
RouteData playerRoute;

void PreparePlayerRoute() {
  playerRoute = RouteData{};
  if (boxCount > 0) {
    playerRoute.nodes = static_cast<BoxNode*>(game_malloc(boxCount * sizeof(BoxNode), kCreatureLotLabel));
    ResetRoute(playerRoute);
  }
  playerRoute.maxRise = 20480;
  playerRoute.maxFall = -20480;
  playerRoute.flySpeed = 256;
}

int PlayerSteeringTarget(Vec3* target, GameItem* item) {
  return playerRoute.nodes != nullptr ? ComputeSteeringTarget(target, item, playerRoute) : 0;
}

// What she carries into the level: its start record in the saved-game buffer.
void PreparePlayerStartItems() {
  const StartRecord& r = savedGame.start[currentLevel];
  PlayerStartRecord start;
  start.magnumAmmo = r.magnumAmmo;
  start.uziAmmo = r.uziAmmo;
  start.shotgunAmmo = r.shotgunAmmo;
  start.smallMedipacks = r.smallMedipacks;
  start.largeMedipacks = r.largeMedipacks;
  start.artefacts = r.artefacts;
  start.gunStatus = r.gunStatus;
  start.gunType = r.gunType;
  start.weapons = r.flags;
  PreparePlayerInventory(start);
}

void ConnectPlayerHooks() {
  playerHooks.prepareInventory = PreparePlayerStartItems;
  playerHooks.resetInventory = PrepareInventory;
  playerHooks.giveInventoryItem = GiveInventoryItem;
  playerHooks.prepareRoute = PreparePlayerRoute;
  playerHooks.computeSteeringTarget = PlayerSteeringTarget;
  playerHooks.stopEffectSound = [](int16_t sound) { StopEffectSound(sound, nullptr); };
  playerHooks.stopMusic = StopMusic;
  playerHooks.testTriggers = ProcessTriggers;
  playerHooks.clearChosenItem = [] { inventoryChosen = kNone; };
  playerHooks.prepareDraw = ResetPlayerDraw;
  playerHooks.syncDraw = SyncPlayerDraw;
}

// ---- Triggers: their hooks into the creatures and the player ------------------
void ConnectTriggerHooks() {
  unpauseBaddieHook = UnpauseBaddie;
  // The current's target waits for the player's route steering; the
  // strength is what her control reads.
  setPlayerCurrentHook = [](int16_t, int32_t strength) {
    playerInfo.currentStrength = static_cast<int16_t>(strength);
  };
}

// The cut-scene lead actor fixes the cut scene's origin: the camera completes it.
void CutsceneLeadSetup(int16_t itemNumber) {
  const GameItem& item = items[itemNumber];
  camera.cinematicOrigin = {item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, 0};
}

}  // namespace

void RegisterPendingRoutines() {
  RegisterPlayerRoutines();
  ConnectPlayerHooks();
  RegisterRoutine(Routine::CutsceneLeadSetup, CutsceneLeadSetup);
  ConnectSoundStandIns();
  InstallFlipEffects();
  ConnectTriggerHooks();
}

// ---- Camera: the camera completes these --------------------------------------------
CameraInfo camera;

// A still chase camera: behind the player, looking at her upper body.
void UpdateCamera() {
  const ViewCamera view = DefaultCamera();
  AimView(view.position.x, view.position.y, view.position.z, view.target.x, view.target.y,
          view.target.z, 0);
  camera.room = view.room;
  triggerCamera.position = view.position;
  triggerCamera.target = view.target;
}

void ResetCamera() {
  camera.mode = 0;
  UpdateCamera();
}

// ---- Sound and music: what the sound frame reads of the stand-ins ---------------------------
namespace {

// Effects are heard at the stand-in camera's target, with bearings from the
// player's facing turned by her torso and head: the camera completes it.
// While a level loads, the drawing may still hold the last level's player.
void ListenFromStandIns(SoundListener& listener) {
  const bool player = PlayerItem != nullptr && playerDraw.item == PlayerItem;
  const ViewCamera view = player ? DefaultCamera() : RoomCamera(camera.room);
  listener.target = view.target;
  listener.room = camera.room;
  listener.player = player ? PlayerItem->pose.pos : view.target;
  listener.facing = player ? static_cast<Angle>(PlayerItem->pose.yRot + playerInfo.torsoRot[0] + playerInfo.headRot[0])
                           : Angle{0};
}

int MapFlipped() { return flipStatus; }

}  // namespace

void ConnectSoundStandIns() {
  soundHooks.listen = ListenFromStandIns;
  soundHooks.mapFlipped = MapFlipped;
  soundHooks.continuingFlipEffect = RunContinuingFlipEffect;
  stopAmbientSoundsHook = StopAmbientSounds;
}

// ---- Inventory ring: the ring completes these ---------------------------------------------
int16_t inventoryChosen = kNone;

int32_t RunInventoryRing(int32_t mode) {
  inventoryChosen = kNone;
  if (mode == kRingSave || mode == kRingLoad) return 0;  // nothing chosen: play on
  if (mode != kRingTitle) {
    // The inventory key and death: the passport's exit page.
    passportPage = 2;
    return REQUEST_EXIT_TO_TITLE;
  }
  CaptureBackground(false);
  int32_t idle = 0;
  for (;;) {  // the title menu's keys must be let go first
    ReadInput();
    if (!(inputBits & (InputSelect | InputDeselect)) || host::QuitRequested()) break;
    WaitTimerTick();
  }
  for (;;) {
    DrawBackground();
    DrawTexts();
    idle += ShowFrame() / 2;
    ReadInput();
    if (inputBits & InputSelect) {
      inventoryChosen = kPassportObject;
      passportPage = 1;
      return 1;
    }
    if ((inputBits & InputDeselect) || host::QuitRequested()) {
      inventoryChosen = kPassportObject;
      passportPage = 2;
      return 1;
    }
    if (inputBits != 0) idle = 0;
    if (idle > kIdleTimeout) {
      idleRequest = 1;
      return REQUEST_EXIT_TO_TITLE;
    }
  }
}

void PrepareInventory() {}
void GiveInventoryItem(int16_t) {}
int32_t InventoryCount(int16_t) { return 0; }

// ---- Option pages: the option pages complete these ------------------------------------------
int32_t passportPage = 0;
int32_t passportSlot = 0;

// ---- Saved games: saved games complete these ------------------------------------------------------
void ScanSaveSlots() {}
int ReadSaveSlot(int32_t) { return 0; }
void BuildSaveBuffer() {}
int WriteSaveSlot(int32_t) { return 0; }
void ApplySaveBuffer() {}

}  // namespace skel
