// The checks of room and object meshes, run once the object and sprite
// textures are known: every list lies inside its mesh data, every vertex
// index names a vertex of the mesh (and fits the projection buffer), every
// texture number names a loaded texture.
#include <array>
#include <cstring>
#include <numeric>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Eight face words at once, in a vector type both compilers know.
using Words8 = uint16_t __attribute__((vector_size(16)));
constexpr int kChunk = 8;

Words8 Load(const uint16_t* w) {
  Words8 v;
  std::memcpy(&v, w, sizeof v);
  return v;
}

// How far each word lies over its limit, 0 where it does not: one saturating
// subtraction per eight words.
Words8 Excess(Words8 words, Words8 limits) {
#ifdef __SSE2__
  return Words8(_mm_subs_epu16(__m128i(words), __m128i(limits)));
#else
  return Words8(words > limits) & (words - limits);
#endif
}

// A run of faces of kStride words repeats its pattern of corners and texture
// words every kPhases chunks of eight words (eight faces of quads, two of
// triangles). TextureLanes<kStride>[k]: which words of chunk k are texture
// words (all ones) rather than corners (zero).
template <int kStride>
constexpr int kPhases = kStride / std::gcd(kStride, kChunk);

template <int kStride>
constexpr auto kTextureLanes = [] {
  std::array<std::array<uint16_t, kChunk>, kPhases<kStride>> lanes{};
  for (int k = 0; k < kPhases<kStride>; ++k) {
    for (int i = 0; i < kChunk; ++i) lanes[k][i] = (k * kChunk + i) % kStride == kStride - 1 ? 0xFFFF : 0;
  }
  return lanes;
}();

// The first pass over the meshes only notes, in one vector for all its
// lists, whether any face word is over its limit; the second pass names the
// first fault.
struct FaceScan {
  Words8 over = {};
  uint16_t overOne = 0;  // the lists of one face, compared word by word
  bool Sound() const {
    uint16_t any = overOne;
    for (int i = 0; i < kChunk; ++i) any |= over[i];
    return any == 0;
  }
};

template <int kStride, size_t... k>
void ScanPeriod(Words8& over, const uint16_t* w, Words8 vertexLimit, Words8 difference, std::index_sequence<k...>) {
  ((over |= Excess(Load(w + k * kChunk), ((difference & Load(kTextureLanes<kStride>[k].data())) ^ vertexLimit))),
   ...);
}

// Marks in the scan every face word over its limit: a corner word over
// lastVertex, the word after the corners over lastWord. The list is compared
// as one run of words, eight at a time, each chunk's limits picked by the
// texture lanes of its phase; a list that does not end on eight words is
// finished by the eight that end at its last word, which always start where
// the last phase does (the list holds whole faces).
template <int kCorners>
void ScanFaces(FaceScan& scan, const uint16_t* w, int count, uint16_t lastVertex, uint16_t lastWord) {
  constexpr int kStride = kCorners + 1;
  constexpr int kPhaseCount = kPhases<kStride>;
  constexpr int kPeriod = kPhaseCount * kChunk;
  static_assert(kPeriod % kStride == 0);
  const int words = count * kStride;
  if (words < kChunk) {  // one face
    for (int c = 0; c < kCorners; ++c) scan.overOne |= uint16_t(w[c] > lastVertex);
    scan.overOne |= uint16_t(w[kCorners] > lastWord);
    return;
  }
  // A chunk's limits: the vertex limit, with the word limit in its texture lanes.
  const Words8 vertexLimit = Words8{} + lastVertex;
  const Words8 difference = vertexLimit ^ (Words8{} + lastWord);
  auto limits = [&](int phase) { return (difference & Load(kTextureLanes<kStride>[phase].data())) ^ vertexLimit; };
  Words8 over = scan.over;
  int at = 0;
  for (; at + kPeriod <= words; at += kPeriod) {
    ScanPeriod<kStride>(over, w + at, vertexLimit, difference, std::make_index_sequence<kPhaseCount>{});
  }
  for (int k = 0; at + kChunk <= words; at += kChunk, ++k) over |= Excess(Load(w + at), limits(k));
  if (at < words) over |= Excess(Load(w + words - kChunk), limits(kPhaseCount - 1));
  scan.over = over;
}

// A face list: count, then per face kCorners vertex indices and a word that
// is a texture number when textured. The first pass only marks faults in the
// scan; a list that does not fit its mesh fails the pass, to be named by the
// second.
template <int kCorners, bool kTextured>
bool ScanList(MeshWalk& m, FaceScan& scan, int vertices) {
  constexpr int kStride = kCorners + 1;
  if (m.at >= m.size) return false;
  const int32_t count = m.words[m.at++];
  if (count == 0) return true;
  if (count < 0 || count * kStride > m.size - m.at) return false;
  if (vertices == 0 || (kTextured && objectTextureCount == 0)) return false;  // no face can be sound
  const auto lastWord = kTextured ? uint16_t(objectTextureCount - 1) : uint16_t{0xFFFF};
  ScanFaces<kCorners>(scan, reinterpret_cast<const uint16_t*>(m.words + m.at), count, uint16_t(vertices - 1),
                      lastWord);
  m.at += count * kStride;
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
  if (!CheckFaces<4, true>(m, scan, what, n, vertices) || !CheckFaces<3, true>(m, scan, what, n, vertices)) {
    return 0;
  }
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
  return CheckFaces<4, true>(m, scan, what, n, vertices) && CheckFaces<3, true>(m, scan, what, n, vertices) &&
         CheckFaces<4, false>(m, scan, what, n, vertices) && CheckFaces<3, false>(m, scan, what, n, vertices);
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
  if (WalkMeshes(&scan) && scan.Sound()) return 1;
  return WalkMeshes(nullptr);
}

}  // namespace skel
