// One step of the camera toward its ideal point: the move, the pull back out
// of the floor along the line of sight, the floor and ceiling margins, the
// shake, and the view matrix from where it ends.
#include "camera/camera.h"
#include "math/math.h"
#include "math/matrix.h"
#include "shell/random.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int32_t kCameraClearance = 256;

// Floor (less the clearance) under the camera and the cell it is in.
int32_t FloorUnderCamera(const FloorCell** cell) {
  int16_t room = camera.pos.room;
  *cell = FindFloorCell(camera.pos.x, camera.pos.y, camera.pos.z, &room);
  return GetHeight(*cell, camera.pos.x, camera.pos.y, camera.pos.z) - kCameraClearance;
}

void Shake() {
  if (camera.bounce > 0) {
    camera.pos.y += camera.bounce;
    camera.target.y += camera.bounce;
    camera.bounce = 0;
  } else if (camera.bounce < 0) {
    for (int32_t RoomPoint::*axis : {&RoomPoint::x, &RoomPoint::y, &RoomPoint::z}) {
      const int32_t r = camera.bounce * (ControlRandom() - 16384) / 32767;
      camera.pos.*axis += r;
      camera.target.*axis += r;
    }
    camera.bounce += 5;
  }
}

}  // namespace

void StepCamera(const RoomPoint& ideal, int32_t divisor) {
  if (divisor == 0) divisor = 1;
  camera.pos.x += (ideal.x - camera.pos.x) / divisor;
  camera.pos.y += (ideal.y - camera.pos.y) / divisor;
  camera.pos.z += (ideal.z - camera.pos.z) / divisor;
  camera.pos.room = ideal.room;
  ignoreSteepSlopes = false;

  const FloorCell* cell;
  int32_t floor = FloorUnderCamera(&cell);
  if (floor <= camera.pos.y && floor <= ideal.y) {
    // It would end up in the floor: back along the line of sight.
    LineOfSight(&camera.target, &camera.pos);
    floor = FloorUnderCamera(&cell);
  }
  int32_t ceiling = GetCeiling(cell, camera.pos.x, camera.pos.y, camera.pos.z) + kCameraClearance;
  if (floor < ceiling) floor = ceiling = (floor + ceiling) / 2;

  Shake();

  if (floor < camera.pos.y) {
    camera.shift = floor - camera.pos.y;
  } else if (ceiling > camera.pos.y) {
    camera.shift = ceiling - camera.pos.y;
  } else {
    camera.shift = 0;
  }
  const int32_t viewY = camera.pos.y + camera.shift;
  FindFloorCell(camera.pos.x, viewY, camera.pos.z, &camera.pos.room);
  AimView(camera.pos.x, viewY, camera.pos.z, camera.target.x, camera.target.y, camera.target.z, 0);
  camera.actualAngle = static_cast<Angle>(ArcTan(camera.target.z - camera.pos.z, camera.target.x - camera.pos.x));
}

}  // namespace skel
