// Ogg Vorbis images of generated music, encoded through libsndfile with fixed
// settings. The encoder gives each stream a random serial number; it is
// replaced by a fixed one (and every page's checksum redone), so the same
// samples always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::levelkit {

constexpr uint32_t kOggSerial = 0x536b6c76;  // the serial every generated stream carries

// `samples` interleaved, `channels` 1 or 2. False with a reason when the
// encoder refuses.
bool EncodeOggVorbis(const std::vector<int16_t>& samples, int channels, int rate, std::vector<uint8_t>& out,
                     std::string& error);

// Sets every page's stream serial and recomputes its checksum. False when the
// bytes are not a sequence of whole Ogg pages.
bool SetOggSerial(std::vector<uint8_t>& ogg, uint32_t serial);

}  // namespace skel::levelkit
