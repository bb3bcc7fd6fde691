// The generated levels' sound maps: every effect the game code plays in a
// level has a sample info naming a stored sample, each synthesized shape is
// stored once, the looped effects stay few and the sample data small.
#include <gtest/gtest.h>

#include <set>

#include "content/game.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct LevelSounds {
  int level;
  std::vector<int> effects;
};

// Effects the player, weapons, objects, traps, flip effects and the ring play.
const std::vector<int> kGameEffects = {0, 2,  6,  7,  8,   9,   10,  16,  20,  27,  30,  31,  33,  36,  37,  43,
                                       44, 45, 48, 50,  60,  70,  81,  85,  95,  98,  99,  103, 104, 108, 109,
                                       110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 123, 132, 142, 147, 149,
                                       150, 151, 155, 161, 170, 171, 173};

class SoundMapTest : public ::testing::TestWithParam<LevelSounds> {};

TEST_P(SoundMapTest, EveryEffectHasAStoredSampleOfItsOwnShape) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kLevelSources, GetParam().level, level, error)) << error;
  for (int effect : GetParam().effects) {
    SCOPED_TRACE("effect " + std::to_string(effect));
    const int16_t info = level.sampleMap[effect];
    ASSERT_GE(info, 0);
    ASSERT_LT(size_t(info), level.sampleInfos.size());
    const auto& i = level.sampleInfos[info];
    ASSERT_GE(i.sample, 0);
    ASSERT_LT(size_t(i.sample), level.sampleOffsets.size());
    EXPECT_GT(i.volume, 0);
    EXPECT_NE(i.flags & 3, 2) << "looped";
  }
  // Each stored sample differs from every other: shapes are shared, not copied.
  std::set<std::vector<uint8_t>> samples;
  for (size_t s = 0; s < level.sampleOffsets.size(); ++s) {
    const size_t end = s + 1 < level.sampleOffsets.size() ? size_t(level.sampleOffsets[s + 1]) : level.sampleData.size();
    samples.insert({level.sampleData.begin() + level.sampleOffsets[s], level.sampleData.begin() + end});
  }
  EXPECT_EQ(samples.size(), level.sampleOffsets.size());
  EXPECT_LT(level.sampleData.size(), 96u * 1024) << "the samples should stay short";
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, SoundMapTest,
                         ::testing::Values(LevelSounds{content::kPlayableLevel, kGameEffects},
                                           LevelSounds{content::kTrainingLevel, kGameEffects},
                                           LevelSounds{content::kTitleLevel, {108, 110, 111, 112, 115, 205}}));

}  // namespace
}  // namespace skel::test
