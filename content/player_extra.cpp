// The player's extra model (type 5). Its meshes replace hers where the
// level's start record asks for the other outfit; its animations are played
// on her by number from this model's first animation, so their order is
// fixed: 0 the grip (also the first animation any holder plays), 1 the
// gilded death, 2 the great lizard's kill. None leads back to her own
// animations: each is fatal and holds its last frame.
#include "content/assets.h"
#include "content/player_anims.h"
#include "items/objects.h"
#include "levelkit/anim_table.h"

namespace skel::content {

using namespace levelkit;

namespace {

AnimRow Held(int16_t number, int16_t state, int16_t frames, int16_t rate, int16_t pose) {
  AnimRow row;
  row.number = number;
  row.state = state;
  row.frames = frames;
  row.rate = rate;
  row.pose = pose;
  row.nextAnim = number;
  row.nextFrame = static_cast<int16_t>(frames - 1);
  return row;
}

}  // namespace

bool AddPlayerExtraModel(LevelDesc& level, const VexaTiles& outfit, std::string& error) {
  const VexaTiles training = TrainingOutfit(outfit);
  ModelPlan m = PlayerBody(training);
  m.type = PlayerExtra;
  for (int mesh = 0; mesh < kPlayerMeshCount; ++mesh) {
    LoftShape shape = VexaMesh(mesh, training);
    if (mesh == kMeshThighL || mesh == kMeshThighR) shape.resize(1);  // no holsters in training
    m.sharedMeshes.push_back(AddLoftMesh(level, shape));
  }
  const std::vector<AnimRow> rows = {
      Held(0, kScripted, 45, 5, kPoseCrushed),
      Held(1, kTransformDeath, 226, 6, kPoseDeath),
      Held(2, kScripted, 60, 5, kPoseCrushed),
  };
  if (!AddAnimTable(rows, PlayerPoseAt, m, error)) return false;
  if (AddModel(level, m) < 0) {
    error = "the player's extra animations do not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
