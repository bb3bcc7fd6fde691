// The gallery's object alcoves (see gallery_objects.h).
#include "content/gallery_objects.h"

#include "content/gallery.h"
#include "content/object_models.h"
#include "items/objects.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr uint16_t kGiantMutantCode = 4 << 9;  // the big pod holds the giant, the small one a winged mutant

constexpr GalleryObject kObjects[] = {
    {RollingBoulder, AlcoveFit::kFloorAhead},
    {SwingingBlade, AlcoveFit::kFloorUnder},
    {Spikes, AlcoveFit::kNoTrigger},
    {DartEmitter, AlcoveFit::kFloorAhead},
    {SlammingJaws, AlcoveFit::kFloorUnder},
    {FallingSword, AlcoveFit::kOverhead},
    {HammerHandle, AlcoveFit::kFloorAhead},
    {FallingCeiling1, AlcoveFit::kOverhead},
    {FallingCeiling2, AlcoveFit::kOverhead},
    {CrumblingTile, AlcoveFit::kCrumbling},
    {LightningEmitter, AlcoveFit::kFloorAhead},
    {MovingBar, AlcoveFit::kFloorAhead},
    {Cog1, AlcoveFit::kFloorAhead},
    {Cog2, AlcoveFit::kFloorAhead},
    {Cog3, AlcoveFit::kFloorAhead},
    {RollingBlock, AlcoveFit::kFloorAhead},
    {Door1, AlcoveFit::kLeverDoor},
    {Door2, AlcoveFit::kLeverDoor},
    {Door3, AlcoveFit::kLeverDoor},
    {Door4, AlcoveFit::kLeverDoor},
    {Door5, AlcoveFit::kLeverDoor},
    {Door6, AlcoveFit::kLeverDoor},
    {Door7, AlcoveFit::kLeverDoor},
    {Door8, AlcoveFit::kLeverDoor},
    {Trapdoor1, AlcoveFit::kTrapdoor},
    {Trapdoor2, AlcoveFit::kTrapdoor},
    {Drawbridge, AlcoveFit::kDrawbridge},
    {FlatBridge, AlcoveFit::kBridge},
    {TiltedBridge1, AlcoveFit::kBridge},
    {TiltedBridge2, AlcoveFit::kBridge},
    {WallSwitch, AlcoveFit::kKeyDoor, Door1},
    {UnderwaterSwitch, AlcoveFit::kPool},
    {Keyhole1, AlcoveFit::kKeyDoor, Door1},
    {Keyhole2, AlcoveFit::kKeyDoor, Door3},
    {Keyhole3, AlcoveFit::kKeyDoor, Door5},
    {Keyhole4, AlcoveFit::kKeyDoor, Door7},
    {PuzzleHole1, AlcoveFit::kKeyDoor, Door2},
    {PuzzleHole2, AlcoveFit::kKeyDoor, Door4},
    {PuzzleHole3, AlcoveFit::kKeyDoor, Door6},
    {PuzzleHole4, AlcoveFit::kKeyDoor, Door8},
    {PuzzleDone1, AlcoveFit::kWall},
    {PuzzleDone2, AlcoveFit::kWall},
    {PuzzleDone3, AlcoveFit::kWall},
    {PuzzleDone4, AlcoveFit::kWall},
    {PushableBlock1, AlcoveFit::kBlock},
    {PushableBlock2, AlcoveFit::kBlock},
    {PushableBlock3, AlcoveFit::kBlock},
    {PushableBlock4, AlcoveFit::kBlock},
    {Artefact1, AlcoveFit::kPedestal},
    {Artefact2, AlcoveFit::kPickup},
    {Artefact3, AlcoveFit::kOnceAhead},
    {Artefact4, AlcoveFit::kHolder},
    {ArtefactHolder, AlcoveFit::kNoTrigger},
    {CentaurStatue, AlcoveFit::kOnceAhead},
    {MovingCabin, AlcoveFit::kLeverCabin},
    {MutantPod, AlcoveFit::kOnceAhead},
    {BigMutantPod, AlcoveFit::kOnceAhead, -1, kGiantMutantCode},
    {LavaWedge, AlcoveFit::kOnceAhead},
    {ThreeStageObject, AlcoveFit::kOnceAhead},
};

// Sector rows of a south alcove, back to front, and the hall row before it.
constexpr int kBack = 1, kMiddle = 2, kFront = 3, kHall = kGalleryHallSouth;
constexpr int8_t kPitDepth = 8;     // clicks below the hall floor
constexpr int8_t kPoolDepth = 8;
constexpr int32_t kOverheadY = -2560;  // within a falling sword's reach of her
constexpr int32_t kPedestalHeight = 640;  // she takes the artefact from there standing before it
constexpr int32_t kHolderHeight = 280;    // the holder's ledge
constexpr uint16_t kAllCodeBits = 0x3e00;
constexpr uint16_t kOneShot = 0x100;
constexpr int8_t kPlain = 0, kSwitch = 2, kKey = 3;
constexpr int16_t kFacingHall = 0, kFacingBack = -32768;
constexpr int16_t kLitByRoom = -1, kSpriteShade = 4096, kStaticShade = 4096;

int32_t Centre(int sector) { return sector * 1024 + 512; }

uint16_t ItemAction(uint16_t item) { return item; }  // action kind 0 in bits 10..13

// A trigger on the sector; code bits 0 only names the items (a floor or
// bridge whose height the item gives) without switching them.
void Trigger(SectorPlan& s, int8_t type, uint16_t codeBits, std::vector<uint16_t> words) {
  s.triggerType = type;
  s.triggerWords = {codeBits};
  s.triggerWords.insert(s.triggerWords.end(), words.begin(), words.end());
}

class AlcoveFitter {
 public:
  AlcoveFitter(const AlcoveSite& site, LevelDesc& level) : site_(site), level_(level) {}

  SectorPlan& At(int column, int row) { return site_.room.At(site_.i0 + column, row); }

  uint16_t Item(int16_t type, int column, int row, int32_t y, int16_t yRot, int16_t room = -1, uint16_t flags = 0) {
    const auto n = static_cast<uint16_t>(level_.items.size());
    level_.items.push_back({type, room < 0 ? site_.roomIndex : room, X(column), y, Centre(row), yRot, kLitByRoom, flags});
    return n;
  }

  // A sprite is not lit by the room: it is drawn at its item's own shade.
  uint16_t Sprite(int16_t type, int column, int row, int32_t y) {
    const uint16_t n = Item(type, column, row, y, kFacingHall);
    level_.items.back().shade = kSpriteShade;
    return n;
  }

  int32_t X(int column) const { return Centre(site_.room.x + site_.i0 + column); }

  void Static(int16_t type, int column, int row) {
    site_.room.statics.push_back({X(column), 0, Centre(row), 0, kStaticShade, type});
  }

  void Pit(int column, int row0, int row1) {
    site_.room.Fill(site_.i0 + column, row0, site_.i0 + column, row1, [](SectorPlan& s) {
      s.floor = kPitDepth;
      s.floorMaterial = Material::kStone;
    });
  }

  // Wall columns either side of the middle, leaving a one-sector passage.
  void Narrow() {
    for (int column : {0, 2}) {
      site_.room.Fill(site_.i0 + column, kBack, site_.i0 + column, kMiddle, [](SectorPlan& s) { s.wall = true; });
    }
  }

  // A lever or hole on the west wall of the passage, its trigger on the
  // floor where she stands to use it.
  void Opener(int16_t type, uint16_t target) {
    const uint16_t opener = Item(type, 0, kFront, 0, kFacingBack);
    Trigger(At(0, kFront), type == WallSwitch ? kSwitch : kKey, kAllCodeBits, {opener, ItemAction(target)});
  }

 private:
  const AlcoveSite& site_;
  LevelDesc& level_;
};

}  // namespace

std::span<const GalleryObject> GalleryObjects() { return kObjects; }

RoomPlan AlcovePool(int x0, int z0, int8_t depth) {
  RoomPlan pool = MakeRoom(x0, z0, kGalleryAlcoveWidth + 2, 5, depth, 0, Material::kWater0, Material::kStone,
                           Material::kRock);
  pool.water = true;
  pool.ambient = 4800;
  return pool;
}

void PlaceGalleryObject(const GalleryObject& object, const AlcoveSite& site, LevelDesc& level,
                        std::vector<RoomPlan>& pools, int16_t firstPool) {
  AlcoveFitter fit(site, level);
  const int16_t type = object.type;
  constexpr int kMid = 1;
  switch (object.fit) {
    case AlcoveFit::kFloorAhead:
    case AlcoveFit::kOnceAhead: {
      // Once for good, a trigger that went on firing would wake what is left
      // of a statue, a burst artefact or a stepped-through object again.
      const uint16_t n = fit.Item(type, kMid, kBack, 0, kFacingHall, -1, object.flags);
      const uint16_t setup = object.fit == AlcoveFit::kOnceAhead ? kAllCodeBits | kOneShot : kAllCodeBits;
      for (int c = 0; c < kGalleryAlcoveWidth; ++c) Trigger(fit.At(c, kHall), kPlain, setup, {ItemAction(n)});
      break;
    }
    case AlcoveFit::kLeverCabin: {
      // Each pull or push of the lever switches its code bits on again,
      // which the cabin needs for each stage.
      fit.Narrow();
      fit.Opener(WallSwitch, fit.Item(type, kMid, kBack, 0, kFacingHall));
      break;
    }
    case AlcoveFit::kFloorUnder:
    case AlcoveFit::kOverhead: {
      const int32_t y = object.fit == AlcoveFit::kOverhead ? kOverheadY : 0;
      const uint16_t n = fit.Item(type, kMid, kMiddle, y, kFacingHall);
      Trigger(fit.At(kMid, kMiddle), kPlain, kAllCodeBits, {ItemAction(n)});
      break;
    }
    case AlcoveFit::kNoTrigger: fit.Item(type, kMid, kMiddle, 0, kFacingHall); break;
    case AlcoveFit::kCrumbling:
    case AlcoveFit::kTrapdoor: {
      // The tile's top is 512 above its origin.
      const uint16_t n = fit.Item(type, kMid, kMiddle, object.fit == AlcoveFit::kCrumbling ? 512 : 0, kFacingHall);
      fit.Pit(kMid, kMiddle, kMiddle);
      Trigger(fit.At(kMid, kMiddle), kPlain, kAllCodeBits, {ItemAction(n)});
      break;
    }
    case AlcoveFit::kBridge: {
      const uint16_t n = fit.Item(type, kMid, kMiddle, 0, kFacingHall);
      fit.Pit(kMid, kMiddle, kMiddle);
      Trigger(fit.At(kMid, kMiddle), kPlain, 0, {ItemAction(n)});
      break;
    }
    case AlcoveFit::kDrawbridge: {
      // Lowered, it spans the two sectors behind it.
      fit.Narrow();
      fit.Pit(kMid, kBack, kMiddle);
      const uint16_t n = fit.Item(type, kMid, kFront, 0, kFacingHall);
      for (int row : {kBack, kMiddle}) Trigger(fit.At(kMid, row), kPlain, 0, {ItemAction(n)});
      fit.Opener(WallSwitch, n);
      break;
    }
    case AlcoveFit::kLeverDoor:
    case AlcoveFit::kKeyDoor: {
      // The door stands before the passage and walls it off while shut.
      fit.Narrow();
      const bool isDoor = object.fit == AlcoveFit::kLeverDoor;
      const uint16_t door = fit.Item(isDoor ? type : object.helper, kMid, kFront, 0, kFacingHall);
      fit.Opener(isDoor ? static_cast<int16_t>(WallSwitch) : type, door);
      break;
    }
    case AlcoveFit::kPool: {
      // Under water the lever has nothing to open: its trigger names itself.
      const int x0 = site.room.x + site.i0 - 1;
      site.room.Fill(site.i0, kBack, site.i0 + kGalleryAlcoveWidth - 1, kFront, [](SectorPlan& s) { s.openBelow = true; });
      pools.push_back(AlcovePool(x0, 0, kPoolDepth));
      const auto room = static_cast<int16_t>(firstPool + pools.size() - 1);
      // Its spot is level with it: she must be able to float there.
      const uint16_t n = fit.Item(type, kMid, kBack, kPoolDepth * 256 - 512, kFacingBack, room);
      Trigger(pools.back().At(kMid + 1, kBack), kSwitch, kAllCodeBits, {n, ItemAction(n)});
      break;
    }
    case AlcoveFit::kBlock: fit.Item(type, kMid, kMiddle, 0, kFacingHall); break;
    case AlcoveFit::kWall: fit.Item(type, kMid, kBack, 0, kFacingBack); break;
    case AlcoveFit::kPickup: fit.Sprite(type, kMid, kMiddle, 0); break;
    case AlcoveFit::kPedestal:
      fit.Static(kStaticPedestal, kMid, kMiddle);
      fit.Sprite(type, kMid, kMiddle, -kPedestalHeight);
      break;
    case AlcoveFit::kHolder:
      fit.Item(ArtefactHolder, kMid, kMiddle, 0, kFacingHall);
      fit.Item(type, kMid, kMiddle, -kHolderHeight, kFacingHall);
      break;
  }
}

}  // namespace skel::content
