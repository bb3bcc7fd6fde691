// The collision routines in water: the swimming body is a short cylinder
// around her middle that pitches away from floors and ceilings; on the
// surface she stops at walls, dives under an overhang, or climbs out onto
// a ledge at the water line.
#include <cstdlib>

#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states_internal.h"
#include "shell/input.h"
#include "world/floor.h"

namespace skel {

namespace {

// Resolves the player's collisions while she swims underwater or at the surface. Each routine
// first sets playerInfo.moveAngle and the probe's facing. It then runs ProbeCollision at a
// vertical offset and pushes her out with ApplyShift. Finally it reacts to the collision type:
// underwater by changing her pitch or yaw, at the surface by restoring her old position or turning
// her. After that, the surface path dives if the water surface lies more than 99 units above her
// y. Otherwise it tries ClimbOut, which needs Action held while she moves straight ahead into a
// front wall.
constexpr int32_t kSurfaceProbeDrop = 700;
constexpr int32_t kAboveFeet = -381;

int32_t SurfaceAbove(const GameItem* item) {
  return WaterSurfaceHeight(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room);
}

bool ClimbOut(GameItem* item, CollisionProbe* probe) {
  const CollisionProbe& p = *probe;
  if (playerInfo.moveAngle != item->pose.yRot || p.collisionType != kCollideFront || !(inputBits & InputAction)) {
    return false;
  }
  // The two side floors must differ by less than 60, so the ledge is level. The front ceiling must
  // be at or above the probe point and the middle ceiling at least 384 above it, so there is
  // headroom.
  if (std::abs(p.leftFloor - p.rightFloor) >= 60 || p.frontCeiling > 0 || p.midCeiling > -384) return false;
  // frontFloor is measured from the probe point, which is 700 below her, so adding 700 makes the
  // ledge height relative to her own y. For example, frontFloor -750 gives a ledge of -50, which
  // is inside the accepted range of -511 to 100.
  const int32_t ledge = p.frontFloor + kSurfaceProbeDrop;
  if (ledge <= -512 || ledge > 100) return false;
  Angle snapped = 0;
  if (!SnapToGrabWindow(item->pose.yRot, &snapped)) return false;

  // This lifts her 5 units above the ledge. With frontFloor -750, y changes by -55, while the
  // ledge itself is at -50.
  item->pose.pos.y += p.frontFloor + 695;
  // The room is updated after the move, because the new height may lie in the room above the
  // water.
  UpdatePlayerRoom(item, kAboveFeet);
  // 100 units onto the ledge's square.
  Vec3& pos = item->pose.pos;
  // The masks keep the start of her current 1024-unit square. For example, with z = 5000 and
  // facing 0: 5000 & ~1023 = 4096, and 4096 + 1124 = 5220, which is 100 past the edge at 5120.
  // Facing 0x8000 gives 3996 instead. The default case covers every other snapped value.
  switch (static_cast<uint16_t>(snapped)) {
    case 0: pos.z = (pos.z & ~1023) + 1124; break;
    case 0x4000: pos.x = (pos.x & ~1023) + 1124; break;
    case 0x8000: pos.z = (pos.z & ~1023) - 100; break;
    default: pos.x = (pos.x & ~1023) - 100; break;
  }
  SetPlayerAnim(item, 111, 1849, ClimbOutOfWater);
  item->targetState = Stand;
  item->pose.zRot = item->pose.xRot = 0;
  item->speed = 0;
  item->verticalSpeed = 0;
  item->pose.yRot = snapped;
  playerInfo.gunStatus = kGunStatusBusy;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  // Marks her as on land, so later steps stop treating her as swimming.
  playerInfo.waterStatus = kWaterStatusLand;
  return true;
}

void SurfaceCollision(GameItem* item, CollisionProbe* probe, int32_t turn) {
  // The turn is 0, 32768 or ±16384, as passed by the four public wrappers below.
  playerInfo.moveAngle = static_cast<Angle>(item->pose.yRot + turn);
  probe->facing = playerInfo.moveAngle;
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y + kSurfaceProbeDrop, item->pose.pos.z, item->room,
                 kSurfaceProbeDrop);
  ApplyShift(item, probe);
  const uint16_t type = probe->collisionType;
  // A front, top or clamp hit, or a floor above the probe's middle, undoes the move by restoring
  // oldPos. A pure left or right hit instead turns her 910 away from that side.
  if ((type & (kCollideFront | kCollideTop | kCollideTopFront | kCollideClamp)) || probe->midFloor < 0) {
    item->verticalSpeed = 0;
    item->pose.pos = probe->oldPos;
  } else if (type == kCollideLeft) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + 910);
  } else if (type == kCollideRight) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot - 910);
  }
  const int32_t surface = SurfaceAbove(item);
  // kNoHeight means no water surface was found. In that case she stays at the surface and the dive
  // is skipped.
  if (surface != kNoHeight && surface < item->pose.pos.y - 99) {
    DiveFromSurface(item);
    return;
  }
  // The climb-out result is not used; she simply stays swimming when it fails.
  ClimbOut(item, probe);
}

}  // namespace

void CollideUnderwater(GameItem* item, CollisionProbe* probe) {
  const Angle x = item->pose.xRot;
  // A pitch past a quarter turn means she swims upside down, so the probe faces backwards along
  // her yaw.
  const bool upsideDown = x < -16384 || x > 16384;
  playerInfo.moveAngle = static_cast<Angle>(item->pose.yRot + (upsideDown ? 32768 : 0));
  probe->facing = playerInfo.moveAngle;
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y + 200, item->pose.pos.z, item->room, 400);
  ApplyShift(item, probe);
  Pose& pose = item->pose;
  switch (probe->collisionType) {
    case kCollideFront:
      // On a front wall, a pitch steeper than 6370 either way is pushed 364 further from level. A
      // nearly level swimmer instead loses her vertical speed.
      if (pose.xRot > 6370) {
        pose.xRot = static_cast<Angle>(pose.xRot + 364);
      } else if (pose.xRot < -6370) {
        pose.xRot = static_cast<Angle>(pose.xRot - 364);
      } else {
        item->verticalSpeed = 0;
      }
      break;
    case kCollideTop:
      // A ceiling hit pitches her down by 364 each tick, but only until the pitch passes -8190.
      if (pose.xRot >= -8190) pose.xRot = static_cast<Angle>(pose.xRot - 364);
      break;
    case kCollideTopFront: item->verticalSpeed = 0; break;
    case kCollideLeft: pose.yRot = static_cast<Angle>(pose.yRot + 910); break;
    case kCollideRight: pose.yRot = static_cast<Angle>(pose.yRot - 910); break;
    // A clamp returns at once, skipping the floor correction below.
    case kCollideClamp: item->verticalSpeed = 0; return;
    default: break;
  }
  // A negative midFloor means the floor rises into her body. She is lifted by that amount and
  // pitched 364 upward.
  if (probe->midFloor < 0) {
    pose.pos.y += probe->midFloor;
    pose.xRot = static_cast<Angle>(pose.xRot + 364);
  }
}

// Sets hit points and air to -1 on every call. While the surface lies more than 100 above her, the
// body rises 5 units per call, and the underwater collision then still applies.
void CollideWaterDeath(GameItem* item, CollisionProbe* probe) {
  item->hitPoints = -1;
  playerInfo.air = -1;
  playerInfo.gunStatus = kGunStatusBusy;
  const int32_t surface = SurfaceAbove(item);
  if (surface != kNoHeight && surface < item->pose.pos.y - 100) item->pose.pos.y -= 5;
  CollideUnderwater(item, probe);
}

void CollideSurface(GameItem* item, CollisionProbe* probe) { SurfaceCollision(item, probe, 0); }
void CollideSurfaceBack(GameItem* item, CollisionProbe* probe) { SurfaceCollision(item, probe, 32768); }
void CollideSurfaceLeft(GameItem* item, CollisionProbe* probe) { SurfaceCollision(item, probe, -16384); }
void CollideSurfaceRight(GameItem* item, CollisionProbe* probe) { SurfaceCollision(item, probe, 16384); }

}  // namespace skel
