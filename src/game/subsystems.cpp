// How the subsystems reach each other: the player's hooks into sounds,
// music, triggers, the camera, the inventory and the drawing; the triggers'
// into the creatures and the player; the sound frame's listener at the
// camera; the creatures' camera position. And the start-up check that no
// hook was left as the program started.
#include "game/subsystems.h"

#include <cstring>

#include "camera/camera.h"
#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "host/host.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "objects/objects.h"
#include "player/player_hooks.h"
#include "player/weapons.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "shell/screen.h"
#include "shell/show_frame.h"
#include "shell/timer.h"
#include "world/collide.h"

namespace skel {

namespace {

// ---- Player: her hooks into the subsystems above her and the drawing -------------
void SyncPlayerDraw(const PlayerInfo& info) {
  for (int i = 0; i < 3; ++i) {
    playerDraw.headRot[i] = info.headRot[i];
    playerDraw.torsoRot[i] = info.torsoRot[i];
  }
  playerDraw.gunStatus = info.gunStatus;
  playerDraw.gunType = info.gunType;
  playerDraw.hitDirection = info.hitDirection;
  playerDraw.hitFrame = info.hitFrame;
  for (int i = 0; i < kPlayerMeshes; ++i) {
    if (info.meshes[i] != nullptr) playerDraw.meshes[i] = info.meshes[i];
  }
  auto arm = [](const PlayerArm& a) { return ArmDrawState{a.frameBase, a.frameNumber, a.yRot, a.xRot, a.zRot, a.flashTimer}; };
  playerDraw.leftArm = arm(info.leftArm);
  playerDraw.rightArm = arm(info.rightArm);
}

// The player's route data for water currents ("Creature LOT" nodes, one
// per box), made anew at each level start.
void PreparePlayerRoute() {
  RouteData& route = playerInfo.route;
  route = RouteData{};
  if (boxCount > 0) {
    route.nodes = static_cast<BoxNode*>(game_malloc(boxCount * sizeof(BoxNode), kCreatureLotLabel));
    ResetRoute(route);
  }
  route.maxRise = 20480;
  route.maxFall = -20480;
  route.flySpeed = 256;
}

int PlayerSteeringTarget(Vec3* target, GameItem* item) {
  return playerInfo.route.nodes != nullptr ? ComputeSteeringTarget(target, item, playerInfo.route) : 0;
}

// What she carries into the level: its start record in the saved-game buffer.
void PreparePlayerStartItems() {
  const StartRecord& r = savedGame.start[currentLevel];
  SetPlayerMeshes(r.gunType, r.flags);
  PreparePlayerInventory(PlayerStartOf(r));
}

void ConnectPlayerHooks() {
  playerHooks.prepareInventory = PreparePlayerStartItems;
  playerHooks.resetInventory = PrepareInventory;
  playerHooks.giveInventoryItem = GiveInventoryItem;
  playerHooks.removeInventoryItem = [](int16_t objectType) { TakeInventoryItem(objectType); };
  playerHooks.prepareRoute = PreparePlayerRoute;
  playerHooks.computeSteeringTarget = PlayerSteeringTarget;
  playerHooks.stopEffectSound = [](int16_t sound) { StopEffectSound(sound, nullptr); };
  playerHooks.stopMusic = StopMusic;
  playerHooks.testTriggers = ProcessTriggers;
  playerHooks.clearChosenItem = [] { inventoryChosen = kNone; };
  playerHooks.prepareDraw = ResetPlayerDraw;
  playerHooks.syncDraw = SyncPlayerDraw;
  playerHooks.weaponControl = UpdateWeapons;
  playerHooks.readyWeapons = ResetArms;
  weaponHooks.combatCamera = [] {
    if (camera.mode != kCameraCinematic && camera.mode != kCameraLook) camera.mode = kCameraCombat;
  };
  weaponHooks.countKill = [] { ++savedGame.kills; };
  itemRemovedHook = ForgetTarget;
  gameCompletedHook = [] { return savedGame.gameCompleted != 0; };
}

// ---- Triggers: their hooks into the creatures and the player ------------------
void ConnectTriggerHooks() {
  unpauseBaddieHook = UnpauseBaddie;
  setPlayerCurrentHook = SetPlayerCurrent;
}

// ---- Sound: the listener at the camera, the flip map's state ---------------------------

// Effects are heard at the camera's target, with bearings from the player's
// facing turned by her torso and head. While a level loads, the drawing may
// still hold the last level's player.
void ListenFromCamera(SoundListener& listener) {
  const bool player = PlayerItem != nullptr && playerDraw.item == PlayerItem;
  listener.target = {camera.target.x, camera.target.y, camera.target.z};
  listener.room = camera.pos.room;
  listener.player = player ? PlayerItem->pose.pos : listener.target;
  listener.facing = player ? static_cast<Angle>(PlayerItem->pose.yRot + playerInfo.torsoRot[0] + playerInfo.headRot[0])
                           : Angle{0};
}

int MapFlipped() { return flipStatus; }

void ConnectSoundHooks() {
  soundHooks.listen = ListenFromCamera;
  soundHooks.mapFlipped = MapFlipped;
  soundHooks.continuingFlipEffect = RunContinuingFlipEffect;
  stopAmbientSoundsHook = StopAmbientSounds;
}

}  // namespace

void ConnectSubsystems() {
  RegisterDrawRoutines();
  RegisterEffectRoutines();
  RegisterCollisionRoutines();
  RegisterObjectRoutines();
  RegisterCreatureRoutines();
  RegisterPlayerRoutines();
  ConnectPlayerHooks();
  RegisterCameraRoutines();
  cameraPositionHook = [] { return Vec3{camera.pos.x, camera.pos.y, camera.pos.z}; };
  playEffectSound = PlayAnimationSound;
  ConnectSoundHooks();
  InstallFlipEffects();
  ConnectTriggerHooks();
}

namespace {

// The hooks whose start value is a stand-in rather than empty, as the
// program started.
const auto kStartStopAmbientSounds = stopAmbientSoundsHook;
const auto kStartSetPlayerOnFire = setPlayerOnFireHook;
const auto kStartShiftFloorUnderItem = shiftFloorUnderItemHook;
const auto kStartUnpauseBaddie = unpauseBaddieHook;
const auto kStartSetPlayerCurrent = setPlayerCurrentHook;
const auto kStartCameraPosition = cameraPositionHook;

// Adding a slot to one of these records means adding it to the list below.
using AnyRoutine = void (*)();
static_assert(sizeof(PlayerHooks) == 14 * sizeof(AnyRoutine));
static_assert(sizeof(WeaponHooks) == 2 * sizeof(AnyRoutine));
static_assert(sizeof(SoundHooks) == 3 * sizeof(AnyRoutine));

struct HookState {
  const char* name;
  bool connected;
};

}  // namespace

void CheckSubsystemsConnected() {
  const PlayerHooks& p = playerHooks;
  const HookState hooks[] = {
      {"playerHooks.stopEffectSound", p.stopEffectSound != nullptr},
      {"playerHooks.stopMusic", p.stopMusic != nullptr},
      {"playerHooks.testTriggers", p.testTriggers != nullptr},
      {"playerHooks.weaponControl", p.weaponControl != nullptr},
      {"playerHooks.clearChosenItem", p.clearChosenItem != nullptr},
      {"playerHooks.removeInventoryItem", p.removeInventoryItem != nullptr},
      {"playerHooks.prepareInventory", p.prepareInventory != nullptr},
      {"playerHooks.resetInventory", p.resetInventory != nullptr},
      {"playerHooks.giveInventoryItem", p.giveInventoryItem != nullptr},
      {"playerHooks.readyWeapons", p.readyWeapons != nullptr},
      {"playerHooks.prepareRoute", p.prepareRoute != nullptr},
      {"playerHooks.computeSteeringTarget", p.computeSteeringTarget != nullptr},
      {"playerHooks.prepareDraw", p.prepareDraw != nullptr},
      {"playerHooks.syncDraw", p.syncDraw != nullptr},
      {"weaponHooks.combatCamera", weaponHooks.combatCamera != nullptr},
      {"weaponHooks.countKill", weaponHooks.countKill != nullptr},
      {"soundHooks.listen", soundHooks.listen != nullptr},
      {"soundHooks.mapFlipped", soundHooks.mapFlipped != nullptr},
      {"soundHooks.continuingFlipEffect", soundHooks.continuingFlipEffect != nullptr},
      {"stopAmbientSoundsHook", stopAmbientSoundsHook != kStartStopAmbientSounds},
      {"setPlayerOnFireHook", setPlayerOnFireHook != kStartSetPlayerOnFire},
      {"shiftFloorUnderItemHook", shiftFloorUnderItemHook != kStartShiftFloorUnderItem},
      {"unpauseBaddieHook", unpauseBaddieHook != kStartUnpauseBaddie},
      {"setPlayerCurrentHook", setPlayerCurrentHook != kStartSetPlayerCurrent},
      {"cameraPositionHook", cameraPositionHook != kStartCameraPosition},
      {"itemRemovedHook", itemRemovedHook != nullptr},
      {"gameCompletedHook", gameCompletedHook != nullptr},
      {"playEffectSound", playEffectSound != nullptr},
      {"levelPaletteSource", levelPaletteSource != nullptr},
      {"cutsceneCameraActive", cutsceneCameraActive != nullptr},
      {"viewWindowSetter", viewWindowSetter != nullptr},
      {"backgroundShadeTable", backgroundShadeTable != nullptr},
      {"drawOverlays", drawOverlays != nullptr},
      {"quitHandler", quitHandler != nullptr},
  };
  for (const HookState& hook : hooks) {
    if (!hook.connected) FatalError("Start-up left the %s hook unconnected", hook.name);
  }
  for (int i = 0; i < kFlipEffectCount; ++i) {
    if (flipEffects[i] == nullptr) FatalError("Start-up left flip effect %d unconnected", i);
  }
}


}  // namespace skel
