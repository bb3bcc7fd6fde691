// The face routines of the board build: room faces, near-clipping meshes and
// all other meshes alike go through the textured pair, untextured faces
// through the coloured pair. Faces are drawn as they come; the board's depth
// buffer does the sorting. Each returns the pointer past the face list.
#pragma once

#include <cstdint>

namespace skel {

const int16_t* HwTexturedQuads(const int16_t* faces, int count);
const int16_t* HwTexturedTriangles(const int16_t* faces, int count);
const int16_t* HwColourQuads(const int16_t* faces, int count);
const int16_t* HwColourTriangles(const int16_t* faces, int count);

// Puts the board in the given combine mode with everything else as the
// scene draws (depth writes on, no blend, bilinear, the current depth bias).
void HwSceneState(int combine);

// Selects a page's texture unless it is the one selected already.
void HwSelectPage(int page);

}  // namespace skel
