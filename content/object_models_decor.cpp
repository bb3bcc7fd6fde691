// The ring models of the keys (133-136) and puzzle pieces (114-117), amber
// and copper idols each its own colour, and the decoration's static types:
// a wall torch (set 120 from its wall) whose flame flickers through four animated frames, a column
// with base and capital, a basalt guardian statue, a leafy plant, a heap
// of rubble and the pedestal an artefact rests on, 640 high.
#include <algorithm>
#include <iterator>

#include "content/object_kit.h"
#include "content/object_models.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

Pose StillPose(int16_t, int, int) { return Pose{}; }

LoftRing Ring(int y, int rx, int rz, int cz = 0) {
  return {static_cast<int16_t>(y), 0, static_cast<int16_t>(cz), static_cast<int16_t>(rx), static_cast<int16_t>(rz)};
}

// A key: a round bow, a shaft and a bit, lying in the ring's plane.
LoftShape Key(const TileRef& metal, const TileRef& bow, int bit) {
  return {LoftRound(bow, 10, {Ring(-260, 30, 10), Ring(-200, 70, 18), Ring(-140, 30, 10)}),
          TileBlock(-14, -140, -12, 14, 200, 12, metal), TileBlock(14, 120, -12, 14 + bit, 170, 12, metal),
          TileBlock(14, 60, -12, 14 + bit / 2, 100, 12, metal)};
}

// An idol: a little seated figure on a plinth.
LoftShape Idol(const TileRef& body, const TileRef& plinth, int build) {
  return {TileBlock(-110, 120, -110, 110, 200, 110, plinth),
          LoftRound(body, 8, {Ring(120, 80 + build, 70), Ring(40, 95 + build, 80), Ring(-40, 60 + build / 2, 55),
                          Ring(-70, 30, 30)}),
          LoftRound(body, 8, {Ring(-180, 20, 20), Ring(-160, 48, 50), Ring(-110, 50, 52), Ring(-72, 26, 28)})};
}

struct DecorPlan {
  int number;
  LoftShape shape;
  uint16_t flags;  // bit 0 no collision, bit 1 drawn
};

}  // namespace

bool AddPickupAndDecorModels(LevelDesc& level, const ObjectTiles& t, std::string& error) {
  const TileRef* metals[4] = {&t[kTileCopper], &t[kTileAmber], &t[kTileVerdigris], &t[kTileBasalt]};
  for (int n = 0; n < 4; ++n) {
    const ObjectModelPlan key{133 + n, {Key(*metals[n], *metals[(n + 1) % 4], 50 + 15 * n)}, {}, StillRows()};
    const ObjectModelPlan idol{114 + n, {Idol(*metals[n], t[kTileSandstone], 10 * n)}, {}, StillRows()};
    if (!AddObjectModel(level, key, StillPose, error) || !AddObjectModel(level, idol, StillPose, error)) return false;
  }
  const uint8_t soot = RampColour(kRampGrey, 2);
  LoftPart flame = TileBlock(-40, -1000, -40, 40, -860, 40, t[kTileFlame0]);
  flame.rings[0].rx = flame.rings[0].rz = 26;  // narrower at its tip
  const DecorPlan plans[] = {
      {kStaticWallTorch,
       {TileBlock(-30, -860, -30, 30, -700, 30, t[kTilePlanks]), TileBlock(-46, -880, -46, 46, -840, 46, t[kTileCopper]),
        LoftBlock(-16, -720, -30, 16, -690, 0, soot), flame,
        TileBlock(-12, -780, -120, 12, -750, 0, t[kTileCopper])},  // the arm to the wall behind it
       3},
      {kStaticColumn,
       {TileBlock(-300, -160, -300, 300, 0, 300, t[kTileSandstone]),
        LoftRound(t[kTileSandstone], 12, {Ring(-4992, 190, 190), Ring(-4700, 170, 170), Ring(-400, 200, 200), Ring(-160, 220, 220)}),
        TileBlock(-300, -5120, -300, 300, -4992, 300, t[kTileSandstone])},
       2},
      {kStaticStatue,
       {TileBlock(-300, -400, -300, 300, 0, 300, t[kTileSandstone]),
        LoftRound(t[kTileBasalt], 8, {Ring(-1500, 120, 100), Ring(-1350, 220, 140), Ring(-900, 170, 120), Ring(-400, 240, 200)}),
        LoftRound(t[kTileBasalt], 8, {Ring(-1800, 40, 50), Ring(-1740, 100, 110), Ring(-1600, 100, 110), Ring(-1500, 60, 60)}),
        TileBlock(-60, -1700, 90, -20, -1660, 112, t[kTileAmber]), TileBlock(20, -1700, 90, 60, -1660, 112, t[kTileAmber])},
       2},
      {kStaticPlant,
       {LoftRound(t[kTileBasalt], 8, {Ring(-260, 150, 150), Ring(-60, 120, 120), Ring(0, 100, 100)}),
        TileBlock(-260, -700, -8, 260, -260, 8, t[kTileLeaves]), TileBlock(-8, -700, -260, 8, -260, 260, t[kTileLeaves])},
       2},
      {kStaticRubble,
       {TileBlock(-400, -160, -300, 0, 0, 100, t[kTileCrackedSandstone]),
        TileBlock(-60, -110, -60, 300, 0, 340, t[kTileSandstone]),
        TileBlock(-200, -260, -120, 60, -160, 60, t[kTileCrackedSandstone]),
        TileBlock(150, -70, -380, 330, 0, -200, t[kTileBasalt])},
       2},
      {kStaticPedestal,
       {TileBlock(-200, -100, -200, 200, 0, 200, t[kTileBasalt]),
        TileBlock(-100, -560, -100, 100, -100, 100, t[kTileSandstone]),
        TileBlock(-150, -640, -150, 150, -560, 150, t[kTileSandstone])},
       2},
  };
  static_assert(std::size(plans) == kStaticDecorEnd - kStaticWallTorch);
  for (const DecorPlan& plan : plans) {
    StaticTypeDesc s;
    s.number = plan.number;
    const size_t firstFlameTexture = level.objectTextures.size();
    s.mesh = AddLoftMesh(level, plan.shape);
    const MeshShape bounds = LoftBounds(plan.shape);
    int16_t box[6] = {32767, -32768, 32767, -32768, 32767, -32768};
    for (const BoxPart& b : bounds) {
      for (int k = 0; k < 3; ++k) {
        box[2 * k] = std::min(box[2 * k], b.min[k]);
        box[2 * k + 1] = std::max(box[2 * k + 1], b.max[k]);
      }
    }
    std::copy(box, box + 6, s.visibility);
    std::copy(box, box + 6, s.collision);
    s.flags = plan.flags;
    level.staticTypes.push_back(s);
    if (plan.number != kStaticWallTorch) continue;
    // The flame's faces are the torch's last textures; each cycles through
    // the same corners of the four flame frames.
    if (level.animatedTextures.empty()) level.animatedTextures.push_back(0);
    const size_t lastFlameTexture = level.objectTextures.size();
    for (size_t i = firstFlameTexture; i < lastFlameTexture; ++i) {
      const ObjectTextureDesc frame0 = level.objectTextures[i];
      if (frame0.page != t[kTileFlame0].page || frame0.attribute != 1) continue;
      level.animatedTextures[0] = static_cast<uint16_t>(level.animatedTextures[0] + 1);
      level.animatedTextures.push_back(3);
      level.animatedTextures.push_back(static_cast<uint16_t>(i));
      for (int f = 1; f < 4; ++f) {
        const TileRef& tile = t[static_cast<ObjectTile>(kTileFlame0 + f)];
        ObjectTextureDesc frame = frame0;
        for (auto& uv : frame.uv) {
          uv[0] = static_cast<uint16_t>(uv[0] + (tile.x - t[kTileFlame0].x) * 256);
          uv[1] = static_cast<uint16_t>(uv[1] + (tile.y - t[kTileFlame0].y) * 256);
        }
        level.animatedTextures.push_back(AddObjectTexture(level, frame));
      }
    }
  }
  return true;
}

}  // namespace skel::content
