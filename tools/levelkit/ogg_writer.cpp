// Encoding into memory through libsndfile's virtual file, then the serial
// rewrite over the finished pages.
#include "levelkit/ogg_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace skel::levelkit {

namespace {

// Vorbis quality as libsndfile takes it (0 best .. 1 smallest): a middle
// setting, fixed so the encoder never decides on its own.
constexpr double kCompressionLevel = 0.6;

// The stream that libsndfile writes through the callbacks below: `bytes` is the output vector and
// `at` the current position, which may lie past the end after a seek.
struct MemoryFile {
  std::vector<uint8_t>* bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  MemoryFile& f = *static_cast<MemoryFile*>(user);
  // Positions are relative to the start, the current position or the end, as with fseek. A seek
  // before the start returns -1 and leaves the position unchanged; a seek past the end is allowed.
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f.at : static_cast<sf_count_t>(f.bytes->size());
  if (base + offset < 0) return -1;
  f.at = base + offset;
  return f.at;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user) {
  MemoryFile& f = *static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(f.bytes->size());
  // Reads stop at the end of the bytes; at or past the end nothing is copied and 0 is returned.
  const sf_count_t n = f.at >= size ? 0 : std::min(count, size - f.at);
  if (n > 0) std::memcpy(ptr, f.bytes->data() + f.at, static_cast<size_t>(n));
  f.at += n;
  return n;
}

sf_count_t Write(const void* ptr, sf_count_t count, void* user) {
  MemoryFile& f = *static_cast<MemoryFile*>(user);
  // A write past the end grows the vector first, and resize fills any gap left by an earlier seek
  // past the end with zero bytes.
  if (f.at + count > static_cast<sf_count_t>(f.bytes->size())) f.bytes->resize(static_cast<size_t>(f.at + count));
  std::memcpy(f.bytes->data() + f.at, ptr, static_cast<size_t>(count));
  f.at += count;
  return count;
}

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// The Ogg page checksum is table-driven and most significant bit first, starting from zero with no
// final inversion; the table is built once, on first use.
uint32_t OggCrc(const uint8_t* data, size_t size) {
  static const auto kTable = [] {
    std::vector<uint32_t> table(256);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      table[i] = r;
    }
    return table;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ kTable[((crc >> 24) ^ data[i]) & 255];
  return crc;
}

void PutLe32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool SetOggSerial(std::vector<uint8_t>& ogg, uint32_t serial) {
  constexpr size_t kHeader = 27;
  size_t at = 0;
  while (at < ogg.size()) {
    // Each step must find a whole page at `at`: the 27-byte header that starts with the capture
    // pattern, its segment table, and a body as long as the sum of the segment sizes. A short or
    // misaligned page returns false, even after earlier pages were rewritten.
    if (ogg.size() - at < kHeader || std::memcmp(ogg.data() + at, "OggS", 4) != 0) return false;
    const size_t segments = ogg[at + 26];
    if (ogg.size() - at < kHeader + segments) return false;
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += ogg[at + kHeader + s];
    const size_t page = kHeader + segments + body;
    if (ogg.size() - at < page) return false;
    // The serial sits at header offset 14. The checksum at offset 22 covers the page with that
    // field zeroed, so the field is cleared before the CRC is taken.
    PutLe32(ogg.data() + at + 14, serial);
    PutLe32(ogg.data() + at + 22, 0);
    PutLe32(ogg.data() + at + 22, OggCrc(ogg.data() + at, page));
    at += page;
  }
  return true;
}

bool EncodeOggVorbis(const std::vector<int16_t>& samples, int channels, int rate, std::vector<uint8_t>& out,
                     std::string& error) {
  out.clear();
  MemoryFile file{&out};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (sf == nullptr) {
    error = std::string("the Ogg Vorbis encoder cannot start: ") + sf_strerror(nullptr);
    return false;
  }
  double level = kCompressionLevel;
  sf_command(sf, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  // A frame is one sample per channel, so a trailing partial frame is dropped.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels));
  const bool written = sf_writef_short(sf, samples.data(), frames) == frames;
  if (!written) error = std::string("the Ogg Vorbis encoder failed: ") + sf_strerror(sf);
  // sf_close runs even after a failed write. Its own failure is reported only when the write
  // succeeded; otherwise the write error stands.
  if (sf_close(sf) != 0 && written) {
    error = "the Ogg Vorbis encoder failed to finish the stream";
    return false;
  }
  if (!written) return false;
  // This runs only after sf_close has flushed the final pages into `out`.
  if (!SetOggSerial(out, kOggSerial)) {
    error = "the Ogg Vorbis encoder wrote a damaged stream";
    return false;
  }
  return true;
}

}  // namespace skel::levelkit
