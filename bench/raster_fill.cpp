// links: skel_raster
// Fills a screen's worth of textured room quads (a jittered grid covering the
// window twice over, as overlapping walls do) through the whole rasteriser
// path: face routines, sort, fills. Each figure carries its ratio to one
// memcpy of the frame buffer, the floor any frame costs.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstring>
#include <vector>

#include "math/matrix.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "shell/settings.h"

namespace {

using namespace skel;

// Thread CPU time: the machine is shared, wall time would count other work.
double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kTile = 32;  // pixels per grid cell

struct Scene {
  std::vector<uint8_t> frame;
  std::vector<uint8_t> copy;
  std::vector<uint8_t> page;
  std::vector<int16_t> faces;
  int quads = 0;
};

// Sets the window and textures and builds two layers of quads over it.
void BuildScene(Scene& s, int width, int height, int depth) {
  s.frame.assign(static_cast<size_t>(width) * height, 0);
  s.copy.assign(s.frame.size(), 0);
  s.page.resize(kTexturePageSize);
  uint32_t seed = 12345;
  for (uint8_t& texel : s.page) {
    seed = seed * 1103515245u + 12345u;
    texel = static_cast<uint8_t>(1 + (seed >> 16) % 255);
  }
  SetViewWindow(0, 0, width, height, 10, 20480, 80, width, s.frame.data());
  ResetMatrixStack();
  ResetTextureTables();
  for (int level = 0; level < kShadeLevels; ++level) {
    for (int c = 0; c < 256; ++c) ShadeRowTable[level][c] = static_cast<uint8_t>(c * (40 - level) / 40);
  }
  BuildColourShades();
  texturePages[0] = s.page.data();
  texturePageCount = 1;
  objectTextures[0] = {kTextureOpaque, 0, {{0, 0}, {63 * 256, 0}, {63 * 256, 63 * 256}, {0, 63 * 256}}};
  objectTextureCount = 1;
  SetPolyClipToWindow();

  // Grid vertices, jittered so that edges are not axis-aligned; two layers
  // at different depths so every pixel is filled twice.
  const int columns = width / kTile + 1;
  const int rows = height / kTile + 1;
  s.faces.clear();
  s.quads = 0;
  for (int layer = 0; layer < 2; ++layer) {
    const int base = layer * columns * rows;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const int jx = (c > 0 && c < columns - 1) ? ((r * 7 + c * 3) % 9) - 4 : 0;
        const int jy = (r > 0 && r < rows - 1) ? ((r * 5 + c * 11) % 9) - 4 : 0;
        ProjectedVertex& v = VertexBuffer[base + r * columns + c];
        v.viewZ = (depth + layer * 500) * 16384;
        v.screenX = std::min(c * kTile + jx, width - 1);
        v.screenY = std::min(r * kTile + jy, height - 1);
        const int32_t d = v.viewZ / viewWindow.focalLength;
        v.viewX = (v.screenX - viewWindow.centreX) * d;
        v.viewY = (v.screenY - viewWindow.centreY) * d;
        // Room-like lighting: neighbouring vertices a level or two apart.
        v.shade = static_cast<int16_t>(2048 + ((r * 13 + c * 29) % 8) * 64);
        v.clip = 0;
      }
    }
    for (int r = 0; r + 1 < rows; ++r) {
      for (int c = 0; c + 1 < columns; ++c) {
        const int i = base + r * columns + c;
        s.faces.insert(s.faces.end(), {static_cast<int16_t>(i), static_cast<int16_t>(i + 1),
                                       static_cast<int16_t>(i + 1 + columns),
                                       static_cast<int16_t>(i + columns), 0});
        ++s.quads;
      }
    }
  }
}

// CPU seconds for one copy of the frame buffer, averaged over many.
double MemcpySeconds(Scene& s) {
  constexpr int kCopies = 2000;
  const double start = CpuSeconds();
  for (int i = 0; i < kCopies; ++i) {
    std::memcpy(s.copy.data(), s.frame.data(), s.frame.size());
    benchmark::DoNotOptimize(s.copy.data());
    benchmark::ClobberMemory();
  }
  return (CpuSeconds() - start) / kCopies;
}

// depth 1000 fills perspective-correct, 5000 affine (medium detail).
void BM_FillTexturedScreen(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const int depth = static_cast<int>(state.range(2));
  Scene scene;
  BuildScene(scene, width, height, depth);
  detailDepth = kPerspectiveMedium;
  const double copy = MemcpySeconds(scene);
  double total = 0.0;
  for (auto _ : state) {
    const double start = CpuSeconds();
    ResetSortList();
    InsertRoomQuads(scene.faces.data(), scene.quads);
    SortPolygonList();
    DrawSortList();
    benchmark::DoNotOptimize(scene.frame.data());
    benchmark::ClobberMemory();
    total += CpuSeconds() - start;
  }
  const double perFrame = total / static_cast<double>(state.iterations());
  state.counters["ratio_to_memcpy"] = perFrame / copy;
  state.counters["memcpy_us"] = copy * 1e6;
  state.counters["quads"] = scene.quads;
  state.counters["pixels_per_frame"] = 2.0 * width * height;
}

BENCHMARK(BM_FillTexturedScreen)
    ->ArgNames({"width", "height", "depth"})
    ->Args({320, 200, 5000})
    ->Args({320, 200, 1000})
    ->Args({640, 480, 5000})
    ->Args({640, 480, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
