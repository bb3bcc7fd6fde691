// install: the setup program as the distribution starts it. Run under this
// name it can install the game; under any other name (the installed copy is
// "setup") it only sets up the sound card. Host options come from SKEL_*
// environment variables; see src/setup/README.md for the folders it uses.
#include "setup/setup.h"

int main(int argc, char** argv) {
  return skel::SetupMain(skel::kInstallVariant, argc > 0 ? argv[0] : "");
}
