// links: skel_level skel_world
// LineOfSight in the sample level 2: 10,000 segments between points in the
// open space of its rooms (a third of them reaching into a neighbouring room
// area, so portals, walls and steps all take part), fixed by a seeded
// generator and made before the timing. Reports the time per test and the
// share of clear lines. Measured in thread CPU time: the machine is shared.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "level/level_loader.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "world/floor.h"
#include "world/los.h"

namespace {

constexpr int kTests = 10000;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool LoadSampleLevel(std::string& error) {
  const std::string path = std::string(SKEL_DATA_DIR) + "/level2.qlv";
  if (!std::filesystem::exists(path)) {
    error = "sample level 2 not available (build content_data): " + path;
    return false;
  }
  if (skel::poolBase == nullptr) skel::AcquirePool();
  skel::soundEnabled = 0;
  if (skel::S_LoadLevel(path.c_str(), 2) != 1) {
    error = std::string("level 2 refused: ") + skel::messageBuffer;
    return false;
  }
  return true;
}

// A point in the open space of a random interior sector of a random room.
skel::RoomPoint OpenPoint(std::mt19937& rng) {
  for (;;) {
    const auto room = static_cast<int16_t>(rng() % static_cast<unsigned>(skel::roomCount));
    const skel::RoomData& r = skel::rooms[room];
    if (r.xSectors < 3 || r.zSectors < 3) continue;
    skel::RoomPoint p;
    p.x = r.x + skel::kSectorSize + static_cast<int32_t>(rng() % unsigned((r.xSectors - 2) * skel::kSectorSize));
    p.z = r.z + skel::kSectorSize + static_cast<int32_t>(rng() % unsigned((r.zSectors - 2) * skel::kSectorSize));
    p.room = room;
    // The column's floor and ceiling, through the rooms above and below.
    int16_t found = room;
    const skel::FloorCell* cell = skel::FindFloorCell(p.x, -32000, p.z, &found);
    const int32_t floor = skel::GetHeight(cell, p.x, -32000, p.z);
    const int32_t ceiling = skel::GetCeiling(cell, p.x, -32000, p.z);
    if (floor - ceiling < 64) continue;
    p.y = ceiling + 16 + static_cast<int32_t>(rng() % unsigned(floor - ceiling - 32));
    skel::FindFloorCell(p.x, p.y, p.z, &p.room);
    return p;
  }
}

struct Segment {
  skel::RoomPoint start;
  skel::RoomPoint target;
};

std::vector<Segment> MakeSegments() {
  std::mt19937 rng(2026);
  std::vector<Segment> segments;
  segments.reserve(kTests);
  while (segments.size() < kTests) {
    Segment s{OpenPoint(rng), OpenPoint(rng)};
    if (segments.size() % 3 != 0) {
      // Mostly short lines within a few sectors of the start.
      s.target = s.start;
      s.target.x += static_cast<int32_t>(rng() % 8192) - 4096;
      s.target.z += static_cast<int32_t>(rng() % 8192) - 4096;
      s.target.y += static_cast<int32_t>(rng() % 1024) - 512;
    }
    segments.push_back(s);
  }
  return segments;
}

void BM_LineOfSight(benchmark::State& state) {
  std::string error;
  if (!LoadSampleLevel(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<Segment> segments = MakeSegments();
  int clear = 0;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    clear = 0;
    for (const Segment& s : segments) {
      skel::RoomPoint target = s.target;
      clear += skel::LineOfSight(&s.start, &target);
      benchmark::DoNotOptimize(target);
    }
  }
  const double perRun = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  state.counters["us_per_10000"] = perRun * 1e6;
  state.counters["ns_per_test"] = perRun * 1e9 / kTests;
  state.counters["clear_share"] = static_cast<double>(clear) / kTests;
}

BENCHMARK(BM_LineOfSight)->Unit(benchmark::kMillisecond);

}  // namespace
