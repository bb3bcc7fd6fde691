// Traps: the basalt boulder, the swinging copper blade, the spike bed, the
// dart and its carved-face emitter, the slamming jaws, the falling sword,
// falling ceilings, the crumbling tile and the stone hammer with its head
// (two models whose animations run side by side).
#include <cmath>

#include "content/assets.h"
#include "content/object_kit.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kQuarter = 16384;
constexpr int kBoulderRadius = 480;
constexpr int kHammerPivot = -256;  // above the floor
constexpr int kHammerReach = 3072;  // from the pivot to the middle of the head, where it strikes
constexpr int kStrikeFrames = 30;   // the head is down after these
constexpr int kBladePivot = -1536;

enum TrapPose : int16_t {
  kStill, kRoll, kBladeSwing, kShake, kTileFall, kDartFlight, kJawsOpen, kJawsSlam, kHammerRaised, kHammerWindUp,
  kHammerStrike, kHammerDown,
};

int16_t Angle(double a) { return static_cast<int16_t>(static_cast<uint16_t>(std::lround(a) & 0xffff)); }

constexpr double kJawsOpenAngle = 10000;
constexpr double kHammerBack = 2500;

Pose TrapPoseAt(int16_t kind, int key, int keys) {
  const double t = keys > 1 ? double(key) / (keys - 1) : 0;
  Pose p;
  p.angles.assign(2, {0, 0, 0});
  switch (kind) {
    case kRoll:
      p.offset[1] = -kBoulderRadius;
      p.angles[0][0] = Angle(65536 * t);
      break;
    case kBladeSwing:  // the item stands on the floor, the pivot high above it
      p.offset[1] = kBladePivot;
      p.angles[0][2] = Angle(9000 * std::sin(2 * kPi * t));
      break;
    case kShake: p.offset[0] = static_cast<int16_t>(key % 2 == 0 ? -8 : 8); break;
    case kTileFall: p.angles[0][0] = Angle(1200 * t), p.angles[0][2] = Angle(-800 * t); break;
    case kDartFlight: p.angles[0][0] = Angle(-kQuarter); break;  // the shaft lies along the flight
    case kJawsOpen: p.angles[1][0] = Angle(kJawsOpenAngle); break;
    case kJawsSlam: {
      // Shut in the first quarter, then slowly open again.
      const double open = t < 0.25 ? 1 - t / 0.25 : (t - 0.25) / 0.75;
      p.angles[1][0] = Angle(kJawsOpenAngle * open);
      break;
    }
    case kHammerRaised: p.offset[1] = kHammerPivot; break;
    case kHammerWindUp:
      p.offset[1] = kHammerPivot;
      p.angles[0][0] = Angle(kHammerBack * std::sin(kPi * t / 2));
      break;
    case kHammerStrike: {
      // Falls faster and faster until it is down, then lies there.
      p.offset[1] = kHammerPivot;
      const double fall = std::fmin(1, t * (keys - 1) * 2 / kStrikeFrames);  // keys are two frames apart
      p.angles[0][0] = Angle(kHammerBack - (kHammerBack + kQuarter) * fall * fall);
      break;
    }
    case kHammerDown:
      p.offset[1] = kHammerPivot;
      p.angles[0][0] = Angle(-kQuarter);
      break;
    default: break;
  }
  return p;
}

// A ball of rings round its middle.
LoftPart Ball(int radius, const TileRef& tile) {
  LoftPart p;
  p.tile = tile;
  p.sides = 12;
  constexpr int kRings = 7;
  for (int r = 0; r < kRings; ++r) {
    const double a = kPi * (r + 0.5) / kRings;
    const auto y = static_cast<int16_t>(-radius * std::cos(a));
    const auto w = static_cast<int16_t>(radius * std::sin(a));
    p.rings.push_back({y, 0, 0, w, w});
  }
  return p;
}

// A cone from a base on y = base to its point.
LoftPart Spike(int x, int z, int base, int height, int radius, const TileRef& tile) {
  LoftPart p;
  p.tile = tile;
  p.sides = 4;
  const auto cx = static_cast<int16_t>(x), cz = static_cast<int16_t>(z);
  p.rings = {{static_cast<int16_t>(base - height), cx, cz, 0, 0},
             {static_cast<int16_t>(base), cx, cz, static_cast<int16_t>(radius), static_cast<int16_t>(radius)}};
  return p;
}

// Rest, then a looping or one-way action, for traps of states 0 and 1.
std::vector<AnimRow> RestAndLoop(int16_t frames, int16_t rate, int16_t pose) {
  return {{0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {{1, 1}}, {}},
          {1, 1, -1, frames, rate, pose, 0, 0, 1, 0, {{0, 0, kLast, kLast}}, {}}};
}

}  // namespace

bool AddTrapModels(LevelDesc& level, const ObjectTiles& t, std::string& error) {
  std::vector<ObjectModelPlan> plans;
  const uint8_t dark = RampColour(kRampGrey, 1);
  // The boulder rolls a turn in 32 frames, at the speed a ball of its size turns.
  const auto rollSpeed = static_cast<int16_t>(std::lround(2 * kPi * kBoulderRadius / 32));
  plans.push_back({38, {{Ball(kBoulderRadius, t[kTileBasalt])}}, {},
                   {{0, 0, -1, 2, 1, kRoll, 0, 0, 0, 0, {{1, 1}}, {}},
                    {1, 1, -1, 32, 2, kRoll, rollSpeed, rollSpeed, 1, 0, {}, {SoundCommand(0, kBoulderSound)}}}});
  // The blade hangs from a pivot high in the room and sweeps through the
  // corridor at knee to chest height. The arm is two meshes and the blade a
  // third, so the spheres that hurt her follow the arm and the blade rather
  // than one ball round the whole swing that no timing could slip past.
  plans.push_back({36,
                   {{TileBlock(-24, 0, -24, 24, 640, 24, t[kTileCopper])},
                    {TileBlock(-24, 640, -24, 24, 1180, 24, t[kTileCopper])},
                    {LoftBlock(-300, 1180, -10, 300, 1250, 10, RampColour(kRampTorch, 12)),
                     LoftBlock(-220, 1250, -6, 220, 1300, 6, RampColour(kRampGrey, 13))}},
                   {{0, {0, 0, 0}}, {0, {0, 0, 0}}},
                   {{0, 0, -1, 2, 1, kBladeSwing, 0, 0, 0, 0, {{2, 1}}, {}},
                    {1, 2, -1, 48, 2, kBladeSwing, 0, 0, 1, 0, {{0, 0, kLast, kLast}},
                     {SoundCommand(10, kBladeSound), SoundCommand(34, kBladeSound)}}}});
  LoftShape spikes = {TileBlock(-512, -24, -512, 512, 0, 512, t[kTileSpikeBed])};
  for (int i = 0; i < 16; ++i) spikes.push_back(Spike(-384 + 256 * (i % 4), -384 + 256 * (i / 4), -24, 260, 48, t[kTileCopper]));
  plans.push_back({37, {spikes}, {}, StillRows()});
  // The dart: a copper shaft with fletching, flying at 256 a frame.
  LoftPart shaft;
  shaft.textured = false;
  shaft.colour = RampColour(kRampTorch, 11);
  shaft.sides = 4;
  shaft.rings = {{-140, 0, 0, 0, 0}, {-110, 0, 0, 8, 8}, {80, 0, 0, 6, 6}, {100, 0, 0, 16, 16}, {130, 0, 0, 0, 0}};
  plans.push_back({39, {{shaft}}, {}, {{0, 0, -1, 1, 1, kDartFlight, 256, 256, 0, 0, {}, {}}}});
  // The emitter: a carved face on the wall behind it, its mouth where the
  // darts leave, a half cell above the floor.
  plans.push_back({40, {{TileBlock(-240, -800, -512, 240, -240, -488, t[kTileSandstone]),
                         TileBlock(-150, -660, -488, -60, -600, -476, t[kTileAmber]),
                         TileBlock(60, -660, -488, 150, -600, -476, t[kTileAmber]),
                         LoftBlock(-70, -540, -488, 70, -480, -482, dark)}},
                   {}, RestAndLoop(24, 4, kStill)});
  // Slamming jaws: a copper jaw on the floor and one hinged behind it.
  LoftShape lower = {TileBlock(-400, -100, -300, 400, 0, 300, t[kTileCopper])};
  LoftShape upper = {TileBlock(-400, -100, 0, 400, 0, 600, t[kTileCopper])};
  for (int x = -320; x <= 320; x += 160) {
    lower.push_back(Spike(x, 200, -100, 90, 30, t[kTileSpikeBed]));
    upper.push_back(LoftBlock(x - 24, 0, 480, x + 24, 80, 540, RampColour(kRampGrey, 13)));
  }
  plans.push_back({42, {lower, upper}, {{0, {0, -100, -300}}},
                   {{0, 0, -1, 2, 1, kJawsOpen, 0, 0, 0, 0, {{1, 1}}, {}},
                    {1, 1, -1, 24, 2, kJawsSlam, 0, 0, 1, 0, {{0, 0, kLast, kLast}}, {SoundCommand(5, kStrikeSound)}}}});
  // The falling sword, point down, the point at its origin.
  plans.push_back({43, {{LoftBlock(-30, -800, -6, 30, -40, 6, RampColour(kRampGrey, 12)),
                         Spike(0, 0, -40, 40, 30, t[kTileCopper]),
                         LoftBlock(-120, -840, -20, 120, -800, 20, RampColour(kRampTorch, 10)),
                         TileBlock(-18, -1040, -18, 18, -840, 18, t[kTileAmber])}},
                   {}, StillRows()});
  // Falling ceilings: a cracked slab that drops until it lands, then settles.
  const std::vector<AnimRow> ceilingRows = {
      {0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {{1, 1}}, {}},
      {1, 1, -1, 2, 1, kStill, 0, 0, 1, 0, {{2, 2}}, {}},
      {2, 2, -1, 8, 4, kShake, 0, 0, 2, 7, {}, {DeactivateCommand(), SoundCommand(0, kHeavyLandSound)}},
  };
  for (int type : {53, 54}) {
    plans.push_back({type, {{TileBlock(-512, -256, -512, 512, 0, 512, t[kTileCrackedSandstone])}}, {}, ceilingRows});
  }
  // The crumbling tile: its top 512 above its origin; it shakes, falls and lands.
  plans.push_back({35, {{TileBlock(-512, -512, -512, 512, -448, 512, t[kTileCrackedSandstone])}}, {},
                   {{0, 0, -1, 2, 1, kStill, 0, 0, 0, 0, {{1, 1}}, {}},
                    {1, 1, -1, 24, 2, kShake, 0, 0, 1, 0, {{2, 2, kLast, kLast}}, {SoundCommand(0, kCrumbleSound)}},
                    {2, 2, -1, 16, 4, kTileFall, 0, 0, 2, 14, {{3, 3}}, {}},  // held tilted (two frames) while it falls
                    {3, 3, -1, 8, 4, kShake, 0, 0, 3, 7, {}, {DeactivateCommand(), SoundCommand(0, kHeavyLandSound)}}}});
  // The hammer: a shaft standing on its pivot, swung forward until the head
  // lands a reach ahead; the head (its own type) turns with it.
  const std::vector<AnimRow> hammerRows = {
      {0, 0, -1, 2, 1, kHammerRaised, 0, 0, 0, 0, {{1, 1}}, {}},
      {1, 1, -1, 16, 4, kHammerWindUp, 0, 0, 1, 0, {{2, 2, kLast, kLast}, {0, 0, kLast, kLast}}, {}},
      {2, 2, -1, 41, 2, kHammerStrike, 0, 0, 3, 0, {}, {SoundCommand(30, kHeavyLandSound)}},
      {3, 3, -1, 1, 1, kHammerDown, 0, 0, 3, 0, {}, {}},
  };
  LoftPart handle;
  handle.tile = t[kTilePlanks];
  handle.rings = {{static_cast<int16_t>(256 - kHammerReach), 0, 0, 36, 36}, {60, 0, 0, 44, 44}};
  plans.push_back({44, {{handle, TileBlock(-120, -60, -80, 120, 60, 80, t[kTileCopper])}}, {}, hammerRows});
  plans.push_back({45, {{TileBlock(-320, -kHammerReach - 256, -256, 320, -kHammerReach + 256, 256, t[kTileBasalt]),
                         TileBlock(-340, -kHammerReach + 200, -276, 340, -kHammerReach + 240, 276, t[kTileCopper])}},
                   {}, hammerRows});
  for (const ObjectModelPlan& plan : plans) {
    if (!AddObjectModel(level, plan, TrapPoseAt, error)) return false;
  }
  return true;
}

}  // namespace skel::content
