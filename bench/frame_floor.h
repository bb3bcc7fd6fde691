// What the frame benchmarks measure with: CPU time (the machine is shared,
// wall time is noise), the floor of any frame (one copy of its 8-bit frame
// buffer), and the view they draw (the sample level 2).
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "render3d/level_view.h"

namespace bench {

// `clock`: CLOCK_THREAD_CPUTIME_ID for a draw on this thread alone,
// CLOCK_PROCESS_CPUTIME_ID when other threads (a GL driver's) do the work.
inline double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds per copy of a width x height frame buffer.
inline double CopySeconds(int width, int height) {
  std::vector<uint8_t> from(size_t(width) * size_t(height), 1), to(from.size());
  constexpr int kCopies = 2000;
  const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < kCopies; ++i) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start) / kCopies;
}

// Loads the sample level 2 for drawing into a width x height frame of its
// own; null, with the benchmark skipped, when the build has not generated it.
inline std::unique_ptr<skel::ViewFrame> ViewSampleLevel(benchmark::State& state, int width, int height) {
  const std::string level = std::string(SKEL_DATA_DIR) + "/level2.qlv";
  std::string error;
  if (!std::filesystem::exists(level) || !skel::LoadLevelForView(level, error)) {
    state.SkipWithError(("sample level 2 not available (build content_data): " + level).c_str());
    return nullptr;
  }
  auto frame = std::make_unique<skel::ViewFrame>();
  skel::UseViewFrame(*frame, width, height);
  return frame;
}

}  // namespace bench
