// The gallery level ("gallery.qlv"): a long hall with a row of lit alcoves on
// each side, every alcove with a name plaque over its opening. Every creature
// type with a model stands in its own alcove on the north side (the two
// wingless mutants too, which load the winged mutant's model) and wakes
// when the player steps onto the floor in front of it (the water creatures
// in pools level with the hall floor, the ape in a pit it vaults out of);
// the flying boss waits in a closed tall hall of its own east of the
// gallery, in its rows. Every object and trap type with a model stands on
// the south side, fitted out to be used (gallery_objects.h). The hall's two
// middle rows trigger nothing. It is written with the sample game but is
// not one of the game's levels: open it with `skeltool view`.
#pragma once

#include <string>

#include "levelkit/level_desc.h"

namespace skel::content {

constexpr int kGalleryAlcoveWidth = 3;  // sectors; alcoves are three deep, one wall apart
constexpr int kGalleryHallSouth = 4;    // the hall's sector rows 4..7 (z); alcoves north 8..10, south 1..3
constexpr int kGalleryHallNorth = 7;

// World sector column of the first column of alcove n (west to east); also
// the column within its room of the n-th alcove of a room.
constexpr int GalleryAlcoveColumn(int n) { return 1 + n * (kGalleryAlcoveWidth + 1); }

bool BuildGalleryLevel(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
