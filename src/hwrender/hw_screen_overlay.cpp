// The software overlay of a board frame: the frame buffer's drawn rows found
// in bands, the bands packed one under another into the overlay texture (so
// it holds their rows, not the whole screen), each band's rectangle
// converted and sent when it differs from the board's copy, then drawn as
// point-sampled quads.
#include "hwrender/hw_screen_overlay.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/host.h"
#include "hwrender/hw_state.h"
#include "hwrender/texture_pages.h"
#include "shell/palette.h"
#include "shell/screen.h"

namespace skel {
namespace {

// Nearer than any scene face (1/w of a point one world unit away).
constexpr float kOverlayOow = 1.0f;
// Rows this close together share a band: a line of text is one band, not
// one per row of glyphs.
constexpr int kBandGapRows = 16;
constexpr int kMaxBands = 8;

struct Band {
  int top = 0;
  int bottom = 0;  // past the last row
  int left = 0;
  int right = 0;   // past the last column
  bool operator==(const Band&) const = default;
};

// The overlay texture grows in steps of this many rows, so a band that grows
// by a row or two does not make a new texture each frame.
constexpr int kTextureRowStep = 32;

// The frame's pixels inside the bands the board's overlay texture holds,
// where they lie in it, and the colours they were converted with.
uint8_t sentPixels[kFrameBufferSize];
uint32_t sentTable[256];
Band sentBands[kMaxBands];
int sentCount = 0;
int sentWidth = 0;
int textureRows = 0;

// First and one past the last non-zero byte of a row; false when all zero.
bool RowSpan(const uint8_t* row, int width, int& left, int& right) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    uint64_t word;
    std::memcpy(&word, row + x, 8);
    if (word != 0) break;
  }
  while (x < width && row[x] == 0) ++x;
  if (x == width) return false;
  left = x;
  right = width;
  while (row[right - 1] == 0) --right;
  return true;
}

int FindBands(const uint8_t* pixels, int width, int height, Band* bands) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    int left = 0;
    int right = 0;
    if (!RowSpan(pixels + y * width, width, left, right)) continue;
    if (count > 0 && (y - bands[count - 1].bottom < kBandGapRows || count == kMaxBands)) {
      Band& b = bands[count - 1];
      b.bottom = y + 1;
      b.left = std::min(b.left, left);
      b.right = std::max(b.right, right);
    } else {
      bands[count++] = Band{y, y + 1, left, right};
    }
  }
  return count;
}

// A texture of at least `rows` rows for the bands, made anew when the board
// lost it, the frame's width changed or the bands need more rows. True in
// `all` when every band must be sent: a new texture, new colours or bands
// that lie elsewhere than the texture has them.
bool PrepareTexture(int width, int height, int rows, const uint32_t table[256], const Band* bands, int count,
                    bool& all) {
  all = false;
  if (!hwRenderer.overlaySent || sentWidth != width || rows > textureRows) {
    const int made = std::min(height, (rows + kTextureRowStep - 1) / kTextureRowStep * kTextureRowStep);
    if (!host::BoardLoadTexture(kHwOverlayHandle, width, made, nullptr, false)) return false;
    sentWidth = width;
    textureRows = made;
    hwRenderer.overlaySent = true;
    all = true;
  }
  if (std::memcmp(sentTable, table, sizeof sentTable) != 0) {
    std::memcpy(sentTable, table, sizeof sentTable);
    all = true;
  }
  if (count != sentCount || !std::equal(bands, bands + count, sentBands)) {
    std::copy_n(bands, count, sentBands);
    sentCount = count;
    all = true;
  }
  return true;
}

// Sends the band's rectangle into the texture's rows from `row` on, unless
// every pixel is what the board already has there.
void SendBand(const uint8_t* pixels, int width, const Band& b, int row, bool all, const uint32_t table[256]) {
  const int w = b.right - b.left;
  bool changed = all;
  for (int y = b.top; y < b.bottom && !changed; ++y) {
    changed = std::memcmp(pixels + y * width + b.left, sentPixels + y * width + b.left, size_t(w)) != 0;
  }
  if (!changed) return;
  for (int y = b.top; y < b.bottom; ++y) {
    std::memcpy(sentPixels + y * width + b.left, pixels + y * width + b.left, size_t(w));
  }
  HwSendRows(kHwOverlayHandle, b.left, row, w, b.bottom - b.top, pixels + b.top * width + b.left, width, table);
}

void DrawBand(const Band& b, int row, float sx, float sy) {
  host::BoardVertex quad[4];
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    const float x = static_cast<float>(corners[k][0] != 0 ? b.right : b.left);
    const float y = static_cast<float>(corners[k][1] != 0 ? b.bottom : b.top);
    quad[k].x = x * sx;
    quad[k].y = y * sy;
    quad[k].r = quad[k].g = quad[k].b = 255.0f;
    quad[k].oow = kOverlayOow;
    quad[k].sow = x * kOverlayOow;
    quad[k].tow = (y - static_cast<float>(b.top - row)) * kOverlayOow;
  }
  host::BoardDrawPolygon(quad, 4);
}

}  // namespace

void HwDrawScreenOverlay() {
  const uint8_t* pixels = screen.frameBuffer;
  const int width = screen.width;
  const int height = screen.height;
  if (pixels == nullptr || width <= 0 || height <= 0 || width * height > kFrameBufferSize) return;
  Band bands[kMaxBands];
  const int count = FindBands(pixels, width, height, bands);
  if (count == 0) return;
  uint32_t table[256];
  BuildPaletteTable(shownPalette, table);
  int rows[kMaxBands];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    rows[i] = used;
    used += bands[i].bottom - bands[i].top;
  }
  bool all = false;
  if (!PrepareTexture(width, height, used, table, bands, count, all)) return;
  for (int i = 0; i < count; ++i) SendBand(pixels, width, bands[i], rows[i], all, table);
  host::BoardState state;
  state.depthWrite = false;
  state.pointSample = true;
  host::BoardSetState(state);
  host::BoardSelectTexture(kHwOverlayHandle);
  hwRenderer.selectedTexture = kHwOverlayHandle;
  const float sx = static_cast<float>(host::kBoardWidth) / static_cast<float>(width);
  const float sy = static_cast<float>(host::kBoardHeight) / static_cast<float>(height);
  for (int i = 0; i < count; ++i) DrawBand(bands[i], rows[i], sx, sy);
}

}  // namespace skel
