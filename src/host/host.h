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

// ---- Random seed ------------------------------------------------------------

// The seed both random generators take for this run: SKEL_SEED, else the seed
// line of the headless script, else kHeadlessSeed for every headless run.
// False for a window run without one: the game seeds from the clock.
constexpr uint32_t kHeadlessSeed = 1;
bool RunSeed(uint32_t& seed);
// The run is played to become the demo (SKEL_RECORD_DEMO=1, or the demo line
// of the headless script that replays such a run): a new game's demo level
// then starts as the demo starts it, so the demo replays the play exactly.
bool DemoRecording();

// ---- State log ----------------------------------------------------------------

// With SKEL_STATE_LOG, one line per logic tick: "tick level hash", the hash
// in 16 hex digits. StateLogOpen answers whether anyone reads it, so the game
// hashes only then.
bool StateLogOpen();
void LogState(uint32_t tick, int level, uint64_t hash);
// A line of its own in the state log (a finished level's statistics).
void LogStateLine(const char* line);

// ---- Developer trace --------------------------------------------------------

// With SKEL_TRACE=N, the game writes a line about the player to stderr every
// N logic ticks; 0 when off.
uint32_t TraceEvery();
void Trace(const char* line);

// ---- Recording notes --------------------------------------------------------

// With SKEL_RECORD, the game may add what it did to the recording as comment
// lines ("# text"), which a replay skips. RecordingOpen answers whether a
// recording is being written, so the game writes notes only then.
bool RecordingOpen();
void NoteInRecording(const char* text);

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
// `sample` is the caller's number for the sample, written to the audio log.
void StartChannel(int channel, const uint8_t* data, uint32_t bytes, SampleFormat format,
                  int volume, int rate, int pan, bool loop, int sample = -1);
void StopChannel(int channel);
void SetChannelVolume(int channel, int volume);
void SetChannelPan(int channel, int pan);
bool ChannelPlaying(int channel);

// ---- Disc audio -------------------------------------------------------------

// Plays music/trackNN.ogg (or .flac / .wav) from the working directory,
// replacing the track that played; the file is streamed as it plays.
// Returns false when there is no such file, it cannot be decoded, or there is
// no audio (a damaged file also prints a line to stderr).
bool PlayTrack(int track, bool loop);
void StopTrack();
bool TrackPlaying();
void SetTrackVolume(int volume);  // 0..255

// ---- 3D board -----------------------------------------------------------------

// The board of the hardware renderer, on OpenGL (src/host/gl/): a 640x480
// screen with two colour buffers and a depth buffer used as a W-buffer,
// drawing convex polygons of per-vertex colour, 1/w and texture coordinates.
// Until BoardOpen succeeds (or after BoardClose) every call does nothing and
// BoardPresent answers false: the game then draws with the software rasteriser.

constexpr int kBoardWidth = 640;
constexpr int kBoardHeight = 480;
constexpr int kBoardTextures = 64;        // texture handles 0..63
constexpr int kBoardMaxPolygon = 16;      // vertices of one polygon
constexpr uint32_t kBoardChromaKey = 0x020301;

// Screen x, y in pixels (origin upper left); r, g, b 0..255 (clamped);
// oow = 1/w, larger is nearer, must be > 0; sow, tow = texel coordinates
// times oow (texel units of the selected texture, not 0..1).
struct BoardVertex {
  float x = 0;
  float y = 0;
  float r = 0;
  float g = 0;
  float b = 0;
  float oow = 1;
  float sow = 0;
  float tow = 0;
};

enum class BoardCombine : uint8_t {
  kTextureTimesColour,  // texel x iterated colour / 255
  kColour,              // iterated colour
  kConstant,            // the constant colour
};

// Everything a draw depends on besides its vertices. Alpha always comes from
// the constant colour, as the board is set up; blending uses it as
// source alpha / one minus source alpha.
struct BoardState {
  BoardCombine combine = BoardCombine::kTextureTimesColour;
  bool depthWrite = true;     // the depth test (less-than) is always on
  bool blend = false;
  bool chromaKey = true;      // textured combines drop texels keyed out (alpha 0)
  bool pointSample = false;   // nearest texel instead of bilinear
  int depthBias = 0;          // in 1/65536 of the depth range; negative is nearer
  uint32_t constantColour = 0x7F000000;  // 0xAARRGGBB
  bool operator==(const BoardState&) const = default;
};

// Opens the board: a hidden window with an OpenGL 3.3 context drawing into
// 640x480 buffers. False with a reason when there is no display or no GL.
bool BoardOpen(std::string& error);
// The same board with no display at all: an off-screen OpenGL 3.3 context
// (EGL without a surface), for measuring and testing. Its picture is never
// shown, only read back.
bool BoardOpenOffscreen(std::string& error);
void BoardClose();
bool BoardPresent();
// Shows the board's picture in its window (on) or hides it (off).
void BoardPassthrough(bool board);
void BoardGamma(float gamma);  // applied when shown (at once), not in the buffers
// Clears the back buffer; depth 0xFFFF is the farthest.
void BoardClear(uint32_t rgb, uint16_t depth);
// The back and front buffers change places (the front is shown when
// passthrough is on); the back then holds an older picture.
void BoardSwap();
// Waits until the board has drawn everything it was given.
void BoardFinish();
// Stores a width x height texture of 0xAARRGGBB texels (alpha 0 = keyed out)
// under `handle`, with a mipmap chain when asked. False on a bad handle/size.
// With argb null and no mipmaps the texels are left unset, for the caller to
// send in parts with BoardUpdateTexture.
bool BoardLoadTexture(int handle, int width, int height, const uint32_t* argb, bool mipmaps);
// Replaces a width x height rectangle at x, y of a loaded texture without a
// mipmap chain (argb packed row after row). False outside the texture.
bool BoardUpdateTexture(int handle, int x, int y, int width, int height, const uint32_t* argb);
// Forgets every texture.
void BoardResetTextures();
// Forgets one texture: its storage goes back at once.
void BoardFreeTexture(int handle);
// The size of the texture under `handle`; false when it holds none.
bool BoardTextureSize(int handle, int& width, int& height);
void BoardSelectTexture(int handle);
void BoardSetState(const BoardState& state);
// A convex polygon of 3..kBoardMaxPolygon vertices (others are not drawn).
void BoardDrawPolygon(const BoardVertex* vertices, int count);
void BoardDrawLine(const BoardVertex& a, const BoardVertex& b);
// The front buffer as 640x480 0xFFRRGGBB pixels, top row first (at least
// kBoardWidth * kBoardHeight entries). False when no board is open.
bool BoardReadFront(uint32_t* argb);
// Rows top .. top + rows - 1 of the front buffer, top row first (rows *
// kBoardWidth entries). False when no board is open or outside the screen.
bool BoardReadFrontRows(int top, int rows, uint32_t* argb);

// ---- Files ------------------------------------------------------------------

// Writes `bytes` to `path`. A file is replaced through a temporary file
// renamed over the old one, so a crash never leaves half a file; a symbolic
// link is followed and its target replaced; a character device or FIFO is
// written into as it is; a directory, block device or socket is refused.
// Returns false on any failure, with the reason in `reason` when given.
bool WriteFileAtomic(const std::string& path, const void* data, size_t bytes, std::string* reason = nullptr);
// Removes the temporary files a write to `path` killed half way left behind
// ("NAME.tmpXXXXXX" beside it). Returns how many went.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace skel::host
