// links: skel_hwrender skel_frontend skel_render3d
// One frame of skelfx's board: the sample level 2's start view (the rooms,
// then the player, the health bar and a line of text) drawn on an off-screen
// OpenGL board (EGL without a display; on these machines Mesa's llvmpipe) at
// 640x480, uncapped, and finished (the driver has drawn every pixel), with
// skelfx's default detail ("Normal": pages without mipmaps) and with
// "Mipmapping". Beside it, in the same run, the software rasteriser's draw of
// the same view as skel draws it, the floor of any frame (one copy of the
// 8-bit frame buffer) and the board's own floor, an empty frame (clear, swap,
// finish). Times are process CPU, the driver's rasteriser threads included;
// board_thread_ms is the drawing thread alone (the game's pipeline and the
// driver's vertex stage). The machine is shared, so wall time is noise.
// Goals: a board frame within 3 ms and within 6x the software draw.
//
// Measured on 2 shared cores that other builds kept busy (llvmpipe of Mesa
// 22.3 with its default two rasteriser threads on an AVX-512 EPYC; the lower
// quartile of 20 interleaved runs, in three sessions as the load changed):
// "Normal" 3.2 to 3.4 ms, 5.9x to 6.3x the software draw's 0.54 ms (medians
// 3.3 to 3.7 ms), 0.55 ms of it on the drawing thread; "Mipmapping" about 0.3
// ms more; the empty frame 0.15 to 0.25 ms. The 3 ms goal is not met, nor, at
// every load, 6x. The view sends 1143 triangles in 24 draws and about 325,000
// fragments pass the depth test, 1.06 per pixel: the camera's room comes first
// and the walk through portals goes outward, so depth rejects hidden faces
// before they are shaded and the drawing order has nothing left to win.
// Floors, with the face shader swapped in a scratch build and run interleaved
// with it: untextured faces 1.6 ms (the game's pipeline, the driver's vertex
// stage and triangle set-up, the clears and the depth test), nearest texels
// 2.4 ms, bilinear texels (what the board must do) 3.2 to 3.4 ms. The shader
// llvmpipe makes for a face tests depth first and takes its 8-bit sampling
// path (the texture is RGBA8, base level only, clamped, one filter for both
// ways, so no level of detail is computed); bilinear is four 8-wide gathers
// per 8 pixels, and those gathers alone are a fifth of the frame's CPU (the
// first of them half of that, waiting for texels from memory). Per profile,
// the rest is the shader's interpolation, colour and depth (two fifths),
// clearing the colour and depth tiles (0.3 ms), the rasteriser's edge tests
// (0.3 ms) and the drawing thread. Measured and not taken: a 24-bit depth
// buffer (0.6 ms slower than the float one), no depth clamp, faces without the
// chroma-key discard, 128-bit vectors (slower), no rasteriser thread or one
// (the same CPU).
//
// The same frames shown in the board's window (960x720, through the gamma
// curve, sharp pixels as SKEL_SCALE has them by default) run where there is a
// display (xvfb-run bench/board_frame), and are skipped elsewhere. Showing
// costs more than drawing there: about 5 ms per frame under Xvfb, the gamma
// look-up of 691,200 window pixels (6 ms with smooth scaling; a power per
// pixel or a look-up texture instead of the uniform table cost more).
#include <benchmark/benchmark.h>

#include "frame_floor.h"
#include "frontend/bars.h"
#include "frontend/text.h"
#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "hwrender/texture_pages.h"
#include "render3d/draw_rooms.h"
#include "render3d/level_view.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/settings.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void DrawStatusAndText() {
  skel::DrawHealthBar(80);
  skel::DrawTexts();
}

// Seconds of process CPU per software draw of the view, as skel draws it.
double SoftwareSeconds(const skel::ViewCamera& camera, int64_t frames) {
  skel::program = skel::Program::kSkel;
  skel::ResetSettings();
  const double start = bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int64_t i = 0; i < frames; ++i) skel::DrawViewFrame(camera);
  return (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(frames);
}

// The start view on a board as skelfx draws it (the rooms, then the
// player), with the detail setting `detail` (skelfx's default is "Normal",
// pages without mipmaps), `window` shown in its window at the default size
// (the present path: the picture scaled into the window through the gamma
// curve) or off-screen.
void BoardFrames(benchmark::State& state, bool window, int32_t detail) {
  const auto frame = bench::ViewSampleLevel(state, kWidth, kHeight);
  if (!frame) return;
  skel::program = skel::Program::kSkelfx;
  skel::ResetSettings();
  skel::detailLevel = detail;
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
  const double threadStart = bench::CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    skel::DrawViewFrame(camera);
    skel::HwFinishFrame();
    skel::host::BoardFinish();
  }
  const auto frames = static_cast<double>(state.iterations());
  const double board = (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / frames;
  const double thread = (bench::CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) / frames;
  skel::HwShutdown();
  const double software = SoftwareSeconds(camera, state.iterations());
  const double copy = bench::CopySeconds(kWidth, kHeight);
  skel::drawOverlays = nullptr;
  skel::TextRemoveAll();
  skel::screen = skel::ScreenMode{};
  skel::ResetSettings();
  state.counters["board_ms"] = board * 1e3;
  state.counters["board_thread_ms"] = thread * 1e3;
  state.counters["software_ms"] = software * 1e3;
  state.counters["copy_ms"] = copy * 1e3;
  state.counters["board_per_software"] = board / software;
  state.counters["board_fps"] = 1.0 / board;
}

// The floor of any board frame: clear, swap and finish with nothing drawn.
void BM_BoardEmptyFrame(benchmark::State& state) {
  if (!skel::HwStartup(true)) {
    state.SkipWithError("no off-screen OpenGL board (EGL surfaceless)");
    return;
  }
  const double start = bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    skel::host::BoardClear(0, 0xFFFF);
    skel::host::BoardSwap();
    skel::host::BoardFinish();
  }
  const double empty = (bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(state.iterations());
  skel::HwShutdown();
  state.counters["empty_ms"] = empty * 1e3;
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

void BM_BoardStartView(benchmark::State& state) { BoardFrames(state, false, skel::kDetailNormal); }
void BM_BoardStartViewMipmapping(benchmark::State& state) { BoardFrames(state, false, skel::kDetailMipmapping); }
void BM_BoardStartViewInWindow(benchmark::State& state) { BoardFrames(state, true, skel::kDetailNormal); }

BENCHMARK(BM_BoardStartView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardStartViewMipmapping)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardStartViewInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
