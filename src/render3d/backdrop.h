// The still behind the inventory ring and the text screens, whichever
// renderer draws: the software picture of the frame buffer, and with the 3D
// board its own copy of its last picture, darkened by the board as the
// software picture is darkened through the shade table.
#pragma once

#include <cstdint>

namespace skel {

// Captures the still; `darken` starts its darkening, `picture` says the
// frame buffer holds a picture (the title) rather than the last 3D frame.
void CaptureBackdrop(bool darken, bool picture);
// Draws the still as the frame's first layer. In a board frame the frame
// buffer is cleared instead, so it holds only what is laid over the board.
void DrawBackdrop();

// The board's shade for a darkening level: the unchanged picture at full
// intensity, the darkest level at half.
int32_t BackdropShade(int level);

}  // namespace skel
