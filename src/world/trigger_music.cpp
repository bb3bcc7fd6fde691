// The music action of triggers: each track starts once its code bits are
// complete and, with a one-shot setup, never again; a few tracks play only
// in a given player state or turn into a follow-up track the second time,
// and the last one ends the level a while after it has played.
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "world/triggers.h"

namespace skel {

namespace {

constexpr int32_t kFirstTrack = 2;
constexpr int32_t kEndingTrack = 50;
constexpr int32_t kEndingDelay = 120;  // ticks from the ending track's trigger to the level's end

// Player states some tracks wait for.
constexpr int16_t kStateHang = 10;
constexpr int16_t kStateJumpUp = 28;
constexpr int16_t kStateSurfaceIdle = 33;
constexpr int16_t kStateClimbOutOfWater = 55;

bool Played(int32_t track) { return (musicTriggers[track] & kSetupOneShot) != 0; }

// The track to start for track t in the player's state, or -1 for none.
int32_t ChooseTrack(int32_t track, int16_t state) {
  switch (track) {
    case 28:
      return Played(28) && state == kStateJumpUp ? 29 : 28;
    case 37:
    case 41:
      return state == kStateHang ? track : -1;
    case 42:
      return Played(42) && state == kStateHang ? 43 : 42;
    case 49:
      return state == kStateSurfaceIdle ? track : -1;
    case kEndingTrack:
      if (!Played(kEndingTrack)) return state == kStateClimbOutOfWater ? track : -1;
      if (++musicEndCounter == kEndingDelay) {
        levelComplete = 1;
        musicEndCounter = 0;
      }
      return track;
    default:
      return track;
  }
}

}  // namespace

void MusicTrigger(int32_t track, uint16_t setup, uint16_t type) {
  if (track < kFirstTrack || track >= kMusicTracks) return;
  const int16_t state = PlayerItem != nullptr ? PlayerItem->currentState : -1;
  track = ChooseTrack(track, state);
  if (track < 0 || Played(track)) return;
  uint16_t& word = musicTriggers[track];
  word = static_cast<uint16_t>(ApplyCodeBits(word, setup, type, true));
  if (!CodeComplete(word)) {
    StopMusic();
    return;
  }
  if (setup & kSetupOneShot) word |= kSetupOneShot;
  if (track != currentTrack) PlayMusic(track);
}

}  // namespace skel
