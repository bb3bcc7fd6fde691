// One effect in its room: a frame of its sprite sequence, or a mesh (its
// type's own, or for body parts the mesh whose number it carries) lit by a
// fixed shade or by the room.
#include "items/effects.h"
#include "items/objects.h"
#include "math/matrix.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/sprites.h"

namespace skel {

void RenderEffect(const EffectItem& fx) {
  if (fx.objectType < 0 || fx.objectType >= kObjectTypeCount) return;
  const ObjectClass& object = objects[fx.objectType];
  const Pose& pose = fx.pose;
  if (!(object.flags & kObjectLoaded)) return;
  if (object.meshCount < 0) {
    DrawSprite(pose.pos.x, pose.pos.y, pose.pos.z, object.firstMesh - fx.frame, 4096);
    return;
  }
  PushMatrix();
  TranslateWorld(pose.pos.x, pose.pos.y, pose.pos.z);
  const int32_t z = matrixStack.top->m[11];
  if (z > viewWindow.nearZ && z < viewWindow.farZ) {
    RotateYXZ(pose.yRot, pose.xRot, pose.zRot);
    const int16_t* mesh;
    if (object.meshCount != 0) {
      LightStaticMesh(fx.shade);
      mesh = MeshPointer(object.firstMesh);
    } else {
      LightModel(pose.pos.x, pose.pos.y, pose.pos.z, fx.room);
      mesh = MeshPointer(fx.frame);
    }
    DrawMesh(mesh, -1);
  }
  PopMatrix();
}

}  // namespace skel
