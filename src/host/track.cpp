// Track lookup and streaming through libsndfile. The window holds the frames
// the mixer is about to play; the audio callback tops it up from the file as
// the voice moves on, looping by seeking back to the start.
#include "host/track.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace skel::host {

// The window's frames are handed to the mixer as little-endian bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr sf_count_t kReadFrames = 4096;

// Drops the frames before `first` and appends file frames until the window
// covers `last`, is full, or the file (not looping) has ended.
void FillWindow(TrackStream& s, int64_t first, int64_t last) {
  if (first > s.windowStart) {
    const int64_t drop = std::min(first - s.windowStart, s.windowFrames);
    std::memmove(s.window.data(), s.window.data() + drop * s.channels,
                 static_cast<size_t>((s.windowFrames - drop) * s.channels) * sizeof(int16_t));
    s.windowStart += drop;
    s.windowFrames -= drop;
  }
  bool readSinceSeek = s.fileFrame > 0;
  while (s.windowStart + s.windowFrames <= last && s.windowFrames < kTrackWindowFrames) {
    const sf_count_t want = std::min<sf_count_t>(kReadFrames, kTrackWindowFrames - s.windowFrames);
    const sf_count_t got = sf_readf_short(s.file, s.block.data(), want);
    if (got <= 0) {
      // End of the file: a looped track goes on from its start, unless the
      // file gave nothing since the last seek (it would never end).
      if (!s.loop || !readSinceSeek || sf_seek(s.file, 0, SEEK_SET) != 0) return;
      s.fileFrame = 0;
      readSinceSeek = false;
      continue;
    }
    int16_t* out = s.window.data() + s.windowFrames * s.channels;
    for (sf_count_t f = 0; f < got; ++f) {
      for (int c = 0; c < s.channels; ++c) out[f * s.channels + c] = s.block[f * s.fileChannels + c];
    }
    s.windowFrames += got;
    s.fileFrame += got;
    readSinceSeek = true;
  }
}

}  // namespace

std::string FindTrackFile(const std::string& directory, int track) {
  if (track < 0 || track > 99) return {};
  for (const char* ext : {"ogg", "flac", "wav"}) {
    char name[32];
    std::snprintf(name, sizeof name, "music/track%02d.%s", track, ext);
    const std::string path = directory.empty() ? name : directory + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
  }
  return {};
}

bool OpenTrackStream(const std::string& path, bool loop, TrackStream& stream, std::string& error) {
  CloseTrackStream(stream);
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    error = "cannot open '" + path + "': " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.channels > 64 || info.samplerate < 1000 || info.samplerate > 192000 ||
      info.frames < 1) {
    sf_close(file);
    error = "'" + path + "' is not a playable track";
    return false;
  }
  stream.file = file;
  stream.fileChannels = info.channels;
  stream.channels = info.channels >= 2 ? 2 : 1;
  stream.rate = info.samplerate;
  stream.frames = info.frames;
  stream.loop = loop;
  stream.window.assign(static_cast<size_t>(kTrackWindowFrames) * stream.channels, 0);
  stream.block.assign(static_cast<size_t>(kReadFrames) * stream.fileChannels, 0);
  FillWindow(stream, 0, kTrackWindowFrames);
  if (stream.windowFrames == 0) {
    CloseTrackStream(stream);
    error = "'" + path + "' holds no sound";
    return false;
  }
  return true;
}

void CloseTrackStream(TrackStream& stream) {
  if (stream.file != nullptr) sf_close(stream.file);
  stream = TrackStream{};
}

void MixTrack(TrackStream& s, MixVoice& voice, int32_t* accum, int frames) {
  if (!voice.playing) return;
  if (s.file == nullptr || voice.step == 0) {
    voice.playing = false;
    return;
  }
  const uint64_t end = voice.position + voice.step * static_cast<uint64_t>(frames);
  // One frame past the last one played, for the interpolation.
  FillWindow(s, static_cast<int64_t>(voice.position >> 32), static_cast<int64_t>(end >> 32) + 1);
  const uint64_t base = static_cast<uint64_t>(s.windowStart) << 32;
  MixVoice w = voice;
  w.data = reinterpret_cast<const uint8_t*>(s.window.data());
  w.frames = static_cast<uint32_t>(s.windowFrames);
  w.bits = 16;
  w.channels = static_cast<uint8_t>(s.channels);
  w.loop = false;
  w.position = voice.position - base;
  MixVoices(&w, 1, accum, frames);
  voice.position = w.position + base;
  voice.playing = w.playing;
  // Keep a long-looping track's frame count small.
  if (s.loop && s.windowStart >= s.frames) {
    s.windowStart -= s.frames;
    voice.position -= static_cast<uint64_t>(s.frames) << 32;
  }
}

}  // namespace skel::host
