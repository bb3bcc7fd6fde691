// The matrix stack: pushes and pops with their depth limits, rotations against
// floating-point rotation matrices, round trips through the view matrix, and
// the translations with their far-distance test.
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "shell/memory.h"

namespace skel {
namespace {

// A fatal error is thrown as this type, so a test can catch it and read the message instead of the
// process ending.
struct FatalErrorThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowOnFatal(const char* message) { throw FatalErrorThrown(message); }

// SetUp installs the throwing handler first, so anything fatal during the remaining setup also
// throws. It then returns the stack to depth 0, sets the view window (which fixes farZ) and loads
// the identity into the top entry.
class MatrixTest : public testing::Test {
 protected:
  void SetUp() override {
    SetFatalHandler(ThrowOnFatal);
    ResetMatrixStack();
    SetViewWindow(0, 0, 320, 200, 10, 20480, 80, 320, nullptr);
    SetTop(kIdentity);
  }
  // Removing the handler keeps later code from throwing out of a fatal error.
  void TearDown() override { SetFatalHandler(nullptr); }

  // A rotation element of 16384 stands for 1.0. The array holds three rows of four elements, with
  // the translation in elements 3, 7 and 11.
  static constexpr Matrix3x4 kIdentity = {{16384, 0, 0, 0, 0, 16384, 0, 0, 0, 0, 16384, 0}};
  static void SetTop(const Matrix3x4& m) { *matrixStack.top = m; }
  // Depth is the index of the top entry, so it is 0 right after ResetMatrixStack.
  static int Depth() { return static_cast<int>(matrixStack.top - matrixStack.entries); }
};

// The comparison is byte for byte, so any single-unit rounding difference fails.
bool SameMatrix(const Matrix3x4& a, const Matrix3x4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using Rotation = double[3][3];

// The rotations the stack multiplies by on the right (top = top * R), with the
// C library's sine and cosine or with the fixed-point ones.
void RotationOf(int axis, double s, double c, Rotation r) {
  const double x[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
  const double y[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
  const double z[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
  // Any axis other than 0 or 1 selects z.
  const double(*source)[3] = axis == 0 ? x : axis == 1 ? y : z;
  std::memcpy(r, source, sizeof(Rotation));
}

void AxisRotation(int axis, int32_t angle, Rotation r) {
  // A full turn is 65536 units; for example, 16384 becomes pi/2.
  const double t = angle * 2 * std::numbers::pi / 65536;
  RotationOf(axis, std::sin(t), std::cos(t), r);
}

void FixedAxisRotation(int axis, int32_t angle, Rotation r) {
  // The fixed-point sines are scaled by 16384, so dividing gives doubles that carry exactly the
  // table's error. This isolates the rounding of the matrix code from the error of the table.
  RotationOf(axis, FixedSin(angle) / 16384.0, FixedCos(angle) / 16384.0, r);
}

void Multiply(const Rotation a, const Rotation b, Rotation out) {
  Rotation result = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) result[i][j] += a[i][k] * b[k][j];
  std::memcpy(out, result, sizeof(Rotation));
}

// Only the 3x3 rotation part is checked: the index i * 4 + j skips each row's translation element.
void ExpectRotationNear(const Matrix3x4& m, const Rotation expected, double tolerance) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(m.m[i * 4 + j], 16384 * expected[i][j], tolerance) << "row " << i << " col " << j;
}

// RotateY changes only the pushed copy, so popping must bring back m unchanged.
TEST_F(MatrixTest, PushCopiesTheTopAndPopReturnsToIt) {
  Matrix3x4 m = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  SetTop(m);
  PushMatrix();
  EXPECT_EQ(Depth(), 1);
  EXPECT_TRUE(SameMatrix(*matrixStack.top, m));
  RotateY(1000);
  PopMatrix();
  EXPECT_EQ(Depth(), 0);
  EXPECT_TRUE(SameMatrix(*matrixStack.top, m));
}

TEST_F(MatrixTest, PushIdentityKeepsTheEntrysOldTranslation) {
  // Entry 1 is filled before the push to show that PushIdentity writes only the rotation. The new
  // entry keeps the translation already stored in that slot (111, 222, 333), not the one from
  // entry 0.
  matrixStack.entries[1] = {{7, 7, 7, 111, 7, 7, 7, 222, 7, 7, 7, 333}};
  PushIdentity();
  EXPECT_EQ(Depth(), 1);
  EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{16384, 0, 0, 111, 0, 16384, 0, 222, 0, 0, 16384, 333}}));
}

TEST_F(MatrixTest, SetUnitRotationKeepsTranslation) {
  SetTop({{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
  SetUnitRotation();
  EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{16384, 0, 0, 8, 0, 16384, 0, 12, 0, 0, 16384, 16}}));
}

// All kMatrixStackSize - 1 pushes fit. The next push raises a fatal error containing "Matrix stack
// overflow" and leaves the depth where it was, and PushIdentity is guarded the same way.
TEST_F(MatrixTest, ThirtyNinePushesFitAndTheFortiethIsFatal) {
  for (int i = 0; i < kMatrixStackSize - 1; ++i) PushMatrix();
  EXPECT_EQ(Depth(), kMatrixStackSize - 1);
  try {
    PushMatrix();
    FAIL() << "push past the last entry was accepted";
  } catch (const FatalErrorThrown& e) {
    EXPECT_NE(std::string(e.what()).find("Matrix stack overflow"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Depth(), kMatrixStackSize - 1);
  EXPECT_THROW(PushIdentity(), FatalErrorThrown);
  EXPECT_EQ(Depth(), kMatrixStackSize - 1);
}

// Popping at depth 0 is fatal with "Matrix stack underflow" and must not move the top.
TEST_F(MatrixTest, PopBelowTheFirstEntryIsFatal) {
  try {
    PopMatrix();
    FAIL() << "pop below entry 0 was accepted";
  } catch (const FatalErrorThrown& e) {
    EXPECT_NE(std::string(e.what()).find("Matrix stack underflow"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Depth(), 0);
}

// The entries are arbitrary and not unit-scaled. Rotations by 0 and by whole turns, positive or
// negative, must reproduce them exactly.
TEST_F(MatrixTest, ZeroRotationsLeaveTheMatrixBitForBit) {
  const Matrix3x4 m = {{12345, -678, 91011, 5, -1213, 14151, 617, 6, 18192, -2021, 2223, 7}};
  SetTop(m);
  RotateYXZ(0, 0, 0);
  RotateX(65536);
  RotateY(-65536);
  RotatePackedAngles(0);
  EXPECT_TRUE(SameMatrix(*matrixStack.top, m));
}

// Multiplying the identity by a rotation must give exactly the table's sine and cosine in the
// expected places. These places fix the sign layout of each axis: for example, about y the first
// row is (c, 0, s).
TEST_F(MatrixTest, SingleAxisRotationOfIdentityHoldsSineAndCosine) {
  for (int32_t a : {1, 1000, 16384, 20000, 40000, 65535}) {
    SCOPED_TRACE(a);
    const int32_t s = FixedSin(a), c = FixedCos(a);
    SetTop(kIdentity);
    RotateY(a);
    EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{c, 0, s, 0, 0, 16384, 0, 0, -s, 0, c, 0}}));
    SetTop(kIdentity);
    RotateX(a);
    EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{16384, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0}}));
    SetTop(kIdentity);
    RotateZ(a);
    EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{c, -s, 0, 0, s, c, 0, 0, 0, 0, 16384, 0}}));
  }
}

// The oracle is Ry · Rx · Rz, so RotateYXZ takes its angles in the order y, x, z and applies them
// in that order on the right.
TEST_F(MatrixTest, RotateYXZFollowsFloatingPointRotations) {
  const int32_t angles[][3] = {{1000, 2000, 3000}, {-16384, 8192, 100}, {30000, -20000, 65000}, {12345, 54321, 777}};
  for (const auto& a : angles) {
    SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
    SetTop(kIdentity);
    RotateYXZ(a[0], a[1], a[2]);
    Rotation ry, rx, rz, yx, yxz;
    AxisRotation(1, a[0], ry);
    AxisRotation(0, a[1], rx);
    AxisRotation(2, a[2], rz);
    Multiply(ry, rx, yx);
    Multiply(yx, rz, yxz);
    // Against exact rotations: each of the three steps may lag by the sine
    // table's 25.6 units per element (see the trig tests), plus its shift.
    ExpectRotationNear(*matrixStack.top, yxz, 3 * 26.6);
    // Against the same fixed-point sines: only the shifts by 14 differ, each
    // step losing less than one unit per element, twice per sum.
    FixedAxisRotation(1, a[0], ry);
    FixedAxisRotation(0, a[1], rx);
    FixedAxisRotation(2, a[2], rz);
    Multiply(ry, rx, yx);
    Multiply(yx, rz, yxz);
    ExpectRotationNear(*matrixStack.top, yxz, 6);
    // Rotations leave the translation column untouched, so element 3 stays 0.
    EXPECT_EQ(matrixStack.top->m[3], 0);
  }
}

// A quarter turn only swaps and negates elements, so four of them must bring the matrix back bit
// for bit.
TEST_F(MatrixTest, QuarterTurnsComeBackExactly) {
  const Matrix3x4 m = {{1000, 2000, 3000, 1, 4000, 5000, 6000, 2, 7000, 8000, 9000, 3}};
  for (void (*rotate)(int32_t) : {RotateX, RotateY, RotateZ}) {
    SetTop(m);
    for (int i = 0; i < 4; ++i) rotate(16384);
    EXPECT_TRUE(SameMatrix(*matrixStack.top, m));
  }
}

TEST_F(MatrixTest, RotationThenItsInverseIsNearlyIdentity) {
  // A step of 997 spreads about 66 angles across the whole turn. Each is undone in the reverse
  // order: z, then x, then y.
  for (int32_t a = 1; a < 65536; a += 997) {
    SCOPED_TRACE(a);
    SetTop(kIdentity);
    RotateYXZ(a, 3 * a, 7 * a);
    RotateZ(-7 * a);
    RotateX(-3 * a);
    RotateY(-a);
    // A fixed-point rotation and its inverse multiply to (s^2 + c^2) / 16384^2,
    // slightly below one: the oracle is the same product in floating point
    // with the same sines. Six shifts lose under two units each.
    Rotation r[6], product = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    FixedAxisRotation(1, a, r[0]);
    FixedAxisRotation(0, 3 * a, r[1]);
    FixedAxisRotation(2, 7 * a, r[2]);
    FixedAxisRotation(2, -7 * a, r[3]);
    FixedAxisRotation(0, -3 * a, r[4]);
    FixedAxisRotation(1, -a, r[5]);
    for (const Rotation& step : r) Multiply(product, step, product);
    ExpectRotationNear(*matrixStack.top, product, 12);
    // And it stays close to the identity: each step's magnitude is within
    // 2 * 25.6 / 16384 of one, so six of them lose under 2%.
    const Rotation identity = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The tolerance is 16384 × 0.02 ≈ 328 units per element.
    ExpectRotationNear(*matrixStack.top, identity, 16384 * 0.02);
  }
}

// x sits in bits 20 to 29, y in bits 10 to 19 and z in bits 0 to 9, each multiplied by 64. For
// example, 256 × 64 = 16384 is a quarter turn.
TEST_F(MatrixTest, PackedAnglesAreTenBitFieldsTimes64) {
  RotatePackedAngles(256u << 20);  // x field 256: a quarter turn about x
  EXPECT_TRUE(SameMatrix(*matrixStack.top, Matrix3x4{{16384, 0, 0, 0, 0, 0, -16384, 0, 0, 16384, 0, 0}}));

  // The packed rotation is applied on top of the quarter turn still on the stack. The reference
  // rebuilds that quarter turn and then calls RotateYXZ(y, x, z) with the fields times 64, which
  // shows that the packed fields are applied in the order y, x, z.
  const uint32_t packed = (100u << 20) | (300u << 10) | 700u;
  RotatePackedAngles(packed);
  const Matrix3x4 fromPacked = *matrixStack.top;
  SetTop(kIdentity);
  RotatePackedAngles(256u << 20);
  RotateYXZ(300 * 64, 100 * 64, 700 * 64);
  EXPECT_TRUE(SameMatrix(*matrixStack.top, fromPacked));
}

// BuildViewMatrix writes entry 0 and ViewMatrix and leaves the depth at 0. The translation holds
// the camera position as it is. Rotating a pushed copy by the camera's own angles must come back
// near the identity, so the view rotation is the inverse of the camera's rotation.
TEST_F(MatrixTest, ViewMatrixTimesCameraRotationIsIdentity) {
  const Pose poses[] = {
      {{0, 0, 0}, 0, 0, 0},
      {{1000, -2000, 3000}, 2000, 10000, 0},
      {{-5, 6, 7}, -8000, 30000, 1500},
      {{0, 0, 0}, 16000, -16384, -3000},
  };
  for (const Pose& pose : poses) {
    SCOPED_TRACE(testing::Message() << pose.xRot << " " << pose.yRot << " " << pose.zRot);
    BuildViewMatrix(pose);
    EXPECT_EQ(Depth(), 0);
    EXPECT_EQ(ViewMatrix.m[3], pose.pos.x);
    EXPECT_EQ(ViewMatrix.m[7], pose.pos.y);
    EXPECT_EQ(ViewMatrix.m[11], pose.pos.z);
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_EQ(ViewMatrix.m[i], matrixStack.entries[0].m[i]);
    PushMatrix();
    RotateYXZ(pose.yRot, pose.xRot, pose.zRot);
    const Rotation identity = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ExpectRotationNear(*matrixStack.top, identity, 40);
  }
}

TEST_F(MatrixTest, ViewMatrixLastRowIsTheLookDirection) {
  // Negative y is up here: a pitch of a quarter turn makes the last row (0, -16384, 0).
  BuildViewMatrix({{0, 0, 0}, 16384, 0, 0});  // pitched a quarter turn up: looking along -y
  EXPECT_EQ(ViewMatrix.m[8], 0);
  EXPECT_EQ(ViewMatrix.m[9], -16384);
  EXPECT_EQ(ViewMatrix.m[10], 0);
}

// TranslateWorld subtracts the camera position and rotates the difference into view space, storing
// it scaled by 16384. For example, (1300, 1800, 8000) minus (1000, 2000, 3000) becomes (300, -200,
// 5000) × 16384.
TEST_F(MatrixTest, TranslateWorldIsRelativeToTheCamera) {
  BuildViewMatrix({{1000, 2000, 3000}, 0, 0, 0});
  PushMatrix();
  TranslateWorld(1000 + 300, 2000 - 200, 3000 + 5000);
  EXPECT_EQ(matrixStack.top->m[3], 300 * 16384);
  EXPECT_EQ(matrixStack.top->m[7], -200 * 16384);
  EXPECT_EQ(matrixStack.top->m[11], 5000 * 16384);

  // With a yaw of a quarter turn the camera faces +x, so a world offset of 700 along x lands
  // entirely on view z.
  BuildViewMatrix({{0, 0, 0}, 0, 16384, 0});  // facing +x
  TranslateWorld(700, 0, 0);
  EXPECT_EQ(matrixStack.top->m[3], 0);
  EXPECT_EQ(matrixStack.top->m[11], 700 * 16384);
}

// After RotateY(16384) the rotation rows are (0, 0, 16384), (0, 16384, 0) and (-16384, 0, 0). The
// offset (10, 20, 0) therefore adds 0, 20 × 16384 and -10 × 16384 to the translation, which
// already holds 100, 200 and 300. A return of 1 means the origin stays within farZ.
TEST_F(MatrixTest, TranslateLocalAddsTheRotatedOffset) {
  SetTop({{16384, 0, 0, 100, 0, 16384, 0, 200, 0, 0, 16384, 300}});
  RotateY(16384);  // local +x now points along view -z
  EXPECT_EQ(TranslateLocal(10, 20, 0), 1);
  EXPECT_EQ(matrixStack.top->m[3], 100);
  EXPECT_EQ(matrixStack.top->m[7], 200 + 20 * 16384);
  EXPECT_EQ(matrixStack.top->m[11], 300 - 10 * 16384);
}

// farZ is the far distance 20480 passed to SetViewWindow, scaled by 16384. An element of magnitude
// exactly far is still accepted, and one unit beyond far on any axis returns 0.
TEST_F(MatrixTest, TranslateLocalReportsAnOriginBeyondTheFarDistance) {
  const int32_t far = viewWindow.farZ;
  ASSERT_EQ(far, 20480 * 16384);
  struct Case {
    const char* name;
    int element;  // translation element 3, 7 or 11
    int32_t value;
    int expected;
  };
  const Case cases[] = {
      {"z exactly at far", 11, far, 1},     {"z one past far", 11, far + 1, 0},
      {"z one before -far", 11, -far, 1},   {"z one past -far", 11, -far - 1, 0},
      {"x one past far", 3, far + 1, 0},    {"y one past -far", 7, -far - 1, 0},
      {"x at far", 3, far, 1},              {"origin", 11, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // m10 = 1 lets a local z of 1 move view z by one scaled unit.
    SetTop({{16384, 0, 0, 0, 0, 16384, 0, 0, 0, 0, 1, 0}});
    // Only element 11 is moved by the local z of 1, since m[2] and m[6] are 0. It is therefore
    // preset one short, so that every case ends with its element exactly at value.
    matrixStack.top->m[c.element] = c.value - (c.element == 11 ? 1 : 0);
    EXPECT_EQ(TranslateLocal(0, 0, 1), c.expected);
  }
}

// The angles are checked against the C library: yaw is atan2(dx, dz) and pitch is -atan2(dy,
// horizontal length), both at 32768 / pi units per radian. The inputs range up to about 2e9 per
// axis.
TEST_F(MatrixTest, GetVectorAnglesFollowsTheCLibrary) {
  struct Case {
    int32_t dx, dy, dz;
  };
  const Case cases[] = {{0, 0, 1000},     {1000, 0, 0},        {0, -1000, 1000}, {0, 1000, 1000},
                        {-300, 50, -700},  {3000000, -4000000, 3000000}, {123456789, 2000, -987654},
                        {700, -300, -200}, {-2000000000, 2000000000, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz);
    Angle angles[2];
    GetVectorAngles(c.dx, c.dy, c.dz, angles);
    const double scale = 32768 / std::numbers::pi;
    const double yaw = std::atan2(double(c.dx), double(c.dz)) * scale;
    const double pitch = -std::atan2(double(c.dy), std::hypot(double(c.dx), double(c.dz))) * scale;
    // Casting the difference to int16_t wraps it, so a yaw near ±32768 that lands on the other
    // side of the wrap still compares as close.
    EXPECT_LE(std::abs(static_cast<int16_t>(angles[0] - std::lround(yaw))), 7);
    // The shifts that keep the offset in 16 bits cost a little more precision.
    EXPECT_LE(std::abs(angles[1] - pitch), 12);
  }
}

TEST_F(MatrixTest, LookingAtATargetAboveGivesAPositivePitch) {
  Angle angles[2];
  GetVectorAngles(0, -1000, 1000, angles);
  EXPECT_EQ(angles[0], 0);
  EXPECT_EQ(angles[1], 8193);  // one more than 45 degrees: the -65535 octant offset
  GetVectorAngles(0, -1000, 2000, angles);
  EXPECT_GT(angles[1], 0);
  // The vector (1000, 1000, 0) points along +x and down at 45 degrees, giving a yaw of a quarter
  // turn and a pitch of -8192.
  GetVectorAngles(1000, 1000, 0, angles);
  EXPECT_EQ(angles[0], 16384);
  EXPECT_EQ(angles[1], -8192);
  // The zero vector must give zero angles rather than an undefined atan2 result.
  GetVectorAngles(0, 0, 0, angles);
  EXPECT_EQ(angles[0], 0);
  EXPECT_EQ(angles[1], 0);
}

}  // namespace
}  // namespace skel
