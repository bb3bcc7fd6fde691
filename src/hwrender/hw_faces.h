// The face routines of the board build: room faces, near-clipping meshes and
// all other meshes alike are drawn by the textured routine, untextured faces
// by the coloured pair. Faces are drawn as they come; the board's depth
// buffer does the sorting. Each returns the pointer past the face list.
//
// Depth bias: a room's geometry is drawn with bias 0 and the meshes after it
// (items, static meshes, effects) with -16, which keeps what stands on a
// floor in front of it; a shadow sets 0 again for the rest of the room.
#pragma once

#include <cstdint>

namespace skel {

const int16_t* HwRoomQuads(const int16_t* faces, int count);
const int16_t* HwRoomTriangles(const int16_t* faces, int count);
const int16_t* HwTexturedQuads(const int16_t* faces, int count);
const int16_t* HwTexturedTriangles(const int16_t* faces, int count);
const int16_t* HwColourQuads(const int16_t* faces, int count);
const int16_t* HwColourTriangles(const int16_t* faces, int count);

// Puts the board in the given combine mode with everything else as the
// scene draws (depth writes on, no blend, bilinear, the current depth bias).
void HwSceneState(int combine);

constexpr int32_t kMeshBias = -16;

// Selects a page's texture unless it is the one selected already.
void HwSelectPage(int page);

}  // namespace skel
