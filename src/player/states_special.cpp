// The state routines of the sparkle and transformation states: sparkles at
// body parts, and body meshes swapped one by one for the extra model's.
#include "items/anim.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"

namespace skel {

namespace {

constexpr uint32_t kSparkleHands = 0x2400;

// Frames (from the animation's first) at which body parts change meshes.
struct MeshSwap {
  int16_t frame;
  uint32_t parts;
};
constexpr MeshSwap kTransformSwaps[] = {
    {5, (1u << 3) | (1u << 6)}, {70, 1u << 2}, {90, 1u << 1}, {100, 1u << 5}, {120, (1u << 0) | (1u << 4)},
    {135, 1u << 7}, {150, 1u << 11}, {163, 1u << 12}, {174, 1u << 13}, {186, 1u << 8},
    {195, 1u << 9}, {218, 1u << 10}, {225, 1u << 14},
};

}  // namespace

void StateSparkleUse(GameItem* item, CollisionProbe* probe) {
  NoPush(probe);
  SparklesAtMeshes(*item, kSparkleHands);
}

void StateTransformDeath(GameItem* item, CollisionProbe* probe) {
  item->status &= static_cast<uint16_t>(~kItemFalling);
  NoPush(probe);
  if (anims != nullptr && item->anim >= 0 && item->anim < animCount) {
    const int32_t frame = item->frame - anims[item->anim].firstFrame;
    for (const MeshSwap& swap : kTransformSwaps) {
      if (swap.frame != frame) continue;
      for (int part = 0; part < kPlayerMeshCount; ++part) {
        if (!(swap.parts & (1u << part))) continue;
        const int16_t* mesh = ModelMesh(PlayerExtra, part);
        if (mesh != nullptr) playerInfo.meshes[part] = mesh;
        playerInfo.meshSwapFlags |= 1u << part;
      }
    }
  }
  if (playerInfo.meshSwapFlags != 0) {
    SparklesAtMeshes(*item, playerInfo.meshSwapFlags);
  }
}

}  // namespace skel
