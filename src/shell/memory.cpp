// The memory pool: one block taken from the heap, handed out front to back in
// 8-byte multiples, reset as a whole by every level load.
#include "shell/memory.h"

#include <cstdlib>

namespace skel {

const char* const kPoolLabelNames[kPoolLabelCount] = {
    "Sprite Textures", "Object Textures", "Mesh Pointers", "Meshes", "Anims",
    "Structs", "Ranges", "Commands", "Bones", "Frames",
    "Room Textures", "Room Infos", "Room Mesh", "Room Door", "Room Floor",
    "Room Lights", "Room Static Mesh Infos", "Floor Data", "ITEMS!!", "Cameras",
    "Sound FX", "Boxes", "Overlaps", "GroundZone", "FlyZone",
    "Animating Texture Ranges", "Cinematic Frames", "LoadDemo Buffer", "SaveDemo Buffer",
    "Cinematic Effects", "Mummy Head Turn", "Extra Door stuff", "Effects_Array",
    "Creature Data", "Creature LOT", "Sample Infos", "Samples", "Sample Offsets",
    "Rolling Ball Stuff",
};

constexpr size_t kPoolPageAlignment = 4096;

uint8_t* poolBase = nullptr;
int32_t poolSize = kDefaultPoolSize;
uint8_t* poolNext = nullptr;
int32_t poolUsed = 0;
int32_t poolFree = 0;
int32_t poolUsedByLabel[kPoolLabelCount] = {};

void* game_malloc(int32_t size, int label) {
  // A negative size would move the pool backwards: treat it as a request no
  // pool can meet.
  const int64_t rounded = PoolBlockBytes(size);
  const char* name = (label >= 0 && label < kPoolLabelCount) ? kPoolLabelNames[label] : "?";
  if (size < 0 || rounded > poolFree || poolBase == nullptr) {
    FatalError("game_malloc(): OUT OF MEMORY %s %d", name, static_cast<int32_t>(rounded));
  }
  const int32_t bytes = static_cast<int32_t>(rounded);
  uint8_t* block = poolNext;
  poolNext += bytes;
  poolUsed += bytes;
  poolFree -= bytes;
  if (label >= 0 && label < kPoolLabelCount) poolUsedByLabel[label] += bytes;
  return block;
}

// Kept as the original: no check, the caller hands back exactly its last block.
void ReleasePoolTop(int32_t size) {
  poolNext -= size;
  poolFree += size;
  poolUsed -= size;
}

void ResetPool() {
  poolNext = poolBase;
  poolUsed = 0;
  poolFree = poolBase != nullptr ? poolSize : 0;
  for (int32_t& used : poolUsedByLabel) used = 0;
}

void FreePool() {
  std::free(poolBase);
  poolBase = nullptr;
  ResetPool();
}

void AcquirePool() {
  FreePool();
  // On a page boundary: the level loader reads its largest sections straight
  // into their blocks, and the system's copy is slowest when a block lies a
  // few bytes past its place in the file modulo a page (the texture pages,
  // the first block, start 8 bytes into the file).
  void* block = nullptr;
  if (posix_memalign(&block, kPoolPageAlignment, static_cast<size_t>(poolSize)) != 0) block = nullptr;
  poolBase = static_cast<uint8_t*>(block);
  if (poolBase == nullptr) FatalError("ERROR: Could not allocate enough memory");
  ResetPool();
}

}  // namespace skel
