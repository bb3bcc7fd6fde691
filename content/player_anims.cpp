// The player's animations as a table (see player_anims.h). The player code
// jumps straight into some animations at fixed frame numbers and compares
// frame numbers of the walk, run, walk-back, block, pick-up and puzzle
// animations, so those rows pin their first frames; the rest follow on.
// Interaction animations offer no change back to rest: they play out once
// and return through their next animation, so the hands-free command at
// their end always runs.
#include "content/player_anims.h"

#include "content/assets.h"

namespace skel::content {

using namespace levelkit;

namespace {

using Changes = std::vector<ChangeRow>;

// Animation numbers the table links to.
enum : int16_t {
  // Each constant is the row number of the animation it names, so kStandIdle is row 11 of
  // PlayerAnimRows, and renumbering a row means changing its constant too. Rows linked only by
  // literal number have no constant: the slides 70 and 104 looping on themselves, and the dive 112
  // reached from rows 13 to 15.
  kRunCycle = 0, kWalkCycle = 1, kWalkStopA = 2, kWalkStopB = 3, kRunStop = 4, kRunTakeoff = 5,
  // kJumpPrep is row 8, the crouch; unless a direction change is taken, it plays on into row 9,
  // the straight jump up.
  kJumpAir = 6, kLanding = 7, kJumpPrep = 8, kJumpUpTakeoff = 9, kStandTakeoff = 10, kStandIdle = 11,
  // kSwanTakeoff and kGrabTakeoff are rows 13 and 17, which carry their own JumpCommand and jump
  // sound. Switching to them from take-off rows 5 or 10 before the launch therefore still
  // launches. From the air, the same changes lead to the air rows 12 and 14 instead, which carry
  // no launch.
  kGrabAir = 12, kSwanTakeoff = 13, kSwanAir = 14, kSwanFall = 15, kBackTakeoff = 16, kGrabTakeoff = 17,
  kBackAir = 18, kHangClimb = 19, kTurnRightLoop = 20, kTurnLeftLoop = 21, kStepRightLoop = 22,
  // Row 24 sits between kTurnFastLoop and kStepLeftLoop with no constant. It is a standing landing
  // pinned at frame 358 that no change in this table leads to.
  kTurnFastLoop = 23, kStepLeftLoop = 25, kRightTakeoff = 26, kLeftTakeoff = 27, kJumpUpAir = 28,
  kRightAir = 29, kLeftAir = 30, kShimmyLeftLoop = 31, kFallFastLoop = 32, kShimmyRightLoop = 33,
  // kHopBackOnce is row 35, which eases from speed 24 to 4. Row 34, a second forward-jump air row
  // pinned at 492, has no constant because nothing here links to it.
  kHopBackOnce = 35, kSwimLoop = 36, kSwimDriftLoop = 37, kSurfaceSwimLoop = 38, kSurfaceBackLoop = 39,
  // kWaterDeathOnce names a row whose next animation is itself at frame 31, its last of 32, so it
  // holds the final pose instead of looping.
  kSurfaceLeftLoop = 40, kSurfaceRightLoop = 41, kWaterDeathOnce = 43, kHandstandClimb = 44,
  // kUseKeyOnce, the switch rows 64 and 65 and the push row 66 all run to standing idle through
  // their next animation. kWalkBackLoop is row 63, whose 60-frame cycle covers frames 964..1023.
  kBlockRelease = 45, kUseKeyOnce = 46, kSwitchOnOnce = 64, kSwitchOffOnce = 65, kPushOnce = 66,
  // kWaterSwitch, row 109, returns to water idle 108 rather than to standing, so a switch used
  // while treading water leaves the player treading water.
  kWalkBackLoop = 63, kPullOnce = 71, kHangIdle = 96, kWaterIdleLoop = 108, kWaterSwitch = 109,
  // kBlockReadyLoop re-enters row 121 at its frame 6 (2091) rather than at its first, so the
  // lead-in 2085..2090 plays once. kWaterPickUp, row 124, returns to water idle just as row 109
  // does.
  kSurfaceIdleLoop = 114, kBlockReadyLoop = 121, kWaterPickUp = 124, kUsePuzzleOnce = 135,
  // kDeathOnce, row 149, holds its last frame the same way, with next frame 39 of 40, which is
  // frame 3926.
  kPickUpOnce = 136, kDeathOnce = 149,
};

// Changes every animation of a state offers.
const Changes kStandChanges = {
    {kWalk, kWalkCycle},        {kRun, kRunCycle},          {kHopBack, kHopBackOnce},
    {kTurnRight, kTurnRightLoop}, {kTurnLeft, kTurnLeftLoop}, {kDeath, kDeathOnce},
    {kJumpPrepare, kJumpPrep},  {kWalkBack, kWalkBackLoop}, {kStepRight, kStepRightLoop},
    {kStepLeft, kStepLeftLoop}, {kJumpUp, kJumpUpTakeoff},  {kBlockReady, kBlockReadyLoop},
    {kPickUp, kPickUpOnce},     {kSwitchOn, kSwitchOnOnce}, {kSwitchOff, kSwitchOffOnce},
    {kUseKey, kUseKeyOnce},     {kUsePuzzle, kUsePuzzleOnce},
};
// Shared by rows 0, 55 and 56. Stopping plays row 4, which slows from 20 to 0, and a forward jump
// plays the running take-off, row 5.
const Changes kRunChanges = {{kWalk, kWalkCycle}, {kStand, kRunStop}, {kJumpForward, kRunTakeoff},
                             {kDeath, kDeathOnce}};
// Only rows 57 to 60 use this list; row 1, the walk cycle itself, carries its own list that picks
// stop A or B by frame.
const Changes kWalkChanges = {{kRun, kRunCycle}, {kStand, kWalkStopA}};
// Rows 20 and 21 share this list. From either turn, a fast turn plays row 23, which can only
// return to standing idle.
const Changes kTurnChanges = {{kWalk, kWalkCycle}, {kRun, kRunCycle}, {kStand, kStandIdle},
                              {kTurnFast, kTurnFastLoop}};
// The one exit for side steps, the fast turn and walking back (rows 22, 23, 25 and 61 to 63).
// Standing idle row 11 starts at once, with no stop animation.
const Changes kToStand = {{kStand, kStandIdle}};
// In the air: landing, death, falling fast.
const Changes kAirChanges = {{kStand, kLanding}, {kDeath, kDeathOnce}, {kFallFast, kFallFastLoop}};
// A forward jump already in the air may still grab or turn into a swan dive.
const Changes kForwardAirChanges = {{kRun, kRunCycle},      {kStand, kLanding},        {kDeath, kDeathOnce},
                                    {kFallFast, kFallFastLoop}, {kJumpGrab, kGrabAir}, {kJumpDive, kSwanAir}};
// Before the take-off command has run, grabbing and diving keep the jump.
const Changes kForwardTakeoffChanges = {{kRun, kRunCycle},          {kStand, kLanding},
                                        {kDeath, kDeathOnce},       {kFallFast, kFallFastLoop},
                                        {kJumpGrab, kGrabTakeoff},  {kJumpDive, kSwanTakeoff}};
// Both hang rows, 96 and 150, use this list, and neither offers a fall. The shimmies return
// through {kHang, kHangIdle}, which enters row 96 at its first frame, 1493, and never row 150.
const Changes kHangChanges = {{kClimbUp, kHangClimb}, {kShimmyLeft, kShimmyLeftLoop},
                              {kShimmyRight, kShimmyRightLoop}, {kClimbUpHandstand, kHandstandClimb}};
// Shared by the four surface strokes, rows 38 to 41. A stroke can only stop or die, so changing
// direction passes through surface idle 114, whose list offers all four strokes.
const Changes kSurfaceChanges = {{kSurfaceIdle, kSurfaceIdleLoop}, {kWaterDeath, kWaterDeathOnce}};

// Takes `a` by value, so appending leaves the shared lists untouched. The changes of b follow
// those of a, as in row 93, where the air changes are followed by a grab into row 12.
Changes Plus(Changes a, const Changes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Numbers nothing uses: a still pose that returns to standing.
AnimRow Spare(int16_t number) { return {number, kStill, -1, 1, 1, kPoseStill, 0, 0, kStandIdle, 0, {}, {}}; }

// Shared by rows 45, 46, 64, 65, 66, 71, 109 and 135. The pick-ups, rows 124 and 136, build their
// own lists because they add a sound.
const std::vector<CommandRow> kHandsFree = {HandsFreeCommand()};
// Footsteps where a foot comes down in the run and walk cycles.
const std::vector<CommandRow> kRunSteps = {SoundCommand(5, kFootstepSound), SoundCommand(16, kFootstepSound)};
// Walk steps fall on frames 8 and 26 of the 36-frame cycle, page frames 30 and 48. These sit
// inside the stop-B range 29..47 and at the start of the stop-A range 48..57. Run steps fall on
// frames 5 and 16 of 22. The shorter run and walk rows 55 to 60 have no footsteps.
const std::vector<CommandRow> kWalkSteps = {SoundCommand(8, kFootstepSound), SoundCommand(26, kFootstepSound)};
// A stroke at the start of each pass of the swimming cycles on the surface.
const std::vector<CommandRow> kStroke = {SoundCommand(0, kSwimSound)};

}  // namespace

// Rows are listed in number order with no gaps, with Spare filling each unused number, so row n
// sits at index n and the vector holds kPlayerAnimCount = 151 rows. A -1 first frame starts right
// after the previous row: row 3 at 74 with 16 frames puts row 4 at 90. A pinned frame may leave
// unused frames, as row 11 does at 185 although row 10 covers only 144..147. A row whose next
// frame is its own last frame (rows 43, 139 and 149) holds its final pose.
std::vector<AnimRow> PlayerAnimRows() {
  // number, state, first frame (-1 follows on), frames, rate, pose, speed at
  // the first and the last frame, next animation and frame, changes, commands.
  return {
      {0, kRun, 0, 22, 3, kPoseRun, 32, 32, kRunCycle, 0, kRunChanges, kRunSteps},
      {1, kWalk, 22, 36, 5, kPoseWalk, 12, 12, kWalkCycle, 0,
       // The stop animation matches the foot down: frames 22..28 and 48..57, or 29..47.
       {{kRun, kRunCycle}, {kStand, kWalkStopA, 0, 6}, {kStand, kWalkStopA, 26, 35}, {kStand, kWalkStopB, 7, 25}},
       kWalkSteps},
      {2, kStand, 58, 16, 5, kPoseStop, 6, 0, kStandIdle, 0, kStandChanges, {}},
      {3, kStand, 74, 16, 5, kPoseStop, 6, 0, kStandIdle, 0, kStandChanges, {}},
      {4, kStand, -1, 16, 5, kPoseStop, 20, 0, kStandIdle, 0, kStandChanges, {}},
      {5, kJumpForward, -1, 4, 3, kPoseTakeoff, 32, 32, kJumpAir, 0, kForwardTakeoffChanges, {JumpCommand(-70, 40), SoundCommand(0, kJumpSound)}},
      {6, kJumpForward, -1, 12, 4, kPoseJump, 0, 0, kJumpAir, 0, kForwardAirChanges, {}},
      {7, kLand, -1, 8, 4, kPoseLand, 0, 0, kStandIdle, 0, {}, {SoundCommand(0, kLandSound)}},
      {8, kJumpPrepare, -1, 10, 3, kPoseCrouch, 0, 0, kJumpUpTakeoff, 0,
       {{kJumpForward, kStandTakeoff}, {kJumpBack, kBackTakeoff}, {kJumpRight, kRightTakeoff},
        {kJumpLeft, kLeftTakeoff}, {kFallFast, kFallFastLoop}},
       {}},
      {9, kJumpUp, -1, 4, 3, kPoseTakeoff, 0, 0, kJumpUpAir, 0, kAirChanges, {JumpCommand(-80, 2), SoundCommand(0, kJumpSound)}},
      {10, kJumpForward, -1, 4, 3, kPoseTakeoff, 0, 0, kJumpAir, 0, kForwardTakeoffChanges, {JumpCommand(-70, 28), SoundCommand(0, kJumpSound)}},
      {11, kStand, 185, 16, 5, kPoseIdle, 0, 0, kStandIdle, 0, kStandChanges, {}},
      {12, kJumpGrab, -1, 12, 4, kPoseReach, 0, 0, kGrabAir, 0, kAirChanges, {}},
      {13, kJumpDive, -1, 4, 3, kPoseTakeoff, 32, 32, kSwanAir, 0,
       {{kStand, kLanding}, {kDive, 112}, {kJumpDiveFall, kSwanFall}}, {JumpCommand(-70, 40), SoundCommand(0, kJumpSound)}},
      {14, kJumpDive, -1, 12, 4, kPoseSwanDive, 0, 0, kSwanAir, 0,
       {{kStand, kLanding}, {kDive, 112}, {kJumpDiveFall, kSwanFall}}, {}},
      {15, kJumpDiveFall, -1, 12, 4, kPoseDiveDown, 0, 0, kSwanFall, 0,
       {{kStand, kLanding}, {kDeath, kDeathOnce}, {kDive, 112}}, {}},
      {16, kJumpBack, -1, 4, 3, kPoseTakeoff, 0, 0, kBackAir, 0, kAirChanges, {JumpCommand(-60, 28), SoundCommand(0, kJumpSound)}},
      {17, kJumpGrab, -1, 4, 3, kPoseTakeoff, 32, 32, kGrabAir, 0, kAirChanges, {JumpCommand(-70, 40), SoundCommand(0, kJumpSound)}},
      {18, kJumpBack, -1, 12, 4, kPoseJumpBack, 0, 0, kBackAir, 0, kAirChanges, {}},
      {19, kClimbUp, -1, 32, 4, kPoseClimbHang, 0, 0, kStandIdle, 0, {},
       {MoveCommand(0, -kHangReach, kClimbForward), HandsFreeCommand(), SoundCommand(0, kClimbSound)}},
      {20, kTurnRight, -1, 12, 4, kPoseTurn, 0, 0, kTurnRightLoop, 0, kTurnChanges, {}},
      {21, kTurnLeft, -1, 12, 4, kPoseTurn, 0, 0, kTurnLeftLoop, 0, kTurnChanges, {}},
      {22, kStepRight, -1, 16, 5, kPoseStepSide, 8, 8, kStepRightLoop, 0, kToStand, {}},
      {23, kTurnFast, -1, 12, 4, kPoseTurn, 0, 0, kTurnFastLoop, 0, kToStand, {}},
      {24, kStand, 358, 20, 5, kPoseLand, 0, 0, kStandIdle, 0, kStandChanges, {SoundCommand(0, kLandSound)}},
      {25, kStepLeft, -1, 16, 5, kPoseStepSide, 8, 8, kStepLeftLoop, 0, kToStand, {}},
      {26, kJumpRight, -1, 4, 3, kPoseTakeoff, 0, 0, kRightAir, 0, kAirChanges, {JumpCommand(-60, 28), SoundCommand(0, kJumpSound)}},
      {27, kJumpLeft, -1, 4, 3, kPoseTakeoff, 0, 0, kLeftAir, 0, kAirChanges, {JumpCommand(-60, 28), SoundCommand(0, kJumpSound)}},
      {28, kJumpUp, 448, 12, 4, kPoseReach, 0, 0, kJumpUpAir, 0, kAirChanges, {}},
      {29, kJumpRight, -1, 6, 5, kPoseJumpSide, 0, 0, kRightAir, 0, kAirChanges, {}},
      {30, kJumpLeft, -1, 6, 5, kPoseJumpSide, 0, 0, kLeftAir, 0, kAirChanges, {}},
      {31, kShimmyLeft, -1, 9, 4, kPoseShimmy, 6, 6, kShimmyLeftLoop, 0, {{kHang, kHangIdle}}, {}},
      {32, kFallFast, 481, 6, 5, kPoseFallFast, 0, 0, kFallFastLoop, 0, {{kDeath, kDeathOnce}}, {}},
      {33, kShimmyRight, -1, 5, 4, kPoseShimmy, 6, 6, kShimmyRightLoop, 0, {{kHang, kHangIdle}}, {}},
      {34, kJumpForward, 492, 12, 4, kPoseJump, 0, 0, kJumpAir, 0, kForwardAirChanges, {}},
      {35, kHopBack, -1, 16, 5, kPoseHopBack, 24, 4, kStandIdle, 0, {{kStand, kStandIdle, kLast}}, {}},
      {36, kSwim, -1, 16, 5, kPoseSwim, 0, 0, kSwimLoop, 0,
       {{kSwimDrift, kSwimDriftLoop}, {kWaterDeath, kWaterDeathOnce}},
       {FlipEffectCommand(8, 3), SoundCommand(0, kSwimSound)}},
      {37, kSwimDrift, -1, 16, 5, kPoseSwim, 0, 0, kSwimDriftLoop, 0,
       {{kWaterIdle, kWaterIdleLoop}, {kSwim, kSwimLoop}, {kWaterDeath, kWaterDeathOnce}}, {}},
      {38, kSurfaceSwim, -1, 16, 5, kPoseSurface, 0, 0, kSurfaceSwimLoop, 0, kSurfaceChanges, kStroke},
      {39, kSurfaceBack, -1, 16, 5, kPoseSurface, 0, 0, kSurfaceBackLoop, 0, kSurfaceChanges, kStroke},
      {40, kSurfaceLeft, -1, 16, 5, kPoseSurface, 0, 0, kSurfaceLeftLoop, 0, kSurfaceChanges, kStroke},
      {41, kSurfaceRight, -1, 14, 5, kPoseSurface, 0, 0, kSurfaceRightLoop, 0, kSurfaceChanges, kStroke},
      {42, kClimbUp, 614, 40, 5, kPoseVault3, 0, 0, kStandIdle, 0, {},
       {MoveCommand(0, -768, kClimbForward), HandsFreeCommand(), SoundCommand(0, kClimbSound)}},
      {43, kWaterDeath, -1, 32, 8, kPoseWaterDeath, 0, 0, kWaterDeathOnce, 31, {}, {}},
      {44, kClimbUpHandstand, -1, 32, 4, kPoseClimbHang, 0, 0, kStandIdle, 0, {},
       {MoveCommand(0, -kHangReach, kClimbForward), HandsFreeCommand(), SoundCommand(0, kClimbSound)}},
      {45, kStill, -1, 6, 5, kPoseBlockReady, 0, 0, kStandIdle, 0, {}, kHandsFree},
      {46, kUseKey, -1, 25, 4, kPoseUseItem, 0, 0, kStandIdle, 0, {}, kHandsFree},
      Spare(47), Spare(48), Spare(49),
      {50, kClimbUp, 759, 32, 4, kPoseVault2, 0, 0, kStandIdle, 0, {},
       {MoveCommand(0, -512, kClimbForward), HandsFreeCommand(), SoundCommand(0, kClimbSound)}},
      Spare(51), Spare(52),
      {53, kWallSmash, 800, 15, 5, kPoseWallSmash, -8, 0, kStandIdle, 0, {}, {}},
      {54, kWallSmash, 815, 15, 5, kPoseWallSmash, -8, 0, kStandIdle, 0, {}, {}},
      {55, kRun, 830, 7, 3, kPoseRun, 32, 32, kRunCycle, 3, kRunChanges, {}},
      {56, kRun, 837, 7, 3, kPoseRun, 32, 32, kRunCycle, 15, kRunChanges, {}},
      {57, kWalk, 844, 14, 4, kPoseWalk, 12, 12, kWalkCycle, 0, kWalkChanges, {}},
      {58, kWalk, 858, 16, 5, kPoseWalk, 12, 12, kWalkCycle, 18, kWalkChanges, {}},
      {59, kWalk, 874, 13, 4, kPoseWalk, 12, 12, kWalkCycle, 18, kWalkChanges, {}},
      {60, kWalk, 887, 12, 4, kPoseWalk, 12, 12, kWalkCycle, 0, kWalkChanges, {}},
      {61, kWalkBack, 899, 31, 5, kPoseWalkBack, 8, 8, kWalkBackLoop, 0, kToStand, {}},
      {62, kWalkBack, 930, 34, 5, kPoseWalkBack, 8, 8, kWalkBackLoop, 30, kToStand, {}},
      // The walk-back cycle: its first half is frames 964..993.
      {63, kWalkBack, 964, 60, 6, kPoseWalkBack, 8, 8, kWalkBackLoop, 0, kToStand, {}},
      {64, kSwitchOn, -1, 32, 4, kPoseSwitchOn, 0, 0, kStandIdle, 0, {}, kHandsFree},
      {65, kSwitchOff, -1, 32, 4, kPoseSwitchOff, 0, 0, kStandIdle, 0, {}, kHandsFree},
      // Pushing and pulling carry the player one sector (32 frames of 32 units).
      {66, kPushBlock, -1, 32, 4, kPosePush, 32, 32, kStandIdle, 0, {}, kHandsFree},
      Spare(67), Spare(68), Spare(69),
      {70, kSlide, 1133, 16, 5, kPoseSlide, 36, 36, 70, 0, {{kStand, kStandIdle}, {kJumpForward, kStandTakeoff}}, {}},
      {71, kPullBlock, -1, 32, 4, kPosePull, -32, -32, kStandIdle, 0, {}, kHandsFree},
      Spare(72), Spare(73), Spare(74), Spare(75), Spare(76), Spare(77), Spare(78), Spare(79), Spare(80),
      Spare(81), Spare(82), Spare(83), Spare(84), Spare(85), Spare(86), Spare(87), Spare(88), Spare(89),
      Spare(90), Spare(91), Spare(92),
      {93, kFallBack, 1473, 12, 4, kPoseFallBack, 0, 0, 93, 0, Plus(kAirChanges, {{kJumpGrab, kGrabAir}}), {}},
      Spare(94), Spare(95),
      // Entered at 1493 (grab), 1505 (jump-up grab) and 1514 (shimmy blocked).
      {96, kHang, 1493, 28, 9, kPoseHang, 0, 0, kHangIdle, 0, kHangChanges, {}},
      Spare(97), Spare(98), Spare(99), Spare(100), Spare(101), Spare(102), Spare(103),
      {104, kSlideBack, 1677, 16, 5, kPoseSlide, 36, 36, 104, 0, {{kStand, kStandIdle}, {kJumpBack, kBackTakeoff}},
       {}},
      Spare(105), Spare(106), Spare(107),
      {108, kWaterIdle, 1736, 36, 7, kPoseTread, 0, 0, kWaterIdleLoop, 0,
       {{kSwim, kSwimLoop}, {kWaterDeath, kWaterDeathOnce}, {kPickUp, kWaterPickUp}, {kSwitchOn, kWaterSwitch}},
       {FlipEffectCommand(20, 3)}},
      {109, kSwitchOn, -1, 32, 4, kPoseSwitchOn, 0, 0, kWaterIdleLoop, 0, {}, kHandsFree},
      Spare(110),
      {111, kClimbOutOfWater, 1849, 46, 5, kPoseClimbOut, 0, 0, kStandIdle, 0, {},
       {HandsFreeCommand(), SoundCommand(0, kClimbSound)}},
      {112, kDive, 1895, 16, 5, kPoseDive, 0, 0, kSwimLoop, 0, {{kSwim, kSwimLoop, kLast}}, {}},
      Spare(113),
      {114, kSurfaceIdle, 1937, 24, 8, kPoseSurface, 0, 0, kSurfaceIdleLoop, 0,
       {{kSurfaceSwim, kSurfaceSwimLoop}, {kWaterDeath, kWaterDeathOnce}, {kSurfaceBack, kSurfaceBackLoop},
        {kSurfaceLeft, kSurfaceLeftLoop}, {kSurfaceRight, kSurfaceRightLoop}},
       {}},
      Spare(115), Spare(116), Spare(117), Spare(118),
      {119, kDive, 2041, 16, 5, kPoseDive, 0, 0, kSwimLoop, 0, {{kSwim, kSwimLoop, kLast}}, {}},
      Spare(120),
      // Pushing or pulling starts only on frame 2091; the change is taken a
      // frame later, so the loop runs 2091..2095.
      {121, kBlockReady, 2085, 11, 5, kPoseBlockReady, 0, 0, kBlockReadyLoop, 6,
       {{kStand, kBlockRelease}, {kPushBlock, kPushOnce}, {kPullBlock, kPullOnce}}, {}},
      Spare(122), Spare(123),
      // Under water the item is collected on frame 2970.
      {124, kPickUp, 2950, 40, 5, kPosePickUp, 0, 0, kWaterIdleLoop, 0, {},
       {HandsFreeCommand(), SoundCommand(20, kPickUpSound)}},
      // Flinches: drawn only, key frame by key frame.
      {125, kStill, 3000, 35, 1, kPoseFlinchFront, 0, 0, kStandIdle, 0, {}, {}},
      {126, kStill, 3035, 35, 1, kPoseFlinchLeft, 0, 0, kStandIdle, 0, {}, {}},
      {127, kStill, 3070, 35, 1, kPoseFlinchRight, 0, 0, kStandIdle, 0, {}, {}},
      {128, kStill, 3105, 35, 1, kPoseFlinchBack, 0, 0, kStandIdle, 0, {}, {}},
      Spare(129), Spare(130), Spare(131), Spare(132), Spare(133), Spare(134),
      // The hole is filled on frame 3372.
      {135, kUsePuzzle, 3340, 60, 6, kPoseUseItem, 0, 0, kStandIdle, 0, {}, kHandsFree},
      // On land the item is collected on frame 3443.
      {136, kPickUp, 3410, 60, 6, kPosePickUp, 0, 0, kStandIdle, 0, {},
       {HandsFreeCommand(), SoundCommand(33, kPickUpSound)}},
      Spare(137), Spare(138),
      {139, kScripted, 3561, 30, 5, kPoseCrushed, 0, 0, 139, 29, {}, {}},
      Spare(140), Spare(141), Spare(142), Spare(143), Spare(144), Spare(145),
      {146, kRoll, 3857, 20, 4, kPoseRoll, 16, 0, kStandIdle, 0, {}, {}},
      Spare(147), Spare(148),
      {149, kDeath, 3887, 40, 5, kPoseDeath, 0, 0, kDeathOnce, 39, {}, {}},
      {150, kHang, 3974, 24, 8, kPoseHang, 0, 0, 150, 0, kHangChanges, {}},
  };
}

}  // namespace skel::content
