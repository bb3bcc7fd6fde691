// Which game program is running. The two programs share the shell; the few
// places where they differ (fatal banner, default detail level, joystick axis
// buttons, start-up options) ask here.
#pragma once

namespace skel {

enum class Program { kSkel, kSkelfx };

extern Program program;

}  // namespace skel
