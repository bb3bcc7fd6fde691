// skel: the game drawn by its own software rasteriser. Takes no arguments;
// host options come from SKEL_* environment variables.
#include "game/game_loop.h"
#include "shell/program.h"
#include "shell/settings.h"

int main() {
  skel::program = skel::Program::kSkel;
  skel::ResetSettings();
  skel::RunGame();
}
