// skelfx: the game of the 3D-board build. Until its board path exists it draws
// with the software rasteriser, as it does on a machine without a board.
#include "shell/loop/game_loop.h"
#include "shell/program.h"
#include "shell/settings.h"

int main() {
  skel::program = skel::Program::kSkelfx;
  skel::ResetSettings();
  skel::RunGame();
}
