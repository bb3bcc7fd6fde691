// The player record of a saved game: PlayerInfo in a fixed 236-byte layout,
// its mesh and arm frame pointers held as byte offsets into the level's mesh
// and frame data (-1 for none), so the record means the same in every run.
// The other pointers (what hit her, her target, the route's nodes) are
// written as 0 and never read back.
#include <cstring>

#include "core/bytes.h"
#include "frontend/savegame.h"
#include "items/anim.h"
#include "level/level_data.h"
#include "player/player.h"

namespace skel {

namespace {

// Maps PlayerInfo to the fixed record and back. Shorts, Ammo and RouteShort are pointer tables
// that both directions index in the same order, so pack and unpack share one field order. Meshes
// and arm frames go through MeshOffset/MeshAt and the arm frame offset/FrameAt. UnpackPlayerRecord
// fills a local copy and returns false at the first field that is out of range or does not land on
// level data. It writes *out only after every check passes, so a bad record leaves the caller's
// copy untouched.
constexpr int kShortFields = 14;
constexpr int kMeshesOffset = 36;
constexpr int kAnglesOffset = 100;
constexpr int kLeftArmOffset = 120;
constexpr int kArmSize = 16;
// Each arm is a 4-byte frame offset plus six shorts, so the two arms fill 120..151. The four
// 12-byte ammo records that follow fill 152..199.
constexpr int kAmmoOffset = 152;
constexpr int kAmmoSize = 12;
constexpr int kRouteOffset = 200;
constexpr int kRouteShorts = 10;
// 200 plus 4 bytes for the node pointer plus ten shorts gives 224. The target's three longs at 224
// end the record at 236.
constexpr int kRouteTargetOffset = kRouteOffset + 4 + 2 * kRouteShorts;
constexpr int kMaxWaterStatus = kWaterStatusSurface;

// The record's words are signed.
int16_t GetShort(const uint8_t* p) { return static_cast<int16_t>(Get16(p)); }
// An offset stored as all one bits reads back as -1, which MeshAt and FrameAt take as no pointer.
int32_t GetLong(const uint8_t* p) { return static_cast<int32_t>(Get32(p)); }

// Index i is the short stored at byte 2*i. Callers keep i below kShortFields.
int16_t* Shorts(PlayerInfo& info, int index) {
  int16_t* fields[kShortFields] = {
      &info.itemNumber, &info.gunStatus,  &info.gunType,         &info.requestGunType, &info.pendingFallSpeed,
      &info.waterStatus, &info.reserved,  &info.hitFrame,        &info.hitDirection,   &info.air,
      &info.diveTimer,  &info.deathCount, &info.currentStrength, &info.hitCount};
  return fields[index];
}

// The pointer difference counts int16_t units, so it is doubled to give bytes. A mesh 50 shorts
// past meshBase is stored as 100.
int32_t MeshOffset(const int16_t* mesh) {
  return mesh == nullptr || meshBase == nullptr ? -1 : static_cast<int32_t>((mesh - meshBase) * 2);
}

// The mesh at a byte offset, only when it is where a mesh of the level starts.
bool MeshAt(int32_t offset, const int16_t** mesh) {
  if (offset == -1) {
    *mesh = nullptr;
    return true;
  }
  // A non-negative, even offset is still rejected unless it equals the start of one of the level's
  // meshPointers, found by a linear scan. For example, 100 is accepted only if some entry is
  // meshBase + 50.
  if (meshBase == nullptr || offset < 0 || (offset & 1) != 0) return false;
  for (int32_t i = 0; i < meshPointerCount; ++i) {
    if (meshPointers[i] == meshBase + offset / 2) {
      *mesh = meshPointers[i];
      return true;
    }
  }
  return false;
}

bool FrameAt(int32_t offset, int16_t** frame) {
  if (offset == -1) {
    *frame = nullptr;
    return true;
  }
  // Any even offset inside the frame data is accepted; it need not be the start of a frame.
  if (frameData == nullptr || offset < 0 || (offset & 1) != 0 || offset / 2 >= frameDataCount) return false;
  *frame = frameData + offset / 2;
  return true;
}

void PackArm(uint8_t* p, const PlayerArm& arm) {
  Put32(p, arm.frameBase == nullptr || frameData == nullptr ? -1 : static_cast<int32_t>((arm.frameBase - frameData) * 2));
  const int16_t values[6] = {arm.frameNumber, arm.lock, arm.yRot, arm.xRot, arm.zRot, arm.flashTimer};
  for (int i = 0; i < 6; ++i) Put16(p + 4 + 2 * i, values[i]);
}

bool UnpackArm(const uint8_t* p, PlayerArm& arm) {
  // On a bad frame offset this returns before reading the six shorts.
  if (!FrameAt(GetLong(p), &arm.frameBase)) return false;
  int16_t* values[6] = {&arm.frameNumber, &arm.lock, &arm.yRot, &arm.xRot, &arm.zRot, &arm.flashTimer};
  for (int i = 0; i < 6; ++i) *values[i] = GetShort(p + 4 + 2 * i);
  return true;
}

// Weapon 0..3 are pistols, magnums, uzis and shotgun, in record order.
AmmoInfo* Ammo(PlayerInfo& info, int weapon) {
  AmmoInfo* records[4] = {&info.pistols, &info.magnums, &info.uzis, &info.shotgun};
  return records[weapon];
}

// The route's 16-bit fields in record order, after its node pointer.
int16_t* RouteShort(RouteData& route, int index) {
  int16_t* fields[kRouteShorts] = {&route.queueHead,  &route.queueTail,
                                   reinterpret_cast<int16_t*>(&route.searchNumber),
                                   reinterpret_cast<int16_t*>(&route.blockMask),
                                   &route.maxRise,    &route.maxFall,   &route.flySpeed,
                                   &route.zoneBoxCount, &route.targetBox, &route.wantedBox};
  return fields[index];
}

}  // namespace

void PackPlayerRecord(uint8_t* record) {
  // Zeroing first keeps the gap at 28..31 and the route's node-pointer slot at 200..203 zero.
  std::memset(record, 0, kPlayerRecordSize);
  PlayerInfo& info = playerInfo;
  for (int i = 0; i < kShortFields; ++i) Put16(record + 2 * i, *Shorts(info, i));
  Put32(record + 32, static_cast<int32_t>(info.meshSwapFlags));
  for (int i = 0; i < kPlayerMeshCount; ++i) Put32(record + kMeshesOffset + 4 * i, MeshOffset(info.meshes[i]));
  const Angle angles[10] = {info.targetAngles[0], info.targetAngles[1], info.turnRate,   info.moveAngle,
                            info.headRot[0],      info.headRot[1],      info.headRot[2],  info.torsoRot[0],
                            info.torsoRot[1],     info.torsoRot[2]};
  for (int i = 0; i < 10; ++i) Put16(record + kAnglesOffset + 2 * i, angles[i]);
  PackArm(record + kLeftArmOffset, info.leftArm);
  PackArm(record + kLeftArmOffset + kArmSize, info.rightArm);
  for (int i = 0; i < 4; ++i) {
    const AmmoInfo& a = *Ammo(info, i);
    uint8_t* p = record + kAmmoOffset + kAmmoSize * i;
    Put32(p, a.ammo);
    Put32(p + 4, a.hits);
    Put32(p + 8, a.misses);
  }
  for (int i = 0; i < kRouteShorts; ++i) Put16(record + kRouteOffset + 4 + 2 * i, *RouteShort(info.route, i));
  Put32(record + kRouteTargetOffset, info.route.target.x);
  Put32(record + kRouteTargetOffset + 4, info.route.target.y);
  Put32(record + kRouteTargetOffset + 8, info.route.target.z);
}

bool UnpackPlayerRecord(const uint8_t* record, PlayerInfo* out) {
  PlayerInfo info;
  for (int i = 0; i < kShortFields; ++i) *Shorts(info, i) = GetShort(record + 2 * i);
  // A record made for a different player item number is refused before anything else is read.
  if (info.itemNumber != playerInfo.itemNumber) return false;
  if (info.gunStatus < kGunStatusFree || info.gunStatus > kGunStatusReady) return false;
  if (info.gunType < kGunTypeNone || info.gunType > kGunTypeShotgun) return false;
  if (info.requestGunType < kGunTypeNone || info.requestGunType > kGunTypeShotgun) return false;
  if (info.waterStatus < kWaterStatusLand || info.waterStatus > kMaxWaterStatus) return false;
  info.meshSwapFlags = Get32(record + 32);
  for (int i = 0; i < kPlayerMeshCount; ++i) {
    if (!MeshAt(GetLong(record + kMeshesOffset + 4 * i), &info.meshes[i])) return false;
  }
  Angle* angles[10] = {&info.targetAngles[0], &info.targetAngles[1], &info.turnRate,   &info.moveAngle,
                       &info.headRot[0],      &info.headRot[1],      &info.headRot[2], &info.torsoRot[0],
                       &info.torsoRot[1],     &info.torsoRot[2]};
  for (int i = 0; i < 10; ++i) *angles[i] = GetShort(record + kAnglesOffset + 2 * i);
  if (!UnpackArm(record + kLeftArmOffset, info.leftArm)) return false;
  if (!UnpackArm(record + kLeftArmOffset + kArmSize, info.rightArm)) return false;
  for (int i = 0; i < 4; ++i) {
    AmmoInfo& a = *Ammo(info, i);
    const uint8_t* p = record + kAmmoOffset + kAmmoSize * i;
    a.ammo = GetLong(p);
    a.hits = GetLong(p + 4);
    a.misses = GetLong(p + 8);
  }
  for (int i = 0; i < kRouteShorts; ++i) *RouteShort(info.route, i) = GetShort(record + kRouteOffset + 4 + 2 * i);
  info.route.target = {GetLong(record + kRouteTargetOffset), GetLong(record + kRouteTargetOffset + 4),
                       GetLong(record + kRouteTargetOffset + 8)};
  // wantedBox must be kNone or a box index of the current level.
  if (info.route.wantedBox != kNone && (info.route.wantedBox < 0 || info.route.wantedBox >= boxCount)) return false;
  // The level start made her node array anew: the search starts again from
  // the current she was in.
  info.route.nodes = playerInfo.route.nodes;
  // The queue head, queue tail and target box read from the record are thrown away here.
  info.route.queueHead = info.route.queueTail = info.route.targetBox = kNone;
  info.hitSource = nullptr;
  info.target = nullptr;
  *out = info;
  return true;
}

}  // namespace skel
