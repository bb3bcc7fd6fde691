// The platform start's sound step, in the place of the sound driver kit's
// start: whether the game has a sound card (the configuration file names one
// and the host has audio) and whether disc audio was asked for.
#pragma once

namespace skel {

// Reads "hmiset.cfg" from the current folder unless the no-sound option bit
// is set: a missing or damaged file, or DeviceID -1, leaves sound off. Disc
// audio follows its option bit alone. Either needs the host's audio.
void InitSound(int options);
void ShutdownSound();

// The sound card started: sound effects can play.
bool SoundAvailable();
// Disc audio was started with the platform.
bool DiscAudioAvailable();

}  // namespace skel
