// Cut scenes: a level played without player control, the camera following the
// level's recorded track relative to the cut scene's origin.
#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/state_log.h"
#include "game/subsystems.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "math/view.h"
#include "render3d/backdrop.h"
#include "render3d/draw_rooms.h"
#include "shell/input.h"
#include "sound/sample_bank.h"

namespace skel {

namespace {

int32_t cutsceneAccumulator = 0;

// Per cut scene: origin x and z (or kept), the y rotation, the music track, and
// whether the rooms are flipped first.
struct CutsceneSetting {
  bool setPosition;
  int32_t x;
  int32_t z;
  Angle yRot;
  int32_t track;
  bool flip;
};
constexpr CutsceneSetting kCutscenes[] = {
    {true, 36668, 63180, static_cast<Angle>(0xA4F0), 23, false},
    {true, 51962, 53760, static_cast<Angle>(0x3FFC), 25, false},
    {false, 0, 0, static_cast<Angle>(0x4000), 24, true},
    {false, 0, 0, static_cast<Angle>(0x4000), 22, false},
};
constexpr int kCutsceneCount = 4;

// The camera from the current frame of the track, turned by the origin's
// rotation into world space.
void CameraFromFrame() {
  const CinematicFrame& frame = cinematicFrames[camera.cinematicFrame];
  CinematicFramePoints(frame, camera.cinematicOrigin, &camera.target, &camera.pos);
  SetFieldOfView(frame.fov);
  AimView(camera.pos.x, camera.pos.y, camera.pos.z, camera.target.x, camera.target.y, camera.target.z, frame.roll);
}

}  // namespace

int CutsceneControl(int32_t elapsed) {
  cutsceneAccumulator += elapsed * tickRate;
  if (cutsceneAccumulator < 0) return 0;
  do {
    ReadInput();
    if (inputBits & InputOption) return 1;
    RunActiveControls();
    // A level without a track has nothing to show: it ends at once.
    if (cinematicFrames == nullptr || camera.cinematicFrame >= cinematicFrameCount) return 1;
    CameraFromFrame();
    if (++camera.cinematicFrame >= cinematicFrameCount) return 1;
    cutsceneAccumulator -= 0x10000;
    LogLogicTick();
  } while (cutsceneAccumulator >= 0);
  return 0;
}

int32_t StartCutscene(int level) {
  camera.cutSceneNumber = static_cast<int16_t>(level);
  if (!PrepareLevel(level)) return REQUEST_START_LEVEL | kNewGameLevel;
  PrepareCutsceneRooms();
  const int index = level - kFirstCutscene;
  if (index >= 0 && index < kCutsceneCount) {
    const CutsceneSetting& setting = kCutscenes[index];
    if (setting.flip) ToggleAlternateRooms();
    if (setting.setPosition) {
      camera.cinematicOrigin.x = setting.x;
      camera.cinematicOrigin.z = setting.z;
    }
    camera.cinematicOrigin.yRot = setting.yRot;
    PlayMusic(setting.track);
  }
  const int savedSound = soundEnabled;
  soundEnabled = 0;
  camera.cinematicFrame = 0;
  CutsceneControl(2);
  int32_t elapsed = DrawCutsceneView();
  while (!CutsceneControl(elapsed)) elapsed = DrawCutsceneView();
  StopMusic();
  soundEnabled = savedSound;
  StopAllSounds();
  levelComplete = 1;
  CaptureBackdrop(true, false);
  return REQUEST_LEVEL_COMPLETE | level;
}

}  // namespace skel
