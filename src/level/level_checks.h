// Helpers shared by the section loaders: refusing a file with a message in
// the loaders' style, and checking a count from the file against its limit
// and against the bytes the file still holds before pool memory is taken.
// Also the checks that need several sections (run by S_LoadLevel as soon as
// every section they look at has been read).
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "items/objects.h"
#include "level/level_reader.h"
#include "shell/memory.h"

namespace skel {

// Takes a pool block for a size computed from the file; a size past what an
// int holds is a request no pool can meet (the out-of-memory fatal error).
inline void* TakeBlock(int64_t bytes, int label) {
  return game_malloc(bytes > INT32_MAX ? INT32_MAX : int32_t(bytes), label);
}

// Takes count records of T from the pool (sized from the in-memory record,
// which may be larger than the file's) and constructs them.
template <class T>
T* TakeRecords(int32_t count, int label) {
  static_assert(alignof(T) <= kPoolAlignment);
  const int64_t bytes = int64_t{count} * int64_t{sizeof(T)};
  T* records = static_cast<T*>(TakeBlock(bytes, label));
  for (int32_t i = 0; i < count; ++i) new (records + i) T{};
  return records;
}

// Reads into the block just taken from the pool (the top one): the free pool
// space after it may serve the read as scratch.
inline void ReadPoolTop(LevelReader& file, void* block, int64_t bytes) {
  file.Bytes(block, bytes, poolBase + poolSize - (static_cast<uint8_t*>(block) + bytes));
}

// Reads count records of T straight into `out`: T is laid out in memory
// exactly as in the file (each caller asserts it), so the records are one
// block read, not built field by field.
template <class T>
void ReadRecordsInto(LevelReader& file, T* out, int32_t count) {
  static_assert(std::is_trivially_copyable_v<T>);
  file.Bytes(out, int64_t{count} * int64_t{sizeof(T)});
}

// The same into a fresh pool block of count records.
template <class T>
T* ReadRecords(LevelReader& file, int32_t count, int label) {
  static_assert(alignof(T) <= kPoolAlignment);
  static_assert(std::is_trivially_copyable_v<T>);
  const int64_t bytes = int64_t{count} * int64_t{sizeof(T)};
  T* records = static_cast<T*>(TakeBlock(bytes, label));
  ReadPoolTop(file, records, bytes);
  return records;
}

// Formats the message into messageBuffer and returns 0 (a refused section).
int Refuse(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A count of records of recordBytes each: refused when negative or when the
// file holds fewer bytes than the records need.
bool CountFits(const LevelReader& file, const char* loader, const char* what, int64_t count,
               int64_t recordBytes);

// Refuses (returns true, with the message) when the file ended inside the section.
bool EndedEarly(const LevelReader& file, const char* loader);

// Animations: checks every animation's frame rate, frame numbers, follow-up,
// state changes, ranges and commands, and turns its frame offset (held in
// its frames pointer until the frame data is read) into a pointer.
int LinkAnimations();
// A model record against the mesh pointers, bones, frames and animations.
int CheckModel(int index, int type, int16_t meshCount, int16_t firstMesh, int32_t firstBone,
               int32_t frameOffset, int16_t firstAnim);
// Every key frame an animation of a loaded model can reach lies in the frame data.
int CheckModelFrames();

// Which static types this load defined: by a static record (a mesh) or by a
// sprite sequence (a sprite). Rooms may only stand defined types.
enum StaticSource : uint8_t { kStaticUndefined, kStaticMesh, kStaticSprite };
extern StaticSource staticTypeSource[kStaticTypeCount];

// Cross-section checks; each returns 1 or 0 with its message.
int CheckFloorData();           // after the rooms and floor data
int CheckMeshes();              // after the object and sprite textures, and the static types
int CheckRoomBoxes();           // after the boxes
int CheckTriggers();            // after the items

}  // namespace skel
