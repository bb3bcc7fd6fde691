// The level file reader: little-endian fields and blocks from an open file,
// through a read-ahead buffer, with bounds checks. A regular file is read
// with positioned reads straight from its descriptor, past the stream's own
// buffer; other streams (pipes, memory) through the stream. Every read past the end
// of the file yields zeros and marks the reader failed, so a loader checks
// failed() at its boundaries instead of after every field; remaining() lets
// it refuse a count before taking pool memory for it.
//
// The kernel copies a read into memory about ten times slower when the
// destination lies less than 64 bytes past the file position modulo a page
// (its stores then alias the loads just ahead of them). The read-ahead
// buffer is filled at an offset that keeps the distance a multiple of 64,
// and a large block that would alias is read a little further on, into room
// its caller lends after it, and moved back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace skel {

class LevelReader {
 public:
  static constexpr size_t kBufferBytes = 65536;
  static constexpr int64_t kAliasWindow = 64;
  static constexpr int64_t kPage = 4096;
  // The largest record Records() hands out whole.
  static constexpr size_t kRecordMax = kBufferBytes - kAliasWindow;

  // Reads from the file's current position; the file stays the caller's.
  explicit LevelReader(std::FILE* file);
  LevelReader(const LevelReader&) = delete;
  LevelReader& operator=(const LevelReader&) = delete;

  // Fields: the buffered case inline, the rest (refill, end of file) out of line.
  uint8_t U8() {
    if (head_ == tail_) return SlowU8();
    return buffer_[head_++];
  }
  int8_t S8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    if (tail_ - head_ < 2) return SlowU16();
    uint16_t v;
    std::memcpy(&v, buffer_ + head_, 2);
    head_ += 2;
    return v;
  }
  int16_t S16() { return static_cast<int16_t>(U16()); }
  int32_t S32() {
    if (tail_ - head_ < 4) return SlowS32();
    int32_t v;
    std::memcpy(&v, buffer_ + head_, 4);
    head_ += 4;
    return v;
  }

  // Hands each of `count` records of `size` bytes (at most kRecordMax) to
  // decode(const uint8_t* record) straight from the buffer, so a
  // record is decoded whole from memory rather than field by field. Past the
  // end of the file a record reads as zeros and the reader is failed.
  template <class Decode>
  void Records(int64_t count, size_t size, Decode decode) {
    for (int64_t i = 0; i < count; ++i) {
      if (tail_ - head_ < size && !Gather(size)) {
        decode(ShortRecord(size));
        continue;
      }
      decode(buffer_ + head_);
      head_ += size;
    }
  }
  // Fields of a record in memory, little-endian at byte `at`.
  static uint16_t U16At(const uint8_t* record, size_t at) {
    uint16_t v;
    std::memcpy(&v, record + at, 2);
    return v;
  }
  static int16_t S16At(const uint8_t* record, size_t at) { return static_cast<int16_t>(U16At(record, at)); }
  static int32_t S32At(const uint8_t* record, size_t at) {
    int32_t v;
    std::memcpy(&v, record + at, 4);
    return v;
  }

  // Block reads straight into place; arrays of 16/32-bit values are stored
  // little-endian in the file and in memory alike. `slack` bytes after the
  // block may be overwritten on the way (see above).
  void Bytes(void* out, int64_t bytes, int64_t slack = 0);
  void Words(void* out, int64_t count) { Bytes(out, count * 2); }
  void Longs(void* out, int64_t count) { Bytes(out, count * 4); }
  void Skip(int64_t bytes);

  bool failed() const { return failed_; }
  int64_t offset() const { return bufferAt_ + int64_t(head_); }  // bytes consumed so far
  int64_t remaining() const { return size_ - offset(); }
  // Leaves the file positioned just after the last byte consumed.
  void Sync();

 private:
  bool Fill();
  // Moves the unread bytes to the buffer's start and reads behind them;
  // false when fewer than `bytes` are then buffered.
  bool Gather(size_t bytes);
  // What is left of the file as one zero-padded record; fails the reader.
  const uint8_t* ShortRecord(size_t size);
  // Up to `bytes` bytes at the reader's offset `at`; fewer only at the end
  // of the file or on an error.
  size_t Read(void* out, size_t bytes, int64_t at);
  uint8_t SlowU8();
  uint16_t SlowU16();
  int32_t SlowS32();

  // Bytes between a file position and where it is copied to, modulo a page.
  int64_t AliasDistance(const void* to, int64_t at) const;

  std::FILE* file_;
  int fd_ = -1;         // the regular file's descriptor, -1: read through the stream
  int64_t start_ = 0;   // file position the reader started at
  int64_t size_ = 0;    // bytes from start_ to the end of the file
  int64_t bufferAt_ = 0;  // bytes consumed before buffer_[0]
  bool failed_ = false;
  size_t head_ = 0;     // next unread byte in buffer_
  size_t tail_ = 0;     // end of valid bytes in buffer_
  alignas(kAliasWindow) uint8_t buffer_[kBufferBytes];
};

}  // namespace skel
