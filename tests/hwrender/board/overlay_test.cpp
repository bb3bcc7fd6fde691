// Scene sprites and blob shadows on the board: a sprite at its depth (hidden
// behind a nearer face), screen sprites left to the software list, and a
// shadow darkening the floor it lies on; and the detail setting's
// "Mipmapping" choice on a far-away texture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_frame.h"
#include "hwrender/hw_overlays.h"
#include "hwrender/hw_state.h"
#include "hwrender/texture_pages.h"
#include "level/level_data.h"
#include "math/view.h"
#include "raster/textures.h"
#include "shell/screen.h"
#include "shell/settings.h"

namespace skel {
namespace {

bool Near(uint32_t actual, uint32_t expected) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (a - e > 3 || e - a > 3) return false;
  }
  return true;
}

class BoardOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
    host::BoardClose();
    ASSERT_EQ(HwStartup(), 1);
    screen.width = 640;
    screen.height = 480;
    gameWindow = GameWindow{0, 0, 640, 480};
    SetViewWindow(0, 0, 640, 480, 20, 20480, 80, 640, nullptr);
    ResetTextureTables();
    for (uint8_t& c : gamePalette) c = 0;
    gamePalette[7 * 3 + 2] = 63;  // colour 7: blue
    gamePalette[8 * 3] = 63;      // colour 8: white
    gamePalette[8 * 3 + 1] = 63;
    gamePalette[8 * 3 + 2] = 63;
    // Page 0: a 32 x 32 sprite of colour 7 at column 64, row 32; the rest white.
    for (int v = 0; v < 256; ++v) {
      for (int u = 0; u < 256; ++u) page[v * 256 + u] = (u >= 64 && u < 96 && v >= 32 && v < 64) ? 7 : 8;
    }
    texturePages[0] = page;
    texturePageCount = 1;
    spriteTextures[0] = SpriteTexture{0, 32 * 256 + 64, 32 * 256, 32 * 256, 0, 0, 0, 0};
    spriteTextureCount = 1;
    objectTextures[0] = ObjectTexture{kTextureOpaque, 0, {{0, 0}, {0xFF00, 0}, {0xFF00, 0xFF00}, {0, 0xFF00}}};
    objectTextureCount = 1;
    HwFrameStart();
  }
  void TearDown() override {
    HwShutdown();
    ResetTextureTables();
    screen = ScreenMode{};
    gameWindow = GameWindow{};
  }

  // A screen-filling textured quad (white texels) at view z `distance`.
  static void Backdrop(int32_t distance, int16_t shade) {
    const int32_t corners[4][2] = {{0, 0}, {640, 0}, {640, 480}, {0, 480}};
    for (int k = 0; k < 4; ++k) {
      VertexBuffer[k] = ProjectedVertex{};
      VertexBuffer[k].screenX = corners[k][0];
      VertexBuffer[k].screenY = corners[k][1];
      VertexBuffer[k].viewZ = distance * 16384;
      VertexBuffer[k].shade = shade;
    }
    // Only the white part of the page: u, v in 128..255.
    objectTextures[0] = ObjectTexture{kTextureOpaque, 0,
                                      {{0x8000, 0x8000}, {0xFF00, 0x8000}, {0xFF00, 0xFF00}, {0x8000, 0xFF00}}};
    const int16_t face[5] = {0, 1, 2, 3, 0};
    HwTexturedQuads(face, 1);
  }

  std::vector<uint32_t> Read() {
    host::BoardSwap();
    std::vector<uint32_t> front(host::kBoardWidth * host::kBoardHeight);
    EXPECT_TRUE(host::BoardReadFront(front.data()));
    return front;
  }

  static uint8_t page[kTexturePageSize];
};
uint8_t BoardOverlay::page[kTexturePageSize];

TEST_F(BoardOverlay, SceneSpriteAtItsDepthScreenSpriteLeftToSoftware) {
  EXPECT_TRUE(HwSprite(100, 100, 164, 164, 0, 0, 500 * 16384));
  EXPECT_FALSE(HwSprite(300, 100, 364, 164, 0, 0, 0));
  EXPECT_FALSE(HwSprite(300, 100, 364, 164, 0, 0, 200 * 8));
  const std::vector<uint32_t> front = Read();
  EXPECT_PRED2(Near, front[130 * 640 + 130], 0xFF0000FCu);
  EXPECT_PRED2(Near, front[130 * 640 + 330], 0xFF000000u);
}

TEST_F(BoardOverlay, SpriteBehindANearerFaceIsHidden) {
  Backdrop(400, 0);
  EXPECT_TRUE(HwSprite(100, 100, 164, 164, 0, 0, 900 * 16384));
  EXPECT_TRUE(HwSprite(300, 100, 364, 164, 0, 0, 300 * 16384));
  const std::vector<uint32_t> front = Read();
  EXPECT_PRED2(Near, front[130 * 640 + 130], 0xFFFCFCFCu);
  EXPECT_PRED2(Near, front[130 * 640 + 330], 0xFF0000FCu);
}

// The floor first, then the shadow: the order skelfx prints them in, rooms
// before the player (PlayerTest.FrameOrderOfRoomsAndPlayer).
TEST_F(BoardOverlay, ShadowDarkensTheFloorUnderIt) {
  Backdrop(1000, 0);
  ProjectedVertex shadow[8];
  const int32_t corners[8][2] = {{300, 200}, {340, 200}, {360, 220}, {360, 260},
                                 {340, 280}, {300, 280}, {280, 260}, {280, 220}};
  for (int k = 0; k < 8; ++k) {
    shadow[k] = ProjectedVertex{};
    shadow[k].screenX = corners[k][0];
    shadow[k].screenY = corners[k][1];
    shadow[k].viewZ = 1000 * 16384;
  }
  hwRenderer.depthBias = -16;
  EXPECT_TRUE(HwShadow(shadow, 24));
  EXPECT_EQ(hwRenderer.depthBias, 0);
  const std::vector<uint32_t> front = Read();
  EXPECT_PRED2(Near, front[240 * 640 + 320], 0xFF7E7E7Eu);  // white at half alpha over black
  EXPECT_PRED2(Near, front[100 * 640 + 100], 0xFFFCFCFCu);
}

// The whole page, a checker of single blue and white texels, shrunk to 37
// pixels square: without mipmaps the samples alias into blue and white
// pixels, with them every pixel is the same mix.
TEST_F(BoardOverlay, MipmappingChoiceReachesThePagesOnTheBoard) {
  for (int v = 0; v < 256; ++v) {
    for (int u = 0; u < 256; ++u) page[v * 256 + u] = ((u + v) & 1) ? 7 : 8;
  }
  const int32_t corners[4][2] = {{200, 200}, {237, 200}, {237, 237}, {200, 237}};
  auto draw = [&] {
    HwFrameStart();
    for (int k = 0; k < 4; ++k) {
      VertexBuffer[k] = ProjectedVertex{};
      VertexBuffer[k].screenX = corners[k][0];
      VertexBuffer[k].screenY = corners[k][1];
      VertexBuffer[k].viewZ = 1000 * 16384;
    }
    objectTextures[0] = ObjectTexture{kTextureOpaque, 0, {{0, 0}, {0xFF00, 0}, {0xFF00, 0xFF00}, {0, 0xFF00}}};
    const int16_t face[5] = {0, 1, 2, 3, 0};
    HwTexturedQuads(face, 1);
    const std::vector<uint32_t> front = Read();
    // The spread of the red channel (0 blue, 0xFC white) inside the square.
    int lowest = 255, highest = 0;
    for (int y = 204; y < 233; ++y) {
      for (int x = 204; x < 233; ++x) {
        const int red = static_cast<int>((front[y * 640 + x] >> 16) & 0xFF);
        lowest = std::min(lowest, red);
        highest = std::max(highest, red);
      }
    }
    return highest - lowest;
  };
  const int32_t savedLevel = detailLevel;
  detailLevel = 0;  // "Normal"
  HwLoadTexturePages(1);
  EXPECT_GT(draw(), 64) << "aliased";
  detailLevel = 1;  // "Mipmapping"
  HwCheckMipmapOption();
  EXPECT_LT(draw(), 16) << "filtered";
  detailLevel = 0;
  HwCheckMipmapOption();
  EXPECT_GT(draw(), 64) << "aliased again";
  detailLevel = savedLevel;
}

}  // namespace
}  // namespace skel
