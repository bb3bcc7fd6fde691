// Meshes of shaped pieces: each piece a box along one axis whose two ends
// may differ in size and centre (a tapered limb, a torso that narrows to the
// hips, a snout), each face textured with an object texture or painted in
// one colour, lit by its face normal. Used where a plain box looks like a
// placeholder.
#pragma once

#include <cstdint>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/model_builder.h"

namespace skel::levelkit {

// What covers a face: an object texture, or a palette colour when texture is -1.
struct Skin {
  int32_t texture = -1;
  uint8_t colour = 0;
};
constexpr Skin Textured(uint16_t texture) { return {texture, 0}; }
constexpr Skin Painted(uint8_t colour) { return {-1, colour}; }

// Faces in the order -x, +x, -y, +y, -z, +z.
enum PieceFace { kFaceLeft, kFaceRight, kFaceTop, kFaceBottom, kFaceBack, kFaceFront, kPieceFaces };

struct ShapePiece {
  int axis = 2;                          // 0 x, 1 y, 2 z: the piece runs from `from` to `to` along it
  int16_t from = 0, to = 0;              // from < to
  int16_t centre0[2] = {0, 0};           // cross-section centre at `from` on the other two axes (in x, y, z order)
  int16_t centre1[2] = {0, 0};           // and at `to`
  int16_t half0[2] = {0, 0};             // cross-section half sizes at `from`
  int16_t half1[2] = {0, 0};             // and at `to`
  Skin faces[kPieceFaces];
};
using ShapeMesh = std::vector<ShapePiece>;

// A piece along `axis` from..to, its cross-section (centred on c0 and c1, half
// sizes h0 and h1) changing evenly, every face in one skin.
ShapePiece Piece(int axis, int16_t from, int16_t to, const int16_t (&c0)[2], const int16_t (&h0)[2],
                 const int16_t (&c1)[2], const int16_t (&h1)[2], Skin skin);

// Appends the mesh and its pointer; returns the mesh number.
int16_t AddShapeMesh(LevelDesc& level, const ShapeMesh& mesh);

// The box around each piece, for the key-frame bounds of a model whose
// meshes are shape meshes (ModelPlan::meshes with sharedMeshes pointing at them).
MeshShape ShapeBounds(const ShapeMesh& mesh);

}  // namespace skel::levelkit
