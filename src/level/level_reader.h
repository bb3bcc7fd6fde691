// The level file reader: little-endian fields and blocks from an open file,
// through a read-ahead buffer, with bounds checks. A regular file is read
// with positioned reads straight from its descriptor, past the stream's own
// buffer; other streams (pipes, memory) through the stream. Every read past the end
// of the file yields zeros and marks the reader failed, so a loader checks
// failed() at its boundaries instead of after every field; remaining() lets
// it refuse a count before taking pool memory for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace skel {

class LevelReader {
 public:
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

  // Block reads straight into place; arrays of 16/32-bit values are stored
  // little-endian in the file and in memory alike.
  void Bytes(void* out, int64_t bytes);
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
  // Up to `bytes` bytes at the reader's offset `at`; fewer only at the end
  // of the file or on an error.
  size_t Read(void* out, size_t bytes, int64_t at);
  uint8_t SlowU8();
  uint16_t SlowU16();
  int32_t SlowS32();

  std::FILE* file_;
  int fd_ = -1;         // the regular file's descriptor, -1: read through the stream
  int64_t start_ = 0;   // file position the reader started at
  int64_t size_ = 0;    // bytes from start_ to the end of the file
  int64_t bufferAt_ = 0;  // bytes consumed before buffer_[0]
  bool failed_ = false;
  size_t head_ = 0;     // next unread byte in buffer_
  size_t tail_ = 0;     // end of valid bytes in buffer_
  uint8_t buffer_[16384];
};

}  // namespace skel
