// The installation folder's name: what the path editor accepts, and where a
// DOS path of drive letters and 8-letter folders lands on this machine.
// Drive C: is the base folder; drive X: is the folder X inside it.
#include <string>

#include "setup/setup.h"

namespace skel {

namespace {

constexpr int kMaxComponentLetters = 8;

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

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

std::string NoteFilePath() {
  if (setupPaths.base.empty()) return {};
  return setupPaths.base + "/" + setupVariant->noteFile;
}

}  // namespace skel
