// links: skel_render3d
// The draw phase of the sample level's start view (the camera behind the
// player at level start): portal walk, room and object drawing, sort and fills
// into the frame buffer, at 320x200 and 640x480. Each figure is also given as
// a multiple of copying the frame buffer once, the floor for any frame. Both
// are measured in thread CPU time: the machine is shared, wall time is noise.
#include <benchmark/benchmark.h>

#include "frame_floor.h"
#include "render3d/level_view.h"

namespace {

void BM_DrawStartView(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto frame = bench::ViewSampleLevel(state, width, height);
  if (!frame) return;
  const skel::ViewCamera camera = skel::DefaultCamera();
  const double start = bench::CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    skel::DrawViewFrame(camera);
    benchmark::DoNotOptimize(frame->pixels);
  }
  const double perFrame =
      (bench::CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start) / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = perFrame * 1e3;
  state.counters["ratio_to_copy"] = perFrame / bench::CopySeconds(width, height);
}

BENCHMARK(BM_DrawStartView)->Args({320, 200})->Args({640, 480})->Unit(benchmark::kMicrosecond);

}  // namespace
