// The sound layer over the host mixer, in the place of the sound driver kit:
// starting a registered sample on a free mixer channel with a volume, a pitch
// and a pan, re-levelling and stopping it by its handle (the channel number),
// and the master volume every effect plays at. Each call does nothing while
// the host has no audio.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "host/host.h"

namespace skel {

constexpr int kKitChannels = host::kMixerChannels;
constexpr int32_t kMaxSampleVolume = 32767;
constexpr int32_t kCentrePan = 16384;  // driver pans run 0..32768

// The master volume every effect plays at (0..63): set from the user's level
// (`soundMasterLevel`) at each level start and by SetSoundVolume.
extern int32_t masterVolume;

// What each channel was last told: the sample, the driver volume (after the
// master volume) and pan, the rate and whether it loops. Kept for the frame
// code and for inspection; the host owns the playing state.
struct KitChannel {
  int16_t sample = -1;
  int32_t volume = 0;
  int32_t pan = kCentrePan;
  int32_t rate = 0;
  bool looped = false;
};
extern KitChannel kitChannels[kKitChannels];

// The driver pan of a bearing relative to the listener's facing: straight
// ahead 16384, a quarter turn right 32768, left 0; sources behind mirror
// those in front.
int32_t DriverPan(Angle bearing);

// Sets the user's level and the master volume to volume AND 63.
void SetSoundVolume(int32_t volume);

// Starts sample `sample` (an index into the registered descriptors) at
// volume x masterVolume / 64 (at most 32767), pitch percent of its rate and a
// driver pan. Returns the handle, or -1 when there is no audio, no such
// sample or no free channel.
int32_t StartSample(int32_t sample, int32_t volume, int32_t pitch, int32_t pan);
int32_t StartLoopedSample(int32_t sample, int32_t volume, int32_t pitch, int32_t pan);
void StopSample(int32_t handle);
bool IsSamplePlaying(int32_t handle);
// `volume` is the driver volume (the master volume already applied).
void SetSampleVolume(int32_t handle, int32_t volume);
void SetSamplePan(int32_t handle, int32_t pan);
// Stops every channel.
void StopAllSounds();

}  // namespace skel
