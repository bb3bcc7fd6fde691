// Name plaques for the gallery: pages of 128 x 16 texel plates, each with a
// name lettered in the game font's glyphs, hung in the rooms as plates of
// the room mesh (a static type each would run out of static numbers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::content {

constexpr int kPlaquesPerPage = 32;
constexpr int kPlaqueWidth = 1200;  // world units; the plate is an eighth as tall

// Appends pages of plates, kPlaquesPerPage to a page, one plate per name,
// and returns each name's texture, its uv corners top-left, top-right,
// bottom-right, bottom-left.
std::vector<levelkit::ObjectTextureDesc> AddPlaques(levelkit::LevelDesc& level, const std::vector<std::string>& names);

// A plaque hung in a room, centred on (x, y, z) room-relative, read from the
// +z side when facingPlusZ, else from the -z side.
levelkit::RoomPlate Plaque(const levelkit::ObjectTextureDesc& texture, int32_t x, int32_t y, int32_t z, bool facingPlusZ);

// Plaques as static types firstStatic, firstStatic + 1, ..., one per name,
// each plate `width` units wide (the level sources' signs).
void AddPlaqueStatics(levelkit::LevelDesc& level, const std::vector<std::string>& names, int firstStatic,
                      int width = kPlaqueWidth);

// True when every character of `text` has a glyph (or is a space) and the
// line fits on one plate.
bool PlaqueFits(const std::string& text);

// The name shown for an object type: its tool name in capitals, words spaced.
std::string PlaqueName(int type);

// The texel of plate text at (x, y): true where a glyph of `name` is lit.
bool PlaqueLetterAt(const std::string& name, int x, int y);

}  // namespace skel::content
