// What the player carries into a level: the weapons owned and their rounds,
// medipacks and artefacts from the level's start record, handed to the
// inventory ring; a weapon already owned is not found again in the level
// (its pick-ups become rounds).
#include "items/items.h"
#include "items/objects.h"
#include "player/player.h"
#include "player/player_hooks.h"

namespace skel {

namespace {

constexpr int32_t kEndlessPistolRounds = 1000;

struct StartWeapon {
  uint8_t owned;
  int16_t weapon;      // pick-up type
  int16_t ammoPickup;  // what the weapon's pick-ups become, and what spare rounds are given as
  int32_t roundsPerPickup;
  uint16_t PlayerStartRecord::*rounds;
  AmmoInfo PlayerInfo::*ammo;
};
constexpr StartWeapon kStartWeapons[] = {
    {kStartOwnsMagnums, MagnumsPickup, MagnumClipsPickup, 50, &PlayerStartRecord::magnumAmmo, &PlayerInfo::magnums},
    {kStartOwnsUzis, UzisPickup, UziClipsPickup, 100, &PlayerStartRecord::uziAmmo, &PlayerInfo::uzis},
    {kStartOwnsShotgun, ShotgunPickup, ShotgunShellsPickup, 12, &PlayerStartRecord::shotgunAmmo, &PlayerInfo::shotgun},
};

void Give(int16_t objectType, int32_t count) {
  if (playerHooks.giveInventoryItem == nullptr) return;
  for (int32_t i = 0; i < count; ++i) playerHooks.giveInventoryItem(objectType);
}

}  // namespace

void PreparePlayerInventory(const PlayerStartRecord& start) {
  if (playerHooks.resetInventory != nullptr) playerHooks.resetInventory();
  playerInfo.pistols.ammo = kEndlessPistolRounds;
  if (start.weapons & kStartOwnsPistols) Give(PistolsPickup, 1);
  for (const StartWeapon& w : kStartWeapons) {
    const int32_t rounds = start.*w.rounds;
    if (start.weapons & w.owned) {
      Give(w.weapon, 1);
      (playerInfo.*w.ammo).ammo = rounds;
      if (items != nullptr) ChangeItemTypes(w.weapon, w.ammoPickup);
    } else {
      Give(w.ammoPickup, rounds / w.roundsPerPickup);
      (playerInfo.*w.ammo).ammo = 0;
    }
  }
  Give(Artefact1, start.artefacts);
  Give(SmallMediPackPickup, start.smallMedipacks);
  Give(LargeMediPackPickup, start.largeMedipacks);
  playerInfo.gunStatus = start.gunStatus;
  playerInfo.gunType = playerInfo.requestGunType = start.gunType;
  if (playerHooks.readyWeapons != nullptr) playerHooks.readyWeapons();
}

}  // namespace skel
