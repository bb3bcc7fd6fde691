// LoadObjects: meshes and mesh pointers, the animation arrays, the model
// records (into the object type table), the static types and the object
// textures. Every index a record carries is checked against the arrays
// already read before anything uses it.

#include <cstddef>

#include "items/anim.h"
#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "raster/textures.h"

namespace skel {
namespace {

constexpr const char* kLoader = "LoadObjects";

// State changes, ranges and object textures are stored in memory exactly as
// in the file (16-bit fields, little-endian, no padding): one block read each.
static_assert(sizeof(StateChange) == 6 && offsetof(StateChange, firstRange) == 4);
// The asserted sizes are the byte counts ReadChangesAndRanges passes to CountFits (6 per state
// change, 8 per range), so the pool block and the raw read cover the same bytes.
static_assert(sizeof(AnimRange) == 8 && offsetof(AnimRange, linkFrame) == 6);
static_assert(sizeof(ObjectTexture) == 20 && offsetof(ObjectTexture, page) == 2 &&
              offsetof(ObjectTexture, uv) == 4 && sizeof(TextureCoord) == 4 && offsetof(TextureCoord, v) == 2);

// Reads a count and takes a pool block of count words or longs for it.
template <class T>
T* ReadArray(LevelReader& file, const char* what, int label, int32_t* count) {
  const int32_t n = file.S32();
  // A count CountFits refuses yields null, which every caller treats as failure; *count is written
  // only once the block has been taken and read.
  if (!CountFits(file, kLoader, what, n, sizeof(T))) return nullptr;
  // The byte size is formed in 64 bits, so a large count times 4 cannot wrap before it reaches the
  // pool.
  T* block = static_cast<T*>(TakeBlock(int64_t{n} * int64_t{sizeof(T)}, label));
  ReadPoolTop(file, block, int64_t{n} * int64_t{sizeof(T)});
  *count = n;
  return block;
}

// Reads the mesh words, then a list of byte offsets into them that become pointers; each pointer
// is proved to land inside the words, so the mesh checks can start walking from it.
int ReadMeshes(LevelReader& file) {
  meshBase = ReadArray<int16_t>(file, "mesh words", kMeshesLabel, &meshWordCount);
  if (!meshBase) return 0;
  const int32_t n = file.S32();
  if (!CountFits(file, kLoader, "mesh pointers", n, 4)) return 0;
  meshPointers = TakeRecords<int16_t*>(n, kMeshPointersLabel);
  meshPointerCount = n;
  for (int32_t i = 0; i < n; ++i) {
    // Byte offsets are rounded towards zero to a whole word.
    const int32_t word = file.S32() / 2;
    // A short file stops the loop with the remaining pointers unset and still returns 1; the
    // reader stays failed and the EndedEarly check in LoadObjects refuses the level.
    if (file.failed()) break;
    // For example, offset 14 becomes word 7 and is kept only if meshWordCount is at least 8.
    if (word < 0 || word >= meshWordCount) {
      return Refuse("LoadObjects(): mesh pointer %d is at word %d of %d", i, word, meshWordCount);
    }
    meshPointers[i] = meshBase + word;
  }
  return 1;
}

// The frame offsets wait in the frames pointers until the frame data is read.
int ReadAnims(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, kLoader, "animations", n, 32)) return 0;
  // Each record is built once, whole, in its pool slot.
  anims = static_cast<AnimData*>(TakeBlock(int64_t{n} * int64_t{sizeof(AnimData)}, kAnimsLabel));
  animCount = n;
  AnimData* a = anims;
  file.Records(n, 32, [&a](const uint8_t* r) {
    new (a++) AnimData{
        .frames = reinterpret_cast<int16_t*>(uintptr_t{uint32_t(LevelReader::S32At(r, 0))}),
        .frameRate = LevelReader::S16At(r, 4),
        .state = LevelReader::S16At(r, 6),
        .speed = LevelReader::S32At(r, 8),
        .speedChange = LevelReader::S32At(r, 12),
        .firstFrame = LevelReader::S16At(r, 16),
        .lastFrame = LevelReader::S16At(r, 18),
        .nextAnim = LevelReader::S16At(r, 20),
        .nextFrame = LevelReader::S16At(r, 22),
        .changeCount = LevelReader::S16At(r, 24),
        .firstChange = LevelReader::S16At(r, 26),
        .commandCount = LevelReader::S16At(r, 28),
        .firstCommand = LevelReader::S16At(r, 30),
    };
  });
  return 1;
}

int ReadChangesAndRanges(LevelReader& file) {
  int32_t n = file.S32();
  if (!CountFits(file, kLoader, "state changes", n, 6)) return 0;
  animChanges = ReadRecords<StateChange>(file, n, kStructsLabel);
  animChangeCount = n;
  n = file.S32();
  if (!CountFits(file, kLoader, "animation ranges", n, 8)) return 0;
  animRanges = ReadRecords<AnimRange>(file, n, kRangesLabel);
  animRangeCount = n;
  return 1;
}

// Each file record is 18 bytes: type 4, mesh count 2, first mesh 2, first bone 4, frame offset 4,
// first animation 2.
int ReadModels(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, kLoader, "models", n, 18)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t type = file.S32();
    const int16_t meshCount = file.S16();
    const int16_t firstMesh = file.S16();
    const int32_t firstBone = file.S32();
    const int32_t frameOffset = file.S32();
    const int16_t firstAnim = file.S16();
    // The short-read check comes before any value is judged, so numbers from a truncated record
    // are never used.
    if (EndedEarly(file, kLoader)) return 0;
    if (type < 0 || type >= kObjectTypeCount) {
      return Refuse("LoadObjects(): model %d has object type %d (0..%d)", i, type, kObjectTypeCount - 1);
    }
    if (!CheckModel(i, type, meshCount, firstMesh, firstBone, frameOffset, firstAnim)) return 0;
    // A later model with the same type overwrites the earlier one's fields; the flags are ORed, so
    // other bits already set survive.
    ObjectClass& o = objects[type];
    o.meshCount = meshCount;
    o.firstMesh = firstMesh;
    o.firstBone = firstBone;
    // The frame offset is in bytes and frameData is in words: offset 40 gives frameData + 20. This
    // is why the frames are read before the models.
    o.modelFrames = frameData + frameOffset / 2;
    o.firstAnim = firstAnim;
    o.flags |= kObjectLoaded;
  }
  return 1;
}

int ReadStaticTypes(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, kLoader, "static types", n, 32)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t number = file.S32();
    StaticInfo s;
    s.meshNumber = file.S16();
    for (int16_t& v : s.visibility) v = file.S16();
    for (int16_t& v : s.collision) v = file.S16();
    s.flags = file.U16();
    if (EndedEarly(file, kLoader)) return 0;
    if (number < 0 || number >= kStaticTypeCount) {
      return Refuse("LoadObjects(): static type %d of %d has number %d (0..%d)", i, n, number,
                    kStaticTypeCount - 1);
    }
    // The mesh number is checked against meshPointerCount, so ReadMeshes must have run first.
    if (s.meshNumber < 0 || s.meshNumber >= meshPointerCount) {
      return Refuse("LoadObjects(): static type %d uses mesh %d of %d", number, s.meshNumber,
                    meshPointerCount);
    }
    // Duplicate numbers keep the last record. LoadSprites can later set the same type's source to
    // kStaticSprite.
    staticInfos[number] = s;
    staticTypeSource[number] = kStaticMesh;
  }
  return 1;
}

int ReadObjectTextures(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, kLoader)) return 0;
  // The records go straight into objectTextures with no block taken, so the limit is checked
  // before anything is read.
  if (n > kMaxObjectTextures) return Refuse("Too many Textures in level");
  if (!CountFits(file, kLoader, "object textures", n, 20)) return 0;
  ReadRecordsInto(file, objectTextures, n);
  for (int32_t i = 0; i < n && !file.failed(); ++i) {
    const ObjectTexture& t = objectTextures[i];
    // Pages are checked against texturePageCount, so LoadTexturePages must run before LoadObjects.
    if (t.page >= texturePageCount) {
      return Refuse("LoadObjects(): object texture %d is on page %d of %d", i, t.page, texturePageCount);
    }
    // The attribute picks the fill: opaque or with colour 0 transparent.
    if (t.attribute != kTextureOpaque && t.attribute != kTextureTransparent) {
      return Refuse("LoadObjects(): object texture %d has attribute %d (0 or 1)", i, t.attribute);
    }
  }
  // The count is set only after every texture passes. A refused list leaves the earlier count in
  // place.
  objectTextureCount = n;
  return 1;
}

}  // namespace

int LoadObjects(LevelReader& file) {
  // Order matters. LinkAnimations needs every animation array and the frames. ReadModels turns
  // frame offsets into frameData pointers. The static types need meshPointerCount.
  if (!ReadMeshes(file) || !ReadAnims(file) || !ReadChangesAndRanges(file)) return 0;
  animCommands = ReadArray<int16_t>(file, "animation commands", kCommandsLabel, &animCommandCount);
  if (!animCommands) return 0;
  boneData = ReadArray<int32_t>(file, "bone values", kBonesLabel, &boneDataCount);
  if (!boneData) return 0;
  frameData = ReadArray<int16_t>(file, "frame words", kFramesLabel, &frameDataCount);
  if (!frameData || EndedEarly(file, kLoader)) return 0;
  if (!LinkAnimations()) return 0;
  if (!ReadModels(file) || !CheckModelFrames()) return 0;
  InitialiseObjectTable();
  int16_t markedType = 0, markedBone = 0;
  if (FindBoneMarkBeyondModel(markedType, markedBone)) {
    return Refuse("LoadObjects(): the model of type %d has %d meshes but its set-up turns mesh %d", markedType,
                  objects[markedType].meshCount, markedBone + 1);
  }
  if (!ReadStaticTypes(file) || !ReadObjectTextures(file)) return 0;
  // Loops that broke off on a failed read returned 1; this final check refuses such a file.
  return EndedEarly(file, kLoader) ? 0 : 1;
}

}  // namespace skel
