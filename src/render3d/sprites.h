// Flat pictures that face the camera (sprite items, sprite-sequence effects,
// pictures placed in the view's own coordinates, screen overlays) and the
// lightning emitter with its bolt; and the palette search for the nearest
// colour.
#pragma once

#include <cstdint>

#include "items/items.h"

namespace skel {

void DrawSpriteObject(GameItem* item);
// World position (the camera is subtracted here).
void DrawSprite(int32_t x, int32_t y, int32_t z, int32_t sprite, int32_t shade);
// Position in the top matrix's coordinates.
void DrawSpriteView(int32_t x, int32_t y, int32_t z, int32_t sprite, int32_t shade);
// Screen position; scale in 16.16 (65536 = the sprite's own pixel size).
void DrawOverlaySprite(int32_t x, int32_t y, int32_t scale, int32_t sprite, int32_t shade);

// The palette index (0..255) whose colour is nearest to r, g, b (0..255);
// the first of equals wins.
int32_t FindNearestColour(int32_t r, int32_t g, int32_t b);

// Bolt colours: the palette's nearest to pure blue and to white. The level
// start sets them once the palette is loaded (SetBoltColours).
extern int32_t boltColour;
extern int32_t boltCentreColour;
void SetBoltColours();

// The lightning emitter's data record, driven by its control routine.
struct LightningState {
  int32_t active;  // non-zero while a bolt is shown
  int32_t countdown;
  int32_t struck;
  int32_t noTarget;
  Vec3 target;     // world position of the bolt's end
  Vec3 points[8];  // view-space ends of the main segments (scaled by 16384)
  Vec3 jitter[8];  // displacement of each main segment's end (scaled by 16384)
  int32_t branchStart[2];  // 0..7: the main segment a branch starts at the end of
  Vec3 branchTarget[2];
  Vec3 branchJitter[2][8];
};

void DrawLightning(GameItem* item);
// One straight piece of bolt between two view-space points (scaled by 16384);
// width in world units.
void DrawBoltSegment(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                     int32_t width);

}  // namespace skel
