// Room face lists of many lengths: the loader scans long lists in blocks of
// faces, so a bad vertex or texture is planted at each end of a block and of
// the list, and the message still names the fault (a bad vertex anywhere is
// named before a bad texture).
#include <gtest/gtest.h>

#include "level/level_fixture.h"

namespace skel {
namespace {

enum class Fault { kNone, kVertex, kTexture, kBoth };

struct FaceCase {
  const char* name;
  int corners;   // 4: the quad list, 3: the triangle list
  int faces;
  int badFace;
  Fault fault;
  const char* message;  // null: the level loads
};

constexpr const char* kVertexMessage = "LoadRoom(): mesh of room 0 has a face with a vertex it does not hold";
constexpr const char* kTextureMessage = "LoadRoom(): mesh of room 0 has a face with object texture 2 of 2";

const FaceCase kFaceCases[] = {
    {"20 quads, all good", 4, 20, 0, Fault::kNone, nullptr},
    {"17 triangles, all good", 3, 17, 0, Fault::kNone, nullptr},
    {"8 quads, bad vertex in the first", 4, 8, 0, Fault::kVertex, kVertexMessage},
    {"8 quads, bad texture in the last", 4, 8, 7, Fault::kTexture, kTextureMessage},
    {"9 quads, bad vertex in the one past the block", 4, 9, 8, Fault::kVertex, kVertexMessage},
    {"16 quads, bad texture at the end of the second block", 4, 16, 15, Fault::kTexture, kTextureMessage},
    {"17 triangles, bad vertex in the last", 3, 17, 16, Fault::kVertex, kVertexMessage},
    {"16 triangles, bad texture in the eighth", 3, 16, 7, Fault::kTexture, kTextureMessage},
    {"3 triangles, bad texture in the middle", 3, 3, 1, Fault::kTexture, kTextureMessage},
    {"12 quads, bad texture first and bad vertex last", 4, 12, 11, Fault::kBoth, kVertexMessage},
};

// Four vertices, then `quads` quads and `triangles` triangles on them.
std::vector<uint16_t> RoomMesh(int quads, int triangles) {
  std::vector<uint16_t> w = test::SmallRoomMesh();
  w.resize(1 + 4 * 4);
  w.push_back(uint16_t(quads));
  for (int f = 0; f < quads; ++f) w.insert(w.end(), {0, 1, 2, 3, uint16_t(f % 2)});
  w.push_back(uint16_t(triangles));
  for (int f = 0; f < triangles; ++f) w.insert(w.end(), {2, 1, 0, uint16_t(f % 2)});
  w.push_back(0);  // no sprites
  return w;
}

TEST(LevelFaceLists, EveryFaceOfALongListIsChecked) {
  for (const FaceCase& c : kFaceCases) {
    SCOPED_TRACE(c.name);
    const int quads = c.corners == 4 ? c.faces : 1;
    const int triangles = c.corners == 3 ? c.faces : 1;
    levelkit::LevelDesc l = test::MinimalLevel();
    l.rooms[0].meshWords = RoomMesh(quads, triangles);
    const size_t list = c.corners == 4 ? 18 : 18 + size_t(quads) * 5 + 1;
    const size_t face = list + size_t(c.badFace) * size_t(c.corners + 1);
    if (c.fault == Fault::kVertex || c.fault == Fault::kBoth) l.rooms[0].meshWords[face + 1] = 4;
    if (c.fault == Fault::kTexture) l.rooms[0].meshWords[face + size_t(c.corners)] = 2;
    if (c.fault == Fault::kBoth) l.rooms[0].meshWords[list + size_t(c.corners)] = 2;
    const test::LoadResult r = test::LoadDesc(l);
    EXPECT_FALSE(r.fatal);
    if (c.message == nullptr) {
      EXPECT_EQ(r.result, 1) << r.message;
    } else {
      EXPECT_EQ(r.result, 0);
      EXPECT_EQ(r.message, c.message);
    }
  }
}

}  // namespace
}  // namespace skel
