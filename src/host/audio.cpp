// The host's 32 mixer channels and the disc-audio voice. All channel state
// lives in one voice table; with an SDL device it is touched only under the
// device lock (the callback mixes under the same lock), so main-thread
// changes and mixing never interleave.
#include "host/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/audio_log.h"
#include "host/host.h"
#include "host/mixer.h"
#include "host/track.h"

namespace skel::host {

namespace {

constexpr int kChunkFrames = 512;

// All channel state shared between the main thread and the SDL callback. `accum` holds two 32-bit
// sums per frame (left, right) so several voices can add past the 16-bit range before ClampToS16
// cuts them down; `trackVolume` stays in 0..255.
struct AudioState {
  AudioBackend backend = AudioBackend::None;
  SDL_AudioDeviceID device = 0;
  int deviceRate = 0;
  MixVoice voices[kMixerChannels];
  MixVoice trackVoice;
  TrackStream track;
  int trackVolume = 255;
  int32_t accum[kChunkFrames * 2];
};
AudioState audio;

// Holds the SDL device lock for a scope (no-op without a device).
class AudioLock {
 public:
  AudioLock() {
    if (audio.device != 0) SDL_LockAudioDevice(audio.device);
  }
  ~AudioLock() {
    if (audio.device != 0) SDL_UnlockAudioDevice(audio.device);
  }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

// Mixes in chunks of at most kChunkFrames so `accum` never overflows. The device is opened as
// 16-bit stereo, so a frame is 4 bytes: a 4096-byte request is 1024 frames, mixed as two 512-frame
// chunks.
void MixCallback(void*, Uint8* stream, int len) {
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  int frames = len / 4;
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    std::fill_n(audio.accum, n * 2, 0);
    MixVoices(audio.voices, kMixerChannels, audio.accum, n);
    MixTrack(audio.track, audio.trackVoice, audio.accum, n);
    ClampToS16(audio.accum, out, n * 2);
    out += n * 2;
    frames -= n;
  }
}

// On success `audio.device` is set before unpausing, so AudioLock already locks when the callback
// first runs. The frequency may differ from 44100; `deviceRate` keeps what the device gave, and
// every MixStep is taken against it.
bool OpenDevice(std::string& warning) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warning = std::string("no sound: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = MixCallback;
  SDL_AudioSpec have{};
  audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audio.device == 0) {
    warning = std::string("no sound: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio.deviceRate = have.freq;
  SDL_PauseAudioDevice(audio.device, 0);
  return true;
}

// With no backend every channel is invalid, so channel calls before StartAudio, after StopAudio or
// after a failed open do nothing.
bool ValidChannel(int channel) { return audio.backend != AudioBackend::None && channel >= 0 && channel < kMixerChannels; }

}  // namespace

// StopAudio first resets every voice and the track, so starting again never carries old sounds
// over. The backend is only recorded once it opened; a failed SDL open or an unknown backend
// leaves None.
void StartAudio(AudioBackend backend, std::string& warning) {
  StopAudio();
  warning.clear();
  if (backend == AudioBackend::Sdl) {
    if (!OpenDevice(warning)) return;
  } else if (backend == AudioBackend::Headless) {
    audio.deviceRate = kHeadlessAudioRate;
  } else {
    return;
  }
  audio.backend = backend;
}

void StopAudio() {
  if (audio.device != 0) {
    SDL_CloseAudioDevice(audio.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.device = 0;
  }
  audio.backend = AudioBackend::None;
  audio.deviceRate = 0;
  for (MixVoice& v : audio.voices) v = MixVoice{};
  audio.trackVoice = MixVoice{};
  CloseTrackStream(audio.track);
  audio.trackVolume = 255;
}

// Integer division: a device rate that is not a multiple of kTicksPerSecond drops the remainder on
// each tick. No output buffer is given.
void AdvanceAudioTicks(uint32_t ticks) {
  if (audio.backend != AudioBackend::Headless) return;
  const int frames = audio.deviceRate / kTicksPerSecond;
  for (uint32_t t = 0; t < ticks; ++t) {
    MixVoices(audio.voices, kMixerChannels, nullptr, frames);
    MixTrack(audio.track, audio.trackVoice, nullptr, frames);
  }
}

bool AudioPresent() { return audio.backend != AudioBackend::None; }

// The voice is built outside the lock, so the lock is held only for the copy into the table.
void StartChannel(int channel, const uint8_t* data, uint32_t bytes, SampleFormat format, int volume, int rate,
                  int pan, bool loop, int sample) {
  if (!ValidChannel(channel)) return;
  LogAudio("channel %d start sample %d volume %d pan %d rate %d of %d loop %d", channel, sample, volume, pan, rate,
           format.rate, loop ? 1 : 0);
  MixVoice voice;
  const bool validFormat = (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2);
  if (validFormat && data != nullptr && rate > 0) {
    voice.data = data;
    // Bytes per frame are bits/8 times channels: 1000 bytes of 16-bit stereo give 250 frames; a
    // trailing partial frame is dropped.
    voice.frames = bytes / static_cast<uint32_t>(format.bits / 8 * format.channels);
    voice.bits = static_cast<uint8_t>(format.bits);
    voice.channels = static_cast<uint8_t>(format.channels);
    voice.loop = loop;
    voice.step = MixStep(rate, audio.deviceRate);
    voice.playing = voice.frames > 0 && voice.step > 0;
    SetVoiceLevels(voice, volume, pan);
  }
  // A sample the mixer cannot play still replaces what played on the channel.
  AudioLock lock;
  audio.voices[channel] = voice;
}

void StopChannel(int channel) {
  if (!ValidChannel(channel)) return;
  AudioLock lock;
  if (audio.voices[channel].playing) LogAudio("channel %d stop", channel);
  // Only the flag changes; data, levels and position stay on the channel.
  audio.voices[channel].playing = false;
}

void SetChannelVolume(int channel, int volume) {
  if (!ValidChannel(channel)) return;
  AudioLock lock;
  MixVoice& v = audio.voices[channel];
  const int32_t before = v.volume;
  SetVoiceLevels(v, volume, v.pan);
  if (v.playing && v.volume != before) LogAudio("channel %d volume %d", channel, v.volume);
}

void SetChannelPan(int channel, int pan) {
  if (!ValidChannel(channel)) return;
  AudioLock lock;
  MixVoice& v = audio.voices[channel];
  const int32_t before = v.pan;
  SetVoiceLevels(v, v.volume, pan);
  if (v.playing && v.pan != before) LogAudio("channel %d pan %d", channel, v.pan);
}

bool ChannelPlaying(int channel) {
  if (!ValidChannel(channel)) return false;
  AudioLock lock;
  return audio.voices[channel].playing;
}

// The new stream is opened before the lock is taken, so a missing or unreadable file leaves the
// current track playing.
bool PlayTrack(int track, bool loop) {
  if (audio.backend == AudioBackend::None) return false;
  const std::string path = FindTrackFile("", track);
  LogAudio("track %d start loop %d%s", track, loop ? 1 : 0, path.empty() ? " no file" : "");
  if (path.empty()) return false;
  TrackStream stream;
  std::string error;
  if (!OpenTrackStream(path, loop, stream, error)) {
    std::fprintf(stderr, "skel: %s\n", error.c_str());
    return false;
  }
  MixVoice voice;
  voice.step = MixStep(stream.rate, audio.deviceRate);
  voice.playing = true;
  {
    AudioLock lock;
    // Maps 0..255 onto 0..32767: 255 gives 32767, 128 gives 16447.
    SetVoiceLevels(voice, audio.trackVolume * 32767 / 255, 0);
    audio.trackVoice = voice;
    std::swap(audio.track, stream);
  }
  // `stream` now holds the previous track and is closed outside the lock.
  CloseTrackStream(stream);
  return true;
}

void StopTrack() {
  AudioLock lock;
  if (audio.trackVoice.playing) LogAudio("track stop");
  audio.trackVoice.playing = false;
}

bool TrackPlaying() {
  AudioLock lock;
  return audio.trackVoice.playing;
}

void SetTrackVolume(int volume) {
  AudioLock lock;
  // Applied to the current voice whether or not it plays; PlayTrack uses the stored level for the
  // next track.
  audio.trackVolume = std::clamp(volume, 0, 255);
  SetVoiceLevels(audio.trackVoice, audio.trackVolume * 32767 / 255, 0);
}

}  // namespace skel::host
