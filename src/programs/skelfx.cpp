// skelfx: the game of the 3D-board build. It draws its 3D view through the
// board when SKEL_BOARD (or a display being there) asks for it and the board
// opens; otherwise with the software rasteriser, exactly as skel draws.
#include <cstdlib>

#include "game/game_loop.h"
#include "hwrender/board_choice.h"
#include "hwrender/hw_frame.h"
#include "shell/program.h"
#include "shell/settings.h"

int main() {
  skel::program = skel::Program::kSkelfx;
  skel::ResetSettings();
  if (skel::BoardWantedByEnvironment()) {
    skel::HwRequestBoard();
    std::atexit(skel::HwShutdown);
  }
  skel::RunGame();
}
