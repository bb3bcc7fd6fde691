// Cut scenes: a level played without player control, the camera following the
// level's recorded track relative to the cut scene's origin.
#include "level/level_data.h"
#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "render3d/draw_rooms.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/loop/game_loop.h"
#include "shell/loop/pending.h"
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
  const CinematicOrigin& origin = camera.cinematicOrigin;
  const int32_t c = FixedCos(origin.yRot);
  const int32_t s = FixedSin(origin.yRot);
  auto worldX = [&](int32_t x, int32_t z) { return origin.x + ((x * c + z * s) >> 14); };
  auto worldZ = [&](int32_t x, int32_t z) { return origin.z + ((z * c - x * s) >> 14); };
  SetFieldOfView(frame.fov);
  AimView(worldX(frame.cameraX, frame.cameraZ), origin.y + frame.cameraY,
          worldZ(frame.cameraX, frame.cameraZ), worldX(frame.targetX, frame.targetZ),
          origin.y + frame.targetY, worldZ(frame.targetX, frame.targetZ), frame.roll);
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
  CaptureBackground(true);
  return REQUEST_LEVEL_COMPLETE | level;
}

}  // namespace skel
