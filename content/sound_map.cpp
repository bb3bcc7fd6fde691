// The sample game's sound map: every effect number the game code or the
// animations play in a level (player, weapons, objects, traps, creatures,
// flip effects, ring) with a synthesized shape and volume, and the title
// level's few. Shapes are stored once per level, so the map costs little
// beyond its distinct shapes.
#include "content/assets.h"
#include "content/creature_voices.h"

namespace skel::content {

using levelkit::SoundShape;

namespace {

// The inventory ring's sounds, in every level that opens it.
const std::vector<EffectSound> kRingSounds = {
    {108, SoundShape::kClick, 20000},    // ring rotates
    {109, SoundShape::kChime, 20000},    // home photograph selected
    {110, SoundShape::kChime, 20000},    // controls selected
    {111, SoundShape::kChime, 20000},    // ring opens, default select
    {112, SoundShape::kLowChime, 20000}, // ring closes, deselect
    {113, SoundShape::kChime, 20000},    // compass selected
    {114, SoundShape::kChime, 20000},    // weapon selected
    {115, SoundShape::kClick, 20000},    // page turn, volume change
};

const std::vector<EffectSound> kPlaySounds = {
    {kFootstepSound, SoundShape::kStep, 10000},  // her feet, from the walk and run animations
    {kJumpSound, SoundShape::kGrunt, 12000},
    {kLandSound, SoundShape::kStep, 16000},
    {kClimbSound, SoundShape::kGrunt, 10000},
    {kSwimSound, SoundShape::kSwish, 14000},
    {kPickUpSound, SoundShape::kClick, 16000},
    {kLeverSound, SoundShape::kClunk, 22000},
    {kDoorMoveSound, SoundShape::kGrind, 20000},
    {kDoorRestSound, SoundShape::kThud, 18000},
    {kBlockSound, SoundShape::kGrind, 22000},
    {kBoulderSound, SoundShape::kRumble, 26000},
    {kBladeSound, SoundShape::kSwish, 24000},
    {kStrikeSound, SoundShape::kSnap, 24000},
    {kCrumbleSound, SoundShape::kCrackle, 18000},
    {kHeavyLandSound, SoundShape::kThud, 28000},
    {2, SoundShape::kLowChime, 20000},  // refused at a keyhole or puzzle hole
    {6, SoundShape::kClick, 20000},     // weapon drawn, shotgun holstered
    {7, SoundShape::kClick, 18000},     // pistols holstered
    {8, SoundShape::kShot, 24000},      // pistols
    {9, SoundShape::kPump, 22000},      // shotgun pump
    {10, SoundShape::kPing, 16000},     // ricochet
    {16, SoundShape::kHurt, 26000},     // bear hurt
    {20, SoundShape::kHurt, 22000},     // wolf hurt
    {27, SoundShape::kHurt, 24000},     // player hit
    {30, SoundShape::kScream, 28000},   // falling
    {31, SoundShape::kThud, 30000},     // bomb hits the player
    {33, SoundShape::kSplash, 24000},   // into the water
    {36, SoundShape::kBreath, 20000},   // breath on surfacing
    {37, SoundShape::kBreath, 12000},   // bubbles
    {43, SoundShape::kShot, 22000},     // uzis
    {44, SoundShape::kShot, 28000},     // magnums
    {45, SoundShape::kShot, 30000},     // shotgun
    {48, SoundShape::kClick, 16000},    // empty gun
    {50, SoundShape::kPing, 20000},     // shard or bullet hits the player
    {60, SoundShape::kRumble, 12000},   // under water: one-shot, nobody asks for it again
    {70, SoundShape::kThud, 28000},     // block lands, earthquake
    {81, SoundShape::kRumble, 20000},   // flip effect 6
    {85, SoundShape::kHurt, 26000},     // lion hurt
    {95, SoundShape::kHurt, 16000},     // rat hurt
    {98, SoundShape::kCrackle, 30000},  // lightning
    {99, SoundShape::kThud, 26000},     // flip effect 5
    {103, SoundShape::kThud, 28000},    // falling sword lands
    {104, SoundShape::kThud, 30000},    // explosion
    {116, SoundShape::kBreath, 20000},  // medi pack used
    {117, SoundShape::kCrackle, 20000}, // flip effect 7
    {118, SoundShape::kThud, 24000},    // flip effect 9
    {119, SoundShape::kRumble, 22000},  // flip effect 8
    {123, SoundShape::kShot, 26000},    // flying boss fires
    {132, SoundShape::kHurt, 22000},    // skateboarder hurt
    {142, SoundShape::kHurt, 30000},    // giant mutant hurt
    {147, SoundShape::kRumble, 28000},  // earthquake
    {149, SoundShape::kCrackle, 16000}, // lava emitter
    {150, SoundShape::kCrackle, 18000}, // flame burning
    {151, SoundShape::kPing, 22000},    // dart fired
    {155, SoundShape::kChime, 20000},   // flip effect 10
    {161, SoundShape::kThud, 24000},    // flip effect 9
    {170, SoundShape::kChime, 20000},   // flip effect 11
    {171, SoundShape::kThud, 30000},    // creature explodes
    {173, SoundShape::kJingle, 26000},  // secret found
};

}  // namespace

std::vector<EffectSound> GameLevelSounds() {
  std::vector<EffectSound> all = kPlaySounds;
  const std::vector<EffectSound> creatures = CreatureSounds();
  all.insert(all.end(), creatures.begin(), creatures.end());
  all.insert(all.end(), kRingSounds.begin(), kRingSounds.end());
  return all;
}

std::vector<EffectSound> TitleSounds() {
  std::vector<EffectSound> all = kRingSounds;
  all.push_back({205, SoundShape::kBeep, 24000});  // the setup program's test sound
  return all;
}

}  // namespace skel::content
