// Builds room records from room plans: links doors and openings between rooms,
// writes each sector's floor cell and floor data (slopes, then the portal),
// and meshes floors, ceilings and walls with generated object textures,
// lit per vertex from the room's ambient and lights.
#pragma once

#include <string>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::levelkit {

// Where each sector of each room leads, after the doors and openings of the
// plans are matched up.
struct RoomLinks {
  // Per room, per sector (i * zSize + j): room behind a door sector, -1 none.
  std::vector<std::vector<int>> portal;
  std::vector<std::vector<int>> below;  // room below the sector, -1 none
  std::vector<std::vector<int>> above;  // room above, -1 none
};

// Where a plan was refused, for tools that point at the room's source:
// room -1 when no room is at fault, sector -1, -1 when the whole room is.
struct PlanFault {
  int room = -1;
  int i = -1, j = -1;
};

// Matches doors and openings; false with a reason when a door leads nowhere
// or an opening has no room beneath at the right height.
bool LinkRooms(const std::vector<RoomPlan>& plans, RoomLinks& links, std::string& error,
               PlanFault* fault = nullptr);

// Appends the rooms and their floor data to the level (floorData gets its
// leading unused word when empty). Cell box numbers are left for
// BuildNavigation. Returns false with a reason on a bad plan.
bool BuildRooms(const std::vector<RoomPlan>& plans, const MaterialTiles& tiles, LevelDesc& level,
                std::string& error, PlanFault* fault = nullptr);

// Corner heights of a sector (world y), corner (cx, cz) with cx, cz in {0, 1}
// for the low and high x and z edges, from the floor-data slope rules.
int32_t FloorCornerY(const SectorPlan& s, int cx, int cz);
int32_t CeilingCornerY(const SectorPlan& s, int cx, int cz);

}  // namespace skel::levelkit
