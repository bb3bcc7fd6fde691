// The machine the game runs on: the replacement for DOS, the VGA/VESA card,
// the keyboard controller, the game port, the sound kit's mixer and disc audio.
// The platform layer (src/shell) is the only caller; game code never reaches
// SDL or OpenGL. One interface, chosen backends: SDL2 (a window and a sound
// device) or headless (virtual clock, scripted input, frame capture).
//
// Backends and window options come from SKEL_* environment variables (see the
// README); the programs take no command-line arguments.
#pragma once

#include <cstdint>
#include <string>

namespace skel::host {

constexpr int kTicksPerSecond = 60;
constexpr int kMixerChannels = 32;

// ---- Start and stop ------------------------------------------------------

// Starts the backends chosen by SKEL_VIDEO / SKEL_AUDIO. Returns false with a
// readable reason in `error` (no display, no audio device wanted but broken...).
// Audio failing to open is not an error: AudioPresent() then answers false.
bool Start(const char* windowTitle, std::string& error);
void Stop();
bool IsHeadless();

// ---- Video ----------------------------------------------------------------

// Shows an 8-bit frame; `palette` holds 256 x (r, g, b) with 6-bit components
// (0..63), exactly what the VGA DAC held. width x height is 320x200 or 640x480
// (any size up to 640x480 is accepted).
void PresentFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]);

// ---- Clock ----------------------------------------------------------------

// Monotonic count of 60 Hz ticks since Start. Headless: advances only in
// WaitTick, so runs repeat bit for bit.
uint32_t Ticks();
// Sleeps until at least one more tick has passed (the platform layer calls it
// while waiting for the timer). Headless: advances the virtual clock by one.
void WaitTick();

// ---- Input ----------------------------------------------------------------

// Handles window and device events. Keyboard events become PC set-1 scan-code
// bytes (with 0xE0 / 0xE1 prefixes) queued in arrival order.
void PumpEvents();
// Takes up to `max` queued scan-code bytes; returns how many were written.
int ReadScanCodes(uint8_t* out, int max);
// The window was closed (or the headless script ended with a quit).
bool QuitRequested();

struct JoystickState {
  bool present = false;
  int axes[4] = {0, 0, 0, 0};  // raw readings, -32768..32767, centred near 0
  uint32_t buttons = 0;        // bit n = button n down
};
JoystickState ReadJoystick();

// ---- Audio ----------------------------------------------------------------

struct SampleFormat {
  int rate = 11025;  // samples per second
  int bits = 8;      // 8 (unsigned) or 16 (signed)
  int channels = 1;  // 1 or 2
};

bool AudioPresent();
// Starts a sample on a channel (0..kMixerChannels-1), replacing what played
// there. `data` must stay valid while it plays. volume 0..32767; `rate` the
// playback rate in Hz (pitch follows rate / format.rate); pan -32768 (left)
// .. 0 (centre) .. 32767 (right): the centre plays at full volume on both
// sides, panning fades the far side out linearly. Channels are mixed with
// linear interpolation to the device rate. Under SKEL_AUDIO=headless nothing
// is heard but channels play and end in step with the virtual clock.
void StartChannel(int channel, const uint8_t* data, uint32_t bytes, SampleFormat format,
                  int volume, int rate, int pan, bool loop);
void StopChannel(int channel);
void SetChannelVolume(int channel, int volume);
void SetChannelPan(int channel, int pan);
bool ChannelPlaying(int channel);

// ---- Disc audio -------------------------------------------------------------

// Plays music/trackNN.ogg (or .flac / .wav) from the working directory,
// replacing the track that played; the file is decoded whole when it starts.
// Returns false when there is no such file, it cannot be decoded, or there is
// no audio (a damaged file also prints a line to stderr).
bool PlayTrack(int track, bool loop);
void StopTrack();
bool TrackPlaying();
void SetTrackVolume(int volume);  // 0..255

// ---- 3D board -----------------------------------------------------------------

// The OpenGL backend of the hardware renderer (src/host/gl/) joins here with
// its own calls when that renderer is built.

// ---- Files ------------------------------------------------------------------

// Writes `bytes` to `path` through a temporary file renamed over the old one,
// so a crash never leaves half a file. Returns false on any failure.
bool WriteFileAtomic(const std::string& path, const void* data, size_t bytes);

}  // namespace skel::host
