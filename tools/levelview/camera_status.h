// The viewer's status line: where the camera is, in which room and sector.
#pragma once

#include <string>

#include "core/types.h"
#include "render3d/level_view.h"

namespace skel::levelview {

// "x,y,z room R sector I,J", or "x,y,z outside every room".
std::string CameraStatus(const Vec3& position);

// The line at the top left of the frame, with an optional second line below
// (a message such as a failed reload).
void DrawStatusLines(ViewFrame& frame, const std::string& status, const std::string& message);

}  // namespace skel::levelview
