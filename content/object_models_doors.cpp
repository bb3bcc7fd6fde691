// Doors of four kinds (a hinged sandstone slab, a copper portcullis that
// rises, double plank doors, a basalt slab that slides into the wall),
// trapdoors, the drawbridge, flat and tilted bridges, the wall and
// underwater levers, keyholes and puzzle holes (empty and filled) and the
// push blocks. A door item stands in the cell behind the doorway, so its
// leaf lies on the cell edge 512 in front of it; levers, keyholes and
// holes stand a half cell from the wall they are set in.
#include <cmath>

#include "content/assets.h"
#include "content/object_kit.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kQuarter = 16384;
constexpr int kWall = 512;  // a wall-mounted plate's distance from its item

// How a two-state object moves between its rest poses.
enum Motion : int16_t { kStill, kTilt1, kTilt2, kSwing, kLift, kDoubleSwing, kSlide, kTrapdoorDrop, kBridgeLower, kLever, kMotionCount };
// Phases of the four animations of a two-state object.
enum Phase : int16_t { kShut, kOpening, kOpen, kClosing };

int16_t PoseKind(Motion m, Phase p) { return static_cast<int16_t>(m * 4 + p); }

int16_t Angle(double a) { return static_cast<int16_t>(static_cast<uint16_t>(std::lround(a) & 0xffff)); }

// Key frames ease in and out, as heavy things start and stop.
Pose TwoStatePose(int16_t kind, int key, int keys) {
  const auto motion = static_cast<Motion>(kind / 4);
  const auto phase = static_cast<Phase>(kind % 4);
  const double t = keys > 1 ? double(key) / (keys - 1) : 0;
  const double eased = (1 - std::cos(kPi * t)) / 2;
  const double open = phase == kShut ? 0 : phase == kOpen ? 1 : phase == kOpening ? eased : 1 - eased;
  Pose p;
  p.angles.assign(2, {0, 0, 0});
  switch (motion) {
    case kStill: break;
    case kTilt1:
    case kTilt2: {
      // The bridge's floor is level with its item at the +x edge and a rise
      // lower at the -x edge: the slab turns about z, its middle half a rise down.
      const double rise = motion == kTilt1 ? 256 : 512;
      p.offset[1] = static_cast<int16_t>(rise / 2);
      p.angles[0][2] = Angle(-std::atan2(rise, 1024) * 32768 / kPi);
      break;
    }
    case kSwing:  // hinged at the left post, swinging away from the near side
      p.offset[0] = -512, p.offset[2] = -512;
      p.angles[0][1] = Angle(-kQuarter * open);
      break;
    case kLift: p.offset[1] = static_cast<int16_t>(-960 * open); break;
    case kDoubleSwing:  // the lintel, then each leaf on its own post
      p.angles.assign(3, {0, 0, 0});
      p.angles[1][1] = Angle(-kQuarter * open);
      p.angles[2][1] = Angle(kQuarter * open);
      break;
    case kSlide: p.offset[0] = static_cast<int16_t>(1000 * open); break;
    case kTrapdoorDrop:  // hinged at the near edge, dropping open
      p.offset[2] = -512;
      p.angles[0][0] = Angle(-kQuarter * open);
      break;
    case kBridgeLower:  // standing up at the near edge until lowered across the two cells beyond
      p.offset[2] = -512;
      p.angles[0][0] = Angle(-kQuarter * (1 - open));
      break;
    case kLever: p.angles[1][0] = Angle(-5000 + 10000 * open); break;
    case kMotionCount: break;
  }
  return p;
}

// Shut rest (state 0), opening, open rest and closing. The door code opens
// its cells as soon as the opening starts and walls them off only when the
// closing has ended, so both moving animations carry state 1. A lever's
// toggles carry the state they reach and end by deactivating the lever,
// which is what the switch trigger waits for. Doors grind as they move and
// knock as they shut; a lever clunks halfway through its throw.
std::vector<AnimRow> TwoStateRows(Motion m, int16_t frames, bool lever) {
  std::vector<AnimRow> rows(4);
  rows[0] = {0, 0, -1, 2, 1, PoseKind(m, kShut), 0, 0, 0, 0, {{1, 1}}, {}};
  rows[1] = {1, 1, -1, frames, 4, PoseKind(m, kOpening), 0, 0, 2, 0, {}, {}};
  rows[2] = {2, 1, -1, 2, 1, PoseKind(m, kOpen), 0, 0, 2, 0, {{0, 3}}, {}};
  rows[3] = {3, static_cast<int16_t>(lever ? 0 : 1), -1, frames, 4, PoseKind(m, kClosing), 0, 0, 0, 0, {}, {}};
  if (lever) {
    rows[1].commands = {DeactivateCommand(), SoundCommand(static_cast<int16_t>(frames / 2), kLeverSound)};
    rows[3].commands = rows[1].commands;
  } else {
    rows[1].commands = {SoundCommand(0, kDoorMoveSound)};
    rows[3].commands = {SoundCommand(0, kDoorMoveSound), SoundCommand(static_cast<int16_t>(frames - 1), kDoorRestSound)};
  }
  return rows;
}

LoftShape Bars(const TileRef& copper) {
  LoftShape bars;
  for (int x = -448; x <= 448; x += 128) bars.push_back(TileBlock(x - 14, -1024, -526, x + 14, 0, -498, copper));
  for (int y : {-900, -500, -120}) bars.push_back(TileBlock(-500, y - 16, -530, 500, y + 16, -494, copper));
  return bars;
}

// A plate on the wall with what is set in it in front.
LoftShape Plate(const TileRef& stone, int16_t halfWidth, int top, int bottom) {
  return {TileBlock(-halfWidth, top, kWall - 24, halfWidth, bottom, kWall, stone)};
}

}  // namespace

bool AddDoorAndSwitchModels(LevelDesc& level, const ObjectTiles& t, std::string& error) {
  std::vector<ObjectModelPlan> plans;
  // Doors, two types of each kind.
  const LoftShape hinged = {TileBlock(0, -1024, -24, 1024, 0, 24, t[kTileSandstone]),
                            TileBlock(880, -560, -40, 940, -480, 40, t[kTileCopper])};  // ring handle
  const LoftShape slab = {TileBlock(-512, -1024, -532, 512, 0, -492, t[kTileBasalt]),
                          TileBlock(-420, -700, -548, 420, -640, -532, t[kTileAmber])};
  const LoftShape lintel = {TileBlock(-560, -1100, -560, 560, -1024, -464, t[kTileBasalt])};
  const LoftShape leafL = {TileBlock(0, -1024, -20, 512, 0, 20, t[kTilePlanks]),
                           TileBlock(430, -560, -44, 470, -480, 44, t[kTileCopper])};
  const LoftShape leafR = {TileBlock(-512, -1024, -20, 0, 0, 20, t[kTilePlanks]),
                           TileBlock(-470, -560, -44, -430, -480, 44, t[kTileCopper])};
  for (int type : {57, 58}) plans.push_back({type, {hinged}, {}, TwoStateRows(kSwing, 32, false)});
  for (int type : {59, 60}) plans.push_back({type, {Bars(t[kTileCopper])}, {}, TwoStateRows(kLift, 48, false)});
  for (int type : {61, 62}) {
    plans.push_back({type, {lintel, leafL, leafR}, {{kBonePush, {-512, 0, -512}}, {kBonePop, {512, 0, -512}}},
                     TwoStateRows(kDoubleSwing, 32, false)});
  }
  for (int type : {63, 64}) plans.push_back({type, {slab}, {}, TwoStateRows(kSlide, 40, false)});
  // Trapdoors of planks on copper straps, and the drawbridge.
  const LoftShape trapdoor = {TileBlock(-512, 0, 0, 512, 40, 1024, t[kTilePlanks]),
                              TileBlock(-480, -4, 100, -400, 0, 1000, t[kTileCopper]),
                              TileBlock(400, -4, 100, 480, 0, 1000, t[kTileCopper])};
  for (int type : {65, 66}) plans.push_back({type, {trapdoor}, {}, TwoStateRows(kTrapdoorDrop, 24, false)});
  plans.push_back({41, {{TileBlock(-512, 0, -2048, 512, 48, 0, t[kTilePlanks]),
                         TileBlock(-530, -60, -2048, -490, 48, -2004, t[kTileCopper]),
                         TileBlock(490, -60, -2048, 530, 48, -2004, t[kTileCopper])}},
                   {}, TwoStateRows(kBridgeLower, 48, false)});
  // Bridges: a flat one of planks on beams, and stone ones rising one and
  // two clicks across their cell.
  plans.push_back({68, {{TileBlock(-512, 0, -512, 512, 40, 512, t[kTilePlanks]),
                         TileBlock(-512, 40, -480, 512, 100, -400, t[kTileBasalt]),
                         TileBlock(-512, 40, 400, 512, 100, 480, t[kTileBasalt])}},
                   {}, StillRows()});
  for (int type : {69, 70}) {
    const int half = type == 69 ? 528 : 572;  // the slope's length across the cell
    AnimRow tilted;
    tilted.pose = PoseKind(type == 69 ? kTilt1 : kTilt2, kShut);
    plans.push_back({type, {{TileBlock(-half, 0, -512, half, 64, 512, t[kTileSandstone])}}, {}, {tilted}});
  }
  // Levers: a copper handle in a sandstone plate, a verdigris one under water.
  const LoftShape handle = {TileBlock(-16, -16, -140, 16, 16, 0, t[kTileCopper]),
                            TileBlock(-28, -28, -176, 28, 28, -140, t[kTileAmber])};
  LoftShape wetHandle = handle;
  wetHandle[0].tile = t[kTileVerdigris];
  const BonePlan lever{0, {0, -700, kWall - 24}};
  plans.push_back({55, {Plate(t[kTileSandstone], 160, -880, -520), handle}, {lever}, TwoStateRows(kLever, 24, true)});
  plans.push_back({56, {Plate(t[kTileVerdigris], 160, -880, -520), wetHandle}, {lever}, TwoStateRows(kLever, 24, true)});
  // Keyholes and puzzle holes: a copper plate with a dark slot, an amber
  // frame with a recess; filled, the recess holds the piece.
  const uint8_t dark = RampColour(kRampGrey, 1);
  for (int n = 0; n < 4; ++n) {
    const TileRef& frame = n % 2 == 0 ? t[kTileCopper] : t[kTileVerdigris];
    LoftShape keyhole = Plate(frame, 120, -820, -580);
    keyhole.push_back(LoftBlock(-14, -740, kWall - 30, 14, -650, kWall - 24, dark));
    keyhole.push_back(LoftBlock(-30, -760, kWall - 30, 30, -720, kWall - 24, dark));
    plans.push_back({137 + n, {keyhole}, {}, StillRows()});
    LoftShape hole = Plate(t[kTileAmber], 180, -880, -520);
    const int half = 50 + 10 * n;  // each hole its own size
    hole.push_back(LoftBlock(-half, -700 - half, kWall - 30, half, -700 + half, kWall - 24, dark));
    plans.push_back({118 + n, {hole}, {}, StillRows()});
    LoftShape done = Plate(t[kTileAmber], 180, -880, -520);
    done.push_back(TileBlock(-half, -700 - half, kWall - 90, half, -700 + half, kWall - 24,
                             n % 2 == 0 ? t[kTileCopper] : t[kTileBasalt]));
    plans.push_back({122 + n, {done}, {}, StillRows()});
  }
  // Push blocks: rest, pushed and pulled a cell in step with the player's
  // 32-frame push and pull, each move ending by deactivating the block.
  const std::vector<AnimRow> blockRows = {
      {0, 0, -1, 2, 1, PoseKind(kStill, kShut), 0, 0, 0, 0, {{2, 1}, {3, 2}}, {}},
      {1, 2, -1, 32, 4, PoseKind(kStill, kShut), 32, 32, 0, 0, {}, {DeactivateCommand(), SoundCommand(0, kBlockSound)}},
      {2, 3, -1, 32, 4, PoseKind(kStill, kShut), -32, -32, 0, 0, {}, {DeactivateCommand(), SoundCommand(0, kBlockSound)}},
  };
  for (int n = 0; n < 4; ++n) {
    const TileRef& face = n == 0 ? t[kTileSandstone] : n == 1 ? t[kTileCrackedSandstone] : n == 2 ? t[kTileBasalt] : t[kTileCopper];
    plans.push_back({48 + n, {{TileBlock(-512, -1024, -512, 512, 0, 512, face)}}, {}, blockRows});
  }
  for (const ObjectModelPlan& plan : plans) {
    if (!AddObjectModel(level, plan, TwoStatePose, error)) return false;
  }
  return true;
}

}  // namespace skel::content
