// Perspective-correct faces sharing edges: a corridor of floor and wall tiles
// in view space, each face mapping the same texture rectangle of a page that
// is colour 0 everywhere else. Every face must cover exactly the pixels a
// flat fill of its outline covers, no pixel may be covered twice, and no
// covered pixel may show a texel from outside the rectangle.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "raster/fills.h"
#include "raster_fixture.h"

namespace skel::testing {
namespace {

constexpr uint8_t kTileColour = 7;
constexpr int kUMin = 0xC000, kUMax = 0xFFFF;  // texels 192 .. 255
constexpr int kVMin = 0x8000, kVMax = 0xBFFF;  // texels 128 .. 191

struct Corner {
  double x, y, z;  // view space, world units
  int u, v;        // 8.8 texture coordinates
};

class PerspectiveSeamTest : public RasterTest {
 protected:
  static constexpr int kW = 320;
  static constexpr int kH = 200;
  static constexpr double kFocal = 160.0;

  void SetUp() override {
    UseWindow(kW, kH);
    for (int v = 0; v < 256; ++v) {
      for (int u = 0; u < 256; ++u) {
        const bool inside = u >= (kUMin >> 8) && u <= (kUMax >> 8) && v >= (kVMin >> 8) &&
                            v <= (kVMax >> 8);
        page_[v * 256 + u] = inside ? kTileColour : 0;
      }
    }
  }

  // The face's type 2 record words and type 5 record words (after the type
  // word), projected as the face routines would, wound clockwise on screen.
  static void BuildRecords(std::array<Corner, 4> c, std::vector<int16_t>& textured,
                           std::vector<int16_t>& flat) {
    int sx[4], sy[4];
    for (int k = 0; k < 4; ++k) {
      sx[k] = static_cast<int>(std::lround(kW / 2 + kFocal * c[k].x / c[k].z));
      sy[k] = static_cast<int>(std::lround(kH / 2 + kFocal * c[k].y / c[k].z));
    }
    int64_t area = 0;
    for (int k = 0; k < 4; ++k) {
      area += int64_t{sx[k]} * sy[(k + 1) % 4] - int64_t{sx[(k + 1) % 4]} * sy[k];
    }
    const bool reverse = area < 0;
    textured = {0, 4};
    flat = {kTileColour, 4};
    for (int i = 0; i < 4; ++i) {
      const int k = reverse ? 3 - i : i;
      const float pw = kWScale / static_cast<float>(c[k].z * 16384.0);
      const float values[3] = {pw, static_cast<float>(c[k].u) * pw,
                               static_cast<float>(c[k].v) * pw};
      textured.push_back(static_cast<int16_t>(sx[k]));
      textured.push_back(static_cast<int16_t>(sy[k]));
      textured.push_back(0);
      const size_t at = textured.size();
      textured.resize(at + 6);
      std::memcpy(&textured[at], values, sizeof(values));
      flat.push_back(static_cast<int16_t>(sx[k]));
      flat.push_back(static_cast<int16_t>(sy[k]));
    }
  }

  // Floor tiles at y = floorY and wall tiles at x = wallX, both running from
  // z = 1500 into the distance in steps of 1024, corners mapped to the
  // rectangle's corners.
  static std::vector<std::array<Corner, 4>> Corridor(double floorY, double wallX, double ceilY) {
    std::vector<std::array<Corner, 4>> faces;
    for (double z = 1500; z < 12000; z += 1024) {
      const double z1 = z + 1024;
      for (double x = wallX; x < wallX + 3072; x += 1024) {
        faces.push_back({{{x, floorY, z1, kUMax, kVMin},
                          {x + 1024, floorY, z1, kUMax, kVMax},
                          {x + 1024, floorY, z, kUMin, kVMax},
                          {x, floorY, z, kUMin, kVMin}}});
      }
      for (double y = ceilY; y < floorY; y += 1024) {
        const double y1 = std::min(y + 1024, floorY);
        faces.push_back({{{wallX, y, z, kUMin, kVMin},
                          {wallX, y, z1, kUMax, kVMin},
                          {wallX, y1, z1, kUMax, kVMax},
                          {wallX, y1, z, kUMin, kVMax}}});
      }
    }
    return faces;
  }
};

TEST_F(PerspectiveSeamTest, SharedEdgesCoverEachPixelOnceWithTheFacesOwnTexels) {
  struct Case {
    const char* name;
    double floorY, wallX, ceilY;
  };
  const Case cases[] = {
      {"level corridor", 1024, -1024, -1024},
      {"low camera", 300, -700, -2000},
      {"off-centre", 1337, -1531, -811},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> count(kW * kH, 0);
    int outsideTexels = 0;
    int faces = 0;
    for (const auto& face : Corridor(c.floorY, c.wallX, c.ceilY)) {
      std::vector<int16_t> textured, flat;
      BuildRecords(face, textured, flat);
      Clear(0);
      FillFlat(flat.data());
      std::vector<uint8_t> mask(kW * kH);
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) mask[y * kW + x] = Pixel(x, y);
      }
      Clear(kGuardColour);
      FillPerspective(textured.data());
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const uint8_t p = Pixel(x, y);
          ASSERT_EQ(p != kGuardColour, mask[y * kW + x] != 0)
              << "face " << faces << " coverage differs at " << x << "," << y;
          if (p == kGuardColour) continue;
          ++count[y * kW + x];
          if (p != kTileColour && ++outsideTexels <= 3) {
            ADD_FAILURE() << "face " << faces << " shows colour " << int{p} << " at " << x << ","
                          << y;
          }
        }
      }
      ++faces;
    }
    int covered = 0;
    for (int n : count) {
      ASSERT_LE(n, 1) << "a pixel drawn twice";
      covered += n;
    }
    EXPECT_GT(covered, kW * kH / 8);
    EXPECT_EQ(outsideTexels, 0);
  }
  EXPECT_TRUE(GuardIntact());
}

}  // namespace
}  // namespace skel::testing
