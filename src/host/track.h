// Disc-audio tracks: music/trackNN.ogg, .flac or .wav, streamed through
// libsndfile into a small window of 16-bit frames that the mixer plays as one
// more voice. Only the window is held in memory, so a long track starts at
// once and costs the same as a short one.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/mixer.h"

namespace skel::host {

// Enough decoded frames for one mixing chunk at the highest rate ratio, with
// room to spare so the file is read in large blocks.
constexpr int kTrackWindowFrames = 16384;

struct TrackStream {
  SNDFILE* file = nullptr;
  int fileChannels = 0;  // channels in the file
  int channels = 0;      // channels kept: 1 or 2
  int rate = 0;
  int64_t frames = 0;    // the track's length
  bool loop = false;
  // Frames [windowStart, windowStart + windowFrames) of the endless
  // (looped) or single run through the track, interleaved.
  std::vector<int16_t> window;
  int64_t windowStart = 0;
  int64_t windowFrames = 0;
  int64_t fileFrame = 0;  // the next frame the file gives
  std::vector<int16_t> block;  // one read's worth of the file's own channels
};

// The first of music/trackNN.ogg, .flac, .wav under `directory` that exists;
// empty when none does or the number is outside 0..99.
std::string FindTrackFile(const std::string& directory, int track);

// Opens a track and decodes its first window. Returns false with a reason for
// a missing, unreadable or empty file; `stream` is then closed.
bool OpenTrackStream(const std::string& path, bool loop, TrackStream& stream, std::string& error);
void CloseTrackStream(TrackStream& stream);

// Mixes `frames` output frames of the track voice into `accum` (or only
// advances it when `accum` is null), reading the file as the voice moves on.
// The voice's data and position refer to the stream's window.
void MixTrack(TrackStream& stream, MixVoice& voice, int32_t* accum, int frames);

}  // namespace skel::host
