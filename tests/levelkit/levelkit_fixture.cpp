// Fixtures of the levelkit tests (see levelkit_fixture.h).
#include "levelkit/levelkit_fixture.h"

#include <gtest/gtest.h>

#include "levelkit/navigation.h"
#include "levelkit/room_builder.h"
#include "levelkit/texture_pages.h"

namespace skel::test {

using namespace levelkit;

// Room C's floor of -8 is room A's ceiling, so C sits directly on top of A, and the one open
// sector at (2, 2) is the only way between them.
std::vector<RoomPlan> TwoRoomsOneDoorAndARoomAbove() {
  RoomPlan a = MakeRoom(0, 0, 5, 5, 0, -8, Material::kStone, Material::kBrick, Material::kRock);
  a.At(4, 2).door = true;
  a.At(1, 3).floor = -1;
  a.At(1, 3).floorSlopeZ = 1;  // rises towards +z from 0 to -1
  a.At(1, 3).triggerType = 1;  // a pad ending the level
  a.At(1, 3).triggerWords = {0x3e00, 7 << 10};
  RoomPlan b = MakeRoom(3, 0, 5, 5, -1, -6, Material::kSand, Material::kStone, Material::kRock);
  RoomPlan c = MakeRoom(0, 0, 5, 5, -8, -16, Material::kWood, Material::kWood, Material::kRock);
  c.At(2, 2).openBelow = true;
  return {a, b, c};
}

// The material page is added first because BuildRooms needs its tiles. The level comes back even
// when a step fails; the failure shows only as a failed expectation in the calling test.
LevelDesc BuildPlans(const std::vector<RoomPlan>& plans) {
  LevelDesc level;
  const MaterialTiles tiles = AddMaterialPage(level);
  std::string error;
  EXPECT_TRUE(BuildRooms(plans, tiles, level, error)) << error;
  EXPECT_TRUE(BuildNavigation(level, error)) << error;
  return level;
}

// Reads the room's mesh words: a vertex count, four words per vertex (x, y and z, with the fourth
// skipped), then a quad list and a triangle list. Each list is a count followed by the corner
// indices and one more word per face. Only x and z are moved by the room's origin, so y is already
// a world height.
std::vector<WorldFace> RoomFaces(const LevelDesc& level, int room) {
  const RoomDesc& r = level.rooms[room];
  const auto& w = r.meshWords;
  size_t at = 0;
  // Counts and coordinates are stored as unsigned words and cast to int16_t so that negative
  // values come back.
  const int vertices = int16_t(w[at++]);
  std::vector<std::array<int32_t, 3>> v;
  for (int k = 0; k < vertices; ++k, at += 4) {
    v.push_back({r.x + int16_t(w[at]), int16_t(w[at + 1]), r.z + int16_t(w[at + 2])});
  }
  std::vector<WorldFace> faces;
  for (int corners : {4, 3}) {
    const int count = int16_t(w[at++]);
    for (int f = 0; f < count; ++f) {
      WorldFace face;
      face.room = room;
      for (int k = 0; k < corners; ++k) face.points.push_back(v[w[at + k]]);
      faces.push_back(face);
      // Steps past the corners and the one word that follows them in each face.
      at += corners + 1;
    }
  }
  return faces;
}

// Mesh pointers are byte offsets into the word array, hence the halving. The words are read in
// this order: sphere centre, radius, flags, vertices, normals, then four face lists alternating
// quads and triangles, with each face followed by its look word. Every read goes through at(), so
// a short or wrong pointer throws instead of reading past the data.
MeshRead ReadMesh(const levelkit::LevelDesc& level, int mesh) {
  const auto& w = level.meshData;
  size_t at = static_cast<size_t>(level.meshPointers.at(static_cast<size_t>(mesh)) / 2);
  auto next = [&] { return static_cast<int>(static_cast<int16_t>(w.at(at++))); };
  MeshRead m;
  for (int& c : m.centre) c = next();
  m.radius = next();
  next();  // flags
  const int vertices = next();
  for (int i = 0; i < vertices; ++i) m.vertices.push_back({next(), next(), next()});
  const int normals = next();
  for (int i = 0; i < normals; ++i) m.normals.push_back({next(), next(), next()});
  for (int list = 0; list < 4; ++list) {
    const int corners = list % 2 == 0 ? 4 : 3;
    m.counts[list] = next();
    for (int f = 0; f < m.counts[list]; ++f) {
      MeshFace face;
      for (int k = 0; k < corners; ++k) face.v.push_back(next());
      face.look = static_cast<uint16_t>(next());
      face.textured = list < 2;
      m.faces.push_back(face);
    }
  }
  return m;
}

// Returns the matching animation numbers in ascending order. An empty result means no such hold
// exists.
std::vector<int> OneFrameHoldsWithChanges(const LevelDesc& level) {
  std::vector<int> holds;
  for (size_t n = 0; n < level.anims.size(); ++n) {
    const auto& a = level.anims[n];
    if (a.nextAnim == static_cast<int>(n) && a.changeCount > 0 && a.nextFrame >= a.lastFrame) holds.push_back(static_cast<int>(n));
  }
  return holds;
}

}  // namespace skel::test
