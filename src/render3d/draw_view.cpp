// The draw phase as a whole: polygon list reset, the visible rooms from the
// camera's room (skel: the player, then every listed room; skelfx: the rooms,
// then the player), the sort and the fills, then ShowFrame and the texture
// animation. Cut scenes draw a fixed list of rooms, each through the whole
// window.
#include <cstring>

#include "items/objects.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "shell/program.h"
#include "shell/show_frame.h"

namespace skel {

void (*drawOverlays)() = nullptr;

void ClearViewWindow() {
  const ViewWindow& w = viewWindow;
  if (!w.frameOrigin) return;
  for (int y = 0; y < w.height; ++y) std::memset(w.frameOrigin + y * w.pitch, 0, w.width);
}

void FindVisibleRooms(int16_t room) {
  // The empty rectangles rooms hold between frames are sized to the window:
  // after a change of resolution they are sized again before the walk.
  static int32_t boundsXMax = -1, boundsYMax = -1;
  ViewWindow& w = viewWindow;
  if (w.xMax != boundsXMax || w.yMax != boundsYMax) {
    ResetRoomBounds();
    boundsXMax = w.xMax;
    boundsYMax = w.yMax;
  }
  RoomData& r = rooms[room];
  r.left = 0;
  r.top = 0;
  r.right = static_cast<int16_t>(w.xMax);
  r.bottom = static_cast<int16_t>(w.yMax);
  w.clipLeft = 0;
  w.clipTop = 0;
  w.clipRight = w.xMax;
  w.clipBottom = w.yMax;
  r.boundActive = 1;
  cameraUnderwater = (r.flags & kRoomWater) ? 1 : 0;
  DrawList[0] = room;
  drawListCount = 1;
  WalkPortals(room);
}

namespace {

void DrawPlayerPass() {
  GameItem* player = playerDraw.item;
  if (!player || !(objects[Player].flags & kObjectLoaded) || player->room < 0 || player->room >= roomCount) return;
  if (rooms[player->room].flags & kRoomWater) {
    EnterUnderwaterView(cameraUnderwater);
  } else {
    LeaveUnderwaterView(cameraUnderwater);
  }
  DrawPlayer(player);
}

}  // namespace

void DrawVisibleRooms(int16_t room) {
  ClearViewWindow();
  if (room < 0 || room >= roomCount) return;
  FindVisibleRooms(room);
  // The board draws in the order it is given, its shadows without writing
  // depth: skelfx prints the rooms first so a floor cannot cover her shadow.
  const bool playerLast = program == Program::kSkelfx;
  if (!playerLast) DrawPlayerPass();
  for (int i = 0; i < drawListCount; ++i) EmitRoom(DrawList[i]);
  if (playerLast) DrawPlayerPass();
}

void DrawScene(int16_t cameraRoom) {
  ResetSortList();
  if (boardFrame) boardFrame->start();
  DrawVisibleRooms(cameraRoom);
  if (drawOverlays) drawOverlays();
  SortPolygonList();
  DrawSortList();
}

int32_t DrawGameView(int16_t cameraRoom) {
  DrawScene(cameraRoom);
  const int32_t ticks = boardFrame ? boardFrame->end() : ShowFrame();
  CycleTextures(ticks);
  return ticks;
}

void DrawCutsceneScene() {
  ResetSortList();
  if (boardFrame) boardFrame->start();
  ClearViewWindow();
  cameraUnderwater = 0;
  const ViewWindow& w = viewWindow;
  for (int i = 0; i < drawListCount; ++i) {
    RoomData& r = rooms[DrawList[i]];
    r.left = 0;
    r.top = 0;
    r.right = static_cast<int16_t>(w.xMax);
    r.bottom = static_cast<int16_t>(w.yMax);
    EmitRoom(DrawList[i]);
  }
  SortPolygonList();
  DrawSortList();
}

int32_t DrawCutsceneView() {
  DrawCutsceneScene();
  const int32_t ticks = boardFrame ? boardFrame->end() : ShowFrame();
  CycleTextures(ticks);
  return ticks;
}

void PrepareCutsceneRooms() {
  for (int r = 0; r < roomCount; ++r) {
    const int16_t alternate = rooms[r].flipRoom;
    if (alternate >= 0 && alternate < roomCount) rooms[alternate].boundActive = 1;
  }
  drawListCount = 0;
  for (int r = 0; r < roomCount; ++r) {
    if (rooms[r].boundActive) continue;
    // The list holds 100 rooms; a cut scene with more draws the first 100.
    if (drawListCount >= kDrawListSize) break;
    DrawList[drawListCount++] = static_cast<int16_t>(r);
  }
}

}  // namespace skel
