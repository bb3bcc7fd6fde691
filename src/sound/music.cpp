// The music track table over disc audio and sound-effect cues, and the disc
// transport on the host's tracks: one track at a time, no looping of its own,
// so the service restarts a finished track as the drive needed.
#include "sound/music.h"

#include <algorithm>

#include "host/host.h"
#include "shell/settings.h"
#include "shell/sound_start.h"
#include "sound/sound_effects.h"

namespace skel {

int32_t currentTrack = 0;
CdAudio cdAudio;

namespace {

constexpr int32_t kSecretTrack = 13;
constexpr int32_t kSecretEffect = 173;
constexpr int32_t kFirstCue = 26;
constexpr int32_t kLastCue = 56;
constexpr int32_t kCueEffectOffset = 148;

bool IsCue(int32_t track) { return track >= kFirstCue && track <= kLastCue; }

void StartTrack() {
  if (host::PlayTrack(cdAudio.track, false)) cdAudio.playState = kCdPlaying;
}

}  // namespace

bool CdPresent() { return DiscAudioAvailable(); }

void CDStop() {
  if (!CdPresent()) return;
  host::StopTrack();
  cdAudio.playState = kCdIdle;
}

void CDPlayTrack(int32_t n) {
  if (!CdPresent()) return;
  CDStop();
  if (!host::PlayTrack(n, false)) return;
  cdAudio.track = n;
  cdAudio.playState = kCdPlaying;
}

void PlayMusic(int32_t track) {
  if (musicVolume == 0) return;
  if (track == kSecretTrack) {
    PlayEffectSound(kSecretEffect, nullptr, 2);
    return;
  }
  if (track >= 3 && track <= 21) return;
  if (IsCue(currentTrack)) {
    StopEffectSound(currentTrack + kCueEffectOffset, nullptr);
  } else {
    CDStop();
  }
  currentTrack = 0;
  if (IsCue(track)) {
    PlayEffectSound(track + kCueEffectOffset, nullptr, 2);
  } else if (track == 2) {
    CDPlayTrack(2);
  } else if (track >= 22 && track <= 25) {
    CDPlayTrack(track - 15);
  } else if (track > kLastCue) {
    CDPlayTrack(track - 54);
  }
  currentTrack = track;
}

void StopMusic() {
  if (currentTrack > 0) {
    if (IsCue(currentTrack)) {
      StopEffectSound(currentTrack + kCueEffectOffset, nullptr);
    } else {
      CDStop();
    }
  }
  currentTrack = 0;
}

void ServiceMusic() {
  if (!CdPresent()) return;
  if (++cdAudio.pollCounter < kMusicServiceCalls) return;
  cdAudio.pollCounter = 0;
  if (cdAudio.playState == kCdRestartPending) {
    // The drive needed the play sent twice; a track already running again
    // is left alone rather than cut back to its start.
    if (!host::TrackPlaying()) StartTrack();
    cdAudio.playState = host::TrackPlaying() ? kCdPlaying : kCdIdle;
    return;
  }
  if (host::TrackPlaying() || cdAudio.playState == kCdIdle) return;
  StartTrack();
  cdAudio.playState = kCdRestartPending;
}

void SetMusicVolume(int32_t volume) {
  if (!CdPresent()) return;
  cdAudio.volume = std::clamp(volume, 0, 255);
  host::SetTrackVolume(cdAudio.volume);
}

}  // namespace skel
