// The software rasteriser's polygon list: every face, sprite, line and
// overlay box of a frame becomes a small screen-space record in the polygon
// buffer with a sort-list entry and a depth key; at the end of the frame the
// list is sorted far to near and each record is filled into the view window.
//
// Both buffers are bounded. When a frame queues more than fits, the farthest
// records give way: a new record takes the place of the farthest one queued
// (when that one is farther than it), otherwise the new record is dropped.
// Nothing is ever written past either buffer; `polyList.dropped` counts what
// was lost.
#pragma once

#include <cstdint>

#include "math/view.h"

namespace skel {

// Record types; the first word of every record.
enum PolyType : int16_t {
  kPolyTextured = 0,             // affine, opaque: page, n, n x (x, y, shade, u, v)
  kPolyTexturedTransparent = 1,  // as 0, texel 0 not drawn
  kPolyPerspective = 2,  // page, n, n x (x, y, shade, w, u*w, v*w), floats as two words
  kPolyPerspectiveTransparent = 3,
  kPolyLine = 4,     // x1, y1, x2, y2, colour
  kPolyFlat = 5,     // colour, n, n x (x, y)
  kPolyShaded = 6,   // colour, n, n x (x, y, shade)
  kPolyDarken = 7,   // level, n, n x (x, y)
  kPolySprite = 8,   // x1, y1, x2, y2, sprite, shade
  kPolyTypeCount
};

constexpr int kSortListSize = 3000;
constexpr int kPolyBufferWords = 110000;  // about 215 KB of 16-bit words

struct SortEntry {
  int16_t* record;  // the record's type word in the polygon buffer
  int32_t key;      // view z (scaled by 16384) or an overlay key; larger is farther
  int32_t words;    // room the record holds, type word included
};

struct PolyList {
  SortEntry sortList[kSortListSize];
  int32_t sortCount;
  int16_t buffer[kPolyBufferWords];
  int32_t bufferUsed;  // words
  int32_t dropped;     // records lost this frame because the buffers were full
};
extern PolyList polyList;

// Screen clipper bounds in window pixels: room drawing sets them to the room's
// clip rectangle, mesh drawing to the whole window (0, xMax, 0, yMax). Rows
// cover pixels from the left edge up to but not including the right edge, so
// a face clipped at right = xMax leaves column xMax alone (likewise yMax).
struct PolyClipBounds {
  float left;
  float right;
  float top;
  float bottom;
};
extern PolyClipBounds polyClip;
// polyClip = the whole view window (0, xMax, 0, yMax).
void SetPolyClipToWindow();

// Textured room faces and near-clipped mesh faces nearer than the detail
// setting's depth (detailDepth, a view z scaled by 16384) are filled
// perspective-correct.

// w = 2^33 / view z for perspective-correct texturing.
constexpr float kWScale = 8589934592.0f;

// Empties both buffers (start of every draw phase).
void ResetSortList();
// Farthest first; at equal keys the record queued first is drawn last.
void SortPolygonList();
// Fills every record in sort order into the view window.
void DrawSortList();

// Appends a record of `type` with `words` words after the type word and
// returns where those words go, or nullptr when the record was dropped
// (buffers full and nothing farther to give way).
int16_t* QueueRecord(int type, int32_t words, int32_t key);

// Face routines: `faces` points at the mesh's face list, `count` faces;
// vertex indices address VertexBuffer. Each returns the pointer past the list.
// Textured faces: four (three) vertex indices and an object texture number;
// colour faces: the indices and a palette colour.
const int16_t* InsertRoomQuads(const int16_t* faces, int count);
const int16_t* InsertRoomTriangles(const int16_t* faces, int count);
const int16_t* InsertClippedQuads(const int16_t* faces, int count);
const int16_t* InsertClippedTriangles(const int16_t* faces, int count);
const int16_t* InsertQuads(const int16_t* faces, int count);
const int16_t* InsertTriangles(const int16_t* faces, int count);
const int16_t* InsertColourQuads(const int16_t* faces, int count);
const int16_t* InsertColourTriangles(const int16_t* faces, int count);
// Room sprites: per sprite a vertex index and a sprite texture number.
const int16_t* InsertRoomSprites(const int16_t* sprites, int count);

// The eight projected vertices of a blob shadow, as a darkening polygon.
constexpr int kShadowLevel = 24;
void InsertShadow(const ProjectedVertex* vertices, int level);

// A line in window pixels (type 4); only the low byte of colour is used.
void QueueLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t key, int32_t colour);
// A sprite rectangle in window pixels (type 8): x1, y1 inclusive, x2, y2 exclusive.
void QueueSprite(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sprite,
                 int32_t shade, int32_t key);

// A screen-space polygon for overlays and bolts, in window pixels, clockwise
// on the screen, 3 to 12 points (others are not drawn).
struct ScreenPoint {
  int32_t x;
  int32_t y;
  int32_t shade;
};
// Clipped against polyClip, then queued as a shaded colour polygon (type 6).
void InsertColourPolygon(const ScreenPoint* points, int count, int32_t colour, int32_t key);
// Clipped against the whole window, then queued as a darkening polygon (type 7).
void InsertDarkPolygon(const ScreenPoint* points, int count, int32_t level, int32_t key);

}  // namespace skel
