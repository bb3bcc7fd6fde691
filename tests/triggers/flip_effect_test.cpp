// Flip effects: the table the animation engine calls, item effects, and the
// continuing effects that count their own frames.
#include "camera/camera.h"
#include "items/effects.h"
#include "shell/random.h"
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using FlipEffectTest = TriggerTest;

// Sets the continuing effect going with its timer at zero and runs it one frame at a time. It
// stops at the frame limit or as soon as continuingFlipEffect no longer names the effect, and
// returns each sound as a (frame index, sound effect) pair.
std::vector<std::pair<int32_t, int32_t>> SoundFrames(int effect, int frames) {
  std::vector<std::pair<int32_t, int32_t>> heard;
  continuingFlipEffect = effect;
  flipEffectTimer = 0;
  for (int frame = 0; frame < frames && continuingFlipEffect == effect; ++frame) {
    // Sounds already in the record are skipped, so only this frame's new sounds are paired with
    // its index.
    const size_t before = loopRecord.sounds.size();
    RunContinuingFlipEffect();
    for (size_t i = before; i < loopRecord.sounds.size(); ++i) heard.emplace_back(frame, loopRecord.sounds[i].effect);
  }
  return heard;
}

TEST_F(FlipEffectTest, InstalledIntoTheAnimationTable) {
  // Every slot is cleared first, so a non-null slot afterwards proves that InstallFlipEffects
  // filled it rather than an earlier test.
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
  InstallFlipEffects();
  for (int i = 0; i < kFlipEffectCount; ++i) EXPECT_NE(flipEffects[i], nullptr) << "effect " << i;
  GameItem& door = Item(kDoorItem);
  door.pose.yRot = 1000;
  flipEffects[0](&door);
  // The routine adds 32768 to the rotation. The sum is compared after the cast to Angle, so any
  // wrap of the angle type matches.
  EXPECT_EQ(door.pose.yRot, static_cast<Angle>(1000 + 32768));
  flipEffects[4](&door);
  EXPECT_EQ(levelComplete, 1);
  playerInfo.gunStatus = 1;
  flipEffects[12](&door);
  EXPECT_EQ(playerInfo.gunStatus, 0);
  // The table is global, so it is emptied again to keep these routines out of later tests.
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
}

TEST_F(FlipEffectTest, EarthquakeSoundsAtItsFramesAndEnds) {
  // The pairs are (frame, sound) as SoundFrames returns them. The earthquake clears itself long
  // before the 200-frame limit.
  const std::vector<std::pair<int32_t, int32_t>> expected{{0, 99}, {3, 147}, {20, 70}, {35, 99}, {50, 70}, {70, 70}};
  EXPECT_EQ(SoundFrames(5, 200), expected);
  EXPECT_EQ(continuingFlipEffect, -1);
  EXPECT_EQ(flipEffectTimer, 105) << "frame 104 is the last";
}

TEST_F(FlipEffectTest, SweepsRunOneHundredAndTwentyOneFrames) {
  // The sweep's sounds are placed from the camera target, so the player item and the target must
  // both be set before it runs.
  PlayerItem = &Item(kPlayerItem);
  camera.target = {100, -500, 200};
  const auto heard = SoundFrames(10, 500);
  // There is one sound per frame for frames 0 through 120, after which the effect clears itself.
  EXPECT_EQ(heard.size(), 121u);
  EXPECT_EQ(continuingFlipEffect, -1);
  const SoundCall& last = loopRecord.sounds.back();
  EXPECT_EQ(last.effect, 155);
  // The height moves 100 a frame from the target: at frame 120 it is -500 + 12000 = 11500, while x
  // stays at the target's 100.
  EXPECT_EQ(last.at.y, -500 + 120 * 100);
  EXPECT_EQ(last.at.x, 100);
}

TEST_F(FlipEffectTest, FlickeringFlipTogglesFiveTimes) {
  // It is static so that the capture-less hook lambda can reach it. It is reset by hand because a
  // static keeps its value between runs.
  static int stops = 0;
  stops = 0;
  stopAmbientSoundsHook = [] { ++stops; };
  continuingFlipEffect = 16;
  flipEffectTimer = 0;
  int frames = 0;
  // The 300-frame cap keeps the loop bounded if the effect never clears itself.
  while (continuingFlipEffect == 16 && frames < 300) {
    RunContinuingFlipEffect();
    ++frames;
  }
  EXPECT_EQ(frames, 127);
  EXPECT_EQ(stops, 5);
  // Each toggle stops the ambient sounds once. Five toggles from the normal map is an odd count,
  // so the map ends flipped.
  EXPECT_EQ(flipStatus, 1);
}

TEST_F(FlipEffectTest, ItemEffectsWithoutAnItemDoNothing) {
  // These effects work on an item. Run through the continuing path, where no item is given, they
  // must make no sound and leave the camera alone.
  for (int effect : {0, 1, 2, 3, 14}) {
    SCOPED_TRACE(effect);
    continuingFlipEffect = effect;
    RunContinuingFlipEffect();
  }
  EXPECT_TRUE(loopRecord.sounds.empty());
  EXPECT_EQ(camera.mode, 0);
}

TEST_F(FlipEffectTest, BubblesComeInTwosAndOnesWithTheirSound) {
  // The pool backs the global effects pointer only for this test and is detached before the vector
  // is destroyed.
  std::vector<EffectItem> pool(kMaxEffects);
  effects = pool.data();
  std::vector<int> counts;
  InstallFlipEffects();
  // A fixed seed makes the mix of calls with zero, one and two bubbles the same on every run.
  SeedEffectRandom(1);
  for (int call = 0; call < 60; ++call) {
    // The pool is emptied before each call, so the active list holds only the bubbles of this
    // call.
    ResetEffectPool();
    flipEffects[3](&Item(kPlayerItem));
    int made = 0;
    for (int16_t n = firstActiveEffect; n != kNone; n = effects[n].activeLink) {
      EXPECT_EQ(effects[n].objectType, kBubbleType);
      EXPECT_GE(effects[n].speed, 10);
      ++made;
    }
    // Calls that made no bubbles are left out, so the size of counts is the number of calls that
    // made any.
    if (made != 0) counts.push_back(made);
  }
  effects = nullptr;
  ResetEffectPool();
  ASSERT_FALSE(counts.empty());
  EXPECT_LT(counts.size(), 60u) << "a third of the calls make none";
  for (int count : counts) EXPECT_TRUE(count == 1 || count == 2);
  // Each call that made bubbles plays one sound, whether it made one bubble or two.
  ASSERT_EQ(loopRecord.sounds.size(), counts.size());
  for (const SoundCall& sound : loopRecord.sounds) {
    EXPECT_EQ(sound.effect, 37);
    EXPECT_EQ(sound.where, 1) << "heard under water only";
  }
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
}

TEST_F(FlipEffectTest, ShakeFallsOffWithDistance) {
  InstallFlipEffects();
  GameItem& door = Item(kDoorItem);
  door.pose.pos = {0, 0, 0};
  camera.pos = {0, 0, 0};
  flipEffects[1](&door);
  // With the door and the camera at the same point, the full bounce of 100 is applied.
  EXPECT_EQ(camera.bounce, 100);
  camera.bounce = 0;
  camera.pos = {8192, 0, 0};  // d / 256 = 262144: three quarters left
  flipEffects[1](&door);
  EXPECT_EQ(camera.bounce, 75);
  camera.bounce = 0;
  camera.pos = {16384, 0, 0};
  flipEffects[1](&door);
  // Doubling the distance to 16384 quadruples d / 256 to 1048576.
  EXPECT_EQ(camera.bounce, 0) << "too far: no shake";
  for (FlipEffectRoutine& slot : flipEffects) slot = nullptr;
}

}  // namespace
}  // namespace skel::test
