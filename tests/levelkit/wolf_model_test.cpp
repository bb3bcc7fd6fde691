// Level 2's wolf: a fifteen-mesh model whose first animation holds the
// lying frame 96 it is set up in, animations for every state the wolf code
// asks for with the changes it requests, deaths at +20..+22 that end by
// deactivating it, and the wolf itself, switched on by the crypt's floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/game.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using levelkit::AnimDesc;
using levelkit::LevelDesc;

bool Offers(const LevelDesc& level, const AnimDesc& a, int state) {
  for (int c = a.firstChange; c < a.firstChange + a.changeCount; ++c) {
    const auto& change = level.stateChanges[c];
    if (change.wantedState != state) continue;
    for (int r = change.firstRange; r < change.firstRange + change.rangeCount; ++r) {
      const auto& range = level.ranges[r];
      if (range.lowFrame <= a.firstFrame && range.highFrame >= a.lastFrame) return true;
    }
  }
  return false;
}

TEST(WolfModelTest, CarriesWhatTheWolfCodeAssumes) {
  LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kFormerLevel2Sources, content::kPlayableLevel, level, error)) << error;
  const auto model = std::find_if(level.models.begin(), level.models.end(), [](const auto& m) { return m.type == 7; });
  ASSERT_NE(model, level.models.end());
  EXPECT_EQ(model->meshCount, 15);
  const int first = model->firstAnim;
  ASSERT_GE(level.anims.size(), size_t(first + 23));
  const AnimDesc& lying = level.anims[first];
  EXPECT_TRUE(lying.firstFrame <= 96 && lying.lastFrame >= 96);
  EXPECT_EQ(lying.state, 8);
  // Each state the code asks for from each state, offered over the whole animation.
  const std::map<int, std::vector<int>> kAsks = {
      {1, {2, 8, 9}}, {2, {5, 1}}, {3, {6, 9}}, {5, {3, 12, 9}}, {8, {1}}, {9, {5, 7, 3, 12, 1}},
  };
  std::map<int, int> animsOfState;
  for (int n = first; n < first + 23; ++n) {
    const AnimDesc& a = level.anims[n];
    ++animsOfState[a.state];
    EXPECT_GE(a.nextAnim, first);
    EXPECT_LT(a.nextAnim, first + 23);
    const auto it = kAsks.find(a.state);
    if (it == kAsks.end()) continue;
    for (int target : it->second) EXPECT_TRUE(Offers(level, a, target)) << "animation +" << n - first << " to " << target;
  }
  for (int state : {1, 2, 3, 5, 6, 7, 8, 9, 12}) EXPECT_GT(animsOfState[state], 0) << "state " << state;
  // Deaths: state 11, ending with command 4 and holding their last frame.
  for (int n = first + 20; n <= first + 22; ++n) {
    const AnimDesc& a = level.anims[n];
    EXPECT_EQ(a.state, 11);
    ASSERT_EQ(a.commandCount, 1);
    EXPECT_EQ(level.commands[a.firstCommand], 4);
    EXPECT_EQ(a.nextAnim, n);
    EXPECT_EQ(a.nextFrame, a.lastFrame);
  }
  // One wolf, switched off, named by an item action of the crypt's floor triggers.
  constexpr int kCryptRoom = 3;
  int wolves = 0, wolf = -1;
  for (size_t i = 0; i < level.items.size(); ++i) {
    if (level.items[i].type != 7) continue;
    ++wolves;
    wolf = static_cast<int>(i);
    EXPECT_EQ(level.items[i].flags & 0x3e00, 0);
  }
  EXPECT_EQ(wolves, 1);
  int namings = 0;
  const auto& crypt = level.rooms[kCryptRoom];
  for (const auto& cell : crypt.cells) {
    size_t at = cell.floorIndex;
    if (at == 0) continue;
    for (;;) {
      const uint16_t fn = level.floorData[at];
      if ((fn & 0xff) == 4) {
        size_t w = at + 2;
        for (;; ++w) {
          const uint16_t action = level.floorData[w];
          namings += ((action >> 10) & 15) == 0 && (action & 1023) == wolf;
          if (action & 0x8000) break;
        }
        at = w + 1;
      } else {
        at += 2;
      }
      if (fn & 0x8000) break;
    }
  }
  EXPECT_GT(namings, 0) << "nothing switches the wolf on";
  EXPECT_GE(level.sampleMap[20], 0);  // its hurt sound
}

}  // namespace
}  // namespace skel::test
