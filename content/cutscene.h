// Cut scene 16 ("cutscene1.qlv"): a walled court at dusk. Vexa (the lead
// actor, type 77, wearing the player's meshes) walks in and stops before a
// robed keeper (78), who turns to her and raises a hand; a porter (79) carries
// a crate across the court behind them, and a lantern (80) swings on its
// chain. The actors' key frames carry their movement from the scene's origin;
// the camera track frames them in three shots. The game reaches cut scenes
// only after level 4, so play never shows it; it is written with the sample
// game all the same.
#pragma once

#include <string>

#include "levelkit/level_desc.h"

namespace skel::content {

constexpr int kCutsceneLevel = 16;
constexpr int kCutsceneFrames = 300;  // ten seconds of logic ticks

bool BuildCutsceneLevel(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
