// The ring models of the pick-ups that have no model of their own elsewhere:
// the shotgun (its barrel breaks open as it comes to the front), the magnums
// and uzis (each pair turns apart), the three kinds of ammunition, the
// grenade (its pin lifts out), the lead bar, the two quest objects (a scroll
// case and a carved tablet) and the artefact, an amber disc on a copper
// clasp like the one on its pedestal. Each has one animation over the key
// frames the ring steps through, one frame to the key.
#include "content/object_kit.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum RingPose : int16_t { kRingStill, kBarrelBreak, kPairApart, kPinOut, kDiscUpright };

constexpr int16_t kUpright = 16384;  // turns a part lofted along y to face z

Pose RingPoseAt(int16_t kind, int key, int keys) {
  const int t = keys > 1 ? key * 1024 / (keys - 1) : 0;  // 0..1024 over the animation
  Pose p;
  switch (kind) {
    case kBarrelBreak: p.angles = {{0, 0, 0}, {static_cast<int16_t>(-4000 * t / 1024), 0, 0}}; break;
    case kPairApart: {
      const auto turn = static_cast<int16_t>(2400 * t / 1024);
      p.angles = {{0, static_cast<int16_t>(-turn), 0}, {0, turn, 0}};
      break;
    }
    case kPinOut: p.angles = {{0, 0, 0}, {static_cast<int16_t>(-6000 * t / 1024), 0, 0}}; break;
    case kDiscUpright: p.angles = {{0, 0, 0}, {kUpright, 0, 0}}; break;
    default: break;
  }
  return p;
}

LoftRing Ring(int y, int rx, int rz, int cx = 0, int cz = 0) {
  return {static_cast<int16_t>(y), static_cast<int16_t>(cx), static_cast<int16_t>(cz), static_cast<int16_t>(rx),
          static_cast<int16_t>(rz)};
}

// A round part between two rings. Parts of one tile with the same corner
// count share their textures whatever their size, and the gallery, which
// holds every model, is near the level's texture limit: so the round shapes
// here are stacks of these, in the tiles and corner counts the other object
// models already use (copper 6, amber and basalt 10), or flat coloured.
LoftPart Round(const TileRef& tile, int sides, int y0, int r0, int y1, int r1, int cx = 0, int cz = 0) {
  return LoftRound(tile, sides, {Ring(y0, r0, r0, cx, cz), Ring(y1, r1, r1, cx, cz)});
}

LoftPart Flat(LoftPart part, uint8_t colour) {
  part.textured = false;
  part.colour = colour;
  return part;
}

// One animation of `frames` key frames, held on its last.
std::vector<AnimRow> RingRows(int16_t frames, RingPose pose) {
  AnimRow row;
  row.frames = frames;
  row.pose = pose;
  row.nextFrame = static_cast<int16_t>(frames - 1);
  return {row};
}

// A revolver lying on its side, its barrel along +z from x = cx and its
// grip down (+y): a gunmetal frame and barrel, a copper cylinder, a wooden grip.
LoftShape Revolver(int cx, const ObjectTiles& t) {
  return {TileBlock(cx - 22, -40, -90, cx + 22, 20, 60, t[kTileGunmetal]),
          TileBlock(cx - 14, -34, 60, cx + 14, -6, 240, t[kTileGunmetal]),
          TileBlock(cx - 30, -46, -40, cx + 30, 10, 50, t[kTileCopper]),
          TileBlock(cx - 18, 20, -110, cx + 18, 150, -50, t[kTilePlanks]),
          TileBlock(cx - 6, 20, -40, cx + 6, 70, -30, t[kTileGunmetal])};
}

// A compact machine pistol: a boxy gunmetal body, a magazine down through
// its grip, a short barrel and a folded wire stock.
LoftShape MachinePistol(int cx, const ObjectTiles& t) {
  return {TileBlock(cx - 26, -50, -130, cx + 26, 20, 130, t[kTileGunmetal]),
          TileBlock(cx - 10, -30, 130, cx + 10, -10, 200, t[kTileGunmetal]),
          TileBlock(cx - 18, 20, -10, cx + 18, 200, 40, t[kTileGunmetal]),
          TileBlock(cx - 20, 20, -90, cx + 20, 110, -40, t[kTileBasalt]),
          TileBlock(cx - 6, -44, -250, cx + 6, -30, -130, t[kTileCopper])};
}

}  // namespace

bool AddRingPickupModels(LevelDesc& level, const ObjectTiles& t, std::string& error) {
  const uint8_t shellRed = RampColour(kRampRed, 9), brass = RampColour(kRampGold, 11), dark = RampColour(kRampMetal, 4),
                copper = RampColour(kRampTorch, 10);
  std::vector<ObjectModelPlan> plans;
  // The shotgun: stock and receiver (mesh 0); the barrel and its fore-end
  // hinge at the receiver's front (mesh 1).
  plans.push_back({100,
                   {{TileBlock(-28, -30, -430, 28, 70, -170, t[kTilePlanks]),
                     TileBlock(-34, -40, -170, 34, 30, 20, t[kTileGunmetal]),
                     TileBlock(-6, 30, -120, 6, 70, -60, t[kTileGunmetal])},
                    {TileBlock(-22, -22, 0, 22, 22, 440, t[kTileGunmetal]),
                     TileBlock(-26, 22, 30, 26, 56, 230, t[kTilePlanks])}},
                   {{0, {0, -10, 20}}},
                   RingRows(13, kBarrelBreak)});
  // The magnums and the uzis: a pair side by side, each gun its own mesh.
  plans.push_back({101, {Revolver(-90, t), Revolver(0, t)}, {{0, {90, 0, 0}}}, RingRows(12, kPairApart)});
  plans.push_back({102, {MachinePistol(-100, t), MachinePistol(0, t)}, {{0, {100, 0, 0}}}, RingRows(13, kPairApart)});
  // Shotgun shells: a plank box with a row of red shells standing in it.
  {
    LoftShape box = {TileBlock(-170, -40, -80, 170, 60, 80, t[kTilePlanks])};
    for (int k = 0; k < 5; ++k) {
      const int x = -128 + k * 64;
      box.push_back(Flat(Round(t[kTileCopper], 8, -150, 26, -60, 26, x), shellRed));
      box.push_back(Round(t[kTileCopper], 6, -60, 28, -40, 28, x));
    }
    plans.push_back({104, {box}, {}, RingRows(1, kRingStill)});
  }
  // Magnum rounds: a six-sided copper speed loader round six brass cartridges.
  {
    LoftShape loader = {Round(t[kTileCopper], 6, 0, 115, 50, 115), Flat(Round(t[kTileCopper], 8, 50, 30, 90, 24), dark)};
    for (int k = 0; k < 6; ++k) {
      static constexpr int kAt[6][2] = {{0, 70}, {61, 35}, {61, -35}, {0, -70}, {-61, -35}, {-61, 35}};
      loader.push_back(Flat(LoftRound(t[kTileCopper], 6, {Ring(-90, 18, 18, kAt[k][0], kAt[k][1]),
                                                          Ring(-60, 22, 22, kAt[k][0], kAt[k][1]),
                                                          Ring(0, 22, 22, kAt[k][0], kAt[k][1])}),
                            brass));
    }
    plans.push_back({105, {loader}, {}, RingRows(1, kRingStill)});
  }
  // Uzi magazines: two long gunmetal clips bound with a copper band.
  plans.push_back({106,
                   {{TileBlock(-60, -220, -40, -4, 220, 40, t[kTileGunmetal]),
                     TileBlock(4, -200, -40, 60, 240, 40, t[kTileGunmetal]),
                     TileBlock(-66, -30, -46, 66, 30, 46, t[kTileCopper]),
                     Flat(Round(t[kTileCopper], 6, -236, 20, -220, 20, -32), brass)}},
                   {},
                   RingRows(1, kRingStill)});
  // The grenade: a dark iron body under a copper fuse (mesh 0), its ring
  // and pin (mesh 1) hinged on the fuse's side.
  plans.push_back({107,
                   {{Round(t[kTileBasalt], 10, -150, 70, -110, 118), Round(t[kTileBasalt], 10, -110, 122, 100, 122),
                     Round(t[kTileBasalt], 10, 100, 118, 160, 50), Round(t[kTileCopper], 6, -230, 44, -150, 54),
                     TileBlock(40, -230, -18, 90, -40, 18, t[kTileCopper])},
                    {Flat(Round(t[kTileCopper], 10, -120, 56, -100, 56), brass), Flat(LoftBlock(-6, -100, -6, 6, 0, 6, 0), dark)}},
                   {{0, {-50, -190, 0}}},
                   RingRows(15, kPinOut)});
  // The lead bar: a cast ingot, narrower on top, its maker's mark in copper.
  {
    LoftPart ingot = LoftRound(t[kTileLead], 4, {Ring(-70, 130, 60), Ring(0, 170, 90)});
    ingot.square = true;
    plans.push_back({127, {{ingot, TileBlock(-40, -74, -24, 40, -70, 24, t[kTileCopper])}}, {}, RingRows(1, kRingStill)});
  }
  // The quest objects: an amber scroll case with copper caps, and a basalt
  // tablet with amber glyphs set in its face.
  plans.push_back({148,
                   {{Round(t[kTileAmber], 10, -180, 50, 180, 50), Round(t[kTileCopper], 6, -220, 60, -160, 60),
                     Round(t[kTileCopper], 6, 160, 60, 220, 60)}},
                   {},
                   RingRows(1, kRingStill)});
  {
    LoftShape tablet = {TileBlock(-150, -200, -30, 150, 200, 30, t[kTileBasalt])};
    for (int row = 0; row < 3; ++row) {
      for (int k = 0; k < 3; ++k) {
        const int x = -90 + k * 90, y = -120 + row * 120;
        tablet.push_back(TileBlock(x - 24 + row * 4, y - 30, -36, x + 24 - k * 6, y + 30, -30, t[kTileAmber]));
      }
    }
    plans.push_back({149, {tablet}, {}, RingRows(1, kRingStill)});
  }
  // The artefact: an amber disc in a copper rim (mesh 1, stood upright by
  // its pose), held by a clasp on top (mesh 0).
  plans.push_back({150,
                   {{TileBlock(-40, -210, -50, 40, -150, 50, t[kTileCopper])},
                    {Round(t[kTileAmber], 10, -40, 150, 40, 150), Flat(Round(t[kTileCopper], 10, -24, 172, 24, 172), copper)}},
                   {{0, {0, 0, 0}}},
                   RingRows(1, kDiscUpright)});
  for (const ObjectModelPlan& plan : plans) {
    if (!AddObjectModel(level, plan, RingPoseAt, error)) return false;
  }
  return true;
}

}  // namespace skel::content
