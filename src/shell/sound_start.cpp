// The sound step of the platform start. The host mixer stands in for the
// card the configuration names; a configuration that names none, or a host
// without audio, leaves the game silent as a machine without a card was.
#include "shell/sound_start.h"

#include "host/host.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/platform.h"

namespace skel {

namespace {

bool digitalStarted = false;
bool discStarted = false;

}  // namespace

void InitSound(int options) {
  ShutdownSound();
  discStarted = (options & kPlatformCdAudio) != 0 && host::AudioPresent();
  if (options & kPlatformNoSound) return;
  digitalStarted = ReadGameSoundConfig() != 0 && host::AudioPresent();
}

void ShutdownSound() {
  digitalStarted = false;
  discStarted = false;
}

bool SoundAvailable() { return digitalStarted; }

bool DiscAudioAvailable() { return discStarted; }

}  // namespace skel
