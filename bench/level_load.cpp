// links: skel_level skel_levelkit
// Level loading against its physical floor: BM_ReadLevelFile reads the file
// into memory, BM_ReadAndCopyLevelFile reads it and copies every byte once
// more, BM_LoadLevel runs S_LoadLevel on it (every section, every check).
// The goal is a load of level 2 within 1.5x of its read, both taken from the
// same run. Uses the sample level 2 when the build has generated it, else
// writes a level of similar size; and a level of full-game size written here.
//
// Level 2 (1.2 MB) on the shared two-core build machine, CPU time, the best
// of nine repetitions in one run: read 45-57 us, read and copy 73-83 us,
// load 99-107 us: 1.9-2.2x, the goal not met. (The read of the same file
// costs 45 us in one run and 57 in another, as the system happens to hold
// it in its cache; the load moves with it.) The level of full-game size,
// with plain geometry, loads in 1.6x its read.
//
// Where the load's time goes, measured section by section: the system's
// copy of the file into the pool is the read itself, and the loader makes
// 11 reads where the read here makes one (about 6 us more; one read of the
// whole file into the pool costs what the read here does). The small
// sections pass through the reader's 64 KB buffer (a few us of copying,
// whatever its size: a smaller one makes more reads). The rest is decoding
// and checking: the mesh checks 12 us (1,070 face lists of 125,000 words in
// 685 meshes; the walk from list to list and its branches cost more than
// the compares, which take eight words at a time), the floor data checks
// 2 us (both passes over 1,649 sectors), the key frames of the models 2 us,
// the animations 2.5 us, the object type table's set-up 2-3 us, the sectors'
// boxes 1 us, the rooms, models and the rest some 10 us more. Reaching 1.5x
// (about 70 us) would leave 25 us for all of that.
//
// The system copies a read about ten times slower into memory that lies 1
// to 15 bytes past the file position modulo a page (and a little slower up
// to 63 bytes past it). The pool as the game
// takes it (straight from the system, 16 bytes past a page) put the texture
// pages there: the load took 254 us. The pool now starts on a page and the
// reader keeps every large read away from that distance, which is why the
// load here takes its pool as the game does.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"

namespace {

using namespace skel::levelkit;

void Push(std::vector<uint16_t>& w, std::initializer_list<int> values) {
  for (int v : values) w.push_back(uint16_t(v));
}

// A room of n x n sectors with a floor of quads over (n + 1)^2 vertices.
RoomDesc GridRoom(int index, int n) {
  RoomDesc r;
  r.x = index * (n + 1) * 1024;
  r.meshWords.push_back(uint16_t((n + 1) * (n + 1)));
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) Push(r.meshWords, {x * 1024, 0, z * 1024, 4096});
  r.meshWords.push_back(uint16_t(n * n));
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const int v = z * (n + 1) + x;
      Push(r.meshWords, {v, v + 1, v + n + 2, v + n + 1, (x + z) % 8});
    }
  Push(r.meshWords, {0, 0});
  r.zSectors = r.xSectors = uint16_t(n);
  r.cells.resize(size_t(n * n));
  for (FloorCellDesc& c : r.cells) c.ceiling = -16;
  r.lights.push_back({r.x + 2048, -1024, 2048, 6000, 8192});
  return r;
}

// A box-shaped model mesh: 8 vertices with normals, 6 textured quads.
void AppendBoxMesh(std::vector<uint16_t>& w) {
  Push(w, {0, 0, 0, 200, 0, 8});
  for (int i = 0; i < 8; ++i) Push(w, {(i & 1) ? 100 : -100, (i & 2) ? 100 : -100, (i & 4) ? 100 : -100});
  w.push_back(8);
  for (int i = 0; i < 8; ++i) Push(w, {0, -16384, 0});
  Push(w, {6, 0, 1, 3, 2, 0, 4, 5, 7, 6, 1, 0, 1, 5, 4, 2, 2, 3, 7, 6, 3, 0, 2, 6, 4, 4, 1, 3, 7, 5, 5});
  Push(w, {0, 0, 0});
}

LevelDesc SimilarLevel(int pages, int roomCount) {
  LevelDesc l;
  l.texturePages.resize(size_t(pages));
  for (int i = 0; i < roomCount; ++i) l.rooms.push_back(GridRoom(i, 8));
  l.floorData = {0};
  for (int i = 0; i < 17; ++i) {
    l.meshPointers.push_back(int32_t(l.meshData.size() * 2));
    AppendBoxMesh(l.meshData);
  }
  l.anims.push_back({0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  l.bones.assign(56, 0);
  l.frames.assign(2 * (10 + 2 * 15), 0);
  l.models.push_back({0, 15, 0, 0, 0, 0});
  l.objectTextures.resize(34);
  l.spriteTextures.resize(122);
  l.spriteSequences.push_back({190, -110, 0});
  l.boxes.push_back({0, 8192, 0, 8192, 0, 0});
  l.overlaps = {0x8000};
  for (auto& zone : l.zones) zone = {1};
  l.animatedTextures = {0};
  l.items.push_back({0, 0, 2560, 0, 2560, 0, -1, 0});
  l.sampleMap.fill(-1);
  l.sampleInfos.push_back({0, 20000, 0, 0});
  l.sampleData.assign(44 + 50000, 0x80);
  const uint8_t header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                              16, 0, 0, 0, 1, 0, 1, 0, 0x11, 0x2b, 0, 0, 0x11, 0x2b, 0, 0,
                              1, 0, 8, 0, 'd', 'a', 't', 'a', 0x50, 0xc3, 0, 0};
  std::copy(std::begin(header), std::end(header), l.sampleData.begin());
  l.sampleOffsets = {0};
  return l;
}

std::string WriteBenchLevel(const char* name, int pages, int rooms) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::string error;
  if (!WriteLevelFile(SimilarLevel(pages, rooms), path, error)) std::fprintf(stderr, "%s\n", error.c_str());
  return path;
}

// Argument 0: the sample level 2 (or a level of its size); 1: a level the
// size of a full game level (16 texture pages, 60 rooms).
const std::string& LevelPath(int64_t which) {
  static const std::string sample = [] {
    const std::string generated = SKEL_DATA_DIR "/level2.qlv";
    return std::filesystem::exists(generated) ? generated : WriteBenchLevel("skel_bench_level.qlv", 2, 12);
  }();
  static const std::string large = WriteBenchLevel("skel_bench_large_level.qlv", 16, 60);
  return which == 0 ? sample : large;
}

// A buffer on a page boundary, where the system copies a read at full speed
// (a fresh allocation often lies 16 bytes past one, which costs the read a
// fifth more and would flatter the ratio).
struct PageBuffer {
  explicit PageBuffer(size_t bytes)
      : size_(bytes), data_(static_cast<uint8_t*>(std::aligned_alloc(4096, (bytes + 4095) & ~size_t{4095}))) {}
  ~PageBuffer() { std::free(data_); }
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;
  uint8_t* data() { return data_; }
  size_t size() const { return size_; }

 private:
  size_t size_;
  uint8_t* data_;
};

void BM_ReadLevelFile(benchmark::State& state) {
  const std::string& path = LevelPath(state.range(0));
  PageBuffer buffer(std::filesystem::file_size(path));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    benchmark::DoNotOptimize(got);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_ReadLevelFile)->Arg(0)->Arg(1);

// The read and one more pass over every byte (a copy into a pool-sized
// block): what a loader pays at least once it touches all it has read.
void BM_ReadAndCopyLevelFile(benchmark::State& state) {
  const std::string& path = LevelPath(state.range(0));
  PageBuffer buffer(std::filesystem::file_size(path));
  PageBuffer copy(buffer.size());
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    std::memcpy(copy.data(), buffer.data(), got);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_ReadAndCopyLevelFile)->Arg(0)->Arg(1);

void BM_LoadLevel(benchmark::State& state) {
  const std::string& path = LevelPath(state.range(0));
  // The pool comes straight from the system, as the game's one allocation at
  // start-up does (not from a heap that earlier runs left at some other
  // offset), so its blocks lie against the file's pages as in the game.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  skel::AcquirePool();
  skel::soundEnabled = 1;
  for (auto _ : state) {
    if (!skel::S_LoadLevel(path.c_str(), 2)) {
      state.SkipWithError(skel::messageBuffer);
      break;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadLevel)->Arg(0)->Arg(1);

}  // namespace
