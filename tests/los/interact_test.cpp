// Interaction bounds in the item's frame with wrapped angle differences, and
// placing the player on the interaction spot at once or step by step.
#include <gtest/gtest.h>

#include "los/collide_fixture.h"

namespace skel::test {
namespace {

using Interaction = CollideTest;

// In front of the item (local z 200..300), level with it, facing the same
// way within a quarter turn.
constexpr InteractionBounds kBounds = {-100, 100, -50, 50, 200, 300, -10, 10, -16384, 16384, 0, 0};

TEST_F(Interaction, PositionIsTakenAlongTheItemsAxes) {
  item_->pose.pos = {4096, -256, 4096};
  item_->pose.yRot = 16384;  // local z points along world +x, local x along world -z
  const struct {
    Vec3 offset;  // world offset of the player from the item
    int expected;
  } cases[] = {
      {{250, 0, 0}, 1},    {{200, 0, 0}, 1},    {{300, 0, 0}, 1},   {{199, 0, 0}, 0},
      {{301, 0, 0}, 0},    {{250, 0, 100}, 1},  {{250, 0, -100}, 1}, {{250, 0, 101}, 0},
      {{250, 0, -101}, 0}, {{250, 50, 0}, 1},   {{250, 51, 0}, 0},  {{0, 0, 250}, 0},
      {{-250, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z);
    player_->pose = item_->pose;
    player_->pose.pos = {4096 + c.offset.x, -256 + c.offset.y, 4096 + c.offset.z};
    EXPECT_EQ(PlayerInInteractionBounds(&kBounds, item_, player_), c.expected);
  }
}

TEST_F(Interaction, RotationDifferencesWrapAsSignedAngles) {
  item_->pose.yRot = 32767;
  const struct {
    Angle yRot;
    Angle xRot;
    int expected;
  } cases[] = {
      {-32768, 0, 1},  // one unit past the item's facing, across the wrap
      {16383, 0, 1},   // -16384 from it
      {16382, 0, 0},
      {-16386, 0, 1},  // +16383
      {-16384, 0, 0},  // +16385
      {32767, 10, 1},
      {32767, -11, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yRot << " " << c.xRot);
    player_->pose = item_->pose;
    player_->pose.yRot = c.yRot;
    player_->pose.xRot = c.xRot;
    // Standing on the spot the bounds ask for: the item faces -z.
    player_->pose.pos.z = item_->pose.pos.z - 250;
    EXPECT_EQ(PlayerInInteractionBounds(&kBounds, item_, player_), c.expected);
  }
}

TEST_F(Interaction, AlignPutsThePlayerOnTheSpotAtOnce) {
  item_->pose = {{4096, -256, 4096}, 0, 16384, 0};
  player_->pose = {{1000, 0, 1000}, 100, -5000, 7};
  const Vec3 offset{50, 0, 250};
  AlignPlayerToItem(&offset, item_, player_);
  EXPECT_EQ(player_->pose, (Pose{{4096 + 250, -256, 4096 - 50}, 0, 16384, 0}));
  EXPECT_EQ(PlayerInInteractionBounds(&kBounds, item_, player_), 1);
}

TEST_F(Interaction, StepPoseTowardCoversFortyUnitsInThreeCalls) {
  Pose pose{{100, 0, 0}, 0, 0, 0};
  const Pose target{{140, 0, 0}, 0, 1000, 0};
  const int32_t expectedX[] = {116, 132, 140};
  const Angle expectedY[] = {364, 728, 1000};
  for (int call = 0; call < 3; ++call) {
    SCOPED_TRACE(call);
    EXPECT_EQ(StepPoseToward(&pose, &target, 16, 364), call == 2 ? 1 : 0);
    EXPECT_EQ(pose.pos.x, expectedX[call]);
    EXPECT_EQ(pose.yRot, expectedY[call]);
  }
}

TEST_F(Interaction, StepPoseTowardScalesTheStepAndTurnsTheShortWay) {
  Pose pose{{0, 0, 0}, 0, 32700, -20000};
  const Pose target{{30, 40, 0}, 0, -32700, -19000};
  EXPECT_EQ(StepPoseToward(&pose, &target, 16, 364), 0);
  EXPECT_EQ(pose.pos, (Vec3{9, 12, 0}));  // 16 of the 50 units
  EXPECT_EQ(pose.yRot, -32700);           // 136 units across the wrap
  EXPECT_EQ(pose.zRot, -20000 + 364);

  // A target farther than a 32-bit square allows still moves one step.
  Pose far{{0, 0, 0}, 0, 0, 0};
  const Pose distant{{2000000, 0, -2000000}, 0, 0, 0};
  EXPECT_EQ(StepPoseToward(&far, &distant, 16, 364), 0);
  EXPECT_EQ(far.pos.x, 11);
  EXPECT_EQ(far.pos.z, -11);
}

TEST_F(Interaction, StepPlayerToItemWalksIntoThePose) {
  item_->pose = {{4096, -256, 4096}, 0, -16384, 0};
  player_->pose = {{4096 - 350, -256, 4096}, 0, -16384 + 2000, 0};
  const Vec3 offset{0, 0, 250};
  int calls = 0;
  while (StepPlayerToItem(&offset, item_, player_) == 0) {
    ASSERT_LT(++calls, 20);
  }
  // The 100 units of walk take seven calls (six of 16, then the last 4), the
  // 2000 units of turn at 364 a call six.
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(player_->pose, (Pose{{4096 - 250, -256, 4096}, 0, -16384, 0}));
}

}  // namespace
}  // namespace skel::test
