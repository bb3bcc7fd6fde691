// The empty hook slots of the player.
#include "player/player_hooks.h"

namespace skel {

PlayerHooks playerHooks;
}  // namespace skel
