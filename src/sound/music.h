// Music by track number: long pieces are disc-audio tracks (the host plays
// music/trackNN files in their place), short cues are sound effects of the
// level. One track is current; a disc track that ends is started again by the
// service within a few seconds.
#pragma once

#include <cstdint>

namespace skel {

constexpr int32_t kMusicServiceCalls = 120;  // the service acts on every 120th tick (4 seconds)

// The track last asked for; 0 or negative none.
extern int32_t currentTrack;

enum CdPlayState : int32_t { kCdIdle = 0, kCdPlaying = 1, kCdRestartPending = 2 };

struct CdAudio {
  int32_t track = 0;  // the disc track last started
  int32_t playState = kCdIdle;
  int32_t pollCounter = 0;
  int32_t volume = 255;  // the drive's audio volume, 0..255
};
extern CdAudio cdAudio;

// Disc audio was asked for at the platform's start (skelfx asks) and the host has audio.
bool CdPresent();
// Plays disc track n from its start (nothing when it is not on the disc).
void CDPlayTrack(int32_t n);
void CDStop();

// Tracks: 13 the secret cue (effect 173, the current track keeps playing);
// 3..21 otherwise nothing; 26..56 cues (effects 174..204); 2 disc track 2;
// 22..25 disc tracks 7..10; above 56 disc track (track - 54). Nothing at all
// while the music volume is 0.
void PlayMusic(int32_t track);
void StopMusic();
// Every logic tick while a track is current.
void ServiceMusic();
// The drive's volume (musicVolume x 25 + 5, or 0); only with disc audio.
void SetMusicVolume(int32_t volume);

}  // namespace skel
