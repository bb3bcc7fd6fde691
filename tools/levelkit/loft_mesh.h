// Rounded meshes lofted along y: each part is a stack of elliptic rings
// joined by quads and closed by fans, its faces textured from one tile
// (around the ring across the tile, down the stack down it) or flat
// coloured. Ring vertices are shared and carry smooth normals, so limbs
// and heads shade round rather than faceted.
#pragma once

#include <cstdint>
#include <vector>

#include "levelkit/model_builder.h"
#include "levelkit/texture_pages.h"

namespace skel::levelkit {

struct LoftRing {
  int16_t y = 0;
  int16_t cx = 0, cz = 0;  // centre
  int16_t rx = 0, rz = 0;  // half widths
};

struct LoftPart {
  std::vector<LoftRing> rings;  // at least two, y never decreasing
  int sides = 8;                // 3..16 corners per ring
  bool square = false;          // corners on the box of the ellipse (a block), not on the ellipse
  bool textured = true;
  TileRef tile;                 // when textured: u runs from the back (-z) round by +x to the front and back
  uint8_t colour = 0;           // when not textured
};
using LoftShape = std::vector<LoftPart>;

// A textured part from its tile, its corners per ring and its rings.
LoftPart LoftRound(const TileRef& tile, int sides, std::vector<LoftRing> rings);

// A block from two corners as a four-sided part (flat coloured).
LoftPart LoftBlock(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour);

// Appends the mesh and its pointer; returns the mesh number.
int16_t AddLoftMesh(LevelDesc& level, const LoftShape& shape);

// One box per part enclosing it: the shape the model builder sizes key
// frame boxes with.
MeshShape LoftBounds(const LoftShape& shape);

}  // namespace skel::levelkit
