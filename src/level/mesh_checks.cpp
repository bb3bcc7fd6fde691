// The checks of room and object meshes, run once the object and sprite
// textures are known: every list lies inside its mesh data, every vertex
// index names a vertex of the mesh (and fits the projection buffer), every
// texture number names a loaded texture.
#include <algorithm>
#include <array>
#include <cstring>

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

// Eight face words at once, in a vector type both compilers know. A word is
// held with its top bit flipped, so that signed order is the words' unsigned
// order and a maximum is one vector instruction.
using Words8 = int16_t __attribute__((vector_size(16)));
constexpr int kChunk = 8;
constexpr Words8 kLeast = Words8{} + INT16_MIN;  // word 0, flipped

Words8 Max(Words8 a, Words8 b) { return a > b ? a : b; }
uint16_t MaxWord(Words8 v) {
  int16_t most = INT16_MIN;
  for (int i = 0; i < kChunk; ++i) most = v[i] > most ? v[i] : most;
  return uint16_t(most ^ INT16_MIN);
}

// Which words of a run of faces are texture words (all ones) rather than
// corners (zero): one period of eight faces, and eight words more so that
// eight words starting anywhere in the period find their mask in one piece.
template <int kCorners>
constexpr auto kTextureWordMask = [] {
  std::array<uint16_t, (kCorners + 1) * kChunk + kChunk> mask{};
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = i % (kCorners + 1) == kCorners ? 0xFFFF : 0;
  return mask;
}();

// The first pass over the meshes keeps only maxima: of the corner words of
// the mesh at hand (held against its vertex count when its lists are done)
// and of the texture words of every textured list (held against the object
// texture count at the end). The second pass names the first fault.
struct FaceScan {
  Words8 cornerMax = kLeast;
  Words8 textureMax = kLeast;
  uint16_t oneCornerMax = 0;   // lists of one face, taken word by word
  uint16_t oneTextureMax = 0;
  bool anyTextured = false;

  void StartMesh() {
    cornerMax = kLeast;
    oneCornerMax = 0;
  }
  // Every corner of the mesh's faces names one of its vertices (a mesh
  // without vertices has no faces: a list with faces failed already).
  bool CornersFit(int vertices) const {
    const uint16_t most = std::max(MaxWord(cornerMax), oneCornerMax);
    return vertices == 0 || most < vertices;
  }
  bool TexturesFit() const {
    return !anyTextured || std::max(MaxWord(textureMax), oneTextureMax) < objectTextureCount;
  }
};

// Takes the faces of a list into the scan's maxima. The list is taken as one
// run of words, eight at a time, each eight with the mask of its place in the
// period; a list that does not end on eight words is finished by the eight
// that end at its last word.
template <int kCorners, bool kTextured>
void ScanFaces(FaceScan& scan, const uint16_t* w, int count) {
  constexpr int kStride = kCorners + 1;
  constexpr int kPeriod = kStride * kChunk;
  const int words = count * kStride;
  if (words < kChunk) {  // one face
    for (int f = 0; f < count; ++f, w += kStride) {
      for (int c = 0; c < kCorners; ++c) scan.oneCornerMax = std::max(scan.oneCornerMax, w[c]);
      if (kTextured) scan.oneTextureMax = std::max(scan.oneTextureMax, w[kCorners]);
    }
    return;
  }
  Words8 cornerMax = scan.cornerMax;
  Words8 textureMax = scan.textureMax;
  auto take = [&](const uint16_t* at, int phase) {
    Words8 x, textureWords;
    std::memcpy(&x, at, sizeof x);
    std::memcpy(&textureWords, kTextureWordMask<kCorners>.data() + phase, sizeof textureWords);
    cornerMax = Max(cornerMax, (x & ~textureWords) ^ kLeast);
    if (kTextured) textureMax = Max(textureMax, (x & textureWords) ^ kLeast);
  };
  int at = 0;
  for (; at + kPeriod <= words; at += kPeriod) {
    for (int c = 0; c < kStride; ++c) take(w + at + c * kChunk, c * kChunk);
  }
  for (; at + kChunk <= words; at += kChunk) take(w + at, at % kPeriod);
  if (at < words) take(w + words - kChunk, (words - kChunk) % kPeriod);
  scan.cornerMax = cornerMax;
  scan.textureMax = textureMax;
}

// A face list: count, then per face kCorners vertex indices and a word that
// is a texture number when textured. The first pass only takes the faces
// into the scan's maxima; a list that does not fit its mesh fails the pass,
// to be named by the second.
template <int kCorners, bool kTextured>
bool ScanList(MeshWalk& m, FaceScan& scan, int vertices) {
  constexpr int kStride = kCorners + 1;
  if (m.at >= m.size) return false;
  const int32_t count = m.words[m.at++];
  if (count == 0) return true;
  if (count < 0 || count * kStride > m.size - m.at) return false;
  if (vertices == 0 || (kTextured && objectTextureCount == 0)) return false;  // no face can be sound
  ScanFaces<kCorners, kTextured>(scan, reinterpret_cast<const uint16_t*>(m.words + m.at), count);
  m.at += count * kStride;
  scan.anyTextured |= kTextured;
  return true;
}

// The second pass: each fault of the list is named, a bad vertex anywhere in
// it before a bad texture.
template <int kCorners, bool kTextured>
int NameFaceFault(MeshWalk& m, const char* what, int number, int vertices) {
  constexpr int kStride = kCorners + 1;
  if (!m.Has(1)) return Bad(what, number, "ends before a face count");
  const int16_t count = m.words[m.at++];
  if (count < 0 || !m.Has(int64_t{count} * kStride)) return Bad(what, number, "has a face list past its end");
  const auto* faces = reinterpret_cast<const uint16_t*>(m.words + m.at);
  m.at += count * kStride;
  const uint32_t textures = kTextured ? uint32_t(objectTextureCount) : 0x10000u;
  const uint16_t* end = faces + count * kStride;
  for (const uint16_t* w = faces; w < end; w += kStride) {
    for (int c = 0; c < kCorners; ++c) {
      if (w[c] >= uint32_t(vertices)) return Bad(what, number, "has a face with a vertex it does not hold");
    }
  }
  for (const uint16_t* w = faces; w < end; w += kStride) {
    if (w[kCorners] >= textures) {
      return Refuse("%s %d has a face with object texture %d of %d", what, number, w[kCorners],
                    objectTextureCount);
    }
  }
  return 1;
}

template <int kCorners, bool kTextured>
int CheckFaces(MeshWalk& m, FaceScan* scan, const char* what, int number, int vertices) {
  if (scan != nullptr) return ScanList<kCorners, kTextured>(m, *scan, vertices) ? 1 : 0;
  return NameFaceFault<kCorners, kTextured>(m, what, number, vertices);
}

int CheckRoomMesh(int n, FaceScan* scan) {
  const RoomData& r = rooms[n];
  MeshWalk m{r.mesh, r.meshWords};
  const char* what = "LoadRoom(): mesh of room";
  if (!m.Has(1)) return Bad(what, n, "is empty");
  const int16_t vertices = m.words[m.at++];
  if (vertices < 0 || vertices > kVertexBufferSize || !m.Has(int64_t{vertices} * 4)) {
    return Bad(what, n, "has a vertex list past its end or longer than the vertex buffer");
  }
  m.at += vertices * 4;
  if (scan != nullptr) scan->StartMesh();
  if (!CheckFaces<4, true>(m, scan, what, n, vertices) || !CheckFaces<3, true>(m, scan, what, n, vertices)) {
    return 0;
  }
  if (scan != nullptr && !scan->CornersFit(vertices)) return 0;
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

int CheckObjectMesh(int n, FaceScan* scan) {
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
  if (scan != nullptr) scan->StartMesh();
  return CheckFaces<4, true>(m, scan, what, n, vertices) && CheckFaces<3, true>(m, scan, what, n, vertices) &&
         CheckFaces<4, false>(m, scan, what, n, vertices) && CheckFaces<3, false>(m, scan, what, n, vertices) &&
         (scan == nullptr || scan->CornersFit(vertices));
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

// Both passes: the rooms' meshes and static meshes, then the object meshes.
int WalkMeshes(FaceScan* scan) {
  for (int n = 0; n < roomCount; ++n) {
    if (!CheckRoomMesh(n, scan) || !CheckRoomStatics(n)) return 0;
  }
  for (int n = 0; n < meshPointerCount; ++n) {
    if (!CheckObjectMesh(n, scan)) return 0;
  }
  return 1;
}

}  // namespace

StaticSource staticTypeSource[kStaticTypeCount];

// A sound level is walked once; a faulty one again, to name its first fault
// in file order whatever kind it is.
int CheckMeshes() {
  FaceScan scan;
  if (WalkMeshes(&scan) && scan.TexturesFit()) return 1;
  return WalkMeshes(nullptr);
}

}  // namespace skel
