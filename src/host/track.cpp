// Track lookup and decoding through libsndfile. The whole track is decoded
// when it starts: the mixer then plays it like a sample, and the audio
// callback never touches the file system.
#include "host/track.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace skel::host {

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

bool DecodeTrack(const std::string& path, DecodedTrack& out, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    error = "cannot open '" + path + "': " + sf_strerror(nullptr);
    return false;
  }
  constexpr sf_count_t kMaxFrames = sf_count_t{48000} * 60 * 30;  // half an hour at 48 kHz
  if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 192000 || info.frames < 1 ||
      info.frames > kMaxFrames) {
    sf_close(file);
    error = "'" + path + "' is not a playable track";
    return false;
  }
  const int keep = info.channels >= 2 ? 2 : 1;
  out.channels = keep;
  out.rate = info.samplerate;
  out.samples.assign(static_cast<size_t>(info.frames) * keep, 0);

  // Decode in blocks so a many-channel file needs only a small extra buffer.
  constexpr sf_count_t kBlock = 4096;
  std::vector<int16_t> block(static_cast<size_t>(kBlock) * info.channels);
  sf_count_t done = 0;
  while (done < info.frames) {
    const sf_count_t got = sf_readf_short(file, block.data(), std::min(kBlock, info.frames - done));
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      for (int c = 0; c < keep; ++c) out.samples[(done + f) * keep + c] = block[f * info.channels + c];
    }
    done += got;
  }
  sf_close(file);
  if (done == 0) {
    error = "'" + path + "' holds no sound";
    return false;
  }
  out.samples.resize(static_cast<size_t>(done) * keep);
  return true;
}

}  // namespace skel::host
