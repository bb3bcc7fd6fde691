// Face lists of many lengths: the loader scans long lists in runs of words,
// so a bad vertex or texture is planted at each end of a run and of the list,
// and the message still names the fault (a bad vertex anywhere is named before
// a bad texture). A first pass only sees that a level has some fault; the
// fault named is the first in file order, in whichever mesh it lies.
#include <gtest/gtest.h>

#include <string>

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

// Loaded when `message` is null, else refused with that message; never fatal.
void ExpectLoad(const test::LoadResult& r, const char* message) {
  EXPECT_FALSE(r.fatal);
  if (message == nullptr) {
    EXPECT_EQ(r.result, 1) << r.message;
  } else {
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.message, message);
  }
}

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
    ExpectLoad(r, c.message);
  }
}

// An object mesh of three vertices with shades and four lists of `faces`
// faces each: textured quads, textured triangles, coloured quads, coloured
// triangles. Every face is sound (texture 1 of the fixture's two, colour 1).
std::vector<uint16_t> ObjectMesh(int faces) {
  std::vector<uint16_t> w = {0, 0, 0, 100, 0, 3, 0, 0, 0, 100, 0, 0, 0, 0, 100, uint16_t(-3), 4096, 4096, 4096};
  for (int corners : {4, 3, 4, 3}) {
    w.push_back(uint16_t(faces));
    for (int f = 0; f < faces; ++f) {
      for (int c = 0; c < corners; ++c) w.push_back(uint16_t(c % 3));
      w.push_back(1);
    }
  }
  return w;
}

// Where word `word` of face `face` of list `list` (0..3, in the order above) lies.
size_t ObjectFaceWord(int faces, int list, int face, int word) {
  size_t at = 19;
  for (int l = 0; l < list; ++l) at += 1 + size_t(faces) * (l % 2 == 0 ? 5 : 4);
  return at + 1 + size_t(face) * (list % 2 == 0 ? 5 : 4) + size_t(word);
}

struct Plant {
  int mesh;  // 0 or 1; -1: the room's quad gets texture 2
  int list;
  int face;
  int word;
  uint16_t value;
};

struct ObjectFaceCase {
  const char* name;
  int faces;
  std::vector<Plant> plants;
  const char* message;  // null: the level loads
};

// Lists of every length up to more than two runs of eight quads, each word
// of each face (so every place in the pattern of corners and texture words,
// and the last words, which the scan takes in a run that overlaps the one
// before): one over its limit by one is refused, the largest sound value is
// not.
TEST(LevelFaceLists, EveryWordOfListsOfEveryLengthIsChecked) {
  for (const int corners : {4, 3}) {
    for (int faces = 1; faces <= 17; ++faces) {
      const int quads = corners == 4 ? faces : 1;
      const int triangles = corners == 3 ? faces : 1;
      const size_t list = corners == 4 ? 18 : 18 + size_t(quads) * 5 + 1;
      for (int face = 0; face < faces; ++face) {
        for (int word = 0; word <= corners; ++word) {
          const bool texture = word == corners;
          for (const bool over : {false, true}) {
            SCOPED_TRACE(std::to_string(faces) + (corners == 4 ? " quads" : " triangles") + ", face " +
                         std::to_string(face) + ", word " + std::to_string(word) + (over ? ", over" : ", at the limit"));
            levelkit::LevelDesc l = test::MinimalLevel();
            l.rooms[0].meshWords = RoomMesh(quads, triangles);
            // Four vertices and two object textures.
            l.rooms[0].meshWords[list + size_t(face) * size_t(corners + 1) + size_t(word)] =
                uint16_t(texture ? 1 + over : 3 + over);
            ExpectLoad(test::LoadDesc(l), !over ? nullptr : texture ? kTextureMessage : kVertexMessage);
          }
        }
      }
    }
  }
}

TEST(LevelFaceLists, TheFirstFaultOfAnyMeshIsNamed) {
  const char* kMesh0Vertex = "LoadObjects(): mesh 0 has a face with a vertex it does not hold";
  const char* kMesh1Vertex = "LoadObjects(): mesh 1 has a face with a vertex it does not hold";
  const ObjectFaceCase cases[] = {
      {"nine faces a list, all good", 9, {}, nullptr},
      {"one face a list, all good", 1, {}, nullptr},
      {"coloured faces take any colour", 9, {{0, 2, 8, 4, 0xFFFF}, {1, 3, 0, 3, 0xFFFF}}, nullptr},
      {"bad corner in the last coloured quad of mesh 1", 9, {{1, 2, 8, 3, 3}}, kMesh1Vertex},
      {"bad corner in the only coloured triangle of mesh 0", 1, {{0, 3, 0, 0, 3}}, kMesh0Vertex},
      {"bad texture in a textured triangle of mesh 0", 9, {{0, 1, 4, 3, 2}},
       "LoadObjects(): mesh 0 has a face with object texture 2 of 2"},
      {"bad texture in the only textured quad of mesh 1", 1, {{1, 0, 0, 4, 7}},
       "LoadObjects(): mesh 1 has a face with object texture 7 of 2"},
      {"bad texture in mesh 1 named after a bad corner in mesh 0", 9, {{1, 0, 8, 4, 2}, {0, 3, 8, 2, 3}},
       kMesh0Vertex},
      {"bad corner in mesh 1 named after a bad texture in mesh 0", 9, {{0, 1, 0, 3, 2}, {1, 2, 5, 1, 9}},
       "LoadObjects(): mesh 0 has a face with object texture 2 of 2"},
      {"bad room texture named before a bad corner in mesh 0", 9, {{-1, 0, 0, 0, 2}, {0, 0, 0, 0, 3}},
       "LoadRoom(): mesh of room 0 has a face with object texture 2 of 2"},
  };
  for (const ObjectFaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    levelkit::LevelDesc l = test::MinimalLevel();
    std::vector<uint16_t> meshes[2] = {ObjectMesh(c.faces), ObjectMesh(c.faces)};
    for (const Plant& p : c.plants) {
      if (p.mesh < 0) {
        l.rooms[0].meshWords[17 + 5] = p.value;
      } else {
        meshes[p.mesh][ObjectFaceWord(c.faces, p.list, p.face, p.word)] = p.value;
      }
    }
    l.meshData = meshes[0];
    l.meshData.insert(l.meshData.end(), meshes[1].begin(), meshes[1].end());
    l.meshPointers = {0, int32_t(meshes[0].size() * 2)};
    const test::LoadResult r = test::LoadDesc(l);
    ExpectLoad(r, c.message);
  }
}

}  // namespace
}  // namespace skel
