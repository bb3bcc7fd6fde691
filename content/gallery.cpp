// The gallery level (see gallery.h): rooms in a row, their alcoves separated
// by wall columns, a light in each alcove, a plaque over each opening; a
// trigger in front of each creature's alcove switches the creature on, and
// the object alcoves are fitted out by gallery_objects.cpp.
#include "content/gallery.h"

#include <algorithm>

#include "content/assets.h"
#include "content/creature_models.h"
#include "content/gallery_objects.h"
#include "content/object_models.h"
#include "content/plaques.h"
#include "items/objects.h"
#include "levelkit/room_builder.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr int kAlcovesPerRoom = 7;  // a room is at most 31 sectors long
constexpr int8_t kCeiling = -22;
constexpr int kPlaqueY = -2300;
constexpr uint16_t kAllCodeBits = 0x3e00;
constexpr int kActionItem = 0;
// Creatures that live in water wait in alcoves whose floor is a deep pool,
// the crocodile at the back of its own.
struct Swimmer {
  int type;
  int8_t depth;  // clicks
  int row;       // sector row of the alcove it waits in
  int32_t y;     // where it waits: the rat at the surface, the crocodile below it
};
constexpr Swimmer kSwimmers[] = {{WaterRat, 8, 9, 0}, {WaterCrocodile, 8, 10, 700}};

int32_t Centre(int sector) { return sector * 1024 + 512; }

// World sector column of room r's west border.
int RoomColumn(int r) { return r * kAlcovesPerRoom * (kGalleryAlcoveWidth + 1); }

}  // namespace

bool BuildGalleryLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  VexaTiles outfit;
  if (!AddPlayerModel(level, outfit, error) || !AddWeaponModels(level, outfit, error) ||
      !AddPlayerExtraModel(level, outfit, error)) {
    return false;
  }
  std::vector<int> types;
  for (const CreatureModel& m : CreatureModels()) types.push_back(m.type);
  if (!AddCreatureModels(level, types, error) || !AddObjectModels(level, error)) return false;
  AddRingModels(level, false);
  for (int s = 0; s < kStaticTypeCount; ++s) AddStaticType(level, s);
  std::vector<GalleryObject> objects;
  for (const GalleryObject& o : GalleryObjects()) {
    const bool modelled = std::any_of(level.models.begin(), level.models.end(),
                                      [&](const ModelDesc& m) { return m.type == o.type; });
    const bool sprite = std::any_of(level.spriteSequences.begin(), level.spriteSequences.end(),
                                    [&](const SpriteSequenceDesc& s) { return s.type == o.type; });
    if (modelled || sprite) objects.push_back(o);
  }
  std::vector<std::string> names;
  for (int type : types) names.push_back(PlaqueName(type));
  for (const GalleryObject& o : objects) names.push_back(PlaqueName(o.type));
  const std::vector<ObjectTextureDesc> plaques = AddPlaques(level, names);

  // Rooms of at most kAlcovesPerRoom alcoves in a row, each overlapping the
  // next by its border column and open to it along the hall.
  const int alcoves = static_cast<int>(std::max(types.size(), objects.size()));
  const int roomCount = (alcoves + kAlcovesPerRoom - 1) / kAlcovesPerRoom;
  std::vector<RoomPlan> rooms, pools;
  for (int r = 0; r < roomCount; ++r) {
    const int inRoom = std::min(kAlcovesPerRoom, alcoves - r * kAlcovesPerRoom);
    const int xSize = GalleryAlcoveColumn(inRoom) + 1;
    RoomPlan room = MakeRoom(RoomColumn(r), 0, xSize, 12, 0, kCeiling, Material::kFloorTiles, Material::kStone,
                             Material::kRock);
    room.ambient = 5600;
    for (int l = 0; l < inRoom; ++l) {
      const int i0 = GalleryAlcoveColumn(l), mid = RoomColumn(r) + i0 + kGalleryAlcoveWidth / 2;
      // The wall columns after the alcove; after a room's last one, that
      // column is also where the next room's border wall overlaps it.
      const int after = i0 + kGalleryAlcoveWidth;
      room.Fill(after, 1, after, kGalleryHallSouth - 1, [](SectorPlan& s) { s.wall = true; });
      room.Fill(after, kGalleryHallNorth + 1, after, 10, [](SectorPlan& s) { s.wall = true; });
      for (int j : {2, 9}) room.lights.push_back({Centre(mid), -2600, Centre(j), 2600, 3072});
      room.Fill(i0, 1, i0 + kGalleryAlcoveWidth - 1, kGalleryHallSouth - 1,
                [](SectorPlan& s) { s.floorMaterial = Material::kWarmStone; });
      room.Fill(i0, kGalleryHallNorth + 1, i0 + kGalleryAlcoveWidth - 1, 10,
                [](SectorPlan& s) { s.floorMaterial = Material::kWarmStone; });
    }
    if (r + 1 < roomCount) {
      room.Fill(xSize - 1, kGalleryHallSouth, xSize - 1, kGalleryHallNorth, [](SectorPlan& s) { s.door = true; });
    }
    rooms.push_back(room);
  }
  level.items.push_back({0, 0, Centre(1), 0, Centre(5), 16384, -1, 0});
  for (size_t n = 0; n < types.size(); ++n) {
    const int r = static_cast<int>(n) / kAlcovesPerRoom;
    const int i0 = GalleryAlcoveColumn(static_cast<int>(n) % kAlcovesPerRoom);
    const int mid = RoomColumn(r) + i0 + kGalleryAlcoveWidth / 2;
    RoomPlan& room = rooms[static_cast<size_t>(r)];
    const auto swimmer = std::find_if(std::begin(kSwimmers), std::end(kSwimmers),
                                      [&](const Swimmer& w) { return w.type == types[n]; });
    const bool swims = swimmer != std::end(kSwimmers);
    auto itemRoom = static_cast<int16_t>(r);
    int32_t itemY = 0, itemZ = Centre(9);
    if (swims) {
      // The alcove's floor is the surface of a pool beneath it.
      room.Fill(i0, kGalleryHallNorth + 1, i0 + kGalleryAlcoveWidth - 1, 10, [](SectorPlan& s) { s.openBelow = true; });
      pools.push_back(AlcovePool(RoomColumn(r) + i0 - 1, kGalleryHallNorth, swimmer->depth));
      itemRoom = static_cast<int16_t>(roomCount + pools.size() - 1);
      itemY = swimmer->y;
      itemZ = Centre(swimmer->row);
    }
    const auto item = static_cast<uint16_t>(level.items.size());
    level.items.push_back({static_cast<int16_t>(types[n]), itemRoom, Centre(mid), itemY, itemZ, -32768, -1, 0});
    room.plates.push_back(Plaque(plaques[n], ((i0 + 1) * 1024 + 512), kPlaqueY, (kGalleryHallNorth + 1) * 1024, false));
    auto wakes = [&](SectorPlan& s) {
      s.triggerType = 0;
      s.triggerWords = {kAllCodeBits, static_cast<uint16_t>(kActionItem << 10 | item)};
    };
    room.Fill(i0, kGalleryHallNorth, i0 + kGalleryAlcoveWidth - 1, kGalleryHallNorth, wakes);
    if (swims) pools.back().Fill(1, 1, kGalleryAlcoveWidth, 1, wakes);  // and from the water at the front of its pool
  }
  for (size_t n = 0; n < objects.size(); ++n) {
    const int r = static_cast<int>(n) / kAlcovesPerRoom;
    const int i0 = GalleryAlcoveColumn(static_cast<int>(n) % kAlcovesPerRoom);
    RoomPlan& room = rooms[static_cast<size_t>(r)];
    PlaceGalleryObject(objects[n], {room, static_cast<int16_t>(r), i0}, level, pools, static_cast<int16_t>(roomCount));
    room.plates.push_back(
        Plaque(plaques[types.size() + n], (i0 + 1) * 1024 + 512, kPlaqueY, kGalleryHallSouth * 1024, true));
  }
  rooms.insert(rooms.end(), pools.begin(), pools.end());
  if (!BuildRooms(rooms, tiles, level, error)) return false;
  AddSounds(level, GameLevelSounds());
  return FinishLevel(level, error);
}

}  // namespace skel::content
