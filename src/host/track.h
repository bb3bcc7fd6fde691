// Disc-audio tracks: music/trackNN.ogg, .flac or .wav decoded with libsndfile
// into 16-bit samples that the mixer plays as one more voice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::host {

struct DecodedTrack {
  std::vector<int16_t> samples;  // interleaved, `channels` per frame
  int channels = 0;              // 1 or 2
  int rate = 0;
};

// The first of music/trackNN.ogg, .flac, .wav under `directory` that exists;
// empty when none does or the number is outside 0..99.
std::string FindTrackFile(const std::string& directory, int track);

// Decodes a whole file (only the first two channels of a wider file are kept).
// Returns false with a reason for a missing, unreadable or empty file.
bool DecodeTrack(const std::string& path, DecodedTrack& out, std::string& error);

}  // namespace skel::host
