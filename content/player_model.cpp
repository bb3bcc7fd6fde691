// The player's model (type 0): fifteen box meshes in the order the player
// drawing and the weapon swaps assume, the bone flags that make the sphere
// and joint walks agree with that order, and the animation table.
#include "content/player_model.h"

#include "content/assets.h"
#include "content/player_anims.h"
#include "levelkit/anim_table.h"
#include "levelkit/model_builder.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

BoxPart PartBox(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour) {
  BoxPart b;
  const int lo[3] = {x0, y0, z0}, hi[3] = {x1, y1, z1};
  for (int k = 0; k < 3; ++k) {
    b.min[k] = static_cast<int16_t>(lo[k]);
    b.max[k] = static_cast<int16_t>(hi[k]);
  }
  b.colour = colour;
  return b;
}

ModelPlan PlayerBody() {
  const uint8_t skin = RampColour(kRampSkin, 11), shirt = RampColour(kRampCloth, 9),
                shorts = RampColour(kRampWood, 6), boot = RampColour(kRampWood, 3),
                hair = RampColour(kRampWood, 4), holster = RampColour(kRampWood, 2);
  const auto box = PartBox;
  ModelPlan m;
  m.type = 0;
  const MeshShape thigh = {box(-32, 0, -32, 32, 180, 32, shorts), box(-36, 60, -20, -30, 130, 20, holster)};
  const MeshShape shin = {box(-26, 0, -26, 26, 170, 26, skin)};
  const MeshShape foot = {box(-26, 0, -25, 26, 30, 60, boot)};
  const MeshShape upperArm = {box(-25, 0, -25, 25, 160, 25, skin)};
  const MeshShape forearm = {box(-22, 0, -22, 22, 140, 22, skin)};
  const MeshShape hand = {box(-20, 0, -15, 20, 60, 25, skin)};
  m.meshes = {
      {box(-70, -40, -45, 70, 50, 45, shorts)},                                              // 0 hips
      thigh, shin, foot,                                                                     // 1-3 left leg
      thigh, shin, foot,                                                                     // 4-6 right leg
      {box(-80, -200, -50, 80, 0, 50, shirt)},                                               // 7 torso
      upperArm, forearm, hand,                                                               // 8-10 right arm
      upperArm, forearm, hand,                                                               // 11-13 left arm
      {box(-50, -110, -55, 50, 0, 55, skin), box(-20, -100, -90, 20, 60, -55, hair),
       box(-52, -115, -57, 52, -85, 40, hair)},                                              // 14 head
  };
  m.bones = {
      {kBonePush, {-45, 40, 0}},            {0, {0, 180, 0}},           {0, {0, 170, 0}},
      {kBonePop | kBonePush, {45, 40, 0}},  {0, {0, 180, 0}},           {0, {0, 170, 0}},
      {kBonePop, {0, -40, 0}},              {kBonePush, {110, -190, 0}}, {0, {0, 160, 0}},
      {0, {0, 140, 0}},                     {kBonePop | kBonePush, {-110, -190, 0}},
      {0, {0, 160, 0}},                     {0, {0, 140, 0}},           {kBonePop, {0, -200, 0}},
  };
  return m;
}

bool AddPlayerModel(LevelDesc& level, std::string& error) {
  ModelPlan m = PlayerBody();
  if (!AddAnimTable(PlayerAnimRows(), PlayerPoseAt, m, error)) return false;
  if (AddModel(level, m) < 0) {
    error = "the player's animations do not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
