// The scene side of the draw phase: the portal walk that finds the rooms seen
// from the camera's room (each with the screen rectangle it is seen through),
// the draw list, room geometry with distance darkening and the underwater
// wobble and shimmer, static meshes, the items and effects of each room,
// animated textures and the frame's start and end.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "math/view.h"
#include "world/rooms.h"

namespace skel {

struct EffectItem;

// Rooms drawn this frame, the camera's room first. Bounded: once full, further
// rooms are not listed (they are neither walked into nor drawn).
constexpr int kDrawListSize = 100;
extern int16_t DrawList[kDrawListSize];
extern int32_t drawListCount;

// 1 when the camera's room is full of water (0 in cut scenes).
extern int32_t cameraUnderwater;

// ---- Frames -------------------------------------------------------------------

// The in-game draw phase from the camera's room: polygon list, scene, sort and
// fill, ShowFrame, CycleTextures. Returns the elapsed timer ticks.
int32_t DrawGameView(int16_t cameraRoom);
// The cut-scene draw phase over the rooms already in DrawList.
int32_t DrawCutsceneView();
// The frame without presenting it: reset, scene, overlays, sort, fill into the
// view window. DrawGameView is this plus ShowFrame and CycleTextures.
void DrawScene(int16_t cameraRoom);
// The front end's overlay pass (status bars, texts), queued after the scene;
// empty: none.
extern void (*drawOverlays)();
void DrawCutsceneScene();
// DrawList = every room that is not some room's alternate, in room order.
void PrepareCutsceneRooms();

// ---- Portals and rooms ---------------------------------------------------------

// Everything seen from `room`: skel draws the player and then the listed
// rooms, skelfx the rooms and then the player (the board does not sort).
void DrawVisibleRooms(int16_t room);
// The first half of DrawVisibleRooms: the camera's room gets the whole window,
// then the portal walk fills DrawList and every listed room's rectangle.
void FindVisibleRooms(int16_t room);
void WalkPortals(int16_t room);
// 1 when the adjoining room is seen through the portal of the parent room.
int ClipPortal(const Portal& portal, int16_t adjoining, int16_t parent);
void EmitRoom(int16_t room);
// `mesh` points at the room's geometry words; `words` is how many there are.
void DrawRoomMesh(const int16_t* mesh, int32_t words);
// Zeroes the view window's pixels (the frame clear).
void ClearViewWindow();

// 0 not visible, 1 wholly inside the window (all corners within the depth
// range), -1 visible but may need clipping. box: min x, max x, min y, max y,
// min z, max z in the top matrix's coordinates.
int GetBoundsVisibility(const int16_t* box);

// Every room's rectangle back to empty and out of the list (the loader's
// state, and what a frame leaves behind).
void ResetRoomBounds();

// One effect: a sprite sequence frame or a mesh (object type's first mesh, or
// mesh number = frame for types without meshes of their own).
void RenderEffect(const EffectItem& fx);

// ---- Underwater view and animated textures -----------------------------------------

constexpr int kWaterTableSize = 32;
extern int32_t wibbleOffset[kWaterTableSize];
extern int32_t shimmerShade[kWaterTableSize];
extern int32_t shimmerPhase[kWaterTableSize];
extern int32_t wibblePhase;  // 0..31
extern int32_t waterShadeFlag;
extern int32_t wibbleFlag;
extern int32_t paletteUnderwater;  // the palette last asked for: 1 water, 0 normal

void InitWaterTables();
void EnterUnderwaterView(int32_t underwater);
void LeaveUnderwaterView(int32_t underwater);
// The palette the current view asks for (the level's or its water palette).
const uint8_t* ViewPalette();
// After a level's palette is loaded: the normal palette is the one shown.
void ResetPaletteState();

// Advances the wibble phase and rotates the animated texture ranges every
// 10 ticks.
void CycleTextures(int32_t ticks);
extern int32_t textureCycleTicks;

}  // namespace skel
