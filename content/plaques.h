// Name plaques for the gallery: a page of 128 x 16 texel plates, each with a
// name lettered in the game font's glyphs, and a static type per plaque (a
// thin plate whose face toward -z carries the name).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::content {

constexpr int kPlaquesPerPage = 32;
constexpr int kPlaqueWidth = 1200;  // world units; the plate is an eighth as tall

// Appends a page with one plate per name (at most kPlaquesPerPage) and static
// types firstStatic, firstStatic + 1, ... showing them, each plate `width`
// units wide.
void AddPlaques(levelkit::LevelDesc& level, const std::vector<std::string>& names, int firstStatic,
                int width = kPlaqueWidth);

// True when every character of `text` has a glyph (or is a space) and the
// line fits on one plate.
bool PlaqueFits(const std::string& text);

// The name shown for an object type: its tool name in capitals, words spaced.
std::string PlaqueName(int type);

// The texel of plate text at (x, y): true where a glyph of `name` is lit.
bool PlaqueLetterAt(const std::string& name, int x, int y);

}  // namespace skel::content
