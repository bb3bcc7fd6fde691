// Room plans built in code for the levelkit tests, and readers of what the
// builders wrote (room faces in world coordinates).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::test {

// Three rooms: A (5 x 5, floor 0, ceiling -8, one sloped sector with an
// end-level pad), B east of
// A through a one-sector door, one click higher with a lower ceiling, and C
// above A, open to it over sector (2, 2).
std::vector<levelkit::RoomPlan> TwoRoomsOneDoorAndARoomAbove();

// Builds rooms and navigation; fails the calling test on an error.
levelkit::LevelDesc BuildPlans(const std::vector<levelkit::RoomPlan>& plans);

struct WorldFace {
  int room = 0;
  std::vector<std::array<int32_t, 3>> points;  // world x, y, z
};
std::vector<WorldFace> RoomFaces(const levelkit::LevelDesc& level, int room);

// An object mesh as stored: sphere, vertices, normals and the four face lists.
struct MeshFace {
  std::vector<int> v;  // vertex numbers, 3 or 4
  uint16_t look = 0;   // object texture, or colour when not textured
  bool textured = false;
};
struct MeshRead {
  int centre[3] = {0, 0, 0};
  int radius = 0;
  std::vector<std::array<int, 3>> vertices, normals;
  std::vector<MeshFace> faces;
  int counts[4] = {0, 0, 0, 0};  // textured quads, textured triangles, coloured quads, coloured triangles
};
MeshRead ReadMesh(const levelkit::LevelDesc& level, int mesh);

// Animations that hold by playing into their own last frame alone yet offer a
// change: the game steps the frame before it looks for a change, so on such a
// hold it looks only past the end and the change is never taken.
std::vector<int> OneFrameHoldsWithChanges(const levelkit::LevelDesc& level);

}  // namespace skel::test
