// The loader tests' level fixtures and the in-memory load with a fatal handler
// that throws.
#include "level/level_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"

namespace skel::test {

using namespace levelkit;

namespace {

struct FatalErrorThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFatal(const char* message) { throw FatalErrorThrown(message); }

void Push(std::vector<uint16_t>& words, std::initializer_list<int> values) {
  for (int v : values) words.push_back(uint16_t(v));
}

// Object mesh: sphere, flags, three vertices with normals, one textured triangle.
void AppendTriangleMesh(std::vector<uint16_t>& words) {
  // Each call appends 33 words (5 + 10 + 10 + 8). MinimalLevel uses that length to place the
  // second mesh pointer. TinyLevel overwrites the last 8 words, starting at word 25.
  Push(words, {0, 0, 0, 100, 0});
  Push(words, {3, 0, 0, 0, 100, 0, 0, 0, 100, 0});
  Push(words, {3, 0, 0, 16384, 0, 0, 16384, 0, 0, 16384});
  Push(words, {0, 1, 0, 1, 2, 0, 0, 0});
}

}  // namespace

std::vector<uint16_t> EmptyRoomMesh() { return {0, 0, 0, 0}; }

std::vector<uint16_t> SmallRoomMesh() {
  std::vector<uint16_t> w;
  Push(w, {4, 0, 0, 0, 4096, 1024, 0, 0, 4096, 1024, 0, 1024, 4096, 0, 0, 1024, 4096});
  Push(w, {1, 0, 1, 2, 3, 0});
  Push(w, {1, 0, 1, 2, 0});
  Push(w, {1, 2, 0});
  return w;
}

std::vector<uint8_t> WaveImage(int audioBytes) {
  // The image is a 44-byte RIFF/WAVE header followed by the audio. Every byte starts as 0x80, the
  // silent midpoint of unsigned 8-bit PCM, so the audio bytes need no further writing.
  std::vector<uint8_t> w(44 + audioBytes, 0x80);
  // Stores little-endian, as RIFF requires: for 100 audio bytes, 36 + 100 = 136 is written as 88
  // 00 00 00.
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) w[at + i] = uint8_t(v >> (8 * i));
  };
  auto put16 = [&](int at, uint16_t v) {
    w[at] = uint8_t(v);
    w[at + 1] = uint8_t(v >> 8);
  };
  std::memcpy(w.data(), "RIFF", 4);
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
  // audio.
  put32(4, 36 + audioBytes);
  std::memcpy(w.data() + 8, "WAVEfmt ", 8);
  // This is a 16-byte fmt chunk: PCM format 1, one channel, 11025 Hz, 11025 bytes per second,
  // 1-byte blocks and 8 bits per sample, which agree with each other for one 8-bit channel.
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 11025);
  put32(28, 11025);
  put16(32, 1);
  put16(34, 8);
  std::memcpy(w.data() + 36, "data", 4);
  // The data chunk's length is the audio alone, so the image is 44 + audioBytes bytes long, e.g.
  // 144 for 100.
  put32(40, audioBytes);
  return w;
}

RoomDesc OneSectorRoom(int32_t x, int32_t z) {
  RoomDesc r;
  r.x = x;
  r.z = z;
  r.meshWords = EmptyRoomMesh();
  r.zSectors = 1;
  r.xSectors = 1;
  // One cell matches the 1 x 1 sector grid; the cell keeps its default values.
  r.cells.resize(1);
  return r;
}

LevelDesc MinimalLevel() {
  LevelDesc l;
  l.texturePages.resize(1);
  l.texturePages[0].fill(7);

  RoomDesc room;
  room.x = 0;
  room.z = 0;
  room.yLimits[0] = -2048;
  room.yLimits[1] = 0;
  room.meshWords = SmallRoomMesh();
  room.zSectors = 3;
  room.xSectors = 3;
  // Nine cells cover the 3 x 3 sectors. Cell 4 is the centre one, which the sector-4 floor data
  // below describes.
  room.cells.resize(9);
  for (FloorCellDesc& c : room.cells) c.ceiling = -8;
  // floorIndex 1 skips the unused word 0 of floorData.
  room.cells[4].floorIndex = 1;
  room.ambient = 4096;
  room.lights.push_back({1536, -1024, 1536, 6000, 4096});
  room.statics.push_back({512, 0, 512, 16384, 4096, 0});
  l.rooms.push_back(room);

  // Word 0 unused; sector 4: a floor slope, then a trigger switching item 0.
  l.floorData = {0, 2, 0x0102, 0x8004, 0x3e00, 0x8000};

  AppendTriangleMesh(l.meshData);
  // This is the byte offset of the second mesh: 33 words already appended, so 66.
  const int32_t second = int32_t(l.meshData.size()) * 2;
  AppendTriangleMesh(l.meshData);
  l.meshPointers = {0, second};

  AnimDesc anim;
  anim.frameOffset = 0;
  anim.frameRate = 1;
  anim.firstFrame = 0;
  anim.lastFrame = 1;
  anim.nextAnim = 0;
  anim.nextFrame = 0;
  anim.changeCount = 1;
  anim.firstChange = 0;
  anim.commandCount = 1;
  anim.firstCommand = 0;
  l.anims.push_back(anim);
  l.stateChanges.push_back({2, 1, 0});
  l.ranges.push_back({0, 1, 0, 0});
  l.commands = {5, 1, 3};
  l.bones = {2, 0, -200, 0};
  // These are 28 words, each holding its own index 0..27, so a value read from the wrong place
  // differs from the one expected.
  l.frames.assign(2 * (10 + 2 * 2), 0);
  for (size_t i = 0; i < l.frames.size(); ++i) l.frames[i] = uint16_t(i);
  l.models.push_back({0, 2, 0, 0, 0, 0});

  StaticTypeDesc st;
  st.number = 0;
  st.mesh = 1;
  st.visibility[1] = 100;
  st.collision[1] = 100;
  st.flags = 2;
  l.staticTypes.push_back(st);

  ObjectTextureDesc ot;
  ot.uv[1][0] = 0xff00;
  ot.uv[2][0] = 0xff00;
  ot.uv[2][1] = 0xff00;
  ot.uv[3][1] = 0xff00;
  l.objectTextures.push_back(ot);
  l.objectTextures.push_back({1, 0, {}});
  l.spriteTextures.push_back({0, 0x0102, 0x1000, 0x1000, -64, -128, 64, 0});
  l.spriteTextures.push_back({0, 0x2000, 0x0800, 0x0800, -32, -64, 32, 0});
  l.spriteTextures.push_back({0, 0x3000, 0x0800, 0x0800, -32, -64, 32, 0});
  l.spriteSequences.push_back({84, -2, 1});
  l.spriteSequences.push_back({191 + 3, 0, 2});

  // (i * 7) % 64 keeps every palette byte within 0..63.
  for (int i = 0; i < 768; ++i) l.palette[i] = uint8_t((i * 7) % 64);
  l.cameras.push_back({1024, -512, 1024, 0, 0});
  l.soundSources.push_back({1536, 0, 1536, 10, 0x80});
  l.boxes.push_back({0, 3072, 0, 3072, 0, 0});
  l.overlaps = {0x8000};
  for (auto& zone : l.zones) zone = {1};
  l.animatedTextures = {1, 1, 0, 1};
  l.items.push_back({169, 0, 1536, 0, 1536, 16384, -1, 0});
  // There are 32 rows of 256 bytes, and row r maps c to (c + r) & 255; e.g. row 3 maps 254 to 1.
  for (int row = 0; row < 32; ++row) {
    for (int c = 0; c < 256; ++c) l.shadeTable[row * 256 + c] = uint8_t((c + row) & 255);
  }
  l.cinematicFrames.push_back({{1, 2, 3}, {4, 5, 6}, 7, 8});
  // Ten int32 values are stored as 40 raw bytes in host byte order.
  const int32_t demo[] = {1536, 0, 1536, 0, 16384, 0, 0, 1, 2, -1};
  l.demo.resize(sizeof demo);
  std::memcpy(l.demo.data(), demo, sizeof demo);

  // Every sample-map entry is -1 except entry 10, which points at sample info 0.
  l.sampleMap.fill(-1);
  l.sampleMap[10] = 0;
  l.sampleInfos.push_back({0, 30000, 0, 0});
  // 100 bytes of audio make a 144-byte image, the single sample starting at offset 0.
  l.sampleData = WaveImage(100);
  l.sampleOffsets = {0};
  return l;
}

LevelDesc TinyLevel() {
  LevelDesc l = MinimalLevel();
  l.texturePages.clear();
  l.objectTextures.clear();
  l.spriteTextures.clear();
  l.spriteSequences.clear();
  l.animatedTextures = {0};
  l.rooms[0].meshWords = EmptyRoomMesh();
  // Both meshes: the textured triangle becomes a coloured one (colour 5).
  const uint16_t faces[] = {0, 0, 0, 1, 0, 1, 2, 5};
  for (int mesh = 0; mesh < 2; ++mesh) {
    // meshPointers hold byte offsets, so halving gives a word index. Adding 25 skips the 5 + 10 +
    // 10 words before the face list; e.g. 66 / 2 + 25 = 58 for the second mesh.
    std::copy(std::begin(faces), std::end(faces), l.meshData.begin() + l.meshPointers[mesh] / 2 + 25);
  }
  return l;
}

namespace {

// Loads from the stream's position; the stream is closed afterwards.
LoadResult LoadStream(FILE* f, bool sound) {
  LoadResult r;
  // The pool is acquired once and reused by every later load in the process.
  if (poolBase == nullptr) AcquirePool();
  // With this handler, a fatal error throws out of the loader instead of ending the test process.
  SetFatalHandler(ThrowFatal);
  soundEnabled = sound ? 1 : 0;
  // Clearing the buffer makes message reflect only this load. Sound is switched back on at the end
  // so the next caller starts from the default.
  messageBuffer[0] = '\0';
  try {
    // The name and level number passed here appear in fatal messages, e.g. "Level 2 (test.qlv) is
    // version 31 ...".
    r.result = LoadLevelFromFile(f, "test.qlv", 2);
  } catch (const FatalErrorThrown& e) {
    // After a fatal error, r.result keeps its default 0.
    r.fatal = true;
  }
  // The position is read before fclose and shows how far the loader read, e.g. the demo's end when
  // sound is off.
  r.consumed = std::ftell(f);
  std::fclose(f);
  r.message = messageBuffer;
  soundEnabled = 1;
  return r;
}

}  // namespace

LoadResult LoadBytes(const std::vector<uint8_t>& bytes, bool sound) {
  std::vector<uint8_t> copy = bytes;
  // The copy gives fmemopen a writable, non-null buffer. The length passed is still bytes.size(),
  // so empty input opens as a zero-length stream.
  if (copy.empty()) copy.push_back(0);  // fmemopen needs a buffer
  return LoadStream(fmemopen(copy.data(), bytes.size(), "rb"), sound);
}

LoadResult LoadFile(const std::string& path, long skip, bool sound) {
  FILE* f = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened yields the default result: 0, not fatal, empty message, nothing
  // consumed.
  if (f == nullptr) return LoadResult{};
  std::fseek(f, skip, SEEK_SET);
  return LoadStream(f, sound);
}

// Serialises the description with the level writer, then loads those bytes from memory.
LoadResult LoadDesc(const LevelDesc& level, bool sound) { return LoadBytes(WriteLevel(level), sound); }

}  // namespace skel::test
