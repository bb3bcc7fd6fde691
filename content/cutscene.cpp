// Cut scene 16 (see cutscene.h): the court, the four actors with their key
// frames and the camera track, all in the scene's own axes around the origin
// the game gives this scene.
#include "content/cutscene.h"

#include <cmath>

#include "content/assets.h"
#include "content/player_anims.h"
#include "levelkit/model_builder.h"
#include "levelkit/palette.h"
#include "levelkit/room_builder.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Where the game puts this scene's origin, and the way it turns its axes.
constexpr int32_t kOriginX = 36668, kOriginZ = 63180;
constexpr int kHeading = 0xA4F0;

constexpr int kLeadStartZ = -2800, kLeadStopZ = -650;  // Vexa's walk in, along the scene's z
constexpr int kWalkFrames = 150;
constexpr int kStride = 30;                             // frames per two steps
constexpr int kKeeperZ = 650;
constexpr int kPorterZ = 2300, kPorterFromX = 3400, kPorterToX = -3400;

constexpr int16_t kFacingBack = -32768, kFacingWest = -16384;

// A point of the scene's axes in world units, turned as the game turns it.
void ToWorld(int x, int z, int32_t& worldX, int32_t& worldZ) {
  const double a = kHeading * 2 * 3.14159265358979323846 / 65536;
  const double c = std::cos(a), s = std::sin(a);
  worldX = kOriginX + static_cast<int32_t>(std::lround(x * c + z * s));
  worldZ = kOriginZ + static_cast<int32_t>(std::lround(z * c - x * s));
}

int Lerp(int from, int to, int f, int f0, int f1) {
  if (f <= f0) return from;
  if (f >= f1) return to;
  return from + (to - from) * (f - f0) / (f1 - f0);
}

int16_t Angle16(int a) { return static_cast<int16_t>(static_cast<uint16_t>(a & 0xFFFF)); }

// A robed figure of boxes: robe (0), body (1), head (2), left (3) and right
// arm (4); arms and head hang on the body.
std::vector<MeshShape> FigureMeshes(uint8_t robe, uint8_t skin, bool crate) {
  const uint8_t belt = RampColour(kRampWood, 4), wood = RampColour(kRampWood, 9);
  MeshShape body = {PartBox(-140, -430, -85, 140, 0, 85, robe), PartBox(-145, -60, -90, 145, -20, 90, belt)};
  if (crate) body.push_back(PartBox(-170, -380, 100, 170, -80, 360, wood));
  return {
      {PartBox(-150, -480, -100, 150, 0, 100, robe)},
      body,
      {PartBox(-75, -170, -80, 75, 0, 75, skin), PartBox(-80, -185, -85, 80, -150, 80, robe)},
      {PartBox(-45, 0, -45, 45, 360, 45, robe), PartBox(-35, 360, -35, 35, 440, 35, skin)},
      {PartBox(-45, 0, -45, 45, 360, 45, robe), PartBox(-35, 360, -35, 35, 440, 35, skin)},
  };
}

const std::vector<BonePlan> kFigureBones = {{0, {0, -480, 0}},
                                            {kBonePush, {0, -430, 0}},
                                            {kBonePop | kBonePush, {-190, -400, 0}},
                                            {kBonePop, {190, -400, 0}}};

// One animation of kCutsceneFrames frames from a pose per frame, then a rest
// on its last pose.
std::vector<AnimPlan> SceneAnims(Pose (*poseAt)(int frame)) {
  AnimPlan scene;
  for (int f = 0; f < kCutsceneFrames; ++f) scene.keys.push_back(poseAt(f));
  scene.nextAnim = 1;
  AnimPlan rest;
  rest.keys = {scene.keys.back()};
  rest.nextAnim = 1;
  return {scene, rest};
}

int LeadZ(int f) { return Lerp(kLeadStartZ, kLeadStopZ, f, 0, kWalkFrames); }

Pose LeadPose(int f) {
  Pose p = f < kWalkFrames ? PlayerPoseAt(kPoseWalk, f % kStride, kStride + 1)
                           : PlayerPoseAt(kPoseIdle, (f - kWalkFrames) % 60, 61);
  p.offset[2] = static_cast<int16_t>(p.offset[2] + LeadZ(f));
  return p;
}

// The keeper looks across the court until Vexa is near, turns to her, raises
// his right hand, waves and lowers it.
Pose KeeperPose(int f) {
  Pose p;
  p.offset[2] = kKeeperZ;
  p.angles.resize(5);
  p.angles[0] = {0, Angle16(Lerp(kFacingWest, kFacingBack, f, 100, 135)), 0};
  const int raise = Lerp(0, -26000, f, 165, 190) - Lerp(0, -26000, f, 260, 285);
  const int wave = f > 190 && f < 260 ? static_cast<int>(3500 * std::sin((f - 190) * 0.25)) : 0;
  p.angles[4] = {Angle16(raise), 0, Angle16(wave)};
  p.angles[2] = {Angle16(Lerp(0, 1500, f, 150, 170)), 0, 0};  // a nod as she stops
  return p;
}

// The porter carries his crate across behind them, bobbing with each step.
Pose PorterPose(int f) {
  Pose p;
  p.offset[0] = static_cast<int16_t>(Lerp(kPorterFromX, kPorterToX, f, 0, kCutsceneFrames - 1));
  p.offset[1] = static_cast<int16_t>(-std::lround(18 * std::fabs(std::sin(f * 0.2))));
  p.offset[2] = kPorterZ;
  p.angles.resize(5);
  p.angles[0] = {0, kFacingWest, 0};
  p.angles[3] = {-12000, 0, 0};  // both arms under the crate
  p.angles[4] = {-12000, 0, 0};
  return p;
}

// A pennant on a pole, flapping in the wind; the pole stays put.
std::vector<AnimPlan> PennantAnims() {
  AnimPlan flap;
  for (int f = 0; f < 40; ++f) {
    Pose p;
    p.angles = {{0, 0, 0}, {0, Angle16(static_cast<int>(5000 * std::sin(f * 2 * 3.14159265358979323846 / 40))), 0}};
    flap.keys.push_back(p);
  }
  flap.nextAnim = 0;
  return {flap};
}

void AddCourt(LevelDesc& level, const MaterialTiles& tiles, std::string& error, bool& ok) {
  RoomPlan court = MakeRoom(28, 54, 16, 16, 0, -24, Material::kFloorTiles, Material::kWarmStone, Material::kRock);
  court.ambient = 4300;
  court.Fill(6, 6, 9, 9, [](SectorPlan& s) { s.floorMaterial = Material::kSand; });
  for (int corner : {0, 1, 2, 3}) {
    const int i = corner % 2 == 0 ? 3 : 12, j = corner < 2 ? 3 : 12;
    court.statics.push_back({(28 + i) * 1024 + 512, 0, (54 + j) * 1024 + 512, 0, 3600, 0});
  }
  int32_t x = 0, z = 0;
  for (int side : {-1, 1}) {
    ToWorld(side * 1400, kKeeperZ + 300, x, z);
    court.statics.push_back({x, 0, z, 0, 3000, 1});
    court.lights.push_back({x, -1400, z, 2600, 4096});
  }
  court.lights.push_back({kOriginX, -4000, kOriginZ, 2000, 9000});
  ok = BuildRooms({court}, tiles, level, error);
}

bool AddActors(LevelDesc& level, const VexaTiles& outfit, int16_t playerFirstMesh) {
  ModelPlan lead = PlayerBody(outfit);
  lead.type = 77;
  for (int i = 0; i < kPlayerMeshCount; ++i) lead.sharedMeshes.push_back(static_cast<int16_t>(playerFirstMesh + i));
  lead.anims = SceneAnims(LeadPose);
  if (AddModel(level, lead) < 0) return false;

  ModelPlan keeper;
  keeper.type = 78;
  keeper.meshes = FigureMeshes(RampColour(kRampDusk, 6), RampColour(kRampSkin, 9), false);
  keeper.bones = kFigureBones;
  keeper.anims = SceneAnims(KeeperPose);
  if (AddModel(level, keeper) < 0) return false;

  ModelPlan porter;
  porter.type = 79;
  porter.meshes = FigureMeshes(RampColour(kRampCloth, 7), RampColour(kRampSkin, 7), true);
  porter.bones = kFigureBones;
  porter.anims = SceneAnims(PorterPose);
  if (AddModel(level, porter) < 0) return false;

  ModelPlan pennant;
  pennant.type = 80;
  pennant.meshes = {{PartBox(-25, -2600, -25, 25, 0, 25, RampColour(kRampWood, 6))},
                    {PartBox(-8, 0, 0, 8, 320, 700, RampColour(kRampRed, 10))}};
  pennant.bones = {{0, {0, -2550, 0}}};
  pennant.anims = PennantAnims();
  return AddModel(level, pennant) >= 0;
}

// The camera track: behind Vexa as she walks in, from the side as she meets
// the keeper, over his shoulder as he greets her.
void AddCameraTrack(LevelDesc& level) {
  for (int f = 0; f < kCutsceneFrames; ++f) {
    CinematicFrameDesc frame;
    auto set = [&frame](int cx, int cy, int cz, int tx, int ty, int tz, int fov) {
      const int cam[3] = {cx, cy, cz}, target[3] = {tx, ty, tz};
      for (int k = 0; k < 3; ++k) {
        frame.camera[k] = static_cast<int16_t>(cam[k]);
        frame.target[k] = static_cast<int16_t>(target[k]);
      }
      frame.fov = static_cast<int16_t>(fov);
    };
    if (f < 110) {
      set(Lerp(-1800, -1300, f, 0, 110), -1500, Lerp(-4700, -3900, f, 0, 110), 0, -800, LeadZ(f), 14560);
    } else if (f < 210) {
      set(-3200, -1100, Lerp(-300, 300, f, 110, 210), 0, -900, 0, 12740);
    } else {
      set(Lerp(1000, 800, f, 210, 299), -1500, Lerp(2500, 2100, f, 210, 299), 0, -1000, kLeadStopZ, 10920);
    }
    level.cinematicFrames.push_back(frame);
  }
}

}  // namespace

bool BuildCutsceneLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  VexaTiles outfit;
  if (!AddPlayerModel(level, outfit, error)) return false;
  int16_t playerFirstMesh = 0;
  for (const ModelDesc& m : level.models) {
    if (m.type == 0) playerFirstMesh = m.firstMesh;
  }
  if (!AddActors(level, outfit, playerFirstMesh)) {
    error = "a cut-scene actor does not fit the model builder";
    return false;
  }
  for (int s = 0; s < kStaticTypeCount; ++s) AddStaticType(level, s);
  bool ok = false;
  AddCourt(level, tiles, error, ok);
  if (!ok) return false;
  // Every actor starts at the origin; the lead's place sets it as the level
  // loads. The pennant stands on its own, across the court.
  for (int16_t type : {77, 78, 79}) level.items.push_back({type, 0, kOriginX, 0, kOriginZ, 0, -1, 0});
  int32_t x = 0, z = 0;
  ToWorld(-1500, 2000, x, z);
  level.items.push_back({80, 0, x, 0, z, 0, -1, 0});
  AddCameraTrack(level);
  AddSounds(level, GameLevelSounds());
  return FinishLevel(level, error);
}

}  // namespace skel::content
