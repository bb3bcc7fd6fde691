// The checks of room and object meshes, run once the object and sprite
// textures are known: every list lies inside its mesh data, every vertex
// index names a vertex of the mesh (and fits the projection buffer), every
// texture number names a loaded texture.
#include <array>

#include "level/level_checks.h"
#include "level/level_data.h"
#include "math/view.h"
#include "raster/textures.h"
#include "world/rooms.h"

namespace skel {
namespace {

// A cursor over one mesh's words; what() names the mesh in messages.
struct MeshWalk {
  const int16_t* words;
  int32_t size;
  int32_t at = 0;
  bool Has(int64_t n) const { return n >= 0 && at + n <= size; }
};

int Bad(const char* what, int number, const char* why) {
  return Refuse("%s %d %s", what, number, why);
}

// Which words of a block of eight faces are texture words (all ones) rather
// than corners (zero): the block's limits are made from it with two masks,
// which the compiler does in a few vector instructions.
template <int kCorners>
constexpr auto kTextureWordMask = [] {
  std::array<uint16_t, 8 * (kCorners + 1)> mask{};
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = i % (kCorners + 1) == kCorners ? 0xFFFF : 0;
  return mask;
}();

// Whether every face of a list is in range: each corner word at most
// lastVertex, the word after the corners at most lastWord. Blocks of eight
// faces are compared word by word against a block of limits, a loop of fixed
// length the compiler turns into vector compares; the last faces one by one.
template <int kCorners>
bool FacesInRange(const uint16_t* w, int count, uint16_t lastVertex, uint16_t lastWord) {
  constexpr int kStride = kCorners + 1;
  constexpr int kBlockFaces = 8;
  constexpr int kBlock = kBlockFaces * kStride;
  uint16_t over = 0;
  int f = 0;
  if (count >= kBlockFaces) {
    const auto& mask = kTextureWordMask<kCorners>;
    uint16_t last[kBlock];
    for (int i = 0; i < kBlock; ++i) last[i] = uint16_t((lastWord & mask[i]) | (lastVertex & ~mask[i]));
    for (; f + kBlockFaces <= count; f += kBlockFaces, w += kBlock) {
      for (int i = 0; i < kBlock; ++i) over |= uint16_t(w[i] > last[i]);
    }
  }
  for (; f < count; ++f, w += kStride) {
    for (int c = 0; c < kCorners; ++c) over |= uint16_t(w[c] > lastVertex);
    over |= uint16_t(w[kCorners] > lastWord);
  }
  return over == 0;
}

// A face list: count, then per face `corners` vertex indices and a word that
// is a texture number when textured. Only a list that fails the fast scan is
// walked again to name its fault.
int CheckFaces(MeshWalk& m, const char* what, int number, int corners, int vertices, bool textured) {
  if (!m.Has(1)) return Bad(what, number, "ends before a face count");
  const int16_t count = m.words[m.at++];
  if (count < 0 || !m.Has(int64_t{count} * (corners + 1))) return Bad(what, number, "has a face list past its end");
  const auto* faces = reinterpret_cast<const uint16_t*>(m.words + m.at);
  const int stride = corners + 1;
  m.at += count * stride;
  const uint32_t textures = textured ? uint32_t(objectTextureCount) : 0x10000u;
  if (vertices > 0 && textures > 0) {
    const auto lastVertex = uint16_t(vertices - 1);
    const auto lastWord = uint16_t(textures - 1);
    if (corners == 4 ? FacesInRange<4>(faces, count, lastVertex, lastWord)
                     : FacesInRange<3>(faces, count, lastVertex, lastWord)) {
      return 1;
    }
  }
  const uint16_t* end = faces + count * stride;
  for (const uint16_t* w = faces; w < end; w += stride) {
    for (int c = 0; c < corners; ++c) {
      if (w[c] >= uint32_t(vertices)) return Bad(what, number, "has a face with a vertex it does not hold");
    }
  }
  for (const uint16_t* w = faces; w < end; w += stride) {
    if (w[corners] >= textures) {
      return Refuse("%s %d has a face with object texture %d of %d", what, number, w[corners],
                    objectTextureCount);
    }
  }
  return 1;
}

int CheckRoomMesh(int n) {
  const RoomData& r = rooms[n];
  MeshWalk m{r.mesh, r.meshWords};
  const char* what = "LoadRoom(): mesh of room";
  if (!m.Has(1)) return Bad(what, n, "is empty");
  const int16_t vertices = m.words[m.at++];
  if (vertices < 0 || vertices > kVertexBufferSize || !m.Has(int64_t{vertices} * 4)) {
    return Bad(what, n, "has a vertex list past its end or longer than the vertex buffer");
  }
  m.at += vertices * 4;
  if (!CheckFaces(m, what, n, 4, vertices, true) || !CheckFaces(m, what, n, 3, vertices, true)) return 0;
  if (!m.Has(1)) return Bad(what, n, "ends before its sprite count");
  const int16_t sprites = m.words[m.at++];
  if (sprites < 0 || !m.Has(int64_t{sprites} * 2)) return Bad(what, n, "has a sprite list past its end");
  for (int s = 0; s < sprites; ++s) {
    const int16_t v = m.words[m.at++];
    const int16_t texture = m.words[m.at++];
    if (v < 0 || v >= vertices || texture < 0 || texture >= spriteTextureCount) {
      return Refuse("LoadRoom(): sprite %d of room %d has vertex %d of %d and sprite texture %d of %d", s,
                    n, v, vertices, texture, spriteTextureCount);
    }
  }
  return 1;
}

int CheckObjectMesh(int n) {
  MeshWalk m{meshPointers[n], int32_t(meshWordCount - (meshPointers[n] - meshBase))};
  const char* what = "LoadObjects(): mesh";
  if (!m.Has(6)) return Bad(what, n, "ends inside its header");
  m.at += 5;  // sphere centre and radius, flags
  const int16_t vertices = m.words[m.at++];
  if (vertices < 0 || vertices > kVertexBufferSize || !m.Has(int64_t{vertices} * 3 + 1)) {
    return Bad(what, n, "has a vertex list past its end or longer than the vertex buffer");
  }
  m.at += vertices * 3;
  const int16_t lighting = m.words[m.at++];
  // One normal (three words) or one shade per vertex.
  const int32_t lights = lighting < 0 ? -int32_t{lighting} : lighting;
  if (lights != vertices || !m.Has(lighting > 0 ? lights * 3 : lights)) {
    return Bad(what, n, "does not hold one normal or shade per vertex");
  }
  m.at += lighting > 0 ? lights * 3 : lights;
  return CheckFaces(m, what, n, 4, vertices, true) && CheckFaces(m, what, n, 3, vertices, true) &&
         CheckFaces(m, what, n, 4, vertices, false) && CheckFaces(m, what, n, 3, vertices, false);
}

// Every static mesh of a room is of a type the level defines.
int CheckRoomStatics(int n) {
  const RoomData& r = rooms[n];
  for (int i = 0; i < r.staticCount; ++i) {
    if (staticTypeSource[r.statics[i].staticType] == kStaticUndefined) {
      return Refuse("LoadRoom(): static mesh %d of room %d is of static type %d, which the level does not define",
                    i, n, r.statics[i].staticType);
    }
  }
  return 1;
}

}  // namespace

StaticSource staticTypeSource[kStaticTypeCount];

int CheckMeshes() {
  for (int n = 0; n < roomCount; ++n) {
    if (!CheckRoomMesh(n) || !CheckRoomStatics(n)) return 0;
  }
  for (int n = 0; n < meshPointerCount; ++n) {
    if (!CheckObjectMesh(n)) return 0;
  }
  return 1;
}

}  // namespace skel
