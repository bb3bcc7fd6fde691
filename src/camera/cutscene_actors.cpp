// The actors of cut scenes (object types 77 to 80): the lead actor fixes the
// scene's origin as the level loads; every actor is then held at the origin,
// facing its heading, while its own animation carries it through the scene.
#include <utility>

#include "camera/camera.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"

namespace skel {

namespace {

constexpr int16_t kLeadActorType = 77;
constexpr int16_t kPistolsAnimationType = 1;

// In two scenes the lead actor holds the player's pistols: meshes 1 and 4
// come from the weapon model.
void SwapLeadActorMeshes() {
  const ObjectClass& lead = objects[kLeadActorType];
  const ObjectClass& pistols = objects[kPistolsAnimationType];
  if (meshPointers == nullptr || !(lead.flags & kObjectLoaded) || !(pistols.flags & kObjectLoaded)) return;
  if (lead.meshCount < 5 || pistols.meshCount < 5) return;
  for (int mesh : {1, 4}) std::swap(meshPointers[lead.firstMesh + mesh], meshPointers[pistols.firstMesh + mesh]);
}

void CutsceneLeadSetup(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  ActivateItem(itemNumber);
  item.pose.yRot = 0;
  camera.cinematicOrigin = {item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, 0};
  camera.pos = {item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, item.room};
  camera.targetAngle = 0;
  if (camera.cutSceneNumber == 17 || camera.cutSceneNumber == 19) SwapLeadActorMeshes();
}

void CutsceneActorSetup(int16_t itemNumber) {
  ActivateItem(itemNumber);
  items[itemNumber].pose.yRot = 0;
}

void CutsceneActorTick(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  const CinematicOrigin& origin = camera.cinematicOrigin;
  item.pose.pos = {origin.x, origin.y, origin.z};
  item.pose.yRot = origin.yRot;
  AdvanceAnimation(&item);
}

}  // namespace

void RegisterCameraRoutines() {
  RegisterRoutine(Routine::CutsceneLeadSetup, CutsceneLeadSetup);
  RegisterRoutine(Routine::CutsceneActorSetup, CutsceneActorSetup);
  RegisterRoutine(Routine::CutsceneActorTick, CutsceneActorTick);
}

}  // namespace skel
