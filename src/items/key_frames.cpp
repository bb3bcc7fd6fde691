// Frame lookups for drawing and collision: the two key frames around an
// item's frame with the interpolation fraction, the nearest key frame, and
// the interpolated bounding box.
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"

namespace skel {

namespace {

int16_t boundsBuffer[6];

}  // namespace

int32_t GetKeyFrames(const GameItem* item, int16_t** first, int16_t** second, int32_t* rate) {
  const AnimData& anim = anims[item->anim];
  // A zero rate in the data would divide by zero: read it as one.
  int32_t r = anim.frameRate > 0 ? anim.frameRate : 1;
  int32_t size = kKeyFrameHeader + 2 * objects[item->objectType].meshCount;
  int32_t f = item->frame - anim.firstFrame;
  int32_t k = f / r;
  int32_t fraction = f % r;
  *first = anim.frames + k * size;
  *second = *first + size;
  *rate = r;
  if (fraction == 0) return 0;
  // The last pair of key frames may lie closer together than the rate.
  int32_t e = anim.lastFrame - anim.firstFrame;
  if ((k + 1) * r > e) *rate = e - k * r;
  return fraction;
}

int16_t* GetNearestKeyFrame(const GameItem* item) {
  int16_t* first = nullptr;
  int16_t* second = nullptr;
  int32_t rate = 1;
  int32_t fraction = GetKeyFrames(item, &first, &second, &rate);
  return fraction <= rate / 2 ? first : second;
}

int16_t* GetInterpolatedBounds(const GameItem* item) {
  int16_t* first = nullptr;
  int16_t* second = nullptr;
  int32_t rate = 1;
  int32_t fraction = GetKeyFrames(item, &first, &second, &rate);
  for (int i = 0; i < 6; ++i) {
    boundsBuffer[i] = fraction == 0
                          ? first[i]
                          : static_cast<int16_t>(first[i] + fraction * (second[i] - first[i]) / rate);
  }
  return boundsBuffer;
}

}  // namespace skel
