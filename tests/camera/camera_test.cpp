// The camera over a player standing in a flat room of 10 x 10 sectors
// (one navigation box over the open floor): where the chase camera settles,
// how a wall behind the player pushes it aside, the elevation limit, the
// shake, the jump between player and item targets, the head turn toward a
// named item, held fixed cameras and the end of a cinematic track.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "camera/camera.h"
#include "items/anim.h"
#include "level/level_data.h"
#include "math/math.h"
#include "player/player.h"
#include "world/fixture.h"
#include "world/triggers.h"

namespace skel::test {
namespace {

constexpr int32_t kCentre = 5 * kSectorSize;
constexpr int32_t kBodyHeight = 762;

LevelDesc FlatRoom() {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 10, 10, 0, -16));
  for (FloorCellDesc& cell : level.rooms[0].cells) cell.box = cell.floor == kWallClicks ? 0x7ff : 0;
  return level;
}

class Camera : public ::testing::Test {
 protected:
  Camera() : level_(FlatRoom()) {
    // One key frame: the player's body from her feet up to 762 above them.
    frame_.assign(kKeyFrameHeader + 2, 0);
    frame_[kBoxMinY] = -kBodyHeight;
    frame_[kBoxMinZ] = -100;
    frame_[kBoxMaxZ] = 300;
    anim_.frames = frame_.data();
    anims = &anim_;
    animCount = 1;
    box_ = {kSectorSize, 9 * kSectorSize, kSectorSize, 9 * kSectorSize, 0, 0};
    boxes = &box_;
    boxCount = 1;
    fixed_ = {kSectorSize + 512, -2000, kSectorSize + 512, 0, 0};
    fixedCameras = &fixed_;
    fixedCameraCount = 1;

    player_ = &items[0];
    *player_ = GameItem{};
    player_->pose.pos = {kCentre, 0, kCentre};
    PlayerItem = player_;
    playerInfo = PlayerInfo{};
    other_ = &items[1];
    *other_ = GameItem{};
    other_->pose.pos = {kCentre + 2048, 0, kCentre + 2048};
    camera = CameraInfo{};
    ResetCamera();
  }
  ~Camera() override {
    PlayerItem = nullptr;
    anims = nullptr;
    animCount = 0;
    boxes = nullptr;
    boxCount = 0;
    fixedCameras = nullptr;
    fixedCameraCount = 0;
  }
  static void Run(int ticks) {
    for (int t = 0; t < ticks; ++t) UpdateCamera();
  }
  // Where the chase camera aims on the player: three quarters up her body.
  int32_t PlayerTargetY() const { return player_->pose.pos.y + ((-kBodyHeight * 3) >> 2); }

  InstalledLevel level_;
  std::vector<int16_t> frame_;
  AnimData anim_;
  PathBox box_;
  FixedCamera fixed_;
  GameItem* player_ = nullptr;
  GameItem* other_ = nullptr;
};

TEST_F(Camera, ChaseSettlesBehindThePlayerAtItsDistance) {
  Run(300);
  EXPECT_EQ(camera.target.x, kCentre);
  EXPECT_EQ(camera.target.z, kCentre);
  EXPECT_NEAR(camera.target.y, PlayerTargetY(), 4);
  EXPECT_NEAR(camera.pos.x, kCentre, 12);
  EXPECT_NEAR(camera.pos.z, kCentre - kCameraDistance, 12);
  EXPECT_NEAR(camera.pos.y, camera.target.y, 12);
  EXPECT_EQ(camera.mode, kCameraChase);
  EXPECT_EQ(camera.actualAngle, ArcTan(camera.target.z - camera.pos.z, camera.target.x - camera.pos.x));
}

TEST_F(Camera, WallBehindThePlayerSlidesTheCameraAlongIt) {
  // Facing +z 800 units from the wall row at z < 1024: the wanted point lies
  // in the wall, so the camera keeps its distance on the box's shrunk edge.
  player_->pose.pos.z = kSectorSize + 800;
  ResetCamera();
  Run(400);
  const int32_t toWall = player_->pose.pos.z - (kSectorSize + 256);
  const int32_t along = static_cast<int32_t>(IntSqrt(kCameraDistance * kCameraDistance - toWall * toWall));
  EXPECT_NEAR(camera.pos.z, kSectorSize + 256, 12);
  EXPECT_NEAR(camera.pos.x, kCentre + along, 12);
  EXPECT_FALSE(CameraPointBlocked(camera.pos.x, camera.pos.y, camera.pos.z, camera.pos.room));
}

TEST_F(Camera, ElevationStopsAtItsLimit) {
  std::vector<int32_t> heights;
  for (Angle pitch : {Angle{15470}, Angle{16000}, Angle{30000}}) {
    player_->pose.xRot = pitch;
    camera = CameraInfo{};
    ResetCamera();
    Run(300);
    heights.push_back(camera.pos.y + camera.shift);
  }
  EXPECT_EQ(heights[1], heights[0]);
  EXPECT_EQ(heights[2], heights[0]);
}

TEST_F(Camera, NegativeBounceShakesForFortyTicks) {
  Run(300);
  camera.bounce = -200;
  int ticks = 0;
  while (camera.bounce != 0 && ticks < 100) {
    UpdateCamera();
    ++ticks;
  }
  EXPECT_EQ(ticks, 40);

  const RoomPoint before = camera.pos;
  camera.bounce = 60;
  UpdateCamera();
  EXPECT_EQ(camera.bounce, 0) << "a positive bounce is one jolt";
  EXPECT_NE(camera.pos.y, before.y);
}

TEST_F(Camera, SwitchingBetweenPlayerAndItemJumpsTheTarget) {
  Run(300);
  camera.mode = kCameraFixed;
  camera.number = 0;
  camera.item = other_;
  UpdateCamera();
  EXPECT_EQ(camera.target.y, other_->pose.pos.y + (-kBodyHeight + 0) / 2) << "no easing on the switch";
  EXPECT_EQ(camera.target.x, other_->pose.pos.x);
  EXPECT_EQ(camera.mode, kCameraChase) << "a plain fixed camera lasts one update";
  EXPECT_EQ(camera.item, nullptr);
  EXPECT_EQ(camera.lastItem, other_);

  UpdateCamera();
  EXPECT_EQ(camera.target.y, PlayerTargetY()) << "and straight back to the player";
  EXPECT_EQ(camera.target.x, kCentre);
}

TEST_F(Camera, HeldFixedCameraStaysUntilItsTimerRunsOut) {
  camera.mode = kCameraFixedHeld;
  camera.number = 0;
  camera.timer = 3;
  camera.speed = 1;
  std::vector<int> modes;
  for (int t = 0; t < 5; ++t) {
    UpdateCamera();
    modes.push_back(camera.mode);
  }
  EXPECT_EQ(modes, (std::vector<int>{kCameraFixedHeld, kCameraFixedHeld, kCameraChase, kCameraChase, kCameraChase}));
  EXPECT_EQ(camera.timer, -1);
}

TEST_F(Camera, HeadTurnsOnlyTowardItemsWithinHalfAngleLimits) {
  struct Case {
    Vec3 at;
    bool turns;
  };
  const Case cases[] = {
      {{kCentre + 1000, -300, kCentre + 3000}, true},   // ahead and a little to the side
      {{kCentre + 100, 0, kCentre - 3000}, false},      // behind her
      {{kCentre + 3000, 0, kCentre - 1100}, false},     // 110 degrees off: over the half-angle limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    playerInfo = PlayerInfo{};
    other_->pose.pos = c.at;
    other_->status = 0;
    camera.item = other_;
    UpdateCamera();
    if (c.turns) {
      EXPECT_EQ(playerInfo.headRot[0], 728) << "at most 728 a tick";
      EXPECT_EQ(playerInfo.torsoRot[0], playerInfo.headRot[0]);
      EXPECT_TRUE(other_->status & kItemLookedAt);
    } else {
      EXPECT_EQ(playerInfo.headRot[0], 0);
      EXPECT_FALSE(other_->status & kItemLookedAt);
    }
  }
}

// Every field of the camera, in the order the state hash reads them.
std::vector<int64_t> CameraState() {
  std::vector<int64_t> state;
  VisitCameraState(camera, [&](auto... field) { (state.push_back(static_cast<int64_t>(field)), ...); });
  return state;
}

TEST_F(Camera, ANewPlayStartsAsAFreshCameraWhateverTheLastPlayLeft) {
  struct Case {
    const char* name;
    void (*endLastPlay)(GameItem* other);
  };
  const Case cases[] = {
      {"under a fixed camera aimed at an item",
       [](GameItem* other) {
         camera.mode = kCameraFixed;
         camera.number = 0;
         camera.item = other;
         UpdateCamera();
       }},
      {"under a held fixed camera with time left, her state asking for angles",
       [](GameItem*) {
         camera.mode = kCameraFixedHeld;
         camera.number = 0;
         camera.timer = 100;
         camera.targetAngle = 15470;
         camera.targetElevation = -4004;
         UpdateCamera();
       }},
  };
  // The same level start (triggers reset, then the camera) on a camera no
  // play has used.
  camera = CameraInfo{};
  ResetTriggers();
  ResetCamera();
  Run(3);
  const std::vector<int64_t> fresh = CameraState();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera = CameraInfo{};
    ResetCamera();
    Run(300);
    c.endLastPlay(other_);
    ResetTriggers();
    ResetCamera();
    Run(3);
    EXPECT_EQ(CameraState(), fresh);
  }
}

TEST_F(Camera, CinematicTrackHoldsItsLastFrame) {
  std::vector<CinematicFrame> track(3);
  for (int i = 0; i < 3; ++i) {
    track[i].cameraZ = static_cast<int16_t>(-1000 - 100 * i);
    track[i].targetZ = 500;
    track[i].fov = 80 * kDegree;
  }
  cinematicFrames = track.data();
  cinematicFrameCount = 3;
  camera.mode = kCameraCinematic;
  camera.cinematicFrame = 0;
  camera.cinematicOrigin = {kCentre, -500, kCentre, 16384};
  for (int t = 0; t < 5; ++t) UpdateCamera();
  EXPECT_EQ(camera.cinematicFrame, 2);
  // The origin faces +x: the track's -z is world -x.
  EXPECT_EQ(camera.pos.x, kCentre - 1200);
  EXPECT_EQ(camera.pos.z, kCentre);
  EXPECT_EQ(camera.target.x, kCentre + 500);
  cinematicFrames = nullptr;
  cinematicFrameCount = 0;
}

TEST(CameraClip, LinePullsTheCameraInAlongTheSightLine) {
  // Target at (a 0, b 0); camera wanted at (a -2000, b -1000) beyond the wall
  // a = -1000: the crossing is at b = -500, inside the corner at -800.
  int32_t a = -2000, b = -1000;
  ClipCameraToLine(&a, &b, 0, 0, -1000, -800, 1000, 800);
  EXPECT_EQ(a, -1000);
  EXPECT_EQ(b, -500);
  // Past the near corner the point moves onto the corner line.
  a = -2000;
  b = -4000;
  ClipCameraToLine(&a, &b, 0, 0, -1000, -800, 1000, 800);
  EXPECT_EQ(b, -800);
  EXPECT_EQ(a, -400);
}

TEST(CameraClip, CircleKeepsTheWantedDistanceOrSitsInACorner) {
  camera.targetSquare = 1000 * 1000;
  int32_t a = -1500, b = 0;
  ClipCameraToCircle(&a, &b, 0, 0, -600, -2000, 2000, 2000);
  EXPECT_EQ(a, -600);
  EXPECT_EQ(b, -800) << "600-800-1000: toward the near corner";
  // A small room: both corners nearer than the distance and more than 256
  // away: sit in the near corner.
  a = -1500;
  b = 0;
  ClipCameraToCircle(&a, &b, 0, 0, -600, -300, 600, 300);
  EXPECT_EQ(a, -600);
  EXPECT_EQ(b, -300);
  camera = CameraInfo{};
}

}  // namespace
}  // namespace skel::test
