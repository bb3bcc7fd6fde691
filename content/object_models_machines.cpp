// The rarer objects: the lightning emitter (an amber orb on a copper mast,
// with the six points around it that its bolts strike), the moving bar,
// the rolling block, three cogs, the shootable artefact, the artefact and its
// holder, the centaur statue, the moving cabin, the mutant pods (petals that
// open and a shell that bursts), the lava wedge and the three-stage seal.
#include <cmath>

#include "content/object_kit.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPetals = 8;         // pod meshes 1..8 open; 9..23 are the shell that bursts
constexpr int kShellPieces = 15;
constexpr int kCabinStage = 1024;  // how far the cabin goes down at each stage
constexpr int kCogAxle = 1024;     // above the floor

enum MachinePose : int16_t {
  kStill, kBarSweep, kBlockShake, kCogRest, kSpinZ, kSpinY, kBob, kCabinAt0, kCabinDown1, kCabinAt1, kCabinDown2, kCabinAt2,
  kCabinDown3, kCabinAt3, kPodShut, kPodOpening, kPodOpen, kSealShake, kSealFall, kSealDown, kBobUpright, kMachinePoseCount
};

int16_t Angle(double a) { return static_cast<int16_t>(static_cast<uint16_t>(std::lround(a) & 0xffff)); }

// The pod's petals stand closed round the shell and fall outward to open.
constexpr double kPetalOpen = 11000;

Pose MachinePoseAt(int16_t kind, int key, int keys) {
  const double t = keys > 1 ? double(key) / (keys - 1) : 0;
  const double eased = (1 - std::cos(kPi * t)) / 2;
  Pose p;
  p.angles.assign(1 + kPetals + kShellPieces, {0, 0, 0});
  auto cabin = [&](double stage) { p.offset[1] = static_cast<int16_t>(std::lround(kCabinStage * stage)); };
  switch (kind) {
    case kBarSweep: p.offset[2] = static_cast<int16_t>(std::lround(900 * std::sin(2 * kPi * t))); break;
    case kBlockShake: p.offset[0] = static_cast<int16_t>(key % 2 == 0 ? -6 : 6); break;
    case kCogRest: p.offset[1] = -kCogAxle; break;
    case kSpinZ:
      p.offset[1] = -kCogAxle;
      p.angles[0][2] = Angle(65536 * t);
      break;
    case kSpinY: p.angles[0][1] = Angle(65536 * t); break;
    case kBob:
    case kBobUpright:
      p.angles[0][1] = Angle(65536 * t);
      p.offset[1] = static_cast<int16_t>(std::lround(-30 * std::sin(2 * kPi * t)));
      if (kind == kBobUpright) p.angles[1][0] = 16384;  // the disc, lofted flat, stands up on its edge
      break;
    case kCabinAt0: break;
    case kCabinDown1: cabin(eased); break;
    case kCabinAt1: cabin(1); break;
    case kCabinDown2: cabin(1 + eased); break;
    case kCabinAt2: cabin(2); break;
    case kCabinDown3: cabin(2 + eased); break;
    case kCabinAt3: cabin(3); break;
    case kPodShut:
    case kPodOpening:
    case kPodOpen: {
      const double open = kind == kPodShut ? 0 : kind == kPodOpen ? 1 : eased;
      // Each petal faces its own way round the base and falls outward.
      for (int i = 1; i <= kPetals; ++i) p.angles[i] = {Angle(-kPetalOpen * open), Angle(65536.0 * (i - 1) / kPetals), 0};
      break;
    }
    case kSealShake: p.offset[0] = static_cast<int16_t>(key % 2 == 0 ? -10 : 10); break;
    case kSealFall:
    case kSealDown: {
      const double fall = kind == kSealDown ? 1 : t * t;
      p.angles[0][0] = Angle(-16384 * fall);
      p.offset[2] = static_cast<int16_t>(std::lround(-80 * fall));
      break;
    }
    default: break;
  }
  return p;
}

LoftRing Ring(int y, int rx, int rz, int cx = 0, int cz = 0) {
  return {static_cast<int16_t>(y), static_cast<int16_t>(cx), static_cast<int16_t>(cz), static_cast<int16_t>(rx),
          static_cast<int16_t>(rz)};
}

// A cog standing on edge, centred on its axle: teeth round a rim, four
// spokes and a hub; its pose sets the axle kCogAxle above the floor.
LoftShape Cog(int radius, int teeth, const TileRef& wheel, const TileRef& hub) {
  LoftShape cog;
  const int rim = radius * 3 / 4;
  const int w = static_cast<int>(std::lround(kPi * rim / teeth));
  for (int k = 0; k < teeth; ++k) {
    const double a = 2 * kPi * k / teeth;
    const int x = static_cast<int>(std::lround(std::sin(a) * rim)), y = static_cast<int>(std::lround(-std::cos(a) * rim));
    const int tx = static_cast<int>(std::lround(std::sin(a) * radius)), ty = static_cast<int>(std::lround(-std::cos(a) * radius));
    cog.push_back(TileBlock(x - w, y - w, -60, x + w, y + w, 60, wheel));
    cog.push_back(TileBlock(tx - w / 2, ty - w / 2, -50, tx + w / 2, ty + w / 2, 50, wheel));
  }
  cog.push_back(TileBlock(-rim, -20, -30, rim, 20, 30, hub));
  cog.push_back(TileBlock(-20, -rim, -30, 20, rim, 30, hub));
  cog.push_back(TileBlock(-radius / 5, -radius / 5, -90, radius / 5, radius / 5, 90, hub));
  return cog;
}

// A pod: a stalk and base (mesh 0), eight petals hinged round the base
// (1..8) and fifteen shell pieces (9..23) that fill the gap between them.
ObjectModelPlan Pod(int type, double scale, const ObjectTiles& t) {
  auto s = [&](double v) { return static_cast<int>(std::lround(v * scale)); };
  ObjectModelPlan plan;
  plan.type = type;
  plan.meshes.push_back({LoftRound(t[kTileBasalt], 10, {Ring(s(-120), s(340), s(340)), Ring(0, s(420), s(420))}),
                         LoftRound(t[kTileAmber], 10, {Ring(s(-220), s(200), s(200)), Ring(s(-120), s(300), s(300))})});
  for (int i = 0; i < kPetals; ++i) {
    const double a = 2 * kPi * i / kPetals;
    // A petal stands on the rim, its hinge at the bottom, its face toward
    // +z: its pose turns it to face out.
    plan.meshes.push_back({LoftRound(t[kTileVerdigris], 4,
                                 {Ring(s(-1150), s(40), s(20), 0, s(60)), Ring(s(-700), s(200), s(34), 0, s(30)),
                                  Ring(0, s(140), s(30))})});
    plan.bones.push_back({i == 0 ? kBonePush : kBonePop | kBonePush,
                          {s(std::sin(a) * 300), s(-200), s(std::cos(a) * 300)}});
  }
  for (int i = 0; i < kShellPieces; ++i) {
    const int ring = i / 5, k = i % 5;
    const double a = 2 * kPi * (k + ring * 0.5) / 5;
    const int y = s(-350 - 300 * ring), r = s(260 - 50 * ring);
    plan.meshes.push_back({LoftRound(i % 2 == 0 ? t[kTileAmber] : t[kTileCopper], 6,
                                 {Ring(s(-140), s(40), s(40)), Ring(s(-70), s(110), s(110)), Ring(0, s(60), s(60))})});
    plan.bones.push_back({i == kShellPieces - 1 ? kBonePop : kBonePop | kBonePush,
                          {s(std::sin(a) * r), y, s(std::cos(a) * r)}});
  }
  plan.rows = {{0, 0, -1, 2, 1, kPodShut, 0, 0, 0, 0, {{1, 1}}, {}},
               {1, 1, -1, 16, 4, kPodOpening, 0, 0, 2, 0, {}, {}},
               {2, 1, -1, 2, 1, kPodOpen, 0, 0, 2, 0, {}, {}}};
  return plan;
}

}  // namespace

bool AddMachineModels(LevelDesc& level, const ObjectTiles& t, std::string& error) {
  std::vector<ObjectModelPlan> plans;
  const uint8_t dark = RampColour(kRampGrey, 2);
  // The lightning emitter: only its mast (mesh 0) is drawn; meshes 1..6 mark
  // the points round it that a bolt strikes when she is not near.
  {
    ObjectModelPlan plan{46, {{TileBlock(-200, -160, -200, 200, 0, 200, t[kTileBasalt]),
                               LoftRound(t[kTileCopper], 6, {Ring(-2200, 30, 30), Ring(-160, 60, 60)}),
                               LoftRound(t[kTileAmber], 10, {Ring(-2600, 0, 0), Ring(-2520, 150, 150), Ring(-2280, 150, 150),
                                                         Ring(-2200, 0, 0)})}},
                         {}, StillRows()};
    for (int k = 0; k < 6; ++k) {
      const double a = 2 * kPi * k / 6;
      plan.meshes.push_back({TileBlock(-24, -24, -24, 24, 0, 24, t[kTileAmber])});
      plan.bones.push_back({k == 0 ? kBonePush : k == 5 ? kBonePop : kBonePop | kBonePush,
                            {static_cast<int32_t>(std::lround(std::sin(a) * 1536)), 0,
                             static_cast<int32_t>(std::lround(std::cos(a) * 1536))}});
    }
    plans.push_back(plan);
  }
  // The moving bar: a basalt beam banded in copper that sweeps to and fro
  // across its sector row while it is switched on.
  plans.push_back({47, {{TileBlock(-1024, -700, -90, 1024, -520, 90, t[kTileBasalt]),
                         TileBlock(-700, -720, -100, -600, -500, 100, t[kTileCopper]),
                         TileBlock(600, -720, -100, 700, -500, 100, t[kTileCopper])}},
                   {},
                   {{0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {{1, 1}}, {}},
                    {1, 1, -1, 64, 4, kBarSweep, 0, 0, 1, 0, {{0, 0, kLast, kLast}}, {}}}});
  // The rolling block: two sectors high, it grinds one sector forward when
  // triggered and back when the trigger is off; each move ends by
  // deactivating it, and the block code sets it down square.
  {
    const LoftShape block = {TileBlock(-512, -2048, -512, 512, -1024, 512, t[kTileSandstone]),
                             TileBlock(-512, -1024, -512, 512, 0, 512, t[kTileCrackedSandstone]),
                             TileBlock(-300, -1100, -530, 300, -950, -512, t[kTileAmber])};
    plans.push_back({52, {block}, {},
                     {{0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {{1, 1}}, {}},
                      {1, 1, -1, 32, 2, kBlockShake, 32, 32, 2, 0, {}, {DeactivateCommand()}},
                      {2, 1, -1, 2, 1, kStill, 0, 0, 2, 0, {{0, 3}}, {}},
                      {3, 0, -1, 32, 2, kBlockShake, -32, -32, 0, 0, {}, {DeactivateCommand()}}}});
  }
  // Three cogs that turn while switched on: a big copper wheel, a verdigris
  // one and a small basalt one with an amber hub.
  const std::vector<AnimRow> spin = {{0, 0, -1, 2, 1, kCogRest, 0, 0, 0, 0, {{1, 1}}, {}},
                                     {1, 1, -1, 48, 4, kSpinZ, 0, 0, 1, 0, {{0, 0}}, {}}};
  plans.push_back({74, {Cog(900, 16, t[kTileCopper], t[kTileBasalt])}, {}, spin});
  plans.push_back({75, {Cog(600, 12, t[kTileVerdigris], t[kTileCopper])}, {}, spin});
  plans.push_back({76, {Cog(360, 8, t[kTileBasalt], t[kTileAmber])}, {}, spin});
  // The shootable artefact: an amber urn turning slowly over its plinth.
  const std::vector<AnimRow> turn = {{0, 0, -1, 64, 8, kBob, 0, 0, 0, 0, {}, {}}};
  plans.push_back({145, {{LoftRound(t[kTileAmber], 10, {Ring(-700, 60, 60), Ring(-640, 120, 120), Ring(-520, 160, 160),
                                                    Ring(-380, 110, 110), Ring(-320, 70, 70)}),
                          TileBlock(-140, -320, -140, 140, -280, 140, t[kTileCopper])}},
                   {}, turn});
  // The artefact set in its holder, an amber disc in a copper rim under a
  // clasp, as it looks where it lies and in the ring (it stands 280 up, on
  // the holder's ledge), and the holder itself: a sandstone altar with a
  // copper ledge.
  {
    LoftPart rim = LoftRound(t[kTileAmber], 10, {Ring(-24, 152, 152), Ring(24, 152, 152)});
    rim.textured = false;
    rim.colour = RampColour(kRampTorch, 10);
    plans.push_back({146,
                     {{TileBlock(-30, -320, -50, 30, -290, 50, t[kTileCopper])},
                      {LoftRound(t[kTileAmber], 10, {Ring(-36, 136, 136), Ring(36, 136, 136)}), rim}},
                     {{0, {0, -150, 0}}},
                     {{0, 0, -1, 64, 8, kBobUpright, 0, 0, 0, 0, {}, {}}}});
  }
  plans.push_back({147, {{TileBlock(-400, -280, -300, 400, 0, 300, t[kTileSandstone]),
                          TileBlock(-300, -300, -240, 300, -280, 240, t[kTileCopper]),
                          TileBlock(-420, -40, -320, 420, 0, 320, t[kTileBasalt])}},
                   {}, {{0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {}, {}}}});
  // The centaur statue: a plinth and the guardian's body, each part its own
  // mesh so that it flies apart when the centaur breaks out.
  {
    ObjectModelPlan statue{161, {{TileBlock(-600, -300, -900, 600, 0, 900, t[kTileSandstone])}}, {}, StillRows()};
    const LoftShape parts[] = {
        {TileBlock(-280, -1400, -760, 280, -850, 760, t[kTileBasalt])},  // horse body
        {TileBlock(-260, -900, 480, -110, -300, 620, t[kTileBasalt]), TileBlock(110, -900, -640, 260, -300, -500, t[kTileBasalt])},
        {TileBlock(110, -900, 480, 260, -300, 620, t[kTileBasalt]), TileBlock(-260, -900, -640, -110, -300, -500, t[kTileBasalt])},
        {LoftRound(t[kTileSandstone], 8, {Ring(-2300, 170, 120, 0, 520), Ring(-1900, 220, 150, 0, 520), Ring(-1350, 240, 170, 0, 520)})},
        {LoftRound(t[kTileSandstone], 8, {Ring(-2700, 70, 80, 0, 540), Ring(-2560, 110, 120, 0, 540), Ring(-2330, 80, 90, 0, 540)}),
         TileBlock(-60, -2600, 650, -20, -2560, 668, t[kTileAmber]), TileBlock(20, -2600, 650, 60, -2560, 668, t[kTileAmber])},
        {TileBlock(-420, -2250, 460, -240, -1600, 580, t[kTileSandstone]), TileBlock(240, -2250, 460, 420, -1600, 580, t[kTileSandstone]),
         TileBlock(-60, -1500, 760, 60, -1100, 900, t[kTileBasalt])},  // arms, and the horse's neck
    };
    for (size_t k = 0; k < std::size(parts); ++k) {
      statue.meshes.push_back(parts[k]);
      statue.bones.push_back({k == 0 ? kBonePush : k + 1 == std::size(parts) ? kBonePop : kBonePop | kBonePush, {0, 0, 0}});
    }
    plans.push_back(statue);
  }
  // The moving cabin: a copper cage with a plank floor that goes down a
  // sector at each stage and, at the last, is gone.
  {
    LoftShape cage = {TileBlock(-480, -40, -480, 480, 0, 480, t[kTilePlanks]),
                      TileBlock(-480, -1500, -480, 480, -1460, 480, t[kTileCopper])};
    for (int k = 0; k < 4; ++k) {
      const int x = k % 2 == 0 ? -460 : 440, z = k < 2 ? -460 : 440;
      cage.push_back(TileBlock(x, -1460, z, x + 20, -40, z + 20, t[kTileCopper]));
    }
    for (int x = -360; x <= 360; x += 180) cage.push_back(TileBlock(x - 8, -1460, -470, x + 8, -40, -456, t[kTileCopper]));
    cage.push_back(LoftBlock(-60, -1800, -60, 60, -1500, 60, dark));  // where the chain was
    plans.push_back({162, {cage}, {},
                     {{0, 0, -1, 2, 1, kCabinAt0, 0, 0, 0, 0, {{1, 1}}, {}},
                      {1, 1, -1, 48, 4, kCabinDown1, 0, 0, 2, 0, {}, {}},
                      {2, 1, -1, 2, 1, kCabinAt1, 0, 0, 2, 0, {{2, 3}}, {}},
                      {3, 2, -1, 48, 4, kCabinDown2, 0, 0, 4, 0, {}, {}},
                      {4, 2, -1, 2, 1, kCabinAt2, 0, 0, 4, 0, {{3, 5}}, {}},
                      {5, 3, -1, 48, 4, kCabinDown3, 0, 0, 6, 0, {}, {}},
                      {6, 4, -1, 2, 1, kCabinAt3, 0, 0, 6, 0, {}, {}}}});
  }
  plans.push_back(Pod(163, 1.0, t));
  plans.push_back(Pod(181, 1.6, t));
  // The lava wedge: a tongue of molten rock, its slope ahead.
  plans.push_back({180, {{LoftRound(t[kTileLava], 4, {Ring(-400, 500, 10, 0, -500), Ring(0, 500, 500)})}}, {},
                   {{0, 0, -1, 16, 4, kBlockShake, 0, 0, 0, 0, {}, {}}}});
  // The three-stage seal: an amber slab in a copper frame that shakes, then
  // falls flat; flat, it is gone.
  plans.push_back({182, {{TileBlock(-512, -1024, -40, 512, 0, 40, t[kTileAmber]),
                          TileBlock(-540, -1060, -50, 540, -1024, 50, t[kTileCopper]),
                          TileBlock(-120, -700, -48, 120, -300, -40, t[kTileCrackedSandstone])}},
                   {},
                   {{0, 1, -1, 2, 1, kStill, 0, 0, 0, 0, {{2, 1}}, {}},
                    {1, 2, -1, 24, 2, kSealShake, 0, 0, 2, 0, {}, {}},
                    {2, 2, -1, 16, 2, kSealFall, 0, 0, 2, 14, {{3, 3, kLast, kLast}}, {}},  // held on its last two frames
                    {3, 3, -1, 1, 1, kSealDown, 0, 0, 3, 0, {}, {}}}});
  for (const ObjectModelPlan& plan : plans) {
    if (!AddObjectModel(level, plan, MachinePoseAt, error)) return false;
  }
  return true;
}

}  // namespace skel::content
