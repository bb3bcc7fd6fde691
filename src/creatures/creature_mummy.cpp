// The mummy: no AI slot; stands watching the player with its head and
// falls when shot to nothing or touched. Its head turn is a word of its own
// from the pool, where a creature's would be its slot's.
#include <algorithm>
#include <cstdint>

#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "math/math.h"
#include "shell/memory.h"

namespace skel {

namespace {

constexpr uint32_t kMummyMeshes = 0xffff87ff;  // meshes 11-14 hidden
constexpr int32_t kHeadLimit = 16384;

}  // namespace

void MummySetup(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  item.touchedMeshes = 0;
  item.shownMeshes = kMummyMeshes;
  auto* head = static_cast<int16_t*>(game_malloc(int32_t{sizeof(int16_t)}, kMummyHeadTurnLabel));
  *head = 0;
  item.data = head;
}

void MummyTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  auto* head = static_cast<int16_t*>(item->data);
  const GameItem* player = TargetPlayer();
  if (item->currentState == kMummyStand) {
    if (head != nullptr && player != nullptr) {
      const int32_t bearing = ArcTan(player->pose.pos.z - item->pose.pos.z, player->pose.pos.x - item->pose.pos.x);
      const auto angle = static_cast<int16_t>(bearing - item->pose.yRot);
      *head = static_cast<int16_t>(std::clamp<int32_t>(angle, -kHeadLimit, kHeadLimit));
    }
    if (item->hitPoints <= 0 || item->touchedMeshes != 0) item->targetState = kMummyFall;
  }
  AdvanceAnimation(item);
  if (GetItemStatus(*item) == kStatusDeactivated && (item->status & kItemActive) != 0) {
    DeactivateItem(itemNumber);
    item->hitPoints = kNoHitPoints;
  }
}

}  // namespace skel
