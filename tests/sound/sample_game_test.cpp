// The sample game's levels through the loader into the sound layer: every
// effect they map plays its own samples, the looped effects fit the ambient
// slots, and a level's sound sources are heard near them and not far away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game.h"
#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "sound_fixture.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

class SampleGame : public SoundTest {
 protected:
  // Loads a level of the sample game with sound on.
  void Load(int number) {
    levelkit::LevelDesc desc;
    std::string error;
    ASSERT_TRUE(content::BuildLevel(test::kLevelSources, number, desc, error)) << error;
    bytes_ = levelkit::WriteLevel(desc);
    if (poolBase == nullptr) AcquirePool();
    std::FILE* file = fmemopen(bytes_.data(), bytes_.size(), "rb");
    ASSERT_NE(file, nullptr);
    const int loaded = LoadLevelFromFile(file, "sample.qlv", number);
    std::fclose(file);
    ASSERT_EQ(loaded, 1) << messageBuffer;
    ASSERT_TRUE(samplesLoaded);
    Reset();
  }

 private:
  std::vector<uint8_t> bytes_;
};

TEST_F(SampleGame, EveryMappedEffectPlaysItsOwnSamples) {
  for (const int number : {content::kPlayableLevel, content::kTitleLevel, content::kTrainingLevel}) {
    SCOPED_TRACE(number);
    Load(number);
    int played = 0;
    for (int effect = 0; effect < kEffectNumbers; ++effect) {
      if (sampleMap[effect] < 0) continue;
      SCOPED_TRACE(effect);
      const SampleInfo& info = sampleInfos[sampleMap[effect]];
      if (info.chance != 0) continue;  // heard only now and then
      const int alternatives = std::max((info.flags >> 2) & 15, 1);
      const uint16_t mode = info.flags & kSampleModeMask;
      const bool audible = info.volume > 0 && mode != kSampleNever;
      EXPECT_EQ(PlayEffectSound(effect, nullptr, 2), mode == kSampleLooped || info.volume > 0 ? 1 : 0);
      const SoundSlot* slot = SlotOf(effect);
      ASSERT_EQ(slot != nullptr, audible);
      if (!audible) continue;
      ++played;
      const KitChannel& channel = kitChannels[slot->handle];
      EXPECT_TRUE(IsSamplePlaying(slot->handle));
      EXPECT_GE(channel.sample, info.sample);
      EXPECT_LT(channel.sample, info.sample + alternatives);
      EXPECT_EQ(channel.looped, mode == kSampleLooped);
      StopEffectSound(effect, nullptr);
    }
    EXPECT_GT(played, 0);
  }
}

TEST_F(SampleGame, SoundSourcesAreHeardNearThem) {
  Load(content::kPlayableLevel);
  ASSERT_GT(soundSourceCount, 0);
  for (int32_t i = 0; i < soundSourceCount; ++i) {
    const SoundSource& source = soundSources[i];
    SCOPED_TRACE(source.effect);
    if (!(source.flags & kSoundSourceUnflipped)) continue;
    soundListener.target = {source.x, source.y, source.z};
    soundListener.player = soundListener.target;
    UpdateSoundSources();
    const SoundSlot* slot = SlotOf(source.effect);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(IsSamplePlaying(slot->handle));
    soundListener.target = {source.x + 20000, source.y, source.z};
    UpdateSoundSources();
    EXPECT_EQ(SlotOf(source.effect), nullptr);
  }
}

}  // namespace
}  // namespace skel::test
