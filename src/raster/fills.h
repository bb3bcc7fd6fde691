// The fill routines of the polygon records, one per record type, each taking
// the words after the record's type word. Internal to the rasteriser.
#pragma once

#include <cstdint>

#include "raster/poly_list.h"

namespace skel {

using FillRoutine = void (*)(const int16_t* words);
extern const FillRoutine kFillRoutines[kPolyTypeCount];

void FillTextured(const int16_t* words);
void FillTexturedTransparent(const int16_t* words);
void FillPerspective(const int16_t* words);
void FillPerspectiveTransparent(const int16_t* words);
void DrawLine(const int16_t* words);
void FillFlat(const int16_t* words);
void FillShaded(const int16_t* words);
void FillDarken(const int16_t* words);
void DrawSpriteRect(const int16_t* words);

}  // namespace skel
