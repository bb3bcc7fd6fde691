// The view window and the projection rule: where the 3D window sits in the
// frame buffer, its focal length and near/far limits, and how a point in the
// top matrix's coordinates becomes a screen position with clip bits.
#include <algorithm>
#include <climits>
#include <cstddef>

#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"

namespace skel {

ViewWindow viewWindow;
ProjectedVertex VertexBuffer[kVertexBufferSize];

namespace {

// (width / 2) * cos(half) / sin(half). A zero sine (a field of view of 0 or a
// full turn) would divide by zero, and a focal length below 1 would make the
// projection divide by zero later: both are held at 1.
int32_t FocalLength(int32_t width, int32_t half) {
  const int32_t sine = FixedSin(half);
  if (sine == 0) return 1;
  return std::max(1, ((width / 2) * FixedCos(half)) / sine);
}

}  // namespace

void SetViewWindow(int32_t x0, int32_t y0, int32_t width, int32_t height, int32_t nearDistance,
                   int32_t farDistance, int32_t fovDegrees, int32_t pitch, uint8_t* buffer) {
  ViewWindow& w = viewWindow;
  w.frameOrigin = buffer ? buffer + static_cast<std::ptrdiff_t>(y0) * pitch + x0 : nullptr;
  w.width = width;
  w.height = height;
  w.xMax = width - 1;
  w.yMax = height - 1;
  w.centreX = width / 2;
  w.centreY = height / 2;
  w.pitch = pitch;
  w.nearZ = nearDistance << kW2VShift;
  w.farZ = farDistance << kW2VShift;
  w.farDistance = farDistance;
  // 91 angle units per half degree: the half angle of the field of view.
  w.focalLength = FocalLength(width, fovDegrees * 91);
  w.clipLeft = 0;
  w.clipTop = 0;
  w.clipRight = w.xMax;
  w.clipBottom = w.yMax;
  matrixStack.top = &matrixStack.entries[0];
}

void SetFieldOfView(int32_t fov) {
  const Angle half = static_cast<Angle>(fov / 2);
  viewWindow.focalLength = FocalLength(viewWindow.width, half);
}

void TransformToView(int32_t x, int32_t y, int32_t z, ProjectedVertex& vertex) {
  const int32_t* m = matrixStack.top->m;
  auto row = [&](int r) {
    const int32_t* e = &m[r * 4];
    return static_cast<int32_t>(int64_t{e[0]} * x + int64_t{e[1]} * y + int64_t{e[2]} * z + e[3]);
  };
  vertex.viewX = row(0);
  vertex.viewY = row(1);
  vertex.viewZ = row(2);
}

void ProjectToScreen(ProjectedVertex& vertex) {
  // Guarded for windows set up with a near distance of 0 or less.
  const int32_t d = std::max(1, vertex.viewZ / viewWindow.focalLength);
  // Formed in 64 bits: a huge view coordinate must not overflow past the clamp.
  auto screen = [d](int32_t centre, int32_t view) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{centre} + view / d, INT32_MIN, INT32_MAX));
  };
  vertex.screenX = screen(viewWindow.centreX, vertex.viewX);
  vertex.screenY = screen(viewWindow.centreY, vertex.viewY);
}

uint16_t ClipToWindow(ProjectedVertex& vertex) {
  const ViewWindow& w = viewWindow;
  uint16_t clip = 0;
  if (vertex.screenX < w.clipLeft) {
    clip |= kClipLeft;
    vertex.screenX = std::max(vertex.screenX, -kScreenLimit);
  } else if (vertex.screenX > w.clipRight) {
    clip |= kClipRight;
    vertex.screenX = std::min(vertex.screenX, kScreenLimit);
  }
  if (vertex.screenY < w.clipTop) {
    clip |= kClipTop;
    vertex.screenY = std::max(vertex.screenY, -kScreenLimit);
  } else if (vertex.screenY > w.clipBottom) {
    clip |= kClipBottom;
    vertex.screenY = std::min(vertex.screenY, kScreenLimit);
  }
  return clip;
}

uint16_t ProjectVertex(int32_t x, int32_t y, int32_t z, ProjectedVertex& vertex) {
  TransformToView(x, y, z, vertex);
  if (vertex.viewZ < viewWindow.nearZ) {
    vertex.clip = kClipBehind;
    return vertex.clip;
  }
  ProjectToScreen(vertex);
  vertex.clip = ClipToWindow(vertex);
  return vertex.clip;
}

int32_t DepthCue(int32_t viewZ) {
  const int32_t distance = viewZ >> kW2VShift;
  return distance > kDepthCueStart ? distance - kDepthCueStart : 0;
}

}  // namespace skel
