// The player's procedural poses: limb swings for the cycles, blends toward
// or away from a held pose for one-off animations, and the climbs, whose
// body rises onto the ledge so that the move command at their end leaves
// it where it was drawn. Generation only: floating point is fine here.
#include <cmath>

#include "content/player_anims.h"

namespace skel::content {

using levelkit::Pose;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Negative y is up, so adding to offset[1] lowers the body, as Crouch and the run's bob do.
constexpr int kStandY = -420;  // hips above the origin when standing
constexpr int kArmSpan = 590;  // raised hands above the hips
// Reaching up and hanging, the body hangs lower: the hands are kHangReach
// above the origin.
constexpr int kHangY = -(kHangReach - kArmSpan);

// Listed in the same order as PlayerMesh in player_model.h, so pose.angles[mesh] lands on the
// matching mesh of her model.
enum Mesh { kHips, kThighL, kShinL, kFootL, kThighR, kShinR, kFootR, kTorso, kArmR, kForearmR, kHandR,
            kArmL, kForearmL, kHandL, kHead, kMeshCount };

// Every pose starts standing: hips at kStandY, x and z offsets zero, all fifteen angles zero. Each
// case below only sets what moves.
struct Body {
  Pose pose;
  Body() {
    pose.offset[1] = kStandY;
    pose.angles.assign(kMeshCount, {0, 0, 0});
  }
  // Rounds, masks to 16 bits and reinterprets, so angles wrap round the circle instead of
  // overflowing. For example, -65536 becomes 0, and kArmsUp - 6000 (-38768) becomes 26768, which
  // is the same direction.
  static int16_t Wrap(double a) { return static_cast<int16_t>(static_cast<uint16_t>(std::lround(a) & 0xffff)); }
  void X(int mesh, double a) { pose.angles[mesh][0] = Wrap(a); }
  void Z(int mesh, double a) { pose.angles[mesh][2] = Wrap(a); }
  void Offset(double x, double y, double z) {
    pose.offset[0] = Wrap(x);
    pose.offset[1] = Wrap(y);
    pose.offset[2] = Wrap(z);
  }
  // Leg swings (forward positive) with knees bent by the given amounts.
  void Legs(double left, double right, double kneeL = 0, double kneeR = 0) {
    // A bent knee tilts the shin back by the knee amount and the foot forward by half of it. For
    // example, kneeL 12000 gives shin -12000 and foot 6000.
    X(kThighL, left), X(kShinL, -kneeL), X(kFootL, kneeL / 2);
    X(kThighR, right), X(kShinR, -kneeR), X(kFootR, kneeR / 2);
  }
  void Arms(double right, double left, double elbow = 0) {
    // The right arm comes first here, unlike in Legs, and both forearms share the one elbow bend.
    X(kArmR, right), X(kForearmR, elbow), X(kArmL, left), X(kForearmL, elbow);
  }
  // Arms raised sideways (positive lifts both away from the body).
  void Spread(double a) { Z(kArmR, -a), Z(kArmL, a); }
  // c runs from 0 (standing) to 1 (full crouch). At 1 the hips drop 120 to -300, both thighs swing
  // 6000 and both knees bend 12000.
  void Crouch(double c) {
    pose.offset[1] = Wrap(kStandY + 120 * c);
    Legs(6000 * c, 6000 * c, 12000 * c, 12000 * c);
  }
};

// Half a turn on x from the rest angle puts the arms overhead. Scaling it by (1 - t) brings them
// back to rest.
constexpr double kArmsUp = -32768;

}  // namespace

// t is 0 on the first key and 1 on the last; for example, keys 5 and key 2 give 0.5. s makes one
// full sine cycle, so a cycle's first and last keys match. arc rises from 0 to 1 and back, so
// one-off moves begin and end at rest.
Pose PlayerPoseAt(int16_t kind, int key, int keys) {
  const double t = keys > 1 ? double(key) / (keys - 1) : 0;  // 0..1 through the animation
  const double s = std::sin(2 * kPi * t), arc = std::sin(kPi * t);
  Body b;
  switch (kind) {
    case kPoseStill: break;
    case kPoseIdle: b.X(kTorso, 300 * s), b.Spread(800); break;
    // Each knee bends only while its leg is behind: the left knee bends when s is negative, the
    // right when it is positive.
    case kPoseWalk: b.Legs(4000 * s, -4000 * s, 2500 * std::fmax(0, -s), 2500 * std::fmax(0, s)), b.Arms(3000 * s, -3000 * s); break;
    case kPoseRun:
      // The hips bob down by up to 20 twice per cycle. The knees never straighten below 2000.
      b.Offset(0, kStandY + 20 * std::fabs(s), 0);
      b.X(kTorso, -1500);
      b.Legs(8000 * s, -8000 * s, 7000 * std::fmax(0, -s) + 2000, 7000 * std::fmax(0, s) + 2000);
      b.Arms(6000 * s, -6000 * s, 8000);
      break;
    case kPoseWalkBack: b.Legs(-3000 * s, 3000 * s, 2000 * std::fmax(0, s), 2000 * std::fmax(0, -s)), b.Arms(-2000 * s, 2000 * s); break;
    case kPoseStop: b.Legs(3000 * (1 - t), -3000 * (1 - t)), b.Arms(-2000 * (1 - t), 2000 * (1 - t)); break;
    case kPoseCrouch: b.Crouch(t), b.Arms(-3000 * t, -3000 * t); break;
    case kPoseTakeoff: b.Crouch(1 - t), b.Arms(20000 * t, 20000 * t); break;
    case kPoseJump: b.Legs(5000, -3000, 3000, 6000), b.Arms(24000, 24000); break;
    case kPoseJumpBack: b.X(kTorso, 2000), b.Legs(-2000, 2000, 4000, 4000), b.Arms(20000, 20000); break;
    case kPoseJumpSide: b.Z(kThighL, 3000), b.Z(kThighR, -3000), b.Spread(8000); break;
    case kPoseLand: b.Crouch(1 - t), b.Spread(4000 * (1 - t)); break;
    case kPoseReach:  // the body hangs from the hands, legs tucked up
      b.Offset(0, kHangY, 0), b.Legs(9000 + 1500 * s, 9000 - 1500 * s, 14000, 14000), b.Arms(kArmsUp, kArmsUp);
      break;
    case kPoseHang: b.Offset(0, kHangY, 0), b.Legs(800 * s, 800 * s), b.Arms(kArmsUp, kArmsUp); break;
    case kPoseShimmy:
      b.Offset(0, kHangY, 0), b.Arms(kArmsUp, kArmsUp), b.Z(kArmR, -1500 * s), b.Z(kArmL, -1500 * s);
      break;
    case kPoseClimbHang:
      // Rises from hanging to kStandY - kHangReach, which is standing on a ledge kHangReach above
      // the origin, while moving kClimbForward onto it. The arms lower as t goes to 1.
      b.Offset(0, kHangY + (kStandY - kHangReach - kHangY) * t, kClimbForward * t);
      b.Arms(kArmsUp * (1 - t), kArmsUp * (1 - t));
      b.Legs(8000 * arc, 2000 * arc, 10000 * arc, 4000 * arc);
      break;
    case kPoseVault2:
    case kPoseVault3:
      // By the last key the body stands 512 (Vault2) or 768 (Vault3) higher and kClimbForward
      // ahead.
      b.Offset(0, kStandY - (kind == kPoseVault2 ? 512 : 768) * t, kClimbForward * t);
      b.Arms(20000 * arc, 20000 * arc), b.Legs(8000 * arc, 2000 * arc, 10000 * arc, 4000 * arc);
      break;
    case kPoseClimbOut:
      // Starts 500 lower and kClimbForward back, then ends standing on the origin: the climbs run
      // in reverse.
      b.Offset(0, kStandY + 500 * (1 - t), -kClimbForward * (1 - t));
      b.Arms(20000 * (1 - t), 20000 * (1 - t)), b.Legs(6000 * arc, 0, 9000 * arc, 0);
      break;
    case kPoseTurn: b.Legs(1500 * s, -1500 * s); break;
    case kPoseStepSide: b.Z(kThighL, 2000 * arc), b.Z(kThighR, -2000 * arc); break;
    case kPoseHopBack: b.X(kTorso, 1000 * arc), b.Legs(-2000 * arc, -2000 * arc, 3000 * arc, 3000 * arc); break;
    case kPoseFallFast: b.Arms(-28000 + 3000 * s, -28000 - 3000 * s), b.Legs(2000 * s, -2000 * s); break;
    case kPoseFallBack: b.X(kTorso, 3000), b.Arms(24000, 24000); break;
    case kPoseSwanDive: b.X(kTorso, -1000), b.Spread(14000); break;
    case kPoseDiveDown: b.X(kHips, -12000), b.Arms(kArmsUp, kArmsUp); break;
    case kPoseSwim:
    case kPoseDive:
      // The water poses put the hips on the origin rather than at kStandY, and a quarter-turn hip
      // pitch lays the body flat.
      b.Offset(0, 0, 0);
      b.X(kHips, -16384);
      b.Arms(kArmsUp + (kind == kPoseSwim ? 6000 * s : 0), kArmsUp - (kind == kPoseSwim ? 6000 * s : 0));
      if (kind == kPoseSwim) b.Legs(2500 * s, -2500 * s);
      break;
    case kPoseTread: b.Offset(0, 0, 0), b.Legs(1500 * s, -1500 * s, 2000, 2000), b.Spread(10000 + 2000 * s); break;
    case kPoseSurface: b.Offset(0, 350, 0), b.Legs(1500 * s, -1500 * s, 2000, 2000), b.Spread(12000 + 2000 * s); break;
    case kPoseWaterDeath: b.Offset(0, 0, 0), b.X(kHips, -16384 * t), b.Arms(4000, 4000), b.X(kHead, 3000 * t); break;
    case kPosePickUp:
      b.Offset(0, kStandY + 250 * arc, 0);
      b.Legs(9000 * arc, 9000 * arc, 14000 * arc, 14000 * arc);
      b.X(kTorso, -6000 * arc), b.X(kArmR, 9000 * arc);
      break;
    case kPoseSwitchOn: b.X(kArmR, 14000 * arc), b.X(kForearmR, 4000 * arc); break;
    case kPoseSwitchOff: b.X(kArmR, 16000 * arc), b.X(kTorso, -1000 * arc); break;
    case kPoseUseItem: b.Arms(12000 * arc, 12000 * arc), b.X(kTorso, -2000 * arc); break;
    case kPosePush: b.X(kTorso, -2500), b.Arms(16384, 16384), b.Legs(2000 * s, -2000 * s); break;
    case kPosePull: b.X(kTorso, 1500), b.Arms(16384, 16384), b.Legs(-2000 * s, 2000 * s); break;
    case kPoseBlockReady: b.Arms(16384, 16384); break;
    // The hips pitch one full turn over the animation. Wrap turns the last key's -65536 back into
    // 0, so it matches the first.
    case kPoseRoll: b.Offset(0, -250, 0), b.X(kHips, -65536 * t), b.Legs(12000, 12000, 16000, 16000); break;
    case kPoseDeath:
    case kPoseCrushed: {
      // f reaches 1 halfway through for kPoseDeath and a third of the way through for
      // kPoseCrushed, then holds. The two fall with the hips pitched opposite ways.
      const double f = std::fmin(1, (kind == kPoseDeath ? 2 : 3) * t);
      b.Offset(0, kStandY + 330 * f, 0);
      b.X(kHips, (kind == kPoseDeath ? 16384 : -16384) * f);
      b.Spread(6000 * f);
      break;
    }
    case kPoseFlinchFront: b.X(kTorso, 3000 * arc), b.X(kHead, 2000 * arc); break;
    case kPoseFlinchBack: b.X(kTorso, -3000 * arc), b.X(kHead, -2000 * arc); break;
    case kPoseFlinchLeft: b.Z(kTorso, 2500 * arc), b.Z(kHead, 1500 * arc); break;
    case kPoseFlinchRight: b.Z(kTorso, -2500 * arc), b.Z(kHead, -1500 * arc); break;
    case kPoseWallSmash: b.X(kTorso, 3000 * (1 - t)), b.Arms(10000 * (1 - t), 10000 * (1 - t)); break;
    case kPoseSlide: b.Crouch(0.5), b.X(kTorso, -1500), b.Spread(9000); break;
    // Unknown kinds keep the standing pose, as kPoseStill does.
    default: break;
  }
  return b.pose;
}

}  // namespace skel::content
