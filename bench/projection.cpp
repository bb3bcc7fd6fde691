// links: skel_math skel_shell
// Projection of 10,000 vertices through a rotated and translated matrix, the
// per-vertex work of every room and object drawn. The floor is a plain pass
// that only reads the points and writes as many bytes.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "math/matrix.h"
#include "math/view.h"

namespace {

constexpr int kVertices = 10000;

std::vector<skel::Vec3> MakePoints() {
  std::vector<skel::Vec3> points(kVertices);
  uint32_t seed = 1;
  for (skel::Vec3& p : points) {
    seed = seed * 1103515245 + 12345;
    p.x = static_cast<int32_t>(seed >> 8) % 8192 - 4096;
    seed = seed * 1103515245 + 12345;
    p.y = static_cast<int32_t>(seed >> 8) % 4096 - 2048;
    seed = seed * 1103515245 + 12345;
    p.z = static_cast<int32_t>(seed >> 8) % 8192 - 4096;
  }
  return points;
}

void SetUpView() {
  skel::SetViewWindow(0, 0, 640, 480, 10, 20480, 80, 640, nullptr);
  skel::AimView(-3000, -1500, -6000, 0, 0, 0, 0);
  skel::PushMatrix();
  skel::TranslateWorld(100, 0, 200);
  skel::RotateYXZ(4000, 1000, 0);
}

void BM_ProjectVertices(benchmark::State& state) {
  const std::vector<skel::Vec3> points = MakePoints();
  SetUpView();
  std::vector<skel::ProjectedVertex> out(kVertices);
  for (auto _ : state) {
    for (int i = 0; i < kVertices; ++i) skel::ProjectVertex(points[i].x, points[i].y, points[i].z, out[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  skel::PopMatrix();
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_ProjectVertices);

// Floor: reading the points and writing a record each, no arithmetic.
void BM_CopyVertices(benchmark::State& state) {
  const std::vector<skel::Vec3> points = MakePoints();
  std::vector<skel::ProjectedVertex> out(kVertices);
  for (auto _ : state) {
    for (int i = 0; i < kVertices; ++i) {
      out[i].viewX = points[i].x;
      out[i].viewY = points[i].y;
      out[i].viewZ = points[i].z;
      out[i].clip = 0;
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_CopyVertices);

}  // namespace
