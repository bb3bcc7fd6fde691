// The buffered, bounds-checked little-endian reader of level files.
#include "level/level_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>

namespace skel {

// Block reads copy file bytes straight into int16/int32 arrays, which is only correct on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little,
              "block reads put the file's little-endian arrays straight into memory");

// There are three ways to find the size. A regular file is sized with fstat and then read with
// pread through fd_. A seekable stream is sized by seeking to its end and back. Anything else gets
// an effectively unbounded size. Example: a 1000-byte file whose position is 4 gets size_ 996.
LevelReader::LevelReader(std::FILE* file) : file_(file) {
  start_ = std::ftell(file);
  const int fd = start_ >= 0 ? fileno(file) : -1;
  struct stat st;
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    fd_ = fd;
    size_ = st.st_size >= start_ ? st.st_size - start_ : 0;
  } else if (start_ >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    size_ = end >= start_ ? end - start_ : 0;
    std::fseek(file, start_, SEEK_SET);
  } else {
    start_ = 0;
    size_ = INT64_MAX / 2;  // not seekable: only short reads tell the end
  }
}

// pread works at an absolute position (start_ + at + got) and never moves the stream's own
// position, which is why Sync exists. The loop retries partial reads and stops at end of file or
// on error (n <= 0).
size_t LevelReader::Read(void* out, size_t bytes, int64_t at) {
  if (fd_ < 0) return std::fread(out, 1, bytes, file_);
  auto* dst = static_cast<uint8_t*>(out);
  size_t got = 0;
  while (got < bytes) {
    const ssize_t n = pread(fd_, dst + got, bytes - got, start_ + at + int64_t(got));
    if (n <= 0) break;
    got += size_t(n);
  }
  return got;
}

// Example: a destination address that is 16 mod 4096, with start_ + at equal to 0, gives 16.
int64_t LevelReader::AliasDistance(const void* to, int64_t at) const {
  return int64_t((reinterpret_cast<uintptr_t>(to) - uint64_t(start_ + at)) & uint64_t(kPage - 1));
}

// The next bytes go to the buffer at the file position's offset within 64
// bytes, so that they never alias on the way in.
bool LevelReader::Fill() {
  // head_ is chosen so the destination minus the file position is a multiple of 64. Example: a
  // distance of 16 gives head_ 48, and 16 + 48 = 64. Setting bufferAt_ to at - head_ keeps
  // offset() equal to at.
  const int64_t at = bufferAt_ + int64_t(tail_);
  head_ = size_t(AliasDistance(buffer_, at) % kAliasWindow);
  head_ = head_ == 0 ? 0 : size_t(kAliasWindow) - head_;
  bufferAt_ = at - int64_t(head_);
  tail_ = head_ + Read(buffer_ + head_, sizeof buffer_ - head_, at);
  return tail_ > head_;
}

// Keeps the unread tail and re-aligns it by the same rule as Fill. The record limit kRecordMax
// leaves room for the up-to-63-byte lead plus a whole record.
bool LevelReader::Gather(size_t bytes) {
  const size_t left = tail_ - head_;
  const int64_t at = offset();
  size_t lead = size_t(AliasDistance(buffer_, at) % kAliasWindow);
  lead = lead == 0 ? 0 : size_t(kAliasWindow) - lead;
  std::memmove(buffer_ + lead, buffer_ + head_, left);
  bufferAt_ = at - int64_t(lead);
  head_ = lead;
  tail_ = lead + left + Read(buffer_ + lead + left, sizeof buffer_ - lead - left, at + int64_t(left));
  return tail_ - head_ >= bytes;
}

const uint8_t* LevelReader::ShortRecord(size_t size) {
  // This is static, so the returned pointer stays valid only until the next short record.
  static uint8_t record[kRecordMax];
  const size_t left = tail_ - head_ < size ? tail_ - head_ : size;
  std::memcpy(record, buffer_ + head_, left);
  std::memset(record + left, 0, size - left);
  head_ += left;
  failed_ = true;
  return record;
}

uint8_t LevelReader::SlowU8() {
  if (!Fill()) {
    failed_ = true;
    return 0;
  }
  return buffer_[head_++];
}

uint16_t LevelReader::SlowU16() {
  // Reading byte by byte lets a field straddle the buffer's end. Low byte first gives
  // little-endian order, and past the end the missing bytes read as 0.
  const uint16_t lo = U8();
  return static_cast<uint16_t>(lo | U8() << 8);
}

int32_t LevelReader::SlowS32() {
  const uint32_t lo = U16();
  return static_cast<int32_t>(lo | uint32_t{U16()} << 16);
}

void LevelReader::Bytes(void* out, int64_t bytes, int64_t slack) {
  auto* dst = static_cast<uint8_t*>(out);
  if (bytes <= 0) return;
  const size_t buffered = tail_ - head_;
  const size_t first = bytes < int64_t(buffered) ? size_t(bytes) : buffered;
  std::memcpy(dst, buffer_ + head_, first);
  head_ += first;
  size_t rest = size_t(bytes) - first;
  if (rest == 0) return;
  dst += first;
  // Large blocks bypass the buffer, which is left empty after them; small
  // ones refill it.
  if (rest >= sizeof buffer_) {
    const int64_t at = offset();
    const int64_t alias = AliasDistance(dst, at);
    size_t got;
    // The read can be shifted forward only when the caller has lent at least 64 slack bytes after
    // the block. Example: alias 16 gives shift 48, which puts the read at a distance of 64;
    // memmove then slides the data back.
    if (alias != 0 && alias < kAliasWindow && slack >= kAliasWindow) {
      const size_t shift = size_t(kAliasWindow - alias);
      got = Read(dst + shift, rest, at);
      std::memmove(dst, dst + shift, got);
    } else {
      got = Read(dst, rest, at);
    }
    // The buffer is left empty at the position after the block, so offset() continues from there.
    bufferAt_ = at + int64_t(got);
    head_ = tail_ = 0;
    if (got < rest) {
      std::memset(dst + got, 0, rest - got);
      failed_ = true;
    }
    return;
  }
  const bool filled = Fill();
  const size_t got = tail_ - head_;
  // When fewer bytes than needed remain, the block gets what the file still has, the rest is
  // zeroed, and the reader fails.
  if (!filled || got < rest) {
    std::memcpy(dst, buffer_ + head_, got);
    std::memset(dst + got, 0, rest - got);
    head_ = tail_;
    failed_ = true;
    return;
  }
  std::memcpy(dst, buffer_ + head_, rest);
  head_ += rest;
}

void LevelReader::Skip(int64_t bytes) {
  while (bytes-- > 0 && !failed_) U8();
}

// Puts the stream at the reader's logical position; pread and the read-ahead buffer leave the
// stream's own position elsewhere.
void LevelReader::Sync() { std::fseek(file_, start_ + offset(), SEEK_SET); }

}  // namespace skel
