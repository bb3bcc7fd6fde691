// vortanix: the earlier build of the setup program, with its own installer
// name, note file and menus.
#include "setup/setup.h"

int main(int argc, char** argv) {
  return skel::SetupMain(skel::kVortanixVariant, argc > 0 ? argv[0] : "");
}
