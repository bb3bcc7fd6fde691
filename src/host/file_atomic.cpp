// WriteFileAtomic: what a write does depends on what the path names. A
// regular file (or nothing yet) is replaced through a temporary file in the
// same folder, flushed to disk and renamed over it, so readers see the old
// file or the whole new one and never a part. A symbolic link is followed and
// its target replaced, so the link stays. A character device or a FIFO is
// written straight into: a rename would put a plain file where it was.
// Directories, block devices and sockets are refused.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"

namespace skel::host {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;
// Temporary files are NAME.tmpXXXXXX (mkstemp's six letters or digits): a
// name no one gives a backup, so that leftovers can be removed safely.
constexpr const char* kTemporaryMark = ".tmp";
constexpr size_t kTemporarySuffix = 6;

bool WriteAll(int fd, const uint8_t* p, size_t bytes) {
  while (bytes > 0) {
    const ssize_t n = write(fd, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncDirectory(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

bool FailWithErrno(std::string& error) { return Fail(error, std::strerror(errno)); }

// Follows symbolic links to the path finally written; it need not exist yet.
bool FollowLinks(std::string& path, std::string& error) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return FailWithErrno(error);
    target[n] = '\0';
    path = target[0] == '/' ? std::string(target) : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return FailWithErrno(error);
}

// A device or FIFO takes the bytes as they come. A FIFO nobody reads would
// block the program forever: that is refused instead.
bool WriteInPlace(const std::string& path, const uint8_t* data, size_t bytes, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENXIO ? Fail(error, "No program is reading from it") : FailWithErrno(error);
  const int flags = fcntl(fd, F_GETFL);
  bool ok = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  ok = ok && WriteAll(fd, data, bytes);
  if (!ok) FailWithErrno(error);
  if (close(fd) != 0 && ok) ok = FailWithErrno(error);
  return ok;
}

bool Replace(const std::string& path, mode_t mode, const uint8_t* data, size_t bytes, std::string& error) {
  std::string temp = path + kTemporaryMark + "XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return FailWithErrno(error);
  // mkstemp creates 0600: the replaced file's mode is kept.
  bool ok = WriteAll(fd, data, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  if (!ok) FailWithErrno(error);
  if (close(fd) != 0 && ok) ok = FailWithErrno(error);
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = FailWithErrno(error);
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncDirectory(path);
  return true;
}

bool IsTemporaryOf(const char* entry, const std::string& name) {
  const size_t mark = std::strlen(kTemporaryMark);
  if (std::strncmp(entry, name.c_str(), name.size()) != 0) return false;
  if (std::strncmp(entry + name.size(), kTemporaryMark, mark) != 0) return false;
  const char* suffix = entry + name.size() + mark;
  if (std::strlen(suffix) != kTemporarySuffix) return false;
  for (const char* p = suffix; *p != '\0'; ++p) {
    const bool alnum = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t bytes, std::string* reason) {
  std::string unused;
  std::string& error = reason != nullptr ? *reason : unused;
  if (path.empty()) return Fail(error, "no file name");
  if (data == nullptr && bytes > 0) return Fail(error, "nothing to write");
  const auto* bytesIn = static_cast<const uint8_t*>(data);
  std::string target = path;
  if (!FollowLinks(target, error)) return false;
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return FailWithErrno(error);
    return Replace(target, 0644, bytesIn, bytes, error);
  }
  if (S_ISREG(info.st_mode)) return Replace(target, info.st_mode & 07777, bytesIn, bytes, error);
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return WriteInPlace(target, bytesIn, bytes, error);
  if (S_ISDIR(info.st_mode)) return Fail(error, std::strerror(EISDIR));
  return Fail(error, "Is a block device or socket, not a file");
}

int RemoveStaleTemporaries(const std::string& path) {
  std::string target = path;
  std::string unused;
  if (path.empty() || !FollowLinks(target, unused)) return 0;
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (unlinkat(dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

}  // namespace skel::host
