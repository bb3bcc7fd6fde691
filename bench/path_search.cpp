// links: skel_creatures skel_content skel_levelkit
// The route search over the sample level 2's boxes: BM_FullSearch runs a
// whole search from a new target box in one call, BM_SearchInFrames the
// same in the five-box batches a creature runs per frame, per route kind
// (0 walker, 1 climber, 2 flyer).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "content/game.h"
#include "creatures/boxes.h"
#include "level/level_data.h"

namespace {

using namespace skel;

// Level 2's navigation tables, installed as the loader would leave them.
struct Navigation {
  levelkit::LevelDesc level;
  std::vector<PathBox> boxStore;
  std::array<std::vector<int16_t>, 6> zoneStore;
  bool ok = false;

  Navigation() {
    std::string error;
    ok = content::BuildLevel(SKEL_SOURCE_DIR "/content/levels", content::kPlayableLevel, level, error);
    if (!ok) return;
    for (const auto& b : level.boxes) boxStore.push_back({b.zMin, b.zMax, b.xMin, b.xMax, b.floorY, b.overlapWord});
    for (size_t z = 0; z < zoneStore.size(); ++z) zoneStore[z].assign(level.zones[z].begin(), level.zones[z].end());
    boxes = boxStore.data();
    boxCount = static_cast<int32_t>(boxStore.size());
    overlaps = level.overlaps.data();
    overlapCount = static_cast<int32_t>(level.overlaps.size());
    groundZone[0] = zoneStore[levelkit::kGroundZone].data();
    groundZone2[0] = zoneStore[levelkit::kGround2Zone].data();
    flyZone[0] = zoneStore[levelkit::kFlyZone].data();
    groundZone[1] = zoneStore[levelkit::kFlipGroundZone].data();
    groundZone2[1] = zoneStore[levelkit::kFlipGround2Zone].data();
    flyZone[1] = zoneStore[levelkit::kFlipFlyZone].data();
  }
};

Navigation& Level2() {
  static Navigation navigation;
  return navigation;
}

constexpr int16_t kRises[] = {256, 512, 20480};
constexpr int16_t kFalls[] = {-256, -1024, -20480};
constexpr int16_t kFlySpeeds[] = {0, 0, 16};

// Searches toward alternating ends of the box list; steps boxes per call,
// or the whole search in one call when steps is 0.
void RunSearches(benchmark::State& state, int steps) {
  Navigation& nav = Level2();
  if (!nav.ok) {
    state.SkipWithError("level 2 could not be built");
    return;
  }
  if (steps == 0) steps = boxCount + 1;
  const auto kind = state.range(0);
  std::vector<BoxNode> nodes(static_cast<size_t>(boxCount));
  RouteData route;
  route.nodes = nodes.data();
  route.maxRise = kRises[kind];
  route.maxFall = kFalls[kind];
  route.flySpeed = kFlySpeeds[kind];
  ResetRoute(route);
  int16_t next = 0;
  int64_t calls = 0;
  for (auto _ : state) {
    route.wantedBox = next;
    next = next == 0 ? static_cast<int16_t>(boxCount - 1) : 0;
    ++calls;
    for (int more = UpdateRoute(route, steps); more != 0; more = ExpandRouteSearch(route, steps)) ++calls;
    benchmark::DoNotOptimize(nodes.data());
  }
  state.counters["boxes"] = boxCount;
  state.counters["calls per search"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

void BM_FullSearch(benchmark::State& state) { RunSearches(state, 0); }
BENCHMARK(BM_FullSearch)->Arg(0)->Arg(1)->Arg(2);

void BM_SearchInFrames(benchmark::State& state) { RunSearches(state, kSearchStepsPerFrame); }
BENCHMARK(BM_SearchInFrames)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
