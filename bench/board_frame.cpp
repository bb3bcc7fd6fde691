// links: skel_hwrender skel_frontend skel_render3d
// One frame of skelfx's board: the sample level 2's start view (rooms, the
// player, the health bar and a line of text) drawn on an off-screen OpenGL
// board (EGL without a display; on these machines Mesa's llvmpipe) at
// 640x480, uncapped, and finished (the driver has drawn every pixel). Beside
// it, in the same run, the software rasteriser's draw of the same view at
// 640x480 and the floor of any frame, one copy of the 8-bit frame buffer.
// Times are process CPU: the driver draws on threads of its own, and the
// machine is shared, so wall time is noise. Goals: a board frame within 3 ms
// and within 6x the software draw. The same frames shown in the board's
// window (960x720, through the gamma curve) run where there is a display
// (xvfb-run bench/board_frame), and are skipped elsewhere.
#include <benchmark/benchmark.h>

#include "frame_floor.h"
#include "frontend/bars.h"
#include "frontend/text.h"
#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "render3d/draw_rooms.h"
#include "render3d/level_view.h"
#include "shell/screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void DrawStatusAndText() {
  skel::DrawHealthBar(80);
  skel::DrawTexts();
}

// Seconds of process CPU per software draw of the view.
double SoftwareSeconds(const skel::ViewCamera& camera, int64_t frames) {
  const double start = bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int64_t i = 0; i < frames; ++i) skel::DrawViewFrame(camera);
  return (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(frames);
}

// The start view on a board, `window` shown in its window at the default
// size (the present path: the picture scaled into the window through the
// gamma curve) or off-screen.
void BoardFrames(benchmark::State& state, bool window) {
  const auto frame = bench::ViewSampleLevel(state, kWidth, kHeight);
  if (!frame) return;
  skel::screen.width = kWidth;
  skel::screen.height = kHeight;
  skel::screen.frameBuffer = frame->pixels;
  skel::gameWindow = skel::GameWindow{0, 0, kWidth, kHeight};
  skel::TextRemoveAll();
  skel::TextCreate(20, 440, 0, "Skelvar");
  skel::drawOverlays = DrawStatusAndText;
  const skel::ViewCamera camera = skel::DefaultCamera();
  if (!skel::HwStartup(!window)) {
    state.SkipWithError(window ? "no OpenGL board window (no display?)" : "no off-screen OpenGL board (EGL surfaceless)");
    return;
  }
  if (window) {
    skel::host::BoardPassthrough(true);
    skel::host::BoardGamma(skel::kHwGamma);
  }
  // The first frame uploads the texture pages.
  skel::DrawViewFrame(camera);
  skel::HwFinishFrame();
  skel::host::BoardFinish();
  const double start = bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    skel::DrawViewFrame(camera);
    skel::HwFinishFrame();
    skel::host::BoardFinish();
  }
  const double board = (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(state.iterations());
  skel::HwShutdown();
  const double software = SoftwareSeconds(camera, state.iterations());
  const double copy = bench::CopySeconds(kWidth, kHeight);
  skel::drawOverlays = nullptr;
  skel::TextRemoveAll();
  skel::screen = skel::ScreenMode{};
  state.counters["board_ms"] = board * 1e3;
  state.counters["software_ms"] = software * 1e3;
  state.counters["copy_ms"] = copy * 1e3;
  state.counters["board_per_software"] = board / software;
  state.counters["board_fps"] = 1.0 / board;
}

// The present path alone: the board's picture shown in its window (scaled,
// through the gamma curve) and swapped, with nothing drawn.
void BM_BoardPresent(benchmark::State& state) {
  if (!skel::HwStartup(false)) {
    state.SkipWithError("no OpenGL board window (no display?)");
    return;
  }
  skel::host::BoardPassthrough(true);
  skel::host::BoardGamma(skel::kHwGamma);
  skel::host::BoardFinish();
  const double start = bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    skel::host::BoardSwap();
    skel::host::BoardFinish();
  }
  const double present = (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(state.iterations());
  skel::HwShutdown();
  state.counters["present_ms"] = present * 1e3;
}

void BM_BoardStartView(benchmark::State& state) { BoardFrames(state, false); }
void BM_BoardStartViewInWindow(benchmark::State& state) { BoardFrames(state, true); }

BENCHMARK(BM_BoardStartView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardStartViewInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
