// The running program, set by its main before anything else runs.
#include "shell/program.h"

namespace skel {

Program program = Program::kSkel;

}  // namespace skel
