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
// The ape waits in a pit two clicks deep: climbing out is a rise of more
// than 384 over one sector edge, which it vaults.
constexpr int8_t kApePitClicks = 2;

// The flying boss's hall: closed, so that hurt it cannot fly off along the
// gallery, and tall enough to fly in; its rows are those of the gallery's
// rooms, the boss waiting where a north alcove's creature waits.
constexpr int kBossHallSize = 13;  // sectors along x, border walls included
constexpr int8_t kBossHallCeiling = -32;
constexpr int kBossColumn = kBossHallSize / 2;

int32_t Centre(int sector) { return sector * 1024 + 512; }

// World sector column of room r's west border.
int RoomColumn(int r) { return r * kAlcovesPerRoom * (kGalleryAlcoveWidth + 1); }

// The creatures of the north alcoves, west to east: every type with a model
// but the flying boss, and after the winged mutant the two wingless kinds
// that load through its records.
std::vector<int> AlcoveCreatures() {
  std::vector<int> types;
  for (const CreatureModel& m : CreatureModels()) {
    if (m.type != FlyingBoss) types.push_back(m.type);
    if (m.type == WingedMutant) types.insert(types.end(), {ShootingMutant, WalkingMutant});
  }
  return types;
}

// The trigger that switches a creature on when she steps onto the sector.
void WakeTrigger(SectorPlan& s, uint16_t item) {
  s.triggerType = 0;
  s.triggerWords = {kAllCodeBits, static_cast<uint16_t>(kActionItem << 10 | item)};
}

// The boss's hall east of the gallery, with the boss and its plaque; the
// floor before it wakes it.
RoomPlan BossHall(int x, int16_t roomIndex, const ObjectTextureDesc& plaque, LevelDesc& level) {
  RoomPlan hall = MakeRoom(x, 0, kBossHallSize, 12, 0, kBossHallCeiling, Material::kFloorTiles, Material::kStone,
                           Material::kRock);
  hall.ambient = 5600;
  for (int i : {3, kBossHallSize - 4}) {
    for (int j : {3, 8}) hall.lights.push_back({Centre(x + i), -4000, Centre(j), 3072, 4096});
  }
  const int i0 = kBossColumn - kGalleryAlcoveWidth / 2, i1 = i0 + kGalleryAlcoveWidth - 1;
  hall.Fill(i0, kGalleryHallNorth + 1, i1, 10, [](SectorPlan& s) { s.floorMaterial = Material::kWarmStone; });
  const auto item = static_cast<uint16_t>(level.items.size());
  level.items.push_back({FlyingBoss, roomIndex, Centre(x + kBossColumn), 0, Centre(9), -32768, -1, 0});
  hall.Fill(i0, kGalleryHallNorth, i1, kGalleryHallNorth, [&](SectorPlan& s) { WakeTrigger(s, item); });
  hall.plates.push_back(Plaque(plaque, Centre(kBossColumn), kPlaqueY - 1024, 11 * 1024, false));
  return hall;
}

}  // namespace

bool BuildGalleryLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  VexaTiles outfit;
  if (!AddPlayerModel(level, outfit, error) || !AddWeaponModels(level, outfit, error) ||
      !AddPlayerExtraModel(level, outfit, error)) {
    return false;
  }
  std::vector<int> modelled;
  for (const CreatureModel& m : CreatureModels()) modelled.push_back(m.type);
  if (!AddCreatureModels(level, modelled, error) || !AddObjectModels(level, error)) return false;
  const std::vector<int> types = AlcoveCreatures();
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
  names.push_back(PlaqueName(FlyingBoss));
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
    if (types[n] == Ape) {
      room.Fill(i0, kGalleryHallNorth + 1, i0 + kGalleryAlcoveWidth - 1, 10,
                [](SectorPlan& s) { s.floor = kApePitClicks; });
      itemY = kApePitClicks * 256;
    }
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
    auto wakes = [&](SectorPlan& s) { WakeTrigger(s, item); };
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
  rooms.push_back(BossHall(RoomColumn(roomCount) + 1, static_cast<int16_t>(rooms.size()), plaques.back(), level));
  if (!BuildRooms(rooms, tiles, level, error)) return false;
  AddSounds(level, GameLevelSounds());
  return FinishLevel(level, error);
}

}  // namespace skel::content
