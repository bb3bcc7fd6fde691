// Hands the object type table the addresses of the draw routines it names.
#include "items/routines.h"
#include "render3d/draw_objects.h"
#include "render3d/sprites.h"

namespace skel {

void RegisterDrawRoutines() {
  RegisterRoutine(Routine::DrawAnimatedModel, DrawAnimatedModel);
  RegisterRoutine(Routine::DrawAnimatedModelUnclipped, DrawAnimatedModelUnclipped);
  RegisterRoutine(Routine::DrawNothing, DrawNothing);
  RegisterRoutine(Routine::DrawPlayerDouble, DrawPlayerDouble);
  RegisterRoutine(Routine::DrawSkateboarder, DrawSkateboarder);
  RegisterRoutine(Routine::DrawPushableBlock, DrawPushableBlock);
  RegisterRoutine(Routine::DrawLightning, DrawLightning);
  RegisterRoutine(Routine::DrawSpriteObject, DrawSpriteObject);
}

}  // namespace skel
