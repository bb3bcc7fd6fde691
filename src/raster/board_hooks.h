// The switch that sends faces to the 3D board instead of the polygon list.
// `boardFrame` is set for the whole run when the board is active: the draw
// phase then opens and closes its frames on the board (clear, and the swap in
// place of ShowFrame). `boardFaces` is set only while such a frame is open;
// every face routine of the rasteriser then hands its list on (room faces to
// the room pair, textured faces of meshes to the textured pair, coloured
// faces to the coloured pair), and scene sprites, blob shadows and the
// overlays' darkening boxes are offered to the board first; bolt segments
// go to the board alone. Screens drawn outside a board frame stay in software;
// the ring and the text screens open board frames of their own over a still
// the board keeps (render3d/backdrop.h).
#pragma once

#include <cstdint>

#include "math/view.h"

namespace skel {

struct BoardFaceRoutines {
  const int16_t* (*roomQuads)(const int16_t* faces, int count);
  const int16_t* (*roomTriangles)(const int16_t* faces, int count);
  const int16_t* (*texturedQuads)(const int16_t* faces, int count);
  const int16_t* (*texturedTriangles)(const int16_t* faces, int count);
  const int16_t* (*colourQuads)(const int16_t* faces, int count);
  const int16_t* (*colourTriangles)(const int16_t* faces, int count);
  // True when the board drew it; otherwise it is queued as usual.
  bool (*sprite)(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sprite, int32_t shade, int32_t key);
  bool (*shadow)(const ProjectedVertex* vertices, int level);
  // A darkening box of the overlays, in window pixels.
  bool (*box)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // One bolt segment from its projected ends: window x, y, view z (scaled
  // by 16384) and width in pixels.
  void (*beam)(int32_t x1, int32_t y1, int32_t z1, int32_t w1, int32_t x2, int32_t y2, int32_t z2, int32_t w2);
};
extern const BoardFaceRoutines* boardFaces;

struct BoardFrameRoutines {
  void (*start)();
  int32_t (*end)();  // elapsed timer ticks, as ShowFrame
  // The still behind the ring and the text screens, kept on the board: its
  // last picture, or with `picture` the frame buffer's (the title picture).
  void (*grabBackground)(bool picture);
  // Draws the still over the whole screen in an open board frame; shade 0
  // is the picture unchanged, 4096 half as bright.
  void (*drawBackground)(int32_t shade);
};
extern const BoardFrameRoutines* boardFrame;

}  // namespace skel
