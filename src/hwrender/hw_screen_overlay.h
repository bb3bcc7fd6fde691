// What the software list drew in a board frame (screen sprites, text, lines,
// boxes) laid over the board's picture with colour 0 transparent. Only the
// bands of rows holding pixels are drawn, and only the bands whose pixels
// differ from what the board already holds are sent again.
#pragma once

namespace skel {

void HwDrawScreenOverlay();

}  // namespace skel
