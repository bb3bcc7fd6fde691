// The generated levels' sound maps: every effect the game code plays in a
// level has a sample info naming a stored sample, each synthesized shape is
// stored once, the looped effects stay few and the sample data small; and
// every effect a level can play (the code's, its animations', its music
// cues') sounds, with every creature given a voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>

#include "content/game.h"
#include "content/music.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct LevelSounds {
  int level;
  std::vector<int> effects;
};

void PrintTo(const LevelSounds& s, std::ostream* os) { *os << "level " << s.level; }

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

// The stored sample of an effect's first sample info; empty when it has none.
std::vector<uint8_t> SampleOf(const levelkit::LevelDesc& level, int effect) {
  const int16_t info = level.sampleMap[effect];
  if (info < 0 || size_t(info) >= level.sampleInfos.size()) return {};
  const size_t s = size_t(level.sampleInfos[info].sample);
  if (s >= level.sampleOffsets.size()) return {};
  const size_t end = s + 1 < level.sampleOffsets.size() ? size_t(level.sampleOffsets[s + 1]) : level.sampleData.size();
  return {level.sampleData.begin() + level.sampleOffsets[s], level.sampleData.begin() + end};
}

// Heard: a RIFF image whose 8-bit data swings well away from the middle.
bool Audible(const std::vector<uint8_t>& wav) {
  if (wav.size() <= 44 || std::memcmp(wav.data(), "RIFF", 4) != 0) return false;
  int swing = 0;
  for (size_t i = 44; i < wav.size(); ++i) swing = std::max(swing, std::abs(int(wav[i]) - 128));
  return swing >= 40;
}

// Effect numbers of the animations' sound commands, with the object type. A
// model's animations run from its first up to the next model's first.
std::vector<std::pair<int, int>> AnimationSounds(const levelkit::LevelDesc& level) {
  std::set<int> starts;
  for (const auto& model : level.models) starts.insert(model.firstAnim);
  std::vector<std::pair<int, int>> sounds;
  for (const auto& model : level.models) {
    if (model.firstAnim < 0) continue;
    const auto next = starts.upper_bound(model.firstAnim);
    const size_t end = std::min(level.anims.size(), next == starts.end() ? level.anims.size() : size_t(*next));
    for (size_t a = size_t(model.firstAnim); a < end; ++a) {
      const auto& anim = level.anims[a];
      size_t at = size_t(anim.firstCommand);
      for (int c = 0; c < anim.commandCount && at < level.commands.size(); ++c) {
        const int op = level.commands[at++];
        if (op == 5 && at + 1 < level.commands.size()) sounds.push_back({level.commands[at + 1], model.type});
        at += op == 1 ? 3 : (op == 2 || op == 5 || op == 6) ? 2 : 0;
      }
    }
  }
  return sounds;
}

// The track numbers the level's music triggers ask for, and 13 (the
// secret's jingle) for each secret action.
std::vector<int> MusicRequests(const levelkit::LevelDesc& level) {
  std::vector<int> tracks;
  for (const auto& room : level.rooms) {
    for (const auto& cell : room.cells) {
      for (size_t at = cell.floorIndex; at != 0 && at < level.floorData.size();) {
        const uint16_t fn = level.floorData[at];
        if ((fn & 0xff) != 4) {
          at += 2;
        } else {
          size_t w = at + 2;
          for (; w < level.floorData.size(); ++w) {
            const int kind = (level.floorData[w] >> 10) & 15, value = level.floorData[w] & 0x3ff;
            if (kind == 8) tracks.push_back(value);
            if (kind == 10) tracks.push_back(13);
            if (level.floorData[w] & 0x8000) break;
          }
          at = w + 1;
        }
        if (fn & 0x8000) break;
      }
    }
  }
  return tracks;
}

// The effects of the music cues among them: the jingle (173) and the cues of
// tracks 26..56.
std::vector<int> MusicCueSounds(const levelkit::LevelDesc& level) {
  std::vector<int> cues;
  for (int track : MusicRequests(level)) {
    if (track == 13) cues.push_back(173);
    if (track >= 26 && track <= 56) cues.push_back(track + 148);
  }
  return cues;
}

// The disc track a music request plays, or -1 for none.
int DiscTrack(int request) {
  if (request == 2) return 2;
  if (request >= 22 && request <= 25) return request - 15;
  if (request >= 57) return request - 54;
  return -1;
}

// Object types of the creatures (wolf 7 .. giant mutant 34).
bool Creature(int type) { return type >= 7 && type <= 34; }

class PlayedSoundsTest : public ::testing::TestWithParam<int> {};

TEST_P(PlayedSoundsTest, EveryEffectTheLevelCanPlaySounds) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kLevelSources, GetParam(), level, error)) << error;
  std::set<int> effects(kGameEffects.begin(), kGameEffects.end());
  std::set<int> voiced;
  const auto animated = AnimationSounds(level);
  for (const auto& [effect, type] : animated) {
    effects.insert(effect);
    voiced.insert(type);
  }
  for (int cue : MusicCueSounds(level)) effects.insert(cue);
  EXPECT_GT(animated.size(), 20u) << "footsteps, jumps, doors and the rest come from the animations";
  for (int effect : effects) {
    SCOPED_TRACE("effect " + std::to_string(effect));
    ASSERT_GE(effect, 0);
    ASSERT_LT(effect, 256);
    EXPECT_TRUE(Audible(SampleOf(level, effect))) << "no sample, or a silent one";
  }
  for (const auto& model : level.models) {
    if (!Creature(model.type)) continue;
    EXPECT_TRUE(voiced.count(model.type)) << "creature type " << model.type << " has no voice";
  }
}

// Every disc track the sample game asks for is written with it: the title's
// (request 2), level 2's music (57), cut scene 16's (23) and any a trigger of
// the generated levels names.
TEST(GeneratedMusicFiles, EveryDiscTrackTheGameAsksForIsWritten) {
  std::vector<int> requests = {2, 57, 23};
  for (int number : {content::kPlayableLevel, content::kTrainingLevel}) {
    levelkit::LevelDesc level;
    std::string error;
    ASSERT_TRUE(content::BuildLevel(test::kLevelSources, number, level, error)) << error;
    for (int track : MusicRequests(level)) requests.push_back(track);
  }
  std::vector<content::GameFile> files;
  std::string error;
  ASSERT_TRUE(content::GenerateMusic(files, error)) << error;
  std::set<std::string> names;
  for (const auto& f : files) names.insert(f.name);
  for (int request : requests) {
    const int disc = DiscTrack(request);
    if (disc < 0) continue;
    char name[32];
    std::snprintf(name, sizeof name, "music/track%02d.ogg", disc);
    EXPECT_TRUE(names.count(name)) << "request " << request << " plays " << name << ", which is not generated";
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, PlayedSoundsTest,
                         ::testing::Values(content::kPlayableLevel, content::kTrainingLevel));

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, SoundMapTest,
                         ::testing::Values(LevelSounds{content::kPlayableLevel, kGameEffects},
                                           LevelSounds{content::kTrainingLevel, kGameEffects},
                                           LevelSounds{content::kTitleLevel, {108, 110, 111, 112, 115, 205}}),
                         [](const ::testing::TestParamInfo<LevelSounds>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace skel::test
