// Records of every type holding arbitrary values (huge coordinates, bad
// counts, unknown pages and sprites, NaN floats) stay inside the window.
#include <cstring>
#include <random>

#include "raster_fixture.h"

namespace skel::testing {
namespace {

using RobustnessTest = RasterTest;

TEST_F(RobustnessTest, ArbitraryRecordsNeverWriteOutsideTheWindow) {
  std::mt19937 random(7);
  auto word = [&](int limit) {
    return static_cast<int16_t>(static_cast<int>(random() % (2 * limit + 1)) - limit);
  };
  spriteTextures[0] = {0, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0};
  spriteTextureCount = 1;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 100; ++i) {
      const int type = static_cast<int>(random() % kPolyTypeCount);
      // Coordinates near the window most of the time, anywhere sometimes.
      const int limit = (i % 4 == 0) ? 32767 : 120;
      const int n = 3 + static_cast<int>(random() % 14);
      const int per = type <= 1 ? 5 : type <= 3 ? 9 : type == 6 ? 3 : 2;
      const int words = (type == kPolyLine || type == kPolySprite) ? 6 : 2 + n * per;
      int16_t* w = QueueRecord(type, words, static_cast<int32_t>(random() % 100000));
      ASSERT_NE(w, nullptr);
      for (int k = 0; k < words; ++k) w[k] = word(limit);
      if (type != kPolyLine && type != kPolySprite) {
        w[0] = static_cast<int16_t>(random() % 3);  // page, colour or level; often valid
        w[1] = static_cast<int16_t>(i % 9 == 0 ? word(100) : n);
      }
      if (type == kPolySprite) w[4] = static_cast<int16_t>(random() % 2);
      if (type == kPolyPerspective || type == kPolyPerspectiveTransparent) {
        for (int k = 0; k < n; ++k) {
          for (int f = 0; f < 3; ++f) {
            const uint32_t bits = (i % 5 == 0) ? static_cast<uint32_t>(random()) : 0;
            float value = bits != 0 ? 0.0f : static_cast<float>(random() % 100000);
            if (bits != 0) std::memcpy(&value, &bits, sizeof(value));
            std::memcpy(w + 2 + k * 9 + 3 + f * 2, &value, sizeof(value));
          }
        }
      }
    }
    Draw();
    ASSERT_TRUE(GuardIntact()) << "round " << round;
  }
  EXPECT_NE(Count(0), kWidth * kHeight);
}

}  // namespace
}  // namespace skel::testing
