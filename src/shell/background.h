// The background picture: a full-screen still captured from the frame buffer
// (the statistics screen and the menus draw over it, optionally darkening it
// step by step through the level's shade table). The picture loader also
// uses the block to hold a picture file while it decodes it.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kBackgroundSize = 640 * 480;

extern uint8_t backgroundPicture[kBackgroundSize];
// 32 rows of 256 entries (row = darkness level); the program points it at the
// level's shade table. Null draws the picture undarkened.
extern const uint8_t* backgroundShadeTable;

// Copies the frame buffer; with `darken` starts darkening from level 16 to 24.
void CaptureBackground(bool darken);
// Steps the darkening and draws the picture into the frame buffer.
void DrawBackground();
// Steps the darkening alone and returns its level: 16 is the unchanged
// picture, 24 the darkest the menus go (the 3D board darkens its own copy).
int StepBackgroundFade();
constexpr int kBackgroundUnchanged = 16;
constexpr int kBackgroundDarkened = 24;
void ResetBackgroundFade();

}  // namespace skel
