// Creature voices: each creature with a model calls (roars, howls, hisses)
// when it rears up or roars and makes a sound where its bite or blow lands
// (its hurt cry is the game code's). The effects live in the game's shared
// sound set, so any level that places the creature has them.
#pragma once

#include <vector>

#include "content/assets.h"
#include "levelkit/anim_table.h"

namespace skel::content {

// The rows with the sound commands of the type's voice added: the call on
// the family's roar and rear poses, the attack halfway through its bites,
// swipes and pounces. A type without a voice keeps its rows.
std::vector<levelkit::AnimRow> WithVoice(int type, std::vector<levelkit::AnimRow> rows);

// Every voice's effects, for the game's sound set.
std::vector<EffectSound> CreatureSounds();

}  // namespace skel::content
