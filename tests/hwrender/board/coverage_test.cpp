// The board covers the same pixels as the software rasteriser: floor and
// wall quads placed around the camera, some reaching behind it or off the
// screen, are drawn both ways and their covered pixels compared.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_frame.h"
#include "level/level_data.h"
#include "math/view.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "shell/screen.h"
#include "shell/settings.h"

namespace skel {
namespace {

struct Quad {
  const char* name;
  int32_t corners[4][3];  // view space, world units
};

// Floors below the camera (y grows down) and walls beside it, wound so that
// they face the camera.
const Quad kQuads[] = {
    {"floor ahead", {{-1000, 500, 3000}, {1000, 500, 3000}, {1000, 500, 1000}, {-1000, 500, 1000}}},
    {"floor reaching behind", {{-1000, 500, 2000}, {1000, 500, 2000}, {1000, 500, -1000}, {-1000, 500, -1000}}},
    {"floor right, behind", {{200, 500, 2000}, {3000, 500, 2000}, {3000, 500, -500}, {200, 500, -500}}},
    {"floor left, one corner behind", {{-3000, 400, 1500}, {-100, 400, 1500}, {-100, 400, 100}, {-3000, 400, -300}}},
    {"wall right, behind", {{800, -1000, 3000}, {800, -1000, -600}, {800, 600, -600}, {800, 600, 3000}}},
    {"wall left, behind", {{-1500, -1000, -600}, {-1500, -1000, 3000}, {-1500, 600, 3000}, {-1500, 600, -600}}},
    {"wall ahead, past every edge", {{-9000, -7000, 900}, {9000, -7000, 900}, {9000, 7000, 900}, {-9000, 7000, 900}}},
};

void Project(const Quad& quad) {
  for (int k = 0; k < 4; ++k) {
    ProjectedVertex& p = VertexBuffer[k];
    p = ProjectedVertex{};
    p.viewX = quad.corners[k][0] * 16384;
    p.viewY = quad.corners[k][1] * 16384;
    p.viewZ = quad.corners[k][2] * 16384;
    p.shade = 1024;
    if (p.viewZ < viewWindow.nearZ) {
      p.clip = kClipBehind;
    } else {
      ProjectToScreen(p);
      p.clip = ClipToWindow(p);
    }
  }
}

struct Resolution {
  int16_t width;
  int16_t height;
};

class BoardCoverage : public ::testing::TestWithParam<Resolution> {};

// At 320x200 the game's screen is stretched over the board: each software
// pixel is compared with the board pixel at its centre.
TEST_P(BoardCoverage, SameAsTheSoftwareRasteriser) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  const int width = GetParam().width;
  const int height = GetParam().height;
  host::BoardClose();
  ASSERT_EQ(HwStartup(), 1);
  screen.width = GetParam().width;
  screen.height = GetParam().height;
  gameWindow = GameWindow{0, 0, width, height};
  static uint8_t frame[640 * 480];
  SetViewWindow(0, 0, width, height, 20, 20480, 80, width, frame);
  SetPolyClipToWindow();
  ResetTextureTables();
  for (uint8_t& c : gamePalette) c = 40;
  static uint8_t page[kTexturePageSize];
  std::memset(page, 9, sizeof(page));
  texturePages[0] = page;
  texturePageCount = 1;
  objectTextures[0] = ObjectTexture{kTextureOpaque, 0, {{0, 0}, {0xFF00, 0}, {0xFF00, 0xFF00}, {0, 0xFF00}}};
  objectTextureCount = 1;
  detailDepth = kPerspectiveHigh;
  const int16_t face[5] = {0, 1, 2, 3, 0};
  std::vector<uint32_t> board(host::kBoardWidth * host::kBoardHeight);
  for (const Quad& quad : kQuads) {
    SCOPED_TRACE(quad.name);
    Project(quad);
    std::memset(frame, 0, sizeof(frame));
    ResetSortList();
    InsertRoomQuads(face, 1);
    SortPolygonList();
    DrawSortList();

    HwFrameStart();
    InsertRoomQuads(face, 1);
    boardFaces = nullptr;  // the frame's end, without its pacing
    host::BoardSwap();
    ASSERT_TRUE(host::BoardReadFront(board.data()));

    int covered = 0;
    int differ = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int boardX = (2 * x + 1) * host::kBoardWidth / (2 * width);
        const int boardY = (2 * y + 1) * host::kBoardHeight / (2 * height);
        const bool soft = frame[y * width + x] != 0;
        const bool hard = (board[boardY * host::kBoardWidth + boardX] & 0xFFFFFF) != 0;
        covered += soft ? 1 : 0;
        differ += soft != hard ? 1 : 0;
      }
    }
    EXPECT_GT(covered, width * height / 100);
    // Edges may round differently; the insides must agree.
    EXPECT_LT(differ, covered / 50 + (width + height) / 4) << covered << " covered";
  }
  HwShutdown();
  ResetTextureTables();
  screen = ScreenMode{};
  gameWindow = GameWindow{};
}

INSTANTIATE_TEST_SUITE_P(BothResolutions, BoardCoverage,
                         ::testing::Values(Resolution{640, 480}, Resolution{320, 200}));

}  // namespace
}  // namespace skel
