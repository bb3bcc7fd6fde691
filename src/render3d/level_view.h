// Looking at a loaded level from outside the game loop (the render and view
// tools, the golden-image tests and the draw benchmark): load a level file
// for drawing only, pick a sensible camera, and draw one frame into a buffer
// of our own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace skel {

// Loads a level for drawing (no sound), registers the draw routines, sets the
// player's body and the bolt colours. Returns false with a message on a
// missing or damaged file; never ends the program.
bool LoadLevelForView(const std::string& path, std::string& error);
// The same from a level file's bytes in memory; `name` goes into messages.
// With `sounds` the sample sections are loaded too.
bool LoadLevelBytesForView(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error,
                           bool sounds = false);

struct ViewCamera {
  Vec3 position;
  Vec3 target;
  int16_t room = 0;  // the room holding the camera
};

// Behind the player item, at the chase camera's distance and height, or the
// middle of room 0 looking along +z when the level has no player.
ViewCamera DefaultCamera();
// The middle of a room, looking along +z.
ViewCamera RoomCamera(int16_t room);
// The room holding a point, starting the search from `room` (-1: from every room).
int16_t RoomAt(const Vec3& point, int16_t room);
// The room holding a point, or kNone when the point lies outside every room.
int16_t RoomHolding(const Vec3& point);

// A frame buffer of at most 640 x 480 and the view window over it.
struct ViewFrame {
  int32_t width = 320;
  int32_t height = 200;
  uint8_t pixels[640 * 480];
};
// Sets the view window to the frame (near 10, far 20480, 80 degrees).
void UseViewFrame(ViewFrame& frame, int32_t width, int32_t height);
// Aims the view and draws the scene from the camera's room into the frame.
void DrawViewFrame(const ViewCamera& camera);
// Writes the frame as a PNG with the palette the view asks for.
bool WriteViewPng(const ViewFrame& frame, const std::string& path, std::string& error);

}  // namespace skel
