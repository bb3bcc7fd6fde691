// The whole-file loader. Every way a file can fail gets a message naming the
// file and the system's reason; only a missing file may be allowed to fail.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/platform.h"

namespace skel {

// Every failure path closes the file, and frees a buffer it took itself, before PlatformError,
// which does not return.
uint8_t* LoadFile(const char* name, uint8_t* destination, int32_t capacity, int flags,
                  int32_t* length) {
  FILE* file = std::fopen(name, "rb");
  if (file == nullptr) {
    if (flags & kLoadMayFail) return nullptr;
    PlatformError("Cannot find file '%s': %s", name, std::strerror(errno));
  }
  struct stat info {};
  if (fstat(fileno(file), &info) != 0) {
    // errno is saved first because fclose may overwrite it.
    const int reason = errno;
    std::fclose(file);
    PlatformError("File '%s': %s", name, std::strerror(reason));
  }
  if (!S_ISREG(info.st_mode)) {
    std::fclose(file);
    PlatformError("File '%s': %s", name, std::strerror(EISDIR));
  }
  // Without a destination only INT32_MAX limits the size, so the size written to *length always
  // fits in int32_t.
  if (info.st_size > INT32_MAX || (destination != nullptr && info.st_size > capacity)) {
    std::fclose(file);
    PlatformError("File '%s': %s", name, std::strerror(EFBIG));
  }
  const auto size = static_cast<size_t>(info.st_size);
  uint8_t* data = destination;
  if (data == nullptr) {
    // An empty file still gets a 1-byte block, so a null return means only that memory ran out:
    // size 0 mallocs 1, fread reads 0, length 0.
    data = static_cast<uint8_t*>(std::malloc(size > 0 ? size : 1));
    if (data == nullptr) {
      std::fclose(file);
      PlatformError("Out of memory.");
    }
  }
  if (std::fread(data, 1, size, file) != size) {
    // A short read with no stream error, such as a file that shrank, is reported as EIO.
    const int reason = std::ferror(file) ? errno : EIO;
    std::fclose(file);
    if (destination == nullptr) std::free(data);
    PlatformError("File '%s': %s", name, std::strerror(reason));
  }
  std::fclose(file);
  if (length != nullptr) *length = static_cast<int32_t>(size);
  return data;
}

}  // namespace skel
