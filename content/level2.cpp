// Level 2, the playable level: an entrance court, a pillared hall with a high
// ledge, a sloped passage down to a crypt, a gallery over the crypt with a
// drop into it, a dark torch-lit corridor from the ledge to the gallery, a
// pool room with a water room beneath, and a side chamber. Sector
// coordinates are world sectors (1024 units); heights are clicks (256 units,
// smaller is higher).
#include "content/assets.h"
#include "content/creature_models.h"
#include "content/game.h"
#include "levelkit/palette.h"
#include "levelkit/room_builder.h"
#include "content/levels.h"
#include "items/objects.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum Level2Room { kEntrance, kHall, kPassage, kCrypt, kGallery, kCorridor, kPoolHall, kPool, kChamber };

int32_t Centre(int sector) { return sector * 1024 + 512; }

constexpr uint16_t kAllCodeBits = 0x3e00;
constexpr uint16_t Action(int kind, int parameter) { return static_cast<uint16_t>(kind << 10 | parameter); }
constexpr int kActionItem = 0;
constexpr int kActionEndLevel = 7;
constexpr int kWolfItem = 4;  // the wolf's place in the item list below
constexpr int kActionSecret = 10;
constexpr int kPoolAmbience = 80;  // a looped effect number the game code leaves free

// A plain trigger that records secret n when the player passes.
void Secret(SectorPlan& s, int n) {
  s.triggerType = 0;
  s.triggerWords = {kAllCodeBits, Action(kActionSecret, n)};
}

}  // namespace

std::vector<RoomPlan> Level2Rooms() {
  std::vector<RoomPlan> rooms;
  auto door = [](SectorPlan& s) { s.door = true; };

  // Entrance court: grass and sand under a high sky-coloured ceiling.
  RoomPlan entrance = MakeRoom(0, 0, 6, 6, 0, -12, Material::kGrass, Material::kStone, Material::kRock);
  entrance.Fill(1, 1, 4, 1, [](SectorPlan& s) { s.floorMaterial = Material::kSand; });
  entrance.Fill(5, 2, 5, 3, door);
  entrance.ambient = 3600;
  rooms.push_back(entrance);

  // Hall with pillars; its north strip is a ledge four clicks up.
  RoomPlan hall = MakeRoom(4, -2, 12, 10, 0, -20, Material::kFloorTiles, Material::kBrick, Material::kRock);
  hall.Fill(1, 7, 10, 8, [](SectorPlan& s) {
    s.floor = -4;
    s.floorMaterial = Material::kStone;
  });
  Secret(hall.At(5, 8), 0);       // on the ledge, by the pick-up
  hall.Fill(11, 4, 11, 5, door);  // east, to the sloped passage
  hall.Fill(11, 7, 11, 7, door);  // east on the ledge, to the dark corridor
  hall.Fill(5, 0, 6, 0, door);    // south, to the pool room
  hall.ambient = 4200;
  hall.lights = {{Centre(7), -3000, Centre(1), 3000, 4096}, {Centre(12), -3000, Centre(4), 2400, 4096}};
  for (const auto& p : {std::pair{7, 0}, std::pair{7, 3}, std::pair{12, 0}, std::pair{12, 3}}) {
    hall.statics.push_back({Centre(p.first), 0, Centre(p.second), 0, 7800, 0});
  }
  rooms.push_back(hall);

  // Sloped passage: each sector one click lower than the one before.
  RoomPlan passage = MakeRoom(14, 1, 8, 4, 0, -10, Material::kSand, Material::kStone, Material::kStone);
  for (int i = 1; i <= 6; ++i) {
    passage.Fill(i, 1, i, 2, [i](SectorPlan& s) {
      s.floor = static_cast<int8_t>(i - 1);
      s.floorSlopeX = -1;
      s.ceiling = static_cast<int8_t>(i - 10);
      s.ceilingSlopeX = -1;
    });
  }
  passage.Fill(7, 1, 7, 2, door);
  passage.ambient = 4600;
  rooms.push_back(passage);

  // Crypt: six clicks below the hall, ten clicks high.
  RoomPlan crypt = MakeRoom(20, -2, 8, 10, 6, -4, Material::kStone, Material::kStone, Material::kRock);
  crypt.Fill(7, 3, 7, 4, door);  // east, to the side chamber
  // Stepping into the crypt wakes the wolf's creature code.
  crypt.Fill(1, 1, 6, 8, [](SectorPlan& s) {
    s.triggerType = 0;
    s.triggerWords = {kAllCodeBits, Action(kActionItem, kWolfItem)};
  });
  crypt.ambient = 4800;
  crypt.lights = {{Centre(23), 0, Centre(0), 2600, 3072}};
  rooms.push_back(crypt);

  // Gallery over the crypt's north end, with a drop into the crypt.
  RoomPlan gallery = MakeRoom(20, 3, 8, 5, -4, -14, Material::kWood, Material::kStone, Material::kRock);
  gallery.Fill(3, 1, 4, 1, [](SectorPlan& s) { s.openBelow = true; });
  Secret(gallery.At(5, 3), 1);
  gallery.ambient = 4400;
  rooms.push_back(gallery);

  // Dark corridor from the ledge to the gallery, lit by one torch.
  RoomPlan corridor = MakeRoom(14, 4, 8, 3, -4, -10, Material::kWarmStone, Material::kWarmStone, Material::kGrate);
  corridor.Fill(7, 1, 7, 1, door);
  corridor.ambient = 7400;
  corridor.lights = {{Centre(17), -4 * 256 - 800, Centre(5), 5200, 1536}};
  corridor.statics.push_back({Centre(18), -4 * 256, Centre(5), 0, 7600, 1});
  rooms.push_back(corridor);

  // Pool room: a dry room whose middle opens onto the water one click down.
  RoomPlan poolHall = MakeRoom(6, -9, 8, 9, 0, -16, Material::kStone, Material::kMetal, Material::kRock);
  poolHall.Fill(2, 2, 5, 5, [](SectorPlan& s) {
    s.floor = 1;
    s.openBelow = true;
  });
  poolHall.ambient = 4000;
  poolHall.lights = {{Centre(9), -3500, Centre(-6), 2800, 4096}};
  rooms.push_back(poolHall);

  RoomPlan pool = MakeRoom(7, -8, 6, 6, 8, 1, Material::kWater0, Material::kMetal, Material::kRock);
  pool.water = true;
  pool.ambient = 4600;
  rooms.push_back(pool);

  // Side chamber off the crypt; its far end finishes the level.
  RoomPlan chamber = MakeRoom(26, 0, 5, 4, 6, -2, Material::kSand, Material::kBrick, Material::kWood);
  chamber.Fill(3, 1, 3, 2, [](SectorPlan& s) {
    s.triggerType = 0;
    s.triggerWords = {kAllCodeBits, Action(kActionEndLevel, 0)};
  });
  chamber.ambient = 4400;
  rooms.push_back(chamber);
  return rooms;
}

bool BuildLevel2(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  if (!AddPlayerModel(level, error) || !AddWeaponModels(level, error) ||
      !AddCreatureModels(level, {Wolf}, error)) return false;
  AddRingModels(level, false);
  AddStaticTypes(level);
  if (!BuildRooms(Level2Rooms(), tiles, level, error)) return false;

  // The player stands in the entrance court facing the hall.
  level.items.push_back({0, kEntrance, Centre(2), 0, Centre(2), 16384, -1, 0});
  level.items.push_back({93, kChamber, Centre(28), 6 * 256, Centre(1), 0, 4096, 0});
  level.items.push_back({94, kGallery, Centre(25), -4 * 256, Centre(6), 0, 4096, 0});
  level.items.push_back({93, kHall, Centre(9), -4 * 256, Centre(6), 0, 4096, 0});
  // A wolf asleep in the side chamber, switched on by the crypt's floor; it
  // gets up once she is in its zone.
  if (level.items.size() != kWolfItem) {
    error = "the wolf is not where the crypt's trigger looks for it";
    return false;
  }
  level.items.push_back({7, kChamber, Centre(28), 6 * 256, Centre(2), -16384, -1, 0});

  std::vector<EffectSound> sounds = GameLevelSounds();
  sounds.push_back({kPoolAmbience, SoundShape::kRumble, 9000, 2});
  AddSounds(level, sounds);
  // The pool murmurs; heard while the map is not flipped.
  level.soundSources.push_back({Centre(9), 0, Centre(-6), kPoolAmbience, 0x80});

  // The demo: she stands, runs through the door into the hall, stops, turns
  // right, runs on between the pillars, takes a running jump and stands.
  const int32_t header[7] = {Centre(2), 0, Centre(2), 0, 16384, 0, kEntrance};
  constexpr int32_t kForward = 1 << 0, kRight = 1 << 3, kJump = 1 << 4;
  const struct {
    int ticks;
    int32_t input;
  } kDemo[] = {{30, 0}, {75, kForward}, {25, 0}, {12, kRight}, {30, kForward}, {8, kForward | kJump},
               {20, kForward}, {40, 0}};
  std::vector<int32_t> words(header, header + 7);
  for (const auto& step : kDemo) words.insert(words.end(), step.ticks, step.input);
  words.push_back(-1);
  for (int32_t w : words) {
    for (int b = 0; b < 4; ++b) level.demo.push_back(static_cast<uint8_t>((static_cast<uint32_t>(w) >> (8 * b)) & 255));
  }
  return FinishLevel(level, error);
}

}  // namespace skel::content
