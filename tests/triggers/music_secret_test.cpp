// Music triggers, secrets, the end-level action, and the camera actions.
#include "camera/camera.h"
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using MusicTriggerTest = TriggerTest;

TEST_F(MusicTriggerTest, TrackPlaysOncePerCompleteMask) {
  // Each half is one-shot and carries part of the code: 0x0e00 | 0x3000 = 0x3e00.
  const auto half = Trigger(kTriggerPlain, 0x0e00 | kSetupOneShot, {Last(Action(kActionMusic, 5))});
  const auto rest = Trigger(kTriggerPlain, 0x3000 | kSetupOneShot, {Last(Action(kActionMusic, 5))});
  Fire(half);
  EXPECT_TRUE(loopRecord.played.empty());
  EXPECT_EQ(loopRecord.stops, 1) << "an incomplete mask stops the music";
  Fire(rest);
  // The second half completes the mask, and track 5 plays once.
  EXPECT_EQ(loopRecord.played, std::vector<int32_t>{5});
  Fire(rest);
  Fire(half);
  EXPECT_EQ(loopRecord.played, std::vector<int32_t>{5}) << "a one-shot track never plays again";
  // The music slot keeps the one-shot bit, which blocks every later play of track 5.
  EXPECT_TRUE(musicTriggers[5] & kSetupOneShot);
}

TEST_F(MusicTriggerTest, TrackAlreadyPlayingIsNotRestarted) {
  // Track 7 is set as already playing, so the trigger plays nothing. Track 8 differs and is
  // played.
  currentTrack = 7;
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionMusic, 7))}));
  EXPECT_TRUE(loopRecord.played.empty());
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionMusic, 8))}));
  EXPECT_EQ(loopRecord.played, std::vector<int32_t>{8});
}

TEST_F(MusicTriggerTest, StateBoundTracks) {
  struct Case {
    const char* name;
    int32_t track;
    int16_t state;
    bool playedBefore;
    int32_t expected;  // -1 none
  };
  const Case cases[] = {
      {"37 while hanging", 37, 10, false, 37},
      {"37 standing", 37, 2, false, -1},
      {"49 on the surface", 49, 33, false, 49},
      {"49 elsewhere", 49, 2, false, -1},
      {"28 again while jumping up", 28, 28, true, 29},
      {"28 first time", 28, 28, false, 28},
      {"42 again while hanging", 42, 10, true, 43},
      {"50 climbing out", 50, 55, false, 50},
      {"50 elsewhere", 50, 2, false, -1},
      {"track 1 is ignored", 1, 2, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record, the player item and all music slots are reset for each case so that no case sees
    // the plays of another.
    ResetLoopFakes();
    PlayerItem = &Item(kPlayerItem);
    for (uint16_t& word : musicTriggers) word = 0;
    // A track counts as played before when its slot has complete code bits and the one-shot bit.
    if (c.playedBefore) musicTriggers[c.track] = kCodeBits | kSetupOneShot;
    Item(kPlayerItem).currentState = c.state;
    Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionMusic, static_cast<uint16_t>(c.track)))}));
    if (c.expected < 0) {
      EXPECT_TRUE(loopRecord.played.empty());
    } else {
      EXPECT_EQ(loopRecord.played, std::vector<int32_t>{c.expected});
    }
  }
}

TEST_F(MusicTriggerTest, LastTrackEndsTheLevelAfterItsDelay) {
  musicTriggers[50] = kCodeBits | kSetupOneShot;
  const auto entry = Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionMusic, 50))});
  // Fires 1 through 119 leave the level running. The 120th ends it and leaves musicEndCounter at
  // 0.
  for (int call = 1; call < 120; ++call) Fire(entry);
  EXPECT_EQ(levelComplete, 0);
  Fire(entry);
  EXPECT_EQ(levelComplete, 1);
  EXPECT_EQ(musicEndCounter, 0);
}

TEST_F(MusicTriggerTest, SecretCountsOnce) {
  // Secret 3 sets bit 3 of savedGame.secrets. Firing it again neither adds a bit nor replays track
  // 13.
  const auto entry = Trigger(kTriggerPlain, 0, {Last(Action(kActionSecret, 3))});
  Fire(entry);
  Fire(entry);
  EXPECT_EQ(savedGame.secrets, 1 << 3);
  EXPECT_EQ(loopRecord.played, std::vector<int32_t>{13}) << "the jingle plays once";
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionSecret, 0))}));
  // A second secret adds its own bit, bit 0, beside bit 3.
  EXPECT_EQ(savedGame.secrets, (1 << 3) | 1);
}

TEST_F(MusicTriggerTest, EndLevelSetsTheFlag) {
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionEndLevel, 0))}));
  EXPECT_EQ(levelComplete, 1);
}

TEST_F(MusicTriggerTest, CameraActionChoosesAFixedShot) {
  // Time 2 seconds, once only, glide speed 3; the end bit on the extra word.
  const uint16_t extra = 2 | 0x100 | (3 << 9);
  Fire(Trigger(kTriggerPlain, 0, {Action(kActionCamera, 1), Last(extra)}));
  EXPECT_EQ(camera.mode, 1);
  EXPECT_EQ(camera.number, 1);
  EXPECT_EQ(camera.timer, 60);
  EXPECT_EQ(camera.speed, 25);
  EXPECT_TRUE(fixedCameras[1].flags & kCameraUsed);

  camera.mode = 0;
  camera.number = kNone;
  Fire(Trigger(kTriggerPlain, 0, {Action(kActionCamera, 1), Last(extra)}));
  EXPECT_EQ(camera.mode, 0) << "a used once-only camera is skipped";
  EXPECT_EQ(camera.number, kNone);

  // With the heavy flag, the extra word 0 and a look-at, the camera goes to mode 5 and looks at
  // the door.
  Fire(Trigger(kTriggerHeavy, 0, {Action(kActionCamera, 0), 0, Last(Action(kActionLookAt, kDoorItem))}), 1);
  EXPECT_EQ(camera.mode, 5) << "a heavy item's trigger holds its camera";
  EXPECT_EQ(camera.item, &Item(kDoorItem));
}

TEST_F(MusicTriggerTest, CameraInLookModeIsNotTaken) {
  camera.mode = 2;
  // Look mode 2 is kept, but the camera number is still set to 0.
  Fire(Trigger(kTriggerPlain, 0, {Action(kActionCamera, 0), Last(0)}));
  EXPECT_EQ(camera.mode, 2);
  EXPECT_EQ(camera.number, 0);
}

TEST_F(MusicTriggerTest, CurrentActionHandsOnTheRecordsPointMarkerAndStrength) {
  static Vec3 target;
  static int16_t marker = -1;
  static int32_t strength = 0;
  // The hook is a capture-less lambda, so it can only store into these statics.
  setPlayerCurrentHook = [](const Vec3& t, int16_t m, int32_t s) {
    target = t;
    marker = m;
    strength = s;
  };
  cameras_[1].flags = 7;
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionCurrent, 1))}));
  const FixedCamera& record = cameras_[1];
  EXPECT_EQ(target, (Vec3{record.x, record.y, record.z}));
  EXPECT_EQ(marker, static_cast<int16_t>(record.flags));
  // The record's position goes as the target and its flags as the marker, and its room value times
  // 6 gives the strength. With flags 7, the marker is 7.
  EXPECT_EQ(strength, record.room * 6);
}

}  // namespace
}  // namespace skel::test
