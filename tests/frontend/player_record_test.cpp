// The player record of a saved game: every field of PlayerInfo at its own
// place in the 236 raw bytes, little-endian, the ammunition records with
// their hits and misses and the route data included; and what a record read
// back restores.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frontend/savegame.h"
#include "items/anim.h"
#include "level/level_data.h"
#include "player/player.h"

namespace skel {
namespace {

// One expectation per field: where it sits in the record, its width in bytes (2 or 4), the value
// read back there, and how to set just that field on a cleared PlayerInfo.
struct FieldCase {
  std::string name;
  int offset;
  int width;
  // Read back as little-endian and sign-extended for width 2, so a negative int16_t value such as
  // -1104 matches.
  int32_t value;  // what the record holds at offset once the field is set
  std::function<void(PlayerInfo&)> set;
};

class PlayerRecordTest : public ::testing::Test {
 protected:
  // Saves the mesh and frame globals before pointing them at the fixture's own arrays, so saved
  // pointers become known byte offsets from these bases and TearDown can put the globals back.
  void SetUp() override {
    keptMeshBase_ = meshBase;
    keptMeshPointers_ = meshPointers;
    keptMeshPointerCount_ = meshPointerCount;
    keptFrameData_ = frameData;
    keptFrameDataCount_ = frameDataCount;
    keptBoxCount_ = boxCount;
    // Entry i points 4 int16_t (8 bytes) past the previous one, so every mesh pointer the record
    // holds is a small, exact byte offset.
    for (int i = 0; i < kMeshes; ++i) meshTable_[i] = meshStore_ + 4 * i;
    meshBase = meshStore_;
    meshPointers = meshTable_;
    meshPointerCount = kMeshes;
    frameData = frameStore_;
    // Matches the 64 entries of frameStore_.
    frameDataCount = 64;
    // The number of boxes that lets a route name boxes 0 to 7; the read-back test relies on 8 and
    // -2 being out of range.
    boxCount = 8;
    playerInfo = PlayerInfo{};
  }

  void TearDown() override {
    meshBase = keptMeshBase_;
    meshPointers = keptMeshPointers_;
    meshPointerCount = keptMeshPointerCount_;
    frameData = keptFrameData_;
    frameDataCount = keptFrameDataCount_;
    boxCount = keptBoxCount_;
    playerInfo = PlayerInfo{};
  }

  static constexpr int kMeshes = 20;
  int16_t meshStore_[4 * kMeshes] = {};
  int16_t* meshTable_[kMeshes] = {};
  int16_t frameStore_[64] = {};

 private:
  int16_t* keptMeshBase_ = nullptr;
  int16_t** keptMeshPointers_ = nullptr;
  int32_t keptMeshPointerCount_ = 0;
  int16_t* keptFrameData_ = nullptr;
  int32_t keptFrameDataCount_ = 0;
  int32_t keptBoxCount_ = 0;
};

// Builds the value from the highest byte down, so p[0] ends as the low byte: bytes 34 12 give
// 0x1234. With width 2 the cast to int16_t sign-extends, so FF FF gives -1 and not 65535.
int32_t ReadLittle(const uint8_t* p, int width) {
  uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
  return width == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
}

// One case per field of the record, in its order.
std::vector<FieldCase> Fields(int16_t* meshStore, int16_t* frameStore) {
  std::vector<FieldCase> f;
  auto s16 = [&f](const char* name, int offset, int16_t PlayerInfo::*field) {
    // 0x1234 plus the offset is different for every field, so a field written at another field's
    // place shows up: air at 18 holds 0x1246.
    f.push_back({name, offset, 2, 0x1234 + offset, [field, offset](PlayerInfo& p) {
                   p.*field = static_cast<int16_t>(0x1234 + offset);
                 }});
  };
  s16("itemNumber", 0, &PlayerInfo::itemNumber);
  s16("gunStatus", 2, &PlayerInfo::gunStatus);
  s16("gunType", 4, &PlayerInfo::gunType);
  s16("requestGunType", 6, &PlayerInfo::requestGunType);
  s16("pendingFallSpeed", 8, &PlayerInfo::pendingFallSpeed);
  s16("waterStatus", 10, &PlayerInfo::waterStatus);
  s16("reserved", 12, &PlayerInfo::reserved);
  s16("hitFrame", 14, &PlayerInfo::hitFrame);
  s16("hitDirection", 16, &PlayerInfo::hitDirection);
  s16("air", 18, &PlayerInfo::air);
  s16("diveTimer", 20, &PlayerInfo::diveTimer);
  s16("deathCount", 22, &PlayerInfo::deathCount);
  s16("currentStrength", 24, &PlayerInfo::currentStrength);
  s16("hitCount", 26, &PlayerInfo::hitCount);
  static const Vec3 somewhere{1, 2, 3};
  // Pointer fields the record does not keep: whatever they point to, the four bytes stay 0.
  f.push_back({"hitSource (not kept)", 28, 4, 0, [](PlayerInfo& p) { p.hitSource = &somewhere; }});
  f.push_back({"meshSwapFlags", 32, 4, 0x12345678, [](PlayerInfo& p) { p.meshSwapFlags = 0x12345678; }});
  for (int i = 0; i < kPlayerMeshCount; ++i) {
    // Each mesh is saved as its byte distance from meshBase: meshes[2] = meshStore + 12 int16_t =
    // 24 bytes, and 8 * (2 + 1) = 24.
    f.push_back({"meshes[" + std::to_string(i) + "]", 36 + 4 * i, 4, 8 * (i + 1),
                 [meshStore, i](PlayerInfo& p) { p.meshes[i] = meshStore + 4 * (i + 1); }});
  }
  static GameItem someone;
  f.push_back({"target (not kept)", 96, 4, 0, [](PlayerInfo& p) { p.target = &someone; }});
  const char* angleNames[10] = {"targetAngles[0]", "targetAngles[1]", "turnRate",    "moveAngle",   "headRot[0]",
                                "headRot[1]",      "headRot[2]",      "torsoRot[0]", "torsoRot[1]", "torsoRot[2]"};
  for (int i = 0; i < 10; ++i) {
    const int offset = 100 + 2 * i;
    // Negative values test the sign of the 16-bit angles: turnRate at 104 holds -1104.
    f.push_back({angleNames[i], offset, 2, -1000 - offset, [i, offset](PlayerInfo& p) {
                   Angle* a[10] = {&p.targetAngles[0], &p.targetAngles[1], &p.turnRate,    &p.moveAngle,
                                   &p.headRot[0],      &p.headRot[1],      &p.headRot[2],  &p.torsoRot[0],
                                   &p.torsoRot[1],     &p.torsoRot[2]};
                   *a[i] = static_cast<Angle>(-1000 - offset);
                 }});
  }
  for (int arm = 0; arm < 2; ++arm) {
    // Each arm takes 16 bytes: a 4-byte frameBase, then six int16_t fields, so the left arm runs
    // from 120 to 135 and the right arm from 136 to 151.
    const int base = 120 + 16 * arm;
    const std::string armName = arm == 0 ? "leftArm." : "rightArm.";
    PlayerArm PlayerInfo::*which = arm == 0 ? &PlayerInfo::leftArm : &PlayerInfo::rightArm;
    // frameBase is kept as a byte offset into frameData: frameStore + 10 is 20 bytes in and
    // frameStore + 11 is 22, which is 2 * (10 + arm).
    f.push_back({armName + "frameBase", base, 4, 2 * (10 + arm),
                 [which, frameStore, arm](PlayerInfo& p) { (p.*which).frameBase = frameStore + 10 + arm; }});
    const char* names[6] = {"frameNumber", "lock", "yRot", "xRot", "zRot", "flashTimer"};
    for (int i = 0; i < 6; ++i) {
      const int offset = base + 4 + 2 * i;
      // rightArm.lock sits at 136 + 4 + 2 = 142 and holds 442.
      f.push_back({armName + names[i], offset, 2, 300 + offset, [which, i, offset](PlayerInfo& p) {
                     PlayerArm& a = p.*which;
                     int16_t* v[6] = {&a.frameNumber, &a.lock, &a.yRot, &a.xRot, &a.zRot, &a.flashTimer};
                     *v[i] = static_cast<int16_t>(300 + offset);
                   }});
    }
  }
  const char* weaponNames[4] = {"pistols.", "magnums.", "uzis.", "shotgun."};
  AmmoInfo PlayerInfo::*weapon[4] = {&PlayerInfo::pistols, &PlayerInfo::magnums, &PlayerInfo::uzis,
                                     &PlayerInfo::shotgun};
  for (int w = 0; w < 4; ++w) {
    const char* names[3] = {"ammo", "hits", "misses"};
    int32_t AmmoInfo::*values[3] = {&AmmoInfo::ammo, &AmmoInfo::hits, &AmmoInfo::misses};
    for (int i = 0; i < 3; ++i) {
      // Each weapon holds three int32_t values (ammo, hits, misses) in 12 bytes from offset 152.
      // shotgun.misses is at 152 + 36 + 8 = 196 and holds 0x010203C4; its four distinct bytes
      // catch any swap in byte order.
      const int offset = 152 + 12 * w + 4 * i;
      const int32_t value = 0x01020300 + offset;
      f.push_back({std::string(weaponNames[w]) + names[i], offset, 4, value,
                   [which = weapon[w], field = values[i], value](PlayerInfo& p) { (p.*which).*field = value; }});
    }
  }
  static BoxNode node;
  f.push_back({"route.nodes (not kept)", 200, 4, 0, [](PlayerInfo& p) { p.route.nodes = &node; }});
  const char* routeNames[10] = {"queueHead", "queueTail", "searchNumber", "blockMask", "maxRise",
                                "maxFall",   "flySpeed",  "zoneBoxCount", "targetBox", "wantedBox"};
  for (int i = 0; i < 10; ++i) {
    // Ten int16_t route fields fill 204 to 223, right after the 4-byte nodes pointer at 200.
    const int offset = 204 + 2 * i;
    f.push_back({std::string("route.") + routeNames[i], offset, 2, 0x700 + offset, [i, offset](PlayerInfo& p) {
                   RouteData& r = p.route;
                   const int16_t v = static_cast<int16_t>(0x700 + offset);
                   switch (i) {
                     case 0: r.queueHead = v; break;
                     case 1: r.queueTail = v; break;
                     case 2: r.searchNumber = static_cast<uint16_t>(v); break;
                     case 3: r.blockMask = static_cast<uint16_t>(v); break;
                     case 4: r.maxRise = v; break;
                     case 5: r.maxFall = v; break;
                     case 6: r.flySpeed = v; break;
                     case 7: r.zoneBoxCount = v; break;
                     case 8: r.targetBox = v; break;
                     default: r.wantedBox = v; break;
                   }
                 }});
  }
  // -70000 lies outside the int16_t range, so this checks that all four bytes of the target
  // coordinates are written.
  f.push_back({"route.target.x", 224, 4, -70000, [](PlayerInfo& p) { p.route.target.x = -70000; }});
  f.push_back({"route.target.y", 228, 4, -1280, [](PlayerInfo& p) { p.route.target.y = -1280; }});
  // z ends at 236, which must equal kPlayerRecordSize for the last check of the test below.
  f.push_back({"route.target.z", 232, 4, 90000, [](PlayerInfo& p) { p.route.target.z = 90000; }});
  return f;
}

TEST_F(PlayerRecordTest, EveryFieldIsSavedAtItsOwnOffset) {
  // The record of a cleared PlayerInfo. Every other field's bytes are compared against it, and it
  // also supplies the zeros expected for the pointers that are not kept.
  uint8_t plain[kPlayerRecordSize];
  PackPlayerRecord(plain);
  const std::vector<FieldCase> fields = Fields(meshStore_, frameStore_);
  int end = 0;
  for (const FieldCase& c : fields) {
    SCOPED_TRACE(c.name);
    // Fields must come in increasing order and may not overlap. A gap is allowed here; only the
    // end of the last field is checked against the record size.
    EXPECT_GE(c.offset, end) << "fields overlap or run out of order";
    end = c.offset + c.width;
    // Clear the player first so only this one field differs from the plain record.
    playerInfo = PlayerInfo{};
    c.set(playerInfo);
    uint8_t record[kPlayerRecordSize];
    PackPlayerRecord(record);
    EXPECT_EQ(ReadLittle(record + c.offset, c.width), c.value);
    for (int i = 0; i < kPlayerRecordSize; ++i) {
      const bool inField = i >= c.offset && i < c.offset + c.width;
      if (!inField) {
        EXPECT_EQ(record[i], plain[i]) << "byte " << i;
      }
    }
  }
  EXPECT_EQ(end, kPlayerRecordSize) << "the fields fill the record";
}

TEST_F(PlayerRecordTest, ReadBackRestoresAmmunitionAndTheCurrentSheFollows) {
  // Eight nodes match the boxCount of 8 set in SetUp.
  BoxNode nodes[8];
  playerInfo.itemNumber = 0;
  playerInfo.route.nodes = nodes;
  playerInfo.magnums = {120, 33, 7};
  playerInfo.shotgun = {36, 60, 14};
  playerInfo.route.wantedBox = 5;
  playerInfo.route.targetBox = 5;
  playerInfo.route.queueHead = 3;
  playerInfo.route.target = {4000, -512, 9000};
  uint8_t record[kPlayerRecordSize];
  PackPlayerRecord(record);

  PlayerInfo restored;
  // restored is filled only by the unpack; the ASSERT stops the test if the record is refused.
  ASSERT_TRUE(UnpackPlayerRecord(record, &restored));
  EXPECT_EQ(restored.magnums.ammo, 120);
  EXPECT_EQ(restored.magnums.hits, 33);
  EXPECT_EQ(restored.magnums.misses, 7);
  EXPECT_EQ(restored.shotgun.hits, 60);
  EXPECT_EQ(restored.shotgun.misses, 14);
  EXPECT_EQ(restored.route.wantedBox, 5);
  EXPECT_EQ(restored.route.target, (Vec3{4000, -512, 9000}));
  EXPECT_EQ(restored.route.nodes, nodes) << "the level's own node array";
  // The saved targetBox 5 and queueHead 3 come back as kNone, while wantedBox and the target point
  // are kept.
  EXPECT_EQ(restored.route.targetBox, kNone) << "the search starts again on the new nodes";
  EXPECT_EQ(restored.route.queueHead, kNone);

  // 8 is one past the last box when boxCount is 8, and -2 is below 0; each must make the unpack
  // fail.
  for (int16_t box : {int16_t{8}, int16_t{-2}}) {
    SCOPED_TRACE(box);
    playerInfo.route.wantedBox = box;
    PackPlayerRecord(record);
    EXPECT_FALSE(UnpackPlayerRecord(record, &restored)) << "a current in a box the level does not have";
  }
}

}  // namespace
}  // namespace skel
