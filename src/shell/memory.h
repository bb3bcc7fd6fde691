// The memory pool every level's data lives in, and the fatal-error exit.
// The pool is one block taken once and handed out front to back; nothing is
// freed piecemeal, loading a level resets it. Unrecoverable errors end in
// FatalError, which restores the machine and prints the message.
#pragma once

#include <cstdint>

namespace skel {

// The block labels, in the order the out-of-memory message indexes them.
enum PoolLabel : int {
  kSpriteTexturesLabel = 0, kObjectTexturesLabel, kMeshPointersLabel, kMeshesLabel, kAnimsLabel,
  kStructsLabel, kRangesLabel, kCommandsLabel, kBonesLabel, kFramesLabel,
  kRoomTexturesLabel, kRoomInfosLabel, kRoomMeshLabel, kRoomDoorLabel, kRoomFloorLabel,
  kRoomLightsLabel, kRoomStaticMeshInfosLabel, kFloorDataLabel, kItemsLabel, kCamerasLabel,
  kSoundFxLabel, kBoxesLabel, kOverlapsLabel, kGroundZoneLabel, kFlyZoneLabel,
  kAnimatingTextureRangesLabel, kCinematicFramesLabel, kLoadDemoBufferLabel, kSaveDemoBufferLabel,
  kCinematicEffectsLabel, kMummyHeadTurnLabel, kExtraDoorStuffLabel, kEffectsArrayLabel,
  kCreatureDataLabel, kCreatureLotLabel, kSampleInfosLabel, kSamplesLabel, kSampleOffsetsLabel,
  kRollingBallStuffLabel,
  kPoolLabelCount
};
static_assert(kPoolLabelCount == 39);

extern const char* const kPoolLabelNames[kPoolLabelCount];

constexpr int32_t kDefaultPoolSize = 0x380000;

extern uint8_t* poolBase;
extern int32_t poolSize;
extern uint8_t* poolNext;
extern int32_t poolUsed;
extern int32_t poolFree;
// Bytes taken per label since the last reset (for `skeltool info`).
extern int32_t poolUsedByLabel[kPoolLabelCount];

// The shared buffer messages with arguments are formatted into.
constexpr int kMessageBufferSize = 256;
extern char messageBuffer[kMessageBufferSize];

// Blocks are handed out in multiples of 8 bytes (4 on the original machine),
// so that every block, and a record holding pointers in it, is aligned here.
constexpr int64_t kPoolAlignment = 8;
constexpr int64_t PoolBlockBytes(int64_t size) { return (size + kPoolAlignment - 1) & ~(kPoolAlignment - 1); }

// Returns a block of size rounded up by PoolBlockBytes; never null (fatal when full).
void* game_malloc(int32_t size, int label);
// Gives back the last `size` bytes handed out (the caller's rounded size).
void ReleasePoolTop(int32_t size);
void ResetPool();
// Frees the current block (if any), takes a new one of poolSize bytes, resets.
void AcquirePool();
void FreePool();

// Formats into messageBuffer and ends the program (see SetFatalHandler).
[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tools and tests observe a fatal error without the process ending: a handler
// that does not return (it throws, or longjmps) replaces the exit path. The
// game programs keep the default: restore the machine, print, exit code 0.
using FatalHandler = void (*)(const char* message);
void SetFatalHandler(FatalHandler handler);

}  // namespace skel
