// The fill routine of each polygon record type, indexed by the type word.
#include <iterator>

#include "raster/fills.h"

namespace skel {

const FillRoutine kFillRoutines[] = {
    /* 0 kPolyTextured               */ FillTextured,
    /* 1 kPolyTexturedTransparent    */ FillTexturedTransparent,
    /* 2 kPolyPerspective            */ FillPerspective,
    /* 3 kPolyPerspectiveTransparent */ FillPerspectiveTransparent,
    /* 4 kPolyLine                   */ DrawLine,
    /* 5 kPolyFlat                   */ FillFlat,
    /* 6 kPolyShaded                 */ FillShaded,
    /* 7 kPolyDarken                 */ FillDarken,
    /* 8 kPolySprite                 */ DrawSpriteRect,
};
static_assert(std::size(kFillRoutines) == kPolyTypeCount);

}  // namespace skel
