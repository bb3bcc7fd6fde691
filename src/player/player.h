// The player's own record (PlayerInfo), the player item, and the per-tick
// control with its three modes: on land, under water and on the surface.
// The state and collision routines of each animation state live in
// player_states.h; the cylinder test against the world in collision.h.
#pragma once

#include <cstdint>

#include "core/route.h"
#include "core/types.h"
#include "items/items.h"

namespace skel {

struct CollisionProbe;

enum GunStatus : int16_t {
  kGunStatusFree = 0,
  kGunStatusBusy = 1,
  kGunStatusDrawing = 2,
  kGunStatusHolstering = 3,
  kGunStatusReady = 4,
};

enum GunType : int16_t {
  kGunTypeNone = 0,
  kGunTypePistols = 1,
  kGunTypeMagnums = 2,
  kGunTypeUzis = 3,
  kGunTypeShotgun = 4,
};

enum WaterStatus : int16_t {
  kWaterStatusLand = 0,
  kWaterStatusUnder = 1,
  kWaterStatusSurface = 2,
};

constexpr int kPlayerMeshCount = 15;
constexpr int16_t kPlayerMaxAir = 1800;
constexpr int16_t kPlayerHitPoints = 1000;
constexpr int32_t kPlayerHeight = 762;

// One arm of the weapons code: the arm animation it plays and its aim.
struct PlayerArm {
  int16_t* frameBase = nullptr;
  int16_t frameNumber = 0;
  int16_t lock = 0;
  Angle yRot = 0;
  Angle xRot = 0;
  Angle zRot = 0;
  int16_t flashTimer = 0;
};

// Rounds left of one weapon and the shots fired with it that hit and missed.
struct AmmoInfo {
  int32_t ammo = 0;
  int32_t hits = 0;
  int32_t misses = 0;
};

// Saved games store this record raw, so its fields keep their order.
struct PlayerInfo {
  int16_t itemNumber = kNone;
  int16_t gunStatus = kGunStatusFree;
  int16_t gunType = kGunTypeNone;
  int16_t requestGunType = kGunTypeNone;
  int16_t pendingFallSpeed = 0;  // replaces the next jump command's vertical speed
  int16_t waterStatus = kWaterStatusLand;
  int16_t reserved = 0;
  int16_t hitFrame = 0;
  int16_t hitDirection = -1;
  int16_t air = kPlayerMaxAir;
  int16_t diveTimer = 0;
  int16_t deathCount = 0;
  int16_t currentStrength = 0;
  int16_t hitCount = 0;
  const Vec3* hitSource = nullptr;
  uint32_t meshSwapFlags = 0;
  const int16_t* meshes[kPlayerMeshCount] = {};
  GameItem* target = nullptr;
  Angle targetAngles[2] = {0, 0};  // y, x
  Angle turnRate = 0;
  Angle moveAngle = 0;
  Angle headRot[3] = {0, 0, 0};   // y, x, z
  Angle torsoRot[3] = {0, 0, 0};  // y, x, z
  PlayerArm leftArm;
  PlayerArm rightArm;
  AmmoInfo pistols;
  AmmoInfo magnums;
  AmmoInfo uzis;
  AmmoInfo shotgun;
  RouteData route;  // steers her along water currents
};

// The player record's state, field by field, for the state hash. Pointers
// count as set or not (the arm animations, the hit source) or by item number
// (the target); the mesh pointers follow meshSwapFlags. The size checks make
// a new field stop the build until it joins this list.
template <typename Visit>
void VisitArmState(const PlayerArm& a, Visit&& visit) {
  visit(a.frameBase != nullptr, a.frameNumber, a.lock, a.yRot, a.xRot, a.zRot, a.flashTimer);
}
template <typename Visit>
void VisitPlayerState(const PlayerInfo& p, Visit&& visit) {
  visit(p.itemNumber, p.gunStatus, p.gunType, p.requestGunType, p.pendingFallSpeed, p.waterStatus, p.reserved,
        p.hitFrame, p.hitDirection, p.air, p.diveTimer, p.deathCount, p.currentStrength, p.hitCount,
        p.hitSource != nullptr, p.meshSwapFlags, ItemNumberOrNone(p.target), p.targetAngles, p.turnRate,
        p.moveAngle, p.headRot, p.torsoRot);
  VisitArmState(p.leftArm, visit);
  VisitArmState(p.rightArm, visit);
  const auto visitAmmo = [&visit](const AmmoInfo& a) { visit(a.ammo, a.hits, a.misses); };
  visitAmmo(p.pistols);
  visitAmmo(p.magnums);
  visitAmmo(p.uzis);
  visitAmmo(p.shotgun);
  const RouteData& r = p.route;
  visit(r.queueHead, r.queueTail, r.searchNumber, r.blockMask, r.maxRise, r.maxFall, r.flySpeed, r.zoneBoxCount,
        r.targetBox, r.wantedBox, r.target);
}
static_assert(sizeof(PlayerArm) == 24, "PlayerArm has a new field: add it to VisitArmState");
static_assert(sizeof(PlayerInfo) == 336, "PlayerInfo has a new field: add it to VisitPlayerState");

// What the player carries into a level (the level's start record).
constexpr uint8_t kStartOwnsPistols = 2;
constexpr uint8_t kStartOwnsMagnums = 4;
constexpr uint8_t kStartOwnsUzis = 8;
constexpr uint8_t kStartOwnsShotgun = 16;
struct PlayerStartRecord {
  uint16_t magnumAmmo = 0;
  uint16_t uziAmmo = 0;
  uint16_t shotgunAmmo = 0;
  uint8_t smallMedipacks = 0;
  uint8_t largeMedipacks = 0;
  uint8_t artefacts = 0;  // object type 143
  uint8_t gunStatus = 0;
  uint8_t gunType = 0;
  uint8_t weapons = 0;    // kStartOwns* bits
};

extern PlayerInfo playerInfo;
extern GameItem* PlayerItem;  // set by PlayerSetup; null while no level has a player

// She loses damage hit points and is marked hurt; nothing without a player.
void HurtPlayer(int32_t damage);

// The initialise routine of object type 0.
void PlayerSetup(int16_t itemNumber);
// Registers the player's object-table routines and gives the item
// collision tests her probe, room update and records.
void RegisterPlayerRoutines();
// Start of a level, after the items are placed.
void PreparePlayer();
// The per-tick entry point; does nothing without a player item.
void PlayerControl();
void PlayerControlOnLand(GameItem* item, CollisionProbe* probe);
void PlayerControlUnderwater(GameItem* item, CollisionProbe* probe);
void PlayerControlOnSurface(GameItem* item, CollisionProbe* probe);

// One frame of the player's animation, moving her along moveAngle.
void AnimatePlayer(GameItem* item);
// Finds the room and floor under (x, y + heightOffset, z) and moves her there.
void UpdatePlayerRoom(GameItem* item, int32_t heightOffset);
void PlayerObjectCollisions(GameItem* item, CollisionProbe* probe);
void PlayerHitReaction(GameItem* item, CollisionProbe* probe);
void PlayerWaterCurrent(CollisionProbe* probe);
// A water current's trigger: it acts on her this tick with `strength`. A
// marker other than the one she keeps (her route's wanted box) is a new
// current: its point becomes her route's target.
void SetPlayerCurrent(const Vec3& target, int16_t marker, int32_t strength);
// Hands the start record's weapons, rounds and items to the inventory ring
// (PreparePlayer asks for it through the prepareInventory hook).
void PreparePlayerInventory(const PlayerStartRecord& start);
// Weapons and medipacks chosen in the inventory ring.
void UsePlayerItem(int16_t objectType);
// The extra model's 15 meshes replace her body's, when that model is loaded.
void UseExtraMeshes();
// The initialise and tick routines of her mirror double (object type 6).
void PlayerDoubleSetup(int16_t itemNumber);
void PlayerDoubleTick(int16_t itemNumber);

}  // namespace skel
