// The installation folder's name: what the path editor accepts, and where a
// DOS path of drive letters and 8-letter folders lands on this machine.
// Drive C: is the base folder; drive X: is the folder X inside it. Whatever
// is written must stay inside the base folder once links are followed.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "setup/setup.h"

namespace skel {

namespace {

constexpr int kMaxComponentLetters = 8;
// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The absolute `path` with every symbolic link in it followed, dangling ones
// too: a write through a link to a missing file creates that file. False on
// a loop or an unreadable link.
bool FollowLinks(const std::filesystem::path& path, std::filesystem::path& out, int& links) {
  std::filesystem::path result = "/";
  for (const std::filesystem::path& part : path) {
    if (part.empty() || part == "/" || part == ".") continue;
    if (part == "..") {
      result = result.parent_path();
      continue;
    }
    result /= part;
    struct stat info {};
    if (lstat(result.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) continue;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(result, ec);
    if (ec || ++links > kMaxLinks) return false;
    if (!FollowLinks(target.is_absolute() ? target : result.parent_path() / target, result, links)) return false;
  }
  out = result;
  return true;
}

}  // namespace

int IsValidInstallPath(const char* text) {
  enum { kDrive, kColon, kSeparator, kComponent } expect = kDrive;
  int letters = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const char c = *p;
    if (c == '~') continue;
    switch (expect) {
      case kDrive:
        if (!IsLetter(c)) return 0;
        expect = kColon;
        break;
      case kColon:
        if (c != ':') return 0;
        expect = kSeparator;
        break;
      case kSeparator:
        if (c != '\\') return 0;
        expect = kComponent;
        letters = 0;
        break;
      case kComponent:
        if (c == '\\') {
          letters = 0;
        } else if (!IsLetter(c) || ++letters > kMaxComponentLetters) {
          return 0;
        }
        break;
    }
  }
  return 1;
}

int IsCompleteInstallPath(const char* text) {
  if (!IsSafeFolderName(text) || !IsValidInstallPath(text)) return 0;
  int seen = 0;  // characters other than the cursor mark
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '~') continue;
    if (++seen > 3 && IsLetter(*p)) return 1;
  }
  return 0;
}

int IsSafeFolderName(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F) return 0;
    if (p[0] == '.' && p[1] == '.') return 0;
  }
  return 1;
}

std::string HostFolder(const char* dosPath) {
  if (!IsSafeFolderName(dosPath) || !IsValidInstallPath(dosPath)) return {};
  if (setupPaths.base.empty()) return {};
  std::string folder = setupPaths.base;
  const char drive = dosPath[0];
  if (dosPath[1] != ':') return {};
  if (drive != 'C') folder += std::string("/") + drive;
  bool named = false;
  std::string component;
  for (const char* p = dosPath + 2;; ++p) {
    if (*p == '\\' || *p == '\0') {
      if (!component.empty()) {
        folder += "/" + component;
        named = true;
        component.clear();
      }
      if (*p == '\0') break;
    } else if (*p != '~') {
      component += *p;
    }
  }
  // Installing into a drive's top folder would scatter the game among the
  // user's own files.
  return named ? folder : std::string();
}

bool InsideBase(const std::string& path) {
  if (setupPaths.base.empty() || path.empty()) return false;
  std::error_code ec;
  const std::filesystem::path absoluteBase = std::filesystem::absolute(setupPaths.base, ec);
  if (ec) return false;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  std::filesystem::path base;
  std::filesystem::path resolved;
  int links = 0;
  if (ec || !FollowLinks(absoluteBase, base, links) || !FollowLinks(absolute, resolved, links)) return false;
  const std::filesystem::path relative = resolved.lexically_relative(base);
  return !relative.empty() && *relative.begin() != "..";
}

std::string NoteFilePath() {
  if (setupPaths.base.empty()) return {};
  return setupPaths.base + "/" + setupVariant->noteFile;
}

}  // namespace skel
