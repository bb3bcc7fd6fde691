// Textured fills: a checker mapped by affine and perspective records,
// transparency of colour 0, shading through the shade table, wrapping.
#include <cstring>

#include "raster/fills.h"
#include "raster_fixture.h"

namespace skel::testing {
namespace {

class FillTextureTest : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    // 8 x 8 texel checker of colours 10 and 20, with one hole (colour 0) in
    // every colour-20 square.
    for (int v = 0; v < 256; ++v) {
      for (int u = 0; u < 256; ++u) {
        const bool dark = ((u >> 3) + (v >> 3)) & 1;
        page_[v * 256 + u] = dark ? ((u & 7) == 3 && (v & 7) == 3 ? 0 : 20) : 10;
      }
    }
  }
  static uint8_t Checker(int u, int v) {
    u &= 255;
    v &= 255;
    const bool dark = ((u >> 3) + (v >> 3)) & 1;
    return dark ? ((u & 7) == 3 && (v & 7) == 3 ? 0 : 20) : 10;
  }

  // An axis-aligned quad of size x size pixels at (x0, y0) mapping texels
  // (0, 0) .. (size, size), affine.
  void QueueAffineSquare(int type, int x0, int y0, int size, int shade = 0) {
    int16_t* w = QueueRecord(type, 2 + 4 * 5, 100);
    ASSERT_NE(w, nullptr);
    const int16_t t = static_cast<int16_t>(size * 256);
    const int16_t corners[4][4] = {{0, 0, 0, 0}, {1, 0, t, 0}, {1, 1, t, t}, {0, 1, 0, t}};
    *w++ = 0;
    *w++ = 4;
    for (const auto& c : corners) {
      *w++ = static_cast<int16_t>(x0 + c[0] * size);
      *w++ = static_cast<int16_t>(y0 + c[1] * size);
      *w++ = static_cast<int16_t>(shade);
      *w++ = c[2];
      *w++ = c[3];
    }
  }

  // The same quad as a perspective record at a constant w (a power of two,
  // so the divisions are exact).
  void QueuePerspectiveSquare(int type, int x0, int y0, int size) {
    int16_t* w = QueueRecord(type, 2 + 4 * 9, 100);
    ASSERT_NE(w, nullptr);
    const float pw = 1024.0f;
    const float t = static_cast<float>(size * 256);
    const float corners[4][4] = {{0, 0, 0, 0}, {1, 0, t, 0}, {1, 1, t, t}, {0, 1, 0, t}};
    *w++ = 0;
    *w++ = 4;
    for (const auto& c : corners) {
      *w++ = static_cast<int16_t>(x0 + c[0] * size);
      *w++ = static_cast<int16_t>(y0 + c[1] * size);
      *w++ = 0;
      const float values[3] = {pw, c[2] * pw, c[3] * pw};
      std::memcpy(w, values, sizeof(values));
      w += 6;
    }
  }

  // Rows sample the edges one row further down, so pixel row k of the quad
  // shows texel row k + 1; columns map one to one.
  void ExpectChecker(int x0, int y0, int size, bool transparent, uint8_t background) {
    for (int k = 0; k < size; ++k) {
      for (int j = 0; j < size; ++j) {
        uint8_t expected = Checker(j, k + 1);
        if (expected == 0 && transparent) expected = background;
        ASSERT_EQ(Pixel(x0 + j, y0 + k), expected) << "texel " << j << "," << k;
      }
    }
  }
};

TEST_F(FillTextureTest, AffineQuadMapsTheChecker) {
  QueueAffineSquare(kPolyTextured, 4, 6, 32);
  Draw();
  ExpectChecker(4, 6, 32, false, 0);
  EXPECT_EQ(Count(0), kWidth * kHeight - 32 * 32 + 8);  // + the holes drawn as 0
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillTextureTest, PerspectiveQuadAtConstantDepthMatchesAffine) {
  QueuePerspectiveSquare(kPolyPerspective, 20, 3, 40);
  Draw();
  ExpectChecker(20, 3, 40, false, 0);
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillTextureTest, ColourZeroIsTransparentOnlyInTransparentTypes) {
  struct Case {
    const char* name;
    int type;
    bool transparent;
  };
  const Case cases[] = {
      {"affine opaque", kPolyTextured, false},
      {"affine transparent", kPolyTexturedTransparent, true},
      {"perspective opaque", kPolyPerspective, false},
      {"perspective transparent", kPolyPerspectiveTransparent, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear(77);
    if (c.type >= kPolyPerspective) {
      QueuePerspectiveSquare(c.type, 8, 8, 24);
    } else {
      QueueAffineSquare(c.type, 8, 8, 24);
    }
    Draw();
    ExpectChecker(8, 8, 24, c.transparent, 77);
  }
}

TEST_F(FillTextureTest, ShadeSelectsTheDarknessRow) {
  for (int c = 0; c < 256; ++c) ShadeRowTable[5][c] = static_cast<uint8_t>(c + 100);
  QueueAffineSquare(kPolyTextured, 0, 0, 16, 5 * 256 + 255);
  Draw();
  EXPECT_EQ(Pixel(0, 0), Checker(0, 1) + 100);
  EXPECT_EQ(Pixel(9, 0), Checker(9, 1) + 100);
}

TEST_F(FillTextureTest, PerspectiveCoordinatesOutsideThePageWrap) {
  // u from 300 to 308 texels: beyond the page, read as columns 44 .. 52.
  int16_t* w = QueueRecord(kPolyPerspective, 2 + 4 * 9, 100);
  ASSERT_NE(w, nullptr);
  const float pw = 1024.0f;
  const float corners[4][4] = {{0, 0, 300, 0}, {8, 0, 308, 0}, {8, 8, 308, 8}, {0, 8, 300, 8}};
  *w++ = 0;
  *w++ = 4;
  for (const auto& c : corners) {
    *w++ = static_cast<int16_t>(c[0]);
    *w++ = static_cast<int16_t>(c[1]);
    *w++ = 0;
    const float values[3] = {pw, c[2] * 256 * pw, c[3] * 256 * pw};
    std::memcpy(w, values, sizeof(values));
    w += 6;
  }
  Draw();
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Pixel(j, 2), Checker(44 + j, 3)) << j;
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillTextureTest, MissingTexturePageDrawsNothing) {
  int16_t record[2 + 4 * 5] = {5, 4, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 8, 0, 0, 0};
  FillTextured(record);
  record[0] = 200;
  FillTextured(record);
  EXPECT_EQ(Count(0), kWidth * kHeight);
}

}  // namespace
}  // namespace skel::testing
