// Recording stand-ins for the request loop's state and routines that the
// trigger code reaches: the camera record, the player, music, effect
// sounds, the level-complete flag and the saved-game buffer.
#include "triggers/loop_fakes.h"

#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"

namespace skel {

CameraInfo camera;
PlayerInfo playerInfo;
GameItem* PlayerItem = nullptr;
int32_t currentTrack = 0;
int levelComplete = 0;
SavedGame savedGame;

void PlayMusic(int32_t track) {
  currentTrack = track;
  test::loopRecord.played.push_back(track);
}

void StopMusic() {
  currentTrack = 0;
  ++test::loopRecord.stops;
}

int PlayEffectSound(int32_t effect, const Vec3* position, int32_t where) {
  test::loopRecord.sounds.push_back({effect, position != nullptr, position ? *position : Vec3{}, where});
  return 1;
}

namespace test {

LoopRecord loopRecord;

void ResetLoopFakes() {
  loopRecord = LoopRecord{};
  camera = CameraInfo{};
  playerInfo = PlayerInfo{};
  PlayerItem = nullptr;
  currentTrack = 0;
  levelComplete = 0;
  savedGame.secrets = 0;
}

}  // namespace test
}  // namespace skel
