// The sound layer over the host mixer: handles are mixer channel numbers,
// given to the first channel that is not playing, as the driver kit reused
// the channels of finished samples.
#include "sound/sound_kit.h"

#include <algorithm>

#include "shell/settings.h"
#include "sound/sample_bank.h"

namespace skel {

// This value holds until a level start copies in soundMasterLevel.
int32_t masterVolume = 32;
KitChannel kitChannels[kKitChannels];

namespace {

// Volumes are masked, not clamped. For example, 70 becomes 6.
constexpr int32_t kVolumeBits = 63;

// The -1 that a failed Start returns fails this test, so stopping or re-levelling it does nothing.
bool ValidHandle(int32_t handle) { return host::AudioPresent() && handle >= 0 && handle < kKitChannels; }

// Driver pan 0..32768 (centre 16384) to the host's -32768..32767 (centre 0).
int HostPan(int32_t pan) { return std::clamp((pan - kCentrePan) * 2, -32768, 32767); }

// This returns the lowest channel the host reports as idle. When every channel is busy it returns
// -1, and no playing channel is taken over.
int32_t FreeChannel() {
  for (int32_t channel = 0; channel < kKitChannels; ++channel) {
    if (!host::ChannelPlaying(channel)) return channel;
  }
  return -1;
}

int32_t Start(int32_t sample, int32_t volume, int32_t pitch, int32_t pan, bool loop) {
  if (!host::AudioPresent() || sample < 0 || sample >= sampleDescriptorCount) return -1;
  const SampleDescriptor& d = sampleDescriptors[sample];
  // Descriptors that were reset or have zero length cannot start.
  if (d.audio == nullptr || d.length == 0) return -1;
  const int32_t channel = FreeChannel();
  if (channel < 0) return -1;
  KitChannel& k = kitChannels[channel];
  k.sample = static_cast<int16_t>(sample);
  k.volume = std::min(volume * masterVolume / 64, kMaxSampleVolume);
  k.pan = pan;
  // Pitch is a percentage, and the division truncates. For example, pitch 150 at 11025 Hz gives
  // 16537, and pitch 100 keeps the sample's own rate.
  k.rate = pitch * d.rate / 100;
  k.looped = loop;
  host::StartChannel(channel, d.audio, d.length, host::SampleFormat{d.rate, d.bits, d.channels}, k.volume, k.rate,
                     HostPan(pan), loop, sample);
  return channel;
}

}  // namespace

// The sum wraps as an int16 and is then made positive. Bearing 0 gives 16384. Bearing 0x4000 gives
// -32768 and so 32768. Bearing 0x8000, directly behind, gives -16384 and so 16384.
int32_t DriverPan(Angle bearing) {
  const auto p = static_cast<int16_t>(bearing + 0x4000);
  return p >= 0 ? p : -int32_t{p};
}

// Channels already playing are not re-levelled here. The sound frame applies the new master volume
// through DriverVolume when it next updates their slots.
void SetSoundVolume(int32_t volume) {
  soundMasterLevel = volume & kVolumeBits;
  masterVolume = volume & kVolumeBits;
}

int32_t StartSample(int32_t sample, int32_t volume, int32_t pitch, int32_t pan) {
  return Start(sample, volume, pitch, pan, false);
}

int32_t StartLoopedSample(int32_t sample, int32_t volume, int32_t pitch, int32_t pan) {
  return Start(sample, volume, pitch, pan, true);
}

void StopSample(int32_t handle) {
  if (ValidHandle(handle)) host::StopChannel(handle);
}

bool IsSamplePlaying(int32_t handle) { return ValidHandle(handle) && host::ChannelPlaying(handle); }

// The recorded volume is kept in step with what the host was told.
void SetSampleVolume(int32_t handle, int32_t volume) {
  if (!ValidHandle(handle)) return;
  kitChannels[handle].volume = volume;
  host::SetChannelVolume(handle, volume);
}

void SetSamplePan(int32_t handle, int32_t pan) {
  if (!ValidHandle(handle)) return;
  kitChannels[handle].pan = pan;
  host::SetChannelPan(handle, HostPan(pan));
}

// Only channels are stopped here. Slot records are left for the caller to empty.
void StopAllSounds() {
  for (int32_t channel = 0; channel < kKitChannels; ++channel) StopSample(channel);
}

}  // namespace skel
