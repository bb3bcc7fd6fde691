// The route search over the sample level 2's navigation data: spread over
// many calls of five boxes it leaves every node as one call does, for each
// route kind and a spread of target boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/game.h"
#include "creatures/boxes.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct Kind {
  const char* name;
  int16_t maxRise, maxFall, flySpeed;
};

LevelDesc Level2() {
  LevelDesc level;
  std::string error;
  EXPECT_TRUE(content::BuildLevel(test::kLevelSources, content::kPlayableLevel, level, error)) << error;
  return level;
}

TEST(Level2SearchTest, SpreadOverTicksMatchesOneGo) {
  NavWorld world(Level2());
  ASSERT_GT(boxCount, 10);
  const Kind kinds[] = {{"walker", 256, -256, 0}, {"climber", 512, -1024, 0}, {"flyer", 20480, -20480, 16}};
  int mostReached = 0;
  for (const Kind& k : kinds) {
    for (int16_t target = 0; target < boxCount; target = static_cast<int16_t>(target + 1 + boxCount / 7)) {
      SCOPED_TRACE(std::string(k.name) + ", target box " + std::to_string(target));
      TestRoute once(k.maxRise, k.maxFall, k.flySpeed), spread(k.maxRise, k.maxFall, k.flySpeed);
      once.route.wantedBox = spread.route.wantedBox = target;
      EXPECT_EQ(SearchToEnd(once.route, boxCount + 1), 1);
      const int calls = SearchToEnd(spread.route, kSearchStepsPerFrame);
      int reached = 0;
      for (int32_t b = 0; b < boxCount; ++b) {
        EXPECT_EQ(once.nodes[b].exitBox, spread.nodes[b].exitBox) << "box " << b;
        EXPECT_EQ(once.nodes[b].visit, spread.nodes[b].visit) << "box " << b;
        reached += once.nodes[b].visit != 0;
      }
      // Every reached box is expanded once, five a call.
      EXPECT_EQ(calls, reached / kSearchStepsPerFrame + 1);
      mostReached = std::max(mostReached, reached);
    }
  }
  EXPECT_GT(mostReached, 10) << "some search spreads over many boxes";
}

}  // namespace
}  // namespace skel::test
