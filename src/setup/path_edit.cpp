// The installation directory editor: the path with a "~" at the cursor,
// moved with left and right, edited with Backspace, Delete and the typed
// characters of the typing table. A character that would make the path
// invalid is taken back.
#include <cstring>

#include "setup/setup.h"

namespace skel {

namespace {

void ShowPath() { TextChange(menuTexts[2], installPath); }

int32_t PathLength() { return static_cast<int32_t>(std::strlen(installPath)); }

void RemoveAt(int32_t index) {
  std::memmove(installPath + index, installPath + index + 1,
               static_cast<size_t>(PathLength() - index));
}

}  // namespace

int32_t EditInstallPath() {
  if (menuEdge & kMenuSelect) {
    // A path cut down to a drive letter would only fail later, out of sight.
    if (!IsCompleteInstallPath(installPath)) return DirectoryMenu;
    menuCursor = 6;
    return SoundCardMenu;
  }
  if (menuEdge & kMenuDeselect) {
    menuCursor = 2;
    std::strcpy(installPath, kDefaultInstallPath);
    pathCursor = static_cast<int32_t>(std::strlen(kDefaultInstallPath)) - 1;
    return MainMenu;
  }
  const int32_t length = PathLength();
  if ((menuEdge & kMenuLeft) && pathCursor > 0) {
    installPath[pathCursor] = installPath[pathCursor - 1];
    installPath[--pathCursor] = '~';
  } else if ((menuEdge & kMenuRight) && pathCursor < length - 1) {
    installPath[pathCursor] = installPath[pathCursor + 1];
    installPath[++pathCursor] = '~';
  } else if ((menuEdge & kMenuDeleteLeft) && pathCursor > 0) {
    RemoveAt(--pathCursor);
  } else if ((menuEdge & kMenuDeleteRight) && pathCursor < length - 1) {
    RemoveAt(pathCursor + 1);
  } else if (typedKey != 0) {
    const char c = TypedCharacter(typedKey);
    // The path stays within what one text can show.
    if (c == 0 || length + 1 > kMaxPathText) return DirectoryMenu;
    char saved[kInstallPathSize];
    std::memcpy(saved, installPath, sizeof saved);
    std::memmove(installPath + pathCursor + 1, installPath + pathCursor,
                 static_cast<size_t>(length - pathCursor + 1));
    installPath[pathCursor++] = c;
    if (!IsValidInstallPath(installPath)) {
      std::memcpy(installPath, saved, sizeof saved);
      --pathCursor;
    }
  } else {
    return DirectoryMenu;
  }
  ShowPath();
  return DirectoryMenu;
}

}  // namespace skel
