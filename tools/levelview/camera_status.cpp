// The status line's text and its place on the frame.
#include "levelview/camera_status.h"

#include <cstdio>

#include "levelview/overlay.h"
#include "levelview/screen_draw.h"
#include "render3d/draw_rooms.h"
#include "world/rooms.h"

namespace skel::levelview {

std::string CameraStatus(const Vec3& position) {
  char text[96];
  // kNone means no room contains the point, and it is then never used as an index into `rooms`.
  const int16_t room = RoomHolding(position);
  if (room == kNone) {
    std::snprintf(text, sizeof text, "%d,%d,%d outside every room", position.x, position.y, position.z);
  } else {
    const RoomData& r = rooms[room];
    // Sectors are counted from the room's corner with truncating division. For example, a point
    // 2500 units past the corner is sector 2 when sectors are 1024 units. Text longer than the
    // 96-byte buffer is cut off by snprintf.
    std::snprintf(text, sizeof text, "%d,%d,%d room %d sector %d,%d", position.x, position.y, position.z, room,
                  (position.x - r.x) / kSectorSize, (position.z - r.z) / kSectorSize);
  }
  return text;
}

void DrawStatusLines(ViewFrame& frame, const std::string& status, const std::string& message) {
  const OverlayColours colours = PickOverlayColours(ViewPalette());
  DrawToolText(frame, 2, 2, status, colours.text, colours.shadow);
  if (!message.empty()) {
    // The second line sits one pixel below the first, at 2 + kTextHeight + 1.
    DrawToolText(frame, 2, 2 + kTextHeight + 1, message, colours.warning, colours.shadow);
  }
}

}  // namespace skel::levelview
