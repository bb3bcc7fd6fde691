// The board on OpenGL under a virtual X server (Mesa's software GL): a
// coloured triangle, a textured quad with keyed-out texels, the depth test,
// constant-colour blending, and a face of a level sent through the face
// routines, all read back from the front buffer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_frame.h"
#include "hwrender/hw_state.h"
#include "hwrender/texture_pages.h"
#include "level/level_data.h"
#include "math/view.h"
#include "raster/board_hooks.h"
#include "raster/textures.h"
#include "shell/screen.h"

namespace skel {
namespace {

using host::BoardVertex;

// Texture coordinates are stored premultiplied by oow, e.g. s = 256 with oow = 0.01 gives sow
// 2.56; callers pass plain texel coordinates.
BoardVertex Vertex(float x, float y, float oow, float r, float g, float b, float s = 0, float t = 0) {
  BoardVertex v;
  v.x = x;
  v.y = y;
  v.r = r;
  v.g = g;
  v.b = b;
  v.oow = oow;
  v.sow = s * oow;
  v.tow = t * oow;
  return v;
}

// Compares only the low 24 bits, channel by channel, allowing 2 either way for rounding in
// software GL; the alpha byte is ignored, so 0xFF7F7F7F matches 0xFF808080.
bool Near(uint32_t actual, uint32_t expected) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (a - e > 2 || e - a > 2) return false;
  }
  return true;
}

// Each test opens the board and sizes its copy of the front buffer to kBoardWidth * kBoardHeight
// pixels; TearDown closes the board even when a check failed.
class Board : public ::testing::Test {
 protected:
  void SetUp() override {
    if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
    std::string error;
    ASSERT_TRUE(host::BoardOpen(error)) << error;
    front.assign(host::kBoardWidth * host::kBoardHeight, 0);
  }
  void TearDown() override { host::BoardClose(); }

  // Drawing goes to the back buffer, so the swap must come before the read or the previous frame
  // is seen.
  void SwapAndRead() {
    host::BoardSwap();
    ASSERT_TRUE(host::BoardReadFront(front.data()));
  }
  uint32_t Pixel(int x, int y) const { return front[static_cast<size_t>(y) * host::kBoardWidth + x]; }

  std::vector<uint32_t> front;
};

// The hypotenuse runs from (300, 100) to (100, 300), i.e. x + y = 400: (105, 290) sums to 395 and
// is inside, (290, 290) sums to 580 and stays black.
TEST_F(Board, ColouredTriangle) {
  host::BoardClear(0x000000, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  const BoardVertex tri[3] = {Vertex(100, 100, 0.01f, 255, 0, 0), Vertex(300, 100, 0.01f, 255, 0, 0),
                              Vertex(100, 300, 0.01f, 255, 0, 0)};
  host::BoardDrawPolygon(tri, 3);
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(150, 150), 0xFFFF0000u);
  EXPECT_PRED2(Near, Pixel(105, 290), 0xFFFF0000u);
  EXPECT_PRED2(Near, Pixel(290, 290), 0xFF000000u);
  EXPECT_PRED2(Near, Pixel(50, 50), 0xFF000000u);
  EXPECT_PRED2(Near, Pixel(639, 479), 0xFF000000u);
}

TEST_F(Board, ClearColourAndTheFrontBufferOnlyChangesOnSwap) {
  host::BoardClear(0x123456, 0xFFFF);
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(0, 0), 0xFF123456u);
  // This clear reaches only the back buffer; with no swap the front still holds the first colour.
  host::BoardClear(0xFFFFFF, 0xFFFF);
  ASSERT_TRUE(host::BoardReadFront(front.data()));
  EXPECT_PRED2(Near, Pixel(320, 240), 0xFF123456u);
}

TEST_F(Board, TexturedQuadKeysOutColourZero) {
  uint8_t palette[768] = {};
  palette[5 * 3] = 40;
  palette[5 * 3 + 1] = 20;
  palette[5 * 3 + 2] = 10;
  uint32_t table[256];
  BuildPaletteTable(palette, table);
  static uint8_t page[kTexturePageSize];
  for (int v = 0; v < 256; ++v) {
    // Left half of the page (u < 128) is colour 5, right half colour 0.
    for (int u = 0; u < 256; ++u) page[v * 256 + u] = u < 128 ? 5 : 0;
  }
  static uint32_t texels[kTexturePageSize];
  ConvertTexels(page, kTexturePageSize, table, texels);
  ASSERT_TRUE(host::BoardLoadTexture(3, 256, 256, texels, false));

  host::BoardClear(0x000000, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  // A smaller oow puts the blue backdrop behind the quad drawn next at 1/100.
  const float far = 1.0f / 5000.0f;
  const BoardVertex back[4] = {Vertex(0, 0, far, 0, 0, 255), Vertex(640, 0, far, 0, 0, 255),
                               Vertex(640, 480, far, 0, 0, 255), Vertex(0, 480, far, 0, 0, 255)};
  host::BoardDrawPolygon(back, 4);

  state.combine = host::BoardCombine::kTextureTimesColour;
  host::BoardSetState(state);
  host::BoardSelectTexture(3);
  const float near = 1.0f / 100.0f;
  const BoardVertex quad[4] = {Vertex(100, 100, near, 255, 255, 255, 0, 0),
                               Vertex(356, 100, near, 255, 255, 255, 256, 0),
                               Vertex(356, 356, near, 255, 255, 255, 256, 256),
                               Vertex(100, 356, near, 255, 255, 255, 0, 256)};
  host::BoardDrawPolygon(quad, 4);
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(160, 200), 0xFFA05028u);  // colour 5 at 6-bit x 4
  // At x = 300 the texel u is 200, in the colour-0 half.
  EXPECT_PRED2(Near, Pixel(300, 200), 0xFF0000FFu);  // colour 0: the blue behind shows
  EXPECT_PRED2(Near, Pixel(50, 50), 0xFF0000FFu);
}

// The near quad is drawn first; the far one overlaps it on 200..300 and the depth test must reject
// it there, while (350, 350) is covered by the far quad alone.
TEST_F(Board, DepthTestKeepsTheNearerFaceWhateverTheOrder) {
  host::BoardClear(0x000000, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  const float nearOow = 1.0f / 50.0f;
  const float farOow = 1.0f / 4000.0f;
  const BoardVertex nearQuad[4] = {Vertex(100, 100, nearOow, 0, 255, 0), Vertex(300, 100, nearOow, 0, 255, 0),
                                   Vertex(300, 300, nearOow, 0, 255, 0), Vertex(100, 300, nearOow, 0, 255, 0)};
  const BoardVertex farQuad[4] = {Vertex(200, 200, farOow, 255, 0, 0), Vertex(400, 200, farOow, 255, 0, 0),
                                  Vertex(400, 400, farOow, 255, 0, 0), Vertex(200, 400, farOow, 255, 0, 0)};
  host::BoardDrawPolygon(nearQuad, 4);
  host::BoardDrawPolygon(farQuad, 4);
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(250, 250), 0xFF00FF00u);
  EXPECT_PRED2(Near, Pixel(350, 350), 0xFFFF0000u);
}

TEST_F(Board, ConstantColourBlendsAtHalfAlpha) {
  host::BoardClear(0xFFFFFF, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kConstant;
  state.blend = true;
  state.depthWrite = false;
  // Top byte 0x7F is the alpha and the RGB is black, so over white each channel becomes about 255
  // * (1 - 127/255) = 128, i.e. 0x80.
  state.constantColour = 0x7F000000;
  host::BoardSetState(state);
  const BoardVertex box[4] = {Vertex(10, 10, 1, 0, 0, 0), Vertex(110, 10, 1, 0, 0, 0), Vertex(110, 110, 1, 0, 0, 0),
                              Vertex(10, 110, 1, 0, 0, 0)};
  host::BoardDrawPolygon(box, 4);
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(60, 60), 0xFF808080u);
  EXPECT_PRED2(Near, Pixel(200, 200), 0xFFFFFFFFu);
}

TEST_F(Board, LineLightsItsRow) {
  host::BoardClear(0x000000, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kConstant;
  state.constantColour = 0x00FCFCFC;
  host::BoardSetState(state);
  // A horizontal line at y = 20 from x = 10 to 100; the rows above and below must stay black.
  host::BoardDrawLine(Vertex(10, 20, 1, 0, 0, 0), Vertex(100, 20, 1, 0, 0, 0));
  SwapAndRead();
  EXPECT_PRED2(Near, Pixel(50, 20), 0xFFFCFCFCu);
  EXPECT_PRED2(Near, Pixel(50, 19), 0xFF000000u);
  EXPECT_PRED2(Near, Pixel(50, 21), 0xFF000000u);
}

// A level's textured quad through the face routine, from projected vertices
// to pixels: page and palette sent at the frame start, grey from the shade.
TEST(BoardFaces, ProjectedQuadDrawnWithItsPage) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  host::BoardClose();
  ASSERT_EQ(HwStartup(), 1);
  gameWindow = GameWindow{0, 0, 640, 480};
  screen.width = 640;
  screen.height = 480;
  ResetTextureTables();
  // Only colour 9 is set: 6-bit (60, 30, 0) expands to (240, 120, 0), and half shade gives (120,
  // 60, 0), i.e. 0x783C00.
  for (uint8_t& c : gamePalette) c = 0;
  gamePalette[9 * 3] = 60;
  gamePalette[9 * 3 + 1] = 30;
  gamePalette[9 * 3 + 2] = 0;
  static uint8_t page[kTexturePageSize];
  for (uint8_t& t : page) t = 9;
  texturePages[0] = page;
  texturePageCount = 1;
  // Opaque texture on page 0 whose corners span 0 to 0xFF00 in both directions; with every texel
  // of the page colour 9 any sample gives that colour.
  objectTextures[0] = ObjectTexture{kTextureOpaque, 0, {{0, 0}, {0xFF00, 0}, {0xFF00, 0xFF00}, {0, 0xFF00}}};
  objectTextureCount = 1;
  // A screen rectangle from (200, 150) to (440, 330) covering the centre (320, 240) but not (100,
  // 100).
  const int32_t corners[4][2] = {{200, 150}, {440, 150}, {440, 330}, {200, 330}};
  for (int k = 0; k < 4; ++k) {
    VertexBuffer[k] = ProjectedVertex{};
    VertexBuffer[k].screenX = corners[k][0];
    VertexBuffer[k].screenY = corners[k][1];
    VertexBuffer[k].viewZ = 1024 * 16384;
    VertexBuffer[k].shade = 4096;  // half intensity
  }
  HwFrameStart();
  EXPECT_EQ(hwRenderer.textureHandles[0], 0);
  const int16_t face[5] = {0, 1, 2, 3, 0};
  // The return value points past the face record it consumed: four vertex indices and one more
  // value, five int16_t for a count of 1.
  EXPECT_EQ(HwTexturedQuads(face, 1), face + 5);
  host::BoardSwap();
  std::vector<uint32_t> front(host::kBoardWidth * host::kBoardHeight);
  ASSERT_TRUE(host::BoardReadFront(front.data()));
  EXPECT_PRED2(Near, front[240 * 640 + 320], 0xFF783C00u);  // (240, 120, 0) at half intensity
  EXPECT_PRED2(Near, front[100 * 640 + 100], 0xFF000000u);

  // A new level's palette reaches the board at the next frame's start.
  gamePalette[9 * 3] = 0;
  // Colour 9 becomes (0, 30, 60), expanding to (0, 120, 240) and halving to 0x003C78, though the
  // page bytes are unchanged.
  gamePalette[9 * 3 + 2] = 60;
  HwFrameStart();
  HwTexturedQuads(face, 1);
  host::BoardSwap();
  ASSERT_TRUE(host::BoardReadFront(front.data()));
  EXPECT_PRED2(Near, front[240 * 640 + 320], 0xFF003C78u);
  HwShutdown();
  // Texture globals are reset so the page pointer to this test's static array does not reach later
  // tests.
  ResetTextureTables();
}

// skelfx asks for the board at start; it opens at the first 3D frame, and
// faces go to it only while a frame is open.
TEST(BoardFaces, RequestedBoardOpensAtTheFirstFrame) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  host::BoardClose();
  ResetHwRenderer();
  // Requesting the board sets the frame hook but does not open the board; the first start() call
  // opens it and makes the renderer active.
  HwRequestBoard();
  EXPECT_NE(boardFrame, nullptr);
  EXPECT_FALSE(host::BoardPresent());
  boardFrame->start();
  EXPECT_TRUE(host::BoardPresent());
  EXPECT_TRUE(hwRenderer.active);
  EXPECT_NE(boardFaces, nullptr);
  // boardFaces is cleared by hand here, so the last check only shows HwShutdown leaves it null.
  boardFaces = nullptr;
  HwShutdown();
  EXPECT_FALSE(host::BoardPresent());
  EXPECT_EQ(boardFrame, nullptr);
  EXPECT_EQ(boardFaces, nullptr);
}

}  // namespace
}  // namespace skel
