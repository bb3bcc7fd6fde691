// The object page (sandstone, cracked sandstone, basalt, planks, copper,
// verdigris, amber, a spike bed, four flame frames, leaves, lava, lead,
// gunmetal) and the shared model call; the models themselves are in
// object_models_doors.cpp, object_models_traps.cpp, object_models_decor.cpp,
// object_models_machines.cpp and object_models_ring.cpp.
#include "content/object_models.h"

#include <cstdlib>

#include "content/object_kit.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

int Grain(int x, int y, int seed, int spread) { return static_cast<int>(Hash3(x, y, seed) % spread); }

uint8_t PaintObjectTexel(ObjectTile tile, int x, int y) {
  switch (tile) {
    case kTileSandstone:
    case kTileCrackedSandstone: {
      // Dressed blocks, two courses to a tile; the cracked kind is split by a
      // jagged dark line and chipped at its joints.
      if (y % 32 == 0 || (x + (y / 32) * 24) % 48 == 0) return RampColour(kRampSand, 4);
      if (tile == kTileCrackedSandstone) {
        const int crack = 20 + static_cast<int>(Hash3(y / 4, 0, 31) % 9) + (y / 6) % 3;
        if (std::abs(x - crack) <= (y % 13 == 0 ? 1 : 0)) return RampColour(kRampStone, 2);
        if (Grain(x, y, 32, 23) == 0) return RampColour(kRampSand, 5);
      }
      return RampColour(kRampSand, 9 + Grain(x / 2, y / 2, 33, 3) - (y % 32 == 31 ? 2 : 0));
    }
    case kTileBasalt:
      return RampColour(kRampStone, 3 + Grain(x / 3, y / 3, 34, 3) + (Grain(x, y, 35, 17) == 0 ? 2 : 0));
    case kTilePlanks: {
      if (x % 16 == 0) return RampColour(kRampWood, 2);
      if ((y == 8 || y == 56) && x % 16 == 8) return RampColour(kRampMetal, 5);  // nails
      return RampColour(kRampWood, 6 + ((x % 16 + Grain(x / 16, y / 5, 36, 4)) % 5 == 0 ? 1 : 0) + Grain(x, y, 37, 2));
    }
    case kTileCopper: {
      const bool rivet = (x % 32 == 4 || x % 32 == 27) && (y % 32 == 4 || y % 32 == 27);
      if (rivet) return RampColour(kRampTorch, 13);
      if (x % 32 == 0 || y % 32 == 0) return RampColour(kRampTorch, 5);
      const bool green = Grain(x / 4, y / 4, 38, 7) == 0;  // a little verdigris
      return green ? RampColour(kRampCloth, 7) : RampColour(kRampTorch, 8 + Grain(x, y, 39, 2));
    }
    case kTileVerdigris:
      return RampColour(kRampCloth, 6 + Grain(x / 2, y / 2, 40, 3) + (x % 32 == 0 || y % 32 == 0 ? -2 : 0));
    case kTileAmber: {
      // A glowing slab: lighter towards its middle, with darker inclusions.
      const int d = std::abs(x - 32) + std::abs(y - 32);
      if (Grain(x / 3, y / 3, 41, 19) == 0) return RampColour(kRampGold, 6);
      return RampColour(kRampGold, 14 - d / 10);
    }
    case kTileSpikeBed: {
      const int cx = x % 16 - 8, cy = y % 16 - 8;
      const int d = std::abs(cx) + std::abs(cy);
      if (d < 6) return RampColour(kRampTorch, 13 - d);  // spike points seen from above
      return RampColour(kRampStone, 3 + Grain(x, y, 42, 2));
    }
    case kTileFlame0:
    case kTileFlame1:
    case kTileFlame2:
    case kTileFlame3: {
      // Four narrow flames side by side (one for each face of a flame
      // block), flickering from frame to frame; the end rows stay clear.
      if (y == 0 || y == 63) return 0;
      const int frame = tile - kTileFlame0;
      const int cx = x % 16 - 8, lick = static_cast<int>(Hash3(x / 16, y / 8, 43 + frame) % 3) - 1;
      const int half = (y - 4) * (64 - y) / 180 + lick;  // widest low down, a point on top
      const int d = std::abs(cx + (y < 32 ? lick : 0));
      if (d > half) return 0;
      return d * 3 < half ? RampColour(kRampGold, 15 - y / 24) : RampColour(kRampTorch, 13 - d + y / 16);
    }
    case kTileLeaves: {
      // Broad leaves with a pale midrib on a see-through ground.
      const int cx = x % 16 - 8;  // a leaf for each face of a leaf block
      const int width = (y % 32) * (32 - y % 32) / 36;
      if (std::abs(cx) > width) return 0;
      return cx == 0 ? RampColour(kRampGrass, 12) : RampColour(kRampGrass, 5 + Grain(x, y, 44, 3) + (cx < 0 ? 1 : 0));
    }
    case kTileLava: return MaterialTexel(Material::kLava0, x, y);
    case kTileLead: {
      // Dull cast metal, mottled, with the odd bright scratch.
      if (Grain(x, y / 8, 45, 61) == 0) return RampColour(kRampGrey, 12);
      return RampColour(kRampGrey, 6 + Grain(x / 4, y / 4, 46, 3));
    }
    case kTileGunmetal: {
      // Blued steel: dark, a sheen along one band, fine lengthwise lines.
      const int sheen = std::abs(y % 32 - 10) < 3 ? 3 : 0;
      return RampColour(kRampMetal, 3 + sheen + (x % 8 == 0 ? -1 : 0) + Grain(x, y, 47, 2));
    }
    case kObjectTileCount: break;
  }
  return 0;
}

}  // namespace

ObjectTiles AddObjectPage(LevelDesc& level) {
  ObjectTiles tiles;
  level.texturePages.emplace_back();
  TexturePage& page = level.texturePages.back();
  page.fill(0);
  const auto pageIndex = static_cast<uint16_t>(level.texturePages.size() - 1);
  for (int i = 0; i < kObjectTileCount; ++i) {
    TileRef& t = tiles.tiles[i];
    t.page = pageIndex;
    t.x = static_cast<uint8_t>((i % 4) * kTileSize);
    t.y = static_cast<uint8_t>((i / 4) * kTileSize);
    t.attribute = i >= kTileFlame0 && i <= kTileLeaves ? 1 : 0;  // flames and leaves are see-through
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) page[(t.y + y) * 256 + t.x + x] = PaintObjectTexel(static_cast<ObjectTile>(i), x, y);
    }
  }
  return tiles;
}

LoftPart TileBlock(int x0, int y0, int z0, int x1, int y1, int z1, const TileRef& tile) {
  LoftPart p = LoftBlock(x0, y0, z0, x1, y1, z1, 0);
  p.textured = true;
  p.tile = tile;
  return p;
}

std::vector<AnimRow> StillRows() {
  AnimRow still;
  return {still};
}

bool AddObjectModel(LevelDesc& level, const ObjectModelPlan& plan, PoseMaker poses, std::string& error) {
  ModelPlan m;
  m.type = plan.type;
  m.bones = plan.bones;
  for (const LoftShape& shape : plan.meshes) {
    m.meshes.push_back(LoftBounds(shape));
    m.sharedMeshes.push_back(AddLoftMesh(level, shape));
  }
  if (!AddAnimTable(plan.rows, poses, m, error)) {
    error = "object type " + std::to_string(plan.type) + ": " + error;
    return false;
  }
  if (AddModel(level, m) < 0) {
    error = "object type " + std::to_string(plan.type) + " does not fit the model builder";
    return false;
  }
  return true;
}

bool AddObjectModels(LevelDesc& level, std::string& error) {
  const ObjectTiles tiles = AddObjectPage(level);
  return AddDoorAndSwitchModels(level, tiles, error) && AddTrapModels(level, tiles, error) &&
         AddPickupAndDecorModels(level, tiles, error) && AddMachineModels(level, tiles, error) &&
         AddRingPickupModels(level, tiles, error);
}

}  // namespace skel::content
