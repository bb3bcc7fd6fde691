// The view window (placement of the 3D window in the frame buffer and its
// projection constants), the vertex buffer the vertex transforms fill, and the
// projection rule with its clip codes and distance shading.
#pragma once

#include <cstdint>

namespace skel {

struct ViewWindow {
  uint8_t* frameOrigin = nullptr;  // the window's top-left pixel in the frame buffer
  int32_t width = 0;
  int32_t height = 0;
  int32_t xMax = 0;  // width - 1
  int32_t yMax = 0;  // height - 1
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t pitch = 0;  // bytes from one frame-buffer line to the next
  int32_t nearZ = 0;  // near distance * 16384
  int32_t farZ = 0;   // far distance * 16384
  int32_t farDistance = 0;  // far distance in world units
  int32_t focalLength = 1;  // pixels
  // Clip rectangle in window pixels; room drawing narrows it to each room.
  int32_t clipLeft = 0;
  int32_t clipTop = 0;
  int32_t clipRight = 0;
  int32_t clipBottom = 0;
};
extern ViewWindow viewWindow;

// Sets every ViewWindow value and resets the matrix stack top to entry 0.
// near and far in world units; the field of view in whole degrees.
void SetViewWindow(int32_t x0, int32_t y0, int32_t width, int32_t height, int32_t nearDistance,
                   int32_t farDistance, int32_t fovDegrees, int32_t pitch, uint8_t* buffer);
// Recomputes the focal length from the current width; `fov` is the full field
// of view as an angle.
void SetFieldOfView(int32_t fov);

// ClipCode bits.
constexpr uint16_t kClipLeft = 1;
constexpr uint16_t kClipRight = 2;
constexpr uint16_t kClipTop = 4;
constexpr uint16_t kClipBottom = 8;
constexpr uint16_t kClipFar = 16;        // room vertices beyond the far distance
constexpr uint16_t kClipBehind = 0x8000;  // nearer than near z; no other bit then

constexpr int32_t kScreenLimit = 32760;  // screen coordinates are clamped to +-this

struct ProjectedVertex {
  int32_t viewX;  // view coordinates scaled by 16384
  int32_t viewY;
  int32_t viewZ;
  int32_t screenX;  // window pixels; not computed when behind
  int32_t screenY;
  uint16_t clip;   // ClipCode
  int16_t shade;   // 0 brightest .. 8191 darkest
};

constexpr int kVertexBufferSize = 1500;
extern ProjectedVertex VertexBuffer[kVertexBufferSize];

// The projection rule in its steps (room vertices put their own work between them):
// view coordinates of (x, y, z) through the top matrix;
void TransformToView(int32_t x, int32_t y, int32_t z, ProjectedVertex& vertex);
// screen x, y from the view coordinates (view z must be >= near z);
void ProjectToScreen(ProjectedVertex& vertex);
// clip bits 1, 2, 4, 8 against the clip rectangle, clamping screen x, y to +-32760.
uint16_t ClipToWindow(ProjectedVertex& vertex);
// All of it: view coordinates, then either ClipCode 0x8000 (behind) or screen
// coordinates with their clip bits. Returns the ClipCode (also stored).
uint16_t ProjectVertex(int32_t x, int32_t y, int32_t z, ProjectedVertex& vertex);

// Distance shading: nothing up to 12288 world units of view z, then one shade
// step per unit, so 8191 is reached at the far distance 20480.
constexpr int32_t kDepthCueStart = 12288;
constexpr int32_t kDepthCueEnd = 20480;
constexpr int32_t kMaxShade = 8191;
// The shade added at this view z (scaled by 16384); 0 up to kDepthCueStart.
int32_t DepthCue(int32_t viewZ);

}  // namespace skel
