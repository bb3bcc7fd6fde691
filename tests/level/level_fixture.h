// Levels built in code for the loader tests, and a way to load one from
// memory that observes refusals and fatal errors without ending the test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::test {

// A small but complete level: one 3 x 3 room with geometry, a light and a
// static mesh; floor data with a slope and a trigger; a two-mesh model with
// one animation; a static type; textures and sprites; a camera, a sound
// source, one box; an item; a cut-scene frame; a demo; one sample.
levelkit::LevelDesc MinimalLevel();

// MinimalLevel without texture pages, textures or sprites (a few KB: the
// fuzzer's seeds).
levelkit::LevelDesc TinyLevel();

// Room geometry: 4 vertices, one quad, one triangle, one sprite.
std::vector<uint16_t> SmallRoomMesh();
// The smallest valid room geometry: no vertices, faces or sprites.
std::vector<uint16_t> EmptyRoomMesh();
// A RIFF WAVE image with `audioBytes` bytes of 8-bit mono audio.
std::vector<uint8_t> WaveImage(int audioBytes);

// A room of one sector with the empty mesh at the given origin.
levelkit::RoomDesc OneSectorRoom(int32_t x, int32_t z);

struct LoadResult {
  int result = 0;        // S_LoadLevel's return value (0 also after a fatal error)
  bool fatal = false;
  std::string message;   // messageBuffer after the load
  long consumed = 0;     // file position after the load
};

// Writes the level into memory and loads it, with sound on or off.
LoadResult LoadBytes(const std::vector<uint8_t>& bytes, bool sound = true);
LoadResult LoadDesc(const levelkit::LevelDesc& level, bool sound = true);
// Loads from a file on disc, starting `skip` bytes into it.
LoadResult LoadFile(const std::string& path, long skip, bool sound = true);

}  // namespace skel::test
