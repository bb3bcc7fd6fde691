// Board vertices from projected vertices: 1/w = 16384 / view z, s/w and t/w
// from the texel centre times 1/w, grey from the shade, the water tint; and
// the screen clip of board polygons.
#include <gtest/gtest.h>

#include "hwrender/hw_state.h"
#include "hwrender/hw_vertex.h"
#include "render3d/draw_rooms.h"
#include "shell/screen.h"

namespace skel {
namespace {

// Builds a ProjectedVertex with only the screen position, view depth and shade set.
// Value-initialisation leaves every other field zero.
ProjectedVertex Projected(int32_t x, int32_t y, int32_t viewZ, int16_t shade) {
  ProjectedVertex p{};
  p.screenX = x;
  p.screenY = y;
  p.viewZ = viewZ;
  p.shade = shade;
  return p;
}

// The three points fit 256 × (8192 − shade) / 8192. For example, shade 8191 leaves 256 / 8192 =
// 1/32, and shade 4096 halves 256 to 128.
TEST(HwVertex, IntensityFromShade) {
  EXPECT_FLOAT_EQ(Intensity(0), 256.0f);
  EXPECT_FLOAT_EQ(Intensity(4096), 128.0f);
  EXPECT_FLOAT_EQ(Intensity(8191), 1.0f / 32.0f);
}

// The texel centre drops the low byte of each 8.8 coordinate and adds 127 before dividing by 256.
// So u 0x10FF becomes (0x1000 + 127) / 256. Shade 2048 gives 256 × 6144 / 8192 = 192 on each
// channel.
TEST(HwVertex, TexturedVertexFromAProjectedOne) {
  ResetHwRenderer();
  // A 640×480 screen whose window fills it maps screen coordinates onto the board unchanged, so x
  // 320 stays 320.
  gameWindow = GameWindow{0, 0, 640, 480};
  screen.width = 640;
  screen.height = 480;
  struct Case {
    int32_t viewZ;      // scaled by 16384
    uint16_t u, v;      // 8.8
    float oow;          // 16384 / view z
    float s, t;         // texel centre
  };
  const Case cases[] = {
      {1024 * 16384, 0x1000, 0x2000, 1.0f / 1024.0f, (0x1000 + 127) / 256.0f, (0x2000 + 127) / 256.0f},
      {100 * 16384, 0x10FF, 0xFF80, 1.0f / 100.0f, (0x1000 + 127) / 256.0f, (0xFF00 + 127) / 256.0f},
      {20480 * 16384, 0, 0, 1.0f / 20480.0f, 127 / 256.0f, 127 / 256.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewZ / 16384);
    const host::BoardVertex b = BoardTextured(TexturedClipVertex(Projected(320, 200, c.viewZ, 2048), {c.u, c.v}));
    EXPECT_FLOAT_EQ(b.x, 320.0f);
    EXPECT_FLOAT_EQ(b.y, 200.0f);
    // The tolerance is relative, because 1/w runs from 1/100 down to 1/20480 across the cases.
    EXPECT_NEAR(b.oow, c.oow, c.oow * 1e-5f);
    // sow and tow carry s and t multiplied by 1/w, so dividing by oow recovers the texel
    // coordinate.
    EXPECT_NEAR(b.sow / b.oow, c.s, 1e-3f);
    EXPECT_NEAR(b.tow / b.oow, c.t, 1e-3f);
    EXPECT_FLOAT_EQ(b.r, 192.0f);
    EXPECT_FLOAT_EQ(b.g, 192.0f);
    EXPECT_FLOAT_EQ(b.b, 192.0f);
  }
}

// The window offset is added before scaling to the 640×480 board. In the last case, (16 + 0) ×
// 640/320 = 32 and (10 + 0) × 480/200 = 24. In the second case, 640×480 scales by 1, so (10, 20)
// plus (40, 30) gives (50, 50).
TEST(HwVertex, TheGameScreenCoversTheBoard) {
  ResetHwRenderer();
  struct Case {
    int16_t width, height;
    GameWindow window;
    int32_t x, y;
    float boardX, boardY;
  };
  const Case cases[] = {
      {640, 480, GameWindow{0, 0, 640, 480}, 320, 240, 320, 240},
      {640, 480, GameWindow{40, 30, 560, 420}, 10, 20, 50, 50},
      {320, 200, GameWindow{0, 0, 320, 200}, 160, 100, 320, 240},
      {320, 200, GameWindow{16, 10, 288, 180}, 0, 0, 32, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.x << "," << c.y);
    screen.width = c.width;
    screen.height = c.height;
    gameWindow = c.window;
    const host::BoardVertex b = BoardTextured(TexturedClipVertex(Projected(c.x, c.y, 16384 * 64, 0), {0, 0}));
    EXPECT_FLOAT_EQ(b.x, c.boardX);
    EXPECT_FLOAT_EQ(b.y, c.boardY);
    // Whatever the mode and window, the clip bounds mapped through BoardX and BoardY span the
    // whole board.
    const PolyClipBounds bounds = ScreenInWindow();
    EXPECT_FLOAT_EQ(BoardX(bounds.left), 0.0f);
    EXPECT_FLOAT_EQ(BoardX(bounds.right), 640.0f);
    EXPECT_FLOAT_EQ(BoardY(bounds.top), 0.0f);
    EXPECT_FLOAT_EQ(BoardY(bounds.bottom), 480.0f);
  }
  // These are shared globals, so they are put back for the tests that follow.
  screen = ScreenMode{};
  gameWindow = GameWindow{};
}

TEST(HwVertex, WaterTintFollowsTheWaterViews) {
  ResetHwRenderer();
  struct Case {
    int32_t shadeFlag;
    int32_t wibble;
    bool tinted;
  };
  // Entering a water view sets the shade flag; leaving one sets the wibble
  // flag when the camera is under water.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.shadeFlag << " " << c.wibble);
    waterShadeFlag = c.shadeFlag;
    wibbleFlag = c.wibble;
    const host::BoardVertex b = BoardTextured(TexturedClipVertex(Projected(10, 20, 16384 * 64, 0), {0, 0}));
    // The tint scales red by 0.6 and green by 0.7 of the shade-0 intensity of 256, and leaves blue
    // alone. Either flag alone turns it on.
    EXPECT_FLOAT_EQ(b.r, c.tinted ? 256.0f * 0.6f : 256.0f);
    EXPECT_FLOAT_EQ(b.g, c.tinted ? 256.0f * 0.7f : 256.0f);
    EXPECT_FLOAT_EQ(b.b, 256.0f);
  }
  waterShadeFlag = 0;
  wibbleFlag = 0;
}

// sow is s × oow, so sow / oow gives back s. All three colour channels copy x, so a clipped
// vertex's interpolated colour shows where along the edge it was cut.
host::BoardVertex At(float x, float y, float oow, float s) {
  host::BoardVertex v;
  v.x = x;
  v.y = y;
  v.oow = oow;
  v.sow = s * oow;
  v.r = v.g = v.b = x;
  return v;
}

TEST(HwVertex, ScreenClipCutsAndInterpolates) {
  // The array is sized to kBoardMaxPolygon because ClipToScreen writes its output in place and
  // clipping can add vertices.
  host::BoardVertex v[host::kBoardMaxPolygon] = {At(-100, 100, 1, 0), At(100, 100, 1, 100), At(100, 300, 1, 100)};
  const int n = ClipToScreen(v, 3);
  ASSERT_EQ(n, 4);
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(v[k].x, 0.0f);
    EXPECT_LE(v[k].y, 480.0f);
  }
  bool cutOnEdge = false;
  for (int k = 0; k < n; ++k) {
    // The edge from (−100, 100) to (100, 100) crosses x = 0 halfway. Its s therefore interpolates
    // from 0 and 100 to 50, and r, which equals x, to 0.
    if (v[k].x == 0.0f && v[k].y == 100.0f) {
      cutOnEdge = true;
      EXPECT_FLOAT_EQ(v[k].sow, 50.0f);
      EXPECT_FLOAT_EQ(v[k].r, 0.0f);
    }
  }
  EXPECT_TRUE(cutOnEdge);
}

TEST(HwVertex, ScreenClipDropsWhatLiesOutside) {
  host::BoardVertex off[host::kBoardMaxPolygon] = {At(700, 10, 1, 0), At(800, 10, 1, 0), At(800, 90, 1, 0)};
  // The whole triangle lies right of x = 640, so nothing is left. A quad exactly on the screen
  // edges keeps all 4 vertices.
  EXPECT_EQ(ClipToScreen(off, 3), 0);
  host::BoardVertex inside[host::kBoardMaxPolygon] = {At(0, 0, 1, 0), At(640, 0, 1, 0), At(640, 480, 1, 0),
                                                      At(0, 480, 1, 0)};
  EXPECT_EQ(ClipToScreen(inside, 4), 4);
  // With only two vertices the same quad yields no polygon.
  EXPECT_EQ(ClipToScreen(inside, 2), 0);
}

}  // namespace
}  // namespace skel
