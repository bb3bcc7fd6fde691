// The board's still: grabbed once when a menu or text screen opens, drawn at
// the start of each of its frames, freed once another level's pages arrive.
#include "hwrender/hw_background.h"

#include <algorithm>

#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "hwrender/hw_state.h"
#include "hwrender/hw_vertex.h"
#include "hwrender/texture_pages.h"
#include "level/level_data.h"
#include "shell/screen.h"

namespace skel {
namespace {

constexpr int kGrabSize = 256;
// Far behind anything the frame draws next (it writes no depth anyway).
constexpr float kBackgroundOow = 1.0f / 16384.0f;

// The still's texels in its texture, and whether it is a 1:1 picture.
int stillWidth = 0;
int stillHeight = 0;
bool stillIsPicture = false;
// The level's pages when the still was grabbed (their fingerprint).
uint64_t stillPages = 0;

bool GrabPicture() {
  const uint8_t* pixels = screen.frameBuffer;
  const int width = screen.width;
  const int height = screen.height;
  if (pixels == nullptr || width <= 0 || height <= 0 || width > host::kBoardWidth || height > host::kBoardHeight) {
    return false;
  }
  // The level's palette, which the software fades the picture in to; the
  // board shows it at once.
  uint32_t table[256];
  BuildPaletteTable(gamePalette, table);
  if (!host::BoardLoadTexture(kHwBackgroundHandle, width, height, nullptr, false)) return false;
  HwSendRows(kHwBackgroundHandle, 0, 0, width, height, pixels, width, table);
  stillWidth = width;
  stillHeight = height;
  return true;
}

// Only the sampled rows are read back, one at a time.
bool GrabFront() {
  static_assert(kGrabSize * kGrabSize <= kHwScratchTexels);
  uint32_t* texels = HwScratchTexels();
  uint32_t row[host::kBoardWidth];
  for (int y = 0; y < kGrabRows; ++y) {
    if (!host::BoardReadFrontRows(2 * y, 1, row)) return false;
    uint32_t* to = texels + y * kGrabSize;
    for (int x = 0; x < kGrabColumns; ++x) to[x] = row[3 * x];
    to[kGrabColumns] = to[kGrabColumns - 1];  // bilinear edges blend with themselves
  }
  std::copy_n(texels + (kGrabRows - 1) * kGrabSize, kGrabSize, texels + kGrabRows * kGrabSize);
  std::fill(texels + (kGrabRows + 1) * kGrabSize, texels + kGrabSize * kGrabSize, 0xFF000000u);
  for (int y = 0; y <= kGrabRows; ++y) {
    std::fill(texels + y * kGrabSize + kGrabColumns + 1, texels + (y + 1) * kGrabSize, 0xFF000000u);
  }
  if (!host::BoardLoadTexture(kHwBackgroundHandle, kGrabSize, kGrabSize, texels, false)) return false;
  stillWidth = kGrabColumns;
  stillHeight = kGrabRows;
  return true;
}

}  // namespace

void HwGrabBackground(bool picture) {
  HwOpenRequestedBoard();
  stillWidth = 0;
  stillHeight = 0;
  if (!hwRenderer.active) return;
  // The level's own pages reach the board before its still does, so an
  // earlier level's pages are gone before the still's texels arrive.
  HwSyncTexturePages();
  stillIsPicture = picture;
  if (!(picture ? GrabPicture() : GrabFront())) stillWidth = stillHeight = 0;
  stillPages = hwRenderer.sentPagesHash;
}

void HwReleaseOldBackground(uint64_t pagesHash) {
  if (pagesHash == stillPages) return;
  host::BoardFreeTexture(kHwBackgroundHandle);
  stillWidth = 0;
  stillHeight = 0;
}

void HwDrawBackground(int32_t shade) {
  if (!hwRenderer.active || stillWidth == 0) return;
  host::BoardState state;
  state.depthWrite = false;
  // A picture lands texel on pixel; the grabbed samples are stretched.
  state.pointSample = stillIsPicture;
  host::BoardSetState(state);
  host::BoardSelectTexture(kHwBackgroundHandle);
  hwRenderer.selectedTexture = kHwBackgroundHandle;
  const float grey = Intensity(static_cast<float>(shade));
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  host::BoardVertex quad[4];
  for (int k = 0; k < 4; ++k) {
    quad[k].x = corners[k][0] * host::kBoardWidth;
    quad[k].y = corners[k][1] * host::kBoardHeight;
    quad[k].r = quad[k].g = quad[k].b = grey;
    quad[k].oow = kBackgroundOow;
    quad[k].sow = corners[k][0] * static_cast<float>(stillWidth) * kBackgroundOow;
    quad[k].tow = corners[k][1] * static_cast<float>(stillHeight) * kBackgroundOow;
  }
  host::BoardDrawPolygon(quad, 4);
}

}  // namespace skel
