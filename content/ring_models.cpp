// The inventory ring's objects as simple box models: the passport (open and
// closed), the compass with its needle, the detail, sound and controls
// objects, the home photograph, the pistols and the two medi packs. Each has
// one animation over as many key frames as the ring steps through.
#include <algorithm>

#include "content/assets.h"
#include "content/player_model.h"
#include "levelkit/model_builder.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Angles per key frame and mesh: (frame, mesh) -> x, y, z.
using Animator = std::array<int16_t, 3> (*)(int frame, int mesh);

std::array<int16_t, 3> Still(int, int) { return {0, 0, 0}; }

// The passport: the front cover (mesh 1) swings open over the first frames,
// the two pages (2, 3) turn one after the other further on.
std::array<int16_t, 3> PassportOpening(int frame, int mesh) {
  auto swing = [](int f, int from, int to) {
    const int t = f < from ? 0 : f > to ? to - from : f - from;
    return static_cast<int16_t>(-t * 30000 / (to - from));
  };
  if (mesh == 1) return {0, swing(frame, 0, 14), 0};
  if (mesh == 2) return {0, swing(frame, 15, 19), 0};
  if (mesh == 3) return {0, swing(frame, 20, 24), 0};
  return {0, 0, 0};
}

// The compass needle (mesh 3) swings and settles.
std::array<int16_t, 3> NeedleSwing(int frame, int mesh) {
  if (mesh != 3) return {0, 0, 0};
  static constexpr int16_t kSwing[] = {0, 6000, 9000, 6000, 0, -5000, -7000, -4000, 0, 3000, 4000, 2000, 0};
  return {0, kSwing[frame % 13], 0};
}

// The home photograph: a house on a lawn under the sky, in a gilt frame,
// printed on both faces so it reads whichever way the ring turns it.
MeshShape Photograph(uint8_t frame, uint8_t sky, uint8_t lawn, uint8_t walls, uint8_t roof) {
  MeshShape shape = {PartBox(-220, -170, -10, 220, 170, 10, frame)};
  for (int side : {-1, 1}) {
    auto layer = [side](int x0, int y0, int x1, int y1, int depth, uint8_t colour) {
      const int near = side * 10, far = side * (10 + depth);
      return PartBox(x0, y0, std::min(near, far), x1, y1, std::max(near, far), colour);
    };
    shape.push_back(layer(-190, -140, 190, 140, 2, sky));
    shape.push_back(layer(-190, 60, 190, 140, 4, lawn));
    shape.push_back(layer(-80, -10, 80, 90, 6, walls));
    shape.push_back(layer(-100, -60, 100, -10, 6, roof));
  }
  return shape;
}

struct RingModel {
  int type;
  int frames;
  Animator animate;
  std::vector<MeshShape> meshes;
  std::vector<BonePlan> bones;
};

std::vector<RingModel> RingModels() {
  const uint8_t leather = RampColour(kRampRed, 5), paper = RampColour(kRampSand, 13),
                gold = RampColour(kRampGold, 12), brass = RampColour(kRampGold, 8),
                glass = RampColour(kRampWater, 12), needle = RampColour(kRampRed, 12),
                dark = RampColour(kRampMetal, 3), steel = RampColour(kRampMetal, 9),
                white = RampColour(kRampGrey, 14), red = RampColour(kRampRed, 11),
                grey = RampColour(kRampGrey, 8), cloth = RampColour(kRampCloth, 8);
  const uint8_t sky = RampColour(kRampWater, 13), grass = RampColour(kRampGrass, 9),
                stone = RampColour(kRampStone, 11);
  // Passport meshes: spine, front cover, two pages, back cover; hinged at x 0.
  const std::vector<MeshShape> passport = {
      {PartBox(-12, -200, -15, 12, 200, 15, leather)},
      {PartBox(0, -200, -15, 300, 200, -5, leather), PartBox(120, -40, -17, 200, 40, -15, gold)},
      {PartBox(0, -190, -5, 290, 190, -1, paper)},
      {PartBox(0, -190, 1, 290, 190, 5, paper)},
      {PartBox(0, -200, 5, 300, 200, 15, leather)},
  };
  // Every leaf hangs on the spine (pop back to it, push again), so the
  // leaves turn on their own hinges without carrying each other; pushes and
  // pops balance.
  const std::vector<BonePlan> passportBones = {
      {kBonePush, {12, 0, 0}}, {kBonePop | kBonePush, {12, 0, 0}}, {kBonePop | kBonePush, {12, 0, 0}},
      {kBonePop, {12, 0, 0}}};
  return {
      {71, 30, PassportOpening, passport, passportBones},
      {81, 1, Still, passport, passportBones},
      {72, 25, NeedleSwing,
       {{PartBox(-160, -30, -160, 160, 30, 160, brass)},
        {PartBox(-130, -34, -130, 130, -30, 130, glass)},
        {PartBox(-170, -40, -20, -150, 40, 20, gold), PartBox(150, -40, -20, 170, 40, 20, gold)},
        {PartBox(-12, -40, -120, 12, -36, 120, needle)}},
       {{kBonePush, {0, 0, 0}}, {kBonePop | kBonePush, {0, 0, 0}}, {kBonePop, {0, 0, 0}}}},
      {95, 1, Still, {{PartBox(-220, -160, -30, 220, 160, 30, dark), PartBox(-190, -130, -34, 190, 130, -30, glass)}}, {}},
      {96, 1, Still, {{PartBox(-150, -200, -100, 150, 200, 100, dark), PartBox(-90, -90, -104, 90, 90, -100, grey)}}, {}},
      {97, 1, Still,
       {{PartBox(-240, -60, -120, 240, 60, 120, grey), PartBox(-200, -70, -40, -120, -60, 40, dark),
         PartBox(120, -70, -30, 160, -60, 30, red)}},
       {}},
      {73, 1, Still, {Photograph(gold, sky, grass, stone, red)}, {}},
      {99, 12, Still,
       {{PartBox(-160, -20, -40, -40, 20, 200, steel), PartBox(-150, -20, -60, -60, 120, -20, dark),
         PartBox(40, -20, -40, 160, 20, 200, steel), PartBox(60, -20, -60, 150, 120, -20, dark)}},
       {}},
      {108, 26, Still, {{PartBox(-100, -60, -80, 100, 60, 80, white), PartBox(-20, -64, -60, 20, -60, 60, red),
                         PartBox(-70, -64, -15, 70, -60, 15, red)}}, {}},
      {109, 20, Still, {{PartBox(-160, -100, -120, 160, 100, 120, white), PartBox(-30, -104, -90, 30, -100, 90, red),
                         PartBox(-110, -104, -25, 110, -100, 25, red), PartBox(-40, -130, -10, 40, -100, 10, cloth)}}, {}},
  };
}

}  // namespace

void AddRingModels(LevelDesc& level, bool optionsOnly) {
  for (const RingModel& r : RingModels()) {
    const bool option =
        r.type == 71 || r.type == 73 || r.type == 81 || r.type == 95 || r.type == 96 || r.type == 97;
    if (optionsOnly && !option) continue;
    ModelPlan m;
    m.type = r.type;
    m.meshes = r.meshes;
    m.bones = r.bones;
    AnimPlan a;
    for (int f = 0; f < r.frames; ++f) {
      Pose p;
      for (size_t mesh = 0; mesh < r.meshes.size(); ++mesh) p.angles.push_back(r.animate(f, static_cast<int>(mesh)));
      a.keys.push_back(p);
    }
    m.anims = {a};
    AddModel(level, m);
  }
}

}  // namespace skel::content
